/*
 * Holds the profile's texts, which sign-in fills in one go and each showing partly refreshes by
 * asking the server for the balance. All four properties share one change signal, so either path
 * updates the scene with a single emit. Copying the id and opening the history answer through the
 * panel's message box.
 */
#include "Launcher/Vel/VelAccountPanels.h"

#include <QCoreApplication>

#include "Core/Log.h"
#include "Launcher/Shared/PayPage.h"
#include "Platform/Device/Desktop.h"
#include "Launcher/Vel/StoreText.h"
#include "Render/Utils/Json.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

void VelProfilePanel::SetSignedIn(const QString& uuid, float balance, const QString& nickname,
                                  const QString& avatarUrl) {
    uuid_ = uuid;
    wallet_ = PlainNumber(balance);
    nickname_ = nickname;
    avatarUrl_ = avatarUrl;
    emit profileChanged();
}

// Showing does not wait for the reply; the previous balance stays visible until it comes.
void VelProfilePanel::OnShown() { Spawn(ResetWalletTextAsync(), "the wallet's refresh"); }

Core::Task<void> VelProfilePanel::ResetWalletTextAsync() {
    try {
        const Core::Json me = co_await Render::Apis::MobileRequest::QueryMe("player");
        // Leaves before wallet_ is touched, so the old balance stays and no signal goes out.
        if (me.is_null()) {
            Core::Log::Error("Failed to fetch updated user balance.");
            co_return;
        }
        const int balance = Render::Utils::JSON::IntGet(me, "account[0].balance");
        wallet_ = QString::number(balance);
        Core::Log::Info("User balance updated: " + std::to_string(balance));
        emit profileChanged();
    } catch (const std::exception& e) {
        // A failed query ends here in the log, as nobody awaits the spawned task to receive the
        // exception.
        Core::Log::Error(std::string("Error fetching updated user balance: ") + e.what());
    }
}

void VelProfilePanel::CopyUUIDToClipboard() {
    Platform::Device::SetClipboardText(uuid_.toStdString());
    Core::Log::Info("UUID copied to clipboard: " + Platform::Device::ClipboardText());
    ShowInfoPopUp(QCoreApplication::translate("VelProfilePanel", "UUID copied to clipboard."));
}

void VelProfilePanel::OpenDepositHistory() {
    // A message appears only when the browser could not be opened.
    if (!Platform::Device::OpenInBrowser(Shared::SignedInDepositHistoryUrl())) {
        ShowInfoPopUp(Shared::BrowserFailureText());
    }
}

void VelProfilePanel::HideBlockBase() { HideInfoPopUp(); }

}  // namespace Launcher::Vel
