// The binary export's animations: each is a list of timelines grouped by what they animate.
#include "Platform/Skeleton/BinaryReader.h"

namespace Platform::Skeleton::Detail::Binary {

// Reads one animation and appends it to data_. The sections lie one after another in the stream
// with nothing to mark their starts, so each reader must consume exactly its own bytes and this
// order cannot change. Slots, bones, constraints, skins and events must already be in data_,
// because the timelines refer to them by index.
void Reader::ReadAnimation(std::string name) {
    int v = b_.version;
    Animation animation;
    animation.name = std::move(name);
    // Shared by the section readers, which raise it to the time of their last key; reset here so
    // that one animation's length does not carry over to the next.
    duration_ = 0;
    auto& timelines = animation.timelines;
    if (v >= 400) in_.VarInt();  // timeline count, a hint
    ReadSlotTimelines(timelines);
    ReadBoneTimelines(timelines);
    ReadConstraintTimelines(timelines);
    ReadAttachmentTimelines(timelines);
    ReadDrawOrderKeys(timelines);
    ReadEventKeys(timelines);
    animation.duration = duration_;
    data_.animations.push_back(std::move(animation));
}

// Attachment switches and colours, per slot.
void Reader::ReadSlotTimelines(std::vector<Timeline>& timelines) {
    int v = b_.version;
    int slotCount = in_.Count("slot");
    for (int i = 0; i < slotCount; ++i) {
        int slot = in_.Index(data_.slotData.size(), "timeline slot");
        int count = in_.Count("timeline");
        for (int j = 0; j < count; ++j) {
            int type = in_.Byte();
            int frames = in_.Count("key");
            // The long long factor widens the product, so a large key count cannot overflow int.
            b_.Spend(frames * 2LL);
            // Type 0 means the same in every version and has no curve count, so it is handled
            // before that count is read.
            if (type == 0) {
                Timeline t(TimelineKind::Attachment, slot, 0, frames);
                for (int f = 0; f < frames; ++f) {
                    float time = in_.Float();
                    t.SetFrame(f, time, nullptr);
                    // names runs parallel to the frames: entry f is the attachment shown from key
                    // f on.
                    t.names.push_back(in_.StringRef());
                }
                // A timeline may have no keys, and then there is no last frame to ask for its
                // time.
                duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
                timelines.push_back(std::move(t));
                continue;
            }
            if (v >= 400) in_.VarInt();  // curve count
            // Type numbers depend on the version: 2 is Rgba2 in version 308 but Rgb from 400 on,
            // where Rgba2 is 3. Version 308 also stores each colour whole, while later ones store
            // a byte for each channel.
            if (v == 308) {
                if (type == 1) {
                    timelines.push_back(Keys(TimelineKind::Rgba, slot, 4, frames, [&](float* c) {
                        Color color = in_.ColorInt();
                        c[0] = color.r, c[1] = color.g, c[2] = color.b, c[3] = color.a;
                    }));
                } else if (type == 2) {
                    timelines.push_back(Keys(TimelineKind::Rgba2, slot, 7, frames, [&](float* c) {
                        // The light colour must be read first; declarators in one declaration are
                        // evaluated from left to right, which guarantees it.
                        Color light = in_.ColorInt(), dark = in_.ColorInt();
                        c[0] = light.r, c[1] = light.g, c[2] = light.b, c[3] = light.a;
                        // Only three channels of the dark colour are kept, taken from g, b and a,
                        // which makes seven values with the light colour's four.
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
}

// Rotation, translation, scale and shear, per bone.
void Reader::ReadBoneTimelines(std::vector<Timeline>& timelines) {
    int v = b_.version;
    int boneCount = in_.Count("bone");
    for (int i = 0; i < boneCount; ++i) {
        int bone = in_.Index(data_.bones.size(), "timeline bone");
        int count = in_.Count("timeline");
        for (int j = 0; j < count; ++j) {
            int type = in_.Byte();
            int frames = in_.Count("key");
            b_.Spend(frames * 2LL);
            // Inherit keys switch from one mode to another with nothing in between, so they have
            // no values and no curve count and must be taken before that count is read. In
            // versions 400 and 401 a type 10 falls through and is refused below.
            if (v >= 402 && type == 10) {
                Timeline t(TimelineKind::Inherit, bone, 0, frames);
                for (int f = 0; f < frames; ++f) {
                    float time = in_.Float();
                    t.SetFrame(f, time, nullptr);
                    // One mode per key, checked against the five that exist, in step with the
                    // frames.
                    t.ints.push_back(in_.Index(5, "inherit mode"));
                }
                duration_ = std::max(duration_, frames ? t.Time(frames - 1) : 0);
                timelines.push_back(std::move(t));
                continue;
            }
            if (v >= 400) in_.VarInt();  // curve count
            if (v == 308) {
                static const TimelineKind kinds[] = {TimelineKind::Rotate, TimelineKind::Translate, TimelineKind::Scale,
                                                     TimelineKind::Shear};
                // Must come before the lookup, as the type indexes the table directly.
                if (type > 3) b_.Fail("unknown bone timeline " + std::to_string(type));
                // Rotation has one value per key, the other three kinds have x and y.
                int values = type == 0 ? 1 : 2;
                timelines.push_back(Keys(kinds[type], bone, values, frames, Floats(values)));
                continue;
            }
            // The order is that of the type numbers in the file and differs from the shorter table
            // above: type 2 is Scale in version 308 but TranslateX here.
            static const TimelineKind kinds[] = {
                TimelineKind::Rotate, TimelineKind::Translate, TimelineKind::TranslateX, TimelineKind::TranslateY,
                TimelineKind::Scale,  TimelineKind::ScaleX,    TimelineKind::ScaleY,     TimelineKind::Shear,
                TimelineKind::ShearX, TimelineKind::ShearY};
            if (type > 9) b_.Fail("unknown bone timeline " + std::to_string(type));
            // Types 1, 4 and 7 are Translate, Scale and Shear, which key x and y together;
            // rotation and the single-axis kinds have one value.
            int values = type == 1 || type == 4 || type == 7 ? 2 : 1;
            timelines.push_back(Keys(kinds[type], bone, values, frames, Floats(values)));
        }
    }
}

// Mixes of the ik, transform and path constraints, and the times of physics keys.
void Reader::ReadConstraintTimelines(std::vector<Timeline>& timelines) {
    int v = b_.version;
    int ikCount = in_.Count("ik timeline");
    for (int i = 0; i < ikCount; ++i) {
        int index = in_.Index(data_.ik.size(), "timeline ik");
        int frames = in_.Count("key");
        // The curve count, stored from version 400 on; it is skipped, but must be read to reach
        // the first key.
        if (v >= 400) in_.VarInt();
        timelines.push_back(IkKeys(index, frames));
    }

    int transformCount = in_.Count("transform timeline");
    for (int i = 0; i < transformCount; ++i) {
        int index = in_.Index(data_.transforms.size(), "timeline transform");
        int frames = in_.Count("key");
        if (v == 308) {
            // Version 308 stores four mixes where the timeline holds six, so the second and third
            // each fill two places: 1, 0.5, 0.25, 0 becomes 1, 0.5, 0.5, 0.25, 0.25, 0.
            timelines.push_back(Keys(TimelineKind::Transform, index, 6, frames, [&](float* m) {
                m[0] = in_.Float();
                m[1] = m[2] = in_.Float();
                m[3] = m[4] = in_.Float();
                m[5] = in_.Float();
            }));
        } else {
            // No version test is needed for this curve count, since version 308 took the other
            // branch.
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
                    // Two stored values fill three places here, the second one twice: 0.5 and 0.25
                    // become 0.5, 0.25, 0.25.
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
            // Stored one too high, so that 0 can stand for no particular constraint: 1 is
            // constraint 0, and 0 gives -1, which skips the check. Subtracting as long long cannot
            // overflow.
            const long long index = in_.VarInt() - 1LL;
            if (index != -1) b_.Check(index, data_.physics.size(), "timeline physics");
            int count = in_.Count("timeline");
            for (int j = 0; j < count; ++j) {
                int type = in_.Byte();
                int frames = in_.Count("key");
                // These keys are bare times, without a curve count or values, so they cannot go
                // through Keys.
                if (type == 8) {
                    for (int f = 0; f < frames; ++f) duration_ = std::max(duration_, in_.Float());
                    continue;
                }
                if (type > 7) b_.Fail("unknown physics timeline " + std::to_string(type));
                in_.VarInt();
                // Called to move past the keys; the timeline it returns is dropped, so the kind
                // and index passed here reach nobody.
                Keys(TimelineKind::Event, 0, 1, frames, Floats(1));
            }
        }
    }
}

// Mesh deforms and sequence frames, per skin, slot and attachment.
void Reader::ReadAttachmentTimelines(std::vector<Timeline>& timelines) {
    int v = b_.version;
    int skinCount = in_.Count("deform skin");
    for (int i = 0; i < skinCount; ++i) {
        // The skins have to be read before the animations, as each entry is looked up in the skin
        // it names.
        const Skin& skin = *data_.skins[in_.Index(data_.skins.size(), "timeline skin")];
        int slots = in_.Count("slot");
        for (int j = 0; j < slots; ++j) {
            int slot = in_.Index(data_.slotData.size(), "timeline slot");
            int count = in_.Count("timeline");
            for (int k = 0; k < count; ++k) {
                std::string entry = in_.StringRef();
                const Attachment* attachment = skin.Get(slot, entry);
                if (!attachment) b_.Fail("attachment not found: " + entry);
                // Before version 401 there is no type byte and every timeline here is a deform.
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
                        // The low four bits are the mode and the rest is the index: 37 is mode 5
                        // and index 2. Each key therefore adds two entries to ints but one to
                        // delays.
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
}

// Each key lists only the slots that move, as offsets from their setup place.
void Reader::ReadDrawOrderKeys(std::vector<Timeline>& timelines) {
    int drawOrderCount = in_.Count("draw order key");
    // A key can fill a list as long as the slot list, so the cost counts slots too: 10 keys over
    // 50 slots come to 510. Both factors are widened before they are multiplied.
    b_.Spend(static_cast<long long>(drawOrderCount) * (1 + static_cast<long long>(data_.slotData.size())));
    if (drawOrderCount > 0) {
        Timeline t(TimelineKind::DrawOrder, 0, 0, drawOrderCount);
        int slots = static_cast<int>(data_.slotData.size());
        for (int f = 0; f < drawOrderCount; ++f) {
            t.SetFrame(f, in_.Float(), nullptr);
            int offsets = in_.Count("draw order offset");
            if (offsets == 0) {
                // An empty order stands for the setup order, in which no slot moves.
                t.drawOrders.emplace_back();
                continue;
            }
            // order[p] is the slot drawn at place p, -1 while the place is free; unchanged
            // collects the slots without an offset, in setup order. With four slots and slot 0
            // moved by 2, order starts as -1, -1, 0, -1 and unchanged as 1, 2, 3, and the result
            // is 1, 2, 0, 3.
            std::vector<int> order(slots, -1), unchanged(slots, 0);
            int original = 0, kept = 0;
            for (int o = 0; o < offsets; ++o) {
                int slot = in_.Index(slots, "draw order slot");
                // original only moves up, so a slot that is repeated or out of order would never
                // be met by the loop below, which would run past the end of unchanged.
                if (slot < original) b_.Fail("draw order offsets out of slot order");
                while (original != slot) unchanged[kept++] = original++;
                // The sum is made in long long so that an extreme offset reaches the range check
                // without overflowing.
                int at = b_.Check(original + static_cast<long long>(in_.VarInt()), order.size(), "draw order");
                // Every moved slot needs a place of its own; otherwise there would be more free
                // places than unchanged slots to fill them.
                if (order[at] != -1) b_.Fail("two slots at one draw order place");
                order[at] = original++;
            }
            while (original < slots) unchanged[kept++] = original++;
            // Fills the free places from the back, taking unchanged slots from the back as well,
            // which keeps their relative order. Free places and unchanged slots are equal in
            // number, so kept ends at 0.
            for (int s = slots - 1; s >= 0; --s) {
                if (order[s] == -1) order[s] = unchanged[--kept];
            }
            t.drawOrders.push_back(std::move(order));
        }
        // At least one key exists here, so the last frame needs no check for an empty timeline.
        duration_ = std::max(duration_, t.Time(drawOrderCount - 1));
        timelines.push_back(std::move(t));
    }
}

// Keeps the time and event index of each key. The key's own number, float and string are read only
// to reach the next key.
void Reader::ReadEventKeys(std::vector<Timeline>& timelines) {
    int v = b_.version;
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
            // From version 402 the string is always there; before that a flag says whether it
            // follows.
            if (v >= 402) {
                in_.String();
            } else if (in_.Bool()) {
                in_.String();
            }
            // Two more floats follow only for events that have audio, so the event list must be
            // read first or the stream position is lost.
            if (!data_.events[event].audio.empty()) in_.Float(), in_.Float();
        }
        duration_ = std::max(duration_, t.Time(eventCount - 1));
        timelines.push_back(std::move(t));
    }
}

}  // namespace Platform::Skeleton::Detail::Binary
