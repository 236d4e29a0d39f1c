// Qualified expressions T'(e), typed by their type mark with the operand
// resolved against it, and allocators (new T, new T(ranges), new T'(e)),
// typed by the expected access type.
#include "internal.h"

#include "eval/glossary.h"
#include "ir/fennick.h"

// The mark is resolved against the expected base and the operand against the mark's type. The
// expected type never reaches the operand directly, and the node's own object is filled in place.
Basic *castNode::resolve_qualified(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    Basic *q = object;
    castNode *mark = argument(0);
    castNode *operand = argument(1);
    if (!q || !mark || !operand)
        return nullptr;
    Basic *type = mark->resolve_name(expectedBase(expected));
    if (!type)
        return nullptr;
    q->set_type(type);
    Basic *value = operand->resolve(type);
    if (!value)
        return nullptr;
    q->set_expression(value);
    return q;
}

Basic *castNode::resolve_allocator(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    Basic *a = object;
    if (!a)
        return nullptr;
    Basic *base = expectedBase(expected);
    // For an access type, the mark or constraint must match the designated type; any other
    // expected base is used as it is.
    Basic *designated = base;
    if (base && base->isRight(type_access))
        designated = base->get_type();
    if (arguments.length() >= 2) {
        // resolve_qualified tests and sets the same visit mark, so without clearing the mark it
        // would return the object at once, unresolved.
        clear_visit();
        if (!resolve_qualified(designated))
            return nullptr;
        a->set_type(expected);
        return a;
    }
    castNode *indication = argument(0);
    if (!indication)
        return nullptr;
    if (indication->get_name_kind() == nk_parenth) {
        const SLList<Basic *> constraint = indication->resolve_index_constraint(nullptr);
        if (constraint.empty())
            return nullptr;
        if (designated && getBaseType(getExprType(constraint.front())) != designated)
            return nullptr;
        // The first constraint entry is checked against the designated type but is not added, so a
        // list of three entries adds two indexes.
        bool first = true;
        for (Basic *range : constraint) {
            if (!first)
                a->add_indexs(range);
            first = false;
        }
    } else {
        indication->resolve_name(designated);
    }
    a->set_type(expected);
    return a;
}
