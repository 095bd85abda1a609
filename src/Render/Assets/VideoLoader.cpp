// The video loader. Video comes only from the game package: there is no cache or
// network path, so a URL of the network, or a game not read from a package,
// never answers. The package keeps each clip it has checked, so a clip shown
// again (a hand-over, a repeat of the scene) is not checked twice.
#include "Render/Assets/PackageOnly.h"
#include "Render/Assets/Request.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::IsBlankUrl;
using Assets::NeverDelivers;

namespace {

/// A package entry checked as a video clip; the clip is none when the bytes are no video
/// it can play (the check has written its one error line).
class VideoAsset : public Platform::Storage::Asset {
public:
    static constexpr std::string_view kKind = "video";
    explicit VideoAsset(std::shared_ptr<Assets::VideoClip> clip) : clip(std::move(clip)) {}
    size_t Bytes() const override { return clip && clip->Bytes() ? clip->Bytes()->size() : 0; }
    const std::shared_ptr<Assets::VideoClip> clip;
};

std::shared_ptr<Assets::VideoClip> FromPackage(std::string_view url) {
    if (IsBlankUrl(url) || !Request::assetBundle) return nullptr;
    static const bool registered = [] {
        Platform::Storage::RegisterAssetKind(std::string(VideoAsset::kKind), [](std::string bytes,
                                                                                std::string_view path) {
            auto shared = std::make_shared<const std::string>(std::move(bytes));
            return std::make_shared<const VideoAsset>(Platform::Media::VideoClip::FromBytes(shared, std::string(path)));
        });
        return true;
    }();
    (void)registered;
    try {
        auto asset = Request::assetBundle->Load<VideoAsset>(Assets::ArchivePath(url));
        return asset ? asset->clip : nullptr;
    } catch (const std::exception& error) {
        LogLog::Error(error);
        return nullptr;
    }
}

}  // namespace

void Request::LoadVideoCallback(std::string_view url, VideoCallback callback, Core::Owner&) {
    if (IsBlankUrl(url)) {
        if (callback) callback(nullptr);
        return;
    }
    if (NeverDelivers(url) || !callback) return;
    callback(FromPackage(url));
}

Core::Task<std::shared_ptr<Assets::VideoClip>> Request::LoadVideoFromAssetBundleAsync(std::string url) {
    co_return FromPackage(url);
}

}  // namespace Render
