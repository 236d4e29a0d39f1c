// Rule predicates on array aggregates: the form of their element associations.
#ifndef HOX_QUENBY_H
#define HOX_QUENBY_H

#include "eval/ranges.h"
#include "ir/ostrel.h"
#include "ir/sllist.h"

// Every element named; an others association only as the last element.
int isNamedAssociation(Basic *aggregate);
// No element named, except one others association as the last element.
int isPositionalAssociation(Basic *aggregate);
// Positional elements followed only by named ones, others only last.
int isNamedPositionalAssociation(Basic *aggregate);
// 0 exactly when the aggregate has one element and it is positional.
int isCorrectNamedSingleElement(Basic *aggregate);

// Allocators, slice directions and division.
// 1 when the allocator's type has an access base type; 0 for null.
int isAllocatorAccessType(Basic *allocator);
// 0 when the slice range runs against the direction of the prefix's range.
int isSliceRangeDirectionSame(Basic *prefix, Basic *range);
// 1 (the rule is broken) when the operand's static value is 0.
int isDivideByZero(Basic *operand);
// ---- Array and record aggregates (quenby_aggregates.cpp) ----
// No named range choice is null, or the aggregate is one association with
// one choice.
int isArrayCorrectNullRangeChoice(Basic *aggregate);
// Every choice lies within the index range of the aggregate's dimension.
int isArrayChoiceBound(Basic *aggregate);
// 1 when the rule is broken: an element is associated twice.
int isArrayMultipleAssociation(Basic *aggregate);
// 1 when a non-null choice reaches below `next`, the first position not yet
// taken by positional elements.
int isArrayNamedOverlapped(double next, Basic *choice);
// The choices of a named aggregate cover its own extent without gaps.
int checkLooselyArrayFullAssociation(Basic *aggregate);
// Every element value lies within the element type.
int isArrayElementTypeMatch(Basic *aggregate);
// The aggregate's length equals its index range's in every dimension;
// reports others used for an unconstrained array type itself (then 1).
int checkStronglyArrayFullAssociation(Basic *aggregate);
// Removes every occurrence of the choice from the fields still to be given
// and answers it; null (list unchanged) when it was not there.
Basic *removeField(SLList<Basic *> &fields, Basic *choice);
// The list's element identical to the choice, or null.
Basic *findField(const SLList<Basic *> &fields, Basic *choice);
// Every field of the record aggregate is given once and only once.
int isRecordFullAssociation(Basic *aggregate);
// Every value fits the field or fields it is given to.
int isRecordElementTypeMatch(Basic *aggregate);

// ---- Lengths, index values and attribute values (quenby_lengths.cpp) ----
// 0 when a known length of the value differs from the target's in some
// dimension, or the dimension counts differ.
int isLengthSame(Basic *target, Basic *value);
// 0 when a static index lies outside a known index range of a constant.
int isConstantIndexBelong(Basic *prefix, const SLList<Basic *> &indexes);
// 0 when an array attribute names a type mark without static bounds.
int isAttributeUnconstrained(Basic *attribute);
// 0 when the parameter of 'IMAGE, 'POS, 'SUCC, 'PRED, 'LEFTOF or 'RIGHTOF
// lies outside the prefix's range; reports a parameter equal to the bound
// that 'SUCC, 'PRED, 'LEFTOF or 'RIGHTOF cannot take itself (then 1).
int isAttributeValueBelong(Basic *attribute);
// The bound literal of an enumeration type (or the bound of a range), or null.
Basic *getEnumRangeBound(Basic *node, bound_t bound);
// 0 when the base types differ or the value lies outside the prefix's range.
int isExprValueBelong(Basic *prefix, Basic *value);
// 1 when both are static with equal first values.
int isExprValueSame(Basic *a, Basic *b);

#endif
