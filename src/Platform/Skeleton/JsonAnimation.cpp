// The JSON export's animations: timelines grouped by the bone, slot, constraint or attachment they key.
#include "Platform/Skeleton/JsonReader.h"

namespace Platform::Skeleton::Detail::JsonExport {

// Reads one named animation into timelines and appends it to data_. Each section resolves names to
// indices, so bones, slots, constraints, events and skins have to be in place first. Curves builds
// a timeline from a key list, a kind, a target index and a number of values per key, with a
// callback that fills those values; what isn't a curve value goes into ints, names or drawOrders
// in key order. duration_ is shared by the readers: it starts at zero here, is raised while
// sections are read and is stored last.
void Reader::ReadAnimation(const std::string& name, const Json& map) {
    Animation animation;
    animation.name = name;
    duration_ = 0;
    auto& timelines = animation.timelines;
    ReadBoneTimelines(map, timelines);
    ReadSlotTimelines(map, timelines);
    ReadConstraintTimelines(map, timelines);
    ReadAttachmentTimelines(Member(map, "deform"), false, timelines);
    ReadAttachmentTimelines(Member(map, "attachments"), true, timelines);

    // Both spellings of the section name are accepted, the camel-case one first.
    const Json* drawOrder = &Member(map, "drawOrder");
    if (drawOrder->is_null()) drawOrder = &Member(map, "draworder");
    if (!drawOrder->is_null()) {
        auto t = Curves(*drawOrder, TimelineKind::DrawOrder, 0, 0, [](const Json&, float*, int) {});
        // The cost, keys times slots, is charged before any order is built: 500 keys over 200
        // slots count as 100000. The casts make the product 64-bit.
        b_.Spend(static_cast<long long>(drawOrder->size()) * static_cast<long long>(data_.slotData.size()));
        for (const Json& key : *drawOrder) t.drawOrders.push_back(DrawOrder(key));
        timelines.push_back(std::move(t));
    }

    const Json& events = Member(map, "events");
    if (!events.is_null()) {
        auto t = Curves(events, TimelineKind::Event, 0, 0, [](const Json&, float*, int) {});
        // One event index per key, in key order, so ints[i] belongs to key i. A key naming no
        // known event is handled by FindIn under the label "event".
        for (const Json& key : events) t.ints.push_back(b_.FindIn(data_.events, String(key, "name", ""), "event"));
        timelines.push_back(std::move(t));
    }
    animation.duration = duration_;
    data_.animations.push_back(std::move(animation));
}

// Each bone holds an object of timeline type to key list. The number passed to Curves must match
// the fields listed: 2 for x and y, 1 for a single axis. Fields missing from a key fall back to
// the neutral value, 0 for rotation, translation and shear but 1 for scale, where 0 would collapse
// the bone.
void Reader::ReadBoneTimelines(const Json& map, std::vector<Timeline>& timelines) {
    for (const auto& [boneName, tls] : Member(map, "bones").items()) {
        int bone = b_.Bone(boneName);
        for (const auto& [type, keys] : tls.items()) {
            if (type == "rotate") {
                // Version 308 names the rotation field "angle"; the others use "value".
                const char* field = b_.version == 308 ? "angle" : "value";
                timelines.push_back(Curves(keys, TimelineKind::Rotate, bone, 1, Fields({{field, 0}})));
            } else if (type == "translate") {
                timelines.push_back(Curves(keys, TimelineKind::Translate, bone, 2, Fields({{"x", 0}, {"y", 0}})));
            } else if (type == "translatex" || type == "translatey") {
                auto kind = type == "translatex" ? TimelineKind::TranslateX : TimelineKind::TranslateY;
                timelines.push_back(Curves(keys, kind, bone, 1, Fields({{"value", 0}})));
            } else if (type == "scale") {
                timelines.push_back(Curves(keys, TimelineKind::Scale, bone, 2, Fields({{"x", 1}, {"y", 1}})));
            } else if (type == "scalex" || type == "scaley") {
                auto kind = type == "scalex" ? TimelineKind::ScaleX : TimelineKind::ScaleY;
                timelines.push_back(Curves(keys, kind, bone, 1, Fields({{"value", 1}})));
            } else if (type == "shear") {
                timelines.push_back(Curves(keys, TimelineKind::Shear, bone, 2, Fields({{"x", 0}, {"y", 0}})));
            } else if (type == "shearx" || type == "sheary") {
                auto kind = type == "shearx" ? TimelineKind::ShearX : TimelineKind::ShearY;
                timelines.push_back(Curves(keys, kind, bone, 1, Fields({{"value", 0}})));
            } else if (type == "inherit") {
                // The mode can't be interpolated, so the timeline has no curve values and the
                // empty callback stores nothing; each key adds its mode to ints instead.
                auto t = Curves(keys, TimelineKind::Inherit, bone, 0, [](const Json&, float*, int) {});
                for (const Json& key : keys) {
                    t.ints.push_back(static_cast<int>(InheritOf(String(key, "inherit", "normal"))));
                }
                timelines.push_back(std::move(t));
            } else {
                // An unknown type stops the import rather than being dropped, so a new kind of
                // timeline needs its own branch here.
                b_.Fail("unknown bone timeline " + type);
            }
        }
    }
}

// Colour timelines differ in how many channels they key, and the order in v is fixed per kind:
// light r, g, b, then a if there is one, then dark r, g, b. A change of order here must be matched
// wherever these values are applied.
void Reader::ReadSlotTimelines(const Json& map, std::vector<Timeline>& timelines) {
    for (const auto& [slotName, tls] : Member(map, "slots").items()) {
        int slot = b_.Slot(slotName);
        for (const auto& [type, keys] : tls.items()) {
            if (type == "attachment") {
                auto t = Curves(keys, TimelineKind::Attachment, slot, 0, [](const Json&, float*, int) {});
                // A key without a name still pushes an empty string, which keeps names in step
                // with the keys.
                for (const Json& key : keys) t.names.push_back(String(key, "name", ""));
                timelines.push_back(std::move(t));
            } else if (type == "rgba" || type == "color") {
                // "rgba" and "color" are two names for the same timeline. A key without a colour
                // counts as opaque white.
                timelines.push_back(Curves(keys, TimelineKind::Rgba, slot, 4, [&](const Json& key, float* v, int) {
                    Color c = ColorOf(String(key, "color", "ffffffff"));
                    v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                }));
            } else if (type == "rgb") {
                // Only three channels are keyed, so alpha stays with its own timeline.
                timelines.push_back(Curves(keys, TimelineKind::Rgb, slot, 3, [&](const Json& key, float* v, int) {
                    Color c = ColorOf(String(key, "color", "ffffff"));
                    v[0] = c.r, v[1] = c.g, v[2] = c.b;
                }));
            } else if (type == "alpha") {
                timelines.push_back(Curves(keys, TimelineKind::Alpha, slot, 1, Fields({{"value", 1}})));
            } else if (type == "rgba2" || type == "twoColor") {
                // Seven values: four for the light colour and three for the dark one, whose alpha
                // is not stored.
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
}

void Reader::ReadConstraintTimelines(const Json& map, std::vector<Timeline>& timelines) {
    const float same = NAN;  // a field that takes the value before it
    for (const auto& [constraintName, keys] : Member(map, "ik").items()) {
        int index = b_.FindIn(data_.ik, constraintName, "ik");
        auto t = Curves(keys, TimelineKind::Ik, index, 2, Fields({{"mix", 1}, {"softness", 0}}));
        // Three ints per key, so key i starts at ints[3 * i]: bend direction, compress, stretch.
        // The direction is stored as 1 or -1 because SolveTwo multiplies its bend angle by it.
        for (const Json& key : keys) {
            t.ints.push_back(Bool(key, "bendPositive", true) ? 1 : -1);
            t.ints.push_back(Bool(key, "compress", false));
            t.ints.push_back(Bool(key, "stretch", false));
        }
        timelines.push_back(std::move(t));
    }

    for (const auto& [constraintName, keys] : Member(map, "transform").items()) {
        int index = b_.FindIn(data_.transforms, constraintName, "transform");
        // Version 308 has one mix for both axes, copied into x and y, so both branches yield the
        // same six values: rotate, x, y, scale x, scale y, shear y.
        if (b_.version == 308) {
            timelines.push_back(Curves(keys, TimelineKind::Transform, index, 6, [&](const Json& key, float* v, int) {
                v[0] = Float(key, "rotateMix", 1);
                v[1] = v[2] = Float(key, "translateMix", 1);
                v[3] = v[4] = Float(key, "scaleMix", 1);
                v[5] = Float(key, "shearMix", 1);
            }));
        } else {
            // The order of the fields matters, since a missing y takes the x before it: mixX 0.5
            // without mixY gives 0.5 for both, and a key with neither gives 1 for both.
            timelines.push_back(Curves(keys, TimelineKind::Transform, index, 6,
                                       Fields({{"mixRotate", 1},
                                               {"mixX", 1},
                                               {"mixY", same},
                                               {"mixScaleX", 1},
                                               {"mixScaleY", same},
                                               {"mixShearY", 1}})));
        }
    }

    // The section may be called "path" or "paths".
    const Json* paths = &Member(map, "path");
    if (paths->is_null()) paths = &Member(map, "paths");
    for (const auto& [constraintName, tls] : paths->items()) {
        int index = b_.FindIn(data_.paths, constraintName, "path");
        for (const auto& [type, keys] : tls.items()) {
            if (type == "position" || type == "spacing") {
                auto kind = type == "position" ? TimelineKind::PathPosition : TimelineKind::PathSpacing;
                // In version 308 the field carries the timeline's own name, "position" or
                // "spacing".
                const char* field = b_.version == 308 ? type.c_str() : "value";
                timelines.push_back(Curves(keys, kind, index, 1, Fields({{field, 0}})));
            } else if (type == "mix") {
                // Both branches produce rotate, x and y; version 308 has a single translateMix
                // that fills the last two.
                if (b_.version == 308) {
                    timelines.push_back(
                        Curves(keys, TimelineKind::PathMix, index, 3, [&](const Json& key, float* v, int) {
                            v[0] = Float(key, "rotateMix", 1);
                            v[1] = v[2] = Float(key, "translateMix", 1);
                        }));
                } else {
                    timelines.push_back(Curves(keys, TimelineKind::PathMix, index, 3,
                                               Fields({{"mixRotate", 1}, {"mixX", 1}, {"mixY", same}})));
                }
            } else {
                b_.Fail("unknown path timeline " + type);
            }
        }
    }

    // Physics keys are read for their times alone; physics is not simulated.
    for (const auto& [constraintName, tls] : Member(map, "physics").items()) {
        // These keys still extend the animation: if the last physics key is at 2.5 and everything
        // else ends at 1, the duration is 2.5. No timeline is added, and the constraint name isn't
        // looked up.
        for (const auto& [type, keys] : tls.items()) {
            if (!keys.is_array()) b_.Fail("a physics timeline is not a list");
            for (const Json& key : keys) duration_ = std::max(duration_, Float(key, "time", 0));
        }
    }
}

// Deforms (3.8: directly under the attachment) and, from 4.0, sequence frames too (`nested`).
void Reader::ReadAttachmentTimelines(const Json& section, bool nested, std::vector<Timeline>& timelines) {
    // Walks skin, slot, then entry. The skin must already be in data_, because the timelines are
    // built from the attachment found there.
    for (const auto& [skinName, slots] : section.items()) {
        const Skin* skin = data_.FindSkin(skinName);
        if (!skin) b_.Fail("skin not found: " + skinName);
        for (const auto& [slotName, entries] : slots.items()) {
            int slot = b_.Slot(slotName);
            for (const auto& [entryName, value] : entries.items()) {
                // The lookup uses the entry's key in the skin, the one ReadSkin passed to Set,
                // which can differ from the attachment's own name.
                const Attachment* attachment = skin->Get(slot, entryName);
                if (!attachment) b_.Fail("attachment not found: " + entryName);
                // Without nesting, the value is the deform key list itself; with it, the value is
                // an object with one key list per timeline type.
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
}

}  // namespace Platform::Skeleton::Detail::JsonExport
