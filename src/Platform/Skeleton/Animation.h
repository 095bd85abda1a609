#pragma once
// Animations: named lists of timelines, each keying one property of one bone,
// slot, constraint or attachment over time. Keys hold between them linearly,
// stepped, or along a cubic curve.
#include <string>
#include <vector>

namespace Platform::Skeleton {

class Skeleton;
struct Attachment;

enum class TimelineKind {
    Rotate,
    Translate,
    TranslateX,
    TranslateY,
    Scale,
    ScaleX,
    ScaleY,
    Shear,
    ShearX,
    ShearY,
    Inherit,
    Rgba,
    Rgb,
    Alpha,
    Rgba2,
    Rgb2,
    Attachment,
    Deform,
    Sequence,
    DrawOrder,
    Event,
    Ik,
    Transform,
    PathPosition,
    PathSpacing,
    PathMix,
};

enum class SequenceMode { Hold, Once, Loop, PingPong, OnceReverse, LoopReverse, PingPongReverse };

/// Key times and values, `1 + values` floats per key. Between key i and i+1 the
/// curve is linear, stepped, or a cubic curve sampled once when the key is set.
class Timeline {
public:
    Timeline(TimelineKind kind, int target, int values, int frameCount);

    TimelineKind kind;
    int target;  // bone, slot or constraint index
    int values;
    std::vector<float> frames;

    int FrameCount() const { return static_cast<int>(frames.size()) / (1 + values); }
    float Time(int frame) const { return frames[frame * (1 + values)]; }
    float Value(int frame, int value) const { return frames[frame * (1 + values) + 1 + value]; }
    void SetFrame(int frame, float time, const float* keyValues);
    void SetStepped(int frame) { curves_[frame] = kStepped; }
    /// The curve of `value` from key `frame` to the next, control points in time and value.
    void SetBezier(int frame, int value, float cx1, float cy1, float cx2, float cy2);
    /// The same normalised curve (0..1 in both axes) for every value.
    void SetNormalisedBezier(int frame, float cx1, float cy1, float cx2, float cy2);

    /// The key at or before `time`; -1 before the first.
    int Search(float time) const;
    /// The curved value at `time`, which is at or after the first key.
    float CurveValue(float time, int value) const;
    /// The curve's progress from 0 to 1 at `time` between key `frame` and the next (timelines of no values).
    float Percent(float time, int frame) const;

    // Per key, for the kinds that need them.
    std::vector<std::string> names;            // attachment: empty for none
    std::vector<std::vector<int>> drawOrders;  // draw order: slot per position; empty for the setup order
    std::vector<std::vector<float>> deforms;   // deform: vertex offsets
    std::vector<int> ints;                     // ik: bend, compress, stretch; inherit; sequence: mode, index
    std::vector<float> delays;                 // sequence
    const Attachment* attachment = nullptr;    // deform and sequence

private:
    static constexpr int kLinear = -1;
    static constexpr int kStepped = -2;
    static constexpr int kSamples = 10;
    float Sampled(float time, int frame, int value, int bezier) const;

    std::vector<int> curves_;     // per key: kLinear, kStepped, or the first of its values' sample runs
    std::vector<float> samples_;  // kSamples x,y pairs per curved value
};

class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;

    /// Poses `skeleton` at `time`; looping wraps time by the duration. Properties that no
    /// timeline keys keep what they had, and those before their first key take the setup pose.
    void Apply(Skeleton& skeleton, float time, bool loop) const;
};

}  // namespace Platform::Skeleton
