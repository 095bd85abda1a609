#pragma once
// The state behind the storefront client's static operations (not for screens).
#include <vector>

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
    /// Requests that found a renewal running; they go on once it ends, with whatever token it left.
    std::vector<Core::Promise<void>> renewalWaiters;
    /// Verification mails that nobody waits for.
    Core::Owner background;
};

}  // namespace Render::Apis
