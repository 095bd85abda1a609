#pragma once
// A video player: a clip, its pictures in order and its sound in step, both
// moved on by the mixer's clock. Pictures are decoded on a worker thread; the
// main thread only takes the one due at each step.
#include <QImage>

#include <memory>

#include "Core/Signal.h"
#include "Platform/Media/AudioPlayer.h"
#include "Platform/Media/VideoClip.h"

namespace Platform::Media {

namespace detail {
class VideoDecoder;
}

/// Owned by the object that shows the video; main thread. A clip that fails while it
/// plays (one error line) ends as if it were over.
class VideoPlayer {
public:
    explicit VideoPlayer(Mixer& mixer = Mixer::Main());
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// Stops whatever played; decoding of the new clip starts at once. None: no clip.
    void SetClip(std::shared_ptr<const VideoClip> clip);
    const std::shared_ptr<const VideoClip>& Clip() const { return clip_; }

    /// Continues a paused play; otherwise plays from the start (also after the end).
    void Play();
    void Pause();
    /// Ends the play; the place goes back to the start.
    void Stop();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }

    /// Seconds into the clip.
    double Time() const { return time_; }
    /// Moves to `seconds` (kept within the clip), sound included.
    void SetTime(double seconds);
    /// The clip's length in seconds; 0 without a clip.
    double Length() const;

    /// The level of the clip's first audio track, 0 to 1.
    void SetAudioLevel(float level) { sound_.SetLevel(level); }
    float AudioLevel() const { return sound_.Level(); }

    /// The picture for the current place; null before the first has been decoded.
    const QImage& Picture() const { return picture_; }
    /// Raised when Picture changes.
    Core::Signal<>& PictureChanged() { return pictureChanged_; }
    /// Raised once when a play reaches the end of the clip.
    Core::Signal<>& Ended() { return ended_; }

    /// When set, each step waits for its picture to be decoded instead of showing it
    /// late: exact pictures at the cost of the frame (for recording and tests).
    void SetWaitForPictures(bool wait) { waitForPictures_ = wait; }

private:
    void Step(double seconds);
    void Show();
    void SetState(bool playing, bool paused);

    Mixer& mixer_;
    std::shared_ptr<const VideoClip> clip_;
    std::unique_ptr<detail::VideoDecoder> decoder_;
    AudioPlayer sound_;
    QImage picture_;
    double pictureEnd_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool atEnd_ = false;
    bool waitForPictures_ = false;
    Core::Signal<> pictureChanged_;
    Core::Signal<> ended_;
    Core::Connection stepped_;
};

}  // namespace Platform::Media
