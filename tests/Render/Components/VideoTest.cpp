// Videos in small stories: their pictures on the stage in order, repeats and a
// delayed start, the control overlay, the hand-over to the next scene, and a
// damaged clip that leaves the story playing.
#include "Platform/Media/MediaFiles.h"
#include "Render/Components/LumVideo.h"
#include "journeys/StoryFixture.h"

namespace {

using Render::Components::GameObjects::LumVideo;
using Testing::Media::Colour;

// Red, green, blue, white: a tenth of a second each.
const std::vector<Colour> kColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

/// The colour name of a pixel: r, g, b, w, k (black), or ? for none of them.
char Name(const QColor& pixel) {
    // A channel counts as lit above 160, which leaves room for the colour shift of lossy encoding:
    // a decoded red of 235, 20, 10 is still 'r'. Two lit channels, such as yellow, match no letter
    // and give '?'.
    const bool r = pixel.red() > 160, g = pixel.green() > 160, b = pixel.blue() > 160;
    if (r && g && b) return 'w';
    if (r && !g && !b) return 'r';
    if (!r && g && !b) return 'g';
    if (!r && !g && b) return 'b';
    // Black has a stricter bound than "not lit". Mid grey 100, 100, 100 has no lit channel either,
    // yet it must not pass for an empty stage, so it falls through to '?'.
    if (pixel.red() < 40 && pixel.green() < 40 && pixel.blue() < 40) return 'k';
    return '?';
}

/// Each run of one letter once: "rrggb" gives "rgb".
std::string Changes(const std::string& seen) {
    std::string changes;
    for (char c : seen) {
        // Only the last letter written is compared, so a colour that comes back later is kept:
        // "rrggr" gives "rgr". That is what makes a restart or a jump back visible.
        if (changes.empty() || changes.back() != c) changes += c;
    }
    return changes;
}

// Plays a two-scene story around one generated clip and judges it by the pixels that reach the
// stage. PlayFilm or Start has to come first, since Clip and Watch work on the story now playing.
class Film : public Testing::Story {
protected:
    /// A scene "one" holding the video `clip` over the whole stage with the extra fields of
    /// `video`, and a "next" button that leads to scene "two", which holds `second`.
    void PlayFilm(const std::string& clipBytes, const std::string& video, const std::string& second = "",
                  const std::string& binds = "") {
        // The arguments are pasted into the JSON as they are. `video` follows the style object, so
        // it must be empty or begin with a comma; `binds` holds complete binding objects without a
        // trailing comma, which is added here only when there is something to separate.
        const std::string document = R"({"app":{"uuid":"film","name":"Film","default_lang":"en"},
          "scenes":[
            {"uuid":"one","type":"to","seq":0,"elements":[
               {"_cid":"clip","type":"video","url":"clip.video",
                "style":{"left":"0","top":"0","width":"1920","height":"1080"})" +
                                     video + R"(},
               {"_cid":"next","type":"btn","style":{"left":"1720","top":"0","width":"200","height":"200"}}],
             "created_bind":[)" + binds +
                                     (binds.empty() ? "" : ",") +
                                     R"({"element":"next","event":"click","jobs":[
                {"type":"scene","for":"to","event":"auto","to":"two"}]}]},
            {"uuid":"two","type":"stay","seq":1,"elements":[)" +
                                     second + R"(]}]})";
        Play(document, {{"Assets/AssetBundleResources/clip.video", clipBytes}});
    }

    std::shared_ptr<LumVideo> Clip() const {
        // The lookup goes through whichever scene is playing now, so after a scene change it
        // yields the new scene's element. No story, no scene, no such element or one of another
        // type all end as null.
        auto scene = app_ ? app_->PlayingScene() : nullptr;
        auto object = scene ? scene->GetElements().GetElement("clip") : nullptr;
        return std::dynamic_pointer_cast<LumVideo>(object);
    }

