// A player of the harbour sample meets the engine's sign-in popup on its title
// scene, signs in against the local storefront by clicks and keys, and the store's
// server opens a stretch of play time for that account.
#include <QQuickWindow>
#include <QTest>

#include "LocalStorefront.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Locale.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Package.h"
#include "Platform/Storage/Stores.h"
#include "Render/App/App.h"
#include "Render/App/PopupSigninSignup.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"
#include "Support/LogCapture.h"

namespace StorefrontTests {
namespace {

using Render::View::Popup::PopupSigninSignup;

class EnginePopup : public StorefrontTest {
protected:
    void SetUp() override {
        StorefrontTest::SetUp();
        const fs::path player = dir_ / "player";
        fs::create_directories(player);
        Platform::Device::SetDataFolder(player);
        Platform::Device::SetOnline(true);
        Render::Database::LocalDb::SetDataFolder(player);
        stores_ = std::make_unique<Platform::Storage::Stores>(player, "quillo-test." + dir_.filename().string());
        Await(stores_->Load());
        Render::Apis::Request::Install(server_->Settings().endpoints,
                                       {&http_, &stores_->preferences, &clock_, [this] { return unixNow_; }});
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(960, 540);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
        popup_ = PopupSigninSignup::Build();
    }
    void TearDown() override {
        app_.reset();
        Frame();
        stage_.reset();
        window_.reset();
        Render::Apis::Request::Uninstall();
        Platform::Device::SetOnline(std::nullopt);
        Render::App::platform.clear();
        stores_.reset();
        StorefrontTest::TearDown();
    }

    void Frame() {
        if (app_) app_->Update(1.0 / 30);
        Platform::Scene::FrameLoop::Main().Tick(1.0 / 30);
    }
    /// Frames until `done` holds, with the replies handled in between.
    bool FramesUntil(const std::function<bool()>& done) {
        return RunUntil([&] {
            Frame();
            return done();
        });
    }
    void Click(const std::string& part) {
        const auto at = popup_->GetObject().Find("PopupSigninSignup/" + part).PivotOnScreen();
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(int(at.x), window_->height() - int(at.y)));
        Frame();
    }
    void TypeInto(const std::string& part, const std::string& text) {
        Click(part);
        for (char c : text) QTest::keyClick(window_.get(), c);
        Frame();
    }
    /// Starts the harbour sample for the platform the store signs in, with English chosen,
    /// and waits for the popup over the title scene.
    void StartGame() {
        Render::App::platform = "android";
        app_ = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""),
                                             Platform::Storage::Package::OpenFile(QUILLO_SAMPLE_HARBOUR));
        app_->Init();
        Render::Models::Db::SetLanguage("en-US", "en-US");
        ASSERT_TRUE(FramesUntil([&] { return popup_->isActive; }));
    }
    std::string Shown(const Platform::Ui::Text* text) const { return text->GetText().toStdString(); }
    /// The message the game's "message" plugin was opened with; "<closed>" when it is not open.
    std::string Message() const {
        auto plugin = app_->FindPluginByUuid("message");
        if (!plugin) return "<closed>";
        const auto& parameters = plugin->Model().Parameters;
        if (!parameters || !parameters->count("message")) return "<none>";
        return parameters->at("message").get<std::string>();
    }
    /// The play-time records the server keeps for `user`.
    Json PlayTimesOf(const std::string& user) const {
        Json records = Json::array();
        const auto file = Core::ReadFile(server_->Data() / "storefront.json");
        if (!file) return records;
        const Json state = Json::parse(*file);
        for (const auto& record : state["playtimes"]) {
            if (record.value("user", "") == user) records.push_back(record);
        }
        return records;
    }

    std::unique_ptr<Platform::Storage::Stores> stores_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
    std::unique_ptr<Render::App> app_;
    PopupSigninSignup* popup_ = nullptr;
};

