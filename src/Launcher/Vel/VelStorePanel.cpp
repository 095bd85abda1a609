#include "Launcher/Vel/VelStorePanel.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/Held.h"
#include "Launcher/Vel/AssetBundleEvents.h"
#include "Launcher/Vel/PackageDownload.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelLaunch.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Launcher/Vel/VelUIManager.h"
#include "Platform/Device/Locale.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SystemLanguage;
using Shared::Q;

namespace {

std::optional<float> ReadNumber(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    if (!ok || text.trimmed().isEmpty()) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same single-precision number.
QString GeneralNumber(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

bool Blank(const std::string& text) { return QString::fromStdString(text).trimmed().isEmpty(); }

bool IsWebm(const std::string& path) { return QString::fromStdString(path).endsWith(".webm", Qt::CaseInsensitive); }

}  // namespace

VelStorePanel::VelStorePanel(QQuickItem* parent) : VelPanel(parent) {
    Shared::Held<VelStorePanel>::Claim(this);
    stepped_ = Core::Clock::Main().Stepped().Connect([this](double) { StepProgress(); });
    downloaded_ = AssetBundleEvents::OnAssetBundleDownloaded().Connect([this](int storeId) {
        if (storeId == storeId_) RefreshButtons();
    });
}

VelStorePanel::~VelStorePanel() { Shared::Held<VelStorePanel>::Release(this); }

VelStorePanel* VelStorePanel::Instance() { return Shared::Held<VelStorePanel>::Get(); }

VelStorePanel* VelStorePanel::Open(const Core::Json& storeData, bool isPurchased, Origin from) {
    auto* page = Instance();
    // The page is filled before it is shown, so that it never shows the previous store.
    if (!page || !page->InitializeStorePanel(storeData, isPurchased)) return nullptr;
    if (auto* switcher = UIManager::Instance()) {
        from == Origin::Home ? switcher->ShowStorePanelFromHome() : switcher->ShowStorePanelFromGame();
    }
    return page;
}

bool VelStorePanel::InitializeStorePanel(const Core::Json& storeData, bool isPurchased) {
    const std::string language = PlayerLanguage();
    Core::Log::Debug("Player Language Code: " + language);
    std::optional<StoreInfo> info;
    try {
        info = ExtractStoreInfo(storeData, language);
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("the store cannot be opened: ") + e.what());
        return false;
    }
    if (!info) {
        Core::Log::Error("the store cannot be opened: it has no texts");
        return false;
    }
    storeInfo_ = std::move(info);
    storeId_ = JSON::IntGet(storeData, "store_info[0].store_id");
    isPurchased_ = isPurchased;
    const bool trial = !isPurchased && PackageExists(storeId_, true);
    Core::Log::Debug("Store ID: " + std::to_string(storeId_) + " isPurchased: " + (isPurchased ? "True" : "False") +
                     " isTrialDownloaded: " + (trial ? "True" : "False"));
    payMessage_.clear();
    UpdateUI(storeData, *storeInfo_);
    RefreshButtons();
    return true;
}

std::string VelStorePanel::ConvertSystemLanguageToCultureCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::French:
            return "fr-FR";
        case SystemLanguage::German:
            return "de-DE";
        case SystemLanguage::Japanese:
            return "ja-JP";
        case SystemLanguage::Korean:
            return "ko-KR";
        case SystemLanguage::Portuguese:
            return "pt-BR";
        case SystemLanguage::Russian:
            return "ru-RU";
        case SystemLanguage::Spanish:
            return "es-ES";
        case SystemLanguage::Thai:
            return "th-TH";
        case SystemLanguage::Turkish:
            return "tr-TR";
        case SystemLanguage::Vietnamese:
            return "vi-VN";
        case SystemLanguage::ChineseSimplified:
            return "zh-CN";
        case SystemLanguage::ChineseTraditional:
            return "zh-TW";
        default:
            return "en-US";
    }
}

