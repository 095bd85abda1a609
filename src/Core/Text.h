#pragma once
// A nullable, immutable, shared text. Records of the game document hold many
// text fields, most of them absent or repeated, so a field is one pointer:
// copying shares the characters, and "absent" is distinct from "empty".
#include <compare>
#include <memory>
#include <string>
#include <string_view>

namespace Core {

class Text {
public:
    Text() = default;  ///< absent
    Text(std::nullptr_t) {}
    Text(std::string value) : value_(std::make_shared<const std::string>(std::move(value))) {}
    Text(std::string_view value) : Text(std::string(value)) {}
    Text(const char* value) : Text(std::string(value)) {}

    bool IsNull() const { return !value_; }
    bool HasValue() const { return value_ != nullptr; }
    /// True when absent or empty.
    bool IsEmpty() const { return !value_ || value_->empty(); }

    /// The characters; an absent text reads as "".
    const std::string& Str() const { return value_ ? *value_ : Empty(); }
    std::string_view View() const { return Str(); }
    const std::string& operator*() const { return Str(); }
    const std::string* operator->() const { return &Str(); }
    std::string ValueOr(std::string_view fallback) const { return value_ ? *value_ : std::string(fallback); }

    friend bool operator==(const Text& a, const Text& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return a.value_ == b.value_ || *a.value_ == *b.value_;
    }
    friend bool operator==(const Text& a, std::string_view b) { return a.HasValue() && *a.value_ == b; }
    friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }

private:
    static const std::string& Empty();
    std::shared_ptr<const std::string> value_;
};

}  // namespace Core
