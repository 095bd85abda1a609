// Clips whose samples are floats already: held in memory, or pulled through callbacks.
#include "Platform/Media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "Core/Log.h"
#include "Platform/Media/Av.h"
#include "Platform/Media/Converter.h"
#include "Platform/Media/MediaError.h"

namespace Platform::Media {

namespace {

// How many frames are pulled at a time when a conversion is needed.
constexpr size_t kChunkFrames = 1024;

// Reads float frames of a clip's own format and converts them when the reader's
// format differs.
class FloatReader : public AudioReader {
public:
    using Pull = std::function<size_t(float* out, size_t frames)>;
    using Jump = std::function<void(int64_t frame)>;

    FloatReader(const AudioClip& clip, AudioFormat out, Pull pull, Jump jump)
        : own_{clip.SampleRate(), clip.Channels()}, out_(out), pull_(std::move(pull)), jump_(std::move(jump)) {
        // When the formats agree there is no converter, and Read hands the caller's buffer
        // straight to the pull function.
        if (own_ != out_) {
            AVChannelLayout layout{};
            detail::Av().av_channel_layout_default(&layout, own_.channels);
            converter_.emplace(layout, AV_SAMPLE_FMT_FLT, own_.sampleRate, out_);
        }
    }

    // With a converter, chunks are pulled and pushed until enough converted frames wait or the
    // source ends. The result can be shorter than asked only once the source has ended.
    size_t Read(float* out, size_t frames) override {
        if (!converter_) return ended_ ? 0 : Pulled(pull_(out, frames), frames);
        while (converter_->Pending() < frames && !ended_) {
            chunk_.resize(kChunkFrames * size_t(own_.channels));
            const size_t got = Pulled(pull_(chunk_.data(), kChunkFrames), kChunkFrames);
            const auto* data = reinterpret_cast<const uint8_t*>(chunk_.data());
            // The samples are interleaved, so there is a single plane, and its pointer is passed
            // by address.
            converter_->Push(&data, int(got));
            // Brings out the frames the converter still holds back. It runs once per end, since
            // `ended_` also stops the loop.
            if (ended_) converter_->Flush();
        }
        return converter_->Take(out, frames);
    }

    // Clears the end mark so that a finished reader can play again, and drops converted frames
    // from the old position before moving. 1.5 seconds at 44100 Hz is frame 66150; negative times
    // go to the start.
    void Seek(double seconds) override {
        ended_ = false;
        if (converter_) converter_->Reset();
        jump_(int64_t(std::max(0.0, seconds) * own_.sampleRate));
    }

private:
    // A pull that returns less than asked marks the end of the source. The min keeps a callback
    // that reports too much from raising the count above the buffer's size.
    size_t Pulled(size_t got, size_t asked) {
        got = std::min(got, asked);
        if (got < asked) ended_ = true;
        return got;
    }

    AudioFormat own_;
    AudioFormat out_;
    Pull pull_;
    Jump jump_;
    std::optional<detail::Converter> converter_;
    std::vector<float> chunk_;
    bool ended_ = false;
};

// A reader of the clip's own floats, converted to `format`; none, with an error line, when
// the conversion cannot be set up.
std::unique_ptr<AudioReader> OpenFloatReader(const AudioClip& clip, AudioFormat format, FloatReader::Pull pull,
                                             FloatReader::Jump jump) {
    // The converter is set up in the constructor, so a MediaError from it becomes a null reader
    // here and does not reach the caller of OpenReader.
    try {
        return std::make_unique<FloatReader>(clip, format, std::move(pull), std::move(jump));
    } catch (const MediaError& error) {
        Core::Log::Error("cannot play audio clip " + clip.Name() + ": " + error.what());
        return nullptr;
    }
}

class SampleClip : public AudioClip {
public:
    // Length is in frames, and an incomplete last frame is left out: 7 stereo samples make 3
    // frames. `channels` must not be zero, which ValidFormat ensures beforehand.
    SampleClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
        : AudioClip(std::move(name), channels, sampleRate, int64_t(samples.size()) / channels),
          samples_(std::move(samples)) {}

