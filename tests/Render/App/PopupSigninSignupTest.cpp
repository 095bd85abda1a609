// The sign-in popup as a player meets it before any request: its texts by language,
// the e-mail test, the validation line, and showing and closing.
#include <optional>

#include "OverlayFixture.h"
#include "Render/App/PopupSigninSignup.h"

namespace OverlayTests {
namespace {

using Render::View::Popup::PopupSigninSignup;

// Drives the sign-in popup the way a player would and reads the outcome from its public members
// and from the active state of its stage object. The fixture builds a fresh popup for a test,
// fills the two inputs, clicks through the window and lets the overlay run for a moment. The popup
// starts hidden, so the tests that click call Display first. Expected texts are mostly looked up
// by key in the popup's own language table, which keeps those checks independent of the wording.
class SigninPopup : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        popup_ = PopupSigninSignup::Build();
        // A fatal failure here keeps the test body from running, so the bodies may use popup_
        // without a null check.
        ASSERT_NE(popup_, nullptr);
    }
    static std::string Shown(const Platform::Ui::Text* text) { return text ? text->GetText().toStdString() : "<none>"; }
    // Replaces the whole content of both inputs without key events, so rows typed one after
    // another do not add up.
    void Type(const std::string& username, const std::string& password) {
        popup_->usernameInput->setProperty("text", QString::fromStdString(username));
        popup_->passwordInput->setProperty("text", QString::fromStdString(password));
    }
    /// A click on the window where the part shows.
    void Click(const std::string& part) {
        const auto at = popup_->GetObject().Find("PopupSigninSignup/" + part).PivotOnScreen();
        // Stage positions count upwards from the bottom and Qt's downwards from the top, hence the
        // subtraction: in a window 600 high, a part at y 100 is clicked at y 500.
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(int(at.x), window_->height() - int(at.y)));
        Run(0.05);
    }
    bool Visible() const { return popup_->GetObject().Find("PopupSigninSignup").ActiveSelf(); }

    // Not owned here, and not to be used after NextScene(), which takes the popup away.
    PopupSigninSignup* popup_ = nullptr;
};

TEST_F(SigninPopup, IsBuiltHiddenWithEveryPartAndFoundOnStage) {
    EXPECT_EQ(PopupSigninSignup::Singleton(), popup_);
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(popup_->isActive);
    for (auto* text : {popup_->title.data(), popup_->usernamePlaceholder.data(), popup_->passwordPlaceholder.data(),
                       popup_->signinButtonText.data(), popup_->signupButtonText.data(), popup_->errorMsg.data(),
                       popup_->tip.data(), popup_->sendResetPasswodText.data()}) {
        EXPECT_NE(text, nullptr);
    }
    // Fatal, unlike the text checks above, because passwordInput is dereferenced below.
    ASSERT_NE(popup_->usernameInput, nullptr);
    ASSERT_NE(popup_->passwordInput, nullptr);
    EXPECT_EQ(popup_->passwordInput->property("echoMode").toInt(), 2);  // the password is never shown
    EXPECT_NE(popup_->signinButton, nullptr);
    EXPECT_NE(popup_->closeButton, nullptr);
    EXPECT_FALSE(popup_->sendResetPasswod.ActiveSelf());
    NextScene();
    EXPECT_EQ(PopupSigninSignup::Singleton(), nullptr);
}

