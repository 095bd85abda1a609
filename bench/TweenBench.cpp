// One frame of many running tweens: what a busy stage costs the tween service.
#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Clock.h"
#include "Platform/Tween/Service.h"

namespace {

using namespace Platform::Tween;

void StepTweens(benchmark::State& state) {
    Core::Clock clock;
    Service service(clock);
    // Sized once and never grown: the tweens hold pointers and references to these elements, which
    // a reallocation would leave dangling.
    std::vector<Vector3> positions(static_cast<size_t>(state.range(0)));
    std::vector<Handle> handles;
    for (auto& position : positions) {
        // Looping without end keeps the load constant however many iterations the library runs.
        handles.push_back(service
                              .Play(To(
                                  &position, [&position] { return position; },
                                  [&position](const Vector3& v) { position = v; }, {100, 50, 0}, 1))
                              .SetLoops(-1, LoopMode::Yoyo));
    }
    for (auto _ : state) clock.Step(1.0 / 60);
    // One item is one tween stepped once, so 100 tweens over 10 iterations count as 1000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StepTweens)->Arg(100)->Arg(1000);

}  // namespace