    /// Steps `frames` frames of 1/30 s, writing down the colour at the stage's centre after each.
    std::string Watch(int frames) {
        // The pixel read, 400, 400, lies within the video and clear of the "next" button, which
        // begins at 1720.
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Frame();
            seen += Name(Pixel(400, 400));
        }
        return seen;
    }

    /// The clip of the four colours, with its pictures shown exactly when due.
    std::shared_ptr<LumVideo> Start(const std::string& video, const char* muxer = "webm",
                                    const char* encoder = "libvpx", const std::string& binds = "") {
        // One picture per colour at ten pictures a second makes 0.1 s each and a clip of 0.4 s,
        // the length that the waits and frame counts of the tests build on.
        PlayFilm(Testing::Media::EncodeVideo(muxer, encoder, kColours, 1, 10, 64, 48), video, "", binds);
        auto clip = Clip();
        // Waiting for pictures ties the result to the stepped frames and not to decoding speed. A
        // missing clip or player is let through, so that the test's own assertion reports it.
        if (clip && clip->Player()) clip->Player()->SetWaitForPictures(true);
        return clip;
    }
};

// One container and encoder pair per test instance. GoogleTest finds PrintTo through the
// argument's type and so prints the name in place of the raw bytes.
struct Format {
    const char* name;
    const char* muxer;
    const char* encoder;
    friend void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }
};

class FilmFormats : public Film, public testing::WithParamInterface<Format> {};

TEST_P(FilmFormats, PicturesReachTheStageInOrder) {
    auto clip = Start(R"(,"repeat":"0")", GetParam().muxer, GetParam().encoder);
    ASSERT_TRUE(clip && clip->Player() && clip->Player()->Clip());
    // 24 frames are 0.8 s, twice the clip's length. The white picture therefore has to stay after
    // the end: a restart would add an 'r' and a cleared stage a 'k'.
    EXPECT_EQ(Changes(Watch(24)), "rgbw");
    EXPECT_TRUE(clip->IsCompleted());
}

