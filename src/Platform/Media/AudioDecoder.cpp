// Encoded sound decoded while it plays, from bytes in memory.
#include <algorithm>
#include <cmath>
#include <optional>

#include "Core/Log.h"
#include "Platform/Media/AudioClip.h"
#include "Platform/Media/Converter.h"
#include "Platform/Media/Input.h"
#include "Platform/Media/MediaError.h"

namespace Platform::Media {

namespace {

using detail::Av;
using detail::Bytes;

// Damaged packets are skipped; this many in a row end the clip instead.
constexpr int kMaxErrorsInARow = 64;

// A container of an accepted kind can still hold another codec, so the codec is checked by itself.
// The default case relies on FFmpeg numbering its PCM codecs in one run: from PCM_S16LE up to, but
// not including, the first ADPCM codec.
bool IsAllowedCodec(AVCodecID id) {
    switch (id) {
        case AV_CODEC_ID_MP3:
        case AV_CODEC_ID_VORBIS:
        case AV_CODEC_ID_OPUS:
        case AV_CODEC_ID_AAC:
        case AV_CODEC_ID_FLAC:
            return true;
        default:
            return id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT;
    }
}

// Decodes on demand: Read calls DecodeMore until the converter holds enough frames, DecodeMore
// moves one step through packet and decoder, and Take hands each decoded frame to the converter.
// Open can run again during Seek, so the members it fills must be replaceable in mid-play.
class DecodedReader : public AudioReader {
public:
    DecodedReader(Bytes bytes, const std::string& name, AudioFormat out)
        : bytes_(std::move(bytes)), name_(name), out_(out) {
        Open();
    }

    int Channels() const { return codec_->ch_layout.nb_channels; }
    int SampleRate() const { return codec_->sample_rate; }
    const AudioFormat& Format() const { return out_; }

    /// Length in frames of the stream's own rate; 0 when the container does not say.
    int64_t LengthFrames() const {
        // The stream's own duration counts in its time base, the container's in AV_TIME_BASE units
        // (microseconds). With only a container duration of 2500000, a 44100 Hz stream gets 2.5 s,
        // or 110250 frames.
        const AVStream* stream = input_->Format()->streams[stream_];
        double seconds = 0;
        if (stream->duration != AV_NOPTS_VALUE) {
            seconds = double(stream->duration) * av_q2d(stream->time_base);
        } else if (input_->Format()->duration != AV_NOPTS_VALUE) {
            seconds = double(input_->Format()->duration) / AV_TIME_BASE;
        }
        return int64_t(std::llround(std::max(0.0, seconds) * SampleRate()));
    }

    /// Decodes up to the first sound, so that bytes that only start well are refused here.
    void Prime() {
        while (!converter_ && !ended_) DecodeMore();
        // Take makes the converter at the first frame with usable sound, so none at the end means
        // nothing was playable. The sound decoded here stays in the converter, and the first Read
        // still begins at the clip's start.
        if (!converter_) throw MediaError(name_ + ": no sound could be decoded");
    }

    size_t Read(float* out, size_t frames) override {
        const auto channels = size_t(out_.channels);
        // carry_ counts floats, not frames: 600 floats in stereo are 300 frames, so a request for
        // 1024 takes those and leaves 724 for the converter.
        size_t done = std::min(frames, carry_.size() / channels);
        std::copy_n(carry_.begin(), done * channels, out);
        carry_.erase(carry_.begin(), carry_.begin() + ptrdiff_t(done * channels));
        while (done < frames) {
            while ((!converter_ || converter_->Pending() < frames - done) && !ended_ && carry_.empty()) DecodeMore();
            // The format changed while decoding, and Take moved the older sound into carry_. It
            // has to be heard before anything the new converter holds, so the rest of the request
            // starts over from carry_.
            if (!carry_.empty()) return done + Read(out + done * channels, frames - done);
            if (!converter_) break;
            const size_t got = converter_->Take(out + done * channels, frames - done);
            done += got;
            // The stream has ended and the converter is empty; the short count tells the caller
            // so.
            if (got == 0) break;
        }
        return done;
    }

