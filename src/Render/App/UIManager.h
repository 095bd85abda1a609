#pragma once
// What the engine host asks of the second launcher family's screen switcher
// when a game has returned to the launcher. The switcher derives from this; the
// first one made sets Instance until it is destroyed (one made meanwhile stays
// inert). Instance is none while no such switcher exists, as in a launcher of the
// other family. Declared here so that the host reaches the launcher without
// including it.
#include <string>

class UIManager {
public:
    static inline UIManager* Instance = nullptr;

    /// Shows the screen named `panelName` among its screens and hides the others; remembers it.
    virtual void ShowPanel(const std::string& panelName) = 0;
    /// Shows the top and bottom bars.
    virtual void EnableHUD() = 0;

protected:
    ~UIManager() = default;
};
