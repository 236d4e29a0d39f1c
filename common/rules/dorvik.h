// Rule predicates on others associations of aggregates and the size of an
// aggregate's association list.
#ifndef HOX_DORVIK_H
#define HOX_DORVIK_H

#include "ir/ostrel.h"

// 1 for a choice node whose choice list is empty (others); 0 otherwise.
int isOthersChoice(Basic *node);
// 1 when there is at most one others association and it is the last element.
int isCorrectOthers(Basic *aggregate);
// Positional elements count 1, named ones the number of their choices.
int aggregatesize(Basic *aggregate);

#endif
