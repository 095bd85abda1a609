// Keys of the JSON export whose values are more than a few floats: deforms, sequence frames, draw orders.
#include "Platform/Skeleton/JsonReader.h"

namespace Platform::Skeleton::Detail::JsonExport {

// Builds the timelines whose keys carry more than floats, and the slot order of a draw order key.
// Deform and SequenceKeys let Curves set the times and curves with a callback that reads no
// values, then walk the same keys again and append the payloads, so payload and frame share an
// index. Both timelines point at the attachment they were given, which must therefore outlive them
// at the same address.
Timeline Reader::Deform(const Json& keys, const Attachment& attachment, int slot) {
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
        // A weighted attachment's deform holds offsets, so no change is all zeros; an unweighted
        // one holds whole positions, so no change is a copy of its vertices.
        if (vertices.is_null()) {
            deform = attachment.Weighted() ? std::vector<float>(length, 0.0f) : attachment.vertices;
        } else {
            deform.assign(length, 0.0f);
            int start = Int(key, "offset", 0);
            // The sign of start is tested before the sum, which is unsigned and would turn a
            // negative start into a huge number.
            if (!vertices.is_array() || start < 0 || start + vertices.size() > static_cast<size_t>(length)) {
                b_.Fail(attachment.name + ": deform key out of range");
            }
            for (size_t i = 0; i < vertices.size(); ++i) {
                if (!vertices[i].is_number()) b_.Fail(attachment.name + ": a deform value is not a number");
                deform[start + i] = vertices[i].get<float>();
            }
            // Added after the fill, so that values outside the key's range become the plain
            // vertices. With length 8, offset 2 and four values, places 0, 1, 6 and 7 stay
            // unmoved.
            if (!attachment.Weighted()) {
                for (int i = 0; i < length; ++i) deform[i] += attachment.vertices[i];
            }
        }
        t.deforms.push_back(std::move(deform));
    }
    return t;
}

Timeline Reader::SequenceKeys(const Json& keys, const Attachment& attachment, int slot) {
    auto t = Curves(keys, TimelineKind::Sequence, slot, 0, [](const Json&, float*, int) {});
    t.attachment = &attachment;
    // A mode is stored as its place in this table, so the order of the names is part of the data:
    // loop is 2.
    static const char* modes[] = {"hold", "once", "loop", "pingpong", "onceReverse", "loopReverse", "pingpongReverse"};
    for (const Json& key : keys) {
        std::string mode = String(key, "mode", "hold");
        int index = -1;
        for (int i = 0; i < 7; ++i) {
            if (mode == modes[i]) index = i;
        }
        if (index < 0) b_.Fail("unknown sequence mode " + mode);
        // Key i has its mode at ints[2i] and its index at ints[2i + 1], but its delay at
        // delays[i].
        t.ints.push_back(index);
        t.ints.push_back(Int(key, "index", 0));
        t.delays.push_back(Float(key, "delay", 0));
    }
    return t;
}

std::vector<int> Reader::DrawOrder(const Json& key) {
    const Json& offsets = Member(key, "offsets");
    // No offsets member gives an empty result, while an empty list runs on and gives the slots in
    // their own order.
    if (offsets.is_null()) return {};
    int slotCount = static_cast<int>(data_.slotData.size());
    std::vector<int> order(slotCount, -1), unchanged(slotCount, 0);
    int original = 0, kept = 0;
    for (const Json& entry : List(key, "offsets")) {
        int slot = b_.Slot(String(entry, "slot", ""));
        // original is the next slot not yet dealt with, so a slot named twice fails here too.
        if (slot < original) b_.Fail("draw order offsets out of slot order");
        while (original != slot) unchanged[kept++] = original++;
        int at = b_.Check(original + static_cast<long long>(Int(entry, "offset", 0)), order.size(), "draw order");
        if (order[at] != -1) b_.Fail("two slots at one draw order place");
        order[at] = original++;
    }
    while (original < slotCount) unchanged[kept++] = original++;
    // The slots without an offset fill the gaps from the back, keeping their order. With four
    // slots and slot 2 moved by -2, order starts as 2, -1, -1, -1 and unchanged as 0, 1, 3, which
    // gives 2, 0, 1, 3.
    for (int i = slotCount - 1; i >= 0; --i) {
        if (order[i] == -1) {
            if (kept == 0) b_.Fail("bad draw order");
            order[i] = unchanged[--kept];
        }
    }
    return order;
}

}  // namespace Platform::Skeleton::Detail::JsonExport
