// Expanding a template must not cost more when the caller passes more
// parameters: only the names the template reads are looked at.
#include <benchmark/benchmark.h>

#include <string>

#include "Render/Models/TypeString.h"
#include "Render/Structs/Fields.h"

namespace {

Render::Structs::JsonMap Parameters(int count) {
    auto parameters = Render::Structs::MakeMap<Core::Json>();
    for (int i = 0; i < count; ++i) {
        (*parameters)["prop" + std::to_string(i)] = Core::Json{{"text", "value " + std::to_string(i)}, {"n", i}};
    }
    (*parameters)["name"] = "Ann";
    (*parameters)["gold"] = 12;
    return parameters;
}

void Placeholders(benchmark::State& state) {
    const auto parameters = Parameters(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Render::Models::TypeString::Stringlize("$Hello ${name}, you carry ${gold} gold.", parameters));
    }
}
BENCHMARK(Placeholders)->Arg(2)->Arg(200);

void Formula(benchmark::State& state) {
    const auto parameters = Parameters(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Render::Models::TypeString::Stringlize("=ROUNDUP(${gold}*1.5,0)+1", parameters));
    }
}
BENCHMARK(Formula)->Arg(2)->Arg(200);

}  // namespace
