#pragma once
// The Vel family's profile screen.
#include <QString>

#include "Core/Task.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// The signed-in user's details: id, wallet, nickname and avatar, filled after each
/// sign-in. Each time it is shown it reads the balance from the server again (a failed
/// read keeps the wallet as it was). The id can be copied to the clipboard, which a
/// notice confirms, and the deposit history opens in the browser.
class VelProfilePanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ Uuid NOTIFY profileChanged)
    Q_PROPERTY(QString wallet READ Wallet NOTIFY profileChanged)
    Q_PROPERTY(QString nickname READ Nickname NOTIFY profileChanged)
    Q_PROPERTY(QString avatarUrl READ AvatarUrl NOTIFY profileChanged)

public:
    using VelPanel::VelPanel;

    QString Uuid() const { return uuid_; }
    QString Wallet() const { return wallet_; }
    QString Nickname() const { return nickname_; }
    QString AvatarUrl() const { return avatarUrl_; }
    void SetSignedIn(const QString& uuid, float balance, const QString& nickname, const QString& avatarUrl);
    Core::Task<void> ResetWalletTextAsync();
    Q_INVOKABLE void CopyUUIDToClipboard();
    /// The pay service's deposit history, in the browser; its address is never logged.
    Q_INVOKABLE void OpenDepositHistory();
    Q_INVOKABLE void HideBlockBase();

signals:
    void profileChanged();

protected:
    void OnShown() override;

private:
    QString uuid_, wallet_, nickname_, avatarUrl_;
};

}  // namespace Launcher::Vel
