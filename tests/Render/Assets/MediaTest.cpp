// Fonts, and loads of media that are missing or cannot be decoded.
#include <QFontInfo>

#include "AssetFixture.h"
#include "Support/LogCapture.h"

namespace AssetTests {
namespace {

TEST(Fonts, ABuiltInFontArrivesAtOnceAndAnUnknownNameGivesNone) {
    int calls = 0;
    std::optional<QFont> delivered;
    auto font = Request::LoadFont("NotoSansCJKtc-Medium", [&](std::optional<QFont> f) {
        ++calls;
        delivered = f;
    });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(font && delivered);
    EXPECT_EQ(font->families().value(0), "Noto Sans CJK TC");
    EXPECT_EQ(*font, *delivered);
    EXPECT_FALSE(Request::LoadFont("Comic Sans"));
    EXPECT_FALSE(Request::LoadFont(""));
}

class Media : public AssetFixture {};

TEST_F(Media, LoadsWithoutACallbackHandTheFaultOver) {
    std::vector<std::string> faults;
    auto onFault = [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            faults.push_back(e.what());
        }
    };
    Request::LoadAudioCallback("bgm.mp3", nullptr, onFault, *owner_);
    Request::LoadAnimationSpritesheetCallback("sheet.png", {}, nullptr, onFault, *owner_);
    EXPECT_EQ(faults, (std::vector<std::string>{"Callback is null.", "Callback is null."}));
    Request::LoadAudioCallback("bgm.mp3", nullptr, nullptr, *owner_);  // neither: nothing happens
}

TEST_F(Media, MediaThatThePackageLacksOrCannotDecodeGiveNothingAndTheLoadGoesOn) {
    OpenPackage({{"bgm.ogg", "x"}, {"intro.webm", "not a video"}});
    Testing::LogCapture log;
    std::exception_ptr fault;
    int audioCalls = 0;
    // Bytes that are no sound give no clip, and no fault.
    Request::LoadAudioCallback(
        "bgm.ogg", [&](auto clip) { audioCalls += clip ? 100 : 1; }, [&](std::exception_ptr e) { fault = e; }, *owner_);
    EXPECT_EQ(audioCalls, 1);
    EXPECT_FALSE(fault);

    // A sheet the package lacks has no frames.
    auto sheet = Request::LoadAnimationSpritesheetAsync("sheet.png", {});
    ASSERT_TRUE(sheet.Done());
    EXPECT_TRUE(sheet.Result().empty());
    EXPECT_TRUE(Request::LoadAnimation("sheet.png", {}).empty());

    // A video the package lacks, or one that is no video, gives no clip; the second says why, once.
    int videoCalls = 0;
    const auto video = [&](auto clip) { videoCalls += clip ? 100 : 1; };
    Request::LoadVideoCallback("intro.mp4", video, *owner_);
    const size_t before = log.Errors();
    Request::LoadVideoCallback("intro.webm", video, *owner_);
    Request::LoadVideoCallback("intro.webm", video, *owner_);
    EXPECT_EQ(videoCalls, 3);
    EXPECT_EQ(log.Errors(), before + 1);
}

TEST_F(Media, BlankAndRemoteUrlsOfMediaBehaveAsTheirLoadersWill) {
    Testing::LogCapture log;
    int calls = 0;
    auto count = [&](auto value) { calls += value ? 100 : 1; };
    Request::LoadAudioCallback(" ", count, nullptr, *owner_);
    Request::LoadSpineCallback("", count, *owner_);
    Request::LoadVideoCallback("", count, *owner_);
    EXPECT_EQ(calls, 3);
    // Skeletons and video come only from a package: these never call back.
    Request::LoadSpineCallback("hero.json", count, *owner_);
    OpenPackage({});
    Request::LoadSpineCallback("https://cdn/hero.json", count, *owner_);
    Request::LoadVideoCallback("https://cdn/intro.mp4", count, *owner_);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace AssetTests
