// A posed skeleton: its bones, slots and constraints in update order, setup poses,
// skins, and the world vertices and bounds of what it shows.
#include "Platform/Skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

namespace Platform::Skeleton {

// Deform values survive a swap only when both attachments share a timelineAttachment, because then
// the same keys fit both. Setting the attachment already shown returns early and so keeps both
// deform and sequenceIndex.
void Slot::SetAttachment(const Attachment* next) {
    if (attachment == next) return;
    if (!next || !attachment || next->timelineAttachment != attachment->timelineAttachment) deform.clear();
    attachment = next;
    sequenceIndex = -1;
}

// Builds the instance from shared data, turning indices into pointers. World transforms are not
// computed here, so a caller must run UpdateWorldTransform before reading them.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    const auto& d = *data_;
    // Sized once, before any pointer is taken: parents, children, slots and constraints point into
    // this vector, and a later resize would leave them dangling.
    bones_.resize(d.bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &d.bones[i];
        // A negative parent index marks a root, whose parent pointer stays null.
        if (d.bones[i].parent >= 0) {
            bones_[i].parent = &bones_[d.bones[i].parent];
            bones_[i].parent->children.push_back(&bones_[i]);
        }
    }
    slots_.resize(d.slotData.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &d.slotData[i];
        slots_[i].bone = &bones_[d.slotData[i].bone];
    }
    auto boneList = [&](const std::vector<int>& indices) {
        std::vector<Bone*> list;
        for (int index : indices) list.push_back(&bones_[index]);
        return list;
    };
    for (const auto& c : d.ik) ik_.push_back({&c, boneList(c.bones), &bones_[c.target]});
    for (const auto& c : d.transforms) transforms_.push_back({&c, boneList(c.bones), &bones_[c.target]});
    for (const auto& c : d.paths) {
        PathConstraint constraint;
        constraint.data = &c;
        constraint.bones = boneList(c.bones);
        constraint.target = &slots_[c.target];
        paths_.push_back(std::move(constraint));
    }
    UpdateCache();
    SetToSetupPose();
}

// A slot that already shows an attachment keeps it, even if the new skin has one of the same name;
// SetSlotsToSetupPose looks every slot up again. A null skin changes no slot.
void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    if (skin == skin_) return;
    if (skin) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            const auto& name = slots_[i].data->attachment;
            if (slots_[i].attachment || name.empty()) continue;
            if (const auto* attachment = skin->Get(static_cast<int>(i), name)) slots_[i].SetAttachment(attachment);
        }
    }
    skin_ = std::move(skin);
    // The skin decides which skin-only bones and constraints are active, so the update order has
    // to be rebuilt after skin_ is replaced.
    UpdateCache();
}

// Returns null for an empty name, and when neither skin has the name for this slot.
const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_) {
        if (const auto* attachment = skin_->Get(slot, name)) return attachment;
    }
    return data_->defaultSkin ? data_->defaultSkin->Get(slot, name) : nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Resets local poses and constraint settings only. Applied and world transforms keep their old
// values until the next UpdateWorldTransform.
void Skeleton::SetBonesToSetupPose() {
    for (auto& bone : bones_) {
        const auto& d = *bone.data;
        bone.x = d.x, bone.y = d.y, bone.rotation = d.rotation, bone.scaleX = d.scaleX, bone.scaleY = d.scaleY;
        bone.shearX = d.shearX, bone.shearY = d.shearY, bone.inherit = d.inherit;
    }
    for (auto& c : ik_) {
        c.mix = c.data->mix, c.softness = c.data->softness, c.bendDirection = c.data->bendDirection;
        c.compress = c.data->compress, c.stretch = c.data->stretch;
    }
    for (auto& c : transforms_) {
        const auto& d = *c.data;
        c.mixRotate = d.mixRotate, c.mixX = d.mixX, c.mixY = d.mixY, c.mixScaleX = d.mixScaleX;
        c.mixScaleY = d.mixScaleY, c.mixShearY = d.mixShearY;
    }
    for (auto& c : paths_) {
        const auto& d = *c.data;
        c.position = d.position, c.spacing = d.spacing, c.mixRotate = d.mixRotate, c.mixX = d.mixX, c.mixY = d.mixY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        auto& slot = slots_[i];
        drawOrder_[i] = static_cast<int>(i);
        slot.color = slot.data->color;
        slot.hasDark = slot.data->dark.has_value();
        slot.dark = slot.data->dark.value_or(Color{0, 0, 0, 1});
        // Looked up through GetAttachment, so the current skin wins over the default one. An empty
        // or unknown name leaves the slot without an attachment.
        slot.SetAttachment(GetAttachment(static_cast<int>(i), slot.data->attachment));
        // Cleared here as well, because SetAttachment keeps the deform when the attachment is
        // unchanged or shares its timelines.
        slot.deform.clear();
        slot.sequenceIndex = -1;
    }
}

