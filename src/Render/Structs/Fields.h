#pragma once
// The kinds of field a record of the game document holds, chosen so that a big
// document stays small: a text is one shared pointer (absent differs from
// empty), lists and maps are shared (a copied record shares them until someone
// replaces them, and an absent one costs one null pointer), and rarely used
// nested records are boxed (allocated only when present).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Json.h"
#include "Core/Text.h"
#include "Render/Utils/Color.h"

namespace Render::Structs {

using Core::Text;
using Utils::ColorRgba;

/// A list field; null when the document has none. Walk it with Items().
template <class T>
using List = std::shared_ptr<std::vector<T>>;

/// A map field in document order; null when the document has none.
template <class T>
using Map = std::shared_ptr<nlohmann::ordered_map<std::string, T>>;

/// Any JSON value as read; none when the key is absent (a JSON null is a null value).
using JsonValue = std::optional<Core::Json>;

/// A map of JSON values (parameters, resolved props).
using JsonMap = Map<Core::Json>;

template <class T>
List<T> MakeList(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

template <class T>
Map<T> MakeMap() {
    return std::make_shared<nlohmann::ordered_map<std::string, T>>();
}

/// The items of a list field; an absent list reads as empty.
template <class T>
const std::vector<T>& Items(const List<T>& list) {
    static const std::vector<T> empty;
    return list ? *list : empty;
}

/// The entries of a map field; an absent map reads as empty.
template <class T>
const nlohmann::ordered_map<std::string, T>& Entries(const Map<T>& map) {
    static const nlohmann::ordered_map<std::string, T> empty;
    return map ? *map : empty;
}

/// A nested record stored only when present; reads as an all-empty record otherwise.
/// Copies are deep, as for a nested record held inline.
template <class T>
class Box {
public:
    Box() = default;
    Box(T value) : value_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    ~Box() = default;

    /// True when the record was stored (it may still have only empty fields).
    bool Present() const { return value_ != nullptr; }
    const T& Get() const {
        static const T empty{};
        return value_ ? *value_ : empty;
    }
    /// The record, created all-empty when it was not stored.
    T& Mut() {
        if (!value_) value_ = std::make_unique<T>();
        return *value_;
    }
    const T* operator->() const { return &Get(); }
    const T& operator*() const { return Get(); }
    void Reset() { value_.reset(); }

private:
    std::unique_ptr<T> value_;
};

/// Field flags in a record's field list.
enum FieldFlags : unsigned {
    kMerged = 0,
    kNotMerged = 1,  ///< Merge leaves the field as it is
};

/// True for a text that is absent, empty or only white space.
bool IsBlank(const Text& text);
bool IsBlank(std::string_view text);
inline bool IsBlank(const std::string& text) { return IsBlank(std::string_view(text)); }
inline bool IsBlank(const char* text) { return IsBlank(std::string_view(text ? text : "")); }

/// The flag rule of the document: an absent flag is true; otherwise true only for
/// "true" in any letter case, surrounding white space ignored.
bool ReadFlag(const Text& flag);

}  // namespace Render::Structs
