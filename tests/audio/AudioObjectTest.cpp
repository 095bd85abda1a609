// Music, sound and voice objects, heard through the mixer: every level below is
// read from the mixed samples, not from the objects' flags. The clips are WAV
// files of one constant sample value (0.5), so a block's mean is half its level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <numeric>

#include "Core/Clock.h"
#include "Platform/Media/Mixer.h"
#include "Render/Components/LumAudio.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"
#include "Render/Assets/Request.h"
#include "Render/Structs/Binding.h"
#include "Support/QuietScene.h"
#include "Support/Wav.h"
#include "Support/Zip.h"
#include "journeys/StoryFixture.h"

namespace {

using Render::Components::GameObjects::LumAudio;

constexpr double kFrame = 0.125;  // a whole number of frames at every common rate

using Testing::Wav;

// Plays audio objects against a real settings store, a package held in memory and the program's
// main mixer. A test creates objects with Make, advances time with Frame, Listen or Pattern, and
// judges by levels_, which gets one entry for each block the mixer hands out.
class Audio : public testing::Test {
protected:
    void SetUp() override {
        // The name holds only the process id, so tests run in one process use the same folder, and
        // TearDown has to remove it for the next one.
        folder_ = std::filesystem::temp_directory_path() / ("quillo-audio-" + std::to_string(::getpid()));
        Render::Database::LocalDb::SetDataFolder(folder_);
        Render::Database::LocalDb::Instance().Destroy();
        Render::Database::LocalDb::Init("audio-game");
        Render::Models::Db::SetLanguage("en", "en");  // makes the settings row
        // With the three channels at 1.0, the level heard is the element's own volume unless a
        // test changes a channel.
        for (const char* channel : {"music", "sound", "voice"}) Channel(channel, 1.0);
        auto& mixer = Platform::Media::Mixer::Main();
        const int rate = mixer.Format().sampleRate;
        Render::Request::useBundle = true;
        // In frames of 0.125 s the clips last 32, 4 and 2 frames. They are made at the mixer's own
        // rate. The expected patterns below count on these lengths.
        Render::Request::assetBundle = Platform::Storage::Package::OpenBytes(
            Testing::ZipArchive({{"Assets/AssetBundleResources/long.wav", Wav(rate, 4)},
                                 {"Assets/AssetBundleResources/half.wav", Wav(rate, 0.5)},
                                 {"Assets/AssetBundleResources/quarter.wav", Wav(rate, 0.25)}}),
            "audio.ab");
        // The objects start out belonging to the current scene. Tests that need their scene to be
        // over put another id here.
        Render::EnginePlayState::currentSceneUuid = scene_.GetId();
        // The samples are interleaved, so stepping by the channel count reads the first channel
        // alone. Dividing the mean by the clips' 0.5 makes full volume 1.0: a mean of 0.15 is a
        // level of 0.3. An empty block counts as silence instead of dividing by zero.
        heard_ = mixer.Mixed().Connect([this, channels = mixer.Format().channels](const float* samples, size_t frames) {
            double sum = 0;
            for (size_t i = 0; i < frames; ++i) sum += samples[i * size_t(channels)];
            levels_.push_back(frames ? float(sum / double(frames) / 0.5) : 0.0f);
        });
    }

    void TearDown() override {
        LumAudio::ClearApp();
        // The handler holds `this`, and the mixer outlives the fixture, so the connection has to
        // go before the fixture does.
        heard_ = {};
        Render::Request::assetBundle.reset();
        Render::Request::useBundle = false;
        Render::EnginePlayState::currentSceneUuid.clear();
        Render::Database::LocalDb::Instance().Destroy();
        std::filesystem::remove_all(folder_);
    }

    // The value is Json because settings come as numbers and as strings: the tests store both 0.6
    // and "0.8".
    static void Channel(const std::string& type, Core::Json value) {
        Render::Models::Db::Set("sys.env." + type + ".1", std::move(value));
    }

    // Without a url the element gets the four-second clip, which outlasts the few frames a test
    // listens to. The result may be dropped: an autoplaying object is still heard without it.
    std::shared_ptr<LumAudio> Make(const std::string& type, Core::Json record) {
        record["type"] = type;
        if (!record.contains("url")) record["url"] = "long.wav";
        return LumAudio::Create(scene_, Render::Structs::FromJson<Render::Structs::Game::Element>(record));
    }

