// The Vel panel manager, the switcher of the main screens, and the remembered sign-in.
#include <QSignalSpy>

#include "Core/File.h"
#include "Launcher/Vel/VelAccountPanels.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Launcher/Vel/VelResetPasswordPanel.h"
#include "Launcher/Vel/VelUIManager.h"
#include "Storefront/CommonUtilities.h"
#include "Support/LogCapture.h"
#include "VelFixture.h"

namespace VelTests {
namespace {

using ::Launcher::Vel::UIManager;
using ::Launcher::Vel::VelPanel;

TEST_F(VelLauncher, TheSwitcherShowsOneMainScreenAndRemembersItsName) {
    Open();
    auto* switcher = UIManager::Instance();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(::UIManager::Instance, switcher);
    EXPECT_EQ(switcher->GetCurrentPanelName(), std::nullopt);
    switcher->ShowPanel("StorePanel");
    EXPECT_TRUE(Find("StorePanel")->isVisible());
    EXPECT_FALSE(Find("HomePanel")->isVisible());
    EXPECT_FALSE(Find("GamePanel")->isVisible());
    EXPECT_EQ(switcher->GetCurrentPanelName(), "StorePanel");
    switcher->ShowPanel("");
    for (const char* name : {"HomePanel", "StorePanel", "GamePanel"}) EXPECT_FALSE(Find(name)->isVisible()) << name;
    // None shown: the name remembered last stands.
    EXPECT_EQ(switcher->GetCurrentPanelName(), "");
    switcher->ShowPanel("HomePanel");
    switcher->DisableCurrentPanel();
    EXPECT_FALSE(Find("HomePanel")->isVisible());
}

TEST_F(VelLauncher, ASecondSceneLeavesTheFirstManagerSwitcherAndResetScreen) {
    EXPECT_THROW(::Launcher::Vel::VelResetPasswordPanel::Singleton(), std::logic_error) << "no scene yet";
    Open();
    auto* manager = &Manager();
    auto* switcher = UIManager::Instance();
    auto* reset = ::Launcher::Vel::VelResetPasswordPanel::Singleton();
    EXPECT_EQ(reset, FindAs<::Launcher::Vel::VelResetPasswordPanel>("ResetPasswordPanel"));
    auto second = ::Launcher::Vel::ShowVelLauncher(*engine_, *window_);
    EXPECT_EQ(&Manager(), manager);
    EXPECT_EQ(UIManager::Instance(), switcher);
    EXPECT_EQ(::Launcher::Vel::VelResetPasswordPanel::Singleton(), reset);
    EXPECT_EQ(Manager().Panels().size(), 8u);
}

// As in the panel family: the open panel is shown again, for this family's language only.
TEST_F(VelLauncher, ALanguageAppliedForTheFamilyShowsItsOpenPanelAgain) {
    using Render::View::CommonUtilities;
    using Render::View::LauncherLanguages;
    using Render::View::SignedInUser;
    Open();
    Manager().ShowPanel(FindAs<VelPanel>("GamePanel"));
    QSignalSpy game(FindAs<VelPanel>("GamePanel"), &VelPanel::shownChanged);
    QSignalSpy home(FindAs<VelPanel>("HomePanel"), &VelPanel::shownChanged);
    LauncherLanguages::ApplyLanguage("en-US");
    EXPECT_EQ(game.count(), 0);
    LauncherLanguages::VelApplyLanguage("en-US");
    EXPECT_EQ(game.count(), 2);
    EXPECT_EQ(home.count(), 0);
    EXPECT_EQ(Manager().CurrentPanel(), "GamePanel");
}

TEST_F(VelLauncher, PanelsOfEqualDepthKeepATrailOfOne) {
    Open();
    stores_->preferences.SetString("PanelManager.lastPanel.StoreDetail", "7");
    Manager().ShowPanel(FindAs<VelPanel>("HomePanel"));
    Manager().ShowPanel(FindAs<VelPanel>("GamePanel"));
    EXPECT_EQ(Manager().FootSteps(), std::vector<std::string>{"GamePanel"});
    Manager().ShowPanel(FindAs<VelPanel>("StorePanel"));
    EXPECT_EQ(Manager().FootSteps(), (std::vector<std::string>{"GamePanel", "StorePanel"}));
    EXPECT_EQ(stores_->preferences.GetString("PanelManager.lastPanel.StoreDetail"), "7");
    EXPECT_EQ(stores_->preferences.GetString("PanelManager.lastPanel"), "StorePanel");
    // The login panel asks for no bars.
    Manager().ShowPanel(Manager().LoginPanel());
    EXPECT_FALSE(Seen(Find("VelHUD_Bottom")));
    EXPECT_FALSE(Seen(Find("VelHUD_Top")));
}

TEST_F(VelLauncher, TheServiceAddressesAreTakenInOrderUntilAnEntryLacksOne) {
    auto entry = [](const char* key, const char* domain) {
        Json element = {{"platform_key", key}, {"classifyDomain", domain}};
        for (const char* url :
             {"baseUrl", "apiBaseUrl", "apiGraphQLUrl", "cdnBaseUrl", "storageApiGraphQLUrl", "storageBaseUrl"})
            element[url] = std::string("https://") + key + ".example/" + url;
        return element;
    };
    Json broken = entry("account", "acc");
    broken.erase("storageBaseUrl");
    const Json reply = {
        {"code", 0},
        {"data",
         {{"getConfig2", {{"list", {entry("quillo", "q"), entry("vellum", "vel"), broken, entry("pay", "pay")}}}}}}};
    // The start-up asks the storefront's API for the service configuration first.
    server_->Fault({{"mode", "status"}, {"status", 200}, {"path", "/edge"}, {"body", reply.dump()}});
    Testing::LogCapture log;
    Open();
    const auto& env = Render::View::CommonUtilities::ENV;
    EXPECT_EQ(env.Vellum.classifyDomain, "vel");
    EXPECT_EQ(env.Vellum.storageApiGraphQLUrl, "https://vellum.example/storageApiGraphQLUrl");
    EXPECT_FALSE(env.Platform.baseUrl.HasValue()) << "this family leaves the storefront's own entry alone";
    EXPECT_FALSE(env.Account.baseUrl.HasValue()) << "the entry without all its addresses";
    EXPECT_FALSE(env.Pay.baseUrl.HasValue()) << "after the entry that ended the load";
    EXPECT_TRUE(log.Contains("vellumvel"));
    EXPECT_FALSE(log.Contains("quilloq"));
    EXPECT_FALSE(log.Contains("GetConfig2 Done"));
}

TEST_F(VelLauncher, ARefusedAutomaticSignInShowsWhyAndLeavesTheFormUsable) {
    struct Row {
        const char* password;
        const char* term;  // none: the server's own message
    };
    const Row rows[] = {
        {"", "errMsg/passwordRequired"},  // refused before anything is sent
        {"not-the-password", nullptr},    // refused by the server
    };
    const std::string email = MakeAccount("reader");
    for (const Row& row : rows) {
        stores_->preferences.SetString("token", "a-stale-token");
        stores_->preferences.SetString("LastUsername", email);
        stores_->credentials.Set("LastPassword", row.password);
        Open();
        auto* login = FindAs<::Launcher::Vel::VelLoginPanel>("LoginPanel");
        EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel") << row.password;
        EXPECT_TRUE(Find("Button_Login")->isEnabled()) << row.password;
        EXPECT_TRUE(Seen(Find("ErrorMsg", "LoginPanel"))) << row.password;
        if (row.term) {
            EXPECT_EQ(login->ErrorTerm(), row.term);
        } else {
            EXPECT_FALSE(login->ErrorTerm().empty());
        }
    }
}

TEST_F(VelLauncher, AStoredSessionWithoutRememberedFieldsSignsInByItsTokenAndSaysNothingWhenRefused) {
    // What a sign-up leaves: a session, and no fields remembered from a sign-in.
    Open();
    DismissReminder();
    Click("Button_CreateNewAccount");
    const QString email = QString::fromStdString("new." + dir_.filename().string() + "@example.com").toLower();
    Type("InputField_Account", email);
    Type("InputField_Password", QString::fromStdString(password_));
    Type("InputField_RetypePassword", QString::fromStdString(password_));
    Click("Button_SignUp");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    for (bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "a stale session" : "the sign-up's session");
        if (stale) stores_->preferences.SetString("token", "a-stale-token");
        view_.reset();
        Open();
        EXPECT_EQ(Manager().CurrentPanel(), stale ? "LoginPanel" : "HomePanel");
        if (!stale) continue;
        EXPECT_FALSE(Seen(Find("ErrorMsg", "LoginPanel"))) << TextOf("ErrorMsg", "LoginPanel").toStdString();
        EXPECT_TRUE(Find("Button_Login")->isEnabled());
    }
}

TEST_F(VelLauncher, ARestartSignsInByItselfWithThePasswordOnlyInTheKeyring) {
    Open();
    const std::string email = SignInWith(0);
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    auto flush = stores_->Flush();
    ASSERT_TRUE(RunUntil([&] { return flush.Done(); }));
    for (const auto& file : std::filesystem::recursive_directory_iterator(dir_)) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(Core::ReadFile(file.path()).value_or("").find(password_), std::string::npos) << file.path();
    }

