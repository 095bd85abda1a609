// Skeleton data from the editor's JSON export.
#include <cmath>

#include "Core/Json.h"
#include "Platform/Skeleton/Reader.h"

namespace Platform::Skeleton::Detail {
namespace {

using Core::Json;

class JsonReader {
public:
    JsonReader(Builder& builder) : b_(builder), data_(*builder.data) {}

    void Read(std::string_view text) {
        Json root = Core::ParseJson(text);
        if (!root.is_object()) b_.Fail("not a skeleton: the top level is no object");
        const Json& skeleton = Member(root, "skeleton");
        data_.version = String(skeleton, "spine", "");
        b_.version = CheckVersion(data_.version, b_.File());
        data_.x = Float(skeleton, "x", 0), data_.y = Float(skeleton, "y", 0);
        data_.width = Float(skeleton, "width", 0), data_.height = Float(skeleton, "height", 0);

        b_.CheckBoneCount(List(root, "bones").size());
        for (const Json& map : List(root, "bones")) ReadBone(map);
        for (const Json& map : List(root, "slots")) ReadSlot(map);
        for (const Json& map : List(root, "ik")) ReadIk(map);
        for (const Json& map : List(root, "transform")) ReadTransform(map);
        for (const Json& map : List(root, "path")) ReadPath(map);
        for (const Json& map : List(root, "physics")) {
            data_.physics.push_back({String(map, "name", ""), Int(map, "order", 0), b_.Bone(String(map, "bone", "")),
                                     Bool(map, "skin", false)});
        }
        const Json& skins = Member(root, "skins");
        if (skins.is_array()) {
            for (const Json& map : skins) ReadSkin(String(map, "name", ""), map);
        } else if (skins.is_object()) {
            for (const auto& [name, attachments] : skins.items()) {
                Json map = {{"attachments", attachments}};
                ReadSkin(name, map);
            }
        }
        data_.defaultSkin = data_.FindSkin("default");
        b_.LinkMeshes();
        const Json& events = Member(root, "events");
        if (events.is_object()) {
            for (const auto& [name, map] : events.items()) {
                EventData event;
                event.name = name;
                event.intValue = Int(map, "int", 0);
                event.floatValue = Float(map, "float", 0);
                event.text = String(map, "string", "");
                event.audio = String(map, "audio", "");
                event.volume = Float(map, "volume", 1);
                event.balance = Float(map, "balance", 0);
                data_.events.push_back(std::move(event));
            }
        }
        const Json& animations = Member(root, "animations");
        if (animations.is_object()) {
            for (const auto& [name, map] : animations.items()) ReadAnimation(name, map);
        }
    }

private:
    static const Json& Member(const Json& map, const char* key) {
        static const Json none;
        if (!map.is_object()) return none;
        auto it = map.find(key);
        return it == map.end() ? none : *it;
    }
    const Json& List(const Json& map, const char* key) const {
        static const Json empty = Json::array();
        const Json& value = Member(map, key);
        if (value.is_null()) return empty;
        if (!value.is_array()) b_.Fail(std::string(key) + " is not a list");
        return value;
    }
    float Float(const Json& map, const char* key, float fallback) const {
        const Json& value = Member(map, key);
        if (value.is_null()) return fallback;
        if (!value.is_number()) b_.Fail(std::string(key) + " is not a number");
        return value.get<float>();
    }
    int Int(const Json& map, const char* key, int fallback) const {
        const Json& value = Member(map, key);
        if (value.is_null()) return fallback;
        if (!value.is_number()) b_.Fail(std::string(key) + " is not a number");
        double number = value.get<double>();
        if (!(std::abs(number) < kMaxCount * 1024.0)) b_.Fail(std::string(key) + " is out of range");
        return static_cast<int>(number);
    }
    bool Bool(const Json& map, const char* key, bool fallback) const {
        const Json& value = Member(map, key);
        if (value.is_null()) return fallback;
        if (!value.is_boolean()) b_.Fail(std::string(key) + " is not true or false");
        return value.get<bool>();
    }
    std::string String(const Json& map, const char* key, const char* fallback) const {
        const Json& value = Member(map, key);
        if (value.is_null()) return fallback;
        if (!value.is_string()) b_.Fail(std::string(key) + " is not a text");
        return value.get<std::string>();
    }
    Color ColorOf(const std::string& hex) const {
        if (hex.size() != 6 && hex.size() != 8) b_.Fail("bad colour " + hex);
        auto channel = [&](size_t i) {
            if (i + 2 > hex.size()) return 1.0f;
            int value = 0;
            for (size_t j = i; j < i + 2; ++j) {
                char c = hex[j];
                int digit = c >= '0' && c <= '9'   ? c - '0'
                            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : -1;
                if (digit < 0) b_.Fail("bad colour " + hex);
                value = value * 16 + digit;
            }
            return value / 255.0f;
        };
        return {channel(0), channel(2), channel(4), channel(6)};
    }
    std::vector<int> Bones(const Json& map) const {
        std::vector<int> bones;
        for (const Json& name : List(map, "bones")) {
            if (!name.is_string()) b_.Fail("a bone name is not a text");
            bones.push_back(b_.Bone(name.get<std::string>()));
        }
        return bones;
    }

