#pragma once
// The base of the panel family's screens.
#include <cstdint>
#include <string>

#include "Launcher/Shared/Screen.h"

namespace Launcher::Panel {

class PanelManager;
class Panel;

/// What a replayed trail tells the panels it shows again: the store page's store id,
/// the search or cart keyword, the cart's view, and the panel the store page goes back to.
struct RestoreDetails {
    int64_t storeId = 0;
    std::string keyword;
    bool showBought = false;
    Panel* backTarget = nullptr;
};

/// A screen of the panel family. Its depth orders the navigation trail: the screens of
/// the bottom bar are the shallowest, a store page opened from them is deeper. The
/// manager is the one whose registry holds the panel (none until it is registered).
class Panel : public Shared::Screen {
    Q_OBJECT
    Q_PROPERTY(int panelDepth MEMBER panelDepth_ NOTIFY panelDepthChanged)

public:
    using Shared::Screen::Screen;

    int PanelDepth() const { return panelDepth_; }
    /// The object name that the stored keys and the saved trail use ("HomePanel").
    std::string Name() const { return objectName().toStdString(); }

    PanelManager* Manager() const { return manager_; }
    void SetManager(PanelManager* manager) { manager_ = manager; }

    /// Shows another panel through the manager; the scenes bind their links to it.
    Q_INVOKABLE void Open(Launcher::Panel::Panel* target);

    /// A replayed trail shows this panel again: the store page, the search and the cart
    /// take back what they showed at the launch.
    virtual void Restore(const RestoreDetails& details) { (void)details; }
    /// After each sign-in, once the user's record is known.
    virtual void OnSignedIn() {}

signals:
    void panelDepthChanged();

private:
    int panelDepth_ = 0;
    PanelManager* manager_ = nullptr;
};

}  // namespace Launcher::Panel
