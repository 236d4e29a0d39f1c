// Subtype indications: the resolution function, type mark and constraint of
// a declaration resolved and attached to it; static initial values of
// constants of unconstrained types; and the completion of access types
// whose designated type was declared incomplete.
#include "internal.h"

#include <unordered_set>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"

namespace {

bool isTypeNode(const Basic *node) { return node && node->isType(); }

bool isAccessType(const Basic *node) { return node && node->isRight(type_access); }

const char *textOf(const char *text) { return text ? text : ""; }

// The item at a position (0 first) of a subtype indication, null past the end.
castNode *itemAt(const SLList<castNode *> &items, int position) {
    for (castNode *item : items)
        if (position-- == 0)
            return item;
    return nullptr;
}

}  // namespace

int resolve_subtype_indication(Basic *decl, SLList<castNode *> *items) {
    if (!decl || !items)
        return 0;
    castNode *function = itemAt(*items, 0);
    Basic *resolution = function ? function->resolve_name(nullptr) : nullptr;

    // The type mark and the constraints that follow it, as resolved (null
    // where one failed): an index constraint answers them all in one list.
    SLList<Basic *> constrained;
    Basic *single[2] = {nullptr, nullptr};
    int singles = 0;
    castNode *mark = itemAt(*items, 1);
    if (mark && mark->get_name_kind() == nk_parenth) {
        constrained = mark->resolve_index_constraint(nullptr);
    } else if (mark) {
        Basic *type = mark->resolve_name(nullptr);
        single[singles++] = type;
        if (type && !type->isType())
            errCtl.error(st_syntactic, "resolve_subtype_indication()",
                         "Symbol `%s' must denote a type or a subtype.", textOf(mark->get_name()));
        if (castNode *constraint = itemAt(*items, 2)) {
            Basic *hint = isTypeNode(type) && isScalarType(getBaseType(type)) ? type : nullptr;
            single[singles++] = constraint->resolve(hint);
        }
    }
    const int count = singles + constrained.length();

    // The program's variant: a declaration that is no subtype takes its
    // resolution function and constraint through a subtype of its own.
    if (resolverVariant.dummySubtypes && (resolution || count > 1) &&
        !decl->isRight(type_subtype)) {
        Basic *dummy = build_dummy_type();
        if (!dummy || !decl->set_type(dummy))
            return 0;
        decl = dummy;
    }
    if (resolution && !decl->set_res_func(resolution))
        return 0;
    if (count == 0)
        return 0;
    Basic *type = singles ? single[0] : constrained.front();
    if (!isTypeNode(type) || !decl->set_type(type))
        return 0;
    if (singles > 1 && !decl->add_ranges(single[1]))
        return 0;
    bool first = true;
    for (Basic *range : constrained) {
        if (!first && !decl->add_ranges(range))
            return 0;
        first = false;
    }
    return 1;
}

int resolve_constant_constraint(Basic *constant) {
    if (!constant || !constant->isRight(obj_constant))
        return 0;
    Basic *type = constant->get_type();
    if (!type || !isUnconstrainedType(type))
        return 1;
    Basic *value = constant->get_expression();
    if (!value)
        return 1;
    return getExprValue(value) ? 1 : 0;
}

// Access types that designate access types are followed to the last one.
// A cycle of them (legal through incomplete declarations: type c; type l is
// access c; type c is access l;) has nothing left to complete: it ends when
// a type comes round again, with 1 and no report.
int resolve_access_type(Basic *access) {
    std::unordered_set<Basic *> visited;
    Basic *a = access;
    while (a) {
        if (!visited.insert(a).second)
            return 1;
        Basic *designated = a->get_type();
        if (isAccessType(designated)) {
            a = designated;
            continue;
        }
        if (!designated || !designated->isRight(type_incomplete))
            return 1;
        Basic *region = designated->hasScope() ? designated->get_scope() : nullptr;
        const char *name = designated->get_name();
        if (!region || !name)
            return 0;
        const SLList<Basic *> found = region->search(name, 0);
        if (found.empty())
            return 0;
        return a->set_type(*found.begin());
    }
    return 0;
}
