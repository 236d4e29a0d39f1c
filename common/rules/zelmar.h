// Rule predicates of module zelmar. Misuse is a silent report (status 7).
#ifndef HOX_ZELMAR_H
#define HOX_ZELMAR_H

#include "ir/ostrel.h"

// ---- Assignment types (zelmar_assign.cpp) ----
// The value of an assignment has the base type of its target.
int checkAssignType(Basic *target, Basic *value);

#endif
