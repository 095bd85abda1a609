/*
 * Stores header lines as an ordered list searched without regard to case, names error kinds as
 * text and turns a failed response into an exception.
 */
#include "Platform/Net/Http.h"

#include <algorithm>
#include <cctype>

namespace Platform::Net {

// Names of different lengths are never equal; Content-Type and content-type are. The casts matter
// because std::tolower is undefined for negative char values.
bool SameHeaderName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

Headers::Headers(std::initializer_list<Line> lines) {
    for (const auto& [name, value] : lines) Add(name, value);
}

void Headers::Set(std::string_view name, std::string_view value) {
    // All lines of the name go first, so setting A in the list A, B, A leaves B, A.
    Remove(name);
    Add(name, value);
}

void Headers::Add(std::string_view name, std::string_view value) { lines_.emplace_back(name, value); }

void Headers::Remove(std::string_view name) {
    std::erase_if(lines_, [&](const Line& line) { return SameHeaderName(line.first, name); });
}

std::optional<std::string> Headers::Get(std::string_view name) const {
    // Lines are searched in order: of two Set-Cookie lines the first is returned, as a copy.
    for (const auto& [key, value] : lines_) {
        if (SameHeaderName(key, name)) return value;
    }
    return std::nullopt;
}

std::string_view ToString(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::None:
            return "none";
        case ErrorKind::Http:
            return "http";
        case ErrorKind::Connection:
            return "connection";
        case ErrorKind::Timeout:
            return "timeout";
        case ErrorKind::Tls:
            return "tls";
        case ErrorKind::Redirect:
            return "redirect";
        case ErrorKind::Incomplete:
            return "incomplete";
        case ErrorKind::File:
            return "file";
        case ErrorKind::TooLarge:
            return "too large";
        case ErrorKind::Aborted:
            return "aborted";
        case ErrorKind::Invalid:
            return "invalid";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

void Response::ThrowIfFailed() const {
    if (!Ok()) throw TransferError(error, status, errorText);
}

}  // namespace Platform::Net
