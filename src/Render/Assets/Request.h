#pragma once
// The engine's asset loader. Stage objects ask it for media by the URL text the
// game document gives; it decides by the form of the URL and by its mode where
// the asset comes from:
//
//   blank           the empty sprite (or no object, for the other kinds)
//   Base64 text     decoded from the URL itself
//   bundle mode     the opened game package, under "Assets/AssetBundleResources"
//   otherwise       a fresh cache file, else the network (then cached)
//
// The callback forms deliver at once when the asset is at hand (package,
// Base64, fresh cache file) and later, on the main thread, when it must be
// fetched. What waits for the network runs in the caller's Core::Owner, so a
// stage object that goes away takes its pending loads with it; a callback must
// not destroy that owner. Loads never throw for missing or broken assets: they
// deliver the empty sprite or none, and say why in the log.
//
// One game runs at a time, so the loader's state is process-wide. Use on the
// main thread only; cache files are written on worker threads.
#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QSize>

#include "Core/Limits.h"
#include "Core/Task.h"
#include "Platform/Storage/Package.h"
#include "Platform/Ui/Sprite.h"
#include "Render/Assets/Media.h"
#include "Render/Structs/GameElement.h"

namespace Render {

class Request {
public:
    using Sprite = Platform::Ui::Sprite;
    using SpriteCallback = std::function<void(Sprite)>;
    using SpritesCallback = std::function<void(std::vector<Sprite>)>;
    using AudioCallback = std::function<void(std::shared_ptr<Assets::AudioClip>)>;
    using SkeletonCallback = std::function<void(std::shared_ptr<Assets::SkeletonData>)>;
    using VideoCallback = std::function<void(std::shared_ptr<Assets::VideoClip>)>;
    using FontCallback = std::function<void(std::optional<QFont>)>;
    using FaultCallback = std::function<void(std::exception_ptr)>;

    /// The opened game package; set by the engine instance, cleared by the host when a game exits.
    static inline std::shared_ptr<Platform::Storage::Package> assetBundle;
    /// Bundle mode (assets from the package) when true; remote mode when false.
    static inline bool useBundle = false;
    /// Put before relative URLs that are fetched from the network.
    static inline std::string resourceBaseUrl = "http://127.0.0.1:8080/";
    /// The folder of every asset inside the package.
    static constexpr std::string_view assetBundlePath = "Assets/AssetBundleResources";
    /// A cache file older than this many days is fetched again.
    static inline int expireDay = 7;
    /// Bytes of the pictures the loader decoded that are still alive, in any copy.
    static inline std::atomic<size_t> decodedPictureBytes = 0;
    /// A picture that would take decodedPictureBytes past this is refused: no sprite, and an
    /// error line naming it.
    static inline size_t pictureBudget = Core::Limits::kDecodedPictureBytes;

    /// Handed to a fault callback when a sheet or audio load is asked for without a callback.
    static std::exception_ptr CallbackNullException();

    // Sprites.

    /// Blank: the empty sprite. Base64: the decoded picture. An absolute URL, or any URL
    /// in remote mode: a fresh cache file, else (unless the URL is an unexpanded template,
    /// which gives the empty sprite) the network, cached once fetched. Otherwise the
    /// package's sprite, none when the package lacks it. A failed transfer delivers the
    /// empty sprite and caches nothing; a reply that is no picture delivers nothing.
    /// With a `shown` size, a picture from the package, Base64 or a cache file is decoded
    /// no larger than it takes to cover that many pixels (see ImageAsset::KindFor).
    static void LoadSpriteCallback(std::string_view url, SpriteCallback callback, Core::Owner& owner, QSize shown = {});
    /// As LoadSpriteCallback, except that bundle mode reads every non-Base64 URL from the package.
    static Core::Task<Sprite> LoadSpriteAsync(std::string url);
    /// LoadSpriteAsync for what is at hand; a load that would have to wait for the network
    /// gives the empty sprite and an error line instead.
    static Sprite LoadSprite(std::string_view url);
    /// The picture of Base64 text; the empty sprite for blank text or bytes that are no picture.
    static Core::Task<Sprite> LoadSpriteFromBase64Async(std::string text);
    /// The package's sprite at the URL's package path; the empty sprite for a blank URL.
    static Core::Task<Sprite> LoadSpriteFromAssetBundleAsync(std::string url);
    /// The picture in a file; the empty sprite for a blank path or a file that is no picture.
    static Core::Task<Sprite> LoadSpriteFromFileAsync(std::filesystem::path path);
    /// The picture at the URL (the base URL put before a relative one); the empty sprite when
    /// the transfer fails or the reply is no picture.
    static Core::Task<Sprite> LoadSpriteFromRemoteAsync(std::string url);
    /// As LoadSpriteFromRemoteAsync, delivering through the callback; a reply that is no
    /// picture delivers nothing.
    static void LoadSpriteFromRemoteCallback(std::string_view url, SpriteCallback callback, Core::Owner& owner);
    /// The shared 1x1 transparent sprite that stands in for a missing picture.
    static const Sprite& GetEmptySprite();