// The last argument builds the test names, which GoogleTest allows to hold only letters, digits
// and underscores; the names in Format keep to that.
INSTANTIATE_TEST_SUITE_P(Video, FilmFormats,
                         testing::Values(Format{"H264InMp4", "mp4", "libx264"}, Format{"Vp8InWebm", "webm", "libvpx"},
                                         Format{"Vp9InWebm", "webm", "libvpx-vp9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Film, RepeatCountsExtraPlays) {
    // "repeat" counts plays after the first, so "2" means three plays, done after 1.2 s. With the
    // 500 ms delay two plays take 0.4 + 0.5 + 0.4 = 1.3 s. The endless row could fit five into 2
    // s; asking for four leaves slack for frame rounding.
    struct Row {
        const char* fields;
        int plays;  // within 2 s of a 0.4 s clip
        bool completed;
    } rows[] = {
        {R"(,"repeat":"0")", 1, true},
        {R"(,"repeat":"2")", 3, true},
        {R"(,"repeat":"1","repeatDelay":"500")", 2, true},
        {"", 4, false},  // no repeat: round and round until stopped
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fields);
        auto clip = Start(row.fields);
        ASSERT_TRUE(clip);
        int ends = 0;
        auto counting = clip->Player()->Ended().Connect([&] { ++ends; });
        Wait(2);
        EXPECT_GE(ends, row.plays);
        // The exact count holds only for rows that finish; the endless one may get in one more
        // play than its minimum.
        if (row.completed) {
            EXPECT_EQ(ends, row.plays);
        }
        EXPECT_EQ(clip->IsCompleted(), row.completed);
        // The story of this row goes away, and one frame passes without it, before the next row
        // starts its own.
        app_.reset();
        Frame();
    }
}

TEST_F(Film, ADelayedStartWaitsAndAStopDuringTheWaitKeepsItFromStarting) {
    auto clip = Start(R"(,"delay":"2000")");
    ASSERT_TRUE(clip);
    // The delay is in milliseconds: 1.8 s is just short of it, and the next wait reaches 2.2 s,
    // just past it.
    Wait(1.8);
    EXPECT_FALSE(clip->Player()->IsPlaying());
    Wait(0.4);
    EXPECT_TRUE(clip->Player()->IsPlaying());

    app_.reset();
    Frame();
    clip = Start(R"(,"delay":"2000")");
    Wait(1);
    clip->Invoke("stop", {});
    // This runs to 3 s, well past the due time of 2 s. Without a "repeat" field the clip would
    // loop on, so a player that is idle at time 0 never began.
    Wait(2);
    EXPECT_FALSE(clip->Player()->IsPlaying());
    EXPECT_EQ(clip->Player()->Time(), 0);
}

TEST_F(Film, PauseKeepsThePictureAndResumeGoesOnFromIt) {
    auto clip = Start(R"(,"repeat":"0")");
    ASSERT_TRUE(clip);
    // Four frames are 0.133 s, and green lasts from 0.1 to 0.2 s.
    Watch(4);  // into the green picture
    clip->Invoke("pause", {});
    const double at = clip->Player()->Time();
    // Half a second is longer than the 0.267 s left of the clip, so a clip that ran on would have
    // reached white.
    const std::string paused = Watch(15);
    EXPECT_EQ(Changes(paused), "g");
    EXPECT_EQ(clip->Player()->Time(), at);
    clip->Invoke("resume", {});
    // The paused letters are put in front so that the step from the held picture counts too. Going
    // back to the start would give "grgbw". Ten more frames lead to 0.467 s, past the start of
    // white at 0.3 s.
    EXPECT_EQ(Changes(paused + Watch(10)), "gbw");  // on from green, nothing skipped
}

TEST_F(Film, TheSoundFollowsTheVideoSetting) {
    // Without autoplay the setting can be changed before the first play, and the player's level is
    // then read right after "play", with no frame in between.
    auto clip = Start(R"(,"autoplay":"false")");
    ASSERT_TRUE(clip);
    Render::Models::Db::Set("sys.env.video.1", "0.5");
    EXPECT_FLOAT_EQ(clip->GetCalcVolume(), 0.2f);  // 0.5 of the element's default 0.4
    clip->Invoke("play", {});
    EXPECT_FLOAT_EQ(clip->Player()->AudioLevel(), 0.2f);
}

TEST(VideoTime, ReadsAsHoursMinutesAndSeconds) {
    // Fractions are cut, not rounded: 30.9 s reads as 30. Hours start again after a day, so 86405
    // s reads as five seconds.
    const std::pair<double, const char*> rows[] = {
        {0, "00:00:00"}, {30.9, "00:00:30"}, {75, "00:01:15"}, {3 * 3600 + 61, "03:01:01"}, {86400 + 5, "00:00:05"},
    };
    for (const auto& [seconds, text] : rows) EXPECT_EQ(LumVideo::FormatTime(seconds), text) << seconds;
}

// Videos with "mode":"video", which carry the control overlay. The tests work it through clicks at
// stage positions, as a player of the story would.
class Overlay : public Film {
protected:
    // A 10-second clip: red for the first second, then green, blue and white in turn.
    std::shared_ptr<LumVideo> StartLong(const std::string& clickJobs = "[]") {
        std::vector<Colour> colours;
        // The colour of a second is its index modulo four, so seconds 1, 5 and 9 are green. The
        // tests use this to tell where the clip stands.
        for (int second = 0; second < 10; ++second) colours.push_back(kColours[size_t(second % 4)]);
        PlayFilm(Testing::Media::EncodeVideo("webm", "libvpx", colours, 10, 10, 64, 48),
                 R"(,"mode":"video","repeat":"0")", "",
                 R"({"element":"clip","event":"click","jobs":)" + clickJobs + "}");
        auto clip = Clip();
        if (clip && clip->Player()) clip->Player()->SetWaitForPictures(true);
        return clip;
    }
    // Where the overlay's parts stand (the video covers the stage, so its centre is the stage's).
    void ClickPicture() { ClickAt(300, 300); }
    // The play and pause buttons share the centre, so one click position serves both and the state
    // decides which of them is hit.
    void ClickPlayOrPause() { ClickAt(960, 540); }
    void ClickSkip() { ClickAt(960 + 170, 540); }
    void ClickRewind() { ClickAt(960 - 170, 540); }
};

TEST_F(Overlay, AClickShowsItWithThePauseButtonAndASecondHidesIt) {
    auto clip = StartLong();
    ASSERT_TRUE(clip);
    // This is a reference, so the later checks read the overlay's present state and not a copy
    // from before the clicks.
    const auto& parts = clip->Overlay();
    EXPECT_FALSE(clip->OverlayShown());
    ClickPicture();
    EXPECT_TRUE(clip->OverlayShown());
    EXPECT_TRUE(parts.pauseButton.ActiveSelf());
    EXPECT_FALSE(parts.playButton.ActiveSelf());
    EXPECT_TRUE(parts.rewindButton.ActiveSelf() && parts.skipButton.ActiveSelf());
    ClickPicture();
    EXPECT_FALSE(clip->OverlayShown());
    EXPECT_FALSE(parts.pauseButton.ActiveSelf());
}

TEST_F(Overlay, AClickBindingOnTheVideoOnlyTogglesItAndNeverRunsItsJobs) {
    auto clip = StartLong(R"([{"type":"scene","for":"to","event":"auto","to":"two"}])");
    ASSERT_TRUE(clip);
    ClickPicture();
    EXPECT_TRUE(clip->OverlayShown());
    // The bound job would lead to scene "two"; half a second gives it time to act before the scene
    // is checked.
    Wait(0.5);
    EXPECT_EQ(SceneNow(), "one");
    ClickPicture();
    EXPECT_FALSE(clip->OverlayShown());
    EXPECT_EQ(SceneNow(), "one");
}

TEST_F(Overlay, PausesSkipsAndRewinds) {
    auto clip = StartLong();
    ASSERT_TRUE(clip);
    auto* player = clip->Player();
    ClickPicture();
    Wait(0.5);
    ClickPlayOrPause();  // pause
    EXPECT_TRUE(player->IsPaused());
    EXPECT_TRUE(clip->Overlay().playButton.ActiveSelf());
    const double pausedAt = player->Time();
    Wait(1);
    EXPECT_EQ(player->Time(), pausedAt);
    EXPECT_EQ(Name(Pixel(400, 400)), 'r');

    ClickSkip();
    // A skip moves five seconds, here from about 0.5 to 5.5 s, and works while paused. The frame
    // after it brings up the new picture.
    EXPECT_NEAR(player->Time(), pausedAt + 5, 0.05);
    Frame();
    EXPECT_EQ(Name(Pixel(400, 400)), 'g');  // the sixth second is green
    EXPECT_EQ(clip->Overlay().time->GetText().toStdString(), "00:00:05 / " + LumVideo::FormatTime(player->Length()));
    // The full bar is 735 wide, so 5.5 s of 10 s is a width of about 404.
    EXPECT_NEAR(clip->Overlay().progressBar.SizeDelta().x, player->Time() / player->Length() * 735, 1);

    ClickRewind();
    ClickRewind();  // not below the start
    EXPECT_EQ(player->Time(), 0);

    ClickPlayOrPause();  // play
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(clip->Overlay().pauseButton.ActiveSelf());
    // Playing from 0 for 1.2 s ends in the second second, which is green.
    Wait(1.2);
    EXPECT_EQ(Name(Pixel(400, 400)), 'g');
}

TEST_F(Overlay, ShowsThePlayButtonOnceTheClipHasEnded) {
    auto clip = StartLong();
    ASSERT_TRUE(clip);
    ClickPicture();
    // The overlay has to be open before its skip button can be clicked. Five seconds skipped and
    // six waited make 11 s, past the end at 10 s.
    ClickSkip();
    Wait(6);
    EXPECT_TRUE(clip->IsCompleted());
    EXPECT_TRUE(clip->Overlay().playButton.ActiveSelf());
    EXPECT_FALSE(clip->Overlay().pauseButton.ActiveSelf());
}

TEST_F(Overlay, InsideAComponentItsTimeKeepsUp) {
    const std::string clipBytes = Testing::Media::EncodeVideo("webm", "libvpx", kColours, 10, 10, 64, 48);
    Play(R"({"app":{"uuid":"film","name":"Film","default_lang":"en"},
      "components":[{"id":"screen","meta":{"editorConfig":{"width":1920,"height":1080}},"elements":[
        {"_cid":"clip","type":"video","url":"clip.video","mode":"video","repeat":"0",
         "style":{"left":"0","top":"0","width":"1920","height":"1080"}}]}],
      "scenes":[{"uuid":"one","type":"stay","seq":0,"elements":[
        {"_cid":"tv","type":"component","from":"screen","style":{"left":"0","top":"0"}}]}]})",
         {{"Assets/AssetBundleResources/clip.video", clipBytes}});
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene);
    auto tv = scene->GetElements().GetElement("tv");
    ASSERT_TRUE(tv && tv->GetChildren());
    // The clip belongs to the component's children and not to the scene's own elements, so it is
    // reached through "tv" and not with Clip().
    auto clip = std::dynamic_pointer_cast<LumVideo>(tv->GetChildren()->GetElement("clip"));
    ASSERT_TRUE(clip && clip->Player() && clip->Overlay().time);
    auto* player = clip->Player();
    player->SetWaitForPictures(true);
    // Stopping in the middle of a second keeps the text comparison steady: a text drawn a frame
    // earlier still reads 00:00:01. The overlay is never opened here, yet its time has to move.
    Wait(1.5);
    ASSERT_GT(player->Time(), 1);
    EXPECT_EQ(clip->Overlay().time->GetText().toStdString(),
              LumVideo::FormatTime(player->Time()) + " / " + LumVideo::FormatTime(player->Length()));
    // The bar was last drawn a frame or two ago.
    EXPECT_NEAR(clip->Overlay().progressBar.SizeDelta().x, player->Time() / player->Length() * 735,
                0.2 / player->Length() * 735);
}

