/*
 * Runs the account popup: it binds the parts of the popup's object tree to fields, keeps their
 * texts in the chosen language and turns button clicks into server requests. Init must come first,
 * since the other methods work on the pointers it finds; a part that is not there stays null and
 * is skipped. A click spawns a coroutine that reads the fields, checks them and awaits the server.
 * Failures travel as exceptions whose message serves as a text key, and end up in the error line.
 */
#include "Render/App/PopupSigninSignup.h"

#include <QRegularExpression>
#include <QUrl>

#include "Core/Log.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Fonts.h"
#include "Render/Apis/Request.h"
#include "Render/App/LoadingCycle.h"
#include "Render/App/LoginTexts.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Db.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/Json.h"

namespace Render::View::Popup {

using Platform::Scene::Object;

namespace {

// Sort orders of the confirmation messages. The popup closes right after the sign-up message
// opens, so 0 is enough there; it stays open at order 9999 behind the reset message, which
// therefore gets a higher one.
constexpr int kSignUpMessageOrder = 0;
constexpr int kResetMessageOrder = 32767;
// Ends in a slash so that Init can append part names; Display cuts the slash off to reach the
// popup's root.
constexpr std::string_view kPartsPath = "PopupSigninSignup/";

// Searches the direct child items for the first one of class T, because an object's text is a
// child of its item. Null when the object, its item or such a child is missing.
template <class T>
T* PartOf(const Object& object) {
    if (!object || !object.Item()) return nullptr;
    for (QQuickItem* child : object.Item()->childItems()) {
        if (auto* found = qobject_cast<T*>(child)) return found;
    }
    return nullptr;
}

/// The input item of a field: the one child item that edits text.
QQuickItem* InputOf(const Object& object) {
    if (!object || !object.Item()) return nullptr;
    for (QQuickItem* child : object.Item()->childItems()) {
        // The input's class is not public, so it is known by a property that text inputs have,
        // whether or not they hide what is typed.
        if (child->metaObject()->indexOfProperty("echoMode") >= 0) return child;
    }
    return nullptr;
}

/// Tells of edits of a text input, whose class is not public.
class TextWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void()> changed;
public slots:
    // A slot rather than a lambda, since the string-based connect in Init needs a slot it can look
    // up by name.
    void Changed() {
        if (changed) changed();
    }
};

// A null text is skipped, so callers need not check which parts were found.
void SetText(Platform::Ui::Text* text, const std::string& value) {
    if (text) text->SetText(QString::fromStdString(value));
}

}  // namespace

PopupSigninSignup::~PopupSigninSignup() {
    // The fields may outlast the popup by a moment; they no longer call it.
    for (const auto& watch : watches_) delete watch.data();
    // Without this, Singleton would read a destroyed component through the held pointer. Another
    // popup that is already held stays held.
    if (_singleton == this) _singleton = nullptr;
}

PopupSigninSignup* PopupSigninSignup::Singleton() {
    // A popup whose object is gone or being destroyed is not handed out; the search below then
    // looks for another.
    if (_singleton && _singleton->GetObject() && !_singleton->Destroying()) return _singleton;
    _singleton = nullptr;
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return nullptr;
    _singleton = stage->Scenes().FindComponent<PopupSigninSignup>();
    // Build has already run Init on the popup it makes; this covers one that came into the scene
    // another way.
    if (_singleton && !_singleton->initialised_) _singleton->Init();
    return _singleton;
}

void PopupSigninSignup::Init() {
    initialised_ = true;
    const Object root = GetObject();
    // Names are relative to the parts path: "Username/Placeholder" is looked up as
    // "PopupSigninSignup/Username/Placeholder".
    auto part = [&](std::string_view name) { return root.Find(std::string(kPartsPath) + std::string(name)); };
    title = PartOf<Platform::Ui::Text>(part("Title"));
    usernameInput = InputOf(part("Username"));
    usernamePlaceholder = PartOf<Platform::Ui::Text>(part("Username/Placeholder"));
    passwordInput = InputOf(part("Password"));
    passwordPlaceholder = PartOf<Platform::Ui::Text>(part("Password/Placeholder"));
    signinButton = part("SignInButton").GetComponent<UiButton>();
    signinButtonText = PartOf<Platform::Ui::Text>(part("SignInButton/Text"));
    signupButton = part("SignUpButton").GetComponent<UiButton>();
    signupButtonText = PartOf<Platform::Ui::Text>(part("SignUpButton/Text"));
    closeButton = part("CloseButton").GetComponent<UiButton>();
    errorMsg = PartOf<Platform::Ui::Text>(part("ErrorMsg"));
    tip = PartOf<Platform::Ui::Text>(part("Tip"));
    // The object itself is kept besides its text and button, because ShowError has to activate it.
    sendResetPasswod = part("ResetPassword");
    sendResetPasswodText = PartOf<Platform::Ui::Text>(sendResetPasswod);
    sendResetPasswodButton = sendResetPasswod.GetComponent<UiButton>();

    const std::pair<UiButton*, void (PopupSigninSignup::*)()> wiring[] = {
        {signinButton, &PopupSigninSignup::SignIn},
        {signupButton, &PopupSigninSignup::SignUp},
        {closeButton, &PopupSigninSignup::Close},
        {sendResetPasswodButton, &PopupSigninSignup::SendResetPassword},
    };
    for (auto [button, action] : wiring) {
        if (!button) continue;
        button->GetObject().SetInteractable(true);
        // Earlier listeners go first, so one click cannot run an action twice.
        button->RemoveAllListeners();
        button->AddListener([this, action = action] { (this->*action)(); });
    }
    // A placeholder shows only while its field is empty.
    for (QQuickItem* input : {usernameInput.data(), passwordInput.data()}) {
        if (!input) continue;
        // The watch is a child of the input and dies with it. Its callback holds this popup, so
        // the destructor deletes the watches that are left; the QPointers in the list turn null
        // for those already gone.
        auto* watch = new TextWatch(input);
        watches_.emplace_back(watch);
        watch->changed = [this] { Placeholders(); };
        // Connected by name at run time, as the signal belongs to a class that cannot be named
        // here.
        QObject::connect(input, SIGNAL(textChanged()), watch, SLOT(Changed()));
    }
    SetText(errorMsg, "");
    SetText(tip, "");
    Placeholders();
}

