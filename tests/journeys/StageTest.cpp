/*
 * Plays short game documents, written inline as JSON, and checks what a scene shows and where a
 * click leads. A test hands its document to Play, which starts an engine instance on a real
 * window, then steps frames and sends mouse clicks, and reads the outcome from the live scene
 * objects, the story database or the window's pixels. The engine's time moves only when a frame is
 * stepped, 1/30 s at a time, so a wait is a count of frames. Click points are worked out from the
 * element styles in the document, so moving an element means moving its click as well.
 */
#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

// Both buttons write road first and then go to the same scene, whose text reads ${road}, so the
// order of the two jobs matters. The ferry button covers x 100 to 500 and the walk button x 1000
// to 1400, both y 100 to 300.
const char* kChoice = R"({"app":{"uuid":"choice","name":"Choice","default_lang":"en"},
  "db":{"base":{"type":"array","items":{"type":"object","properties":{"road":{"type":"string"}}},"default":[{"id":1,"road":""}]}},
  "scenes":[
    {"uuid":"ask","type":"to","seq":0,
     "elements":[
       {"_cid":"line","type":"text","text":"Which road?","style":{"left":"100","top":"700","width":"800","height":"100"}},
       {"_cid":"take-the-ferry","type":"btn","style":{"left":"100","top":"100","width":"400","height":"200"}},
       {"_cid":"walk","type":"btn","style":{"left":"1000","top":"100","width":"400","height":"200"}}],
     "created_bind":[
       {"element":"take-the-ferry","event":"click","jobs":[
          {"type":"db","to":"road","from":{"from":"ferry"}},
          {"type":"scene","for":"to","event":"auto","to":"harbour"}]},
       {"element":"walk","event":"click","jobs":[
          {"type":"db","to":"road","from":{"from":"path"}},
          {"type":"scene","for":"to","event":"auto","to":"harbour"}]}]},
    {"uuid":"harbour","type":"stay","seq":1,
     "elements":[{"_cid":"line","type":"text","text":"Both roads end at the harbour, by the ${road}.",
                  "style":{"left":"100","top":"700","width":"1200","height":"100"}}]}]})";

TEST_F(Story, ABranchRejoinsAfterItsChoice) {
    Play(kChoice);
    Frames(3);
    EXPECT_EQ(TextOf("line"), "Which road?");
    // The middle of the button, 100 + 400 / 2 and 100 + 200 / 2. ClickAt scales it by 480 / 1920
    // to the window pixel (75, 50).
    ClickAt(300, 200);  // the ferry button
    Frames(3);
    EXPECT_EQ(SceneNow(), "harbour");
    EXPECT_EQ(Value("road"), "ferry");
    EXPECT_EQ(TextOf("line"), "Both roads end at the harbour, by the ferry.");
}

TEST_F(Story, AClickBesideTheButtonsTakesNoRoad) {
    Play(kChoice);
    Frames(3);
    ClickAt(960, 900);
    Frames(3);
    EXPECT_EQ(SceneNow(), "ask");
    EXPECT_EQ(Value("road"), "");
}

// A component's child is found through the children of the placed component. A group's child is
// listed beside its group in the document and tied to it by groupId, yet GetElement on the scene
// does not find it; GetElementIncludeGroup does.
TEST_F(Story, ComponentsAndGroupsShowTheirChildren) {
    Play(R"({"app":{"uuid":"parts","name":"Parts","default_lang":"en"},
      "components":[{"id":"card","elements":[{"_cid":"c-line","type":"text","text":"From the card",
                     "style":{"left":"0","top":"0","width":"400","height":"100"}}],
                     "meta":{"editorConfig":{"width":400,"height":100}}}],
      "scenes":[{"uuid":"s","type":"stay","seq":0,"elements":[
        {"_cid":"placed","type":"component","from":"card","style":{"left":"100","top":"100","width":"400","height":"100"}},
        {"_cid":"g","type":"group","style":{"left":"600","top":"600"}},
        {"_cid":"g-line","type":"text","groupId":"g","text":"In the group",
         "style":{"left":"600","top":"600","width":"400","height":"100"}}]}]})");
    Frames(3);
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene);
    auto placed = scene->GetElements().GetElement("placed");
    ASSERT_TRUE(placed && placed->GetChildren());
    auto child = placed->GetChildren()->GetElement("c-line");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->parsedText, "From the card");
    EXPECT_EQ(scene->GetElements().GetElement("g-line"), nullptr);  // its group holds it
    auto grouped = scene->GetElements().GetElementIncludeGroup("g-line");
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->parsedText, "In the group");
}

