#pragma once
// The panel family's screen switcher, its navigation trail, and the bottom bar.
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "Core/Signal.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

class PanelManager;

/// An entry of the bottom bar: the panel it opens and its label. The QML draws it and
/// binds its click to the bar's SelectBtn; `selected` tells it how to look.
class BtnAndPanel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Launcher::Panel::Panel* targetPanel MEMBER targetPanel_ NOTIFY targetPanelChanged)
    Q_PROPERTY(QString label MEMBER label_ NOTIFY labelChanged)
    Q_PROPERTY(bool selected READ Selected NOTIFY selectedChanged)
public:
    using QQuickItem::QQuickItem;

    Panel* TargetPanel() const { return targetPanel_; }
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);

signals:
    void targetPanelChanged();
    void labelChanged();
    void selectedChanged();

private:
    QPointer<Panel> targetPanel_;
    QString label_;
    bool selected_ = false;
};

/// The bottom bar: its entries are the BtnAndPanel items below it, in bar order.
class HUD_Bottom : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Launcher::Panel::PanelManager* manager MEMBER manager_ NOTIFY managerChanged)
public:
    using QQuickItem::QQuickItem;

    std::vector<BtnAndPanel*> BAPs() const;
    /// The first entry that opens `panel`; none when no entry does.
    BtnAndPanel* EntryFor(const Panel* panel) const;
    /// Marks `bap` selected and the others not; shows its panel unless it is shown already.
    Q_INVOKABLE void SelectBtn(Launcher::Panel::BtnAndPanel* bap);

signals:
    void managerChanged();

private:
    QPointer<PanelManager> manager_;
};

/// One per launcher scene, made by its QML with the ten panels and the bar. It shows one
/// panel at a time and keeps the trail of panels shown since the trail last went back to
/// a panel no deeper than its end. The trail is saved before a game starts and replayed
/// after the next sign-in once the launcher is re-entered from the game. The program
/// keeps this scene alive across a game, so its screens still show the trail when the
/// launcher scene comes back: the saved trail is then dropped unplayed. A trail left by a
/// game that the program quit in is replayed after the sign-in of the next start.
///
/// Stored keys: "PanelManager.lastPanel" and the detail keys (plain preferences),
/// "FootSteps" and the cart flag (tamper-evident store). Without the program's stores
/// nothing is kept, with a warning.
class PanelManager : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Launcher::Panel::Panel* loginPanel MEMBER loginPanel_)
    Q_PROPERTY(Launcher::Panel::Panel* resetPasswordPanel MEMBER resetPasswordPanel_)
    Q_PROPERTY(Launcher::Panel::Panel* signUpPanel MEMBER signUpPanel_)
    Q_PROPERTY(Launcher::Panel::Panel* homePanel MEMBER homePanel_)
    Q_PROPERTY(Launcher::Panel::Panel* storePanel MEMBER storePanel_)
    Q_PROPERTY(Launcher::Panel::Panel* searchPanel MEMBER searchPanel_)
    Q_PROPERTY(Launcher::Panel::Panel* newsPanel MEMBER newsPanel_)
    Q_PROPERTY(Launcher::Panel::Panel* cartPanel MEMBER cartPanel_)
    Q_PROPERTY(Launcher::Panel::Panel* profilePanel MEMBER profilePanel_)
    Q_PROPERTY(Launcher::Panel::Panel* addCreditPanel MEMBER addCreditPanel_)
    Q_PROPERTY(Launcher::Panel::HUD_Bottom* botHUD MEMBER botHUD_)
    Q_PROPERTY(QString currentPanel READ CurrentPanel NOTIFY currentPanelChanged)

public:
    static constexpr const char* kLauncherSceneName = "Mobile";

    explicit PanelManager(QQuickItem* parent = nullptr);
    ~PanelManager() override;

    /// The manager of the current launcher scene; none when there is none.
    static PanelManager* Singleton();

    /// The ten panels in registry order (the unset ones as none).
    const std::vector<Panel*>& Panels() const { return panels_; }
    std::vector<std::string> FootSteps() const;
    Panel* PanelNamed(std::string_view name) const;

    Panel* LoginPanel() const { return loginPanel_; }
    Panel* HomePanel() const { return homePanel_; }
    Panel* ProfilePanel() const { return profilePanel_; }
    Panel* AddCreditPanel() const { return addCreditPanel_; }
    Panel* StorePanel() const { return storePanel_; }
    Panel* SearchPanel() const { return searchPanel_; }
    Panel* CartPanel() const { return cartPanel_; }
    HUD_Bottom* BotHUD() const { return botHUD_; }

    /// The object name of the panel shown ("" when none is).
    QString CurrentPanel() const;

    /// Shows `targetPanel` and hides the others, and extends or restarts the trail.
    Q_INVOKABLE void ShowPanel(Launcher::Panel::Panel* targetPanel);
    /// Writes the trail under "FootSteps".
    void SaveFootSteps();

    /// What a launch stored for the return: the trail, its details, and whether the
    /// launcher was re-entered from the game since ("Platform.restore-view").
    struct SavedTrail {
        std::vector<std::string> names;
        RestoreDetails details;
        bool fromGame = false;
    };
    /// Reads the stored trail and deletes it, so that it is replayed at most once; none
    /// without the program's stores.
    std::optional<SavedTrail> TakeSavedTrail();
    /// Shows the panels of a saved trail again; false, changing no panel, when it is empty.
    bool Replay(const std::optional<SavedTrail>& trail);
    /// Takes the saved trail and replays it.
    bool RestoreToLastPanel();
    /// Shows the panel named by "PanelManager.lastPanel"; false when none is stored.
    Q_INVOKABLE bool BackToLastPanel();

signals:
    void currentPanelChanged();

protected:
    void componentComplete() override;

private:
    void SetBarShown(Panel* panel);

    QPointer<Panel> loginPanel_, resetPasswordPanel_, signUpPanel_, homePanel_, storePanel_, searchPanel_, newsPanel_,
        cartPanel_, profilePanel_, addCreditPanel_;
    QPointer<HUD_Bottom> botHUD_;
    std::vector<Panel*> panels_;
    std::vector<QPointer<Panel>> footSteps_;
    Core::Connection languageApplied_;
    Core::Connection sceneLoaded_;
    /// Another scene (a game's) has replaced the launcher scene since it last loaded.
    bool launcherLeft_ = false;
};

}  // namespace Launcher::Panel
