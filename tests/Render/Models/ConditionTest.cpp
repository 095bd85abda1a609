/*
 * Checks how two operands are expanded with parameters and compared, and how a list of jobs with
 * "ifs" and "else" leads to a follow-up job list or to a target scene. The first tests call the
 * comparison directly with table rows. The later ones parse small job lists and pass them to
 * RunIfJobs, which yields jobs, and RunSceneIfJobs, which yields a scene name. A condition that
 * raises serves as a probe for which conditions are evaluated.
 */
#include "Render/Models/Condition.h"

#include "DbFixture.h"
#include "Render/Models/TypeString.h"

using Core::Json;
using Render::Models::ConditionObjParse;
using Render::Models::RunIfJobs;
using Render::Models::RunSceneIfJobs;
using Render::Structs::Game::Job;

namespace {

class Conditions : public Testing::GameTest {
protected:
    // The helper takes its arguments in reading order, a op b, while ConditionObjParse wants both
    // operands before the operator.
    bool Test(const Json& a, const char* op, const Json& b, const Json& parameters) {
        return ConditionObjParse(a, b, op, Params(parameters));
    }
    static Render::Structs::List<Job> Jobs(const char* json) {
        // The array is wrapped in an object because the reader builds a whole Job, from which only
        // the list is kept.
        return Render::Structs::FromJson<Render::Structs::Game::Job>(Json{{"jobs", Json::parse(json)}}).jobs;
    }
    // The "to" of the first job of a chosen list, to tell lists apart.
    static std::string First(const Render::Structs::List<Job>& jobs) {
        // A null list and an empty one are different results, so each gets its own mark.
        if (!jobs) return "<none>";
        return jobs->empty() ? "<empty>" : jobs->front().to.Str();
    }
};

TEST_F(Conditions, TextualAndNumericTests) {
    const Json parameters = {{"score", 7}, {"name", "Ann"}, {"lang", "en"}, {"n", 2.7}, {"half", 2.5}, {"three", 3}};
    struct Row {
        Json a;
        const char* op;
        Json b;
        bool holds;
    };
    // With "=${score}" the operand is a number, so 7 > "5" holds; with "$${score}" it is text, for
    // which ">" never holds. List entries are expanded too, and a plain text in place of a list
    // makes "in" false. 2.7 matches a list holding 2 and not one holding 2.7, while 2.5 matches
    // itself. "==" is no operator for either kind.
    for (const Row& row : std::initializer_list<Row>{
             {"=${score}", ">", "5", true},
             {"$${score}", ">", "5", false},  // ">" is no textual operator
             {"=${score}", "<=", 7, true},
             {"=${score}", "!=", "7", false},
             {"$${name}", "=", "Ann", true},
             {"$${name}", "=", "ann", false},
             {"$${name}", "!=", "ann", true},
             {"$${lang}", "in", Json::array({"en", "ja"}), true},
             {"$${lang}", "oneOf", Json::array({"$${lang}"}), true},
             {"$${lang}", "notIn", Json::array({"en", "ja"}), false},
             {"$${lang}", "in", "en", false},
             {"=${n}", "in", Json::array({2}), true},
             {"=${n}", "in", Json::array({2.7}), false},
             {"=${half}", "in", Json::array({2.5}), true},
             {"=${three}", "in", Json::array({"3"}), false},
             {"=${three}", "notIn", Json::array({"3"}), true},
             {"$${name}", "==", "Ann", false},
             {"=${score}", "==", 7, false},
             {nullptr, "=", Json(), true},
             {true, "=", "True", true},
             {3, "=", "3", true},
         }) {
        EXPECT_EQ(Test(row.a, row.op, row.b, parameters), row.holds)
            << row.a.dump() << " " << row.op << " " << row.b.dump();
    }
}

TEST_F(Conditions, AFailingFormulaComparesItsRawText) {
    EXPECT_TRUE(Test("=1+", "=", 1, Json::object()));  // "1+" reads as the number 1
}

TEST_F(Conditions, AnOperandThatIsAnObjectRaises) {
    // An object raises on the left, on the right, and when it only appears after a parameter is
    // expanded.
    EXPECT_THROW(Test(Json{{"a", 1}}, "=", "x", Json::object()), Render::Models::TemplateError);
    EXPECT_THROW(Test("$x", "=", Json{{"a", 1}}, Json::object()), Render::Models::TemplateError);
    EXPECT_THROW(Test("$${hero}", "=", "x", {{"hero", {{"a", 1}}}}), Render::Models::TemplateError);
}

TEST_F(Conditions, TheFirstJobWithBranchesDecides) {
    const auto jobs = Jobs(R"([
        {"to": "no branches"},
        {"ifs": [], "else": {"to": "empty branches", "jobs": [{"to": "else of the second"}]}},
        {"ifs": [{"conds": [{"a": {"from": "$x"}, "op": "=", "b": {"from": "y"}}], "to": "scene A",
                  "jobs": [{"to": "branch of the third"}]}],
         "else": {"to": "scene B", "jobs": [{"to": "else of the third"}]}}])");
    // The two functions treat an empty "ifs" differently. RunIfJobs passes over the second job,
    // finds that "x" is not "y" in the third and takes its else; RunSceneIfJobs stops at the
    // second job and returns the target of its else.
    EXPECT_EQ(First(RunIfJobs(jobs, nullptr)), "else of the third");
    EXPECT_EQ(RunSceneIfJobs(jobs, nullptr), "empty branches");
    EXPECT_EQ(First(RunIfJobs(Jobs(R"([{"to": "a"}])"), nullptr)), "<none>");
    EXPECT_TRUE(RunSceneIfJobs(Jobs("[]"), nullptr).IsNull());
    EXPECT_EQ(First(RunIfJobs(nullptr, nullptr)), "<none>");
}

