#include "Launcher/Panel/StorePanel.h"

#include <QCoreApplication>

#include "Core/Log.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Shared::Q;

std::pair<QString, QString> RatingOf(const StoreStats& stats) {
    if (stats.comment_count <= 50) return {"-", "normal"};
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

StorePanel::~StorePanel() { CancelTasks(); }

void StorePanel::OnShown() {
    // A package may have come or gone while the page was hidden.
    if (storeId_ != 0) RefreshLooks();
}

void StorePanel::OpenFrom(const StoreEntry& store, Panel* back, bool withTags) {
    if (store.StoreInfos.empty()) {
        Core::Log::Error("a store without texts cannot be shown");
        return;
    }
    lastPanel_ = back;
    entry_.author = store.author;
    ApplyStoreInfo(store.StoreInfos);
    if (withTags) entry_.StoreTags = store.StoreTags;
    ApplyStorePrices(store.StorePrices);
    ApplyStoreStats(store.Stats);
}

void StorePanel::ApplyStoreID(int storeId) {
    // Whatever the page showed before, what it awaits now is this store.
    ++epoch_;
    Spawn(RunApplyStoreID(storeId, epoch_), "opening the store page");
}

Core::Task<void> StorePanel::RunApplyStoreID(int storeId, int epoch) {
    // (A braced list inside a coroutine trips the compiler: the vector is built first.)
    std::vector<int> ids(1, storeId);
    const Core::Json reply = co_await MobileRequest::FindStore(std::move(ids));
    if (epoch != epoch_) co_return;
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStore.list");
    Core::Log::Info(JSON::Stringify(list));
    for (const auto& element : list) {
        const StoreEntry store = StoreEntry::FromJson(element);
        if (store.StoreInfos.empty()) continue;
        entry_.author = store.author;
        ApplyStoreInfo(store.StoreInfos);
        entry_.StoreTags = store.StoreTags;
        ApplyStorePrices(store.StorePrices);
        ApplyStoreStats(store.Stats);
    }
}

void StorePanel::Restore(const RestoreDetails& details) {
    ApplyStoreID(static_cast<int>(details.storeId));
    if (details.backTarget) lastPanel_ = details.backTarget;
}

void StorePanel::ApplyStoreInfo(const std::vector<StoreInfo>& infos) {
    ++epoch_;
    entry_.StoreInfos = infos;
    const StoreInfo* info = CommonUtilities::GetFiltedStoryInfo(entry_.StoreInfos);
    storeId_ = info->store_id;
    storeUuid_ = info->uuid.Str();
    bought_ = false;
    cartKnown_ = false;
    bundleUrl_.reset();
    StopWatching();
    title_ = Q(info->name.Str());
    introduction_ = Q(info->introduction.Str());
    labels_.clear();
    for (const auto& label : Render::Structs::Items(info->labels)) labels_ << Q(label.Str());
    languageSummary_ = LanguageSummaryOf(entry_.StoreInfos);
    screenshots_.clear();
    for (const auto& shot : Render::Structs::Items(info->data->screenshots)) screenshots_ << Q(CdnUrl(shot.Str()));
    mainImage_ = screenshots_.isEmpty() ? QString() : screenshots_.front();
    for (CommentRow* row : comments_) row->deleteLater();
    comments_.clear();
    myComment_.reset();
    RestoreWishList();
    RefreshLooks();
    emit pageChanged();
    emit mainImageChanged();
    emit commentsChanged();
    Spawn(GetABUrl(epoch_), "the package addresses");
}

void StorePanel::ApplyStorePrices(const std::vector<StorePrice>& prices) {
    cartUUID_.clear();
    entry_.StorePrices = prices;
    const StorePrice* price = CommonUtilities::GetFiltedStorePrice(entry_.StorePrices);
    price_ = price ? price->quillocoin : 0;
    emit priceChanged();
    emit stateChanged();
    Spawn(FindCartStore(epoch_), "the cart lookup");
    Spawn(FindCartStore_Bought(epoch_), "the order lookup");
    Spawn(GetStoreComment(epoch_), "the comment load");
}

void StorePanel::ApplyStoreStats(const StoreStats& stats) {
    entry_.Stats = stats;
    std::tie(rating_, ratingLevel_) = RatingOf(stats);
    emit pageChanged();
}

QString StorePanel::Creator() const { return Q(entry_.author.profile.nickname.value.Str()); }

QString StorePanel::LanguagesText() const {
    QStringList languages;
    for (const auto& info : entry_.StoreInfos) languages << Q(info.language.Str());
    return languages.join(",");
}

QString StorePanel::PlayerCoin() const { return PlainNumber(CommonUtilities::UserBalance()); }
QString StorePanel::Result() const { return PlainNumber(CommonUtilities::UserBalance() - static_cast<float>(price_)); }
bool StorePanel::CanAfford() const { return CommonUtilities::UserBalance() - static_cast<float>(price_) >= 0; }

bool StorePanel::InCart() const { return !bought_ && cartUUID_.find_first_not_of(" \t\r\n") != std::string::npos; }

void StorePanel::RefreshLooks() {
    // Checking the full package also deletes a trial that it has replaced.
    installed_ = storeId_ != 0 && CommonUtilities::CheckInstalled(storeId_);
    trialInstalled_ = storeId_ != 0 && CommonUtilities::CheckTrialInstalled(storeId_);
    emit stateChanged();
}

Core::Task<void> StorePanel::FindCartStore(int epoch) {
    const int storeId = storeId_;
    const Core::Json reply = co_await MobileRequest::FindCartStore(CommonUtilities::UserUuid());
    if (epoch != epoch_) co_return;
    for (const auto& entry : JSON::JArrayGet(reply, "data.findCartStore.list")) {
        if (JSON::IntGet(entry, "store_id") != storeId) continue;
        const Core::Json* uuid = JSON::Get(entry, "uuid");
        cartUUID_ = uuid && uuid->is_string() ? uuid->get<std::string>() : "";
        Core::Log::Info("StoreID " + std::to_string(storeId) + " is in Cart, CartUUID :" + cartUUID_);
    }
    cartKnown_ = true;
    emit stateChanged();
}

Core::Task<void> StorePanel::FindCartStore_Bought(int epoch) {
    const int storeId = storeId_;
    const Core::Json reply = co_await MobileRequest::FindStoreOrder(CommonUtilities::UserUuid(), 1);
    if (epoch != epoch_) co_return;
    std::string ids;
    for (const auto& order : JSON::JArrayGet(reply, "data.findStoreOrder.list")) {
        const int id = JSON::IntGet(order, "store_id");
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
        if (id != storeId) continue;
        bought_ = true;
        const Core::Json* uuid = JSON::Get(order, "uuid");
        cartUUID_ = uuid && uuid->is_string() ? uuid->get<std::string>() : "";
        Core::Log::Info("Already bought StoreID " + std::to_string(id) + ", CartUUID :" + cartUUID_);
    }
    Core::Log::Info("Bought StoreIDs:" + ids);
    RefreshLooks();
    CheckDownloadRequestIfExist();
}

Core::Task<void> StorePanel::GetABUrl(int epoch) {
    const Core::Json reply = co_await MobileRequest::FindStoreAssetBundleUrl(storeId_, "android");
    if (epoch != epoch_) co_return;
    Core::Log::Info(JSON::Stringify(reply));
    const Core::Json& list = JSON::JArrayGet(reply, "data.findStoreAssetBundleUrl");
    if (list.empty()) co_return;
    bundleUrl_ = Render::Structs::FromJson<StoreAssetBundleUrlData>(list.front());
    emit stateChanged();
}

void StorePanel::BackToLastPanel() {
    if (Manager() && lastPanel_) Manager()->ShowPanel(lastPanel_);
}

void StorePanel::ApplyPreview(const QString& image) {
    mainImage_ = image;
    emit mainImageChanged();
}

void StorePanel::OpenAddCredit() {
    // The sheet is closed first: the balance it shows is stale once credit is added, and
    // the next Buy reads it again.
    SetOverlays(false, false, false, false);
    // The add-credit panel opens itself: it loads its plans and methods as it does so.
    if (Manager() && Manager()->AddCreditPanel()) QMetaObject::invokeMethod(Manager()->AddCreditPanel(), "OpenPanel");
}

void StorePanel::SetOverlays(bool block, bool bill, bool language, bool comment) {
    blockBase_ = block;
    buyingPopup_ = bill;
    languagePopup_ = language;
    commentPopup_ = comment;
    if (!block) infoPopup_ = false;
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
    infoPopup_ = false;
    blockBase_ = buyingPopup_ || languagePopup_ || commentPopup_;
    emit overlayChanged();
}

void StorePanel::ShowInfoPopUp(const QString& message) {
    blockBase_ = true;
    infoPopup_ = true;
    infoMessage_ = message;
    emit overlayChanged();
}

}  // namespace Launcher::Panel
