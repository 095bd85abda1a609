/*
 * Works the account screens as a player would: clicks and types into controls by name, then reads
 * back the current panel, the texts and the popups. Sending a form starts work that is answered
 * later, so Settle stands between such a click and the checks of its result. Several tests also
 * ask the server or the stores what was kept, because a screen can look right without anything
 * having been saved. The country list is tested on a bare panel, without opening the launcher.
 */
#include "LauncherFixture.h"

#include "Launcher/Panel/ProfilePanel.h"
#include "Launcher/Panel/ResetPasswordPanel.h"
#include "Launcher/Panel/SignUpPanel.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Platform/Device/Desktop.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::ProfilePanel;
using ::Launcher::Panel::ResetPasswordPanel;
using ::Launcher::Panel::SignUpPanel;
using ::Launcher::Shared::TermText;

using Accounts = Launcher;

TEST_F(Accounts, ASignUpSetsTheCountryAndReturnsToTheLogin) {
    Open();
    Click("Button_CreateNewAccount");
    EXPECT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    auto* panel = FindAs<SignUpPanel>("SignUpPanel");
    ASSERT_FALSE(panel->CountryOptions().isEmpty()) << "the countries were not listed";

    const std::string email = "new." + dir_.filename().string() + "@example.com";
    Type("InputField_Account", QString::fromStdString(email));
    Type("InputField_Password", "quill-and-ink-42");
    // One character short of the password, so the form has to stop at the comparison.
    Type("InputField_RetypePassword", "quill-and-ink-4");
    Click("Button_SignUp");
    Settle();
    const QString english = TextOf("ErrorMsg", "SignUpPanel");
    EXPECT_EQ(english, TermText("errMsg/passwordsDoNotMatch"));
    Render::View::LauncherLanguages::ApplyLanguage("zh-TW");
    // TermText now answers in the new language. The error line must follow it while already on
    // show, and the next check rules out that both texts simply stayed as they were.
    EXPECT_EQ(TextOf("ErrorMsg", "SignUpPanel"), TermText("errMsg/passwordsDoNotMatch"));
    EXPECT_NE(TextOf("ErrorMsg", "SignUpPanel"), english) << "the error line kept the old language";

    auto* dropDown = Find("Dropdown");
    // The last country is chosen by its native name, since that is what the options show. Its code
    // is looked for in the server's file below.
    const int index = panel->CountryOptions().indexOf(QString::fromStdString(panel->CountryDatas().back().nativeName));
    dropDown->setProperty("currentIndex", index);
    Snap("sign-up");
    Type("InputField_RetypePassword", "quill-and-ink-42");
    Click("Button_SignUp");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    // The sign-up stores a token even though the player is sent to the login.
    EXPECT_FALSE(stores_->preferences.GetString("token").empty());
    // The server keeps the country where the account lives.
    const auto kept = Core::ReadFile(std::filesystem::temp_directory_path() /
                                     ("quillo-storefront-server-" + std::to_string(::getpid())) / "storefront.json");
    ASSERT_TRUE(kept);
    const std::string code = panel->CountryDatas().back().alpha2Code;
    // This is a plain text search, so it depends on the single space after the colon in the file.
    // It shows that some account has the country, not which one.
    EXPECT_NE(kept->find("\"country\": \"" + code + "\""), std::string::npos) << "no account has the country " << code;
}

TEST_F(Accounts, ASignUpTheServerRefusesKeepsTheFields) {
    const std::string email = MakeAccount("taken");
    Open();
    Click("Button_CreateNewAccount");
    Type("InputField_Account", QString::fromStdString(email));
    Type("InputField_Password", "quill-and-ink-42");
    Type("InputField_RetypePassword", "quill-and-ink-42");
    Click("Button_SignUp");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    // The server's code for a taken address, in words.
    EXPECT_EQ(TextOf("ErrorMsg", "SignUpPanel"), "An account with this email address exists already.");
    // The refusal leaves the address in its field, so the player can correct it without typing it
    // again.
    EXPECT_EQ(Find("InputField_Account", "SignUpPanel")->property("text").toString().toStdString(), email);
}

