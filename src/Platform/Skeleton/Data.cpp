/*
 * Holds the lookups over loaded skeleton data, the mapping of texture coordinates into the atlas,
 * and the checks made while a skeleton is read. ReadSkeletonData gives a Builder to the binary or
 * JSON reader, then checks every animation before handing the data out. The Builder owns the data
 * under construction, resolves attachments to atlas regions and throws a DataError on counts,
 * indices or sizes that do not fit. Linked meshes must receive their parent's geometry before
 * their texture coordinates can be computed, and LinkMeshes keeps that order. Skins hold plain
 * pointers to attachments that the skeleton data owns.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "Core/Log.h"
#include "Platform/Skeleton/Data.h"
#include "Platform/Skeleton/Reader.h"

namespace Platform::Skeleton {

// Keeps one entry for each pair of slot and name; setting it again replaces the attachment.
void Skin::Set(int slot, std::string_view name, const Attachment* attachment) {
    for (auto& entry : entries_) {
        if (entry.slot == slot && entry.name == name) {
            entry.attachment = attachment;
            return;
        }
    }
    entries_.push_back({slot, std::string(name), attachment});
}

const Attachment* Skin::Get(int slot, std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.slot == slot && entry.name == name) return entry.attachment;
    }
    return nullptr;
}

// Index lists are joined without duplicates. Where both skins fill the same slot and name, the
// attachment from the other skin wins.
void Skin::AddSkin(const Skin& other) {
    auto merge = [](std::vector<int>& into, const std::vector<int>& from) {
        for (int index : from) {
            if (std::find(into.begin(), into.end(), index) == into.end()) into.push_back(index);
        }
    };
    merge(bones, other.bones);
    merge(ik, other.ik);
    merge(transforms, other.transforms);
    merge(paths, other.paths);
    merge(physics, other.physics);
    for (const auto& entry : other.entries_) Set(entry.slot, entry.name, entry.attachment);
}

// Writes eight floats for a region and as many as regionUVs holds for a mesh, so out must have
// that room. Without an atlas region out keeps its contents.
void Attachment::UpdateRegion(const AtlasRegion* r, float* out) const {
    if (!r) return;
    if (kind == AttachmentKind::Region) {
        if (r->degrees == 90) {
            // The corners follow the order of the offsets built in SetRegion. For a region packed
            // at 90 degrees the same corners are shifted round by one.
            float corners[8] = {r->u2, r->v2, r->u, r->v2, r->u, r->v, r->u2, r->v};
            std::copy(corners, corners + 8, out);
        } else {
            float corners[8] = {r->u, r->v2, r->u, r->v, r->u2, r->v, r->u2, r->v2};
            std::copy(corners, corners + 8, out);
        }
        return;
    }
    // Mesh texture coordinates are given over the untrimmed image; map them into the packed rectangle.
    float pageWidth = r->PackedWidth() / std::max(r->u2 - r->u, 1e-9f);
    // The page size is recovered from the packed size and its share of the page: 64 pixels over
    // 0.125 give 512. The lower bound prevents division by zero for an empty span.
    float pageHeight = r->PackedHeight() / std::max(r->v2 - r->v, 1e-9f);
    size_t n = regionUVs.size();
    // In a rotated region u follows the mesh's v, and v runs against the mesh's u, so the original
    // width and height swap places.
    if (r->degrees == 90) {
        float u = r->u - (r->originalHeight - r->offsetY - r->PackedWidth()) / pageWidth;
        float v = r->v - (r->originalWidth - r->offsetX - r->PackedHeight()) / pageHeight;
        float width = r->originalHeight / pageWidth, height = r->originalWidth / pageHeight;
        for (size_t i = 0; i + 1 < n; i += 2) {
            out[i] = u + regionUVs[i + 1] * width;
            out[i + 1] = v + (1 - regionUVs[i]) * height;
        }
        return;
    }
    // Steps back from the packed corner by the trimmed margin, to where the full image would
    // begin. With original height 100, offset 10 and packed height 70, the margin taken off v is
    // 20 pixels.
    float u = r->u - r->offsetX / pageWidth;
    float v = r->v - (r->originalHeight - r->offsetY - r->PackedHeight()) / pageHeight;
    float width = r->originalWidth / pageWidth, height = r->originalHeight / pageHeight;
    for (size_t i = 0; i + 1 < n; i += 2) {
        out[i] = u + regionUVs[i] * width;
        out[i + 1] = v + regionUVs[i + 1] * height;
    }
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : skins) {
        if (skin->Name() == name) return skin.get();
    }
    return nullptr;
}

// The result points into the animations vector and is valid only while that vector is not changed.
// It is null when no name matches.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slotData.size(); ++i) {
        if (slotData[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The order of names matters, since a later skin replaces attachments of an earlier one. An
// unknown name is logged and skipped, so the result may be empty but is not null.
std::shared_ptr<Skin> CombineSkins(const SkeletonData& data, const std::vector<std::string>& names, std::string name) {
    auto combined = std::make_shared<Skin>(std::move(name));
    for (const auto& part : names) {
        if (const Skin* skin = data.FindSkin(part)) {
            combined->AddSkin(*skin);
        } else {
            Core::Log::Error("No skin named \"" + part + "\"");
        }
    }
    return combined;
}

// Turns the first two parts of the version into one number: "4.1.23" gives 4 * 100 + 1 = 401.
// Whatever follows the minor number is ignored.
int CheckVersion(std::string_view version, std::string_view file) {
    int major = 0, minor = 0;
    auto dot = version.find('.');
    auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), major);
    // The major number must reach right up to the first dot, so text such as "4x.1" is refused.
    bool ok = error == std::errc() && dot != std::string_view::npos && end == version.data() + dot;
    if (ok) {
        auto [end2, error2] = std::from_chars(version.data() + dot + 1, version.data() + version.size(), minor);
        // A minor of three digits would pass for another major ("2.108" is not 3.8).
        ok = error2 == std::errc() && minor >= 0 && minor < 100;
    }
    // The file chooses the major, so it must not overflow on the way to being refused.
    const long long code = ok ? major * 100LL + minor : 0;
    if (!ok || (code != 308 && code != 400 && code != 401 && code != 402)) {
        throw DataError(std::string(file) + ": unsupported skeleton version \"" + std::string(version) +
                        "\" (3.8, 4.0, 4.1 and 4.2 are read)");
    }
    return static_cast<int>(code);
}

std::shared_ptr<const SkeletonData> ReadSkeletonData(std::string_view bytes, bool binary,
                                                     std::shared_ptr<const Atlas> atlas, std::string_view file) {
    Detail::Builder builder(std::move(atlas), file);
    try {
        auto data = binary ? Detail::ReadBinary(bytes, builder) : Detail::ReadJson(bytes, builder);
        // Runs once the reader is done, as the checks compare keys with the finished attachments
        // and slots.
        for (const auto& animation : data->animations) builder.CheckAnimation(animation);
        return data;
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        throw DataError(std::string(file) + ": " + error.what());
    }
}

namespace Detail {

Builder::Builder(std::shared_ptr<const Atlas> atlas, std::string_view file) : atlas_(std::move(atlas)), file_(file) {
    data->atlas = atlas_;
}

void Builder::Fail(std::string_view what) const { throw DataError(file_ + ": " + std::string(what)); }

// Takes the wide type so that a value from the file is compared before it is narrowed. Callers can
// use the result as an index without another test.
int Builder::Check(long long index, size_t size, std::string_view what) const {
    if (index < 0 || index >= static_cast<long long>(size)) {
        Fail(std::string(what) + " index " + std::to_string(index) + " out of range");
    }
    return static_cast<int>(index);
}

int Builder::Count(long long count, std::string_view what) const {
    if (count < 0 || count > kMaxCount) Fail("implausible " + std::string(what) + " count " + std::to_string(count));
    return static_cast<int>(count);
}

// Adds to a total kept across calls, so many small timelines are limited just like one large one.
// A negative amount counts as zero and cannot win back room.
void Builder::Spend(long long values) {
    spent_ += std::max(values, 0LL);
    if (spent_ > kMaxKeyedValues) Fail("animations hold implausibly many keyed values");
}

void Builder::CheckBoneCount(size_t count) const {
    if (count > static_cast<size_t>(kMaxBones)) Fail("implausible bone count " + std::to_string(count));
}

int Builder::Bone(std::string_view name) const { return FindIn(data->bones, name, "bone"); }
int Builder::Slot(std::string_view name) const { return FindIn(data->slotData, name, "slot"); }

// The vector holds pointers, so the returned reference stays valid while more attachments are
// added.
Attachment& Builder::NewAttachment(AttachmentKind kind, std::string name) {
    data->attachments.push_back(std::make_unique<Attachment>());
    auto& attachment = *data->attachments.back();
    attachment.kind = kind;
    attachment.name = std::move(name);
    return attachment;
}

// For a mesh, regionUVs must be filled in beforehand, because the final coordinates are computed
// from them here. Kinds other than region and mesh are left alone.
void Builder::SetRegion(Attachment& a) {
    if (a.kind != AttachmentKind::Region && a.kind != AttachmentKind::Mesh) return;
    auto find = [&](const std::string& name) -> const AtlasRegion* {
        const AtlasRegion* region = atlas_ ? atlas_->Find(name) : nullptr;
        // A missing region is an error in the log, not a failure, and each name is reported once.
        if (!region && missing_.insert(name).second) Core::Log::Error(file_ + ": the atlas has no region " + name);
        return region;
    };
    if (a.sequence) {
        auto& sequence = *a.sequence;
        Count(sequence.count, "sequence");
        if (sequence.digits > 16) Fail("implausible sequence digits");
        // The total runs over all attachments, so the limit holds for the skeleton and not just
        // for one sequence.
        sequenceFrames_ += sequence.count;
        if (sequenceFrames_ > kMaxSequenceFrames) Fail("sequences hold implausibly many frames");
        for (int i = 0; i < sequence.count; ++i) {
            // The file chooses the start, so the frame numbers are counted in a wider type.
            std::string number = std::to_string(static_cast<long long>(sequence.start) + i);
            // Pads with zeros to the requested width: frame 7 with three digits becomes "007".
            if (static_cast<int>(number.size()) < sequence.digits)
                number.insert(0, sequence.digits - number.size(), '0');
            // A missing frame is stored as null, which keeps the later frames at their own index.
            sequence.regions.push_back(find(a.path + number));
        }
        int setup = std::clamp(sequence.setupIndex, 0, std::max(sequence.count - 1, 0));
        a.region = sequence.regions.empty() ? nullptr : sequence.regions[setup];
    } else {
        a.region = find(a.path);
    }
    if (a.kind == AttachmentKind::Region) {
        const AtlasRegion* r = a.region;
        // Without an atlas region the attachment's own size stands in, so the corners still get
        // usable positions.
        float regionWidth = r ? static_cast<float>(r->width) : a.width;
        float regionHeight = r ? static_cast<float>(r->height) : a.height;
        float originalWidth = r ? r->originalWidth : a.width, originalHeight = r ? r->originalHeight : a.height;
        float offsetX = r ? r->offsetX : 0, offsetY = r ? r->offsetY : 0;
        // Units per image pixel: a width of 200 over an original width of 100 gives 2 at scale 1.
        // A trim of 10 pixels on the left then moves the edge from -100 to -80.
        float regionScaleX = originalWidth != 0 ? a.width / originalWidth * a.scaleX : 0;
        float regionScaleY = originalHeight != 0 ? a.height / originalHeight * a.scaleY : 0;
        float localX = -a.width / 2 * a.scaleX + offsetX * regionScaleX;
        float localY = -a.height / 2 * a.scaleY + offsetY * regionScaleY;
        float localX2 = localX + regionWidth * regionScaleX, localY2 = localY + regionHeight * regionScaleY;
        float radians = a.rotation * std::numbers::pi_v<float> / 180;
        float cos = std::cos(radians), sin = std::sin(radians);
        float lxc = localX * cos + a.x, lxs = localX * sin, lyc = localY * cos + a.y, lys = localY * sin;
        float lx2c = localX2 * cos + a.x, lx2s = localX2 * sin, ly2c = localY2 * cos + a.y, ly2s = localY2 * sin;
        float offset[8] = {lxc - lys,   lyc + lxs,   lxc - ly2s, ly2c + lxs,
                           lx2c - ly2s, ly2c + lx2s, lx2c - lys, lyc + lx2s};
        std::copy(offset, offset + 8, a.offset);
        a.UpdateRegion(a.region, a.uvs);
    } else {
        // Sized before the call, because UpdateRegion writes through a bare pointer. Without a
        // region the coordinates stay zero.
        a.meshUVs.assign(a.regionUVs.size(), 0.0f);
        a.UpdateRegion(a.region, a.meshUVs.data());
    }
}

// A weighted vertex is stored in bones as a count followed by that many bone indices, with three
// floats in vertices for each index. One vertex on two bones takes three entries in bones, six
// floats in vertices and two world floats.
void Builder::CheckVertices(const Attachment& a) const {
    if (!a.Weighted()) {
        if (static_cast<int>(a.vertices.size()) != a.worldVerticesLength) Fail(a.name + ": vertex count mismatch");
        return;
    }
    size_t entries = 0;
    int vertices = 0;
    for (size_t i = 0; i < a.bones.size();) {
        int count = Count(a.bones[i++], "vertex bone");
        // Must come before the inner loop, which would otherwise read past the end of the list.
        if (i + count > a.bones.size()) Fail(a.name + ": weighted vertices cut short");
        for (int j = 0; j < count; ++j) Check(a.bones[i++], data->bones.size(), a.name + ": bone");
        entries += count;
        ++vertices;
    }
    if (vertices * 2 != a.worldVerticesLength || entries * 3 != a.vertices.size()) {
        Fail(a.name + ": weighted vertex count mismatch");
    }
}

void Builder::CheckMesh(const Attachment& mesh) const {
    CheckVertices(mesh);
    if (static_cast<int>(mesh.regionUVs.size()) != mesh.worldVerticesLength) Fail(mesh.name + ": uv count mismatch");
    if (mesh.triangles.size() % 3 != 0) Fail(mesh.name + ": triangle list is not made of triangles");
    // Two world floats make one vertex, so half the length is the limit for an index.
    for (auto index : mesh.triangles) Check(index, mesh.worldVerticesLength / 2, mesh.name + ": triangle vertex");
}

// Copies the geometry of the parent mesh, found under the same slot, into each linked mesh. An
// empty skin name means the default skin.
void Builder::LinkMeshes() {
    for (auto& linked : linkedMeshes) {
        const Skin* skin = linked.skin.empty() ? data->defaultSkin : data->FindSkin(linked.skin);
        if (!skin) Fail("skin not found: " + linked.skin);
        const Attachment* parent = skin->Get(linked.slot, linked.parent);
        if (!parent || parent->kind != AttachmentKind::Mesh) Fail("parent mesh not found: " + linked.parent);
        Attachment& mesh = *linked.mesh;
        // Decides whose deform keys the mesh answers to: those of the parent's timeline attachment
        // or its own.
        mesh.timelineAttachment = linked.inheritTimelines ? parent->timelineAttachment : &mesh;
        mesh.bones = parent->bones;
        mesh.vertices = parent->vertices;
        mesh.worldVerticesLength = parent->worldVerticesLength;
        mesh.regionUVs = parent->regionUVs;
        mesh.triangles = parent->triangles;
        mesh.hullLength = parent->hullLength;
        // Comes last because it computes the mesh's coordinates from the regionUVs just copied.
        SetRegion(mesh);
    }
}

// A weighted entry holds three floats, of which two can be deformed: 12 floats give a length of 8.
int Builder::DeformLength(const Attachment& a) const {
    return a.Weighted() ? static_cast<int>(a.vertices.size() / 3 * 2) : static_cast<int>(a.vertices.size());
}

// Deform keys must match their attachment's length exactly. A draw order may be empty, but
// otherwise needs one entry per slot.
void Builder::CheckAnimation(const Animation& animation) const {
    for (const auto& t : animation.timelines) {
        if (t.kind == TimelineKind::Deform) {
            int length = DeformLength(*t.attachment);
            for (const auto& deform : t.deforms) {
                if (static_cast<int>(deform.size()) != length) Fail(animation.name + ": deform key of wrong length");
            }
        }
        if (t.kind == TimelineKind::DrawOrder) {
            for (const auto& order : t.drawOrders) {
                if (!order.empty() && order.size() != data->slotData.size()) Fail(animation.name + ": bad draw order");
            }
        }
    }
}

}  // namespace Detail
}  // namespace Platform::Skeleton
