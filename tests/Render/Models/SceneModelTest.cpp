/*
 * Checks the models built over scene and plugin records, and the lookup of translated texts. The
 * scene tests show that making a model can add a click job to the record's own list, and how
 * plugins and scenes differ in their address. The translation tests set a process-wide locale and
 * app-wide list, then ask for texts with a local list and a default.
 */
#include <gtest/gtest.h>

#include "Render/Models/AbstractBaseScene.h"
#include "Render/Models/I18n.h"

using Core::Json;
using namespace Render::Models;
using Render::Structs::FromJson;
using Render::Structs::Items;
using Render::Structs::MakeList;
using Render::Structs::Game::I18nConfig;

namespace {

Render::Structs::Game::Scene Record(const char* json) {
    return FromJson<Render::Structs::Game::Scene>(Json::parse(json));
}

TEST(SceneModel, ADefaultSceneWithoutADefaultJobMovesOnByClick) {
    // Only a scene of type "default" gains the click job, and only if no default job exists in its
    // lists. One with an empty type does not count as existing, so the second row still gains one.
    struct Row {
        const char* record;
        size_t clickJobs;
    } rows[] = {
        {R"({"type": "default"})", 1},
        {R"({"type": "default", "before_mount": [{"for": "default", "type": ""}]})", 1},
        {R"({"type": "default", "before_mount": [{"for": "default", "type": "to"}]})", 0},
        {R"({"type": "scene"})", 0},
    };
    for (const auto& row : rows) {
        Scene model(Record(row.record));
        size_t clicks = 0;
        for (const auto& job : Items(model.Mounted())) {
            if (job.type == "scene" && job.forString == "default" && job.eventName == "click") ++clicks;
        }
        EXPECT_EQ(clicks, row.clickJobs) << row.record;
    }

    // The job joins the document's own list, so a second model of the scene adds none.
    auto shared = Record(R"({"type": "default", "mounted": []})");
    Scene first(shared);
    Scene second(shared);
    EXPECT_EQ(Items(shared.mounted).size(), 1u);
    EXPECT_EQ(Items(second.Mounted()).size(), 1u);
}

TEST(SceneModel, APluginIsAddressedByItsId) {
    Plugin plugin(Record(R"({"id": "menu", "uuid": "x", "name": "Menu"})"));
    Scene scene(Record(R"({"id": "menu", "uuid": "x"})"));
    // Asked through the base class, the plugin must still answer with its id, while a scene with
    // the same fields answers with its uuid.
    const AbstractBaseScene& base = plugin;
    EXPECT_EQ(base.Uuid(), "menu");
    EXPECT_EQ(scene.Uuid(), "x");
    EXPECT_EQ(plugin.Name(), "Menu");
    // The lookup returns a pointer to the model's own list, not to a copy, and null for a name it
    // does not know.
    EXPECT_EQ(plugin.ListNamed("mounted"), &plugin.Mounted());
    EXPECT_EQ(plugin.ListNamed("created_bind"), nullptr);
}

class Translation : public ::testing::Test {
protected:
    void TearDown() override {
        // Both settings outlive a test, so they are reset for the next one.
        I18n::SetLocale("");
        I18n::SetConfig(nullptr);
    }
};

TEST_F(Translation, PrefersTheAppWideTextThenTheLocalThenTheDefault) {
    // Each entry is key, text and language.
    const auto local = MakeList<I18nConfig>({{"title", "Hi", "en"}, {"body", "Local body", "en"}});
    I18n::SetConfig(MakeList<I18nConfig>({{"title", "", "en"}, {"body", "Body", "en"}, {"title", "Salut", "fr"}}));
    EXPECT_EQ(I18n::Trans("title", local, "dflt"), "dflt");  // no language yet

    I18n::SetLocale("en");
    // The app-wide entry for "title" has an empty text and counts as absent, so the local "Hi" is
    // used. For "body" both lists have a text and the app-wide one wins.
    EXPECT_EQ(I18n::Trans("title", local, "dflt"), "Hi");
    EXPECT_EQ(I18n::Trans("body", local, "dflt"), "Body");
    EXPECT_EQ(I18n::Trans("none", local, "dflt"), "dflt");
    // Without a local list the default is returned even though the app-wide list has "body"; an
    // empty local list, as in the last check, lets the app-wide text through.
    EXPECT_EQ(I18n::Trans("body", nullptr, "dflt"), "dflt");
    EXPECT_EQ(I18n::Trans(" ", local, "dflt"), "dflt");
    I18n::SetLocale("fr");
    EXPECT_EQ(I18n::Trans("title", MakeList<I18nConfig>(), "dflt"), "Salut");
}

TEST_F(Translation, AnAbsentAppWideListLetsLocalTextsApply) {
    I18n::SetLocale("en");
    EXPECT_EQ(I18n::Trans("title", MakeList<I18nConfig>({{"title", "Hi", "en"}}), "dflt"), "Hi");
}

}  // namespace
