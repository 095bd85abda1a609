// Audio in a played story: what a player hears across scenes, saves and loads,
// and how autoplay waits for a voice. Levels are read from the mixer's samples.
#include "Platform/Media/Mixer.h"
#include "Render/Components/LumAudio.h"
#include "Support/Wav.h"
#include "journeys/StoryFixture.h"

namespace {

/// A mono WAV file of `seconds` of the sample value 0.5, at the mixer's rate.
std::string Wav(double seconds) { return Testing::Wav(Platform::Media::Mixer::Main().Format().sampleRate, seconds); }

// Plays whole stories and keeps the level of the newest mixed block, which Heard returns. Story
// steps the frames through Wait and Frames, so a test waits until a moment in the story and then
// reads what sounds there.
class AudioStory : public Testing::Story {
protected:
    void SetUp() override {
        Story::SetUp();
        auto& mixer = Platform::Media::Mixer::Main();
        heard_ = mixer.Mixed().Connect([this, channels = mixer.Format().channels](const float* samples, size_t frames) {
            double sum = 0;
            for (size_t i = 0; i < frames; ++i) sum += samples[i * size_t(channels)];
            // Overwritten with each block, scaled so that a clip at full volume reads 1.0.
            level_ = frames ? float(sum / double(frames) / 0.5) : 0.0f;
        });
    }
    void TearDown() override {
        // The handler writes to this fixture, so it is disconnected before anything else is taken
        // down.
        heard_ = {};
        Story::TearDown();
        // Audio objects can outlast their scene, so they are cleared by hand; otherwise they would
        // carry over into the next test.
        Render::Components::GameObjects::LumAudio::ClearApp();
    }

    // Takes only the scene objects, separated by commas, and puts them into a complete story with
    // a six-second and a two-second clip. A story that needs other top-level parts calls
    // Story::Play itself.
    void Play(const std::string& scenes) {
        Story::Play(
            R"({"app":{"uuid":"audio-story","name":"Audio","default_lang":"en"},"scenes":[)" + scenes + "]}",
            {{"Assets/AssetBundleResources/long.wav", Wav(6)}, {"Assets/AssetBundleResources/line.wav", Wav(2)}});
    }
    /// The level of the last frame's sound.
    float Heard() const { return level_; }

