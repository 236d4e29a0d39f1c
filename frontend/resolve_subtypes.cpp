// Subtype indications: the resolution function, type mark and constraint of
// a declaration resolved and attached to it; static initial values of
// constants of unconstrained types; and the completion of access types
// whose designated type was declared incomplete.
#include "internal.h"

#include <unordered_set>
#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "scratch.h"

namespace {

bool isTypeNode(const Basic *node) { return node && node->isType(); }

bool isAccessType(const Basic *node) {
    return node && node->isRight(type_access);
}

const char *textOf(const char *text) { return text ? text : ""; }

}  // namespace

int resolve_subtype_indication(Basic *decl, SLList<castNode *> *items) {
    if (!decl || !items)
        return 0;
    ScratchList<castNode *> partList;
    std::vector<castNode *> &parts = *partList;
    parts.assign(items->begin(), items->end());
    ScratchList<Basic *> resolvedList;
    std::vector<Basic *> &resolved = *resolvedList;
    castNode *function = parts.size() > 0 ? parts[0] : nullptr;
    resolved.push_back(function ? function->resolve_name(nullptr) : nullptr);

    castNode *mark = parts.size() > 1 ? parts[1] : nullptr;
    if (mark && mark->get_name_kind() == nk_parenth) {
        for (Basic *node : mark->resolve_index_constraint(nullptr))
            resolved.push_back(node);
    } else if (mark) {
        Basic *type = mark->resolve_name(nullptr);
        resolved.push_back(type);
        if (type && !type->isType())
            errCtl.error(st_syntactic, "resolve_subtype_indication()",
                         "Symbol `%s' must denote a type or a subtype.", textOf(mark->get_name()));
        if (parts.size() > 2 && parts[2]) {
            Basic *hint = isTypeNode(type) && isScalarType(getBaseType(type)) ? type : nullptr;
            resolved.push_back(parts[2]->resolve(hint));
        }
    }

    // The program's variant: a declaration that is no subtype takes its
    // resolution function and constraint through a subtype of its own.
    if (resolverVariant.dummySubtypes && (resolved.front() || resolved.size() > 2) &&
        !decl->isRight(type_subtype)) {
        Basic *dummy = build_dummy_type();
        if (!dummy || !decl->set_type(dummy))
            return 0;
        decl = dummy;
    }
    if (resolved.front() && !decl->set_res_func(resolved.front()))
        return 0;
    if (resolved.size() <= 1)
        return 0;
    Basic *type = resolved[1];
    if (!isTypeNode(type) || !decl->set_type(type))
        return 0;
    for (size_t i = 2; i < resolved.size(); ++i)
        if (!decl->add_ranges(resolved[i]))
            return 0;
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
        if (!designated || !designated->isRight(obj_type) ||
            !designated->isRight(type_incomplete))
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
