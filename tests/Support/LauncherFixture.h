#pragma once
// A launcher of either family on a window, against the local storefront on loopback:
// the program's stores in a fresh data folder, a clock that only the test steps, and the
// helpers that find controls, type and click as a user does. A family's fixture names
// its scene and its manager's shown panel.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <string>

#include "Core/Clock.h"
#include "Launcher/Shared/LauncherView.h"
#include "Launcher/Shared/Screen.h"
#include "Platform/Device/Locale.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/LanguageTerms.h"
#include "Storefront/LocalStorefront.h"
#include "Support/TestFolder.h"

namespace LauncherSupport {

using Core::Json;
using StorefrontTests::RunUntil;

class LauncherWindow : public testing::Test {
protected:
    /// `folderPrefix` names the test's data folders; with `frameEachSettle` every look of
    /// Settle lets a frame of the main clock go by (for screens that build a row a frame).
    LauncherWindow(std::string folderPrefix, bool frameEachSettle)
        : folderPrefix_(std::move(folderPrefix)), frameEachSettle_(frameEachSettle) {}

    /// The family's launcher scene in the window.
    virtual std::unique_ptr<::Launcher::Shared::LauncherView> ShowLauncher(QQmlEngine& engine,
                                                                           QQuickWindow& window) = 0;
    /// The object name of the screen that the family's manager shows.
    virtual QString ShownPanel() = 0;

    static void SetUpTestSuite() { server_ = new StorefrontTests::Server(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        server_->ClearFaults();
        dir_ = Testing::TestFolder(folderPrefix_);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        stores_ = std::make_unique<Platform::Storage::Stores>(dir_, "quillo-test." + dir_.filename().string());
        auto load = stores_->Load();
        RunUntil([&] { return load.Done(); });
        Platform::Device::SetSystemLanguage("nl-NL");
        Render::Apis::EnginePlatform::platform.clear();
        Render::Apis::MobileRequest::Install(server_->Settings(),
                                             {&http_, &stores_->preferences, &clock_, [this] { return unixNow_; }});
        Render::View::CommonUtilities::ENV = {};
        Render::View::SignedInUser::quilloUser.reset();
        Render::View::LauncherLanguages::_lang = "default";
        // The UI language, with the scenes' translations, outlives a test otherwise.
        Render::View::LanguageTerms::Main().SetCurrentLanguage("English");
        Render::View::LauncherLanguages::LanguageOptions.clear();
        Render::View::LauncherLanguages::AppendLanguageOptions();
    }

    void TearDown() override {
        view_.reset();
        window_.reset();
        engine_.reset();
        server_->ClearFaults();
        stores_.reset();
        Platform::Device::SetSystemLanguage(std::nullopt);
        std::filesystem::remove_all(dir_);
    }

    /// Shows the launcher scene at phone size and waits for its start-up requests.
    void Open() {
        view_.reset();
        window_.reset();
        engine_ = std::make_unique<QQmlEngine>();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(585, 1040);
        view_ = ShowLauncher(*engine_, *window_);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        Settle();
    }

    /// Runs the event loop until no screen has work in flight.
    void Settle() {
        EXPECT_TRUE(RunUntil([&] {
            if (frameEachSettle_) Core::Clock::Main().Step(1.0 / 60);
            for (auto* screen : view_->Root()->findChildren<::Launcher::Shared::Screen*>()) {
                if (screen->PendingTasks() > 0) return false;
            }
            return true;
        })) << "the screens never settled";
        QCoreApplication::processEvents();
    }

    /// With QUILLO_SNAPSHOTS set to a folder, saves what the window shows there as NAME.png,
    /// for a person to look at; nothing is compared.
    void Snap(const QString& name) {
        const QString folder = qEnvironmentVariable("QUILLO_SNAPSHOTS");
        if (folder.isEmpty()) return;
        QTest::qWait(200);  // only when looking: let drawn icons reach the screen
        window_->grabWindow().save(folder + "/" + name + ".png");
    }

    /// The control of that object name: first among the scene's objects, then in the item
    /// tree, where the rows that views and repeaters make live.
    static QQuickItem* FindItem(QQuickItem* root, const QString& name) {
        if (root->objectName() == name) return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = FindItem(child, name)) return found;
        }
        return nullptr;
    }
    QQuickItem* Find(const QString& name) {
        auto* item = view_->Root()->findChild<QQuickItem*>(name);
        if (!item) item = FindItem(view_->Root(), name);
        EXPECT_NE(item, nullptr) << "no control " << name.toStdString();
        return item;
    }
    template <class T>
    T* FindAs(const QString& name) {
        return qobject_cast<T*>(Find(name));
    }

