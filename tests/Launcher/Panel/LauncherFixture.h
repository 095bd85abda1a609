#pragma once
// A panel-family launcher on a window, against the local storefront on loopback.
#include "Launcher/Panel/PanelLauncher.h"
#include "Launcher/Panel/PanelManager.h"
#include "Support/LauncherFixture.h"

namespace LauncherTests {

using Core::Json;
using StorefrontTests::RunUntil;

class Launcher : public LauncherSupport::LauncherWindow {
protected:
    Launcher() : LauncherWindow("quillo-launcher-", false) {}

    std::unique_ptr<::Launcher::Shared::LauncherView> ShowLauncher(QQmlEngine& engine, QQuickWindow& window) override {
        return ::Launcher::Panel::ShowPanelLauncher(engine, window);
    }
    QString ShownPanel() override { return Manager().CurrentPanel(); }

    /// Signs in through the form with a fresh account holding `balance`.
    std::string SignInWith(int balance = 0) { return SignInThroughTheForm(balance); }

    ::Launcher::Panel::PanelManager& Manager() {
        auto* manager = view_->Root()->findChild<::Launcher::Panel::PanelManager*>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

}  // namespace LauncherTests