    // The next start fills the form and signs in without the user.
    view_.reset();
    stores_.reset();
    stores_ = std::make_unique<Platform::Storage::Stores>(dir_, "quillo-test." + dir_.filename().string());
    auto load = stores_->Load();
    ASSERT_TRUE(RunUntil([&] { return load.Done(); }));
    Render::Apis::MobileRequest::Install(server_->Settings(),
                                         {&http_, &stores_->preferences, &clock_, [this] { return unixNow_; }});
    Open();
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");

    // After a logout the form is empty for whoever signs in next, and nothing signs in.
    DismissReminder();
    Click("Button_Logout");
    view_.reset();
    Open();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_EQ(TextOf("InputField_Account").toStdString(), "");
    EXPECT_EQ(TextOf("InputField_Password").toStdString(), "");
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
}

}  // namespace
}  // namespace VelTests

namespace VelTests {
namespace {

TEST_F(VelLauncher, ALogoutFromTheProfileLeavesAFreshLauncherForTheNextSignIn) {
    Open();
    const std::string email = SignInWith(30);
    Click("Bar_Profile");
    ASSERT_EQ(Manager().CurrentPanel(), "ProfilePanel");
    stores_->preferences.SetInt("GamePurchased_3", 1);
    Click("Button_Logout");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_EQ(TextOf("InputField_Account").toStdString(), "") << "the next person sees the last one's e-mail";
    EXPECT_EQ(TextOf("InputField_Password").toStdString(), "") << "the password is there for the eye button to show";
    EXPECT_FALSE(stores_->credentials.Get("LastPassword").HasValue());
    EXPECT_FALSE(stores_->preferences.HasKey("GamePurchased_3"));
    EXPECT_FALSE(Render::View::SignedInUser::quilloUser.has_value());

    DismissReminder();
    Type("InputField_Account", QString::fromStdString(email));
    Type("InputField_Password", QString::fromStdString(password_));
    Click("Button_Login");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel().toStdString(), "HomePanel");
    EXPECT_TRUE(Find("Bar_Home")->property("selected").toBool());
    EXPECT_FALSE(Find("Bar_Profile")->property("selected").toBool()) << "the bar lights the profile over the home list";
}

TEST_F(VelLauncher, TheSignUpFormIsEmptyAtEachVisit) {
    Open();
    DismissReminder();
    Click("Button_CreateNewAccount");
    Type("InputField_Account", "someone@example.com");
    Type("InputField_Password", QString::fromStdString(password_));
    Type("InputField_RetypePassword", "something-else-1");
    Click("Button_SignUp");
    Settle();
    ASSERT_FALSE(TextOf("ErrorMsg", "SignUpPanel").isEmpty());
    Click("Button_Back", "SignUpPanel");
    Click("Button_CreateNewAccount");
    ASSERT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    for (const char* field : {"InputField_Account", "InputField_Password", "InputField_RetypePassword", "ErrorMsg"}) {
        EXPECT_EQ(TextOf(field, "SignUpPanel"), "") << field;
    }
}

TEST_F(VelLauncher, ASignUpSignsTheNewAccountInOnTheHomePanel) {
    Open();
    DismissReminder();
    Click("Button_CreateNewAccount");
    ASSERT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    const QString email = QString::fromStdString("new." + dir_.filename().string() + "@example.com").toLower();
    Type("InputField_Account", email);
    Type("InputField_Password", QString::fromStdString(password_));
    Type("InputField_RetypePassword", "something-else-1");
    Click("Button_SignUp");
    Settle();
    EXPECT_EQ(TextOf("ErrorMsg", "SignUpPanel"), ::Launcher::Shared::TermText("errMsg/passwordsDoNotMatch"));
    Type("InputField_RetypePassword", QString::fromStdString(password_));
    Snap("vel-signup");
    Click("Button_SignUp");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_FALSE(FindAs<::Launcher::Vel::VelProfilePanel>("ProfilePanel")->Uuid().isEmpty());
}

}  // namespace
}  // namespace VelTests

namespace VelTests {
namespace {

TEST_F(VelLauncher, AResetMailIsSentOrItsRefusalShownAndTheScreenStays) {
    Open();
    DismissReminder();
    Click("Button_ForgotPassword");
    ASSERT_EQ(Manager().CurrentPanel(), "ResetPasswordPanel");
    const QString email = QString::fromStdString(MakeAccount("forgetful"));
    Type("EmailInput", "nobody@example.com");
    Click("Button_ResetPassword");
    Settle();
    EXPECT_EQ(FindAs<::Launcher::Vel::VelResetPasswordPanel>("ResetPasswordPanel")->ErrorTerm(),
              "errMsg/emailNotExist");
    Type("EmailInput", email);
    Click("Button_ResetPassword");
    Settle();
    EXPECT_EQ(TextOf("CallbackMsg"), "");
    EXPECT_EQ(TextOf("Text_HomeCallBack"), "ResetPasswordEmail has been sent.");
    EXPECT_EQ(Manager().CurrentPanel(), "ResetPasswordPanel");
}

}  // namespace
}  // namespace VelTests
