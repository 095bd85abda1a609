/*
 * Reads story documents into typed records, writes them back, and checks what merging and cloning
 * do to them. Text goes through ReadRoot or ReadDocument and parsed JSON through FromJson, while
 * ToJson takes the way back; faults in either reading surface as DocumentError. Lists and maps are
 * held by pointer and may be absent, so the tests reach them through Items and Entries, which read
 * an absent one as empty. Copies of a record share those maps, which is why the merge and clone
 * tests also look at the record that must not change.
 */
#include <gtest/gtest.h>

#include "Render/Structs/AppNavigation.h"
#include "Render/Structs/Classify.h"
#include "Render/Structs/GameRoot.h"

using namespace Render::Structs;
using namespace Render::Structs::Game;
using Core::Json;

namespace {

// Values are deliberately of the wrong kind in places: numbers and booleans where text is kept,
// text where numbers are kept, keys in other letter cases, unknown fields and explicit nulls.
constexpr const char* kStory = R"({
  "app": {"uuid": "g-1", "meta": {"render": {"initSysVolume": {"sound": null, "voice": "0.2"}},
                                  "langConfigList": [{"code": "en", "short": "EN"}]}},
  "scenes": [
    {"uuid": "s-1", "seq": "2", "FOR": "ignored", "unknown": {"deep": [1, 2, {"x": null}]},
     "elements": [{"_cid": "e-1", "type": "text", "For": "title", "text": 1.50, "x": true, "anchor": [0.5, "1"],
                   "params": {"a": {"b": [1, null]}}, "style": {"left": 12, "color": "#fff"}}],
     "mounted": [{"_cid": "j-1", "to": "s-2"}, {"type": null}, {"type": "sys", "command": "save", "__sortOrder": 3}]}
  ],
  "db": {"player": {"items": {"properties": {"hp": {"type": "integer", "maximum": 10.0, "minimum": "20",
                                                     "maxLength": true, "default": null}}},
                    "default": [{"hp": 5}]}}
})";

