// Sprites and fonts: from the package, from Base64 text, from the file cache
// and from the network.
#include "Render/Assets/Request.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <cstring>
#include <memory>

#include "Core/File.h"
#include "Core/Log.h"
#include "Platform/Net/Client.h"
#include "Platform/Ui/Fonts.h"
#include "Render/Assets/Prediction.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::DecodedSize;
using Assets::IsAbsoluteUrl;
using Assets::IsBase64String;
using Assets::IsBlankUrl;
using Assets::IsUnresolvedTemplate;

// The smallest size with the picture's proportions that covers `shown`, or an invalid size when
// the picture should be decoded as it is. A 1001x500 picture shown at 250x250 has ratios of about
// 0.25 and 0.5; the larger wins, giving 500.5 by 250, rounded up to 501x250.
QSize Assets::DecodedSize(QSize full, QSize shown) {
    if (full.isEmpty() || shown.isEmpty()) return {};
    const double scale = std::max(double(shown.width()) / full.width(), double(shown.height()) / full.height());
    // Pictures are never enlarged here: one that only just covers `shown`, or falls short of it,
    // keeps its own size.
    if (scale >= 1) return {};
    return {std::max(1, int(std::ceil(full.width() * scale))), std::max(1, int(std::ceil(full.height() * scale)))};
}

namespace {

using Sprite = Request::Sprite;

/// Pixels of a decoded picture, counted in Request::decodedPictureBytes until the last
/// image that shares them goes.
struct CountedPixels {
    // Owned through this struct, not by the QImage, which only points at the pixels and hands the
    // struct back to ReleasePixels.
    std::unique_ptr<uchar[]> pixels;
    size_t bytes;
};

// QImage calls this when the last copy sharing the pixels goes. The count must drop by exactly
// what Counted added, so `bytes` is read before the struct is deleted.
void ReleasePixels(void* info) {
    auto* counted = static_cast<CountedPixels*>(info);
    Request::decodedPictureBytes -= counted->bytes;
    delete counted;
}

/// `image` in pixels of its own that count against the picture budget; none when they would pass it.
std::optional<QImage> Counted(const QImage& image) {
    const size_t bytes = size_t(image.sizeInBytes());
    // Checked before anything is allocated or counted, so a refusal leaves the total as it was.
    // Reaching the budget exactly is allowed.
    if (Request::decodedPictureBytes + bytes > Request::pictureBudget) return std::nullopt;
    auto* counted = new CountedPixels{std::make_unique<uchar[]>(bytes), bytes};
    std::memcpy(counted->pixels.get(), image.constBits(), bytes);
    Request::decodedPictureBytes += bytes;
    // The source's bytesPerLine is passed on because the copy above includes any padding at the
    // row ends.
    QImage kept(counted->pixels.get(), image.width(), image.height(), image.bytesPerLine(), image.format(),
                ReleasePixels, counted);
    // A null image has not taken over the buffer and will not run the cleanup, so the pixels and
    // their count are given back here.
    if (kept.isNull()) {
        ReleasePixels(counted);
        return std::nullopt;
    }
    // The constructor receives pixels and format only. An indexed picture would lose its colours
    // without its table, and the pixel ratio has to be carried over too.
    kept.setColorTable(image.colorTable());
    kept.setDevicePixelRatio(image.devicePixelRatio());
    return kept;
}

/// The picture in `bytes`, decoded at the size DecodedSize gives and counted against the
/// picture budget, or none with the reason in `why`.
std::optional<QImage> DecodeImage(const QByteArray& bytes, std::string* why = nullptr, QSize shown = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the header, and the scaling must be set before read() for the reader to
    // decode at the smaller size.
    if (const QSize size = DecodedSize(reader.size(), shown); size.isValid()) reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        if (why) *why = reader.errorString().toStdString();
        return std::nullopt;
    }
    // The reader's own image is temporary; what callers get is the counted copy, or none when the
    // budget refuses it.
    auto counted = Counted(image);
    if (!counted && why) {
        *why = "decoded pictures would take more than " + std::to_string(Request::pictureBudget >> 20) + " MB";
    }
    return counted;
}

Sprite SpriteOrEmpty(const std::optional<QImage>& image) { return image ? Sprite(*image) : Request::GetEmptySprite(); }

// The base and a relative URL are joined as they stand, with no separator added between them.
std::string RemoteUrl(std::string_view url) {
    return IsAbsoluteUrl(url) ? std::string(url) : Request::resourceBaseUrl + std::string(url);
}

/// A picture fetched from the network. `transferred` is false when the transfer failed
/// (logged, nothing to cache); `sprite` is none when the reply was no picture (logged).
struct Fetched {
    bool transferred = false;
    std::optional<Sprite> sprite;
};

