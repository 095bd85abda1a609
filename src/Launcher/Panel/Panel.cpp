/*
 * Passes a link to the manager; without manager or target nothing happens.
 */
#include "Launcher/Panel/Panel.h"

#include "Launcher/Panel/PanelManager.h"

namespace Launcher::Panel {

void Panel::Open(Panel* target) {
    if (manager_ && target) manager_->ShowPanel(target);
}

}  // namespace Launcher::Panel
