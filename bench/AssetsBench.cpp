// What a stage object waits for when it asks for a picture that is at hand: from
// the package, from Base64 text in the document, and from a fresh cache file.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "../tests/Support/Zip.h"
#include "Core/File.h"
#include "Platform/Device/Folders.h"
#include "Render/Assets/Request.h"

namespace {

using Render::Request;

// The square holds one flat colour, so the PNG text stays small while decoding still has to
// produce every pixel: a side of 256 gives 65,536 pixels, or 262,144 bytes in ARGB32.
std::string Png(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// One owner is kept for the whole run, outside the timed loop. The loop runs no event loop between
// calls, so the time is that of the call itself with whatever callback runs inside it.
void Load(benchmark::State& state, const std::string& url) {
    Core::Owner owner;
    for (auto _ : state) {
        Request::LoadSpriteCallback(
            url, [](Request::Sprite sprite) { benchmark::DoNotOptimize(sprite); }, owner);
    }
}

void SpriteFromPackage(benchmark::State& state) {
    Request::assetBundle = Platform::Storage::Package::OpenBytes(
        Testing::ZipArchive({{"Assets/AssetBundleResources/img/a.png", Png(int(state.range(0)))}}), "bench.ab");
    // The bundle and this flag are static state of Request, shared by the benchmarks of this
    // program. Both are put back after the loop so that the next benchmark does not start in
    // bundle mode.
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
    // The process id keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("quillo-assets-bench-" + std::to_string(::getpid()));
    Platform::Device::SetDataFolder(folder);
    const std::string url = "https://cdn.example/img/b.png";
    // Written after the data folder is set and just before the loop, so the file is new when the
    // first request looks for it.
    Core::WriteFileAtomic(Request::CachePath(url), Png(int(state.range(0))));
    Load(state, url);
    Platform::Device::SetDataFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(SpriteFromFreshCacheFile)->Arg(256);

}  // namespace
