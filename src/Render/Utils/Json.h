#pragma once
// Loosely typed reads of JSON values: by path, with typed fallbacks. Used by the
// engine on the game document and by the launcher on server replies.
#include <optional>
#include <string>
#include <string_view>

#include "Core/Json.h"
#include "Render/Utils/JsonPath.h"

namespace Render::Utils {

class JSON {
public:
    /// Any JSON value. Fails with Core::JsonError for empty, malformed or absurdly nested text.
    static Core::Json Parse(std::string_view text);
    /// Indented by two spaces per level, members in stored order, 10.0 written as 10.0.
    static std::string Stringify(const Core::Json& value);

    /// The value at `path`, or none. A path that is empty or holds "." or "[" is a query
    /// (see JsonPath); when it selects nothing it runs once more with numeric steps written
    /// as indexes, so "errors.0.message" reaches errors[0].message. Any other path is a
    /// member name. Fails with JsonPathError for a malformed query, a query that selects
    /// more than one value, or a member name used on something that is not an object.
    static const Core::Json* Get(const Core::Json& value, std::string_view path);
    static Core::Json* Get(Core::Json& value, std::string_view path);
    /// As above; no value gives none.
    static const Core::Json* Get(const Core::Json* value, std::string_view path);

    /// Replaces the value that the query selects; changes nothing when it selects nothing
    /// or selects the root. Never creates members.
    static void Set(Core::Json& value, std::string_view path, Core::Json replacement);

    /// The array found (the value itself, not a copy), otherwise an empty array.
    static const Core::Json& JArrayGet(const Core::Json* value, std::string_view path);
    static const Core::Json& JArrayGet(const Core::Json& value, std::string_view path) {
        return JArrayGet(&value, path);
    }
    /// The object found, otherwise an empty object.
    static const Core::Json& JObjectGet(const Core::Json* value, std::string_view path);
    static const Core::Json& JObjectGet(const Core::Json& value, std::string_view path) {
        return JObjectGet(&value, path);
    }
    /// A JSON integer as it is, a float rounded half to even; anything else (texts too),
    /// and numbers beyond 32 bits, give 0.
    static int IntGet(const Core::Json* value, std::string_view path);
    static int IntGet(const Core::Json& value, std::string_view path) { return IntGet(&value, path); }
    /// A JSON number in single precision; anything else gives 0.
    static float FloatGet(const Core::Json* value, std::string_view path);
    static float FloatGet(const Core::Json& value, std::string_view path) { return FloatGet(&value, path); }

    /// A string's characters, any other value written as JSON; none and null give "".
    static std::string Text(const std::optional<Core::Json>& value) {
        return value && !value->is_null() ? Core::JsonText(*value) : std::string();
    }

    /// True when `path` is run as a query rather than read as a member name.
    static bool IsQuery(std::string_view path);
    /// The query with numeric steps as indexes: "a.0.b" gives "a[0].b", "0.b" gives "[0].b".
    static std::string IndexedQuery(std::string_view path);
};

}  // namespace Render::Utils
