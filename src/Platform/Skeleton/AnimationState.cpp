/*
 * Keeps one playing entry per numbered track, moves their clocks forward and poses a skeleton from
 * them. Setting a track puts a fresh entry in tracks_; Update advances the times and raises
 * Completed, and Apply reads the same entries without changing them. A track with nothing on it is
 * a null slot, which both skip.
 */
#include "Platform/Skeleton/AnimationState.h"

#include <cmath>

#include "Core/Log.h"
#include "Platform/Skeleton/Skeleton.h"

namespace Platform::Skeleton {
namespace {
// More tracks than anyone layers; a larger number is a mistake, not a request.
constexpr int kMaxTracks = 64;
}  // namespace

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        Core::Log::Error("No animation named \"" + std::string(name) + "\"");
        ClearTrack(track);
        return nullptr;
    }
    return SetAnimation(track, *animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Core::Log::Error("Track " + std::to_string(track) + " is out of range");
        return nullptr;
    }
    // Growing leaves null slots below: setting track 3 first gives four slots, with 0 to 2 empty.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    auto entry = std::make_unique<TrackEntry>();
    entry->track = track;
    entry->animation = &animation;
    entry->loop = loop;
    // Destroys the track's former entry, so pointers handed out for it dangle from here on.
    tracks_[track] = std::move(entry);
    return tracks_[track].get();
}

TrackEntry* AnimationState::Current(int track) {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].get() : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[track].reset();
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::Update(float delta) {
    completed_.clear();
    for (auto& entry : tracks_) {
        if (!entry) continue;
        entry->trackTime += delta * entry->timeScale * timeScale;
        float duration = entry->animation->duration;
        int done;
        if (duration <= 0) {
            // Without a length there are no wraps to count: a loop completes on each update that
            // moves time forward, anything else once.
            done = entry->loop && delta * entry->timeScale * timeScale > 0 ? entry->completions + 1 : 1;
        } else if (entry->loop) {
            double loops = std::floor(static_cast<double>(entry->trackTime) / duration);
            // With duration 0.5 and trackTime 1.6 this gives 3. The bounds keep the cast within
            // int. Several wraps in one update raise the count together but are reported once.
            done = loops >= 0 && loops < 1e9 ? static_cast<int>(loops) : entry->completions;
        } else {
            done = entry->trackTime >= duration ? 1 : 0;
        }
        if (done > entry->completions) {
            entry->completions = done;
            completed_.push_back(entry.get());
        }
    }
    if (completed_.empty()) return;
    // Handlers may replace the entries they are told about, so each is checked before it is reported.
    std::swap(completed_, reporting_);
    for (TrackEntry* entry : reporting_) {
        bool current = false;
        // Compares addresses only, because an earlier handler may have destroyed this entry.
        for (const auto& track : tracks_) current = current || track.get() == entry;
        if (current) Completed.Emit(*entry);
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    bool any = false;
    for (const auto& entry : tracks_) any = any || entry;
    if (!any) return;
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    for (const auto& entry : tracks_) {
        if (!entry) continue;
        float time = entry->trackTime;
        // A finished animation holds its last pose; a looping one passes its unwrapped time on.
        if (!entry->loop && time > entry->animation->duration) time = entry->animation->duration;
        entry->animation->Apply(skeleton, time, entry->loop);
    }
}

}  // namespace Platform::Skeleton
