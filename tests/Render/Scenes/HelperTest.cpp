// The scene helper and the webview job's address rules: pure record work.
#include <gtest/gtest.h>

#include "Render/Models/I18n.h"
#include "Render/Scenes/JobKinds.h"
#include "Render/Scenes/SceneHelper.h"
#include "Render/Structs/Binding.h"
#include "Render/Structs/GameScene.h"

namespace {

using Render::Scenes::Helpers::LumSceneHelper;
using Render::Structs::FromJson;
using Render::Structs::Game::Element;

Element ElementOf(const char* json) { return FromJson<Element>(Core::Json::parse(json)); }

// The map is returned by value and so outlives the temporary scene it was read through.
Render::Structs::Map<Render::Structs::Game::Prop> PropsOf(const char* json) {
    return FromJson<Render::Structs::Game::Scene>(Core::Json::parse(json)).props;
}

TEST(Props, OptionsIndexTheirListAndTranslateOnlyTheirOwnDefault) {
    Render::Models::I18n::SetLocale("fr");
    const auto declared = PropsOf(R"({"props":{"pick":{"type":"options","list":["a","b"],"default":1,
        "t":[{"key":"list.1","value":"bé","lang":"fr"}]}}})");
    // The translation key "list.1" names the list entry by its zero-based index. An index outside
    // the list, on either side, gives empty text in both results and no failure.
    struct Row {
        const char* parameters;
        const char* value;
        const char* translated;
    } rows[] = {
        {R"({"pick":1})", "b", "b"},  // given: no translation of its own
        {"null", "b", "bé"},          // the default, translated
        {R"({"pick":2})", "", ""},    // past the end
        {R"({"pick":-1})", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.parameters);
        // The "null" row keeps this an empty pointer, the case of a caller with no parameters at
        // all; the other rows get a real map.
        auto parameters = Render::Structs::JsonMap();
        const auto json = Core::Json::parse(row.parameters);
        if (json.is_object()) {
            parameters = Render::Structs::MakeMap<Core::Json>();
            for (auto& [name, value] : json.items()) (*parameters)[name] = value;
        }
        Render::Structs::JsonMap props;
        // Two results come out of one call: props receives the untranslated values, and the
        // returned map has the same names with translations applied.
        const auto propsT = LumSceneHelper::SetProps(props, declared, parameters, nullptr);
        ASSERT_TRUE(propsT);
        EXPECT_EQ((*props)["pick"], row.value);
        EXPECT_EQ((*propsT)["pick"], row.translated);
    }
    // The locale is set through a static call and outlasts the test, so it is put back for the
    // tests that follow.
    Render::Models::I18n::SetLocale("");
}

TEST(Props, ATemplateReadsThePropsResolvedBeforeIt) {
    const auto declared = PropsOf(R"({"props":{"who":{"default":"Ann"},"hi":{"default":"$Hello ${who}"},
        "late":{"default":"$${after}"},"after":{"default":"x"}}})");
    Render::Structs::JsonMap props;
    // Props are resolved in the order of their declaration: "who" is ready when "hi" needs it, but
    // "after" comes too late for "late".
    LumSceneHelper::SetProps(props, declared, nullptr, nullptr);
    EXPECT_EQ((*props)["hi"], "Hello Ann");
    // Only the early sight of "x" is ruled out; what the unresolved template gives instead is left
    // open.
    EXPECT_NE((*props)["late"], "x");
    // Without declared props there is nothing to translate, and the result is null, not an empty
    // map.
    EXPECT_EQ(LumSceneHelper::SetProps(props, nullptr, nullptr, nullptr), nullptr);
}

TEST(Layout, PercentagesOfPositionAndSizeBecomeDesignUnitsOfTheParent) {
    auto element = ElementOf(R"({"url":"a.png","style":{"left":"50%","top":"10%","width":"25%","opacity":"50%",
        "height":"$${h}"}})");
    auto parameters = Render::Structs::MakeMap<Core::Json>();
    (*parameters)["h"] = "40%";
    // Horizontal values are measured against the width and vertical ones against the height: 50%
    // of 1920 is 960, 25% of 1920 is 480, and 10% of 1080 is 108.
    LumSceneHelper::FormatGameObjData(element, parameters, 1920, 1080);
    EXPECT_EQ(element.style.left, "960");
    EXPECT_EQ(element.x, "960");
    EXPECT_EQ(element.style.top, "108");
    EXPECT_EQ(element.style.width, "480");
    EXPECT_EQ(element.style.opacity, "50%");  // only position and size are measured
    EXPECT_EQ(element.style.alpha, "50%");
    // Percentages are converted before the template is expanded, so this one does not become 432.
    EXPECT_EQ(element.style.height, "40%");  // a percentage that only a template gives stays
    EXPECT_EQ(element.texture, "a.png");
}

