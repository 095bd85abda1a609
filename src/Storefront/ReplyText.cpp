/*
 * Looks up a path in a reply and always gives a string; the two readers differ on other kinds of
 * value: the number 12 is "12" to TextAt and "" to StringAt.
 */
#include "Storefront/ReplyText.h"

#include "Render/Utils/Json.h"

namespace Render::Apis {

std::string TextAt(const Core::Json& value, std::string_view path) {
    const Core::Json* found = Render::Utils::JSON::Get(value, path);
    if (!found || found->is_null()) return {};
    return Core::JsonText(*found);
}

std::string StringAt(const Core::Json& value, std::string_view path) {
    const Core::Json* found = Render::Utils::JSON::Get(value, path);
    return found && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace Render::Apis
