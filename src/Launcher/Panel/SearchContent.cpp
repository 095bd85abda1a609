/*
 * Turns one store record into what a list row shows, and carries out the row's buttons. Start asks
 * for the package addresses and adopts a running download; RunWatch then follows that transfer to
 * its end and switches the row to play. The look of the row is the one string action_, which the
 * Show methods set and which other properties are worked out from. Adding to the cart, removing
 * from it and launching share the flag busy_, so a second click is ignored while one of them runs.
 * Everything that waits runs through tasks_.
 */
#include "Launcher/Panel/SearchContent.h"

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Panel/CartPanel.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/SearchPanel.h"
#include "Launcher/Panel/StoreLaunch.h"
#include "Launcher/Panel/StorePanel.h"
#include "Launcher/Shared/Downloads.h"
#include "Platform/Net/Transfer.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;
using Render::View::PackageDownloads;
using Shared::Q;

SearchContent::SearchContent(StoreEntry store, Panel* owner, std::string uuid, bool selectable, QObject* parent)
    : QObject(parent), store_(std::move(store)), owner_(owner), uuid_(std::move(uuid)), selectable_(selectable) {
    // A list kept from before shows its stores in a language applied since.
    languageApplied_ =
        Render::View::LauncherLanguages::LanguageApplied().Connect([this](auto) { emit textsChanged(); });
}

// The steps use this object after each wait, so they are cancelled while its members still exist.
SearchContent::~SearchContent() { tasks_.CancelAll(); }

// Clears the old reason first, so the row never shows a failure from an earlier request while a
// new one runs. Steps started with plain Spawn do not put their failure on the row.
void SearchContent::RunAsked(Core::Task<void> task, std::string step) {
    SetFailure({});
    tasks_.SpawnReported(std::move(task), std::move(step), [this](const QString& words) { SetFailure(words); });
}

void SearchContent::SetFailure(QString words) {
    if (failure_ == words) return;
    failure_ = std::move(words);
    emit failureChanged();
}

PanelManager* SearchContent::Manager() const { return owner_ ? owner_->Manager() : nullptr; }

// Gives 0 when the store has no info for the launcher's language filter, so callers that need a
// real store have to test for it, as TrialPlayable does.
int SearchContent::StoreIdOf() const {
    const StoreInfo* info = LauncherLanguages::GetFiltedStoryInfo(store_.StoreInfos);
    return info ? info->store_id : 0;
}

QString SearchContent::Title() const {
    const StoreInfo* info = store_.DisplayInfo();
    return info ? Q(info->name.Str()) : QString();
}

QString SearchContent::Introduction() const {
    const StoreInfo* info = store_.DisplayInfo();
    return info ? Q(info->introduction.Str()) : QString();
}

QString SearchContent::ImageUrl() const {
    const StoreInfo* info = store_.DisplayInfo();
    return info ? Q(CdnUrl(info->data->cover.Str())) : QString();
}

QStringList SearchContent::Labels() const {
    QStringList labels;
    if (const StoreInfo* info = store_.DisplayInfo()) {
        for (const auto& label : Render::Structs::Items(info->labels)) labels << Q(label.Str());
    }
    return labels;
}

// The order is fixed by this list, not by the store's record.
QStringList SearchContent::Platforms() const {
    QStringList platforms;
    for (const char* platform : {"web", "android", "ios", "windows"}) {
        if (store_.Supports(platform)) platforms << platform;
    }
    return platforms;
}

// A store without price records gives an empty text rather than a number, so a missing price is
// not shown as a price of 0.
QString SearchContent::PriceText() const {
    return store_.StorePrices.empty() ? QString() : QString::number(store_.FirstPrice());
}

double SearchContent::Progress() const { return watched_ ? watched_->Request->Fraction() : 0; }

QString SearchContent::ProgressText() const {
    return watched_ ? PercentText(watched_->Request->Fraction()) + "%" : QString();
}

void SearchContent::SetAction(QString action) {
    if (action_ == action) return;
    action_ = std::move(action);
    emit actionChanged();
}

// The section shares actionChanged with the action because removable depends on both: a row given
// a section can no longer be removed.
void SearchContent::SetSection(QString section) {
    section_ = std::move(section);
    emit actionChanged();
}

