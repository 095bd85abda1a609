#pragma once
// A journey: the shipped program on one launcher family, against a local storefront
// of its own, with a data folder and a keyring that outlive a restart. The steps are
// those of a player, and each one waits for what the window shows.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

#include "Program/LauncherProgram.h"
#include "Program/LocalStorefront.h"

namespace ProgramTests {

/// The game of the local storefront that has a trial, as its page names it.
inline const QString kGame = "The Ferry at Dusk";

class Journey : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under tools/sandbox)";
        ASSERT_TRUE(store_.Running());
        ASSERT_TRUE(data_.isValid());
    }

    bool Panel() const { return std::string_view(GetParam()) == "panel"; }

    /// Starts the program; on a fresh data folder it first offers the system's language, which is taken.
    /// Later starts keep that language and offer it no more.
    void Start(bool fresh = true) {
        ASSERT_TRUE(program_.Start(store_.Settings())) << program_.Output();
        if (fresh) {
            ASSERT_TRUE(program_.ClickAway("Reminder_Confirm")) << program_.Screen();
        } else {
            EXPECT_FALSE(program_.WaitForName("Reminder_Confirm", 5000)) << "the language is offered again";
        }
    }
    /// Leaves as the desktop asks a program to; it must end with status 0.
    void Quit() { ASSERT_TRUE(program_.Quit()) << program_.Output(); }

    void SignUp(const QString& email, const QString& password) {
        ASSERT_TRUE(program_.Click("Button_CreateNewAccount"));
        ASSERT_TRUE(program_.WaitForName("SignUpPanel"));
        ASSERT_TRUE(program_.Fill("InputField_Account", email));
        ASSERT_TRUE(program_.Fill("InputField_Password", password));
        ASSERT_TRUE(program_.Fill("InputField_RetypePassword", password));
        ASSERT_TRUE(program_.Click("Button_SignUp"));
        // The panel family goes back to its sign-in form; Vel signs the new account in.
        ASSERT_TRUE(program_.WaitForName(Panel() ? "Button_Login" : "HomePanel")) << program_.Screen();
    }
    void SignIn(const QString& email, const QString& password) {
        ASSERT_TRUE(program_.Fill("InputField_Account", email));
        ASSERT_TRUE(program_.Fill("InputField_Password", password));
        ASSERT_TRUE(program_.Click("Button_Login"));
        ASSERT_TRUE(program_.WaitForName("HomePanel")) << program_.Screen();
    }
    /// A signed-up account, signed in.
    void SignedIn(const QString& email, const QString& password = "secret123") {
        ASSERT_NO_FATAL_FAILURE(SignUp(email, password));
        if (Panel()) {
            ASSERT_NO_FATAL_FAILURE(SignIn(email, password));
        }
    }

    /// An account that the storefront holds with `balance` quillocoin, signed in.
    void SignedInWith(const QString& email, int balance) {
        ASSERT_FALSE(store_.User({{"email", email}, {"password", "secret123"}, {"balance", balance}}).isEmpty());
        ASSERT_NO_FATAL_FAILURE(SignIn(email, "secret123"));
    }

    /// The game's page: found by a search in the panel family, picked from the store list in Vel.
    void OpenGamePage() {
        if (Panel()) {
            ASSERT_TRUE(program_.Click("Bar_Search"));
            ASSERT_TRUE(program_.Fill("InputField_SearchKeyword", "Ferry"));
            program_.Key("Return");
            ASSERT_TRUE(program_.ClickText(kGame, "Search_Results"));
        } else {
            ASSERT_TRUE(program_.Click("Bar_Home")) << program_.Screen();
            ASSERT_TRUE(program_.Click("Button_Image", "HomeBox_1")) << program_.Screen();
        }
        ASSERT_TRUE(OnGamePage()) << program_.Screen();
    }
    bool OnGamePage(int milliseconds = 20000) {
        const QString title = Panel() ? "Text_GameTitle" : "Text_Title";
        return program_.WaitFor(
            [&](const Shown& shown) {
                const auto page = LauncherProgram::Named(shown, "StorePanel");
                const auto heading = LauncherProgram::Named(shown, title);
                return page && heading && heading->text == kGame;
            },
            milliseconds);
    }

    /// Downloads the trial from the game's page and starts it: the story's title shows.
    void PlayTrial() {
        ASSERT_TRUE(program_.Click("Button_DownloadTrial"));
        ASSERT_TRUE(program_.Click("Button_PlayTrial", 60000)) << program_.Screen();
        ASSERT_NO_FATAL_FAILURE(EnterStory());
    }
    /// From the story's title (after its language, on the first start) to its first line.
    void EnterStory() {
        ASSERT_TRUE(program_.WaitFor(
            [](const Shown& shown) {
                return LauncherProgram::Saying(shown, "English") ||
                       LauncherProgram::Saying(shown, "Begin the crossing");
            },
            60000))
            << program_.Screen();
        if (program_.WaitForText("Choose a language", 1000)) {
            ASSERT_TRUE(program_.ClickText("English"));
        }
        ASSERT_TRUE(program_.ClickUntil("Begin the crossing", [](const Shown& shown) {
            return LauncherProgram::Says(shown, "Last crossing tonight");
        })) << program_.Screen();
    }

    /// Buys the game on its page: at its price in the panel family, by a donation of the price in Vel.
    void BuyGame() {
        if (Panel()) {
            ASSERT_TRUE(program_.Click("Button_Buy"));
            ASSERT_TRUE(program_.Click("Button_ConfirmBuy"));
            ASSERT_TRUE(program_.WaitForText("Purchase Success")) << program_.Screen();
            ASSERT_TRUE(program_.ClickAway("InfoPopup_Button"));
            ASSERT_NO_FATAL_FAILURE(CloseBuyingSheet());
        } else {
            ASSERT_TRUE(program_.Click("Button_Donate"));
            ASSERT_TRUE(program_.Fill("InputField_DonateAmount", "120"));
            ASSERT_TRUE(program_.Click("Button_Pay"));
        }
        ASSERT_TRUE(program_.WaitForName(Panel() ? "Button_Download" : "Button_DownloadFull")) << program_.Screen();
    }
    /// The panel family's buying sheet stays open over the page's buttons after a purchase;
    /// a tap above it closes it.
    void CloseBuyingSheet() {
        const auto sheet = program_.Find("Store_BuyingSheet");
        if (!sheet) return;
        program_.ClickAt({sheet->rect.center().x(), sheet->rect.top() / 2});
        ASSERT_TRUE(program_.WaitFor([](const Shown& shown) {
            return !LauncherProgram::Named(shown, "Store_BuyingSheet");
        })) << program_.Screen();
    }
    /// Downloads the bought game from its page and starts it.
    void PlayFullGame() {
        ASSERT_TRUE(program_.Click(Panel() ? "Button_Download" : "Button_DownloadFull"));
        ASSERT_TRUE(program_.Click(Panel() ? "Button_Play" : "Button_PlayGame", 60000)) << program_.Screen();
        ASSERT_NO_FATAL_FAILURE(EnterStory());
    }
    /// Logs out from the home screen: the sign-in form shows.
    void LogOut() {
        if (Panel()) {
            ASSERT_TRUE(program_.Click("Bar_Home"));
            ASSERT_TRUE(program_.Click("Button_HomeMenu"));
            ASSERT_TRUE(program_.Click("Button_HomeLogout"));
        } else {
            ASSERT_TRUE(program_.Click("Button_Logout"));
        }
        ASSERT_TRUE(program_.WaitForName("Button_Login")) << program_.Screen();
    }
    /// The balance shown: on the top bar, or the profile's wallet; empty when none shows.
    QString Balance() {
        const Shown shown = program_.Items();
        for (const char* name : {"Text_UserBalance", "UserBalance", "Text_Wallet"}) {
            const auto balance = LauncherProgram::Named(shown, name);
            if (balance && balance->text) return *balance->text;
        }
        return {};
    }

    /// Leaves the game by the control it offers for that; false when it offers none.
    /// Leaves the sample game by its own way out, on the stage or in its menu.
    bool LeaveGame() {
        static const QString kWayOut = "Leave the harbour";
        const auto exit = [](const Shown& shown) {
            for (const auto& item : shown) {
                if (item.visible && item.text && item.text->compare(kWayOut, Qt::CaseInsensitive) == 0) return true;
            }
            return false;
        };
        if (!program_.WaitFor(exit, 2000)) {
            program_.Key("Escape");  // the menu
            if (!program_.WaitFor(exit, 5000)) return false;
        }
        for (const auto& item : program_.Items()) {
            if (item.visible && item.text && item.text->compare(kWayOut, Qt::CaseInsensitive) == 0) {
                program_.ClickAt(item.rect.center());
                return true;
            }
        }
        return false;
    }

    LocalStorefront store_;
    PrivateKeyring keyring_;
    QTemporaryDir data_;
    LauncherProgram program_{GetParam(), data_.path(), keyring_};
};

}  // namespace ProgramTests
