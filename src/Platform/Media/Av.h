#pragma once
// FFmpeg's functions, reached through a table filled when media is first used. Its
// libraries bring some ninety others with them, which the program would otherwise map
// and relocate before it starts, and which a story of pictures never needs. Internal to
// the media layer: every call into FFmpeg goes through Av().
#include <array>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Platform::Media::detail {

/// FFmpeg's libraries, in the order they are opened: each after those it depends on.
enum AvLibrary { kAvUtil, kSwResample, kSwScale, kAvCodec, kAvFormat, kAvLibraries };

// Every FFmpeg function the media layer calls, with the library that holds it.
#define QUILLO_AV_FUNCTIONS(X)                 \
    X(kAvUtil, av_channel_layout_copy)         \
    X(kAvUtil, av_channel_layout_default)      \
    X(kAvUtil, av_channel_layout_uninit)       \
    X(kAvUtil, av_frame_alloc)                 \
    X(kAvUtil, av_frame_free)                  \
    X(kAvUtil, av_frame_unref)                 \
    X(kAvUtil, av_free)                        \
    X(kAvUtil, av_freep)                       \
    X(kAvUtil, av_get_bytes_per_sample)        \
    X(kAvUtil, av_log_format_line2)            \
    X(kAvUtil, av_log_set_callback)            \
    X(kAvUtil, av_malloc)                      \
    X(kAvUtil, av_match_list)                  \
    X(kAvUtil, av_sample_fmt_is_planar)        \
    X(kAvUtil, av_strdup)                      \
    X(kAvUtil, av_strerror)                    \
    X(kSwResample, swr_alloc_set_opts2)        \
    X(kSwResample, swr_close)                  \
    X(kSwResample, swr_convert)                \
    X(kSwResample, swr_free)                   \
    X(kSwResample, swr_get_out_samples)        \
    X(kSwResample, swr_init)                   \
    X(kSwResample, swr_set_matrix)             \
    X(kSwScale, sws_freeContext)               \
    X(kSwScale, sws_getCachedContext)          \
    X(kSwScale, sws_scale)                     \
    X(kAvCodec, av_packet_alloc)               \
    X(kAvCodec, av_packet_free)                \
    X(kAvCodec, av_packet_unref)               \
    X(kAvCodec, avcodec_alloc_context3)        \
    X(kAvCodec, avcodec_find_decoder)          \
    X(kAvCodec, avcodec_flush_buffers)         \
    X(kAvCodec, avcodec_free_context)          \
    X(kAvCodec, avcodec_get_name)              \
    X(kAvCodec, avcodec_open2)                 \
    X(kAvCodec, avcodec_parameters_to_context) \
    X(kAvCodec, avcodec_receive_frame)         \
    X(kAvCodec, avcodec_send_packet)           \
    X(kAvFormat, av_find_best_stream)          \
    X(kAvFormat, av_probe_input_format2)       \
    X(kAvFormat, av_read_frame)                \
    X(kAvFormat, av_seek_frame)                \
    X(kAvFormat, avformat_alloc_context)       \
    X(kAvFormat, avformat_close_input)         \
    X(kAvFormat, avformat_find_stream_info)    \
    X(kAvFormat, avformat_open_input)          \
    X(kAvFormat, avio_alloc_context)           \
    X(kAvFormat, avio_context_free)

/// One pointer per function, named and typed as FFmpeg declares it.
struct AvFunctions {
#define QUILLO_AV_POINTER(library, name) decltype(&::name) name = nullptr;
    QUILLO_AV_FUNCTIONS(QUILLO_AV_POINTER)
#undef QUILLO_AV_POINTER
};

/// The file names the libraries are opened by: the major versions the headers were built against.
using AvFiles = std::array<std::string, kAvLibraries>;
AvFiles DefaultAvFiles();

/// The table, loaded on the first call from any thread (later callers wait for it). Fails with
/// MediaError "<clip>: <what is missing>" on every call when a library or function is missing;
/// that is logged once, at the first call.
const AvFunctions& Av(std::string_view clip = {});

/// Names other files for the load, before the first use; for a test that needs a library missing.
void UseAvFiles(AvFiles files);

}  // namespace Platform::Media::detail
