/*
 * Checks the home page as it is built from the store's configuration: which sections appear, what
 * their covers show and where the covers lead. Further tests cover logging out from the home menu,
 * searching the news and splitting search words. HomePanel holds the sections in order, and each
 * section holds covers that are tied to stores. The window tests sign in first and then read the
 * panel's objects, and the visual items too where layout or visibility matters.
 */
#include <QSignalSpy>

#include <functional>
#include <set>

#include "Launcher/Panel/HomeSection.h"
#include "Launcher/Panel/NewsPanel.h"
#include "Launcher/Panel/SearchPanel.h"
#include "Render/Utils/Json.h"
#include "StoreFixture.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::BannerSection;
using ::Launcher::Panel::HomeCover;
using ::Launcher::Panel::ShowcaseSection;

using HomePage = Shop;

// Returns the first section of the given kind, or null when there is none or when it is not a T.
// Callers assert the result before using it.
template <class T>
T* SectionOf(::Launcher::Panel::HomePanel& home, const QString& kind) {
    for (auto* section : home.SectionList()) {
        if (section->Kind() == kind) return qobject_cast<T*>(section);
    }
    return nullptr;
}

TEST_F(HomePage, EveryTextOfACoverCardStaysOnItsCard) {
    SignedIn(0);
    std::vector<QQuickItem*> cards;
    // Collects the items that carry a cover with a store and are really on show. Items that are
    // hidden or have no width are left out, since they have no edge to measure against.
    std::function<void(QQuickItem*)> findCards = [&](QQuickItem* item) {
        auto* cover = qvariant_cast<HomeCover*>(item->property("cover"));
        if (cover && cover->HasStore() && item->isVisible() && item->width() > 0) cards.push_back(item);
        for (QQuickItem* child : item->childItems()) findCards(child);
    };
    findCards(Find("HomePanel"));
    ASSERT_FALSE(cards.empty());
    int platforms = 0;
    for (QQuickItem* card : cards) {
        auto* cover = qvariant_cast<HomeCover*>(card->property("cover"));
        if (!cover->Platforms().isEmpty()) ++platforms;
        std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
            // Stops at a hidden item without visiting its children, because they are not shown
            // either.
            if (!item->isVisible()) return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                // The text's box is mapped into the card's coordinates, so the offsets of all
                // items in between count. Half a pixel is allowed for fractional layout: on a card
                // 200 wide, a right edge at 200.5 still passes.
                const QRectF shown = item->mapRectToItem(card, QRectF(0, 0, item->width(), item->height()));
                EXPECT_LE(shown.right(), card->width() + 0.5)
                    << '"' << item->property("text").toString().toStdString() << "\" runs past the card of "
                    << cover->Title().toStdString();
            }
            for (QQuickItem* child : item->childItems()) check(child);
        };
        check(card);
    }
    // If no card had platforms, the loop above would pass without having measured that kind of
    // text.
    EXPECT_GT(platforms, 0) << "no card shows its platforms";
}

TEST_F(HomePage, TheConfiguredSectionsStackInTheirOrderAndEachCoverShowsItsOwnStore) {
    SignedIn(0);
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    QStringList kinds;
    for (auto* section : Home().SectionList()) kinds << section->Kind();
    // The news section is off unless the scene asks for it.
    EXPECT_EQ(kinds, QStringList({"banner", "carousel", "showcase", "classify"}));
    Snap("home");

    auto* banner = SectionOf<BannerSection>(Home(), "banner");
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->CoverList().size(), 3u);
    for (HomeCover* cover : banner->CoverList()) {
        ASSERT_TRUE(cover->HasStore());
        EXPECT_EQ(cover->Store()->StoreId(), cover->Entry()->id);
        EXPECT_FALSE(cover->Title().isEmpty());
    }
    // Paging wraps at both ends: with three covers, going back from the first page lands on index
    // 2, and going forward from there returns to 0.
    banner->GotoPrevPage();
    EXPECT_EQ(banner->PageIndex(), 2);
    banner->GotoNextPage();
    EXPECT_EQ(banner->PageIndex(), 0);

    // A fixed cover opens its own store's page, and the page goes back home.
    HomeCover* second = banner->CoverList()[1];
    second->GotoStorePanel();
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "StorePanel");
    // Title and id are compared with the second cover, not the first, so a page that opened the
    // first store regardless would be noticed.
    EXPECT_EQ(Page().StoreId(), second->Entry()->id);
    EXPECT_EQ(Page().Title(), second->Title());
    Page().BackToLastPanel();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