// The line has two French texts: "Bonjour" from the element itself and "Plus tard" from the
// mounted job that replaced "Hello" with "Later". The switch has to pick the job's translation,
// since going back to the element's own would undo what the story had set.
TEST_F(Story, ALanguageChangeShowsWhatTheLastElementJobSetInTheNewLanguage) {
    Play(R"({"app":{"uuid":"langs","name":"Langs","default_lang":"en"},"scenes":[{"uuid":"s","type":"stay","seq":0,
      "elements":[
        {"_cid":"line","type":"text","text":"Hello","t":[{"key":"text","value":"Bonjour","lang":"fr"}],
         "style":{"left":"100","top":"700","width":"800","height":"100"}},
        {"_cid":"fr","type":"btn","style":{"left":"0","top":"0","width":"400","height":"400"}}],
      "mounted":[{"type":"element","element":"line","payload":{"text":"Later"},
                  "t":[{"key":"payload.text","value":"Plus tard","lang":"fr"}]}],
      "created_bind":[{"element":"fr","event":"click","jobs":[{"type":"sys","command":"language","args":{"code":"fr"}}]}]}]})");
    Frames(3);
    EXPECT_EQ(TextOf("line"), "Later");
    ClickAt(100, 100);
    Frames(2);
    EXPECT_EQ(Value("sys.env.language.1"), "fr");
    EXPECT_EQ(TextOf("line"), "Plus tard");
}

TEST_F(Story, ABackgroundFromThePackageCoversTheStage) {
    Play(
        R"({"app":{"uuid":"pictures","name":"Pictures","default_lang":"en"},"scenes":[{"uuid":"s","type":"stay","seq":0,
      "elements":[{"_cid":"sky","type":"bg","url":"sky.png"}]}]})",
        {std::pair<std::string, std::string>{"Assets/AssetBundleResources/sky.png", Png(QColor(20, 90, 200))}});
    Frames(3);
    const QColor centre = Pixel(960, 540);
    // Each channel may be off by 12 of 255, so small differences from drawing and scaling do not
    // fail the test.
    EXPECT_NEAR(centre.red(), 20, 12);
    EXPECT_NEAR(centre.green(), 90, 12);
    EXPECT_NEAR(centre.blue(), 200, 12);
}

// Play has already stepped one frame, about 0.03 s of the 0.6 s fade, hence an alpha near 0.06 at
// an even pace. After 0.3 s more it is about halfway, and after another 0.5 s both the fade and
// the 0.3 s shake are over. The root is fetched once, and its later reads give the current alpha.
TEST_F(Story, AnEnterTransitionFadesTheSceneInAndAShakeTakesItsDuration) {
    Play(R"({"app":{"uuid":"fades","name":"Fades","default_lang":"en"},"scenes":[{"uuid":"s","type":"stay","seq":0,
      "before_mount":[{"type":"sceneTransition","effects":[{"type":"animate","for":"fadeIn","tweenConfig":{"duration":"600"}}]}],
      "effects":[{"type":"animate","for":"shake","intensity":"0.02","tweenConfig":{"duration":"300"}}]}]})");
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene);
    auto root = scene->GetRootGameObject();
    EXPECT_LT(root.Alpha(), 0.2);
    Wait(0.3);
    EXPECT_GT(root.Alpha(), 0.2);
    EXPECT_LT(root.Alpha(), 1.0);
    EXPECT_FALSE(scene->IsMountingDone());  // the enter transition is still running
    Wait(0.5);
    EXPECT_DOUBLE_EQ(root.Alpha(), 1.0);
    EXPECT_TRUE(scene->IsMountingDone());
    EXPECT_TRUE(Platform::Scene::Near(scene->SubGameObject().LocalPosition(), {0, 0}));  // the shake has ended in place
}

// The mounted job would write "mounted" to n, so "0" after half a second of a 5 s typing effect
// shows that the hook is still held back. The click job sits in before_mount and is therefore
// armed while the text is being typed, which is why one click is enough here.
TEST_F(Story, TypingHoldsTheMountedHookAndAClickCompletesItBeforeMovingOn) {
    Play(R"({"app":{"uuid":"typing","name":"Typing","default_lang":"en"},
      "db":{"base":{"type":"array","items":{"type":"object","properties":{"n":{"type":"string"}}},"default":[{"id":1,"n":"0"}]}},
      "scenes":[{"uuid":"s1","type":"to","seq":0,
        "elements":[{"_cid":"line","type":"text","text":"The lamps go out one by one.",
                     "style":{"left":"100","top":"700","width":"1600","height":"100"},
                     "effects":[{"type":"animate","for":"typewriter2","tweenConfig":{"duration":"5000"}}]}],
        "before_mount":[{"type":"scene","for":"to","event":"click","to":"s2"}],
        "mounted":[{"type":"db","to":"n","from":{"from":"mounted"}}]},
       {"uuid":"s2","type":"stay","seq":1}]})");
    Wait(0.5);
    EXPECT_EQ(Value("n"), "0");  // still typing
    ClickStage();                // completes the text and, armed, moves on
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
}

}  // namespace
