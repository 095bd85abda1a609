#pragma once
// One audio player: a clip, a level, and play, pause, continue and stop. Its
// place in the clip moves with its mixer's clock, never with the sound device,
// so it plays to its end and stops on time with no device at all.
#include <memory>

#include "Platform/Media/AudioClip.h"
#include "Platform/Media/Mixer.h"

namespace Platform::Media {

/// Owned by the object that plays; it leaves its mixer when destroyed, silencing its
/// sound. A clip that cannot be read makes Play do nothing (one error line). Main thread.
class AudioPlayer : private Voice {
public:
    explicit AudioPlayer(Mixer& mixer = Mixer::Main());
    ~AudioPlayer() override;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// Stops whatever played. None leaves the player without a clip.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    /// 0 to 1; values outside are clamped. Applies from the next block on.
    void SetLevel(float level);
    float Level() const { return level_; }
    /// Off by default: a play ends at the clip's end.
    void SetLooping(bool looping) { looping_ = looping; }

    /// Plays the clip from its start once `delay` seconds have passed on the clock.
    void Play(double delay = 0);
    /// Holds the place (also during a pending delay) until UnPause.
    void Pause();
    void UnPause();
    /// Ends the play; the place goes back to the start.
    void Stop();

    /// True from Play until the clip has ended or was stopped, the delay included;
    /// false while paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }

    /// Seconds heard of the current play (in the mixer's rate).
    double Time() const;
    /// Moves the place to `seconds` into the clip.
    void SetTime(double seconds);

private:
    void MixInto(float* mix, size_t frames) override;
    bool EnsureReader();
    void Leave();

    Mixer& mixer_;
    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<AudioReader> reader_;
    bool readerAtStart_ = false;
    std::vector<float> scratch_;
    float level_ = 1;
    bool looping_ = false;
    bool playing_ = false;
    bool paused_ = false;
    int64_t delayFrames_ = 0;
    int64_t position_ = 0;  // frames of the mixer's rate
};

}  // namespace Platform::Media
