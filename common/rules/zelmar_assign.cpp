// Assignment types: the value side and the target side are each walked down
// to the type whose base type is compared (aliases to their objects, names to
// their prefixes or suffixes, one array level per index, calls to their
// return types), and the two must share a base type.
#include "eval/glossary.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules/zelmar.h"

namespace {

bool isValuedKind(object_type kind) {
    return kind == obj_constant || kind == obj_literal || kind == obj_signal || kind == obj_variable;
}

// Walks one side; answers false when the rule holds at once (a missing link
// or prefix.all), else true with `q` the node to compare. Each step asks the
// node's kinds once.
bool walk(Basic *&q, bool valueSide) {
    int levels = 0;
    for (int steps = 0; steps < kRuleChainLimit; ++steps) {
        if (!q)
            return false;
        object_type kind = q->objectKind();
        if (isValuedKind(kind)) {
            if (valueSide && !typeLink(q))
                return false;
            // A base type: the step for types has nothing left to do.
            q = getBaseType(q);
            if (!q)
                return false;
            kind = q->objectKind();
        } else if (kind == obj_type) {
            q = getBaseType(q);
            if (!q)
                return false;
            kind = q->objectKind();
        }
        const bool isOperator = kind == obj_operator;
        const bool isType = kind == obj_type;
        const operator_kind op = isOperator ? q->get_operator_kind() : operator_kind{};
        const type_kind typeKind = isType ? q->get_type_kind() : type_kind{};
        if (isOperator && op == op_indexed) {
            ++levels;
            q = q->get_prefix();
        } else if (kind == obj_alias) {
            q = q->get_aliased_object();
        } else if (isOperator && op == op_slice) {
            q = q->get_prefix();
        } else if (isOperator && op == op_selected) {
            q = q->get_suffix();
            if (!q)
                return false;
        } else if (valueSide && isOperator && op == op_func_call) {
            Basic *function = q->get_function();
            q = function ? typeLink(function) : nullptr;
        } else if (isType && typeKind == type_field) {
            q = typeLink(q);
        } else if (levels == 0) {
            return true;
        } else if (isOperator && op == op_attribute) {
            // An indexed attribute value: index into the attribute's type.
            q = getExprType(q);
        } else if (isType && typeKind == type_array) {
            --levels;
            q = typeLink(q);
        } else if (isType && typeKind == type_access) {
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
    // Both sides walked to one type node: it shares its base type with
    // itself, which isBaseTypeSame would find by walking it twice.
    if (p == q && p->isRight(obj_type))
        return 1;
    return isBaseTypeSame(p, q);
}
