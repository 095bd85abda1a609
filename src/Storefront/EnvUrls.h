#pragma once
// The addresses of the storefront's services, learnt from the server at sign-in.
#include "Core/Json.h"
#include "Core/Text.h"

namespace Render::View {

/// The URLs of one service. Every field is absent until a reply fills it.
struct PlatfromDomain {
    Core::Text Name;
    Core::Text classifyDomain;
    Core::Text baseUrl;
    Core::Text adminUrl;
    Core::Text accountUrl;
    Core::Text storageBaseUrl;
    Core::Text cdnBaseUrl;
    Core::Text apiBaseUrl;
    Core::Text apiGraphQLUrl;
    Core::Text storageApiGraphQLUrl;
};

/// The environment table: the storefront itself, the creator platform, the pay service
/// and the account service. One table lives for the run (CommonUtilities::ENV); the
/// login panels fill it in place from the service configuration and never replace it.
struct EnvUrls {
    Core::Text EnvName;
    PlatfromDomain Platform;
    PlatfromDomain Vellum;
    PlatfromDomain Pay;
    PlatfromDomain Account;

    /// Copies a "getConfig" reply in: the "env" text and the "quillo", "vellum", "pay"
    /// and "account" sections. A value missing from the reply leaves its field absent;
    /// a value that is not a text is taken as its JSON text. Never fails.
    void FillFromConfig(const Core::Json& reply);
    /// Copies a "getConfig2" reply in: each element of "data.getConfig2.list" whose
    /// "platform_key" is "account", "vellum" or "pay" fills that entry, a later element
    /// overwriting an earlier one; other keys are skipped. Never fails.
    void FillFromConfig2(const Core::Json& reply);
    /// Copies one element of that list in: its "platform_key" selects the entry, which
    /// gets the element's seven addresses. False, with nothing written, for another key.
    bool ProcessPlatformConfig(const Core::Json& element);
};

}  // namespace Render::View
