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

#endif
