#pragma once
// A Vel-family launcher on a window, against the local storefront on loopback.
#include "Launcher/Vel/VelLauncher.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Support/LauncherFixture.h"

namespace VelTests {

using Core::Json;
using StorefrontTests::RunUntil;

class VelLauncher : public LauncherSupport::LauncherWindow {
protected:
    // A frame goes by at each look of Settle: the owned games place one card a frame.
    VelLauncher() : LauncherWindow("quillo-vel-", true) {}

    std::unique_ptr<::Launcher::Shared::LauncherView> ShowLauncher(QQmlEngine& engine, QQuickWindow& window) override {
        return ::Launcher::Vel::ShowVelLauncher(engine, window);
    }
    QString ShownPanel() override { return Manager().CurrentPanel(); }

    /// The launcher offers a language at the first start; the user declines it.
    void DismissReminder() {
        if (Seen(Find("Reminder_Dismiss"))) Click("Reminder_Dismiss");
    }

    /// Signs in through the form with a fresh account holding `balance`.
    std::string SignInWith(int balance = 0) {
        DismissReminder();
        return SignInThroughTheForm(balance);
    }

    ::Launcher::Vel::VelPanelManager& Manager() {
        auto* manager = ::Launcher::Vel::VelPanelManager::Singleton();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

}  // namespace VelTests
