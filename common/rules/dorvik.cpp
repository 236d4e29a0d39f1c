// Rule predicates on the others associations of aggregates, and the size of
// an aggregate's association list. Each walks the element list once, in the
// order written; an argument that is no aggregate answers the neutral result
// (1 for a rule, 0 for the size).
#include "rules/dorvik.h"

namespace {

bool isAggregate(Basic *node) { return node && node->isRight(op_aggregate); }

}  // namespace

int isOthersChoice(Basic *node) {
    return node && node->isRight(op_choice) && node->gen_choices().empty() ? 1 : 0;
}

int isCorrectOthers(Basic *aggregate) {
    if (!isAggregate(aggregate))
        return 1;
    const SLList<Basic *> elements = aggregate->gen_elements();
    int count = 0, lastOthers = -1, position = 0;
    for (Basic *element : elements) {
        if (isOthersChoice(element)) {
            ++count;
            lastOthers = position;
        }
        ++position;
    }
    if (count >= 2)
        return 0;
    return count == 0 || lastOthers == elements.length() - 1 ? 1 : 0;
}

int aggregatesize(Basic *aggregate) {
    if (!isAggregate(aggregate))
        return 0;
    int size = 0;
    for (Basic *element : aggregate->gen_elements())
        size += element && element->isRight(op_choice) ? element->gen_choices().length() : 1;
    return size;
}
