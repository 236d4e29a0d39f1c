// Rule predicates of module halvern. Misuse is a counted error report
// (status 2) after which the predicate answers its neutral result.
#ifndef HOX_HALVERN_H
#define HOX_HALVERN_H

#include "ir/ostrel.h"

// ---- Signal targets, access prefixes and slices (halvern_signals.cpp) ----
// 0 when two elements of an aggregate target denote the same signal.
int hasNoSameObjects(Basic *stmt, Basic *target);
// 1 when both names denote the same signal, or the same element of one.
int areSameSignal(Basic *a, Basic *b);
// The value of a literal, or of the literal that a constant stands for.
double getAbstractValue(Basic *node);
// prefix.all needs an access-typed prefix.
int isRightAccessType(Basic *selected);
// The slice lies within the index range of its prefix.
int isSliceBoundAllowed(Basic *prefix, Basic *range);
// The slice runs in the direction of its prefix's index range.
int isSliceOperatorSame(Basic *prefix, Basic *range);

// ---- Configuration bindings (halvern_associations.cpp) ----
// Every port of the configured unit is the actual of some association of the
// configuration specification's port map; prints each that is not.
int isEveryActualAssociated(Basic *spec);
// ---- Attribute specifications and time values (halvern_times.cpp) ----
// The value of an attribute specification has the attribute's base type.
int isAttrTypeSame(Basic *spec);
// A static time expression is not negative.
int isNonnegaExpr(Basic *expr);

#endif
