// Players on a mixer stepped by hand: levels, sums, delays, pauses, ends and
// loops, all by the clock, with no sound device.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "Core/Clock.h"
#include "Platform/Media/AudioPlayer.h"

namespace Platform::Media {
namespace {

constexpr int kRate = 48000;

// Keeps everything the mixer puts out, both channels interleaved, while the test moves the clock.
// Times given to At count from the last `heard.clear()`, not from the start of the test.
class Players : public testing::Test {
protected:
    Players() {
        tap_ = mixer.Mixed().Connect(
            [this](const float* samples, size_t frames) { heard.insert(heard.end(), samples, samples + frames * 2); });
    }

    /// A stereo clip of `seconds` at the mixer's rate whose every sample is `value(frame)`.
    static std::shared_ptr<const AudioClip> Clip(double seconds, float (*value)(size_t)) {
        // The frame count is cut to a whole number before it is doubled, so there is always a full
        // pair of samples. `i / 2` then gives both channels the same value. As `value` is a plain
        // function pointer, the lambdas passed in cannot capture.
        std::vector<float> samples(size_t(seconds * kRate) * 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = value(i / 2);
        return AudioClip::FromSamples("clip", 2, kRate, std::move(samples));
    }
    static std::shared_ptr<const AudioClip> Constant(double seconds) {
        return Clip(seconds, [](size_t) { return 0.5f; });
    }

    void Run(double seconds, double step = 1.0 / 30) {
        // The last step is shortened so that the steps add up to `seconds`: 0.25 s is seven steps
        // of 1/30 and one of 1/60. The small margin keeps rounding from adding a nearly empty step
        // at the end.
        for (double t = 0; t < seconds - 1e-9; t += step) clock.Step(std::min(step, seconds - t));
    }
    /// The left channel at `seconds` of what was heard.
    float At(double seconds) const { return heard.at(size_t(seconds * kRate) * 2); }

    Core::Clock clock;
    Mixer mixer{clock, {kRate, 2}};
    std::vector<float> heard;

private:
    // Declared last, so it is destroyed before `heard` and the mixer, which the callback and the
    // connection depend on.
    Core::Connection tap_;
};

TEST_F(Players, LevelsScaleTheirClipsAndTheMixSumsAndClips) {
    struct Row {
        std::vector<float> levels;
        float expected;
    };
    // Clips are a constant 0.5. Levels 0.6 and 1 give 0.3 + 0.5 = 0.8, and three at full level
    // would give 1.5 but are clipped to 1. A level of 2 counts as 1, and a negative one as 0.
    for (const Row& row :
         {Row{{0.6f}, 0.3f}, Row{{0.6f, 1.0f}, 0.8f}, Row{{1, 1, 1}, 1.0f}, Row{{2.0f}, 0.5f}, Row{{-1.0f}, 0.0f}}) {
        // The players live for one row only, so those of one row do not sound in the next. Holding
        // them by pointer keeps each in place while the vector grows.
        std::vector<std::unique_ptr<AudioPlayer>> players;
        for (float level : row.levels) {
            auto& player = *players.emplace_back(std::make_unique<AudioPlayer>(mixer));
            player.SetClip(Constant(1));
            player.SetLevel(level);
            player.Play();
        }
        heard.clear();
        Run(0.1);
        EXPECT_FLOAT_EQ(At(0.05), row.expected) << row.levels.size() << " players, first at " << row.levels[0];
    }
}

TEST_F(Players, ADelayedPlayIsPlayingInSilenceThenSoundsOnTime) {
    AudioPlayer player(mixer);
    player.SetClip(Constant(1));
    player.Play(1.5);
    Run(1.4);
    EXPECT_TRUE(player.IsPlaying());
    // The delay is not part of the place: Time stays at 0 until the clip sounds. After 1.6 s in
    // all it is 0.1 s into the clip.
    EXPECT_EQ(player.Time(), 0);
    Run(0.2);
    EXPECT_EQ(At(1.49), 0);
    EXPECT_FLOAT_EQ(At(1.51), 0.5f);
    EXPECT_NEAR(player.Time(), 0.1, 1e-3);
}

TEST_F(Players, ThePlaceFollowsTheClockWithNoOutputAndThePlayEndsOnTime) {
    // The fixture listens to its own mixer, so this second one has nobody to mix for. The place
    // still has to advance, and after the end it stays at the clip's length.
    Mixer silent(clock, {kRate, 2});
    ASSERT_FALSE(silent.HasOutput());
    AudioPlayer player(silent);
    player.SetClip(Constant(2));
    player.Play();
    Run(1.9);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 1.9, 1e-3);
    Run(0.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 2.0, 1e-3);
}

TEST_F(Players, PauseHoldsThePlaceAndUnPauseContinuesFromIt) {
    AudioPlayer player(mixer);
    // Each sample's value is its own time in seconds, so what is heard tells directly which place
    // is playing.
    player.SetClip(Clip(1, [](size_t frame) { return float(frame) / kRate; }));
    player.Play();
    Run(0.25);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsPaused());
    // Longer than the whole clip, so a place that went on moving during the pause would have
    // reached the end.
    Run(2);
    EXPECT_NEAR(player.Time(), 0.25, 1e-3);
    player.UnPause();
    // Cleared so that At(0) is the first frame after the pause.
    heard.clear();
    Run(0.1);
    EXPECT_NEAR(At(0), 0.25, 1e-3);
    EXPECT_NEAR(At(0.05), 0.30, 1e-3);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Players, StopSilencesAndTheNextPlayStartsOver) {
    AudioPlayer player(mixer);
    player.SetClip(Clip(1, [](size_t frame) { return float(frame) / kRate; }));
    player.Play();
    Run(0.5);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    heard.clear();
    Run(0.1);
    EXPECT_EQ(At(0.05), 0);
    player.Play();
    heard.clear();
    Run(0.1);
    // A play that went on from where Stop came would give about 0.55 here.
    EXPECT_NEAR(At(0.05), 0.05, 1e-3);
}

TEST_F(Players, ALoopingPlayWrapsAndANonLoopingOneEnds) {
    AudioPlayer looping(mixer);
    looping.SetClip(Clip(0.1, [](size_t frame) { return float(frame) / kRate; }));
    looping.SetLooping(true);
    looping.Play();
    Run(0.35);
    EXPECT_TRUE(looping.IsPlaying());
    // At 0.33 s the clip of 0.1 s has gone round three times and is 0.03 s into the fourth.
    EXPECT_NEAR(At(0.33), 0.03, 1e-3);
    // Looping is switched off at 0.05 s into a round. The round is played out and not cut, so the
    // end comes well within the next 0.2 s.
    looping.SetLooping(false);
    Run(0.2);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(Players, ADestroyedPlayerFallsSilent) {
    auto player = std::make_unique<AudioPlayer>(mixer);
    player->SetClip(Constant(1));
    player->Play();
    Run(0.1);
    player.reset();
    heard.clear();
    Run(0.1);
    EXPECT_EQ(At(0.05), 0);
}

TEST_F(Players, StreamedClipsAreReadThroughTheirCallbacksAndRewoundOnReplay) {
    // Both callbacks hold these by reference, so they are declared before the clip and the player
    // and outlive them.
    int64_t next = 0;
    std::vector<int64_t> positions;
    auto clip = AudioClip::Streamed(
        "stream", kRate, 1, kRate,
        [&](float* out, size_t samples) {
            // Near the end fewer samples are returned than asked for, and then none, which tells
            // the reader that the stream is over.
            const size_t count = std::min<size_t>(samples, size_t(kRate - next));
            for (size_t i = 0; i < count; ++i) out[i] = float(next + int64_t(i)) / kRate;
            next += int64_t(count);
            return count;
        },
        [&](int64_t frame) {
            positions.push_back(frame);
            next = frame;
        });
    AudioPlayer player(mixer);
    player.SetClip(clip);
    player.Play();
    Run(0.5);
    EXPECT_NEAR(At(0.25), 0.25, 1e-3);
    player.Play();
    // The first play needs no rewind, as the stream is still at its start. The second asks for
    // frame 0 exactly once, at the call itself and before the clock moves.
    EXPECT_EQ(positions, std::vector<int64_t>{0});
    Run(1.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Players, AClipOfAnotherRateKeepsItsLengthInTheMix) {
    // 0.5 s of mono at 44100 Hz lasts 0.5 s in a 48000 Hz stereo mix.
    AudioPlayer player(mixer);
    player.SetClip(AudioClip::FromSamples("slow", 1, 44100, std::vector<float>(22050, 0.25f)));
    player.Play();
    Run(0.45);
    EXPECT_TRUE(player.IsPlaying());
    // The mono sample reaches the left channel at its full value, neither halved nor changed by
    // the resampling.
    EXPECT_NEAR(At(0.2), 0.25, 1e-3);
    Run(0.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Players, KeepTheMixerBusyOnlyWhileTheySoundOrWaitToStart) {
    AudioPlayer player(mixer);
    player.SetClip(Constant(0.5));
    EXPECT_FALSE(mixer.Busy());
    // Waiting for a delayed start counts as busy, a pause does not. The delay and the clip take
    // 0.7 s together, so all is over after the 0.8 s run below.
    player.Play(0.2);
    EXPECT_TRUE(mixer.Busy());
    player.Pause();
    EXPECT_FALSE(mixer.Busy());
    player.UnPause();
    EXPECT_TRUE(mixer.Busy());
    Run(0.8);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(mixer.Busy());
}

TEST_F(Players, NoClipOrABadOneMakesPlayDoNothing) {
    AudioPlayer player(mixer);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    // No channels means no clip at all. For a clip without samples the test demands only that
    // playing it does nothing.
    EXPECT_EQ(AudioClip::FromSamples("none", 0, kRate, {}), nullptr);
    player.SetClip(AudioClip::FromSamples("empty", 1, kRate, {}));
    player.Play();
    Run(0.1);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Platform::Media
