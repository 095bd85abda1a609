// A 1080p H.264 video with sound at 30 pictures a second, played by a story's
// video element on a window: what one frame costs the main thread through the
// engine (the engine's step, the clock's step with the due picture taken and the
// sound mixed), drawing aside. The worker is given a frame's time to decode
// between frames, as the frame loop would. Runs under an X server
// (tools/sandbox); with no display it falls back to Qt's offscreen platform.
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../tests/Platform/Media/MediaFiles.h"
#include "../tests/Support/Zip.h"
#include "Platform/Device/Folders.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Package.h"
#include "Render/App/App.h"
#include "Render/Components/LumVideo.h"
#include "Render/Database/LocalDb.h"

namespace {

using Render::Components::GameObjects::LumVideo;

void BM_Video1080pFrameThroughTheStage(benchmark::State& state) {
    const std::string clip = Testing::Media::EncodeVideo(
        "mp4", "libx264", {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}}, 30, 30, 1920, 1080, "aac");
    if (clip.empty()) {
        state.SkipWithError("no H.264 encoder");
        return;
    }
    QTemporaryDir data;
    Platform::Device::SetDataFolder(data.path().toStdString());
    Render::Database::LocalDb::SetDataFolder(data.path().toStdString());
    QQuickWindow window;
    window.resize(960, 540);
    window.show();
    Platform::Scene::Stage stage(window);
    const std::string document = R"({"app":{"uuid":"film","name":"Film","default_lang":"en"},
      "scenes":[{"uuid":"one","type":"stay","seq":0,"elements":[
        {"_cid":"clip","type":"video","url":"clip.mp4",
         "style":{"left":"0","top":"0","width":"1920","height":"1080"}}]}]})";
    auto package =
        Platform::Storage::Package::OpenBytes(Testing::ZipArchive({{"Assets/AssetBundleResources/game.json", document},
                                                                   {"Assets/AssetBundleResources/clip.mp4", clip}}),
                                              "film.ab");
    auto app = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""), package);
    app->Init();
    const auto frame = [&] {
        app->Update(1.0 / 30);
        Platform::Scene::FrameLoop::Main().Tick(1.0 / 30);
    };
    for (int i = 0; i < 3; ++i) frame();
    auto scene = app->PlayingScene();
    auto video = std::dynamic_pointer_cast<LumVideo>(scene ? scene->GetElements().GetElement("clip") : nullptr);
    if (!video || !video->Player() || !video->Player()->Clip()) {
        state.SkipWithError("the video did not start");
        return;
    }
    int64_t pictures = 0;
    auto counter = video->Player()->PictureChanged().Connect([&] { ++pictures; });
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
        state.ResumeTiming();
        frame();
    }
    state.SetLabel(std::to_string(double(pictures) / double(state.iterations())) + " pictures a frame");
    counter = {};
    app.reset();
    Platform::Scene::FrameLoop::Main().Tick(1.0 / 30);
}
BENCHMARK(BM_Video1080pFrameThroughTheStage)->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
