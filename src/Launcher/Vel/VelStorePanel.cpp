/*
 * Turns a catalogue entry into what the store page displays and picks the button that fits the
 * store's ownership and packages. Open takes the held page, InitializeStorePanel reads the entry
 * into storeInfo_, storeId_ and isPurchased_, and UpdateUI and RefreshButtons then derive the
 * display strings and the button state from them. Those three members therefore have to be set
 * before either method runs. Between openings the page is kept current by the clock and by the
 * package-downloaded event, both connected in the constructor.
 */
#include "Launcher/Vel/VelStorePanel.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/Held.h"
#include "Launcher/Vel/AssetBundleEvents.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelLaunch.h"
#include "Launcher/Vel/VelUIManager.h"
#include "Platform/Device/Locale.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Vel {

using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SystemLanguage;
using Shared::Q;

namespace {

// Text made only of spaces counts as blank too, so such a path is never joined to the CDN base.
bool Blank(const std::string& text) { return QString::fromStdString(text).trimmed().isEmpty(); }

// Only the end of the path is examined, in either letter case: "Intro.WEBM" matches,
// "intro.webm.png" does not.
bool IsWebm(const std::string& path) { return QString::fromStdString(path).endsWith(".webm", Qt::CaseInsensitive); }

}  // namespace

VelStorePanel::VelStorePanel(QQuickItem* parent) : VelPanel(parent) {
    Shared::Held<VelStorePanel>::Claim(this);
    // Runs on every clock step, but StepProgress returns at once unless the active button is
    // "downloading".
    stepped_ = Core::Clock::Main().Stepped().Connect([this](double) { StepProgress(); });
    // The event can name a store other than the open one. That store needs nothing here, because
    // its buttons are worked out afresh when it is opened.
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
    // Without a UI manager the page is still filled and returned; only the switch of screens is
    // left out.
    if (auto* switcher = UIManager::Instance()) {
        from == Origin::Home ? switcher->ShowStorePanelFromHome() : switcher->ShowStorePanelFromGame();
    }
    return page;
}

bool VelStorePanel::InitializeStorePanel(const Core::Json& storeData, bool isPurchased) {
    const std::string language = PlayerLanguage();
    Core::Log::Debug([&] { return "Player Language Code: " + language; });
    // Kept in a local until both failure checks are past, so that a bad entry cannot leave the new
    // texts beside the old store id.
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
    // The id comes from the first store_info element, whichever language's texts were chosen
    // above.
    storeId_ = JSON::IntGet(storeData, "store_info[0].store_id");
    isPurchased_ = isPurchased;
    // Used for the log line only; RefreshButtons asks about the packages again.
    const bool trial = !isPurchased && PackageExists(storeId_, true);
    Core::Log::Debug([&] {
        return "Store ID: " + std::to_string(storeId_) + " isPurchased: " + (isPurchased ? "True" : "False") +
               " isTrialDownloaded: " + (trial ? "True" : "False");
    });
    payMessage_.clear();
    UpdateUI(storeData, *storeInfo_);
    RefreshButtons();
    return true;
}

// Each code returned here has a title in GetLanguageTitleByCode, which LanguagesLine relies on
// when it looks up the device's culture. A new case needs a title there as well, or the line would
// begin with an empty name. Languages without a case become "en-US".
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
    // The transparent comparator lets find take the string_view without building a std::string
    // first.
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
    if (codes.empty()) return QCoreApplication::translate("VelStorePanel", "No Available Language!");
    // Answered before the pattern is used, which on a zh-TW device would otherwise announce 0
    // further languages.
    if (codes.size() == 1 && codes.front() == "zh-TW") return "繁體中文";
    const QString pattern = QCoreApplication::translate("VelStorePanel", "%1 及其他 %2 個語言");
    // The device's own language leads when the store has it, and is then left out of the count:
    // three codes including "ja-JP" on a ja-JP device give "日本語 及其他 2 個語言".
    if (std::find(codes.begin(), codes.end(), culture) != codes.end()) {
        return pattern.arg(Q(GetLanguageTitleByCode(culture))).arg(codes.size() - 1);
    }
    return pattern.arg("繁體中文").arg(codes.size());
}

void VelStorePanel::GoBack() {
    if (auto* switcher = UIManager::Instance()) switcher->ShowStorePanelOrigin();
}

