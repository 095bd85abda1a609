// Skeleton data from the editor's binary export. Numbers are big-endian; counts
// and indices are variable-length integers and are checked against what they name.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Platform/Skeleton/Reader.h"

namespace Platform::Skeleton::Detail {
namespace {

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

constexpr int kCurveStepped = 1, kCurveBezier = 2;

class BinaryReader {
public:
    BinaryReader(std::string_view bytes, Builder& builder) : in_(bytes, builder), b_(builder), data_(*builder.data) {}

    void Read() {
        ReadHeader();
        int v = b_.version;
        data_.x = in_.Float(), data_.y = in_.Float(), data_.width = in_.Float(), data_.height = in_.Float();
        if (v >= 402) in_.Float();  // reference scale, for physics
        nonessential_ = in_.Bool();
        if (nonessential_) {
            in_.Float();  // frames per second
            in_.String();
            in_.String();
        }
        int stringCount = in_.Count("text");
        for (int i = 0; i < stringCount; ++i) in_.strings.push_back(in_.String());

        int boneCount = in_.Count("bone");
        b_.CheckBoneCount(boneCount);
        for (int i = 0; i < boneCount; ++i) {
            BoneData bone;
            bone.name = in_.String();
            if (i > 0) bone.parent = in_.Index(i, "parent bone");
            bone.rotation = in_.Float(), bone.x = in_.Float(), bone.y = in_.Float();
            bone.scaleX = in_.Float(), bone.scaleY = in_.Float(), bone.shearX = in_.Float(), bone.shearY = in_.Float();
            bone.length = in_.Float();
            bone.inherit = static_cast<Inherit>(in_.Index(5, "inherit mode"));
            bone.skinRequired = in_.Bool();
            if (nonessential_) {
                in_.Int();  // colour
                if (v >= 402) {
                    in_.String();  // icon
                    in_.Bool();    // visible
                }
            }
            data_.bones.push_back(std::move(bone));
        }

        int slotCount = in_.Count("slot");
        for (int i = 0; i < slotCount; ++i) {
            SlotData slot;
            slot.name = in_.String();
            slot.bone = in_.Index(data_.bones.size(), "slot bone");
            slot.color = in_.ColorInt();
            int32_t dark = in_.Int();
            if (dark != -1) {
                auto d = static_cast<uint32_t>(dark);
                slot.dark = Color{((d >> 16) & 0xFF) / 255.0f, ((d >> 8) & 0xFF) / 255.0f, (d & 0xFF) / 255.0f, 1};
            }
            slot.attachment = in_.StringRef();
            slot.blend = static_cast<BlendMode>(in_.Index(4, "blend mode"));
            if (v >= 402 && nonessential_) in_.Bool();  // visible
            data_.slotData.push_back(std::move(slot));
        }

        ReadIk();
        ReadTransforms();
        ReadPaths();
        if (v >= 402) ReadPhysics();

        if (auto skin = ReadSkin(true)) data_.skins.push_back(std::move(skin));
        int skinCount = in_.Count("skin");
        for (int i = 0; i < skinCount; ++i) data_.skins.push_back(ReadSkin(false));
        data_.defaultSkin = data_.FindSkin("default");
        for (auto& linked : pendingLinks_) {
            linked.link.skin =
                linked.skinIndex < 0
                    ? std::string()
                    : data_.skins[b_.Check(linked.skinIndex, data_.skins.size(), "linked mesh skin")]->Name();
            b_.linkedMeshes.push_back(linked.link);
        }
        b_.LinkMeshes();

        int eventCount = in_.Count("event");
        for (int i = 0; i < eventCount; ++i) {
            EventData event;
            event.name = v >= 402 ? in_.String() : in_.StringRef();
            event.intValue = in_.VarInt(false);
            event.floatValue = in_.Float();
            event.text = in_.String();
            event.audio = in_.String();
            if (!event.audio.empty()) {
                event.volume = in_.Float();
                event.balance = in_.Float();
            }
            data_.events.push_back(std::move(event));
        }

        int animationCount = in_.Count("animation");
        for (int i = 0; i < animationCount; ++i) ReadAnimation(in_.String());
        if (!in_.AtEnd()) b_.Fail("unexpected bytes after the last animation");
    }

private:
    void ReadHeader() {
        // 3.8 writes its hash as a text; later versions as eight bytes.
        std::string version;
        in_.Seek(8);
        size_t save = in_.Position();
        bool modern = false;
        try {
            version = in_.String();
            modern = version.size() >= 3 && version[0] == '4' && version[1] == '.';
        } catch (const DataError&) {
        }
        if (!modern) {
            in_.Seek(0);
            (void)save;
            in_.String();
            version = in_.String();
        }
        data_.version = version;
        b_.version = CheckVersion(version, b_.File());
        if (modern != (b_.version >= 400)) b_.Fail("unsupported skeleton version \"" + version + "\"");
    }

