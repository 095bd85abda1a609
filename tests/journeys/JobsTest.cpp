// Jobs as a story runs them: timers, activity, unknown kinds, nested lists,
// watches and system commands, seen through the game database and the log.
#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

/// A story of one "stay" scene whose mounted list is `jobs`, over a table with the
/// text fields n, m and score (all "0" at start), and the given watch list.
std::string OneScene(const std::string& jobs, const std::string& watch = "[]", const std::string& extra = "") {
    return R"({"app":{"uuid":"jobs","name":"Jobs","default_lang":"en"},
      "db":{"base":{"type":"array","items":{"type":"object","properties":{
        "n":{"type":"string"},"m":{"type":"string"},"score":{"type":"string"}}},
        "default":[{"id":1,"n":"0","m":"0","score":"0"}]}},
      "scenes":[{"uuid":"s1","type":"stay","seq":0,"watch":)" +
           watch + R"(,"mounted":)" + jobs + "}]" + extra + "}";
}

/// A db job that adds one to n, with extra members.
std::string CountUp(const std::string& members = "") {
    return R"({"type":"db","to":"n","from":{"from":"=${n}+1"})" + members + "}";
}

struct RepeatCase {
    const char* repeat;
    double after;  // seconds after mounting
    const char* runs;
};

TEST_F(Story, ARepeatRunsTheJobThatManyTimesMoreFromATimer) {
    const RepeatCase cases[] = {
        {"2", 1.0, "3"},    // zero delay: the runs follow each other
        {"9", 1.0, "10"},   // below ten keeps the zero delay
        {"12", 0.65, "7"},  // ten or more: 0.1 s apart, at 0, 0.1, ... 0.6 s
        {"12", 2.0, "13"}, {"-1", 1.0, "1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string("repeat ") + row.repeat + " after " + std::to_string(row.after));
        Play(OneScene("[" + CountUp(std::string(R"(,"repeat":")") + row.repeat + "\"") + "]"));
        Wait(row.after);
        EXPECT_EQ(Value("n"), row.runs);
        app_.reset();
    }
}

TEST_F(Story, AnEndlessRepeatStopsWithItsScene) {
    auto document = OneScene("[" + CountUp(R"(,"repeat":"-3","delay":"100")") +
                             R"(,{"type":"scene","for":"to","event":"auto","delay":"1000","to":"s2"}])");
    document.replace(document.find(R"("type":"stay")"), 13, R"("type":"to")");
    document.insert(document.rfind("]"), R"(,{"uuid":"s2","type":"stay","seq":1})");
    Play(document);
    Wait(0.95);
    EXPECT_EQ(Value("n"), "9");
    Wait(0.2);
    EXPECT_EQ(SceneNow(), "s2");
    const auto stopped = Value("n");
    EXPECT_TRUE(stopped == "9" || stopped == "10") << stopped;
    Wait(1);
    EXPECT_EQ(Value("n"), stopped);
}

TEST_F(Story, ADelayedJobRunsLaterWhileTheListGoesOnAtOnce) {
    Play(OneScene("[" + CountUp(R"(,"delay":"500")") + R"(,{"type":"db","to":"m","from":{"from":"next"}}])"));
    EXPECT_EQ(Value("m"), "next");
    EXPECT_EQ(Value("n"), "0");
    Wait(0.6);
    EXPECT_EQ(Value("n"), "1");
    Wait(1);
    EXPECT_EQ(Value("n"), "1");
}

TEST_F(Story, OnlyActiveJobsRun) {
    Play(OneScene("[" + CountUp(R"(,"isActive":"False")") + "," + CountUp(R"(,"isActive":"FALSE")") + "," +
                  CountUp(R"(,"isActive":"maybe")") + "," + CountUp(R"(,"isActive":"TRUE")") + "," + CountUp() + "]"));
    EXPECT_EQ(Value("n"), "2");
}

TEST_F(Story, AKindWithoutAClassIsLoggedAndTheListGoesOn) {
    Testing::LogCapture log;
    Play(OneScene(R"([{"type":"Foo"},)" + CountUp() + "]"));
    EXPECT_TRUE(log.Contains("Cannot create new job named Foo"));
    EXPECT_EQ(Value("n"), "1");
}

TEST_F(Story, AFailingJobOfANestedListIsLoggedAndTheNextOneRuns) {
    // A prop job cannot read an object as text; the if job's list goes on past it.
    Play(OneScene(
        R"([{"type":"if","ifs":[{"conds":[{"a":{"from":"1"},"b":{"from":"2"},"op":"="}],"jobs":[]}],"else":{"jobs":[
        {"type":"prop","to":"p","from":{"from":{"not":"text"}}},)" +
        CountUp() + "]}}]"));
    EXPECT_EQ(Value("n"), "1");
}

TEST_F(Story, AFailingJobEndsItsHookList) {
    Testing::LogCapture log;
    Play(OneScene(R"([{"type":"prop","to":"p","from":{"from":{"not":"text"}}},)" + CountUp() + "]"));
    EXPECT_TRUE(log.Contains("RunJobs failed : "));
    EXPECT_EQ(Value("n"), "0");
}

TEST_F(Story, APackRunsElevenTimesWithinItsWindowAndDropsTheTwelfth) {
    std::string jobs = "[";
    for (int i = 0; i < 12; ++i) jobs += std::string(i ? "," : "") + R"({"type":"pack","_cid":"p","key":"add"})";
    jobs += "]";
    auto document = OneScene(jobs);
    document.insert(document.find(R"("name":"Jobs")"),
                    std::string(R"("packs":[{"_cid":"add","type":"jobs","jobs":[)") + CountUp() + "]}],");
    Play(document);
    EXPECT_EQ(Value("n"), "11");
}

TEST_F(Story, APackWritesToTheDatabasePathItIsHanded) {
    // "target" names the path to add to; the prop without a name must not stall the run.
    auto document = OneScene(R"([{"type":"pack","_cid":"p","key":"bump","params":{"target":"score"}}])");
    document.insert(document.find(R"("name":"Jobs")"),
                    R"("packs":[{"_cid":"bump","type":"jobs","props":{
                        "target":{"type":"dbPathFor","default":"n"},"":{"type":"dbPathFor","default":"m"}},
                      "jobs":[{"type":"db","to":"score","from":{"from":"=${target}+4"}}]}],)");
    Play(document);
    EXPECT_EQ(Value("score"), "4");
    EXPECT_EQ(Value("n"), "0");
}

