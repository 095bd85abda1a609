/*
 * Checks a spreadsheet-like formula language from text to result. Parse turns text into an
 * expression and throws FormulaError on bad syntax or names; Evaluate gives a value, which may be
 * an error value; Calculate does both, returns text and throws for either kind of failure. A table
 * covers the language itself, and the tests after it cover what an evaluator keeps, such as
 * registered functions and its random seed, and the limits on nesting, length and text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Platform/Formula/Evaluator.h"

namespace Platform::Formula {
namespace {

struct Row {
    const char* formula;
    const char* expected;  // nullptr: the formula fails
};

// GoogleTest finds this by argument lookup and prints the formula for a failing row instead of the
// struct's raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.formula; }

class Formulas : public testing::TestWithParam<Row> {};

TEST_P(Formulas, GiveTheirText) {
    Evaluator evaluator;
    const Row& row = GetParam();
    if (row.expected) {
        EXPECT_EQ(evaluator.Calculate(row.formula), row.expected);
    } else {
        EXPECT_THROW(evaluator.Calculate(row.formula), FormulaError);
    }
}

// Some rows differ from common expectations. Powers group from the left, (2^3)^2 = 64, and a sign
// binds tighter than a power, (-2)^2 = 4. The backslash divides to a whole number towards zero, so
// -7\2 is -3. Numbers are written with up to 15 significant digits. Arithmetic turns the text "3"
// into a number, but a comparison does not, so "1"=1 is False.
INSTANTIATE_TEST_SUITE_P(Language, Formulas,
                         testing::Values(
                             // Numbers and their general form
                             Row{"3", "3"}, Row{"2.5", "2.5"}, Row{"1/3", "0.333333333333333"}, Row{".5", "0.5"},
                             Row{"50%", "0.5"}, Row{"1e20*10", "1E+21"}, Row{"0.1+0.2", "0.3"}, Row{"-0", "0"},
                             Row{"123456789012345678", "1.23456789012346E+17"},
                             // Operators and precedence
                             Row{"1+2*3", "7"}, Row{"(1+2)*3", "9"}, Row{"7\\2", "3"}, Row{"-7\\2", "-3"},
                             Row{"2^3^2", "64"}, Row{"-2^2", "4"}, Row{"2^-1", "0.5"}, Row{"--3", "3"},
                             Row{"10-2-3", "5"}, Row{"\"a\"&1&TRUE", "a1True"}, Row{"\"3\"+1", "4"}, Row{"TRUE+1", "2"},
                             Row{" 1 + 1 ", "2"},
                             // Comparisons: texts ignore case; numbers sort before texts
                             Row{"1>0", "True"}, Row{"1<>1", "False"}, Row{"\"abc\"=\"ABC\"", "True"},
                             Row{"\"b\">\"a\"", "True"}, Row{"2<=2", "True"}, Row{"3>=4", "False"},
                             Row{"1<\"a\"", "True"}, Row{"0.1+0.2=0.3", "True"}, Row{"\"1\"=1", "False"},
                             // Texts
                             Row{"\"say \"\"hi\"\"\"", "say \"hi\""}, Row{"\"\"", ""}, Row{"\"日本\"", "日本"},
                             // Failures: syntax, names, error values
                             Row{"1+", nullptr}, Row{"", nullptr}, Row{"(1", nullptr}, Row{"1)", nullptr},
                             Row{"Ann", nullptr}, Row{"x+1", nullptr}, Row{"NOPE(1)", nullptr}, Row{"\"open", nullptr},
                             Row{"1 2", nullptr}, Row{"ABS(1,2)", nullptr}, Row{"ROUND(1)", nullptr},
                             Row{"1/0", nullptr}, Row{"\"a\"*2", nullptr}, Row{"1e308*10", nullptr},
                             Row{"1e999", nullptr}, Row{"0^0", nullptr}, Row{"5\\0", nullptr}, Row{"#", nullptr}));

TEST(Evaluator, FunctionNamesIgnoreCase) {
    Evaluator evaluator;
    EXPECT_EQ(evaluator.Calculate("sum(1,2)"), "3");
    EXPECT_EQ(evaluator.Calculate("Sum(1,2)"), "3");
    EXPECT_EQ(evaluator.Calculate("true"), "True");
}

TEST(Evaluator, RegisteredFunctionsReplaceBuiltinsAndSeeTheirArguments) {
    Evaluator evaluator;
    evaluator.Register("RandBetween", 2, 2, [](Arguments args) -> Value {
        return args[0].IsNumber() && args[1].IsText() ? Value(42) : Value(ErrorCode::Value);
    });
    evaluator.Register("twice", 1, 1, [](Arguments args) -> Value { return ToNumber(args[0]).value_or(0) * 2; });
    EXPECT_EQ(evaluator.Calculate("RANDBETWEEN(1,\"x\")"), "42");
    // The inner call gives 6 and the outer 12, so a result can serve as an argument.
    EXPECT_EQ(evaluator.Calculate("TWICE(TWICE(3))"), "12");
    EXPECT_TRUE(evaluator.HasFunction("Twice"));
    // An error argument is the result; the function does not run.
    int calls = 0;
    evaluator.Register("COUNTED", 1, 1, [&](Arguments) -> Value { return ++calls; });
    // Evaluate is used here because it returns the kind of error, where Calculate would only
    // throw.
    EXPECT_EQ(evaluator.Evaluate(evaluator.Parse("COUNTED(1/0)")), Value(ErrorCode::DivideByZero));
    EXPECT_EQ(calls, 0);
    // A function that throws fails the formula like any other failure.
    evaluator.Register("BROKEN", 0, 0, [](Arguments) -> Value { throw std::runtime_error("no"); });
    EXPECT_THROW(evaluator.Calculate("1+BROKEN()"), FormulaError);
}

TEST(Evaluator, AParsedFormulaEvaluatesAgain) {
    Evaluator evaluator;
    evaluator.Seed(7);
    Expression expression = evaluator.Parse("RAND()");
    Value first = evaluator.Evaluate(expression);
    Value second = evaluator.Evaluate(expression);
    ASSERT_TRUE(first.IsNumber());
    // The expression holds the call and not a drawn number, so each evaluation draws anew; the
    // same seed then repeats the first draw.
    EXPECT_NE(first, second);
    evaluator.Seed(7);
    EXPECT_EQ(evaluator.Evaluate(expression), first);
}

TEST(Evaluator, IfEvaluatesOnlyTheBranchItTakes) {
    Evaluator evaluator;
    int calls = 0;
    evaluator.Register("SIDE", 0, 0, [&](Arguments) -> Value { return ++calls; });
    EXPECT_EQ(evaluator.Calculate("IF(1>0, \"yes\", SIDE())"), "yes");
    // The condition 0 counts as false, so SIDE is skipped again, and the division error in the
    // branch taken passes through the comparison.
    EXPECT_EQ(evaluator.Evaluate(evaluator.Parse("IF(0, SIDE(), 1/0=1)")), Value(ErrorCode::DivideByZero));
    EXPECT_EQ(calls, 0);
    // Without a third argument a false condition gives FALSE itself.
    EXPECT_EQ(evaluator.Calculate("IF(FALSE, 1)"), "False");
    EXPECT_THROW(evaluator.Calculate("IF(\"maybe\", 1, 2)"), FormulaError);
}

TEST(Evaluator, AbsurdInputFailsCleanly) {
    Evaluator evaluator;
    std::string deep = std::string(kMaxNesting + 1, '(') + "1" + std::string(kMaxNesting + 1, ')');
    EXPECT_THROW(evaluator.Parse(deep), FormulaError);
    std::string deepCalls;
    // The loop runs kMaxNesting + 1 times, one level too many; function calls count towards
    // nesting just as brackets do.
    for (int i = 0; i <= kMaxNesting; ++i) deepCalls += "ABS(";
    deepCalls += "1" + std::string(kMaxNesting + 1, ')');
    EXPECT_THROW(evaluator.Parse(deepCalls), FormulaError);
    std::string nested = std::string(kMaxNesting, '(') + "1" + std::string(kMaxNesting, ')');
    EXPECT_EQ(evaluator.Calculate(nested), "1");

    EXPECT_THROW(evaluator.Parse(std::string(kMaxFormulaLength + 1, '1')), FormulaError);
    // Long chains of operators and signs are loops, not recursion.
    std::string chain = "1";
    while (chain.size() + 2 < kMaxFormulaLength) chain += "+1";
    // A chain of n plus signs has 2n + 1 characters and adds up to n + 1: "1+1+1" has 5, and 5 / 2
    // + 1 = 3.
    EXPECT_EQ(evaluator.Calculate(chain), std::to_string(chain.size() / 2 + 1));
    // The result is -1 only for an odd number of signs, so this line relies on kMaxFormulaLength
    // being even.
    EXPECT_EQ(evaluator.Calculate(std::string(kMaxFormulaLength - 1, '-') + "1"), "-1");

    // Texts past the limit are #VALUE!, however they are built.
    for (const char* huge :
         {"REPT(\"ab\", 1e9)", "REPT(REPT(\"x\", 60000), 2)", "REPT(\"x\",60000)&REPT(\"x\",60000)",
          "CONCATENATE(REPT(\"x\",40000),REPT(\"x\",40000))", "SUBSTITUTE(REPT(\"a\",1000),\"a\",REPT(\"b\",1000))"}) {
        EXPECT_EQ(evaluator.Evaluate(evaluator.Parse(huge)), Value(ErrorCode::Value)) << huge;
    }
    // Many texts each under the limit still exhaust the budget of one formula.
    std::string many = "LEN(CONCATENATE(\"\"";
    // LEFT keeps nothing of each 60000-character text, so the joined result stays empty and only
    // the running total can fail. Dividing the budget by 60000 and adding one gives just enough
    // texts to pass it.
    for (size_t i = 0; i < kMaxTextBudget / 60000 + 1; ++i) many += ",LEFT(REPT(\"x\",60000),0)";
    many += "))";
    EXPECT_EQ(evaluator.Evaluate(evaluator.Parse(many)), Value(ErrorCode::Value));
}

TEST(Evaluator, ParseErrorsSayWhere) {
    Evaluator evaluator;
    try {
        evaluator.Parse("1 + hero");
        FAIL();
    } catch (const FormulaError& error) {
        // Positions count from 1: the h of hero is the fifth character.
        EXPECT_STREQ(error.what(), "unknown name 'hero' at position 5");
    }
}

}  // namespace
}  // namespace Platform::Formula
