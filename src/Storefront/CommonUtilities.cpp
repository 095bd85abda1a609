/*
 * Binds the scene's web view when the component starts, and gives the screens their static helpers
 * for downloads, text checks, remote images and store entries. The bound view is shared through a
 * static pointer, which Start sets and the view's own destructor clears. A package download only
 * has its store id chosen here; PackageDownloads does the rest.
 */
#include "Storefront/CommonUtilities.h"

#include <stdexcept>

#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QString>
#include <QUrl>

#include "Core/Log.h"
#include "Platform/Net/Client.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"

namespace Render::View {
namespace {

// The store id of the texts picked for the current language; none for an empty list.
std::optional<int64_t> StoreIdOf(const std::vector<StoreInfo>& infos) {
    const StoreInfo* info = LauncherLanguages::GetFiltedStoryInfo(infos);
    if (!info) return std::nullopt;
    return info->store_id;
}

Core::Task<void> NoStoreTexts() {
    throw std::invalid_argument("a download needs the store's texts to name its package");
    // Never reached, but it makes the function a coroutine, so the exception is carried by the
    // task instead of leaving the call that created it.
    co_return;
}

bool IsBlankText(const QString& text) {
    for (const QChar c : text) {
        if (!c.isSpace()) return false;
    }
    // An empty text counts as blank too.
    return true;
}

// One or more characters that are neither "@" nor white space.
bool IsAddressPart(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c == u'@' || c.isSpace()) return false;
    }
    return true;
}

}  // namespace

EmbeddedWebView::~EmbeddedWebView() {
    // Clears the pointer only while it still names this view, so that destroying an older view
    // does not unbind a newer one.
    if (CommonUtilities::WebviewObj == this) CommonUtilities::WebviewObj = nullptr;
}

void CommonUtilities::Start() {
    if (auto* view = WebViewObject ? WebViewObject.GetComponent<EmbeddedWebView>() : nullptr) {
        WebviewObj = view;
        // The back key hides the pay page but keeps the view for the next one.
        view->ShouldClose = [view] {
            // Returning false refuses the close. The handler is stored in the view it captures, so
            // the raw pointer is good for as long as the view can call it.
            view->Hide();
            return false;
        };
    }
    LauncherLanguages::AppendLanguageOptions();
    PackageDownloads::ClearLeftovers();
}

Core::Task<void> CommonUtilities::Run_StartDownloadAsset(const std::vector<StoreInfo>& StoreInfos, std::string url,
                                                         bool isTrial) {
    // This function is not a coroutine: the id is picked before it returns, so the task does not
    // depend on the caller's `StoreInfos` staying alive.
    const auto storeId = StoreIdOf(StoreInfos);
    if (!storeId) return NoStoreTexts();
    // The last argument asks for a recording download, which is listed while it runs and entered
    // in the record on success.
    return PackageDownloads::DownloadPackage(*storeId, std::move(url), isTrial, true);
}

std::string CommonUtilities::Base64Encode(std::string_view plainText) {
    const QByteArray bytes(plainText.data(), static_cast<qsizetype>(plainText.size()));
    return bytes.toBase64().toStdString();
}

bool CommonUtilities::IsValidEmail(std::string_view email) {
    const QString text = QString::fromUtf8(email.data(), static_cast<qsizetype>(email.size()));
    if (IsBlankText(text)) return false;
    const qsizetype at = text.indexOf(u'@');
    // Splits at the first "@"; a second one lands in the domain and is refused by IsAddressPart.
    // "a@" stops here, while "@b.com" gets through and fails later on its empty local part.
    if (at < 0 || at + 1 >= text.size()) return false;
    const QString local = text.left(at);
    const QString domain = text.mid(at + 1);
    // A line break ends what the domain may be, as a text pattern would see it.
    if (domain.contains(u'\n')) return false;
    // The remaining checks need the ASCII form: "bücher.de", for example, becomes
    // "xn--bcher-kva.de".
    const QByteArray ascii = QUrl::toAce(domain, QUrl::AceTransitionalProcessing);
    if (ascii.isEmpty()) {
        Core::Log::Error("The e-mail domain " + domain.toStdString() + " is not a valid internationalised name");
        return false;
    }
    const QString asciiDomain = QString::fromLatin1(ascii);
    // The domain is one run of such characters with a "." somewhere inside it.
    const qsizetype dot = asciiDomain.indexOf(u'.', 1);
    // The search for the dot began at index 1, so a leading "." does not count. For "b.com" the
    // dot is at 1 and 2 < 5 holds; for "b." 2 < 2 fails.
    return IsAddressPart(local) && IsAddressPart(asciiDomain) && dot > 0 && dot + 1 < asciiDomain.size();
}

Core::Task<std::optional<Platform::Ui::Sprite>> CommonUtilities::LoadSpriteFromRemoteAsync(std::string url) {
    Platform::Net::Request request;
    // Copied, not moved, because the error lines below still need the address.
    request.url = url;
    const Platform::Net::Response response = co_await Platform::Net::Client::Main().Send(std::move(request));
    if (!response.Ok()) {
        Render::LogLog::Error(response.errorText + ", URL:" + url);
        co_return std::nullopt;
    }
    // fromRawData shares the body's bytes without copying them, so `response` must outlive the
    // decoding.
    const QImage image =
        QImage::fromData(QByteArray::fromRawData(response.body.data(), static_cast<qsizetype>(response.body.size())));
    if (image.isNull()) {
        Core::Log::Error("Load from remote url=" + url + " failed : the reply is not an image");
        co_return std::nullopt;
    }
    // The whole image; a sprite is drawn about its centre.
    co_return Platform::Ui::Sprite(image.copy());
}

MobileProductInfo MobileProductInfo::FromStoreList(const Core::Json& stores, int index, std::string_view cdnBaseUrl) {
    using Render::Utils::JSON;
    // Every path starts with the entry's position: index 2 gives "[2]", and the name is then
    // looked up at "[2].store_info[0].name".
    const std::string at = "[" + std::to_string(index) + "]";
    // A missing value, a null and a lookup that throws all give "", so one incomplete entry does
    // not stop the rest from being filled.
    const auto text = [&](const std::string& path) -> std::string {
        try {
            const Core::Json* value = JSON::Get(stores, at + path);
            if (!value || value->is_null()) return "";
            return Core::JsonText(*value);
        } catch (const std::exception&) {
            return "";
        }
    };
    MobileProductInfo info;
    try {
        if (const Core::Json* store = JSON::Get(stores, at)) info.store = *store;
    } catch (const std::exception&) {
    }
    info.id = JSON::IntGet(stores, at + ".id");
    info.uuid = text(".uuid");
    info.name = text(".store_info[0].name");
    info.cover = std::string(cdnBaseUrl) + "/" + text(".store_info[0].data.cover");
    // `type` still has its default here, so the path read is ".game_pack.official_app.web"; a
    // value of "g/12" gives the CDN base followed by "/g/12/game.json".
    info.gameJsonPath = std::string(cdnBaseUrl) + "/" + text(".game_pack." + info.type + ".web") + "/game.json";
    return info;
}

}  // namespace Render::View
