// Starting a game from a package whose document cannot be played: the start is refused
// the way the host expects a refusal, before anything of the game is opened or written.
#include <filesystem>

#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

TEST_F(Story, AGameWhoseIdCannotNameItsFilesIsRefusedAtTheStart) {
    for (const std::string uuid : {"../outside", "shelf/game", "shelf\\\\game"}) {
        SCOPED_TRACE(uuid);
        EXPECT_THROW(Play(R"({"app":{"uuid":")" + uuid + R"(","name":"Bad","default_lang":"en"},
            "scenes":[{"uuid":"s","type":"stay","seq":0,"elements":[]}]})"),
                     Render::GameStartError);
        EXPECT_TRUE(std::filesystem::is_empty(data_.path().toStdString()));
    }
    // The next good game starts as ever.
    Play(R"({"app":{"uuid":"good","name":"Good","default_lang":"en"},
        "scenes":[{"uuid":"s","type":"stay","seq":0,"elements":[{"_cid":"line","type":"text","text":"Hello"}]}]})");
    EXPECT_EQ(TextOf("line"), "Hello");
}

}  // namespace
