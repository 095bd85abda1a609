// The sample game as it ships. A misspelt id or asset path in a game document
// does nothing at run time (a button that goes nowhere, an empty picture), so
// these tests read both packed editions and check every name the document uses
// against what the package and the document hold.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Platform/Storage/Package.h"
#include "Render/Models/Game.h"
#include "Render/Structs/GameRoot.h"

namespace {

using Core::Json;

constexpr std::string_view kRoot = "Assets/AssetBundleResources/";

struct Edition {
    const char* file;
    const char* packType;
};

std::string NameOf(const ::testing::TestParamInfo<Edition>& info) { return info.param.packType; }
void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.packType; }

/// Calls `visit` for every object inside `value`, `value` included.
void EachObject(const Json& value, const std::function<void(const Json&)>& visit) {
    if (value.is_object()) visit(value);
    if (value.is_structured())
        for (const auto& item : value) EachObject(item, visit);
}

std::string TextAt(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// Templates and function calls are worked out at run time; only plain names can be checked here.
bool IsPlainName(const std::string& text) {
    static const std::regex call(R"(^/[a-zA-Z]+\(.*\)$)");
    return !text.empty() && text[0] != '$' && text[0] != '=' && text[0] != '#' && !std::regex_match(text, call);
}

std::set<std::string> IdsOf(const Json& records, const char* key) {
    std::set<std::string> ids;
    for (const auto& record : records) ids.insert(TextAt(record, key));
    return ids;
}

class SamplePackage : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override {
        package_ = Platform::Storage::Package::OpenFile(GetParam().file);
        auto text = package_->Load<Platform::Storage::TextAsset>(std::string(kRoot) + "game.json");
        ASSERT_TRUE(text) << GetParam().file << " has no game.json";
        text_ = text->text;
        document_ = Core::ParseJson(text_);
    }

    std::shared_ptr<Platform::Storage::Package> package_;
    std::string text_;
    Json document_;
};

TEST_P(SamplePackage, ReadsAsTheGameDocumentOfStoreOne) {
    const auto root = Render::Structs::Game::ReadRoot(text_);
    EXPECT_EQ(root.store.id, 1);
    EXPECT_EQ(root.store.game_pack_type, GetParam().packType);
    EXPECT_EQ(root.app.uuid, root.store.uuid) << "the game database is named after app.uuid";
    EXPECT_EQ(root.app.default_lang, "en-US");
}

TEST_P(SamplePackage, CarriesEveryAssetItNames) {
    std::set<std::string> named;
    auto name = [&](const std::string& path) {
        if (IsPlainName(path)) named.insert(path);
    };
    EachObject(document_, [&](const Json& object) {
        for (const char* key : {"url", "thumbUrl", "texture"}) name(TextAt(object, key));
        // Translations of addresses: an element's or a job's own ("url", "payload.url"),
        // and the app-wide ones, which are keyed by the address they replace.
        const std::string key = TextAt(object, "key");
        if (object.contains("lang") && (key == "url" || key == "payload.url" || named.count(key)))
            name(TextAt(object, "value"));
    });
    ASSERT_FALSE(named.empty());
    for (const auto& path : named) {
        std::string entry(kRoot);
        entry += path.substr(path.find_first_not_of('/'));
        EXPECT_TRUE(package_->Contains(entry)) << path << " is named but not packed";
    }
}

