#pragma once
// The JSON token tree used everywhere: member order is kept, and integers
// stay distinct from floating-point numbers (1 is not 1.0).
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Core {

using Json = nlohmann::ordered_json;

/// Raised for text that is not JSON, or nests deeper than allowed.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Other people's JSON nests at most this deep; deeper input is refused
/// before it is parsed, so reading, writing and freeing never recurse far.
inline constexpr int kMaxJsonDepth = 200;

/// Parses `text`. Fails with JsonError naming the problem.
Json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// As ParseJson, but yields none for bad input.
std::optional<Json> TryParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// A string's characters; any other value written as JSON (a number as written, null as "null").
std::string JsonText(const Json& value);

/// The deepest nesting of arrays and objects in `text`, ignoring brackets inside strings.
int JsonNestingDepth(std::string_view text);

}  // namespace Core
