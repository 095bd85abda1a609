#pragma once
// The sections of the home page and the store covers they show.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/HomeRecords.h"
#include "Launcher/Panel/StoreEntry.h"

namespace Launcher::Panel {

class HomePanel;

/// A store cover of a home section. It stands for one configuration entry (banner,
/// carousel, the fixed covers of a showcase or tab) or for a store that a condition
/// found, and knows its store once the section's query has answered; a click opens
/// that store's page. Its texts and picture follow the launcher's language, also when
/// one is applied after the page was built. Owned by its section.
class HomeCover : public QObject {
    Q_OBJECT
    Q_PROPERTY(int storeId READ StoreIdOf NOTIFY storeChanged)
    Q_PROPERTY(bool hasStore READ HasStore NOTIFY storeChanged)
    /// The picture: the entry's cover for a banner or carousel, else the store's cover.
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY storeChanged)
    Q_PROPERTY(QString title READ Title NOTIFY storeChanged)
    Q_PROPERTY(QString author READ AuthorName NOTIFY storeChanged)
    /// The price in credits; "" when the cover shows none.
    Q_PROPERTY(QString price READ Price NOTIFY storeChanged)
    /// Of "web", "android", "ios" and "windows", those the store supports.
    Q_PROPERTY(QStringList platforms READ Platforms NOTIFY storeChanged)
    Q_PROPERTY(QString tab READ Tab CONSTANT)

public:
    HomeCover(HomePanel* home, std::optional<UI_GameData> entry, QString tab, bool entryImage, QObject* parent);

    const std::optional<UI_GameData>& Entry() const { return entry_; }
    const std::optional<StoreEntry>& Store() const { return store_; }
    void SetStore(StoreEntry store);

    int StoreIdOf() const;
    bool HasStore() const { return store_.has_value(); }
    QString ImageUrl() const;
    QString Title() const;
    QString AuthorName() const;
    QString Price() const;
    QStringList Platforms() const;
    QString Tab() const { return tab_; }

    /// Opens the store page of this cover's store, with the home page as its back target.
    /// Does nothing until the store is known.
    Q_INVOKABLE void GotoStorePanel();

signals:
    void storeChanged();

private:
    QPointer<HomePanel> home_;
    std::optional<UI_GameData> entry_;
    std::optional<StoreEntry> store_;
    QString tab_;
    bool entryImage_;
    Core::Connection languageApplied_;
};

/// What a home section shows. A banner and a carousel page through wide covers; a
/// showcase shows covers and the stores its conditions find; a classify section is a
/// showcase with tabs; a log section lists articles.
enum class SectionKind { Banner, Carousel, Showcase, Classify, Log };

/// A section of the home page. The home panel makes it from the section's JSON and
/// starts CreateContext, which fetches and shows its content; the section belongs to the
/// panel, and its work is the panel's (dropped with it). A failed query ends the
/// section's content where it stands; the other sections go on.
class HomeSection : public QObject {
    Q_OBJECT
    /// The kind's name ("banner", "carousel", "showcase", "classify" or "log"): the QML
    /// picks its layout by it.
    Q_PROPERTY(QString kind READ Kind CONSTANT)
    Q_PROPERTY(int sortOrder READ SortOrder CONSTANT)
    Q_PROPERTY(QString label READ Label CONSTANT)
    /// False once a section has decided to hide itself.
    Q_PROPERTY(bool shown READ Shown NOTIFY shownChanged)

public:
    HomeSection(HomePanel* home, SectionKind kind, int sortOrder, QString label);

    SectionKind Type() const { return kind_; }
    /// The kind's name, as the QML and the log read it.
    QString Kind() const;
    int SortOrder() const { return sortOrder_; }
    QString Label() const { return label_; }
    bool Shown() const { return shown_; }

    virtual Core::Task<void> CreateContext() = 0;

signals:
    void shownChanged();

protected:
    void Hide();
    HomePanel* Home() const { return home_; }

private:
    QPointer<HomePanel> home_;
    SectionKind kind_;
    int sortOrder_;
    QString label_;
    bool shown_ = true;
};

/// A banner or a carousel: one wide cover per entry with a cover path, paged one at a
/// time. The covers get their stores from one query of the entries' ids, matched by id.
class BannerSection : public HomeSection {
    Q_OBJECT
    Q_PROPERTY(QVariantList covers READ Covers NOTIFY coversChanged)
    Q_PROPERTY(int pageIndex READ PageIndex WRITE SetPageIndex NOTIFY pageIndexChanged)

public:
    BannerSection(HomePanel* home, SectionKind kind, const GameDataRoot& section);