TEST_F(Accounts, TheSignUpFormIsEmptyAtEachVisitAndKeepsItsFieldsWhenALanguageIsApplied) {
    Open();
    Click("Button_CreateNewAccount");
    Type("InputField_Account", "someone@example.com");
    Type("InputField_Password", "quill-and-ink-42");
    // The passwords differ on purpose: the visit then has an error line as well as filled fields,
    // and the next visit must show none of them.
    Type("InputField_RetypePassword", "something-else-1");
    Click("Button_SignUp");
    Settle();
    ASSERT_FALSE(TextOf("ErrorMsg", "SignUpPanel").isEmpty());
    // Applying a language sets the screen's texts anew. What the player typed is no such text and
    // must stay.
    Render::View::LauncherLanguages::ApplyLanguage("en-US");
    EXPECT_EQ(TextOf("InputField_Account", "SignUpPanel"), "someone@example.com");

    // Going to the login and back makes a second visit to the same screen.
    Click("Button_BackToLogin");
    Click("Button_CreateNewAccount");
    ASSERT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    for (const char* field : {"InputField_Account", "InputField_Password", "InputField_RetypePassword", "ErrorMsg"}) {
        EXPECT_EQ(TextOf(field, "SignUpPanel"), "") << field;
    }
}

TEST(SignUpCountries, TheLaterOfTwoEqualNamesWinsAndAnIncompleteEntryStopsTheList) {
    SignUpPanel panel;
    panel.ReadCountries(Json::parse(R"([
        {"name": "A", "nativeName": "Same", "alpha2Code": "AA"},
        {"name": "B", "nativeName": "Same", "alpha2Code": "BB"}])"));
    // Both entries show the same name, so a lookup by name can give only one code, and the later
    // entry wins.
    EXPECT_EQ(panel.GetAlpha2Code("Same"), "BB");
    EXPECT_EQ(panel.GetAlpha2Code("Elsewhere"), "");
    // The entry "D" has neither a native name nor a code. Reading throws there, after "C" has been
    // taken in.
    EXPECT_THROW(panel.ReadCountries(Json::parse(R"([
        {"name": "C", "nativeName": "C", "alpha2Code": "CC"}, {"name": "D"}])")),
                 std::runtime_error);
    // The failed load had already replaced the old countries, so "C" alone is left.
    EXPECT_EQ(panel.CountryDatas().size(), 1u);
    // The options are filled only after the whole list has been read, so they still hold the two
    // names of the first load. After a failure the two lists therefore do not match.
    EXPECT_EQ(panel.CountryOptions(), QStringList({"Same", "Same"})) << "the options changed on a failed load";
}

TEST_F(Accounts, APasswordResetIsCheckedSentAndReported) {
    const std::string email = MakeAccount("forgetful");
    Open();
    Click("Button_ForgotPassword");
    ASSERT_EQ(Manager().CurrentPanel(), "ResetPasswordPanel");
    struct Row {
        std::string address;
        const char* term;
    };
    // An empty address, one whose domain has no dot, and a well-formed one without an account.
    // Each gives its own message.
    const Row rows[] = {
        {"", "errMsg/usernameRequired"},
        {"someone@localhost", "errMsg/usernameInvalid"},
        {"nobody-at-all@example.com", "errMsg/emailNotExist"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.term);
        Type("InputField_Email", QString::fromStdString(row.address));
        Click("Button_ResetPassword");
        Settle();
        EXPECT_EQ(TextOf("Text_CallbackInfo"), TermText(row.term));
        EXPECT_EQ(Manager().CurrentPanel(), "ResetPasswordPanel");
    }
    Type("InputField_Email", QString::fromStdString(email));
    Click("Button_ResetPassword");
    Settle();
    // The text can still be read from the reset screen although the login is now the current
    // panel.
    EXPECT_EQ(TextOf("Text_CallbackInfo"), ResetPasswordPanel::kSentText);
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    // The player has left the reset screen by now, so the login must repeat the message where it
    // can be seen.
    EXPECT_TRUE(Seen(Find("Text_HomeCallBack")));
    EXPECT_EQ(TextOf("Text_HomeCallBack"), ResetPasswordPanel::kSentText);
}

