#pragma once
// The Vel family's owned-games screen: one card per game the user has bought.
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Vel/VelPanel.h"
#include "Storefront/StoreRecords.h"

namespace Launcher::Vel {

/// A card of an owned game: cover, title, author, company, last update and edition,
/// with download (the full package), play, delete (after a confirmation) and a tap that
/// opens the store page. A download it started goes on when the card is hidden, and a
/// second tap on it is ignored.
class ShopBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(int storeId READ StoreId NOTIFY changed)
    Q_PROPERTY(bool active READ Active NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString author READ Author NOTIFY changed)
    Q_PROPERTY(QString company READ Company NOTIFY changed)
    Q_PROPERTY(QString lastUpdated READ LastUpdated NOTIFY changed)
    Q_PROPERTY(QString trialOrOfficial READ TrialOrOfficial NOTIFY changed)
    Q_PROPERTY(QString coverUrl READ CoverUrl NOTIFY changed)
    Q_PROPERTY(bool showDownload READ ShowDownload NOTIFY changed)
    Q_PROPERTY(bool showPlay READ ShowPlay NOTIFY changed)
    Q_PROPERTY(bool downloading READ Downloading NOTIFY changed)
    Q_PROPERTY(bool confirmDeleteShown READ ConfirmDeleteShown NOTIFY changed)

public:
    explicit ShopBox(QObject* parent = nullptr);
    ~ShopBox() override;

    int StoreId() const { return storeId_; }
    bool Active() const { return active_; }
    void SetActive(bool active);
    QString Title() const { return title_; }
    QString Author() const { return author_; }
    QString Company() const { return company_; }
    QString LastUpdated() const { return lastUpdated_; }
    QString TrialOrOfficial() const { return QCoreApplication::translate("ShopBox", "正式版"); }
    QString CoverUrl() const { return coverUrl_; }
    bool ShowDownload() const { return !exists_; }
    bool ShowPlay() const { return exists_; }
    bool Downloading() const;
    bool ConfirmDeleteShown() const { return confirmDelete_; }

    /// Fills the card; false, logged, for a store without texts. Fails with
    /// Render::Structs::DocumentError when its texts cannot be read.
    bool Initialize(const Core::Json& store, bool isPurchased);
    void UpdateButtons(int storeId);

    Q_INVOKABLE void OnDownloadButtonClick();
    Q_INVOKABLE void OnPlayButtonClick();
    Q_INVOKABLE void OnDeleteButtonClick();
    Q_INVOKABLE void ConfirmDelete(bool confirm);
    Q_INVOKABLE void OnImageClick();
    /// The cover did not load: its path is logged; the card keeps its placeholder.
    Q_INVOKABLE void OnImageFailed();
    /// Deletes the full package; its download record stays.
    void DeleteAssetBundle();

signals:
    void changed();

private:
    int storeId_ = 0;
    bool active_ = false;
    bool exists_ = false;
    bool confirmDelete_ = false;
    Core::Json gameData_;
    std::optional<StoreInfo> storeInfo_;
    QString title_, author_, company_, lastUpdated_, coverUrl_;
    std::string coverPath_;
    Core::Connection downloaded_;
    Core::Owner tasks_;
};

/// The owned-games screen. Each time it is shown it hides its cards and fetches the
/// user's orders and their stores again, placing one card per store (the stores'
/// "uuid" keys them) one frame at a time; hidden cards are reused. The first show after
/// a logout drops every card. A store that cannot be read is skipped, logged. A failed
/// fetch says why (failure) where the list would stand; a card's download that cannot
/// start or does not complete says why in the screen's message box.
class VelGamePanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY cardsChanged)
    Q_PROPERTY(QString failure READ Failure NOTIFY cardsChanged)

public:
    /// Set by the logout: the next show starts from no cards.
    static inline bool UserLoggedOut = false;

    explicit VelGamePanel(QQuickItem* parent = nullptr);
    ~VelGamePanel() override;

    QVariantList Cards() const;
    /// The words for the last fetch's failure; empty when it did not fail.
    QString Failure() const { return failure_; }
    const std::vector<std::unique_ptr<ShopBox>>& Pool() const { return shopBoxPool_; }

    Core::Task<void> FetchPurchasedShopsCoroutine();
    void ClearExistingShopBoxes();
    void ClearExistingShopBoxesLogOut();
    void UpdateShopBoxStatus(int storeId);
    /// The card key of a store: its "uuid" in lower case, "null" without one.
    static std::string CardKey(const Core::Json& store);

signals:
    void cardsChanged();

protected:
    void OnShown() override;

private:
    void FetchAndSetupPurchasedShops();
    ShopBox* GetPooledShopBox();
    Core::Task<void> CreateShopBoxes(Core::Json stores);

    QString failure_;
    std::set<std::string> processedShopIds_;
    std::vector<std::unique_ptr<ShopBox>> shopBoxPool_;
    Core::Connection downloaded_;
};

}  // namespace Launcher::Vel
