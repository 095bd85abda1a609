/*
 * Ties the shared password-reset screen to the Vel family: it claims the held slot once its base
 * has completed, releases it on destruction, and reports a sent mail.
 */
#include "Launcher/Vel/VelResetPasswordPanel.h"

#include <stdexcept>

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

void VelResetPasswordPanel::OnResetSent() {
    // The callback line is emptied first, so that an earlier attempt's error does not stand beside
    // the success notice.
    SetCallbackTerm("");
    Shared::SetTextOf(homeCallBack_, "ResetPasswordEmail has been sent.");
}

}  // namespace Launcher::Vel
