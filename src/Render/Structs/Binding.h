#pragma once
// Reading, writing and merging records through their one field list.
//
// A record declares its fields once, in writing order:
//
//     template <class V>
//     static void Fields(V&& field) {
//         field("_cid", &Element::_cid);
//         field("type", &Element::type, kNotMerged);
//     }
//
// and may add `static void Defaults(R&)` (values taken before its members are
// read, so a key that is present, even null, overrides them) and
// `static void Merge(R& target, const R& source)`.
//
// Reading matches a key exactly first, then without regard to letter case, and
// ignores keys the record does not declare. A value of the wrong kind fails the
// whole read with DocumentError naming its place, such as "scenes[12].seq".
// A null where a nested record or a boxed one is wanted reads as if the key were
// absent (server replies send `"profile": null`); a null list or map is empty.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Render/Structs/Fields.h"

namespace Render::Structs {

/// An unreadable document or reply: not JSON, nested absurdly deep, or a value that
/// does not fit its field. The message starts with the place, e.g. "scenes[12].seq: ".
struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class R>
concept Record = requires(R& record) {
    R::Fields([](auto&&...) {});
};

/// One copy of each short text ("img", "0", "true"), which repeat all over a document.
using TextPool = std::unordered_map<std::string_view, Text>;

namespace binding {

class Reader;

struct Event {
    enum Kind { Null, Bool, Int, UInt, Float, String, BeginObject, BeginArray } kind = Null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double number = 0;
    std::string_view text;  // a string, or a float as written
};

/// Binds one value (or the start of one container) to a field.
using OnValue = void (*)(void* field, const Event& event, Reader& reader);

struct FieldEntry {
    std::string_view key;
    void* (*locate)(void* record, const void* member);  // applies the member pointer that `member` keeps
    const void* member;
    OnValue on;

    void* In(void* record) const { return locate(record, member); }
};

/// A member pointer of a record's field list, kept for a FieldEntry.
template <class R, class F>
struct Member {
    F R::*pointer;

    static void* Locate(void* record, const void* member) {
        return &(static_cast<R*>(record)->*static_cast<const Member*>(member)->pointer);
    }
};

struct RecordTable {
    std::vector<FieldEntry> fields;
    std::vector<std::shared_ptr<const void>> members;  // what the entries' `member` point at
    std::unordered_map<std::string_view, size_t> exact;
    std::unordered_map<std::string, size_t> folded;  // lower-cased keys
    void (*defaults)(void*) = nullptr;

    void Index();
    const FieldEntry* Find(std::string_view key) const;
};

// What the field binders ask of the reader.
[[noreturn]] void Fail(Reader& reader, std::string_view problem);
[[noreturn]] void Unexpected(Reader& reader, const Event& event, std::string_view wanted);
Text Intern(Reader& reader, std::string_view text);
/// True for a null inside a document where a record is wanted: it reads as an absent
/// member, so the record keeps its defaults. A document that is null itself is refused.
bool NullRecord(Reader& reader, const Event& event);
void PushRecord(Reader& reader, void* record, const RecordTable& table);
void PushList(Reader& reader, void* list, void* (*append)(void*), void (*finish)(void*), OnValue item);

/// The positions of the keys of an ordered map while it is read. An ordered map finds a key by
/// comparing it with each key in turn; a sheet of 100,000 frames would take quadratic time.
struct KeyIndex {
    std::unordered_map<std::string, size_t> positions;  // empty until the map outgrows a short scan
};

/// The value under `key`, appended (default-constructed) when the key is new; a repeated key
/// keeps its first place, as the ordered map's own operator[] does.
template <class Entries>
typename Entries::mapped_type& Slot(Entries& entries, std::string_view key, KeyIndex& index) {
    constexpr size_t kScanned = 8;  // a scan of a few keys is cheaper than hashing them
    size_t at = entries.size();
    if (index.positions.empty() && entries.size() < kScanned) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if ((entries.begin() + i)->first == key) {
                at = i;
                break;
            }
        }
    } else {
        if (index.positions.empty()) {
            for (size_t i = 0; i < entries.size(); ++i) index.positions.emplace((entries.begin() + i)->first, i);
        }
        at = index.positions.try_emplace(std::string(key), entries.size()).first->second;
    }
    if (at == entries.size()) entries.emplace_back(std::string(key), typename Entries::mapped_type{});
    return (entries.begin() + at)->second;
}

using InsertFn = void* (*)(void* map, std::string_view key, KeyIndex& index);
void PushMap(Reader& reader, void* map, InsertFn insert, OnValue item);

