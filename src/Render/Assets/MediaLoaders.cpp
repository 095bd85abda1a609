// The entry points of the sprite-sheet, audio, skeleton and video loaders. This
// build cannot load those media yet: each load says so in the log and through
// its fault callback or task, and delivers none where its caller expects a value.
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

void Request::LoadAnimationSpritesheetCallback(std::string_view url, const Structs::Game::Animation&,
                                               SpritesCallback callback, FaultCallback onFault, Core::Owner&) {
    if (!callback) {
        if (onFault) onFault(CallbackNullException());
        return;
    }
    auto refusal = std::make_exception_ptr(Refusal("sprite sheets", url));
    if (onFault) onFault(refusal);
}

Core::Task<std::vector<Request::Sprite>> Request::LoadAnimationSpritesheetAsync(std::string url,
                                                                                Structs::Game::Animation) {
    throw Refusal("sprite sheets", url);
    co_return std::vector<Sprite>{};
}

std::vector<Request::Sprite> Request::LoadAnimation(std::string_view url, const Structs::Game::Animation&) {
    Refusal("sprite sheets", url);
    return {};
}

void Request::LoadAudioCallback(std::string_view url, AudioCallback callback, FaultCallback onFault, Core::Owner&) {
    if (!callback) {
        if (onFault) onFault(CallbackNullException());
        return;
    }
    if (IsBlankUrl(url)) {
        callback(nullptr);
        return;
    }
    auto refusal = std::make_exception_ptr(Refusal("audio", url));
    if (onFault) onFault(refusal);
}

Core::Task<std::shared_ptr<Assets::AudioClip>> Request::LoadAudioAsync(std::string url) {
    if (IsBlankUrl(url)) co_return nullptr;
    throw Refusal("audio", url);
}

std::shared_ptr<Assets::AudioClip> Request::LoadAudio(std::string_view url) {
    if (!IsBlankUrl(url)) Refusal("audio", url);
    return nullptr;
}

void Request::LoadSpineCallback(std::string_view url, SkeletonCallback callback, Core::Owner&) {
    if (IsBlankUrl(url)) {
        if (callback) callback(nullptr);
        return;
    }
    if (NeverDelivers(url) || !callback) return;
    Refusal("skeletons", url);
    callback(nullptr);
}

Core::Task<std::shared_ptr<Assets::SkeletonData>> Request::LoadSpineFromAssetBundleAsync(std::string url) {
    if (!IsBlankUrl(url)) Refusal("skeletons", url);
    co_return nullptr;
}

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
