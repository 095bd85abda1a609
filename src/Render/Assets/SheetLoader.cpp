// The sprite-sheet loader. This build cannot load sprite-sheet media yet: each load says so in
// the log and delivers none where its caller expects a value.
#include "Render/Assets/Request.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::NotSupportedYet;

namespace {

NotSupportedYet Refusal(std::string_view what, std::string_view url) {
    NotSupportedYet refusal("Loading " + std::string(what) + " is not supported yet, URL:" + std::string(url));
    LogLog::Error(refusal.what());
    return refusal;
}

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

}  // namespace Render
