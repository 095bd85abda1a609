#include "Launcher/Shared/ReplyText.h"

#include "Render/Utils/Json.h"

namespace Launcher::Shared {

std::string TextAt(const Core::Json& value, std::string_view path) {
    const Core::Json* found = Render::Utils::JSON::Get(value, path);
    if (!found || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace Launcher::Shared
