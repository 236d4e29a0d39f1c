// Rule predicates on the form of an array aggregate's element associations:
// positional (a bare expression) or named (a choice node, others being one
// with no choices). Each walks the element list once, in the order written;
// an argument that is no aggregate answers 1, the rule holds.
#include "rules/quenby.h"

#include <vector>

#include "rules/dorvik.h"

namespace {

bool isNamed(Basic *element) { return element && element->isRight(op_choice); }

// The aggregate's elements; none for an argument that is no aggregate.
std::vector<Basic *> elementsOf(Basic *aggregate) {
    std::vector<Basic *> elements;
    if (aggregate && aggregate->isRight(op_aggregate))
        for (Basic *element : aggregate->gen_elements())
            elements.push_back(element);
    return elements;
}

// Judges the elements from `from` on as named ones: a positional element
// fails, others passes only as the last element.
int namedFrom(const std::vector<Basic *> &elements, size_t from) {
    for (size_t i = from; i < elements.size(); ++i) {
        if (!isNamed(elements[i]))
            return 0;
        if (isOthersChoice(elements[i]))
            return i + 1 == elements.size() ? 1 : 0;
    }
    return 1;
}

}  // namespace

int isNamedAssociation(Basic *aggregate) { return namedFrom(elementsOf(aggregate), 0); }

int isPositionalAssociation(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    for (size_t i = 0; i < elements.size(); ++i)
        if (isNamed(elements[i]))
            return isOthersChoice(elements[i]) && i + 1 == elements.size() ? 1 : 0;
    return 1;
}

int isNamedPositionalAssociation(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    size_t first = 0;
    while (first < elements.size() && !isNamed(elements[first]))
        ++first;
    return namedFrom(elements, first);
}

int isCorrectNamedSingleElement(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    return elements.size() == 1 && !isNamed(elements.front()) ? 0 : 1;
}