TEST_F(Conditions, BranchKinds) {
    // A condition on an object raises when it is tested, which shows which conditions run.
    const auto parameters = Params({{"boom", {{"an", "object"}}}});
    // The first condition, "a" = "a", already holds, so the second one, which would raise, must
    // not be evaluated.
    const auto anyBranch = Jobs(R"([{"ifs": [
        {"type": "oneOf", "conds": [{"a": {"from": "$a"}, "op": "=", "b": {"from": "a"}},
                                    {"a": {"from": "$${boom}"}, "op": "=", "b": {"from": "x"}}],
         "jobs": [{"to": "oneOf"}]}]}])");
    EXPECT_EQ(First(RunIfJobs(anyBranch, parameters)), "oneOf");

    // Without a type, a branch needs each of its conditions. The first fails here, yet the second
    // is still evaluated, which the raise shows. Once boom is a plain text, the branch merely
    // fails and the next one is tried: a "oneOf" without conditions counts as holding.
    const auto allBranch = Jobs(R"([{"ifs": [
        {"conds": [{"a": {"from": "$a"}, "op": "=", "b": {"from": "b"}},
                   {"a": {"from": "$${boom}"}, "op": "=", "b": {"from": "x"}}],
         "to": "all"},
        {"type": "oneOf", "to": "empty oneOf"}],
        "else": {"to": "else"}}])");
    EXPECT_THROW(RunSceneIfJobs(allBranch, parameters), Render::Models::TemplateError);
    EXPECT_EQ(RunSceneIfJobs(allBranch, Params({{"boom", "y"}})), "empty oneOf");

    const auto noneHolds = Jobs(R"([{"ifs": [{"type": "oneOf", "to": "x",
        "conds": [{"a": {"from": "$a"}, "op": "=", "b": {"from": "b"}}]}], "else": {"to": "else"}}])");
    EXPECT_EQ(RunSceneIfJobs(noneHolds, nullptr), "else");
}

TEST_F(Conditions, NoBranchSelectedFallsToElse) {
    const auto jobs = Jobs(R"([{"ifs": [{"conds": [{"a": {"from": "$a"}, "op": "=", "b": {"from": "b"}}],
                                         "to": "x", "jobs": [{"to": "branch"}]}]}])");
    // Without an else the job function gives a null list and the scene function a null text.
    EXPECT_EQ(First(RunIfJobs(jobs, nullptr)), "<none>");
    EXPECT_TRUE(RunSceneIfJobs(jobs, nullptr).IsNull());
}

}  // namespace
