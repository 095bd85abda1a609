// Skeleton data from the editor's JSON export: the document's layout, its typed members,
// bones and slots.
#include "Platform/Skeleton/JsonReader.h"

namespace Platform::Skeleton::Detail {
namespace JsonExport {

// Walks the parsed document from top to bottom and fills the builder's skeleton data through one
// reader method per kind of part. The order matters: the version steers later readers, bones come
// before the slots and constraints that name them, and skins come before animations, whose
// timelines refer to attachments. Member finds a value, and the typed readers above it add the
// default for an absent one and the failure for a wrong type. ReadJson is the way in and hands
// back the filled data.
void Reader::Read(std::string_view text) {
    Json root = Core::ParseJson(text);
    if (!root.is_object()) b_.Fail("not a skeleton: the top level is no object");
    const Json& skeleton = Member(root, "skeleton");
    data_.version = String(skeleton, "spine", "");
    // The number must be set before the bones are read, since ReadBone and the constraint readers
    // choose member names by it.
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
    // Skins come either as a list of objects with a name or as one object keyed by skin name. The
    // second form is wrapped so that ReadSkin gets the same shape from both.
    if (skins.is_array()) {
        for (const Json& map : skins) ReadSkin(String(map, "name", ""), map);
    } else if (skins.is_object()) {
        for (const auto& [name, attachments] : skins.items()) {
            Json map = {{"attachments", attachments}};
            ReadSkin(name, map);
        }
    }
    // The default skin may stand anywhere among the skins, so it is looked up once they are all
    // read.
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

// Gives a reference to a shared null when the key is absent or the map is no object, so lookups
// can be chained without tests between them. Other results point into the map and last no longer
// than it does.
const Json& Reader::Member(const Json& map, const char* key) {
    static const Json none;
    if (!map.is_object()) return none;
    auto it = map.find(key);
    return it == map.end() ? none : *it;
}

const Json& Reader::List(const Json& map, const char* key) const {
    // Static, because the caller gets a reference that must outlive this call. A JSON null counts
    // as absent and gives this empty list as well.
    static const Json empty = Json::array();
    const Json& value = Member(map, key);
    if (value.is_null()) return empty;
    if (!value.is_array()) b_.Fail(std::string(key) + " is not a list");
    return value;
}

float Reader::Float(const Json& map, const char* key, float fallback) const {
    const Json& value = Member(map, key);
    if (value.is_null()) return fallback;
    if (!value.is_number()) b_.Fail(std::string(key) + " is not a number");
    return value.get<float>();
}

// Takes numbers with a fraction and cuts them towards zero: 3.7 gives 3 and -3.7 gives -3.
int Reader::Int(const Json& map, const char* key, int fallback) const {
    const Json& value = Member(map, key);
    if (value.is_null()) return fallback;
    if (!value.is_number()) b_.Fail(std::string(key) + " is not a number");
    double number = value.get<double>();
    // Tested before the cast, as converting a double that does not fit an int is undefined.
    // Written as a negated "less than" so that NaN fails too.
    if (!(std::abs(number) < kMaxCount * 1024.0)) b_.Fail(std::string(key) + " is out of range");
    return static_cast<int>(number);
}

bool Reader::Bool(const Json& map, const char* key, bool fallback) const {
    const Json& value = Member(map, key);
    if (value.is_null()) return fallback;
    if (!value.is_boolean()) b_.Fail(std::string(key) + " is not true or false");
    return value.get<bool>();
}

std::string Reader::String(const Json& map, const char* key, const char* fallback) const {
    const Json& value = Member(map, key);
    if (value.is_null()) return fallback;
    if (!value.is_string()) b_.Fail(std::string(key) + " is not a text");
    return value.get<std::string>();
}

// Takes six or eight hex digits of either case: "ff8000" gives 1, 128/255 or about 0.502, 0, and
// an alpha of 1.
Color Reader::ColorOf(const std::string& hex) const {
    if (hex.size() != 6 && hex.size() != 8) b_.Fail("bad colour " + hex);
    auto channel = [&](size_t i) {
        // With six digits the fourth channel starts at the end of the text and is taken as fully
        // opaque.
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

// Gives bone indexes in the order of the list; an absent list gives an empty result, which the
// caller must judge.
std::vector<int> Reader::Bones(const Json& map) const {
    std::vector<int> bones;
    for (const Json& name : List(map, "bones")) {
        if (!name.is_string()) b_.Fail("a bone name is not a text");
        bones.push_back(b_.Bone(name.get<std::string>()));
    }
    return bones;
}

// The bone is added only at the end, after its parent has been looked up, so parents must stand
// before their children in the export.
void Reader::ReadBone(const Json& map) {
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
    // From version 402 on the mode is under "inherit", before that under "transform"; the names of
    // the modes are the same.
    bone.inherit = InheritOf(String(map, b_.version >= 402 ? "inherit" : "transform", "normal"));
    bone.skinRequired = Bool(map, "skin", false);
    data_.bones.push_back(std::move(bone));
}

Inherit Reader::InheritOf(const std::string& name) const {
    if (name == "normal") return Inherit::Normal;
    if (name == "onlyTranslation") return Inherit::OnlyTranslation;
    if (name == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
    if (name == "noScale") return Inherit::NoScale;
    if (name == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
    // Fail throws, so nothing is returned after it; if it came back, control would run off the end
    // of the function.
    b_.Fail("unknown inherit mode " + name);
}

void Reader::ReadSlot(const Json& map) {
    SlotData slot;
    slot.name = String(map, "name", "");
    slot.bone = b_.Bone(String(map, "bone", ""));
    // Without a color the slot is opaque white. A dark colour has no such default and is set only
    // when the export names one.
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

}  // namespace JsonExport

// The reader writes straight into the builder's data, so a throw part way leaves that data partly
// filled. On success the caller shares ownership of it with the builder.
std::shared_ptr<SkeletonData> ReadJson(std::string_view text, Builder& builder) {
    JsonExport::Reader(builder).Read(text);
    return builder.data;
}

}  // namespace Platform::Skeleton::Detail
