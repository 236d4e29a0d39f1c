// Resolution of parse nodes: the central dispatch on the node's kind, the
// name dispatchers and the choice of one declaration for a simple name by a
// type filter and a subprogram-region filter (exactly one must survive).
// Every level of resolution passes a stack-depth guard.
#include "internal.h"

#include <sys/resource.h>

#include "eval/glossary.h"
#include "ir/fennick.h"

namespace {

// Stack bytes that nested resolution may use: three quarters of the stack
// limit (the rest serves the callers), at most 256 MB; 6 MB when the limit
// is unknown.
long stackBudget() {
    struct rlimit limit;
    long budget = 6L << 20;
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        budget = static_cast<long>(limit.rlim_cur / 4 * 3);
    if (budget > (256L << 20))
        budget = 256L << 20;
    return budget;
}

const char *base = nullptr;
int depth = 0;
bool reported = false;
long budget = 0;  // found when the first tree starts

const char *textOf(const char *name) { return name ? name : ""; }

}  // namespace

ResolveDepth::ResolveDepth() {
    char here;
    if (depth++ == 0) {
        base = &here;
        reported = false;
        if (budget == 0)
            budget = stackBudget();
    }
    const long used = base > &here ? static_cast<long>(base - &here)
                                   : static_cast<long>(&here - base);
    ok_ = used < budget;
    if (!ok_ && !reported) {
        reported = true;
        errCtl.error(st_syntactic, "castNode::resolve()", "Expression is nested too deeply.");
    }
}

ResolveDepth::~ResolveDepth() { --depth; }

PrefixScope::PrefixScope(Basic *prefix) {
    prefixStack.push(curPrefix);
    curPrefix = prefix;
}

PrefixScope::~PrefixScope() { curPrefix = prefixStack.pop(); }

Basic *castNode::resolve(Basic *expected) {
    ResolveDepth guard;
    if (!guard)
        return nullptr;
    return resolve_dispatch(expected);
}

Basic *castNode::resolve_dispatch(Basic *expected) {
    switch (kind) {
    case nk_literal:
        return resolve_literal(expected);
    case nk_object: {
        Basic *op = object;
        if (op && op->isArithmeticalOperator())
            return resolve_arithmetic(expected);
        switch (op && op->isRight(obj_operator) ? op->get_operator_kind() : op_invalid) {
        case op_aggregate: return resolve_aggregate(expected);
        case op_qualified: return resolve_qualified(expected);
        case op_allocator: return resolve_allocator(expected);
        case op_physical: return resolve_physical_literal(expected);
        case op_arrow: return resolve_arrow(expected);
        case op_range: return resolve_discrete_range();
        case op_to:
        case op_downto: return resolve_range(expected);
        default:
            errCtl.error(st_syntactic, "castNode::resolve()", "This is illegal as an expression.");
            return nullptr;
        }
    }
    case nk_simple:
    case nk_selected:
    case nk_attribute:
    case nk_parenth:
        break;
    }
    Basic *p = resolve_prefix(expected);
    if (!p)
        return nullptr;
    // One question of the object kind settles the usual name, neither unit nor function.
    const object_type what = p->get_object_type();
    if (what == obj_type && p->get_type_kind() == type_unit) {
        // A unit name alone stands for one unit.
        Basic *one = curDesign->create_literal(errCtl.line, "1");
        Basic *physical = curDesign->create_operator(errCtl.line, op_physical, attr_invalid);
        if (!one || !physical)
            return nullptr;
        one->set_type(standardDeclaration("integer"));
        physical->set_literal(one);
        physical->set_base_unit(p);
        set_object(physical);
        return physical;
    }
    if (what == obj_subprogram && p->isFunction()) {
        Basic *call = build_function_call(p);
        set_object(call);
        return call;
    }
    return p;
}

Basic *castNode::resolve(const char *typeName) {
    Basic *type = standardDeclaration(typeName);
    return type ? resolve(type) : nullptr;
}

Basic *castNode::resolve_prefix(Basic *expected) {
    switch (kind) {
    case nk_simple: return resolve_simple_name(expected);
    case nk_selected: return resolve_selected_name(expected);
    case nk_attribute: return resolve_attribute_name(expected);
    case nk_parenth: return resolve_parenth_name(expected);
    default:
        errCtl.error(st_syntactic, "castNode::resolve_prefix()", "Illegal as a prefix.");
        return nullptr;
    }
}

