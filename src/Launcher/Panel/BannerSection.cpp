/*
 * Builds a home section of paged covers and fills them with store data. The constructor keeps the
 * section's entries; CreateContext turns those with a source into covers, announces them, then
 * requests their stores by id and hands each one to the matching covers. Paging works on the
 * covers and wraps at both ends.
 */
#include "Core/Log.h"
#include "Launcher/Panel/HomeSection.h"
#include "Render/Utils/Json.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;

BannerSection::BannerSection(HomePanel* home, SectionKind kind, const GameDataRoot& section)
    : HomeSection(home, kind, section.sortOrder, QString()), entries_(Render::Structs::Items(section.list)) {}

QVariantList BannerSection::Covers() const {
    QVariantList list;
    for (HomeCover* cover : covers_) list << QVariant::fromValue<QObject*>(cover);
    return list;
}

void BannerSection::SetPageIndex(int index) {
    // The empty check also keeps the modulo below from dividing by zero.
    if (covers_.empty() || index == pageIndex_) return;
    const int count = static_cast<int>(covers_.size());
    // In C++ -1 % 3 is -1, so count is added and the modulo taken again: with three covers, -1
    // gives 2 and 3 gives 0.
    pageIndex_ = ((index % count) + count) % count;
    emit pageIndexChanged();
}

void BannerSection::GotoNextPage() {
    if (covers_.empty()) return;
    SetPageIndex(pageIndex_ + 1 >= static_cast<int>(covers_.size()) ? 0 : pageIndex_ + 1);
}

void BannerSection::GotoPrevPage() {
    if (covers_.empty()) return;
    SetPageIndex(pageIndex_ - 1 < 0 ? static_cast<int>(covers_.size()) - 1 : pageIndex_ - 1);
}

Core::Task<void> BannerSection::CreateContext() {
    std::vector<int> ids;
    for (const auto& entry : entries_) {
        // An entry skipped here gets neither a cover nor a place in the request.
        if (entry.src.Str().empty()) continue;
        covers_.push_back(new HomeCover(Home(), entry, {}, true, this));
        ids.push_back(entry.id);
    }
    const bool carousel = Type() == SectionKind::Carousel;
    if (!carousel) Core::Log::Warning("CreateContext Banner : " + std::to_string(covers_.size()));
    // Emitted before the wait, so the covers can appear while their stores are still being
    // fetched.
    emit coversChanged();
    const Core::Json reply = co_await MobileRequest::FindStore(ids);
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStore.list");
    const std::string prefix = carousel ? "Carousel " : "";
    Core::Log::Info(prefix + (carousel ? ": " : "") + std::to_string(list.size()));
    Core::Log::Debug([&] { return prefix + "data.findStore.list:   " + JSON::Stringify(list); });
    // The reply need not keep the order of the ids: each store goes to the covers of its id.
    for (const auto& element : list) {
        StoreEntry store = StoreEntry::FromJson(element);
        const int id = ElementStoreId(element, store);
        for (HomeCover* cover : covers_) {
            // There is no break, because several covers may carry the same id and each needs the
            // store.
            if (cover->Entry() && cover->Entry()->id == id) cover->SetStore(store);
        }
    }
}

}  // namespace Launcher::Panel
