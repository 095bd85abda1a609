// The video loader. This build cannot load video media yet: each load says so in
// the log and delivers none where its caller expects a value.
#include "Render/Assets/Request.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::IsAbsoluteUrl;
using Assets::IsBlankUrl;
using Assets::NotSupportedYet;

namespace {

NotSupportedYet Refusal(std::string_view what, std::string_view url) {
    NotSupportedYet refusal("Loading " + std::string(what) + " is not supported yet, URL:" + std::string(url));
    LogLog::Error(refusal.what());
    return refusal;
}

// Skeletons and video come only from the package: a URL of the network, or a game
// that is not read from a package, never answers.
bool NeverDelivers(std::string_view url) { return IsAbsoluteUrl(url) || !Request::useBundle; }

}  // namespace

void Request::LoadVideoCallback(std::string_view url, VideoCallback callback, Core::Owner&) {
    if (IsBlankUrl(url)) {
        if (callback) callback(nullptr);
        return;
    }
    if (NeverDelivers(url) || !callback) return;
    Refusal("video", url);
    callback(nullptr);
}

Core::Task<std::shared_ptr<Assets::VideoClip>> Request::LoadVideoFromAssetBundleAsync(std::string url) {
    if (!IsBlankUrl(url)) Refusal("video", url);
    co_return nullptr;
}

}  // namespace Render
