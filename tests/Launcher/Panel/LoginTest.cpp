/*
 * Drives the sign-in form, and the starts and returns that lead to it or past it, in a real window
 * against the storefront on loopback. The usual path is to prepare stored keys, a server fault or
 * a device language, make the launcher scene with Open, and then read the current panel and the
 * texts shown. The stores outlive an Open, so a second Open in the same test stands for a later
 * start that finds what the first one left. Two tests build the window and a scene stage by hand
 * instead, because they need to control when the launcher's scene is loaded.
 */
#include <QElapsedTimer>

#include "LauncherFixture.h"

#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/LoginPanel.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Storefront/MobileRequest.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::LoginPanel;
using ::Launcher::Shared::TermText;

using Login = Launcher;

TEST_F(Login, SigningInShowsTheHomePanelAndFillsTheProfile) {
    Open();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    Snap("login");
    SignInWith(12);
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_TRUE(Seen(Find("HUD_Bottom")));
    EXPECT_EQ(Find("ProfilePanel")->property("wallet").toString(), "12");
    EXPECT_FALSE(Find("ProfilePanel")->property("uuid").toString().isEmpty());
    EXPECT_FALSE(stores_->preferences.GetString("token").empty());
    // Logging out leads back to this form, so a button still disabled from the first sign-in would
    // lock out the next user.
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
}

TEST_F(Login, TheFormIsCheckedBeforeAnythingIsSent) {
    struct Row {
        const char* account;
        const char* password;
        const char* term;
    };
    // The first four rows each break one rule: no account, no password, a host without a dot, and
    // five characters where six are enough. The terms differ, so a check that fires for the wrong
    // reason is noticed.
    const Row rows[] = {
        {"", "whatever", "errMsg/usernameRequired"},
        {"reader@example.com", "", "errMsg/passwordRequired"},
        {"reader@localhost", "secret-1", "errMsg/usernameInvalid"},
        {"reader@example.com", "12345", "errMsg/passwordInvalid"},
        // Six characters pass the checks; the server then knows no such account.
        {"nobody-here@example.com", "123456", "EMAIL_NOT_FOUND"},
    };
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.term);
        Type("InputField_Account", row.account);
        Type("InputField_Password", row.password);
        Click("Button_Login");
        Settle();
        EXPECT_EQ(TextOf("ErrorMsg"), TermText(row.term));
        // Two empty strings would pass the comparison above, so a term without a text has to be
        // caught here.
        EXPECT_FALSE(TextOf("ErrorMsg").isEmpty());
        EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
        // The form is not reopened between rows, so this shows both that a refusal keeps the typed
        // account and that typing replaced the one from the row before.
        EXPECT_EQ(Find("InputField_Account")->property("text").toString(), row.account);
    }
    Snap("login-error");
}