// Appends a bone after its ancestors, once per mark. In a chain 0, 1, 2, sorting bone 2 appends 0,
// 1, 2, and sorting bone 1 afterwards appends nothing. The index comes from the bone's position in
// bones_.
void Skeleton::SortBone(Bone* bone) {
    if (bone->sorted) return;
    if (bone->parent) SortBone(bone->parent);
    bone->sorted = true;
    cache_.push_back({Step::BoneStep, static_cast<int>(bone - bones_.data())});
}

// Unmarks bones below a constrained one so that they are appended again after the constraint; a
// bone can therefore be in the cache more than once. Inactive bones keep their mark, which is what
// keeps them out of the cache.
void Skeleton::SortReset(std::vector<Bone*>& bones) {
    for (auto* bone : bones) {
        if (!bone->active) continue;
        if (bone->sorted) SortReset(bone->children);
        bone->sorted = false;
    }
}

// Covers every path the skin holds for the slot, not just the one shown, because swapping a slot's
// attachment does not rebuild the cache.
void Skeleton::SortPathAttachment(const Skin* skin, int slot, Bone* slotBone) {
    for (const auto& entry : skin->Entries()) {
        if (entry.slot == slot) SortPathAttachment(entry.attachment, slotBone);
    }
}

// An unweighted path moves with its slot's bone alone. A weighted one lists, per vertex, a bone
// count and then that many indices: {2, 4, 7, 1, 5} sorts bones 4 and 7, then 5.
void Skeleton::SortPathAttachment(const Attachment* attachment, Bone* slotBone) {
    if (!attachment || attachment->kind != AttachmentKind::Path) return;
    if (!attachment->Weighted()) {
        SortBone(slotBone);
        return;
    }
    const auto& bones = attachment->bones;
    for (size_t i = 0; i < bones.size();) {
        int count = bones[i++];
        for (int end = static_cast<int>(i) + count; static_cast<int>(i) < end; ++i) SortBone(&bones_[bones[i]]);
    }
}

