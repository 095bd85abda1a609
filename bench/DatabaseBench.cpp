// The engine reads and writes the play-time counters by path every frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"

namespace {

// Both benchmarks call this ahead of their loops, which keeps the opening of the database out of
// the time. The folder's name is fixed, so repeated runs use the same one.
void StartGame() {
    Render::Database::LocalDb::SetDataFolder(std::filesystem::temp_directory_path() / "quillo-bench-db");
    Render::Database::LocalDb::Init("bench-game");
    Render::Models::Db::SetLanguage("en", "");
}

void PlayTimeRead(benchmark::State& state) {
    StartGame();
    for (auto _ : state) benchmark::DoNotOptimize(Render::Models::Db::Get("sys.env.playtimeMs"));
}
BENCHMARK(PlayTimeRead);

void PlayTimeWrite(benchmark::State& state) {
    StartGame();
    int64_t milliseconds = 0;
    // The value grows before it is stored, 16, 32, 48 and so on, so no write in the loop repeats
    // the one before it.
    for (auto _ : state) benchmark::DoNotOptimize(Render::Models::Db::Set("sys.env.playtimeMs", milliseconds += 16));
}
BENCHMARK(PlayTimeWrite);

}  // namespace
