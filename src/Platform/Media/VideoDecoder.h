#pragma once
// Decodes a video clip's pictures on a worker thread into a short queue that
// the main thread takes them from in order. Internal to the media layer.
#include <QImage>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Media/VideoClip.h"

namespace Platform::Media::detail {

struct DecodedPicture {
    double time = 0;      // seconds from the clip's start
    double duration = 0;  // seconds it stays on show
    QImage image;
};

/// Owned by one player. The worker stops and is joined when this is destroyed.
class VideoDecoder {
public:
    /// Decoding starts at once, from the clip's start. `queueLimit` pictures wait at most.
    explicit VideoDecoder(std::shared_ptr<const VideoClip> clip, size_t queueLimit = 4);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Drops what was decoded and continues from the picture on show at `seconds`.
    void Seek(double seconds);
    /// The last picture that starts at or before `time`, dropping those before it; none
    /// when no new picture is due. With `wait`, waits until the worker has decoded up to
    /// `time` (or the end) first.
    std::optional<DecodedPicture> TakeDue(double time, bool wait);
    /// True once the worker has reached the end and every picture was taken.
    bool Finished() const;

private:
    void Run();
    bool Ready() const;  // with the lock held: the queue answers for the current place

    std::shared_ptr<const VideoClip> clip_;
    const size_t limit_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<DecodedPicture> queue_;
    bool ended_ = false;
    bool quit_ = false;
    std::optional<double> seek_;
    std::thread worker_;
};

}  // namespace Platform::Media::detail
