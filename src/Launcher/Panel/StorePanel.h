#pragma once
// The panel family's store page: one game, its purchase, downloads, launch and comments.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Panel/StoreEntry.h"
#include "Storefront/Download.h"

namespace Launcher::Panel {

/// A comment of the store's comment list as the server sends it.
struct Comment {
    Render::Structs::Text uuid;
    int store_id = 0;
    int vote = 0;
    Render::Structs::Text comment;
    Render::Structs::Text created_at;
    Author user;

    template <class V>
    static void Fields(V&& field) {
        field("uuid", &Comment::uuid);
        field("store_id", &Comment::store_id);
        field("vote", &Comment::vote);
        field("comment", &Comment::comment);
        field("created_at", &Comment::created_at);
        field("user", &Comment::user);
    }
};

/// A row of the comment list.
class CommentRow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString nickname READ Nickname CONSTANT)
    /// 1 thumb up, -1 thumb down; anything else shows neither.
    Q_PROPERTY(int vote READ Vote CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)
    /// "" when the writer shows no avatar.
    Q_PROPERTY(QString avatarUrl READ AvatarUrl CONSTANT)
    Q_PROPERTY(bool own READ Own CONSTANT)

public:
    CommentRow(Comment comment, bool own, QObject* parent);
    const Comment& Data() const { return comment_; }
    QString Nickname() const;
    int Vote() const { return comment_.vote; }
    QString Text() const;
    QString AvatarUrl() const;
    bool Own() const { return own_; }

private:
    Comment comment_;
    bool own_;
};

/// One entry of the wish list as this device remembers it.
struct AddWishlistData {
    Render::Structs::Text uuid;
    int store_id = 0;

    template <class V>
    static void Fields(V&& field) {
        field("uuid", &AddWishlistData::uuid);
        field("store_id", &AddWishlistData::store_id);
    }
};

/// The store page. One page serves every game: opening a game (from a list that holds
/// its records, or by store id) replaces everything it shows, and any reply that arrives
/// for the game shown before is dropped. The page then learns whether the user has the
/// game in the cart or owns it, where its packages are, and its comments.
///
/// The looks follow that state: a game not owned offers the buy bar, the cart control,
/// the wish list and the trial (download or play); an owned game offers download or
/// play of the full package and the comment form. Play is offered only while the
/// package file is there. A failed action changes nothing and says why in the message
/// box; the other messages the page shows are its own texts.
///
/// Downloads outlive the page (Shared::StartPackageDownload); the page follows the one
/// of the game shown. "SavedWishList" (tamper-evident store) keeps the wish-list entries
/// that this device added.
class StorePanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(int storeId READ StoreId NOTIFY pageChanged)
    Q_PROPERTY(QString title READ Title NOTIFY pageChanged)
    Q_PROPERTY(QString creator READ Creator NOTIFY pageChanged)
    Q_PROPERTY(QString introduction READ Introduction NOTIFY pageChanged)
    Q_PROPERTY(QStringList labels READ Labels NOTIFY pageChanged)
    Q_PROPERTY(QString languageSummary READ LanguageSummary NOTIFY pageChanged)
    Q_PROPERTY(QString languagesText READ LanguagesText NOTIFY pageChanged)
    Q_PROPERTY(QStringList screenshots READ Screenshots NOTIFY pageChanged)
    Q_PROPERTY(QString mainImage READ MainImage NOTIFY mainImageChanged)
    Q_PROPERTY(QString rating READ Rating NOTIFY pageChanged)
    /// "good", "normal" or "bad"; "normal" while too few have voted.
    Q_PROPERTY(QString ratingLevel READ RatingLevel NOTIFY pageChanged)

    Q_PROPERTY(QString gamePrice READ GamePrice NOTIFY priceChanged)
    Q_PROPERTY(QString cost READ Cost NOTIFY priceChanged)
    Q_PROPERTY(QString playerCoin READ PlayerCoin NOTIFY priceChanged)
    Q_PROPERTY(QString result READ Result NOTIFY priceChanged)
    /// The balance covers the price: buy is offered, else a top-up.
    Q_PROPERTY(bool canAfford READ CanAfford NOTIFY priceChanged)

    Q_PROPERTY(bool bought READ Bought NOTIFY stateChanged)
    Q_PROPERTY(bool cartKnown READ CartKnown NOTIFY stateChanged)
    Q_PROPERTY(bool inCart READ InCart NOTIFY stateChanged)
    Q_PROPERTY(bool inWishList READ InWishList NOTIFY stateChanged)
    Q_PROPERTY(bool installed READ Installed NOTIFY stateChanged)
    Q_PROPERTY(bool trialInstalled READ TrialInstalled NOTIFY stateChanged)
    Q_PROPERTY(bool canDownload READ CanDownload NOTIFY stateChanged)
    Q_PROPERTY(bool purchasing READ Purchasing NOTIFY stateChanged)
    Q_PROPERTY(bool downloading READ Downloading NOTIFY downloadChanged)
    Q_PROPERTY(bool trialDownloading READ TrialDownloading NOTIFY downloadChanged)
    Q_PROPERTY(QString downloadText READ DownloadText NOTIFY downloadChanged)
    Q_PROPERTY(QString trialText READ TrialText NOTIFY downloadChanged)

    Q_PROPERTY(QVariantList comments READ Comments NOTIFY commentsChanged)
    Q_PROPERTY(bool hasOwnComment READ HasOwnComment NOTIFY commentsChanged)

    Q_PROPERTY(bool blockBase READ BlockBase NOTIFY overlayChanged)
    Q_PROPERTY(bool languagePopup READ LanguagePopup NOTIFY overlayChanged)
    Q_PROPERTY(bool buyingPopup READ BuyingPopup NOTIFY overlayChanged)
    Q_PROPERTY(bool commentPopup READ CommentPopup NOTIFY overlayChanged)
    Q_PROPERTY(bool infoPopup READ InfoPopup NOTIFY overlayChanged)
    Q_PROPERTY(QString infoMessage READ InfoMessage NOTIFY overlayChanged)

