/*
 * Fills a home page section with store covers, tab by tab. Each tab first gets its fixed covers,
 * asked for by id, and then the stores matching its condition, if it has one. The covers of all
 * tabs sit together in covers_, each carrying its tab's name, and Covers and Rows pick out those
 * of current_. Switching tabs therefore needs no request, only a signal to read the lists again.
 */
#include <cmath>

#include "Core/Log.h"
#include "Launcher/Panel/HomeSection.h"
#include "Render/Utils/Json.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;

ShowcaseSection::ShowcaseSection(HomePanel* home, SectionKind kind, int sortOrder, QString label, std::vector<Tab> tabs)
    : HomeSection(home, kind, sortOrder, std::move(label)), tabs_(std::move(tabs)) {
    // Reads the member, since the parameter has already been moved from.
    if (!tabs_.empty()) current_ = tabs_.front().name;
}

// Only a Classify section names its tabs; other kinds return an empty list even though their
// covers are built from tabs too.
QStringList ShowcaseSection::Tabs() const {
    QStringList names;
    if (Type() != SectionKind::Classify) return names;
    for (const auto& tab : tabs_) names << tab.name;
    return names;
}

QVariantList ShowcaseSection::Covers() const {
    QVariantList list;
    for (HomeCover* cover : covers_) {
        if (cover->Tab() == current_) list << QVariant::fromValue<QObject*>(cover);
    }
    return list;
}

int ShowcaseSection::Rows() const {
    int count = 0;
    // Five covers give (5 + 1) / 2 = 3 rows, four give 2 and none gives 0.
    for (HomeCover* cover : covers_) count += cover->Tab() == current_ ? 1 : 0;
    // Two to a row; an odd cover still needs a row of its own.
    return (count + 1) / 2;
}

// Searches the covers of every tab, not just the current one, and counts only those with an entry.
// Covers built from a condition are made without one.
bool ShowcaseSection::Shows(int storeId) const {
    for (HomeCover* cover : covers_) {
        if (cover->Entry() && cover->StoreIdOf() == storeId) return true;
    }
    return false;
}

void ShowcaseSection::ShowTargetClass(const QString& className) {
    if (current_ != className) {
        current_ = className;
        emit currentTabChanged();
    }
    // Sent even when the tab stays the same, because CreateContext calls this after adding covers
    // to it.
    emit coversChanged();
}

// Tabs are built strictly in turn, and BuildTab holds a reference into tabs_ across its waits, so
// tabs_ must not change meanwhile. The order also matters for duplicates: a condition is compared
// only with fixed covers built so far.
Core::Task<void> ShowcaseSection::CreateContext() {
    for (const auto& tab : tabs_) {
        co_await BuildTab(tab);
        if (!tabs_.empty()) ShowTargetClass(tabs_.front().name);
    }
}

Core::Task<void> ShowcaseSection::BuildTab(const Tab& tab) {
    const bool classify = Type() == SectionKind::Classify;
    std::vector<int> ids;
    for (const auto& entry : tab.entries) {
        // A Classify section wants the type to be exactly "default"; the others accept any type
        // containing it, such as "default2".
        const bool fixed = classify ? entry.type == "default" : entry.type.Str().find("default") != std::string::npos;
        if (fixed) ids.push_back(entry.id);
    }
    const Core::Json reply = co_await MobileRequest::FindStore(ids);
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStore.list");
    Core::Log::Info((classify ? "" : "ShowcaseNormalCount : " + std::to_string(list.size()) + " ") +
                    "data.findStore.list:   " + JSON::Stringify(list));
    for (const auto& element : list) {
        StoreEntry store = StoreEntry::FromJson(element);
        const int id = ElementStoreId(element, store);
        // A fixed cover goes with the entry of its own store, whatever the reply's order.
        std::optional<UI_GameData> entry;
        for (const auto& candidate : tab.entries) {
            if (candidate.id == id && candidate.type.Str().find("default") != std::string::npos) {
                entry = candidate;
                break;
            }
        }
        // A store that matches no entry still gets one holding just its id, so Shows can find it
        // later.
        auto* cover = new HomeCover(Home(), entry ? entry : std::optional<UI_GameData>(UI_GameData{.id = id}), tab.name,
                                    false, this);
        cover->SetStore(std::move(store));
        covers_.push_back(cover);
    }
    // The fixed covers are announced now, so they can be seen while the condition's request is
    // still waiting.
    emit coversChanged();
    if (tab.conditions.empty()) co_return;

    // Only the last condition is used, whatever the number given.
    const Core::Json condition = tab.conditions.back();
    const Core::Json found = co_await MobileRequest::FindStore_Condition(condition);
    const Core::Json& stores = JSON::JArrayGet(found, "data.findStore.list");
    Core::Log::Info(std::string(classify ? "CLASSIFY Condition " : "ShowcaseConditionCount : ") +
                    std::to_string(stores.size()));
    Core::Log::Info(std::string(classify ? "CLASSIFY Condition " : "ShowcaseCondition ") +
                    "data.findStore.list:   " + JSON::Stringify(stores));
    // An empty result hides the whole section, unless it is a Classify one, whose other tabs may
    // still have covers.
    if (!classify && stores.empty()) {
        Core::Log::Info("ShowcaseConditionCount = 0, hide " + Label().toStdString());
        Hide();
        co_return;
    }
    for (const auto& element : stores) {
        StoreEntry store = StoreEntry::FromJson(element);
        // In a Classify section a store that already has a fixed cover is not listed a second
        // time.
        if (classify && !store.StoreInfos.empty() && Shows(store.StoreId())) {
            Core::Log::Info(std::to_string(store.StoreId()) + " is duplicated : PASS ");
            continue;
        }
        // Covers from a condition show no tags, and in a Classify section no stats either; fixed
        // covers keep both.
        store.StoreTags.clear();
        if (classify) store.Stats = {};
        auto* cover = new HomeCover(Home(), std::nullopt, tab.name, false, this);
        cover->SetStore(std::move(store));
        covers_.push_back(cover);
    }
    emit coversChanged();
}

}  // namespace Launcher::Panel