// Works out the order in which UpdateWorldTransform runs bones and constraints. Take root 0, arm 1
// and 2, hand 3 below 2, and target 4 below the root, with a two-bone IK on 1 and 2: the result is
// 0, 4, 1, 2, IK, 3. The hand comes last, so it follows the solved arm.
void Skeleton::UpdateCache() {
    cache_.clear();
    // A constraint that needs a skin runs only while the skin in use names it; without a skin it never runs.
    auto inSkin = [&](std::vector<int> Skin::*list, int index) {
        if (!skin_) return false;
        const auto& named = (*skin_).*list;
        return std::find(named.begin(), named.end(), index) != named.end();
    };
    for (size_t i = 0; i < bones_.size(); ++i) {
        auto& bone = bones_[i];
        // A skin-only bone starts out marked as sorted, so SortBone passes over it unless the skin
        // below activates it.
        bone.sorted = bone.data->skinRequired;
        bone.active = !bone.sorted;
    }
    if (skin_) {
        for (int index : skin_->bones) {
            // Ancestors are activated too, since a bone's world transform builds on its parent's.
            for (Bone* bone = &bones_[index]; bone; bone = bone->parent) {
                bone->sorted = false;
                bone->active = true;
            }
        }
    }
    // Constraints run in the order the editor gave them, each after the bones it reads.
    struct Pending {
        int order;
        Step step;
    };
    std::vector<Pending> pending;
    for (size_t i = 0; i < ik_.size(); ++i) pending.push_back({ik_[i].data->order, {Step::IkStep, int(i)}});
    for (size_t i = 0; i < transforms_.size(); ++i)
        pending.push_back({transforms_[i].data->order, {Step::TransformStep, int(i)}});
    for (size_t i = 0; i < paths_.size(); ++i) pending.push_back({paths_[i].data->order, {Step::PathStep, int(i)}});
    // The sort is stable, so constraints with equal order run IK first, then transform, then path,
    // as they were pushed.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& l, const auto& r) { return l.order < r.order; });
    for (const auto& p : pending) {
        int i = p.step.index;
        switch (p.step.kind) {
            case Step::IkStep: {
                auto& c = ik_[i];
                c.active = c.target->active && (!c.data->skinRequired || inSkin(&Skin::ik, i));
                // One inactive bone switches the whole IK constraint off; it then gets no step in
                // the cache.
                for (auto* bone : c.bones) c.active = c.active && bone->active;
                if (!c.active) break;
                SortBone(c.target);
                Bone* parent = c.bones.front();
                SortBone(parent);
                if (c.bones.size() == 1) {
                    cache_.push_back(p.step);
                    SortReset(parent->children);
                } else {
                    Bone* child = c.bones.back();
                    SortBone(child);
                    cache_.push_back(p.step);
                    SortReset(parent->children);
                    // The reset above also unmarked this child. Marking it again spares it a
                    // second BoneStep after the constraint, while its own descendants stay
                    // unmarked and are appended later.
                    child->sorted = true;
                }
                break;
            }
            case Step::TransformStep: {
                auto& c = transforms_[i];
                c.active = c.target->active && (!c.data->skinRequired || inSkin(&Skin::transforms, i));
                if (!c.active) break;
                SortBone(c.target);
                for (auto* bone : c.bones) {
                    // SortBone returns at once for a marked bone without looking at its parent,
                    // which an earlier constraint may have unmarked. A local constraint therefore
                    // asks for the parent separately.
                    if (c.data->local && bone->parent) SortBone(bone->parent);
                    SortBone(bone);
                }
                cache_.push_back(p.step);
                for (auto* bone : c.bones) SortReset(bone->children);
                // A second loop, because one constrained bone may lie below another: with child
                // before parent in the list, resetting the parent's children would undo a mark set
                // on the child in the same loop.
                for (auto* bone : c.bones) bone->sorted = true;
                break;
            }
            case Step::PathStep: {
                auto& c = paths_[i];
                // The target is a slot, so its bone decides whether the path can run.
                c.active = c.target->bone->active && (!c.data->skinRequired || inSkin(&Skin::paths, i));
                if (!c.active) break;
                int slot = c.data->target;
                Bone* slotBone = c.target->bone;
                if (skin_) SortPathAttachment(skin_.get(), slot, slotBone);
                if (data_->defaultSkin && data_->defaultSkin != skin_.get())
                    SortPathAttachment(data_->defaultSkin, slot, slotBone);
                // The attachment now on the slot may come from neither skin. Bones already sorted
                // through the skins are not added twice.
                SortPathAttachment(c.target->attachment, slotBone);
                for (auto* bone : c.bones) SortBone(bone);
                cache_.push_back(p.step);
                for (auto* bone : c.bones) SortReset(bone->children);
                for (auto* bone : c.bones) bone->sorted = true;
                break;
            }
            case Step::BoneStep:
                break;
        }
    }
    // Appends what is still unmarked: bones no constraint needed and those reset by one.
    for (auto& bone : bones_) SortBone(&bone);
}

// Runs the cached order. Changes to local poses, constraint settings or the skeleton's placement
// show only after this call.
void Skeleton::UpdateWorldTransform() {
    for (auto& bone : bones_) {
        // Every pass starts again from the local pose, so changes that constraints made to the
        // applied pose do not build up from frame to frame.
        bone.ax = bone.x, bone.ay = bone.y, bone.arotation = bone.rotation, bone.ascaleX = bone.scaleX;
        bone.ascaleY = bone.scaleY, bone.ashearX = bone.shearX, bone.ashearY = bone.shearY;
    }
    for (const auto& step : cache_) {
        switch (step.kind) {
            case Step::BoneStep: {
                auto& bone = bones_[step.index];
                // Uses the applied pose, not the local one, so a bone that is listed again after a
                // constraint keeps what the constraint wrote there.
                bone.UpdateWorldTransform(bone.ax, bone.ay, bone.arotation, bone.ascaleX, bone.ascaleY, bone.ashearX,
                                          bone.ashearY);
                if (!bone.parent) {
                    // The skeleton's own placement and flip apply to the root alone; children inherit it.
                    bone.a *= scaleX, bone.b *= scaleX, bone.c *= scaleY, bone.d *= scaleY;
                    // Flip first, then offset: with scaleX -1 and x 100, a root at 20 lands at 80.
                    bone.worldX = bone.worldX * scaleX + x;
                    bone.worldY = bone.worldY * scaleY + y;
                }
                break;
            }
            case Step::IkStep:
                ApplyIk(*this, ik_[step.index]);
                break;
            case Step::TransformStep:
                ApplyTransform(transforms_[step.index]);
                break;
            case Step::PathStep:
                ApplyPath(*this, paths_[step.index]);
                break;
        }
    }
}

