/*
 * Turns the user's orders into cards: a show hides or drops the old cards, fetches the orders,
 * then the stores they name, and fills one pooled card per store. Cards are reused between shows,
 * so whatever outlives a suspension must not rely on a card still holding the same store.
 * Downloads and deletions meet in one event carrying the store id, on which the cards look at the
 * disk again.
 */
#include "Launcher/Vel/VelGamePanel.h"

#include <QQmlEngine>

#include <filesystem>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Launcher/Shared/Downloads.h"
#include "Launcher/Vel/AssetBundleEvents.h"
#include "Launcher/Vel/PackageDownload.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelLaunch.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::PackageDownloads;
using Render::View::SignedInUser;
using Shared::Q;

ShopBox::ShopBox(QObject* parent) : QObject(parent) {
    downloaded_ = AssetBundleEvents::OnAssetBundleDownloaded().Connect([this](int storeId) { UpdateButtons(storeId); });
}

ShopBox::~ShopBox() = default;

void ShopBox::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // A hidden card may come back for another store, so an open delete question must not survive
    // the hiding.
    if (!active) confirmDelete_ = false;
    emit changed();
}

bool ShopBox::Downloading() const { return storeId_ != 0 && Shared::PackageDownloading(storeId_, false); }

// Only a true result lets the caller show the card. On false or an exception it stays hidden in
// the pool and is handed out again for the next store.
bool ShopBox::Initialize(const Core::Json& store, bool isPurchased) {
    (void)isPurchased;  // every owned-games card is owned
    gameData_ = store;
    if (store.is_null()) return false;
    storeInfo_ = ExtractStoreInfo(store, PlayerLanguage());
    if (!storeInfo_) {
        Core::Log::Error("a store without texts gets no card");
        return false;
    }
    storeId_ = storeInfo_->store_id;
    title_ = storeInfo_->name.HasValue() ? Q(storeInfo_->name.Str())
                                         : QCoreApplication::translate("ShopBox", "Unknown Title");
    author_ = CardAuthorOf(store);
    company_ = CardCompanyOf(store);
    lastUpdated_ = ShortDate(storeInfo_->updated_at);
    // The bare path is kept for the log of a failed image. The URL is the CDN base with the path
    // appended as it is, no separator added; a blank path gives an empty URL.
    const std::string cover = storeInfo_->data->cover.Str();
    coverPath_ = cover;
    coverUrl_ = QString::fromStdString(cover).trimmed().isEmpty()
                    ? QString()
                    : Q(CommonUtilities::ENV.Vellum.cdnBaseUrl.Str() + cover);
    UpdateButtons(storeId_);
    emit changed();
    return true;
}

void ShopBox::UpdateButtons(int storeId) {
    // The event reaches every card, whichever store it concerns. The state is read from the disk,
    // so the same call serves a finished download and a deletion, and repeating it does no more
    // than read again.
    if (storeId != storeId_) return;
    exists_ = PackageExists(storeId_, false);
    emit changed();
}

void ShopBox::OnDownloadButtonClick() {
    if (!storeInfo_ || Downloading()) return;
    // Its failure is said on the owned-games screen while that stands.
    tasks_.Spawn([](ShopBox* self) -> Core::Task<void> {
        // Copied into the coroutine before it suspends, because the pool may refill this card with
        // another store while the download runs. The card comes in as a parameter, not a capture,
        // since the lambda object is gone after the first suspension.
        const StoreInfo info = *self->storeInfo_;
        if (co_await DownloadStorePackage(info, false, qobject_cast<VelPanel*>(self->parent()))) emit self->changed();
    }(this));
}

void ShopBox::OnImageFailed() { LogImageFailure(coverPath_); }

void ShopBox::OnPlayButtonClick() {
    if (storeInfo_) LaunchStoreGame(*storeInfo_, false);
}

void ShopBox::OnDeleteButtonClick() {
    Core::Log::Debug("Delete button clicked");
    confirmDelete_ = true;
    emit changed();
}

void ShopBox::ConfirmDelete(bool confirm) {
    // Deletes only while the question is open, so a second confirmation, or one without
    // OnDeleteButtonClick before it, removes nothing.
    if (confirm && confirmDelete_) DeleteAssetBundle();
    confirmDelete_ = false;
    emit changed();
}

void ShopBox::DeleteAssetBundle() {
    const auto path = PackageDownloads::PackageFolder() / PackageDownloads::PackageFileName(storeId_, false);
    std::error_code error;
    // Removing a file that is not there is no error here, so a package already gone still ends in
    // the success path and the event below.
    std::filesystem::remove(path, error);
    if (error) {
        Core::Log::Error("An error occurred while trying to delete the asset bundle: " + error.message());
        return;
    }
    if (std::filesystem::exists(path, error)) {
        Core::Log::Error("Failed to delete asset bundle");
        return;
    }
    Core::Log::Info("Asset bundle at " + path.string() + " successfully deleted");
    exists_ = false;
    emit changed();
    // Raised for a deletion too, so that other cards of this store, such as those on the home
    // screen, switch from play to download.
    AssetBundleEvents::AssetBundleDownloaded(storeId_);
    Core::Log::Info("AssetBundleDownloaded event invoked, storeId: " + std::to_string(storeId_));
}

void ShopBox::OnImageClick() { VelStorePanel::Open(gameData_, true, VelStorePanel::Origin::OwnedGames); }

VelGamePanel::VelGamePanel(QQuickItem* parent) : VelPanel(parent) {
    downloaded_ =
        AssetBundleEvents::OnAssetBundleDownloaded().Connect([this](int storeId) { UpdateShopBoxStatus(storeId); });
}