// Every display member is assigned before the single storeChanged at the end, so bindings that
// reread on the signal see one store's values, not a mixture of two.
void VelStorePanel::UpdateUI(const Core::Json& data, const StoreInfo& storeInfo) {
    Core::Log::Debug([&] { return "Updating UI with storeinfo: " + storeInfo.ToString(); });
    Core::Log::Debug([&] { return "Updating UI with data: " + data.dump(); });
    author_ = Q(AuthorOf(data));
    releaseDate_ = ShortDate(storeInfo.created_at);
    company_ = Q(CompanyOf(data));

    std::vector<std::string> codes;
    std::string joined;
    for (const auto& code : JSON::JArrayGet(data, "game_pack.languages")) {
        const std::string text = code.is_string() ? code.get<std::string>() : code.dump();
        // A null entry dumps as the text "null", which is not empty, so it needs a test of its
        // own.
        if (text.empty() || code.is_null()) continue;
        codes.push_back(text);
        joined += (joined.empty() ? "" : ",") + text;
    }
    Core::Log::Debug([&] { return "Supported Languages: " + joined; });
    // The device's language decides this line, whereas the texts were chosen by PlayerLanguage().
    const auto device = Render::View::SystemLanguageOf(Platform::Device::SystemLanguage());
    languagesSupported_ = LanguagesLine(codes, ConvertSystemLanguageToCultureCode(device));

    // Cleared even when the new store has no labels, or the previous store's would stay.
    labels_.clear();
    if (storeInfo.labels)
        for (const auto& label : *storeInfo.labels) labels_ << Q(label.Str());
    Core::Log::Debug([&] { return "Labels: " + labels_.join(',').toStdString(); });
    title_ = storeInfo.name.HasValue() ? Q(storeInfo.name.Str())
                                       : QCoreApplication::translate("VelStorePanel", "Unknown Title");
    introduction_ = storeInfo.introduction.HasValue()
                        ? Q(storeInfo.introduction.Str())
                        : QCoreApplication::translate("VelStorePanel", "No Introduction Available");
    Core::Log::Debug([&] { return "Game Introduction: " + introduction_.toStdString(); });

    // Only this store's pictures: those of its English texts, else those of the texts shown.
    coverUrl_.clear();
    screenshots_.clear();
    const Core::Json* pictures = nullptr;
    for (const auto& entry : JSON::JArrayGet(data, "store_info")) {
        // Compared in lower case, so "en-US" and "EN-US" both match. The search stops at the first
        // English entry; if that yields no data, the pictures of the shown texts are used below.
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
        // An element that is not a string becomes "", which the loop below logs and skips.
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
        // Base and path are joined as they are, with no separator added. A .webm cover does not
        // get here and leaves coverUrl_ empty without an error.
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

// Emits nothing itself: RefreshButtons signals once the label and the percentage are settled too.
void VelStorePanel::SetActiveButton(const QString& button) { activeButton_ = button; }

// Ownership selects the edition, and only that edition's package counts: an owned store with just
// the trial on the device gets "download". A running download wins over a package already present,
// so an owned store whose full package exists but is being fetched again shows "downloading".
void VelStorePanel::RefreshButtons() {
    const bool trial = PackageExists(storeId_, true);
    const bool full = PackageExists(storeId_, false);
    // Id 0 is the value before a store is opened, so no download is looked up for it.
    const bool downloadingFull = storeId_ && Shared::PackageDownloading(storeId_, false);
    const bool downloadingTrial = storeId_ && Shared::PackageDownloading(storeId_, true);
    if (isPurchased_) {
        SetActiveButton(downloadingFull ? "downloading" : (full ? "playGame" : "download"));
        playOrDownloadShown_ = true;
        playOrDownloadLabel_ = full ? QCoreApplication::translate("VelStorePanel", "遊玩正式版")
                                    : QCoreApplication::translate("VelStorePanel", "下載正式版");
    } else {
        SetActiveButton(downloadingTrial ? "downloading" : (trial ? "playTrial" : "downloadTrial"));
        // A store that is not owned gets the combined button only once its trial is on the device.
        playOrDownloadShown_ = trial;
        playOrDownloadLabel_ = trial ? QCoreApplication::translate("VelStorePanel", "遊玩試玩版")
                                     : QCoreApplication::translate("VelStorePanel", "下載試玩版");
    }
    // Has to follow SetActiveButton, since StepProgress does nothing unless the state is already
    // "downloading".
    StepProgress();
    emit buttonsChanged();
}

void VelStorePanel::OnImageFailed(const QString& url) {
    LogImageFailure(url.toStdString(), " Error: the picture could not be loaded");
}

void VelStorePanel::PlayOrDownload() {
    if (!playOrDownloadShown_) return;
    if (isPurchased_) {
        // The package is looked up again at the tap, as it may have changed since the label was
        // set. Mind the flags, which have opposite senses: true means the trial for PackageExists
        // and LaunchGame, but the full edition for DownloadGame.
        PackageExists(storeId_, false) ? LaunchGame(false) : DownloadGame(storeId_, true);
    } else {
        PackageExists(storeId_, true) ? LaunchGame(true) : DownloadGame(storeId_, false);
    }
}

void VelStorePanel::LaunchGame(bool isTrial) {
    // storeInfo_ is empty until an entry has been read successfully, and launching then does
    // nothing.
    if (storeInfo_) LaunchStoreGame(*storeInfo_, isTrial);
}

}  // namespace Launcher::Vel
