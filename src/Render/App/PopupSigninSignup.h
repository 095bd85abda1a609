#pragma once
// The storefront account popup of the engine: over a game's home scene a player
// signs in, signs up or asks for a password-reset mail without leaving the game.
// A sign-in or sign-up reports the start of play time to the storefront; a sign-up
// and a sent mail are confirmed through the game's "message" plugin.
//
// It is built on the engine scene when a home scene first wants it (Build) and found
// there (Singleton); its object owns it, and its requests belong to it and are cancelled
// with it. The engine instance decides when it shows (Display) and blocks fast-forward
// and key clicks while `isActive`. Failures never close it: they show in its error line. It talks
// to the server only through the engine's client. Main thread only.
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Ui/Text.h"
#include "Render/App/PopupLocale.h"
#include "Render/View/UiButton.h"

namespace Render::Scenes {
class LumScene;
}

namespace Render::View::Popup {

/// Raised by Validate; the message is the key of the text to show.
struct ValidationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PopupSigninSignup : public Platform::Scene::Component {
public:
    /// The popup canvas's place above every engine canvas while it is displayed.
    static constexpr int kSortingOrder = 9999;

    PopupSigninSignup() = default;
    ~PopupSigninSignup() override;

    /// The popup held while it lives, else the first one on an active object of the loaded
    /// scenes, initialised once (Init); none while the stage has none.
    static PopupSigninSignup* Singleton();

    /// Builds the popup canvas "Popup" under `parent` (none: a root of the scene being built)
    /// with its parts under "Popup/PopupSigninSignup/", hidden, and the component on "Popup".
    static PopupSigninSignup* Build(Platform::Scene::Object parent = {});

    /// Finds the parts, wires the buttons and clears the error and tip lines.
    void Init();
    /// Sets the language (none: "default"), puts the canvas above every engine canvas and
    /// shows or hides the popup.
    void Display(bool show, std::optional<std::string_view> lang);
    /// Selects the locale of a language code ("zh-TW", "it_IT"; none or an unknown code:
    /// Default) and sets the texts. The error line keeps its text.
    void SetLang(std::optional<std::string_view> lang);
    /// The text of `key` in the current locale, else in the Default table, else the key.
    std::string GetLangConfigValue(std::string_view key) const;
    /// Clears the error line; fails with ValidationError for the first rule broken.
    void Validate(std::string_view username, std::string_view password);
    static bool IsValidEmail(std::string_view text);

    // The button actions: each starts a request that belongs to the popup.
    void SignIn();
    void SignUp();
    void SendResetPassword();
    void Close() { Display(false, "default"); }
    void SetLumScene(std::shared_ptr<Scenes::LumScene> scene) { currentLumScene = scene; }

    /// The request of an action, for callers that follow one to its end.
    Core::Task<void> SignInAsync(bool signUp);
    Core::Task<void> SendResetPasswordAsync();

    QString Username() const;
    QString Password() const;

    QPointer<Platform::Ui::Text> title, usernamePlaceholder, passwordPlaceholder, signinButtonText, signupButtonText,
        errorMsg, tip, sendResetPasswodText;
    QPointer<QQuickItem> usernameInput, passwordInput;
    // Components of the popup's own objects, which live as long as it does.
    UiButton *signinButton = nullptr, *signupButton = nullptr, *closeButton = nullptr,
             *sendResetPasswodButton = nullptr;
    Platform::Scene::Object sendResetPasswod;

    std::string _lang = "default";
    bool isActive = false;
    /// The scene whose model opens the "message" plugin; it is the engine instance's.
    std::weak_ptr<Scenes::LumScene> currentLumScene;
    std::string signupSuccessMsg, sendResetPasswordSuccessMsg;

private:
    void ShowError(const std::string& message);
    void OpenMessage(const std::string& message, int sortOrder);
    void Placeholders();

    static inline PopupSigninSignup* _singleton = nullptr;
    bool initialised_ = false;
    ELocaleType locale_ = ELocaleType::Default;
    std::vector<QPointer<QObject>> watches_;
    Core::Owner requests_;
    Core::Owner reports_;
};

}  // namespace Render::View::Popup
