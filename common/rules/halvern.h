// Rule predicates of selected signal assignments, signal targets and slice
// names.
#ifndef HOX_HALVERN_H
#define HOX_HALVERN_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// Choices of selected signal assignments.
// 0 when the select expression's type is an array type and a selected
// waveform's first choice is a range.
int isChoiceTypeValid(Basic *expression, SLList<Basic *> waveforms);
// 0 when two choices of the selected waveforms give a common value.
int isChoiceMutualExclusive(Basic *expression, SLList<Basic *> waveforms);
// 1 when an others alternative is present or the choices cover every value of
// the select expression's type.
int isChoiceExhaustive(Basic *expression, SLList<Basic *> waveforms);
// The literals of an enumeration type or enumeration subtype (a new list).
SLList<Basic *> genEnumElements(Basic *type);
// Removes the choice's literals from `available`; 1 when all were still there.
int removeExistElem(SLList<Basic *> *available, Basic *choice);
// 1 when the first choices of the two selected waveforms do not overlap.
int isNotDupSelwave(Basic *first, Basic *second);

#endif
