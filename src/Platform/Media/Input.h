#pragma once
// Opening media held in memory with FFmpeg. The demuxer reads only the bytes it
// is given, through an I/O context over them: no file or network protocol is
// allowed, and a container that names another file or a URL cannot open it.
// Internal to the media layer.
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Media/Av.h"

namespace Platform::Media::detail {

using Bytes = std::shared_ptr<const std::string>;

/// The containers that audio clips may come in; video clips also carry their sound in these.
inline constexpr const char* kAudioContainers = "mp3,ogg,wav,aac,flac,mov,mp4,m4a,matroska,webm";
/// The containers of video clips.
inline constexpr const char* kVideoContainers = "mov,mp4,m4a,matroska,webm";

/// Pictures larger than this on either side are refused before anything is allocated for them.
inline constexpr int kMaxVideoSide = 4096;
inline constexpr int kMaxChannels = 8;
inline constexpr int kMaxSampleRate = 384000;

/// An opened container over shared bytes. Fails by throwing MediaError.
class Input {
public:
    Input(Bytes bytes, const char* containers, std::string_view name);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    AVFormatContext* Format() const { return format_; }

private:
    void Close();
    static int Read(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);

    Bytes bytes_;
    int64_t position_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
};

/// The container format the bytes are in, when it is one of `containers`; none otherwise.
/// Fails with MediaError when the media libraries cannot be loaded.
const AVInputFormat* ProbeContainer(const std::string& bytes, const char* containers);

/// An opened decoder of one stream. Fails by throwing MediaError.
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { Av().avcodec_free_context(&context); }
};
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
Codec OpenDecoder(const AVStream* stream, int threads);

struct FrameDeleter {
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
};
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
struct PacketDeleter {
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
};
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;

/// FFmpeg's text for an error code.
std::string ErrorText(int code);

}  // namespace Platform::Media::detail
