// Video players stepped by hand: pictures in order, seeking, pausing, the end
// notice, the sound in step, damaged clips, and the pictures on screen.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Core/Clock.h"
#include "Platform/Media/MediaFiles.h"
#include "Platform/Media/VideoPlayer.h"
#include "Platform/Media/VideoSurface.h"
#include "Support/LogCapture.h"

namespace Platform::Media {
namespace {

using Testing::Media::Colour;
using Testing::Media::EncodeVideo;

// One row of the parameter table. The muxer, video and audio names go to the encoder as they are,
// and audio is used only by tests that ask Clip for sound. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct Format {
    const char* name;
    const char* muxer;
    const char* video;
    const char* audio;
};

const Format kFormats[] = {
    {"Vp8InWebm", "webm", "libvpx", "libvorbis"},
    {"Vp9InWebm", "webm", "libvpx-vp9", "libopus"},
    {"H264InMp4", "mp4", "libx264", "aac"},
};

// Red, green, blue, white: one picture each at 10 a second, 0.4 s in all.
const std::vector<Colour> kColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

/// The colour name of an image's centre: r, g, b, w, or ? for none of them.
char ColourOf(const QImage& image) {
    // A missing picture gets its own sign, so a failed comparison tells "nothing on show" from "a
    // colour nobody expected".
    if (image.isNull()) return '-';
    const QRgb pixel = image.pixel(image.width() / 2, image.height() / 2);
    // Lossy codecs shift the colours a little, so each channel is only sorted into high or low. A
    // decoded (250, 4, 9) still counts as red, while a grey of (128, 128, 128) has no high channel
    // and gives '?'.
    const bool r = qRed(pixel) > 160, g = qGreen(pixel) > 160, b = qBlue(pixel) > 160;
    if (r && g && b) return 'w';
    if (r && !g && !b) return 'r';
    if (!r && g && !b) return 'g';
    if (!r && !g && b) return 'b';
    return '?';
}

// Runs each test once per format. Time moves only through clock.Step, which drives the mixer and,
// through it, the player; the constructor's handlers collect the sound and count the end notices
// as that happens.
class Video : public testing::TestWithParam<Format> {
protected:
    Video() {
        tap_ = mixer.Mixed().Connect([this](const float* samples, size_t frames) {
            // The samples are interleaved stereo, so the left channel is at the even places 0, 2,
            // 4 and so on.
            for (size_t i = 0; i < frames; ++i) left.push_back(samples[2 * i]);
        });
        player.SetWaitForPictures(true);
        ended_ = player.Ended().Connect([this] { ++ends; });
    }

    // Gives null when the encoder yields no bytes, which CLIP_OR_SKIP turns into a skipped test.
    // Sound is encoded only on request, as a null audio name leaves it out.
    std::shared_ptr<const VideoClip> Clip(bool withSound = false) {
        const Format& format = GetParam();
        auto bytes =
            EncodeVideo(format.muxer, format.video, kColours, 1, 10, 64, 48, withSound ? format.audio : nullptr);
        if (bytes.empty()) return nullptr;
        return VideoClip::FromBytes(std::make_shared<const std::string>(std::move(bytes)), "clip");
    }

    /// Steps `steps` frames of 1/30 s, writing down the colour on show after each.
    std::string Watch(int steps) {
        // A picture lasts 0.1 s, which is three steps, so a whole clip takes about twelve of them.
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            clock.Step(1.0 / 30);
            seen += ColourOf(player.Picture());
        }
        return seen;
    }
    /// The colours in the order they came, each once.
    static std::string Changes(const std::string& seen) {
        // Only neighbouring repeats are folded: "rrggb" gives "rgb", but "rgr" stays "rgr", so a
        // picture that comes back out of order is still seen.
        std::string changes;
        for (char c : seen) {
            if (changes.empty() || changes.back() != c) changes += c;
        }
        return changes;
    }