void PopupSigninSignup::Placeholders() {
    if (usernamePlaceholder) usernamePlaceholder->setVisible(Username().isEmpty());
    if (passwordPlaceholder) passwordPlaceholder->setVisible(Password().isEmpty());
}

QString PopupSigninSignup::Username() const { return Platform::Ui::TextOf(usernameInput); }
QString PopupSigninSignup::Password() const { return Platform::Ui::TextOf(passwordInput); }

void PopupSigninSignup::Display(bool show, std::optional<std::string_view> lang) {
    SetLang(lang);
    Object canvas = GetObject();
    canvas.SetSortingOrder(kSortingOrder);
    // Hides the child and not the canvas that carries this component, so Singleton can still find
    // a hidden popup.
    if (Object popup = canvas.Find(kPartsPath.substr(0, kPartsPath.size() - 1))) popup.SetActive(show);
    isActive = show;
}

void PopupSigninSignup::SetLang(std::optional<std::string_view> lang) {
    _lang = LocaleKey(lang.value_or("default"));
    // "zh-TW" becomes "zh_tw" and selects ZH_TW; "ja" matches no locale name and falls back to
    // Default.
    locale_ = ParseLocale(_lang).value_or(ELocaleType::Default);
    SetText(title, GetLangConfigValue("title"));
    SetText(usernamePlaceholder, GetLangConfigValue("usernamePlaceholder"));
    SetText(passwordPlaceholder, GetLangConfigValue("passwordPlaceholder"));
    SetText(signinButtonText, GetLangConfigValue("signinButtonText"));
    SetText(signupButtonText, GetLangConfigValue("signupButtonText"));
    SetText(sendResetPasswodText, GetLangConfigValue("sendResetPasswodText"));
    SetText(tip, GetLangConfigValue("tipText"));
    // Kept for requests that end later: the confirmation uses the language set when the reply
    // arrives, not the one at the click.
    signupSuccessMsg = GetLangConfigValue("signupSuccessMsg");
    sendResetPasswordSuccessMsg = GetLangConfigValue("sendResetPasswordSuccessMsg");
    // Thai and the CJK scripts read best in their own faces.
    std::string font(Platform::Ui::Fonts::DefaultName);
    const auto& fonts = LoadingView::LoadingCycle::FontFamily();
    // A locale without an entry keeps the default font. The two inputs are not in the list below
    // and keep the font they were built with.
    if (auto found = fonts.find(locale_); found != fonts.end()) font = found->second;
    for (Platform::Ui::Text* text :
         {title.data(), usernamePlaceholder.data(), passwordPlaceholder.data(), signinButtonText.data(),
          signupButtonText.data(), errorMsg.data(), tip.data(), sendResetPasswodText.data()}) {
        if (text) text->SetFontName(QString::fromStdString(font));
    }
}

// Falling back to the key lets an error message that no table knows appear as it is.
std::string PopupSigninSignup::GetLangConfigValue(std::string_view key) const {
    return FindLoginText(locale_, key).value_or(std::string(key));
}