Basic *castNode::resolve_name(Basic *expected) {
    switch (kind) {
    case nk_simple: return resolve_simple_name(expected);
    case nk_selected: return resolve_expanded_name(expected);
    default:
        errCtl.error(st_syntactic, "castNode::resolve_name()", "Illegal as a name.");
        return nullptr;
    }
}

namespace {

// The complete declaration of an incomplete type, found in its own region;
// the incomplete type itself when the region holds none.
Basic *completeType(Basic *type) {
    if (!type || !type->isRight(type_incomplete))
        return type;
    Basic *region = type->hasScope() ? type->get_scope() : nullptr;
    if (!region || !type->get_name())
        return type;
    for (Basic *found : region->search(type->get_name(), 0))
        if (found && found->isRight(obj_type) && !found->isRight(type_incomplete))
            return found;
    return type;
}

// Whether the candidate at `at`, of the item types `types`, passes the type
// filter of the expected base type `base`: the same base type, or while a
// type conversion is resolved, a type of the same kind.
bool ofType(Basic *const *types, size_t at, Basic *base) {
    Basic *ct = types[2 * at];
    return (ct && types[2 * at + 1] == base) ||
           (typeConvFlag && ct && ct->isRight(obj_type) && base->isRight(obj_type) &&
            ct->get_type_kind() == base->get_type_kind());
}

}  // namespace

Basic *castNode::resolve_retyped(Basic *expected) {
    // With one candidate, the untyped resolution chose it after the
    // subprogram-region rule, which does not look at types; typed, it is
    // chosen again exactly when it passes the type filter. A signal or
    // variable resolves to itself (no call or unit literal is built).
    const std::vector<Basic *> &all = symbols();
    Basic *base = completeType(expectedBase(expected));
    const object_type what = object ? object->get_object_type() : obj_invalid;
    if (kind != nk_simple || all.size() != 1 || all.front() != object || !base ||
        (what != obj_signal && what != obj_variable) || !ofType(symbolList->item_types(), 0, base))
        return resolve(expected);
    if (resolverVariant.nameResolved)
        resolverVariant.nameResolved(object);
    return object;
}

Basic *castNode::resolve_simple_name(Basic *expected) {
    Basic *base = expected ? completeType(expectedBase(expected)) : nullptr;
    if (!has_symbols())
        examine_simple_name(0);
    const std::vector<Basic *> &all = symbols();
    // Without an expected type every candidate is typed: types are not needed.
    Basic *const *types = base && !all.empty() ? symbolList->item_types() : nullptr;

    // The candidates of the expected type, and among them those that the
    // subprogram-region rule lets stay: counted, the first one kept.
    size_t typed = 0;
    size_t stayed = 0;
    Basic *chosen = nullptr;
    for (size_t at = 0; at < all.size(); ++at) {
        Basic *candidate = all[at];
        if (base && !ofType(types, at, base))
            continue;
        ++typed;
        const object_type what = candidate->get_object_type();
        const bool object = what == obj_signal || what == obj_variable;
        if (!object || scopeFlag || isWithinFunction(candidate, curScope))
            if (stayed++ == 0)
                chosen = candidate;
    }

    if (stayed == 0 && name && name[0] == '"') {
        // A string literal that the grammar could not tell from an operator symbol.
        if (object)
            return object;
        set_object(curDesign->create_literal(errCtl.line, name));
        return object ? resolve_literal(expected) : nullptr;
    }
    const char *where = "castNode::resolve_simple_name()";
    if (all.empty())
        errCtl.error(st_syntactic, where, "Use symbol `%s' without declaration.", textOf(name));
    else if (typed == 0)
        errCtl.error(st_syntactic, where, "Name `%s' is not of the requried type.", textOf(name));
    else if (stayed == 0)
        errCtl.error(st_syntactic, where,
                     "A signal or variable `%s' was not declared within subprogram region.",
                     textOf(name));
    else if (stayed > 1)
        errCtl.error(st_syntactic, where, "Ambiguous overloading of `%s' symbol.", textOf(name));
    else {
        set_object(chosen);
        if (resolverVariant.nameResolved)
            resolverVariant.nameResolved(object);
        return object;
    }
    return nullptr;
}
