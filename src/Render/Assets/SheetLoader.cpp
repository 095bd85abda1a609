// The sprite-sheet loader: one picture cut into frames by the sheet's frame
// table. The picture comes from the package in bundle mode, else from a fresh
// cache file, else from the network (the bytes are kept in the cache as they
// came). The frames share the picture's pixels.
#include "Core/File.h"
#include "Platform/Net/Client.h"
#include "Render/Assets/Request.h"
#include "Render/Models/Game.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::IsAbsoluteUrl;
using Assets::IsBlankUrl;
using Assets::IsUnresolvedTemplate;

namespace {

using Sprite = Request::Sprite;
using Structs::Game::Animation;

/// The picture that stands in where there is nothing to load: one transparent pixel.
QImage Pixel() {
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    return pixel;
}

/// The frames of `sheet`: one over the whole picture when the table has none, else one
/// per table entry in the table's order (y counted from the top of the sheet, as the
/// picture's own rows are). Rotation and trimming are not applied.
std::vector<Sprite> Cut(const QImage& sheet, const Animation& config) {
    const auto& frames = Structs::Entries(config.frames);
    if (frames.empty()) return {Sprite(sheet)};
    std::vector<Sprite> sprites;
    sprites.reserve(frames.size());
    for (const auto& [name, entry] : frames) {
        const auto& box = entry.frame;
        sprites.emplace_back(sheet, QRectF(box.x, box.y, box.w, box.h));
    }
    return sprites;
}

/// The frame table that the document's uploads give for the sheet, else `given`.
Animation TableFor(std::string_view url, const Animation& given) {
    for (const auto& material : Structs::Items(Models::Game::StaticData().appMaterials)) {
        const auto& path = material.upload.path;
        if (!Structs::IsBlank(path) && path.View() == url) return material.upload.meta.config;
    }
    return given;
}

}  // namespace

void Request::LoadAnimationSpritesheetCallback(std::string_view url, const Structs::Game::Animation& config,
                                               SpritesCallback callback, FaultCallback onFault, Core::Owner& owner) {
    if (!callback) {
        if (onFault) onFault(CallbackNullException());
        return;
    }
    auto deliver = [](std::string url, Animation table, SpritesCallback callback) -> Core::Task<void> {
        callback(co_await LoadAnimationSpritesheetAsync(std::move(url), std::move(table)));
    };
    owner.Spawn(deliver(std::string(url), TableFor(url, config), std::move(callback)));
}

Core::Task<std::vector<Request::Sprite>> Request::LoadAnimationSpritesheetAsync(std::string url,
                                                                                Structs::Game::Animation config) {
    if (IsBlankUrl(url)) co_return Cut(Pixel(), config);
    if (useBundle) {
        const Sprite sheet = co_await LoadSpriteFromAssetBundleAsync(url);
        if (sheet.IsNull()) co_return std::vector<Sprite>{};
        co_return Cut(sheet.Image(), config);
    }
    const auto cached = CachePath(url);
    if (IsFresh(cached)) co_return Cut((co_await LoadSpriteFromFileAsync(cached)).Image(), config);
    if (IsUnresolvedTemplate(url)) co_return Cut(Pixel(), config);

    Platform::Net::Request request;
    // An absolute URL is fetched as it is; only a relative one is under the base URL.
    request.url = IsAbsoluteUrl(url) ? url : resourceBaseUrl + url;
    const auto response = co_await Platform::Net::Client::Main().Send(request);
    if (!response.Ok()) {
        LogLog::Error(response.errorText + ", URL:" + request.url);
        co_return std::vector<Sprite>{};
    }
    try {
        Core::WriteFileAtomic(cached, response.body);
    } catch (const std::exception& error) {
        LogLog::Error(error);
    }
    QImage sheet;
    if (!sheet.loadFromData(QByteArray::fromStdString(response.body))) {
        LogLog::Error("Load from remote failed : not a picture, URL:" + request.url);
        co_return std::vector<Sprite>{};
    }
    co_return Cut(sheet, config);
}

std::vector<Request::Sprite> Request::LoadAnimation(std::string_view url, const Structs::Game::Animation& config) {
    auto load = LoadAnimationSpritesheetAsync(std::string(url), config);
    if (load.Done()) return load.Result();
    // Waiting here would stall the main thread that the transfer needs; the load is dropped.
    LogLog::Error("LoadAnimation cannot wait for the network, URL:" + std::string(url));
    return {};
}

}  // namespace Render