    // The order matters: the mixer is built from the clock and the player from the mixer, and they
    // are destroyed the other way round.
    Core::Clock clock;
    Mixer mixer{clock, {48000, 2}};
    VideoPlayer player{mixer};
    std::vector<float> left;
    int ends = 0;

private:
    // Declared last and so destroyed first, while the player, the mixer and the values their
    // handlers write to still exist.
    Core::Connection tap_;
    Core::Connection ended_;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper function it
// would leave the helper and the test would run on without a clip. It also declares the clip
// variable in the test's own scope.
#define CLIP_OR_SKIP(clip, ...)                                         \
    auto clip = Clip(__VA_ARGS__);                                      \
    if (!clip) GTEST_SKIP() << "no " << GetParam().video << " encoder"; \
    player.SetClip(clip)

TEST_P(Video, PicturesComeInOrderAndTheEndIsNoticedOnce) {
    CLIP_OR_SKIP(clip);
    EXPECT_EQ(clip->Width(), 64);
    EXPECT_EQ(clip->Height(), 48);
    // Containers count the last picture's time, or not.
    EXPECT_NEAR(clip->Length(), 0.35, 0.06);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(mixer.Busy());
    // Eighteen steps are 0.6 s, so about 0.2 s follow the end, time enough for a wrong second
    // notice to be counted.
    const std::string seen = Watch(18);
    EXPECT_EQ(Changes(seen), "rgbw") << seen;
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(mixer.Busy());
    EXPECT_NEAR(player.Time(), 0.4, 0.05);

    // Playing again starts over.
    player.Play();
    EXPECT_EQ(Changes(Watch(18)), "rgbw");
    EXPECT_EQ(ends, 2);
}

TEST_P(Video, SeekingShowsThePictureAtThePlace) {
    CLIP_OR_SKIP(clip);
    struct Row {
        double at;
        char colour;
    };
    // The places lie in the middle of a picture, away from its edges: 0.25 is halfway through the
    // third, shown from 0.2 to 0.3. They jump both ways, and 9 lies beyond the end, where the last
    // picture stays.
    for (const Row& row : {Row{0.25, 'b'}, Row{0.05, 'r'}, Row{0.35, 'w'}, Row{0.15, 'g'}, Row{9, 'w'}}) {
        player.SetTime(row.at);
        // A step of no length lets the seek take effect without moving the time on.
        clock.Step(0);
        EXPECT_EQ(ColourOf(player.Picture()), row.colour) << "at " << row.at;
    }
    // From a seek the play goes on to the end.
    player.SetTime(0.15);
    player.Play();
    // Ten steps from 0.15 reach about 0.48, past the end at 0.4; red must not show up again.
    EXPECT_EQ(Changes(Watch(10)), "gbw");
    EXPECT_EQ(ends, 1);
}

TEST_P(Video, PauseHoldsThePictureAndPlayContinuesFromIt) {
    CLIP_OR_SKIP(clip);
    player.Play();
    Watch(4);  // into the second picture
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FALSE(mixer.Busy());
    const double time = player.Time();
    // A full second goes by, more than twice the clip's length, so a pause that leaked time would
    // change the colour.
    EXPECT_EQ(Watch(30), std::string(30, 'g'));
    EXPECT_EQ(player.Time(), time);
    player.Play();
    EXPECT_EQ(Changes(Watch(12)), "gbw");
}

TEST_P(Video, StopGoesBackToTheStartWithoutAnEndNotice) {
    CLIP_OR_SKIP(clip);
    player.Play();
    // Seven steps reach about 0.23 s, in the blue picture, so the red checked below can only come
    // from going back.
    Watch(7);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
    clock.Step(0);
    EXPECT_EQ(ColourOf(player.Picture()), 'r');
    EXPECT_EQ(ends, 0);
}

TEST_P(Video, TheSoundPlaysAtItsLevelAndInStep) {
    CLIP_OR_SKIP(clip, true);
    ASSERT_NE(clip->Sound(), nullptr);
    player.SetAudioLevel(0.5f);
    player.Play();
    Watch(9);  // 0.3 s
    double sum = 0;
    // At 48000 samples a second this covers 0.1 s to 0.3 s, leaving out the first 0.1 s. The
    // expected root mean square is 0.25 / 1.414, about 0.177.
    for (size_t i = 4800; i < 14400; ++i) sum += double(left[i]) * left[i];
    // A sine of amplitude 0.5 at level 0.5.
    EXPECT_NEAR(std::sqrt(sum / 9600), 0.25 / std::sqrt(2.0), 0.03);
    player.Pause();
    // Drops what was heard before the pause, so that only samples mixed during it are checked.
    left.clear();
    Watch(3);
    for (float sample : left) ASSERT_EQ(sample, 0);
    player.Play();
    left.clear();
    Watch(3);
    EXPECT_GT(*std::max_element(left.begin(), left.end()), 0.1f);
}

TEST_P(Video, DamagedClipsGiveNoClipAndOneErrorLineOrPlayToAnEnd) {
    const Format& format = GetParam();
    const std::string whole = EncodeVideo(format.muxer, format.video, kColours);
    if (whole.empty()) GTEST_SKIP() << "no " << format.video << " encoder";
    std::vector<std::string> damaged;
    for (size_t cut : {size_t(0), size_t(4), size_t(100), whole.size() / 2, whole.size() - 3}) {
        damaged.push_back(whole.substr(0, cut));
    }
    // The seed is fixed, so the same encoded bytes are garbled in the same way on each run.
    std::mt19937 random(11);
    for (int i = 0; i < 4; ++i) {
        std::string garbled = whole;
        // The four passes start at bytes 20, 27, 34 and 41 and replace every 61st byte from there,
        // so each hits other places and the first 20 bytes stay whole.
        for (size_t at = 20 + size_t(i) * 7; at < garbled.size(); at += 61) garbled[at] = char(random());
        damaged.push_back(garbled);
    }
    for (const std::string& bytes : damaged) {
        // A fresh capture for each clip, so the count below belongs to this one alone.
        Testing::LogCapture log;
        auto clip = VideoClip::FromBytes(std::make_shared<const std::string>(bytes), "damaged");
        if (!clip) {
            EXPECT_EQ(log.Errors(), 1u) << bytes.size() << " bytes";
            continue;
        }
        player.SetClip(clip);
        player.Play();
        // A damaged stamp may hold a picture up to a second past the clip's length.
        Watch(60);
        // Sixty steps are 2 s, which covers the 0.4 s clip and a picture stamped up to a second
        // late.
        EXPECT_FALSE(player.IsPlaying()) << bytes.size() << " bytes, " << player.Time() << " of " << player.Length();
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Video, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<Format>& info) { return info.param.name; });

// The names end like video files but the contents are a sound file and plain text, so the refusal
// has to come from the bytes. Each refusal logs one error.
TEST(VideoClips, OnlyVideoContainersAreOpened) {
    Testing::LogCapture log;
    const std::string tone = Testing::Media::EncodeTone("wav", "pcm_s16le", 0.2);
    EXPECT_EQ(VideoClip::FromBytes(std::make_shared<const std::string>(tone), "tone.webm"), nullptr);
    EXPECT_EQ(VideoClip::FromBytes(std::make_shared<const std::string>("not a video"), "text.mp4"), nullptr);
    EXPECT_EQ(log.Errors(), 2u);
}

TEST(VideoSurfaces, ShowThePicturesOfTheirPlayerOnScreenInOrder) {
    auto bytes = EncodeVideo("webm", "libvpx", kColours, 1, 10, 64, 48);
    if (bytes.empty()) GTEST_SKIP() << "no VP8 encoder";
    Core::Clock clock;
    Mixer mixer(clock, {48000, 2});
    VideoPlayer player(mixer);
    player.SetWaitForPictures(true);
    player.SetClip(VideoClip::FromBytes(std::make_shared<const std::string>(std::move(bytes)), "clip"));

    // Declared after the player and so destroyed before it, along with the surface that follows
    // the player.
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(200, 150);
    auto* surface = new VideoSurface(window.contentItem());
    surface->setPosition({20, 10});
    // Twice the clip's 64 by 48 and of the same shape, so the picture can fill the surface without
    // bars at its sides.
    surface->setSize({128, 96});
    surface->Follow(player);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    player.Play();
    std::string seen;
    for (int step = 0; step < 14; ++step) {
        clock.Step(1.0 / 30);
        const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        // Cuts out the surface's own rectangle, so ColourOf reads the middle of the picture, at
        // (84, 58) in the window.
        const char colour = ColourOf(frame.copy(20, 10, 128, 96));
        if (seen.empty() || seen.back() != colour) seen += colour;
        // Outside the surface the window's own colour stays.
        EXPECT_EQ(qRed(frame.pixel(5, 5)) + qGreen(frame.pixel(5, 5)) + qBlue(frame.pixel(5, 5)), 0);
    }
    EXPECT_EQ(seen, "rgbw");
}

}  // namespace
}  // namespace Platform::Media
