#include "Render/Assets/Prediction.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include "Core/Log.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Ui/Sprite.h"
#include "Render/Assets/Request.h"

namespace Render::Assets {

namespace {

struct Held {
    std::shared_future<QImage> picture;  // a null image when the bytes were no picture
    QSize full;                          // the picture's own size, from its header
    QSize size;                          // what it is decoded at
    size_t bytes = 0;                    // its decoded size, and its texture's
    uint64_t ticket = 0;                 // tells this decoding from an earlier one of the same URL
    Platform::Ui::PreparedTexture texture;
};

struct State {
    std::weak_ptr<Platform::Storage::Package> package;  // the one the pictures came from
    std::map<std::string, Held, std::less<>> held;
    size_t bytes = 0;
    uint64_t tickets = 0;
};

State& TheState() {
    static State state;
    return state;
}

bool IsPackagePicture(std::string_view url) {
    return Request::useBundle && Request::assetBundle && !IsBlankUrl(url) && !IsBase64String(url) &&
           !IsAbsoluteUrl(url) && !IsUnresolvedTemplate(url);
}

/// What a `full`-sized picture is decoded at when shown at `shown`, as the loader decodes it.
QSize SizeFor(QSize full, QSize shown) {
    const QSize scaled = DecodedSize(full, shown);
    return scaled.isValid() ? scaled : full;
}

/// Threads of their own: a click may wait for a decoding, which must never queue behind
/// other work of the program.
QThreadPool& Decoders() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(2);
        // A decoding still under way at the end would run on while the image libraries and the
        // rest of the program's statics are torn down. As with Qt's own pool, the application
        // object waits for it as it goes; what has not started yet never does.
        qAddPostRoutine([] {
            pool->clear();
            pool->waitForDone();
        });
        return threads;
    }();
    return *pool;
}

/// The window whose textures the held pictures are uploaded for ahead; none when there is no
/// stage or it cannot upload ahead.
QQuickWindow* UploadWindow() {
    auto* stage = Platform::Scene::Stage::Current();
    return stage && Platform::Ui::CanPrepareTextures(stage->Window()) ? &stage->Window() : nullptr;
}

/// A decoding has finished: its picture becomes a texture while it is still held, so the
/// click that shows it does not wait for the upload either.
void Decoded(const std::string& url, uint64_t ticket) {
    State& state = TheState();
    const auto found = state.held.find(url);
    if (found == state.held.end() || found->second.ticket != ticket) return;
    if (QQuickWindow* window = UploadWindow()) {
        found->second.texture = Platform::Ui::PrepareTexture(*window, found->second.picture.get());
    }
}

/// `picture` in the format the scene graph uploads as it is; any other format it converts on the
/// render thread, at the click. A picture uploaded ahead keeps to RGBX when it has no alpha, so
/// that it is drawn opaque.
QImage InUploadFormat(QImage picture, bool uploadAhead) {
    if (!picture.isNull()) {
        const bool opaque = uploadAhead && !picture.hasAlphaChannel();
        picture.convertTo(opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888_Premultiplied);
    }
    return picture;
}

