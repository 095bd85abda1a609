#pragma once
// What the JSON and the binary reader share: bounded lookups that fail with the
// file's name, attachment set-up from atlas regions, and linked meshes resolved
// once every skin is read.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Skeleton/Data.h"

namespace Platform::Skeleton::Detail {

// Files are other people's input: no list in one may be longer than this,
inline constexpr int kMaxCount = 1 << 20;
// no chain of bones deeper than this (posing walks parent chains recursively),
inline constexpr int kMaxBones = 10000;
// and all of its keys together may not hold more numbers than this. Keys can be a byte
// each yet expand to a whole mesh, so the file's size alone does not bound them.
inline constexpr long long kMaxKeyedValues = 1 << 25;
// A sequence names one atlas region per frame, so a count of a few bytes costs a lookup per
// frame; the frames of all sequences together may not be more than this.
inline constexpr long long kMaxSequenceFrames = 1 << 16;

class Builder {
public:
    Builder(std::shared_ptr<const Atlas> atlas, std::string_view file);

    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
    int version = 0;

    const std::string& File() const { return file_; }
    [[noreturn]] void Fail(std::string_view what) const;
    /// `index` when it names an entry of a list of `size`, else fails naming `what`.
    int Check(long long index, size_t size, std::string_view what) const;
    int Count(long long count, std::string_view what) const;
    /// Counts `values` numbers against the keyed-value budget; fails once it is spent.
    void Spend(long long values);
    void CheckBoneCount(size_t count) const;
    int Bone(std::string_view name) const;
    int Slot(std::string_view name) const;
    int FindIn(const auto& list, std::string_view name, std::string_view what) const {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].name == name) return static_cast<int>(i);
        }
        Fail(std::string(what) + " not found: " + std::string(name));
    }

    Attachment& NewAttachment(AttachmentKind kind, std::string name);
    /// Looks up the region (or the sequence's regions) and computes what depends on it.
    void SetRegion(Attachment& attachment);
    /// Checks a vertex attachment's bone indices and lengths.
    void CheckVertices(const Attachment& attachment) const;
    void CheckMesh(const Attachment& mesh) const;

    struct LinkedMesh {
        Attachment* mesh;
        std::string skin;
        int slot;
        std::string parent;
        bool inheritTimelines;
    };
    std::vector<LinkedMesh> linkedMeshes;
    void LinkMeshes();
    /// Deform keys of `attachment`: `count` floats, absolute for unweighted vertices.
    int DeformLength(const Attachment& attachment) const;
    void CheckAnimation(const Animation& animation) const;

private:
    std::shared_ptr<const Atlas> atlas_;
    std::string file_;
    std::set<std::string, std::less<>> missing_;
    long long spent_ = 0;
    long long sequenceFrames_ = 0;
};

std::shared_ptr<SkeletonData> ReadJson(std::string_view text, Builder& builder);
std::shared_ptr<SkeletonData> ReadBinary(std::string_view bytes, Builder& builder);

}  // namespace Platform::Skeleton::Detail
