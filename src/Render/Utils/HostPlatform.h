#pragma once
// The platform name the host runs for ("android", "ios", "steam" and so on). The
// engine reads it to pick store configuration entries and the clients read it to
// pick endpoints and report where they run, so it lies below both. The host sets
// it before it runs a game; it keeps its value until the next one.
#include <string>

namespace Render::Utils {

struct HostPlatform {
    static inline std::string platform;
};

}  // namespace Render::Utils
