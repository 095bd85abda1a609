// A long story of scenes with effects: the effect objects kept between scenes
// stay as many after thirty scenes as after five.
#include "Render/Components/EffectFactory.h"
#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

// Builds scenes s0, s1 and so on, each with the same three effects: a fade and a move on the
// figure, and typing on the line. Every scene thus needs equally many effect objects, and only the
// number in the text differs.
std::string LongStory(int scenes) {
    std::string list;
    for (int i = 0; i < scenes; ++i) {
        if (i > 0) list += ',';
        list += R"({"uuid":"s)" + std::to_string(i) + R"(","type":"default","seq":)" + std::to_string(i) +
                R"(,"elements":[
          {"_cid":"figure","type":"img","style":{"left":"100","top":"100","width":"200","height":"400"},
           "effects":[{"type":"animate","for":"fadeIn","tweenConfig":{"duration":"60"}},
                      {"type":"animate","for":"move","tweenConfig":{"duration":"60","props":{"x":"20"}}}]},
          {"_cid":"line","type":"text","text":"Line )" +
                std::to_string(i) + R"(","style":{"left":"100","top":"800","width":"1200","height":"100"},
           "effects":[{"type":"animate","for":"typewriter","tweenConfig":{"delay":"5"}}]}]})";
    }
    return R"({"app":{"uuid":"long","name":"Long","default_lang":"en"},"scenes":[)" + list + "]}";
}

TEST_F(Story, EffectObjectsKeptDoNotGrowWithTheScenesPlayed) {
    Play(LongStory(40));
    auto playTo = [this](const std::string& scene) {
        // The bound of 200 clicks ends the loop if the story gets stuck.
        for (int click = 0; click < 200 && SceneNow() != scene; ++click) {
            Wait(0.2);  // the effects and the typing end
            ClickStage();
        }
        Wait(0.2);
        // A failed assertion leaves only this lambda, not the test.
        ASSERT_EQ(SceneNow(), scene);
    };
    playTo("s5");
    // Taken once s5 has settled, as the later count is at s30, so the two compare like with like.
    // One object left over per scene would show as 25 more.
    const size_t early = Render::Components::Effects::EffectFactory::IdleCount();
    playTo("s30");
    EXPECT_EQ(TextOf("line"), "Line 30");
    EXPECT_EQ(Render::Components::Effects::EffectFactory::IdleCount(), early);
}

}  // namespace