TEST_F(Login, EnterInThePasswordFieldSignsIn) {
    const std::string email = MakeAccount("reader");
    Open();
    Type("InputField_Account", QString::fromStdString(email));
    Type("InputField_Password", QString::fromStdString(password_));
    // The key goes to whichever item has the focus, so the password has to be the last field typed
    // into.
    QTest::keyClick(window_.get(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

TEST_F(Login, AReturnFromAGameReplaysTheSavedTrailOnlyWhenThereIsOne) {
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "a trail was saved" : "no trail was saved");
        stores_->preferences.SetInt("Platform.restore-view", 1);
        // The second pass writes no trail and relies on the first pass having used up its own. The
        // flag is set in both, so only the trail decides between StorePanel and HomePanel.
        if (saved) stores_->checked.SetStringList("FootSteps", {"HomePanel", "StorePanel"});
        // With the token of the first pass still stored, Open would sign in by itself and
        // SignInWith would find no form to fill.
        stores_->preferences.DeleteKey("token");
        Open();
        SignInWith();
        EXPECT_EQ(Manager().CurrentPanel(), saved ? "StorePanel" : "HomePanel");
        // Read once, replayed or not.
        EXPECT_FALSE(stores_->preferences.HasKey("Platform.restore-view"));
        EXPECT_TRUE(stores_->checked.GetStringList("FootSteps").empty());
    }
}

TEST_F(Login, TheTrailOfAGameIsDroppedWhenTheLauncherComesBackOnItsOwnScreens) {
    {
        // The program's stage, on which the launcher scene comes back after a game.
        engine_ = std::make_unique<QQmlEngine>();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(585, 1040);
        Platform::Scene::Stage stage(*window_);
        // The scenes are empty because ShowLauncher makes the screens. What counts here is only
        // the change from one scene to the other.
        stage.Scenes().Register("Mobile", [](Platform::Scene::Scene&) {});
        stage.Scenes().Register("Render", [](Platform::Scene::Scene&) {});
        view_ = ShowLauncher(*engine_, *window_);
        window_->show();
        stage.Scenes().Load("Mobile");
        stage.Scenes().ProcessLoads();
        Settle();
        SignInWith();
        ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");

        // What a launch from the store page and the game's end leave behind.
        stores_->checked.SetStringList("FootSteps", {"HomePanel", "StorePanel"});
        stores_->preferences.SetInt("PanelManager.lastPanel.StoreDetail", 6);
        stage.Scenes().Load("Render");
        stage.Scenes().ProcessLoads();
        // Set while the Render scene is up, as the flag has to be there before Mobile loads again.
        // The launcher's view was kept through the game and still shows its own panel, so the flag
        // and the trail are to be cleared without a replay. A replay would end on StorePanel.
        stores_->preferences.SetInt("Platform.restore-view", 1);
        stage.Scenes().Load("Mobile");
        stage.Scenes().ProcessLoads();
        EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
        EXPECT_FALSE(stores_->preferences.HasKey("Platform.restore-view"));
        EXPECT_TRUE(stores_->checked.GetStringList("FootSteps").empty());
        // The stage is local to this block while view_ is a member, so the view is released first
        // and does not outlive it.
        view_.reset();
    }

    // The next start signs in with the stored session and does not replay the old trail.
    Open();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

TEST_F(Login, TheTrailOfAGameThatTheProgramQuitInIsReplayedAfterTheNextStartsSignIn) {
    // What a launch from the store page and a quit during the game leave behind.
    stores_->checked.SetStringList("FootSteps", {"HomePanel", "StorePanel"});
    stores_->preferences.SetInt("Platform.restore-view", 1);
    engine_ = std::make_unique<QQmlEngine>();
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(585, 1040);
    Platform::Scene::Stage stage(*window_);
    stage.Scenes().Register("Mobile", [](Platform::Scene::Scene&) {});
    // The program's start: the launcher's screens, then its scene.
    view_ = ShowLauncher(*engine_, *window_);
    window_->show();
    // This first load is a start and not a return, so it must leave the flag and the trail alone.
    // They are needed until the sign-in below replays them and ends on the last entry, StorePanel.
    stage.Scenes().Load("Mobile");
    stage.Scenes().ProcessLoads();
    Settle();
    SignInWith();
    EXPECT_EQ(Manager().CurrentPanel(), "StorePanel");
    EXPECT_FALSE(stores_->preferences.HasKey("Platform.restore-view"));
    view_.reset();
}

TEST_F(Login, AStoredSessionSignsInWithoutTheFields) {
    const std::string email = MakeAccount("returning", 5);
    Open();
    SignInWith(5);
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");

    // The launcher scene is made afresh, as after a game.
    Open();
    // Nothing was typed after the second Open, so the panel and the balance of 5 come from the
    // token the first sign-in stored.
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_EQ(Find("ProfilePanel")->property("wallet").toString(), "5");
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
}

TEST_F(Login, ARestartSignsInWithTheSessionInTheKeyring) {
    Open();
    SignInWith(7);
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    // The stores are destroyed below, so the session has to be written out before that for the new
    // run to find it.
    auto flush = stores_->Flush();
    ASSERT_TRUE(RunUntil([&] { return flush.Done(); }));

    // A new run: the stores are read from the keyring while the first screen starts, as
    // the program starts them.
    view_.reset();
    stores_.reset();
    stores_ = std::make_unique<Platform::Storage::Stores>(dir_, "quillo-test." + dir_.filename().string());
    Core::Owner loading;
    // The load is started but not awaited, so Open runs while the token may still be on its way.
    // The owner is declared in the test's own scope and so lives through that Open.
    loading.Spawn(stores_->Load());
    // The requests were given a pointer to the old preferences, which went with the old stores.
    // They have to be pointed at the new ones before Open sends anything.
    Render::Apis::MobileRequest::Install(server_->Settings(),
                                         {&http_, &stores_->preferences, &clock_, [this] { return unixNow_; }});
    Open();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_EQ(Find("ProfilePanel")->property("wallet").toString(), "7");
}

TEST_F(Login, ARefusedStoredSessionLeavesAUsableForm) {
    stores_->preferences.SetString("token", "not-a-token-the-server-issued");
    Open();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
    // An enabled button alone would not show that the attempt with the stored token has ended, so
    // the busy mark is checked too.
    EXPECT_FALSE(Find("Button_Login")->property("busy").toBool());
    SignInWith();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

TEST_F(Login, WithoutTheServiceAddressesNoStoredSessionIsTried) {
    stores_->preferences.SetString("token", "a-token");
    // The fault covers the start alone: it is set before Open and cleared right after, so the
    // checks below see what a start without the store left behind.
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 50}});
    Open();
    server_->ClearFaults();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
    EXPECT_FALSE(Find("Button_Login")->property("busy").toBool());
    EXPECT_TRUE(Render::View::CommonUtilities::ENV.EnvName.IsNull());
}

TEST_F(Login, ASignInAfterAStartWithoutTheStoreLearnsTheServiceAddressesFirst) {
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 50}});
    Open();
    server_->ClearFaults();
    // If the addresses were already known, the sign-in would have nothing to learn and the test
    // would prove nothing.
    ASSERT_TRUE(Render::View::CommonUtilities::ENV.EnvName.IsNull());
    SignInWith();
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_FALSE(Render::View::CommonUtilities::ENV.EnvName.IsNull());
    EXPECT_FALSE(FindAs<::Launcher::Panel::HomePanel>("HomePanel")->Sections().isEmpty())
        << "the front page was looked for without the addresses";
}

