// Statement builders for the rule tests: case statements, selected signal
// assignments and their alternatives, made in a Builder's unit.
#ifndef HOX_TESTS_RULES_STATEMENTS_H
#define HOX_TESTS_RULES_STATEMENTS_H

#include <vector>

#include "eval_standard.h"

namespace rulestest {

// The choices of one alternative; an empty list is OTHERS.
using Choices = std::vector<Basic *>;

// A case statement over the expression with one alternative per entry.
Basic *caseStatement(evaltest::Builder &b, Basic *expression, const std::vector<Choices> &alternatives);
// A selected signal assignment with the select expression and one selected
// waveform per entry.
Basic *selectedAssignment(evaltest::Builder &b, Basic *expression,
                          const std::vector<Choices> &waveforms);
// A range choice (range node) over `type` with the direction node given.
Basic *rangeChoice(evaltest::Builder &b, Basic *type, Basic *direction);

}  // namespace rulestest

#endif
