/*
 * Decodes a clip's pictures ahead of time on a worker thread and hands them out by play time.
 * VideoStream does the decoding, from packet to frame to QImage, and belongs to the thread that
 * made it, so it needs no lock. VideoDecoder shares the queue, the pending seek and the end and
 * quit flags between the worker in Run and its callers, all under mutex_, with changed_ waking
 * whichever side waits. VideoClip::FromBytes uses a VideoStream directly, on the calling thread,
 * to check a clip before anything plays it.
 */
#include "Platform/Media/VideoDecoder.h"

#include <algorithm>
#include <cmath>

#include "Core/Log.h"
#include "Platform/Media/Input.h"
#include "Platform/Media/MediaError.h"

namespace Platform::Media {

namespace detail {

namespace {

// Damaged packets are skipped; this many in a row end the clip instead.
constexpr int kMaxErrorsInARow = 64;
// Pictures may run this far past the length the container gives.
constexpr double kLateSeconds = 1;

bool IsAllowedCodec(AVCodecID id) { return id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9; }

}  // namespace

/// The decoding side of a clip: container, decoder and conversion to pictures. Fails with MediaError.
class VideoStream {
public:
    VideoStream(const std::shared_ptr<const std::string>& bytes, std::string_view name)
        : input_(bytes, kVideoContainers, name) {
        AVFormatContext* format = input_.Format();
        index_ = Av().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index_ < 0) throw MediaError(std::string(name) + ": no picture in it");
        stream_ = format->streams[index_];
        const AVCodecParameters* parameters = stream_->codecpar;
        if (!IsAllowedCodec(parameters->codec_id)) {
            throw MediaError(std::string(name) + ": unsupported picture format " +
                             Av().avcodec_get_name(parameters->codec_id));
        }
        if (parameters->width < 1 || parameters->height < 1 || parameters->width > kMaxVideoSide ||
            parameters->height > kMaxVideoSide) {
            throw MediaError(std::string(name) + ": unsupported picture size");
        }
        hasSound_ = Av().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            // Packets of the other streams are dropped by the demuxer, so the sound is not read
            // along with the pictures.
            if (int(i) != index_) format->streams[i]->discard = AVDISCARD_ALL;
        }
        // hardware_concurrency may return 0 when the count is unknown, which becomes one thread.
        codec_ = OpenDecoder(stream_, int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)));
        frame_.reset(Av().av_frame_alloc());
        packet_.reset(Av().av_packet_alloc());
        if (!frame_ || !packet_) throw MediaError(std::string(name) + ": out of memory");
        // The average rate is preferred, then the guessed base rate. A rate of 30000/1001 gives
        // about 29.97 pictures a second; without a usable one it is 30.
        const AVRational rate = stream_->avg_frame_rate.num > 0 ? stream_->avg_frame_rate : stream_->r_frame_rate;
        frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30.0;
        // A rate outside this is a damaged header; it would hold the last picture for minutes.
        if (!std::isfinite(frameRate_) || frameRate_ < 1 || frameRate_ > 1000) frameRate_ = 30;
        length_ = Length();
        // The first stamp need not be zero. This offset is taken off each picture's time and added
        // back when seeking, so callers count from 0.
        start_ = stream_->start_time != AV_NOPTS_VALUE ? double(stream_->start_time) * av_q2d(stream_->time_base) : 0;
    }
    // If the constructor throws, this does not run, but no scaler exists yet at that point.
    ~VideoStream() { Av().sws_freeContext(scaler_); }

    int Width() const { return stream_->codecpar->width; }
    int Height() const { return stream_->codecpar->height; }
    double FrameRate() const { return frameRate_; }
    bool HasSound() const { return hasSound_; }
    double Length() const {
        // The stream counts in its own time base, the container in AV_TIME_BASE units, where
        // 5000000 is 5 s.
        if (stream_->duration != AV_NOPTS_VALUE) return double(stream_->duration) * av_q2d(stream_->time_base);
        if (input_.Format()->duration != AV_NOPTS_VALUE) return double(input_.Format()->duration) / AV_TIME_BASE;
        return 0;
    }

    /// The next picture that is still on show at `from`; none at the end.
    std::optional<DecodedPicture> Next(double from) {
        while (!ended_) {
            // Finished pictures are drawn out before new input is given, and a packet is sent only
            // when the decoder asks for one with EAGAIN.
            const int received = Av().avcodec_receive_frame(codec_.get(), frame_.get());
            if (received == 0) {
                auto picture = Take(from);
                Av().av_frame_unref(frame_.get());
                // Take gives none for a picture that is over before `from`, and the loop goes on
                // to the next. It may also have set ended_, which ends the loop.
                if (picture) return picture;
                continue;
            }
            if (received == AVERROR_EOF) {
                ended_ = true;
                break;
            }
            if (received != AVERROR(EAGAIN)) {
                // The count goes back to 0 when a frame of valid size arrives, so 64 errors in a
                // row are borne and the 65th ends the clip.
                if (++errors_ > kMaxErrorsInARow) ended_ = true;
                continue;
            }
            // The decoder wants input: the next packet of the stream, or the end.
            if (!holding_) {
                if (Av().av_read_frame(input_.Format(), packet_.get()) < 0) {
                    // A decoder that neither takes the end nor gives a picture is stuck.
                    const int drained = Av().avcodec_send_packet(codec_.get(), nullptr);
                    // The null packet tells the decoder that no input follows. It then gives out
                    // the pictures it still holds, and after them AVERROR_EOF, which ends the loop
                    // above.
                    if (drained < 0 && (drained != AVERROR(EAGAIN) || ++errors_ > kMaxErrorsInARow)) ended_ = true;
                    continue;
                }
                if (packet_->stream_index != index_) {
                    Av().av_packet_unref(packet_.get());
                    continue;
                }
                // Until the decoder accepts it, the packet stays here across rounds of the loop,
                // and no other is read over it.
                holding_ = true;
            }
            const int sent = Av().avcodec_send_packet(codec_.get(), packet_.get());
            // Full: the packet is sent again once a picture has been taken out.
            if (sent == AVERROR(EAGAIN)) {
                if (++errors_ > kMaxErrorsInARow) ended_ = true;
                continue;
            }
            holding_ = false;
            Av().av_packet_unref(packet_.get());
            // A packet refused as damaged has been let go already, so decoding goes on with the
            // next one.
            if (sent < 0 && ++errors_ > kMaxErrorsInARow) ended_ = true;
        }
        return std::nullopt;
    }

    void Seek(double seconds) {
        // Seconds become stamps of the stream: with a start of 1 s and a time base of 1/1000, a
        // seek to 2 s asks for 3000.
        const auto stamp = int64_t((std::max(0.0, seconds) + start_) / av_q2d(stream_->time_base));
        // The backward flag goes to a key frame at or before the stamp, since decoding cannot
        // begin between two. The pictures from there up to the wanted time are decoded and then
        // skipped by Take.
        Av().av_seek_frame(input_.Format(), index_, stamp, AVSEEK_FLAG_BACKWARD);
        // The decoder still holds frames from the old position, and may have been told that its
        // input ended; flushing clears both.
        Av().avcodec_flush_buffers(codec_.get());
        Av().av_packet_unref(packet_.get());
        holding_ = false;
        ended_ = false;
        errors_ = 0;
    }

