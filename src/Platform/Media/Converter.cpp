/*
 * Samples pass through libswresample into pending_, a buffer that grows at its end and is read
 * from head_. Push and Flush share Convert, which appends, while Take copies out and moves head_
 * on by whole frames, so what lies between head_ and the end still waits. Reset empties both the
 * buffer and the resampler, so that sound from before a jump cannot run into what follows.
 */
#include "Platform/Media/Converter.h"

#include <algorithm>
#include <cstring>

#include "Platform/Media/Input.h"
#include "Platform/Media/MediaError.h"

namespace Platform::Media::detail {

Converter::Converter(const AVChannelLayout& layout, AVSampleFormat format, int sampleRate, AudioFormat out)
    : format_(format), sampleRate_(sampleRate), out_(out) {
    const AvFunctions& av = Av();
    if (av.av_channel_layout_copy(&layout_, &layout) < 0) throw MediaError("bad channel layout");
    if (layout_.order == AV_CHANNEL_ORDER_UNSPEC) av.av_channel_layout_default(&layout_, layout.nb_channels);
    AVChannelLayout outLayout{};
    av.av_channel_layout_default(&outLayout, out.channels);
    int result = av.swr_alloc_set_opts2(&swr_, &outLayout, AV_SAMPLE_FMT_FLT, out.sampleRate, &layout_, format,
                                        sampleRate, 0, nullptr);
    if (result >= 0 && layout_.nb_channels == 1) {
        // A mono clip sounds at its full level in each speaker, not 3 dB down.
        const std::vector<double> matrix(size_t(out.channels), 1.0);
        // The matrix must be set before swr_init, which builds the channel mixing from it. With
        // stereo output it is {1, 1}, so a mono sample of 0.5 comes out as 0.5 on both sides.
        result = av.swr_set_matrix(swr_, matrix.data(), 1);
    }
    if (result >= 0) result = av.swr_init(swr_);
    av.av_channel_layout_uninit(&outLayout);
    // A throwing constructor runs no destructor, so both are released here.
    if (result < 0) {
        av.swr_free(&swr_);
        av.av_channel_layout_uninit(&layout_);
        throw MediaError("cannot convert its samples: " + ErrorText(result));
    }
}

Converter::~Converter() {
    const AvFunctions& av = Av();
    av.swr_free(&swr_);
    av.av_channel_layout_uninit(&layout_);
}

bool Converter::Accepts(const AVChannelLayout& layout, AVSampleFormat format, int sampleRate) const {
    return format == format_ && sampleRate == sampleRate_ && layout.nb_channels == layout_.nb_channels;
}

void Converter::Convert(const uint8_t* const* data, int frames) {
    const int room = Av().swr_get_out_samples(swr_, frames);
    if (room <= 0) return;
    // Taken samples are cut off only once they fill at least half of the buffer: with head_ at 600
    // of 1000, 400 samples move down. Small takes thus do not shift the whole rest each time.
    if (head_ > 0 && head_ * 2 >= pending_.size()) {
        pending_.erase(pending_.begin(), pending_.begin() + ptrdiff_t(head_));
        head_ = 0;
    }
    const size_t start = pending_.size();
    pending_.resize(start + size_t(room) * size_t(out_.channels));
    auto* target = reinterpret_cast<uint8_t*>(pending_.data() + start);
    const int made = Av().swr_convert(swr_, &target, room, const_cast<const uint8_t**>(data), frames);
    // room was an upper bound, so the buffer shrinks to the frames really made; an error counts as
    // none.
    pending_.resize(start + size_t(std::max(made, 0)) * size_t(out_.channels));
}

void Converter::Push(const uint8_t* const* data, int frames) {
    if (frames > 0) Convert(data, frames);
}

void Converter::Flush() { Convert(nullptr, 0); }

size_t Converter::Take(float* out, size_t frames) {
    const size_t count = std::min(frames, Pending());
    if (count == 0) return 0;
    const size_t samples = count * size_t(out_.channels);
    std::memcpy(out, pending_.data() + head_, samples * sizeof(float));
    head_ += samples;
    if (head_ == pending_.size()) {
        pending_.clear();
        head_ = 0;
    }
    return count;
}

void Converter::Reset() {
    pending_.clear();
    head_ = 0;
    const AvFunctions& av = Av();
    // Closing discards what the resampler holds but keeps its settings, so swr_init can start it
    // afresh.
    av.swr_close(swr_);
    av.swr_init(swr_);
}

}  // namespace Platform::Media::detail
