#include "Render/Structs/SceneList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Render::Structs::Game {
namespace {

bool IsBlankByte(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Tells whether a text is one JSON value as the JSON library takes it: strings of UTF-8
// without control characters, escapes that name a character (surrogates in pairs),
// numbers in JSON's form, no text after the value, and no deeper nesting than the reader
// allows. It builds nothing, so it runs several times faster than the library; it only
// tells good from bad, and bad text goes to the library, whose error keeps its words.
class Checker {
public:
    explicit Checker(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool Document() {
        Blank();
        if (!Value(0)) return false;
        Blank();
        return at_ == end_;
    }

private:
    void Blank() {
        while (at_ != end_ && IsBlankByte(*at_)) ++at_;
    }
    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    bool Value(int depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object(depth + 1);
            case '[':
                return Array(depth + 1);
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    bool Object(int depth) {
        if (depth > Core::kMaxJsonDepth) return false;
        ++at_;
        Blank();
        if (Take('}')) return true;
        while (true) {
            Blank();
            if (at_ == end_ || *at_ != '"' || !String()) return false;
            Blank();
            if (!Take(':')) return false;
            Blank();
            if (!Value(depth)) return false;
            Blank();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    bool Array(int depth) {
        if (depth > Core::kMaxJsonDepth) return false;
        ++at_;
        Blank();
        if (Take(']')) return true;
        while (true) {
            Blank();
            if (!Value(depth)) return false;
            Blank();
            if (Take(']')) return true;
            if (!Take(',')) return false;
        }
    }

    bool Word(std::string_view word) {
        if (size_t(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Digits() {
        const char* from = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return at_ != from;
    }

    bool Number() {
        Take('-');
        if (at_ == end_) return false;
        if (*at_ == '0') {
            ++at_;
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    // Four hexadecimal digits of an escape, as a number.
    std::optional<unsigned> Hex() {
        if (end_ - at_ < 4) return std::nullopt;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(at_, at_ + 4, value, 16);
        if (ec != std::errc() || end != at_ + 4) return std::nullopt;
        at_ += 4;
        return value;
    }

    bool Escape() {
        if (at_ == end_) return false;
        switch (*at_++) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                return true;
            case 'u': {
                const auto code = Hex();
                if (!code || (*code >= 0xDC00 && *code <= 0xDFFF)) return false;
                if (*code < 0xD800 || *code > 0xDBFF) return true;
                // A high surrogate names a character only with a low one after it.
                if (!Take('\\') || !Take('u')) return false;
                const auto low = Hex();
                return low && *low >= 0xDC00 && *low <= 0xDFFF;
            }
            default:
                return false;
        }
    }

    // One character of UTF-8 beyond ASCII, with the ranges that the standard allows.
    bool Utf8() {
        const auto lead = static_cast<unsigned char>(*at_++);
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (int i = 0; i < more; ++i, low = 0x80, high = 0xBF) {
            if (at_ == end_) return false;
            const auto next = static_cast<unsigned char>(*at_++);
            if (next < low || next > high) return false;
        }
        return true;
    }

    bool String() {
        ++at_;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++at_;
            } else if (c == '"') {
                ++at_;
                return true;
            } else if (c == '\\') {
                ++at_;
                if (!Escape()) return false;
            } else if (c < 0x20 || !Utf8()) {
                return false;
            }
        }
        return false;
    }

    const char* at_;
    const char* end_;
};

// Walks a text that the Checker has passed.
class Walker {
public:
    explicit Walker(std::string_view text) : text_(text) {}

    size_t Blank(size_t at) const {
        while (at < text_.size() && IsBlankByte(text_[at])) ++at;
        return at;
    }

    // Where the value at `at` ends.
    size_t Skip(size_t at) const {
        const char first = text_[at];
        if (first == '"') return StringEnd(at);
        if (first != '{' && first != '[') {
            while (at < text_.size() && !IsBlankByte(text_[at]) && text_[at] != ',' && text_[at] != ']' &&
                   text_[at] != '}') {
                ++at;
            }
            return at;
        }
        int depth = 0;
        for (;; ++at) {
            const char c = text_[at];
            if (c == '"') {
                at = StringEnd(at) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return at + 1;
            }
        }
    }

    // Calls `member(key, value)` for each member of the object at `at`, with the key as
    // written between its quotes; `member` returns where the value ends, or kStop to stop.
    // Returns where the object ends, or kStop.
    template <class F>
    size_t Members(size_t at, F&& member) const {
        at = Blank(at + 1);
        if (text_[at] == '}') return at + 1;
        while (true) {
            const size_t keyEnd = StringEnd(at);
            const std::string_view key = text_.substr(at + 1, keyEnd - at - 2);
            const size_t valueEnd = member(key, Blank(Blank(keyEnd) + 1));  // past the colon
            if (valueEnd == kStop) return kStop;
            at = Blank(valueEnd);
            if (text_[at] == '}') return at + 1;
            at = Blank(at + 1);
        }
    }

    // Calls `item(at)` for each item of the array at `at`; `item` returns where the item
    // ends, or kStop to stop. Returns where the array ends, or kStop.
    template <class F>
    size_t Items(size_t at, F&& item) const {
        at = Blank(at + 1);
        if (text_[at] == ']') return at + 1;
        while (true) {
            const size_t end = item(at);
            if (end == kStop) return kStop;
            at = Blank(end);
            if (text_[at] == ']') return at + 1;
            at = Blank(at + 1);
        }
    }

    static constexpr size_t kStop = size_t(-1);

private:
    // Past the closing quote of the string at `at`: the first quote after it that an odd
    // run of backslashes does not escape.
    size_t StringEnd(size_t at) const {
        while (true) {
            at = text_.find('"', at + 1);
            size_t backslashes = 0;
            while (text_[at - 1 - backslashes] == '\\') ++backslashes;
            if (backslashes % 2 == 0) return at + 1;
        }
    }

    std::string_view text_;
};

bool SameLetters(std::string_view key, std::string_view name) {
    if (key.size() != name.size()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(key[i])) != name[i]) return false;
    }
    return true;
}

SceneList::Head HeadOf(const Scene& scene) { return {scene.uuid, scene.parent_uuid, scene.type, scene.seq}; }

// Reads the head fields of a scene straight from their text where that is plain (a text
// without escapes, an integer as written or as a text); anything else is left to the
// record's own reading. Keeps one copy of the texts that many scenes repeat.
class HeadReader {
public:
    explicit HeadReader(std::string_view text) : text_(text), walker_(text) {}

    /// The head of the scene at `from`, and where the scene ends; no head when only the whole
    /// record can tell.
    std::pair<std::optional<SceneList::Head>, size_t> Read(size_t from) {
        SceneList::Head head;
        bool plain = true;
        const size_t end = walker_.Members(from, [&](std::string_view key, size_t value) {
            const size_t end = walker_.Skip(value);
            if (!plain) return end;
            const std::string_view written = text_.substr(value, end - value);
            if (key.find('\\') != std::string_view::npos) {
                plain = false;
            } else if (SameLetters(key, "uuid")) {
                plain = ReadText(written, head.uuid, false);
            } else if (SameLetters(key, "parent_uuid")) {
                plain = ReadText(written, head.parent_uuid, true);
            } else if (SameLetters(key, "type")) {
                plain = ReadText(written, head.type, true);
            } else if (SameLetters(key, "seq")) {
                plain = ReadInt(written, head.seq);
            }
            return end;
        });
        if (!plain) return {std::nullopt, end};
        return {std::move(head), end};
    }

private:
    bool ReadText(std::string_view written, Text& field, bool shared) {
        if (written == "null") {
            field = Text();
            return true;
        }
        if (written.front() != '"' || written.find('\\') != std::string_view::npos) return false;
        const std::string_view value = written.substr(1, written.size() - 2);
        if (!shared || value.size() > 64) {
            field = Text(value);
            return true;
        }
        auto found = kept_.find(value);
        if (found == kept_.end()) {
            Text text(value);
            found = kept_.emplace(text.View(), text).first;
        }
        field = found->second;
        return true;
    }

    // An integer as the record reads it: a JSON integer, or a text that holds one whole.
    static bool ReadInt(std::string_view written, int& field) {
        if (written.front() == '"') {
            return written.find('\\') == std::string_view::npos &&
                   binding::ParseWhole(written.substr(1, written.size() - 2), field);
        }
        if (written.find_first_of(".eE") != std::string_view::npos) return false;
        auto [end, ec] = std::from_chars(written.data(), written.data() + written.size(), field);
        return ec == std::errc() && end == written.data() + written.size();
    }

    std::string_view text_;
    Walker walker_;
    std::unordered_map<std::string_view, Text> kept_;
};

// A scene written as null reads as an empty record, as an item of the list does.
constexpr size_t kNullScene = size_t(-1);

}  // namespace

SceneList::SceneList(List<Scene> records) : records_(std::move(records)) {
    for (const auto& scene : Items(records_)) heads_.push_back(HeadOf(scene));
}

Scene SceneList::Read(size_t index) const {
    if (records_) return (*records_)[index];
    const auto [from, to] = spans_[index];
    if (from == kNullScene) return {};
    Scene scene = ReadDocument<Scene>(std::string_view(*text_).substr(from, to - from),
                                      "scenes[" + std::to_string(index) + "]", &texts_);
    // A short text stays shared while a record holds it. Kept for good, the uuids and names of
    // every scene played would pile up; swept each time the pool has doubled, which costs each
    // text read no more than a constant.
    if (texts_.size() >= std::max(kTextsSwept, 2 * textsAfterSweep_)) {
        std::erase_if(texts_, [](const auto& entry) { return entry.second.Holders() == 1; });
        textsAfterSweep_ = texts_.size();
    }
    return scene;
}

LazyRoot ReadRootLazily(std::shared_ptr<const std::string> text) {
    // Whatever this reading does not take on, the whole document is read as ever: the
    // result is the same, and so is the error of a bad document.
    auto whole = [&] {
        Root root = ReadRoot(*text);
        SceneList scenes(std::move(root.scenes));
        return LazyRoot{std::move(root), std::move(scenes)};
    };
    const std::string_view document(*text);
    if (!Checker(document).Document()) return whole();
    const Walker walker(document);
    const size_t top = walker.Blank(0);
    if (document[top] != '{') return whole();
    // The document's members are walked and its scenes placed in one pass.
    LazyRoot lazy;
    SceneList& list = lazy.scenes;
    HeadReader heads(document);
    auto scene = [&](size_t from) {
        if (document[from] == 'n') {
            list.heads_.emplace_back();
            list.spans_.emplace_back(kNullScene, kNullScene);
            return from + 4;
        }
        if (document[from] != '{') return Walker::kStop;
        auto [head, to] = heads.Read(from);
        if (!head) {
            try {
                head = HeadOf(ReadDocument<Scene>(document.substr(from, to - from)));
            } catch (const DocumentError&) {
                return Walker::kStop;
            }
        }
        list.heads_.push_back(std::move(*head));
        list.spans_.emplace_back(from, to);
        return to;
    };
    std::optional<std::pair<size_t, size_t>> scenes;
    const size_t end = walker.Members(top, [&](std::string_view key, size_t from) {
        if (key.find('\\') != std::string_view::npos) return Walker::kStop;  // it could spell "scenes"
        if (!SameLetters(key, "scenes")) return walker.Skip(from);
        // The last of repeated keys counts; a list that is not one is for the whole reading to refuse.
        if (scenes || document[from] != '[') return Walker::kStop;
        const size_t to = walker.Items(from, scene);
        if (to != Walker::kStop) scenes.emplace(from, to);
        return to;
    });
    const bool read = end != Walker::kStop && scenes;
    if (!read) return whole();
    try {
        std::string rest;
        rest.reserve(document.size() - (scenes->second - scenes->first) + 4);
        rest.append(document.substr(0, scenes->first)).append("null").append(document.substr(scenes->second));
        lazy.root = ReadRoot(rest);
    } catch (const DocumentError&) {
        return whole();  // a fault in a scene may come before it
    }
    list.text_ = std::move(text);
    return lazy;
}

}  // namespace Render::Structs::Game