/// The picture in `entry`, decoded at `size` (invalid: its own), in the format uploaded. Any thread.
QImage Decode(const Platform::Storage::BytesAsset& entry, QSize size, bool uploadAhead) {
    QByteArray bytes = QByteArray::fromRawData(entry.data.data(), qsizetype(entry.data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (size.isValid() && size != reader.size()) reader.setScaledSize(size);
    return InUploadFormat(reader.read(), uploadAhead);
}

/// Runs `work` on the decoders' threads; the held picture of `url` under `ticket` is uploaded
/// once it is done.
std::shared_future<QImage> DecodeLater(std::function<QImage()> work, std::string url, uint64_t ticket) {
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> picture = promise->get_future().share();
    Decoders().start([work = std::move(work), promise, url = std::move(url), ticket] {
        promise->set_value(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [url, ticket] { Decoded(url, ticket); }, Qt::QueuedConnection);
    });
    return picture;
}

/// The decoded bytes a picture of `size` is held with, its texture's included when it is uploaded ahead.
size_t HeldBytesOf(QSize size, bool uploadAhead) {
    return size.isEmpty() ? 0 : size_t(size.width()) * size_t(size.height()) * 4 * (uploadAhead ? 2 : 1);
}

/// Makes the held pictures those of the package in use, dropping any of another.
void UsePackage(State& state) {
    if (state.package.lock() != Request::assetBundle) Prediction::Clear();
    state.package = Request::assetBundle;
}

}  // namespace

void Prediction::Predict(const std::vector<Picture>& pictures) {
    State& state = TheState();
    UsePackage(state);
    for (auto it = state.held.begin(); it != state.held.end();) {
        const Held& held = it->second;
        const auto named = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& picture) {
            return picture.url == it->first && SizeFor(held.full, picture.shown) == held.size;
        });
        if (named != pictures.end()) {
            ++it;
        } else {
            state.bytes -= it->second.bytes;
            it = state.held.erase(it);  // a decoding under way finishes into nothing
        }
    }
    for (const auto& [url, shown] : pictures) {
        if (!IsPackagePicture(url) || state.held.contains(url)) continue;
        std::shared_ptr<const Platform::Storage::BytesAsset> entry;
        try {
            entry = Request::assetBundle->LoadOnce<Platform::Storage::BytesAsset>(ArchivePath(url));
        } catch (const std::exception& error) {
            // The loader reports a broken entry when the scene asks for it.
            Core::Log::Debug([&] { return std::string("Prediction passes over ") + url + ": " + error.what(); });
            continue;
        }
        if (!entry) continue;
        // A picture that will be uploaded ahead takes as much again for its texture.
        const bool uploadAhead = UploadWindow() != nullptr;
        const QSize full = DeclaredSize(*entry);
        const QSize size = SizeFor(full, shown);
        const size_t bytes = HeldBytesOf(size, uploadAhead);
        if (bytes == 0 || state.bytes + bytes > budget) continue;
        const uint64_t ticket = ++state.tickets;
        auto decode = [entry = std::move(entry), size, uploadAhead] { return Decode(*entry, size, uploadAhead); };
        state.held.emplace(url, Held{DecodeLater(std::move(decode), url, ticket), full, size, bytes, ticket, {}});
        state.bytes += bytes;
    }
}

QSize Prediction::DeclaredSize(const Platform::Storage::BytesAsset& entry) {
    QByteArray bytes = QByteArray::fromRawData(entry.data.data(), qsizetype(entry.data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QImage Prediction::DecodeWhole(const Platform::Storage::BytesAsset& entry) {
    if (HeldBytesOf(DeclaredSize(entry), true) > budget) return {};
    return Decode(entry, {}, true);
}

void Prediction::Adopt(std::vector<EarlyPicture> pictures) {
    State& state = TheState();
    UsePackage(state);
    QQuickWindow* window = UploadWindow();
    for (auto& [url, shown, full, picture] : pictures) {
        if (!picture.valid() || full.isEmpty() || !IsPackagePicture(url) || state.held.contains(url)) continue;
        const QSize size = SizeFor(full, shown);
        const size_t bytes = HeldBytesOf(size, window != nullptr);
        if (state.bytes + bytes > budget) continue;
        const uint64_t ticket = ++state.tickets;
        if (size != full) {
            // Shown smaller: scaled on the decoders' threads from the whole picture, as the loader
            // would decode it, and uploaded once scaled.
            auto scale = [whole = std::move(picture), size, upload = window != nullptr] {
                const QImage& picture = whole.get();
                if (picture.isNull()) return picture;
                return InUploadFormat(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), upload);
            };
            state.held.emplace(url, Held{DecodeLater(std::move(scale), url, ticket), full, size, bytes, ticket, {}});
        } else {
            Held held{picture, full, full, bytes, ticket, {}};
            // One still decoding is uploaded by the frame that first shows it.
            if (window && picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                held.texture = Platform::Ui::PrepareTexture(*window, picture.get());
            }
            state.held.emplace(url, std::move(held));
        }
        state.bytes += bytes;
    }
}

std::optional<QImage> Prediction::Find(std::string_view url, QSize shown) {
    State& state = TheState();
    if (state.held.empty() || state.package.lock() != Request::assetBundle) return std::nullopt;
    const auto found = state.held.find(url);
    if (found == state.held.end()) return std::nullopt;
    const Held& held = found->second;
    // One held at its own size serves any size it is shown at; else it was decoded for one.
    if (held.size != held.full && SizeFor(held.full, shown) != held.size) return std::nullopt;
    QImage picture = held.picture.get();
    if (picture.isNull()) return std::nullopt;
    return picture;
}

void Prediction::Clear() {
    State& state = TheState();
    state.held.clear();
    state.bytes = 0;
    state.package.reset();
}

size_t Prediction::Count() { return TheState().held.size(); }

size_t Prediction::HeldBytes() { return TheState().bytes; }

size_t Prediction::Uploaded() {
    const auto& held = TheState().held;
    return size_t(
        std::count_if(held.begin(), held.end(), [](const auto& entry) { return entry.second.texture.Ready(); }));
}

}  // namespace Render::Assets
