#pragma once
// Audio clips: what a player plays. A clip describes its sound and opens
// readers over it; each player reads through a reader of its own, so one clip
// can sound in several players at once (a streamed clip with callbacks is the
// exception: its callbacks are its one position).
//
// Encoded clips (MP3, Ogg Vorbis, Opus, WAV, AAC, FLAC) are decoded while they
// play, from bytes held in memory (a package entry), never decoded whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Media {

/// The layout readers deliver: interleaved 32-bit float frames.
struct AudioFormat {
    int sampleRate = 48000;
    int channels = 2;
    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

/// Reads a clip's sound from its start, converted to the format it was opened for.
/// Owned by one player; main thread.
class AudioReader {
public:
    virtual ~AudioReader() = default;
    /// Writes up to `frames` frames to `out`; fewer only at the end of the clip.
    virtual size_t Read(float* out, size_t frames) = 0;
    /// Continues from `seconds` into the clip (clamped to its start).
    virtual void Seek(double seconds) = 0;
};

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    /// Writes up to `samples` interleaved floats of the clip's own format and returns how
    /// many it wrote; 0 at the end.
    using ReadCallback = std::function<size_t(float* out, size_t samples)>;
    /// Asked to continue from `frame`.
    using SetPositionCallback = std::function<void(int64_t frame)>;

    /// A clip of interleaved float samples. None for no channels or no rate.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                        std::vector<float> samples);
    /// A clip whose samples come from `read`; `length` frames long (0: unknown).
    static std::shared_ptr<const AudioClip> Streamed(std::string name, int64_t length, int channels, int sampleRate,
                                                     ReadCallback read, SetPositionCallback setPosition);
    /// Headerless signed 16-bit little-endian samples, one channel at 44100 Hz, each
    /// divided by 32767; a trailing odd byte is dropped. None below 2 bytes.
    static std::shared_ptr<const AudioClip> FromPcm16(std::string name, std::string_view bytes);
    /// Sound encoded in one of the containers above, decoded as it plays. The content
    /// decides, never the name. None, and one error line, for bytes it cannot play.
    static std::shared_ptr<const AudioClip> Decode(std::shared_ptr<const std::string> bytes, std::string name);
    /// True when the bytes are in an audio container this layer decodes (they may still be
    /// damaged); false for all bytes when the media libraries cannot be loaded.
    static bool IsEncodedAudio(const std::string& bytes);

    virtual ~AudioClip() = default;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Length in frames of the clip's own rate; 0 when unknown.
    int64_t LengthFrames() const { return length_; }
    double Length() const { return sampleRate_ > 0 ? double(length_) / sampleRate_ : 0; }

    /// A reader from the clip's start; none (with an error line) when the clip cannot be read.
    virtual std::unique_ptr<AudioReader> OpenReader(AudioFormat format) const = 0;

protected:
    AudioClip(std::string name, int channels, int sampleRate, int64_t length)
        : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), length_(length) {}

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t length_;
};

}  // namespace Platform::Media
