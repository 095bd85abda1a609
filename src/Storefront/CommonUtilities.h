#pragma once
// The launcher's shared scene component and the statics that both screen
// families use: the environment URLs, the web view of the pay pages, Base64
// text, the e-mail check and remote images. The signed-in user (SignedInUser),
// the languages (LauncherLanguages) and the packages (PackageDownloads) are
// their own classes; this header brings them in for the screens.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Object.h"
#include "Platform/Ui/Sprite.h"
#include "Storefront/Download.h"
#include "Storefront/EnvUrls.h"
#include "Storefront/Language.h"
#include "Storefront/QuilloUser.h"

namespace Render::View {

/// The embedded web view of the launcher scene, as the pay pages drive it. The scene's
/// view component implements it; it lives in the launcher scene and goes with it.
class EmbeddedWebView : public Platform::Scene::Component {
public:
    ~EmbeddedWebView() override;

    virtual void LoadURL(const std::string& url) = 0;
    /// Shows or hides the view at once, without a transition.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;

    /// Asked when the user asks the view to close (the device's back key); the view
    /// closes only when it answers true. Without a handler the view closes.
    std::function<bool()> ShouldClose;
};

/// A game of a store list as a product: built from a store query's "list", an index and
/// the CDN base. Values the list lacks are left empty.
struct MobileProductInfo {
    std::string type = "official_app";
    Core::Json store;
    int id = 0;
    std::string uuid;
    std::string name;
    std::string cover;
    std::string gameJsonPath;

    static MobileProductInfo FromStoreList(const Core::Json& stores, int index, std::string_view cdnBaseUrl);
};

/// The launcher's shared component. Its instance only starts (binding the web view and
/// listing the languages) and runs the downloads that StartDownloadAsset starts on it; a
/// download still running when the component goes is cancelled, and the installed copy
/// stays as it was. Everything else is static, on the main thread.
class CommonUtilities : public Platform::Scene::Component {
public:
    /// The environment table; filled in place by the login panels, never replaced.
    static inline EnvUrls ENV;
    /// The web view of the pay pages; none until a component with one starts, and again
    /// once that view is gone.
    static inline EmbeddedWebView* WebviewObj = nullptr;

    /// Scene data: the object that carries the scene's web view.
    Platform::Scene::Object WebViewObject;

    /// Downloads the package of the store that GetFiltedStoryInfo picks from `StoreInfos`
    /// and records it. Fails with DownloadError (std::invalid_argument for an empty list).
    static Core::Task<void> Run_StartDownloadAsset(const std::vector<StoreInfo>& StoreInfos, std::string url,
                                                   bool isTrial);

    /// Standard Base64 (with "=" padding) of the text's UTF-8 bytes.
    static std::string Base64Encode(std::string_view plainText);
    /// Whether the text is an acceptable e-mail address: something without "@" or white
    /// space, an "@", and a domain of such characters holding a "." with text on both sides.
    /// An internationalised domain is checked in its ASCII form; one that has no valid ASCII
    /// form is refused with an error line. Never fails.
    static bool IsValidEmail(std::string_view email);
    /// Downloads an image and makes a sprite of the whole of it. Completes with none, after
    /// an error line, when the request fails or the reply is not an image; never raises.
    /// Destroying the task abandons the request.
    static Core::Task<std::optional<Platform::Ui::Sprite>> LoadSpriteFromRemoteAsync(std::string url);

protected:
    void Start() override;
};

}  // namespace Render::View
