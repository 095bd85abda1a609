#include "Launcher/Panel/ResetPasswordPanel.h"

#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Shared/Controls.h"
#include "Render/Models/Db.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;

ResetPasswordPanel::ResetPasswordPanel(QQuickItem* parent) : Panel(parent) {
    // A line shown by term follows the language the user picks.
    languageApplied_ = CommonUtilities::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        if (family == Render::View::LauncherFamily::Panel) SetCallbackTerm(callbackTerm_);
    });
}

void ResetPasswordPanel::componentComplete() {
    Panel::componentComplete();
    SetCallbackTerm("");
}

void ResetPasswordPanel::SetCallbackTerm(std::string term) {
    callbackTerm_ = std::move(term);
    Shared::SetTextOf(callbackMsg_, Shared::TermText(callbackTerm_));
}

void ResetPasswordPanel::SendResetPassword() {
    if (busy_) return;
    Spawn(RunSendResetPassword(), "sending the password reset");
}

Core::Task<void> ResetPasswordPanel::RunSendResetPassword() {
    busy_ = true;
    emit busyChanged();
    try {
        const std::string language = Render::Models::Db::GetLanguage().value_or("");
        SetCallbackTerm("");
        const std::string email = Shared::StdTextOf(emailInput_);
        if (email.empty()) throw std::runtime_error("errMsg/usernameRequired");
        if (!CommonUtilities::IsValidEmail(email)) throw std::runtime_error("errMsg/usernameInvalid");
        const Core::Json reply = co_await MobileRequest::FirebaseSendPasswordResetEmail(email, language);
        if (JSON::IntGet(reply, "code") != 0) {
            const Core::Json* message = JSON::Get(reply, "errors.0.message");
            SetCallbackTerm(message && message->is_string() ? message->get<std::string>() : "");
        } else {
            SetCallbackTerm(kSentText);
            Shared::SetTextOf(homeCallBack_, Shared::TermText(kSentText));
            if (Manager()) Manager()->ShowPanel(Manager()->LoginPanel());
        }
    } catch (const std::exception&) {
        const std::string message = Shared::FailureTerm(std::current_exception());
        SetCallbackTerm(message == "EMAIL_NOT_FOUND" ? "errMsg/emailNotExist" : message);
    }
    busy_ = false;
    emit busyChanged();
}

}  // namespace Launcher::Panel
