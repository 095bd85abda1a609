// Every screen's server step with the server gone or talking nonsense: nothing crashes, no
// control is left busy or dead, and the same clicks work once the server is back.
#include <functional>

#include "Launcher/Panel/AddCreditPanel.h"
#include "Launcher/Panel/CartPanel.h"
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/NewsPanel.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Panel/SearchPanel.h"
#include "StoreFixture.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::AddCreditPanel;

struct Fault {
    const char* name;
    Json fault;
    /// The reply is a well-made envelope that reports success: the screen cannot tell it
    /// from a store with nothing to show.
    bool looksFine = false;
};

const Fault kFaults[] = {
    {"Unanswered", {{"mode", "stall"}, {"count", 1000}}},
    {"Dropped", {{"mode", "drop"}, {"count", 1000}}},
    {"Unavailable", {{"mode", "status"}, {"status", 503}, {"count", 1000}}},
    {"NotJson", {{"mode", "status"}, {"status", 200}, {"count", 1000}, {"body", "<html>the gateway says hello"}}},
    {"WrongShape",
     {{"mode", "status"},
      {"status", 200},
      {"count", 1000},
      {"body", R"({"code": "0", "data": {"stores": 7, "user": [], "list": "x", "pageInfo": null}})"}},
     true},
    {"CutShort", {{"mode", "cut"}, {"count", 1000}}},
};

class ServerFault : public Shop, public testing::WithParamInterface<Fault> {
protected:
    /// Settles; when the server answers nothing, with the clock moving so that the requests
    /// time out (a request that is answered never waits on the clock).
    void SettleWithTime() {
        if (GetParam().fault["mode"] != "stall") return Settle();
        auto pending = [&] {
            for (auto* screen : view_->Root()->findChildren<::Launcher::Shared::Screen*>()) {
                if (screen->PendingTasks() > 0) return true;
            }
            return false;
        };
        for (int i = 0; i < 400 && pending(); ++i) {
            clock_.Step(5);               // the storefront client's requests
            Core::Clock::Main().Step(5);  // the package downloads
            for (int j = 0; j < 5; ++j) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        Settle();
    }

    /// The shown controls that are busy or turning a spinner.
    QStringList Busy() {
        QStringList busy;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const bool spinning =
                QString(item->metaObject()->className()).startsWith("Spinner") && item->property("running").toBool();
            if (item->property("busy").toBool() || spinning) {
                busy << (item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName());
            }
            for (QQuickItem* child : item->childItems()) visit(child);
        };
        visit(view_->Root());
        return busy;
    }

    /// Closes whatever message or sheet is over the screen, as the user does.
    void Dismiss() {
        for (const char* popup : {"Store_InfoPopup", "Cart_InfoPopup", "InfoPopup", "MessageBase"}) {
            if (Seen(Find(popup))) Click("InfoPopup_Button", popup);
        }
        if (Seen(Find("Store_BuyingSheet"))) {
            QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(window_->width() / 2, window_->height() / 5));
        }
    }

    void Submit(const QString& field, const QString& words) {
        Type(field, words);
        QTest::keyClick(window_.get(), Qt::Key_Return);
    }

    /// Clicks the cover of the row of that store.
    void OpenRow(int storeId) {
        QQuickItem* cover = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            auto* entry = qvariant_cast<::Launcher::Panel::SearchContent*>(item->property("entry"));
            if (entry && entry->StoreIdOf() == storeId && item->isVisible()) cover = FindItem(item, "Row_Cover");
            for (QQuickItem* child : item->childItems()) visit(child);
        };
        visit(Find(Manager().CurrentPanel()));
        ASSERT_NE(cover, nullptr) << "no row shows store " << storeId;
        const QPointF centre = cover->mapToScene(QPointF(cover->width() / 2, cover->height() / 2));
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre.toPoint());
    }
};

// Each step is done once against the fault and once against the healthy server; `works`
// says whether the healthy run did what the user asked.
struct Step {
    const char* what;
    std::function<void()> act;
    std::function<bool()> works;
    /// The line that must say the store was not reached, where the screen has one.
    const char* notice = nullptr;
};

