// The audio loader. This build cannot load audio media yet: each load says so in
// the log and delivers none where its caller expects a value.
#include "Render/Assets/Request.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::IsBlankUrl;
using Assets::NotSupportedYet;

namespace {

NotSupportedYet Refusal(std::string_view what, std::string_view url) {
    NotSupportedYet refusal("Loading " + std::string(what) + " is not supported yet, URL:" + std::string(url));
    LogLog::Error(refusal.what());
    return refusal;
}

}  // namespace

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

}  // namespace Render
