#include "Render/Structs/Fields.h"

#include <cctype>

namespace Render::Structs {

bool IsBlank(std::string_view text) {
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool IsBlank(const Text& text) { return IsBlank(text.View()); }

bool ReadFlag(const Text& flag) {
    if (flag.IsNull()) return true;
    std::string_view text = flag.View();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != "true"[i]) return false;
    }
    return true;
}

}  // namespace Render::Structs
