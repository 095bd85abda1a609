#pragma once
// A posable instance of skeleton data: bones with local and world transforms,
// slots with their attachment, colour and deform, and the constraints that move
// bones after their parents. The data is shared and must outlive nothing here:
// the skeleton keeps it alive. Updating the world transform allocates nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Skeleton/Data.h"

namespace Platform::Skeleton {

struct Bone {
    const BoneData* data = nullptr;
    Bone* parent = nullptr;
    std::vector<Bone*> children;
    // Local pose, set by the setup pose and animations.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
    // Applied pose: the local pose that the world transform came from, after constraints.
    float ax = 0, ay = 0, arotation = 0, ascaleX = 1, ascaleY = 1, ashearX = 0, ashearY = 0;
    // World transform.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    bool sorted = false, active = true;

    void Update() { UpdateWorldTransform(x, y, rotation, scaleX, scaleY, shearX, shearY); }
    void UpdateWorldTransform(float x, float y, float rotation, float scaleX, float scaleY, float shearX, float shearY);
    /// Recomputes the applied pose from a world transform that a constraint changed.
    void UpdateAppliedTransform();
    void LocalToWorld(float localX, float localY, float& outX, float& outY) const;
    float WorldRotationX() const;
    float WorldScaleX() const;
};

struct Slot {
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    Color color;
    Color dark;
    bool hasDark = false;
    const Attachment* attachment = nullptr;
    std::vector<float> deform;
    int sequenceIndex = -1;

    /// Changes the attachment; deform keys of another attachment no longer apply.
    void SetAttachment(const Attachment* next);
};

struct IkConstraint {
    const IkData* data = nullptr;
    std::vector<Bone*> bones;
    Bone* target = nullptr;
    float mix = 1, softness = 0;
    int bendDirection = 1;
    bool compress = false, stretch = false, active = true;
};

struct TransformConstraint {
    const TransformData* data = nullptr;
    std::vector<Bone*> bones;
    Bone* target = nullptr;
    float mixRotate = 0, mixX = 0, mixY = 0, mixScaleX = 0, mixScaleY = 0, mixShearY = 0;
    bool active = true;
};

struct PathConstraint {
    const PathData* data = nullptr;
    std::vector<Bone*> bones;
    Slot* target = nullptr;
    float position = 0, spacing = 0, mixRotate = 0, mixX = 0, mixY = 0;
    bool active = true;
    // Scratch space, sized once and reused every frame.
    std::vector<float> spaces, positions, world, curves, lengths;
    float segments[10] = {};
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    std::vector<IkConstraint>& Ik() { return ik_; }
    std::vector<TransformConstraint>& Transforms() { return transforms_; }
    std::vector<PathConstraint>& Paths() { return paths_; }
    /// Slot indices in the order they are drawn.
    std::vector<int>& DrawOrder() { return drawOrder_; }
    const std::vector<int>& DrawOrder() const { return drawOrder_; }

    /// The skin whose attachments are looked up first (then the data's default skin); may be null.
    /// Slots without an attachment take the skin's one named by their setup pose.
    void SetSkin(std::shared_ptr<const Skin> skin);
    const Attachment* GetAttachment(int slot, std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    /// Poses every bone in world space, constraints included.
    void UpdateWorldTransform();

    /// The world position of the root before its own offset; y is up.
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    Color color;

    /// World vertices of `attachment` on `slot`: `count` floats from `start`, as x,y pairs
    /// written `stride` floats apart into `out` at `offset`.
    void ComputeWorldVertices(const Slot& slot, const Attachment& attachment, int start, int count, float* out,
                              int offset, int stride) const;
    /// The box around every visible region and mesh of the current pose.
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };
    Box Bounds(std::vector<float>& scratch) const;

private:
    struct Step {
        enum Kind { BoneStep, IkStep, TransformStep, PathStep } kind;
        int index;
    };
    void UpdateCache();
    void SortBone(Bone* bone);
    void SortReset(std::vector<Bone*>& bones);
    void SortPathAttachment(const Skin* skin, int slot, Bone* slotBone);
    void SortPathAttachment(const Attachment* attachment, Bone* slotBone);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<IkConstraint> ik_;
    std::vector<TransformConstraint> transforms_;
    std::vector<PathConstraint> paths_;
    std::vector<int> drawOrder_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Step> cache_;
};

// Constraint solvers, run in the skeleton's update order.
void ApplyIk(Skeleton& skeleton, IkConstraint& constraint);
void ApplyTransform(TransformConstraint& constraint);
void ApplyPath(Skeleton& skeleton, PathConstraint& constraint);

}  // namespace Platform::Skeleton
