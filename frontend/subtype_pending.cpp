// The simple form of subtype indication resolution that declarations use
// until the full resolver (index constraints, resolution-function checks,
// static constant values) is written: a type mark, an optional resolution
// function and an optional range constraint. The constant check answers 1.
#include <vector>

#include "action_support.h"
#include "cast_node.h"
#include "internal.h"
#include "ir/fennick.h"

int resolve_subtype_indication(Basic *node, SLList<castNode *> *indication) {
    if (!node || !indication)
        return 0;
    std::vector<castNode *> parts(indication->begin(), indication->end());
    parts.resize(3, nullptr);
    castNode *function = parts[0];
    castNode *mark = parts[1];
    castNode *constraint = parts[2];
    if (!mark)
        return 0;
    int ok = 1;
    if (function) {
        Basic *resolved = function->resolve_name(nullptr);
        if (resolved)
            node->set_res_func(resolved);
        else
            ok = 0;
    }
    Basic *type = mark->resolve_name(nullptr);
    if (!type)
        return 0;
    if (!type->isRight(obj_type)) {
        errCtl.error(st_syntactic, "resolve_subtype_indication()",
                     "Symbol `%s' must denote a type or a subtype.",
                     mark->get_name() ? mark->get_name() : "");
        return 0;
    }
    if (!node->set_type(type))
        return 0;
    if (constraint) {
        // A constraint of a form not resolved yet fails without a report and
        // leaves the indication unconstrained.
        const int before = errCtl.count;
        Basic *range = constraint->resolve(expectedBase(type));
        if (range ? !node->add_ranges(range) : errCtl.count > before)
            ok = 0;
    }
    return ok;
}

int resolve_constant_constraint(Basic *) { return 1; }
