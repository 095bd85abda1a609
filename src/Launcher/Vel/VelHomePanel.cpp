#include "Launcher/Vel/VelHomePanel.h"

#include <QQmlEngine>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Core/ScopeExit.h"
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
using Render::View::SignedInUser;
using Shared::Q;

HomeBox::HomeBox(QObject* parent) : QObject(parent) {
    downloaded_ = AssetBundleEvents::OnAssetBundleDownloaded().Connect([this](int storeId) {
        Core::Log::Debug(
            [&] { return "HandleAssetBundleDownloaded" + std::to_string(storeId) + " " + std::to_string(storeId_); });
        if (storeId == storeId_) UpdateButtonStatus();
    });
}

HomeBox::~HomeBox() = default;

bool HomeBox::Downloading() const { return storeId_ != 0 && Shared::PackageDownloading(storeId_, false); }

bool HomeBox::Initialize(const Core::Json& gameData, bool isPurchased) {
    gameData_ = gameData;
    if (gameData.is_null()) {
        Core::Log::Error("gameData is null");
        return false;
    }
    isPurchased_ = isPurchased;
    storeInfo_ = ExtractStoreInfo(gameData, PlayerLanguage());
    if (!storeInfo_) {
        Core::Log::Error("storeInfoToken is null");
        return false;
    }
    storeId_ = storeInfo_->store_id;
    title_ = Q(storeInfo_->name.Str());
    author_ = CardAuthorOf(gameData);
    // The agent's name reads in lower case; the fallback is our own text, kept as written.
    const std::string company = CompanyOf(gameData);
    company_ = company.empty() ? CardCompanyOf(gameData) : Q(company).toLower();
    labels_.clear();
    if (storeInfo_->labels) {
        for (const auto& label : *storeInfo_->labels) {
            if (labels_.size() == 3) break;
            labels_ << Q(label.Str());
        }
    }
    if (isPurchased) {
        priceOrPlayText_ = QCoreApplication::translate("HomeBox", kOwnedText);
    } else {
        priceOrPlayText_ = Q(UsPrice(gameData).value_or(""));
    }
    const std::string cover = storeInfo_->data->cover.Str();
    coverUrl_ = cover.empty() ? QString() : Q(CommonUtilities::ENV.Vellum.cdnBaseUrl.Str() + cover);
    UpdateButtonStatus();
    return true;
}

void HomeBox::UpdateButtonStatus() {
    fullPackage_ = storeInfo_ && PackageExists(storeInfo_->store_id, false);
    emit changed();
}

void HomeBox::OnImageClick() { VelStorePanel::Open(gameData_, isPurchased_, VelStorePanel::Origin::Home); }

void HomeBox::OnPurchaseButtonClick() {
    Core::Log::Debug("Purchase button clicked");
    if (auto* page = VelStorePanel::Open(gameData_, isPurchased_, VelStorePanel::Origin::Home))
        page->OpenPayBillPanel();
}

void HomeBox::OnDownloadButtonClick() {
    Core::Log::Debug("Download button clicked");
    if (!storeInfo_ || Downloading()) return;
    // The download belongs to the launcher, not to this card: the card may be gone when it
    // ends. Its failure is said on the home screen while that stands.
    tasks_.Spawn([](HomeBox* self) -> Core::Task<void> {
        const StoreInfo info = *self->storeInfo_;
        if (co_await DownloadStorePackage(info, !self->isPurchased_, qobject_cast<VelPanel*>(self->parent())))
            emit self->changed();
    }(this));
}

void HomeBox::OnImageFailed() { LogImageFailure(coverUrl_.toStdString()); }

void HomeBox::OnPlayButtonClick() {
    Core::Log::Debug("Play button clicked");
    Core::Log::Debug("Launching game...");
    if (storeInfo_) LaunchStoreGame(*storeInfo_, !isPurchased_);
}

VelHomePanel::VelHomePanel(QQuickItem* parent) : VelPanel(parent) {}

VelHomePanel::~VelHomePanel() {
    // The fetch's end runs while the cards it announces are still here.
    CancelTasks();
}

QVariantList VelHomePanel::Cards() const {
    QVariantList cards;
    cards.reserve(static_cast<qsizetype>(homeBoxPool_.size()));
    for (const auto& card : homeBoxPool_) cards << QVariant::fromValue(static_cast<QObject*>(card.get()));
    return cards;
}

void VelHomePanel::OnShown() { RefreshHomePanel(); }

void VelHomePanel::RefreshHomePanel() {
    // One fetch at a time: a new one replaces the one in flight.
    CancelTasks();
    ClearExistingHomeBoxes();
    loading_ = true;
    failure_.clear();
    emit loadingChanged();
    Spawn(FetchAndSetupStoreData(), "the home list");
}

void VelHomePanel::ClearExistingHomeBoxes() {
    homeBoxPool_.clear();
    processedStoreIds_.clear();
    emit cardsChanged();
}

bool VelHomePanel::IsStorePurchased(int storeId, const Core::Json& purchasedStores) {
    if (!purchasedStores.is_array()) return false;
    for (const auto& order : purchasedStores) {
        if (JSON::IntGet(order, "store_id") == storeId) return true;
    }
    return false;
}

Core::Task<void> VelHomePanel::SetupStores(Core::Json stores, Core::Json owned) {
    int made = 0;
    for (const auto& store : stores) {
        // A long catalogue is read a few cards a frame, so that the window keeps drawing.
        if (made > 0 && made % kCardsPerFrame == 0) co_await Core::Clock::Main().NextFrame();
        ++made;
        const int id = JSON::IntGet(store, "id");
        if (!processedStoreIds_.insert(id).second) continue;
        auto card = std::make_unique<HomeBox>(this);
        // The panel owns its cards; the scenes only look at them.
        QQmlEngine::setObjectOwnership(card.get(), QQmlEngine::CppOwnership);
        // What the user owns is the server's order list, not a purchase mark that an
        // earlier account left on the device.
        try {
            if (!card->Initialize(store, IsStorePurchased(id, owned))) continue;
        } catch (const std::exception& e) {
            // One unreadable store does not hide the others.
            Core::Log::Error("a store of the list cannot be read: " + std::string(e.what()));
            continue;
        }
        homeBoxPool_.push_back(std::move(card));
    }
}

Core::Task<void> VelHomePanel::FetchAndSetupStoreData() {
    // Also an empty or missing list ends the wait, so that the empty line shows.
    Core::ScopeExit done{[this] {
        loading_ = false;
        emit cardsChanged();
        emit loadingChanged();
    }};
    try {
        const Core::Json reply = co_await MobileRequest::FindStore();
        if (reply.is_null()) {
            Core::Log::Error("Store Response is null");
            co_return;
        }
        Core::Log::Debug([&] { return "ALL STORE: " + reply.dump(); });
        const Core::Json& stores = JSON::JArrayGet(reply, "data.findStore.list");
        if (stores.empty()) {
            Core::Log::Debug("No stores found");
            co_return;
        }
        // Named first: GCC 12 destroys a temporary of a conditional inside co_await twice.
        const std::string uuid = SignedInUser::UserUuid();
        const Core::Json orders = co_await MobileRequest::FindStoreOrder(uuid, 1);
        co_await SetupStores(stores, JSON::JArrayGet(orders, "data.findStoreOrder.list"));
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Error fetching store data: ") + e.what());
        failure_ = Shared::FailureText(std::current_exception());
    }
}

}  // namespace Launcher::Vel
