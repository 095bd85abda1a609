// What a stage object waits for when it asks for a picture that is at hand: from
// the package, from Base64 text in the document, and from a fresh cache file.
#include <benchmark/benchmark.h>

#include <zip.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Core/File.h"
#include "Platform/Device/Folders.h"
#include "Render/Assets/Request.h"

namespace {

using Render::Request;

std::string Png(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string Zip(const std::string& name, const std::string& data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, data.data(), data.size(), 0), 0);
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    std::string bytes(static_cast<size_t>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

void Load(benchmark::State& state, const std::string& url) {
    Core::Owner owner;
    for (auto _ : state) {
        Request::LoadSpriteCallback(
            url, [](Request::Sprite sprite) { benchmark::DoNotOptimize(sprite); }, owner);
    }
}

void SpriteFromPackage(benchmark::State& state) {
    Request::assetBundle = Platform::Storage::Package::OpenBytes(
        Zip("Assets/AssetBundleResources/img/a.png", Png(int(state.range(0)))), "bench.ab");
    Request::useBundle = true;
    Load(state, "img/a.png");
    Request::assetBundle.reset();
    Request::useBundle = false;
}
BENCHMARK(SpriteFromPackage)->Arg(256);

void SpriteFromBase64(benchmark::State& state) {
    Load(state, QByteArray::fromStdString(Png(int(state.range(0)))).toBase64().toStdString());
}
BENCHMARK(SpriteFromBase64)->Arg(64);

void SpriteFromFreshCacheFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("quillo-assets-bench-" + std::to_string(::getpid()));
    Platform::Device::SetDataFolder(folder);
    const std::string url = "https://cdn.example/img/b.png";
    Core::WriteFileAtomic(Request::CachePath(url), Png(int(state.range(0))));
    Load(state, url);
    Platform::Device::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(SpriteFromFreshCacheFile)->Arg(256);

}  // namespace
