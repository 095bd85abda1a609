/*
 * Opens a game on the store page, looks up what the user has of it, and controls the sheets and
 * the message box. Open puts the records on a fresh Page, signals QML, and spawns separate lookups
 * for the package addresses, the cart, the orders and the comments. Each lookup keeps the Page it
 * started on and compares it with page_ after its wait, so replacing page_ is what makes late
 * replies harmless. Opening by store id fetches the records first and then takes the same path.
 * The overlay flags live outside the Page and are not reset by an opening.
 */
#include "Launcher/Panel/StorePanel.h"

#include <QCoreApplication>

#include "Core/Log.h"
#include "Core/Strings.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;
using Render::View::PackageDownloads;
using Render::View::SignedInUser;
using Shared::Q;

std::pair<QString, QString> RatingOf(const StoreStats& stats) {
    // This limit also keeps a count of 0 away from the division below.
    if (stats.comment_count <= 50) return {"-", "normal"};
    // The product is taken in 64 bits because a count above about 21 million times 100 would
    // overflow an int. The division cuts off: 139 of 200 is 69.5, gives 69 and so rates "normal",
    // while 140 of 200 gives 70 and "good".
    const int rate = static_cast<int>(static_cast<int64_t>(stats.vote1_count) * 100 / stats.comment_count);
    return {QString::number(rate) + "%", rate >= 70 ? "good" : rate > 40 ? "normal" : "bad"};
}

QString LanguageSummaryOf(const std::vector<StoreInfo>& infos) {
    if (infos.size() > 2) {
        return QCoreApplication::translate("StorePanel", "%1 and other %2 languages")
            .arg(Q(infos.front().language.Str()))
            .arg(infos.size() - 1);
    }
    QStringList languages;
    for (const auto& info : infos) languages << Q(info.language.Str());
    return languages.join(",");
}

StorePanel::StorePanel(QQuickItem* parent) : Panel(parent) {}

// Tasks spawned by the page use its members, so they are cancelled here, while those members still
// exist; the base class's destructor would run too late.
StorePanel::~StorePanel() { CancelTasks(); }

void StorePanel::OnShown() {
    // A package may have come or gone while the page was hidden.
    if (page_->storeId != 0) RefreshLooks();
}

void StorePanel::OpenFrom(const StoreEntry& store, Panel* back, bool withTags) {
    // Open uses the text it picks without a null check, so a store without texts has to be stopped
    // before it. RunApplyStoreID makes the same test. The back target is left alone when the store
    // is refused.
    if (store.StoreInfos.empty()) {
        Core::Log::Error("a store without texts cannot be shown");
        return;
    }
    lastPanel_ = back;
    Open(store, withTags);
}

void StorePanel::ApplyStoreID(int storeId) {
    // Whatever the page showed before, what it awaits now is this store: it keeps showing
    // what it showed, on a page that no earlier step knows.
    page_ = std::make_shared<Page>(std::move(*page_));
    // Moving the contents to a new address is enough to make `page != page_` true for steps
    // already waiting. The comment rows move along, so DropComments can still find them when the
    // store opens.
    Spawn(RunApplyStoreID(storeId), "opening the store page");
}

Core::Task<void> StorePanel::RunApplyStoreID(int storeId) {
    const PageRef page = page_;
    // (A braced list inside a coroutine trips the compiler: the vector is built first.)
    std::vector<int> ids(1, storeId);
    const Core::Json reply = co_await MobileRequest::FindStore(std::move(ids));
    // If another opening began during the wait, its page is the current one and this reply must
    // not replace it.
    if (page != page_) co_return;
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStore.list");
    Core::Log::Debug([&] { return JSON::Stringify(list); });
    for (const auto& element : list) {
        const StoreEntry store = StoreEntry::FromJson(element);
        // Open replaces page_, so `page` is out of date from here on. If no element has texts, the
        // page goes on showing what it did.
        if (!store.StoreInfos.empty()) Open(store, true);
    }
}

void StorePanel::Restore(const RestoreDetails& details) {
    ApplyStoreID(static_cast<int>(details.storeId));
    // Neither opening step touches lastPanel_, so the target set here holds when the reply
    // arrives. Without a target the earlier one is kept.
    if (details.backTarget) lastPanel_ = details.backTarget;
}

