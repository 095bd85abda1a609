#pragma once
// The Vel family's bars: the bottom navigation bar with its entries, the top bar with
// the balance and the logout.
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <vector>

#include "Core/Signal.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// An entry of the bottom bar: the panel it opens and its label. `selected` says which
/// of its two pictures the QML shows (on or off) and `labelColor` the label's colour.
class VelBtnAndPanel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(Launcher::Vel::VelPanel* targetPanel MEMBER targetPanel_ NOTIFY targetPanelChanged)
    Q_PROPERTY(QString label MEMBER label_ NOTIFY labelChanged)
    Q_PROPERTY(bool isActiveInit MEMBER isActiveInit_ NOTIFY isActiveInitChanged)
    Q_PROPERTY(bool selected READ Selected NOTIFY lookChanged)
    Q_PROPERTY(QColor labelColor READ LabelColor NOTIFY lookChanged)

public:
    using QQuickItem::QQuickItem;

    VelPanel* TargetPanel() const { return targetPanel_; }
    bool IsActiveInit() const { return isActiveInit_; }
    bool Selected() const { return selected_; }
    QColor LabelColor() const { return labelColor_; }
    void SetLook(bool selected, QColor labelColor);

signals:
    void targetPanelChanged();
    void labelChanged();
    void isActiveInitChanged();
    void lookChanged();

private:
    QPointer<VelPanel> targetPanel_;
    QString label_;
    bool isActiveInit_ = false;
    bool selected_ = false;
    QColor labelColor_ = Qt::white;
};

/// The bottom bar: its entries are the VelBtnAndPanel items below it, in bar order. At
/// start the entries marked isActiveInit are lit; a selection lights the chosen entry
/// and opens its panel unless that panel is shown already.
class VelHUD_Bottom : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor_ NOTIFY selectedColorChanged)

public:
    using QQuickItem::QQuickItem;

    std::vector<VelBtnAndPanel*> BAPs() const;
    Q_INVOKABLE void SelectBtn(Launcher::Vel::VelBtnAndPanel* bap);

signals:
    void selectedColorChanged();

protected:
    void componentComplete() override;

private:
    QColor Selected() const;
    QColor selectedColor_ = QColor("#F2B84B");
};

/// The top bar: the signed-in user's balance, read each time the bar is shown, and the
/// logout. A logout forgets the session (also the tokens inside the stored "user") and
/// shows the login panel; the remembered account stays.
class VelHUD_Top : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString userBalance READ UserBalance WRITE SetUserBalance NOTIFY userBalanceChanged)

public:
    using QQuickItem::QQuickItem;

    QString UserBalance() const { return userBalance_; }
    void SetUserBalance(const QString& balance);

    Q_INVOKABLE void Logout();
    /// Raised by every logout; nothing of the launcher listens.
    static Core::Signal<>& OnLogout();

signals:
    void userBalanceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QString userBalance_;
};

}  // namespace Launcher::Vel