public:
    explicit StorePanel(QQuickItem* parent = nullptr);
    ~StorePanel() override;

    // Opening.
    /// Shows a store whose records a list already holds; `back` is where the back button
    /// returns. The tags go along only from the home page.
    void OpenFrom(const StoreEntry& store, Panel* back, bool withTags);
    /// Opens the store of that id (the return from a game).
    void ApplyStoreID(int storeId);
    void Restore(const RestoreDetails& details) override;
    void SetLastPanel(Panel* panel) { lastPanel_ = panel; }
    const StoreEntry& Entry() const { return entry_; }
    const std::optional<StoreAssetBundleUrlData>& BundleUrlData() const { return bundleUrl_; }
    const std::string& CartUUID() const { return cartUUID_; }

    // What QML shows.
    int StoreId() const { return storeId_; }
    QString Title() const { return title_; }
    QString Creator() const;
    QString Introduction() const { return introduction_; }
    QStringList Labels() const { return labels_; }
    QString LanguageSummary() const { return languageSummary_; }
    QString LanguagesText() const;
    QStringList Screenshots() const { return screenshots_; }
    QString MainImage() const { return mainImage_; }
    QString Rating() const { return rating_; }
    QString RatingLevel() const { return ratingLevel_; }
    QString GamePrice() const { return QString::number(price_); }
    QString Cost() const { return QString::number(-price_); }
    QString PlayerCoin() const;
    QString Result() const;
    bool CanAfford() const;
    bool Bought() const { return bought_; }
    bool CartKnown() const { return cartKnown_; }
    bool InCart() const;
    bool InWishList() const { return currentWish_.has_value(); }
    bool Installed() const { return installed_; }
    bool TrialInstalled() const { return trialInstalled_; }
    bool CanDownload() const { return bundleUrl_.has_value(); }
    bool Purchasing() const { return purchasing_; }
    bool Downloading() const { return watched_.has_value(); }
    bool TrialDownloading() const { return watched_ && watchedTrial_; }
    QString DownloadText() const { return downloadText_; }
    QString TrialText() const { return trialText_; }
    QVariantList Comments() const;
    bool HasOwnComment() const { return myComment_.has_value(); }
    bool BlockBase() const { return blockBase_; }
    bool LanguagePopup() const { return languagePopup_; }
    bool BuyingPopup() const { return buyingPopup_; }
    bool CommentPopup() const { return commentPopup_; }
    bool InfoPopup() const { return infoPopup_; }
    QString InfoMessage() const { return infoMessage_; }

    // Operations bound to the page's controls.
    Q_INVOKABLE void BackToLastPanel();
    Q_INVOKABLE void ApplyPreview(const QString& image);
    Q_INVOKABLE void AddCartStore();
    Q_INVOKABLE void DelCartStore();
    /// Puts the game into the cart, reporting only to the log: the page keeps its look.
    Q_INVOKABLE void SaveGame();
    Q_INVOKABLE void AddCartAndCheckOut();
    Q_INVOKABLE void AddWishList();
    Q_INVOKABLE void DelWishList();
    Q_INVOKABLE void DownloadAssetBundle();
    Q_INVOKABLE void LaunchGame(bool isTrial);
    /// Opens the add-credit panel (the balance is short).
    Q_INVOKABLE void OpenAddCredit();
    Q_INVOKABLE void ShowSupportedLan();
    Q_INVOKABLE void HideBlockBase();
    Q_INVOKABLE void ShowBuyingPopup();
    Q_INVOKABLE void HideBuyingPopup();
    Q_INVOKABLE void ShowInfoPopUp(const QString& message);
    /// Closes the message; the overlay under it stays.
    Q_INVOKABLE void HideInfoPopUp();
    Q_INVOKABLE void ShowLeaveCommentPanel();
    /// Sends the comment form: exactly one thumb must be chosen.
    Q_INVOKABLE void LeaveComment(bool thumbUp, bool thumbDown, const QString& text);

    // The page's steps, public for the screens that start them and for tests.
    Core::Task<void> FindCartStore(int epoch);
    Core::Task<void> FindCartStore_Bought(int epoch);
    Core::Task<void> GetABUrl(int epoch);
    Core::Task<void> GetStoreComment(int epoch);