/// The integer that a text holds whole, as an integer field reads a text: blanks around it
/// and a plus sign allowed.
bool ParseWhole(std::string_view text, int& value);

void OnText(void* field, const Event& event, Reader& reader);
void OnInt(void* field, const Event& event, Reader& reader);
void OnFloat(void* field, const Event& event, Reader& reader);
void OnBool(void* field, const Event& event, Reader& reader);
void OnJson(void* field, const Event& event, Reader& reader);
void OnJsonValue(void* field, const Event& event, Reader& reader);

template <class T>
struct Ops;
template <>
struct Ops<Text> {
    static constexpr OnValue on = &OnText;
};
template <>
struct Ops<int> {
    static constexpr OnValue on = &OnInt;
};
template <>
struct Ops<float> {
    static constexpr OnValue on = &OnFloat;
};
template <>
struct Ops<bool> {
    static constexpr OnValue on = &OnBool;
};
template <>
struct Ops<Core::Json> {
    static constexpr OnValue on = &OnJson;
};
template <>
struct Ops<JsonValue> {
    static constexpr OnValue on = &OnJsonValue;
};

template <Record R>
const RecordTable& TableOf();

template <Record R>
struct Ops<R> {
    static void On(void* field, const Event& event, Reader& reader) {
        if (NullRecord(reader, event)) return;
        if (event.kind != Event::BeginObject) Unexpected(reader, event, "an object");
        *static_cast<R*>(field) = R{};  // a repeated key replaces the earlier record
        PushRecord(reader, field, TableOf<R>());
    }
    static constexpr OnValue on = &On;
};

template <Record R>
struct Ops<Box<R>> {
    static void On(void* field, const Event& event, Reader& reader) {
        if (NullRecord(reader, event)) return;
        if (event.kind != Event::BeginObject) Unexpected(reader, event, "an object");
        auto& box = *static_cast<Box<R>*>(field);
        box = Box<R>(R{});
        PushRecord(reader, &box.Mut(), TableOf<R>());
    }
    static constexpr OnValue on = &On;
};

template <class T>
struct Ops<List<T>> {
    static void On(void* field, const Event& event, Reader& reader) {
        auto& list = *static_cast<List<T>*>(field);
        if (event.kind == Event::Null) {
            list.reset();
            return;
        }
        if (event.kind != Event::BeginArray) Unexpected(reader, event, "an array");
        list = MakeList<T>();
        PushList(reader, list.get(), &Append, &Finish, Ops<T>::on);
    }
    static void Finish(void* items) {
        // Growth by doubling leaves up to half a big list unused; a loaded document keeps no slack.
        auto& vector = *static_cast<std::vector<T>*>(items);
        if (vector.capacity() - vector.size() > vector.size() / 8) vector.shrink_to_fit();
    }
    static void* Append(void* items) {
        auto& vector = *static_cast<std::vector<T>*>(items);
        vector.emplace_back();
        return &vector.back();
    }
    static constexpr OnValue on = &On;
};

template <class T>
struct Ops<Map<T>> {
    using Entries = nlohmann::ordered_map<std::string, T>;
    static void On(void* field, const Event& event, Reader& reader) {
        auto& map = *static_cast<Map<T>*>(field);
        if (event.kind == Event::Null) {
            map.reset();
            return;
        }
        if (event.kind != Event::BeginObject) Unexpected(reader, event, "an object");
        map = MakeMap<T>();
        PushMap(reader, map.get(), &Insert, Ops<T>::on);
    }
    static void* Insert(void* entries, std::string_view key, KeyIndex& index) {
        auto& slot = Slot(*static_cast<Entries*>(entries), key, index);
        slot = T{};  // a repeated key replaces the earlier value
        return &slot;
    }
    static constexpr OnValue on = &On;
};

template <Record R>
const RecordTable& TableOf() {
    static const RecordTable table = [] {
        RecordTable result;
        R::Fields([&]<class F>(std::string_view key, F R::*member, unsigned = kMerged) {
            auto kept = std::make_shared<const Member<R, F>>(Member<R, F>{member});
            result.fields.push_back({key, &Member<R, F>::Locate, kept.get(), Ops<F>::on});
            result.members.push_back(std::move(kept));
        });
        if constexpr (requires(R & record) { R::Defaults(record); }) {
            result.defaults = [](void* record) { R::Defaults(*static_cast<R*>(record)); };
        }
        result.Index();
        return result;
    }();
    return table;
}

