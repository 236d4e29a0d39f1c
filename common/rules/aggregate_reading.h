// Reading aggregates as the aggregate and association rules see them: the
// element associations, named and positional elements, the dimension an
// aggregate stands for, the value of an element and the low and high static
// values of a choice. Shared by the aggregate modules only.
#ifndef HOX_AGGREGATE_READING_H
#define HOX_AGGREGATE_READING_H

#include <vector>

#include "ir/ostrel.h"

namespace aggregate_reading {

// 1 for an aggregate node.
bool isAggregate(const Basic *node);
// The element associations in source order; none for a node that is no
// aggregate.
std::vector<Basic *> elementsOf(Basic *aggregate);
// A named association (a choice node, others included).
bool isNamed(const Basic *element);
// The choices of a named association; none for a positional element.
std::vector<Basic *> choicesOf(Basic *element);
// The value of an element: its expression when named, itself when positional.
Basic *valueOf(Basic *element);
// The array dimension an aggregate stands for (its flag plus 1); 0 when the
// flag is negative or beyond the int range, which no rule judges.
int dimensionOf(const Basic *aggregate);
// The static low and high values of a choice: a range by its low and high
// bounds, a single value as both; false when either is not static.
bool choiceLowHigh(Basic *choice, double &low, double &high);

}  // namespace aggregate_reading

#endif
