// The harbour sample's sound as a player hears it: the theme on the title, and
// the options plugin's music, sound and voice controls changing what is heard.
#include "Platform/Media/Mixer.h"
#include "Render/Components/LumAudio.h"
#include "Render/Scenes/LumScene.h"
#include "journeys/StoryFixture.h"

namespace {

class HarbourSound : public Testing::Story {
protected:
    void SetUp() override {
        Story::SetUp();
        auto& mixer = Platform::Media::Mixer::Main();
        heard_ = mixer.Mixed().Connect([this, channels = mixer.Format().channels](const float* samples, size_t frames) {
            for (size_t i = 0; i < frames * size_t(channels); ++i) squares_ += double(samples[i]) * samples[i];
            count_ += frames * size_t(channels);
        });
    }
    void TearDown() override {
        heard_ = {};
        Story::TearDown();
        Render::Components::GameObjects::LumAudio::ClearApp();
    }

    void Start() {
        package_ = Platform::Storage::Package::OpenFile(QUILLO_SAMPLE_HARBOUR);
        ASSERT_TRUE(package_);
        app_ = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""), package_);
        app_->Init();
        Wait(1);
        ClickAt(960, 466);  // English
        Wait(1);
        if (app_->FindPluginByUuid("language")) ClickAt(960, 730);
        Wait(3);  // the theme fades in
    }
    /// The root-mean-square level of the next two seconds.
    float Loudness() {
        squares_ = 0;
        count_ = 0;
        Wait(2);
        return count_ ? float(std::sqrt(squares_ / double(count_))) : 0.0f;
    }
    std::string TextIn(const std::string& plugin, const std::string& id) const {
        auto open = app_->FindPluginByUuid(plugin);
        auto object = open ? open->GetElements().GetElement(id) : nullptr;
        return object ? object->parsedText : "<none>";
    }

    Core::Connection heard_;
    double squares_ = 0;
    size_t count_ = 0;
};

TEST_F(HarbourSound, TheOptionsMusicControlsChangeTheThemeAsItPlays) {
    Start();
    const float atStart = Loudness();
    ASSERT_GT(atStart, 0.01f) << "the theme plays on the title";
    ClickAt(960, 846);  // options
    ASSERT_TRUE(app_->FindPluginByUuid("options"));
    EXPECT_EQ(TextIn("options", "music-level"), "●●●○○");
    EXPECT_EQ(TextIn("options", "voice-level"), "●●●●○");

    ClickAt(685, 752);  // music +
    EXPECT_NEAR(std::stod(Value("sys.env.music.1")), 0.8, 1e-6);
    EXPECT_EQ(TextIn("options", "music-level"), "●●●●○");
    EXPECT_GT(Loudness(), 1.1f * atStart) << "the theme's own loudness varies, but not by that much";

    for (int i = 0; i < 4; ++i) ClickAt(515, 752);  // music − down to nothing, and once more
    EXPECT_EQ(std::stod(Value("sys.env.music.1")), 0);
    EXPECT_EQ(TextIn("options", "music-level"), "○○○○○");
    EXPECT_LT(Loudness(), 0.001f);

    ClickAt(1425, 752);  // voice + stops at the top
    ClickAt(1425, 752);
    EXPECT_EQ(std::stod(Value("sys.env.voice.1")), 1);
    EXPECT_EQ(TextIn("options", "voice-level"), "●●●●●");
}

}  // namespace
