// Arithmetic, rounding, trigonometry and random numbers.
#include <cmath>
#include <numbers>

#include "Platform/Formula/Builtins.h"
#include "Platform/Formula/Coercion.h"

namespace Platform::Formula {

namespace {

// Registers a one-argument function. Since f returns a Value it can choose its own error, while a
// numeric result still passes through Checked, so EXP(1000) overflows to #NUM!.
template <class F>
void Unary(Evaluator& evaluator, const char* name, F f) {
    evaluator.Register(name, 1, 1, [f](Arguments args) -> Value {
        auto x = ToNumber(args[0]);
        if (!x) return ErrorCode::Value;
        Value result = f(*x);
        return result.IsNumber() ? Checked(result.Number()) : result;
    });
}

// Like Unary, for two arguments. With minArgs 1 a missing second argument becomes fallback, so
// LOG(100) uses base 10; with minArgs 2 the parser's count check means fallback goes unused.
template <class F>
void Binary(Evaluator& evaluator, const char* name, int minArgs, double fallback, F f) {
    evaluator.Register(name, minArgs, 2, [f, fallback](Arguments args) -> Value {
        auto x = ToNumber(args[0]);
        auto y = args.size() > 1 ? ToNumber(args[1]) : std::optional<double>(fallback);
        if (!x || !y) return ErrorCode::Value;
        Value result = f(*x, *y);
        return result.IsNumber() ? Checked(result.Number()) : result;
    });
}

enum class Rounding { Nearest, TowardZero };

// Scales by a power of ten, snaps away binary noise (2.675 * 100 is 267.4999...),
// rounds, and scales back. Dividing for negative digits keeps 1234 at -2 exactly 1200.
double RoundDigits(double x, double digits, Rounding mode) {
    // Clamping keeps the cast to int in range and the power of ten finite, as 10^309 no longer
    // fits a double. Fractional digits are cut off, so 2.9 counts as 2.
    int d = static_cast<int>(std::clamp(std::trunc(digits), -308.0, 308.0));
    double p = std::pow(10.0, std::abs(d));
    double scaled = Snap(d >= 0 ? x * p : x / p);
    // Scaling can overflow, for example 1e300 at 20 digits. A double that large has no such
    // decimals to round, so x goes back as it is.
    if (!std::isfinite(scaled)) return x;
    // Halves round away from zero: the rounding works on the magnitude and copysign restores the
    // sign, so -2.5 becomes -3. For 2.675 at 2 digits, the snapped 267.5 becomes 268 and the
    // result is 2.68.
    double whole =
        mode == Rounding::Nearest ? std::copysign(std::floor(std::abs(scaled) + 0.5), scaled) : std::trunc(scaled);
    return d >= 0 ? whole / p : whole * p;
}

// Rounds the quotient and multiplies back, so the signs decide the direction: FLOOR(-2.5, 1) is
// -3, but FLOOR(-2.5, -1) has the quotient 2.5 and gives -2. A positive x with a negative
// significance is #NUM!.
Value ToMultiple(double x, double significance, bool up) {
    if (significance == 0) return up ? Value(0.0) : Value(ErrorCode::DivideByZero);
    if (x > 0 && significance < 0) return ErrorCode::Number;
    // Both snaps matter. FLOOR(0.3, 0.1) needs the first to get the quotient 3 instead of 2, and
    // the second because 3 * 0.1 is not quite 0.3 in binary.
    double q = Snap(x / significance);
    return Snap((up ? std::ceil(q) : std::floor(q)) * significance);
}

}  // namespace

void RegisterMathFunctions(Evaluator& evaluator) {
    evaluator.Register("SUM", 1, -1, [](Arguments args) -> Value {
        double sum = 0;
        for (const Value& arg : args) {
            // Tests the kind of value and does not convert, so a text such as "3" is skipped,
            // unlike in the arithmetic operators.
            if (arg.IsNumber()) sum += arg.Number();
        }
        return Checked(sum);
    });
    // The last argument is the criterion and those before it are the cells: SUMIF(1, 5, 8, ">3")
    // is 13. Cells that are not numbers add nothing even if they match.
    evaluator.Register("SUMIF", 2, -1, [](Arguments args) -> Value {
        Criterion criterion(args.back());
        double sum = 0;
        for (const Value& arg : args.first(args.size() - 1)) {
            if (arg.IsNumber() && criterion.Matches(arg)) sum += arg.Number();
        }
        return Checked(sum);
    });
    // Rounds toward negative infinity, so INT(-1.5) is -2 where TRUNC(-1.5) is -1.
    Unary(evaluator, "INT", [](double x) -> Value { return std::floor(x); });
    Binary(evaluator, "TRUNC", 1, 0,
           [](double x, double d) -> Value { return RoundDigits(x, d, Rounding::TowardZero); });
    Binary(evaluator, "ROUND", 2, 0, [](double x, double d) -> Value { return RoundDigits(x, d, Rounding::Nearest); });
    Binary(evaluator, "FLOOR", 1, 1, [](double x, double s) { return ToMultiple(x, s, false); });
    Binary(evaluator, "CEILING", 1, 1, [](double x, double s) { return ToMultiple(x, s, true); });
    Unary(evaluator, "ABS", [](double x) -> Value { return std::abs(x); });
    Unary(evaluator, "SIGN", [](double x) -> Value { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; });
    Unary(evaluator, "SQRT", [](double x) -> Value { return x < 0 ? Value(ErrorCode::Number) : Value(std::sqrt(x)); });
    // The zero cases mirror the "^" operator in Evaluator.cpp; change both together so that
    // POWER(a, b) and a^b agree.
    Binary(evaluator, "POWER", 2, 0, [](double a, double b) -> Value {
        if (a == 0 && b == 0) return ErrorCode::Number;
        if (a == 0 && b < 0) return ErrorCode::DivideByZero;
        return std::pow(a, b);
    });
    Unary(evaluator, "EXP", [](double x) -> Value { return std::exp(x); });
    Unary(evaluator, "LN", [](double x) -> Value { return x <= 0 ? Value(ErrorCode::Number) : Value(std::log(x)); });
    Binary(evaluator, "LOG", 1, 10, [](double x, double base) -> Value {
        if (x <= 0 || base <= 0) return ErrorCode::Number;
        // The logarithm of 1 is 0, so base 1 would divide by zero below.
        if (base == 1) return ErrorCode::DivideByZero;
        return std::log(x) / std::log(base);
    });
    Unary(evaluator, "LOG10",
          [](double x) -> Value { return x <= 0 ? Value(ErrorCode::Number) : Value(std::log10(x)); });
    evaluator.Register("PI", 0, 0, [](Arguments) -> Value { return std::numbers::pi; });
    Unary(evaluator, "SIN", [](double x) -> Value { return std::sin(x); });
    Unary(evaluator, "COS", [](double x) -> Value { return std::cos(x); });
    Unary(evaluator, "TAN", [](double x) -> Value { return std::tan(x); });
    // Wraps a function defined only from -1 to 1. It takes a plain function pointer, to which the
    // captureless lambdas below convert.
    auto inUnitRange = [](double (*f)(double)) {
        return [f](double x) -> Value { return std::abs(x) > 1 ? Value(ErrorCode::Number) : Value(f(x)); };
    };
    Unary(evaluator, "ASIN", inUnitRange([](double x) { return std::asin(x); }));
    Unary(evaluator, "ACOS", inUnitRange([](double x) { return std::acos(x); }));
    Unary(evaluator, "ATAN", [](double x) -> Value { return std::atan(x); });
    // Spreadsheet order: ATAN2(x, y) is the angle of the point (x, y).
    Binary(evaluator, "ATAN2", 2, 0, [](double x, double y) -> Value {
        // std::atan2 returns a value for the origin instead of failing, so the undefined angle has
        // to be caught here.
        if (x == 0 && y == 0) return ErrorCode::DivideByZero;
        return std::atan2(y, x);
    });
    Unary(evaluator, "SINH", [](double x) -> Value { return std::sinh(x); });
    Unary(evaluator, "COSH", [](double x) -> Value { return std::cosh(x); });
    Unary(evaluator, "TANH", [](double x) -> Value { return std::tanh(x); });

    // The closures keep a reference to the evaluator's own generator, so a later Seed call affects
    // them. The evaluator cannot be copied, which keeps that reference tied to the right object.
    auto& random = evaluator.Random();
    evaluator.Register("RAND", 0, 0, [&random](Arguments) -> Value {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random);
    });
    evaluator.Register("RANDBETWEEN", 2, 2, [&random](Arguments args) -> Value {
        auto a = ToNumber(args[0]), b = ToNumber(args[1]);
        if (!a || !b) return ErrorCode::Value;
        constexpr double kLimit = 1e15;  // beyond this the integers are no longer all representable
        // The bounds shrink inward to whole numbers: 1.2 and 3.9 allow 2 or 3, while 1.2 and 1.8
        // leave nothing and give #NUM!. The limit is checked before the casts, since converting an
        // out-of-range double to int64_t is undefined.
        double low = std::ceil(*a), high = std::floor(*b);
        if (low > high || std::abs(low) > kLimit || std::abs(high) > kLimit) return ErrorCode::Number;
        return static_cast<double>(
            std::uniform_int_distribution<int64_t>(static_cast<int64_t>(low), static_cast<int64_t>(high))(random));
    });
    // Arguments are pairs of a value and its weight. The first pass validates and totals the
    // weights, so the second can dereference ToNumber without checking again.
    evaluator.Register("WEIGHTED", 2, -1, [&random](Arguments args) -> Value {
        if (args.size() % 2 != 0) return ErrorCode::Value;
        double total = 0;
        for (size_t i = 1; i < args.size(); i += 2) {
            auto weight = ToNumber(args[i]);
            if (!weight) return ErrorCode::Value;
            if (*weight < 0 || !std::isfinite(*weight)) return ErrorCode::Number;
            total += *weight;
        }
        // Finite weights can still add up to infinity. A positive total also guarantees that the
        // loop below meets a positive weight and sets last.
        if (total <= 0 || !std::isfinite(total)) return ErrorCode::Number;
        double draw = std::uniform_real_distribution<double>(0.0, total)(random);
        size_t last = 0;
        for (size_t i = 1; i < args.size(); i += 2) {
            double weight = *ToNumber(args[i]);
            if (weight <= 0) continue;
            last = i - 1;
            // Walks the weights, subtracting each one passed. For WEIGHTED("a", 1, "b", 3) a draw
            // of 2.5 passes "a", becomes 1.5 and picks "b". Zero weights are skipped, so their
            // values are never picked.
            if (draw < weight) return args[i - 1];
            draw -= weight;
        }
        return args[last];  // rounding left a sliver past the last weight
    });
}

}  // namespace Platform::Formula
