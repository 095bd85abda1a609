#pragma once
// Plays animations on a skeleton: numbered tracks, each holding one animation
// that plays once or loops, with its own time. Tracks apply in order, a later
// one over an earlier. Owned by whoever owns the skeleton; holds no reference
// to it between calls.
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Signal.h"
#include "Platform/Skeleton/Data.h"

namespace Platform::Skeleton {

class Skeleton;

/// An animation playing on a track. Valid until the track is set again or cleared.
struct TrackEntry {
    int track = 0;
    const Animation* animation = nullptr;
    bool loop = false;
    /// Seconds since the animation started, before looping wraps it.
    float trackTime = 0;
    float timeScale = 1;
    /// Counts completions so that each is reported once.
    int completions = 0;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    /// Starts `name` on `track` from its beginning. An unknown name logs an error,
    /// clears the track and yields null, so the skeleton keeps its setup pose there.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    TrackEntry* Current(int track);
    void ClearTrack(int track);
    void ClearTracks();

    /// Advances every track by `delta` seconds times the time scales, then reports
    /// completions: a looping animation completes at each wrap, another once at its end.
    void Update(float delta);
    /// Poses `skeleton`: the setup pose, then each track's animation at its time.
    /// With no animation on any track the pose is left as it is.
    void Apply(Skeleton& skeleton) const;

    /// Multiplies the speed of every track; 0 freezes the pose.
    float timeScale = 1;
    /// Raised after an update for each animation that completed; handlers may set or clear tracks.
    Core::Signal<const TrackEntry&> Completed;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    std::vector<TrackEntry*> completed_, reporting_;
};

}  // namespace Platform::Skeleton
