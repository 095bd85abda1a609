#include "Render/Assets/Prediction.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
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
    size_t bytes = 0;                    // decoded size, from the picture's header, and its texture's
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

/// The decoded size that the picture's header declares; zero when it has none.
size_t DeclaredBytes(const std::shared_ptr<const Platform::Storage::BytesAsset>& entry) {
    QByteArray bytes = QByteArray::fromRawData(entry->data.data(), qsizetype(entry->data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    return size.isValid() ? size_t(size.width()) * size_t(size.height()) * 4 : 0;
}

/// Threads of their own: a click may wait for a decoding, which must never queue behind
/// other work of the program.
QThreadPool& Decoders() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(2);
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

std::shared_future<QImage> DecodeLater(std::shared_ptr<const Platform::Storage::BytesAsset> entry, std::string url,
                                       uint64_t ticket, bool uploadAhead) {
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> picture = promise->get_future().share();
    Decoders().start([entry = std::move(entry), promise, url = std::move(url), ticket, uploadAhead] {
        QByteArray bytes = QByteArray::fromRawData(entry->data.data(), qsizetype(entry->data.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImage picture = QImageReader(&buffer).read();
        // The scene graph uploads RGBA as it is; any other format it converts on the render
        // thread, at the click. A picture uploaded ahead keeps to RGBX when it has no alpha,
        // so that it is drawn opaque.
        if (!picture.isNull()) {
            const bool opaque = uploadAhead && !picture.hasAlphaChannel();
            picture.convertTo(opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888_Premultiplied);
        }
        promise->set_value(std::move(picture));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [url, ticket] { Decoded(url, ticket); }, Qt::QueuedConnection);
    });
    return picture;
}

}  // namespace

void Prediction::Predict(const std::vector<std::string>& urls) {
    State& state = TheState();
    if (state.package.lock() != Request::assetBundle) Clear();
    state.package = Request::assetBundle;
    for (auto it = state.held.begin(); it != state.held.end();) {
        if (std::find(urls.begin(), urls.end(), it->first) != urls.end()) {
            ++it;
        } else {
            state.bytes -= it->second.bytes;
            it = state.held.erase(it);  // a decoding under way finishes into nothing
        }
    }
    for (const auto& url : urls) {
        if (!IsPackagePicture(url) || state.held.contains(url)) continue;
        std::shared_ptr<const Platform::Storage::BytesAsset> entry;
        try {
            entry = Request::assetBundle->Load<Platform::Storage::BytesAsset>(ArchivePath(url));
        } catch (const std::exception& error) {
            // The loader reports a broken entry when the scene asks for it.
            Core::Log::Debug(std::string("Prediction passes over ") + url + ": " + error.what());
            continue;
        }
        if (!entry) continue;
        // A picture that will be uploaded ahead takes as much again for its texture.
        const bool uploadAhead = UploadWindow() != nullptr;
        const size_t bytes = DeclaredBytes(entry) * (uploadAhead ? 2 : 1);
        if (bytes == 0 || state.bytes + bytes > budget) continue;
        const uint64_t ticket = ++state.tickets;
        state.held.emplace(url, Held{DecodeLater(std::move(entry), url, ticket, uploadAhead), bytes, ticket, {}});
        state.bytes += bytes;
    }
}

std::optional<QImage> Prediction::Find(std::string_view url) {
    State& state = TheState();
    if (state.held.empty() || state.package.lock() != Request::assetBundle) return std::nullopt;
    const auto found = state.held.find(url);
    if (found == state.held.end()) return std::nullopt;
    QImage picture = found->second.picture.get();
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