    std::vector<int> BoneList() {
        int count = in_.Count("bone");
        std::vector<int> bones;
        for (int i = 0; i < count; ++i) bones.push_back(in_.Index(data_.bones.size(), "bone"));
        return bones;
    }

    void ReadIk() {
        int count = in_.Count("ik");
        for (int i = 0; i < count; ++i) {
            IkData c;
            c.name = in_.String();
            c.order = in_.VarInt();
            if (b_.version < 402) c.skinRequired = in_.Bool();
            c.bones = BoneList();
            if (c.bones.empty() || c.bones.size() > 2) b_.Fail("ik " + c.name + " needs one or two bones");
            c.target = in_.Index(data_.bones.size(), "ik target");
            if (b_.version >= 402) {
                int flags = in_.Byte();
                c.skinRequired = flags & 1;
                c.bendDirection = flags & 2 ? 1 : -1;
                c.compress = flags & 4, c.stretch = flags & 8, c.uniform = flags & 16;
                c.mix = 0;
                if (flags & 32) c.mix = flags & 64 ? in_.Float() : 1;
                if (flags & 128) c.softness = in_.Float();
            } else {
                c.mix = in_.Float();
                c.softness = in_.Float();
                c.bendDirection = static_cast<int8_t>(in_.Byte());
                c.compress = in_.Bool(), c.stretch = in_.Bool(), c.uniform = in_.Bool();
            }
            data_.ik.push_back(std::move(c));
        }
    }

    void ReadTransforms() {
        int count = in_.Count("transform");
        for (int i = 0; i < count; ++i) {
            TransformData c;
            c.name = in_.String();
            c.order = in_.VarInt();
            if (b_.version < 402) c.skinRequired = in_.Bool();
            c.bones = BoneList();
            c.target = in_.Index(data_.bones.size(), "transform target");
            if (b_.version >= 402) {
                int flags = in_.Byte();
                c.skinRequired = flags & 1, c.local = flags & 2, c.relative = flags & 4;
                if (flags & 8) c.offsetRotation = in_.Float();
                if (flags & 16) c.offsetX = in_.Float();
                if (flags & 32) c.offsetY = in_.Float();
                if (flags & 64) c.offsetScaleX = in_.Float();
                if (flags & 128) c.offsetScaleY = in_.Float();
                flags = in_.Byte();
                if (flags & 1) c.offsetShearY = in_.Float();
                c.mixRotate = flags & 2 ? in_.Float() : 0;
                c.mixX = flags & 4 ? in_.Float() : 0;
                c.mixY = flags & 8 ? in_.Float() : 0;
                c.mixScaleX = flags & 16 ? in_.Float() : 0;
                c.mixScaleY = flags & 32 ? in_.Float() : 0;
                c.mixShearY = flags & 64 ? in_.Float() : 0;
            } else {
                c.local = in_.Bool(), c.relative = in_.Bool();
                c.offsetRotation = in_.Float(), c.offsetX = in_.Float(), c.offsetY = in_.Float();
                c.offsetScaleX = in_.Float(), c.offsetScaleY = in_.Float(), c.offsetShearY = in_.Float();
                if (b_.version == 308) {
                    c.mixRotate = in_.Float();
                    c.mixX = c.mixY = in_.Float();
                    c.mixScaleX = c.mixScaleY = in_.Float();
                    c.mixShearY = in_.Float();
                } else {
                    c.mixRotate = in_.Float(), c.mixX = in_.Float(), c.mixY = in_.Float();
                    c.mixScaleX = in_.Float(), c.mixScaleY = in_.Float(), c.mixShearY = in_.Float();
                }
            }
            data_.transforms.push_back(std::move(c));
        }
    }

