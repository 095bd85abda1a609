#pragma once
// The mixer: every playing voice, summed and clipped, a clock step at a time.
//
// Sound advances by the clock, not by the sound device: each step of the clock
// mixes exactly that step's length of sound and hands it to the output. Without
// a device, or after it went away, the mix is dropped but voices still move on,
// so a voice ends when the clock says it has been heard.
#include <cstddef>
#include <memory>
#include <vector>

#include "Core/Clock.h"
#include "Core/Signal.h"
#include "Platform/Media/AudioClip.h"

namespace Platform::Media {

/// Something that sounds: adds its next frames into the mix. Registered with a mixer by its owner.
class Voice {
public:
    virtual ~Voice() = default;
    /// Adds `frames` frames of the mixer's format into `mix`.
    virtual void MixInto(float* mix, size_t frames) = 0;
};

/// Where a mix goes: the sound device, or nowhere.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual AudioFormat Format() const = 0;
    /// Takes `frames` interleaved frames. Called on the main thread.
    virtual void Write(const float* samples, size_t frames) = 0;
};

/// Owned by whoever makes it (Main() lives for the process); main thread only.
class Mixer {
public:
    explicit Mixer(Core::Clock& clock, AudioFormat format = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The mixer of the main clock, playing through the default sound device when there
    /// is one (and a Qt application to reach it through).
    static Mixer& Main();

    Core::Clock& Clock() const { return clock_; }
    AudioFormat Format() const { return format_; }

    /// Replaces the output; none drops the mix. The output's format must be the mixer's.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    bool HasOutput() const { return output_ != nullptr; }

    void Add(Voice* voice);
    void Remove(Voice* voice);

    /// True while a voice sounds (a delayed start included) or a video plays: the frame
    /// loop keeps stepping the clock while this holds, since a frame loop that sleeps
    /// would hold the sound.
    bool Busy() const { return !voices_.empty() || !busy_.empty(); }
    /// Counts `source` (a video player) as busy, or no longer.
    void MarkBusy(const void* source, bool busy);

    /// Raised with every mixed block (after clipping), for whoever listens in.
    Core::Signal<const float*, size_t>& Mixed() { return mixed_; }

private:
    void Step(double seconds);

    Core::Clock& clock_;
    AudioFormat format_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice*> voices_;
    std::vector<const void*> busy_;
    std::vector<float> mix_;
    double carry_ = 0;  // the part of a frame that a step left over
    Core::Signal<const float*, size_t> mixed_;
    Core::Connection stepped_;
};

}  // namespace Platform::Media