TEST(Document, ReadsFieldsKeysAndDefaults) {
    const Root root = ReadRoot(kStory);
    EXPECT_EQ(root.app.uuid, "g-1");
    const auto& volume = root.app.meta.render.initSysVolume;
    // A field missing from a record that is present takes its default, while the explicit null of
    // "sound" stays null.
    EXPECT_EQ(volume.music, "0.6");
    EXPECT_TRUE(volume.sound.IsNull());
    EXPECT_EQ(volume.voice, "0.2");
    EXPECT_EQ(Items(root.app.meta.langConfigList)[0].shortName, "EN");

    const Scene& scene = Items(root.scenes).at(0);
    EXPECT_EQ(scene.seq, 2);
    const Element& element = Items(scene.elements).at(0);
    EXPECT_EQ(element.forString, "title");
    // A number read into a text field keeps the spelling of the document; going through a double
    // would have lost the final zero.
    EXPECT_EQ(element.text, "1.50");
    EXPECT_EQ(element.x, "true");
    EXPECT_EQ(Items(element.anchor), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(element.style.left, "12");
    EXPECT_EQ(Json(Entries(element.paramsObj).at("a")), Json::parse(R"({"b": [1, null]})"));
    // An absent record can still be used, so Present() is what tells it from one that was written.
    EXPECT_FALSE(element.config.Present());

    const auto& jobs = Items(scene.mounted);
    ASSERT_EQ(jobs.size(), 3u);
    // The same rule as for the volumes: a missing type gives the default "bind", and a written
    // null in the next job stays null.
    EXPECT_EQ(jobs[0].type, "bind");
    EXPECT_TRUE(jobs[1].type.IsNull());
    EXPECT_EQ(jobs[2].sortOrder, 3);

    const auto& hp = Entries(Entries(root.db).at("player").items.properties).at("hp");
    // Limits are turned into text here, so 10.0 loses its fraction, unlike element.text above. A
    // boolean is no limit and gives null.
    EXPECT_EQ(hp.maximumStr(), "10");
    EXPECT_EQ(hp.minimumStr(), "20");
    EXPECT_TRUE(hp.maxLengthStr().IsNull());
    // A default written as null is still a default: the optional is filled and holds a JSON null,
    // whereas the missing minLength leaves its optional empty.
    ASSERT_TRUE(hp.defaultValue.has_value());
    EXPECT_TRUE(hp.defaultValue->is_null());
    EXPECT_FALSE(hp.minLength.has_value());
    EXPECT_EQ(Json(Entries(Items(Entries(root.db).at("player").defaultValue).at(0)).at("hp")), Json(5));
}

TEST(Document, AbsentNestedRecordsAndListsReadEmpty) {
    const Root root = ReadRoot(R"({"app": {}})");
    // The default "0.6" needs the volume record itself in the document; when that record is
    // missing, its fields are null.
    EXPECT_TRUE(root.app.meta.render.initSysVolume.music.IsNull());
    EXPECT_TRUE(root.scenes == nullptr);
    EXPECT_TRUE(Items(root.scenes).empty());

    // A null record reads as an absent one.
    const Root nulls = ReadRoot(R"({"app": {"meta": null}, "scenes": [{"elements": [{"style": null}]}]})");
    EXPECT_TRUE(nulls.app.meta.render.initSysVolume.music.IsNull());
    ASSERT_EQ(Items(nulls.scenes).size(), 1u);
    EXPECT_TRUE(Items(nulls.scenes)[0].elements->at(0).style.width.IsNull());
}

TEST(Document, AFaultNamesItsPlace) {
    struct Row {
        std::string text;
        std::string place;
    } rows[] = {
        {R"({"scenes": [{}, {"seq": "two"}]})", "scenes[1].seq: "},
        {R"({"scenes": [{"seq": 1.5}]})", "scenes[0].seq: "},
        {R"({"scenes": [{"seq": null}]})", "scenes[0].seq: "},
        {R"({"scenes": [{"elements": [{"style": "bold"}]}]})", "scenes[0].elements[0].style: "},
        {R"({"scenes": [{"mounted": [{"payload": {"text": {}}}]}]})", "scenes[0].mounted[0].payload.text: "},
        {R"({"scenes": [{"mounted": [{"useAsync": "true"}]}]})", "scenes[0].mounted[0].useAsync: "},
        {R"({"app": {"meta": {"render": {"textOffset": {"t1": {"left": "x"}}}}}})",
         "app.meta.render.textOffset.t1.left: "},
        {R"({"scenes": [{"uuid": "a"}, )", "scenes[0]: [json.exception.parse_error"},
        {R"([1, 2])", "expected an object"},
    };
    for (const auto& row : rows) {
        try {
            ReadRoot(row.text);
            ADD_FAILURE() << "read: " << row.text;
        } catch (const DocumentError& e) {
            // Only the place is compared, as a part of the message, since the words after it
            // depend on the fault.
            EXPECT_NE(std::string(e.what()).find(row.place), std::string::npos) << e.what();
        }
    }
}

TEST(Document, ANumberBeyondSinglePrecisionIsNoFloat) {
    // The largest float is about 3.4028e38, so -1e39 fits a double but not the field; the next
    // line stays just below the limit.
    EXPECT_THROW(FromJson<Game::Skeleton>(Json{{"x", -1e39}}), DocumentError);
    EXPECT_FLOAT_EQ(FromJson<Game::Skeleton>(Json{{"x", 3.4e38}}).x, 3.4e38f);
}

TEST(Document, AbsurdNestingFailsLikeAnyBadDocument) {
    std::string deep = R"({"scenes": [{"elements": [{"params": {"p": )";
    // The brackets are never closed, and there are enough to exhaust the stack of a reader that
    // recursed without a limit. The result has to be the usual exception.
    for (int i = 0; i < 100000; ++i) deep += "[";
    EXPECT_THROW(ReadRoot(deep), DocumentError);

    Json value = Json::array();
    Json* inner = &value;
    // Each array gets a single child, so inner stays valid while the next level is added. This
    // value never passes through the text parser, so the conversion from JSON must limit the depth
    // by itself.
    for (int i = 0; i < 300; ++i) inner = &inner->emplace_back(Json::array());
    EXPECT_THROW(FromJson<Scene>(Json{{"elements", Json::array({Json{{"params", Json{{"p", value}}}}})}}),
                 DocumentError);
}

// An ordered map that searched its keys one by one took quadratic time: a sheet of this many
// frames, or an element's parameters with this many keys, took a quarter of an hour to read.
TEST(Document, ReadsBigMapsInLinearTime) {
    constexpr int kKeys = 300000;
    auto keys = [](const std::string& value) {
        std::string text = "{";
        for (int i = 0; i < kKeys; ++i) text += "\"k" + std::to_string(i) + "\": " + value + ",";
        // Two keys from the middle are written again at the end, so the text holds two more
        // entries than the map may have.
        return text + "\"k7\": " + value + ", \"k12345\": " + value + "}";  // repeated keys keep their place
    };
    const auto sheet = ReadDocument<Element>(R"({"config": {"frames": )" + keys(R"({"frame": {"w": 2}})") + "}}");
    const auto& frames = Entries(sheet.config->frames);
    ASSERT_EQ(frames.size(), size_t(kKeys));
    // A repeated key keeps its first position; had it moved to the end, k12345 would be the last
    // entry and this position would hold another key.
    EXPECT_EQ((frames.begin() + 12345)->first, "k12345");
    EXPECT_EQ(frames.back().first, "k" + std::to_string(kKeys - 1));
    EXPECT_EQ((frames.begin() + 7)->second.frame.w, 2);

    const auto element = ReadDocument<Element>(R"({"params": {"p": )" + keys("1") + "}}");
    const Json& params = Entries(element.paramsObj).at("p");
    // Free-form parameters are kept as JSON and not as typed records, so they take another reading
    // path with the same need for speed and order.
    ASSERT_EQ(params.size(), size_t(kKeys));
    EXPECT_EQ((params.items().begin()).key(), "k0");
    EXPECT_EQ(params.at("k12345"), 1);

    // Merging a big map into another is linear as well, and the later value wins.
    Element target = ReadDocument<Element>(R"({"params": {"k5": 0, "k9": 0}})");
    Element::Merge(target, ReadDocument<Element>(R"({"params": )" + keys("1") + "}"));
    ASSERT_EQ(target.paramsObj->size(), size_t(kKeys));
    // The target's own keys stay in front and the source's new ones follow. Both k5 and k9 are
    // also in the source, so the size is still 300000.
    EXPECT_EQ(target.paramsObj->begin()->first, "k5");
    EXPECT_EQ(Json(target.paramsObj->at("k9")), Json(1));
}

TEST(Document, ActiveFlags) {
    // Absent and null both mean active. Text counts only if it says "true" after trimming, in any
    // letter case, so "1" and "yes" are inactive.
    const std::pair<std::optional<Json>, bool> rows[] = {{std::nullopt, true}, {Json(nullptr), true}, {"True", true},
                                                         {" true ", true},     {Json(true), true},    {"1", false},
                                                         {"yes", false},       {"false", false},      {"", false}};
    for (const auto& [flag, expected] : rows) {
        Json element = Json::object();
        // The key is left out entirely for the first row, which keeps absent apart from null.
        if (flag) element["isActive"] = *flag;
        EXPECT_EQ(FromJson<Element>(element).IsActive(), expected) << element.dump();
        EXPECT_EQ(FromJson<Job>(element).IsActive(), expected) << element.dump();
    }
}

TEST(Document, WritesEveryFieldInOrderAndReadsItBack) {
    const Root root = ReadRoot(kStory);
    const Json scene = ToJson(Items(root.scenes)[0]);
    EXPECT_EQ(scene.begin().key(), "id");
    // The story gives this scene no id, yet the field is written, as null; a reader of the output
    // finds the full set of fields.
    EXPECT_TRUE(scene["id"].is_null());
    EXPECT_TRUE(scene.contains("template"));
    const Json& element = scene["elements"][0];
    EXPECT_EQ(element["for"], "title");
    EXPECT_EQ(element["style"]["left"], "12");
    // A record missing from the document is written as an object and not as null.
    EXPECT_TRUE(element["fadeIn"].is_object());
    EXPECT_EQ(scene["mounted"][2]["__sortOrder"], 3);
    EXPECT_EQ(element["anchor"], Json::parse("[0.5, 1.0]"));
    // Writing, reading and writing again gives the same JSON, so the filled-in defaults and nulls
    // are themselves valid input.
    EXPECT_EQ(ToJson(FromJson<Scene>(scene)), scene);
}

Element ElementOf(const char* json) { return FromJson<Element>(Json::parse(json)); }

TEST(Element, MergeCopiesWhatTheSourceHas) {
    Element target =
        ElementOf(R"({"type": "img", "url": "a.png", "text": "keep", "style": {"color": "#111", "top": "5"},
                                   "params": {"a": 0, "b": 2}, "config": {"frames": {"f": {}}}})");
    const Element sharing = target;  // shares the target's parameter map, as a copy of a document record does
    const Element source = ElementOf(R"({"type": "btn", "url": "b.png", "style": {"color": "  ", "top": "7"},
                                         "params": {"a": 1}, "config": {"meta": {"image": "x"}}, "newVolume": 0.5,
                                         "fadeIn": {"duration": "300"}})");
    Element::Merge(target, source);
    // The type belongs to the target and is not taken over, although the source has one.
    EXPECT_EQ(target.type, "img");
    EXPECT_EQ(target.url, "b.png");
    EXPECT_EQ(target.text, "keep");
    // Blank text in the source counts as no value, so the target's colour survives; the filled
    // "top" beside it is copied.
    EXPECT_EQ(target.style.color, "#111");
    EXPECT_EQ(target.style.top, "7");
    EXPECT_EQ(Json(*target.paramsObj), Json::parse(R"({"a": 1, "b": 2})"));
    // The merge has to give the target a map of its own before writing; writing into the shared
    // one would turn this 0 into 1 as well.
    EXPECT_EQ(Json(*sharing.paramsObj), Json::parse(R"({"a": 0, "b": 2})"));
    // The source's sheet has only meta and no frames, so it does not replace the target's.
    EXPECT_EQ(Entries(target.config->frames).size(), 1u);
    // Not every field takes part: newVolume is 0.5 in the source but is not copied, while fadeIn
    // below is.
    EXPECT_EQ(target.newVolume, 0.0f);
    EXPECT_EQ(target.fadeIn->duration, "300");
}

