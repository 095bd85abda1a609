#pragma once
// The panel family's profile screen.
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <string>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/Numbers.h"

namespace Launcher::Panel {

/// Shows the signed-in user's id, balance, nickname and avatar as the last sign-in filled
/// them; saves the nickname (and avatar address), copies the id, and opens the password
/// recovery page and the deposit history in the browser. The avatar is loaded by the QML
/// from `avatarUrl`; until it has loaded, or when it cannot be, the default avatar shows.
///
/// A failed save, or a page the browser cannot open, says why in the message; the
/// nickname shown above the field stays the one last saved. The deposit-history address
/// carries the user's token and is never logged.
class ProfilePanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QString uuid READ Uuid NOTIFY userChanged)
    Q_PROPERTY(QString wallet READ Wallet NOTIFY userChanged)
    Q_PROPERTY(QString avatarUrl READ AvatarUrl NOTIFY userChanged)
    /// The nickname the store has: from the sign-in, then from each accepted save.
    Q_PROPERTY(QString nickname READ Nickname NOTIFY userChanged)
    Q_PROPERTY(QQuickItem* nicknameInput MEMBER nicknameInput_)
    Q_PROPERTY(QString infoMessage READ InfoMessage NOTIFY infoChanged)
    Q_PROPERTY(bool infoShown READ InfoShown NOTIFY infoChanged)
    Q_PROPERTY(bool saving READ Saving NOTIFY savingChanged)

public:
    explicit ProfilePanel(QQuickItem* parent = nullptr);

    QString Uuid() const { return uuid_; }
    QString Wallet() const { return wallet_; }
    QString AvatarUrl() const { return avatarUrl_; }
    QString Nickname() const { return nickname_; }
    QString InfoMessage() const { return infoMessage_; }
    bool InfoShown() const { return infoShown_; }
    bool Saving() const { return saving_; }

    /// What a sign-in learnt of the user; the nickname goes into its field.
    void SetSignedIn(const QString& uuid, double balance, const QString& nickname, const QString& avatarUrl);
    /// Shows the balance the client holds now: after a top-up or a purchase elsewhere.
    void RefreshWallet();

    /// Saves the nickname field and the avatar address; a tap while a save runs is ignored.
    Q_INVOKABLE void SetUser();
    Q_INVOKABLE void OpenResetPassword();
    Q_INVOKABLE void OpenDepositHistory();
    Q_INVOKABLE void CopyUUIDToClipboard();
    Q_INVOKABLE void ShowInfoPopUp(const QString& message);
    Q_INVOKABLE void HideBlockBase();

    /// The recovery page: the account service, the user's language, "/recover".
    static std::string ResetPasswordUrl();
    /// The deposit history: the pay service, the user's language, "/payment?data=" and the
    /// Base64 of the envelope that carries the stored token.
    static std::string DepositHistoryUrl();

signals:
    void userChanged();
    void infoChanged();
    void savingChanged();

protected:
    /// Logs the avatar address that the picture shown comes from.
    void OnShown() override;

private:
    Core::Task<void> RunSetUser();

    QString uuid_;
    QString wallet_;
    QString avatarUrl_;
    QString nickname_;
    QString infoMessage_;
    bool infoShown_ = false;
    bool saving_ = false;
    QPointer<QQuickItem> nicknameInput_;
};

using Shared::PlainNumber;

}  // namespace Launcher::Panel
