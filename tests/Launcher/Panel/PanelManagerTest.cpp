/*
 * Walks the launcher from panel to panel and checks what each move leaves behind: the current
 * panel, the trail of panel names and the keys in two stores. The plain preferences hold the last
 * panel's name and the details that belong to it, while the checked store holds the saved trail.
 * SaveFootSteps writes that trail and RestoreToLastPanel replays it and uses it up, so the save
 * has to come first. The fixture opens a scene before each test, and most moves go straight to the
 * manager instead of through the bar.
 */
#include <QSignalSpy>

#include "LauncherFixture.h"
#include "Storefront/CommonUtilities.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::BtnAndPanel;
using ::Launcher::Panel::HUD_Bottom;
using ::Launcher::Panel::Panel;

class Navigation : public Launcher {
protected:
    void SetUp() override {
        Launcher::SetUp();
        Open();
    }
    Panel* P(const char* name) { return Manager().PanelNamed(name); }
    void Go(const char* name) { Manager().ShowPanel(P(name)); }
    std::string Joined() {
        std::string joined;
        // The comma goes in only once something stands before it: one step reads HomePanel, two
        // read HomePanel,StorePanel, and an empty trail gives an empty string.
        for (const auto& name : Manager().FootSteps()) joined += (joined.empty() ? "" : ",") + name;
        return joined;
    }
    auto& Plain() { return stores_->preferences; }
    auto& Checked() { return stores_->checked; }
};

// A deeper panel is added to the trail, as StorePanel is after HomePanel. Otherwise the trail
// starts again with the new panel alone, and the stored details go with the old trail. The first
// panel of a scene replaces nothing, so in the first row the details stay.
TEST_F(Navigation, TheTrailGrowsWithDepthAndRestartsAtAShallowerPanel) {
    struct Row {
        std::vector<const char*> shown;
        std::string trail;
        bool detailsKept;
    };
    const Row rows[] = {
        {{"HomePanel"}, "HomePanel", true},
        {{"HomePanel", "StorePanel"}, "HomePanel,StorePanel", true},
        {{"HomePanel", "SearchPanel"}, "SearchPanel", false},
        {{"HomePanel", "StorePanel", "HomePanel"}, "HomePanel", false},
        {{"StorePanel", "AddCreditPanel"}, "AddCreditPanel", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.trail);
        Open();  // a new scene, whose trail is empty
        // The details are written before the walk, so a missing key afterwards can only have been
        // removed by one of the moves.
        Plain().SetInt("PanelManager.lastPanel.StoreDetail", 7);
        Plain().SetString("PanelManager.lastPanel.SearchDetail", "fox");
        for (const char* name : row.shown) Go(name);
        EXPECT_EQ(Joined(), row.trail);
        EXPECT_EQ(Manager().CurrentPanel().toStdString(), row.shown.back());
        EXPECT_EQ(Plain().HasKey("PanelManager.lastPanel.StoreDetail"), row.detailsKept);
        EXPECT_EQ(Plain().GetString("PanelManager.lastPanel"), row.shown.back());
    }
}

TEST_F(Navigation, OnlyThePanelShownIsVisibleAndTheBarFollowsIt) {
    Go("HomePanel");
    EXPECT_TRUE(Seen(Find("HUD_Bottom")));
    EXPECT_TRUE(Seen(P("HomePanel")));
    EXPECT_FALSE(Seen(P("LoginPanel")));
    Go("LoginPanel");
    EXPECT_FALSE(Seen(Find("HUD_Bottom")));
    // Showing no panel clears the current name but leaves the stored one, so LoginPanel can still
    // be found by a later return.
    Manager().ShowPanel(nullptr);
    EXPECT_EQ(Manager().CurrentPanel(), "");
    EXPECT_EQ(Plain().GetString("PanelManager.lastPanel"), "LoginPanel");
}