    void Seek(double seconds) override {
        // There is no input after a failed reopening; the reader then stays ended and Read returns
        // 0.
        if (!input_) return;
        seconds = std::max(0.0, seconds);
        const AVStream* stream = input_->Format()->streams[stream_];
        const auto stamp = int64_t(seconds / av_q2d(stream->time_base));
        // The seek lands at or before the stamp, usually early. Take drops the surplus up to
        // skipUntil_, which makes the place exact to the sample where frames carry timestamps.
        if (Av().av_seek_frame(input_->Format(), stream_, stamp, AVSEEK_FLAG_BACKWARD) < 0) {
            // Some streams cannot seek (raw AAC); start them over and decode up to the place.
            try {
                Open();
            } catch (const MediaError& error) {
                Core::Log::Error(std::string("cannot play audio clip ") + error.what());
                converter_.reset();
                carry_.clear();
                ended_ = true;
                return;
            }
        } else {
            // Flushing drops frames from the old place and also lifts the decoder's end-of-stream
            // state, without which a clip that had played out could not be started again.
            Av().avcodec_flush_buffers(codec_.get());
            Av().av_packet_unref(packet_.get());
        }
        // Everything left from the old place goes, in the converter as well as in carry_, or it
        // would sound before the new place.
        holding_ = false;
        if (converter_) converter_->Reset();
        carry_.clear();
        ended_ = false;
        errors_ = 0;
        skipUntil_ = seconds;
    }

private:
    void Open() {
        // The decoder is made from the input's stream, so both are replaced together. The frame
        // and the packet do not depend on the stream and are kept when Open runs again.
        input_.reset();
        codec_.reset();
        input_.emplace(bytes_, detail::kAudioContainers, name_);
        AVFormatContext* format = input_->Format();
        stream_ = Av().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (stream_ < 0) throw MediaError(name_ + ": no sound in it");
        const AVCodecParameters* parameters = format->streams[stream_]->codecpar;
        if (!IsAllowedCodec(parameters->codec_id)) {
            throw MediaError(name_ + ": unsupported sound format " + Av().avcodec_get_name(parameters->codec_id));
        }
        // Take has room for kMaxChannels plane pointers. It checks its frames again, because a
        // decoded frame can differ from what the container announced.
        if (parameters->ch_layout.nb_channels < 1 || parameters->ch_layout.nb_channels > detail::kMaxChannels ||
            parameters->sample_rate < 1 || parameters->sample_rate > detail::kMaxSampleRate) {
            throw MediaError(name_ + ": unsupported channels or rate");
        }
        // Packets of other streams, such as a cover picture, are dropped by the demuxer instead of
        // being read for nothing.
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (int(i) != stream_) format->streams[i]->discard = AVDISCARD_ALL;
        }
        codec_ = detail::OpenDecoder(format->streams[stream_], 1);
        if (!frame_) frame_.reset(Av().av_frame_alloc());
        if (!packet_) packet_.reset(Av().av_packet_alloc());
        if (!frame_ || !packet_) throw MediaError(name_ + ": out of memory");
    }

    void End() {
        // Flushing makes the last frames held inside the conversion available, so the clip's tail
        // is not cut off.
        if (converter_) converter_->Flush();
        ended_ = true;
    }

    // Takes one step and returns, with or without new sound; callers loop until they have enough
    // or ended_ is set. Finished frames are taken out before new input is offered, since a full
    // decoder accepts no packet.
    void DecodeMore() {
        const int received = Av().avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            Take(*frame_);
            Av().av_frame_unref(frame_.get());
            return;
        }
        if (received == AVERROR_EOF) return End();
        if (received != AVERROR(EAGAIN)) {
            // The count runs across calls, and only a usable frame sets it back to 0. The 65th
            // failure without one ends the clip.
            if (++errors_ > kMaxErrorsInARow) End();
            return;
        }
        // The decoder wants input: the next packet of the stream, or the end.
        if (!holding_) {
            if (Av().av_read_frame(input_->Format(), packet_.get()) < 0) {
                // A decoder that neither takes the end nor gives sound is stuck.
                const int drained = Av().avcodec_send_packet(codec_.get(), nullptr);
                if (drained < 0 && (drained != AVERROR(EAGAIN) || ++errors_ > kMaxErrorsInARow)) End();
                return;
            }
            if (packet_->stream_index != stream_) {
                Av().av_packet_unref(packet_.get());
                return;
            }
            holding_ = true;
        }
        const int sent = Av().avcodec_send_packet(codec_.get(), packet_.get());
        // Full: the packet is sent again once its frames have been taken out.
        if (sent == AVERROR(EAGAIN)) {
            if (++errors_ > kMaxErrorsInARow) End();
            return;
        }
        // Taken or refused, this packet is done with; a refused one is skipped and counted as an
        // error.
        holding_ = false;
        Av().av_packet_unref(packet_.get());
        if (sent < 0 && ++errors_ > kMaxErrorsInARow) End();
    }

