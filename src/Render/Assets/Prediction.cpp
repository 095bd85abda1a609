#include "Render/Assets/Prediction.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <future>
#include <map>
#include <memory>

#include "Core/Log.h"
#include "Render/Assets/Request.h"

namespace Render::Assets {

namespace {

struct Held {
    std::shared_future<QImage> picture;  // a null image when the bytes were no picture
    size_t bytes = 0;                    // decoded size, from the picture's header
};

struct State {
    std::weak_ptr<Platform::Storage::Package> package;  // the one the pictures came from
    std::map<std::string, Held, std::less<>> held;
    size_t bytes = 0;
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

std::shared_future<QImage> DecodeLater(std::shared_ptr<const Platform::Storage::BytesAsset> entry) {
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> picture = promise->get_future().share();
    Decoders().start([entry = std::move(entry), promise] {
        QByteArray bytes = QByteArray::fromRawData(entry->data.data(), qsizetype(entry->data.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImage picture = QImageReader(&buffer).read();
        // The scene graph uploads this format as it is; any other it converts on the render
        // thread, at the click.
        if (!picture.isNull()) picture.convertTo(QImage::Format_RGBA8888_Premultiplied);
        promise->set_value(std::move(picture));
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
        const size_t bytes = DeclaredBytes(entry);
        if (bytes == 0 || state.bytes + bytes > budget) continue;
        state.held.emplace(url, Held{DecodeLater(std::move(entry)), bytes});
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

}  // namespace Render::Assets
