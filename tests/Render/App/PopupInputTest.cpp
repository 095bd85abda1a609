// While the sign-in popup is up, the game takes no fast-forward and no key clicks;
// once it is closed, both work again.
#include "Platform/Scene/Input.h"
#include "Render/App/PopupSigninSignup.h"
#include "journeys/StoryFixture.h"

namespace {

using Render::View::Popup::PopupSigninSignup;

// Each scene moves on to the next at a click.
const char* kStory = R"({"app":{"uuid":"popup-input","name":"Popup input","default_lang":"en"},"scenes":[
  {"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},
  {"uuid":"s2","type":"to","seq":1,"mounted":[{"type":"scene","for":"to","event":"click","to":"s3"}]},
  {"uuid":"s3","type":"stay","seq":2}]})";

class PopupInput : public Testing::Story {
protected:
    void Hold(Qt::Key key, double seconds) {
        auto& input = Platform::Scene::Input::Main();
        input.Press(key);
        Wait(seconds);
        input.Release(key);
        Frames(3);
    }
};

TEST_F(PopupInput, TheShownPopupTakesThePressesThatWouldMoveTheStoryOn) {
    PopupSigninSignup* popup = PopupSigninSignup::Build();
    Play(kStory);
    Frames(2);
    popup->Display(true, "en");
    Hold(Qt::Key_Space, 0.2);  // a click, were the popup not up
    EXPECT_EQ(SceneNow(), "s1");
    Hold(Qt::Key_Z, 2.5);  // fast-forward, were the popup not up
    EXPECT_EQ(SceneNow(), "s1");

    popup->Close();
    Hold(Qt::Key_Space, 0.2);
    EXPECT_EQ(SceneNow(), "s2");
}

}  // namespace
