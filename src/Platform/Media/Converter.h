#pragma once
// Sample conversion to a reader's format (rate, channels, interleaved floats),
// with the converted frames kept until they are taken. Internal to the media layer.
#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include "Platform/Media/AudioClip.h"

struct SwrContext;

namespace Platform::Media::detail {

class Converter {
public:
    /// Fails with MediaError when the conversion is not possible.
    Converter(const AVChannelLayout& layout, AVSampleFormat format, int sampleRate, AudioFormat out);
    ~Converter();
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Accepts(const AVChannelLayout& layout, AVSampleFormat format, int sampleRate) const;
    /// Converts `frames` frames; `data` as FFmpeg lays out `format` (one plane per channel when planar).
    void Push(const uint8_t* const* data, int frames);
    /// Converts what the resampler still holds (at the end of the input).
    void Flush();
    /// Moves up to `frames` converted frames to `out`.
    size_t Take(float* out, size_t frames);
    size_t Pending() const { return (pending_.size() - head_) / size_t(out_.channels); }
    /// Drops pending and held frames (after a seek).
    void Reset();

private:
    void Convert(const uint8_t* const* data, int frames);

    SwrContext* swr_ = nullptr;
    AVChannelLayout layout_{};
    AVSampleFormat format_;
    int sampleRate_;
    AudioFormat out_;
    std::vector<float> pending_;
    size_t head_ = 0;
};

}  // namespace Platform::Media::detail