void StorePanel::Open(const StoreEntry& store, bool withTags) {
    // Comes before the new Page: the old rows are reached through page_ and would otherwise stay
    // alive as children of the panel.
    DropComments();
    StopWatching();
    // From this assignment on, steps waiting for the previous page stop at their check.
    const PageRef page = page_ = std::make_shared<Page>();
    // The page takes its own copy, because the caller's store may be a local that ends with the
    // call.
    page->entry = store;
    if (!withTags) page->entry.StoreTags.clear();

    const StoreInfo* info = LauncherLanguages::GetFiltedStoryInfo(page->entry.StoreInfos);
    page->storeId = info->store_id;
    page->storeUuid = info->uuid.Str();
    page->title = Q(info->name.Str());
    page->introduction = Q(info->introduction.Str());
    for (const auto& label : Render::Structs::Items(info->labels)) page->labels << Q(label.Str());
    page->languageSummary = LanguageSummaryOf(page->entry.StoreInfos);
    for (const auto& shot : Render::Structs::Items(info->data->screenshots)) {
        page->screenshots << Q(CdnUrl(shot.Str()));
    }
    // The first screenshot is the main image until ApplyPreview picks another.
    page->mainImage = page->screenshots.isEmpty() ? QString() : page->screenshots.front();
    RestoreWishList();
    // Reads page_->storeId, so it has to come after the id is set above.
    RefreshLooks();
    emit pageChanged();
    emit mainImageChanged();
    emit commentsChanged();
    // The lookups are spawned, not awaited: the page shows the records it was given at once, and
    // each lookup fills in its part and signals when its reply arrives.
    Spawn(GetABUrl(), "the package addresses");

    const StorePrice* price = LauncherLanguages::GetFiltedStorePrice(page->entry.StorePrices);
    page->price = price ? price->quillocoin : 0;
    emit priceChanged();
    emit stateChanged();
    Spawn(FindCartStore(), "the cart lookup");
    Spawn(FindCartStore_Bought(), "the order lookup");
    Spawn(GetStoreComment(), "the comment load");

    // Last, and after pageChanged was sent above, which works because ApplyStoreStats sends the
    // signal again once the rating is set.
    ApplyStoreStats(page->entry.Stats);
}

void StorePanel::ApplyStoreStats(const StoreStats& stats) {
    std::tie(page_->rating, page_->ratingLevel) = RatingOf(stats);
    emit pageChanged();
}

QString StorePanel::Creator() const { return Q(page_->entry.author.profile.nickname.value.Str()); }

QString StorePanel::LanguagesText() const {
    QStringList languages;
    for (const auto& info : page_->entry.StoreInfos) languages << Q(info.language.Str());
    return languages.join(",");
}

QString StorePanel::PlayerCoin() const { return PlainNumber(SignedInUser::UserBalance()); }
// The balance left after buying; it is negative when the price is higher than the balance.
QString StorePanel::Result() const {
    return PlainNumber(SignedInUser::UserBalance() - static_cast<float>(page_->price));
}
// A balance equal to the price is enough: 30 against 30 leaves 0, which passes.
bool StorePanel::CanAfford() const { return SignedInUser::UserBalance() - static_cast<float>(page_->price) >= 0; }

// After a purchase cartUuid holds the order's uuid, so a filled cartUuid means "in the cart" only
// while the game is not bought.
bool StorePanel::InCart() const { return !page_->bought && !Core::IsBlank(page_->cartUuid); }

void StorePanel::RefreshLooks() {
    // Checking the full package also deletes a trial that it has replaced.
    const int storeId = page_->storeId;
    page_->installed = storeId != 0 && PackageDownloads::CheckInstalled(storeId);
    // Must stay after the full check, which may delete the trial; asked earlier, it could report a
    // file that is gone a moment later. Store id 0 means that no game is open and skips both
    // checks.
    page_->trialInstalled = storeId != 0 && PackageDownloads::CheckTrialInstalled(storeId);
    emit stateChanged();
}

Core::Task<void> StorePanel::FindCartStore() {
    const PageRef page = page_;
    const Core::Json reply = co_await MobileRequest::FindCartStore(SignedInUser::UserUuid());
    if (page != page_) co_return;
    for (const auto& entry : JSON::JArrayGet(reply, "data.findCartStore.list")) {
        // The reply lists the user's cart, so rows of other stores are passed over.
        if (JSON::IntGet(entry, "store_id") != page->storeId) continue;
        const Core::Json* uuid = JSON::Get(entry, "uuid");
        // A uuid that is missing or not a text becomes "", and InCart then stays false.
        page->cartUuid = uuid && uuid->is_string() ? uuid->get<std::string>() : "";
        Core::Log::Info("StoreID " + std::to_string(page->storeId) + " is in Cart, CartUUID :" + page->cartUuid);
    }
    // Set whether or not the game was found, so that "not in the cart" can be told from "not
    // answered yet".
    page->cartKnown = true;
    emit stateChanged();
}

