#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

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

}  // namespace
