/*
 * Reads JSON into typed records without building a document tree first, and holds the non-template
 * parts of writing and merging them. A parser, or Replay walking an existing JSON value, sends
 * events to Reader, which passes each value to the binder chosen by the frame on top of its stack.
 * A binder stores a scalar at once, or pushes a frame for a container, and the matching end event
 * pops that frame. Binders therefore run only inside a read, and problems leave as exceptions
 * through Fail. The Write and MergeField overloads at the end keep no state.
 */
#include "Render/Structs/Binding.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "Core/Json.h"
#include "Core/Strings.h"

namespace Render::Structs::binding {

// Has to run once after the last field is added, since both maps hold positions in the field list.
// emplace leaves an existing key alone, so when two declared keys differ only in case, the earlier
// one answers the folded lookup.
void RecordTable::Index() {
    for (size_t i = 0; i < fields.size(); ++i) {
        exact.emplace(fields[i].key, i);
        std::string lower(fields[i].key);
        // tolower is undefined for negative values, so each char goes through unsigned char first.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        folded.emplace(std::move(lower), i);
    }
}

// With a declared "_cid", the key "_CID" misses the exact map, folds to "_cid" and is found there.
// The pointer returned refers into the field list, so that list must not change while a read is
// under way.
const FieldEntry* RecordTable::Find(std::string_view key) const {
    if (auto found = exact.find(key); found != exact.end()) return &fields[found->second];
    std::string lower(key);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto found = folded.find(lower); found != folded.end()) return &fields[found->second];
    return nullptr;
}

// A SAX handler that binds values straight into records, so a document is
// never held twice. Containers nest through an explicit stack of frames.
class Reader {
public:
    /// `place` names where the value read stands in a larger document ("scenes[12]"), for errors.
    /// `shared`, when given, keeps the short texts across readings.
    Reader(void* target, OnValue on, std::string_view place = {}, TextPool* shared = nullptr)
        : place_(place), interned_(shared ? *shared : own_) {
        // This bottom frame stays for the whole read, so the stack is never empty when a value
        // arrives. The root binder pushes its own frame on top of it.
        frames_.push_back(Frame{Frame::Single, target, on});
    }

