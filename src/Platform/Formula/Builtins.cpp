#include "Platform/Formula/Builtins.h"

#include "Platform/Formula/Coercion.h"

namespace Platform::Formula {

void RegisterBuiltins(Evaluator& evaluator) {
    RegisterLogicFunctions(evaluator);
    RegisterMathFunctions(evaluator);
    RegisterTextFunctions(evaluator);
    RegisterStatisticsFunctions(evaluator);
}

void RegisterLogicFunctions(Evaluator& evaluator) {
    evaluator.Register("NOT", 1, 1, [](Arguments args) -> Value {
        auto truth = ToTruth(args[0]);
        if (!truth) return ErrorCode::Value;
        return !*truth;
    });
    auto fold = [](bool isAnd) {
        return [isAnd](Arguments args) -> Value {
            bool result = isAnd;
            for (const Value& arg : args) {
                auto truth = ToTruth(arg);
                if (!truth) return ErrorCode::Value;
                result = isAnd ? result && *truth : result || *truth;
            }
            return result;
        };
    };
    evaluator.Register("AND", 1, -1, fold(true));
    evaluator.Register("OR", 1, -1, fold(false));
    evaluator.Register("TRUE", 0, 0, [](Arguments) -> Value { return true; });
    evaluator.Register("FALSE", 0, 0, [](Arguments) -> Value { return false; });
}

}  // namespace Platform::Formula
