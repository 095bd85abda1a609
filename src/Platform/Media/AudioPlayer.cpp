/*
 * Adds a clip's sound to the mixer's blocks and keeps its place by counting the frames it has
 * mixed. Play gets a reader at the clip's start and joins the mixer; MixInto then pulls frames,
 * scales and counts them until the clip ends, while Pause, Stop and the destructor leave the
 * mixer. The reader is kept between plays of one clip, and readerAtStart_ tells whether the next
 * play must rewind it.
 */
#include "Platform/Media/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace Platform::Media {

AudioPlayer::AudioPlayer(Mixer& mixer) : mixer_(mixer) {}

AudioPlayer::~AudioPlayer() { Leave(); }

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    reader_.reset();
    clip_ = std::move(clip);
}

// NaN is caught first because std::clamp would pass it through, and it would then spoil the whole
// mix.
void AudioPlayer::SetLevel(float level) { level_ = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f); }

bool AudioPlayer::EnsureReader() {
    if (!clip_) return false;
    if (reader_ && readerAtStart_) return true;
    if (reader_) {
        reader_->Seek(0);
    } else {
        reader_ = clip_->OpenReader(mixer_.Format());
    }
    readerAtStart_ = reader_ != nullptr;
    return reader_ != nullptr;
}

void AudioPlayer::Play(double delay) {
    if (!EnsureReader()) {
        Stop();
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    delayFrames_ = std::isfinite(delay) && delay > 0 ? int64_t(std::llround(delay * mixer_.Format().sampleRate)) : 0;
    mixer_.Add(this);
}

// A paused voice leaves the mixer, so that it keeps no frames coming.
void AudioPlayer::Pause() {
    if (!playing_) return;
    paused_ = true;
    Leave();
}

void AudioPlayer::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (playing_) mixer_.Add(this);
}

void AudioPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    delayFrames_ = 0;
    position_ = 0;
    Leave();
}

void AudioPlayer::Leave() { mixer_.Remove(this); }

double AudioPlayer::Time() const { return double(position_) / mixer_.Format().sampleRate; }

void AudioPlayer::SetTime(double seconds) {
    if (!clip_ || !std::isfinite(seconds)) return;
    if (!reader_ && !(reader_ = clip_->OpenReader(mixer_.Format()))) return;
    seconds = std::max(0.0, seconds);
    reader_->Seek(seconds);
    readerAtStart_ = seconds == 0;
    position_ = int64_t(std::llround(seconds * mixer_.Format().sampleRate));
}

void AudioPlayer::MixInto(float* mix, size_t frames) {
    if (!playing_ || paused_ || !reader_) return;
    const auto channels = size_t(mixer_.Format().channels);
    size_t done = 0;
    if (delayFrames_ > 0) {
        done = size_t(std::min<int64_t>(delayFrames_, int64_t(frames)));
        // The delay passes as frames left untouched in the mix: 500 frames of delay in a
        // 1024-frame block leave 524 for the clip.
        delayFrames_ -= int64_t(done);
    }
    scratch_.resize(frames * channels);
    bool restarted = false;
    while (done < frames) {
        const size_t got = reader_->Read(scratch_.data(), frames - done);
        readerAtStart_ = false;
        float* target = mix + done * channels;
        for (size_t i = 0; i < got * channels; ++i) target[i] += scratch_[i] * level_;
        done += got;
        position_ += int64_t(got);
        if (done == frames) break;
        // The clip ended inside this block.
        if (!looping_ || (got == 0 && restarted)) {
            playing_ = false;
            Leave();
            return;
        }
        reader_->Seek(0);
        position_ = 0;
        // An empty read just after a rewind means the clip has no sound at all; without this mark
        // a looping empty clip would never leave the loop.
        restarted = got == 0;
    }
}

}  // namespace Platform::Media
