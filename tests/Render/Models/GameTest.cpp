/*
 * Checks how the game model walks its tree of scenes, looks up scenes and plugins, and copes with
 * broken documents. Small scene records are built as JSON and loaded in one of two ways, chosen by
 * the test parameter, and both must give the same answers except where a scene cannot be read.
 * Order comes from "seq" among scenes with the same parent. A missing result is an empty scene, so
 * the tests look for a null uuid, and the log capture shows which messages were written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Render/Models/AbstractBaseScene.h"
#include "Render/Models/Game.h"
#include "Render/Utils/LogLog.h"
#include "Support/LogCapture.h"

using Core::Json;
using Render::Models::Game;
using Render::Structs::Items;
using Render::Structs::Game::Root;
using Render::Structs::Game::Scene;

namespace {

Json S(const char* uuid, int seq, const char* parent = nullptr, const char* type = "scene") {
    // The parent key is left out when no parent is given, which is what puts a scene at the top
    // level; an empty parent text is not the same.
    Json scene = {{"uuid", uuid}, {"seq", seq}, {"type", type}};
    if (parent) scene["parent_uuid"] = parent;
    return scene;
}

Scene Start() {
    Scene start;
    // Lies before the first scene, whose seq is 0, so asking for the next one yields the start of
    // the story.
    start.seq = -1;
    return start;
}

// Each case runs on the document read whole, and on one whose scenes are read from its text when found.
class GameModel : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { Render::EngineEnvironment::env = "dev"; }
    // The environment is shared by the whole process, so it is cleared for the tests that follow.
    void TearDown() override { Render::EngineEnvironment::env.clear(); }

    Game Load(Json scenes, Json plugins = Json::array()) {
        const Json document{{"scenes", std::move(scenes)}, {"plugins", std::move(plugins)}};
        // Both ways start from the same JSON. The second turns it back into text, and its document
        // name appears in the error messages.
        if (!GetParam()) return Game(Render::Structs::FromJson<Root>(document));
        return Game(Render::Structs::Game::ReadRootLazily(std::make_shared<const std::string>(document.dump())),
                    "game.json");
    }

    Testing::LogCapture log;
};

TEST_P(GameModel, WalksTheStoryThroughFolders) {
    // A folder is never returned itself: the walk enters F at C, and after D, the last one inside,
    // it climbs back and goes on with seq 2. The order is A, C, D, B.
    Game game = Load({S("A", 0), S("F", 1, nullptr, "folder"), S("B", 2), S("C", 0, "F"), S("D", 1, "F")});
    EXPECT_EQ(game.NextScene(Start(), true).uuid, "A");
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("A"), true).uuid, "C");
    EXPECT_TRUE(log.Contains("NextScene Skip Folder"));
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("C"), true).uuid, "D");
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("D"), true).uuid, "B");
    EXPECT_TRUE(game.NextScene(game.FindSceneByUuid("B"), true).uuid.IsNull());
    EXPECT_TRUE(log.Contains("NextScene Not Found!"));
}

TEST_P(GameModel, SkipsEmptyFoldersAndLeavesAChoiceAfterItsBranch) {
    // E has no children and is stepped over. X and Y are the branches of the choice O, so after X1
    // the walk does not enter Y, although its seq is next, but leaves O and reaches seq 4. Of the
    // two scenes with seq 5, the one earlier in the document wins.
    Game game = Load({S("A", 0), S("E", 1, nullptr, "folder"), S("B", 2), S("O", 3, nullptr, "options"),
                      S("X", 0, "O", "folder"), S("Y", 1, "O", "folder"), S("X1", 0, "X"), S("Y1", 0, "Y"),
                      S("after", 4), S("dup", 5), S("dup-second", 5)});
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("A"), true).uuid, "B");
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("X1"), true).uuid, "after");
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("Y1"), true).uuid, "after");
    EXPECT_EQ(game.NextScene(game.FindSceneByUuid("after"), true).uuid, "dup");
}

TEST_P(GameModel, AnEmptyParentIsNotTheTopLevel) {
    Game game = Load({S("A", 0, "")});
    EXPECT_TRUE(game.NextScene(Start(), true).uuid.IsNull());
    EXPECT_TRUE(game.FindSceneByUuid("missing").uuid.IsNull());
    EXPECT_TRUE(log.Contains("FindSceneByUuid not found missing"));
}

TEST_P(GameModel, ALongRunOfEmptyFoldersCostsNoStack) {
    Json scenes = Json::array();
    // So many folders in a row that a walk calling itself once per folder would risk running out
    // of stack.
    constexpr int kFolders = 100000;
    for (int i = 0; i < kFolders; ++i) scenes.push_back(S(("F" + std::to_string(i)).c_str(), i, nullptr, "folder"));
    scenes.push_back(S("end", kFolders));
    Game game = Load(std::move(scenes));
    Render::EngineEnvironment::env.clear();
    EXPECT_EQ(game.NextScene(Start(), true).uuid, "end");
}

TEST_P(GameModel, ParentsInALoopEndTheWalkWithAnError) {
    // P and Q are each other's parent, so climbing never reaches the top level. The walk must
    // notice this, log one error and return an empty scene.
    Game game = Load({S("P", 0, "Q", "folder"), S("Q", 0, "P", "folder")});
    EXPECT_TRUE(game.NextScene(game.FindSceneByUuid("P"), false).uuid.IsNull());
    EXPECT_EQ(log.Errors(), 1u);
    // The scene sought is not below P, so the search meets the loop, logs a second error and
    // answers false. Q, a direct child of P, is found in spite of the loop.
    EXPECT_FALSE(game.CheckSceneInScene(game.FindSceneByUuid("P"), game.FindSceneByUuid("nowhere")));
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(game.CheckSceneInScene(game.FindSceneByUuid("P"), game.FindSceneByUuid("Q")));
}

TEST_P(GameModel, TellsWhetherAScenesLiesBelowAnother) {
    Game game = Load({S("cg", 0, nullptr, "folder"), S("sibling", 1), S("l1", 0, "cg", "folder"),
                      S("l2", 0, "l1", "folder"), S("deep", 3, "l2"), S("l2b", 1, "l1")});
    // The first argument is the container. "deep" lies three levels below it, through l2 and l1,
    // and the relation does not hold the other way round.
    EXPECT_TRUE(game.CheckSceneInScene(game.FindSceneByUuid("cg"), game.FindSceneByUuid("deep")));
    EXPECT_FALSE(game.CheckSceneInScene(game.FindSceneByUuid("cg"), game.FindSceneByUuid("sibling")));
    EXPECT_FALSE(game.CheckSceneInScene(game.FindSceneByUuid("deep"), game.FindSceneByUuid("cg")));
}

TEST_P(GameModel, PluginsByIdAddedOrReplaced) {
    Game game = Load(Json::array(), Json::array({{{"id", "menu"}, {"uuid", "m1"}}, {{"id", "menu"}, {"uuid", "m2"}}}));
    // Plugins are looked up by id, not by uuid. Two plugins share the id "menu", and the first one
    // is returned.
    EXPECT_EQ(game.FindPluginByUuid("menu").uuid, "m1");
    Scene advert;
    advert.id = "advertisement";
    game.AddPlugin("advertisement", advert);
    advert.uuid = "v2";
    game.AddPlugin("advertisement", advert);
    EXPECT_EQ(game.FindPluginByUuid("advertisement").uuid, "v2");
    // The two "menu" entries and one "advertisement": the second AddPlugin replaced the entry
    // instead of appending another.
    EXPECT_EQ(Render::Structs::Items(Game::StaticData().plugins).size(), 3u);
    EXPECT_TRUE(game.FindPluginByUuid("options").id.IsNull());
    EXPECT_TRUE(log.Contains("FindPluginByUuid not found options"));

    game.Destroy();
    EXPECT_TRUE(game.FindPluginByUuid("menu").id.IsNull());
    // Destroy also clears the static data, so nothing of the old game can be reached through it.
    EXPECT_TRUE(Game::StaticData().scenes == nullptr);
}

// A scene's model adds its default job to the record's list. Found again while its record is kept,
// a scene shares that list and its next model adds none; found after many others, it is read afresh
// and its model adds the one job again. Every model has one.
TEST_P(GameModel, EveryModelOfADefaultSceneHasOneDefaultJob) {
    Json scenes = Json::array();
    for (int i = 0; i < 100; ++i) {
        Json scene = S(("S" + std::to_string(i)).c_str(), i, nullptr, "default");
        // The scene's own job, which is not marked as default. A model therefore ends up with two
        // jobs, this one and the added one.
        scene["mounted"] = Json::array({{{"type", "scene"}}});
        scenes.push_back(scene);
    }
    Game game = Load(std::move(scenes));
    const auto defaultJobs = [](const Render::Models::Scene& model) {
        return std::count_if(Items(model.Mounted()).begin(), Items(model.Mounted()).end(),
                             [](const auto& job) { return job.forString == "default"; });
    };
    const Render::Models::Scene first(game.FindSceneByUuid("S0"));
    const Render::Models::Scene again(game.FindSceneByUuid("S0"));
    // Goes from S0 through S99 and stops at the empty scene after the last one, so that S0 is no
    // longer among the kept records when scenes are read one by one.
    for (Scene scene = game.FindSceneByUuid("S0"); !scene.uuid.IsNull();) scene = game.NextScene(scene, true);
    const Render::Models::Scene later(game.FindSceneByUuid("S0"));
    for (const auto* model : {&first, &again, &later}) {
        EXPECT_EQ(defaultJobs(*model), 1);
        EXPECT_EQ(Items(model->Mounted()).size(), 2u);
    }
    // S99 was found but no model was made of it, so it has only its own job: finding a scene adds
    // nothing.
    EXPECT_EQ(Items(game.FindSceneByUuid("S99").mounted).size(), 1u);
}

// Read whole, the document is refused at once; read scene by scene, the scene is missing when found.
TEST_P(GameModel, ASceneThatCannotBeReadIsMissingWithOneErrorLine) {
    Json broken = S("B", 1);
    // The style is a text where an object is required, which makes this one scene unreadable.
    broken["elements"] = Json::array({{{"style", "bold"}}});
    if (!GetParam()) {
        EXPECT_THROW(Load({S("A", 0), broken, S("C", 2)}), Render::Structs::DocumentError);
        return;
    }
    Game game = Load({S("A", 0), broken, S("C", 2)});
    for (int i = 0; i < 2; ++i) {
        // The walk ends at the unreadable scene and does not go on to C, although C itself can
        // still be found. The second round shows that the error is logged once, not on each
        // lookup.
        EXPECT_TRUE(game.NextScene(game.FindSceneByUuid("A"), true).uuid.IsNull());
        EXPECT_TRUE(game.FindSceneByUuid("B").uuid.IsNull());
    }
    EXPECT_EQ(game.FindSceneByUuid("C").uuid, "C");
    EXPECT_EQ(log.Errors(), 1u);
    // The message gives the scene's index in the whole document, 1, although the scene was read on
    // its own.
    EXPECT_TRUE(log.Contains("game.json: scenes[1].elements[0].style: expected an object"));
}

INSTANTIATE_TEST_SUITE_P(Readings, GameModel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SceneByScene" : "Whole"; });

}  // namespace
