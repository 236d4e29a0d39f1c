// Helper predicates of module prenna; they report no misuse.
#ifndef HOX_PRENNA_H
#define HOX_PRENNA_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// ---- Prefix types and list membership (prenna_names.cpp) ----
// The type kind of an expression's type, looking through subtypes; 0 when
// the expression has no type.
int getPrefixTypeKind(Basic *expr);
// 1 when the node itself is an element of the list.
int isObjectIn(const SLList<Basic *> &list, Basic *node);

// ---- Actual designators (prenna_associations.cpp) ----
// 1 when the actual designator of the actual part is a globally static name.
int isActualDesignator(Basic *actual);

#endif