    bool Seen(QQuickItem* item) { return item && item->isVisible() && item->opacity() > 0; }
    QString TextOf(const QString& name) { return Find(name)->property("text").toString(); }
    QQuickItem* Find(const QString& name, const QString& within) { return FindItem(Find(within), name); }
    QString TextOf(const QString& name, const QString& within) {
        return Find(name, within)->property("text").toString();
    }

    /// True when a shown text of the screen on show reads `text`.
    bool Shows(const QString& text) {
        std::function<bool(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible()) return false;
            if (item->property("text").toString() == text) return true;
            for (QQuickItem* child : item->childItems()) {
                if (visit(child)) return true;
            }
            return false;
        };
        return visit(Find(ShownPanel()));
    }

    /// Clicks the middle of a control, as a user would; `within` names the control that
    /// holds it when the name is not unique.
    void Click(const QString& name, const QString& within = {}) {
        QQuickItem* item = within.isEmpty() ? Find(name) : FindItem(Find(within), name);
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString() << " is not shown";
        // Where a screen has just changed, its rows take their places at the next frame;
        // until then a control that has just appeared lies over the one asked for.
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window_.get(), 30000)) << "the window never laid itself out";
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    void Key(Qt::Key key) {
        QTest::keyClick(window_.get(), key);
        QCoreApplication::processEvents();
    }

    /// Moves the keyboard focus with Tab until it is on that control.
    void TabTo(const QString& name) {
        QQuickItem* item = Find(name);
        ASSERT_NE(item, nullptr);
        for (int press = 0; press < 40 && !item->hasActiveFocus(); ++press) Key(Qt::Key_Tab);
        ASSERT_TRUE(item->hasActiveFocus()) << "Tab never reaches " << name.toStdString();
    }

    /// Types into a field of the shown screen: focuses it, selects what it holds and
    /// types over it.
    void Type(const QString& name, const QString& text) {
        QQuickItem* field = Find(name, Find(ShownPanel())->objectName());
        ASSERT_NE(field, nullptr);
        auto* input = field->property("input").value<QQuickItem*>();
        QQuickItem* target = input ? input : field;
        target->forceActiveFocus();
        QMetaObject::invokeMethod(target, "selectAll");
        QTest::keyClick(window_.get(), Qt::Key_Backspace);
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, window_.get(), Qt::Key_unknown, QString(c), {});
        QCoreApplication::processEvents();
    }

    /// What the pay page does once the user has paid: it confirms the envelope of the
    /// page's address `payUrl`.
    void PayOnThePage(const QString& payUrl) {
        Platform::Net::Request request;
        request.method = "POST";
        request.url = Render::View::CommonUtilities::ENV.Pay.baseUrl.Str() + "/confirm";
        request.headers.Set("Content-Type", "application/json");
        request.body = Json{{"data", QUrlQuery(QUrl(payUrl)).queryItemValue("data").toStdString()}}.dump();
        auto sent = http_.Send(std::move(request));
        ASSERT_TRUE(RunUntil([&] { return sent.Done(); }));
        ASSERT_EQ(sent.Result().status, 200) << sent.Result().body;
    }

    /// An account on the server with `balance` credit, signed out again.
    std::string MakeAccount(const std::string& name, int balance = 0) {
        std::string email = name + "." + dir_.filename().string() + "@example.com";
        for (auto& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        server_->Control("user",
                         Json{{"email", email}, {"password", password_}, {"balance", balance}, {"verified", true}});
        return email;
    }

    /// Signs in through the form with a fresh account holding `balance`.
    std::string SignInThroughTheForm(int balance) {
        const std::string email = MakeAccount("reader", balance);
        Type("InputField_Account", QString::fromStdString(email));
        Type("InputField_Password", QString::fromStdString(password_));
        Click("Button_Login");
        Settle();
        return email;
    }

    static inline StorefrontTests::Server* server_ = nullptr;
    std::filesystem::path dir_;
    Core::Clock clock_;
    Platform::Net::Client http_;
    int64_t unixNow_ = 1'800'000'000;
    std::string password_ = "quill-and-ink-42";
    std::unique_ptr<Platform::Storage::Stores> stores_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<::Launcher::Shared::LauncherView> view_;

private:
    std::string folderPrefix_;
    bool frameEachSettle_;
};

}  // namespace LauncherSupport
