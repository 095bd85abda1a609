#pragma once
// What a storefront client needs from the program: where the server is, and the
// HTTP client, stored preferences and clock it works through.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Clock.h"
#include "Render/Utils/HostPlatform.h"

namespace Platform::Net {
class Client;
}
namespace Platform::Storage {
class Preferences;
}

namespace Render::Apis {

/// The GraphQL endpoints of the storefront, as the settings file names them.
struct Endpoints {
    /// Used for the "steam" platform and once no fallback is left.
    std::string main;
    /// Taken at random, each at most once per run.
    std::vector<std::string> fallbacks;
};

/// True when requests may go to `url`: HTTPS, or a web address on loopback.
bool IsSafeEndpoint(std::string_view url);

/// Fails with std::invalid_argument naming the first endpoint that is not safe.
void CheckEndpoints(const Endpoints& endpoints);

/// The services a client works through. The program's wiring owns them; they
/// outlive every client that holds them.
struct Services {
    Platform::Net::Client* http = nullptr;
    Platform::Storage::Preferences* preferences = nullptr;
    /// Time-outs run on this clock, so a test decides when a request has waited too long.
    Core::Clock* clock = nullptr;
    /// The wall-clock time in whole Unix seconds (token ages); the system clock when empty.
    std::function<int64_t()> unixSeconds;

    int64_t UnixNow() const;
};

/// The host platform as the clients name it; the engine's App::platform is the same string.
using EnginePlatform = Utils::HostPlatform;

}  // namespace Render::Apis
