// Reading a big generated story: time against a bare JSON syntax check of the
// same text, memory of the loaded document, and the cost of story navigation.
#include <benchmark/benchmark.h>
#include <malloc.h>

// The replaced allocation functions pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Render/Models/Game.h"
#include "Render/Structs/GameRoot.h"
#include "Render/Structs/SceneList.h"

namespace {

std::atomic<long long> liveBytes{0};

}  // namespace

// Counts the heap in use, so the bench can tell what a loaded document costs.
void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    liveBytes += static_cast<long long>(malloc_usable_size(block));
    return block;
}
void operator delete(void* block) noexcept {
    if (!block) return;
    liveBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

using Core::Json;

// A story of `scenes` scenes in folders of 100, each scene with a background, an
// image, a button and a line of text, and a job that moves on.
std::string GenerateStory(int scenes) {
    Json root;
    root["app"] = {{"uuid", "generated"}, {"name", "Generated"}, {"default_lang", "en"}};
    Json list = Json::array();
    const int folders = (scenes + 99) / 100;
    for (int f = 0; f < folders; ++f) {
        list.push_back({{"uuid", "folder-" + std::to_string(f)}, {"type", "folder"}, {"seq", f}, {"name", "Chapter"}});
    }
    for (int i = 0; i < scenes; ++i) {
        const std::string id = "scene-" + std::to_string(i) + "-5f0c3d2a-91b4-4e7a";
        auto element = [&](const char* type, int n) {
            return Json{
                {"_cid", id + "-e" + std::to_string(n)},
                {"type", type},
                {"isActive", "true"},
                {"style", {{"left", std::to_string(n * 40)}, {"top", "100"}, {"width", "1920"}, {"height", "1080"}}}};
        };
        Json bg = element("bg", 0);
        bg["url"] = "images/bg/room-" + std::to_string(i % 50) + ".png";
        Json img = element("img", 1);
        img["url"] = "images/people/hero-" + std::to_string(i % 7) + ".png";
        img["effects"] =
            Json::array({{{"type", "animate"}, {"for", "fadeIn"}, {"tweenConfig", {{"duration", "300"}}}}});
        Json btn = element("btn", 2);
        btn["text"] = "Continue";
        Json text = element("text", 3);
        text["for"] = "content";
        text["text"] = "Line " + std::to_string(i) + ": the rain had not stopped since the ferry left the harbour.";
        text["style"]["fontSize"] = "32";
        text["style"]["color"] = "#ffffff";
        list.push_back({{"uuid", id},
                        {"name", "Scene " + std::to_string(i)},
                        {"type", "scene"},
                        {"seq", i % 100},
                        {"parent_uuid", "folder-" + std::to_string(i / 100)},
                        {"elements", Json::array({bg, img, btn, text})},
                        {"mounted", Json::array({{{"_cid", id + "-j"}, {"type", "scene"}, {"event", "click"}}})}});
    }
    root["scenes"] = std::move(list);
    return root.dump();
}

const std::string& Story() {
    static const std::string text = GenerateStory(10000);
    return text;
}

void BM_Accept(benchmark::State& state) {
    const std::string& text = Story();
    for (auto _ : state) benchmark::DoNotOptimize(Json::accept(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Accept)->Unit(benchmark::kMillisecond);

void BM_ReadRoot(benchmark::State& state) {
    const std::string& text = Story();
    double acceptSeconds = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Json::accept(text));
        acceptSeconds =
            std::min(acceptSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    double readSeconds = 1e9;
    long long documentBytes = 0;
    for (auto _ : state) {
        const long long before = liveBytes;
        const auto start = std::chrono::steady_clock::now();
        auto root = Render::Structs::Game::ReadRoot(text);
        readSeconds =
            std::min(readSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        documentBytes = liveBytes - before;
        benchmark::DoNotOptimize(root);
    }
    state.counters["document_MB"] = static_cast<double>(documentBytes) / (1024.0 * 1024.0);
    state.counters["x_accept"] = readSeconds / acceptSeconds;
    state.counters["text_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReadRoot)->Unit(benchmark::kMillisecond);

// The same document with its scenes left in the text until the story reaches them: the
// check of the text, the place of each scene and the fields the story's walk asks of it.
void BM_ReadRootLazily(benchmark::State& state) {
    const auto text = std::make_shared<const std::string>(Story());
    long long documentBytes = 0;
    for (auto _ : state) {
        const long long before = liveBytes;
        auto root = Render::Structs::Game::ReadRootLazily(text);
        documentBytes = liveBytes - before;
        benchmark::DoNotOptimize(root);
    }
    state.counters["document_MB"] = static_cast<double>(documentBytes) / (1024.0 * 1024.0);
    // Every scene read and kept, as when the whole story has been played.
    const long long before = liveBytes;
    {
        auto root = Render::Structs::Game::ReadRootLazily(text);
        std::vector<Render::Structs::Game::Scene> scenes;
        for (size_t i = 0; i < root.scenes.Size(); ++i) scenes.push_back(root.scenes.Read(i));
        state.counters["all_scenes_read_MB"] = static_cast<double>(liveBytes - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_ReadRootLazily)->Unit(benchmark::kMillisecond);

// Navigation in a story of state.range(0) scenes: the same cost at 100 as at 10,000.
Render::Models::Game StoryOf(int scenes) {
    return Render::Models::Game(Render::Structs::Game::ReadRoot(GenerateStory(scenes)));
}

void BM_FindScene(benchmark::State& state) {
    auto game = StoryOf(static_cast<int>(state.range(0)));
    const Core::Text last("scene-" + std::to_string(state.range(0) - 1) + "-5f0c3d2a-91b4-4e7a");
    for (auto _ : state) benchmark::DoNotOptimize(game.FindSceneByUuid(last));
}
BENCHMARK(BM_FindScene)->Arg(100)->Arg(10000);

void BM_NextScene(benchmark::State& state) {
    auto game = StoryOf(static_cast<int>(state.range(0)));
    const auto from = game.FindSceneByUuid("scene-50-5f0c3d2a-91b4-4e7a");
    for (auto _ : state) benchmark::DoNotOptimize(game.NextScene(from, true));
}
BENCHMARK(BM_NextScene)->Arg(100)->Arg(10000);

// From the last scene of a folder: the step climbs to the folder and enters the next one.
void BM_NextSceneAcrossFolders(benchmark::State& state) {
    auto game = StoryOf(static_cast<int>(state.range(0)));
    const auto from = game.FindSceneByUuid("scene-99-5f0c3d2a-91b4-4e7a");
    for (auto _ : state) benchmark::DoNotOptimize(game.NextScene(from, true));
}
BENCHMARK(BM_NextSceneAcrossFolders)->Arg(200)->Arg(10000);

}  // namespace
