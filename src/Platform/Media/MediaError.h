#pragma once
// The one error of the media layer: bytes that are not media it can play.
#include <stdexcept>

namespace Platform::Media {

/// Damaged, cut short, unsupported, or too large. The message names the clip and the problem.
struct MediaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Platform::Media
