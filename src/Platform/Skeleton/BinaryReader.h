#pragma once
// The reader of the editor's binary export, shared by the files that read its parts.
// Numbers are big-endian; counts and indices are variable-length integers and are
// checked against what they name. Every fault throws DataError through the Builder.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Skeleton/Reader.h"

namespace Platform::Skeleton::Detail::Binary {

class Input {
public:
    Input(std::string_view bytes, const Builder& builder) : bytes_(bytes), b_(builder) {}

    size_t Position() const { return at_; }
    void Seek(size_t at) { at_ = at; }

    uint8_t Byte() {
        if (at_ >= bytes_.size()) b_.Fail("truncated at byte " + std::to_string(at_));
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    bool Bool() { return Byte() != 0; }
    int32_t Int() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        return static_cast<int32_t>(value);
    }
    float Float() { return std::bit_cast<float>(Int()); }
    int16_t Short() {
        uint16_t high = Byte();
        return static_cast<int16_t>(high << 8 | Byte());
    }
    int VarInt(bool positive = true) {
        uint32_t result = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = Byte();
            result |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (!positive) result = (result >> 1) ^ (0u - (result & 1));
        return static_cast<int>(result);
    }
    int Count(std::string_view what) { return b_.Count(VarInt(), what); }
    int Index(size_t size, std::string_view what) { return b_.Check(VarInt(), size, what); }
    /// Absent (null) and empty texts differ in the file; both read as empty here, with `present` telling them apart.
    std::string String(bool* present = nullptr) {
        int count = VarInt();
        if (present) *present = count != 0;
        if (count <= 1) return {};
        size_t length = static_cast<size_t>(count - 1);
        if (length > bytes_.size() - at_) b_.Fail("truncated text at byte " + std::to_string(at_));
        std::string text(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }
    std::vector<std::string> strings;
    std::string StringRef(bool* present = nullptr) {
        int index = VarInt();
        if (present) *present = index != 0;
        if (index == 0) return {};
        // Widened first: the smallest count the file can hold would overflow on the way to being refused.
        return strings[b_.Check(index - 1LL, strings.size(), "text")];
    }
    Color ColorInt() {
        uint32_t value = static_cast<uint32_t>(Int());
        return {(value >> 24) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                (value & 0xFF) / 255.0f};
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    const Builder& b_;
};

inline constexpr int kCurveStepped = 1, kCurveBezier = 2;
/// Reads one file into the builder's data; lives only for that read.
class Reader {
public:
    Reader(std::string_view bytes, Builder& builder) : in_(bytes, builder), b_(builder), data_(*builder.data) {}

    void Read();

private:
    void ReadHeader();

    // Constraints
    std::vector<int> BoneList();
    void ReadIk();
    void ReadTransforms();
    void ReadPaths();
    void ReadPhysics();
    std::vector<int> ConstraintList(size_t size, std::string_view what);

    // Skins and attachments
    std::unique_ptr<Skin> ReadSkin(bool isDefault);
    void ReadVertices(Attachment& a, int vertexCount, bool weighted);
    void ReadVertices(Attachment& a, int vertexCount) { ReadVertices(a, vertexCount, in_.Bool()); }
    std::vector<unsigned short> Shorts(int count, bool variable);
    std::optional<Sequence> ReadSequence();
    Attachment* ReadAttachment(int slot, const std::string& entryName);

    // Animations
    void ReadAnimation(std::string name);
    void ReadSlotTimelines(std::vector<Timeline>& timelines);
    void ReadBoneTimelines(std::vector<Timeline>& timelines);
    void ReadConstraintTimelines(std::vector<Timeline>& timelines);
    void ReadAttachmentTimelines(std::vector<Timeline>& timelines);
    void ReadDrawOrderKeys(std::vector<Timeline>& timelines);
    void ReadEventKeys(std::vector<Timeline>& timelines);

    // Keys
    void Curve(Timeline& t, int frame, int type, int values);
    void OldCurve(Timeline& t, int frame);
    struct Normalised {
        int frame;
        float cx1, cy1, cx2, cy2;
    };
    void ApplyNormalised(Timeline& t);

    // A timeline of `values` floats per key, read the way the file's version writes them;
    // `read` gives a key's values (floats, or colour bytes).
    template <class F>
    Timeline Keys(TimelineKind kind, int target, int values, int frameCount, F read) {
        b_.Spend(static_cast<long long>(frameCount) * (2 + values));
        Timeline t(kind, target, values, frameCount);
        float v[8];
        if (b_.version == 308) {
            for (int frame = 0; frame < frameCount; ++frame) {
                float time = in_.Float();
                read(v);
                t.SetFrame(frame, time, v);
                if (frame + 1 < frameCount) OldCurve(t, frame);
            }
            ApplyNormalised(t);
        } else {
            if (frameCount == 0) return t;
            float time = in_.Float();
            read(v);
            for (int frame = 0;; ++frame) {
                t.SetFrame(frame, time, v);
                if (frame + 1 == frameCount) break;
                float time2 = in_.Float();
                read(v);
                // The next key must be in place before this key's curve is sampled.
                t.SetFrame(frame + 1, time2, v);
                Curve(t, frame, in_.Byte(), values);
                time = time2;
            }
        }
        duration_ = std::max(duration_, frameCount ? t.Time(frameCount - 1) : 0);
        return t;
    }

    auto Floats(int count) {
        return [this, count](float* v) {
            for (int i = 0; i < count; ++i) v[i] = in_.Float();
        };
    }
    auto Bytes(int count) {
        return [this, count](float* v) {
            for (int i = 0; i < count; ++i) v[i] = in_.Byte() / 255.0f;
        };
    }
    Timeline IkKeys(int index, int frames);
    Timeline DeformKeys(const Attachment& attachment, int slot, int frames);

    struct PendingLink {
        Builder::LinkedMesh link;
        int skinIndex;
        std::string skinName;
    };

    Input in_;
    Builder& b_;
    SkeletonData& data_;
    bool nonessential_ = false;
    float duration_ = 0;
    std::vector<Normalised> pendingNormalised_;
    std::vector<PendingLink> pendingLinks_;
};

}  // namespace Platform::Skeleton::Detail::Binary
