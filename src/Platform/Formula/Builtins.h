#pragma once
// The built-in functions, grouped by family. Their meaning is the usual
// spreadsheet one; where a spreadsheet relies on cells, these rules hold:
//
// - COUNT, COUNTA, COUNTBLANK, COUNTIF, SUMIF and the statistics treat their
//   arguments as the cells of one range. The plain forms (SUM, AVERAGE, MAX,
//   MIN, MEDIAN, RANGE, STDEV, STDEVP, VAR, VARP, COUNT) use the numbers and
//   skip texts and truth values; the A forms (AVERAGEA, MAXA, MINA, STDEVA,
//   STDEVPA, VARA, VARPA) read TRUE as 1, FALSE and texts as 0.
// - COUNTIF(values..., criterion) and SUMIF(values..., criterion): the last
//   argument is the criterion, every argument before it is the range, so a
//   list expanded into the arguments works.
// - RANGE(values...) is the largest minus the smallest number.
// - WEIGHTED(value1, weight1, value2, weight2, ...) draws one of the values,
//   each with a chance proportional to its weight (weights are not negative,
//   and at least one is positive).
// - Text positions and lengths count characters, never bytes. CHAR and CODE
//   use Unicode code points.
// - TEXT(value, format) knows the number formats built from 0 # , . % and
//   literal text (quoted, or one character after a backslash).
#include "Platform/Formula/Evaluator.h"

namespace Platform::Formula {

void RegisterBuiltins(Evaluator& evaluator);

void RegisterLogicFunctions(Evaluator& evaluator);
void RegisterMathFunctions(Evaluator& evaluator);
void RegisterTextFunctions(Evaluator& evaluator);
void RegisterStatisticsFunctions(Evaluator& evaluator);

}  // namespace Platform::Formula
