// Every render of a stage object reads its settings from the element again (a
// scene re-renders all of them after a language change), so reading them must
// stay far below a frame even for a scene of a few hundred objects.
#include <benchmark/benchmark.h>

#include "Render/Components/LumElementConfig.h"
#include "Render/Components/LumTextConfig.h"
#include "Render/Structs/Binding.h"
#include "Render/Structs/GameRoot.h"

namespace {

using Render::Structs::Game::Element;

Element StyledText() {
    return Render::Structs::FromJson<Element>({{"_cid", "line"},
                                               {"type", "text"},
                                               {"text", "Both roads end at ${place}."},
                                               {"x", "120"},
                                               {"y", "860.5"},
                                               {"anchor", {0, 0}},
                                               {"style",
                                                {{"width", "1400"},
                                                 {"fontSize", "36px"},
                                                 {"color", "rgba(255, 240, 200, 0.9)"},
                                                 {"textAlign", "left"},
                                                 {"fontWeight", "bold"},
                                                 {"textStrokeColor", "#202020"},
                                                 {"textStrokeWidth", "4"},
                                                 {"alpha", "1"},
                                                 {"visible", "true"}}}});
}

void SharedSettings(benchmark::State& state) {
    const Element element = StyledText();
    for (auto _ : state) benchmark::DoNotOptimize(Render::Components::GameObjects::LumElementConfig(element));
}
BENCHMARK(SharedSettings);

void TextSettings(benchmark::State& state) {
    const Element element = StyledText();
    for (auto _ : state) benchmark::DoNotOptimize(Render::Components::GameObjects::LumTextConfig(element));
}
BENCHMARK(TextSettings);

}  // namespace