signals:
    void pageChanged();
    void mainImageChanged();
    void priceChanged();
    void stateChanged();
    void downloadChanged();
    void commentsChanged();
    void overlayChanged();

protected:
    void OnShown() override;

private:
    void ApplyStoreInfo(const std::vector<StoreInfo>& infos);
    void ApplyStorePrices(const std::vector<StorePrice>& prices);
    void ApplyStoreStats(const StoreStats& stats);
    void RefreshLooks();
    void RestoreWishList();
    void CheckDownloadRequestIfExist();
    void Watch(Render::View::DownloadRequest request, bool trial);
    void StopWatching();
    void SetOverlays(bool block, bool bill, bool language, bool comment);
    /// Runs an action the user asked for; its failure is said in the message box.
    void Report(Core::Task<void> task, std::string step);
    Core::Task<void> RunApplyStoreID(int storeId, int epoch);
    Core::Task<void> RunAddCart(int epoch);
    Core::Task<void> RunDelCart(int epoch);
    Core::Task<void> RunSaveGame();
    Core::Task<void> RunPurchase(int epoch);
    Core::Task<void> RunAddWish(int epoch);
    Core::Task<void> RunDelWish(int epoch);
    Core::Task<void> RunWatch(int epoch, std::shared_ptr<Platform::Net::Transfer> transfer);
    Core::Task<void> RunLaunch(bool isTrial);
    Core::Task<void> RunLeaveComment(int epoch, int vote, std::string text);
    Core::Task<void> RefreshBalance();

    QPointer<Panel> lastPanel_;
    int epoch_ = 0;
    StoreEntry entry_;
    int storeId_ = 0;
    std::string storeUuid_;
    QString title_, introduction_, languageSummary_, mainImage_, rating_, ratingLevel_ = "normal";
    QStringList labels_, screenshots_;
    int price_ = 0;
    bool bought_ = false;
    bool cartKnown_ = false;
    std::string cartUUID_;
    std::optional<StoreAssetBundleUrlData> bundleUrl_;
    bool installed_ = false, trialInstalled_ = false;
    bool purchasing_ = false, cartBusy_ = false, wishBusy_ = false, launching_ = false, commenting_ = false;
    std::optional<Render::View::DownloadRequest> watched_;
    bool watchedTrial_ = false;
    Core::Connection progress_;
    QString downloadText_ = QStringLiteral("下載"), trialText_;
    std::vector<AddWishlistData> wishes_;
    std::optional<AddWishlistData> currentWish_;
    std::vector<CommentRow*> comments_;
    std::optional<Comment> myComment_;
    bool blockBase_ = false, languagePopup_ = false, buyingPopup_ = false, commentPopup_ = false, infoPopup_ = false;
    QString infoMessage_;
};

/// The rating of a store: "-" while at most 50 have commented, else the share of thumbs
/// up as a whole percentage; its level is "good" from 70 %, "bad" up to 40 %, else "normal".
std::pair<QString, QString> RatingOf(const StoreStats& stats);
/// The supported languages in one line: "A", "A,B", or "A and other 2 languages".
QString LanguageSummaryOf(const std::vector<StoreInfo>& infos);

}  // namespace Launcher::Panel