// Here `start` and `count` are even, as they count floats of x,y pairs. With count 8, offset 2 and
// stride 5, four pairs are written at 2, 7, 12 and 17, so `out` needs room up to index 18. The
// bones' world transforms must be up to date.
void Skeleton::ComputeWorldVertices(const Slot& slot, const Attachment& attachment, int start, int count, float* out,
                                    int offset, int stride) const {
    int end = offset + (count >> 1) * stride;
    const auto& deform = slot.deform;
    const float* vertices = attachment.vertices.data();
    if (!attachment.Weighted()) {
        // For unweighted vertices the deform holds whole positions and replaces the originals; for
        // weighted ones, below, it holds offsets that are added.
        if (!deform.empty()) vertices = deform.data();
        const Bone& bone = *slot.bone;
        for (int v = start, w = offset; w < end; v += 2, w += stride) {
            float vx = vertices[v], vy = vertices[v + 1];
            out[w] = vx * bone.a + vy * bone.b + bone.worldX;
            out[w + 1] = vx * bone.c + vy * bone.d + bone.worldY;
        }
        return;
    }
    const auto& bones = attachment.bones;
    int v = 0, skip = 0;
    // Vertices have differing numbers of bones, so the start can only be found by walking from the
    // front. With bones {2, 4, 7, 1, 5} and start 2, v becomes 3 and skip 2, so reading begins at
    // vertices[6] and deform[4].
    for (int i = 0; i < start; i += 2) {
        int n = bones[v];
        v += n + 1;
        skip += n;
    }
    bool deformed = !deform.empty();
    for (int w = offset, b = skip * 3, f = skip << 1; w < end; w += stride) {
        float wx = 0, wy = 0;
        int n = bones[v++];
        // From here n is the index just past this vertex's bones, no longer their count.
        n += v;
        for (; v < n; ++v, b += 3, f += 2) {
            const Bone& bone = bones_[bones[v]];
            // Each bone of a vertex has its own x, y in that bone's space and a weight, hence
            // steps of three here and two in the deform. Weights are summed as stored, without
            // normalising.
            float vx = vertices[b], vy = vertices[b + 1], weight = vertices[b + 2];
            if (deformed) vx += deform[f], vy += deform[f + 1];
            wx += (vx * bone.a + vy * bone.b + bone.worldX) * weight;
            wy += (vx * bone.c + vy * bone.d + bone.worldY) * weight;
        }
        out[w] = wx;
        out[w + 1] = wy;
    }
}

// Only regions and meshes on active bones count; other attachment kinds leave the box as it is.
// The caller's scratch buffer can be passed again to reuse its memory.
Skeleton::Box Skeleton::Bounds(std::vector<float>& scratch) const {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (int index : drawOrder_) {
        const auto& slot = slots_[index];
        if (!slot.bone->active || !slot.attachment) continue;
        const auto& attachment = *slot.attachment;
        int count = 0;
        if (attachment.kind == AttachmentKind::Region) {
            // Four corners as x,y pairs, placed by the slot's bone alone.
            count = 8;
            scratch.resize(8);
            const Bone& bone = *slot.bone;
            for (int i = 0; i < 8; i += 2) {
                bone.LocalToWorld(attachment.offset[i], attachment.offset[i + 1], scratch[i], scratch[i + 1]);
            }
        } else if (attachment.kind == AttachmentKind::Mesh) {
            count = attachment.worldVerticesLength;
            scratch.resize(count);
            ComputeWorldVertices(slot, attachment, 0, count, scratch.data(), 0, 2);
        }
        for (int i = 0; i < count; i += 2) {
            minX = std::min(minX, scratch[i]), maxX = std::max(maxX, scratch[i]);
            minY = std::min(minY, scratch[i + 1]), maxY = std::max(maxY, scratch[i + 1]);
        }
    }
    // The limits start out inverted, so they are still inverted if no vertex was met, and the
    // result is a zero box at the origin. Corners spanning x -1 to 3 and y 0 to 2 give {-1, 0, 4,
    // 2}.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Platform::Skeleton
