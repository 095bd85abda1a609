#pragma once
// One tween: a value of some target driven from where it is when the tween
// begins to where it should end, over a duration. A Track only describes the
// tween; a timeline (see Tween.h) plays it. Targets are reached through
// getter and setter callbacks and named by an opaque pointer, so that any
// kind of object can be tweened and all tweens on one object can be stopped.
//
// Every tween uses the one easing of the service (Ease).
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace Platform::Tween {

/// Names the object a tween drives; only compared, never dereferenced.
using Target = const void*;

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

/// The easing of every tween: quadratic ease-out, fast at first and slowing
/// to a stop. Maps progress 0..1 to 0..1.
inline double Ease(double progress) { return progress * (2 - progress); }

/// What a track may need from the timeline that plays it.
struct PlayContext {
    std::mt19937_64& random;
};

/// The behaviour behind a Track. Begin runs once, the first time the timeline
/// reaches the track; Apply then sets the target for a raw progress from 0 to
/// 1 (the track applies Ease itself).
class TrackBody {
public:
    virtual ~TrackBody() = default;
    virtual void Begin(PlayContext& context) = 0;
    virtual void Apply(double progress) = 0;
};

/// A tween ready to be appended to a timeline. Move-only.
class Track {
public:
    Track(Target target, double duration, std::unique_ptr<TrackBody> body)
        : target_(target), duration_(duration < 0 ? 0 : duration), body_(std::move(body)) {}

    Target GetTarget() const { return target_; }
    double Duration() const { return duration_; }
    std::unique_ptr<TrackBody> TakeBody() { return std::move(body_); }

private:
    Target target_;
    double duration_;
    std::unique_ptr<TrackBody> body_;
};

using FloatGetter = std::function<double()>;
using FloatSetter = std::function<void(double)>;
using VectorGetter = std::function<Vector3()>;
using VectorSetter = std::function<void(const Vector3&)>;
using TextSetter = std::function<void(const std::string&)>;

/// A number (an opacity, a coordinate) to `to`.
Track To(Target target, FloatGetter get, FloatSetter set, double to, double duration);

/// A vector (a local position, a local scale) to `to`.
Track To(Target target, VectorGetter get, VectorSetter set, Vector3 to, double duration);

/// Euler angles in degrees to `to`, each axis the shortest way round: at most
/// half a turn, so 350 to 10 turns 20 degrees forwards.
Track Rotate(Target target, VectorGetter get, VectorSetter set, Vector3 to, double duration);

struct ShakeSettings {
    Vector3 strength;        ///< largest offset on each axis; a zero axis does not move
    int vibrato = 10;        ///< shakes per second
    double randomness = 90;  ///< degrees, 0..180: how far each shake turns from straight back
    bool fadeOut = true;     ///< offsets shrink towards the end
};

/// Shakes a position around where it is when the shake begins, and puts it back there at the end.
Track Shake(Target target, VectorGetter get, VectorSetter set, ShakeSettings settings, double duration);

enum class Markup {
    Plain,     ///< every character is typed, "<" included
    KeepTags,  ///< a tag such as <b>, </b> or <color=#fff> appears whole, with the character after it
};

/// Types `text` into the setter over `duration`, one code point at a time (a
/// character is never split). The setter runs only when the shown text changes.
Track Type(Target target, TextSetter set, std::string text, double duration, Markup markup = Markup::Plain);

}  // namespace Platform::Tween
