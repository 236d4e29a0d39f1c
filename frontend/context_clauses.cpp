// Use clauses and inherited contexts: a use node is a chain of selected-name
// operators over the declarations its names denote; a secondary unit takes
// the library and use clauses of its primary unit.
#include "action_support.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "parse_state.h"

namespace {

// The node a name denotes after the node before it in a use clause.
Basic *nextComponent(Basic *last, const char *name) {
    // With no earlier component the first name is searched in the current scope (argument 1, where
    // later components use 0), and the first match wins. A missing scope answers null, which the
    // caller reports as an undeclared name.
    if (!last) {
        SLList<Basic *> found = curScope ? curScope->search(name, 1) : SLList<Basic *>();
        return found.empty() ? nullptr : found.front();
    }
    // After a library, the name is taken as a primary unit of that library, looked up with an
    // empty secondary name. The unit must load before its top node is answered, and a unit that
    // fails to load counts as not found.
    if (last->isRight(obj_library)) {
        Lib *lib = gLib().open(last->get_name());
        Design *unit = lib ? lib->search(name, "") : nullptr;
        if (!unit || !unit->load(0))
            return nullptr;
        return unit->get_top();
    }
    // Any other component is searched inside the node before it. When specFlag is zero, implicit
    // FILE_OPEN and FILE_CLOSE are removed from the matches before the first one is taken.
    SLList<Basic *> found = last->search(name, 0);
    hideFileOperations93(found);
    return found.empty() ? nullptr : found.front();
}

// The components of a use node in written order (null for ALL).
SLList<Basic *> components(Basic *use) {
    // Selected-name operators are stored nested to the left, so suffixes are prepended while the
    // walk goes down the prefixes. For example, A.B.C stored as sel(sel(A,B),C) gives [A,B,C]. The
    // guard stops after 1000 operators.
    SLList<Basic *> parts;
    Basic *name = use ? use->get_ext_ref() : nullptr;
    int guard = 0;
    while (name && name->isRight(obj_operator) && name->isRight(op_selected) && guard++ < 1000) {
        parts.prepend(name->get_suffix());
        name = name->get_prefix();
    }
    // The innermost prefix, the first name, goes in front. It is null only when the use node has
    // no reference.
    parts.prepend(name);
    return parts;
}

}  // namespace

// The first pass resolves every name before any node is made, so an unknown name reports an error
// and creates nothing. Null names resolve nothing there.
Basic *buildUseClause(SLList<char *> *names) {
    if (!names || !curDesign)
        return nullptr;
    SLList<Basic *> resolved;
    Basic *last = nullptr;
    for (char *name : *names) {
        if (!name)
            continue;
        Basic *found = nextComponent(last, name);
        if (!found) {
            errCtl.error(st_syntactic, "buildUseClause()", "Use symbol `%s' without declaration.",
                         name);
            return nullptr;
        }
        resolved.append(found);
        last = found;
    }
    Basic *use = curDesign->create_use(errCtl.line);
    if (!use)
        return nullptr;
    bool first = true;
    for (char *name : *names) {
        (void)name;
        // A null name such as a trailing ALL finds resolved already empty on its turn. It leaves
        // its selected operator without a suffix: [L, P, null] builds sel(sel(L,P), no suffix).
        Basic *o = resolved.empty() ? nullptr : resolved.remove_front();
        if (first) {
            use->set_ext_ref(o);
            first = false;
            continue;
        }
        Basic *selected = curDesign->create_operator(errCtl.line, op_selected, attr_invalid);
        if (!selected)
            return nullptr;
        // Each new operator takes the chain built so far as its prefix, which keeps the left
        // nesting that components() undoes.
        selected->set_prefix(use->get_ext_ref());
        if (o)
            selected->set_suffix(o);
        use->set_ext_ref(selected);
    }
    return use;
}

// Components and names must agree in count and, pairwise, in name as sameName compares them. A
// null component matches any name, but a named component never matches a null name.
int isInclude(Basic *use, SLList<char *> *names) {
    if (!use || !names)
        return 0;
    SLList<Basic *> parts = components(use);
    if (parts.length() != names->length())
        return 0;
    auto name = names->begin();
    for (Basic *part : parts) {
        if (part && (!*name || !sameName(part->get_name(), *name)))
            return 0;
        ++name;
    }
    return 1;
}

// The unit's own library clauses are taken off and put back last. Inherited clauses come first, as
// fresh copies made in the current design. Libraries are compared by the Lib each name opens, so a
// clause already naming the same library is not copied.
Basic *exportLibrary(Basic *context, Basic *primaryTop) {
    if (!context)
        return context;
    SLList<Basic *> own = context->gen_libraries();
    for (Basic *clause : own)
        context->sub_libraries(clause);
    Basic *pc = primaryTop ? primaryTop->get_context() : nullptr;
    if (pc) {
        gLib libs;
        for (Basic *p : pc->gen_libraries()) {
            Lib *lib = libs.open(p->get_name());
            bool named = false;
            for (Basic *clause : own)
                named = named || libs.open(clause->get_name()) == lib;
            if (named)
                continue;
            if (Basic *copy = curDesign->create_library(errCtl.line, p->get_name()))
                context->add_libraries(copy);
        }
    }
    for (Basic *clause : own)
        context->add_libraries(clause);
    return context;
}

// Each use clause of the primary unit is rebuilt from its names in the current design unless an
// equal clause is already present. A clause whose names no longer resolve in the current scope is
// dropped, because buildUseClause answers null.
Basic *exportUseClause(Basic *context, Basic *primaryTop) {
    Basic *pc = primaryTop ? primaryTop->get_context() : nullptr;
    if (!context || !pc)
        return context;
    for (Basic *u : pc->gen_uses()) {
        SLList<char *> names;
        for (Basic *part : components(u))
            names.append(part ? const_cast<char *>(part->get_name()) : nullptr);
        bool included = false;
        for (Basic *mine : context->gen_uses())
            included = included || isInclude(mine, &names);
        if (included)
            continue;
        if (Basic *use = buildUseClause(&names))
            context->add_uses(use);
    }
    return context;
}
