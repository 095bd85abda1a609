// The store page's actions: the cart, the purchase, the wish list, the downloads and
// the launch.
#include <algorithm>
#include <stdexcept>
#include <QCoreApplication>

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/StoreLaunch.h"
#include "Launcher/Panel/StorePanel.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Downloads.h"
#include "Platform/Net/Transfer.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/ReplyText.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Apis::StringAt;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::PackageDownloads;
using Shared::Q;

namespace {

// Names a list of JSON texts in the checked store, one text per wish-list entry. RestoreWishList
// reads it, RunAddWish appends to it and RunDelWish filters it, so the three must agree on the
// format.
constexpr const char* kSavedWishList = "SavedWishList";
// Translated at each call rather than held in a constant, so the words follow the translator
// installed at that moment.
QString OwnedAlready() {
    return QCoreApplication::translate("StorePanel", "Failed to purchase, already in collections.");
}

// May be null; the callers test it and go on without saving or restoring anything.
Platform::Storage::Stores* Stores() { return Platform::Storage::Stores::Current(); }

}  // namespace

// For actions whose failure the player must see: the words for a failed task go to the info
// pop-up. Tasks started with plain Spawn here either run in the background or, like RunLaunch,
// show their own failure.
void StorePanel::Report(Core::Task<void> task, std::string step) {
    SpawnReported(std::move(task), std::move(step), [this](const QString& words) { ShowInfoPopUp(words); });
}

// The cart.

void StorePanel::AddCartStore() {
    if (page_->bought) return ShowInfoPopUp(OwnedAlready());
    // RunAddCart and RunDelCart share this flag, so neither starts while the other still waits for
    // its reply.
    if (cartBusy_) return;
    Report(RunAddCart(), "adding the game to the cart");
}

Core::Task<void> StorePanel::RunAddCart() {
    cartBusy_ = true;
    // Clears the flag on every way out, including a failed request; otherwise one failure would
    // leave the cart buttons dead.
    Core::ScopeExit done{[this] { cartBusy_ = false; }};
    // Held across the request, because page_ may name another page by the time the reply comes.
    // The same pattern is used in the tasks below.
    const PageRef page = page_;
    const Core::Json reply = co_await MobileRequest::AddCartStore(page->storeId);
    // A page opened meanwhile has its own cart state and must not receive this reply's row or
    // message.
    if (page != page_) co_return;
    const std::string uuid = StringAt(reply, "data.addCartStore.uuid");
    // A reply without the new row added nothing, whatever its code says.
    if (uuid.empty()) throw std::runtime_error("the cart gave no row for store " + std::to_string(page->storeId));
    page->cartUuid = uuid;
    Core::Log::Info("AddCartStore " + std::to_string(page->storeId) + " Success :: uuid : " + uuid);
    page->cartKnown = true;
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Add into Cart"));
    // Emitted after the row is stored, so that listeners reading the page see the new state.
    emit stateChanged();
}

void StorePanel::SaveGame() { Report(RunSaveGame(), "saving the game into the cart"); }

// Sends the same request as RunAddCart but leaves the page alone: the reply is not read, cartUuid
// stays as it was and success is only logged.
Core::Task<void> StorePanel::RunSaveGame() {
    const PageRef page = page_;
    // Used for the log line only. The test is needed because front() requires at least one entry.
    const std::string uuid = page->entry.StoreInfos.empty() ? "" : page->entry.StoreInfos.front().uuid.Str();
    co_await MobileRequest::AddCartStore(page->storeId);
    Core::Log::Info("AddCartStore " + uuid + " Success");
}

void StorePanel::DelCartStore() {
    if (page_->bought) return ShowInfoPopUp(OwnedAlready());
    // Without a row there is nothing to delete, and a request already under way will settle the
    // row's state; both cases end silently.
    if (cartBusy_ || !InCart()) return;
    Report(RunDelCart(), "taking the game out of the cart");
}