TEST_P(ServerFault, NoScreenIsLeftDeadAndEachWorksAgain) {
    const std::string email = MakeAccount("faulted", 500);
    Open();

    auto SignIn = [&] {
        Type("InputField_Account", QString::fromStdString(email));
        Type("InputField_Password", QString::fromStdString(password_));
        Click("Button_Login");
    };
    server_->Fault(GetParam().fault);
    SignIn();
    SettleWithTime();
    EXPECT_EQ(Manager().CurrentPanel().toStdString(), "LoginPanel");
    EXPECT_TRUE(Busy().isEmpty()) << Busy().join(", ").toStdString();
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
    EXPECT_FALSE(TextOf("ErrorMsg", "LoginPanel").isEmpty()) << "the failed sign-in says nothing";
    if (!GetParam().looksFine) {
        EXPECT_EQ(TextOf("ErrorMsg", "LoginPanel").toStdString(),
                  "The store cannot be reached. Try again in a moment.");
    }
    server_->ClearFaults();
    SignIn();
    Settle();
    ASSERT_EQ(Manager().CurrentPanel().toStdString(), "HomePanel");

    auto* search = FindAs<::Launcher::Panel::SearchPanel>("SearchPanel");
    auto* news = FindAs<::Launcher::Panel::NewsPanel>("NewsPanel");
    auto* cart = FindAs<::Launcher::Panel::CartPanel>("CartPanel");
    auto* profile = FindAs<::Launcher::Panel::ProfilePanel>("ProfilePanel");
    const std::vector<Step> steps = {
        {"home",
         [&] {
             Click("Bar_Search");
             Click("Bar_Home");
         },
         [&] { return !Home().Sections().isEmpty(); }},
        {"news",
         [&] {
             Click("Bar_News");
             Submit("InputField_NewsKeyword", "ferry");
         },
         [&] { return !news->Results().isEmpty(); }, "News_Empty"},
        {"search",
         [&] {
             Click("Bar_Search");
             Submit("InputField_SearchKeyword", "Paper");
         },
         [&] { return search->Rows().size() == 1; }, "Search_Empty"},
        {"store page",
         [&] {
             if (Manager().CurrentPanel() == "StorePanel") Click("Button_Back", "StorePanel");
             OpenRow(4);
         },
         [&] { return Page().Title() == "Paper Lanterns" && Page().CartKnown(); }},
        {"purchase",
         [&] {
             Dismiss();
             Click("Button_Buy");
             Click("Button_ConfirmBuy");
         },
         [&] { return Page().Bought(); }},
        {"download",
         [&] {
             Dismiss();
             // Packages come from the content host, which some faults leave alone.
             if (!Page().Installed()) Click("Button_Download");
         },
         [&] {
             RunUntil([&] { return !Page().Downloading(); });
             return Page().Installed();
         }},
        {"collection",
         [&] {
             Dismiss();
             if (Manager().CurrentPanel() == "StorePanel") Click("Button_Back", "StorePanel");
             Click("Bar_Home");
             Click("Bar_Cart");
             Click("Button_CartView");
             Click("Button_CollectionView");
         },
         [&] { return cart->Loaded() && cart->InstalledRows().size() == 1; }, "Cart_Empty"},
        {"profile",
         [&] {
             Dismiss();
             Click("Bar_Profile");
             Type("Input_Nickname", "Faulted");
             Click("Button_SaveProfile");
         },
         [&] { return profile->InfoShown() && !profile->InfoMessage().isEmpty(); }},
        {"add credit",
         [&] {
             Dismiss();
             if (Seen(Find("AddCreditPanel"))) Click("Button_Back", "AddCreditPanel");
             Click("Bar_Profile");
             Click("Button_AddCredit");
         },
         [&] { return Seen(Find("AddCreditPanel")) && !FindAs<AddCreditPanel>("AddCreditPanel")->Plans().isEmpty(); }},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        server_->Fault(GetParam().fault);
        step.act();
        SettleWithTime();
        EXPECT_TRUE(Busy().isEmpty()) << "left busy: " << Busy().join(", ").toStdString();
        if (step.notice && !GetParam().looksFine) {
            EXPECT_TRUE(Seen(Find(step.notice)));
            EXPECT_EQ(TextOf(step.notice), "The store cannot be reached. Try again in a moment.");
        }
        Snap(QString("fault-%1-%2").arg(GetParam().name, step.what));
        server_->ClearFaults();
        step.act();
        Settle();
        EXPECT_TRUE(step.works()) << "did not work again once the server was back";
        EXPECT_TRUE(Busy().isEmpty()) << "left busy: " << Busy().join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ServerFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

}  // namespace
}  // namespace LauncherTests