// The URL is taken by value because the coroutine still needs it, for the log, after the wait. The
// picture is decoded at its own size, so what goes into the cache does not depend on where it is
// first shown.
Core::Task<Fetched> Fetch(std::string url) {
    Platform::Net::Request request;
    request.url = url;
    const Platform::Net::Response response = co_await Platform::Net::Client::Main().Send(std::move(request));
    if (!response.Ok()) {
        LogLog::Error(response.errorText + ", URL:" + url);
        co_return Fetched{};
    }
    std::string why;
    auto image = DecodeImage(QByteArray::fromStdString(response.body), &why);
    if (!image) {
        Core::Log::Error("Load from remote failed : " + why);
        co_return Fetched{true, std::nullopt};
    }
    co_return Fetched{true, Sprite(*image)};
}

// A failed transfer delivers the empty sprite, but a reply that is no picture delivers nothing:
// the callback is then not called.
Core::Task<void> DeliverRemote(std::string url, Request::SpriteCallback callback) {
    const Fetched fetched = co_await Fetch(RemoteUrl(url));
    if (!fetched.transferred) {
        if (callback) callback(Request::GetEmptySprite());
    } else if (fetched.sprite && callback) {
        callback(*fetched.sprite);
    }
}

// The fetch of LoadSpriteCallback, which also keeps the picture in the cache file
// of the URL as the caller gave it.
Core::Task<void> DeliverRemoteAndCache(std::string url, Request::SpriteCallback callback) {
    const Fetched fetched = co_await Fetch(RemoteUrl(url));
    if (!fetched.transferred) {
        if (callback) callback(Request::GetEmptySprite());
        co_return;
    }
    // With no picture there is nothing to cache, and the callback is not called.
    if (!fetched.sprite) co_return;
    (void)Request::SaveSpriteToFileAsync(Request::CachePath(url), *fetched.sprite);
    if (callback) callback(*fetched.sprite);
}

Sprite FromBase64(std::string_view text, QSize shown = {}) {
    if (IsBlankUrl(text)) return Request::GetEmptySprite();
    // fromBase64 skips characters outside its alphabet by default instead of failing, so bad text
    // shows up only when the bytes do not decode, and ends as the empty sprite.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray(text.data(), qsizetype(text.size())));
    return SpriteOrEmpty(DecodeImage(bytes, nullptr, shown));
}

// An empty path, an unreadable file and bytes that do not decode all give the empty sprite, so the
// caller cannot tell them apart.
Sprite FromFile(const std::filesystem::path& path, QSize shown = {}) {
    if (path.empty()) return Request::GetEmptySprite();
    const auto bytes = Core::ReadFile(path);
    if (!bytes) return Request::GetEmptySprite();
    return SpriteOrEmpty(DecodeImage(QByteArray::fromStdString(*bytes), nullptr, shown));
}

// None when the package lacks the picture (or there is no package).
Sprite FromPackage(std::string_view url, QSize shown = {}) {
    // A blank URL gives the empty sprite, while a missing picture gives a default-constructed one,
    // so callers can tell the two apart.
    if (IsBlankUrl(url)) return Request::GetEmptySprite();
    if (!Request::assetBundle) return {};
    // Asked first, since a predicted picture spares the read and the decoding; it may wait for a
    // decoding still under way.
    if (auto predicted = Assets::Prediction::Find(url, shown)) return Sprite(*predicted);
    static const bool registered = (Assets::ImageAsset::Register(), true);
    (void)registered;
    try {
        auto asset = std::dynamic_pointer_cast<const Assets::ImageAsset>(
            Request::assetBundle->Load(Assets::ArchivePath(url), Assets::ImageAsset::KindFor(shown)));
        return asset ? Sprite(asset->image) : Sprite();
    } catch (const std::exception& error) {
        LogLog::Error(error);
        return {};
    }
}

}  // namespace

void Assets::ImageAsset::Register() { KindFor({}); }

std::string Assets::ImageAsset::KindFor(QSize shown) {
    // A size such as 0x600 is empty yet valid to QSize. Making it invalid keeps it from getting a
    // kind of its own below.
    if (shown.isEmpty()) shown = {};
    // A kind of its own for each size shown, so each size is decoded once and cached apart.
    std::string kind(kKind);
    // Shown at 800x600 the kind is "image 800x600"; with no size it stays "image".
    if (shown.isValid()) kind += " " + std::to_string(shown.width()) + "x" + std::to_string(shown.height());
    if (!Platform::Storage::FindAssetKind(kind)) {
        // The decoder keeps `shown` by value, as it runs later, when an entry of this kind is
        // loaded.
        Platform::Storage::RegisterAssetKind(kind, [shown](std::string bytes, std::string_view) {
            std::string why;
            auto image = DecodeImage(QByteArray::fromStdString(bytes), &why, shown);
            // Throwing is how a decoder refuses an entry; FromPackage catches what comes out of
            // the load and logs it.
            if (!image) throw std::runtime_error(why);
            return std::make_shared<const ImageAsset>(std::move(*image));
        });
    }
    return kind;
}

