// The storefront goes away in the middle of a journey and comes back on the same port
// and data folder. While it is away every control tried answers in words; once it is
// back the same controls work.
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <iostream>

#include "Journey.h"

namespace ProgramTests {
namespace {

class ServerFaults : public Journey {
protected:
    /// What the launcher's message slots say now: its message box, a form's error or notice
    /// line, the pay dialog's message and the empty line of a list.
    QMap<QString, QString> Messages() {
        static const QSet<QString> places = {"InfoPopup_Message", "ErrorMsg",   "Text_CallbackInfo",
                                             "CallbackMsg",       "PayMessage", "Search_Empty",
                                             "Home_Empty",        "Cart_Empty", "Games_Empty"};
        QMap<QString, QString> said;
        for (const auto& item : program_.Items()) {
            if (item.visible && item.text && places.contains(item.name)) said[item.name] = *item.text;
        }
        return said;
    }
    /// Does `action` and waits for a message slot to say something new in words. Returns
    /// that; empty when nothing was said.
    QString AnswerTo(const std::function<void()>& action, int milliseconds) {
        const auto before = Messages();
        action();
        QString answer;
        program_.WaitFor(
            [&](const Shown&) {
                const auto now = Messages();
                for (auto slot = now.begin(); slot != now.end(); ++slot) {
                    if (before.value(slot.key()) != slot.value() &&
                        slot.value().contains(QRegularExpression("\\w{3,}"))) {
                        answer = slot.value();
                    }
                }
                return !answer.isEmpty();
            },
            milliseconds);
        return answer;
    }
    /// Signed in on the game's page, the store goes away, and the player tries the page's
    /// trial and purchase, finding the game again, and a top-up.
    void StopTheStoreMidJourney() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 500));
        ASSERT_NO_FATAL_FAILURE(OpenGamePage());
        store_.Stop();

        Expect("a trial download", [&] { program_.Click("Button_DownloadTrial"); });
        Expect("a purchase", [&] {
            if (Panel()) {
                program_.Click("Button_Buy");
                program_.Click("Button_ConfirmBuy");
            } else {
                program_.Click("Button_Donate");
                program_.Fill("InputField_DonateAmount", "120");
                program_.Click("Button_Pay");
            }
        });
        if (Panel()) {
            ASSERT_NO_FATAL_FAILURE(CloseBuyingSheet());
            ASSERT_TRUE(program_.Click("Button_Back")) << program_.Screen();
            ASSERT_TRUE(program_.Click("Bar_Search")) << program_.Screen();
            Expect("a search", [&] {
                program_.Fill("InputField_SearchKeyword", "Lighthouse");
                program_.Key("Return");
            });
        } else {
            program_.Key("Escape");
            Expect("the game's page", [&] {
                ASSERT_TRUE(program_.Click("Bar_Home")) << program_.Screen();
                // The list comes, or says why it cannot; a card that comes opens its page.
                program_.WaitFor([](const Shown& shown) {
                    return LauncherProgram::Named(shown, "Button_Image", "HomeBox_1") ||
                           LauncherProgram::Named(shown, "Home_Empty");
                });
                if (program_.Find("Button_Image")) program_.Click("Button_Image", "HomeBox_1");
            });
        }
        ASSERT_TRUE(program_.Click("Bar_Profile")) << program_.Screen();
        // The screen opens without the balance, and its message says why; that message is
        // read and closed before the plans underneath can be chosen.
        Expect("the top-up screen", [&] { ASSERT_TRUE(program_.Click("Button_AddCredit")) << program_.Screen(); });
        Expect("a top-up", [&] {
            program_.Click("AddCreditBtn_2");
            program_.Click("PaymentMethodBtn_0");
        });
    }

    /// `action` with the store away answers in words (checked when `answers_` is set), and
    /// the answer is closed again.
    void Expect(const char* what, const std::function<void()>& action) {
        // A refused connection fails at once, so an answer has no reason to take long.
        const QString answer = AnswerTo(action, answers_ ? 10000 : 2000);
        if (answers_) {
            EXPECT_NE(answer.toStdString(), "") << what << " without the store says nothing; " << program_.Screen();
        }
        std::cout << "  " << what << " without the store: \"" << answer.toStdString() << "\"\n";
        Dismiss();
    }

    bool answers_ = false;
    /// Closes the message box that answered, if one did.
    void Dismiss() {
        if (program_.Find("InfoPopup_Button")) program_.ClickAway("InfoPopup_Button", 5000);
    }
};

