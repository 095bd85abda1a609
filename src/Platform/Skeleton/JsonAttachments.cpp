// The JSON export's skins and the attachments they hold.
#include "Platform/Skeleton/JsonReader.h"

namespace Platform::Skeleton::Detail::JsonExport {

// Reads one skin: the bones and constraints it lists, then its attachments slot by slot.
// ReadAttachment creates each one through b_ and fills it by type, and the skin files the returned
// pointer under slot and entry name. Meshes, paths, clipping shapes and bounding boxes share
// ReadVertices, which tells plain from weighted vertices. Slots and constraints must have been
// read before, since names become indices here.
void Reader::ReadSkin(const std::string& name, const Json& map) {
    auto skin = std::make_unique<Skin>(name);
    skin->bones = Bones(map);
    // The key does double duty: it names the JSON list to read and labels the lookup for FindIn.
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
    // A skin without an attachments object is accepted and stays empty, whereas a slot entry that
    // isn't an object is an error.
    if (attachments.is_object()) {
        for (const auto& [slotName, entries] : attachments.items()) {
            int slot = b_.Slot(slotName);
            if (!entries.is_object()) b_.Fail("attachments of " + slotName + " are no object");
            for (const auto& [entryName, entry] : entries.items()) {
                if (Attachment* attachment = ReadAttachment(entry, slot, entryName)) {
                    skin->Set(slot, entryName, attachment);
                }
            }
        }
    }
    data_.skins.push_back(std::move(skin));
}

// The format is told by length alone. For 4 vertices verticesLength is 8: exactly 8 numbers are
// plain x, y pairs, and any other amount is read as weighted. A weighted vertex is a bone count
// followed by bone, x, y, weight for each bone, so two bones take 9 numbers, of which 3 go to
// a.bones and 6 to a.vertices.
void Reader::ReadVertices(const Json& map, Attachment& a, int verticesLength) {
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
        // The range is tested before the cast because converting an out-of-range float to an
        // integer is undefined. Anything unfit, NaN included, is passed on as -1.
        int count = b_.Count(bones >= 0 && bones <= kMaxCount ? static_cast<long long>(bones) : -1, "vertex bone");
        a.bones.push_back(count);
        // Must come before the inner loop, which reads four numbers per bone without further
        // checks.
        if (i + count * 4 > values.size()) b_.Fail(a.name + ": weighted vertices cut short");
        for (int j = 0; j < count; ++j, i += 4) {
            float bone = values[i];
            a.bones.push_back(bone >= 0 && bone <= kMaxCount ? static_cast<int>(bone) : -1);
            a.vertices.insert(a.vertices.end(), {values[i + 1], values[i + 2], values[i + 3]});
        }
    }
    // No bones at this point means the list was empty although vertices were expected.
    if (a.bones.empty() && verticesLength > 0) b_.Fail(a.name + ": no vertices");
    b_.CheckVertices(a);
}

// Sequences are optional: anything but an object gives no value, and the attachment keeps a single
// image.
std::optional<Sequence> Reader::ReadSequence(const Json& map) {
    const Json& value = Member(map, "sequence");
    if (!value.is_object()) return std::nullopt;
    Sequence sequence;
    sequence.count = b_.Count(Int(value, "count", 0), "sequence");
    sequence.start = Int(value, "start", 1);
    sequence.digits = Int(value, "digits", 0);
    sequence.setupIndex = Int(value, "setup", 0);
    return sequence;
}

Attachment* Reader::ReadAttachment(const Json& map, int slot, const std::string& entryName) {
    // Defaults chain: the entry name stands in for a missing name, and the name for a missing
    // path. Entry "hat" with name "caps/red" and no path gets the path "caps/red".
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
        // A linked mesh has no geometry of its own here. It is queued with its skin, slot and
        // parent name and returned early, skipping the mesh checks below. The inherit flag is
        // called "timelines" from version 401 on and "deform" before.
        if (type == "linkedmesh") {
            bool inherit = b_.version >= 401 ? Bool(map, "timelines", true) : Bool(map, "deform", true);
            b_.linkedMeshes.push_back({&a, String(map, "skin", ""), slot, String(map, "parent", ""), inherit});
            return &a;
        }
        for (const Json& value : List(map, "uvs")) {
            if (!value.is_number()) b_.Fail(name + ": a uv is not a number");
            a.regionUVs.push_back(value.get<float>());
        }
        // The uvs have to be read first, as their count is the expected vertex length: 4 pairs
        // give 8.
        ReadVertices(map, a, static_cast<int>(a.regionUVs.size()));
        for (const Json& value : List(map, "triangles")) {
            // Indices are stored in 16 bits; without the limit 65536 would wrap to 0. Negative and
            // fractional numbers are refused as well.
            if (!value.is_number_unsigned() || value.get<unsigned>() > 65535) b_.Fail(name + ": bad triangle");
            a.triangles.push_back(static_cast<unsigned short>(value.get<unsigned>()));
        }
        // The file counts hull vertices, while the field counts coordinates: 4 becomes 8.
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
            // Without an end slot, endSlot keeps the value it was created with.
            if (!end.empty()) a.endSlot = b_.Slot(end);
        }
        if (kind == AttachmentKind::Path) {
            a.closed = Bool(map, "closed", false);
            a.constantSpeed = Bool(map, "constantSpeed", true);
            for (const Json& value : List(map, "lengths")) {
                if (!value.is_number()) b_.Fail(name + ": a length is not a number");
                a.lengths.push_back(value.get<float>());
            }
            // One length for every three vertices: 12 vertices need exactly 4.
            if (static_cast<int>(a.lengths.size()) != vertexCount / 3) b_.Fail(name + ": wrong number of lengths");
        }
        return &a;
    }
    if (type == "point") {
        auto& a = b_.NewAttachment(AttachmentKind::Point, name);
        a.x = Float(map, "x", 0), a.y = Float(map, "y", 0), a.rotation = Float(map, "rotation", 0);
        return &a;
    }
    // Fail doesn't return, which is why no return statement follows.
    b_.Fail("unknown attachment type " + type);
}

}  // namespace Platform::Skeleton::Detail::JsonExport
