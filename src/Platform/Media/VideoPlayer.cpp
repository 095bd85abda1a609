/*
 * Keeps one clip's pictures and sound on a common time. The mixer's clock calls Step, which moves
 * the time on while playing, and Show then takes the due picture from the decoder. SetTime moves
 * the decoder and a playing sound together. A decoder exists exactly while a clip is set, which
 * SetTime relies on.
 */
#include "Platform/Media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Media/VideoDecoder.h"

namespace Platform::Media {

VideoPlayer::VideoPlayer(Mixer& mixer) : mixer_(mixer), sound_(mixer) {
    stepped_ = mixer_.Clock().Stepped().Connect([this](double seconds) { Step(seconds); });
}

VideoPlayer::~VideoPlayer() { mixer_.MarkBusy(this, false); }

void VideoPlayer::SetState(bool playing, bool paused) {
    playing_ = playing;
    paused_ = playing && paused;
    mixer_.MarkBusy(this, IsPlaying());
}

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    Stop();
    decoder_.reset();
    clip_ = std::move(clip);
    sound_.SetClip(clip_ ? clip_->Sound() : nullptr);
    picture_ = {};
    pictureEnd_ = 0;
    if (clip_) decoder_ = std::make_unique<detail::VideoDecoder>(clip_);
}

double VideoPlayer::Length() const { return clip_ ? clip_->Length() : 0; }

void VideoPlayer::Play() {
    if (!clip_) return;
    if (playing_) {
        if (paused_) sound_.UnPause();
        SetState(true, false);
        return;
    }
    if (atEnd_) SetTime(0);
    SetState(true, false);
    atEnd_ = false;
    sound_.Play();
    // SetTime leaves the sound alone while nothing plays, so the place is handed over here.
    if (time_ > 0) sound_.SetTime(time_);
    Show();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    SetState(true, true);
    sound_.Pause();
}

void VideoPlayer::Stop() {
    // Read before the state is cleared; a player already at the start is spared a seek.
    const bool moved = time_ != 0 || atEnd_;
    SetState(false, false);
    atEnd_ = false;
    sound_.Stop();
    if (moved) SetTime(0);
}

void VideoPlayer::SetTime(double seconds) {
    if (!clip_ || !std::isfinite(seconds)) return;
    const double length = Length();
    time_ = std::max(0.0, length > 0 ? std::min(seconds, length) : seconds);
    atEnd_ = false;
    pictureEnd_ = 0;
    decoder_->Seek(time_);
    if (playing_) sound_.SetTime(time_);
    Show();
}

void VideoPlayer::Show() {
    if (!decoder_) return;
    if (auto due = decoder_->TakeDue(time_, waitForPictures_)) {
        picture_ = std::move(due->image);
        pictureEnd_ = due->time + due->duration;
        pictureChanged_.Emit();
    }
}

void VideoPlayer::Step(double seconds) {
    if (!decoder_) return;
    if (IsPlaying()) time_ += seconds;
    Show();
    // The last picture may end at 2.0 while the summed steps give 1.9999999; the margin lets that
    // count as reached.
    if (!IsPlaying() || !decoder_->Finished() || time_ < pictureEnd_ - 1e-6) return;
    // The last picture has had its time: the play is over.
    time_ = std::min(time_, std::max(pictureEnd_, Length()));
    // The state is settled before Ended is raised, so a handler that calls Play starts again from
    // 0.
    SetState(false, false);
    atEnd_ = true;
    sound_.Stop();
    ended_.Emit();
}

}  // namespace Platform::Media
