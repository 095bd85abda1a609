// The audio loader. A clip comes from Base64 text of a sound in the URL, from the package in
// bundle mode, else from a fresh cache file, else from the network (the bytes
// are kept in the cache as they came). Encoded sound (MP3, Ogg, Opus, WAV, AAC,
// FLAC) is recognised by its content, never by its name, and decoded while it
// plays. A cache file in no such container is read as headerless 16-bit samples,
// the form older caches hold. A damaged or unsupported file gives no clip and
// one error line.
#include "Core/File.h"
#include "Platform/Net/Client.h"
#include "Render/Assets/Request.h"
#include "Render/Utils/LogLog.h"

namespace Render {

using Assets::AudioClip;
using Assets::IsAbsoluteUrl;
using Assets::IsBase64String;
using Assets::IsBlankUrl;
using Assets::IsUnresolvedTemplate;

namespace {

using Clip = std::shared_ptr<AudioClip>;

/// Encoded sound only: anything else is refused with one error line.
Clip FromEncoded(std::shared_ptr<const std::string> bytes, const std::string& name) {
    if (!Platform::Media::AudioClip::IsEncodedAudio(*bytes)) {
        LogLog::Error("Not a sound this player can play: " + name);
        return nullptr;
    }
    return Platform::Media::AudioClip::Decode(std::move(bytes), name);
}

/// Encoded sound, else headerless 16-bit samples.
Clip FromCached(std::string bytes, const std::string& name) {
    if (Platform::Media::AudioClip::IsEncodedAudio(bytes)) {
        return Platform::Media::AudioClip::Decode(std::make_shared<const std::string>(std::move(bytes)), name);
    }
    return Request::ConvertBytesToClip(name, bytes);
}

// The package keeps the entry's bytes; each clip decodes them as it plays.
Clip FromPackage(std::string_view url) {
    if (!Request::assetBundle) return nullptr;
    const std::string path = Assets::ArchivePath(url);
    try {
        auto entry = Request::assetBundle->Load<Platform::Storage::BytesAsset>(path);
        if (!entry) return nullptr;
        return FromEncoded(std::shared_ptr<const std::string>(entry, &entry->data), path);
    } catch (const std::exception& error) {
        LogLog::Error(error);
        return nullptr;
    }
}

/// The sound that a url of Base64 text holds; none for any other url. Many asset paths without an
/// extension ("bgm/rain") are Base64 text by their alphabet, so only text whose bytes are a sound counts.
std::shared_ptr<const std::string> Base64Sound(std::string_view url) {
    if (!IsBase64String(url)) return nullptr;
    const QByteArray bytes = QByteArray::fromBase64(QByteArray(url.data(), qsizetype(url.size())));
    auto sound = std::make_shared<const std::string>(bytes.toStdString());
    return Platform::Media::AudioClip::IsEncodedAudio(*sound) ? sound : nullptr;
}

Clip FromCacheFile(const std::filesystem::path& file) {
    auto bytes = Core::ReadFile(file);
    if (!bytes) {
        LogLog::Error("Cannot read the cache file " + file.string());
        return nullptr;
    }
    return FromCached(std::move(*bytes), file.string());
}

}  // namespace

void Request::LoadAudioCallback(std::string_view url, AudioCallback callback, FaultCallback onFault,
                                Core::Owner& owner) {
    if (!callback) {
        if (onFault) onFault(CallbackNullException());
        return;
    }
    auto deliver = [](std::string url, AudioCallback callback, FaultCallback onFault) -> Core::Task<void> {
        Clip clip;
        try {
            clip = co_await LoadAudioAsync(std::move(url));
        } catch (...) {
            if (onFault) onFault(std::current_exception());
            co_return;
        }
        callback(std::move(clip));
    };
    owner.Spawn(deliver(std::string(url), std::move(callback), std::move(onFault)));
}

Core::Task<std::shared_ptr<AudioClip>> Request::LoadAudioAsync(std::string url) {
    if (IsBlankUrl(url)) co_return nullptr;
    if (auto sound = Base64Sound(url)) co_return Platform::Media::AudioClip::Decode(std::move(sound), "Base64 sound");
    if (useBundle) co_return FromPackage(url);
    const auto cached = CachePath(url);
    if (IsFresh(cached)) co_return FromCacheFile(cached);
    if (IsUnresolvedTemplate(url)) co_return nullptr;

    Platform::Net::Request request;
    request.url = IsAbsoluteUrl(url) ? url : resourceBaseUrl + url;
    const auto response = co_await Platform::Net::Client::Main().Send(request);
    if (!response.Ok()) {
        LogLog::Error(response.errorText + ", URL:" + request.url);
        co_return nullptr;
    }
    try {
        Core::WriteFileAtomic(cached, response.body);
    } catch (const std::exception& error) {
        // The sound still plays; only the next load fetches it again.
        LogLog::Error(error);
    }
    co_return FromEncoded(std::make_shared<const std::string>(response.body), request.url);
}

std::shared_ptr<AudioClip> Request::ConvertBytesToClip(std::string name, std::string_view bytes) {
    return Platform::Media::AudioClip::FromPcm16(std::move(name), bytes);
}

std::shared_ptr<AudioClip> Request::LoadAudio(std::string_view url) {
    auto load = LoadAudioAsync(std::string(url));
    if (load.Done()) return load.Result();
    // Waiting here would stall the main thread that the transfer needs; the load is dropped.
    LogLog::Error("LoadAudio cannot wait for the network, URL:" + std::string(url));
    return nullptr;
}

}  // namespace Render
