#pragma once
// The media that the asset loader hands out besides sprites and fonts. Their
// decoders live with the media players; the loader only names them, so stage
// objects can hold them without knowing how they are made.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "Platform/Media/AudioClip.h"
#include "Platform/Media/VideoClip.h"
#include "Platform/Skeleton/Data.h"
#include "Platform/Storage/Asset.h"

namespace Render::Assets {

/// Sound to play: samples, or encoded bytes decoded while they play. Shared, never changed.
using AudioClip = const Platform::Media::AudioClip;
/// A skeleton with its atlas, ready to pose: the shared data, and one picture per
/// atlas page in the atlas's order (a null picture for a page the package lacks).
class SkeletonData {
public:
    std::shared_ptr<const Platform::Skeleton::SkeletonData> data;
    std::vector<QImage> pages;
};
/// A video to play into a texture.
using VideoClip = const Platform::Media::VideoClip;

/// A picture decoded from a package entry. An entry that is no picture is refused
/// (the package reports it as a PackageError naming the entry).
class ImageAsset : public Platform::Storage::Asset {
public:
    static constexpr std::string_view kKind = "image";
    explicit ImageAsset(QImage image) : image(std::move(image)) {}
    size_t Bytes() const override { return size_t(image.sizeInBytes()); }
    const QImage image;

    /// Registers the decoder of this kind for every package; done by the loader before its first read.
    static void Register();
    /// The kind of a picture decoded to be shown at `shown` pixels: no larger than it takes to
    /// cover them, so a big picture drawn small does not stay decoded whole. An empty size
    /// gives the picture at its own size. Registered on first use.
    static std::string KindFor(QSize shown);
};

}  // namespace Render::Assets
