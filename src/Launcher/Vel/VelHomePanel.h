#pragma once
// The Vel family's home screen: every store of the catalogue as a card.
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Vel/VelPanel.h"
#include "Storefront/StoreRecords.h"

namespace Launcher::Vel {

/// One card of the home list: a store's cover, title, author, company, up to three
/// labels, and its price with a coin or the owned mark. Its buttons buy (the store page
/// with its pay dialog), download the full package of an owned store, and play it; a tap
/// on the picture opens the store page. The panel owns its cards; a download that a card
/// started goes on when the card is gone, and a second tap on it is ignored.
class HomeBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(int storeId READ StoreId NOTIFY changed)
    Q_PROPERTY(bool isPurchased READ IsPurchased NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString author READ Author NOTIFY changed)
    Q_PROPERTY(QString company READ Company NOTIFY changed)
    Q_PROPERTY(QString priceOrPlayText READ PriceOrPlayText NOTIFY changed)
    Q_PROPERTY(QStringList labels READ Labels NOTIFY changed)
    Q_PROPERTY(QString coverUrl READ CoverUrl NOTIFY changed)
    Q_PROPERTY(bool showPlay READ ShowPlay NOTIFY changed)
    Q_PROPERTY(bool showDownload READ ShowDownload NOTIFY changed)
    Q_PROPERTY(bool showPurchase READ ShowPurchase NOTIFY changed)
    Q_PROPERTY(bool downloading READ Downloading NOTIFY changed)

public:
    static constexpr const char* kOwnedText = QT_TRANSLATE_NOOP("HomeBox", "可遊玩正式版");

    explicit HomeBox(QObject* parent = nullptr);
    ~HomeBox() override;

    int StoreId() const { return storeId_; }
    bool IsPurchased() const { return isPurchased_; }
    QString Title() const { return title_; }
    QString Author() const { return author_; }
    QString Company() const { return company_; }
    QString PriceOrPlayText() const { return priceOrPlayText_; }
    QStringList Labels() const { return labels_; }
    QString CoverUrl() const { return coverUrl_; }
    bool ShowPlay() const { return isPurchased_ && fullPackage_; }
    bool ShowDownload() const { return isPurchased_ && !fullPackage_; }
    bool ShowPurchase() const { return !isPurchased_; }
    bool Downloading() const;
    const std::optional<StoreInfo>& Info() const { return storeInfo_; }

    /// Fills the card from a catalogue entry. Fails with Render::Structs::DocumentError
    /// when its texts cannot be read; false, logged, when it has no texts.
    bool Initialize(const Core::Json& gameData, bool isPurchased);
    /// The buttons from the ownership and the full package on the device.
    void UpdateButtonStatus();

    Q_INVOKABLE void OnImageClick();
    Q_INVOKABLE void OnPurchaseButtonClick();
    Q_INVOKABLE void OnDownloadButtonClick();
    Q_INVOKABLE void OnPlayButtonClick();
    /// The cover did not load: logged; the card keeps its placeholder.
    Q_INVOKABLE void OnImageFailed();

signals:
    void changed();

private:
    int storeId_ = 0;
    bool isPurchased_ = false;
    bool fullPackage_ = false;
    Core::Json gameData_;
    std::optional<StoreInfo> storeInfo_;
    QString title_, author_, company_, priceOrPlayText_, coverUrl_;
    QStringList labels_;
    Core::Connection downloaded_;
    Core::Owner tasks_;
};

/// The home screen. Each time it is shown it drops its cards and fetches the catalogue
/// and the user's orders again, then gives each store one card (a store listed twice
/// gets one). A store whose texts cannot be read is skipped, logged, and the rest are
/// shown; a failed fetch keeps the cards made so far, and says why (failure) where the
/// list would stand. A card's download that cannot start or does not complete says why
/// in the screen's message box.
class VelHomePanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY cardsChanged)
    Q_PROPERTY(bool loading READ Loading NOTIFY loadingChanged)
    Q_PROPERTY(QString failure READ Failure NOTIFY loadingChanged)

public:
    explicit VelHomePanel(QQuickItem* parent = nullptr);
    ~VelHomePanel() override;

    QVariantList Cards() const;
    const std::vector<std::unique_ptr<HomeBox>>& Pool() const { return homeBoxPool_; }
    bool Loading() const { return loading_; }
    /// The words for the last fetch's failure; empty when it did not fail.
    QString Failure() const { return failure_; }

    Q_INVOKABLE void RefreshHomePanel();
    Core::Task<void> FetchAndSetupStoreData();
    /// Gives each store of `stores` (a catalogue list) not shown yet a card, kCardsPerFrame
    /// cards a frame of the main clock; `owned` is the user's order list. The cards are
    /// announced by the caller.
    Core::Task<void> SetupStores(Core::Json stores, Core::Json owned);
    static constexpr int kCardsPerFrame = 25;
    void ClearExistingHomeBoxes();
    static bool IsStorePurchased(int storeId, const Core::Json& purchasedStores);

signals:
    void cardsChanged();
    void loadingChanged();

protected:
    void OnShown() override;

private:
    bool loading_ = false;
    QString failure_;
    std::set<int> processedStoreIds_;
    std::vector<std::unique_ptr<HomeBox>> homeBoxPool_;
};

}  // namespace Launcher::Vel