void ReadText(std::string_view text, void* target, OnValue on, std::string_view place = {}, TextPool* shared = nullptr);
void ReadJson(const Core::Json& value, void* target, OnValue on);

// Writing: every field under its key, empty fields as null.
Core::Json Write(const Text& value);
Core::Json Write(int value);
Core::Json Write(float value);
Core::Json Write(bool value);
Core::Json Write(const Core::Json& value);
Core::Json Write(const JsonValue& value);
template <class T>
Core::Json Write(const List<T>& value);
template <class T>
Core::Json Write(const Map<T>& value);
template <Record R>
Core::Json Write(const Box<R>& value);
template <Record R>
Core::Json Write(const R& value);

template <class T>
Core::Json Write(const List<T>& value) {
    if (!value) return nullptr;
    Core::Json out = Core::Json::array();
    for (const auto& item : *value) out.push_back(Write(item));
    return out;
}
template <class T>
Core::Json Write(const Map<T>& value) {
    if (!value) return nullptr;
    Core::Json out = Core::Json::object();
    for (const auto& [key, item] : *value) out[key] = Write(item);
    return out;
}
template <Record R>
Core::Json Write(const Box<R>& value) {
    return Write(value.Get());
}
template <Record R>
Core::Json Write(const R& value) {
    Core::Json out = Core::Json::object();
    R::Fields([&]<class F>(std::string_view key, F R::*member, unsigned = kMerged) {
        out[std::string(key)] = Write(value.*member);
    });
    return out;
}

// Merging: a field is copied only when the source has it; maps merge key by key
// (into a copy, so a map shared with other records is left alone);
// nested records merge by their own rule; numbers and booleans are never merged.
void MergeField(Text& target, const Text& source, bool skipBlank);
void MergeField(JsonValue& target, const JsonValue& source, bool skipBlank);
inline void MergeField(int&, const int&, bool) {}
inline void MergeField(float&, const float&, bool) {}
inline void MergeField(bool&, const bool&, bool) {}
template <class T>
void MergeField(List<T>& target, const List<T>& source, bool) {
    if (source) target = source;
}
template <class T>
void MergeField(Map<T>& target, const Map<T>& source, bool) {
    if (!source || target == source) return;
    // The target's map may be shared with the document, which stays as loaded for
    // the whole run; the merged entries go into a map of the target's own.
    auto merged = target ? std::make_shared<typename Map<T>::element_type>(*target) : MakeMap<T>();
    KeyIndex keys;
    for (const auto& [key, value] : *source) Slot(*merged, key, keys) = value;
    target = std::move(merged);
}
template <Record R>
void MergeRecord(R& target, const R& source);
template <Record R>
void MergeField(Box<R>& target, const Box<R>& source, bool) {
    if (source.Present()) MergeRecord(target.Mut(), source.Get());
}
template <Record R>
void MergeField(R& target, const R& source, bool) {
    MergeRecord(target, source);
}

}  // namespace binding

/// Merges every mergeable field of `source` into `target`; with `skipBlankTexts`,
/// a blank text of the source leaves the target's text as it was.
template <Record R>
void MergeFields(R& target, const R& source, bool skipBlankTexts = false) {
    R::Fields([&]<class F>(std::string_view, F R::*member, unsigned flags = kMerged) {
        if (!(flags & kNotMerged)) binding::MergeField(target.*member, source.*member, skipBlankTexts);
    });
}

template <Record R>
void binding::MergeRecord(R& target, const R& source) {
    if constexpr (requires { R::Merge(target, source); }) {
        R::Merge(target, source);
    } else {
        MergeFields(target, source);
    }
}

/// Reads a record from JSON text. Fails with DocumentError; `place` names where the text
/// stands in a larger document ("scenes[12]"), so that the error names the same place.
/// A document read a part at a time shares its short texts across the parts through `shared`.
template <Record R>
R ReadDocument(std::string_view text, std::string_view place = {}, TextPool* shared = nullptr) {
    R record{};
    binding::ReadText(text, &record, binding::Ops<R>::on, place, shared);
    return record;
}

/// Reads a record from a JSON value with the same rules. Fails with DocumentError.
template <Record R>
R FromJson(const Core::Json& value) {
    R record{};
    binding::ReadJson(value, &record, binding::Ops<R>::on);
    return record;
}

/// Writes a record: every field under its key, in declaration order, empty fields as null.
template <Record R>
Core::Json ToJson(const R& record) {
    return binding::Write(record);
}

}  // namespace Render::Structs
