#pragma once
// The panel family's store page: one game, its purchase, downloads, launch and comments.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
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
    const StoreEntry& Entry() const { return page_->entry; }
    const std::optional<StoreAssetBundleUrlData>& BundleUrlData() const { return page_->bundleUrl; }
    const std::string& CartUUID() const { return page_->cartUuid; }

    // What QML shows.
    int StoreId() const { return page_->storeId; }
    QString Title() const { return page_->title; }
    QString Creator() const;
    QString Introduction() const { return page_->introduction; }
    QStringList Labels() const { return page_->labels; }
    QString LanguageSummary() const { return page_->languageSummary; }
    QString LanguagesText() const;
    QStringList Screenshots() const { return page_->screenshots; }
    QString MainImage() const { return page_->mainImage; }
    QString Rating() const { return page_->rating; }
    QString RatingLevel() const { return page_->ratingLevel; }
    QString GamePrice() const { return QString::number(page_->price); }
    QString Cost() const { return QString::number(-page_->price); }
    QString PlayerCoin() const;
    QString Result() const;
    bool CanAfford() const;
    bool Bought() const { return page_->bought; }
    bool CartKnown() const { return page_->cartKnown; }
    bool InCart() const;
    bool InWishList() const { return page_->wish.has_value(); }
    bool Installed() const { return page_->installed; }
    bool TrialInstalled() const { return page_->trialInstalled; }
    bool CanDownload() const { return page_->bundleUrl.has_value(); }
    bool Purchasing() const { return purchasing_; }
    bool Downloading() const { return followed_.has_value(); }
    bool TrialDownloading() const { return followed_ && followed_->trial; }
    QString DownloadText() const { return followed_ ? followed_->downloadText : QStringLiteral("下載"); }
    QString TrialText() const { return followed_ ? followed_->trialText : QString(); }
    QVariantList Comments() const;
    bool HasOwnComment() const { return page_->myComment.has_value(); }
    bool BlockBase() const { return overlays_.block; }
    bool LanguagePopup() const { return overlays_.language; }
    bool BuyingPopup() const { return overlays_.buying; }
    bool CommentPopup() const { return overlays_.comment; }
    bool InfoPopup() const { return overlays_.info; }
    QString InfoMessage() const { return overlays_.message; }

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
    /// What the page shows of the game it is open on, and what the user has of that game.
    /// Each opening starts a new Page. A step that awaits a reply holds the page it
    /// started on and stops once that is no longer the one shown (`page != page_`): the
    /// reply was for a game shown before, or for an opening that has since been asked
    /// again.
    struct Page {
        StoreEntry entry;
        int storeId = 0;
        std::string storeUuid;
        QString title, introduction, languageSummary, mainImage, rating, ratingLevel = "normal";
        QStringList labels, screenshots;
        int price = 0;

        bool bought = false;
        /// The cart lookup has answered.
        bool cartKnown = false;
        /// The cart row's uuid, or the order's once bought.
        std::string cartUuid;
        std::optional<StoreAssetBundleUrlData> bundleUrl;
        bool installed = false, trialInstalled = false;
        /// This device's wish-list entry of the game.
        std::optional<AddWishlistData> wish;
        /// Children of the panel, deleted when the list is replaced.
        std::vector<CommentRow*> comments;
        std::optional<Comment> myComment;
    };
    using PageRef = std::shared_ptr<Page>;

    /// The download of the game shown that the page follows, with its progress in words.
    struct Followed {
        Render::View::DownloadRequest request;
        bool trial = false;
        Core::Connection progress;
        QString downloadText, trialText;
    };

    /// The sheets over the page (at most one) and the message box above them.
    struct Overlays {
        bool block = false, language = false, buying = false, comment = false, info = false;
        QString message;
    };

    // Opening, the lookups of an opening, and the overlays (StorePanel.cpp).
    /// Shows `store` on a new page; its tags go along only `withTags`.
    void Open(const StoreEntry& store, bool withTags);
    void ApplyStoreStats(const StoreStats& stats);
    void RefreshLooks();
    void DropComments();
    Core::Task<void> RunApplyStoreID(int storeId);
    Core::Task<void> FindCartStore();
    Core::Task<void> FindCartStore_Bought();
    Core::Task<void> GetABUrl();
    void SetOverlays(bool block, bool bill, bool language, bool comment);

    // The user's actions and the download followed (StorePurchases.cpp).
    /// Runs an action the user asked for; its failure is said in the message box.
    void Report(Core::Task<void> task, std::string step);
    void RestoreWishList();
    void CheckDownloadRequestIfExist();
    void Watch(Render::View::DownloadRequest request, bool trial);
    void StopWatching();
    Core::Task<void> RunAddCart();
    Core::Task<void> RunDelCart();
    Core::Task<void> RunSaveGame();
    Core::Task<void> RunPurchase();
    Core::Task<void> RefreshBalance();
    Core::Task<void> RunAddWish();
    Core::Task<void> RunDelWish();
    Core::Task<void> RunWatch(std::shared_ptr<Platform::Net::Transfer> transfer);
    Core::Task<void> RunLaunch(bool isTrial);

    // Comments (StoreComments.cpp).
    Core::Task<void> GetStoreComment();
    Core::Task<void> RunLeaveComment(int vote, std::string text);

    QPointer<Panel> lastPanel_;
    PageRef page_ = std::make_shared<Page>();
    Overlays overlays_;

    // Actions under way: each refuses a second start until the first has ended, also
    // across openings.
    bool purchasing_ = false, cartBusy_ = false, wishBusy_ = false, launching_ = false;
    bool commenting_ = false;
    std::optional<Followed> followed_;
};

/// The rating of a store: "-" while at most 50 have commented, else the share of thumbs
/// up as a whole percentage; its level is "good" from 70 %, "bad" up to 40 %, else "normal".
std::pair<QString, QString> RatingOf(const StoreStats& stats);
/// The supported languages in one line: "A", "A,B", or "A and other 2 languages".
QString LanguageSummaryOf(const std::vector<StoreInfo>& infos);

}  // namespace Launcher::Panel
