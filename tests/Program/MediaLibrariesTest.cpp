// The media libraries (FFmpeg's, and the ninety that come with them) are mapped only by a
// game whose package holds sound or video; a story of pictures and words never loads them.
#include <QFile>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "SampleProgram.h"
#include "Support/Zip.h"

namespace {

bool MapsMediaLibraries(const QProcess& program) {
    std::ifstream maps("/proc/" + std::to_string(program.processId()) + "/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libavcodec") != std::string::npos;
}

using MediaLibraries = ProgramTests::SampleProgram;

TEST_F(MediaLibraries, AreLoadedOnlyByAGameWithSoundOrVideo) {
    const QString words = data_.filePath("words.ab");
    QFile file(words);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string archive = Testing::ZipArchive({{"Assets/AssetBundleResources/game.json",
                                                      R"({"app":{"uuid":"words","name":"Words","default_lang":"en"},
      "scenes":[{"uuid":"s1","type":"stay","seq":0,"elements":[{"_cid":"line","type":"text","text":"Only words",
        "style":{"left":"100","top":"100","width":"400","height":"300"}}]}]})"}});
    file.write(archive.data(), qint64(archive.size()));
    file.close();

    ASSERT_TRUE(Start(words)) << program_.readAll().toStdString();
    program_.waitForFinished(2000);  // the scene is up, where a game with sound has them loading
    ASSERT_EQ(program_.state(), QProcess::Running) << program_.readAll().toStdString();
    EXPECT_FALSE(MapsMediaLibraries(program_));
    program_.kill();
    program_.waitForFinished(5000);

    // The harbour sample plays music from its first scene.
    ASSERT_TRUE(Start()) << program_.readAll().toStdString();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!MapsMediaLibraries(program_) && std::chrono::steady_clock::now() < deadline &&
           program_.state() == QProcess::Running) {
        program_.waitForFinished(100);
    }
    EXPECT_TRUE(MapsMediaLibraries(program_));
}

}  // namespace
