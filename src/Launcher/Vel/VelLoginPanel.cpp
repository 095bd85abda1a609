#include "Launcher/Vel/VelLoginPanel.h"

#include "Core/Log.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/Held.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelAccountPanels.h"
#include "Launcher/Vel/VelAddCreditPanel.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Device/Locale.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;
using Shared::Q;

VelLoginPanel::VelLoginPanel(QQuickItem* parent) : SignInScreen(parent) {
    // A session that can no longer be renewed brings the user back here, to a usable form.
    refreshRefused_ = MobileRequest::RefreshRefused().Connect([this](const std::string& message) {
        if (auto* manager = VelPanelManager::Singleton(); manager && manager->LoginPanel() == this) {
            manager->ShowPanel(this);
        }
        Shared::SetEnabledOf(signinButton_, true);
        ShowError(message);
    });
}

VelLoginPanel::~VelLoginPanel() { Shared::Held<VelLoginPanel>::Release(this); }

VelLoginPanel* VelLoginPanel::Singleton() {
    VelLoginPanel* held = Shared::Held<VelLoginPanel>::Get();
    return held && held->isVisible() ? held : nullptr;
}

void VelLoginPanel::componentComplete() {
    VelPanel::componentComplete();
    Shared::Held<VelLoginPanel>::Claim(this);
    HideError();
    Spawn(Init(), "the login panel's start");
}

void VelLoginPanel::OnShown() { ClearErrorMessage(); }

void VelLoginPanel::ClearErrorMessage() { SetErrorTerm(""); }

void VelLoginPanel::HideError() {
    if (errorMsg_) errorMsg_->setVisible(false);
}

void VelLoginPanel::ShowError(std::string term) {
    SetErrorTerm(std::move(term));
    if (errorMsg_) errorMsg_->setVisible(true);
}

Core::Task<void> VelLoginPanel::Init() {
    auto* stores = Platform::Storage::Stores::Current();
    if (stores) {
        // The stored session and language come from the keyring, which may not have answered yet.
        co_await stores->Loaded();
        Shared::SetTextOf(usernameInput_, Q(stores->preferences.GetString(kLastUsername)));
        const Core::Text password = co_await stores->credentials.Read(kLastPassword);
        Shared::SetTextOf(passwordInput_, Q(password.Str()));
    }
    Shared::SetEnabledOf(signinButton_, true);
    Shared::SetTextOf(errorMsg_, "");
    // The language is the user's whether or not the store answers; without the service
    // addresses no stored session is tried, and a sign-in asks for them again.
    co_await Shared::FailingAfter(GetConfig(), [this] { UpdateLanguageReminder(); });
    if (!stores || stores->preferences.GetString("token").empty()) {
        Core::Log::Info("No token found");
        Shared::SetEnabledOf(signinButton_, true);
    } else {
        Core::Log::Info("Found token,Do Auto Login");
        if (Shared::StdTextOf(usernameInput_).empty()) {
            // An account signed in by its sign-up left no fields to fill: checking the empty
            // form would greet the user with an error. The stored token stands for them.
            Spawn(RunTokenSignIn(), "the sign-in with the stored token");
        } else {
            SignIn();
        }
        // Held while the automatic sign-in runs; its end makes the button usable again.
        if (Busy()) Shared::SetEnabledOf(signinButton_, false);
    }
    UpdateLanguageReminder();
}

Core::Task<void> VelLoginPanel::GetConfig() {
    const Core::Json reply = co_await MobileRequest::getConfig2();
    Core::Log::Debug([&] { return "getConfig2: " + reply.dump(); });
    // In order: an element that lacks an address ends the load, after the ones before it.
    for (const auto& element : JSON::JArrayGet(reply, "data.getConfig2.list")) {
        for (const char* key : {"platform_key", "classifyDomain", "baseUrl", "apiBaseUrl", "apiGraphQLUrl",
                                "cdnBaseUrl", "storageApiGraphQLUrl", "storageBaseUrl"}) {
            if (!element.is_object() || !element.contains(key)) {
                throw std::runtime_error(std::string("the service configuration lacks ") + key);
            }
        }
        if (CommonUtilities::ENV.ProcessPlatformConfig(element)) {
            Core::Log::Info(TextAt(element, "platform_key") + TextAt(element, "classifyDomain"));
        }
    }
    if (auto* manager = VelPanelManager::Singleton()) {
        if (auto* addCredit = qobject_cast<VelAddCreditPanel*>(manager->AddCreditPanel()))
            addCredit->GetAddCreditOptions();
    }
    configured_ = true;
    Core::Log::Info("GetConfig2 Done");
}

void VelLoginPanel::UpdateLanguageReminder(Shared::LanguageReminder* reminder) {
    if (!PlayerLanguage().empty()) {
        LauncherLanguages::VelApplyLanguage(LauncherLanguages::GetSupportLanguage());
        return;
    }
    LauncherLanguages::SetLang(Core::Text("en-US"));
    const auto device = Render::View::SystemLanguageOf(Platform::Device::SystemLanguage());
    for (const auto& option : LauncherLanguages::LanguageOptions) {
        if (!option.systemLanguage || *option.systemLanguage != device) continue;
        Core::Log::Info("Have Supported Language " + option.Title);
        if (reminder) reminder->ShowReminder(option.Iso, option.UiLanguageName);
        return;
    }
    if (reminder) reminder->ShowReminder("en", Core::Text("English"));
}

void VelLoginPanel::OnSignInAccepted(const std::string& account, const std::string& password) {
    HideError();
    if (auto* stores = Platform::Storage::Stores::Current()) {
        stores->preferences.SetString(kLastUsername, account);
        stores->credentials.Set(kLastPassword, password);
        stores->preferences.Save();
    }
}

void VelLoginPanel::OnSignInFailed(std::string term) {
    Shared::SetEnabledOf(signinButton_, true);
    ShowError(std::move(term));
}

Core::Task<void> VelLoginPanel::PostSignIn() {
    const Shared::SignedInPlayer player = co_await Shared::ReadSignedInPlayer();
    auto* manager = VelPanelManager::Singleton();
    if (!manager) co_return;
    if (auto* profile = qobject_cast<VelProfilePanel*>(manager->ProfilePanel())) {
        profile->SetSignedIn(player.uuid, player.balance, player.nickname, player.avatarUrl);
    }
    // This family shows the home panel after every sign-in, also after a game; the mark
    // of the return is taken all the same, so that it is not read again.
    if (auto* stores = Platform::Storage::Stores::Current()) {
        stores->preferences.DeleteKey("Platform.restore-view");
        stores->preferences.Save();
    }
    manager->ShowPanel(manager->HomePanel());
}

void VelLoginPanel::OpenPrivacy() {
    Platform::Device::OpenInBrowser(CommonUtilities::ENV.Vellum.baseUrl.Str() + "/privacy");
}

void VelLoginPanel::OpenTerms() {
    Platform::Device::OpenInBrowser(CommonUtilities::ENV.Vellum.baseUrl.Str() + "/terms");
}

}  // namespace Launcher::Vel
