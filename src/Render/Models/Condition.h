#pragma once
// Conditions of the game document: the test of one condition on two templated
// operands, and the choice of a branch of a conditional job or scene move.
// Stateless; the parameters are the props of the running scene or component.
//
// A condition whose first operand is a formula (its text holds "=") compares
// numbers; any other compares texts. Templates that fail raise their error
// (TemplateError) through these functions; a formula that fails does not, and
// its raw text is compared instead.
#include "Core/Text.h"
#include "Render/Structs/Fields.h"
#include "Render/Structs/GameJob.h"

namespace Render::Models {

/// Tests `a op b`. Textual operators: "=", "!=", "in"/"oneOf", "notIn" (a list `b`
/// holding the text). Numeric ones add ">=", ">", "<=", "<"; there "in" matches a float
/// equal to a or an integer equal to a truncated. Any other operator is false.
bool ConditionObjParse(const Structs::JsonValue& a, const Structs::JsonValue& b, const Core::Text& op,
                       const Structs::JsonMap& parameters);

/// The job list of the first branch that holds, in the first job that has branches;
/// else that job's "else" jobs. None when no job decides.
Structs::List<Structs::Game::Job> RunIfJobs(const Structs::List<Structs::Game::Job>& jobs,
                                            const Structs::JsonMap& parameters);

/// The scene target of the first branch that holds, in the first job that has a branch
/// list (even an empty one); else that job's "else" target. None when no job decides.
Core::Text RunSceneIfJobs(const Structs::List<Structs::Game::Job>& jobs, const Structs::JsonMap& parameters);

}  // namespace Render::Models
