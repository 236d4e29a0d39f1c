// Name tables of the kind enumerations, generated from the same list as the
// enumerations so that codes and texts cannot drift apart, and the
// classification predicates that answer what a node is from its kind codes.
#include "ir/intrinsic.h"

#include "ir/ambrel.h"

#define KIND_BEGIN(type, table) const char *const table[] = {
#define KIND(type, name, code, text) text,
#define KIND_END(type, table) };
#define KIND_END_MARK(type, table, mark) mark};
#include "ir/kinds.def"
#undef KIND_BEGIN
#undef KIND
#undef KIND_END
#undef KIND_END_MARK

// The tables are positional: check that every code sits at its own index.
#define KIND_BEGIN(type, table) namespace check_##table { constexpr int codes[] = {
#define KIND(type, name, code, text) code,
#define KIND_END(type, table) }; \
    constexpr bool ordered() { for (int i = 0; i < int(sizeof codes / sizeof *codes); ++i) if (codes[i] != i) return false; return true; } \
    static_assert(ordered(), #table " codes must be consecutive from 0"); }
#define KIND_END_MARK(type, table, mark) KIND_END(type, table)
#include "ir/kinds.def"
#undef KIND_BEGIN
#undef KIND
#undef KIND_END
#undef KIND_END_MARK

// ---------------------------------------------------------------------------
// Classification predicates of `Basic` and the operator-class questions of
// `arithmetical_operator`. A predicate asks for a second code (operator kind,
// attribute kind, ...) only after the object kind or a class question has
// shown that the node has one, so none of them ever reports a relation error.
// Each asks for the object kind and the operator kind at most once. The small
// predicates are inline in ir/ostrel.h.

namespace {

// 'RANGE and 'REVERSE_RANGE, asked of an attribute name.
bool isRangeAttribute(const Basic *node) {
    const attr_kind a = node->get_attr_kind();
    return a == attr_range || a == attr_reverse_range;
}

}  // namespace

int Basic::isRangeConstraint() const {
    if (get_object_type() != obj_operator)
        return 0;
    switch (get_operator_kind()) {
    case op_to:
    case op_downto: return 1;
    case op_attribute: return isRangeAttribute(this);
    default: return 0;
    }
}

int Basic::operatorIsConstraint() const {
    switch (get_operator_kind()) {
    case op_to:
    case op_downto:
    case op_range: return 1;
    case op_attribute: return isRangeAttribute(this);
    default: return 0;
    }
}

int Basic::operatorIsType() const {
    return get_operator_kind() == op_attribute && get_attr_kind() == attr_base;
}

// Arithmetical operators and operands are expressions, and so are names but
// the attribute names BASE, RANGE and REVERSE_RANGE. Only operators answer
// the operator class questions (nodes/operators.cpp checks that of every node
// class); the other kinds are settled by their codes in ir/ostrel.h.
int Basic::operatorIsExpression() const {
    if (isArithmeticalOperator() || isOperand())
        return 1;
    if (!isNameOperator())
        return 0;
    if (get_operator_kind() != op_attribute)
        return 1;
    const attr_kind a = get_attr_kind();
    return !(a == attr_base || a == attr_range || a == attr_reverse_range);
}

int Basic::isChoice() const {
    return isIndexConstraint() || isExpression() || isRight(type_field);
}

int Basic::isPrefix() const {
    return hasName() || isNameOperator() || isRight(op_func_call);
}

int Basic::isBinaryOperator() const {
    return isArithmeticalOperator() && !isUnaryKind(get_operator_kind());
}

int arithmetical_operator::isAddingOperator() const { return isAddingKind(get_operator_kind()); }
int arithmetical_operator::isLogicalOperator() const { return isLogicalKind(get_operator_kind()); }
int arithmetical_operator::isMultiplyingOperator() const {
    return isMultiplyingKind(get_operator_kind());
}
int arithmetical_operator::isMiscellaneousOperator() const {
    return isMiscellaneousKind(get_operator_kind());
}
int arithmetical_operator::isRelationalOperator() const {
    return isRelationalKind(get_operator_kind());
}
int arithmetical_operator::isShiftOperator() const { return isShiftKind(get_operator_kind()); }
int arithmetical_operator::isSignOperator() const { return isSignKind(get_operator_kind()); }