private:
    std::optional<DecodedPicture> Take(double from) {
        const AVFrame& frame = *frame_;
        // The size is checked again for each frame, because it can change within a stream.
        if (frame.width < 1 || frame.height < 1 || frame.width > kMaxVideoSide || frame.height > kMaxVideoSide) {
            return std::nullopt;
        }
        errors_ = 0;
        const int64_t stamp = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
        DecodedPicture picture;
        picture.duration = 1.0 / frameRate_;
        // A picture without a stamp follows right after the one before: at 25 pictures a second,
        // after one at 1.00 s it is set to 1.04 s.
        picture.time = stamp != AV_NOPTS_VALUE ? double(stamp) * av_q2d(stream_->time_base) - start_ : next_;
        next_ = picture.time + picture.duration;
        // A damaged stamp far past the clip's end would hold the play on one picture
        // forever; the clip ends there instead.
        if (length_ > 0 && picture.time > length_ + kLateSeconds) {
            ended_ = true;
            return std::nullopt;
        }
        // What counts is the end of the picture, not its start. For `from` = 2.0 and 0.04 s each,
        // one at 1.96 is dropped and one at 1.98 is kept. The margin absorbs rounding. The check
        // comes before the conversion, so skipped pictures do not pay for it.
        if (picture.time + picture.duration <= from + 1e-6) return std::nullopt;
        // The scaler is reused while size and pixel format stay the same, and replaced when they
        // change. Source and target have equal sizes, so only the pixel format is converted.
        scaler_ =
            Av().sws_getCachedContext(scaler_, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                      frame.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return std::nullopt;
        // On a little-endian machine a Format_RGB32 pixel lies in memory as blue, green, red and a
        // filler byte, which fits the BGRA output.
        picture.image = QImage(frame.width, frame.height, QImage::Format_RGB32);
        if (picture.image.isNull()) return std::nullopt;
        uint8_t* planes[4] = {picture.image.bits(), nullptr, nullptr, nullptr};
        const int strides[4] = {int(picture.image.bytesPerLine()), 0, 0, 0};
        Av().sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
        return picture;
    }

    Input input_;
    int index_ = -1;
    AVStream* stream_ = nullptr;
    Codec codec_;
    Frame frame_;
    Packet packet_;
    SwsContext* scaler_ = nullptr;
    double frameRate_ = 30;
    double start_ = 0;
    double length_ = 0;
    double next_ = 0;
    int errors_ = 0;
    bool hasSound_ = false;
    bool holding_ = false;  // packet_ waits to be sent
    bool ended_ = false;
};