    bool null() { return Value(Event{Event::Null}); }
    bool boolean(bool value) {
        Event event{Event::Bool};
        event.boolean = value;
        return Value(event);
    }
    // nlohmann's parser reports negative integers here and the others through number_unsigned, so
    // a binder for numbers has to handle both kinds.
    bool number_integer(int64_t value) {
        Event event{Event::Int};
        event.integer = value;
        return Value(event);
    }
    bool number_unsigned(uint64_t value) {
        Event event{Event::UInt};
        event.unsignedInteger = value;
        return Value(event);
    }
    // The text as written travels with the number, so that a text field can keep its exact digits.
    // Like the text of a string event, it is a view that holds only during this call.
    bool number_float(double value, const std::string& written) {
        Event event{Event::Float};
        event.number = value;
        event.text = written;
        return Value(event);
    }
    bool string(std::string& value) {
        Event event{Event::String};
        event.text = value;
        return Value(event);
    }
    bool binary(Core::Json::binary_t&) { Fail(*this, "binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Event::BeginObject); }
    bool start_array(std::size_t) { return Open(Event::BeginArray); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        Frame& frame = frames_.back();
        switch (frame.kind) {
            case Frame::Record:
                // Becomes null for a key the record does not declare; Value then drops the scalar
                // or skips the container that follows.
                frame.entry = frame.table->Find(key);
                break;
            case Frame::Map:
            case Frame::JsonObject:
                frame.key = key;
                break;
            default:
                break;
        }
        // The handler methods return true or throw; none stops the parser by returning false.
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        Fail(*this, error.what());
    }

    // Joins the open frames from the root inward. With the place "scenes[12]" and a record frame
    // at the field "seq", the result is "scenes[12].seq". Record frames give the declared spelling
    // of a key, map frames the document's own, and skipped containers add nothing.
    std::string Place() const {
        std::string place(place_);
        for (const auto& frame : frames_) {
            switch (frame.kind) {
                case Frame::Record:
                    if (frame.entry) Member(place, frame.entry->key);
                    break;
                case Frame::Map:
                case Frame::JsonObject:
                    Member(place, frame.key);
                    break;
                case Frame::List:
                case Frame::JsonArray:
                    place += "[" + std::to_string(frame.index) + "]";
                    break;
                default:
                    break;
            }
        }
        return place;
    }

    Text Intern(std::string_view text) {
        // Short texts ("img", "0", "true") repeat all over a document; keep one copy of each.
        if (text.size() > 64) return Text(text);
        if (auto found = interned_.find(text); found != interned_.end()) return found->second;
        Text kept(text);
        // The map key is a view of the characters of `kept`, so the copy stored beside it must
        // keep those same characters alive for as long as the pool is used.
        interned_.emplace(kept.View(), kept);
        return kept;
    }

private:
    friend bool NullRecord(Reader&, const Event&);
    friend void PushRecord(Reader&, void*, const RecordTable&);
    friend void PushList(Reader&, void*, void* (*)(void*), void (*)(void*), OnValue);
    friend void PushMap(Reader&, void*, InsertFn, OnValue);
    friend void OnJson(void*, const Event&, Reader&);

    // One open container, or the root. `kind` decides which of the other members are in use, and
    // `target` points at the object being filled, which must not move until the frame is popped.
    struct Frame {
        enum Kind { Single, Record, List, Map, JsonObject, JsonArray, Skip } kind;
        void* target = nullptr;
        OnValue on = nullptr;  // Single: the root binder; List and Map: the item binder
        const RecordTable* table = nullptr;
        const FieldEntry* entry = nullptr;
        void* (*append)(void*) = nullptr;
        void (*finish)(void*) = nullptr;
        InsertFn insert = nullptr;
        std::string key;
        KeyIndex keys;  // Map and JsonObject: the keys read so far
        // Raised before an element is bound, so the first element is 0 and an error names the
        // element being read.
        long long index = -1;
        // Containers open inside the skipped one, not counting the skipped one itself.
        int skipDepth = 0;
    };

    static void Member(std::string& place, std::string_view key) {
        if (!place.empty()) place += '.';
        place += key;
    }

    // Skipped containers count towards the depth too, so an undeclared key cannot hide deeper
    // nesting than the limit allows.
    bool Open(Event::Kind kind) {
        if (++depth_ > Core::kMaxJsonDepth) {
            Fail(*this, "nests deeper than " + std::to_string(Core::kMaxJsonDepth) + " levels");
        }
        return Value(Event{kind});
    }

    // Stays in step because an accepted container start either pushes one frame or raises
    // skipDepth; a binder that wants no container throws instead. A new binder has to keep to
    // this, or the wrong frame is popped.
    bool Close() {
        --depth_;
        Frame& frame = frames_.back();
        if (frame.kind == Frame::Skip && frame.skipDepth > 0) {
            --frame.skipDepth;
            return true;
        }
        if (frame.finish) frame.finish(frame.target);
        frames_.pop_back();
        return true;
    }

    bool Value(const Event& event) {
        // Binding can push a frame and so reallocate the stack, which leaves this reference
        // dangling. Whatever a case needs from the frame must be read or changed before it calls
        // the binder.
        Frame& frame = frames_.back();
        switch (frame.kind) {
            case Frame::Single:
                frame.on(frame.target, event, *this);
                break;
            case Frame::Record:
                if (frame.entry) {
                    frame.entry->on(frame.entry->In(frame.target), event, *this);
                } else if (event.kind == Event::BeginObject || event.kind == Event::BeginArray) {
                    // For an undeclared "x" in {"x": {"a": [1]}}, the object pushes this frame
                    // with skipDepth 0, "[" raises it to 1, "]" lowers it to 0, and the closing
                    // brace pops the frame.
                    frames_.push_back(Frame{Frame::Skip});
                }
                break;
            case Frame::List: {
                ++frame.index;
                void* item = frame.append(frame.target);
                // The item's address stays good while its own content is read, because the list
                // grows again only after the item has closed.
                frame.on(item, event, *this);
                break;
            }
            case Frame::Map: {
                void* item = frame.insert(frame.target, frame.key, frame.keys);
                frame.on(item, event, *this);
                break;
            }
            case Frame::JsonObject:
            case Frame::JsonArray: {
                auto& container = *static_cast<Core::Json*>(frame.target);
                Core::Json* slot = nullptr;
                if (frame.kind == Frame::JsonObject) {
                    // A repeated key returns the slot it already has, and OnJson then overwrites
                    // the value there.
                    slot = &Slot(container.get_ref<Core::Json::object_t&>(), frame.key, frame.keys);
                } else {
                    ++frame.index;
                    container.push_back(nullptr);
                    slot = &container.back();
                }
                OnJson(slot, event, *this);
                break;
            }
            case Frame::Skip:
                if (event.kind == Event::BeginObject || event.kind == Event::BeginArray) ++frame.skipDepth;
                break;
        }
        return true;
    }

    std::string_view place_;
    std::vector<Frame> frames_;
    int depth_ = 0;
    TextPool own_;
    TextPool& interned_;
};

// Throws, so callers need no return after it. The place is taken from the frames as they stand at
// this moment.
void Fail(Reader& reader, std::string_view problem) {
    const std::string place = reader.Place();
    throw DocumentError((place.empty() ? std::string() : place + ": ") + std::string(problem));
}

void Unexpected(Reader& reader, const Event& event, std::string_view wanted) {
    // Indexed by Event::Kind, so the order must match that enum; both integer kinds share one
    // wording.
    static constexpr const char* kNames[] = {"null",     "a boolean", "an integer", "an integer",
                                             "a number", "a text",    "an object",  "an array"};
    std::string found = kNames[event.kind];
    // Only the first 40 bytes are quoted, which keeps the message short when a long text stands in
    // the wrong field.
    if (event.kind == Event::String) found += " \"" + std::string(event.text.substr(0, 40)) + "\"";
    Fail(reader, "expected " + std::string(wanted) + ", found " + found);
}

Text Intern(Reader& reader, std::string_view text) { return reader.Intern(text); }

bool NullRecord(Reader& reader, const Event& event) {
    // The root frame is on top only while the document's own value is being bound, which is how a
    // null document is told from a null member.
    return event.kind == Event::Null && reader.frames_.back().kind != Reader::Frame::Single;
}

// Defaults are set before any member arrives, so members that are read override them. The table is
// kept by address and must outlive the read, as the static one from TableOf does.
void PushRecord(Reader& reader, void* record, const RecordTable& table) {
    if (table.defaults) table.defaults(record);
    Reader::Frame frame{Reader::Frame::Record, record};
    frame.table = &table;
    reader.frames_.push_back(std::move(frame));
}

void PushList(Reader& reader, void* list, void* (*append)(void*), void (*finish)(void*), OnValue item) {
    Reader::Frame frame{Reader::Frame::List, list, item};
    frame.append = append;
    frame.finish = finish;
    reader.frames_.push_back(std::move(frame));
}

void PushMap(Reader& reader, void* map, InsertFn insert, OnValue item) {
    Reader::Frame frame{Reader::Frame::Map, map, item};
    frame.insert = insert;
    reader.frames_.push_back(std::move(frame));
}

namespace {

/// A number's text without the white space around it and without a leading "+".
std::string_view NumberText(std::string_view text) {
    text = Core::Trim(text);
    // from_chars accepts a minus sign but no plus sign, so the plus is dropped here. A lone "+" is
    // kept and then fails to parse.
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    return text;
}

// Succeeds only if the number uses up the whole text: " +42 " gives 42, while "42px" and "" fail.
// For "42px" the value has already been set to 42 when false comes back, so it means nothing after
// a failure.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    text = NumberText(text);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The explicit <int> picks the template above; without it, this function would call itself.
bool ParseWhole(std::string_view text, int& value) { return ParseWhole<int>(text, value); }

void OnText(void* field, const Event& event, Reader& reader) {
    auto& text = *static_cast<Text*>(field);
    switch (event.kind) {
        case Event::Null:
            text = Text();
            break;
        case Event::Bool:
            text = reader.Intern(event.boolean ? "true" : "false");
            break;
        case Event::Int:
            text = reader.Intern(std::to_string(event.integer));
            break;
        case Event::UInt:
            text = reader.Intern(std::to_string(event.unsignedInteger));
            break;
        case Event::Float:  // as written: 1.50 stays 1.50
        case Event::String:
            text = reader.Intern(event.text);
            break;
        default:
            Unexpected(reader, event, "a text");
    }
}

// Accepts whole numbers in range and texts that hold one, such as "7". 2147483648 is one above the
// maximum and is refused, as are 3.0, null and booleans.
void OnInt(void* field, const Event& event, Reader& reader) {
    auto& value = *static_cast<int*>(field);
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (event.kind == Event::Int && event.integer >= kMin && event.integer <= kMax) {
        value = static_cast<int>(event.integer);
    } else if (event.kind == Event::UInt && event.unsignedInteger <= static_cast<uint64_t>(kMax)) {
        value = static_cast<int>(event.unsignedInteger);
    } else if (!(event.kind == Event::String && ParseWhole(event.text, value))) {
        Unexpected(reader, event, "a 32-bit integer");
    }
}

void OnFloat(void* field, const Event& event, Reader& reader) {
    auto& value = *static_cast<float*>(field);
    switch (event.kind) {
        case Event::Int:
            value = static_cast<float>(event.integer);
            break;
        case Event::UInt:
            value = static_cast<float>(event.unsignedInteger);
            break;
        case Event::Float:
            // A number beyond single precision has no float.
            if (std::abs(event.number) > std::numeric_limits<float>::max())
                Unexpected(reader, event, "a 32-bit number");
            value = static_cast<float>(event.number);
            break;
        default:
            // from_chars also reads "inf" and "nan", which the isfinite test turns away. A text
            // beyond the range, such as "1e39", already fails in ParseWhole.
            if (event.kind == Event::String && ParseWhole(event.text, value) && std::isfinite(value)) break;
            Unexpected(reader, event, "a number");
    }
}

void OnBool(void* field, const Event& event, Reader& reader) {
    // There is no conversion here: 1, "true" and null all fail the read.
    if (event.kind != Event::Bool) Unexpected(reader, event, "a boolean");
    *static_cast<bool*>(field) = event.boolean;
}

void OnJson(void* field, const Event& event, Reader& reader) {
    auto& slot = *static_cast<Core::Json*>(field);
    switch (event.kind) {
        case Event::Null:
            slot = nullptr;
            break;
        case Event::Bool:
            slot = event.boolean;
            break;
        case Event::Int:
            slot = event.integer;
            break;
        case Event::UInt:
            slot = event.unsignedInteger;
            break;
        case Event::Float:
            slot = event.number;
            break;
        case Event::String:
            slot = std::string(event.text);
            break;
        case Event::BeginObject:
        case Event::BeginArray: {
            const bool object = event.kind == Event::BeginObject;
            slot = object ? Core::Json::object() : Core::Json::array();
            // The new frame points at the slot inside its parent. That holds because the parent
            // gains no further entry until this container has closed.
            reader.frames_.push_back(
                Reader::Frame{object ? Reader::Frame::JsonObject : Reader::Frame::JsonArray, &slot});
            break;
        }
    }
}

void OnJsonValue(void* field, const Event& event, Reader& reader) {
    auto& value = *static_cast<JsonValue*>(field);
    // Emplaced whatever the event is, so a null in the document becomes a held JSON null, while an
    // absent key leaves the field as it was.
    value.emplace();
    OnJson(&*value, event, reader);
}

// When this throws, the target may be half filled and should be dropped, as ReadDocument does with
// its local record. `place` is kept as a view, so its characters must last through the call.
void ReadText(std::string_view text, void* target, OnValue on, std::string_view place, TextPool* shared) {
    Reader reader(target, on, place, shared);
    Core::Json::sax_parse(text.begin(), text.end(), &reader);
}

namespace {

// Replays a JSON value as reading events, so a value and its text bind alike.
void Replay(const Core::Json& value, Reader& reader, int depth) {
    if (depth > Core::kMaxJsonDepth)
        Fail(reader, "nests deeper than " + std::to_string(Core::kMaxJsonDepth) + " levels");
    switch (value.type()) {
        case Core::Json::value_t::object:
            reader.start_object(value.size());
            for (const auto& [key, item] : value.items()) {
                // key() takes a string that is not const, so it gets a copy.
                std::string name = key;
                reader.key(name);
                Replay(item, reader, depth + 1);
            }
            reader.end_object();
            break;
        case Core::Json::value_t::array:
            reader.start_array(value.size());
            for (const auto& item : value) Replay(item, reader, depth + 1);
            reader.end_array();
            break;
        case Core::Json::value_t::string: {
            std::string text = value.get<std::string>();
            reader.string(text);
            break;
        }
        case Core::Json::value_t::boolean:
            reader.boolean(value.get<bool>());
            break;
        case Core::Json::value_t::number_integer:
            reader.number_integer(value.get<int64_t>());
            break;
        case Core::Json::value_t::number_unsigned:
            reader.number_unsigned(value.get<uint64_t>());
            break;
        case Core::Json::value_t::number_float:
            // A JSON value no longer knows how its number was spelled, so the text is made afresh:
            // 1.50 reaches a text field as "1.5" here, but as "1.50" through ReadText.
            reader.number_float(value.get<double>(), value.dump());
            break;
        default:
            reader.null();
            break;
    }
}

}  // namespace

// Takes no place, so error messages start at the record's own keys, and short texts are shared
// only within this one read.
void ReadJson(const Core::Json& value, void* target, OnValue on) {
    Reader reader(target, on);
    Replay(value, reader, 0);
}

Core::Json Write(const Text& value) { return value.IsNull() ? Core::Json(nullptr) : Core::Json(value.Str()); }
Core::Json Write(int value) { return value; }
Core::Json Write(bool value) { return value; }
Core::Json Write(const Core::Json& value) { return value; }
// An empty field and a held JSON null are both written as null, so reading the result back gives a
// held null in either case.
Core::Json Write(const JsonValue& value) { return value ? *value : Core::Json(nullptr); }

Core::Json Write(float value) {
    // The float's own shortest digits, so 0.1f is written 0.1 and not 0.100000001.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = value;
    // Parsing the short digits as a double gives the double nearest to 0.1, where widening 0.1f
    // directly would give 0.10000000149011612.
    std::from_chars(buffer, end, widened);
    return widened;
}

void MergeField(Text& target, const Text& source, bool skipBlank) {
    if (skipBlank ? !IsBlank(source) : source.HasValue()) target = source;
}

// The value is replaced whole, not key by key: {"b":2} merged over {"a":1} leaves {"b":2}. The
// flag has no name because the rule for blanks concerns texts alone.
void MergeField(JsonValue& target, const JsonValue& source, bool) {
    if (source) target = source;
}

}  // namespace Render::Structs::binding
