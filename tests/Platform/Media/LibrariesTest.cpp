// Without FFmpeg's libraries the program still runs: every clip fails as damaged
// bytes do, and the one line of the load names what is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Platform/Media/AudioClip.h"
#include "Platform/Media/Av.h"
#include "Platform/Media/MediaFiles.h"
#include "Platform/Media/Preload.h"
#include "Platform/Media/VideoClip.h"
#include "Support/LogCapture.h"

namespace Platform::Media {
namespace {

TEST(MediaLibraries, APackageNeedsThemForFilesOfTheKindsClipsComeIn) {
    // The extension decides, whatever its case and however deep the path.
    for (const char* name : {"audio/theme.ogg", "a/b/BELL.WAV", "voice.m4a", "intro.webm", "clip.mp4", "x.opus"}) {
        EXPECT_TRUE(NamesMedia(name)) << name;
    }
    // A bare "ogg" has no extension, and one on a folder does not count: "a.ogg/readme.txt" is a
    // text file.
    for (const char* name : {"bg/harbour.png", "game.json", "ogg", "a.ogg/readme.txt", "font.ttf", ""}) {
        EXPECT_FALSE(NamesMedia(name)) << name;
    }
}

// The libraries load once per process, so the missing one is named in a fresh process.
TEST(MediaLibraries, AMissingLibraryFailsEveryClipAndIsNamedOnce) {
    // In this style the child process runs the test binary afresh instead of forking it as it
    // stands, so libraries loaded by earlier tests are not there already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto sound = std::make_shared<const std::string>(Testing::Media::EncodeTone("wav", "pcm_s16le", 0.2));
            const auto video = std::make_shared<const std::string>(
                Testing::Media::EncodeVideo("webm", "libvpx", {{255, 0, 0}, {0, 0, 255}}));
            auto files = detail::DefaultAvFiles();
            files[detail::kAvCodec] = "libavcodec.so.0.missing";
            detail::UseAvFiles(files);

            Testing::LogCapture log;
            int faults = 0;
            auto expect = [&](bool held, const char* what) {
                // A failed EXPECT in the child would not reach the parent, so faults are printed
                // and counted, and the exit code carries the outcome. The parent shows the child's
                // stderr when the test fails.
                if (!held) std::fprintf(stderr, "fault: %s\n", what);
                faults += held ? 0 : 1;
            };
            expect(!AudioClip::IsEncodedAudio(*sound), "the sound is taken for one this layer decodes");
            expect(!AudioClip::Decode(sound, "tone.wav"), "the sound decodes");
            expect(!VideoClip::FromBytes(video, "clip.webm"), "the video opens");
            // Samples of another rate need the resampler.
            const auto samples = AudioClip::FromSamples("beep", 1, 22050, std::vector<float>(2205, 0.5f));
            expect(samples && !samples->OpenReader({48000, 2}), "samples are converted");

            int loads = 0;
            for (const auto& line : log.Texts(Core::LogLevel::Error)) {
                // The parent matches its pattern against the child's stderr, so the captured lines
                // have to be printed there.
                std::fprintf(stderr, "%s\n", line.c_str());
                // This holds for the clips' own error lines too: each has to give the missing
                // library as its cause.
                if (line.find("libavcodec.so.0.missing") == std::string::npos) {
                    expect(false, "an error line does not name the missing library");
                }
                // The line about the load itself is told apart by its beginning. Several calls
                // above need the libraries, but only the first may log it.
                if (line.starts_with("No sound or video can play")) ++loads;
            }
            expect(loads == 1, "the load is not logged exactly once");
            expect(log.Contains("tone.wav: ") && log.Contains("clip.webm: ") && log.Contains("beep: "),
                   "a clip's error line does not name the clip");
            std::_Exit(faults == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "No sound or video can play: cannot load the media libraries: "
        "libavcodec\\.so\\.0\\.missing");
}

}  // namespace
}  // namespace Platform::Media
