// Formulas as templates use them: parsed and evaluated every time a value is needed.
#include <benchmark/benchmark.h>

#include "Platform/Formula/Evaluator.h"

namespace {

using Platform::Formula::Evaluator;

// One evaluator serves the whole run, so its construction is not in the time; CreateEvaluator
// measures that separately.
void ParseAndEvaluate(benchmark::State& state, const char* formula) {
    Evaluator evaluator;
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.Calculate(formula));
}

// Calls nested in operators: 8 + 3.33, by ordinary arithmetic.
BENCHMARK_CAPTURE(ParseAndEvaluate, Arithmetic, "4*2+ROUND(10/3,2)");
BENCHMARK_CAPTURE(ParseAndEvaluate, Condition, "IF(AND(12>10,\"hero\"=\"HERO\"),\"yes\",\"no\")");
BENCHMARK_CAPTURE(ParseAndEvaluate, Text, "CONCATENATE(UPPER(LEFT(\"chapter one\",7)),\" \",TEXT(0.25,\"0%\"))");

void EvaluateParsed(benchmark::State& state) {
    Evaluator evaluator;
    // Parsed once before the loop, so only the evaluation is timed: 55 / 10.
    auto expression = evaluator.Parse("SUM(1,2,3,4,5,6,7,8,9,10)/COUNT(1,2,3,4,5,6,7,8,9,10)");
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.Evaluate(expression));
}
BENCHMARK(EvaluateParsed);

void CreateEvaluator(benchmark::State& state) {
    for (auto _ : state) {
        Evaluator evaluator;
        // Handing out the address keeps the otherwise idle object from being optimised away. Each
        // pass also pays for its destruction.
        benchmark::DoNotOptimize(&evaluator);
    }
}
BENCHMARK(CreateEvaluator);

}  // namespace