VelGamePanel::~VelGamePanel() = default;

QVariantList VelGamePanel::Cards() const {
    QVariantList cards;
    // Pool order is the order of the reply: filling starts with all cards hidden and takes the
    // first hidden one each time.
    for (const auto& card : shopBoxPool_) {
        if (card->Active()) cards << QVariant::fromValue(static_cast<QObject*>(card.get()));
    }
    return cards;
}

// Lower case makes "AB-1" and "ab-1" one key, and a number 12 becomes "12". Stores without a uuid
// share the key "null", so only the first of them in a fetch gets a card.
std::string VelGamePanel::CardKey(const Core::Json& store) {
    const Core::Json* uuid = JSON::Get(store, "uuid");
    if (!uuid || uuid->is_null()) return "null";
    return QString::fromStdString(uuid->is_string() ? uuid->get<std::string>() : uuid->dump()).toLower().toStdString();
}

void VelGamePanel::OnShown() {
    if (UserLoggedOut) {
        ClearExistingShopBoxesLogOut();
        UserLoggedOut = false;
    } else {
        ClearExistingShopBoxes();
    }
    FetchAndSetupPurchasedShops();
}

void VelGamePanel::ClearExistingShopBoxes() {
    for (auto& card : shopBoxPool_) card->SetActive(false);
    // The keys go with the cards; otherwise the next fetch would take each store for a duplicate
    // and show nothing.
    processedShopIds_.clear();
    emit cardsChanged();
}

void VelGamePanel::ClearExistingShopBoxesLogOut() {
    shopBoxPool_.clear();
    processedShopIds_.clear();
    emit cardsChanged();
}

void VelGamePanel::UpdateShopBoxStatus(int storeId) {
    for (auto& card : shopBoxPool_) {
        if (card->StoreId() == storeId) card->UpdateButtons(storeId);
    }
}

void VelGamePanel::FetchAndSetupPurchasedShops() {
    Core::Log::Debug("Fetching purchased shops...");
    // One fetch at a time: a new one replaces the one in flight.
    CancelTasks();
    // The old failure is cleared and announced before the fetch starts, so that it does not stand
    // beside the new cards.
    failure_.clear();
    emit cardsChanged();
    Spawn(
        [](VelGamePanel* self) -> Core::Task<void> {
            try {
                co_await self->FetchPurchasedShopsCoroutine();
                Core::Log::Debug("Setting up shop boxes...");
            } catch (const std::exception& e) {
                Core::Log::Error("Failed to fetch purchased shops.");
                Core::Log::Error(e.what());
                // std::current_exception() has a value only inside the handler, so the text is
                // made here. Cards placed before the failure stay.
                self->failure_ = Shared::FailureText(std::current_exception());
                emit self->cardsChanged();
            }
        }(this),
        "the owned games");
}

Core::Task<void> VelGamePanel::FetchPurchasedShopsCoroutine() {
    // Named first: GCC 12 destroys a temporary of a conditional inside co_await twice.
    const std::string uuid = SignedInUser::UserUuid();
    const Core::Json orders = co_await MobileRequest::FindStoreOrder(uuid, 1);
    std::vector<int> ids;
    // The set drops repeated orders while the vector keeps their first order: store ids 7, 3, 7
    // ask for 7, 3. The set then also filters the reply, so a store that was not ordered gets no
    // card.
    std::set<int> owned;
    for (const auto& order : JSON::JArrayGet(orders, "data.findStoreOrder.list")) {
        const int id = JSON::IntGet(order, "store_id");
        if (owned.insert(id).second) ids.push_back(id);
    }
    Core::Json stores = Core::Json::array();
    // Without orders the second request is skipped and an empty array goes on, which makes no
    // cards.
    if (!ids.empty()) {
        const Core::Json reply = co_await MobileRequest::FindStore(ids);
        for (const auto& store : JSON::JArrayGet(reply, "data.findStore.list")) {
            if (owned.contains(JSON::IntGet(store, "id"))) stores.push_back(store);
        }
    }
    co_await CreateShopBoxes(std::move(stores));
}

// The card is returned still hidden; until SetActive(true) the next call returns the same one.
// Pointers to cards stay valid when the vector grows, as it holds unique_ptrs.
ShopBox* VelGamePanel::GetPooledShopBox() {
    for (auto& card : shopBoxPool_) {
        if (!card->Active()) return card.get();
    }
    shopBoxPool_.push_back(std::make_unique<ShopBox>(this));
    // The panel owns its cards; the scenes only look at them.
    QQmlEngine::setObjectOwnership(shopBoxPool_.back().get(), QQmlEngine::CppOwnership);
    return shopBoxPool_.back().get();
}

// Takes the stores by value, so that the list lives in the coroutine across its frame waits.
Core::Task<void> VelGamePanel::CreateShopBoxes(Core::Json stores) {
    // One card a frame, so that a long list never holds up drawing.
    for (const auto& store : stores) {
        const std::string key = CardKey(store);
        // The key is recorded before the card is filled, so a store that cannot be read is not
        // tried again if the reply repeats it.
        if (!processedShopIds_.insert(key).second) {
            co_await Core::Clock::Main().NextFrame();
            continue;
        }
        ShopBox* card = GetPooledShopBox();
        try {
            if (card->Initialize(store, true)) card->SetActive(true);
        } catch (const std::exception& e) {
            Core::Log::Error("a store of the owned games cannot be read: " + std::string(e.what()));
        }
        // Announced for each store, so the list grows on screen while the rest are still to come.
        emit cardsChanged();
        co_await Core::Clock::Main().NextFrame();
    }
}

}  // namespace Launcher::Vel
