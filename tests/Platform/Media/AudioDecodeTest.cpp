// Encoded sound from bytes in memory: every common format plays at its level
// and for its length, the content decides the format, and damaged bytes give
// no clip and one error line.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Core/Clock.h"
#include "Platform/Media/AudioPlayer.h"
#include "Platform/Media/MediaFiles.h"
#include "Support/LogCapture.h"

namespace Platform::Media {
namespace {

using Testing::Media::EncodeTone;

// The muxer and encoder go to FFmpeg by these names. The first name becomes the suffix of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct Format {
    const char* name;
    const char* muxer;
    const char* encoder;
};

// Vorbis and Opus share the Ogg container, so recognising the container alone does not settle how
// to decode.
const Format kFormats[] = {
    {"Wav", "wav", "pcm_s16le"},  {"Vorbis", "ogg", "libvorbis"}, {"Opus", "ogg", "libopus"},
    {"Mp3", "mp3", "libmp3lame"}, {"Aac", "adts", "aac"},
};

// A missing encoder gives a pointer to an empty string, not a null pointer, which is why the tests
// look at `bytes->empty()` before they skip.
std::shared_ptr<const std::string> Tone(const Format& format, double seconds) {
    return std::make_shared<const std::string>(EncodeTone(format.muxer, format.encoder, seconds));
}

// Sound is mixed as the test steps the clock, and the left channel of the mix is kept. At 48000
// frames a second, index 48000 * t in `left` is the sample at t seconds after the last clear.
class Decoding : public testing::TestWithParam<Format> {
protected:
    Decoding() {
        tap_ = mixer.Mixed().Connect([this](const float* samples, size_t frames) {
            for (size_t i = 0; i < frames; ++i) left.push_back(samples[2 * i]);
        });
    }
    void Run(double seconds) {
        // Rounding the number of steps keeps a product that falls just under a whole number from
        // losing a step; 0.9 s is 27 steps.
        for (int i = 0; i < int(std::lround(seconds * 30)); ++i) clock.Step(1.0 / 30);
    }
    // Root mean square of what was heard between two times. The window must not be empty and must
    // already have been played, or `at` throws. From 0.2 to 0.8 s a 440 Hz tone makes 264 whole
    // periods, so its phase does not matter, and the window keeps clear of the clip's ends.
    double Rms(double from, double to) const {
        double sum = 0;
        const auto first = size_t(from * 48000), last = size_t(to * 48000);
        for (size_t i = first; i < last; ++i) sum += double(left.at(i)) * left.at(i);
        return std::sqrt(sum / double(last - first));
    }

