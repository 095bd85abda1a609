#pragma once
// The base of the Vel family's screens.
#include <string>

#include "Launcher/Shared/Screen.h"

namespace Launcher::Vel {

/// A screen of the Vel family. Its depth orders the manager's trail; the bar flags
/// (showBotHUD, showTopHUD) say which bars are shown with it. Set in the scene.
class VelPanel : public Shared::Screen {
    Q_OBJECT
    Q_PROPERTY(int panelDepth MEMBER panelDepth_ NOTIFY panelDepthChanged)

public:
    using Shared::Screen::Screen;

    int PanelDepth() const { return panelDepth_; }
    /// The object name that the stored keys use ("HomePanel").
    std::string Name() const { return objectName().toStdString(); }

    /// Shows another panel through the manager; the scenes bind their links to it.
    Q_INVOKABLE void Open(Launcher::Vel::VelPanel* target);

signals:
    void panelDepthChanged();

private:
    int panelDepth_ = 0;
};

}  // namespace Launcher::Vel