// The limit is at least 1, since with 0 the worker would find no room for a picture and a waiting
// TakeDue would not return.
VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip, size_t queueLimit)
    : clip_(std::move(clip)), limit_(std::max<size_t>(queueLimit, 1)) {
    worker_ = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(mutex_);
        // The flag is set under the mutex, so the worker cannot miss it between testing its
        // condition and falling asleep.
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

// This just leaves a request; the worker does the seek. Clearing the queue here keeps old pictures
// from being shown meanwhile, and a later request replaces one not yet begun.
void VideoDecoder::Seek(double seconds) {
    {
        std::lock_guard lock(mutex_);
        seek_ = std::max(0.0, seconds);
        queue_.clear();
        ended_ = false;
    }
    changed_.notify_all();
}

// The caller must hold mutex_. A pending seek makes it false, since what is known then belongs to
// the old position.
bool VideoDecoder::Ready() const { return !seek_ && (!queue_.empty() || ended_); }

std::optional<DecodedPicture> VideoDecoder::TakeDue(double time, bool wait) {
    std::unique_lock lock(mutex_);
    std::optional<DecodedPicture> due;
    for (;;) {
        while (!seek_ && !queue_.empty() && queue_.front().time <= time + 1e-6) {
            due = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!wait || Ready() || quit_) break;
        changed_.wait(lock, [this] { return Ready() || quit_; });
    }
    lock.unlock();
    // Taking pictures may have made room, which the worker could be waiting for.
    changed_.notify_all();
    return due;
}

bool VideoDecoder::Finished() const {
    std::lock_guard lock(mutex_);
    return !seek_ && ended_ && queue_.empty();
}

void VideoDecoder::Run() {
    std::unique_ptr<VideoStream> stream;
    try {
        stream = std::make_unique<VideoStream>(clip_->Bytes(), clip_->Name());
    } catch (const MediaError& error) {
        // Without a stream the loop below still runs and reports the end, also after each seek, so
        // that a waiting caller gets an answer.
        Core::Log::Error(std::string("cannot play video clip ") + error.what());
    }
    double from = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || seek_ || (!ended_ && queue_.size() < limit_); });
        if (quit_) return;
        if (seek_) {
            from = *std::exchange(seek_, std::nullopt);
            queue_.clear();
            ended_ = false;
            // File and decoder work is done without the lock, so callers are not held up. A seek
            // that arrives meanwhile is found at the next wait, which then returns at once.
            lock.unlock();
            if (stream) stream->Seek(from);
            lock.lock();
            continue;
        }
        lock.unlock();
        auto picture = stream ? stream->Next(from) : std::nullopt;
        lock.lock();
        // A seek asked for while decoding makes this picture stale.
        if (seek_) continue;
        if (picture) {
            queue_.push_back(std::move(*picture));
        } else {
            // The worker now sleeps until a seek clears the flag or the decoder is destroyed.
            ended_ = true;
        }
        changed_.notify_all();
    }
}

}  // namespace detail

std::shared_ptr<const VideoClip> VideoClip::FromBytes(std::shared_ptr<const std::string> bytes, std::string name) {
    try {
        detail::VideoStream stream(bytes, name);
        // Bytes that only start well are refused here rather than showing nothing.
        if (!stream.Next(0)) throw MediaError(name + ": no picture could be decoded");
        std::shared_ptr<const AudioClip> sound;
        if (stream.HasSound()) sound = AudioClip::Decode(bytes, name);
        // The stream holds its own reference to the bytes, so moving them into the clip does not
        // disturb the calls on it here.
        return std::make_shared<VideoClip>(std::move(bytes), std::move(name), stream.Width(), stream.Height(),
                                           stream.Length(), stream.FrameRate(), std::move(sound));
    } catch (const MediaError& error) {
        Core::Log::Error(std::string("cannot play video clip ") + error.what());
        return nullptr;
    }
}

}  // namespace Platform::Media