    // Sprite sheets, audio, skeletons and video.

    /// The frames of the sheet at `url`, cut by the frame table that the document's uploads
    /// give for that path, else by `config`; a table without frames makes the whole picture
    /// one frame. From the package in bundle mode (no frames when it lacks the picture), else a
    /// fresh cache file, else the network (the bytes cached as they came; no frames when the
    /// transfer fails). A blank or template URL gives the frames of one transparent pixel.
    /// Without a callback, `onFault` receives CallbackNullException and nothing is loaded.
    static void LoadAnimationSpritesheetCallback(std::string_view url, const Structs::Game::Animation& config,
                                                 SpritesCallback callback, FaultCallback onFault, Core::Owner& owner);
    static Core::Task<std::vector<Sprite>> LoadAnimationSpritesheetAsync(std::string url,
                                                                         Structs::Game::Animation config);
    static std::vector<Sprite> LoadAnimation(std::string_view url, const Structs::Game::Animation& config);

    /// Blank: none. Base64: the sound in the text. Bundle mode: the package's entry. Otherwise a
    /// fresh cache file (encoded sound, else headerless samples), else the network, cached once
    /// fetched (an unexpanded template gives none). Sound is recognised by its content and decoded
    /// as it plays; bytes that are no sound it can play give none and one error line.
    static void LoadAudioCallback(std::string_view url, AudioCallback callback, FaultCallback onFault,
                                  Core::Owner& owner);
    static Core::Task<std::shared_ptr<Assets::AudioClip>> LoadAudioAsync(std::string url);
    static std::shared_ptr<Assets::AudioClip> LoadAudio(std::string_view url);
    /// Headerless signed 16-bit little-endian samples, one channel at 44100 Hz (the form
    /// older caches hold); none below 2 bytes.
    static std::shared_ptr<Assets::AudioClip> ConvertBytesToClip(std::string name, std::string_view bytes);

    /// Never calls back for an absolute URL or in remote mode.
    static void LoadSpineCallback(std::string_view url, SkeletonCallback callback, Core::Owner& owner);
    static Core::Task<std::shared_ptr<Assets::SkeletonData>> LoadSpineFromAssetBundleAsync(std::string url);

    /// The package's clip at the URL; none when the package lacks it, or when it is no video
    /// that can be played (one error line, the first time). Never calls back for an absolute
    /// URL or in remote mode: video comes only from the package.
    static void LoadVideoCallback(std::string_view url, VideoCallback callback, Core::Owner& owner);
    static Core::Task<std::shared_ptr<Assets::VideoClip>> LoadVideoFromAssetBundleAsync(std::string url);

    static std::shared_ptr<Assets::SkeletonData> GetEmptySkeletonDataAsset() { return nullptr; }
    static std::shared_ptr<Assets::VideoClip> GetEmptyVideo() { return nullptr; }

    // Fonts.

    /// The built-in font of that name ("NotoSans-Medium", "NotoSansCJKtc-Medium", ...), handed
    /// to the callback at once and returned; none for a name that no built-in font has.
    static std::optional<QFont> LoadFont(std::string_view name, const FontCallback& callback = {});

    // The file cache.

    /// The cache file of a URL as the caller gave it: a name made from a hash of the URL, so
    /// no URL chooses a path, keeping the letters and digits of its extension.
    static std::filesystem::path CachePath(std::string_view url);
    /// True when the file exists and was last written less than expireDay days ago (or in the future).
    static bool IsFresh(const std::filesystem::path& file);
    /// PNG-encodes the sprite's picture here and writes it on a worker thread.
    static std::shared_future<void> SaveSpriteToFileAsync(std::filesystem::path path, const Sprite& sprite);
    /// Writes the bytes on a worker thread, beside the file and then over it; a failure is logged.
    static std::shared_future<void> SaveBytesToFileAsync(std::filesystem::path path, std::string bytes);
    /// Waits for every cache write started so far (tests, and the way out of the program).
    static void FinishCacheWrites();
};

namespace Assets {

/// Base64 as the loader recognises it. Without `useTryCatch`: the trimmed text's length is a
/// multiple of 4 and it has only the Base64 alphabet with up to three "=" at the end. With it:
/// the text decodes as Base64 without an error.
bool IsBase64String(std::string_view text, bool useTryCatch = false);

/// The kinds of URL that the loader tells apart.
bool IsBlankUrl(std::string_view url);
bool IsAbsoluteUrl(std::string_view url);
/// True for a URL that still holds "$", "{" or "}": a template that was never expanded,
/// which is never requested from the network.
bool IsUnresolvedTemplate(std::string_view url);
/// The path inside the package: the asset folder, "/", and the URL without its leading "/".
std::string ArchivePath(std::string_view url);

/// The size to decode a `full`-sized picture at when it is shown at `shown`: the smallest
/// of its shape that covers `shown`; invalid when that is the picture's own size.
QSize DecodedSize(QSize full, QSize shown);

}  // namespace Assets
}  // namespace Render
