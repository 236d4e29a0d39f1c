// Rule predicates on others associations of aggregates and the size of an
// aggregate's association list.
#ifndef HOX_DORVIK_H
#define HOX_DORVIK_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// 1 for a choice node whose choice list is empty (others); 0 otherwise.
int isOthersChoice(Basic *node);
// 1 when there is at most one others association and it is the last element.
int isCorrectOthers(Basic *aggregate);
// Positional elements count 1, named ones the number of their choices.
int aggregatesize(Basic *aggregate);

// Type relations and expressions.
// 1 when the target type and the operand's type are closely related.
int isCloselyRelated(Basic *target, Basic *operand);
// 0 when a range choice of the aggregate runs against the type's index direction.
int isConstraintMatch(Basic *type, Basic *operand);
// 0 when a physical unit's literal lies outside its type's range.
int isUnitAllowed(Basic *unit);
// 0 when an allocated array without value or index constraint has no static range.
int isLengthFinite(Basic *allocator);
// 0 when a character of the string literal is no literal of the element type.
int checkstring(Basic *literal, Basic *expression);

#endif