    void Take(const AVFrame& frame) {
        const auto format = AVSampleFormat(frame.format);
        if (frame.nb_samples <= 0 || frame.sample_rate <= 0 || frame.ch_layout.nb_channels < 1 ||
            frame.ch_layout.nb_channels > detail::kMaxChannels) {
            return;
        }
        errors_ = 0;
        int skip = 0;
        if (skipUntil_ > 0 && frame.pts != AV_NOPTS_VALUE) {
            const double start = double(frame.pts) * av_q2d(input_->Format()->streams[stream_]->time_base);
            // With 1.5 s wanted, a 1024-sample frame at 48000 Hz that starts at 1.484375 s loses
            // its first 750 samples and keeps 274. A frame wholly before the place is dropped
            // whole and skipUntil_ stays set; a later one gives a negative number, clamped to 0.
            skip = std::clamp(int(std::floor((skipUntil_ - start) * frame.sample_rate)), 0, frame.nb_samples);
            if (skip < frame.nb_samples) skipUntil_ = 0;
        }
        if (skip == frame.nb_samples) return;
        if (!converter_ || !converter_->Accepts(frame.ch_layout, format, frame.sample_rate)) {
            // The stream changed its layout or rate: what the old conversion still
            // holds is kept ahead of the new one.
            if (converter_) {
                converter_->Flush();
                const size_t start = carry_.size();
                carry_.resize(start + converter_->Pending() * size_t(out_.channels));
                converter_->Take(carry_.data() + start, converter_->Pending());
            }
            converter_.emplace(frame.ch_layout, format, frame.sample_rate, out_);
        }
        const uint8_t* planes[detail::kMaxChannels] = {};
        const int bytesPerSample = Av().av_get_bytes_per_sample(format);
        const bool planar = Av().av_sample_fmt_is_planar(format);
        const int channels = frame.ch_layout.nb_channels;
        for (int c = 0; c < (planar ? channels : 1); ++c) {
            // Skipping 100 samples of stereo float moves each plane by 400 bytes when planar, but
            // the single interleaved plane by 800, as both channels lie in it.
            planes[c] = frame.extended_data[c] + ptrdiff_t(skip) * bytesPerSample * (planar ? 1 : channels);
        }
        converter_->Push(planes, frame.nb_samples - skip);
    }

    Bytes bytes_;
    std::string name_;
    AudioFormat out_;
    std::optional<detail::Input> input_;
    detail::Codec codec_;
    detail::Frame frame_;
    detail::Packet packet_;
    int stream_ = -1;
    std::optional<detail::Converter> converter_;
    std::vector<float> carry_;  // converted before a format change, served first
    double skipUntil_ = 0;
    int errors_ = 0;
    bool holding_ = false;  // packet_ waits to be sent
    bool ended_ = false;
};

class DecodedClip : public AudioClip {
public:
    // The base class is initialised before the members, so `first` is still there to be asked for
    // its figures before it moves into spare_.
    DecodedClip(Bytes bytes, std::string name, std::unique_ptr<DecodedReader> first)
        : AudioClip(std::move(name), first->Channels(), first->SampleRate(), first->LengthFrames()),
          bytes_(std::move(bytes)),
          spare_(std::move(first)) {}

    std::unique_ptr<AudioReader> OpenReader(AudioFormat format) const override {
        // The reader made to check the bytes serves the first play, so a clip starts
        // without opening its container twice.
        if (spare_ && spare_->Format() == format) return std::move(spare_);
        // A spare made for another format is of no use to this caller, so it is let go and a new
        // reader opened.
        spare_.reset();
        try {
            return std::make_unique<DecodedReader>(bytes_, Name(), format);
        } catch (const MediaError& error) {
            Core::Log::Error(std::string("cannot play audio clip ") + error.what());
            return nullptr;
        }
    }

private:
    Bytes bytes_;
    mutable std::unique_ptr<DecodedReader> spare_;
};

}  // namespace

bool AudioClip::IsEncodedAudio(const std::string& bytes) {
    try {
        return detail::ProbeContainer(bytes, detail::kAudioContainers) != nullptr;
    } catch (const MediaError&) {
        return false;  // without the media libraries nothing is (the load has said why)
    }
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::shared_ptr<const std::string> bytes, std::string name) {
    try {
        // The checking reader is made for the default format, 48000 Hz stereo, so it can serve the
        // first play only when the player's mixer uses the same.
        auto reader = std::make_unique<DecodedReader>(bytes, name, AudioFormat{});
        reader->Prime();
        return std::make_shared<DecodedClip>(std::move(bytes), std::move(name), std::move(reader));
    } catch (const MediaError& error) {
        Core::Log::Error(std::string("cannot play audio clip ") + error.what());
        return nullptr;
    }
}

}  // namespace Platform::Media
