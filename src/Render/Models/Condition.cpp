/*
 * Evaluates the document's conditions and uses the outcome to pick either the jobs to run or the
 * scene to move to. Both choosers scan a job list for the first job that can decide, test its
 * branches in document order and fall back to that job's else part. Each test expands its operands
 * against the parameters and then compares them as texts or as numbers. Nothing is kept between
 * calls, so a result depends on the arguments and on whatever the templates read.
 */
#include "Render/Models/Condition.h"

#include <cmath>
#include <string>
#include <vector>

#include "Render/Database/Values.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/Number.h"

namespace Render::Models {

using Core::Json;
using Structs::Game::Job;
using Structs::Game::JobIf;

namespace {

// The text an operand stands for before it is expanded.
std::string RawText(const Structs::JsonValue& operand) {
    if (!operand || operand->is_null()) return "";
    // A list as the second operand never gets here, because ConditionObjParse takes arrays apart
    // itself; a list as the first operand raises the error.
    if (operand->is_object() || operand->is_array()) {
        throw TemplateError("a condition operand cannot be read as text: " + operand->dump());
    }
    return Database::ValueText(*operand);
}

// Only string items count: the text "1" is not found in a list holding the integer 1.
bool ListHoldsText(const std::vector<Json>& list, const std::string& text) {
    for (const auto& item : list) {
        if (item.is_string() && item.get_ref<const std::string&>() == text) return true;
    }
    return false;
}

// With 2.5, a float item 2.5 matches and so does an integer item 2, since truncation goes toward
// zero; a float item 2.0 does not. String items are passed over, even those that read as numbers.
bool ListHoldsNumber(const std::vector<Json>& list, float number) {
    const double wide = number;
    const double whole = std::trunc(wide);
    for (const auto& item : list) {
        if (item.is_number_float() && item.get<double>() == wide) return true;
        // Unsigned items are read as uint64_t so that large values do not turn negative; the next
        // test excludes them because is_number_integer is true for them too.
        if (item.is_number_unsigned() && whole >= 0 && static_cast<double>(item.get<uint64_t>()) == whole) return true;
        if (item.is_number_integer() && !item.is_number_unsigned() &&
            static_cast<double>(item.get<int64_t>()) == whole) {
            return true;
        }
    }
    return false;
}

bool Holds(const Structs::Game::JobCondition& condition, const Structs::JsonMap& parameters) {
    return ConditionObjParse(condition.a.from, condition.b.from, condition.op, parameters);
}

// A branch without conditions holds under either type. "oneOf" stops at the first success, so a
// later template that would raise an error is not expanded; any other type requires all conditions
// and expands every one.
bool BranchHolds(const JobIf& branch, const Structs::JsonMap& parameters) {
    const auto& conditions = Structs::Items(branch.conds);
    if (branch.type == "oneOf") {
        for (const auto& condition : conditions) {
            if (Holds(condition, parameters)) return true;
        }
        return conditions.empty();
    }
    bool all = true;
    for (const auto& condition : conditions) {
        // Every condition is tested, also after one has failed.
        if (!Holds(condition, parameters)) all = false;
    }
    return all;
}

// The result points into the job's own branch list, so it must be used while that list is alive
// and unchanged.
const JobIf* SelectedBranch(const Job& deciding, const Structs::JsonMap& parameters) {
    for (const auto& branch : Structs::Items(deciding.ifs)) {
        if (BranchHolds(branch, parameters)) return &branch;
    }
    return nullptr;
}

}  // namespace

bool ConditionObjParse(const Structs::JsonValue& a, const Structs::JsonValue& b, const Core::Text& op,
                       const Structs::JsonMap& parameters) {
    const std::string rawA = RawText(a);
    // Decided on the unexpanded text: an "=" that only arrives through a parameter value leaves
    // the comparison textual.
    const bool numeric = rawA.find('=') != std::string::npos;
    const std::string aText = TypeString::Stringlize(rawA, parameters);
    const float aNumber = Utils::Float::FromString(aText);

    std::vector<Json> list;
    std::string bText;
    float bNumber = 0;
    // Only one form of the second operand is filled. For a list, bText stays empty and bNumber 0;
    // for a single value the list stays empty, so "in" is false and "notIn" true.
    if (b && b->is_array()) {
        list.reserve(b->size());
        for (const auto& item : *b) {
            list.push_back(
                item.is_string() ? Json(TypeString::Stringlize(item.get_ref<const std::string&>(), parameters)) : item);
        }
    } else {
        bText = TypeString::Stringlize(RawText(b), parameters);
        bNumber = Utils::Float::FromString(bText);
    }

    const std::string_view how = op.View();
    if (!numeric) {
        if (how == "oneOf" || how == "in") return ListHoldsText(list, aText);
        if (how == "notIn") return !ListHoldsText(list, aText);
        if (how == "=") return aText == bText;
        if (how == "!=") return aText != bText;
        return false;
    }
    if (how == ">=") return aNumber >= bNumber;
    if (how == ">") return aNumber > bNumber;
    if (how == "<=") return aNumber <= bNumber;
    if (how == "<") return aNumber < bNumber;
    if (how == "=") return aNumber == bNumber;
    if (how == "!=") return aNumber != bNumber;
    if (how == "in" || how == "oneOf") return ListHoldsNumber(list, aNumber);
    if (how == "notIn") return !ListHoldsNumber(list, aNumber);
    return false;
}

Structs::List<Job> RunIfJobs(const Structs::List<Job>& jobs, const Structs::JsonMap& parameters) {
    for (const auto& job : Structs::Items(jobs)) {
        if (!job.ifs || job.ifs->empty()) continue;
        // The returned list is the document's own, shared and not copied, so changing it changes
        // the document.
        if (const JobIf* branch = SelectedBranch(job, parameters)) return branch->jobs;
        return job.elseObj.Present() ? job.elseObj->jobs : nullptr;
    }
    return nullptr;
}

Core::Text RunSceneIfJobs(const Structs::List<Job>& jobs, const Structs::JsonMap& parameters) {
    for (const auto& job : Structs::Items(jobs)) {
        // Unlike RunIfJobs, an empty branch list is not skipped here: no branch can hold, so the
        // job's else target is taken at once.
        if (!job.ifs) continue;
        if (const JobIf* branch = SelectedBranch(job, parameters)) return branch->to;
        return job.elseObj.Present() ? job.elseObj->to : Core::Text();
    }
    return {};
}

}  // namespace Render::Models
