// Prefix types and list membership: the type kind behind an expression's
// subtypes, and whether a list holds a given node itself.
#include "eval/glossary.h"
#include "rules/prenna.h"
#include "rules/rules_shared.h"

int getPrefixTypeKind(Basic *expr) {
    Basic *type = getExprType(expr);
    for (int steps = 0; type && steps < kRuleChainLimit; ++steps) {
        if (!type->isRight(type_subtype))
            return type->get_type_kind();
        type = getExprType(typeLink(type));
    }
    return 0;
}

int isObjectIn(const SLList<Basic *> &list, Basic *node) { return list.contains(node) ? 1 : 0; }
