// Keys of the binary export: curves, and the timelines whose keys are more than a few floats.
#include "Platform/Skeleton/BinaryReader.h"

namespace Platform::Skeleton::Detail::Binary {

// Reads the curve after key `frame` for `values` channels: stepped, or one cubic curve per channel.
void Reader::Curve(Timeline& t, int frame, int type, int values) {
    // A type other than these two consumes nothing and leaves the key as SetFrame made it.
    if (type == kCurveStepped) {
        t.SetStepped(frame);
    } else if (type == kCurveBezier) {
        // Deform timelines pass 0 because their keys hold no channel floats, yet a bezier on them
        // still has four floats in the file; the max makes sure those are read. An ik key with two
        // channels takes eight.
        for (int value = 0; value < std::max(values, 1); ++value) {
            float cx1 = in_.Float(), cy1 = in_.Float(), cx2 = in_.Float(), cy2 = in_.Float();
            t.SetBezier(frame, value, cx1, cy1, cx2, cy2);
        }
    }
}

// 3.8 keys: values, then a curve for all channels (normalised) on every key but the last.
void Reader::OldCurve(Timeline& t, int frame) {
    int type = in_.Byte();
    if (type == kCurveStepped) {
        t.SetStepped(frame);
    } else if (type == kCurveBezier) {
        float cx1 = in_.Float(), cy1 = in_.Float(), cx2 = in_.Float(), cy2 = in_.Float();
        // Kept for later because the curve runs to the next key, whose time and values have not
        // been read yet.
        pendingNormalised_.push_back({frame, cx1, cy1, cx2, cy2});
    }
}

// Call this once all keys of the timeline are set. The pending list belongs to the reader and
// holds frame numbers without their timeline, so it has to be emptied before another timeline
// begins.
void Reader::ApplyNormalised(Timeline& t) {
    for (const auto& n : pendingNormalised_) t.SetNormalisedBezier(n.frame, n.cx1, n.cy1, n.cx2, n.cy2);
    pendingNormalised_.clear();
}

// Each key stores two floats through SetFrame and pushes exactly three ints: the bend direction,
// then two booleans. Pushing a key's ints twice or not at all would misalign those of every later
// key.
Timeline Reader::IkKeys(int index, int frames) {
    int v = b_.version;
    // The LL makes the product 64 bits wide, so a huge frame count can't overflow before Spend
    // sees it. The charge comes before the timeline is built.
    b_.Spend(frames * 6LL);
    Timeline t(TimelineKind::Ik, index, 2, frames);
    auto flagsKey = [&](int flags, float* m) {
        // Flags of 9 (8 + 1) read no float at all: mix 1, softness 0, bend direction 1.
        m[0] = flags & 1 ? (flags & 2 ? in_.Float() : 1) : 0;
        m[1] = flags & 4 ? in_.Float() : 0;
        t.ints.push_back(flags & 8 ? 1 : -1);
        t.ints.push_back((flags & 16) != 0);
        t.ints.push_back((flags & 32) != 0);
    };
    auto plainKey = [&](float* m) {
        m[0] = in_.Float(), m[1] = in_.Float();
        t.ints.push_back(static_cast<int8_t>(in_.Byte()));
        t.ints.push_back(in_.Bool());
        t.ints.push_back(in_.Bool());
    };
    float m[2];
    if (v == 308) {
        for (int f = 0; f < frames; ++f) {
            float time = in_.Float();
            plainKey(m);
            t.SetFrame(f, time, m);
            if (f + 1 < frames) OldCurve(t, f);
        }
        ApplyNormalised(t);
    } else if (frames > 0) {
        int flags = v >= 402 ? in_.Byte() : 0;
        float time = in_.Float();
        // Before 4.2 a key's flags follow its values; from 4.2 on, they come first.
        if (v >= 402) {
            flagsKey(flags, m);
        } else {
            m[0] = in_.Float(), m[1] = in_.Float();
        }
        for (int f = 0;; ++f) {
            if (v < 402) {
                // In this layout the ints of a key come after the curve that leads to it, so they
                // can't be read along with its floats at the bottom of the loop.
                t.ints.push_back(static_cast<int8_t>(in_.Byte()));
                t.ints.push_back(in_.Bool());
                t.ints.push_back(in_.Bool());
            }
            t.SetFrame(f, time, m);
            if (f + 1 == frames) break;
            int curve;
            if (v >= 402) {
                flags = in_.Byte();
                float time2 = in_.Float();
                flagsKey(flags, m);
                t.SetFrame(f + 1, time2, m);
                // The curve type travels in the next key's flags but describes the span that
                // starts at key f. Stepped wins if both bits are set.
                curve = flags & 64 ? kCurveStepped : flags & 128 ? kCurveBezier : 0;
                time = time2;
            } else {
                float time2 = in_.Float();
                m[0] = in_.Float(), m[1] = in_.Float();
                t.SetFrame(f + 1, time2, m);
                curve = in_.Byte();
                time = time2;
            }
            Curve(t, f, curve, 2);
        }
    }
    duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
    return t;
}

// Each key ends up with a full array of `length` floats in t.deforms, though the file stores only
// the run that changed. The timeline keeps a pointer to the attachment, which must therefore
// outlive it.
Timeline Reader::DeformKeys(const Attachment& attachment, int slot, int frames) {
    int v = b_.version;
    if (attachment.kind != AttachmentKind::Mesh && attachment.kind != AttachmentKind::Path &&
        attachment.kind != AttachmentKind::BoundingBox && attachment.kind != AttachmentKind::Clipping) {
        b_.Fail(attachment.name + " has no vertices to deform");
    }
    if (v >= 400) in_.VarInt();
    int length = b_.DeformLength(attachment);
    b_.Spend(static_cast<long long>(frames) * (2 + length));
    Timeline t(TimelineKind::Deform, slot, 0, frames);
    t.attachment = &attachment;
    auto readDeform = [&] {
        std::vector<float> deform;
        int end = in_.VarInt();
        if (end == 0) {
            deform = attachment.Weighted() ? std::vector<float>(length, 0.0f) : attachment.vertices;
        } else {
            deform.assign(length, 0.0f);
            int start = in_.VarInt();
            // The sum is widened so that it can't wrap around. With a length of 8, a start of 6
            // and a run of 3 reach 9 and are refused before anything is written.
            if (start < 0 || end < 0 || static_cast<long long>(start) + end > length) {
                b_.Fail(attachment.name + ": deform key out of range");
            }
            for (int i = start; i < start + end; ++i) deform[i] = in_.Float();
            // Unweighted keys hold final positions, weighted ones only offsets. For vertices 10,
            // 20, 30, 40, a run of one value 5 at start 2 becomes 10, 20, 35, 40.
            if (!attachment.Weighted()) {
                for (int i = 0; i < length; ++i) deform[i] += attachment.vertices[i];
            }
        }
        t.deforms.push_back(std::move(deform));
    };
    if (v == 308) {
        for (int f = 0; f < frames; ++f) {
            t.SetFrame(f, in_.Float(), nullptr);
            readDeform();
            if (f + 1 < frames) OldCurve(t, f);
        }
        ApplyNormalised(t);
    } else if (frames > 0) {
        float time = in_.Float();
        for (int f = 0;; ++f) {
            t.SetFrame(f, time, nullptr);
            readDeform();
            if (f + 1 == frames) break;
            float time2 = in_.Float();
            t.SetFrame(f + 1, time2, nullptr);
            // The next key's time and this curve both precede the next key's deform, which is read
            // on the following turn.
            Curve(t, f, in_.Byte(), 0);
            time = time2;
        }
    }
    duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
    return t;
}

}  // namespace Platform::Skeleton::Detail::Binary