TEST_F(Story, AWatchRunsAgainWhenItsPathIsWritten) {
    // The watch copies the music volume into m whenever the music command writes it.
    Play(OneScene(
        R"([{"type":"sys","command":"music","args":{"volume":"0.25"}}])",
        R"([{"_cid":"w","type":"if","ifs":[{"conds":[{"a":{"from":"$${sys.env.music}"},"b":{"from":"0.25"},"op":"="}],
                      "jobs":[{"type":"db","to":"m","from":{"from":"heard"}}]}]}])"));
    Frames(2);
    EXPECT_EQ(Value("sys.env.music.1"), "0.25");
    EXPECT_EQ(Value("m"), "heard");
}

TEST_F(Story, AWatchThatWritesWhatItWatchesIsCutOffWithAnErrorLine) {
    Testing::LogCapture log;
    Play(OneScene(R"([)" + CountUp() + "]",
                  R"([{"_cid":"w","type":"if","ifs":[{"conds":[{"a":{"from":"$${n}"},"b":{"from":"x"},"op":"!="}],
                      "jobs":[{"type":"db","to":"n","from":{"from":"=${n}+1"}}]}]}])"));
    Frames(2);
    EXPECT_TRUE(log.Contains("without end"));
    Frame();  // still answering
}

}  // namespace
