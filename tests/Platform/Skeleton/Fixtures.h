#pragma once
// Small skeletons of our own for the tests: an atlas with one page, JSON read
// from text, and a writer of the binary form.
#include <bit>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Skeleton/Skeleton.h"

namespace Testing::Skeleton {

using namespace Platform::Skeleton;

/// One 64x64 page with regions "a" (16x16 at 0,0) and "b" (16x16 at 16,0).
inline std::shared_ptr<const Atlas> TestAtlas() {
    return std::make_shared<Atlas>(
        Atlas::Parse("page.png\nsize: 64, 64\na\nbounds: 0, 0, 16, 16\nb\nbounds: 16, 0, 16, 16\n", "test.atlas"));
}

inline std::shared_ptr<const SkeletonData> FromJson(const std::string& json) {
    return ReadSkeletonData(json, false, TestAtlas(), "test.json");
}

/// The skeleton posed in its setup pose.
struct Posed {
    explicit Posed(std::shared_ptr<const SkeletonData> d) : data(std::move(d)), skeleton(data) {
        skeleton.UpdateWorldTransform();
    }
    const Bone& BoneNamed(const std::string& name) const { return skeleton.Bones()[data->FindBone(name)]; }
    std::shared_ptr<const SkeletonData> data;
    Platform::Skeleton::Skeleton skeleton;
};

/// Writes the binary form the way the editor does: big-endian numbers, variable-length counts.
class BinaryWriter {
public:
    BinaryWriter& Byte(int value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    BinaryWriter& Int(uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) Byte((value >> shift) & 0xFF);
        return *this;
    }
    BinaryWriter& Float(float value) { return Int(std::bit_cast<uint32_t>(value)); }
    BinaryWriter& Var(uint32_t value) {
        while (value >= 0x80) {
            Byte((value & 0x7F) | 0x80);
            value >>= 7;
        }
        return Byte(static_cast<int>(value));
    }
    BinaryWriter& String(const std::string& text) {
        Var(static_cast<uint32_t>(text.size() + 1));
        bytes += text;
        return *this;
    }
    BinaryWriter& Null() { return Var(0); }
    std::string bytes;
};

}  // namespace Testing::Skeleton
