#pragma once
// A spreadsheet-style formula evaluator with registrable functions.
//
// The language: decimal numbers with "." as the point and an optional "%"
// suffix, texts in double quotes ("" inside stands for one quote), the truth
// values TRUE and FALSE, the operators + - * / \ (integer division) ^ and &
// (joins texts), the comparisons = <> < > <= >=, parentheses, and function
// calls with "," between their arguments. Function names are matched without
// regard to letter case. There are no variables or cell references: any other
// name is a parse error.
//
// The functions that work on a range (COUNTIF, SUMIF, the statistics) treat
// their arguments as the cells of that range; see Builtins.h.
//
// A formula is parsed once into an Expression, which can be evaluated many
// times. Input is other people's: a formula longer than kMaxFormulaLength,
// nesting deeper than kMaxNesting, or a text result longer than
// kMaxTextLength fails cleanly instead of exhausting the stack or memory.
//
// The evaluator is used on one thread; it owns its function table and its
// random source.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Formula/Value.h"

namespace Platform::Formula {

/// Longest formula accepted, in bytes.
inline constexpr size_t kMaxFormulaLength = 64 * 1024;
/// Deepest nesting of parentheses, calls and signs accepted.
inline constexpr int kMaxNesting = 100;
/// Longest text a formula may build, in bytes; a longer one is #VALUE!.
inline constexpr size_t kMaxTextLength = 64 * 1024;
/// All texts built while evaluating one formula together, in bytes.
inline constexpr size_t kMaxTextBudget = 16 * 1024 * 1024;

/// Raised for a formula that does not parse, and by Calculate for a result that is an error value.
struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Arguments = std::span<const Value>;
/// A function receives its evaluated arguments, left to right, already checked
/// against its argument count. An error value among them is the call's result
/// without calling the function. It reports failure by returning an error value.
using Function = std::function<Value(Arguments)>;

/// A parsed formula. Cheap to move; immutable.
class Expression {
public:
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    struct Tree;  // nodes in one flat array, so neither parsing nor freeing recurses deeply

private:
    friend class Evaluator;
    std::unique_ptr<const Tree> tree_;
};

class Evaluator {
public:
    /// With every built-in function; the random source is seeded from the system.
    Evaluator();
    ~Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    /// Adds a function, or replaces one of the same name (letter case ignored).
    /// `maxArgs` of -1 means any number. Formulas parsed earlier keep calling the
    /// function they were parsed with.
    void Register(std::string_view name, int minArgs, int maxArgs, Function function);
    bool HasFunction(std::string_view name) const;

    /// Fails with FormulaError naming the problem (syntax, unknown name, wrong
    /// number of arguments, too long, too deep). A leading "=" is not part of the language.
    Expression Parse(std::string_view formula) const;

    /// The value of a parsed formula; may be an error value. An exception thrown
    /// by a registered function leaves through here.
    Value Evaluate(const Expression& expression);

    /// Parses, evaluates and formats (ToText). Fails with FormulaError when the
    /// formula does not parse, a registered function throws, or the value is an error value.
    std::string Calculate(std::string_view formula);

    /// The random source of RAND, RANDBETWEEN and WEIGHTED; registered functions draw from it too.
    std::mt19937_64& Random() { return random_; }
    void Seed(uint64_t seed) { random_.seed(seed); }

    struct Entry {
        int minArgs;
        int maxArgs;
        std::shared_ptr<const Function> function;
    };

private:
    std::unordered_map<std::string, Entry> functions_;  // by upper-cased name
    std::shared_ptr<const Function> conditional_;       // the built-in IF, which evaluates one branch only
    std::mt19937_64 random_;
};

}  // namespace Platform::Formula
