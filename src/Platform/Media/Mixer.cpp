/*
 * Each step of the clock becomes a block of frames: the voices add into mix_, the sum is clipped,
 * and the block goes to the output and then to the listeners of Mixed. Voices are held as plain
 * pointers, so an owner must call Remove before its voice is destroyed.
 */
#include "Platform/Media/Mixer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "Platform/Media/DeviceOutput.h"

namespace Platform::Media {

Mixer::Mixer(Core::Clock& clock, AudioFormat format) : clock_(clock), format_(format) {
    stepped_ = clock_.Stepped().Connect([this](double seconds) { Step(seconds); });
}

Mixer::~Mixer() = default;

Mixer& Mixer::Main() {
    static Mixer* main = [] {
        auto output = QCoreApplication::instance() ? DeviceOutput::Open() : nullptr;
        // The mixer takes over the output's format, because nothing converts between the two.
        auto* mixer = new Mixer(Core::Clock::Main(), output ? output->Format() : AudioFormat{});
        mixer->SetOutput(std::move(output));
        return mixer;
    }();
    return *main;
}

void Mixer::SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

void Mixer::Add(Voice* voice) {
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(voice);
}

void Mixer::Remove(Voice* voice) { std::erase(voices_, voice); }

void Mixer::MarkBusy(const void* source, bool busy) {
    // Erasing first keeps one entry per source, so a single call with false undoes repeated calls
    // with true.
    std::erase(busy_, source);
    if (busy) busy_.push_back(source);
}

void Mixer::Step(double seconds) {
    if (seconds <= 0) return;
    const double exact = carry_ + seconds * format_.sampleRate;
    const auto frames = size_t(std::floor(exact));
    // The fraction moves to the next step, so rounding does not add up. At 48000 Hz, steps of
    // 0.0167 s are 801.6 frames each: the first mixes 801, the second 802.
    carry_ = exact - double(frames);
    if (frames == 0) return;
    if (voices_.empty() && !output_ && !mixed_.HasHandlers()) return;

    const size_t samples = frames * size_t(format_.channels);
    mix_.assign(samples, 0.0f);
    // A voice may stop, and so leave the list, while it mixes.
    const auto voices = voices_;
    for (Voice* voice : voices) {
        // The live list is asked before each call, since a voice in the copy may be gone by now.
        if (std::find(voices_.begin(), voices_.end(), voice) != voices_.end()) voice->MixInto(mix_.data(), frames);
    }
    for (float& sample : mix_) sample = std::clamp(sample, -1.0f, 1.0f);
    if (output_) output_->Write(mix_.data(), frames);
    mixed_.Emit(mix_.data(), frames);
}

}  // namespace Platform::Media