    void ReadPaths() {
        int count = in_.Count("path");
        for (int i = 0; i < count; ++i) {
            PathData c;
            c.name = in_.String();
            c.order = in_.VarInt();
            if (b_.version < 402) c.skinRequired = in_.Bool();
            c.bones = BoneList();
            c.target = in_.Index(data_.slotData.size(), "path target");
            if (b_.version >= 402) {
                int flags = in_.Byte();
                c.skinRequired = flags & 1;
                c.positionMode = static_cast<PositionMode>((flags >> 1) & 1);
                c.spacingMode = static_cast<SpacingMode>(b_.Check((flags >> 2) & 3, 4, "spacing mode"));
                c.rotateMode = static_cast<RotateMode>(b_.Check((flags >> 4) & 3, 3, "rotate mode"));
                if (flags & 128) c.offsetRotation = in_.Float();
            } else {
                c.positionMode = static_cast<PositionMode>(in_.Index(2, "position mode"));
                c.spacingMode = static_cast<SpacingMode>(in_.Index(b_.version == 308 ? 3 : 4, "spacing mode"));
                c.rotateMode = static_cast<RotateMode>(in_.Index(3, "rotate mode"));
                c.offsetRotation = in_.Float();
            }
            c.position = in_.Float();
            c.spacing = in_.Float();
            c.mixRotate = in_.Float();
            c.mixX = in_.Float();
            c.mixY = b_.version == 308 ? c.mixX : in_.Float();
            data_.paths.push_back(std::move(c));
        }
    }

    void ReadPhysics() {
        int count = in_.Count("physics");
        for (int i = 0; i < count; ++i) {
            PhysicsData c;
            c.name = in_.String();
            c.order = in_.VarInt();
            c.bone = in_.Index(data_.bones.size(), "physics bone");
            int flags = in_.Byte();
            c.skinRequired = flags & 1;
            for (int bit = 2; bit <= 32; bit <<= 1) {
                if (flags & bit) in_.Float();  // x, y, rotate, scale x, shear x
            }
            if (flags & 64) in_.Float();            // limit
            in_.Byte();                             // steps per second
            in_.Float(), in_.Float(), in_.Float();  // inertia, strength, damping
            if (flags & 128) in_.Float();           // mass
            in_.Float(), in_.Float();               // wind, gravity
            flags = in_.Byte();
            if (flags & 128) in_.Float();  // mix
            data_.physics.push_back(std::move(c));
        }
    }

    std::vector<int> ConstraintList(size_t size, std::string_view what) {
        int count = in_.Count(what);
        std::vector<int> list;
        for (int i = 0; i < count; ++i) list.push_back(in_.Index(size, what));
        return list;
    }

    std::unique_ptr<Skin> ReadSkin(bool isDefault) {
        std::unique_ptr<Skin> skin;
        int slotCount;
        if (isDefault) {
            slotCount = in_.Count("slot");
            if (slotCount == 0) return nullptr;
            skin = std::make_unique<Skin>("default");
        } else {
            skin = std::make_unique<Skin>(b_.version >= 402 ? in_.String() : in_.StringRef());
            if (b_.version >= 402 && nonessential_) in_.Int();  // colour
            skin->bones = ConstraintList(data_.bones.size(), "bone");
            skin->ik = ConstraintList(data_.ik.size(), "ik");
            skin->transforms = ConstraintList(data_.transforms.size(), "transform");
            skin->paths = ConstraintList(data_.paths.size(), "path");
            if (b_.version >= 402) skin->physics = ConstraintList(data_.physics.size(), "physics");
            slotCount = in_.Count("slot");
        }
        for (int i = 0; i < slotCount; ++i) {
            int slot = in_.Index(data_.slotData.size(), "skin slot");
            int count = in_.Count("attachment");
            for (int j = 0; j < count; ++j) {
                std::string name = in_.StringRef();
                skin->Set(slot, name, ReadAttachment(slot, name));
            }
        }
        return skin;
    }

