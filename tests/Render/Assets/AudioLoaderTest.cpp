// Audio clips from the package, Base64 text, the file cache and the network.
#include <QByteArray>

#include <cstdint>
#include <cstring>

#include "AssetFixture.h"
#include "Core/File.h"
#include "Support/LogCapture.h"

namespace AssetTests {
namespace {

using Clip = std::shared_ptr<Render::Assets::AudioClip>;

/// A WAV file of `frames` frames of one 16-bit sample value, mono.
std::string Wav(int rate, int frames, int16_t value = 8192) {
    // Two bytes make one mono 16-bit frame, so 11025 frames take 22050 bytes, half a second at
    // 22050 Hz.
    std::string data(size_t(frames) * 2, '\0');
    for (int i = 0; i < frames; ++i) std::memcpy(&data[size_t(i) * 2], &value, 2);
    // The bytes are copied as the machine holds them, which matches WAV's little-endian fields on
    // a little-endian host.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 36 header bytes plus the samples, 22086 for 22050
    // bytes of data. The format chunk then says PCM, one channel, the rate, rate * 2 bytes a
    // second, 2 bytes a frame and 16 bits a sample.
    return "RIFF" + u32(uint32_t(36 + data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(uint32_t(rate)) +
           u32(uint32_t(rate * 2)) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

// Adds a shortcut for sources that answer before the call returns: the package, Base64 text and
// the file cache.
class AudioLoads : public AssetFixture {
protected:
    /// The clip one LoadAudioCallback delivered before returning, or "not at once".
    Clip LoadAtOnce(std::string_view url) {
        int calls = 0;
        Clip clip;
        // The callback writes to locals by reference, so this helper must not be used for a load
        // that goes to the network.
        Request::LoadAudioCallback(
            url,
            [&](Clip delivered) {
                ++calls;
                clip = std::move(delivered);
            },
            nullptr, *owner_);
        // Tells a delivered null clip from a callback that never came, since both leave clip null.
        EXPECT_EQ(calls, 1) << url;
        return clip;
    }
};

TEST_F(AudioLoads, PackageSoundIsRecognisedByItsContentNotItsName) {
    OpenPackage({{"music/theme.wav", Wav(22050, 11025)}, {"voice/line.mp3", Wav(16000, 8000)}});
    Testing::LogCapture log;
    struct Row {
        const char* url;
        int rate;
        // Frames divided by rate: 11025 / 22050 and 8000 / 16000 both give 0.5.
        double seconds;
    } rows[] = {{"music/theme.wav", 22050, 0.5}, {"/voice/line.mp3", 16000, 0.5}};
    for (const auto& row : rows) {
        Clip clip = LoadAtOnce(row.url);
        ASSERT_TRUE(clip) << row.url;
        EXPECT_EQ(clip->SampleRate(), row.rate) << row.url;
        EXPECT_NEAR(clip->Length(), row.seconds, 0.01) << row.url;
    }
    // An absent entry gives a null clip quietly; the error count below covers this load too.
    EXPECT_FALSE(LoadAtOnce("music/missing.ogg"));
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(AudioLoads, ADamagedOrUnsupportedFileGivesNoClipAndOneErrorLine) {
    std::string damaged = Wav(22050, 4000);
    // Offset 20 is the format field: 12 bytes of RIFF header and 8 of chunk header come before it.
    // The rest of the file stays well formed.
    damaged.replace(20, 2, "\x7f\x7f");  // a format code no decoder has
    // Thirty bytes end inside the format chunk, before any sample data.
    std::string truncated = Wav(22050, 4000).substr(0, 30);
    OpenPackage({{"damaged.wav", damaged}, {"cut.wav", truncated}, {"notes.ogg", "just some text, not a sound"}});
    for (const char* url : {"damaged.wav", "cut.wav", "notes.ogg"}) {
        // A new capture for each file, so the count of one belongs to that file alone.
        Testing::LogCapture log;
        EXPECT_FALSE(LoadAtOnce(url)) << url;
        EXPECT_EQ(log.Errors(), 1u) << url;
    }
}

TEST_F(AudioLoads, Base64TextIsDecodedFromTheUrlItself) {
    OpenPackage({});
    // The file is 44 + 1600 = 1644 bytes, which makes 2192 Base64 characters. The package is empty
    // of sounds, so the clip can come from this text alone.
    const std::string url = QByteArray::fromStdString(Wav(8000, 800)).toBase64().toStdString();
    Clip clip = LoadAtOnce(url);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->LengthFrames(), 800);
}

TEST_F(AudioLoads, AnAssetPathThatIsBase64TextByItsLettersIsStillAPath) {
    OpenPackage({{"bgm/rain", Wav(11025, 1100)}});
    // Guards the premise: eight characters, all of the Base64 alphabet, pass as Base64. For sound
    // the package entry still wins, whereas the picture loader treats such a name as Base64.
    ASSERT_TRUE(Render::Assets::IsBase64String("bgm/rain"));
    Clip clip = LoadAtOnce("bgm/rain");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 11025);
}

// Encoded sound in the cache is decoded whatever its name; only what no decoder
// recognises is read as headerless 16-bit samples at 44100 Hz.
TEST_F(AudioLoads, CachedFilesAreDecodedWhenEncodedAndReadAsSamplesOtherwise) {
    struct Row {
        const char* url;
        std::string bytes;
        int rate;
        // For the raw file, seven bytes give three 16-bit samples and the odd last byte is
        // dropped.
        int64_t frames;
    } rows[] = {
        {"sounds/bell.ogg", Wav(24000, 2400), 24000, 2400},
        {"sounds/bell.wav", Wav(24000, 1200), 24000, 1200},
        {"sounds/bell.mp3", Wav(24000, 600), 24000, 600},
        {"sounds/raw.pcm", std::string("\x01\x02\x03\x04\x05\x06\x07", 7), 44100, 3},
    };
    for (const auto& row : rows) Core::WriteFileAtomic(Request::CachePath(row.url), row.bytes);
    Testing::LogCapture log;
    for (const auto& row : rows) {
        Clip clip = LoadAtOnce(row.url);
        ASSERT_TRUE(clip) << row.url;
        EXPECT_EQ(clip->SampleRate(), row.rate) << row.url;
        EXPECT_EQ(clip->LengthFrames(), row.frames) << row.url;
    }
    EXPECT_EQ(log.Errors(), 0u);
    // The files were just written and so are fresh, which keeps the loads off the network.
    EXPECT_TRUE(server_.Requests().empty());
    // Fewer than two bytes hold no sample.
    Core::WriteFileAtomic(Request::CachePath("sounds/one.pcm"), std::string("\x01", 1));
    EXPECT_FALSE(LoadAtOnce("sounds/one.pcm"));
}

TEST_F(AudioLoads, ADownloadIsDecodedAndKeptSoTheNextLoadNeedsNoNetwork) {
    content_["/bgm/night.ogg"] = Testing::Answer::Status(200, Wav(32000, 3200));
    int calls = 0;
    Clip clip;
    Request::LoadAudioCallback(
        "bgm/night.ogg",
        [&](Clip delivered) {
            ++calls;
            clip = std::move(delivered);
        },
        nullptr, *owner_);
    EXPECT_TRUE(Testing::RunUntil([&] { return calls > 0; }));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 32000);
    // Checked without FinishCacheWrites, so the file must already be in place when the clip is
    // delivered.
    EXPECT_TRUE(Request::IsFresh(Request::CachePath("bgm/night.ogg")));

    // From here the server would answer 404, so a second clip can come from the cache alone.
    content_.clear();
    Clip again = LoadAtOnce("bgm/night.ogg");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->LengthFrames(), 3200);
    EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(AudioLoads, AFailedTransferOrAnUnexpandedTemplateGivesNoClip) {
    Testing::LogCapture log;
    int calls = 0;
    Clip clip;
    Request::LoadAudioCallback(
        "bgm/gone.ogg",
        [&](Clip delivered) {
            ++calls;
            clip = std::move(delivered);
        },
        nullptr, *owner_);
    EXPECT_TRUE(Testing::RunUntil([&] { return calls > 0; }));
    EXPECT_FALSE(clip);
    EXPECT_TRUE(log.Contains(", URL:" + server_.Url("/bgm/gone.ogg")));
    EXPECT_FALSE(fs::exists(Request::CachePath("bgm/gone.ogg")));

    // The template is turned away before any transfer, so the request counted below is the one for
    // gone.ogg.
    EXPECT_FALSE(LoadAtOnce("bgm/${track}.ogg"));
    EXPECT_EQ(server_.Requests().size(), 1u);
}

}  // namespace
}  // namespace AssetTests
