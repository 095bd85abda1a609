#include "Render/Utils/Json.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Render::Utils {
namespace {

template <class J>
std::vector<J*> SelectQuery(J& value, std::string_view path) {
    auto found = JsonPath(path).Select(value);
    if (!found.empty()) return found;
    const std::string rewritten = JSON::IndexedQuery(path);
    if (rewritten == path) return found;
    try {
        return JsonPath(rewritten).Select(value);
    } catch (const JsonPathError&) {
        // The query as given was sound; a rewrite that is not simply finds nothing.
        return {};
    }
}

template <class J>
J* GetIn(J& value, std::string_view path) {
    if (JSON::IsQuery(path)) {
        auto found = SelectQuery(value, path);
        if (found.size() > 1) throw JsonPathError("path \"" + std::string(path) + "\" selects more than one value");
        return found.empty() ? nullptr : found.front();
    }
    if (!value.is_object()) {
        throw JsonPathError("member \"" + std::string(path) + "\" read from a " + std::string(value.type_name()));
    }
    auto member = value.find(std::string(path));
    return member == value.end() ? nullptr : &*member;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// What the typed reads look at: as Get, but a member of something that is not an object
/// is simply not there. They read server replies, where a list or a number can stand
/// where a record was expected, and promise a fallback rather than a failure.
const Core::Json* Lookup(const Core::Json* value, std::string_view path) {
    if (!value || (!JSON::IsQuery(path) && !value->is_object())) return nullptr;
    return GetIn(*value, path);
}

}  // namespace

Core::Json JSON::Parse(std::string_view text) { return Core::ParseJson(text); }

std::string JSON::Stringify(const Core::Json& value) { return value.dump(2); }

bool JSON::IsQuery(std::string_view path) {
    return path.empty() || path.find('.') != std::string_view::npos || path.find('[') != std::string_view::npos;
}

std::string JSON::IndexedQuery(std::string_view path) {
    // First every "." followed by digits: the digits become an index ("a.0.b" to "a[0].b").
    std::string out;
    out.reserve(path.size() + 4);
    for (size_t i = 0; i < path.size();) {
        if (path[i] == '.' && i + 1 < path.size() && IsDigit(path[i + 1])) {
            size_t end = i + 1;
            while (end < path.size() && IsDigit(path[end])) ++end;
            out += '[';
            out += path.substr(i + 1, end - i - 1);
            out += ']';
            i = end;
        } else {
            out += path[i++];
        }
    }
    // Then leading digits followed by ".": "0.name" to "[0].name".
    size_t digits = 0;
    while (digits < out.size() && IsDigit(out[digits])) ++digits;
    if (digits > 0 && digits < out.size() && out[digits] == '.')
        out = "[" + out.substr(0, digits) + "]" + out.substr(digits);
    return out;
}

const Core::Json* JSON::Get(const Core::Json& value, std::string_view path) { return GetIn(value, path); }

Core::Json* JSON::Get(Core::Json& value, std::string_view path) { return GetIn(value, path); }

const Core::Json* JSON::Get(const Core::Json* value, std::string_view path) {
    return value ? GetIn(*value, path) : nullptr;
}

void JSON::Set(Core::Json& value, std::string_view path, Core::Json replacement) {
    auto found = SelectQuery(value, path);
    if (found.size() > 1) throw JsonPathError("path \"" + std::string(path) + "\" selects more than one value");
    if (found.empty() || found.front() == &value) return;
    *found.front() = std::move(replacement);
}

const Core::Json& JSON::JArrayGet(const Core::Json* value, std::string_view path) {
    static const Core::Json empty = Core::Json::array();
    const Core::Json* found = Lookup(value, path);
    return found && found->is_array() ? *found : empty;
}

const Core::Json& JSON::JObjectGet(const Core::Json* value, std::string_view path) {
    static const Core::Json empty = Core::Json::object();
    const Core::Json* found = Lookup(value, path);
    return found && found->is_object() ? *found : empty;
}

int JSON::IntGet(const Core::Json* value, std::string_view path) {
    const Core::Json* found = Lookup(value, path);
    if (!found) return 0;
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (found->is_number_unsigned()) {
        const auto number = found->get<uint64_t>();
        return number <= static_cast<uint64_t>(kMax) ? static_cast<int>(number) : 0;
    }
    if (found->is_number_integer()) {
        const auto number = found->get<int64_t>();
        return number >= kMin && number <= kMax ? static_cast<int>(number) : 0;
    }
    if (found->is_number_float()) {
        const double rounded = std::nearbyint(found->get<double>());  // ties to even
        return rounded >= kMin && rounded <= kMax ? static_cast<int>(rounded) : 0;
    }
    return 0;
}

float JSON::FloatGet(const Core::Json* value, std::string_view path) {
    const Core::Json* found = Lookup(value, path);
    if (!found || !found->is_number()) return 0.0f;
    // A number beyond single precision has no float; it counts as absent, as IntGet's do.
    const double number = found->get<double>();
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

}  // namespace Render::Utils
