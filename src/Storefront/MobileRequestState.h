#pragma once
// The state behind the storefront client's static operations (not for screens).
#include "Core/Task.h"
#include "Storefront/MobileRequest.h"

namespace Render::Apis {

struct MobileRequest::State {
    State(StorefrontSettings settings, Services services);

    StorefrontSettings settings;
    Services services;
    GraphqlTransport transport;
    /// RefreshingToken: keeps a second renewal from starting while one runs.
    bool refreshing = false;
    /// Verification mails that nobody waits for.
    Core::Owner background;
};

}  // namespace Render::Apis