std::string VelStorePanel::GetLanguageTitleByCode(std::string_view code) {
    static const std::map<std::string, std::string, std::less<>> titles = {
        {"de-DE", "Deutsch"},  {"en-US", "English"}, {"es-ES", "Español"},    {"fr-FR", "Français"},
        {"ja-JP", "日本語"},   {"ko-KR", "한국어"},  {"pt-BR", "Português"},  {"ru-RU", "ру́сский язы́к"},
        {"th-TH", "ภาษาไทย"},  {"tr-TR", "Türkçe"},  {"vi-VN", "Tiếng Việt"}, {"zh-CN", "简体中文"},
        {"zh-TW", "繁體中文"},
    };
    auto found = titles.find(code);
    return found == titles.end() ? "" : found->second;
}

QString VelStorePanel::LanguagesLine(const std::vector<std::string>& codes, const std::string& culture) {
    if (codes.empty()) return "No Available Language!";
    if (codes.size() == 1 && codes.front() == "zh-TW") return "繁體中文";
    const QString pattern = "%1 及其他 %2 個語言";
    if (std::find(codes.begin(), codes.end(), culture) != codes.end()) {
        return pattern.arg(Q(GetLanguageTitleByCode(culture))).arg(codes.size() - 1);
    }
    return pattern.arg("繁體中文").arg(codes.size());
}

void VelStorePanel::GoBack() {
    if (auto* switcher = UIManager::Instance()) switcher->ShowStorePanelOrigin();
}

void VelStorePanel::UpdateUI(const Core::Json& data, const StoreInfo& storeInfo) {
    Core::Log::Debug("Updating UI with storeinfo: " + storeInfo.ToString());
    Core::Log::Debug("Updating UI with data: " + data.dump());
    author_ = Q(AuthorOf(data));
    releaseDate_ = ShortDate(storeInfo.created_at);
    company_ = Q(CompanyOf(data));

    std::vector<std::string> codes;
    std::string joined;
    for (const auto& code : JSON::JArrayGet(data, "game_pack.languages")) {
        const std::string text = code.is_string() ? code.get<std::string>() : code.dump();
        if (text.empty() || code.is_null()) continue;
        codes.push_back(text);
        joined += (joined.empty() ? "" : ",") + text;
    }
    Core::Log::Debug("Supported Languages: " + joined);
    const auto device = Render::View::SystemLanguageOf(Platform::Device::SystemLanguage());
    languagesSupported_ = LanguagesLine(codes, ConvertSystemLanguageToCultureCode(device));

    labels_.clear();
    if (storeInfo.labels)
        for (const auto& label : *storeInfo.labels) labels_ << Q(label.Str());
    Core::Log::Debug("Labels: " + labels_.join(',').toStdString());
    title_ = storeInfo.name.HasValue() ? Q(storeInfo.name.Str()) : QString("Unknown Title");
    introduction_ =
        storeInfo.introduction.HasValue() ? Q(storeInfo.introduction.Str()) : QString("No Introduction Available");
    Core::Log::Debug("Game Introduction: " + introduction_.toStdString());

    // Only this store's pictures: those of its English texts, else those of the texts shown.
    coverUrl_.clear();
    screenshots_.clear();
    const Core::Json* pictures = nullptr;
    for (const auto& entry : JSON::JArrayGet(data, "store_info")) {
        if (QString::fromStdString(TextAt(entry, "language")).toLower() == "en-us") {
            pictures = JSON::Get(entry, "data");
            break;
        }
    }
    if (!pictures) Core::Log::Error("EN-US store info is missing or data is invalid.");
    const std::string cdn = CommonUtilities::ENV.Vellum.cdnBaseUrl.Str();
    std::string cover;
    std::vector<std::string> shots;
    if (pictures) {
        cover = TextAt(*pictures, "cover");
        for (const auto& shot : JSON::JArrayGet(*pictures, "screenshots"))
            shots.push_back(shot.is_string() ? shot.get<std::string>() : "");
    } else if (storeInfo.data.Present()) {
        cover = storeInfo.data->cover.Str();
        if (const auto& list = storeInfo.data->screenshots)
            for (const auto& shot : *list) shots.push_back(shot.Str());
    }
    if (Blank(cover)) {
        Core::Log::Error("Main image URL is missing or empty.");
    } else if (!IsWebm(cover)) {
        coverUrl_ = Q(cdn + cover);
    }
    if (shots.empty()) Core::Log::Debug("No screenshots available or screenshots data is invalid.");
    for (const auto& shot : shots) {
        if (Blank(shot)) {
            Core::Log::Error("Screenshot URL is missing or empty.");
        } else if (!IsWebm(shot)) {
            screenshots_ << Q(cdn + shot);
        }
    }
    price_ = UsPrice(data);
    emit storeChanged();
}

