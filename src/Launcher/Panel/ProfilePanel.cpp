/*
 * Holds what the profile screen shows of the signed-in user and runs its actions. SetSignedIn
 * fills the fields, RefreshWallet updates the balance alone, and SetUser starts RunSetUser, which
 * sends the nickname and avatar address. The outcome of an action reaches the user through
 * ShowInfoPopUp, whose message stays shown until HideBlockBase.
 */
#include "Launcher/Panel/ProfilePanel.h"

#include <cmath>
#include <QCoreApplication>

#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/PayPage.h"
#include "Platform/Device/Desktop.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;

namespace {

std::string UserLanguage() { return SignedInUser::quilloUser ? SignedInUser::quilloUser->Language.Str() : ""; }

}  // namespace

ProfilePanel::ProfilePanel(QQuickItem* parent) : Panel(parent) {}

void ProfilePanel::OnShown() {
    Core::Log::Info(avatarUrl_.toStdString() + " 取大頭");
    RefreshWallet();
}

void ProfilePanel::RefreshWallet() {
    if (!SignedInUser::quilloUser) return;
    const QString wallet = PlainNumber(SignedInUser::quilloUser->Balance);
    // The formatted texts are compared, so a change that the text does not show emits no signal.
    if (wallet == wallet_) return;
    wallet_ = wallet;
    emit userChanged();
}

void ProfilePanel::SetSignedIn(const QString& uuid, double balance, const QString& nickname, const QString& avatarUrl) {
    uuid_ = uuid;
    wallet_ = PlainNumber(balance);
    avatarUrl_ = avatarUrl;
    nickname_ = nickname;
    Shared::SetTextOf(nicknameInput_, nickname);
    // Emitted once, after all the fields are set, so bindings never read one user's id beside
    // another's balance.
    emit userChanged();
}

void ProfilePanel::SetUser() {
    // saving_ lets one save run at a time; a second could otherwise finish out of order and leave
    // the older nickname shown.
    if (saving_) return;
    SpawnReported(RunSetUser(), "saving the profile", [this](const QString& words) { ShowInfoPopUp(words); });
}

Core::Task<void> ProfilePanel::RunSetUser() {
    saving_ = true;
    emit savingChanged();
    // Runs on each way out of the coroutine, also when the awaited request throws; without it
    // saving_ would stay true and SetUser would ignore later taps.
    Core::ScopeExit done{[this] {
        saving_ = false;
        emit savingChanged();
    }};
    const std::string uuid = SignedInUser::UserUuid();
    // Copied before the wait, so the nickname kept on success is the one sent, even if the field
    // is edited meanwhile.
    const QString nickname = Shared::TextOf(nicknameInput_);
    const Core::Json reply = co_await MobileRequest::SetUser(uuid, nickname.toStdString(), avatarUrl_.toStdString());
    if (JSON::IntGet(reply, "code") == 0) {
        Core::Log::Info("SetUser Success");
        nickname_ = nickname;
        emit userChanged();
        ShowInfoPopUp(QCoreApplication::translate("ProfilePanel", "修改成功"));
    }
}

void ProfilePanel::ShowInfoPopUp(const QString& message) {
    infoMessage_ = message;
    infoShown_ = true;
    emit infoChanged();
}

void ProfilePanel::HideBlockBase() {
    infoShown_ = false;
    emit infoChanged();
}

void ProfilePanel::CopyUUIDToClipboard() {
    Platform::Device::SetClipboardText(uuid_.toStdString());
    Core::Log::Info("UUID copied to clipboard: " + Platform::Device::ClipboardText());
    ShowInfoPopUp(QCoreApplication::translate("ProfilePanel", "UUID copied to clipboard."));
}

std::string ProfilePanel::ResetPasswordUrl() {
    // For a user whose language is zh_tw the address ends in "/zh_tw/recover".
    return CommonUtilities::ENV.Account.baseUrl.Str() + "/" + UserLanguage() + "/recover";
}

void ProfilePanel::OpenResetPassword() {
    const std::string url = ResetPasswordUrl();
    Core::Log::Info(url);
    if (!Platform::Device::OpenInBrowser(url)) ShowInfoPopUp(Shared::BrowserFailureText());
}

std::string ProfilePanel::DepositHistoryUrl() { return Shared::SignedInDepositHistoryUrl(); }

void ProfilePanel::OpenDepositHistory() {
    if (!Platform::Device::OpenInBrowser(DepositHistoryUrl())) ShowInfoPopUp(Shared::BrowserFailureText());
}

}  // namespace Launcher::Panel
