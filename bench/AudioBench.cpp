// What the engine's sound costs a frame at 30 frames a second: the audio step of
// every live audio object and the mix of that frame's sound, with several copies
// of the sample's theme (Ogg Vorbis, 22050 Hz, decoded and resampled as it plays).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "Core/Clock.h"
#include "Platform/Media/Mixer.h"
#include "Render/Assets/Request.h"
#include "Render/Components/LumAudio.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"
#include "Render/Structs/Binding.h"
#include "Render/Structs/GameJob.h"
#include "../tests/Support/QuietScene.h"

namespace {

using Render::Components::GameObjects::LumAudio;

/// The sample's package, in bundle mode, and a database for the channel settings.
bool OpenSample() {
    if (!std::filesystem::exists(QUILLO_SAMPLE_HARBOUR)) return false;
    Render::Request::assetBundle = Platform::Storage::Package::OpenFile(QUILLO_SAMPLE_HARBOUR);
    Render::Request::useBundle = true;
    const auto folder = std::filesystem::temp_directory_path() / ("quillo-audio-bench-" + std::to_string(::getpid()));
    Render::Database::LocalDb::SetDataFolder(folder);
    Render::Database::LocalDb::Init("audio-bench");
    Render::Models::Db::SetLanguage("en", "en");
    return true;
}

void BM_FrameWithSoundsPlaying(benchmark::State& state) {
    static const bool opened = OpenSample();
    if (!opened) {
        state.SkipWithError("the sample is not built");
        return;
    }
    Testing::QuietScene scene;
    scene.id = "bench";
    for (int i = 0; i < state.range(0); ++i) {
        auto record =
            Render::Structs::FromJson<Render::Structs::Game::Element>({{"_cid", "m" + std::to_string(i)},
                                                                       {"type", i % 2 ? "sound" : "music"},
                                                                       {"url", "audio/music/harbour-theme.ogg"},
                                                                       {"volume", "0.1"},
                                                                       {"repeat", "-1"},
                                                                       {"autoplay", "true"}});
        LumAudio::Create(scene, record);
    }
    for (auto _ : state) {
        LumAudio::UpdateAll();
        Core::Clock::Main().Step(1.0 / 30);
    }
    state.SetLabel(std::to_string(state.range(0)) + " sounds, a frame of 1/30 s");
    LumAudio::ClearApp();
}
BENCHMARK(BM_FrameWithSoundsPlaying)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