TEST_F(Login, AStartWithoutTheStoreSpeaksTheChosenLanguageOrOffersTheDevicesOwn) {
    Platform::Device::SetSystemLanguage("de-DE");
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 50}});
    Open();
    ASSERT_TRUE(Seen(Find("Reminder_Label"))) << "no language is offered";
    Click("Reminder_Confirm");
    // Puts the running language back to English, so that the German expected after the next Open
    // comes from the stored choice and not from memory.
    Render::View::LauncherLanguages::SetLang(Core::Text("en-US"));
    Open();
    server_->ClearFaults();
    EXPECT_FALSE(Find("Reminder_Label")->isVisible());
    EXPECT_EQ(Render::View::LauncherLanguages::_lang, "de_de");
    EXPECT_EQ(TextOf("Button_ForgotPassword"), "Passwort vergessen?");
}

TEST_F(Login, TheDeviceLanguageIsOfferedWhenNoneWasChosen) {
    Platform::Device::SetSystemLanguage("nl-NL");
    Open();
    EXPECT_EQ(Render::View::LauncherLanguages::_lang, "en_us");
    EXPECT_FALSE(Find("Reminder_Label")->isVisible());

    Platform::Device::SetSystemLanguage("de-DE");
    Open();
    ASSERT_TRUE(Seen(Find("Reminder_Label")));
    // One language has three spellings here: "de-DE" for the device and the stored choice, "de_de"
    // in _lang, and "DE_DE" as the key of the configured texts.
    EXPECT_EQ(TextOf("Reminder_Label"), QString::fromStdString(Render::View::LauncherLanguages::GetLangConfigValue(
                                            "LanguageReminderLabel", "DE_DE")));
    // The whole box asks in the offered language, before any is applied.
    EXPECT_EQ(TextOf("Reminder_Dismiss"), "Jetzt nicht");
    Snap("language-reminder");
    Click("Reminder_Confirm");
    EXPECT_FALSE(Find("Reminder_Label")->isVisible());
    EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), "de-DE");
    EXPECT_EQ(Render::View::LauncherLanguages::_lang, "de_de");

    // A chosen language is applied at once and offers nothing.
    Open();
    // The device still says de-DE, so it is the stored choice that keeps the offer away.
    EXPECT_FALSE(Find("Reminder_Label")->isVisible());
    EXPECT_EQ(Render::View::LauncherLanguages::_lang, "de_de");
}

}  // namespace
}  // namespace LauncherTests

namespace LauncherTests {
namespace {

TEST_F(Launcher, ASessionThatCannotBeRenewedBringsTheUserBackToSignIn) {
    Open();
    SignInWith(4);
    Click("Bar_Profile");
    stores_->preferences.SetString("refreshToken", "no-longer-valid");
    // Two lifetimes back is past expiry whatever the constant's value, so the next use of the
    // session has to renew it, and the spoiled refresh token makes that fail. Both keys are
    // changed after the profile is open, so that it is Button_AddCredit that runs into it.
    stores_->preferences.SetInt("tokenTimestamp", unixNow_ - 2 * Render::Apis::MobileRequest::kTokenLifetime);
    Click("Button_AddCredit");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_FALSE(Seen(Find("AddCreditPanel")));
    // The store's refusal is said in words, not by its code.
    EXPECT_EQ(TextOf("ErrorMsg"), "Your sign-in has expired. Please sign in again.");
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
    SignInWith(4);
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

TEST_F(Launcher, EscapeLeavesTheSignUpAndResetScreens) {
    Open();
    for (const char* link : {"Button_CreateNewAccount", "Button_ForgotPassword"}) {
        SCOPED_TRACE(link);
        Click(link);
        ASSERT_NE(Manager().CurrentPanel(), "LoginPanel");
        // Escape reaches only the focused item and its parents, and the click on the link need not
        // have left the focus inside the new panel.
        Find(Manager().CurrentPanel())->forceActiveFocus();
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    }
}

// Looks for the engine's library among the files Linux lists as mapped into this process. The
// answer is for the whole process and not for one view, and a list that cannot be read counts as
// not loaded.
bool BrowserEngineLoaded() {
    const auto maps = Core::ReadFile("/proc/self/maps");
    return maps && maps->find("WebEngine") != std::string::npos;
}

TEST_F(Launcher, TheSignInScreenComesUpWithoutTheBrowserEngine) {
    QElapsedTimer shown;
    shown.start();
    Open();
    // The time is logged and not checked, so a slow machine does not fail the test.
    Core::Log::Info("the sign-in screen was up and settled after " + std::to_string(shown.elapsed()) + " ms");
    EXPECT_TRUE(Seen(Find("Button_Login")));
    EXPECT_FALSE(BrowserEngineLoaded());
}

}  // namespace
}  // namespace LauncherTests
