// What playing the harbour sample brought up, each in a small story of its own.
#include "Render/Components/LumPictures.h"
#include "Render/Components/LumText.h"
#include "journeys/StoryFixture.h"

namespace {

class Sample : public Testing::Story {
protected:
    // Builds one entry for Play: a path in the package with the bytes of a one-colour PNG. The
    // path starts with the folder that also holds game.json, while a document names the picture by
    // its bare name, so Picture("red.png", ...) serves "url":"red.png".
    static std::pair<std::string, std::string> Picture(const std::string& name, QColor color) {
        return {"Assets/AssetBundleResources/" + name, Png(color)};
    }
};

// A component whose place name fades in, as the chapter card of a story does.
const char* kFadingCard = R"({"app":{"uuid":"card","name":"Card","default_lang":"en"},
  "components":[{"id":"card","props":{"place":{"name":"place","type":"text","default":""}},"elements":[
      {"_cid":"card-place","type":"text","text":"${place}","style":{"left":"0","top":"0","width":"400","height":"100"},
       "effects":[{"type":"animate","for":"fadeIn","fromAlpha":"0","toAlpha":"1","tweenConfig":{"duration":"1200"}}]},
      {"_cid":"card-go","type":"btn","text":"To ${place}","style":{"left":"0","top":"100","width":"400","height":"100"}}],
    "meta":{"editorConfig":{"width":400,"height":200}}}],
  "scenes":[{"uuid":"s","type":"stay","seq":0,
    "before_mount":[{"type":"sceneTransition","effects":[{"type":"animate","for":"fadeIn","tweenConfig":{"duration":"700"}}]}],
    "elements":[
    {"_cid":"placed","type":"component","from":"card","params":{"place":"The Last Pier"},
     "style":{"left":"100","top":"100","width":"400","height":"100"}}]}]})";

// Checks the card in mid-fade after about 0.3 s, then again 1.5 s later. The card's fade takes
// 1200 ms and the scene's enter transition 700 ms. One after the other they would need 1.9 s, more
// than the roughly 1.8 s played, so an alpha of exactly 1 at the end also means that the two
// overlap.
TEST_F(Sample, AComponentsChildKeepsItsTextWhenItsFadeEnds) {
    Play(kFadingCard);
    Wait(0.3);
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene);
    // TextOf looks among the scene's own elements, so a component's child has to be reached
    // through the children of the placed component.
    auto placed = scene->GetElements().GetElement("placed");
    ASSERT_TRUE(placed && placed->GetChildren());
    auto child = placed->GetChildren()->GetElement("card-place");
    ASSERT_TRUE(child);
    EXPECT_LT(child->GetGameObject().Alpha(), 0.9);  // still fading
    EXPECT_EQ(child->parsedText, "The Last Pier");
    Wait(1.5);
    EXPECT_DOUBLE_EQ(child->GetGameObject().Alpha(), 1.0);
    EXPECT_EQ(child->parsedText, "The Last Pier");
    // A button's label on the card reads the card's props as well.
    auto* button =
        dynamic_cast<Render::Components::GameObjects::LumButton*>(placed->GetChildren()->GetElement("card-go").get());
    // The cast gives null when the child is missing or is not a button, and the assert then ends
    // the test before the label is read.
    ASSERT_TRUE(button && button->GetLabel());
    EXPECT_EQ(button->GetLabel()->parsedText, "To The Last Pier");
}

// Goes from one to two to three, reloads, and goes on to two again. The ids line and placed occur
// in all three scenes, while sky, pic, go and again belong to one scene each, so some elements are
// replaced by their like and others just go. The log is captured from before the start and read
// last, which takes in the reload too.
TEST_F(Sample, ScenesChangeWithoutLosingViews) {
    Testing::LogCapture log;
    Play(R"({"app":{"uuid":"views","name":"Views","default_lang":"en"},
      "components":[{"id":"card","elements":[
          {"_cid":"c-line","type":"text","text":"On the card","style":{"left":"0","top":"0","width":"400","height":"100"}},
          {"_cid":"c-pic","type":"img","url":"red.png","style":{"left":"0","top":"100","width":"400","height":"100"}}],
        "meta":{"editorConfig":{"width":400,"height":200}}}],
      "scenes":[
        {"uuid":"one","type":"to","seq":0,"elements":[
          {"_cid":"sky","type":"bg","url":"red.png"},
          {"_cid":"line","type":"text","text":"First","style":{"left":"100","top":"700","width":"800","height":"100"}},
          {"_cid":"pic","type":"img","url":"red.png","style":{"left":"100","top":"100","width":"200","height":"200"}},
          {"_cid":"go","type":"btn","style":{"left":"1400","top":"100","width":"300","height":"200"}},
          {"_cid":"placed","type":"component","from":"card","style":{"left":"600","top":"100","width":"400","height":"200"}}],
         "before_mount":[{"type":"scene","for":"to","event":"click","to":"two"}]},
        {"uuid":"two","type":"to","seq":1,"elements":[
          {"_cid":"line","type":"text","text":"Second","style":{"left":"100","top":"700","width":"800","height":"100"}},
          {"_cid":"placed","type":"component","from":"card","style":{"left":"600","top":"100","width":"400","height":"200"}}],
         "before_mount":[{"type":"scene","for":"to","event":"click","to":"three"}]},
        {"uuid":"three","type":"stay","seq":2,"elements":[
          {"_cid":"line","type":"text","text":"Third","style":{"left":"100","top":"700","width":"800","height":"100"}},
          {"_cid":"again","type":"btn","text":"Again","style":{"left":"1400","top":"100","width":"300","height":"200"}},
          {"_cid":"placed","type":"component","from":"card","style":{"left":"600","top":"100","width":"400","height":"200"}}],
         "created_bind":[{"element":"again","event":"click","jobs":[{"type":"sys","command":"reload"}]}]}]})",
         {Picture("red.png", QColor(220, 30, 30))});
    Frames(3);
    for (const char* expected : {"Second", "Third"}) {
        ClickStage();
        Frames(5);
        EXPECT_EQ(TextOf("line"), expected);
    }
    // The point is the middle of the button: 1400 + 300 / 2 and 100 + 200 / 2. Ten frames follow
    // instead of five, as the whole game starts anew.
    ClickAt(1550, 200);  // again: the game starts over
    Frames(10);
    EXPECT_EQ(TextOf("line"), "First");
    // One more click shows that the first scene's click job is armed again after the reload, not
    // just that its text is back.
    ClickStage();
    Frames(5);
    EXPECT_EQ(TextOf("line"), "Second");
    EXPECT_FALSE(log.Contains("Cannot recycle view object"));
}

}  // namespace