    void ReadVertices(Attachment& a, int vertexCount, bool weighted) {
        a.worldVerticesLength = vertexCount * 2;
        if (!weighted) {
            a.vertices.resize(vertexCount * 2);
            for (float& value : a.vertices) value = in_.Float();
            return;
        }
        for (int i = 0; i < vertexCount; ++i) {
            int bones = in_.Count("vertex bone");
            a.bones.push_back(bones);
            for (int j = 0; j < bones; ++j) {
                a.bones.push_back(in_.Index(data_.bones.size(), "vertex bone"));
                float x = in_.Float(), y = in_.Float(), w = in_.Float();
                a.vertices.insert(a.vertices.end(), {x, y, w});
            }
        }
    }
    void ReadVertices(Attachment& a, int vertexCount) { ReadVertices(a, vertexCount, in_.Bool()); }

    std::vector<unsigned short> Shorts(int count, bool variable) {
        std::vector<unsigned short> values(b_.Count(count, "index"));
        for (auto& value : values) {
            value = variable ? static_cast<unsigned short>(in_.VarInt()) : static_cast<unsigned short>(in_.Short());
        }
        return values;
    }

    std::optional<Sequence> ReadSequence() {
        Sequence sequence;
        sequence.count = in_.Count("sequence");
        sequence.start = in_.VarInt();
        sequence.digits = in_.VarInt();
        sequence.setupIndex = in_.VarInt();
        return sequence;
    }

