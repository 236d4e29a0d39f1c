// Rule predicates of module zelmar. Misuse is a silent report (status 7).
#ifndef HOX_ZELMAR_H
#define HOX_ZELMAR_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// ---- Assignment types (zelmar_assign.cpp) ----
// The value of an assignment has the base type of its target.
int checkAssignType(Basic *target, Basic *value);

// ---- Generic maps, deferred constants, parameters and times (zelmar_deferred.cpp) ----
// Every actual of a generic map is globally static.
int isGenericAllowed(const SLList<Basic *> &genericMap);
// Every deferred constant of the package has its full declaration in the body.
int checkDeferConstMatch(Basic *packBody);
// In a package or package body, the expression uses no deferred constant.
int isDeferConstLegal(Basic *region, Basic *expr);
// The expression uses no deferred constant.
int checkDeferConst(Basic *expr);
// Every procedure parameter has mode in, out or inout.
int checkProcParam(const SLList<Basic *> &parameters);
// A static expression is not negative.
int isExprNotNegative(Basic *expr);
// The after-times of the waveform elements strictly ascend.
int isAscendOrder(const SLList<Basic *> &waveforms);

#endif
