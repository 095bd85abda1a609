#pragma once
// A video clip: H.264 in MP4, or VP8 or VP9 in WebM, held in memory (a package
// entry), with the sound of its first audio track.
#include <memory>
#include <string>

#include "Platform/Media/AudioClip.h"

namespace Platform::Media {

/// Shared by the players that show it; immutable.
class VideoClip {
public:
    /// Checks that the bytes hold a picture it can decode. None, and one error line, otherwise.
    static std::shared_ptr<const VideoClip> FromBytes(std::shared_ptr<const std::string> bytes, std::string name);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Seconds; 0 when the container does not say.
    double Length() const { return length_; }
    /// Frames a second (nominal).
    double FrameRate() const { return frameRate_; }
    /// The sound of the first audio track, or none.
    const std::shared_ptr<const AudioClip>& Sound() const { return sound_; }
    const std::shared_ptr<const std::string>& Bytes() const { return bytes_; }

    VideoClip(std::shared_ptr<const std::string> bytes, std::string name, int width, int height, double length,
              double frameRate, std::shared_ptr<const AudioClip> sound)
        : bytes_(std::move(bytes)),
          name_(std::move(name)),
          width_(width),
          height_(height),
          length_(length),
          frameRate_(frameRate),
          sound_(std::move(sound)) {}

private:
    std::shared_ptr<const std::string> bytes_;
    std::string name_;
    int width_;
    int height_;
    double length_;
    double frameRate_;
    std::shared_ptr<const AudioClip> sound_;
};

}  // namespace Platform::Media
