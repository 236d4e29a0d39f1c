// Assignment types: the value side and the target side are each walked down
// to the type whose base type is compared (aliases to their objects, names to
// their prefixes or suffixes, one array level per index, calls to their
// return types), and the two must share a base type.
#include "eval/glossary.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules/zelmar.h"

namespace {

bool isValued(const Basic *q) {
    return q->isRight(obj_constant) || q->isRight(obj_literal) || q->isRight(obj_signal) ||
           q->isRight(obj_variable);
}

// Walks one side; answers false when the rule holds at once (a missing link
// or prefix.all), else true with `q` the node to compare.
bool walk(Basic *&q, bool valueSide) {
    int levels = 0;
    for (int steps = 0; steps < kRuleChainLimit; ++steps) {
        if (!q)
            return false;
        if (isValued(q)) {
            if (valueSide && !typeLink(q))
                return false;
            q = getBaseType(q);
            if (!q)
                return false;
        }
        if (q->isRight(obj_type))
            q = getBaseType(q);
        if (!q)
            return false;
        if (q->isRight(op_indexed)) {
            ++levels;
            q = q->get_prefix();
        } else if (q->isRight(obj_alias)) {
            q = q->get_aliased_object();
        } else if (q->isRight(op_slice)) {
            q = q->get_prefix();
        } else if (q->isRight(op_selected)) {
            q = q->get_suffix();
            if (!q)
                return false;
        } else if (valueSide && q->isRight(op_func_call)) {
            Basic *function = q->get_function();
            q = function ? typeLink(function) : nullptr;
        } else if (q->isRight(type_field)) {
            q = typeLink(q);
        } else if (levels == 0) {
            return true;
        } else if (q->isRight(op_attribute)) {
            // An indexed attribute value: index into the attribute's type.
            q = getExprType(q);
        } else if (q->isRight(type_array)) {
            --levels;
            q = typeLink(q);
        } else if (q->isRight(type_access)) {
            q = typeLink(q);
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

int checkAssignType(Basic *target, Basic *value) {
    Basic *q = value;
    if (!walk(q, true))
        return 1;
    Basic *p = target;
    if (!walk(p, false))
        return 1;
    return isBaseTypeSame(p, q);
}