TEST_F(Navigation, ASavedTrailIsReplayedOnceAndItsKeysAreGone) {
    Go("HomePanel");
    Go("StorePanel");
    Plain().SetInt("PanelManager.lastPanel.StoreDetail", 12);
    Checked().SetInt("PanelManager.lastPanel.CartDetail.ShowBought", 1);
    Plain().SetInt("Platform.restore-view", 1);
    Manager().SaveFootSteps();
    EXPECT_EQ(Checked().GetStringList("FootSteps"), (std::vector<std::string>{"HomePanel", "StorePanel"}));

    // Moving away first gives the restore something to do; otherwise StorePanel would be current
    // already and the checks below would prove nothing.
    Go("LoginPanel");
    ASSERT_TRUE(Manager().RestoreToLastPanel());
    EXPECT_EQ(Manager().CurrentPanel(), "StorePanel");
    EXPECT_EQ(Joined(), "HomePanel,StorePanel");
    // The bar marks Home although StorePanel is the panel shown, as HomePanel is where the
    // replayed trail begins.
    EXPECT_TRUE(FindAs<BtnAndPanel>("Bar_Home")->Selected());
    for (const char* key :
         {"PanelManager.lastPanel.StoreDetail", "PanelManager.lastPanel.SearchDetail", "Platform.restore-view"}) {
        EXPECT_FALSE(Plain().HasKey(key)) << key;
    }
    EXPECT_FALSE(Checked().HasKey("FootSteps"));
    EXPECT_FALSE(Checked().HasKey("PanelManager.lastPanel.CartDetail.ShowBought"));
    EXPECT_EQ(Plain().GetString("PanelManager.lastPanel"), "StorePanel");

    // The first restore removed the saved trail, so a second one reports false and must leave the
    // shown panel alone.
    EXPECT_FALSE(Manager().RestoreToLastPanel());
    EXPECT_EQ(Manager().CurrentPanel(), "StorePanel");
}

TEST_F(Navigation, ATrailNameThatNoPanelHasIsSkipped) {
    // The unknown name stands in the middle, so the replay has to go on past it to reach
    // SearchPanel.
    Checked().SetStringList("FootSteps", {"HomePanel", "GonePanel", "SearchPanel"});
    ASSERT_TRUE(Manager().RestoreToLastPanel());
    EXPECT_EQ(Manager().CurrentPanel(), "SearchPanel");
    EXPECT_TRUE(FindAs<BtnAndPanel>("Bar_Search")->Selected());
}

TEST_F(Navigation, BackToLastPanelNeedsAStoredName) {
    Go("HomePanel");
    // A name made of blanks counts as no name: the call reports false and the panel stays.
    Plain().SetString("PanelManager.lastPanel", "  ");
    EXPECT_FALSE(Manager().BackToLastPanel());
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    Plain().SetString("PanelManager.lastPanel", "NewsPanel");
    EXPECT_TRUE(Manager().BackToLastPanel());
    EXPECT_EQ(Manager().CurrentPanel(), "NewsPanel");
    // This way back shows NewsPanel but neither adds it to the trail nor starts the trail again.
    EXPECT_EQ(Joined(), "HomePanel");
}

TEST_F(Navigation, TheBarSwitchesPanelsAndRepaintsOnlyForTheOneShown) {
    Go("HomePanel");
    Click("Bar_Cart");
    EXPECT_EQ(Manager().CurrentPanel(), "CartPanel");
    EXPECT_TRUE(FindAs<BtnAndPanel>("Bar_Cart")->Selected());
    EXPECT_FALSE(FindAs<BtnAndPanel>("Bar_Home")->Selected());

    // Showing a panel overwrites this key, so a marker that survives the click proves that the
    // manager did not show CartPanel a second time.
    Plain().SetString("PanelManager.lastPanel", "marker");
    Click("Bar_Cart");
    EXPECT_EQ(Plain().GetString("PanelManager.lastPanel"), "marker") << "the shown panel was shown again";
    EXPECT_TRUE(FindAs<BtnAndPanel>("Bar_Cart")->Selected());
}

// The open panel is shown again, so that what it does on showing comes in the language;
// the hidden ones stay as they are, and the other family's language changes nothing here.
TEST_F(Navigation, ALanguageAppliedForTheFamilyShowsItsOpenPanelAgain) {
    using Render::View::CommonUtilities;
    using Render::View::LauncherLanguages;
    Go("HomePanel");
    // The spies are attached after HomePanel is up, so its first showing is not counted.
    QSignalSpy home(P("HomePanel"), &Panel::shownChanged);
    QSignalSpy store(P("StorePanel"), &Panel::shownChanged);
    LauncherLanguages::VelApplyLanguage("en-US");
    EXPECT_EQ(home.count(), 0);
    LauncherLanguages::ApplyLanguage("en-US");
    // Two signals make one round trip, shown to hidden and back, so the panel ends as it began.
    EXPECT_EQ(home.count(), 2);
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

TEST_F(Navigation, TheSceneNamesItselfForTheReturnFromAGame) {
    // No panel is shown by this test: opening the scene in SetUp is enough to store the name.
    EXPECT_EQ(Plain().GetString("PreviousSceneForRender"), "Mobile");
}

}  // namespace
}  // namespace LauncherTests
