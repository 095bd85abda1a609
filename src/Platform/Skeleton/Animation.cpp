/*
 * Samples keyed timelines and writes the results into a skeleton's bones, slots, constraints and
 * draw order. A timeline is filled first, with both keys of a stretch set before its curve,
 * because curves are baked into short straight pieces from the key values. Applying an animation
 * then finds the key at or before the time in each timeline and interpolates from there. Timelines
 * run in list order, so a later one works on what an earlier one wrote: deform and sequence
 * timelines check the attachment the slot holds at that moment.
 */
#include "Platform/Skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "Platform/Skeleton/Skeleton.h"

namespace Platform::Skeleton {

// Each key takes one time and its values in a single array: three keys of four values make 15
// floats. Keys start at zero and linear until they are set.
Timeline::Timeline(TimelineKind kind_, int target_, int values_, int frameCount)
    : kind(kind_),
      target(target_),
      values(values_),
      frames(static_cast<size_t>(frameCount) * (1 + values_)),
      curves_(frameCount, kLinear) {}

// Keys must be set in ascending time, since Search bisects them. `keyValues` must hold `values`
// floats; it is not read when there are none.
void Timeline::SetFrame(int frame, float time, const float* keyValues) {
    float* key = &frames[frame * (1 + values)];
    key[0] = time;
    for (int i = 0; i < values; ++i) key[1 + i] = keyValues[i];
}

// The last key has no stretch after it, so a curve there is ignored. The first call for a key,
// linear or stepped, appends sample runs for all its values; later calls overwrite only their own
// run. A timeline of no values gets one run, rising from 0 to 1.
void Timeline::SetBezier(int frame, int value, float cx1, float cy1, float cx2, float cy2) {
    if (frame + 1 >= FrameCount()) return;
    if (curves_[frame] < 0) {
        curves_[frame] = static_cast<int>(samples_.size());
        // Values without a curve of their own stay straight: their control points lie on the line.
        for (int v = 0; v < std::max(values, 1); ++v) {
            float t1 = Time(frame), t2 = Time(frame + 1);
            float v1 = values ? Value(frame, v) : 0, v2 = values ? Value(frame + 1, v) : 1;
            // Sample 0 is left out because Sampled starts from the key itself; the tenth falls on
            // the next key.
            for (int i = 1; i <= kSamples; ++i) {
                samples_.push_back(t1 + (t2 - t1) * i / kSamples);
                samples_.push_back(v1 + (v2 - v1) * i / kSamples);
            }
        }
    }
    float x1 = Time(frame), x2 = Time(frame + 1);
    float y1 = values ? Value(frame, value) : 0, y2 = values ? Value(frame + 1, value) : 1;
    // Each run is 20 floats, so value 2 starts 40 floats after the key's first sample.
    float* out = &samples_[curves_[frame] + value * kSamples * 2];
    for (int i = 1; i <= kSamples; ++i) {
        float t = static_cast<float>(i) / kSamples, u = 1 - t;
        // Cubic Bernstein weights; halfway, at t = 0.5, they are 0.125, 0.375, 0.375 and 0.125.
        // Time is curved as well as value, so samples need not be evenly spaced in time.
        float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        out[(i - 1) * 2] = b0 * x1 + b1 * cx1 + b2 * cx2 + b3 * x2;
        out[(i - 1) * 2 + 1] = b0 * y1 + b1 * cy1 + b2 * cy2 + b3 * y2;
    }
}

// Scales the unit curve to each value's own stretch. With keys at 2 s and 4 s and values 10 and
// 30, a first control point of (0.25, 0.5) becomes 2.5 s and 20.
void Timeline::SetNormalisedBezier(int frame, float cx1, float cy1, float cx2, float cy2) {
    if (frame + 1 >= FrameCount()) return;
    float t1 = Time(frame), t2 = Time(frame + 1);
    for (int v = 0; v < std::max(values, 1); ++v) {
        float v1 = values ? Value(frame, v) : 0, v2 = values ? Value(frame + 1, v) : 1;
        SetBezier(frame, v, t1 + cx1 * (t2 - t1), v1 + cy1 * (v2 - v1), t1 + cx2 * (t2 - t1), v1 + cy2 * (v2 - v1));
    }
}

int Timeline::Search(float time) const {
    int count = FrameCount();
    if (count == 0 || time < Time(0)) return -1;
    int low = 0, high = count - 1;
    while (low < high) {
        // Rounding up makes `low = mid` always advance; rounding down would loop forever once two
        // keys are left. Among keys of equal time the last wins: for times 0, 1, 1, 2 a search for
        // 1 gives key 2.
        int mid = (low + high + 1) / 2;
        if (Time(mid) <= time)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// Walks the baked points to the first one at or after `time` and interpolates from the point
// before it, the key itself being the first such point. A piece of no length gives its end value
// instead of dividing by zero.
float Timeline::Sampled(float time, int frame, int value, int bezier) const {
    const float* s = &samples_[bezier + value * kSamples * 2];
    float x = Time(frame), y = values ? Value(frame, value) : 0;
    for (int i = 0; i < kSamples; ++i) {
        float sx = s[i * 2], sy = s[i * 2 + 1];
        if (sx >= time) {
            float span = sx - x;
            return span > 0 ? y + (time - x) / span * (sy - y) : sy;
        }
        x = sx, y = sy;
    }
    // Reached when `time` is past the last sample, for instance through rounding; the end value
    // holds.
    return y;
}

// The timeline must have at least one key. Apply makes sure of this for its calls by acting on a
// Search result of -1 first, which also stands for an empty timeline. From the last key on, that
// key's value holds.
float Timeline::CurveValue(float time, int value) const {
    int frame = std::max(Search(time), 0);
    float v1 = Value(frame, value);
    if (frame + 1 >= FrameCount()) return v1;
    switch (int curve = curves_[frame]) {
        case kLinear: {
            float t1 = Time(frame), t2 = Time(frame + 1), v2 = Value(frame + 1, value);
            return t2 > t1 ? v1 + (time - t1) / (t2 - t1) * (v2 - v1) : v1;
        }
        case kStepped:
            return v1;
        default:
            return Sampled(time, frame, value, curve);
    }
}

// Zero means the key's own state, which is why the last key and stepped keys return it. A baked
// curve can leave 0 to 1 if its control points do.
float Timeline::Percent(float time, int frame) const {
    if (frame + 1 >= FrameCount()) return 0;
    switch (int curve = curves_[frame]) {
        case kLinear: {
            float t1 = Time(frame), t2 = Time(frame + 1);
            return t2 > t1 ? (time - t1) / (t2 - t1) : 0;
        }
        case kStepped:
            return 0;
        default:
            return Sampled(time, frame, 0, curve);
    }
}

namespace {

// A slot without a dark setup colour counts as having opaque black.
Color SetupColor(const Slot& slot, bool dark) {
    return dark ? slot.data->dark.value_or(Color{0, 0, 0, 1}) : slot.data->color;
}

// Picks which picture of an attachment's sequence the slot shows. The slot's present attachment
// must share the timeline's `timelineAttachment`, otherwise the slot is left alone. Before the
// first key the index becomes -1, outside the 0 to count - 1 range that keys give.
void ApplySequence(const Timeline& t, Slot& slot, float time, int frame) {
    const Attachment* attachment = slot.attachment;
    if (!attachment || attachment->timelineAttachment != t.attachment || !attachment->sequence) return;
    if (frame < 0) {
        slot.sequenceIndex = -1;
        return;
    }
    auto mode = static_cast<SequenceMode>(t.ints[frame * 2]);
    int index = t.ints[frame * 2 + 1];
    float delay = t.delays[frame];
    int count = attachment->sequence->count;
    if (count <= 0) return;
    if (mode != SequenceMode::Hold && delay > 0) {
        // The small addition keeps a time that is meant to be a whole number of delays from
        // rounding down to the step before: 2.99995 becomes step 3.
        float steps = (time - t.Time(frame)) / delay + 0.0001f;
        // Written as a negation so that NaN also becomes 0. The cap below keeps the conversion to
        // int in range after a very long time.
        if (!(steps >= 0)) steps = 0;
        index += static_cast<int>(std::min(steps, static_cast<float>(1 << 24)));
        switch (mode) {
            case SequenceMode::Once:
                index = std::min(count - 1, index);
                break;
            case SequenceMode::Loop:
                index %= count;
                break;
            case SequenceMode::PingPong: {
                // A round trip shows the end pictures once: four pictures give n = 6 and the order
                // 0, 1, 2, 3, 2, 1. A single picture gives n = 0, which must not reach the modulo.
                int n = (count << 1) - 2;
                index = n == 0 ? 0 : index % n;
                if (index >= count) index = n - index;
                break;
            }
            case SequenceMode::OnceReverse:
                // Counts down and stays on picture 0: of four pictures, index 1 gives 2 and index
                // 6 gives 0.
                index = std::max(count - 1 - index, 0);
                break;
            case SequenceMode::LoopReverse:
                index = count - 1 - (index % count);
                break;
            case SequenceMode::PingPongReverse: {
                int n = (count << 1) - 2;
                // The same round trip started at the last picture: four pictures run 3, 2, 1, 0,
                // 1, 2.
                index = n == 0 ? 0 : (index + count - 1) % n;
                if (index >= count) index = n - index;
                break;
            }
            case SequenceMode::Hold:
                break;
        }
    }
    // Also bounds Hold, which skips the stepping above and uses the keyed index as it is.
    slot.sequenceIndex = std::clamp(index, 0, count - 1);
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, bool loop) const {
    // A looping time of 2.5 in a duration of 1 becomes 0.5, and a time equal to the duration
    // becomes 0. An animation of no duration is not wrapped, as the remainder would be NaN.
    if (loop && duration > 0) time = std::fmod(time, duration);
    auto& bones = skeleton.Bones();
    auto& slots = skeleton.Slots();
    for (const auto& t : timelines) {
        int frame = t.Search(time);
        switch (t.kind) {
            case TimelineKind::Rotate:
            case TimelineKind::Translate:
            case TimelineKind::TranslateX:
            case TimelineKind::TranslateY:
            case TimelineKind::Scale:
            case TimelineKind::ScaleX:
            case TimelineKind::ScaleY:
            case TimelineKind::Shear:
            case TimelineKind::ShearX:
            case TimelineKind::ShearY: {
                Bone& bone = bones[t.target];
                // An inactive bone, or a time before the first key, leaves the bone's fields as
                // they were.
                if (!bone.active || frame < 0) break;
                const auto& d = *bone.data;
                float v0 = t.CurveValue(time, 0), v1 = t.values > 1 ? t.CurveValue(time, 1) : 0;
                switch (t.kind) {
                    case TimelineKind::Rotate:
                        // Bone keys are relative to the setup pose: rotation, position and shear
                        // add to it and scale multiplies it, so setup scale 2 with key 1.5 gives
                        // 3. Starting from the setup data rather than the bone's present value
                        // keeps repeated calls from piling up.
                        bone.rotation = d.rotation + v0;
                        break;
                    case TimelineKind::Translate:
                        bone.x = d.x + v0, bone.y = d.y + v1;
                        break;
                    case TimelineKind::TranslateX:
                        bone.x = d.x + v0;
                        break;
                    case TimelineKind::TranslateY:
                        bone.y = d.y + v0;
                        break;
                    case TimelineKind::Scale:
                        bone.scaleX = d.scaleX * v0, bone.scaleY = d.scaleY * v1;
                        break;
                    case TimelineKind::ScaleX:
                        bone.scaleX = d.scaleX * v0;
                        break;
                    case TimelineKind::ScaleY:
                        bone.scaleY = d.scaleY * v0;
                        break;
                    case TimelineKind::Shear:
                        bone.shearX = d.shearX + v0, bone.shearY = d.shearY + v1;
                        break;
                    case TimelineKind::ShearX:
                        bone.shearX = d.shearX + v0;
                        break;
                    default:
                        bone.shearY = d.shearY + v0;
                        break;
                }
                break;
            }
            case TimelineKind::Inherit: {
                Bone& bone = bones[t.target];
                // The mode switches at its key, with nothing in between, and is set on inactive
                // bones too.
                bone.inherit = frame < 0 ? bone.data->inherit : static_cast<Inherit>(t.ints[frame]);
                break;
            }
            case TimelineKind::Rgba:
            case TimelineKind::Rgb:
            case TimelineKind::Alpha:
            case TimelineKind::Rgba2:
            case TimelineKind::Rgb2: {
                Slot& slot = slots[t.target];
                if (!slot.bone->active) break;
                if (frame < 0) {
                    slot.color = SetupColor(slot, false);
                    slot.dark = SetupColor(slot, true);
                    break;
                }
                // Seven is the most a colour kind uses: Rgba2, with four light and three dark
                // channels. A colour timeline with more values would overrun it.
                float v[7];
                for (int i = 0; i < t.values; ++i) v[i] = t.CurveValue(time, i);
                switch (t.kind) {
                    case TimelineKind::Rgba:
                        slot.color = {v[0], v[1], v[2], v[3]};
                        break;
                    case TimelineKind::Rgb:
                        // Alpha is left as it was, so a separate Alpha timeline can key it.
                        slot.color.r = v[0], slot.color.g = v[1], slot.color.b = v[2];
                        break;
                    case TimelineKind::Alpha:
                        slot.color.a = v[0];
                        break;
                    case TimelineKind::Rgba2:
                        slot.color = {v[0], v[1], v[2], v[3]};
                        slot.dark = {v[4], v[5], v[6], 1};
                        break;
                    default:
                        slot.color.r = v[0], slot.color.g = v[1], slot.color.b = v[2];
                        slot.dark = {v[3], v[4], v[5], 1};
                        break;
                }
                break;
            }
            case TimelineKind::Attachment: {
                Slot& slot = slots[t.target];
                if (!slot.bone->active) break;
                // Before the first key the setup attachment's name is looked up, afterwards the
                // name of the latest key.
                const std::string& name = frame < 0 ? slot.data->attachment : t.names[frame];
                slot.SetAttachment(skeleton.GetAttachment(t.target, name));
                break;
            }
            case TimelineKind::Deform: {
                Slot& slot = slots[t.target];
                const Attachment* attachment = slot.attachment;
                // Offsets fit only the vertices they were keyed for, so a slot now holding an
                // unrelated attachment keeps its deform.
                if (!slot.bone->active || !attachment || attachment->timelineAttachment != t.attachment) break;
                if (frame < 0) {
                    slot.deform.clear();
                    break;
                }
                const auto& from = t.deforms[frame];
                slot.deform.resize(from.size());
                if (frame + 1 >= t.FrameCount()) {
                    std::copy(from.begin(), from.end(), slot.deform.begin());
                    break;
                }
                const auto& to = t.deforms[frame + 1];
                // One progress serves all offsets: at 0.25, an offset going from 4 to 8 becomes 5.
                // The next key must hold at least as many offsets as this one.
                float p = t.Percent(time, frame);
                for (size_t i = 0; i < from.size(); ++i) slot.deform[i] = from[i] + (to[i] - from[i]) * p;
                break;
            }
            case TimelineKind::Sequence:
                ApplySequence(t, slots[t.target], time, frame);
                break;
            case TimelineKind::DrawOrder: {
                auto& order = skeleton.DrawOrder();
                const std::vector<int>* keyed = frame < 0 ? nullptr : &t.drawOrders[frame];
                for (size_t i = 0; i < order.size(); ++i) {
                    // With no key reached, or an empty one, slots are drawn in index order. Any
                    // other key must list a slot for each position.
                    order[i] = keyed && !keyed->empty() ? (*keyed)[i] : static_cast<int>(i);
                }
                break;
            }
            // Events change nothing in the pose.
            case TimelineKind::Event:
                break;
            case TimelineKind::Ik: {
                auto& c = skeleton.Ik()[t.target];
                if (frame < 0) {
                    c.mix = c.data->mix, c.softness = c.data->softness, c.bendDirection = c.data->bendDirection;
                    c.compress = c.data->compress, c.stretch = c.data->stretch;
                    break;
                }
                c.mix = t.CurveValue(time, 0);
                c.softness = t.CurveValue(time, 1);
                // Only mix and softness are interpolated; the three ints switch at the key. Key 2
                // reads ints 6, 7 and 8.
                c.bendDirection = t.ints[frame * 3];
                c.compress = t.ints[frame * 3 + 1] != 0;
                c.stretch = t.ints[frame * 3 + 2] != 0;
                break;
            }
            case TimelineKind::Transform: {
                auto& c = skeleton.Transforms()[t.target];
                if (frame < 0) {
                    const auto& d = *c.data;
                    c.mixRotate = d.mixRotate, c.mixX = d.mixX, c.mixY = d.mixY, c.mixScaleX = d.mixScaleX;
                    c.mixScaleY = d.mixScaleY, c.mixShearY = d.mixShearY;
                    break;
                }
                // Constraint keys replace the setup values rather than adding to them, and the
                // value order here must match the order in which the keys were filled.
                c.mixRotate = t.CurveValue(time, 0), c.mixX = t.CurveValue(time, 1), c.mixY = t.CurveValue(time, 2);
                c.mixScaleX = t.CurveValue(time, 3), c.mixScaleY = t.CurveValue(time, 4);
                c.mixShearY = t.CurveValue(time, 5);
                break;
            }
            case TimelineKind::PathPosition: {
                auto& c = skeleton.Paths()[t.target];
                // Before the first key the setup position returns, so a value left by another
                // animation does not linger.
                c.position = frame < 0 ? c.data->position : t.CurveValue(time, 0);
                break;
            }
            case TimelineKind::PathSpacing: {
                auto& c = skeleton.Paths()[t.target];
                c.spacing = frame < 0 ? c.data->spacing : t.CurveValue(time, 0);
                break;
            }
            case TimelineKind::PathMix: {
                auto& c = skeleton.Paths()[t.target];
                if (frame < 0) {
                    c.mixRotate = c.data->mixRotate, c.mixX = c.data->mixX, c.mixY = c.data->mixY;
                    break;
                }
                c.mixRotate = t.CurveValue(time, 0), c.mixX = t.CurveValue(time, 1), c.mixY = t.CurveValue(time, 2);
                break;
            }
        }
    }
}

}  // namespace Platform::Skeleton