TEST_F(Film, AVideoWithAHandoffKeyPlaysOnInTheNextScene) {
    const std::string clipBytes = Testing::Media::EncodeVideo("webm", "libvpx", kColours, 10, 10, 64, 48);
    PlayFilm(clipBytes, R"(,"handoffKey":"reel","repeat":"0")",
             R"({"_cid":"clip","type":"video","url":"clip.video","handoffKey":"reel","repeat":"0",
                 "style":{"left":"0","top":"0","width":"960","height":"540"}})");
    auto first = Clip();
    ASSERT_TRUE(first);
    first->Player()->SetWaitForPictures(true);
    // Taken while the first scene plays, so that a second video object made for scene "two" would
    // show as a higher count.
    const int live = LumVideo::instanceCount;
    Wait(1.5);
    EXPECT_EQ(Name(Pixel(400, 400)), 'g');
    const double before = first->Player()->Time();
    // The middle of the "next" button, which covers 1720 to 1920 across and 0 to 200 down.
    ClickAt(1820, 100);
    Frames(3);
    ASSERT_EQ(SceneNow(), "two");
    auto second = Clip();
    EXPECT_EQ(second, first);
    EXPECT_EQ(LumVideo::instanceCount, live);
    EXPECT_TRUE(second->Player()->IsPlaying());
    EXPECT_GT(second->Player()->Time(), before);
    // 1.5 s, three frames and 1 s come to about 2.6 s, within blue's third second. A clip started
    // afresh in scene "two" would still be at green.
    Wait(1);
    EXPECT_EQ(Name(Pixel(400, 400)), 'b');   // on, not back to red
    EXPECT_NE(Name(Pixel(1400, 800)), 'b');  // outside its new, smaller rectangle
}

