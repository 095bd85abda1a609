#pragma once
// The panel family's cart and collection screen.
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>

#include <string>
#include <vector>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

class SearchContent;

/// Two views of what the signed-in user has: the cart (rows with a selection mark, a
/// bill of the selected rows with a purchase or top-up button, removal from the cart)
/// and the collection (the bought games in two sections, installed and installable,
/// the storage they take, install, uninstall, and a clean-up of packages that are not
/// the user's). Every show rebuilds the current view; a reply for an earlier build is
/// dropped. The clean-up works only on a collection that has loaded, so it never
/// deletes the user's own packages for want of knowing them.
///
/// A failed request is logged (a failed purchase also shown); the rows stay as they were.
class CartPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* keywordInput MEMBER keywordInput_)
    /// false: the cart; true: the collection.
    Q_PROPERTY(bool showBought READ GetState NOTIFY viewChanged)
    Q_PROPERTY(bool loading READ Loading NOTIFY rowsChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList installedRows READ InstalledRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList installableRows READ InstallableRows NOTIFY rowsChanged)
    Q_PROPERTY(QString installedUsage READ InstalledUsage NOTIFY rowsChanged)
    Q_PROPERTY(QString otherUsage READ OtherUsage NOTIFY rowsChanged)
    Q_PROPERTY(bool otherShown READ OtherShown NOTIFY rowsChanged)
    Q_PROPERTY(bool billShown READ BillShown NOTIFY billChanged)
    Q_PROPERTY(QString selectedCount READ SelectedCount NOTIFY billChanged)
    Q_PROPERTY(QString totalPrice READ TotalPrice NOTIFY billChanged)
    /// The balance covers the selection: purchase, else top-up.
    Q_PROPERTY(bool canPurchase READ CanPurchase NOTIFY billChanged)
    Q_PROPERTY(bool purchasing READ Purchasing NOTIFY billChanged)
    Q_PROPERTY(bool infoPopup READ InfoPopup NOTIFY overlayChanged)
    Q_PROPERTY(QString infoMessage READ InfoMessage NOTIFY overlayChanged)

public:
    explicit CartPanel(QQuickItem* parent = nullptr);
    ~CartPanel() override;

    Q_INVOKABLE bool GetState() const { return showBought_; }
    bool Loading() const { return loading_; }
    bool Loaded() const { return loaded_; }
    QVariantList Rows() const;
    QVariantList InstalledRows() const;
    QVariantList InstallableRows() const;
    const std::vector<SearchContent*>& CartResult() const { return rows_; }
    QString InstalledUsage() const { return installedUsage_; }
    QString OtherUsage() const { return otherUsage_; }
    bool OtherShown() const { return otherShown_; }
    bool BillShown() const { return selected_ > 0; }
    QString SelectedCount() const;
    QString TotalPrice() const { return QString::number(total_); }
    bool CanPurchase() const;
    bool Purchasing() const { return purchasing_; }
    bool InfoPopup() const { return infoPopup_; }
    QString InfoMessage() const { return infoMessage_; }
    QString Keyword() const;

    /// Switches to a view and builds it.
    Q_INVOKABLE void SetShowBought(bool target);
    /// Takes a view without building it; the next show builds it.
    void SetShowBought_Restore(bool target);
    void Restore(const RestoreDetails& details) override;
    /// Rebuilds the rows of the current view.
    Q_INVOKABLE void CreateContents();
    /// Adds up the selected rows.
    Q_INVOKABLE void UpdateHUD();
    /// Downloads the full package of every selected installable row.
    Q_INVOKABLE void InstallSelected();
    /// Deletes the packages of the selected installed rows.
    Q_INVOKABLE void UnistallStore();
    /// Deletes every package file that is not an installed game of this collection.
    Q_INVOKABLE void UnistallTrialAndContentsNotUnderThisPlayer();
    Q_INVOKABLE void DelCartStore();
    Q_INVOKABLE void AddCartCheckOut();
    Q_INVOKABLE void OpenAddCredit();
    Q_INVOKABLE void ShowInfoPopUp(const QString& message);
    Q_INVOKABLE void HideBlockBase();

signals:
    void viewChanged();
    void rowsChanged();
    void billChanged();
    void overlayChanged();

protected:
    void OnShown() override;

private:
    Core::Task<void> RunBuild(int generation, bool collection);
    Core::Task<void> RunDelCart(std::vector<std::string> uuids);
    Core::Task<void> RunCheckOut(std::vector<std::string> uuids);
    void ClearRows();
    void Place(SearchContent* row);
    void UpdateUsage();
    QVariantList RowsIn(const QString& section) const;
    std::vector<SearchContent*> Selected() const;

    QPointer<QQuickItem> keywordInput_;
    bool showBought_ = false;
    std::vector<SearchContent*> rows_;
    int generation_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    int selected_ = 0;
    int total_ = 0;
    bool purchasing_ = false, removing_ = false;
    QString installedUsage_, otherUsage_;
    bool otherShown_ = false;
    bool infoPopup_ = false;
    QString infoMessage_;
};

}  // namespace Launcher::Panel
