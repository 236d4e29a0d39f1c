// Name tables of the kind enumerations, generated from the same list as the
// enumerations so that codes and texts cannot drift apart.
#include "ir/intrinsic.h"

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