    QVariantList Covers() const;
    const std::vector<HomeCover*>& CoverList() const { return covers_; }
    int PageIndex() const { return pageIndex_; }
    void SetPageIndex(int index);

    Core::Task<void> CreateContext() override;
    /// The next page, after the last the first; the previous, before the first the last.
    Q_INVOKABLE void GotoNextPage();
    Q_INVOKABLE void GotoPrevPage();

signals:
    void coversChanged();
    void pageIndexChanged();

private:
    std::vector<UI_GameData> entries_;
    std::vector<HomeCover*> covers_;
    int pageIndex_ = 0;
};

/// A showcase (a grid of covers, two to a row) or a classify section (tabs, each with
/// its covers). A showcase is one unnamed tab. A tab shows its fixed stores, then the
/// stores that the condition of its last condition entry finds; a classify tab leaves
/// out stores that the section already shows as fixed covers, and a showcase whose
/// condition finds nothing hides itself.
class ShowcaseSection : public HomeSection {
    Q_OBJECT
    Q_PROPERTY(QStringList tabs READ Tabs CONSTANT)
    Q_PROPERTY(QString currentTab READ CurrentTab NOTIFY currentTabChanged)
    /// The covers of the current tab, in order.
    Q_PROPERTY(QVariantList covers READ Covers NOTIFY coversChanged)
    /// Rows of two covers that the current tab fills (an odd cover takes a row of its own).
    Q_PROPERTY(int rows READ Rows NOTIFY coversChanged)

public:
    struct Tab {
        QString name;
        std::vector<UI_GameData> entries;
        /// The raw conditions of the condition entries, in order.
        std::vector<Core::Json> conditions;
    };
    ShowcaseSection(HomePanel* home, SectionKind kind, int sortOrder, QString label, std::vector<Tab> tabs);

    QStringList Tabs() const;
    QString CurrentTab() const { return current_; }
    QVariantList Covers() const;
    int Rows() const;

    Core::Task<void> CreateContext() override;
    /// Shows the covers of the tab of that name (tabs of one name show together).
    Q_INVOKABLE void ShowTargetClass(const QString& className);

signals:
    void currentTabChanged();
    void coversChanged();

private:
    Core::Task<void> BuildTab(const Tab& tab);
    bool Shows(int storeId) const;

    std::vector<Tab> tabs_;
    std::vector<HomeCover*> covers_;
    QString current_;
};

/// A row of news: one article, on the home page (dated by its publication, in local
/// time) or in the news search (dated by its creation, as received).
class LogRow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString date READ Date CONSTANT)
    Q_PROPERTY(QString description READ Description CONSTANT)
    Q_PROPERTY(QString category READ CategoryText NOTIFY shownChanged)
    /// Rows alternate dark and light by their place among the rows shown.
    Q_PROPERTY(bool dark READ Dark NOTIFY shownChanged)
    /// Why the article's page did not open; "" until an opening fails.
    Q_PROPERTY(QString openFailure READ OpenFailure NOTIFY shownChanged)

public:
    LogRow(ArticleContentData article, bool searched, QObject* parent);

    const ArticleContentData& Article() const { return article_; }
    QString Title() const;
    QString Date() const;
    QString Description() const;
    QString CategoryText() const { return categoryText_; }
    bool Dark() const { return dark_; }
    QString OpenFailure() const { return openFailure_; }

    /// The category the configuration files the article under ("" when none).
    std::string category;
    void SetShown(QString categoryText, bool dark);

    /// Opens the article's page in the system browser; when it cannot, the row says so.
    Q_INVOKABLE void OpenArticle();

signals:
    void shownChanged();

private:
    ArticleContentData article_;
    bool searched_;
    QString categoryText_;
    bool dark_ = true;
    QString openFailure_;
};

/// The home page's news: category buttons over the rows of the articles that the
/// configuration names, as the server returns them. No category is chosen at first.
class LogSection : public HomeSection {
    Q_OBJECT
    Q_PROPERTY(QStringList categories READ Categories CONSTANT)
    Q_PROPERTY(QString currentCategory READ CurrentCategory NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    LogSection(HomePanel* home, const GameDataRoot_Log& section);

    QStringList Categories() const;
    QString CurrentCategory() const { return current_; }
    QVariantList Rows() const;

    Core::Task<void> CreateContext() override;
    /// Shows the rows of that category only.
    Q_INVOKABLE void ShowTargetCategory(const QString& targetCategory);

signals:
    void rowsChanged();

private:
    GameDataRoot_Log section_;
    std::vector<LogRow*> rows_;
    QString current_;
    bool filtered_ = false;
};

}  // namespace Launcher::Panel
