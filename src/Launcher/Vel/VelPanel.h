#pragma once
// The base of the Vel family's screens.
#include <QString>

#include <string>

#include "Launcher/Shared/Screen.h"

namespace Launcher::Vel {

/// A screen of the Vel family. Its depth orders the manager's trail; the bar flags
/// (showBotHUD, showTopHUD) say which bars are shown with it. Set in the scene.
///
/// Its message box (infoShown, infoMessage) tells the user the outcome of what was asked
/// on it, a failure above all; the scene closes it through HideInfoPopUp.
class VelPanel : public Shared::Screen {
    Q_OBJECT
    Q_PROPERTY(int panelDepth MEMBER panelDepth_ NOTIFY panelDepthChanged)
    Q_PROPERTY(bool infoShown READ InfoShown NOTIFY infoChanged)
    Q_PROPERTY(QString infoMessage READ InfoMessage NOTIFY infoChanged)

public:
    using Shared::Screen::Screen;

    int PanelDepth() const { return panelDepth_; }
    /// The object name that the stored keys use ("HomePanel").
    std::string Name() const { return objectName().toStdString(); }

    /// Shows another panel through the manager; the scenes bind their links to it.
    Q_INVOKABLE void Open(Launcher::Vel::VelPanel* target);

    bool InfoShown() const { return infoShown_; }
    QString InfoMessage() const { return infoMessage_; }
    void ShowInfoPopUp(const QString& message) {
        infoMessage_ = message;
        infoShown_ = true;
        emit infoChanged();
    }
    Q_INVOKABLE void HideInfoPopUp() {
        infoShown_ = false;
        emit infoChanged();
    }

signals:
    void panelDepthChanged();
    void infoChanged();

private:
    int panelDepth_ = 0;
    bool infoShown_ = false;
    QString infoMessage_;
};

}  // namespace Launcher::Vel
