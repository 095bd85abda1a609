/*
 * Recognises a container from its first bytes, opens it over memory and opens decoders for its
 * streams. Input hands FFmpeg an I/O context whose callbacks, Read and Seek, work on the shared
 * bytes and on position_, with the object itself as their opaque pointer. That pointer ties the
 * FFmpeg contexts to the object's address, and bytes_ keeps the data alive as long as they may
 * read it. Failures become MediaError, after whatever was already allocated has been released.
 */
#include "Platform/Media/Input.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/Media/MediaError.h"

namespace Platform::Media::detail {

namespace {

constexpr int kIoBufferBytes = 32 * 1024;
constexpr size_t kProbeBytes = size_t{1} << 20;
constexpr int kMaxStreams = 32;

// A container may name other files or URLs (references, playlists). Nothing of
// that is opened: a clip is the bytes it was given and no more.
int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(code, text, sizeof text);
    return text;
}

const AVInputFormat* ProbeContainer(const std::string& bytes, const char* containers) {
    if (bytes.empty()) return nullptr;
    const AvFunctions& av = Av();
    // As FFmpeg does: a little first, more only while the guess is weak, since some
    // probes read all they are given.
    for (size_t size = 2048;; size *= 4) {
        // The sizes tried are 2048, 8192, 32768 and so on, cut to the data and to kProbeBytes. For
        // 10000 bytes they are 2048, 8192 and 10000, and the last one ends the search.
        size = std::min({size, bytes.size(), kProbeBytes});
        // FFmpeg's probes may read a little past the given size, so the copy ends in zeroed
        // padding.
        std::vector<unsigned char> buffer(size + AVPROBE_PADDING_SIZE, 0);
        std::memcpy(buffer.data(), bytes.data(), size);
        AVProbeData probe{};
        probe.filename = "";
        probe.buf = buffer.data();
        probe.buf_size = int(size);
        // The same bar FFmpeg sets before it stops probing: below it a guess is noise.
        int score = AVPROBE_SCORE_RETRY;
        const AVInputFormat* format = av.av_probe_input_format2(&probe, 1, &score);
        // Both sides may be comma-separated lists, and one common name is enough: a demuxer called
        // "matroska,webm" matches through either. A clear guess outside the list ends the search
        // without reading more.
        if (format) return av.av_match_list(format->name, containers, ',') > 0 ? format : nullptr;
        if (size == bytes.size() || size == kProbeBytes) return nullptr;
    }
}

Input::Input(Bytes bytes, const char* containers, std::string_view name) : bytes_(std::move(bytes)) {
    const AvFunctions& av = Av(name);
    const AVInputFormat* container = bytes_ ? ProbeContainer(*bytes_, containers) : nullptr;
    if (!container) throw MediaError(std::string(name) + ": not a recognised media format");

    auto* buffer = static_cast<unsigned char*>(av.av_malloc(kIoBufferBytes));
    io_ = av.avio_alloc_context(buffer, kIoBufferBytes, 0, this, &Input::Read, nullptr, &Input::Seek);
    format_ = av.avformat_alloc_context();
    if (!buffer || !io_ || !format_) {
        // The I/O context takes over the buffer only if it was created; otherwise the buffer must
        // be freed by itself.
        if (!io_) av.av_free(buffer);
        Close();
        throw MediaError(std::string(name) + ": out of memory");
    }
    format_->pb = io_;
    // With this flag FFmpeg leaves pb alone when it closes the container, so Close has to free
    // io_.
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The format context frees its option strings itself, so it needs copies from FFmpeg's own
    // allocator.
    format_->format_whitelist = av.av_strdup(containers);
    format_->protocol_whitelist = av.av_strdup("none");
    format_->io_open = RefuseOpen;
    format_->max_streams = kMaxStreams;

    int result = av.avformat_open_input(&format_, "", container, nullptr);
    if (result >= 0) result = av.avformat_find_stream_info(format_, nullptr);
    // A failed avformat_open_input has already freed the context and set format_ to null, while a
    // failed stream search leaves it open. Close handles both.
    if (result < 0) {
        Close();
        throw MediaError(std::string(name) + ": " + ErrorText(result));
    }
}

Input::~Input() { Close(); }

void Input::Close() {
    // Anything to close was opened through the table, which is loaded then.
    const AvFunctions& av = Av();
    // The container closes before the I/O context it reads through. Each call also nulls its
    // pointer, so closing twice does no harm.
    if (format_) av.avformat_close_input(&format_);
    if (io_) {
        // FFmpeg may have replaced the buffer with another since the start, so the context's
        // current one is freed.
        av.av_freep(&io_->buffer);
        av.avio_context_free(&io_);
    }
}

int Input::Read(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<Input*>(opaque);
    const auto total = int64_t(self->bytes_->size());
    const int64_t count = std::min<int64_t>(size, total - self->position_);
    // The end is reported as AVERROR_EOF, not as 0 bytes. With 10 bytes left, a read of 32 gives
    // 10 and the next one gives the end.
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(buffer, self->bytes_->data() + self->position_, size_t(count));
    self->position_ += count;
    return int(count);
}

int64_t Input::Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<Input*>(opaque);
    const auto total = int64_t(self->bytes_->size());
    int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
        // A question for the size, which leaves the position where it is.
        case AVSEEK_SIZE:
            return total;
        case SEEK_SET:
            target = offset;
            break;
        case SEEK_CUR:
            target = self->position_ + offset;
            break;
        case SEEK_END:
            target = total + offset;
            break;
        default:
            return AVERROR(EINVAL);
    }
    // The position right after the last byte is allowed, and Read then reports the end. A refused
    // seek moves nothing, which keeps position_ between 0 and total.
    if (target < 0 || target > total) return AVERROR(EINVAL);
    self->position_ = target;
    return target;
}

Codec OpenDecoder(const AVStream* stream, int threads) {
    const AvFunctions& av = Av();
    const AVCodec* decoder = av.avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) throw MediaError(std::string("no decoder for ") + av.avcodec_get_name(stream->codecpar->codec_id));
    Codec codec(av.avcodec_alloc_context3(decoder));
    if (!codec) throw MediaError("out of memory");
    int result = av.avcodec_parameters_to_context(codec.get(), stream->codecpar);
    if (result < 0) throw MediaError(ErrorText(result));
    // These settings must be in place before avcodec_open2, which sets up the decoder and its
    // threads from them.
    codec->thread_count = threads;
    // This bounds the area, 4096 * 4096 = 16777216 pixels, and not each side; VideoStream checks
    // the sides itself.
    codec->max_pixels = int64_t(kMaxVideoSide) * kMaxVideoSide;
    codec->pkt_timebase = stream->time_base;
    result = av.avcodec_open2(codec.get(), decoder, nullptr);
    if (result < 0) throw MediaError(ErrorText(result));
    return codec;
}

}  // namespace Platform::Media::detail
