#pragma once
// The list entry of one store in the search results, the cart and the collection.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Shared/Screen.h"
#include "Launcher/Panel/StoreEntry.h"
#include "Storefront/Download.h"

namespace Launcher::Panel {

class Panel;
class PanelManager;

/// One store of a list. The panel that makes it fills it with the store's records; the
/// entry then fetches the store's package addresses, follows a running download of its
/// full package, and offers the store's actions: open its page, the cart, download with
/// progress, and play. Play is offered only while the full package is on the device.
///
/// Entries are rebuilt on every refresh of their panel: an entry owns its steps, and a
/// step still waiting when the entry goes ends without touching anything. A failed
/// request is logged and leaves the entry as it was; a cart action or a download also says
/// why on the row.
class SearchContent : public QObject {
    Q_OBJECT
    Q_PROPERTY(int storeId READ StoreIdOf CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString introduction READ Introduction NOTIFY textsChanged)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY textsChanged)
    Q_PROPERTY(QStringList labels READ Labels NOTIFY textsChanged)
    Q_PROPERTY(QStringList platforms READ Platforms CONSTANT)
    Q_PROPERTY(QString price READ PriceText CONSTANT)
    /// The one action offered: "save" (download), "cart" (add to the cart), "play",
    /// "gotoCart", or "" while none is chosen.
    Q_PROPERTY(QString action READ Action NOTIFY actionChanged)
    Q_PROPERTY(bool downloading READ Downloading NOTIFY downloadChanged)
    /// The full package's address is known, so a download can start.
    Q_PROPERTY(bool canDownload READ CanDownload NOTIFY downloadChanged)
    /// The share downloaded, 0 to 1, and as text (".5%").
    Q_PROPERTY(double progress READ Progress NOTIFY downloadChanged)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY downloadChanged)
    /// Cart rows carry a selection mark that the bill adds up.
    Q_PROPERTY(bool selectable READ Selectable CONSTANT)
    Q_PROPERTY(bool selected READ Selected NOTIFY selectedChanged)
    /// "installed" or "installable" in the collection; "" elsewhere.
    Q_PROPERTY(QString section READ Section NOTIFY actionChanged)
    /// A row of the cart that can be taken out of it (DelCartStore).
    Q_PROPERTY(bool removable READ Removable NOTIFY actionChanged)
    /// The trial package is on the device and the full one is not: the trial can be played.
    Q_PROPERTY(bool trialPlayable READ TrialPlayable NOTIFY actionChanged)
    /// Why the cart action or download last asked for did not happen; "" once another is
    /// asked for.
    Q_PROPERTY(QString failure READ Failure NOTIFY failureChanged)

public:
    /// `owner` is the panel that lists the entry; `uuid` the cart row's or order's uuid.
    SearchContent(StoreEntry store, Panel* owner, std::string uuid, bool selectable, QObject* parent);
    ~SearchContent() override;

    const StoreEntry& Store() const { return store_; }
    const std::string& Uuid() const { return uuid_; }
    int StoreIdOf() const;
    QString Title() const;
    QString Introduction() const;
    QString ImageUrl() const;
    QStringList Labels() const;
    QStringList Platforms() const;
    int Price() const { return store_.FirstPrice(); }
    QString PriceText() const;
    QString Action() const { return action_; }
    bool Downloading() const { return watched_.has_value(); }
    bool CanDownload() const { return bundleUrl_ && !bundleUrl_->official_app.url.Str().empty(); }
    double Progress() const;
    QString ProgressText() const;
    bool Selectable() const { return selectable_; }
    bool Selected() const { return selected_; }
    QString Section() const { return section_; }
    bool Removable() const { return selectable_ && !uuid_.empty() && section_.isEmpty() && action_ != "cart"; }
    bool TrialPlayable() const;
    QString Failure() const { return failure_; }
    const std::optional<StoreAssetBundleUrlData>& BundleUrlData() const { return bundleUrl_; }

    void SetSection(QString section);
    /// The looks: exactly one action button.
    void ShowPlayBtn() { SetAction("play"); }
    void ShowCartBtn() { SetAction("cart"); }
    void ShowGotoCartBtn() { SetAction("gotoCart"); }
    void ShowSaveBtn() { SetAction("save"); }
    /// Play when the full package is installed, else download.
    void ShowPlayOrInstallBtn();
    /// A package may have come or gone while the row was out of sight (a trial downloaded
    /// on the store page): what the row offers is read again.
    void PackagesChanged() { emit actionChanged(); }

    /// Starts the entry's own steps: the package addresses and the adoption of a running
    /// download. The panel calls it once the entry is filled.
    void Start();

    Q_INVOKABLE void ToggleSelected();
    Q_INVOKABLE void GotoStorePanel();
    Q_INVOKABLE void AddCartStore();
    Q_INVOKABLE void DelCartStore();
    /// Downloads the full package (the save button).
    Q_INVOKABLE void SaveGame() { StartDownloadAB(); }
    /// Both select the cart and collection's entry of the bottom bar.
    Q_INVOKABLE void GotoCartPanel();
    Q_INVOKABLE void ShowAsBoughtContent() { GotoCartPanel(); }
    Q_INVOKABLE void StartDownloadAB();
    Q_INVOKABLE void LaunchGame(bool isTrial);
    /// Searches the catalogue for a label of this store.
    Q_INVOKABLE void SearchLabel(const QString& label);

    Core::Task<void> GetABUrl();
    void CheckDownloadRequestIfExist();

signals:
    /// The store's texts and cover, picked for the launcher's language, changed with it.
    void textsChanged();
    void actionChanged();
    void downloadChanged();
    void selectedChanged();
    void failureChanged();
    /// A download of this entry's package has finished and the package is in place.
    void downloaded();

private:
    void SetAction(QString action);
    void SetFailure(QString words);
    /// Runs a step that the user asked for: the row says why it failed.
    void RunAsked(Core::Task<void> task, std::string step);
    PanelManager* Manager() const;
    Core::Task<void> RunAddCart();
    Core::Task<void> RunDelCart();
    Core::Task<void> RunWatch(std::shared_ptr<Platform::Net::Transfer> transfer);
    Core::Task<void> RunLaunch(bool isTrial);

    StoreEntry store_;
    QPointer<Panel> owner_;
    std::string uuid_;
    bool selectable_;
    bool selected_ = false;
    QString action_;
    QString section_;
    std::optional<StoreAssetBundleUrlData> bundleUrl_;
    std::optional<Render::View::DownloadRequest> watched_;
    Core::Connection progress_;
    Core::Connection languageApplied_;
    bool busy_ = false;
    QString failure_;
    Shared::Steps tasks_;
};

}  // namespace Launcher::Panel
