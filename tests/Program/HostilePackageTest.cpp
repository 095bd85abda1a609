// Packages that ask for endless work or memory, played by the real program: each
// start shows its window, keeps answering, and ends cleanly on SIGTERM with its
// system file written.
#include <QFile>

#include <string>

#include "SampleProgram.h"
#include "Support/Zip.h"

namespace {

/// A game of one "stay" scene with the given members, over a table with the text fields n and t.
std::string Game(const std::string& scene, const std::string& extra = "") {
    // The scene text lands inside the only scene object, while the extra text lands between
    // top-level members and so must bring its own trailing comma. The table starts with one row,
    // where n is "0" and t is "ab".
    return R"({"app":{"uuid":"hostile","name":"Hostile","default_lang":"en"},
      "db":{"base":{"type":"array","items":{"type":"object","properties":{
        "n":{"type":"string"},"t":{"type":"string"}}},
        "default":[{"id":1,"n":"0","t":"ab"}]}},)" +
           extra + R"("scenes":[{"uuid":"s1","type":"stay","seq":0,)" + scene + "}]}";
}

std::string Repeated(int count, const std::function<std::string(int)>& item) {
    std::string list;
    // The comma goes before every item but the first, so the list is valid JSON inside brackets
    // even for a count of zero.
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + item(i);
    return list;
}

struct HostileCase {
    const char* name;
    std::string document;
};

std::vector<HostileCase> Cases() {
    // Writes n from a formula over n itself, so the value differs after each run. The watch case
    // holds this job twice: if every write set the watch off again, the work would double each
    // round, 1, 2, 4, 8 and on.
    const std::string bump = R"({"type":"db","to":"n","from":{"from":"=${n}+1"}})";
    // The shown text is pasted into the JSON unescaped, so it must not contain quotes, backslashes
    // or line breaks.
    const auto text = [](const std::string& shown) {
        return R"("elements":[{"_cid":"line","type":"text","text":")" + shown +
               R"(","style":{"left":"100","top":"100","width":"400","height":"300"}}])";
    };
    // The fourfold text grows fastest: fully expanded, the two letters of "ab" would become 2 ×
    // 4^15, over two billion characters.
    return {
        {"a watch that writes its path twice",
         Game(R"("mounted":[)" + bump + R"(],"watch":[{"_cid":"w","type":"if","ifs":[{"conds":[
                {"a":{"from":"$${n}"},"b":{"from":"x"},"op":"!="}],"jobs":[)" +
              bump + "," + bump + "]}]}]")},
        {"components nested 2500 deep",
         Game(R"("elements":[{"_cid":"top","type":"component","from":"c0"}])",
              R"("components":[)" +
                  Repeated(2500,
                           [](int i) {
                               // Each component holds the next one, from c0 to c2499; the last
                               // names c2500, which the list does not define.
                               return R"({"id":"c)" + std::to_string(i) +
                                      R"(","elements":[{"_cid":"in","type":"component","from":"c)" +
                                      std::to_string(i + 1) + R"("}]})";
                           }) +
                  "],")},
        {"a text that holds itself four times, fifteen times over",
         Game(
             R"("mounted":[)" +
             Repeated(
                 15, [](int) { return std::string(R"({"type":"db","to":"t","from":{"from":"$${t}${t}${t}${t}"}})"); }) +
             "]")},
        {"a word of 100,000 letters", Game(text(std::string(100'000, 'w')))},
        {"a failed formula of 400,000 characters shown as text", Game(text("=" + std::string(400'000, '(')))},
        {"300 saves in one list", Game(R"("mounted":[)" +
                                       Repeated(300,
                                                [](int i) {
                                                    // A different key for each job, k0 to k299, so that
                                                    // no save repeats the key of another.
                                                    return R"({"type":"sys","command":"save","args":{"key":"k)" +
                                                           std::to_string(i) + R"("}})";
                                                }) +
                                       "]")},
    };
}

using HostilePackage = ProgramTests::SampleProgram;

TEST_F(HostilePackage, EachIsPlayedWithoutHangingAndEndsCleanlyOnSigterm) {
    for (const auto& row : Cases()) {
        SCOPED_TRACE(row.name);
        const QString package = data_.filePath("hostile.ab");
        QFile file(package);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The document is stored under the entry name game.json, so each case goes through the
        // package reader like a real game.
        const std::string archive = Testing::ZipArchive({{"Assets/AssetBundleResources/game.json", row.document}});
        file.write(archive.data(), qint64(archive.size()));
        file.close();

        ASSERT_TRUE(Start(package)) << program_.readAll().toStdString();
        // This wait is expected to time out, so its result is ignored; the state check that
        // follows tells a program still playing from one that has died.
        program_.waitForFinished(1500);  // the scene is built and its jobs run
        ASSERT_EQ(program_.state(), QProcess::Running) << program_.readAll().toStdString();
        program_.terminate();
        ASSERT_TRUE(program_.waitForFinished(10000)) << "no answer to SIGTERM";
        const std::string output = program_.readAll().toStdString();
        // A process killed by an unhandled SIGTERM counts as a crash exit, so this passes only if
        // the program caught the signal and left by itself.
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(program_.exitCode(), 0) << output;
        EXPECT_NE(SystemFile(), "") << "the system file was not written";
        // Bounds the log as well: a case that repeats a warning in every round would fail here.
        // The failure message is cut to 2000 characters for the same reason.
        EXPECT_LT(std::count(output.begin(), output.end(), '\n'), 20) << output.substr(0, 2000);
        // All rows share one data directory, so it is emptied and made again to keep files of one
        // case from reaching the next.
        std::filesystem::remove_all(data_.path().toStdString());
        std::filesystem::create_directories(data_.path().toStdString());
    }
}

}  // namespace
