// The binary export's constraints: ik, transform, path and physics set-ups.
#include "Platform/Skeleton/BinaryReader.h"

namespace Platform::Skeleton::Detail::Binary {

// Reads constraint records from the binary stream and appends each finished one to data_. Each
// kind of record opens with a name and an order, and most of them then change layout with
// b_.version, 402 being the main dividing line. Bones and slots must be loaded beforehand, because
// the indices found here are checked against the current sizes of those tables. Nothing in the
// stream marks where a field begins, so one read too many or too few in any branch shifts
// everything after it.
std::vector<int> Reader::BoneList() {
    int count = in_.Count("bone");
    std::vector<int> bones;
    for (int i = 0; i < count; ++i) bones.push_back(in_.Index(data_.bones.size(), "bone"));
    return bones;
}

void Reader::ReadIk() {
    int count = in_.Count("ik");
    for (int i = 0; i < count; ++i) {
        IkData c;
        c.name = in_.String();
        c.order = in_.VarInt();
        // Older files put this boolean between the order and the bone list. From 402 on it is the
        // lowest bit of the flags byte, which comes only after the target.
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
            // Bit 32 clear leaves the mix at 0, 32 alone means 1 with no float stored, and 32 with
            // 64 reads a float. Flags of 35 (32 + 2 + 1) thus give a mix of 1 and a bend of 1
            // without consuming anything more.
            if (flags & 32) c.mix = flags & 64 ? in_.Float() : 1;
            if (flags & 128) c.softness = in_.Float();
        } else {
            c.mix = in_.Float();
            c.softness = in_.Float();
            // Byte() is unsigned, so the cast is what turns a stored 255 back into -1.
            c.bendDirection = static_cast<int8_t>(in_.Byte());
            c.compress = in_.Bool(), c.stretch = in_.Bool(), c.uniform = in_.Bool();
        }
        data_.ik.push_back(std::move(c));
    }
}

void Reader::ReadTransforms() {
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
            // An absent offset keeps the value TransformData starts with, whereas an absent mix
            // further down is set to 0 outright.
            if (flags & 8) c.offsetRotation = in_.Float();
            if (flags & 16) c.offsetX = in_.Float();
            if (flags & 32) c.offsetY = in_.Float();
            if (flags & 64) c.offsetScaleX = in_.Float();
            if (flags & 128) c.offsetScaleY = in_.Float();
            // The second flags byte lies behind the optional floats of the first, so it can't be
            // fetched together with it.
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
                // Version 308 stores one float for both axes, here and for scale: four mix floats
                // in all, against six in the other layouts.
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

void Reader::ReadPaths() {
    int count = in_.Count("path");
    for (int i = 0; i < count; ++i) {
        PathData c;
        c.name = in_.String();
        c.order = in_.VarInt();
        if (b_.version < 402) c.skinRequired = in_.Bool();
        c.bones = BoneList();
        // Unlike the ik and transform targets, this one is a slot, not a bone.
        c.target = in_.Index(data_.slotData.size(), "path target");
        if (b_.version >= 402) {
            int flags = in_.Byte();
            c.skinRequired = flags & 1;
            // Flags of 27 (16 + 8 + 2 + 1) unpack to skin required, position mode 1, spacing mode
            // 2 and rotate mode 1, with no offset float to follow.
            c.positionMode = static_cast<PositionMode>((flags >> 1) & 1);
            c.spacingMode = static_cast<SpacingMode>(b_.Check((flags >> 2) & 3, 4, "spacing mode"));
            // Two bits can hold 3, but only 0 to 2 are valid here, so the check has to come before
            // the cast.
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

void Reader::ReadPhysics() {
    int count = in_.Count("physics");
    for (int i = 0; i < count; ++i) {
        PhysicsData c;
        c.name = in_.String();
        c.order = in_.VarInt();
        c.bone = in_.Index(data_.bones.size(), "physics bone");
        int flags = in_.Byte();
        c.skinRequired = flags & 1;
        // Visits bits 2, 4, 8, 16 and 32. Flags of 11 (8 + 2 + 1) skip two floats, which is eight
        // bytes.
        for (int bit = 2; bit <= 32; bit <<= 1) {
            if (flags & bit) in_.Float();  // x, y, rotate, scale x, shear x
        }
        if (flags & 64) in_.Float();            // limit
        in_.Byte();                             // steps per second
        in_.Float(), in_.Float(), in_.Float();  // inertia, strength, damping
        if (flags & 128) in_.Float();           // mass
        in_.Float(), in_.Float();               // wind, gravity
        // Only bit 128 of this second byte is followed by a float; its other bits are dropped.
        flags = in_.Byte();
        if (flags & 128) in_.Float();  // mix
        data_.physics.push_back(std::move(c));
    }
}

// Works like BoneList for a table of the caller's choice. Order and duplicates stay as the file
// has them, and `what` labels both the count and the entries in an error.
std::vector<int> Reader::ConstraintList(size_t size, std::string_view what) {
    int count = in_.Count(what);
    std::vector<int> list;
    for (int i = 0; i < count; ++i) list.push_back(in_.Index(size, what));
    return list;
}

}  // namespace Platform::Skeleton::Detail::Binary