TEST_F(Accounts, TheProfileSavesTheNicknameAndCopiesTheId) {
    Open();
    SignInWith(3);
    Click("Bar_Profile");
    auto* panel = FindAs<ProfilePanel>("ProfilePanel");
    const QString nickname = Find("Input_Nickname")->property("text").toString();
    EXPECT_FALSE(nickname.isEmpty());
    // Leaving and coming back shows the screen a second time, which must fill the field again and
    // not empty it.
    Click("Bar_Home");
    Click("Bar_Profile");
    EXPECT_EQ(Find("Input_Nickname")->property("text").toString(), nickname) << "showing the screen again lost it";
    EXPECT_TRUE(Find("Profile_DefaultAvatarImg")->isVisible()) << "an account without an avatar shows the default";
    Snap("profile");

    // Characters outside ASCII show that the text goes to the server and back unharmed.
    Type("Input_Nickname", "墨水與羽毛的讀者");
    Click("Button_SaveProfile");
    Settle();
    EXPECT_TRUE(panel->InfoShown());
    EXPECT_EQ(panel->InfoMessage(), "Saved.");
    // The popup is closed here, so the message checked after copying comes from a new one.
    Click("InfoPopup_Button", "ProfilePanel");
    EXPECT_FALSE(panel->InfoShown());
    // The profile is asked from the server directly. The field on the screen would show the typed
    // name even if nothing had been saved.
    auto me = Render::Apis::MobileRequest::QueryMe("player");
    ASSERT_TRUE(RunUntil([&] { return me.Done(); }));
    EXPECT_EQ(me.Result()["profile"]["nickname"]["value"], "墨水與羽毛的讀者");

    Click("Button_CopyUUID");
    // The clipboard is compared with the panel's own id, so both the copy and its message are
    // checked.
    EXPECT_EQ(Platform::Device::ClipboardText(), panel->Uuid().toStdString());
    EXPECT_EQ(panel->InfoMessage(), "UUID copied to clipboard.");
}

TEST_F(Accounts, ASaveThatFailsSaysWhyAndTheSavedNicknameStaysShown) {
    Open();
    SignInWith();
    Click("Bar_Profile");
    auto* panel = FindAs<ProfilePanel>("ProfilePanel");
    // The name as shown before any attempt; each failed save is measured against it.
    const QString saved = TextOf("Text_Nickname");
    ASSERT_FALSE(saved.isEmpty());
    struct Row {
        const char* what;
        Json fault;
        QString nickname;
        QString says;
    };
    // The first row sets no fault: 65 letters are one more than the 64 allowed, so the refusal is
    // about the name itself. The second has a valid name and a server that answers 503.
    const Row rows[] = {
        {"too long", nullptr, QString(65, 'n'), "The nickname is a text of at most 64 characters"},
        {"unreachable",
         {{"mode", "status"}, {"status", 503}, {"count", 50}},
         "Ferryman",
         "The store cannot be reached. Try again in a moment."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.fault.is_null()) server_->Fault(row.fault);
        Type("Input_Nickname", row.nickname);
        Click("Button_SaveProfile");
        Settle();
        // Cleared in every round, so that the save after the loop meets a working server.
        server_->ClearFaults();
        EXPECT_TRUE(panel->InfoShown());
        EXPECT_EQ(panel->InfoMessage(), row.says);
        EXPECT_EQ(TextOf("Text_Nickname"), saved) << "an unsaved nickname is shown as the user's";
        Click("InfoPopup_Button", "ProfilePanel");
    }
    // Nothing is typed here. The field still holds the name from the last row, so this also shows
    // that a failed save keeps the player's input and that trying again is enough.
    Click("Button_SaveProfile");
    Settle();
    EXPECT_EQ(panel->InfoMessage(), "Saved.");
    EXPECT_EQ(TextOf("Text_Nickname"), "Ferryman");
}