Core::Task<void> StorePanel::FindCartStore_Bought() {
    const PageRef page = page_;
    const Core::Json reply = co_await MobileRequest::FindStoreOrder(SignedInUser::UserUuid(), 1);
    if (page != page_) co_return;
    std::string ids;
    for (const auto& order : JSON::JArrayGet(reply, "data.findStoreOrder.list")) {
        const int id = JSON::IntGet(order, "store_id");
        // Collected for the log line below; the page itself does not use the list.
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
        if (id != page->storeId) continue;
        // Nothing sets this back: a new opening starts from a fresh Page where it is false.
        page->bought = true;
        const Core::Json* uuid = JSON::Get(order, "uuid");
        page->cartUuid = uuid && uuid->is_string() ? uuid->get<std::string>() : "";
        Core::Log::Info("Already bought StoreID " + std::to_string(id) + ", CartUUID :" + page->cartUuid);
    }
    Core::Log::Info("Bought StoreIDs:" + ids);
    // Also sends stateChanged, which is how QML learns of `bought` and the new uuid.
    RefreshLooks();
    CheckDownloadRequestIfExist();
}

Core::Task<void> StorePanel::GetABUrl() {
    const PageRef page = page_;
    const Core::Json reply = co_await MobileRequest::FindStoreAssetBundleUrl(page->storeId, "android");
    if (page != page_) co_return;
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStoreAssetBundleUrl");
    // Without an address bundleUrl stays empty, and CanDownload goes on answering false.
    if (list.empty()) co_return;
    page->bundleUrl = Render::Structs::FromJson<StoreAssetBundleUrlData>(list.front());
    emit stateChanged();
}

void StorePanel::BackToLastPanel() {
    // lastPanel_ is a QPointer and turns null when its panel is destroyed, so going back then does
    // nothing.
    if (Manager() && lastPanel_) Manager()->ShowPanel(lastPanel_);
}

void StorePanel::ApplyPreview(const QString& image) {
    page_->mainImage = image;
    emit mainImageChanged();
}

// OpenPanel is called by name through Qt's meta-object system: it must remain invokable there, and
// the compiler will not notice if it is renamed.
void StorePanel::OpenAddCredit() {
    // The sheet is closed first: the balance it shows is stale once credit is added, and
    // the next Buy reads it again.
    SetOverlays(false, false, false, false);
    // The add-credit panel opens itself: it loads its plans and methods as it does so.
    if (Manager() && Manager()->AddCreditPanel()) QMetaObject::invokeMethod(Manager()->AddCreditPanel(), "OpenPanel");
}

// Sets all the sheets in one go, so opening one closes the others. Dropping the block also closes
// the message box, while a call with `block` set leaves an open message standing.
void StorePanel::SetOverlays(bool block, bool bill, bool language, bool comment) {
    overlays_.block = block;
    overlays_.buying = bill;
    overlays_.language = language;
    overlays_.comment = comment;
    if (!block) overlays_.info = false;
    emit overlayChanged();
}

void StorePanel::ShowSupportedLan() { SetOverlays(true, false, true, false); }

void StorePanel::HideBlockBase() {
    Core::Log::Info("HideBlockBase");
    SetOverlays(false, false, false, false);
}

void StorePanel::ShowBuyingPopup() {
    // The balance may have changed since the page was filled (a top-up, a purchase elsewhere).
    emit priceChanged();
    SetOverlays(true, true, false, false);
}
void StorePanel::HideBuyingPopup() { SetOverlays(false, false, false, false); }
void StorePanel::ShowLeaveCommentPanel() { SetOverlays(true, false, false, true); }

void StorePanel::HideInfoPopUp() {
    overlays_.info = false;
    // Worked out from the sheets: a message over the comment form leaves the block in place, and a
    // message on its own takes the block away with it.
    overlays_.block = overlays_.buying || overlays_.language || overlays_.comment;
    emit overlayChanged();
}

// The sheet flags are not touched, so the message lies over an open sheet, which is still there
// once HideInfoPopUp closes the message.
void StorePanel::ShowInfoPopUp(const QString& message) {
    overlays_.block = true;
    overlays_.info = true;
    overlays_.message = message;
    emit overlayChanged();
}

}  // namespace Launcher::Panel
