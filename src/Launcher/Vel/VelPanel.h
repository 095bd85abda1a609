#pragma once
// The base of the Vel family's screens.

#include "Launcher/Shared/Screen.h"

namespace Launcher::Vel {

/// A screen of the Vel family.
class VelPanel : public Shared::Screen {
    Q_OBJECT

public:
    using Shared::Screen::Screen;

    /// Shows another panel through the manager; the scenes bind their links to it.
    Q_INVOKABLE void Open(Launcher::Vel::VelPanel* target);
};

}  // namespace Launcher::Vel