TEST_F(Film, ADamagedClipGivesNoClipAndOneErrorLineAndTheStoryGoesOn) {
    // The capture has to exist before the story starts, or the line logged while loading the clip
    // would be missed.
    Testing::LogCapture log;
    PlayFilm(
        std::string(4000, 'x'), R"(,"repeat":"0")",
        R"({"_cid":"line","type":"text","text":"Later","style":{"left":"0","top":"0","width":"400","height":"100"}})");
    Frames(2);
    auto clip = Clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Player()->Clip(), nullptr);
    // Only error lines that name the file are counted, so other errors do not matter, while a
    // second report about the same clip would fail the test.
    size_t aboutTheClip = 0;
    for (const auto& line : log.Texts(Core::LogLevel::Error))
        aboutTheClip += line.find("clip.video") != std::string::npos;
    EXPECT_EQ(aboutTheClip, 1u) << testing::PrintToString(log.Texts(Core::LogLevel::Error));
    // The player exists even without a clip, and both commands have to pass without stopping the
    // story, which the click then leads on to scene "two".
    clip->Invoke("play", {});
    clip->Invoke("pause", {});
    ClickAt(1820, 100);
    Frames(3);
    EXPECT_EQ(SceneNow(), "two");
    EXPECT_EQ(TextOf("line"), "Later");
}

}  // namespace