void SearchContent::ShowPlayOrInstallBtn() {
    if (PackageDownloads::CheckInstalled(StoreIdOf())) {
        ShowPlayBtn();
    } else {
        ShowSaveBtn();
    }
}

// While the action is "play" the full package is already offered, so the trial is not. The device
// is asked on each read, which is why PackagesChanged only has to emit actionChanged.
bool SearchContent::TrialPlayable() const {
    const int storeId = StoreIdOf();
    return storeId != 0 && action_ != "play" && PackageDownloads::CheckTrialInstalled(storeId);
}

// Only the cart has a bill to add up again; in another panel the cast gives null and just the mark
// changes.
void SearchContent::ToggleSelected() {
    selected_ = !selected_;
    emit selectedChanged();
    if (auto* cart = qobject_cast<CartPanel*>(owner_.data())) cart->UpdateHUD();
}

void SearchContent::Start() {
    tasks_.Spawn(GetABUrl(), "the package addresses");
    CheckDownloadRequestIfExist();
}

Core::Task<void> SearchContent::GetABUrl() {
    const Core::Json reply = co_await MobileRequest::FindStoreAssetBundleUrl(StoreIdOf(), "android");
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStoreAssetBundleUrl");
    // Only the first element is used. An empty list leaves bundleUrl_ unset, so CanDownload stays
    // false and the save button has no address to work with.
    if (!list.empty()) bundleUrl_ = Render::Structs::FromJson<StoreAssetBundleUrlData>(list.front());
    emit downloadChanged();
}

// Called from Start, for a download begun before this row was made, and from StartDownloadAB, for
// the one just begun. With no request under the package's file name it does nothing.
void SearchContent::CheckDownloadRequestIfExist() {
    // Only the full package's download: a trial is never followed from a list.
    const std::string key = PackageDownloads::PackageFileName(StoreIdOf(), false);
    auto request = PackageDownloads::GetDownloadRequest(key);
    if (!request || request->Request->Done() || request->Request->Fraction() >= 1) return;
    // A second watch on the same transfer would announce the finished download twice.
    if (watched_ && watched_->Request == request->Request) return;
    watched_ = request;
    progress_ = request->Request->Progress().Connect([this](int64_t, int64_t) { emit downloadChanged(); });
    emit downloadChanged();
    tasks_.Spawn(RunWatch(request->Request), "following the download");
}

Core::Task<void> SearchContent::RunWatch(std::shared_ptr<Platform::Net::Transfer> transfer) {
    const Platform::Net::Response response = co_await transfer->Wait();
    co_await AfterPendingEvents();
    // The watch is dropped before the result is looked at, so a failed download also takes the row
    // out of its downloading state.
    progress_.Disconnect();
    watched_.reset();
    emit downloadChanged();
    if (!response.Ok()) co_return;
    // A good response only says that the transfer ended well; play and the downloaded signal also
    // need the package to be found installed.
    if (!PackageDownloads::CheckInstalled(StoreIdOf())) co_return;
    ShowPlayBtn();
    emit downloaded();
}

void SearchContent::StartDownloadAB() {
    // This test also guards the use of bundleUrl_ below, which is empty until GetABUrl has had its
    // reply.
    if (!CanDownload()) {
        Core::Log::Warning("no package address yet for store " + std::to_string(StoreIdOf()));
        return;
    }
    SetFailure({});
    // The download outlives the row, which may be rebuilt before it ends.
    QPointer<SearchContent> row = this;
    Shared::StartPackageDownload(store_.StoreInfos, bundleUrl_->official_app.url.Str(), false, {},
                                 [row](const std::string& words) {
                                     if (row) row->SetFailure(Q(words));
                                 });
    // Adopts the request just started, so that the row shows its progress.
    CheckDownloadRequestIfExist();
}

void SearchContent::GotoStorePanel() {
    PanelManager* manager = Manager();
    auto* page = manager ? qobject_cast<StorePanel*>(manager->StorePanel()) : nullptr;
    if (!page) return;
    // The footsteps are copied before ShowPanel, so a step added by showing the store page cannot
    // become its own way back. With no footsteps the way back is the panel that lists this row.
    const auto trail = manager->FootSteps();
    Panel* back = trail.empty() ? owner_.data() : manager->PanelNamed(trail.back());
    manager->ShowPanel(page);
    page->OpenFrom(store_, back, false);
}

