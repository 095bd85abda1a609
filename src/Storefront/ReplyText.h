#pragma once
// Reading a text out of a storefront reply. A reply is other people's input: a value
// of another kind than the one asked for reads as a text, never as a failure.
#include <string>
#include <string_view>

#include "Core/Json.h"

namespace Render::Apis {

/// The value at `path` as text: a string as it stands, any other value as its JSON text,
/// "" when it is absent or null.
std::string TextAt(const Core::Json& value, std::string_view path);

/// The string at `path`; "" when there is none or the value is not a string.
std::string StringAt(const Core::Json& value, std::string_view path);

}  // namespace Render::Apis