    std::unique_ptr<AudioReader> OpenReader(AudioFormat format) const override {
        // Shared by the two lambdas so that a jump moves the next pull. Every reader gets its own,
        // so several can play one clip independently.
        auto position = std::make_shared<int64_t>(0);
        const auto channels = size_t(Channels());
        // The lambdas hold the clip, which keeps its samples alive as long as the reader. This
        // needs a clip owned by a shared_ptr, as the factories below create it.
        auto self = std::static_pointer_cast<const SampleClip>(shared_from_this());
        auto pull = [self, position, channels](float* out, size_t frames) {
            const size_t left = size_t(self->LengthFrames() - *position);
            const size_t count = std::min(frames, left);
            if (count == 0) return count;
            // The position counts frames and the sample array counts floats, hence the factor of
            // channels.
            std::memcpy(out, self->samples_.data() + size_t(*position) * channels, count * channels * sizeof(float));
            *position += int64_t(count);
            return count;
        };
        // The clamp keeps the position within the clip; past the end, the frames left in `pull`
        // would go negative and turn into a huge unsigned count.
        auto jump = [self, position](int64_t frame) {
            *position = std::clamp<int64_t>(frame, 0, self->LengthFrames());
        };
        return OpenFloatReader(*this, format, std::move(pull), std::move(jump));
    }

private:
    std::vector<float> samples_;
};

// Keeps no position of its own: all readers of one clip call the same callbacks and so share
// whatever position those keep. The stated length does not stop the reading; a short read does.
class CallbackClip : public AudioClip {
public:
    CallbackClip(std::string name, int64_t length, int channels, int sampleRate, ReadCallback read,
                 SetPositionCallback setPosition)
        : AudioClip(std::move(name), channels, sampleRate, length),
          read_(std::move(read)),
          setPosition_(std::move(setPosition)) {}

    std::unique_ptr<AudioReader> OpenReader(AudioFormat format) const override {
        const auto channels = size_t(Channels());
        auto self = std::static_pointer_cast<const CallbackClip>(shared_from_this());
        auto pull = [self, channels](float* out, size_t frames) {
            // Without a read callback the reader ends at its first read.
            if (!self->read_) return size_t{0};
            // The callback counts single samples, the reader frames. An incomplete frame is
            // dropped: 7 samples in stereo count as 3 frames.
            return self->read_(out, frames * channels) / channels;
        };
        auto jump = [self](int64_t frame) {
            if (self->setPosition_) self->setPosition_(frame);
        };
        return OpenFloatReader(*this, format, std::move(pull), std::move(jump));
    }

private:
    ReadCallback read_;
    SetPositionCallback setPosition_;
};

// Both factories check this before building a clip, as later code divides by the channel count.
bool ValidFormat(int channels, int sampleRate) {
    return channels >= 1 && channels <= 8 && sampleRate >= 1 && sampleRate <= 384000;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                        std::vector<float> samples) {
    if (!ValidFormat(channels, sampleRate)) return nullptr;
    return std::make_shared<SampleClip>(std::move(name), channels, sampleRate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Streamed(std::string name, int64_t length, int channels, int sampleRate,
                                                     ReadCallback read, SetPositionCallback setPosition) {
    if (!ValidFormat(channels, sampleRate)) return nullptr;
    // A negative length is taken as zero.
    return std::make_shared<CallbackClip>(std::move(name), std::max<int64_t>(length, 0), channels, sampleRate,
                                          std::move(read), std::move(setPosition));
}

// Reads 16-bit little-endian samples as mono at 44100 Hz. An odd last byte is ignored, and fewer
// than two bytes give no clip.
std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, std::string_view bytes) {
    if (bytes.size() < 2) return nullptr;
    std::vector<float> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto low = uint16_t(uint8_t(bytes[2 * i]));
        const auto high = uint16_t(uint8_t(bytes[2 * i + 1]));
        // The bytes pass through uint8_t first, so a high bit is not spread as a sign; the cast to
        // int16_t then gives the real one. FF 7F becomes 32767 and so 1.0.
        samples[i] = float(int16_t(uint16_t(low | high << 8))) / 32767.0f;
    }
    return FromSamples(std::move(name), 1, 44100, std::move(samples));
}

}  // namespace Platform::Media