    /// One frame of the engine: the audio step, then the clock (the mixer mixes the frame's block).
    void Frame() {
        // A change made by this step is heard in the same frame's block, while a clip that ends
        // within the block is noticed only at the next frame's step.
        LumAudio::UpdateAll();
        Core::Clock::Main().Step(kFrame);
    }
    /// The levels heard over the next `count` frames.
    std::vector<float> Listen(int count) {
        // Emptied first, so index 0 of the result is the first frame after this call, whatever was
        // heard before.
        levels_.clear();
        for (int i = 0; i < count; ++i) Frame();
        return levels_;
    }
    /// The next `count` frames as a pattern: '#' for a frame with sound, '.' for silence.
    std::string Pattern(int count) {
        std::string pattern;
        for (float level : Listen(count)) pattern += level > 0.01f ? '#' : '.';
        return pattern;
    }
    static bool Listed(const LumAudio& audio) {
        // Compares addresses and not ids, since a replacement may carry the same id as the object
        // it replaced.
        for (const auto& entry : Render::EngineAudios::audios) {
            if (entry.get() == &audio) return true;
        }
        return false;
    }

    std::filesystem::path folder_;
    Testing::QuietScene scene_;  // only its id matters to the audio objects
    Core::Connection heard_;
    std::vector<float> levels_;
};

TEST_F(Audio, TheLevelIsTheElementsVolumeTimesItsChannelSetting) {
    // The first row gives 0.5 × 0.6 = 0.3 and the fourth 0.5 × 0.8 = 0.4, from strings as well as
    // numbers. A volume of "2" is heard as 1.0, and a missing volume or a channel setting that is
    // no number is heard as silence.
    struct Row {
        const char* type;
        Core::Json volume;  // null: the element has none
        Core::Json channel;
        float heard;
    } rows[] = {
        {"voice", "0.5", 0.6, 0.3f},   {"music", "2", 1.0, 1.0f},      {"sound", nullptr, 1.0, 0.0f},
        {"music", "0.5", "0.8", 0.4f}, {"sound", "0.5", "loud", 0.0f},
    };
    for (const auto& row : rows) {
        Channel(row.type, row.channel);
        Core::Json record = {{"_cid", "a"}, {"autoplay", "true"}};
        if (!row.volume.is_null()) record["volume"] = row.volume;
        Make(row.type, record);
        const auto heard = Listen(2);
        EXPECT_NEAR(heard.back(), row.heard, 0.01) << row.type << " " << row.volume << " " << row.channel;
        // Removes this row's object, whose long clip would otherwise add its level to the next
        // row's.
        LumAudio::ClearApp();
    }
}

TEST_F(Audio, AFadeInRisesLinearlyAndRepeatsStartAtTheFullLevel) {
    Make("music", {{"_cid", "bgm"},
                   {"url", "half.wav"},
                   {"volume", "0.8"},
                   {"repeat", "2"},
                   {"autoplay", "true"},
                   {"fadeIn", {{"isActive", "true"}, {"duration", "500"}}}});
    const auto heard = Listen(12);
    // The half-second clip rises over its four frames, then plays a second time.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(heard[size_t(k)], 0.8 * (k + 1) / 4.0, 0.01) << "frame " << k;
    EXPECT_NEAR(heard[4], 0.0, 0.01) << "the end of the first play";
    // Skips the silent gap instead of fixing its length, as only the level of the second play
    // matters here.
    size_t next = 5;
    while (next < heard.size() && heard[next] < 0.01f) ++next;
    ASSERT_LT(next, heard.size());
    EXPECT_NEAR(heard[next], 0.8, 0.01) << "a repeat after the fade has ended starts at full level";
}

TEST_F(Audio, AStopWithAFadeOutFallsLinearlyToSilenceThenLeavesTheListOnceItsSceneIsOver) {
    // 500.001 ms: the fade's time lands exactly on its duration on the fourth frame.
    auto music = Make("music", {{"_cid", "bgm"},
                                {"volume", "1"},
                                {"autoplay", "true"},
                                {"fadeOut", {{"isActive", "true"}, {"duration", "500.001"}}}});
    Listen(2);
    // The object may leave the list only when its scene is no longer the current one, so the scene
    // changes before the stop.
    Render::EnginePlayState::currentSceneUuid = "the next scene";
    music->Invoke("stop", {});
    // The stop completes the object at once, although its fade is still to be heard.
    EXPECT_TRUE(music->IsCompleted());
    const auto heard = Listen(6);
    // Each frame takes 0.125 / 0.5 = a quarter off the level, so silence is reached on the fourth
    // frame.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0, 0, 0};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(heard[i], expected[i], 0.01) << "frame " << i;
    EXPECT_FALSE(music->IsPlayerPlaying());
    // The test's own pointer keeps the object alive after the list has dropped it.
    EXPECT_FALSE(Listed(*music));
}

TEST_F(Audio, TheDelayComesFirstAndRepeatsCountEveryPlay) {
    int each = 0, complete = 0;
    auto sound = Make("sound", {{"_cid", "bell"},
                                {"url", "quarter.wav"},
                                {"volume", "1"},
                                {"delay", "500"},
                                {"repeat", "3"},
                                {"repeatDelay", "250"},
                                {"autoplay", "true"}});
    // Setting the callbacks after the autoplay has begun is early enough, because the 500 ms delay
    // keeps the first end four frames or more away.
    sound->OnEachComplete = std::make_shared<const std::function<void()>>([&] { ++each; });
    sound->OnComplete = std::make_shared<const std::function<void()>>([&] { ++complete; });
    EXPECT_EQ(Pattern(4), "....");
    EXPECT_TRUE(sound->IsPlayerPlaying()) << "a delayed start counts as playing";
    EXPECT_FALSE(sound->IsCompleted());
    // Each end is seen at the next frame's step, then the repeat waits its quarter second.
    EXPECT_EQ(Pattern(20), "##...##...##........");
    // "repeat" is the total number of plays, not the number of extra ones: 3 gives three ends and
    // a single completion.
    EXPECT_EQ(each, 3);
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(sound->IsCompleted());
    EXPECT_TRUE(Listed(*sound)) << "a completed object stays";

    struct Row {
        const char* repeat;
        // Both "0" and "1" play once, and "-1" plays without end: two frames of sound and one to
        // notice the end make four plays in twelve frames.
        const char* heard;
    } rows[] = {{"0", "##.........."}, {"1", "##.........."}, {"-1", "##.##.##.##."}};
    for (const auto& row : rows) {
        Make("sound",
             {{"_cid", "bell"}, {"url", "quarter.wav"}, {"volume", "1"}, {"repeat", row.repeat}, {"autoplay", "true"}});
        EXPECT_EQ(Pattern(12), row.heard) << "repeat " << row.repeat;
    }
}

TEST_F(Audio, ANewMusicWhoseStopTypeListHoldsMusicStopsTheOtherMusicOnly) {
    auto old = Make("music", {{"_cid", "old"}, {"volume", "0.2"}, {"autoplay", "true"}});
    // The voice is there to show that the list stops music alone; it must still be heard under the
    // new music.
    Make("voice", {{"_cid", "line"}, {"volume", "0.3"}, {"autoplay", "true"}});
    Listen(1);
    auto fresh = Make("music", {{"_cid", "new"},
                                {"url", "quarter.wav"},
                                {"volume", "0.6"},
                                {"repeat", "2"},
                                {"stopTypeList", {"music"}},
                                {"autoplay", "true"}});
    EXPECT_TRUE(old->IsCompleted());
    // The voice's 0.3 and the new music's 0.6 make 0.9; the old music would add 0.2 more. Two
    // plays of two frames, each followed by a silent one, fill six frames, so seven are enough for
    // the second end to be seen.
    const auto heard = Listen(7);
    EXPECT_NEAR(heard[0], 0.9, 0.01) << "the new music and the voice";
    EXPECT_NEAR(heard[2], 0.3, 0.01) << "between the new music's plays";
    EXPECT_NEAR(heard[3], 0.9, 0.01) << "its repeat";
    EXPECT_TRUE(fresh->IsCompleted());
}

TEST_F(Audio, AnObjectWithTheIdOfAPlayingOneReplacesItAtOnce) {
    auto first = Make("music", {{"_cid", "bgm"}, {"volume", "0.2"}, {"autoplay", "true"}});
    Listen(1);
    Make("music", {{"_cid", "bgm"}, {"volume", "0.7"}, {"autoplay", "true"}});
    EXPECT_EQ(first->CurrentLifecycle(), "destroyed");
    // Checked before another frame runs: creating the second object is what removes the first.
    EXPECT_EQ(Render::EngineAudios::audios.size(), 1u);
    EXPECT_NEAR(Listen(1).back(), 0.7, 0.01);
}

TEST_F(Audio, APauseHoldsUntilAResumeWhichGoesOnFromThere) {
    auto voice = Make("voice", {{"_cid", "line"}, {"url", "half.wav"}, {"volume", "1"}, {"autoplay", "true"}});
    EXPECT_EQ(Pattern(2), "##");
    voice->Invoke("pause", {});
    // Ten frames are longer than the two left of the clip, so a pause that only muted the voice
    // would leave nothing for the resume to play.
    EXPECT_EQ(Pattern(10), "..........");
    EXPECT_FALSE(voice->IsCompleted()) << "a paused voice has not finished";
    voice->Invoke("resume", {});
    // Two of the clip's four frames were heard before the pause, so exactly two remain.
    EXPECT_EQ(Pattern(4), "##..");
    EXPECT_TRUE(voice->IsCompleted());
}

TEST_F(Audio, AChannelVolumeCommandSetsTheLevelNowAndForLaterPlays) {
    auto music = Make(
        "music", {{"_cid", "bgm"}, {"url", "quarter.wav"}, {"volume", "1"}, {"repeat", "-1"}, {"autoplay", "true"}});
    Listen(1);
    music->Invoke("SetVolume", {Core::Json("0.25")});
    const auto heard = Listen(6);
    for (float level : heard) {
        if (level > 0.01f) {
            EXPECT_NEAR(level, 0.25, 0.01);
        }
    }
    // Keeps the loop above from passing on silence alone. One frame of the clip was heard before
    // the command, so the six that follow go "#.##.#", with four that sound.
    EXPECT_GE(std::count_if(heard.begin(), heard.end(), [](float l) { return l > 0.01f; }), 3) << "repeats too";
    // Text that is no number sets the level to zero instead of keeping the last one.
    music->Invoke("SetVolume", {Core::Json("no number")});
    EXPECT_EQ(Pattern(6), "......");
}

TEST_F(Audio, PlayingAgainDuringAFadeOutEndsTheFade) {
    auto music = Make("music", {{"_cid", "bgm"},
                                {"volume", "1"},
                                {"autoplay", "true"},
                                {"fadeOut", {{"isActive", "true"}, {"duration", "500"}}}});
    Listen(1);
    Render::EnginePlayState::currentSceneUuid = "the next scene";
    music->Invoke("stop", {});
    // Two of the fade's four frames pass, so the music is at half level when it is played again.
    Listen(2);
    music->Invoke("play", {});
    // Eight frames go well past the time the old fade had left. If it were still running, the
    // music would now be silent and, with its scene over, gone from the list.
    const auto heard = Listen(8);
    EXPECT_NEAR(heard.back(), 1.0, 0.01);
    EXPECT_TRUE(Listed(*music));
}

TEST_F(Audio, AVoiceWhoseClipNeverLoadedStaysUnfinished) {
    auto voice = Make("voice", {{"_cid", "line"}, {"url", "missing.wav"}, {"volume", "1"}, {"autoplay", "true"}});
    // Asks for a play by hand as well as by autoplay; neither may mark the voice as finished.
    voice->Invoke("play", {});
    EXPECT_EQ(Pattern(4), "....");
    EXPECT_FALSE(voice->IsCompleted());
    voice->Invoke("stop", {});
    EXPECT_TRUE(voice->IsCompleted()) << "a stop still counts";
}

}  // namespace
