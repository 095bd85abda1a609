#include "Launcher/Vel/VelResetPasswordPanel.h"

#include <stdexcept>

#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/Held.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Launcher/Vel/StoreText.h"
#include "Render/Models/Db.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;
using Render::View::CommonUtilities;

void VelResetPasswordPanel::ValidateEmail(const std::string& email) {
    if (email.empty()) throw std::runtime_error("errMsg/usernameRequired");
    if (!CommonUtilities::IsValidEmail(email)) throw std::runtime_error("errMsg/usernameInvalid");
}

VelResetPasswordPanel::~VelResetPasswordPanel() { Shared::Held<VelResetPasswordPanel>::Release(this); }

VelResetPasswordPanel* VelResetPasswordPanel::Singleton() {
    VelResetPasswordPanel* held = Shared::Held<VelResetPasswordPanel>::Get();
    if (!held) throw std::logic_error("VelResetPasswordPanel not found in scene.");
    return held;
}

void VelResetPasswordPanel::componentComplete() {
    VelPanel::componentComplete();
    Shared::Held<VelResetPasswordPanel>::Claim(this);
    // The login screen's language step; the login screen offers the reminder.
    VelLoginPanel::UpdateLanguageReminder(nullptr);
}

void VelResetPasswordPanel::SetErrorTerm(std::string term) {
    errorTerm_ = std::move(term);
    Shared::SetTextOf(callbackMsg_, Shared::TermText(errorTerm_));
}

void VelResetPasswordPanel::SendResetPassword() {
    if (busy_) return;
    Spawn(RunSendResetPassword(), "the password reset");
}

Core::Task<void> VelResetPasswordPanel::RunSendResetPassword() {
    busy_ = true;
    emit busyChanged();
    try {
        const std::string language = Render::Models::Db::GetLanguage().value_or("");
        const std::string email = Shared::StdTextOf(emailInput_);
        ValidateEmail(email);
        ProcessResponse(co_await MobileRequest::FirebaseSendPasswordResetEmail(email, language));
    } catch (const std::exception&) {
        HandleError(Shared::FailureTerm(std::current_exception()));
    }
    busy_ = false;
    emit busyChanged();
}

void VelResetPasswordPanel::ProcessResponse(const Core::Json& reply) {
    if (Render::Utils::JSON::IntGet(reply, "code") != 0) {
        SetErrorTerm(TextAt(reply, "errors[0].message"));
        return;
    }
    SetErrorTerm("");
    Shared::SetTextOf(homeCallBack_, "ResetPasswordEmail has been sent.");
}

void VelResetPasswordPanel::HandleError(const std::string& message) {
    SetErrorTerm(message == "EMAIL_NOT_FOUND" ? "errMsg/emailNotExist" : message);
}

}  // namespace Launcher::Vel