void VelStorePanel::SetActiveButton(const QString& button) { activeButton_ = button; }

void VelStorePanel::RefreshButtons() {
    const bool trial = PackageExists(storeId_, true);
    const bool full = PackageExists(storeId_, false);
    const bool downloadingFull = storeId_ && Shared::PackageDownloading(storeId_, false);
    const bool downloadingTrial = storeId_ && Shared::PackageDownloading(storeId_, true);
    if (isPurchased_) {
        SetActiveButton(downloadingFull ? "downloading" : (full ? "playGame" : "download"));
        playOrDownloadShown_ = true;
        playOrDownloadLabel_ = full ? QCoreApplication::translate("VelStorePanel", "遊玩正式版")
                                    : QCoreApplication::translate("VelStorePanel", "下載正式版");
    } else {
        SetActiveButton(downloadingTrial ? "downloading" : (trial ? "playTrial" : "downloadTrial"));
        playOrDownloadShown_ = trial;
        playOrDownloadLabel_ = trial ? QCoreApplication::translate("VelStorePanel", "遊玩試玩版")
                                     : QCoreApplication::translate("VelStorePanel", "下載試玩版");
    }
    StepProgress();
    emit buttonsChanged();
}

void VelStorePanel::OnImageFailed(const QString& url) {
    LogImageFailure(url.toStdString(), " Error: the picture could not be loaded");
}

void VelStorePanel::PlayOrDownload() {
    if (!playOrDownloadShown_) return;
    if (isPurchased_) {
        PackageExists(storeId_, false) ? LaunchGame(false) : DownloadGame(storeId_, true);
    } else {
        PackageExists(storeId_, true) ? LaunchGame(true) : DownloadGame(storeId_, false);
    }
}

QString VelStorePanel::PercentText(float progress) {
    const float percent = progress * 100.0f;
    return QString::number(static_cast<int>(std::nearbyint(percent))) + "%";
}

void VelStorePanel::StepProgress() {
    if (activeButton_ != "downloading") return;
    auto running = CommonUtilities::GetDownloadRequest(CommonUtilities::PackageFileName(storeId_, !isPurchased_));
    if (running && running->Request && running->Request != followed_.lock()) {
        // The bytes of a download arrive without frames: follow them as they come.
        followed_ = running->Request;
        arrivals_ = running->Request->Progress().Connect([this](int64_t, int64_t) { StepProgress(); });
    }
    const QString text =
        PercentText(running && running->Request ? static_cast<float>(running->Request->Fraction()) : 0);
    if (text == downloadingText_) return;
    downloadingText_ = text;
    emit progressChanged();
}

void VelStorePanel::DownloadGame(int storeId, bool isOfficial) {
    if (Shared::PackageDownloading(storeId, !isOfficial)) return;
    Spawn(RunDownload(storeId, isOfficial), "the download of store " + std::to_string(storeId));
}

Core::Task<void> VelStorePanel::RunDownload(int storeId, bool isOfficial) {
    if (!storeInfo_) co_return;
    // The download outlives the page; its failure is said on the page while it stands.
    // Named first: GCC 12 destroys a temporary of a conditional inside co_await twice.
    const StoreInfo info = *storeInfo_;
    const QPointer<VelPanel> page(this);
    const bool started = co_await DownloadStorePackage(info, !isOfficial, page);
    if (started && storeId == storeId_) RefreshButtons();
}

