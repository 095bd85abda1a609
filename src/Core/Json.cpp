/*
 * Converts between text and Json values, measuring the nesting before the parser sees the text.
 * ParseJson and TryParseJson apply the same limit and differ in how they report bad input: one
 * throws JsonError, the other returns none.
 */
#include "Core/Json.h"

namespace Core {

std::string JsonText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose later brackets to the count.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // [{"a":[]}] gives 3. Brackets are not matched by kind here; the parser rejects
                // mismatches.
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

Json ParseJson(std::string_view text, int maxDepth) {
    if (JsonNestingDepth(text) > maxDepth) {
        throw JsonError("JSON nests deeper than " + std::to_string(maxDepth) + " levels");
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw JsonError(e.what());
    }
}

std::optional<Json> TryParseJson(std::string_view text, int maxDepth) {
    if (JsonNestingDepth(text) > maxDepth) return std::nullopt;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace Core