bool PopupSigninSignup::IsValidEmail(std::string_view text) {
    const QString email = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (email.trimmed().isEmpty()) return false;
    // Both patterns are free of nested repetition, so a match takes linear time and needs no limit.
    const qsizetype at = email.indexOf('@');
    QString ascii = email;
    // Without an "@", or with nothing after it, there is no domain to convert, and the pattern
    // below refuses the address.
    if (at >= 0 && at + 1 < email.size()) {
        const QString domain = email.mid(at + 1);
        const QByteArray converted = QUrl::toAce(domain);
        if (converted.isEmpty()) {
            Core::Log::Error("The domain of an e-mail address cannot be converted: " + domain.toStdString());
            return false;
        }
        ascii = email.left(at + 1) + QString::fromLatin1(converted);
    }
    static const QRegularExpression pattern(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(ascii).hasMatch();
}

// The order decides which message shows: empty fields are reported before a malformed address, and
// that before a short password.
void PopupSigninSignup::Validate(std::string_view username, std::string_view password) {
    SetText(errorMsg, "");
    if (username.empty()) throw ValidationError("errMsg/usernameRequired");
    if (password.empty()) throw ValidationError("errMsg/passwordRequired");
    if (!IsValidEmail(username)) throw ValidationError("errMsg/usernameInvalid");
    // Counts UTF-16 units, not bytes: "ééé" is six bytes in UTF-8 but three units, so it is too
    // short.
    if (QString::fromUtf8(password.data(), qsizetype(password.size())).size() < 6) {
        throw ValidationError("errMsg/passwordInvalid");
    }
}

void PopupSigninSignup::SignIn() { requests_.Spawn(SignInAsync(false)); }
void PopupSigninSignup::SignUp() { requests_.Spawn(SignInAsync(true)); }
void PopupSigninSignup::SendResetPassword() { requests_.Spawn(SendResetPasswordAsync()); }

Core::Task<void> PopupSigninSignup::SignInAsync(bool signUp) {
    const std::string lang = Models::Db::GetLanguage().value_or("");
    try {
        // Copies are taken before the first suspension, so typing during the request does not
        // change what is sent.
        const std::string username = Username().toStdString();
        const std::string password = Password().toStdString();
        Validate(username, password);
        Core::Json user;
        if (signUp) {
            user = co_await Apis::Request::FirebaseSignin(username, password, lang, AppStatics::storeId);
        } else {
            user = co_await Apis::Request::FirebaseLogin(username, password, lang);
        }
        try {
            // The lambda object is gone before its coroutine ends, so the values go in as
            // parameters, which the coroutine keeps; captures would dangle. Spawning it apart lets
            // the popup close without waiting for the report.
            reports_.Spawn([](int store, std::string type) -> Core::Task<void> {
                co_await Apis::Request::AddStorePlayTime(store, std::move(type));
            }(AppStatics::storeId, AppStatics::storeGamePackType.Str()));
        } catch (const std::exception&) {
            // The sign-in stands whether or not the report could start.
        }
        // Reached once the server call has returned; one that throws leaves the stored user as it
        // was. Without preferences the sign-in goes on unsaved.
        if (auto* preferences = Apis::Request::Transport().Using().preferences) {
            preferences->SetString("user", Utils::JSON::Stringify(user));
            preferences->Save();
        }
        // Must come before Close, which sets the language to "default" and thereby overwrites the
        // success message.
        if (signUp) OpenMessage(signupSuccessMsg, kSignUpMessageOrder);
        Close();
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

Core::Task<void> PopupSigninSignup::SendResetPasswordAsync() {
    const std::string lang = Models::Db::GetLanguage().value_or("");
    SetText(errorMsg, "");
    try {
        // Repeats the address rules instead of calling Validate, which would refuse an empty
        // password that is not needed here.
        const std::string email = Username().toStdString();
        if (email.empty()) throw ValidationError("errMsg/usernameRequired");
        if (!IsValidEmail(email)) throw ValidationError("errMsg/usernameInvalid");
        co_await Apis::Request::FirebaseSendPasswordResetEmail(email, lang);
        OpenMessage(sendResetPasswordSuccessMsg, kResetMessageOrder);
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // The server's code is mapped to a text key here; other messages serve as their own key.
        // The popup stays open either way.
        SetText(errorMsg, GetLangConfigValue(message == "EMAIL_NOT_FOUND" ? "errMsg/emailNotExist" : message));
    }
}

void PopupSigninSignup::ShowError(const std::string& message) {
    SetText(errorMsg, GetLangConfigValue(message));
    // Searches within the message, so a code with other text around it also counts. The link is
    // not hidden again by a later attempt.
    if (message.find("INVALID_PASSWORD") != std::string::npos || message.find("EMAIL_NOT_FOUND") != std::string::npos) {
        if (sendResetPasswod) sendResetPasswod.SetActive(true);
    }
}

void PopupSigninSignup::OpenMessage(const std::string& message, int sortOrder) {
    auto scene = currentLumScene.lock();
    // Without a live scene, or one whose model has no plugin hook, the confirmation is dropped
    // silently; the request itself has still succeeded.
    if (!scene || !scene->Model().RunPluginJob) return;
    Structs::Game::Job job;
    job.action = "open";
    job.sortOrder = sortOrder;
    auto parameters = std::make_shared<Structs::JsonMap::element_type>();
    (*parameters)["message"] = message;
    scene->Model().RunPluginJob("message", job, parameters);
}

}  // namespace Render::View::Popup

#include "PopupSigninSignup.moc"
