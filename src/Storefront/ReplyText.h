#pragma once
// Reading a text out of a storefront reply, as the screens of both families show it.
#include <string>
#include <string_view>

#include "Core/Json.h"

namespace Launcher::Shared {

/// The value at `path` as text: a string as it stands, any other value as its JSON text,
/// "" when it is absent or null.
std::string TextAt(const Core::Json& value, std::string_view path);

}  // namespace Launcher::Shared
