#include "Render/Structs/Fields.h"

#include "Core/Strings.h"

namespace Render::Structs {

bool IsBlank(std::string_view text) { return Core::IsBlank(text); }

bool IsBlank(const Text& text) { return Core::IsBlank(text.View()); }

bool ReadFlag(const Text& flag) {
    if (flag.IsNull()) return true;
    const std::string_view text = Core::Trim(flag.View());
    return text.size() == 4 && Core::Lower(text) == "true";
}

}  // namespace Render::Structs