TEST_F(Accounts, APageNoBrowserOpensIsSaidSo) {
    Open();
    SignInWith();
    Click("Bar_Profile");
    auto* panel = FindAs<ProfilePanel>("ProfilePanel");
    // Addresses that no browser takes.
    Render::View::CommonUtilities::ENV.Account.baseUrl = "";
    Render::View::CommonUtilities::ENV.Pay.baseUrl = "";
    for (const char* control : {"Button_ResetPassword", "Button_DepositHistory"}) {
        SCOPED_TRACE(control);
        Click(control, "ProfilePanel");
        EXPECT_TRUE(panel->InfoShown());
        EXPECT_EQ(panel->InfoMessage(), "No web browser could open this page.");
        // Closed in each round; otherwise the popup of the first button would satisfy the checks
        // for the second.
        Click("InfoPopup_Button", "ProfilePanel");
    }
}

TEST_F(Accounts, ASignUpLeavesTheLoginFormWithoutItsOldError) {
    Open();
    // Sending the untouched login form is a quick way to get an error line, which the sign-up then
    // has to clear.
    Click("Button_Login");
    Settle();
    ASSERT_FALSE(TextOf("ErrorMsg", "LoginPanel").isEmpty());
    Click("Button_CreateNewAccount");
    Type("InputField_Account", QString::fromStdString("later." + dir_.filename().string() + "@example.com"));
    Type("InputField_Password", "quill-and-ink-42");
    Type("InputField_RetypePassword", "quill-and-ink-42");
    Click("Button_SignUp");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_EQ(TextOf("ErrorMsg", "LoginPanel"), "");
}

TEST_F(Accounts, TheAccountPagesCarryTheLanguageAndTheTokenInsideTheirData) {
    Render::View::CommonUtilities::ENV.Account.baseUrl = "https://account.example";
    Render::View::CommonUtilities::ENV.Pay.baseUrl = "https://pay.example";
    // The user's language becomes part of the path in both addresses, as "zh-TW" does below.
    Render::View::SignedInUser::quilloUser = Render::View::QuilloUser{"u-1", 0, "zh-TW"};
    EXPECT_EQ(ProfilePanel::ResetPasswordUrl(), "https://account.example/zh-TW/recover");
    for (const std::string token : {"", "tok-123"}) {
        stores_->preferences.SetString("token", token);
        const std::string url = ProfilePanel::DepositHistoryUrl();
        const std::string prefix = "https://pay.example/zh-TW/payment?data=";
        // A search limited to position 0 tests whether the address begins with the prefix. The
        // test must stop on failure, because the data is cut off at the prefix's length.
        ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
        // The layers come off in the reverse order: percent signs first, then Base64, then JSON.
        const QByteArray data = QByteArray::fromPercentEncoding(QByteArray::fromStdString(url.substr(prefix.size())));
        // Base64 may contain these three characters, and in a query a plus can be read as a space,
        // so they must be escaped.
        EXPECT_EQ(url.find_first_of("+/=", prefix.size()), std::string::npos) << "Base64 left unescaped in " << url;
        const Json envelope = Json::parse(QByteArray::fromBase64(data).toStdString());
        // Comparing parsed values makes spacing and key order irrelevant. The token travels inside
        // the data and not as a parameter of its own.
        EXPECT_EQ(envelope,
                  Json::parse(R"({"credential": {"token": ")" + token + R"("}, "action": "payment", "payload": {}})"));
    }
}

TEST_F(Accounts, TheLanguagePopupListsThirteenAndAppliesTheChosenOne) {
    Render::View::LauncherLanguages::AppendLanguageOptions();  // listed twice, as a second start does
    Open();
    SignInWith();
    Click("Bar_Profile");
    Click("Button_Language");
    auto* popup = FindAs<::Launcher::Shared::LanguageOptionPopup>("LanguagePopup");
    ASSERT_TRUE(Seen(popup));
    // The options were appended once more above, so a list that simply grew would exceed this
    // number.
    EXPECT_EQ(popup->Titles().size(), ::Launcher::Shared::LanguageOptionPopup::kMaxOptions);
    Snap("language-popup");
    Click("Option_ja-JP");
    EXPECT_FALSE(popup->isVisible());
    // The store keeps the code as chosen, while the running launcher holds it in lower case with
    // an underscore: "ja-JP" becomes "ja_jp".
    EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), "ja-JP");
    EXPECT_EQ(Render::View::LauncherLanguages::_lang, "ja_jp");
}

}  // namespace
}  // namespace LauncherTests
