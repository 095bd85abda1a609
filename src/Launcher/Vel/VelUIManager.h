#pragma once
// The Vel family's switcher of its three main screens, which the engine host calls
// when a game has returned.
#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <string>

#include "Render/App/UIManager.h"

namespace Launcher::Vel {

/// Switches "HomePanel", "GamePanel" and "StorePanel" by name, hides the launcher's
/// screen and bars before a game and shows them again after it. The first switcher made
/// becomes Instance (also the engine host's ::UIManager::Instance) until it is
/// destroyed; one made while another is held stays inert. Unset screens are skipped.
class UIManager : public QQuickItem, public ::UIManager {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* homePanel MEMBER homePanel_)
    Q_PROPERTY(QQuickItem* gamePanel MEMBER gamePanel_)
    Q_PROPERTY(QQuickItem* storePanel MEMBER storePanel_)
    Q_PROPERTY(QQuickItem* topHUD MEMBER topHUD_)
    Q_PROPERTY(QQuickItem* botHUD MEMBER botHUD_)

public:
    explicit UIManager(QQuickItem* parent = nullptr);
    ~UIManager() override;

    static UIManager* Instance();

    void ShowPanel(const std::string& panelName) override;
    void EnableHUD() override;
    /// The first of the three screens that is shown, else the name remembered last
    /// (none when nothing was ever remembered).
    std::optional<std::string> GetCurrentPanelName();
    /// Hides the remembered screen; an unknown name is only logged.
    void DisableCurrentPanel();
    void DisableHUD();
    /// Shows the store screen in place of the home screen and closes the pay dialog.
    Q_INVOKABLE void ShowStorePanelFromHome();
    /// Shows the store screen in place of the owned-games screen and closes the pay dialog.
    Q_INVOKABLE void ShowStorePanelFromGame();
    /// Leaves the store screen for the screen it was shown in place of (the home screen
    /// when it was shown otherwise), and closes the pay dialog.
    void ShowStorePanelOrigin();

    const std::optional<std::string>& LastActivePanel() const { return lastActivePanel_; }

private:
    void ShowStoreInstead(QQuickItem* from);

    QPointer<QQuickItem> homePanel_, gamePanel_, storePanel_, topHUD_, botHUD_;
    std::optional<std::string> lastActivePanel_;
    QPointer<QQuickItem> storeOrigin_;
};

}  // namespace Launcher::Vel