TEST_P(SamplePackage, PointsOnlyAtWhatExists) {
    const std::set<std::string> scenes = IdsOf(document_["scenes"], "uuid");
    const std::set<std::string> plugins = IdsOf(document_["plugins"], "id");
    const std::set<std::string> components = IdsOf(document_["components"], "id");
    std::set<std::string> jobPacks, effectPacks;
    for (const auto& pack : document_["app"]["packs"])
        (TextAt(pack, "type") == "effects" ? effectPacks : jobPacks).insert(TextAt(pack, "_cid"));
    const Json& schema = document_["db"];
    // A "pack" in an effect list names an effects pack; anywhere else, a job pack.
    std::set<const Json*> effects;
    EachObject(document_, [&](const Json& object) {
        if (object.contains("effects") && object.at("effects").is_array())
            for (const auto& effect : object.at("effects")) effects.insert(&effect);
    });

    auto expectIn = [](const std::set<std::string>& ids, const std::string& id, const std::string& what) {
        if (!IsPlainName(id)) return;
        EXPECT_TRUE(ids.count(id)) << what << " " << id << " does not exist";
    };
    // Each scene, plugin and component: its jobs may address only its own elements.
    auto checkOwner = [&](const Json& owner, const Json& elements, const std::string& ownerName) {
        const std::set<std::string> ownElements = IdsOf(elements, "_cid");
        EachObject(owner, [&](const Json& object) {
            const std::string type = TextAt(object, "type");
            if (object.contains("element") && (type == "bind" || type == "element"))
                expectIn(ownElements, TextAt(object, "element"), "element of " + ownerName);
            if (type == "scene") {
                expectIn(scenes, TextAt(object, "to"), "scene target in " + ownerName);
                for (const auto& branch : object.value("ifs", Json::array()))
                    expectIn(scenes, TextAt(branch, "to"), "scene target in " + ownerName);
                if (object.contains("else"))
                    expectIn(scenes, TextAt(object["else"], "to"), "scene target in " + ownerName);
            }
            if (type == "plugin") expectIn(plugins, TextAt(object, "to"), "plugin opened in " + ownerName);
            if (type == "pack")
                expectIn(effects.count(&object) ? effectPacks : jobPacks, TextAt(object, "key"),
                         "pack in " + ownerName);
            if (type == "component") expectIn(components, TextAt(object, "from"), "component in " + ownerName);
            if (type == "db" && IsPlainName(TextAt(object, "to"))) {
                const std::string path = TextAt(object, "to");
                const auto dot = path.find('.');
                ASSERT_NE(dot, std::string::npos) << path;
                const std::string table = path.substr(0, dot), field = path.substr(dot + 1);
                EXPECT_TRUE(schema.contains(table) && schema[table]["items"]["properties"].contains(field))
                    << "variable " << path << " written in " << ownerName << " is not in the schema";
            }
        });
    };
    for (const auto& scene : document_["scenes"])
        checkOwner(scene, scene.value("elements", Json::array()), "scene " + TextAt(scene, "uuid"));
    for (const auto& plugin : document_["plugins"])
        checkOwner(plugin, plugin.value("elements", Json::array()), "plugin " + TextAt(plugin, "id"));
    for (const auto& component : document_["components"])
        checkOwner(component, component.value("elements", Json::array()), "component " + TextAt(component, "id"));

    // A gallery entry replays, and is unlocked by, the story folder of the same uuid. The
    // trial keeps the entries of the endings it leaves out: they stay locked, as teasers.
    if (std::string_view(GetParam().packType) == "official")
        for (const auto& entry : document_["cg"]) expectIn(scenes, TextAt(entry, "uuid"), "gallery entry");
}

const Edition kEditions[] = {{QUILLO_SAMPLE_HARBOUR, "official"}, {QUILLO_SAMPLE_HARBOUR_TRIAL, "trial"}};
INSTANTIATE_TEST_SUITE_P(Harbour, SamplePackage, ::testing::ValuesIn(kEditions), NameOf);

/// The story order as the engine walks it: a click on a plain scene moves to the
/// scene these rows name; both branches of the choice join again at the letter.
TEST(SampleStory, WalksInTheOrderItIsWritten) {
    struct Row {
        const char* edition;
        const char* from;
        const char* next;
    };
    const Row rows[] = {
        {QUILLO_SAMPLE_HARBOUR, "", "title"},
        {QUILLO_SAMPLE_HARBOUR, "title", "dock-at-dusk"},
        {QUILLO_SAMPLE_HARBOUR, "dock-at-dusk", "the-stranger"},
        {QUILLO_SAMPLE_HARBOUR, "the-stranger", "the-choice"},
        {QUILLO_SAMPLE_HARBOUR, "on-the-water", "the-letter"},
        {QUILLO_SAMPLE_HARBOUR, "lamps-on-the-dock", "the-letter"},
        {QUILLO_SAMPLE_HARBOUR, "the-letter", "which-ending"},
        {QUILLO_SAMPLE_HARBOUR, "far-shore", "crossing-end"},
        {QUILLO_SAMPLE_HARBOUR, "lamps-out", "harbour-end"},
        {QUILLO_SAMPLE_HARBOUR_TRIAL, "the-letter", "trial-end"},
    };
    for (const auto& row : rows) {
        auto package = Platform::Storage::Package::OpenFile(row.edition);
        auto text = package->Load<Platform::Storage::TextAsset>(std::string(kRoot) + "game.json");
        Render::Models::Game game(Render::Structs::Game::ReadRoot(text->text));
        Render::Models::Game::SceneRecord from;
        from.seq = -1;
        if (*row.from) from = game.FindSceneByUuid(row.from);
        EXPECT_EQ(game.NextScene(from, true).uuid, row.next) << "after " << row.from << " in " << row.edition;
        game.Destroy();
    }
}

TEST(SampleStory, EachEndingLiesInItsGalleryEntry) {
    auto package = Platform::Storage::Package::OpenFile(QUILLO_SAMPLE_HARBOUR);
    auto text = package->Load<Platform::Storage::TextAsset>(std::string(kRoot) + "game.json");
    const auto root = Render::Structs::Game::ReadRoot(text->text);
    ASSERT_TRUE(root.cg && root.cg->size() == 2u);
    const auto& cg = *root.cg;
    Render::Models::Game game(root);
    EXPECT_TRUE(game.CheckSceneInScene(cg[0], game.FindSceneByUuid("far-shore")));
    EXPECT_TRUE(game.CheckSceneInScene(cg[1], game.FindSceneByUuid("harbour-end")));
    EXPECT_FALSE(game.CheckSceneInScene(cg[0], game.FindSceneByUuid("lamps-out")));
    game.Destroy();
}

}  // namespace
