#include <gtest/gtest.h>

#include "Render/Structs/SceneList.h"

using namespace Render::Structs;
using namespace Render::Structs::Game;
using Core::Json;

namespace {

LazyRoot Lazily(const std::string& text) { return ReadRootLazily(std::make_shared<const std::string>(text)); }

/// The document as the lazy reading gives it back: the root without its scenes, then each scene.
Json Written(const LazyRoot& lazy) {
    Json scenes = Json::array();
    for (size_t i = 0; i < lazy.scenes.Size(); ++i) scenes.push_back(ToJson(lazy.scenes.Read(i)));
    return {{"root", ToJson(lazy.root)}, {"scenes", scenes}};
}

/// The same, from the whole document read at once.
Json Written(Root root) {
    Json scenes = Json::array();
    for (const auto& scene : Items(root.scenes)) scenes.push_back(ToJson(scene));
    root.scenes.reset();
    return {{"root", ToJson(root)}, {"scenes", scenes}};
}

std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DocumentError& error) {
        return error.what();
    }
    return "";
}

TEST(SceneList, ReadsEveryDocumentAsTheWholeReadingDoes) {
    const char* documents[] = {
        R"({"app": {"uuid": "g"}, "scenes": [{"uuid": "a", "seq": 0, "elements": [{"type": "text", "text": "]}\"["}]},
                                              {"uuid": "b", "parent_uuid": "a", "type": "folder", "seq": 1}]})",
        // Keys in other letter cases, repeated keys (the last counts), texts with escapes.
        R"({"Scenes": [{"UUID": "a", "Seq": 3, "seq": 4, "TYPE": "if", "uuid": "a\"\u00e9", "name": "\ud83d\ude00"}]})",
        // Seq as a text, heads of other kinds (a number as a text), a null scene, blanks everywhere.
        " \n{ \"db\" : {\"t\": {\"default\": [{\"n\": 1}]}} ,\r\n \"scenes\" : [ null , { \"seq\" : \" +7 \" ,"
        " \"uuid\" : 12 , \"parent_uuid\" : null , \"type\" : true } , {} ] , \"store\": {\"id\": 3} } ",
        // A key with an escape that spells one of the head fields.
        R"({"scenes": [{"s\u0065q": 2, "uuid": "x"}], "cg": [{"uuid": "c"}]})",
        R"({"app": {"name": "no scenes"}})",
        R"({"scenes": null})",
        R"({"scenes": [], "plugins": [{"id": "p"}]})",
        "\xEF\xBB\xBF{\"scenes\": [{\"uuid\": \"after a byte-order mark\"}]}",
    };
    for (const std::string text : documents) {
        EXPECT_EQ(Written(Lazily(text)), Written(ReadRoot(text))) << text;
        const auto lazy = Lazily(text);
        for (size_t i = 0; i < lazy.scenes.Size(); ++i) {
            const Scene scene = lazy.scenes.Read(i);
            const auto& head = lazy.scenes.HeadAt(i);
            EXPECT_TRUE(head.uuid == scene.uuid && head.parent_uuid == scene.parent_uuid && head.type == scene.type &&
                        head.seq == scene.seq)
                << text << " scene " << i;
        }
    }
}

// A bad document fails at once, in the words of the whole reading, wherever the fault lies:
// in the text itself, in what the story's walk needs of every scene, or outside the scenes.
TEST(SceneList, ABadDocumentFailsAsTheWholeReadingDoes) {
    const std::string scene = R"({"uuid": "s", "seq": 0, "elements": [{"type": "img"}]})";
    const std::string many = scene + "," + scene + "," + scene;
    const std::string documents[] = {
        R"({"scenes": [)" + many + R"(, {"uuid": "s", "elements": [{"type": "img",}]}]})",
        R"({"scenes": [)" + many + R"(, {"uuid": "s", "elements": [{"type": "im)" + "\x80" + R"("}]}]})",
        R"({"scenes": [)" + many + R"(, {"name": "\udc00"}]})",
        R"({"scenes": [)" + many + R"(, {"name": "\ud800x"}]})",
        R"({"scenes": [)" + many + R"(, {"name": "\x"}]})",
        R"({"scenes": [)" + many + R"(, {"name": "a)" + "\x01" + R"(b"}]})",
        R"({"scenes": [)" + many + R"(, {"name": "\u12G4"}]})",
        R"({"scenes": [)" + many + R"(, {"seq": 2, "elements": [tru]}]})",
        R"({"scenes": [)" + many + R"(, {"seq": 2, "elements": [1.]}]})",
        R"({"scenes": [)" + many + R"(, {"seq": 01}]})",
        R"({"scenes": [)" + many + R"(]} {})",
        R"({"scenes": [)" + many + R"(, {"uuid": "s"})",
        R"({"scenes": [)" + many + R"(, {"seq": "two"}]})",
        R"({"scenes": [)" + many + R"(, {"seq": 1.5}]})",
        R"({"scenes": [)" + many + R"(, {"type": {}}]})",
        R"({"scenes": [)" + many + R"(, 5]})",
        R"({"scenes": 5})",
        R"({"scenes": [)" + many + R"(], "app": {"meta": {"languages": "en"}}})",
        // The first fault in the text counts, even where the lazy reading would find it later.
        R"({"scenes": [{"elements": [{"style": "bold"}]}, {"seq": "two"}]})",
        R"({"scenes": [{"elements": [{"style": "bold"}]}], "app": {"uuid": {}}})",
        R"({"scenes": [{"elements": [{"params": )" + std::string(300, '[') + std::string(300, ']') + "}]}]}",
        "[1, 2]",
        "",
    };
    for (const auto& text : documents) {
        const std::string expected = ErrorOf([&] { ReadRoot(text); });
        ASSERT_NE(expected, "") << text;
        EXPECT_EQ(ErrorOf([&] { Lazily(text); }), expected) << text;
    }
}

TEST(SceneList, AFaultInsideASceneIsFoundWhenTheSceneIsRead) {
    const std::string text = R"({"scenes": [{"uuid": "a"}, {"uuid": "b", "seq": 1,
                                             "mounted": [{"payload": {"text": {}}}]}]})";
    const std::string expected = ErrorOf([&] { ReadRoot(text); });
    ASSERT_NE(expected.find("scenes[1].mounted[0].payload.text: "), std::string::npos) << expected;

    const auto lazy = Lazily(text);
    ASSERT_EQ(lazy.scenes.Size(), 2u);
    EXPECT_EQ(lazy.scenes.HeadAt(1).uuid, "b");
    EXPECT_EQ(lazy.scenes.HeadAt(1).seq, 1);
    EXPECT_EQ(lazy.scenes.Read(0).uuid, "a");
    EXPECT_EQ(ErrorOf([&] { lazy.scenes.Read(1); }), expected);
}

}  // namespace
