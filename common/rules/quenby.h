// Rule predicates on array aggregates: the form of their element associations.
#ifndef HOX_QUENBY_H
#define HOX_QUENBY_H

#include "ir/ostrel.h"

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

#endif