void SearchContent::GotoCartPanel() {
    PanelManager* manager = Manager();
    if (!manager) return;
    // The bar's entry of the cart, wherever the bar puts it; without one the cart opens alone.
    HUD_Bottom* bar = manager->BotHUD();
    if (BtnAndPanel* entry = bar ? bar->EntryFor(manager->CartPanel()) : nullptr) {
        bar->SelectBtn(entry);
    } else {
        manager->ShowPanel(manager->CartPanel());
    }
}

void SearchContent::AddCartStore() {
    if (busy_) return;
    RunAsked(RunAddCart(), "adding the game to the cart");
}

Core::Task<void> SearchContent::RunAddCart() {
    busy_ = true;
    // Clears the flag on every way out, including a request that throws; otherwise the row would
    // refuse cart actions and launches from then on.
    Core::ScopeExit done{[this] { busy_ = false; }};
    co_await MobileRequest::AddCartStore(StoreIdOf());
    Core::Log::Info("AddCartStore " + std::to_string(StoreIdOf()) + " Success");
    ShowGotoCartBtn();
}

void SearchContent::DelCartStore() {
    if (busy_) return;
    RunAsked(RunDelCart(), "taking the game out of the cart");
}

Core::Task<void> SearchContent::RunDelCart() {
    busy_ = true;
    Core::ScopeExit done{[this] { busy_ = false; }};
    // The cart row is named by its uuid, while the installed record below goes by the store id.
    // The "cart" look set at the end also makes Removable false, so the same row is not offered
    // for removal again.
    co_await MobileRequest::DelCartStore(uuid_);
    Core::Log::Info("DelCartStore " + uuid_ + " Success");
    PackageDownloads::RemoveInstalledStoreID(std::to_string(StoreIdOf()));
    ShowCartBtn();
}

// The package may have gone since the play button was shown, so a full launch checks again and
// falls back to download. A trial launch goes on without this check.
void SearchContent::LaunchGame(bool isTrial) {
    if (busy_) return;
    if (!isTrial && !PackageDownloads::CheckInstalled(StoreIdOf())) {
        ShowSaveBtn();
        return;
    }
    tasks_.Spawn(RunLaunch(isTrial), "the launch");
}

Core::Task<void> SearchContent::RunLaunch(bool isTrial) {
    busy_ = true;
    Core::ScopeExit done{[this] { busy_ = false; }};
    // The callback below holds only the listing panel, and weakly, so it depends neither on this
    // row nor on the panel still being there. It stores what is needed to come back: the keyword
    // for a search or cart panel, the cart's bought switch as 1 or 0, and the footsteps for any
    // owner with a manager.
    QPointer<Panel> owner = owner_;
    // Named, not a temporary of the awaited call: the compiler mishandles those.
    std::function<void()> keep = [owner] {
        auto* stores = Platform::Storage::Stores::Current();
        if (!owner || !stores) return;
        if (auto* search = qobject_cast<SearchPanel*>(owner.data())) {
            stores->preferences.SetString("PanelManager.lastPanel.SearchDetail", search->Keyword().toStdString());
        } else if (auto* cart = qobject_cast<CartPanel*>(owner.data())) {
            stores->preferences.SetString("PanelManager.lastPanel.SearchDetail", cart->Keyword().toStdString());
            stores->checked.SetInt("PanelManager.lastPanel.CartDetail.ShowBought", cart->GetState() ? 1 : 0);
            stores->checked.Save();
        }
        stores->preferences.Save();
        if (owner->Manager()) owner->Manager()->SaveFootSteps();
    };
    const std::string failure = co_await LaunchPackage(StoreIdOf(), isTrial, std::move(keep));
    if (!failure.empty()) {
        Core::Log::Warning(failure);
        // After a failed launch the button is chosen afresh from what is installed now.
        ShowPlayOrInstallBtn();
    }
}

void SearchContent::SearchLabel(const QString& label) {
    PanelManager* manager = Manager();
    auto* search = manager ? qobject_cast<SearchPanel*>(manager->SearchPanel()) : nullptr;
    if (!search) return;
    manager->ShowPanel(search);
    // The keyword has to be in place before CreateContext is called, or the label would not be
    // what is searched for.
    search->SetKeyword(label);
    search->CreateContext();
}

}  // namespace Launcher::Panel