    Core::Clock clock;
    Mixer mixer{clock, {48000, 2}};
    std::vector<float> left;

private:
    // Declared last, so it is destroyed before `left`, which the callback writes to, and before
    // the mixer.
    Core::Connection tap_;
};

TEST_P(Decoding, ATonePlaysAtItsLevelForItsLength) {
    auto bytes = Tone(GetParam(), 1.0);
    if (bytes->empty()) GTEST_SKIP() << "no " << GetParam().encoder << " encoder";
    // The name says nothing of the format: the content does.
    auto clip = AudioClip::Decode(bytes, "cache_entry.dat");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    // Compressed formats work in whole blocks and may pad the ends, hence the wide margin.
    EXPECT_NEAR(clip->Length(), 1.0, 0.1);

    AudioPlayer player(mixer);
    player.SetClip(clip);
    player.SetLevel(0.5f);
    player.Play();
    Run(0.9);
    EXPECT_TRUE(player.IsPlaying());
    // A sine of amplitude 0.5 at level 0.5: RMS 0.25 / sqrt(2).
    EXPECT_NEAR(Rms(0.2, 0.8), 0.25 / std::sqrt(2.0), 0.02);
    // This brings the total to 1.2 s, past the longest length accepted above.
    Run(0.3);
    EXPECT_FALSE(player.IsPlaying());

    // A second play starts over from the beginning.
    left.clear();
    player.Play();
    Run(0.5);
    EXPECT_NEAR(Rms(0.2, 0.4), 0.25 / std::sqrt(2.0), 0.02);
}

TEST_P(Decoding, SeekingMovesThePlace) {
    auto bytes = Tone(GetParam(), 2.0);
    if (bytes->empty()) GTEST_SKIP() << "no " << GetParam().encoder << " encoder";
    AudioPlayer player(mixer);
    player.SetClip(AudioClip::Decode(bytes, "tone"));
    player.Play();
    player.SetTime(1.5);
    // Read before the clock moves, so the seek has to show in Time at once and not at the next
    // mix.
    EXPECT_NEAR(player.Time(), 1.5, 1e-6);
    // From 1.5 s a two second clip has 0.5 s left: it still plays after 0.3 s and has ended after
    // 0.7 s.
    Run(0.3);
    EXPECT_TRUE(player.IsPlaying());
    Run(0.4);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(Decoding, DamagedBytesGiveNoClipAndOneErrorLineOrPlayWhatTheyHold) {
    const auto whole = Tone(GetParam(), 0.5);
    if (whole->empty()) GTEST_SKIP() << "no " << GetParam().encoder << " encoder";
    std::mt19937 random(7);
    std::vector<std::string> damaged;
    // The cuts leave nothing, a single byte, pieces of the beginning, a third, and all but the
    // last byte. The skip above ensures that `size() - 1` does not wrap.
    for (size_t cut : {size_t(0), size_t(1), size_t(12), size_t(64), whole->size() / 3, whole->size() - 1}) {
        damaged.push_back(whole->substr(0, cut));
    }
    for (int i = 0; i < 4; ++i) {
        std::string garbled = *whole;
        // Overwrites one byte in 97, starting at 8, 11, 14 and 17 in the four rounds. The first
        // eight bytes stay whole, so the content can still look like its format.
        for (size_t at = 8 + size_t(i) * 3; at < garbled.size(); at += 97) garbled[at] = char(random());
        damaged.push_back(garbled);
    }
    for (const std::string& bytes : damaged) {
        // A new capture for each input, so that the count of one belongs to this input alone.
        Testing::LogCapture log;
        auto clip = AudioClip::Decode(std::make_shared<const std::string>(bytes), "damaged");
        if (!clip) {
            EXPECT_EQ(log.Errors(), 1u) << bytes.size() << " bytes";
            continue;
        }
        AudioPlayer player(mixer);
        player.SetClip(clip);
        player.Play();
        // Twice the length of the undamaged tone: damage may shorten or garble the sound but must
        // not keep the player going.
        Run(1.0);
        EXPECT_FALSE(player.IsPlaying()) << bytes.size() << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Decoding, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<Format>& info) { return info.param.name; });

TEST(EncodedAudio, TheContentDecidesNotTheName) {
    const std::string wav = EncodeTone("wav", "pcm_s16le", 0.2);
    EXPECT_TRUE(AudioClip::IsEncodedAudio(wav));
    // Headerless samples of a tone are not mistaken for any container.
    std::string raw(44100, '\0');
    // Builds 16-bit samples with the low byte first, two bytes for each step of `i`.
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        const auto value = int16_t(12000 * std::sin(double(i) / 20));
        raw[i] = char(value & 0xff);
        raw[i + 1] = char(value >> 8);
    }
    EXPECT_FALSE(AudioClip::IsEncodedAudio(raw));
    EXPECT_FALSE(AudioClip::IsEncodedAudio(""));
}

TEST(EncodedAudio, NoiseIsRefusedWithOneErrorLine) {
    std::mt19937 random(3);
    std::string noise(20000, '\0');
    for (char& byte : noise) byte = char(random());
    Testing::LogCapture log;
    EXPECT_EQ(AudioClip::Decode(std::make_shared<const std::string>(noise), "noise.mp3"), nullptr);
    EXPECT_EQ(AudioClip::Decode(nullptr, "nothing"), nullptr);
    // One line for the noise, whose name ends in .mp3 to no effect, and one for the null pointer,
    // which is refused in the same way.
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(log.Contains("noise.mp3"));
}

// These texts hold no sound, only the names of other places to read from. A clip has to come from
// the bytes it was given, so each is refused with one error line.
TEST(EncodedAudio, PlaylistsAndScriptsThatNameOtherFilesAreRefused) {
    for (const char* text :
         {"#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:///etc/passwd\n",
          "ffconcat version 1.0\nfile /etc/passwd\n", "[playlist]\nFile1=http://127.0.0.1/a.mp3\n"}) {
        Testing::LogCapture log;
        EXPECT_EQ(AudioClip::Decode(std::make_shared<const std::string>(text), "list"), nullptr) << text;
        EXPECT_EQ(log.Errors(), 1u);
    }
}

TEST(EncodedAudio, TheMainMixerPlaysByTheMainClockWithoutASoundDevice) {
    // With no mixer given, the player follows the process-wide clock, which this test shares with
    // any other that steps it.
    AudioPlayer player;
    // 4000 samples at 8000 Hz last 0.5 s, so the player is halfway after the first step and past
    // its end after 0.55 s.
    player.SetClip(AudioClip::FromSamples("short", 1, 8000, std::vector<float>(4000, 0.5f)));
    player.Play();
    Core::Clock::Main().Step(0.25);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.25, 1e-3);
    Core::Clock::Main().Step(0.3);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(EncodedAudio, HeaderlessSamplesAreSixteenBitsOverThirtyTwoSixSixSeven) {
    struct Row {
        std::string bytes;
        int64_t frames;
        float first;
    };
    // FF 7F is 32767, which gives exactly 1, and 01 80 is -32767, which gives -1. Seven bytes hold
    // three samples and the odd byte is dropped. The lengths are given because the strings contain
    // zero bytes.
    for (const Row& row : {Row{std::string("\xff\x7f", 2), 1, 1.0f}, Row{std::string("\x01\x80\0\0\0\0", 6), 3, -1.0f},
                           Row{std::string(7, '\0'), 3, 0.0f}}) {
        auto clip = AudioClip::FromPcm16("raw", row.bytes);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->LengthFrames(), row.frames);
        EXPECT_EQ(clip->SampleRate(), 44100);
        float sample = 0;
        // Asking for the clip's own rate and channel count keeps resampling out, so the value read
        // is the converted sample itself.
        auto reader = clip->OpenReader({44100, 1});
        ASSERT_EQ(reader->Read(&sample, 1), 1u);
        EXPECT_FLOAT_EQ(sample, row.first);
    }
    // A single byte does not make a whole sample, so there is no clip.
    EXPECT_EQ(AudioClip::FromPcm16("raw", "\x01"), nullptr);
}

}  // namespace
}  // namespace Platform::Media