    Attachment* ReadAttachment(int slot, const std::string& entryName) {
        int v = b_.version;
        int flags = 0, type;
        std::string name;
        if (v >= 402) {
            flags = in_.Byte();
            name = flags & 8 ? in_.StringRef() : entryName;
            type = flags & 7;
        } else {
            bool present;
            name = in_.StringRef(&present);
            if (!present) name = entryName;
            type = in_.Byte();
        }
        auto pathOr = [&](bool has) {
            bool present = has;
            std::string path = has ? in_.StringRef(&present) : std::string();
            return present ? path : name;
        };
        switch (type) {
            case 0: {  // region
                auto& a = b_.NewAttachment(AttachmentKind::Region, name);
                if (v >= 402) {
                    a.path = pathOr(flags & 16);
                    a.color = flags & 32 ? in_.ColorInt() : Color{};
                    if (flags & 64) a.sequence = ReadSequence();
                    if (flags & 128) a.rotation = in_.Float();
                    a.x = in_.Float(), a.y = in_.Float(), a.scaleX = in_.Float(), a.scaleY = in_.Float();
                    a.width = in_.Float(), a.height = in_.Float();
                } else {
                    a.path = pathOr(true);
                    a.rotation = in_.Float(), a.x = in_.Float(), a.y = in_.Float();
                    a.scaleX = in_.Float(), a.scaleY = in_.Float(), a.width = in_.Float(), a.height = in_.Float();
                    a.color = in_.ColorInt();
                    if (v >= 401 && in_.Bool()) a.sequence = ReadSequence();
                }
                b_.SetRegion(a);
                return &a;
            }
            case 1:    // bounding box
            case 4:    // path
            case 6: {  // clipping
                auto kind = type == 1   ? AttachmentKind::BoundingBox
                            : type == 4 ? AttachmentKind::Path
                                        : AttachmentKind::Clipping;
                auto& a = b_.NewAttachment(kind, name);
                if (kind == AttachmentKind::Path) {
                    a.closed = v >= 402 ? (flags & 16) != 0 : in_.Bool();
                    a.constantSpeed = v >= 402 ? (flags & 32) != 0 : in_.Bool();
                }
                if (kind == AttachmentKind::Clipping) a.endSlot = in_.Index(data_.slotData.size(), "clipping end slot");
                int weightedFlag = kind == AttachmentKind::Path ? 64 : 16;
                int vertexCount = in_.Count("vertex");
                if (v >= 402)
                    ReadVertices(a, vertexCount, flags & weightedFlag);
                else
                    ReadVertices(a, vertexCount);
                if (kind == AttachmentKind::Path) {
                    a.lengths.resize(vertexCount / 3);
                    for (float& length : a.lengths) length = in_.Float();
                }
                if (nonessential_) in_.Int();  // colour
                b_.CheckVertices(a);
                return &a;
            }
            case 2:    // mesh
            case 3: {  // linked mesh
                auto& a = b_.NewAttachment(AttachmentKind::Mesh, name);
                if (v >= 402) {
                    a.path = pathOr(flags & 16);
                    a.color = flags & 32 ? in_.ColorInt() : Color{};
                    if (flags & 64) a.sequence = ReadSequence();
                } else {
                    a.path = pathOr(true);
                    a.color = in_.ColorInt();
                }
                if (type == 3) {
                    PendingLink link{{&a, {}, slot, {}, true}, -1};
                    if (v >= 402) {
                        link.link.inheritTimelines = flags & 128;
                        link.skinIndex = in_.VarInt();
                        link.link.parent = in_.StringRef();
                    } else {
                        bool present;
                        std::string skin = in_.StringRef(&present);
                        link.link.parent = in_.StringRef();
                        link.link.inheritTimelines = in_.Bool();
                        if (v >= 401 && in_.Bool()) a.sequence = ReadSequence();
                        link.skinName = skin;
                    }
                    if (nonessential_) in_.Float(), in_.Float();  // width, height
                    pendingLinks_.push_back(std::move(link));
                    if (v < 402) {
                        auto& last = pendingLinks_.back();
                        last.link.skin = last.skinName;
                        b_.linkedMeshes.push_back(last.link);
                        pendingLinks_.pop_back();
                    }
                    return &a;
                }
                if (v >= 402) {
                    a.hullLength = in_.Count("hull") * 2;
                    int vertexCount = in_.Count("vertex");
                    ReadVertices(a, vertexCount, flags & 128);
                    a.regionUVs.resize(vertexCount * 2);
                    for (float& uv : a.regionUVs) uv = in_.Float();
                    long long triangles = (static_cast<long long>(vertexCount) * 2 - a.hullLength / 2 - 2) * 3;
                    a.triangles = Shorts(b_.Count(triangles, "triangle"), true);
                    if (nonessential_) {
                        Shorts(in_.Count("edge"), true);
                        in_.Float(), in_.Float();
                    }
                } else {
                    int vertexCount = in_.Count("vertex");
                    a.regionUVs.resize(vertexCount * 2);
                    for (float& uv : a.regionUVs) uv = in_.Float();
                    a.triangles = Shorts(in_.Count("triangle"), false);
                    ReadVertices(a, vertexCount);
                    a.hullLength = in_.Count("hull") * 2;
                    if (v >= 401 && in_.Bool()) a.sequence = ReadSequence();
                    if (nonessential_) {
                        Shorts(in_.Count("edge"), false);
                        in_.Float(), in_.Float();
                    }
                }
                b_.CheckMesh(a);
                b_.SetRegion(a);
                return &a;
            }
            case 5: {  // point
                auto& a = b_.NewAttachment(AttachmentKind::Point, name);
                a.rotation = in_.Float(), a.x = in_.Float(), a.y = in_.Float();
                if (nonessential_) in_.Int();
                return &a;
            }
            default:
                b_.Fail("unknown attachment type " + std::to_string(type));
        }
    }

    // Reads the curve after key `frame` for `values` channels: stepped, or one cubic curve per channel.
    void Curve(Timeline& t, int frame, int type, int values) {
        if (type == kCurveStepped) {
            t.SetStepped(frame);
        } else if (type == kCurveBezier) {
            for (int value = 0; value < std::max(values, 1); ++value) {
                float cx1 = in_.Float(), cy1 = in_.Float(), cx2 = in_.Float(), cy2 = in_.Float();
                t.SetBezier(frame, value, cx1, cy1, cx2, cy2);
            }
        }
    }

    // 3.8 keys: values, then a curve for all channels (normalised) on every key but the last.
    void OldCurve(Timeline& t, int frame) {
        int type = in_.Byte();
        if (type == kCurveStepped) {
            t.SetStepped(frame);
        } else if (type == kCurveBezier) {
            float cx1 = in_.Float(), cy1 = in_.Float(), cx2 = in_.Float(), cy2 = in_.Float();
            pendingNormalised_.push_back({frame, cx1, cy1, cx2, cy2});
        }
    }
    struct Normalised {
        int frame;
        float cx1, cy1, cx2, cy2;
    };
    void ApplyNormalised(Timeline& t) {
        for (const auto& n : pendingNormalised_) t.SetNormalisedBezier(n.frame, n.cx1, n.cy1, n.cx2, n.cy2);
        pendingNormalised_.clear();
    }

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