TEST(Layout, BoundsOfElementsWithAndWithoutAnchors) {
    const auto empty = LumSceneHelper::CalcBound({});
    // The order is left, top, right, bottom. With no elements the starting values come back, with
    // the minimum above the maximum, so a caller must not take a size from them.
    EXPECT_EQ(empty, (std::array<float, 4>{1920, 1080, -999999, -999999}));
    const auto one = LumSceneHelper::CalcBound(
        {ElementOf(R"({"style":{"left":"100","top":"50","width":"200","height":"80","anchor":[0.5,0.5]}})")});
    // The anchor moves the box back by its share of the size: left is 100 - 0.5 * 200 = 0 and top
    // is 50 - 0.5 * 80 = 10. Right and bottom then add the full size, 200 and 90.
    EXPECT_EQ(one, (std::array<float, 4>{0, 10, 200, 90}));
}

TEST(Layout, AGroupTakesItsChildrenRelativeToItselfAndTheirBounds) {
    auto group = ElementOf(R"({"_cid":"g","type":"group","style":{"left":"100","top":"100","opacity":"0.5"}})");
    std::vector<Element> owner = {
        group,
        ElementOf(R"({"_cid":"a","groupId":"g","style":{"left":"100","top":"100","width":"200","height":"100"}})"),
        ElementOf(R"({"_cid":"b","groupId":"g","style":{"left":"400","top":"300","width":"100","height":"50"}})"),
        ElementOf(R"({"_cid":"c","groupId":"other","style":{"left":"1","top":"1"}})"),
    };
    // Members are the elements whose groupId equals the group's _cid, so "c" and the group's own
    // entry in the list stay out.
    LumSceneHelper::BuildGroup(group, owner);
    const auto& children = Render::Structs::Items(group.component->elements);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].style.left, "0");
    // Both the group and its children's box begin at 100,100, which is taken off each child: 400 -
    // 100 = 300.
    EXPECT_EQ(children[1].style.left, "300");
    EXPECT_EQ(children[1].style.top, "200");
    EXPECT_EQ(children[1].groupId, "");
    // The children cover 100 to 500 across and 100 to 350 down. The group takes that size, 400 by
    // 250, and moves to the centre of the box, 300,225.
    EXPECT_EQ(group.style.left, "300");
    EXPECT_EQ(group.style.top, "225");
    EXPECT_EQ(group.style.width, "400");
    EXPECT_EQ(group.style.height, "250");
    EXPECT_EQ(group.style.opacity, "0.5");
    EXPECT_EQ(group.component->meta.editorConfig.width, 400);
}

TEST(Webview, TrackingParametersReplaceTheOldOnesAtTheEnd) {
    using Render::Scenes::Jobs::LumWebviewJob;
    struct Row {
        const char* url;
        const char* opened;
    } rows[] = {
        {"https://a.example/p?utm_source=old&q=1", "https://a.example/p?q=1&utm_source=src&utm_medium=med"},
        {"https://a.example/p", "https://a.example/p?utm_source=src&utm_medium=med"},
        {"https://a.example/p?UTM_SOURCE=x&k=a%26b", "https://a.example/p?k=a%26b&utm_source=src&utm_medium=med"},
        {"https://a.example/p?q=1?", "https://a.example/p?q=1%3F&utm_source=src&utm_medium=med"},
        {"https://a.example/p?", "https://a.example/p?utm_source=src&utm_medium=med"},
        {"https://a.example/s?q=red+fox&t=a%2Bb%20c",
         "https://a.example/s?q=red+fox&t=a%2Bb+c&utm_source=src&utm_medium=med"},
    };
    // Old tracking parameters are dropped whatever their letter case, the others keep their order,
    // and the new pair goes last. Values are decoded and encoded again: a second "?" becomes %3F
    // and %20 becomes "+", while %26 and %2B stay escaped, since a bare "&" would split the value
    // and a bare "+" would mean a space.
    for (const auto& row : rows) EXPECT_EQ(LumWebviewJob::TrackedUrl(row.url, "src", "med"), row.opened) << row.url;
}

}  // namespace
