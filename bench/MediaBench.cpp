// Media on the main thread: how long a long track takes to start and what it
// adds to memory, and what a 1080p video at 30 pictures a second costs a frame.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>
#include <thread>

#include "../tests/Platform/Media/MediaFiles.h"
#include "Core/Clock.h"
#include "Platform/Media/AudioPlayer.h"
#include "Platform/Media/VideoPlayer.h"

namespace {

using namespace Platform::Media;

size_t HeapInUse() { return mallinfo2().uordblks; }

// Decoding, setting and playing a 10-minute MP3 held in memory, through the first
// frame of sound, and the heap it takes beside its bytes.
void BM_TenMinuteTrackStart(benchmark::State& state) {
    const auto bytes = std::make_shared<const std::string>(Testing::Media::EncodeTone("mp3", "libmp3lame", 600));
    if (bytes->empty()) {
        state.SkipWithError("no MP3 encoder");
        return;
    }
    Core::Clock clock;
    Mixer mixer(clock, {48000, 2});
    double added = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        AudioPlayer player(mixer);
        player.SetClip(AudioClip::Decode(bytes, "track"));
        player.Play();
        clock.Step(1.0 / 30);
        benchmark::DoNotOptimize(player.Time());
        added = double(HeapInUse() - before) / (1 << 20);
    }
    // Labels rather than counters: the table's CSV wants one set of counters for all.
    state.SetLabel("adds " + std::to_string(added) + " MB beside its " + std::to_string(bytes->size() >> 20) +
                   " MB of bytes");
}
BENCHMARK(BM_TenMinuteTrackStart)->Unit(benchmark::kMillisecond);

std::shared_ptr<const std::string> Video1080p() {
    return std::make_shared<const std::string>(Testing::Media::EncodeVideo(
        "mp4", "libx264", {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}}, 30, 30, 1920, 1080, "aac"));
}

// Opening a 1080p H.264 clip with sound: checking its first picture and its sound.
void BM_Video1080pOpen(benchmark::State& state) {
    const auto bytes = Video1080p();
    if (bytes->empty()) {
        state.SkipWithError("no H.264 encoder");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(VideoClip::FromBytes(bytes, "video"));
}
BENCHMARK(BM_Video1080pOpen)->Unit(benchmark::kMillisecond);

// One frame of a playing 1080p H.264 video with sound: what the main thread spends
// taking the due picture and mixing. The worker is given a frame's time to decode
// between frames, as the frame loop would.
void BM_Video1080pFrame(benchmark::State& state) {
    const auto bytes = Video1080p();
    if (bytes->empty()) {
        state.SkipWithError("no H.264 encoder");
        return;
    }
    Core::Clock clock;
    Mixer mixer(clock, {48000, 2});
    VideoPlayer player(mixer);
    player.SetClip(VideoClip::FromBytes(bytes, "video"));
    player.Play();
    int64_t pictures = 0;
    auto counter = player.PictureChanged().Connect([&] { ++pictures; });
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
        if (!player.IsPlaying()) player.Play();
        state.ResumeTiming();
        clock.Step(1.0 / 30);
    }
    state.SetLabel(std::to_string(double(pictures) / double(state.iterations())) + " pictures a frame");
}
BENCHMARK(BM_Video1080pFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