    Core::Connection heard_;
    float level_ = 0;
};

TEST_F(AudioStory, AutoplayWaitsForTheVoiceToEnd) {
    Play(R"(
      {"uuid":"s1","type":"to","seq":0,
       "before_create":[{"type":"sys","command":"autoplay","args":{"open":"1","autoplayByType":"voice","autoplayAdditionalDelay":"300"}}],
       "elements":[{"_cid":"line","type":"voice","url":"line.wav","volume":"1","autoplay":"true"}],
       "mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},
      {"uuid":"s2","type":"stay","seq":1})");
    // Short of the voice's two seconds, so a scene change by now would mean that autoplay had not
    // waited.
    Wait(1.8);
    EXPECT_EQ(SceneNow(), "s1");
    EXPECT_GT(Heard(), 0.5f) << "the voice is still speaking";
    // This brings the time to 2.6 s, past the 2.3 s at which autoplay moves on.
    Wait(0.8);  // the voice ends at 2 s, and autoplay waits 0.3 s more
    EXPECT_EQ(SceneNow(), "s2");
    EXPECT_NEAR(Heard(), 0, 0.01);
}

// The music has no autoplay, so it is listed without ever sounding. Once the voice has ended, the
// list still holds both objects but no frames are wanted, so the length of the list cannot be what
// decides.
TEST_F(AudioStory, OnlyAudioThatSoundsKeepsTheFramesGoing) {
    Play(R"(
      {"uuid":"s1","type":"stay","seq":0,
       "elements":[{"_cid":"line","type":"voice","url":"line.wav","volume":"1","autoplay":"true"},
                   {"_cid":"bgm","type":"music","url":"long.wav","volume":"1"}]})");
    Frames(3);
    ASSERT_EQ(Render::App::audios.size(), 2u);
    EXPECT_TRUE(app_->WantsFrames()) << "the voice speaks";
    Wait(2.3);  // the voice ends at 2 s
    EXPECT_NEAR(Heard(), 0, 0.01);
    EXPECT_EQ(Render::App::audios.size(), 2u);
    EXPECT_FALSE(app_->WantsFrames()) << "audio that does not sound keeps the frames going";
}

TEST_F(AudioStory, MusicGoesOnAcrossScenesAndAChannelCommandChangesItsLevel) {
    Play(R"(
      {"uuid":"s1","type":"to","seq":0,
       "elements":[{"_cid":"bgm","type":"music","url":"long.wav","volume":"1","autoplay":"true"}],
       "mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},
      {"uuid":"s2","type":"stay","seq":1,
       "mounted":[{"type":"sys","command":"music","args":{"volume":"0.25"},"delay":"500"}]})");
    Frames(3);
    // The element's volume of 1 times the channel's 0.6.
    EXPECT_NEAR(Heard(), 0.6, 0.01) << "the music channel starts at its default";
    ClickStage();
    // Few enough frames to read the level before the second scene's command runs, 500 ms after
    // mounting.
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
    EXPECT_NEAR(Heard(), 0.6, 0.01) << "the music of the scene before plays on";
    Wait(0.7);
    // The command replaces the channel's setting and does not scale it: 0.6 × 0.25 would be heard
    // as 0.15.
    EXPECT_NEAR(Heard(), 0.25, 0.01);
    EXPECT_EQ(Value("sys.env.music.1"), "0.25");
}

// The element starts inactive and without autoplay, so the music heard comes from the job alone.
TEST_F(AudioStory, MusicThatAnElementJobShowsAfterMountingAlsoGoesOnAcrossScenes) {
    Play(R"(
      {"uuid":"s1","type":"to","seq":0,
       "elements":[{"_cid":"bgm","type":"music","url":"long.wav","volume":"1","isActive":"False"}],
       "mounted":[{"type":"element","element":"bgm","action":"play","payload":{"isActive":"True"}},
                  {"type":"scene","for":"to","event":"click","to":"s2"}]},
      {"uuid":"s2","type":"stay","seq":1})");
    Frames(3);
    EXPECT_NEAR(Heard(), 0.6, 0.01);
    ClickStage();
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
    EXPECT_NEAR(Heard(), 0.6, 0.01) << "the music of the scene before plays on";
    // The music is carried over as the same single entry, not started a second time beside the old
    // one.
    EXPECT_EQ(Render::App::audios.size(), 1u);
}

TEST_F(AudioStory, MusicInsideAComponentGoesOnAcrossScenes) {
    // Goes past this fixture's Play, which has no place for the "components" list.
    Story::Play(R"({"app":{"uuid":"audio-story","name":"Audio","default_lang":"en"},
      "components":[{"id":"jukebox","meta":{"editorConfig":{"width":400,"height":400}},"elements":[
        {"_cid":"bgm","type":"music","url":"long.wav","volume":"1","autoplay":"true"}]}],
      "scenes":[
        {"uuid":"s1","type":"to","seq":0,
         "elements":[{"_cid":"box","type":"component","from":"jukebox","style":{"left":"0","top":"0"}}],
         "mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},
        {"uuid":"s2","type":"stay","seq":1}]})",
                {{"Assets/AssetBundleResources/long.wav", Wav(6)}});
    Frames(3);
    EXPECT_NEAR(Heard(), 0.6, 0.01);
    ClickStage();
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
    EXPECT_NEAR(Heard(), 0.6, 0.01) << "the component went with its scene, its music did not";
    EXPECT_EQ(Render::App::audios.size(), 1u);
}

TEST_F(AudioStory, AnElementJobThatGivesMusicAFileThatCannotLoadLeavesItSilent) {
    Play(R"(
      {"uuid":"s1","type":"stay","seq":0,
       "elements":[{"_cid":"bgm","type":"music","url":"long.wav","volume":"1","isActive":"False"}],
       "mounted":[{"type":"element","element":"bgm","action":"play","payload":{"isActive":"True"}},
                  {"type":"element","element":"bgm","action":"play","payload":{"isActive":"True","url":"gone.wav"},
                   "delay":"200"}]})");
    // Reads the level before the second job, which swaps the file after 200 ms, so that the
    // silence below is known to come from the swap.
    Frames(3);
    EXPECT_NEAR(Heard(), 0.6, 0.01);
    Wait(0.4);
    EXPECT_NEAR(Heard(), 0, 0.01) << "the new file has no sound, and the old one is not its";
}

// The music that plays when a game is saved plays again when the save is loaded,
// also when a job (not the element's autoplay) had started it.
TEST_F(AudioStory, ALoadBringsBackTheMusicThatWasPlayingAtTheSave) {
    // The music belongs to s0 and has no autoplay, and s1, where the save is made, does not name
    // it. So neither scene's elements can start it after the load; it has to come from the save.
    // The scene s2 stops it first, so that music heard at the end cannot simply have played on.
    Play(R"(
      {"uuid":"s0","type":"to","seq":0,
       "elements":[{"_cid":"bgm","type":"music","url":"long.wav","volume":"1"}],
       "mounted":[{"type":"audio","action":"playList","payload":{"playList":["bgm"]}},
                  {"type":"scene","for":"to","event":"click","to":"s1"}]},
      {"uuid":"s1","type":"to","seq":1,
       "mounted":[{"type":"sys","command":"save","args":{"key":"slot1"}},
                  {"type":"scene","for":"to","event":"click","to":"s2"}]},
      {"uuid":"s2","type":"to","seq":2,
       "mounted":[{"type":"audio","action":"stopTypeList","payload":{"stopTypeList":["music"]}},
                  {"type":"scene","for":"to","event":"click","to":"s3"}]},
      {"uuid":"s3","type":"stay","seq":3,"mounted":[{"type":"sys","command":"load","args":{"key":"slot1"}}]})");
    Frames(3);
    EXPECT_GT(Heard(), 0.5f);
    ClickStage();
    Wait(0.7);  // the save waits for its screenshot
    EXPECT_EQ(SceneNow(), "s1");
    ClickStage();
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
    EXPECT_NEAR(Heard(), 0, 0.01) << "stopped";
    ClickStage();
    // Mounting s3 runs the load by itself, with no further click, and these frames let it return
    // to s1.
    Frames(5);
    EXPECT_EQ(SceneNow(), "s1");
    EXPECT_NEAR(Heard(), 0.6, 0.01) << "the saved music again";
}

}  // namespace
