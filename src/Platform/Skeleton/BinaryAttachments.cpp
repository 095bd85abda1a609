// The binary export's skins and the attachments they hold.
#include "Platform/Skeleton/BinaryReader.h"

namespace Platform::Skeleton::Detail::Binary {

// Reads one skin with its attachments. The default skin has neither a name nor bone and constraint
// lists and starts at its slot count; when that is 0 there is no default skin and the result is
// null, which the caller must expect.
std::unique_ptr<Skin> Reader::ReadSkin(bool isDefault) {
    std::unique_ptr<Skin> skin;
    int slotCount;
    if (isDefault) {
        slotCount = in_.Count("slot");
        if (slotCount == 0) return nullptr;
        skin = std::make_unique<Skin>("default");
    } else {
        skin = std::make_unique<Skin>(b_.version >= 402 ? in_.String() : in_.StringRef());
        if (b_.version >= 402 && nonessential_) in_.Int();  // colour
        // These lists come in a fixed order, and the slot count follows them, which is why it is
        // read separately in each branch.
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
            // The entry name is also passed down, as the attachment's own name when the file gives
            // none.
            skin->Set(slot, name, ReadAttachment(slot, name));
        }
    }
    return skin;
}

// Fills the vertices in one of two layouts. Without weights they are plain x, y pairs and bones
// gets no entries; with weights, bones holds a count and then that many bone indices for each
// vertex, and vertices holds x, y and weight for each of those bones. A vertex on bones 3 and 7
// adds 2, 3, 7 to bones and six floats to vertices.
void Reader::ReadVertices(Attachment& a, int vertexCount, bool weighted) {
    // Two coordinates per vertex, however many bones move it.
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

// Reads `count` indices, stored either as variable-length numbers or as fixed 16-bit ones; the
// caller picks the form its version uses, since the data does not tell.
std::vector<unsigned short> Reader::Shorts(int count, bool variable) {
    std::vector<unsigned short> values(b_.Count(count, "index"));
    for (auto& value : values) {
        value = variable ? static_cast<unsigned short>(in_.VarInt()) : static_cast<unsigned short>(in_.Short());
    }
    return values;
}

std::optional<Sequence> Reader::ReadSequence() {
    Sequence sequence;
    sequence.count = in_.Count("sequence");
    sequence.start = in_.VarInt();
    sequence.digits = in_.VarInt();
    sequence.setupIndex = in_.VarInt();
    return sequence;
}

// Reads one attachment and returns it for the skin to hold. The version decides the layout: from
// 402 a single byte holds the type and says which optional fields follow, while earlier files
// store the fields in full with flags of their own among them. Fields must be read in file order
// even when the value is not kept.
Attachment* Reader::ReadAttachment(int slot, const std::string& entryName) {
    int v = b_.version;
    int flags = 0, type;
    std::string name;
    if (v >= 402) {
        // The low three bits are the type, 8 says that a name follows, and the higher bits depend
        // on the type. A value of 40 is 32 + 8 + 0: a region with its own name and colour but no
        // path.
        flags = in_.Byte();
        name = flags & 8 ? in_.StringRef() : entryName;
        type = flags & 7;
    } else {
        bool present;
        name = in_.StringRef(&present);
        if (!present) name = entryName;
        type = in_.Byte();
    }
    // The path falls back to the attachment's name, both when `has` is false and nothing is read,
    // and when a reference is read but turns out to be absent.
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
                // The comma operator evaluates from left to right, so the floats arrive in file
                // order; as arguments of one call their order would not be fixed.
                a.x = in_.Float(), a.y = in_.Float(), a.scaleX = in_.Float(), a.scaleY = in_.Float();
                a.width = in_.Float(), a.height = in_.Float();
            } else {
                a.path = pathOr(true);
                // Here the rotation is always stored and comes first, and the colour follows the
                // size.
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
            // A path already uses 16 and 32 for closed and constantSpeed, so its weighted flag
            // moves up to 64. A value of 84 is 64 + 16 + 4: a closed, weighted path.
            int weightedFlag = kind == AttachmentKind::Path ? 64 : 16;
            int vertexCount = in_.Count("vertex");
            if (v >= 402)
                ReadVertices(a, vertexCount, flags & weightedFlag);
            else
                ReadVertices(a, vertexCount);
            if (kind == AttachmentKind::Path) {
                // One length for every three vertices: 12 vertices have 4 lengths.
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
            // A linked mesh has no geometry of its own in the file, only the name of its parent
            // and the skin to find it in, so it returns before the geometry is read and checked.
            if (type == 3) {
                PendingLink link{{&a, {}, slot, {}, true}, -1};
                if (v >= 402) {
                    link.link.inheritTimelines = flags & 128;
                    // From version 402 the skin is given by index, and the link stays in
                    // pendingLinks_ with that index.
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
                // Older files name the skin outright, so the link is already complete and goes
                // straight to linkedMeshes.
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
                // For a mesh 128 means weighted; in a linked mesh the same bit is
                // inheritTimelines.
                ReadVertices(a, vertexCount, flags & 128);
                a.regionUVs.resize(vertexCount * 2);
                for (float& uv : a.regionUVs) uv = in_.Float();
                // The triangle count is not stored but follows from the vertices and the hull,
                // where hullLength / 2 is the number of hull vertices. Four vertices all on the
                // hull give (8 - 4 - 2) * 3 = 6 indices, two triangles; a fifth one inside gives
                // 12.
                long long triangles = (static_cast<long long>(vertexCount) * 2 - a.hullLength / 2 - 2) * 3;
                a.triangles = Shorts(b_.Count(triangles, "triangle"), true);
                if (nonessential_) {
                    // The edges and the two floats after them are not kept, but must be read to
                    // reach the next attachment.
                    Shorts(in_.Count("edge"), true);
                    in_.Float(), in_.Float();
                }
            } else {
                // The older layout has the same parts in another order, with the hull after the
                // vertices and the triangle count stored.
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
            // Comes last because either layout has filled the vertices, triangles and hull only by
            // now.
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

}  // namespace Platform::Skeleton::Detail::Binary
