#pragma once
// A nullable, immutable, shared text. Records of the game document hold many
// text fields, most of them absent or repeated, so a field is one pointer:
// copying shares the characters, and "absent" is distinct from "empty".
#include <atomic>
#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

class Text {
public:
    Text() = default;  ///< absent
    Text(std::nullptr_t) {}
    Text(std::string value) : shared_(new Shared{{1}, std::move(value)}) {}
    Text(std::string_view value) : Text(std::string(value)) {}
    Text(const char* value) : Text(std::string(value)) {}

    Text(const Text& other) noexcept : shared_(other.shared_) { Hold(); }
    Text(Text&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
    Text& operator=(const Text& other) noexcept {
        Text(other).Swap(*this);
        return *this;
    }
    Text& operator=(Text&& other) noexcept {
        Text(std::move(other)).Swap(*this);
        return *this;
    }
    ~Text() { Release(); }

    bool IsNull() const { return !shared_; }
    bool HasValue() const { return shared_ != nullptr; }
    /// True when absent or empty.
    bool IsEmpty() const { return !shared_ || shared_->value.empty(); }

    /// The characters; an absent text reads as "".
    const std::string& Str() const { return shared_ ? shared_->value : Empty(); }
    std::string_view View() const { return Str(); }
    const std::string& operator*() const { return Str(); }
    const std::string* operator->() const { return &Str(); }
    std::string ValueOr(std::string_view fallback) const { return shared_ ? shared_->value : std::string(fallback); }
    /// How many texts share these characters; 0 when absent.
    long Holders() const { return shared_ ? shared_->holders.load(std::memory_order_relaxed) : 0; }

    friend bool operator==(const Text& a, const Text& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return a.shared_ == b.shared_ || a.shared_->value == b.shared_->value;
    }
    friend bool operator==(const Text& a, std::string_view b) { return a.HasValue() && a.shared_->value == b; }
    friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }

private:
    // The count lives with the characters, so a text costs one pointer in its record
    // (a std::shared_ptr would take two) and one allocation for its characters.
    struct Shared {
        std::atomic<long> holders;
        const std::string value;
    };

    void Hold() const {
        if (shared_) shared_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() {
        if (shared_ && shared_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete shared_;
    }
    void Swap(Text& other) noexcept { std::swap(shared_, other.shared_); }

    static const std::string& Empty();
    Shared* shared_ = nullptr;
};

}  // namespace Core
