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

int Basic::isRight(object_type t) const { return get_object_type() == t; }

int Basic::isRight(literal_kind k) const {
    return get_object_type() == obj_literal && get_literal_kind() == k;
}

int Basic::isRight(operator_kind k) const {
    return get_object_type() == obj_operator && get_operator_kind() == k;
}

int Basic::isRight(stmt_kind k) const {
    return get_object_type() == obj_statement && get_stmt_kind() == k;
}

int Basic::isRight(subprog_kind k) const {
    return get_object_type() == obj_subprogram && get_subprog_kind() == k;
}

int Basic::isRight(type_kind k) const {
    return get_object_type() == obj_type && get_type_kind() == k;
}

int Basic::isObject() const {
    const object_type t = get_object_type();
    return t == obj_constant || t == obj_file || t == obj_signal || t == obj_variable;
}

int Basic::isProcedure() const {
    if (get_object_type() != obj_subprogram)
        return 0;
    const subprog_kind k = get_subprog_kind();
    return k == sub_procedure || k == sub_proc_body;
}

int Basic::isFunction() const {
    if (get_object_type() != obj_subprogram)
        return 0;
    const subprog_kind k = get_subprog_kind();
    return k == sub_function || k == sub_func_body;
}

int Basic::isConcStmt() const {
    return get_object_type() == obj_statement && isConcStmtKind(get_stmt_kind());
}

int Basic::isSequStmt() const {
    return get_object_type() == obj_statement && isSequStmtKind(get_stmt_kind());
}

int Basic::isAssociation() const {
    if (get_object_type() != obj_operator)
        return 0;
    const operator_kind k = get_operator_kind();
    return k == op_arrow || k == op_choice;
}

int Basic::isIndexConstraint() const { return isRight(op_range); }

int Basic::isRangeConstraint() const {
    if (isRight(op_to) || isRight(op_downto))
        return 1;
    if (!isRight(op_attribute))
        return 0;
    const attr_kind a = get_attr_kind();
    return a == attr_range || a == attr_reverse_range;
}

int Basic::isConstraint() const { return isRangeConstraint() || isIndexConstraint(); }

int Basic::isType() const {
    if (get_object_type() == obj_type)
        return 1;
    return isRight(op_attribute) && get_attr_kind() == attr_base;
}

// Objects, aliases, literals, enumeration literals, physical units, operators,
// operands and names answer 1; types, subprograms, units, statements, ranges,
// associations and the attribute names BASE, RANGE, REVERSE_RANGE answer 0.
int Basic::isExpression() const {
    if (isObject())
        return 1;
    const object_type t = get_object_type();
    if (t == obj_alias || t == obj_literal)
        return 1;
    if (isRight(type_element) || isRight(type_unit))
        return 1;
    if (isArithmeticalOperator() || isOperand())
        return 1;
    if (!isNameOperator())
        return 0;
    if (!isRight(op_attribute))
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