TEST_F(HomePage, AClassifyTabShowsItsStoresOnceAndTheShowcaseFillsWholeRows) {
    SignedIn(0);
    auto* classify = SectionOf<ShowcaseSection>(Home(), "classify");
    ASSERT_NE(classify, nullptr);
    EXPECT_EQ(classify->CurrentTab(), classify->Tabs().front());
    for (const QString& tab : classify->Tabs()) {
        SCOPED_TRACE(tab.toStdString());
        // The tab has to be switched before Covers() is read, as the list holds the covers of the
        // current tab.
        classify->ShowTargetClass(tab);
        std::set<int> ids;
        for (const QVariant& item : classify->Covers()) {
            auto* cover = qobject_cast<HomeCover*>(item.value<QObject*>());
            EXPECT_EQ(cover->Tab(), tab);
            // Inserting into a set reports false for an id it already holds, which is how a store
            // listed twice shows up.
            EXPECT_TRUE(ids.insert(cover->StoreIdOf()).second) << "store " << cover->StoreIdOf() << " twice";
        }
        // A tab without covers would skip the inner loop and pass unchecked.
        EXPECT_FALSE(ids.empty());
    }

    auto* showcase = SectionOf<ShowcaseSection>(Home(), "showcase");
    ASSERT_NE(showcase, nullptr);
    const int covers = static_cast<int>(showcase->Covers().size());
    EXPECT_GT(covers, 0);
    // Two covers to a row, rounded up by integer division: 4 covers give 5 / 2 = 2 rows, and 5
    // covers give 6 / 2 = 3.
    EXPECT_EQ(showcase->Rows(), (covers + 1) / 2);
}

TEST_F(HomePage, SectionsBuiltBeforeOneThatCannotBeReadStayAndLoad) {
    SignedIn(0);
    // Running Init again adds to the sections already there, so the result is compared with this
    // count and not with a fixed number.
    const size_t before = Home().SectionList().size();
    // The second section's label is no text: the page ends there, after the first.
    const Core::Json reply = Core::Json::parse(R"({"code": 0, "data": {"findClassify": {"list": [{"value": {"list": [
        {"key": "extra-banner", "sortOrder": 9, "list": [{"id": 2, "src": "/covers/2.png", "type": "default"}]},
        {"key": "broken-classify", "name": {"not": "a text"}},
        {"key": "late-banner", "list": []}]}}]}}})");
    // Status 200 with a body replaces one reply on this path and no more. Later requests reach the
    // store as usual, which the new banner needs to load its content.
    server_->Fault({{"mode", "status"}, {"status", 200}, {"count", 1}, {"path", "/edge"}, {"body", reply.dump()}});
    // The spy is connected before Init is started, or a signal sent early would be missed.
    QSignalSpy announced(&Home(), &::Launcher::Panel::HomePanel::sectionsChanged);
    Home().Spawn(Home().Init(), "the home page again");
    Settle();
    // Exactly one section is added: the banner before the unreadable entry stays, and the one
    // after it is never built.
    ASSERT_EQ(Home().SectionList().size(), before + 1);
    EXPECT_GE(announced.count(), 1) << "the section is not shown";
    auto* banner = qobject_cast<BannerSection*>(Home().SectionList().back());
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->CoverList().size(), 1u);
    EXPECT_TRUE(banner->CoverList().front()->HasStore()) << "its content never loaded";
    Snap("home-partial-page");
}

TEST_F(HomePage, LogoutForgetsTheSessionButKeepsTheUser) {
    SignedIn(0);
    // Copied before the logout, which erases it; the copy is needed below to search the stored
    // user record for the token.
    const std::string token = stores_->preferences.GetString("token");
    ASSERT_FALSE(token.empty());
    Click("Button_HomeMenu");
    Click("Button_HomeLogout");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_FALSE(stores_->preferences.HasKey("token"));
    EXPECT_FALSE(stores_->preferences.HasKey("refreshToken"));
    EXPECT_TRUE(stores_->preferences.HasKey("tokenTimestamp"));
    // The record must still identify the user by uuid, but hold neither the token's text nor a
    // refreshToken entry.
    const std::string user = stores_->preferences.GetString("user");
    EXPECT_NE(user.find("uuid"), std::string::npos);
    EXPECT_EQ(user.find(token), std::string::npos);
    EXPECT_EQ(user.find("refreshToken"), std::string::npos);
}

TEST_F(HomePage, TheNewsSearchListsTheArticlesFound) {
    SignedIn(0);
    Click("Bar_News");
    auto* news = FindAs<::Launcher::Panel::NewsPanel>("NewsPanel");
    Type("InputField_NewsKeyword", "store");
    news->OnSubmit();
    Settle();
    // Guards the loop, which would pass on an empty list, and the front() call further down.
    ASSERT_FALSE(news->Rows().empty());
    for (auto* row : news->Rows()) EXPECT_FALSE(row->Title().isEmpty());
    Snap("news");

    // An article no browser opens says so on its row.
    Render::View::CommonUtilities::ENV.Platform.baseUrl = "";
    // The message has to be hidden before the click, so that its appearance afterwards is the
    // click's doing.
    EXPECT_FALSE(Seen(Find("News_OpenFailure")));
    Click("News_Row", "News_Results");
    EXPECT_EQ(news->Rows().front()->property("openFailure").toString(), "No web browser could open this page.");
    EXPECT_TRUE(Seen(Find("News_OpenFailure")));
}

TEST(Keywords, SplitAtEverySpaceKeepingEmptyPieces) {
    using Words = std::vector<std::string>;
    // Every single space is a cut. The two spaces in "dragon  quest" therefore leave an empty
    // piece between the words, and an empty text gives one empty piece instead of no pieces.
    const std::pair<const char*, Words> rows[] = {
        {"dragon  quest", {"dragon", "", "quest"}},
        {"", {""}},
        {"ferry", {"ferry"}},
    };
    for (const auto& [text, words] : rows) EXPECT_EQ(::Launcher::Panel::SearchPanel::SplitKeywords(text), words);
}

}  // namespace
}  // namespace LauncherTests
