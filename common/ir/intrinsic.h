// Kind enumerations of the intermediate form and their name tables.
#ifndef HOX_INTRINSIC_H
#define HOX_INTRINSIC_H

#define KIND_BEGIN(type, table) enum type : int {
#define KIND(type, name, code, text) name = code,
#define KIND_END(type, table) };
#define KIND_END_MARK(type, table, mark) };
#include "ir/kinds.def"
#undef KIND_BEGIN
#undef KIND
#undef KIND_END
#undef KIND_END_MARK

// Name tables, indexed by code; attrKind and operatorKind end with "$".
// <table>Size counts the entries, end mark included.
#define KIND_BEGIN(type, table) constexpr int table##Size = 0
#define KIND(type, name, code, text) +1
#define KIND_END(type, table) ; extern const char *const table[table##Size];
#define KIND_END_MARK(type, table, mark) +1; extern const char *const table[table##Size];
#include "ir/kinds.def"
#undef KIND_BEGIN
#undef KIND
#undef KIND_END
#undef KIND_END_MARK

// Code classes of the operator kinds: the arithmetical operators 1-30 split
// into logical, relational, shift, adding, sign, multiplying and miscellaneous.
constexpr bool isLogicalKind(operator_kind k) { return k >= op_and && k <= op_xor; }
constexpr bool isRelationalKind(operator_kind k) { return k >= op_eq && k <= op_ge; }
constexpr bool isShiftKind(operator_kind k) { return k >= op_sll && k <= op_ror; }
constexpr bool isAddingKind(operator_kind k) { return k >= op_add && k <= op_concat; }
constexpr bool isSignKind(operator_kind k) { return k == op_plus || k == op_minus; }
constexpr bool isMultiplyingKind(operator_kind k) { return k >= op_mul && k <= op_rem; }
constexpr bool isMiscellaneousKind(operator_kind k) { return k >= op_pow && k <= op_not; }
// Operators written with one operand: the signs, abs and not.
constexpr bool isUnaryKind(operator_kind k) { return isSignKind(k) || k == op_abs || k == op_not; }

// The object kinds of the four object classes.
constexpr bool isObjectKind(object_type t) {
    return t == obj_constant || t == obj_file || t == obj_signal || t == obj_variable;
}

// Code classes of the statement kinds; 25 (waveform element) is neither.
constexpr bool isConcStmtKind(stmt_kind k) {
    return (k >= stmt_block && k <= stmt_generate) || k == stmt_cond_wave || k == stmt_sel_wave;
}
constexpr bool isSequStmtKind(stmt_kind k) {
    return (k >= stmt_wait && k <= stmt_null) || k == stmt_if_alt || k == stmt_case_alt;
}

#endif
