// Counting and statistics over arguments that stand for the cells of a range.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Formula/Builtins.h"
#include "Platform/Formula/Coercion.h"

namespace Platform::Formula {

namespace {

// The plain forms take numbers only; the A forms also read truth values as 1
// and 0 and texts as 0.
std::vector<double> Numbers(Arguments args, bool allValues) {
    std::vector<double> numbers;
    numbers.reserve(args.size());
    for (const Value& arg : args) {
        if (arg.IsNumber()) {
            numbers.push_back(arg.Number());
        } else if (allValues) {
            // The A forms give one entry per argument, so texts weigh on the divisor of AVERAGEA:
            // 4, True and "x" become 4, 1 and 0, averaging 5/3 where AVERAGE gives 4.
            numbers.push_back(arg.IsBool() && arg.Bool() ? 1.0 : 0.0);
        }
    }
    return numbers;
}

// Without numbers there is nothing to divide by. The plain form reaches this when its arguments
// hold texts or truth values alone.
Value Average(const std::vector<double>& numbers) {
    if (numbers.empty()) return ErrorCode::DivideByZero;
    double sum = 0;
    for (double x : numbers) sum += x;
    return Checked(sum / static_cast<double>(numbers.size()));
}

// Takes two passes, the mean first and then the squared distances from it. For 2, 4, 6 the mean is
// 4 and the squares sum to 8, giving 8/2 = 4 for a sample and 8/3 for a whole population.
Value Variance(const std::vector<double>& numbers, bool sample) {
    size_t n = numbers.size();
    // A sample needs two numbers because its divisor is n - 1, which would be zero for one number
    // and would wrap around, being unsigned, for none.
    if (n < (sample ? 2u : 1u)) return ErrorCode::DivideByZero;
    double mean = 0;
    for (double x : numbers) mean += x;
    mean /= static_cast<double>(n);
    double squares = 0;
    for (double x : numbers) squares += (x - mean) * (x - mean);
    return Checked(squares / static_cast<double>(sample ? n - 1 : n));
}

// Empty input gives 0 instead of an error, and must be caught first because the end iterator may
// not be dereferenced. The result is a number in either case, which RANGE relies on when it calls
// Number().
Value Extreme(const std::vector<double>& numbers, bool largest) {
    if (numbers.empty()) return 0.0;
    return largest ? *std::max_element(numbers.begin(), numbers.end())
                   : *std::min_element(numbers.begin(), numbers.end());
}

// Takes its own copy because nth_element reorders the vector.
Value Median(std::vector<double> numbers) {
    if (numbers.empty()) return ErrorCode::Number;
    size_t middle = numbers.size() / 2;
    std::nth_element(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(middle), numbers.end());
    double upper = numbers[middle];
    if (numbers.size() % 2 == 1) return upper;
    // nth_element left nothing larger than `upper` in front of it, so the largest value there is
    // the other middle one. For 7, 1, 5, 3 the upper is 5 and the lower 3, giving 4.
    double lower = *std::max_element(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(middle));
    return Checked((lower + upper) / 2);
}

// An error passes through unchanged, so STDEV of a single number reports the same #DIV/0! as VAR.
Value Root(Value variance) { return variance.IsNumber() ? Value(std::sqrt(variance.Number())) : variance; }

// `f` is a plain function pointer, so the lambdas handed in cannot capture anything. A null `all`
// registers no A form.
void Both(Evaluator& evaluator, const char* plain, const char* all, Value (*f)(const std::vector<double>&)) {
    evaluator.Register(plain, 1, -1, [f](Arguments args) { return f(Numbers(args, false)); });
    if (all) evaluator.Register(all, 1, -1, [f](Arguments args) { return f(Numbers(args, true)); });
}

}  // namespace

void RegisterStatisticsFunctions(Evaluator& evaluator) {
    Both(evaluator, "AVERAGE", "AVERAGEA", Average);
    Both(evaluator, "MAX", "MAXA", [](const std::vector<double>& n) { return Extreme(n, true); });
    Both(evaluator, "MIN", "MINA", [](const std::vector<double>& n) { return Extreme(n, false); });
    // Median takes its vector by value and so does not fit the pointer type; the lambda bridges
    // the two.
    Both(evaluator, "MEDIAN", nullptr, [](const std::vector<double>& n) { return Median(n); });
    Both(evaluator, "RANGE", nullptr, [](const std::vector<double>& n) -> Value {
        if (n.empty()) return 0.0;
        return Checked(Extreme(n, true).Number() - Extreme(n, false).Number());
    });
    Both(evaluator, "VAR", "VARA", [](const std::vector<double>& n) { return Variance(n, true); });
    Both(evaluator, "VARP", "VARPA", [](const std::vector<double>& n) { return Variance(n, false); });
    Both(evaluator, "STDEV", "STDEVA", [](const std::vector<double>& n) { return Root(Variance(n, true)); });
    Both(evaluator, "STDEVP", "STDEVPA", [](const std::vector<double>& n) { return Root(Variance(n, false)); });

    evaluator.Register("COUNT", 1, -1, [](Arguments args) -> Value {
        // The count is cast because Value has constructors for double, int and bool, and a wider
        // integer would be ambiguous between them.
        return static_cast<double>(
            std::count_if(args.begin(), args.end(), [](const Value& v) { return v.IsNumber(); }));
    });
    // Blank means a text of length zero; a single space is not blank. COUNTA and COUNTBLANK share
    // this test, so their results add up to the number of arguments.
    auto isBlank = [](const Value& v) { return v.IsText() && v.Text().empty(); };
    evaluator.Register("COUNTA", 1, -1, [isBlank](Arguments args) -> Value {
        return static_cast<double>(
            std::count_if(args.begin(), args.end(), [&](const Value& v) { return !isBlank(v); }));
    });
    evaluator.Register("COUNTBLANK", 1, -1, [isBlank](Arguments args) -> Value {
        return static_cast<double>(std::count_if(args.begin(), args.end(), isBlank));
    });
    evaluator.Register("COUNTIF", 2, -1, [](Arguments args) -> Value {
        Criterion criterion(args.back());
        // The last argument is the criterion, so it is cut off and not counted as a cell.
        auto range = args.first(args.size() - 1);
        return static_cast<double>(
            std::count_if(range.begin(), range.end(), [&](const Value& v) { return criterion.Matches(v); }));
    });
}

}  // namespace Platform::Formula