    void ReadBone(const Json& map) {
        BoneData bone;
        bone.name = String(map, "name", "");
        std::string parent = String(map, "parent", "");
        if (!parent.empty()) {
            bone.parent = b_.Bone(parent);
        } else if (!data_.bones.empty()) {
            b_.Fail("bone " + bone.name + " has no parent");
        }
        bone.length = Float(map, "length", 0);
        bone.x = Float(map, "x", 0), bone.y = Float(map, "y", 0), bone.rotation = Float(map, "rotation", 0);
        bone.scaleX = Float(map, "scaleX", 1), bone.scaleY = Float(map, "scaleY", 1);
        bone.shearX = Float(map, "shearX", 0), bone.shearY = Float(map, "shearY", 0);
        bone.inherit = InheritOf(String(map, b_.version >= 402 ? "inherit" : "transform", "normal"));
        bone.skinRequired = Bool(map, "skin", false);
        data_.bones.push_back(std::move(bone));
    }
    Inherit InheritOf(const std::string& name) const {
        if (name == "normal") return Inherit::Normal;
        if (name == "onlyTranslation") return Inherit::OnlyTranslation;
        if (name == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
        if (name == "noScale") return Inherit::NoScale;
        if (name == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
        b_.Fail("unknown inherit mode " + name);
    }

    void ReadSlot(const Json& map) {
        SlotData slot;
        slot.name = String(map, "name", "");
        slot.bone = b_.Bone(String(map, "bone", ""));
        slot.color = ColorOf(String(map, "color", "ffffffff"));
        std::string dark = String(map, "dark", "");
        if (!dark.empty()) slot.dark = ColorOf(dark);
        slot.attachment = String(map, "attachment", "");
        std::string blend = String(map, "blend", "normal");
        if (blend == "normal") {
            slot.blend = BlendMode::Normal;
        } else if (blend == "additive") {
            slot.blend = BlendMode::Additive;
        } else if (blend == "multiply") {
            slot.blend = BlendMode::Multiply;
        } else if (blend == "screen") {
            slot.blend = BlendMode::Screen;
        } else {
            b_.Fail("unknown blend mode " + blend);
        }
        data_.slotData.push_back(std::move(slot));
    }

    void ReadIk(const Json& map) {
        IkData c;
        c.name = String(map, "name", "");
        c.order = Int(map, "order", 0);
        c.skinRequired = Bool(map, "skin", false);
        c.bones = Bones(map);
        if (c.bones.empty() || c.bones.size() > 2) b_.Fail("ik " + c.name + " needs one or two bones");
        c.target = b_.Bone(String(map, "target", ""));
        c.mix = Float(map, "mix", 1);
        c.softness = Float(map, "softness", 0);
        c.bendDirection = Bool(map, "bendPositive", true) ? 1 : -1;
        c.compress = Bool(map, "compress", false);
        c.stretch = Bool(map, "stretch", false);
        c.uniform = Bool(map, "uniform", false);
        data_.ik.push_back(std::move(c));
    }

    void ReadTransform(const Json& map) {
        TransformData c;
        c.name = String(map, "name", "");
        c.order = Int(map, "order", 0);
        c.skinRequired = Bool(map, "skin", false);
        c.bones = Bones(map);
        c.target = b_.Bone(String(map, "target", ""));
        c.local = Bool(map, "local", false);
        c.relative = Bool(map, "relative", false);
        c.offsetRotation = Float(map, "rotation", 0);
        c.offsetX = Float(map, "x", 0), c.offsetY = Float(map, "y", 0);
        c.offsetScaleX = Float(map, "scaleX", 0), c.offsetScaleY = Float(map, "scaleY", 0);
        c.offsetShearY = Float(map, "shearY", 0);
        if (b_.version == 308) {
            c.mixRotate = Float(map, "rotateMix", 1);
            c.mixX = c.mixY = Float(map, "translateMix", 1);
            c.mixScaleX = c.mixScaleY = Float(map, "scaleMix", 1);
            c.mixShearY = Float(map, "shearMix", 1);
        } else {
            c.mixRotate = Float(map, "mixRotate", 1);
            c.mixX = Float(map, "mixX", 1);
            c.mixY = Float(map, "mixY", c.mixX);
            c.mixScaleX = Float(map, "mixScaleX", 1);
            c.mixScaleY = Float(map, "mixScaleY", c.mixScaleX);
            c.mixShearY = Float(map, "mixShearY", 1);
        }
        data_.transforms.push_back(std::move(c));
    }

    void ReadPath(const Json& map) {
        PathData c;
        c.name = String(map, "name", "");
        c.order = Int(map, "order", 0);
        c.skinRequired = Bool(map, "skin", false);
        c.bones = Bones(map);
        c.target = b_.Slot(String(map, "target", ""));
        std::string position = String(map, "positionMode", "percent");
        if (position == "fixed") {
            c.positionMode = PositionMode::Fixed;
        } else if (position == "percent") {
            c.positionMode = PositionMode::Percent;
        } else {
            b_.Fail("unknown position mode " + position);
        }
        std::string spacing = String(map, "spacingMode", "length");
        if (spacing == "length") {
            c.spacingMode = SpacingMode::Length;
        } else if (spacing == "fixed") {
            c.spacingMode = SpacingMode::Fixed;
        } else if (spacing == "percent") {
            c.spacingMode = SpacingMode::Percent;
        } else if (spacing == "proportional") {
            c.spacingMode = SpacingMode::Proportional;
        } else {
            b_.Fail("unknown spacing mode " + spacing);
        }
        std::string rotate = String(map, "rotateMode", "tangent");
        if (rotate == "tangent") {
            c.rotateMode = RotateMode::Tangent;
        } else if (rotate == "chain") {
            c.rotateMode = RotateMode::Chain;
        } else if (rotate == "chainScale") {
            c.rotateMode = RotateMode::ChainScale;
        } else {
            b_.Fail("unknown rotate mode " + rotate);
        }
        c.offsetRotation = Float(map, "rotation", 0);
        c.position = Float(map, "position", 0);
        c.spacing = Float(map, "spacing", 0);
        if (b_.version == 308) {
            c.mixRotate = Float(map, "rotateMix", 1);
            c.mixX = c.mixY = Float(map, "translateMix", 1);
        } else {
            c.mixRotate = Float(map, "mixRotate", 1);
            c.mixX = Float(map, "mixX", 1);
            c.mixY = Float(map, "mixY", c.mixX);
        }
        data_.paths.push_back(std::move(c));
    }

    void ReadSkin(const std::string& name, const Json& map) {
        auto skin = std::make_unique<Skin>(name);
        skin->bones = Bones(map);
        auto constraints = [&](const char* key, const auto& list, std::vector<int>& into) {
            for (const Json& entry : List(map, key)) {
                if (!entry.is_string()) b_.Fail("a constraint name is not a text");
                into.push_back(b_.FindIn(list, entry.get<std::string>(), key));
            }
        };
        constraints("ik", data_.ik, skin->ik);
        constraints("transform", data_.transforms, skin->transforms);
        constraints("path", data_.paths, skin->paths);
        constraints("physics", data_.physics, skin->physics);
        const Json& attachments = Member(map, "attachments");
        if (attachments.is_object()) {
            for (const auto& [slotName, entries] : attachments.items()) {
                int slot = b_.Slot(slotName);
                if (!entries.is_object()) b_.Fail("attachments of " + slotName + " are no object");
                for (const auto& [entryName, entry] : entries.items()) {
                    if (Attachment* attachment = ReadAttachment(entry, *skin, slot, entryName)) {
                        skin->Set(slot, entryName, attachment);
                    }
                }
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    void ReadVertices(const Json& map, Attachment& a, int verticesLength) {
        a.worldVerticesLength = verticesLength;
        const Json& list = List(map, "vertices");
        std::vector<float> values;
        values.reserve(list.size());
        for (const Json& value : list) {
            if (!value.is_number()) b_.Fail(a.name + ": a vertex is not a number");
            values.push_back(value.get<float>());
        }
        if (static_cast<int>(values.size()) == verticesLength) {
            a.vertices = std::move(values);
            return;
        }
        for (size_t i = 0; i < values.size();) {
            float bones = values[i++];
            int count = b_.Count(bones >= 0 && bones <= kMaxCount ? static_cast<long long>(bones) : -1, "vertex bone");
            a.bones.push_back(count);
            if (i + count * 4 > values.size()) b_.Fail(a.name + ": weighted vertices cut short");
            for (int j = 0; j < count; ++j, i += 4) {
                float bone = values[i];
                a.bones.push_back(bone >= 0 && bone <= kMaxCount ? static_cast<int>(bone) : -1);
                a.vertices.insert(a.vertices.end(), {values[i + 1], values[i + 2], values[i + 3]});
            }
        }
        if (a.bones.empty() && verticesLength > 0) b_.Fail(a.name + ": no vertices");
        b_.CheckVertices(a);
    }

    std::optional<Sequence> ReadSequence(const Json& map) {
        const Json& value = Member(map, "sequence");
        if (!value.is_object()) return std::nullopt;
        Sequence sequence;
        sequence.count = b_.Count(Int(value, "count", 0), "sequence");
        sequence.start = Int(value, "start", 1);
        sequence.digits = Int(value, "digits", 0);
        sequence.setupIndex = Int(value, "setup", 0);
        return sequence;
    }

    Attachment* ReadAttachment(const Json& map, Skin& skin, int slot, const std::string& entryName) {
        std::string name = String(map, "name", entryName.c_str());
        std::string type = String(map, "type", "region");
        if (type == "region") {
            auto& a = b_.NewAttachment(AttachmentKind::Region, name);
            a.path = String(map, "path", name.c_str());
            a.x = Float(map, "x", 0), a.y = Float(map, "y", 0), a.rotation = Float(map, "rotation", 0);
            a.scaleX = Float(map, "scaleX", 1), a.scaleY = Float(map, "scaleY", 1);
            a.width = Float(map, "width", 32), a.height = Float(map, "height", 32);
            a.color = ColorOf(String(map, "color", "ffffffff"));
            a.sequence = ReadSequence(map);
            b_.SetRegion(a);
            return &a;
        }
        if (type == "mesh" || type == "linkedmesh") {
            auto& a = b_.NewAttachment(AttachmentKind::Mesh, name);
            a.path = String(map, "path", name.c_str());
            a.color = ColorOf(String(map, "color", "ffffffff"));
            a.width = Float(map, "width", 0), a.height = Float(map, "height", 0);
            a.sequence = ReadSequence(map);
            if (type == "linkedmesh") {
                bool inherit = b_.version >= 401 ? Bool(map, "timelines", true) : Bool(map, "deform", true);
                b_.linkedMeshes.push_back({&a, String(map, "skin", ""), slot, String(map, "parent", ""), inherit});
                return &a;
            }
            for (const Json& value : List(map, "uvs")) {
                if (!value.is_number()) b_.Fail(name + ": a uv is not a number");
                a.regionUVs.push_back(value.get<float>());
            }
            ReadVertices(map, a, static_cast<int>(a.regionUVs.size()));
            for (const Json& value : List(map, "triangles")) {
                if (!value.is_number_unsigned() || value.get<unsigned>() > 65535) b_.Fail(name + ": bad triangle");
                a.triangles.push_back(static_cast<unsigned short>(value.get<unsigned>()));
            }
            a.hullLength = Int(map, "hull", 0) * 2;
            b_.CheckMesh(a);
            b_.SetRegion(a);
            return &a;
        }
        if (type == "boundingbox" || type == "clipping" || type == "path") {
            auto kind = type == "boundingbox" ? AttachmentKind::BoundingBox
                        : type == "clipping"  ? AttachmentKind::Clipping
                                              : AttachmentKind::Path;
            auto& a = b_.NewAttachment(kind, name);
            int vertexCount = b_.Count(Int(map, "vertexCount", 0), "vertex");
            ReadVertices(map, a, vertexCount * 2);
            if (kind == AttachmentKind::Clipping) {
                std::string end = String(map, "end", "");
                if (!end.empty()) a.endSlot = b_.Slot(end);
            }
            if (kind == AttachmentKind::Path) {
                a.closed = Bool(map, "closed", false);
                a.constantSpeed = Bool(map, "constantSpeed", true);
                for (const Json& value : List(map, "lengths")) {
                    if (!value.is_number()) b_.Fail(name + ": a length is not a number");
                    a.lengths.push_back(value.get<float>());
                }
                if (static_cast<int>(a.lengths.size()) != vertexCount / 3) b_.Fail(name + ": wrong number of lengths");
            }
            return &a;
        }
        if (type == "point") {
            auto& a = b_.NewAttachment(AttachmentKind::Point, name);
            a.x = Float(map, "x", 0), a.y = Float(map, "y", 0), a.rotation = Float(map, "rotation", 0);
            return &a;
        }
        (void)skin;
        b_.Fail("unknown attachment type " + type);
    }

    // Keys of one timeline; `read` fills a key's values. Curves sit on the key they start from.
    template <class F>
    Timeline Curves(const Json& keys, TimelineKind kind, int target, int values, F read) {
        if (!keys.is_array()) b_.Fail("a timeline is not a list");
        int count = b_.Count(static_cast<long long>(keys.size()), "key");
        b_.Spend(static_cast<long long>(count) * (2 + values));
        Timeline t(kind, target, values, count);
        float v[8] = {};
        float last = -INFINITY;
        for (int i = 0; i < count; ++i) {
            float time = Float(keys[i], "time", 0);
            if (time < last) b_.Fail("keys out of time order");
            last = time;
            read(keys[i], v, i);
            t.SetFrame(i, time, v);
        }
        for (int i = 0; i + 1 < count; ++i) {
            const Json& curve = Member(keys[i], "curve");
            if (curve.is_string()) {
                if (curve.get<std::string>() == "stepped") t.SetStepped(i);
            } else if (b_.version == 308) {
                if (curve.is_number()) {
                    t.SetNormalisedBezier(i, curve.get<float>(), Float(keys[i], "c2", 0), Float(keys[i], "c3", 1),
                                          Float(keys[i], "c4", 1));
                } else if (curve.is_array() && curve.size() == 4 && curve[0].is_number()) {
                    t.SetNormalisedBezier(i, curve[0].get<float>(), curve[1].get<float>(), curve[2].get<float>(),
                                          curve[3].get<float>());
                }
            } else if (curve.is_array()) {
                for (int value = 0; value < std::max(values, 1); ++value) {
                    size_t at = value * 4;
                    if (at + 3 >= curve.size()) break;
                    for (size_t j = at; j < at + 4; ++j) {
                        if (!curve[j].is_number()) b_.Fail("a curve point is not a number");
                    }
                    t.SetBezier(i, value, curve[at].get<float>(), curve[at + 1].get<float>(),
                                curve[at + 2].get<float>(), curve[at + 3].get<float>());
                }
            }
        }
        duration_ = std::max(duration_, count ? t.Time(count - 1) : 0);
        return t;
    }

    void ReadAnimation(const std::string& name, const Json& map) {
        Animation animation;
        animation.name = name;
        duration_ = 0;
        auto& timelines = animation.timelines;
        auto fields = [&](std::initializer_list<std::pair<const char*, float>> list) {
            return [this, list](const Json& key, float* v, int) {
                int i = 0;
                for (const auto& [field, fallback] : list) {
                    v[i] = Float(key, field, std::isnan(fallback) ? v[i - 1] : fallback);
                    ++i;
                }
            };
        };
        const float same = NAN;

        for (const auto& [boneName, tls] : Member(map, "bones").items()) {
            int bone = b_.Bone(boneName);
            for (const auto& [type, keys] : tls.items()) {
                if (type == "rotate") {
                    const char* field = b_.version == 308 ? "angle" : "value";
                    timelines.push_back(Curves(keys, TimelineKind::Rotate, bone, 1, fields({{field, 0}})));
                } else if (type == "translate") {
                    timelines.push_back(Curves(keys, TimelineKind::Translate, bone, 2, fields({{"x", 0}, {"y", 0}})));
                } else if (type == "translatex" || type == "translatey") {
                    auto kind = type == "translatex" ? TimelineKind::TranslateX : TimelineKind::TranslateY;
                    timelines.push_back(Curves(keys, kind, bone, 1, fields({{"value", 0}})));
                } else if (type == "scale") {
                    timelines.push_back(Curves(keys, TimelineKind::Scale, bone, 2, fields({{"x", 1}, {"y", 1}})));
                } else if (type == "scalex" || type == "scaley") {
                    auto kind = type == "scalex" ? TimelineKind::ScaleX : TimelineKind::ScaleY;
                    timelines.push_back(Curves(keys, kind, bone, 1, fields({{"value", 1}})));
                } else if (type == "shear") {
                    timelines.push_back(Curves(keys, TimelineKind::Shear, bone, 2, fields({{"x", 0}, {"y", 0}})));
                } else if (type == "shearx" || type == "sheary") {
                    auto kind = type == "shearx" ? TimelineKind::ShearX : TimelineKind::ShearY;
                    timelines.push_back(Curves(keys, kind, bone, 1, fields({{"value", 0}})));
                } else if (type == "inherit") {
                    auto t = Curves(keys, TimelineKind::Inherit, bone, 0, [](const Json&, float*, int) {});
                    for (const Json& key : keys) {
                        t.ints.push_back(static_cast<int>(InheritOf(String(key, "inherit", "normal"))));
                    }
                    timelines.push_back(std::move(t));
                } else {
                    b_.Fail("unknown bone timeline " + type);
                }
            }
        }

        for (const auto& [slotName, tls] : Member(map, "slots").items()) {
            int slot = b_.Slot(slotName);
            for (const auto& [type, keys] : tls.items()) {
                if (type == "attachment") {
                    auto t = Curves(keys, TimelineKind::Attachment, slot, 0, [](const Json&, float*, int) {});
                    for (const Json& key : keys) t.names.push_back(String(key, "name", ""));
                    timelines.push_back(std::move(t));
                } else if (type == "rgba" || type == "color") {
                    timelines.push_back(Curves(keys, TimelineKind::Rgba, slot, 4, [&](const Json& key, float* v, int) {
                        Color c = ColorOf(String(key, "color", "ffffffff"));
                        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                    }));
                } else if (type == "rgb") {
                    timelines.push_back(Curves(keys, TimelineKind::Rgb, slot, 3, [&](const Json& key, float* v, int) {
                        Color c = ColorOf(String(key, "color", "ffffff"));
                        v[0] = c.r, v[1] = c.g, v[2] = c.b;
                    }));
                } else if (type == "alpha") {
                    timelines.push_back(Curves(keys, TimelineKind::Alpha, slot, 1, fields({{"value", 1}})));
                } else if (type == "rgba2" || type == "twoColor") {
                    timelines.push_back(Curves(keys, TimelineKind::Rgba2, slot, 7, [&](const Json& key, float* v, int) {
                        Color c = ColorOf(String(key, "light", "ffffffff")), d = ColorOf(String(key, "dark", "000000"));
                        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a, v[4] = d.r, v[5] = d.g, v[6] = d.b;
                    }));
                } else if (type == "rgb2") {
                    timelines.push_back(Curves(keys, TimelineKind::Rgb2, slot, 6, [&](const Json& key, float* v, int) {
                        Color c = ColorOf(String(key, "light", "ffffff")), d = ColorOf(String(key, "dark", "000000"));
                        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = d.r, v[4] = d.g, v[5] = d.b;
                    }));
                } else {
                    b_.Fail("unknown slot timeline " + type);
                }
            }
        }

        for (const auto& [constraintName, keys] : Member(map, "ik").items()) {
            int index = b_.FindIn(data_.ik, constraintName, "ik");
            auto t = Curves(keys, TimelineKind::Ik, index, 2, fields({{"mix", 1}, {"softness", 0}}));
            for (const Json& key : keys) {
                t.ints.push_back(Bool(key, "bendPositive", true) ? 1 : -1);
                t.ints.push_back(Bool(key, "compress", false));
                t.ints.push_back(Bool(key, "stretch", false));
            }
            timelines.push_back(std::move(t));
        }

        for (const auto& [constraintName, keys] : Member(map, "transform").items()) {
            int index = b_.FindIn(data_.transforms, constraintName, "transform");
            if (b_.version == 308) {
                timelines.push_back(
                    Curves(keys, TimelineKind::Transform, index, 6, [&](const Json& key, float* v, int) {
                        v[0] = Float(key, "rotateMix", 1);
                        v[1] = v[2] = Float(key, "translateMix", 1);
                        v[3] = v[4] = Float(key, "scaleMix", 1);
                        v[5] = Float(key, "shearMix", 1);
                    }));
            } else {
                timelines.push_back(Curves(keys, TimelineKind::Transform, index, 6,
                                           fields({{"mixRotate", 1},
                                                   {"mixX", 1},
                                                   {"mixY", same},
                                                   {"mixScaleX", 1},
                                                   {"mixScaleY", same},
                                                   {"mixShearY", 1}})));
            }
        }

        const Json* paths = &Member(map, "path");
        if (paths->is_null()) paths = &Member(map, "paths");
        for (const auto& [constraintName, tls] : paths->items()) {
            int index = b_.FindIn(data_.paths, constraintName, "path");
            for (const auto& [type, keys] : tls.items()) {
                if (type == "position" || type == "spacing") {
                    auto kind = type == "position" ? TimelineKind::PathPosition : TimelineKind::PathSpacing;
                    const char* field = b_.version == 308 ? type.c_str() : "value";
                    timelines.push_back(Curves(keys, kind, index, 1, fields({{field, 0}})));
                } else if (type == "mix") {
                    if (b_.version == 308) {
                        timelines.push_back(
                            Curves(keys, TimelineKind::PathMix, index, 3, [&](const Json& key, float* v, int) {
                                v[0] = Float(key, "rotateMix", 1);
                                v[1] = v[2] = Float(key, "translateMix", 1);
                            }));
                    } else {
                        timelines.push_back(Curves(keys, TimelineKind::PathMix, index, 3,
                                                   fields({{"mixRotate", 1}, {"mixX", 1}, {"mixY", same}})));
                    }
                } else {
                    b_.Fail("unknown path timeline " + type);
                }
            }
        }

        // Physics keys are read for their times alone; physics is not simulated.
        for (const auto& [constraintName, tls] : Member(map, "physics").items()) {
            for (const auto& [type, keys] : tls.items()) {
                if (!keys.is_array()) b_.Fail("a physics timeline is not a list");
                for (const Json& key : keys) duration_ = std::max(duration_, Float(key, "time", 0));
            }
        }

        auto attachmentTimelines = [&](const Json& section, bool nested) {
            for (const auto& [skinName, slots] : section.items()) {
                const Skin* skin = data_.FindSkin(skinName);
                if (!skin) b_.Fail("skin not found: " + skinName);
                for (const auto& [slotName, entries] : slots.items()) {
                    int slot = b_.Slot(slotName);
                    for (const auto& [entryName, value] : entries.items()) {
                        const Attachment* attachment = skin->Get(slot, entryName);
                        if (!attachment) b_.Fail("attachment not found: " + entryName);
                        if (!nested) {
                            timelines.push_back(Deform(value, *attachment, slot));
                            continue;
                        }
                        for (const auto& [type, keys] : value.items()) {
                            if (type == "deform") {
                                timelines.push_back(Deform(keys, *attachment, slot));
                            } else if (type == "sequence") {
                                timelines.push_back(SequenceKeys(keys, *attachment, slot));
                            } else {
                                b_.Fail("unknown attachment timeline " + type);
                            }
                        }
                    }
                }
            }
        };
        attachmentTimelines(Member(map, "deform"), false);
        attachmentTimelines(Member(map, "attachments"), true);

        const Json* drawOrder = &Member(map, "drawOrder");
        if (drawOrder->is_null()) drawOrder = &Member(map, "draworder");
        if (!drawOrder->is_null()) {
            auto t = Curves(*drawOrder, TimelineKind::DrawOrder, 0, 0, [](const Json&, float*, int) {});
            b_.Spend(static_cast<long long>(drawOrder->size()) * static_cast<long long>(data_.slotData.size()));
            for (const Json& key : *drawOrder) t.drawOrders.push_back(DrawOrder(key));
            timelines.push_back(std::move(t));
        }

        const Json& events = Member(map, "events");
        if (!events.is_null()) {
            auto t = Curves(events, TimelineKind::Event, 0, 0, [](const Json&, float*, int) {});
            for (const Json& key : events) t.ints.push_back(b_.FindIn(data_.events, String(key, "name", ""), "event"));
            timelines.push_back(std::move(t));
        }
        animation.duration = duration_;
        data_.animations.push_back(std::move(animation));
    }

    Timeline Deform(const Json& keys, const Attachment& attachment, int slot) {
        if (attachment.kind != AttachmentKind::Mesh && attachment.kind != AttachmentKind::Path &&
            attachment.kind != AttachmentKind::BoundingBox && attachment.kind != AttachmentKind::Clipping) {
            b_.Fail(attachment.name + " has no vertices to deform");
        }
        auto t = Curves(keys, TimelineKind::Deform, slot, 0, [](const Json&, float*, int) {});
        t.attachment = &attachment;
        int length = b_.DeformLength(attachment);
        b_.Spend(static_cast<long long>(keys.size()) * length);
        for (const Json& key : keys) {
            std::vector<float> deform;
            const Json& vertices = Member(key, "vertices");
            if (vertices.is_null()) {
                deform = attachment.Weighted() ? std::vector<float>(length, 0.0f) : attachment.vertices;
            } else {
                deform.assign(length, 0.0f);
                int start = Int(key, "offset", 0);
                if (!vertices.is_array() || start < 0 || start + vertices.size() > static_cast<size_t>(length)) {
                    b_.Fail(attachment.name + ": deform key out of range");
                }
                for (size_t i = 0; i < vertices.size(); ++i) {
                    if (!vertices[i].is_number()) b_.Fail(attachment.name + ": a deform value is not a number");
                    deform[start + i] = vertices[i].get<float>();
                }
                if (!attachment.Weighted()) {
                    for (int i = 0; i < length; ++i) deform[i] += attachment.vertices[i];
                }
            }
            t.deforms.push_back(std::move(deform));
        }
        return t;
    }

    Timeline SequenceKeys(const Json& keys, const Attachment& attachment, int slot) {
        auto t = Curves(keys, TimelineKind::Sequence, slot, 0, [](const Json&, float*, int) {});
        t.attachment = &attachment;
        static const char* modes[] = {"hold",        "once",        "loop",           "pingpong",
                                      "onceReverse", "loopReverse", "pingpongReverse"};
        for (const Json& key : keys) {
            std::string mode = String(key, "mode", "hold");
            int index = -1;
            for (int i = 0; i < 7; ++i) {
                if (mode == modes[i]) index = i;
            }
            if (index < 0) b_.Fail("unknown sequence mode " + mode);
            t.ints.push_back(index);
            t.ints.push_back(Int(key, "index", 0));
            t.delays.push_back(Float(key, "delay", 0));
        }
        return t;
    }

    std::vector<int> DrawOrder(const Json& key) {
        const Json& offsets = Member(key, "offsets");
        if (offsets.is_null()) return {};
        int slotCount = static_cast<int>(data_.slotData.size());
        std::vector<int> order(slotCount, -1), unchanged(slotCount, 0);
        int original = 0, kept = 0;
        for (const Json& entry : List(key, "offsets")) {
            int slot = b_.Slot(String(entry, "slot", ""));
            if (slot < original) b_.Fail("draw order offsets out of slot order");
            while (original != slot) unchanged[kept++] = original++;
            int at = b_.Check(original + static_cast<long long>(Int(entry, "offset", 0)), order.size(), "draw order");
            if (order[at] != -1) b_.Fail("two slots at one draw order place");
            order[at] = original++;
        }
        while (original < slotCount) unchanged[kept++] = original++;
        for (int i = slotCount - 1; i >= 0; --i) {
            if (order[i] == -1) {
                if (kept == 0) b_.Fail("bad draw order");
                order[i] = unchanged[--kept];
            }
        }
        return order;
    }

    Builder& b_;
    SkeletonData& data_;
    float duration_ = 0;
};

}  // namespace

std::shared_ptr<SkeletonData> ReadJson(std::string_view text, Builder& builder) {
    JsonReader(builder).Read(text);
    return builder.data;
}

}  // namespace Platform::Skeleton::Detail