void VelStorePanel::LaunchGame(bool isTrial) {
    if (storeInfo_) LaunchStoreGame(*storeInfo_, isTrial);
}

void VelStorePanel::SetPayBillShown(bool shown) {
    if (payBillShown_ == shown) return;
    payBillShown_ = shown;
    emit payBillChanged();
}

void VelStorePanel::OpenPayBillPanel() {
    payBillMinAmount_ = PriceText();
    const auto& user = CommonUtilities::quilloUser;
    payBillCurrentAmount_ = PlainNumber(user ? user->Balance : 0);
    donateAmount_.clear();
    payMessage_.clear();
    float minimum = 0;
    if (price_ && !price_->empty() && *price_ != "0") {
        const auto read = ReadNumber(Q(*price_));
        if (!read) {
            emit payBillChanged();
            return;
        }
        minimum = *read;
    }
    Core::Log::Debug("MinDonation: " + GeneralNumber(minimum).toStdString());
    UpdatePayButtonState(CheckIfDonationIsValid(minimum));
    payBillShown_ = true;
    emit payBillChanged();
}

void VelStorePanel::UpdateDonationAmount(const QString& text) {
    donateAmount_ = text;
    const auto amount = ReadNumber(text);
    UpdatePayButtonState(amount && CheckIfDonationIsValid(*amount));
}

bool VelStorePanel::CheckIfDonationIsValid(float donationAmount) const {
    const auto minimum = ReadNumber(payBillMinAmount_);
    if (!minimum || *minimum == 0) return true;
    auto balance = ReadNumber(payBillCurrentAmount_);
    if (!balance) Core::Log::Error("Error parsing current balance");
    return donationAmount >= *minimum && balance.value_or(0) - donationAmount >= 0;
}

void VelStorePanel::UpdatePayButtonState(bool isDonationValid) {
    payButtonShown_ = isDonationValid;
    afterDonationBalance_ = CalculateAfterDonationBalance();
    // The user is told why there is nothing to pay, not left with a missing button.
    const float minimum = ReadNumber(payBillMinAmount_).value_or(0);
    const float balance = ReadNumber(payBillCurrentAmount_).value_or(0);
    const auto amount = ReadNumber(donateAmount_);
    creditShort_ = balance < std::max(minimum, amount.value_or(0));
    if (isDonationValid) {
        payMessage_.clear();
    } else if (balance < minimum) {
        payMessage_ =
            QCoreApplication::translate("VelStorePanel", "Your balance is below the price of %1: add credit first.")
                .arg(payBillMinAmount_);
    } else if (donateAmount_.trimmed().isEmpty()) {
        payMessage_.clear();
    } else if (!amount) {
        payMessage_ = QCoreApplication::translate("VelStorePanel", "Enter the amount as a number.");
    } else if (*amount < minimum) {
        payMessage_ =
            QCoreApplication::translate("VelStorePanel", "The amount is below the price of %1.").arg(payBillMinAmount_);
    } else {
        payMessage_ = QCoreApplication::translate("VelStorePanel", "The amount is more than your balance.");
    }
    emit payBillChanged();
}

QString VelStorePanel::CalculateAfterDonationBalance() const {
    const auto balance = ReadNumber(payBillCurrentAmount_);
    if (!balance) {
        Core::Log::Error("Error parsing current balance: " + payBillCurrentAmount_.toStdString());
        return "Error";
    }
    float amount = 0;
    if (!donateAmount_.isEmpty()) {
        if (auto read = ReadNumber(donateAmount_)) {
            amount = *read;
        } else {
            Core::Log::Error("Error parsing donation amount: " + donateAmount_.toStdString());
        }
    }
    return GeneralNumber(*balance - amount);
}

