/*
 * Encodes generated tones and flat pictures with FFmpeg and returns the finished file as a string,
 * without touching the disk. A Writer joins the encoders to a muxer whose output goes to a
 * growable buffer in memory. The order is fixed: add all streams, begin, send frames, finish.
 * Settings for the encoders pass through static variables, because the configuring callbacks are
 * plain function pointers, so two files must not be made at the same time on different threads. A
 * missing encoder ends the work early with an empty string.
 */
#pragma once
// Media files made at test time with FFmpeg's encoders: tones in the common
// audio formats and short videos of flat colours. An encoder this build of
// FFmpeg lacks gives an empty file, and the test that needs it is skipped.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace Testing::Media {

// Each part runs from 0 to 255.
struct Colour {
    int r, g, b;
};

namespace detail {

// A file in memory with the callbacks FFmpeg's I/O layer needs. The position is kept apart from
// the size because some muxers go back to fill in lengths in the header once they are known.
struct Memory {
    std::string data;
    int64_t position = 0;
    static int Write(void* opaque, uint8_t* buffer, int size) {
        auto* self = static_cast<Memory*>(opaque);
        // Grows only when the write passes the end. With 100 bytes held, 8 bytes at position 4
        // overwrite and leave the size alone, while 8 bytes at 96 make it 104.
        if (size_t(self->position) + size_t(size) > self->data.size())
            self->data.resize(size_t(self->position) + size_t(size));
        std::memcpy(self->data.data() + self->position, buffer, size_t(size));
        self->position += size;
        return size;
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* self = static_cast<Memory*>(opaque);
        // A question about the size, not a move, so the position stays as it is.
        if (whence == AVSEEK_SIZE) return int64_t(self->data.size());
        // SEEK_SET needs no case of its own, as the offset is then already the new position.
        if (whence == SEEK_CUR) offset += self->position;
        if (whence == SEEK_END) offset += int64_t(self->data.size());
        self->position = offset;
        return offset;
    }
};

// One file being written: a muxer over memory and its encoders.
class Writer {
public:
    // The I/O context keeps the address of `memory_`, so a Writer has to stay where it was built.
    explicit Writer(const char* muxer) {
        avformat_alloc_output_context2(&format_, nullptr, muxer, nullptr);
        // The buffer must come from FFmpeg's own allocator, since the I/O context may free it and
        // put another in its place.
        buffer_ = static_cast<unsigned char*>(av_malloc(1 << 16));
        // The 1 opens the context for writing, and the null pointer stands where a read callback
        // would go.
        io_ = avio_alloc_context(buffer_, 1 << 16, 1, &memory_, nullptr, &Memory::Write, &Memory::Seek);
        format_->pb = io_;
    }
    ~Writer() {
        for (auto* codec : codecs_) avcodec_free_context(&codec);
        avformat_free_context(format_);
        // Frees the buffer through the context and not through `buffer_`, which is stale if FFmpeg
        // replaced it. The context does not free it by itself.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    /// Adds a stream; none when the encoder is missing.
    AVCodecContext* Add(const char* encoderName, void (*configure)(AVCodecContext*, const AVCodec*)) {
        const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
        if (!encoder) return nullptr;
        AVCodecContext* codec = avcodec_alloc_context3(encoder);
        // Everything has to be set before `avcodec_open2`, when the encoder reads its settings.
        configure(codec, encoder);
        // Formats such as MP4 keep the codec's setup data in the file header and not in the
        // packets, and the encoder has to know this before it opens.
        if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Lets encoders open that FFmpeg marks as experimental.
        codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        // An encoder that will not open is treated like a missing one. It is not yet in `codecs_`,
        // so it is freed here and not by the destructor.
        if (avcodec_open2(codec, encoder, nullptr) < 0) {
            avcodec_free_context(&codec);
            return nullptr;
        }
        AVStream* stream = avformat_new_stream(format_, nullptr);
        avcodec_parameters_from_context(stream->codecpar, codec);
        // Only a wish: writing the header may choose another time base, which is why Send converts
        // the times.
        stream->time_base = codec->time_base;
        // The two lists grow together, so one index finds both the encoder and its stream.
        codecs_.push_back(codec);
        streams_.push_back(stream);
        return codec;
    }

    bool Begin() {
        // Without an edit list an MP4 shows its last picture for its whole time.
        AVDictionary* options = nullptr;
        // A muxer that does not know the option leaves it in the dictionary, which is therefore
        // freed in either case.
        av_dict_set(&options, "use_editlist", "0", 0);
        const bool begun = avformat_write_header(format_, &options) >= 0;
        av_dict_free(&options);
        return begun;
    }

    // Passes one frame to the encoder and writes whatever packets are ready. A null frame drains
    // the encoder. The codec must come from Add on this same writer, as the search for it has no
    // other end.
    void Send(AVCodecContext* codec, AVFrame* frame) {
        size_t index = 0;
        while (codecs_[index] != codec) ++index;
        avcodec_send_frame(codec, frame);
        AVPacket* packet = av_packet_alloc();
        // One frame may give no packet or several, so the loop runs until the encoder wants more
        // input.
        while (avcodec_receive_packet(codec, packet) == 0) {
            // At 10 frames a second, picture 3 has time 3 in tenths; in a stream that counts
            // milliseconds it becomes 300.
            av_packet_rescale_ts(packet, codec->time_base, streams_[index]->time_base);
            packet->stream_index = streams_[index]->index;
            // Takes over the packet's data and leaves the packet blank, ready for the next round.
            av_interleaved_write_frame(format_, packet);
        }
        av_packet_free(&packet);
    }

    std::string Finish() {
        // Encoders hold back their last packets, which have to be written before the trailer
        // closes the file.
        for (auto* codec : codecs_) Send(codec, nullptr);
        av_write_trailer(format_);
        // Moves what is still in the I/O buffer into `memory_`, before the copy below is made.
        avio_flush(io_);
        return memory_.data;
    }

private:
    Memory memory_;
    AVFormatContext* format_ = nullptr;
    unsigned char* buffer_ = nullptr;
    AVIOContext* io_ = nullptr;
    std::vector<AVCodecContext*> codecs_;
    std::vector<AVStream*> streams_;
};

// The sample rate wanted from the next audio encoder. It has to be set before Add, which calls
// ConfigureAudio.
inline int g_rate = 44100;

inline void ConfigureAudio(AVCodecContext* codec, const AVCodec* encoder) {
    codec->sample_fmt = encoder->sample_fmts ? encoder->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    int rate = g_rate;
    if (encoder->supported_samplerates) {
        // The list ends with a zero. Its first rate stands in when the wanted one is not there:
        // Opus has no 44100 and gets 48000.
        rate = encoder->supported_samplerates[0];
        for (const int* r = encoder->supported_samplerates; *r; ++r) {
            if (*r == g_rate) rate = *r;
        }
    }
    codec->sample_rate = rate;
    codec->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    codec->bit_rate = 96000;
    // One tick for each sample, so a frame's time is simply the number of samples before it.
    codec->time_base = {1, rate};
}

// Writes samples of sin at `frequency` into the frame, whatever its sample format.
inline void FillTone(AVFrame* frame, int64_t first, double frequency, float amplitude) {
    const auto format = AVSampleFormat(frame->format);
    for (int i = 0; i < frame->nb_samples; ++i) {
        // Counting from `first` carries the wave on from frame to frame without a jump in phase.
        const double value = amplitude * std::sin(2 * M_PI * frequency * double(first + i) / frame->sample_rate);
        // Planar formats are handled as their packed twins: with one channel, both keep all
        // samples in the first plane.
        switch (av_get_packed_sample_fmt(format)) {
            case AV_SAMPLE_FMT_S16:
                reinterpret_cast<int16_t*>(frame->data[0])[i] = int16_t(value * 32767);
                break;
            case AV_SAMPLE_FMT_S32:
                reinterpret_cast<int32_t*>(frame->data[0])[i] = int32_t(value * 2147483647.0);
                break;
            case AV_SAMPLE_FMT_FLT:
                reinterpret_cast<float*>(frame->data[0])[i] = float(value);
                break;
            case AV_SAMPLE_FMT_DBL:
                reinterpret_cast<double*>(frame->data[0])[i] = value;
                break;
            default:
                break;
        }
    }
}

inline void SendTone(Writer& writer, AVCodecContext* codec, int64_t& written, int64_t until, double frequency,
                     float amplitude) {
    // Encoders with a fixed frame size need exactly that many samples; zero means any number will
    // do, as for PCM.
    const int chunk = codec->frame_size > 0 ? codec->frame_size : 1024;
    // Only whole chunks are sent, so the tone may run a little long: 8820 samples in chunks of
    // 1024 become 9216. `written` is kept by the caller, so a later call goes on from there.
    while (written < until) {
        AVFrame* frame = av_frame_alloc();
        frame->format = codec->sample_fmt;
        frame->sample_rate = codec->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        frame->nb_samples = chunk;
        av_frame_get_buffer(frame, 0);
        FillTone(frame, written, frequency, amplitude);
        frame->pts = written;
        written += chunk;
        writer.Send(codec, frame);
        av_frame_free(&frame);
    }
}

}  // namespace detail

/// A mono sine tone. `muxer` and `encoder` by FFmpeg's names ("wav"/"pcm_s16le",
/// "ogg"/"libvorbis", "ogg"/"libopus", "mp3"/"libmp3lame", "adts"/"aac").
inline std::string EncodeTone(const char* muxer, const char* encoder, double seconds, double frequency = 440,
                              float amplitude = 0.5f) {
    detail::Writer writer(muxer);
    detail::g_rate = 44100;
    AVCodecContext* codec = writer.Add(encoder, &detail::ConfigureAudio);
    if (!codec || !writer.Begin()) return {};
    int64_t written = 0;
    // Uses the encoder's actual rate, which may differ from the one asked for, so that the length
    // in seconds is right.
    detail::SendTone(writer, codec, written, int64_t(seconds * codec->sample_rate), frequency, amplitude);
    return writer.Finish();
}

/// A video showing each colour for `framesEach` frames at `fps`, with a tone beside
/// it when `audioEncoder` is given.
inline std::string EncodeVideo(const char* muxer, const char* videoEncoder, const std::vector<Colour>& colours,
                               int framesEach = 1, int fps = 10, int width = 64, int height = 48,
                               const char* audioEncoder = nullptr) {
    // Static, so that the lambda below can read them without a capture and still convert to a
    // function pointer.
    static int s_fps, s_width, s_height;
    s_fps = fps;
    s_width = width;
    s_height = height;
    detail::Writer writer(muxer);
    AVCodecContext* video = writer.Add(videoEncoder, [](AVCodecContext* codec, const AVCodec*) {
        codec->width = s_width;
        codec->height = s_height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = {1, s_fps};
        codec->framerate = {s_fps, 1};
        codec->gop_size = 5;
        // Without B-frames the packets leave in the order the pictures are shown.
        codec->max_b_frames = 0;
        codec->bit_rate = int64_t(s_width) * s_height * 4;
        // These options belong to different encoders. One that does not know a name only returns
        // an error, which is ignored, so the same list serves them all.
        av_opt_set(codec->priv_data, "deadline", "realtime", 0);
        av_opt_set(codec->priv_data, "cpu-used", "8", 0);
        av_opt_set_int(codec->priv_data, "lag-in-frames", 0, 0);
        av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
    });
    if (!video) return {};
    AVCodecContext* audio = nullptr;
    if (audioEncoder) {
        detail::g_rate = 48000;
        audio = writer.Add(audioEncoder, &detail::ConfigureAudio);
        if (!audio) return {};
    }
    if (!writer.Begin()) return {};
    int64_t sound = 0;
    const int total = int(colours.size()) * framesEach;
    for (int index = 0; index < total; ++index) {
        // With three frames for each colour, frames 0 to 2 show the first and 3 to 5 the second.
        const Colour colour = colours[size_t(index / framesEach)];
        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        av_frame_get_buffer(frame, 0);
        // Converts to BT.601 video range, where luma runs from 16 to 235. Pure red gives 81, 90
        // and 240 after truncation.
        const double y = 16 + (65.481 * colour.r + 128.553 * colour.g + 24.966 * colour.b) / 255;
        const double u = 128 + (-37.797 * colour.r - 74.203 * colour.g + 112.0 * colour.b) / 255;
        const double v = 128 + (112.0 * colour.r - 93.786 * colour.g - 18.214 * colour.b) / 255;
        for (int row = 0; row < height; ++row)
            std::memset(frame->data[0] + row * frame->linesize[0], int(y), size_t(width));
        // Each colour plane has half the width and half the height, so both sizes should be even.
        // Rows are filled one by one because `linesize` may be wider than the picture.
        for (int row = 0; row < height / 2; ++row) {
            std::memset(frame->data[1] + row * frame->linesize[1], int(u), size_t(width / 2));
            std::memset(frame->data[2] + row * frame->linesize[2], int(v), size_t(width / 2));
        }
        frame->pts = index;
        writer.Send(video, frame);
        av_frame_free(&frame);
        if (audio) {
            // The sound is brought up to the end of the picture just sent: 4800 samples after the
            // first at 10 frames a second and 48000 Hz. The target is counted from the start, so
            // overshoot from whole chunks does not add up.
            const auto until = int64_t(double(index + 1) / fps * audio->sample_rate);
            detail::SendTone(writer, audio, sound, until, 440, 0.5f);
        }
    }
    return writer.Finish();
}

}  // namespace Testing::Media
