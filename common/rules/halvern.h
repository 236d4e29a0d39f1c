// Rule predicates of module halvern. Misuse is a counted error report
// (status 2) after which the predicate answers its neutral result.
#ifndef HOX_HALVERN_H
#define HOX_HALVERN_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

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

// ---- Choices of selected signal assignments (halvern_selected.cpp) ----
// 0 when the select expression's type is an array type and a selected
// waveform's first choice is a range.
int isChoiceTypeValid(Basic *expression, const SLList<Basic *> &waveforms);
// 0 when two choices of the selected waveforms give a common value.
int isChoiceMutualExclusive(Basic *expression, const SLList<Basic *> &waveforms);
// 1 when an others alternative is present or the choices cover every value of
// the select expression's type.
int isChoiceExhaustive(Basic *expression, const SLList<Basic *> &waveforms);
// The literals of an enumeration type or enumeration subtype (a new list).
SLList<Basic *> genEnumElements(Basic *type);
// Removes the choice's literals from `available`; 1 when all were still there.
int removeExistElem(SLList<Basic *> *available, Basic *choice);
// 1 when the first choices of the two selected waveforms do not overlap.
int isNotDupSelwave(Basic *first, Basic *second);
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
