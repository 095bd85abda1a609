#include "Launcher/Shared/Screen.h"

#include "Core/Log.h"
#include "Render/App/LoginTexts.h"
#include "Storefront/Language.h"

namespace Launcher::Shared {

Screen::Screen(QQuickItem* parent) : QQuickItem(parent) {}

Screen::~Screen() = default;

void Screen::Spawn(Core::Task<void> task, std::string step) { tasks_.Spawn(Logged(std::move(task), std::move(step))); }

Core::Task<void> Logged(Core::Task<void> task, std::string step) {
    try {
        co_await task;
    } catch (...) {
        Core::Log::Error(step + " failed: " + ErrorMessage(std::current_exception()));
    }
}

void Screen::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged) {
        emit shownChanged();
        if (value.boolValue) OnShown();
    }
}

QString TermText(std::string_view term) {
    if (term.empty()) return {};
    // A term without a text of ours would otherwise warn in the log for every server message.
    const auto& tables = Render::View::LangConfig();
    auto has = [&](Render::View::ELocaleType locale) {
        auto table = tables.find(locale);
        return table != tables.end() && table->second.find(term) != table->second.end();
    };
    auto locale = Render::View::ParseLocale(Render::View::LauncherLanguages::_lang);
    if ((locale && has(*locale)) || has(Render::View::ELocaleType::Default)) {
        return Q(Render::View::LauncherLanguages::GetLangConfigValue(term));
    }
    return Q(term);
}

std::string ErrorMessage(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace Launcher::Shared