TEST(Element, DeepCloneOwnsItsParametersAndDropsAFramelessSheet) {
    const Element source = ElementOf(R"({"type": "animation", "_cid": "c", "params": {"a": 1},
                                         "style": {"left": " ", "top": "3"}, "config": {"meta": {"image": "x"}},
                                         "isPlaying": true})");
    Element clone = source.DeepClone();
    EXPECT_EQ(clone.type, "animation");
    EXPECT_EQ(clone._cid, "c");
    // A plain copy would hold the same pointer here; the write that follows proves that the source
    // is out of reach.
    EXPECT_NE(clone.paramsObj, source.paramsObj);
    (*clone.paramsObj)["a"] = 2;
    EXPECT_EQ(Json(Entries(source.paramsObj).at("a")), Json(1));
    // Blank text is not carried over as it stands but becomes null in the clone.
    EXPECT_TRUE(clone.style.left.IsNull());
    EXPECT_EQ(clone.style.top, "3");
    // A sheet without frames is dropped, and the playing state is not inherited, so a clone starts
    // out stopped.
    EXPECT_FALSE(clone.config.Present());
    EXPECT_FALSE(clone.isPlaying);
}

TEST(Records, PropCloneAndTranslationObject) {
    Prop prop = FromJson<Prop>(Json::parse(R"({"default": {"v": [1]}, "list": ["a"], "t": [{"key": "k"}]})"));
    Prop copy = prop.DeepClone();
    // Both the list and the default are changed on the copy, since either could still be shared
    // with the original.
    copy.list->push_back("b");
    (*copy.defaultValue)["v"] = 2;
    EXPECT_EQ(Items(prop.list).size(), 1u);
    EXPECT_EQ((*prop.defaultValue)["v"], Json::parse("[1]"));

    const I18nConfig entry = I18nConfig::FromObject(Json::parse(R"({"key": "title", "lang": "en"})"));
    EXPECT_EQ(entry.key, "title");
    // FromObject accepts an entry without a value and leaves it null.
    EXPECT_TRUE(entry.value.IsNull());
}

TEST(Records, StoreConfigurationAndNavigation) {
    const auto store = FromJson<Classify::Store>(Json::parse(
        R"({"render": {"advertisement": {"android": {"supportLanguages": ["en"], "scene": {"id": "advertisement"}}}}})"));
    EXPECT_EQ(Entries(store.render.advertisement).at("android").scene.id, "advertisement");

    App::DispatchPayload payload(1920, 1080, "s-2", "s-1", true, true, true, true, MakeList<Element>({Element()}));
    // Reset keeps only the size of what was passed in: the target scene, the four flags and the
    // sounds go back to empty, so a reused payload can't carry an old request along.
    payload.Reset();
    EXPECT_EQ(payload.width, 1920);
    EXPECT_EQ(payload.height, 1080);
    EXPECT_TRUE(payload.to.IsNull());
    EXPECT_FALSE(payload.force || payload.isLoadByRecord || payload.skipDbJob || payload.stopAllPlugin);
    EXPECT_EQ(payload.sounds, nullptr);
    const App::DispatchArgs args(App::DispatchAction::Next);
    // Arguments built from an action alone have a payload of zero size, not the 1920 by 1080 used
    // above.
    EXPECT_EQ(args.payload.width, 0);
}

}  // namespace
