#pragma once
// The panel family's registration screen.
#include <QQuickItem>
#include <QStringList>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/SignUpScreen.h"

namespace Launcher::Panel {

using Shared::CountryData;

/// Registers a new account: loads the countries once when it is made, checks the address
/// and the password typed twice, signs up, sets the chosen country, and goes back to the
/// login panel. Errors are shown on the error line by term; the fields keep their contents.
///
/// A country list that fails to load, or an element of it that lacks a key, keeps the
/// countries listed before.
class SignUpPanel : public Shared::SignUpScreen<SignUpPanel, Panel> {
    Q_OBJECT

public:
    QUILLO_SIGN_UP_SCREEN

    explicit SignUpPanel(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    Core::Task<void> OnRegistered(Shared::Registration registration) override;

private:
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
