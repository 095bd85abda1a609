// A language picked in the pop-up shows the screens' own texts in it at once.
#include "LauncherFixture.h"

namespace LauncherTests {
namespace {

using Languages = Launcher;

struct Shown {
    const char* iso;
    const char* home;     // the bottom bar's label of the home screen
    const char* history;  // a row of the profile screen
};

TEST_F(Languages, APickedLanguageRetitlesTheOpenScreenAndTheBar) {
    Open();
    SignInWith();
    Click("Bar_Profile");
    Settle();
    const Shown rows[] = {
        {"de-DE", "Start", "Aufladeverlauf"},
        {"ja-JP", "ホーム", "チャージ履歴"},
        {"th-TH", "หน้าแรก", "ประวัติการเติมเงิน"},
        {"en-US", "Home", "Deposit history"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.iso);
        Click("Button_Language");
        // The list is longer than its sheet: the keyboard reaches every row.
        TabTo(QStringLiteral("Option_") + row.iso);
        Key(Qt::Key_Return);
        Settle();
        EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), row.iso);
        EXPECT_EQ(Find("Bar_Home")->property("label").toString(), QString::fromUtf8(row.home));
        EXPECT_EQ(Find("Button_DepositHistory")->property("title").toString(), QString::fromUtf8(row.history));
    }
}

}  // namespace
}  // namespace LauncherTests
