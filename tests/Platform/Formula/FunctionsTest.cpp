/*
 * Feeds formula strings to the evaluator and compares the text of each result with the text in a
 * table. Every table row becomes a test of its own with a new Evaluator, so no row can depend on
 * another. Error values are compared as text like any other result, which lets one table hold both
 * good and bad input. The random functions have no single right answer, so a separate test draws
 * from them many times under a fixed seed and checks range, spread and repeatability.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Platform/Formula/Evaluator.h"

namespace Platform::Formula {
namespace {

// Both pointers refer to string literals, so a row owns nothing and can be copied freely by the
// test framework.
struct Row {
    const char* formula;
    const char* expected;  // the text of the value, error values included
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing test would show the bytes of the struct instead of the formula.
void PrintTo(const Row& row, std::ostream* out) { *out << row.formula; }

// The suites below share this one fixture and differ only in their prefix. Their tests are
// numbered by position, so a row put in the middle renumbers those after it.
class Functions : public testing::TestWithParam<Row> {};

TEST_P(Functions, GiveTheUsualResults) {
    Evaluator evaluator;
    // Comparing text makes number formatting part of what is tested: 1/3 has to come out with
    // fifteen digits, and a true value as "True".
    EXPECT_EQ(ToText(evaluator.Evaluate(evaluator.Parse(GetParam().formula))), GetParam().expected);
}

// A number counts as true when it is not zero, so OR(0,2) holds. Text that spells a truth value is
// converted, as "false" in IF, while other text such as "x" gives #VALUE!.
INSTANTIATE_TEST_SUITE_P(Logic, Functions,
                         testing::Values(Row{"IF(1,\"a\",\"b\")", "a"}, Row{"IF(\"false\",\"a\",\"b\")", "b"},
                                         Row{"NOT(0)", "True"}, Row{"NOT(\"x\")", "#VALUE!"},
                                         Row{"AND(1,TRUE,\"TRUE\")", "True"}, Row{"AND(1,0)", "False"},
                                         Row{"OR(0,FALSE)", "False"}, Row{"OR(0,2)", "True"}, Row{"TRUE()", "True"},
                                         Row{"FALSE()", "False"}, Row{"AND(\"x\")", "#VALUE!"}));

// Halves round away from zero, and by the decimal as written: 2.675 is stored just below itself,
// yet has to give 2.68. INT goes down (-2.5 to -3) where TRUNC cuts toward zero (-2.57 to -2). SUM
// skips text and truth values given as arguments. SUMIF takes its criterion last: of 1, 5 and 10,
// ">3" keeps 15. ATAN2 takes x before y, so (0,1) is a quarter turn. WEIGHTED takes pairs of value
// and weight; a zero weight is never drawn, and weights that are negative or sum to zero give
// #NUM!.
INSTANTIATE_TEST_SUITE_P(
    Math, Functions,
    testing::Values(Row{"SUM(1,2,3.5)", "6.5"}, Row{"SUM(1,\"a\",TRUE)", "1"}, Row{"SUMIF(1,5,10,\">3\")", "15"},
                    Row{"SUMIF(1,2,3,\"<>2\")", "4"}, Row{"INT(-2.5)", "-3"}, Row{"INT(2.9)", "2"},
                    Row{"TRUNC(-2.57)", "-2"}, Row{"TRUNC(2.578,2)", "2.57"}, Row{"ROUND(2.675,2)", "2.68"},
                    Row{"ROUND(-2.5,0)", "-3"}, Row{"ROUND(1234,-2)", "1200"}, Row{"ROUND(1.005,2)", "1.01"},
                    Row{"FLOOR(2.7)", "2"}, Row{"FLOOR(0.3,0.1)", "0.3"}, Row{"FLOOR(-2.5,2)", "-4"},
                    Row{"FLOOR(-2.5,-2)", "-2"}, Row{"FLOOR(2.5,-2)", "#NUM!"}, Row{"FLOOR(2,0)", "#DIV/0!"},
                    Row{"CEILING(2.1)", "3"}, Row{"CEILING(2.5,2)", "4"}, Row{"CEILING(-2.5,2)", "-2"},
                    Row{"CEILING(5,0)", "0"}, Row{"ABS(-3)", "3"}, Row{"SIGN(-0.1)", "-1"}, Row{"SIGN(0)", "0"},
                    Row{"SQRT(16)", "4"}, Row{"SQRT(-1)", "#NUM!"}, Row{"POWER(2,10)", "1024"},
                    Row{"POWER(0,-1)", "#DIV/0!"}, Row{"POWER(-8,1/3)", "#NUM!"}, Row{"EXP(0)", "1"},
                    Row{"LN(EXP(2))", "2"}, Row{"LN(0)", "#NUM!"}, Row{"LOG(8,2)", "3"}, Row{"LOG(1000)", "3"},
                    Row{"LOG(8,1)", "#DIV/0!"}, Row{"LOG10(0.01)", "-2"}, Row{"PI()", "3.14159265358979"},
                    Row{"SIN(PI()/2)", "1"}, Row{"COS(0)", "1"}, Row{"TAN(0)", "0"},
                    Row{"ASIN(1)*2", "3.14159265358979"}, Row{"ACOS(2)", "#NUM!"}, Row{"ATAN(1)*4", "3.14159265358979"},
                    Row{"ATAN2(0,1)*2", "3.14159265358979"}, Row{"ATAN2(0,0)", "#DIV/0!"}, Row{"SINH(0)", "0"},
                    Row{"COSH(0)", "1"}, Row{"TANH(0)", "0"}, Row{"ABS(\"x\")", "#VALUE!"}, Row{"EXP(1000)", "#NUM!"},
                    Row{"RANDBETWEEN(3,3)", "3"}, Row{"RANDBETWEEN(2.5,3.5)", "3"}, Row{"RANDBETWEEN(4,3)", "#NUM!"},
                    Row{"WEIGHTED(\"a\",0,\"b\",1)", "b"}, Row{"WEIGHTED(\"a\",1,\"b\")", "#VALUE!"},
                    Row{"WEIGHTED(\"a\",-1,\"b\",2)", "#NUM!"}, Row{"WEIGHTED(\"a\",0,\"b\",0)", "#NUM!"}));

// Positions start at 1 and count characters, not bytes: LEN of "日本" is 2 though it takes six bytes
// in UTF-8. A start past the end gives empty text in MID but #VALUE! in FIND. FIND heeds case;
// SEARCH does not, and reads ? and * as wildcards unless ~ precedes them. SUBSTITUTE goes left to
// right without overlap, so "aaa" becomes "ba". CHAR(55296) is a surrogate and no character. In
// TEXT the second section brings its own sign, so -5 shows as (5), and a number that rounds to
// zero loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Text, Functions,
    testing::Values(
        Row{"CONCATENATE(\"a\",1,TRUE,2.5)", "a1True2.5"}, Row{"LEFT(\"hello\",2)", "he"}, Row{"LEFT(\"hello\")", "h"},
        Row{"LEFT(\"日本語\",2)", "日本"}, Row{"LEFT(\"ab\",9)", "ab"}, Row{"LEFT(\"ab\",-1)", "#VALUE!"},
        Row{"RIGHT(\"日本語\",1)", "語"}, Row{"RIGHT(\"abc\",0)", ""}, Row{"MID(\"héllo\",2,3)", "éll"},
        Row{"MID(\"abc\",5,1)", ""}, Row{"MID(\"abc\",0,1)", "#VALUE!"}, Row{"LEN(\"日本\")", "2"},
        Row{"LEN(12.5)", "4"}, Row{"FIND(\"l\",\"hello\")", "3"}, Row{"FIND(\"l\",\"hello\",4)", "4"},
        Row{"FIND(\"L\",\"hello\")", "#VALUE!"}, Row{"FIND(\"語\",\"日本語\")", "3"}, Row{"FIND(\"\",\"abc\",2)", "2"},
        Row{"FIND(\"a\",\"abc\",5)", "#VALUE!"}, Row{"SEARCH(\"L\",\"hello\")", "3"},
        Row{"SEARCH(\"l?o\",\"hello\")", "3"}, Row{"SEARCH(\"h*o\",\"oh, hello\")", "2"},
        Row{"SEARCH(\"~*\",\"a*b\")", "2"}, Row{"SEARCH(\"z\",\"abc\")", "#VALUE!"},
        Row{"REPLACE(\"abcdef\",2,3,\"X\")", "aXef"}, Row{"REPLACE(\"日本語\",2,1,\"-\")", "日-語"},
        Row{"REPLACE(\"abc\",0,1,\"X\")", "#VALUE!"}, Row{"SUBSTITUTE(\"a-b-c\",\"-\",\"+\")", "a+b+c"},
        Row{"SUBSTITUTE(\"a-b-c\",\"-\",\"+\",2)", "a-b+c"}, Row{"SUBSTITUTE(\"a-b\",\"-\",\"+\",3)", "a-b"},
        Row{"SUBSTITUTE(\"aaa\",\"aa\",\"b\")", "ba"}, Row{"SUBSTITUTE(\"abc\",\"\",\"x\")", "abc"},
        Row{"REPT(\"ab\",3)", "ababab"}, Row{"REPT(\"ab\",0)", ""}, Row{"REPT(\"ab\",-1)", "#VALUE!"},
        Row{"TRIM(\"  a   b  \")", "a b"}, Row{"LOWER(\"ÀBC Ωmega\")", "àbc ωmega"},
        Row{"UPPER(\"straße я\")", "STRAßE Я"}, Row{"PROPER(\"hello wORLD 2-way\")", "Hello World 2-Way"},
        Row{"CHAR(65)", "A"}, Row{"CHAR(26085)", "日"}, Row{"CHAR(0)", "#VALUE!"}, Row{"CHAR(55296)", "#VALUE!"},
        Row{"CODE(\"A\")", "65"}, Row{"CODE(\"日本\")", "26085"}, Row{"CODE(\"\")", "#VALUE!"},
        Row{"VALUE(\" 2.5 \")", "2.5"}, Row{"VALUE(\"50%\")", "0.5"}, Row{"VALUE(\"abc\")", "#VALUE!"},
        Row{"VALUE(TRUE)", "#VALUE!"}, Row{"T(\"a\")", "a"}, Row{"T(1)", ""},
        Row{"TEXT(1234.567,\"#,##0.00\")", "1,234.57"}, Row{"TEXT(0.5,\"0%\")", "50%"}, Row{"TEXT(2.5,\"0\")", "3"},
        Row{"TEXT(3,\"000\")", "003"}, Row{"TEXT(0.5,\"#.##\")", ".5"}, Row{"TEXT(1.5,\"0.0#\")", "1.5"},
        Row{"TEXT(-5,\"$0.00\")", "-$5.00"}, Row{"TEXT(-5,\"0;(0)\")", "(5)"},
        Row{"TEXT(0,\"0;-0;\"\"zero\"\"\")", "zero"}, Row{"TEXT(7,\"0 \"\"pts\"\"\")", "7 pts"},
        Row{"TEXT(\"abc\",\"0.0\")", "abc"}, Row{"TEXT(\"3\",\"0.0\")", "3.0"}, Row{"TEXT(\"Bo\",\"Hi @!\")", "Hi Bo!"},
        Row{"TEXT(1/3,\"General\")", "0.333333333333333"}, Row{"TEXT(-0.001,\"0.0\")", "0.0"}));

// The plain functions skip text and truth values, while those ending in A count text as 0 and TRUE
// as 1: the same arguments average 6/3 = 2 in one and 7/5 = 1.4 in the other. VAR divides by one
// less than the count and VARP by the count, so 1 to 4, with squared deviations summing to 5, give
// 5/3 and 5/4, and VAR of one number divides by zero. COUNTIF ignores case and matches the number
// 1 with the text "1". An error among the arguments becomes the result.
INSTANTIATE_TEST_SUITE_P(
    Statistics, Functions,
    testing::Values(Row{"AVERAGE(1,2,3,\"x\",TRUE)", "2"}, Row{"AVERAGEA(1,2,3,\"x\",TRUE)", "1.4"},
                    Row{"AVERAGE(\"x\")", "#DIV/0!"}, Row{"COUNT(1,\"2\",TRUE,\"a\",3)", "2"},
                    Row{"COUNTA(1,\"\",\"a\",FALSE)", "3"}, Row{"COUNTBLANK(1,\"\",\"a\",\"\")", "2"},
                    Row{"COUNTIF(1,5,10,\">3\")", "2"}, Row{"COUNTIF(\"apple\",\"Apricot\",\"pear\",\"a*\")", "2"},
                    Row{"COUNTIF(\"a\",\"b\",\"A\",\"a\")", "2"}, Row{"COUNTIF(1,\"1\",2,1)", "2"},
                    Row{"COUNTIF(1,\"x\",3,\"<3\")", "1"}, Row{"COUNTIF(\"\",\"a\",\"\")", "1"},
                    Row{"COUNTIF(TRUE,FALSE,\"TRUE\")", "1"}, Row{"MAX(1,5,\"9\",3)", "5"}, Row{"MAXA(-1,\"x\")", "0"},
                    Row{"MAX(\"x\")", "0"}, Row{"MIN(4,2,8)", "2"}, Row{"MINA(4,TRUE)", "1"}, Row{"MEDIAN(3,1,2)", "2"},
                    Row{"MEDIAN(4,1,3,2)", "2.5"}, Row{"MEDIAN(\"a\")", "#NUM!"}, Row{"RANGE(3,9,1)", "8"},
                    Row{"VAR(1,2,3,4)", "1.66666666666667"}, Row{"VARP(1,2,3,4)", "1.25"},
                    Row{"VARA(1,TRUE,\"x\")", "0.333333333333333"}, Row{"VARPA(2,FALSE)", "1"},
                    Row{"STDEV(2,4,4,4,5,5,7,9)", "2.1380899352994"}, Row{"STDEVP(2,4,4,4,5,5,7,9)", "2"},
                    Row{"STDEVA(1,TRUE)", "0"}, Row{"STDEVPA(0,\"x\",2,TRUE)", "0.82915619758885"},
                    Row{"VAR(1)", "#DIV/0!"}, Row{"SUM(1,1/0)", "#DIV/0!"}));

TEST(RandomFunctions, StayInRangeAndFollowTheSeed) {
    Evaluator evaluator;
    // The fixed seed makes the 400 draws the same in every run, so the bounds below cannot fail by
    // chance now and then.
    evaluator.Seed(1);
    // Each expression is parsed once and evaluated many times, so evaluation has to draw afresh
    // each time and not keep its first result.
    Expression between = evaluator.Parse("RANDBETWEEN(1,3)");
    Expression rand = evaluator.Parse("RAND()");
    Expression weighted = evaluator.Parse("WEIGHTED(\"a\",1,\"b\",3)");
    std::set<double> seen;
    int bs = 0;
    for (int i = 0; i < 400; ++i) {
        double n = evaluator.Evaluate(between).Number();
        seen.insert(n);
        double r = evaluator.Evaluate(rand).Number();
        // The range is half open: 0 may come up, 1 may not.
        EXPECT_TRUE(r >= 0 && r < 1);
        bs += evaluator.Evaluate(weighted) == Value("b");
    }
    // Equality of the sets proves two things at once: both ends of the range are reached, and
    // nothing else, such as a fraction, is ever drawn.
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3}));
    // The expected count is 300 with a standard deviation of about 8.7, so both bounds lie more
    // than five deviations away.
    EXPECT_GT(bs, 250);  // three in four, far from the other outcome's 100
    EXPECT_LT(bs, 350);

    Evaluator other;
    other.Seed(1);
    // This evaluator has already made hundreds of draws, so the two agree only if seeding puts the
    // sequence back to its start.
    evaluator.Seed(1);
    EXPECT_EQ(other.Calculate("RAND()"), evaluator.Calculate("RAND()"));
}

}  // namespace
}  // namespace Platform::Formula
