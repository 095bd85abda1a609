#include "Launcher/Vel/VelResetPasswordPanel.h"

#include <stdexcept>

#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/Held.h"
#include "Launcher/Vel/VelLoginPanel.h"

namespace Launcher::Vel {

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
    // The previous attempt's texts stay until this one's replace them.
    const auto refused = co_await Shared::SendPasswordReset(Shared::StdTextOf(emailInput_));
    SetErrorTerm(refused.value_or(""));
    if (!refused) Shared::SetTextOf(homeCallBack_, "ResetPasswordEmail has been sent.");
    busy_ = false;
    emit busyChanged();
}

}  // namespace Launcher::Vel
