// Skeleton data from the editor's binary export: the header, bones, slots and events,
// and the order in which the file gives the rest.
#include "Platform/Skeleton/BinaryReader.h"

namespace Platform::Skeleton::Detail {
namespace Binary {

// Walks the export from front to back and fills the builder's data, with ReadBinary as the way in.
// The header comes first because it settles b_.version, which decides the layout of later
// sections. Sections then lean on earlier ones: slots index bones, and constraints index bones or
// slots. Links between meshes are resolved only when all skins are in. Values that are not kept
// still have to be read, since that is what moves the position on.
void Reader::Read() {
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
    // StringRef looks texts up in this table, with 1 as the first entry and 0 as none, so it must
    // be complete before the slots are read.
    for (int i = 0; i < stringCount; ++i) in_.strings.push_back(in_.String());

    int boneCount = in_.Count("bone");
    b_.CheckBoneCount(boneCount);
    for (int i = 0; i < boneCount; ++i) {
        BoneData bone;
        bone.name = in_.String();
        // Limiting the index to i means a bone can name only an earlier one as its parent, which
        // rules out cycles. The first bone has no parent index in the file.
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
        // All bits set stands for no dark colour. Otherwise the top byte is ignored: 0x00FF8000
        // gives red 1, green about 0.502, blue 0, and alpha is fixed at 1.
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

    // The default skin can be missing, in which case nothing is added for it.
    if (auto skin = ReadSkin(true)) data_.skins.push_back(std::move(skin));
    int skinCount = in_.Count("skin");
    for (int i = 0; i < skinCount; ++i) data_.skins.push_back(ReadSkin(false));
    data_.defaultSkin = data_.FindSkin("default");
    // Skin indices are looked up only now because a link may point to a skin that comes later in
    // the file.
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
        // Passing false selects the signed form, in which stored 0, 1, 2, 3 mean 0, -1, 1, -2.
        event.intValue = in_.VarInt(false);
        event.floatValue = in_.Float();
        event.text = in_.String();
        event.audio = in_.String();
        // Volume and balance are in the file only when there is an audio path.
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

void Reader::ReadHeader() {
    // 3.8 writes its hash as a text; later versions as eight bytes.
    std::string version;
    in_.Seek(8);
    bool modern = false;
    // With the older layout, position 8 falls on unrelated bytes, and a length taken from them may
    // run past the end. That error only means the guess was wrong, so the other layout is tried.
    try {
        version = in_.String();
        modern = version.size() >= 3 && version[0] == '4' && version[1] == '.';
    } catch (const DataError&) {
    }
    if (!modern) {
        in_.Seek(0);
        in_.String();
        version = in_.String();
    }
    data_.version = version;
    b_.version = CheckVersion(version, b_.File());
    // The layout that worked must agree with the version it yielded; a 4.x version found through
    // the older layout is refused.
    if (modern != (b_.version >= 400)) b_.Fail("unsupported skeleton version \"" + version + "\"");
}

}  // namespace Binary

// builder.data must be set before the call, since the Reader binds a reference to what it points
// to.
std::shared_ptr<SkeletonData> ReadBinary(std::string_view bytes, Builder& builder) {
    Binary::Reader(bytes, builder).Read();
    return builder.data;
}

}  // namespace Platform::Skeleton::Detail
