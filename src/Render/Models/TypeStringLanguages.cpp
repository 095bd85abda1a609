// The language functions of "/" templates read the running game's document.
#include <algorithm>

#include "Render/Models/Game.h"
#include "Render/Models/TypeString.h"
#include "Render/Structs/GameRoot.h"

namespace Render::Models {

// With default `en` and languages `ja`, `en`, `fr` the result is `en`, `fr`, `ja`. The default is
// put in after the sort and is present even when the document lists no languages.
std::vector<std::string> TypeStringFunc::Languages() {
    const auto& app = Game::StaticData().app;
    const std::string fallback = app.default_lang.Str();
    std::vector<std::string> others;
    for (const auto& code : Structs::Items(app.meta.languages)) {
        if (!Structs::IsBlank(code) && code.Str() != fallback) others.push_back(code.Str());
    }
    std::sort(others.begin(), others.end());
    others.insert(others.begin(), fallback);
    return others;
}

std::string TypeStringFunc::LanguageDisplayName(const std::string& code) {
    const Core::Text* name = nullptr;
    for (const auto& entry : Structs::Items(Game::StaticData().app.meta.langConfigList)) {
        // The loop runs on after a match, so the last entry for a code wins. An entry with an
        // empty short name gives empty text, not the code.
        if (!Structs::IsBlank(entry.code) && entry.code.Str() == code) name = &entry.shortName;
    }
    return name ? name->Str() : code;
}

}  // namespace Render::Models