std::exception_ptr Request::CallbackNullException() {
    return std::make_exception_ptr(std::invalid_argument("Callback is null."));
}

const Request::Sprite& Request::GetEmptySprite() {
    // Built once and shared by all callers. It must not be built through SpriteOrEmpty or
    // FromBase64, which call this function on failure and would re-enter the initialisation.
    static const Sprite empty = [] {
        // A 1x1 PNG, grey with alpha, fully transparent.
        auto image = DecodeImage(QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII="));
        if (image) return Sprite(*image);
        // Reached when the decoding is refused, as with a picture budget already full. This pixel
        // is not counted, so there is always a sprite to return.
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::transparent);
        return Sprite(pixel);
    }();
    return empty;
}

// Cases are tried in order: blank, Base64, network or cache, then package. All but a fetch call
// back before this returns. `shown` reduces what is decoded from text, cache or package, but not a
// freshly fetched picture.
void Request::LoadSpriteCallback(std::string_view url, SpriteCallback callback, Core::Owner& owner, QSize shown) {
    if (IsBlankUrl(url)) {
        if (callback) callback(GetEmptySprite());
    } else if (IsBase64String(url)) {
        if (callback) callback(FromBase64(url, shown));
    } else if (IsAbsoluteUrl(url) || !useBundle) {
        // A fresh cache file is used before the URL is checked for an unresolved template, which
        // only keeps such a URL from being fetched.
        if (const auto cached = CachePath(url); IsFresh(cached)) {
            if (callback) callback(FromFile(cached, shown));
        } else if (IsUnresolvedTemplate(url)) {
            if (callback) callback(GetEmptySprite());
        } else {
            // The URL is copied because the caller's view may be gone before the transfer ends;
            // the task is handed to `owner`.
            owner.Spawn(DeliverRemoteAndCache(std::string(url), std::move(callback)));
        }
    } else {
        Sprite sprite = FromPackage(url, shown);
        if (callback) callback(std::move(sprite));
    }
}

Core::Task<Request::Sprite> Request::LoadSpriteAsync(std::string url) {
    if (IsBlankUrl(url)) co_return GetEmptySprite();
    if (IsBase64String(url)) co_return FromBase64(url);
    // With the package in use, any URL that gets this far is read from it, absolute ones included,
    // so the cache and the network serve only games without one.
    if (useBundle) co_return FromPackage(url);
    if (const auto cached = CachePath(url); IsFresh(cached)) co_return FromFile(cached);
    if (IsUnresolvedTemplate(url)) co_return GetEmptySprite();
    const Fetched fetched = co_await Fetch(RemoteUrl(url));
    // A failed transfer and a reply that is no picture both end as the empty sprite, and neither
    // is cached.
    if (!fetched.sprite) co_return GetEmptySprite();
    (void)SaveSpriteToFileAsync(CachePath(url), *fetched.sprite);
    co_return *fetched.sprite;
}

Request::Sprite Request::LoadSprite(std::string_view url) {
    Core::Task<Sprite> load = LoadSpriteAsync(std::string(url));
    // Only the fetch in LoadSpriteAsync waits for anything; its other branches run straight
    // through, so their result is ready here.
    if (load.Done()) return load.Result();
    // Waiting here would stall the main thread that the transfer needs; the load is dropped.
    LogLog::Error("LoadSprite cannot wait for the network, URL:" + std::string(url));
    return GetEmptySprite();
}

Core::Task<Request::Sprite> Request::LoadSpriteFromBase64Async(std::string text) { co_return FromBase64(text); }

Core::Task<Request::Sprite> Request::LoadSpriteFromAssetBundleAsync(std::string url) { co_return FromPackage(url); }

Core::Task<Request::Sprite> Request::LoadSpriteFromFileAsync(std::filesystem::path path) { co_return FromFile(path); }

// Neither reads nor writes the file cache: each call is a transfer.
Core::Task<Request::Sprite> Request::LoadSpriteFromRemoteAsync(std::string url) {
    const Fetched fetched = co_await Fetch(RemoteUrl(url));
    co_return fetched.sprite ? *fetched.sprite : GetEmptySprite();
}

void Request::LoadSpriteFromRemoteCallback(std::string_view url, SpriteCallback callback, Core::Owner& owner) {
    owner.Spawn(DeliverRemote(std::string(url), std::move(callback)));
}

// The callback, when given, runs before the return and receives the same result, none for an
// unknown name.
std::optional<QFont> Request::LoadFont(std::string_view name, const FontCallback& callback) {
    std::optional<QFont> font;
    if (Platform::Ui::Fonts::IsKnown(name)) font = Platform::Ui::Fonts::Font(name);
    if (callback) callback(font);
    return font;
}

}  // namespace Render