Core::Task<void> StorePanel::RunDelCart() {
    cartBusy_ = true;
    Core::ScopeExit done{[this] { cartBusy_ = false; }};
    const PageRef page = page_;
    const Core::Json reply = co_await MobileRequest::DelCartStore(page->cartUuid);
    if (page != page_) co_return;
    Core::Log::Info("DelCartStore " + std::to_string(page->storeId) +
                    " Success :: uuid : " + StringAt(reply, "data.delCartStore"));
    // RunPurchase takes an empty uuid as "no row yet" and adds one. Leaving the old uuid here
    // would make it check out a row that is gone.
    page->cartUuid.clear();
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Delete store from cart"));
    emit stateChanged();
}

// The purchase.

void StorePanel::AddCartAndCheckOut() {
    if (page_->bought) return ShowInfoPopUp(OwnedAlready());
    // A second tap while the purchase is under way would buy twice.
    if (purchasing_) return;
    Report(RunPurchase(), "the purchase");
}

// Finds or makes the cart row, checks out that row, reads the balance again and only then touches
// the page. A throw before the end leaves page->bought unset, and Report shows the reason.
Core::Task<void> StorePanel::RunPurchase() {
    purchasing_ = true;
    emit stateChanged();
    // Frees the purchase and tells the listeners on failure too, so that the page does not stay in
    // its purchasing state.
    Core::ScopeExit done{[this] {
        purchasing_ = false;
        emit stateChanged();
    }};
    // The purchase goes through even when the page is opened anew meanwhile; only what it
    // shows is for the page it started on.
    const PageRef page = page_;
    const int storeId = page->storeId;
    std::string cart = page->cartUuid;
    // A page that already holds row "c1" checks out "c1" directly; a page with an empty uuid first
    // asks for a row. This avoids a second row for the same game.
    if (cart.empty()) {
        const Core::Json added = co_await MobileRequest::AddCartStore(storeId);
        cart = StringAt(added, "data.addCartStore.uuid");
        if (cart.empty()) throw std::runtime_error("the cart gave no row for store " + std::to_string(storeId));
        Core::Log::Info("AddCartStore " + std::to_string(storeId) + " Success :: uuid : " + cart);
        // Stored before the checkout: if that fails, the next try finds the row on this page and
        // reuses it instead of adding another.
        page->cartUuid = cart;
    }
    Core::Log::Info("UUIDsToPurchase : " + cart);
    // One element holding this page's row, so the request names no other row that may be in the
    // cart.
    std::vector<std::string> uuids(1, cart);
    const Core::Json reply = co_await MobileRequest::AddCartCheckOut(std::move(uuids));
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    // Only an order is a purchase: a reply without one bought nothing.
    if (StringAt(reply, "data.addCartCheckout.uuid").empty()) throw std::runtime_error("the checkout made no order");
    Core::Log::Info("Purchase Success");
    // The balance fell by the price; the page and the other screens show it from here on.
    co_await RefreshBalance();
    // Tested only after the balance is read, because the balance concerns the other screens even
    // when this page has been replaced.
    if (page != page_) co_return;
    // The sheet offered the purchase that is now done: it closes under the message.
    SetOverlays(false, false, false, false);
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Purchase Success"));
    // Set before the calls below. From here on the cart and purchase actions answer that the game
    // is owned, and DownloadAssetBundle picks the official package instead of the trial.
    page->bought = true;
    RefreshLooks();
    // The full package's address is given to owners only: ask again now.
    Spawn(GetABUrl(), "the package addresses");
}

// ReadBalanceAgain logs a failed read instead of throwing, so a finished purchase is not reported
// as failed because of it. The signal is then sent with the old balance.
Core::Task<void> StorePanel::RefreshBalance() {
    co_await Shared::ReadBalanceAgain();
    emit priceChanged();
}

// The wish list.

void StorePanel::RestoreWishList() {
    // Cleared first, so a page without a matching entry, or without stores, ends up with no wish.
    page_->wish.reset();
    auto* stores = Stores();
    if (!stores) return;
    for (const auto& text : stores->checked.GetStringList(kSavedWishList)) {
        AddWishlistData wish;
        // The try stands inside the loop, so one unreadable entry costs only itself and the rest
        // are still searched.
        try {
            wish = Render::Structs::ReadDocument<AddWishlistData>(text);
        } catch (const std::exception& e) {
            Core::Log::Warning(std::string("a saved wish-list entry was skipped: ") + e.what());
            continue;
        }
        // The loop runs to the end, so a later match replaces an earlier one: with entries for
        // stores 7, 9 and 7, page 7 gets the third.
        if (wish.store_id == page_->storeId) page_->wish = wish;
    }
}

