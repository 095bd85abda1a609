#include "Launcher/Panel/LoginPanel.h"

#include "Core/Log.h"
#include "Launcher/Panel/AddCreditPanel.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Device/Locale.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;

namespace {

Platform::Storage::Preferences* Preferences() {
    auto* stores = Platform::Storage::Stores::Current();
    return stores ? &stores->preferences : nullptr;
}

}  // namespace

LoginPanel::LoginPanel(QQuickItem* parent) : SignInScreen(parent) {
    // A session that can no longer be renewed brings the user back here.
    refreshRefused_ = MobileRequest::RefreshRefused().Connect([this](const std::string& message) {
        if (Manager()) Manager()->ShowPanel(this);
        SetErrorTerm(message);
    });
    languageApplied_ = LauncherLanguages::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        if (family == Render::View::LauncherFamily::Panel) SetErrorTerm(ErrorTerm());
    });
}

LoginPanel::~LoginPanel() = default;

void LoginPanel::componentComplete() {
    Panel::componentComplete();
    Spawn(Init(), "the login panel's start");
}

Core::Task<void> LoginPanel::Init() {
    Shared::SetEnabledOf(signinButton_, true);
    SetErrorTerm("");
    // The language is the user's whether or not the store answers; without the service
    // addresses no stored session is tried, and a sign-in asks for them again.
    co_await Shared::FailingAfter(GetConfig(), [this] { SettleLanguage(); });
    // The stored session comes from the keyring, which may not have answered yet.
    if (auto* stores = Platform::Storage::Stores::Current()) co_await stores->Loaded();
    auto* preferences = Preferences();
    if (!preferences || preferences->GetString("token").empty()) {
        Core::Log::Info("No token found");
        Shared::SetEnabledOf(signinButton_, true);
    } else {
        Core::Log::Info("Found token,Do Auto Login");
        Spawn(RunTokenSignIn(), "the sign-in with the stored token");
    }
    SettleLanguage();
}

Core::Task<void> LoginPanel::GetConfig() {
    const Core::Json reply = co_await MobileRequest::GetConfig();
    // The configuration holds service addresses only.
    Core::Log::Debug([&] { return JSON::Stringify(reply); });
    Core::Log::Debug([&] { return JSON::Stringify(JSON::JObjectGet(reply, "data.getConfig")); });
    CommonUtilities::ENV.FillFromConfig(reply);
    Core::Log::Info(CommonUtilities::ENV.EnvName.Str());
    if (Manager()) {
        if (auto* addCredit = qobject_cast<AddCreditPanel*>(Manager()->AddCreditPanel())) {
            addCredit->GetAddCreditOptions();
        }
    }
    configured_ = true;
    Core::Log::Info("GetConfigDone");
}

void LoginPanel::SettleLanguage() {
    auto* stores = Platform::Storage::Stores::Current();
    const std::string stored = stores ? stores->checked.GetString("PlayerLanguage") : "";
    if (!stored.empty()) {
        LauncherLanguages::ApplyLanguage(LauncherLanguages::GetSupportLanguage());
        return;
    }
    LauncherLanguages::SetLang(Core::Text("en-US"));
    const auto device = Render::View::SystemLanguageOf(Platform::Device::SystemLanguage());
    for (const auto& option : LauncherLanguages::LanguageOptions) {
        if (!option.systemLanguage || *option.systemLanguage != device) continue;
        Core::Log::Info("Have Supported Laguage " + option.Title);
        if (languageReminder_) languageReminder_->ShowReminder(option.Iso, option.UiLanguageName);
    }
}

Core::Task<void> LoginPanel::PostSignIn() {
    const Shared::SignedInPlayer player = co_await Shared::ReadSignedInPlayer();
    PanelManager* manager = Manager();
    if (!manager) co_return;
    if (auto* profile = qobject_cast<ProfilePanel*>(manager->ProfilePanel())) {
        profile->SetSignedIn(player.uuid, player.balance, player.nickname, player.avatarUrl);
    }
    // Taken whether or not it is replayed, so that no later sign-in replays it.
    const auto trail = manager->TakeSavedTrail();
    if (!trail || !trail->fromGame || !manager->Replay(trail)) manager->ShowPanel(manager->HomePanel());
    for (Panel* panel : manager->Panels()) {
        if (panel) panel->OnSignedIn();
    }
}

void LoginPanel::OpenPrivacy() {
    Platform::Device::OpenInBrowser(CommonUtilities::ENV.Platform.baseUrl.Str() + "/privacy");
}

void LoginPanel::OpenTerms() {
    Platform::Device::OpenInBrowser(CommonUtilities::ENV.Platform.baseUrl.Str() + "/terms");
}

}  // namespace Launcher::Panel
