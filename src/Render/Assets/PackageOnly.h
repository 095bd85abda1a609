#pragma once
// What the loaders of package-only assets (skeletons, video) share: such an asset
// has no cache or network path.
#include <string_view>

#include "Render/Assets/Request.h"

namespace Render::Assets {

/// True when `url` can never arrive: a URL of the network, or any URL while the game is
/// not read from a package.
inline bool NeverDelivers(std::string_view url) { return IsAbsoluteUrl(url) || !Request::useBundle; }

}  // namespace Render::Assets