TEST_P(ServerFaults, EveryControlAnswersInWordsWhileTheStoreIsAway) {
    answers_ = true;
    ASSERT_NO_FATAL_FAILURE(StopTheStoreMidJourney());
}

TEST_P(ServerFaults, EverythingWorksOnceTheStoreIsBack) {
    ASSERT_NO_FATAL_FAILURE(StopTheStoreMidJourney());
    // Back on the same port: the journey goes on as if nothing had happened.
    ASSERT_TRUE(store_.Start());
    program_.Click("Button_Back", "AddCreditPanel", 2000);
    ASSERT_TRUE(program_.Click("Bar_Home")) << program_.Screen();
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_NO_FATAL_FAILURE(BuyGame());
    const auto account = store_.Records()["users"].toArray().first().toObject()["account"].toObject();
    EXPECT_EQ(account["balance"].toInt(), 380);
    ASSERT_TRUE(program_.Click(Panel() ? "Button_Download" : "Button_DownloadFull"));
    EXPECT_TRUE(program_.WaitForName(Panel() ? "Button_Play" : "Button_PlayGame", 60000)) << program_.Screen();
    Quit();
}

TEST_P(ServerFaults, TheListsAndTheFormsAnswerInWordsToo) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 500));
    store_.Stop();
    answers_ = true;
    Expect(Panel() ? "the cart" : "the owned games",
           [&] { ASSERT_TRUE(program_.Click(Panel() ? "Bar_Cart" : "Bar_Games")) << program_.Screen(); });
    ASSERT_NO_FATAL_FAILURE(LogOut());
    Expect("a sign-in", [&] {
        program_.Fill("InputField_Account", "ann@x.example");
        program_.Fill("InputField_Password", "secret123");
        program_.Click("Button_Login");
    });
    Expect("a password reset", [&] {
        ASSERT_TRUE(program_.Click("Button_ForgotPassword")) << program_.Screen();
        program_.Fill(Panel() ? "InputField_Email" : "EmailInput", "ann@x.example");
        program_.Click("Button_ResetPassword");
    });
    Quit();
}

TEST_P(ServerFaults, AStartWithoutTheStoreSaysSoAndSignsInOnceItIsBack) {
    ASSERT_FALSE(store_.User({{"email", "ann@x.example"}, {"password", "secret123"}, {"balance", 500}}).isEmpty());
    store_.Stop();
    // The system's language is offered all the same.
    ASSERT_NO_FATAL_FAILURE(Start());
    answers_ = true;
    Expect("a sign-in", [&] {
        program_.Fill("InputField_Account", "ann@x.example");
        program_.Fill("InputField_Password", "secret123");
        program_.Click("Button_Login");
    });
    ASSERT_TRUE(store_.Start());
    ASSERT_TRUE(program_.Click("Button_Login"));
    ASSERT_TRUE(program_.WaitForName("HomePanel")) << program_.Screen();
    // The service addresses that the start could not learn are there: the top-up offers its plans.
    ASSERT_TRUE(program_.Click("Bar_Profile")) << program_.Screen();
    ASSERT_TRUE(program_.Click("Button_AddCredit")) << program_.Screen();
    EXPECT_TRUE(program_.WaitForName("AddCreditBtn_0")) << program_.Screen();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Families, ServerFaults, ::testing::Values("panel", "vel"));

}  // namespace
}  // namespace ProgramTests
