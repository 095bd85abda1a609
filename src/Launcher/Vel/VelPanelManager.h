#pragma once
// The Vel family's panel registry and navigation trail.
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <map>
#include <string>
#include <vector>

#include "Core/Signal.h"
#include "Launcher/Vel/VelBars.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// Shows one Vel panel at a time with the bars it asks for, and keeps the trail of
/// panels shown since the trail last went back to a panel no deeper than its end.
///
/// The first manager made becomes the Singleton and stays it until it is destroyed; a
/// manager made while another is held (a second launcher scene) registers nothing and
/// stays inert, so there is always one. Stored keys: "PanelManager.lastPanel" (plain
/// preference) and "FootSteps" (tamper-evident store); without the program's stores
/// nothing is kept.
class VelPanelManager : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Launcher::Vel::VelPanel* loginPanel MEMBER loginPanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* resetPasswordPanel MEMBER resetPasswordPanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* signUpPanel MEMBER signUpPanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* homePanel MEMBER homePanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* storePanel MEMBER storePanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* gamePanel MEMBER gamePanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* profilePanel MEMBER profilePanel_)
    Q_PROPERTY(Launcher::Vel::VelPanel* addCreditPanel MEMBER addCreditPanel_)
    Q_PROPERTY(Launcher::Vel::VelHUD_Bottom* botHUD MEMBER botHUD_)
    Q_PROPERTY(Launcher::Vel::VelHUD_Top* topHUD MEMBER topHUD_)
    Q_PROPERTY(QString currentPanel READ CurrentPanel NOTIFY currentPanelChanged)

public:
    explicit VelPanelManager(QQuickItem* parent = nullptr);
    ~VelPanelManager() override;

    /// The held manager; none when no Vel launcher scene exists.
    static VelPanelManager* Singleton();

    const std::vector<VelPanel*>& Panels() const { return panels_; }
    std::vector<std::string> FootSteps() const;

    VelPanel* LoginPanel() const { return loginPanel_; }
    VelPanel* HomePanel() const { return homePanel_; }
    VelPanel* StorePanel() const { return storePanel_; }
    VelPanel* GamePanel() const { return gamePanel_; }
    VelPanel* ProfilePanel() const { return profilePanel_; }
    VelPanel* AddCreditPanel() const { return addCreditPanel_; }
    VelPanel* SignUpPanel() const { return signUpPanel_; }
    VelHUD_Top* TopHUD() const { return topHUD_; }
    VelHUD_Bottom* BotHUD() const { return botHUD_; }

    /// The object name of the registered panel shown ("" when none is).
    QString CurrentPanel() const;

    /// Shows `targetPanel`, hides the other registered panels, extends or restarts the
    /// trail, and sets the bars from the target's flags (also for an unregistered one).
    Q_INVOKABLE void ShowPanel(Launcher::Vel::VelPanel* targetPanel);
    /// Registers a panel; none is skipped, a later one of the same name replaces the earlier.
    void AddPanel(VelPanel* panel);
    void SaveFootSteps();
    bool BackToLastPanel();
    bool RestoreToLastPanel();
    void ClearPanelManagerPrefs();

signals:
    void currentPanelChanged();

protected:
    void componentComplete() override;

private:
    QPointer<VelPanel> loginPanel_, resetPasswordPanel_, signUpPanel_, homePanel_, storePanel_, gamePanel_,
        profilePanel_, addCreditPanel_;
    QPointer<VelHUD_Bottom> botHUD_;
    QPointer<VelHUD_Top> topHUD_;
    std::vector<VelPanel*> panels_;
    std::vector<QPointer<VelPanel>> footSteps_;
    std::map<std::string, QPointer<VelPanel>> panelDictionary_;
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Vel