void VelStorePanel::PurchaseGame() {
    if (purchasing_) return;
    const int type = isPurchased_ ? 2 : 1;
    Core::Log::Debug("Purchasing game for storeId " + std::to_string(storeId_) + " with type " + std::to_string(type) +
                     ".");
    bool ok = false;
    const int amount = donateAmount_.trimmed().toInt(&ok);
    if (!ok) {
        Core::Log::Error("Error parsing donation amount.");
        payMessage_ = QCoreApplication::translate("VelStorePanel", "Enter a whole amount, without a fraction.");
        emit payBillChanged();
        return;
    }
    const int price = Q(price_.value_or("")).toInt(&ok);
    if (!ok) {
        Core::Log::Error("Error parsing price: " + price_.value_or(""));
        return;
    }
    if (amount < price) {
        Core::Log::Error("Donation amount " + std::to_string(amount) + " is less than the minimum required amount " +
                         std::to_string(price));
        payMessage_ = QCoreApplication::translate("VelStorePanel", "The amount is below the price of %1.").arg(price);
        emit payBillChanged();
        return;
    }
    Core::Log::Debug("Processed donation amount: " + std::to_string(amount));
    purchasing_ = true;
    emit payBillChanged();
    Spawn(RunPurchase(amount, type), "the purchase");
}

Core::Task<void> VelStorePanel::RunPurchase(int amount, int type) {
    const int storeId = storeId_;
    try {
        Core::Log::Debug("Purchasing game for storeId " + std::to_string(storeId) + "...");
        const Core::Json reply = co_await MobileRequest::AddStoreOrder(storeId, type, amount);
        Core::Log::Debug("Order response: " + reply.dump());
        if (JSON::IntGet(reply, "code") != 0) {
            Core::Log::Error("Purchase failed. Response: " + reply.dump());
            payMessage_ = Q(TextAt(reply, "message"));
            if (payMessage_.isEmpty())
                payMessage_ = QCoreApplication::translate("VelStorePanel", "The order was not accepted.");
        } else {
            Core::Log::Debug("Updating user balance...");
            co_await FetchUpdatedUserBalance();
            Core::Log::Debug("Purchase Success. Response: " + reply.dump());
            StorePurchasedGame(storeId);
            if (storeId == storeId_) {
                isPurchased_ = true;
                RefreshButtons();
                ClosePayBillPanel();
            }
        }
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Exception during purchase: ") + e.what());
        payMessage_ = Shared::FailureText(std::current_exception());
    }
    purchasing_ = false;
    emit payBillChanged();
}

void VelStorePanel::StorePurchasedGame(int storeId) {
    if (auto* stores = Platform::Storage::Stores::Current()) {
        stores->preferences.SetInt("GamePurchased_" + std::to_string(storeId), 1);
        stores->preferences.Save();
    }
}

Core::Task<void> VelStorePanel::FetchUpdatedUserBalance() {
    try {
        const Core::Json me = co_await MobileRequest::QueryMe("player");
        if (me.is_null()) {
            Core::Log::Error("Failed to fetch updated user balance.");
            co_return;
        }
        const int balance = JSON::IntGet(me, "account[0].balance");
        if (auto& user = CommonUtilities::quilloUser) user->Balance = static_cast<float>(balance);
        payBillCurrentAmount_ = QString::number(balance);
        UpdateVelHudTopBalance(static_cast<float>(balance));
        Core::Log::Debug("User balance updated: " + std::to_string(balance));
        emit payBillChanged();
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Error fetching updated user balance: ") + e.what());
    }
}

void VelStorePanel::UpdateVelHudTopBalance(float balance) {
    auto* manager = VelPanelManager::Singleton();
    VelHUD_Top* top = manager ? manager->TopHUD() : nullptr;
    if (!top || !top->isVisible()) {
        Core::Log::Error("VelHud_Top instance not found in the scene.");
        return;
    }
    top->SetUserBalance(QString::number(static_cast<int>(balance)));
}

Core::Task<void> VelStorePanel::RefreshPanel() {
    co_await FetchUpdatedUserBalance();
    const auto& user = CommonUtilities::quilloUser;
    payBillCurrentAmount_ = PlainNumber(user ? user->Balance : 0);
    const auto amount = ReadNumber(donateAmount_);
    UpdatePayButtonState(amount && CheckIfDonationIsValid(*amount));
    Core::Log::Debug("PANEL REFRESHED!!!");
}

}  // namespace Launcher::Vel
