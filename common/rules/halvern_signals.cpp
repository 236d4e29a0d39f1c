// Signal targets, access prefixes and slices: an aggregate target names no
// signal twice (signals compared as declarations of their own unit, indexed
// elements by their static index values), prefix.all needs an access value,
// and a slice stays within its prefix's index range and runs its direction.
#include <cmath>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "rules/halvern.h"
#include "rules/prenna.h"
#include "rules/rules_shared.h"

namespace {

// A named element association of a target aggregate stands for its value.
Basic *elementName(Basic *element) {
    return element && element->isRight(op_choice) ? element->get_expression() : element;
}

// The first static value of a bound, truncated toward zero.
bool truncatedValue(Basic *bound, double &value) {
    if (!judgedStaticValue(bound, value))
        return false;
    value = std::trunc(value);
    return true;
}

int sameSignal(Basic *a, Basic *b) {
    RuleGuard guard;
    if (!guard)
        return 0;
    if (!isClassSignal(a) || !isClassSignal(b)) {
        ruleMisuse(st_error, "areSameSignal()");
        return 0;
    }
    a = throughAliases(a);
    b = throughAliases(b);
    if (!a || !b)
        return 0;
    if (a->isRight(obj_signal))
        return isSameObject(a, b);
    if (!a->isRight(op_indexed))
        return 0;
    if (!b->isRight(op_indexed) || !sameSignal(a->get_prefix(), b->get_prefix()))
        return 0;
    const SLList<Basic *> ia = a->gen_indexs(), ib = b->gen_indexs();
    if (ia.length() != ib.length())
        return 0;
    auto j = ib.begin();
    for (Basic *index : ia) {
        if (getAbstractValue(index) != getAbstractValue(*j))
            return 0;
        ++j;
    }
    return 1;
}

double abstractValue(Basic *node) {
    RuleGuard guard;
    if (!guard || !node || !(node->isRight(obj_constant) || node->isRight(obj_literal))) {
        ruleMisuse(st_error, "getAbstractValue()", "illegal appearance");
        return 0.0;
    }
    if (node->isRight(obj_constant))
        return abstractValue(node->get_expression());
    return node->get_abstract_value();
}

// The index range node constraining a slice prefix and the slice's own range
// node; false (the rule holds) when either is missing or misused.
bool sliceRanges(const char *where, Basic *prefix, Basic *range, Basic *&prefixRange) {
    prefixRange = prefix && range ? getExprRange(prefix) : nullptr;
    if (!prefixRange)
        return false;
    if (!prefixRange->isRight(op_range) || !range->isRight(op_range)) {
        ruleMisuse(st_error, where);
        return false;
    }
    return true;
}

}  // namespace

int hasNoSameObjects(Basic *stmt, Basic *target) {
    if (!stmt) {
        ruleMisuse(st_error, "hasNoSameObjects()");
        return 1;
    }
    if (!target)
        return 1;
    if (!stmt->isRight(obj_statement)) {
        ruleMisuse(st_error, "hasNoSameObjects()");
        return 1;
    }
    if (!target->isRight(op_aggregate))
        return 1;
    // Named associations stand for their names; an element that names no
    // signal is reported once for the whole target and compared with nothing.
    SLList<Basic *> names;
    bool foreign = false;
    for (Basic *element : target->gen_elements()) {
        Basic *name = elementName(element);
        if (isClassSignal(name))
            names.append(name);
        else
            foreign = true;
    }
    if (foreign)
        ruleMisuse(st_error, "areSameSignal()");
    int i = 0;
    for (Basic *a : names) {
        int j = 0;
        for (Basic *b : names) {
            if (i != j && sameSignal(a, b))
                return 0;
            ++j;
        }
        ++i;
    }
    return 1;
}

int areSameSignal(Basic *a, Basic *b) { return sameSignal(a, b); }

double getAbstractValue(Basic *node) { return abstractValue(node); }

int isRightAccessType(Basic *selected) {
    if (!selected || !selected->isRight(op_selected))
        return 1;
    Basic *current = selected;
    for (int steps = 0; steps < kRuleChainLimit; ++steps) {
        Basic *prefix = current->get_prefix();
        if (!prefix || !prefix->isRight(op_selected))
            break;
        current = prefix;
    }
    Basic *root = current->get_prefix();
    if (!root || !root->isExpression())
        return 1;
    if (selected->get_suffix())
        return 1;
    Basic *prefix = selected->get_prefix();
    if (prefix->isRight(obj_operator) || prefix->isRight(obj_variable))
        return getPrefixTypeKind(prefix) == type_access ? 1 : 0;
    return 1;
}

int isSliceBoundAllowed(Basic *prefix, Basic *range) {
    Basic *prefixRange;
    if (!sliceRanges("isSliceBoundAllowed()", prefix, range, prefixRange))
        return 1;
    Basic *p = prefixRange->get_range();
    Basic *s = range->get_range();
    if (!p || !s)
        return 1;
    // A range given by 'RANGE or 'REVERSE_RANGE runs as the index range it
    // names; one whose direction cannot be told is not judged.
    const int prefixDirection = directionOfRange(p);
    const int sliceDirection = directionOfRange(s);
    if (prefixDirection == 0 || sliceDirection == 0)
        return 1;
    const bool ascending = prefixDirection == op_to;
    double pl, sl, pr, sr;
    if (!truncatedValue(getRangeBound(p, bound_left), pl) ||
        !truncatedValue(getRangeBound(s, bound_left), sl))
        return 1;
    const bool leftPasses = ascending ? pl <= sl : pl >= sl;
    if (!truncatedValue(getRangeBound(p, bound_right), pr) ||
        !truncatedValue(getRangeBound(s, bound_right), sr))
        return 1;
    // A null slice denotes no element: its bounds may lie anywhere.
    if (sliceDirection == op_to ? sl > sr : sl < sr)
        return 1;
    const bool rightPasses = ascending ? pr >= sr : pr <= sr;
    return leftPasses && rightPasses ? 1 : 0;
}

int isSliceOperatorSame(Basic *prefix, Basic *range) {
    Basic *prefixRange;
    if (!sliceRanges("isSliceOperatorSame()", prefix, range, prefixRange))
        return 1;
    Basic *direction = prefixRange->get_range();
    if (!direction)
        return 1;
    const int expected = directionOfRange(direction);
    if (expected == 0)
        return 1;
    Basic *own = range->get_range();
    if (!own || ((own->isRight(op_to) || own->isRight(op_downto)) && !isStaticRange(own)))
        return 1;
    if (!own->isRight(obj_operator))
        return 0;
    // A 'RANGE or 'REVERSE_RANGE slice runs as the index range it names.
    const int found = directionOfRange(own);
    if (found == 0 && own->isRight(op_attribute))
        return 1;
    return found == expected ? 1 : 0;
}
