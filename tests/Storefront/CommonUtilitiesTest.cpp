/*
 * Checks the launcher's helpers: Base64 encoding, the e-mail check, loading a remote image as a
 * sprite, the component that binds the web view, and reading product data from a store list. The
 * text helpers run on tables or single values. Image loading runs against a local server while the
 * event loop is driven by hand, and the component test needs a real stage and one frame. Static
 * members of the launcher classes outlast a test, so the test that fills them also clears them.
 */
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "PackageServer.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Stage.h"
#include "Storefront/CommonUtilities.h"
#include "Support/LogCapture.h"

namespace StorefrontTests {
namespace {

using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;
using Testing::PackageAnswer;

// Non-ASCII text is encoded by its UTF-8 bytes: the two characters make six bytes and so eight
// letters without padding. The last text has ten bytes, one more than a multiple of three, hence
// the two padding signs.
TEST(Base64Encode, EncodesTheUtf8Bytes) {
    EXPECT_EQ(CommonUtilities::Base64Encode(""), "");
    EXPECT_EQ(CommonUtilities::Base64Encode("Quillo"), "UXVpbGxv");
    EXPECT_EQ(CommonUtilities::Base64Encode("日本"), "5pel5pys");
    EXPECT_EQ(CommonUtilities::Base64Encode(R"({"a":"?>"})"), "eyJhIjoiPz4ifQ==");
}

TEST(IsValidEmail, WantsOneAtAndADottedDomainWithoutBlanks) {
    struct Row {
        const char* email;
        bool valid;
    };
    const std::vector<Row> rows = {
        {"", false},
        {"   ", false},
        {"ann.example.com", false},
        {"ann@localhost", false},
        {"ann@@example.com", false},
        {"ann@bob@example.com", false},
        {"ann lee@example.com", false},
        {"ann@example .com", false},
        {"ann@.com", false},
        {"ann@example.", false},
        {"@example.com", false},
        {"ann@example.com", true},
        {"Ann.Lee+games@Mail.Example.COM", true},
        {"ann@a.b", true},
        {"ann@例え.テスト", true},
        {"用户@例子.广告", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CommonUtilities::IsValidEmail(row.email), row.valid) << '"' << row.email << '"';
    }
}

// The non-ASCII letter forces a conversion to the ASCII form, which fails because a domain label
// may hold at most 63 characters and this one has over 70.
TEST(IsValidEmail, ADomainWithoutAnAsciiFormIsRefusedWithAnErrorLine) {
    Testing::LogCapture log;
    EXPECT_FALSE(CommonUtilities::IsValidEmail("ann@" + std::string(70, 'a') + "\xC3\xA4.com"));
    EXPECT_EQ(log.Errors(), 1u);
}

class RemoteImages : public ::testing::Test {
protected:
    // Encodes a plain image in memory. The byte array is declared before the buffer that writes
    // into it, so it outlives the buffer.
    static std::string Png(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes.toStdString();
    }

    // Runs the loop until the download is done and then takes the result, which is empty if no
    // sprite was made. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    std::optional<Platform::Ui::Sprite> Load(const std::string& path) {
        auto task = CommonUtilities::LoadSpriteFromRemoteAsync(server_.Url(path));
        EXPECT_TRUE(Testing::RunUntil([&] { return task.Done(); }));
        return task.Result();
    }

    Testing::PackageServer server_;
};

// The two failures are logged differently: a 404 names the URL after the error, while a page that
// arrives whole but is no image is reported as a failed load.
TEST_F(RemoteImages, AnImageBecomesAWholeSpriteAndAnythingElseNone) {
    const std::string png = Png(6, 4);
    server_.Handle([&](const std::string& path) {
        if (path == "/cover.png") return PackageAnswer::Whole(png);
        if (path == "/page.html") return PackageAnswer::Whole("<html></html>");
        return PackageAnswer::Status(404);
    });
    const auto sprite = Load("/cover.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rect(), QRectF(0, 0, 6, 4));

    Testing::LogCapture log;
    EXPECT_FALSE(Load("/missing.png"));
    EXPECT_TRUE(log.Contains(", URL:" + server_.Url("/missing.png")));
    EXPECT_FALSE(Load("/page.html"));
    EXPECT_TRUE(log.Contains("Load from remote url=" + server_.Url("/page.html") + " failed : "));
}

// Stands in for a browser and only remembers the last address and whether it is shown.
class FakeWebView : public Render::View::EmbeddedWebView {
public:
    void LoadURL(const std::string& url) override { loaded = url; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool Visible() const override { return visible; }
    std::string loaded;
    bool visible = false;
};

TEST(CommonUtilitiesComponent, StartingBindsTheWebViewThatTheBackKeyOnlyHides) {
    QQuickWindow window;
    auto stage = std::make_unique<Platform::Scene::Stage>(window);
    // Emptied first, so that the 13 entries counted below can only come from the component's
    // start.
    LauncherLanguages::LanguageOptions.clear();
    auto viewObject = Platform::Scene::Object::Create("WebView");
    auto* view = viewObject.AddComponent<FakeWebView>();
    auto launcher = Platform::Scene::Object::Create("Launcher");
    // The web view object has to be assigned before the tick, because the component binds it when
    // it starts.
    launcher.AddComponent<CommonUtilities>()->WebViewObject = viewObject;
    Platform::Scene::FrameLoop::Main().Tick(1.0 / 30);

    ASSERT_EQ(CommonUtilities::WebviewObj, view);
    EXPECT_EQ(LauncherLanguages::LanguageOptions.size(), 13u);
    view->Show();
    ASSERT_TRUE(view->ShouldClose);
    // False tells the web view not to close; the callback hides it instead, so it can be shown
    // again.
    EXPECT_FALSE(view->ShouldClose());
    EXPECT_FALSE(view->Visible());

    // Destroying the stage destroys the view, so the static pointer must be cleared or it would
    // dangle.
    stage.reset();
    EXPECT_EQ(CommonUtilities::WebviewObj, nullptr);
    LauncherLanguages::LanguageOptions.clear();
}

// The second argument is a position in the list, not an id: 1 selects the entry with id 7. Paths
// are joined to the base address with a slash.
TEST(MobileProductInfo, ReadsItsValuesFromTheStoreList) {
    const auto stores = Core::Json::parse(R"([{"id": 1}, {"id": 7, "uuid": "u-7",
        "store_info": [{"name": "Lanterns", "data": {"cover": "covers/7.png"}}],
        "game_pack": {"official_app": {"web": "games/7"}}}])");
    const auto info = Render::View::MobileProductInfo::FromStoreList(stores, 1, "https://cdn.example");
    EXPECT_EQ(info.id, 7);
    EXPECT_EQ(info.uuid, "u-7");
    EXPECT_EQ(info.name, "Lanterns");
    EXPECT_EQ(info.cover, "https://cdn.example/covers/7.png");
    EXPECT_EQ(info.gameJsonPath, "https://cdn.example/games/7/game.json");
    EXPECT_EQ(info.store.at("id"), 7);

    // An entry that holds only an id gives empty strings instead of an error. With the game folder
    // empty, the two slashes around it meet in the path.
    const auto bare = Render::View::MobileProductInfo::FromStoreList(stores, 0, "https://cdn.example");
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.gameJsonPath, "https://cdn.example//game.json");
}

}  // namespace
}  // namespace StorefrontTests