void StorePanel::AddWishList() {
    // The busy flag covers adding and deleting alike; an entry already on the page means there is
    // nothing to add.
    if (wishBusy_ || page_->wish) return;
    Report(RunAddWish(), "adding the game to the wish list");
}

Core::Task<void> StorePanel::RunAddWish() {
    wishBusy_ = true;
    Core::ScopeExit done{[this] { wishBusy_ = false; }};
    const PageRef page = page_;
    const Core::Json reply = co_await MobileRequest::AddWishList(page->storeId);
    Core::Log::Info("AddWishList " + std::to_string(page->storeId) + " Success");
    const Core::Json& object = JSON::JObjectGet(reply, "data.addWishlist");
    Core::Log::Debug([&] { return JSON::Stringify(object); });
    // Read before anything is saved: should the reply not fit the type, the throw leaves the saved
    // list and the page untouched.
    const auto wish = Render::Structs::FromJson<AddWishlistData>(object);
    // The entry is remembered even when the page has been opened anew meanwhile.
    if (auto* stores = Stores()) {
        auto saved = stores->checked.GetStringList(kSavedWishList);
        // The reply's own object is saved, not the struct; RestoreWishList and RunDelWish parse
        // this text again.
        saved.push_back(JSON::Stringify(object));
        stores->checked.SetStringList(kSavedWishList, saved);
        stores->checked.Save();
    }
    if (page != page_) co_return;
    page->wish = wish;
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Add to WishList Success"));
    emit stateChanged();
}

void StorePanel::DelWishList() {
    if (wishBusy_ || !page_->wish) return;
    Report(RunDelWish(), "taking the game off the wish list");
}

// The storefront is asked first. If it fails, the saved list and the page keep the entry, so both
// still match and the player can try again.
Core::Task<void> StorePanel::RunDelWish() {
    wishBusy_ = true;
    Core::ScopeExit done{[this] { wishBusy_ = false; }};
    const PageRef page = page_;
    // Copied before the request, because the filter needs it afterwards and the page's wish may
    // have been reset by then.
    const std::string uuid = page->wish->uuid.Str();
    co_await MobileRequest::DelWishList(uuid);
    if (auto* stores = Stores()) {
        auto saved = stores->checked.GetStringList(kSavedWishList);
        // Removes every saved text with this uuid. An unreadable text counts as no match and
        // stays; letting its exception out would abandon the update after the storefront had
        // already deleted the entry.
        std::erase_if(saved, [&](const std::string& text) {
            try {
                return Render::Structs::ReadDocument<AddWishlistData>(text).uuid.Str() == uuid;
            } catch (const std::exception&) {
                return false;
            }
        });
        stores->checked.SetStringList(kSavedWishList, saved);
        stores->checked.Save();
    }
    Core::Log::Info("DelWishList " + page->storeUuid + " Success");
    if (page != page_) co_return;
    page->wish.reset();
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Delete from WishList Success"));
    emit stateChanged();
}

// Downloads.

void StorePanel::DownloadAssetBundle() {
    const Page& page = *page_;
    // Nothing can be started before the addresses are there. An address record whose wanted entry
    // is empty is logged below instead.
    if (!page.bundleUrl) return;
    const std::string url = page.bought ? page.bundleUrl->official_app.url.Str() : page.bundleUrl->trial_app.url.Str();
    if (url.empty()) {
        Core::Log::Warning("no package address for store " + std::to_string(page.storeId));
        return;
    }
    // The download outlives the page; its failure is said on the page while it stands.
    Shared::StartPackageDownload(page.entry.StoreInfos, url, !page.bought, {},
                                 [panel = QPointer<StorePanel>(this)](auto&&) {
                                     // The QPointer reads null once the panel is destroyed, so a
                                     // late failure is dropped instead of reaching a dead object.
                                     if (panel) panel->ShowInfoPopUp(Shared::FailureText(nullptr));
                                 });
    // Picks up the request just started, so its progress shows at once.
    CheckDownloadRequestIfExist();
}

