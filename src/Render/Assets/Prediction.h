#pragma once
// Pictures of the scenes that may come next. While a scene waits for its click,
// the engine names the pictures of the scenes that can follow it; their entries
// are read from the package and decoded on worker threads, so the click finds
// them decoded and only builds and swaps the stage. Where the window can, each
// decoded picture is uploaded to its texture too, before the click.
//
// The held pictures stay within a budget of decoded bytes, and each prediction
// drops those it no longer names (the story went elsewhere). A picture that was
// not predicted, or whose decoding failed, is simply not found: the loader then
// reads it as before. Nothing a game can see depends on it. Main thread only;
// the decoding runs on two threads of its own and never touches the package.
#include <QImage>
#include <QSize>

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Storage {
class BytesAsset;
}

namespace Render::Assets {

class Prediction {
public:
    /// The decoded bytes held at most, textures uploaded ahead included (a 1920 x 1080
    /// picture takes about 8 MiB, and as much again for its texture).
    static inline size_t budget = size_t{48} << 20;

    /// A picture that may come next: its package URL, as the document gives it, and the size
    /// it is shown at (none: its own), which it is decoded for as the loader would.
    struct Picture {
        Picture(std::string url, QSize shown = {}) : url(std::move(url)), shown(shown) {}
        Picture(const char* url, QSize shown = {}) : Picture(std::string(url), shown) {}
        std::string url;
        QSize shown;
    };

    /// Starts decoding the package's `pictures` that are not held yet, in order, while the
    /// budget allows; drops the held ones that `pictures` does not name. URLs that do not
    /// name a package picture are passed over.
    static void Predict(const std::vector<Picture>& pictures);

    /// A picture of the package decoded (or being decoded) before the package was in use: the
    /// size it is shown at, its own size, and the picture at that size.
    struct EarlyPicture {
        std::string url;
        QSize shown;
        QSize full;
        std::shared_future<QImage> picture;
    };

    /// The size a package entry's picture declares in its header; invalid when it has none.
    static QSize DeclaredSize(const Platform::Storage::BytesAsset& entry);

    /// The picture in a package entry decoded at its own size, as predicted pictures are held;
    /// a null image when it is no picture or would take more than the budget. Any thread: it
    /// touches nothing of the prediction, so it may run while the package is in use.
    static QImage DecodeWhole(const Platform::Storage::BytesAsset& entry);

    /// Holds pictures decoded ahead (DecodeWhole) for the package in use as predicted ones, and
    /// uploads those decoded already ahead where the window can. One shown smaller than it is is
    /// held at the size the loader decodes it for, scaled from the whole on the decoding threads
    /// and uploaded once scaled. One already held, and one past the budget, are passed over.
    static void Adopt(std::vector<EarlyPicture> pictures);

    /// The predicted picture at `url` from the package in use, decoded for `shown` as the
    /// loader decodes it, or held at its own size, waiting for its decoding when that is still
    /// under way; none when it was predicted for another size or could not be decoded.
    static std::optional<QImage> Find(std::string_view url, QSize shown = {});

    /// Drops every held picture (a game exits).
    static void Clear();

    /// How many pictures are held or being decoded, and their decoded bytes (with their textures').
    static size_t Count();
    static size_t HeldBytes();
    /// How many of them are uploaded to their textures already.
    static size_t Uploaded();
};

}  // namespace Render::Assets