TEST_F(EnginePopup, APlayerSignsInInsideTheGameAndThePlayTimeReachesTheServer) {
    // An account made on the server beforehand; the player has chosen English in the game.
    email_ = "player." + dir_.filename().string() + "@example.com";
    for (auto& c : email_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    server_->Control("user", {{"email", email_}, {"password", password_}, {"verified", true}});
    Testing::LogCapture log;
    // The store's sign entry for the platform lists English: the popup comes up over the title.
    StartGame();
    EXPECT_EQ(Render::App::currentSceneUuid, "title");

    TypeInto("Username", email_);
    TypeInto("Password", "wrong-password");
    Click("SignInButton");
    ASSERT_TRUE(FramesUntil([&] { return !popup_->errorMsg->GetText().isEmpty(); }));
    EXPECT_EQ(popup_->errorMsg->GetText().toStdString(), popup_->GetLangConfigValue("INVALID_PASSWORD"));
    EXPECT_TRUE(popup_->sendResetPasswod.ActiveSelf());
    EXPECT_TRUE(popup_->isActive);

    popup_->passwordInput->setProperty("text", QString());
    TypeInto("Password", password_);
    Click("SignInButton");
    ASSERT_TRUE(FramesUntil([&] { return !popup_->isActive; }));
    const Json user = Json::parse(stores_->preferences.GetString("user"));
    EXPECT_EQ(user.value("email", ""), email_);
    // The reset link, once shown, stays for the rest of the game.
    EXPECT_TRUE(popup_->sendResetPasswod.ActiveSelf());

    ASSERT_TRUE(FramesUntil([&] { return !stores_->preferences.GetString("StorePlayTimeUUID").empty(); }));
    const Json records = PlayTimesOf(user.value("uuid", ""));
    ASSERT_EQ(records.size(), 1u);
    const Json& record = records[0];
    EXPECT_EQ(record["store_id"], 1);
    EXPECT_EQ(record["type"], "official");
    EXPECT_EQ(stores_->preferences.GetString("StorePlayTimeUUID"), record["uuid"].get<std::string>());
    // Neither the password nor the session was written in the clear where the player's data lives.
    EXPECT_FALSE(AnyFileHolds(password_));
    EXPECT_FALSE(AnyFileHolds(user.value("token", "<none>")));
    EXPECT_FALSE(log.Contains(password_));
    EXPECT_FALSE(log.Contains(user.value("token", "<none>")));
}

TEST_F(EnginePopup, ASignUpMakesTheAccountAndTheGamesMessageConfirmsIt) {
    StartGame();
    email_ = "new." + dir_.filename().string() + "@example.com";
    for (auto& c : email_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    TypeInto("Username", email_);
    TypeInto("Password", password_);
    Click("SignUpButton");
    ASSERT_TRUE(FramesUntil([&] { return !popup_->isActive; }));
    EXPECT_EQ(Message(), popup_->signupSuccessMsg);
    EXPECT_EQ(Json::parse(stores_->preferences.GetString("user")).value("email", ""), email_);
    // The new account signs in with the same password from now on.
    EXPECT_NO_THROW(Await(Render::Apis::Request::FirebaseLogin(email_, password_, "en-US")));
}

TEST_F(EnginePopup, AResetMailNamesAnUnknownAddressAndConfirmsAKnownOneWithThePopupStillUp) {
    email_ = "known." + dir_.filename().string() + "@example.com";
    for (auto& c : email_) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    server_->Control("user", {{"email", email_}, {"password", password_}, {"verified", true}});
    StartGame();
    popup_->Display(true, "de-DE");
    TypeInto("Username", "nobody@example.com");
    popup_->SendResetPassword();
    ASSERT_TRUE(FramesUntil([&] { return !popup_->errorMsg->GetText().isEmpty(); }));
    EXPECT_EQ(Shown(popup_->errorMsg), popup_->GetLangConfigValue("errMsg/emailNotExist"));
    EXPECT_EQ(Message(), "<closed>");

    popup_->usernameInput->setProperty("text", QString());
    TypeInto("Username", email_);
    popup_->SendResetPassword();
    EXPECT_EQ(Shown(popup_->errorMsg), "");  // cleared as the mail is asked for
    ASSERT_TRUE(FramesUntil([&] { return Message() != "<closed>"; }));
    EXPECT_EQ(Message(), popup_->sendResetPasswordSuccessMsg);
    EXPECT_NE(Message(), popup_->GetLangConfigValue("no such key"));
    EXPECT_TRUE(popup_->isActive);
    EXPECT_TRUE(stores_->preferences.GetString("user").empty());
}

TEST_F(EnginePopup, ShowsOnlyWhileTheStoreSignsThisPlatformAndLanguageInAndNobodyIsSignedIn) {
    StartGame();
    struct Row {
        const char* name;
        std::function<void()> change;
        bool shown;
    } rows[] = {
        {"a language the store lists", [] { Render::Models::Db::SetLanguage("zh-TW", "zh-TW"); }, true},
        {"that language in another case", [] { Render::Models::Db::SetLanguage("zh-tw", "zh-tw"); }, false},
        {"a language the store leaves out", [] { Render::Models::Db::SetLanguage("ja-JP", "ja-JP"); }, false},
        {"English again", [] { Render::Models::Db::SetLanguage("en-US", "en-US"); }, true},
        {"offline", [] { Platform::Device::SetOnline(false); }, false},
        {"online again", [] { Platform::Device::SetOnline(true); }, true},
        {"another platform", [] { Render::App::platform = "ios"; }, false},
        {"the signed platform", [] { Render::App::platform = "android"; }, true},
        {"somebody signed in", [this] { stores_->preferences.SetString("user", R"({"uuid":"u-1"})"); }, false},
    };
    for (const auto& row : rows) {
        row.change();
        app_->CheckIfPopupSignAd();
        EXPECT_EQ(popup_->isActive, row.shown) << row.name;
    }
    EXPECT_EQ(popup_->_lang, "en_us");  // the language of the last check, shown or not
}

}  // namespace
}  // namespace StorefrontTests
