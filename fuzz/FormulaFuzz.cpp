// Formulas as a game document writes them: parsed, evaluated and written out.
// Parsing is expected to refuse much of what arrives; anything else that leaves
// (a crash, a hang, a stray exception) is a fault. The random source is seeded
// so that a found input repeats.
#include <cstdint>
#include <string_view>

#include "Platform/Formula/Evaluator.h"

using namespace Platform::Formula;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Evaluator evaluator;
    const std::string_view formula(reinterpret_cast<const char*>(bytes), size);
    evaluator.Seed(size);
    try {
        const Expression expression = evaluator.Parse(formula);
        for (int i = 0; i < 2; ++i) {
            const Value value = evaluator.Evaluate(expression);
            ToText(value);
            ToNumber(value);
        }
    } catch (const FormulaError&) {
    }
    ParseNumber(formula);
    return 0;
}
