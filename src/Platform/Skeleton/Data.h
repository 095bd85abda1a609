#pragma once
// Skeleton data: the read-only model that the JSON and the binary reader both
// build, shared by every Skeleton posed from it. Every index in it has been
// checked against the list it names when it was read, so posing never checks again.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Skeleton/Animation.h"
#include "Platform/Skeleton/Atlas.h"

namespace Platform::Skeleton {

/// Raised by the readers. The message names the file and what was wrong with it.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

enum class Inherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };
enum class BlendMode { Normal, Additive, Multiply, Screen };
enum class PositionMode { Fixed, Percent };
enum class SpacingMode { Length, Fixed, Percent, Proportional };
enum class RotateMode { Tangent, Chain, ChainScale };

struct BoneData {
    std::string name;
    int parent = -1;
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
    bool skinRequired = false;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::optional<Color> dark;
    std::string attachment;  // empty: none in the setup pose
    BlendMode blend = BlendMode::Normal;
};

struct IkData {
    std::string name;
    int order = 0;
    bool skinRequired = false;
    std::vector<int> bones;  // one or two
    int target = 0;
    float mix = 1, softness = 0;
    int bendDirection = 1;
    bool compress = false, stretch = false, uniform = false;
};

struct TransformData {
    std::string name;
    int order = 0;
    bool skinRequired = false;
    std::vector<int> bones;
    int target = 0;
    bool local = false, relative = false;
    float offsetRotation = 0, offsetX = 0, offsetY = 0, offsetScaleX = 0, offsetScaleY = 0, offsetShearY = 0;
    float mixRotate = 1, mixX = 1, mixY = 1, mixScaleX = 1, mixScaleY = 1, mixShearY = 1;
};

struct PathData {
    std::string name;
    int order = 0;
    bool skinRequired = false;
    std::vector<int> bones;
    int target = 0;  // a slot
    PositionMode positionMode = PositionMode::Percent;
    SpacingMode spacingMode = SpacingMode::Length;
    RotateMode rotateMode = RotateMode::Tangent;
    float offsetRotation = 0, position = 0, spacing = 0, mixRotate = 1, mixX = 1, mixY = 1;
};

/// Physics constraints are read so that files holding them load, and take part in
/// no pose: their bones keep the pose their other timelines give.
struct PhysicsData {
    std::string name;
    int order = 0;
    int bone = 0;
    bool skinRequired = false;
};

enum class AttachmentKind { Region, Mesh, BoundingBox, Path, Point, Clipping };

/// A run of numbered regions shown one after another in place of one region.
struct Sequence {
    int count = 0, start = 0, digits = 0, setupIndex = 0;
    std::vector<const AtlasRegion*> regions;
};

/// One attachment of any kind; the fields of the other kinds stay empty.
struct Attachment {
    AttachmentKind kind = AttachmentKind::Region;
    std::string name, path;
    Color color;
    std::optional<Sequence> sequence;
    const AtlasRegion* region = nullptr;

    // Region: its quad around the bone, and the texture corners.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    float offset[8] = {};
    float uvs[8] = {};

    // Vertex attachments. Unweighted: x,y pairs. Weighted: `bones` holds, per vertex,
    // a count and that many bone indices; `vertices` holds x,y,weight per entry.
    std::vector<int> bones;
    std::vector<float> vertices;
    int worldVerticesLength = 0;
    /// The attachment whose deform and sequence keys apply to this one (itself, or a linked mesh's parent).
    const Attachment* timelineAttachment = this;

    // Mesh.
    std::vector<float> regionUVs, meshUVs;
    std::vector<unsigned short> triangles;
    int hullLength = 0;

    // Path.
    bool closed = false, constantSpeed = true;
    std::vector<float> lengths;

    // Clipping: the last slot it clips.
    int endSlot = -1;

    bool Weighted() const { return !bones.empty(); }
    /// Texture coordinates for `uvRegion`: the region's four corners, or the mesh's per-vertex pairs.
    void UpdateRegion(const AtlasRegion* uvRegion, float* out) const;
};

/// Attachments by slot and name, and the bones and constraints that need this skin.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    void Set(int slot, std::string_view name, const Attachment* attachment);
    const Attachment* Get(int slot, std::string_view name) const;
    /// Adds every attachment, bone and constraint of `other`; an entry of `other` replaces one of the same name.
    void AddSkin(const Skin& other);

    struct Entry {
        int slot;
        std::string name;
        const Attachment* attachment;
    };
    const std::vector<Entry>& Entries() const { return entries_; }

    std::vector<int> bones, ik, transforms, paths, physics;

private:
    std::string name_;
    std::vector<Entry> entries_;
};

struct EventData {
    std::string name, text, audio;
    int intValue = 0;
    float floatValue = 0, volume = 1, balance = 0;
};

class SkeletonData {
public:
    std::string version;
    /// The bounds of the setup pose as the editor stated them.
    float x = 0, y = 0, width = 0, height = 0;

    std::vector<BoneData> bones;
    std::vector<SlotData> slotData;
    std::vector<IkData> ik;
    std::vector<TransformData> transforms;
    std::vector<PathData> paths;
    std::vector<PhysicsData> physics;
    std::vector<std::unique_ptr<Skin>> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<EventData> events;
    std::vector<Animation> animations;
    /// Every attachment of every skin; skins point into it.
    std::vector<std::unique_ptr<Attachment>> attachments;
    std::shared_ptr<const Atlas> atlas;

    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
};

/// A new skin named `name` holding, in order, the skins of `data` named in `names`.
/// A name the data lacks is skipped with an error line.
std::shared_ptr<Skin> CombineSkins(const SkeletonData& data, const std::vector<std::string>& names,
                                   std::string name = "skins");

/// Reads skeleton data from JSON or, when `binary` is set, the binary export; `file`
/// names the source in errors. Regions are looked up in `atlas`; a region that the
/// atlas lacks leaves its attachment without texture (logged once per name).
/// Fails with DataError.
std::shared_ptr<const SkeletonData> ReadSkeletonData(std::string_view bytes, bool binary,
                                                     std::shared_ptr<const Atlas> atlas, std::string_view file);

/// The export version that a file states, as major*100 + minor (3.8 gives 308).
/// Fails with DataError when the version is not one this reader knows.
int CheckVersion(std::string_view version, std::string_view file);

}  // namespace Platform::Skeleton