// The key includes the trial flag, so the trial and the full package of one store are looked up
// separately, and only the kind that fits the page's ownership is followed.
void StorePanel::CheckDownloadRequestIfExist() {
    const bool trial = !page_->bought;
    const std::string key = PackageDownloads::PackageFileName(page_->storeId, trial);
    auto request = PackageDownloads::GetDownloadRequest(key);
    // Only a running transfer is followed: one at 0.4 and not done is, while one at 1, or one
    // already done at 0.4, is not.
    if (request && request->Request->Fraction() < 1 && !request->Request->Done()) Watch(*request, trial);
}

void StorePanel::Watch(Render::View::DownloadRequest request, bool trial) {
    // Repeated calls for the same transfer keep the present watch, so no second RunWatch is
    // started for it.
    if (followed_ && followed_->request.Request == request.Request) return;
    StopWatching();
    // Filled before the first update, which writes its texts into followed_.
    followed_.emplace(Followed{request, trial, {}, {}, {}});
    auto update = [this] {
        // A progress call arriving after StopWatching has nowhere to write its texts.
        if (!followed_) return;
        const auto& transfer = *followed_->request.Request;
        followed_->downloadText = DownloadProgressText(transfer) + "%";
        followed_->trialText = PercentText(transfer.Fraction()) + "%";
        Core::Log::Info("Download Progress : " + followed_->downloadText.toStdString());
        emit downloadChanged();
    };
    followed_->progress = request.Request->Progress().Connect([update](int64_t, int64_t) { update(); });
    // Called once by hand, so the page has texts before the transfer reports its next progress.
    update();
    Spawn(RunWatch(request.Request), "following the download");
}

// Takes the shared pointer by value: it keeps the transfer alive over both awaits and identifies
// it afterwards.
Core::Task<void> StorePanel::RunWatch(std::shared_ptr<Platform::Net::Transfer> transfer) {
    const PageRef page = page_;
    co_await transfer->Wait();
    // The download puts its package in place once the transfer has ended.
    co_await AfterPendingEvents();
    // The watch may have ended or moved on during the wait: a new page, no followed download or
    // another transfer. Stopping then would cut off a watch that belongs to someone else.
    if (page != page_ || !followed_ || followed_->request.Request != transfer) co_return;
    StopWatching();
    RefreshLooks();
}

void StorePanel::StopWatching() {
    // The signal is sent only when a watch really ended.
    if (!followed_) return;
    followed_.reset();
    emit downloadChanged();
}

// The launch.

void StorePanel::LaunchGame(bool isTrial) {
    if (launching_) return;
    // Trial and full package have separate installed flags. Without the asked one the looks are
    // refreshed and nothing is launched.
    if (!(isTrial ? page_->trialInstalled : page_->installed)) {
        RefreshLooks();
        return;
    }
    Spawn(RunLaunch(isTrial), "the launch");
}

Core::Task<void> StorePanel::RunLaunch(bool isTrial) {
    launching_ = true;
    Core::ScopeExit done{[this] { launching_ = false; }};
    ShowInfoPopUp(QCoreApplication::translate("StorePanel", "Launch %1").arg(page_->title));
    // Copied now, because the callback below runs later, when page_ may name another page.
    const int storeId = page_->storeId;
    // Named, not a temporary of the awaited call: the compiler mishandles those.
    std::function<void()> keep = [this, storeId] {
        // The page is kept while the game plays and shows again as it was left: a launch
        // message still open then would take the player's next tap.
        HideInfoPopUp();
        if (auto* stores = Stores()) {
            stores->preferences.SetInt("PanelManager.lastPanel.StoreDetail", storeId);
            stores->preferences.Save();
        }
        if (Manager()) Manager()->SaveFootSteps();
    };
    // An empty text means the launch succeeded; anything else is the reason, shown in place of the
    // launch message.
    const std::string failure = co_await LaunchPackage(storeId, isTrial, std::move(keep));
    if (!failure.empty()) {
        ShowInfoPopUp(Q(failure));
        RefreshLooks();
    }
}

}  // namespace Launcher::Panel