TEST_F(SigninPopup, ALanguageCodeSelectsItsLocaleAndAnythingElseTheDefaultTexts) {
    struct Row {
        std::optional<std::string> code;
        // The code in lower case with "_" for "-": "zh-TW" gives "zh_tw". An unknown code is still
        // recorded this way, though its texts are the default ones.
        std::string lang, signin;
    } rows[] = {
        {"zh-TW", "zh_tw", "登入"},  {"it-IT", "it_it", "Login"},        {"ja", "ja", "Login"},
        {"xx-YY", "xx_yy", "Login"}, {std::nullopt, "default", "Login"},
    };
    for (const auto& row : rows) {
        // The popup is not closed between rows, so Display must also change the language of one
        // already showing.
        popup_->Display(true, row.code ? std::optional<std::string_view>(*row.code) : std::nullopt);
        EXPECT_EQ(popup_->_lang, row.lang);
        EXPECT_EQ(Shown(popup_->signinButtonText), row.signin) << popup_->_lang;
        EXPECT_EQ(Shown(popup_->title), "Quillo") << popup_->_lang;
    }
    popup_->SetLang("de-DE");
    EXPECT_NE(Shown(popup_->tip), popup_->GetLangConfigValue("no such key"));
    EXPECT_EQ(popup_->GetLangConfigValue("title"), "Quillo");
    // A key the table lacks comes back unchanged, so a message from elsewhere can pass through the
    // same lookup.
    EXPECT_EQ(popup_->GetLangConfigValue("A server message of no table"), "A server message of no table");
    EXPECT_EQ(popup_->sendResetPasswordSuccessMsg, popup_->GetLangConfigValue("sendResetPasswordSuccessMsg"));
}

TEST_F(SigninPopup, TheEmailTestWantsANonEmptyPartOnEachSideOfADotAfterTheAt) {
    struct Row {
        const char* text;
        bool valid;
    } rows[] = {
        {"", false},
        {"   ", false},
        {"reader@example", false},
        {"reader@.com", false},
        {"reader@example.", false},
        {"reader@example.com", true},
        {"Reader.Name@Sub.Example.COM", true},
        {"read er@example.com", false},
        {"reader@ex@ample.com", false},
        {"leser@bücher.de", true},
        {"読者@例え.テスト", true},
        {"no-at-sign.example.com", false},
    };
    for (const auto& row : rows) EXPECT_EQ(PopupSigninSignup::IsValidEmail(row.text), row.valid) << row.text;
}

// Both presence rules come before both form rules: "not-an-address" with an empty password reports
// the missing password, and only once "12345" is typed the bad address.
TEST_F(SigninPopup, TheFirstBrokenRuleShowsInTheErrorLineAndNothingIsSent) {
    popup_->Display(true, "en-US");
    struct Row {
        const char *username, *password, *key;
    } rows[] = {
        {"", "", "errMsg/usernameRequired"},
        {"not-an-address", "", "errMsg/passwordRequired"},
        {"not-an-address", "12345", "errMsg/usernameInvalid"},
        {"reader@example.com", "12345", "errMsg/passwordInvalid"},
        {"reader@example.com", "ñandú", "errMsg/passwordInvalid"},  // five characters, more bytes
    };
    for (const auto& row : rows) {
        Type(row.username, row.password);
        Click("SignInButton");
        EXPECT_EQ(Shown(popup_->errorMsg), popup_->GetLangConfigValue(row.key)) << row.username << row.password;
        EXPECT_TRUE(Visible());
    }
    // Six characters, blanks among them, pass every rule; no client is installed to send them.
    EXPECT_NO_THROW(popup_->Validate("reader@example.com", "      "));
    // Passing clears the message left by the last row. Validate takes its values as arguments, so
    // the username read next is still the one typed for that row.
    EXPECT_EQ(Shown(popup_->errorMsg), "");
    // A failure keeps the fields as typed.
    EXPECT_EQ(popup_->Username(), "reader@example.com");
}

TEST_F(SigninPopup, DisplayShowsItAboveTheGameAndTheCloseButtonHidesIt) {
    popup_->Display(true, "en-US");
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(popup_->isActive);
    EXPECT_EQ(popup_->GetObject().SortingOrder(), PopupSigninSignup::kSortingOrder);
    Type("reader@example.com", "");
    Run(0.05);
    // A placeholder gives way to typed text field by field: the username has some, the password is
    // empty.
    EXPECT_FALSE(popup_->usernamePlaceholder->isVisible());
    EXPECT_TRUE(popup_->passwordPlaceholder->isVisible());
    Click("CloseButton");
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(popup_->isActive);
    // Closing also drops the language back to the name that Display uses when given no code.
    EXPECT_EQ(popup_->_lang, "default");
}

}  // namespace
}  // namespace OverlayTests