    void ReadAnimation(std::string name) {
        int v = b_.version;
        Animation animation;
        animation.name = std::move(name);
        duration_ = 0;
        auto& timelines = animation.timelines;
        if (v >= 400) in_.VarInt();  // timeline count, a hint

        int slotCount = in_.Count("slot");
        for (int i = 0; i < slotCount; ++i) {
            int slot = in_.Index(data_.slotData.size(), "timeline slot");
            int count = in_.Count("timeline");
            for (int j = 0; j < count; ++j) {
                int type = in_.Byte();
                int frames = in_.Count("key");
                b_.Spend(frames * 2LL);
                if (type == 0) {
                    Timeline t(TimelineKind::Attachment, slot, 0, frames);
                    for (int f = 0; f < frames; ++f) {
                        float time = in_.Float();
                        t.SetFrame(f, time, nullptr);
                        t.names.push_back(in_.StringRef());
                    }
                    duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
                    timelines.push_back(std::move(t));
                    continue;
                }
                if (v >= 400) in_.VarInt();  // curve count
                if (v == 308) {
                    if (type == 1) {
                        timelines.push_back(Keys(TimelineKind::Rgba, slot, 4, frames, [&](float* c) {
                            Color color = in_.ColorInt();
                            c[0] = color.r, c[1] = color.g, c[2] = color.b, c[3] = color.a;
                        }));
                    } else if (type == 2) {
                        timelines.push_back(Keys(TimelineKind::Rgba2, slot, 7, frames, [&](float* c) {
                            Color light = in_.ColorInt(), dark = in_.ColorInt();
                            c[0] = light.r, c[1] = light.g, c[2] = light.b, c[3] = light.a;
                            c[4] = dark.g, c[5] = dark.b, c[6] = dark.a;
                        }));
                    } else {
                        b_.Fail("unknown slot timeline " + std::to_string(type));
                    }
                    continue;
                }
                switch (type) {
                    case 1:
                        timelines.push_back(Keys(TimelineKind::Rgba, slot, 4, frames, Bytes(4)));
                        break;
                    case 2:
                        timelines.push_back(Keys(TimelineKind::Rgb, slot, 3, frames, Bytes(3)));
                        break;
                    case 3:
                        timelines.push_back(Keys(TimelineKind::Rgba2, slot, 7, frames, Bytes(7)));
                        break;
                    case 4:
                        timelines.push_back(Keys(TimelineKind::Rgb2, slot, 6, frames, Bytes(6)));
                        break;
                    case 5:
                        timelines.push_back(Keys(TimelineKind::Alpha, slot, 1, frames, Bytes(1)));
                        break;
                    default:
                        b_.Fail("unknown slot timeline " + std::to_string(type));
                }
            }
        }

        int boneCount = in_.Count("bone");
        for (int i = 0; i < boneCount; ++i) {
            int bone = in_.Index(data_.bones.size(), "timeline bone");
            int count = in_.Count("timeline");
            for (int j = 0; j < count; ++j) {
                int type = in_.Byte();
                int frames = in_.Count("key");
                b_.Spend(frames * 2LL);
                if (v >= 402 && type == 10) {
                    Timeline t(TimelineKind::Inherit, bone, 0, frames);
                    for (int f = 0; f < frames; ++f) {
                        float time = in_.Float();
                        t.SetFrame(f, time, nullptr);
                        t.ints.push_back(in_.Index(5, "inherit mode"));
                    }
                    duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
                    timelines.push_back(std::move(t));
                    continue;
                }
                if (v >= 400) in_.VarInt();  // curve count
                if (v == 308) {
                    static const TimelineKind kinds[] = {TimelineKind::Rotate, TimelineKind::Translate,
                                                         TimelineKind::Scale, TimelineKind::Shear};
                    if (type > 3) b_.Fail("unknown bone timeline " + std::to_string(type));
                    int values = type == 0 ? 1 : 2;
                    timelines.push_back(Keys(kinds[type], bone, values, frames, Floats(values)));
                    continue;
                }
                static const TimelineKind kinds[] = {
                    TimelineKind::Rotate, TimelineKind::Translate, TimelineKind::TranslateX, TimelineKind::TranslateY,
                    TimelineKind::Scale,  TimelineKind::ScaleX,    TimelineKind::ScaleY,     TimelineKind::Shear,
                    TimelineKind::ShearX, TimelineKind::ShearY};
                if (type > 9) b_.Fail("unknown bone timeline " + std::to_string(type));
                int values = type == 1 || type == 4 || type == 7 ? 2 : 1;
                timelines.push_back(Keys(kinds[type], bone, values, frames, Floats(values)));
            }
        }

        int ikCount = in_.Count("ik timeline");
        for (int i = 0; i < ikCount; ++i) {
            int index = in_.Index(data_.ik.size(), "timeline ik");
            int frames = in_.Count("key");
            if (v >= 400) in_.VarInt();
            timelines.push_back(IkKeys(index, frames));
        }

        int transformCount = in_.Count("transform timeline");
        for (int i = 0; i < transformCount; ++i) {
            int index = in_.Index(data_.transforms.size(), "timeline transform");
            int frames = in_.Count("key");
            if (v == 308) {
                timelines.push_back(Keys(TimelineKind::Transform, index, 6, frames, [&](float* m) {
                    m[0] = in_.Float();
                    m[1] = m[2] = in_.Float();
                    m[3] = m[4] = in_.Float();
                    m[5] = in_.Float();
                }));
            } else {
                in_.VarInt();
                timelines.push_back(Keys(TimelineKind::Transform, index, 6, frames, Floats(6)));
            }
        }

        int pathCount = in_.Count("path timeline");
        for (int i = 0; i < pathCount; ++i) {
            int index = in_.Index(data_.paths.size(), "timeline path");
            int count = in_.Count("timeline");
            for (int j = 0; j < count; ++j) {
                int type = in_.Byte();
                int frames = in_.Count("key");
                if (v >= 400) in_.VarInt();
                if (type == 0 || type == 1) {
                    auto kind = type == 0 ? TimelineKind::PathPosition : TimelineKind::PathSpacing;
                    timelines.push_back(Keys(kind, index, 1, frames, Floats(1)));
                } else if (type == 2) {
                    if (v == 308) {
                        timelines.push_back(Keys(TimelineKind::PathMix, index, 3, frames, [&](float* m) {
                            m[0] = in_.Float();
                            m[1] = m[2] = in_.Float();
                        }));
                    } else {
                        timelines.push_back(Keys(TimelineKind::PathMix, index, 3, frames, Floats(3)));
                    }
                } else {
                    b_.Fail("unknown path timeline " + std::to_string(type));
                }
            }
        }

        if (v >= 402) {
            // Physics keys are read for their times alone; physics is not simulated.
            int physicsCount = in_.Count("physics timeline");
            for (int i = 0; i < physicsCount; ++i) {
                const long long index = in_.VarInt() - 1LL;
                if (index != -1) b_.Check(index, data_.physics.size(), "timeline physics");
                int count = in_.Count("timeline");
                for (int j = 0; j < count; ++j) {
                    int type = in_.Byte();
                    int frames = in_.Count("key");
                    if (type == 8) {
                        for (int f = 0; f < frames; ++f) duration_ = std::max(duration_, in_.Float());
                        continue;
                    }
                    if (type > 7) b_.Fail("unknown physics timeline " + std::to_string(type));
                    in_.VarInt();
                    Keys(TimelineKind::Event, 0, 1, frames, Floats(1));
                }
            }
        }

        int skinCount = in_.Count("deform skin");
        for (int i = 0; i < skinCount; ++i) {
            const Skin& skin = *data_.skins[in_.Index(data_.skins.size(), "timeline skin")];
            int slots = in_.Count("slot");
            for (int j = 0; j < slots; ++j) {
                int slot = in_.Index(data_.slotData.size(), "timeline slot");
                int count = in_.Count("timeline");
                for (int k = 0; k < count; ++k) {
                    std::string entry = in_.StringRef();
                    const Attachment* attachment = skin.Get(slot, entry);
                    if (!attachment) b_.Fail("attachment not found: " + entry);
                    int type = v >= 401 ? in_.Byte() : 0;
                    int frames = in_.Count("key");
                    if (type == 0) {
                        timelines.push_back(DeformKeys(*attachment, slot, frames));
                    } else if (type == 1) {
                        b_.Spend(frames * 4LL);
                        Timeline t(TimelineKind::Sequence, slot, 0, frames);
                        t.attachment = attachment;
                        for (int f = 0; f < frames; ++f) {
                            float time = in_.Float();
                            t.SetFrame(f, time, nullptr);
                            int modeAndIndex = in_.Int();
                            t.ints.push_back(b_.Check(modeAndIndex & 0xF, 7, "sequence mode"));
                            t.ints.push_back(modeAndIndex >> 4);
                            t.delays.push_back(in_.Float());
                        }
                        duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
                        timelines.push_back(std::move(t));
                    } else {
                        b_.Fail("unknown attachment timeline " + std::to_string(type));
                    }
                }
            }
        }

        int drawOrderCount = in_.Count("draw order key");
        b_.Spend(static_cast<long long>(drawOrderCount) * (1 + static_cast<long long>(data_.slotData.size())));
        if (drawOrderCount > 0) {
            Timeline t(TimelineKind::DrawOrder, 0, 0, drawOrderCount);
            int slots = static_cast<int>(data_.slotData.size());
            for (int f = 0; f < drawOrderCount; ++f) {
                t.SetFrame(f, in_.Float(), nullptr);
                int offsets = in_.Count("draw order offset");
                if (offsets == 0) {
                    t.drawOrders.emplace_back();
                    continue;
                }
                std::vector<int> order(slots, -1), unchanged(slots, 0);
                int original = 0, kept = 0;
                for (int o = 0; o < offsets; ++o) {
                    int slot = in_.Index(slots, "draw order slot");
                    if (slot < original) b_.Fail("draw order offsets out of slot order");
                    while (original != slot) unchanged[kept++] = original++;
                    int at = b_.Check(original + static_cast<long long>(in_.VarInt()), order.size(), "draw order");
                    if (order[at] != -1) b_.Fail("two slots at one draw order place");
                    order[at] = original++;
                }
                while (original < slots) unchanged[kept++] = original++;
                for (int s = slots - 1; s >= 0; --s) {
                    if (order[s] == -1) order[s] = unchanged[--kept];
                }
                t.drawOrders.push_back(std::move(order));
            }
            duration_ = std::max(duration_, t.Time(drawOrderCount - 1));
            timelines.push_back(std::move(t));
        }

        int eventCount = in_.Count("event key");
        b_.Spend(eventCount * 2LL);
        if (eventCount > 0) {
            Timeline t(TimelineKind::Event, 0, 0, eventCount);
            for (int f = 0; f < eventCount; ++f) {
                t.SetFrame(f, in_.Float(), nullptr);
                int event = in_.Index(data_.events.size(), "event");
                t.ints.push_back(event);
                in_.VarInt(false);
                in_.Float();
                if (v >= 402) {
                    in_.String();
                } else if (in_.Bool()) {
                    in_.String();
                }
                if (!data_.events[event].audio.empty()) in_.Float(), in_.Float();
            }
            duration_ = std::max(duration_, t.Time(eventCount - 1));
            timelines.push_back(std::move(t));
        }
        animation.duration = duration_;
        data_.animations.push_back(std::move(animation));
    }

    Timeline IkKeys(int index, int frames) {
        int v = b_.version;
        b_.Spend(frames * 6LL);
        Timeline t(TimelineKind::Ik, index, 2, frames);
        auto flagsKey = [&](int flags, float* m) {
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

    Timeline DeformKeys(const Attachment& attachment, int slot, int frames) {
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
                if (start < 0 || end < 0 || static_cast<long long>(start) + end > length) {
                    b_.Fail(attachment.name + ": deform key out of range");
                }
                for (int i = start; i < start + end; ++i) deform[i] = in_.Float();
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
                Curve(t, f, in_.Byte(), 0);
                time = time2;
            }
        }
        duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
        return t;
    }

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

}  // namespace

std::shared_ptr<SkeletonData> ReadBinary(std::string_view bytes, Builder& builder) {
    BinaryReader(bytes, builder).Read();
    return builder.data;
}

}  // namespace Platform::Skeleton::Detail
