#pragma once
// A launcher of either family signed in with 20 credit and showing its add-credit screen,
// with the pay page's address read but not loaded. `Family` is the family's launcher
// fixture and `Screen` its add-credit screen, found by the name "AddCreditPanel".
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <string>

#include "Core/Clock.h"
#include "Launcher/Shared/AddCredit.h"
#include "Launcher/Shared/WebViewHost.h"
#include "Platform/Scene/FrameLoop.h"

namespace LauncherSupport {

template <class Family, class Screen>
class TopUpWindow : public Family {
protected:
    void SetUp() override {
        Family::SetUp();
        this->Open();
        email_ = this->SignInWith(20);
        OpenTopUp();
        panel_ = this->template FindAs<Screen>("AddCreditPanel");
        web_ = this->template FindAs<::Launcher::Shared::WebViewHost>("WebView");
        web_->setProperty("loadPage", false);  // the browser engine is not needed to read the address
    }

    /// Goes from the signed-in launcher to the add-credit screen, as the user does.
    virtual void OpenTopUp() = 0;

    void Step(double seconds) {
        Core::Clock::Main().Step(seconds);
        this->Settle();
    }

    /// Opens the pay page for the first plan and the first method.
    void StartPaying() {
        this->Click("AddCreditBtn_0");
        this->Click("PaymentMethodBtn_0");
        this->Settle();
        ASSERT_TRUE(panel_->Charging());
        ASSERT_TRUE(web_->Open());
    }

    /// The envelope that the pay page's address carries.
    Core::Json Envelope() {
        const QByteArray data = QUrlQuery(QUrl(web_->Url())).queryItemValue("data", QUrl::FullyDecoded).toUtf8();
        return Core::Json::parse(QByteArray::fromBase64(data).toStdString());
    }

    void PayOnThePage() { Family::PayOnThePage(web_->Url()); }

    /// Lets the program's frame loop drive the clock on wall time, as in the real program,
    /// until `done` holds; false when it does not within ten seconds.
    bool OnWallTime(const std::function<bool()>& done) {
        auto& loop = Platform::Scene::FrameLoop::Main();
        loop.Start();
        const bool held = QTest::qWaitFor(done, 10000);
        loop.Stop();
        return held;
    }

    /// With nothing else for the window to do, the poll goes on by itself on wall time: an
    /// unpaid page times out, and a payment made after the first check is seen at a later one.
    void ExpectTheWaitToGoOnWhileTheWindowIsIdle(const char* notCompleted) {
        panel_->SetCheckingInterval(0.3);
        panel_->SetChargingTimeOut(1);
        ASSERT_TRUE(PayingOnWallTime());
        EXPECT_TRUE(OnWallTime([&] { return !panel_->Charging(); })) << "the time-out never came";
        EXPECT_EQ(panel_->Message(), QCoreApplication::translate("AddCredit", notCompleted));

        panel_->SetChargingTimeOut(300);
        ASSERT_TRUE(PayingOnWallTime());
        ASSERT_TRUE(OnWallTime([&] { return this->Seen(this->Find("LoadingBase")) && panel_->PendingTasks() == 0; }));
        ASSERT_TRUE(panel_->Charging());
        PayOnThePage();
        EXPECT_TRUE(OnWallTime([&] { return !panel_->Charging(); })) << "the poll stopped with the clock";
        EXPECT_EQ(panel_->Message(),
                  QCoreApplication::translate("AddCredit", ::Launcher::Shared::AddCredit::kSucceeded));
    }

    /// Opens the pay page for the first plan and the first method, on wall time.
    bool PayingOnWallTime() {
        this->Click("AddCreditBtn_0");
        this->Click("PaymentMethodBtn_0");
        return OnWallTime([&] { return panel_->Charging() && web_->Open(); });
    }

    std::string email_;
    Screen* panel_ = nullptr;
    ::Launcher::Shared::WebViewHost* web_ = nullptr;
};

}  // namespace LauncherSupport
