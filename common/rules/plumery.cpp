// The synthesis-subset hook of module plumery. It accepts every alias and
// answers 0 for every other node without checking or reporting anything;
// the check pass ignores its answer.
#include "rules/plumery.h"

#include "rules/rules_shared.h"

int checkAlias(Basic * /*alias*/) { return 1; }

int checkPlumery(Basic *node) {
    if (!node) {
        ruleMisuse(st_silent, "checkPlumery()");
        return 1;
    }
    return node->isRight(obj_alias) ? checkAlias(node) : 0;
}
