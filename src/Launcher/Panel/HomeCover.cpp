/*
 * Gives the home page's tiles their title, picture, price and platforms, and its sections their
 * kind name and visibility. A cover combines an optional configuration entry with an optional
 * store record that SetStore supplies. The getters keep no results but work from those two on each
 * call, so SetStore and a language change only have to emit storeChanged for bindings to read
 * fresh values.
 */
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/HomeSection.h"
#include "Launcher/Shared/Screen.h"
#include "Storefront/Language.h"

namespace Launcher::Panel {

using Shared::Q;

HomeCover::HomeCover(HomePanel* home, std::optional<UI_GameData> entry, QString tab, bool entryImage, QObject* parent)
    : QObject(parent), home_(home), entry_(std::move(entry)), tab_(std::move(tab)), entryImage_(entryImage) {
    // The page is built once; its covers pick the store's texts and pictures again in a new language.
    languageApplied_ =
        Render::View::LauncherLanguages::LanguageApplied().Connect([this](auto) { emit storeChanged(); });
}

void HomeCover::SetStore(StoreEntry store) {
    store_ = std::move(store);
    emit storeChanged();
}

// A store id of 0 counts as unknown: a store with id 0 and an entry with id 42 give 42. A result
// of 0 means that neither has an id.
int HomeCover::StoreIdOf() const {
    if (store_ && store_->StoreId() != 0) return store_->StoreId();
    return entry_ ? entry_->id : 0;
}

QString HomeCover::ImageUrl() const {
    // In this mode the picture comes from the entry alone, and a store that arrives later does not
    // replace it.
    if (entryImage_) return entry_ ? Q(CdnUrl(entry_->GetCDNPath())) : QString();
    const StoreInfo* info = store_ ? store_->DisplayInfo() : nullptr;
    return info ? Q(CdnUrl(info->data->cover.Str())) : QString();
}

QString HomeCover::Title() const {
    const StoreInfo* info = store_ ? store_->DisplayInfo() : nullptr;
    if (!info) return {};
    // The name inside data wins; the outer one is used only when data has none.
    return Q(info->data->name.HasValue() ? info->data->name.Str() : info->name.Str());
}

QString HomeCover::AuthorName() const { return store_ ? Q(store_->author.profile.nickname.value.Str()) : QString(); }

QString HomeCover::Price() const {
    // An empty text, unlike "0", tells a store without prices from a free one. The check also
    // keeps FirstPrice from being asked about an empty list.
    if (!store_ || store_->StorePrices.empty()) return {};
    return QString::number(store_->FirstPrice());
}

QStringList HomeCover::Platforms() const {
    QStringList platforms;
    if (!store_) return platforms;
    for (const char* platform : {"web", "android", "ios", "windows"}) {
        if (store_->Supports(platform)) platforms << platform;
    }
    return platforms;
}

void HomeCover::GotoStorePanel() {
    if (home_ && store_) home_->OpenStore(*store_);
}

HomeSection::HomeSection(HomePanel* home, SectionKind kind, int sortOrder, QString label)
    : QObject(home), home_(home), kind_(kind), sortOrder_(sortOrder), label_(std::move(label)) {}

QString HomeSection::Kind() const {
    switch (kind_) {
        case SectionKind::Banner:
            return QStringLiteral("banner");
        case SectionKind::Carousel:
            return QStringLiteral("carousel");
        case SectionKind::Showcase:
            return QStringLiteral("showcase");
        case SectionKind::Classify:
            return QStringLiteral("classify");
        case SectionKind::Log:
            return QStringLiteral("log");
    }
    return {};
}

void HomeSection::Hide() {
    if (!shown_) return;
    shown_ = false;
    emit shownChanged();
}

}  // namespace Launcher::Panel
