#pragma once
// The reader of the editor's JSON export, shared by the files that read its parts.
// Members that are absent take the editor's defaults; members of the wrong type, and
// names that name nothing, throw DataError through the Builder.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Json.h"
#include "Platform/Skeleton/Reader.h"

namespace Platform::Skeleton::Detail::JsonExport {

using Core::Json;

/// Reads one file into the builder's data; lives only for that read.
class Reader {
public:
    explicit Reader(Builder& builder) : b_(builder), data_(*builder.data) {}

    void Read(std::string_view text);

private:
    // Typed members, each with the default that stands for an absent one
    static const Json& Member(const Json& map, const char* key);
    const Json& List(const Json& map, const char* key) const;
    float Float(const Json& map, const char* key, float fallback) const;
    int Int(const Json& map, const char* key, int fallback) const;
    bool Bool(const Json& map, const char* key, bool fallback) const;
    std::string String(const Json& map, const char* key, const char* fallback) const;
    Color ColorOf(const std::string& hex) const;
    std::vector<int> Bones(const Json& map) const;

    // Bones, slots and constraints
    void ReadBone(const Json& map);
    Inherit InheritOf(const std::string& name) const;
    void ReadSlot(const Json& map);
    void ReadIk(const Json& map);
    void ReadTransform(const Json& map);
    void ReadPath(const Json& map);

    // Skins and attachments
    void ReadSkin(const std::string& name, const Json& map);
    void ReadVertices(const Json& map, Attachment& a, int verticesLength);
    std::optional<Sequence> ReadSequence(const Json& map);
    Attachment* ReadAttachment(const Json& map, int slot, const std::string& entryName);

    // Animations
    void ReadAnimation(const std::string& name, const Json& map);
    void ReadBoneTimelines(const Json& map, std::vector<Timeline>& timelines);
    void ReadSlotTimelines(const Json& map, std::vector<Timeline>& timelines);
    void ReadConstraintTimelines(const Json& map, std::vector<Timeline>& timelines);
    void ReadAttachmentTimelines(const Json& section, bool nested, std::vector<Timeline>& timelines);
    Timeline Deform(const Json& keys, const Attachment& attachment, int slot);
    Timeline SequenceKeys(const Json& keys, const Attachment& attachment, int slot);
    std::vector<int> DrawOrder(const Json& key);

    /// Reads a key's values from the named fields, each with its default; a NaN default takes
    /// the value of the field before it.
    auto Fields(std::initializer_list<std::pair<const char*, float>> list) const {
        return [this, list](const Json& key, float* v, int) {
            int i = 0;
            for (const auto& [field, fallback] : list) {
                v[i] = Float(key, field, std::isnan(fallback) ? v[i - 1] : fallback);
                ++i;
            }
        };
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

    Builder& b_;
    SkeletonData& data_;
    float duration_ = 0;
};

}  // namespace Platform::Skeleton::Detail::JsonExport
