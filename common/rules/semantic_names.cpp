// Name, prefix and uniqueness rules: a declaration is the only one of its
// name in its region (declarations of other units always count, those of its
// own unit only when made before it), with the overloading and completion
// cases of the language; what aliases, slices and subprogram designators may
// name; which prefixes names and use clauses may have.
#include "eval/glossary.h"
#include "ir/globals.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

// The first region from a declaration's scope outward.
Basic *enclosingRegion(Basic *scope) {
    Basic *node = scope;
    for (int steps = 0; node && steps < kRuleChainLimit; ++steps) {
        if (node->isRegion())
            return node;
        node = scopeLink(node);
    }
    return nullptr;
}

// Calls `visit` with each declaration that counts against `decl`, in search
// order: those of other units, and those of its own unit made no later than it.
template <class Visit>
void forEachKeptHomograph(Basic *decl, Basic *region, const char *name, Visit visit) {
    // The unit of a declaration is looked up only when its number alone
    // does not settle it (the declaration itself, most often, does); the
    // unit of `decl` only when some declaration needs it.
    Basic *unit = nullptr;
    bool unitKnown = false;
    for (Basic *found : region->search(name, 0)) {
        if (!found)
            continue;
        if (found->get_id_number() <= decl->get_id_number()) {
            visit(found);
            continue;
        }
        if (!unitKnown) {
            unit = getDesignUnit(scopeLink(decl));
            unitKnown = true;
        }
        if (getDesignUnit(scopeLink(found)) != unit)
            visit(found);
    }
}

// Whether a subprogram overloads an enumeration literal of `ownType` (VHDL-93
// levels): a literal is a function without parameters returning its type, so
// only such a function is its homograph.
bool overloadsLiteral(Basic *subprogram, Basic *ownType) {
    if (errCtl.spec == 0 || !subprogram->isRight(obj_subprogram))
        return false;
    if (subprogram->isProcedure() || !subprogram->gen_parameters().empty())
        return true;
    Basic *result = typeLink(subprogram);
    return !result || !isSameObject(getBaseType(result), getBaseType(ownType));
}

// Whether at most one of the kept declarations is not a literal of another
// enumeration type than `ownType`, the scope of `decl` (another overloads it),
// nor, for a literal, a subprogram that overloads it.
int literalUnique(Basic *decl, Basic *ownType, Basic *region, const char *name) {
    int count = 0;
    const bool literal = decl->isRight(type_element);
    forEachKeptHomograph(decl, region, name, [ownType, literal, &count](Basic *found) {
        Basic *scope = scopeLink(found);
        if (!(scope && scope->isRight(type_enum) && !isSameObject(scope, ownType)) &&
            !(literal && overloadsLiteral(found, ownType)))
            ++count;
    });
    return count <= 1 ? 1 : 0;
}

int subprogramNameAllowed(Basic *subprogram) {
    const char *name = subprogram->get_name();
    const bool symbol = name && name[0] == '"';
    if (subprogram->isProcedure())
        return symbol ? 0 : 1;
    return !symbol || operatorSymbolCode(name) != 0 ? 1 : 0;
}

int sliceAllowed(Basic *name) {
    Basic *type = getExprType(name);
    for (int steps = 0; type && steps < kRuleChainLimit; ++steps) {
        if (!type->isRight(type_access) && !type->isRight(type_subtype))
            break;
        type = typeLink(type);
    }
    if (!type)
        return 1;  // the type is not known
    if (!type->isRight(type_array))
        return 0;
    return type->gen_indexs().length() == 1 ? 1 : 0;
}

int nameAllowed(Basic *node, Basic *name) {
    RuleGuard guard;
    if (!guard || !name)
        return 1;
    switch (node->objectKind()) {
    case obj_operator:
        if (node->isRight(op_selected))
            return 1;
        return node->isRight(op_slice) ? sliceAllowed(name) : 0;
    case obj_alias:
        if (name->isObject() || name->isRight(obj_alias))
            return 1;
        if (errCtl.spec >= 1 && isAliasableNonObject(name))
            return 1;
        return name->isNameOperator() ? nameAllowed(node, name->get_prefix()) : 0;
    case obj_subprogram:
        return subprogramNameAllowed(node);
    default:
        return 0;
    }
}

}  // namespace

bool isAliasableNonObject(Basic *name) {
    if (!name)
        return false;
    switch (name->objectKind()) {
    case obj_type:
    case obj_subprogram:
    case obj_component:
    case obj_attribute:
    case obj_package:
    case obj_group_temp:
    case obj_group:
        return true;
    default:
        return false;
    }
}

int isNameUnique(Basic *decl, const char *name) {
    if (!name)
        return 1;
    Basic *scope = decl ? scopeLink(decl) : nullptr;
    if (!scope) {
        ruleMisuse(st_silent, "isNameUnique()");
        return 1;
    }
    Basic *region = enclosingRegion(scope);
    if (!region)
        return 1;
    switch (decl->objectKind()) {
    case obj_constant: {
        int deferred = 0, others = 0;
        forEachKeptHomograph(decl, region, name, [&deferred, &others](Basic *found) {
            if (found->isRight(obj_constant) && !found->get_expression())
                ++deferred;
            else
                ++others;
        });
        return deferred <= 1 && others <= 1 ? 1 : 0;
    }
    case obj_subprogram: {
        bool overloads = true;
        forEachKeptHomograph(decl, region, name, [decl, &overloads](Basic *found) {
            if (!found->isRight(obj_subprogram) && !found->isRight(type_element))
                overloads = false;
            // A literal declared before it is a homograph of a function
            // without parameters that returns the literal's type.
            if (found->isRight(type_element) && errCtl.spec != 0 &&
                !overloadsLiteral(decl, scopeLink(found)))
                overloads = false;
        });
        return overloads ? 1 : 0;
    }
    case obj_type: {
        if (decl->isRight(type_element) || decl->isRight(type_unit))
            return literalUnique(decl, scope, region, name);
        int count = 0;
        forEachKeptHomograph(decl, region, name, [&count](Basic *found) {
            if (!found->isRight(type_incomplete))
                ++count;
        });
        return count <= 1 ? 1 : 0;
    }
    default: {
        int count = 0;
        forEachKeptHomograph(decl, region, name, [&count](Basic *) { ++count; });
        return count <= 1 ? 1 : 0;
    }
    }
}

int isNameAllowed(Basic *node, Basic *name) {
    if (!name)
        return 1;
    if (!node || (!node->hasName() && !node->isNameOperator())) {
        ruleMisuse(st_silent, "isNameAllowed()");
        return 1;
    }
    return nameAllowed(node, name);
}

int isPrefixAllowed(Basic *node, Basic *prefix) {
    if (!prefix || !node)
        return 1;
    if (node->isNameOperator()) {
        if (prefix->isObject() && prefix->get_mode_kind() == mode_out) {
            Basic *type = getExprType(prefix);
            return type && type->isRight(type_access) ? 0 : 1;
        }
        return 1;
    }
    if (!node->isRight(obj_use))
        return 0;
    if (!prefix->isRight(op_selected) || prefix->get_suffix())
        return 1;
    Basic *named = prefix->get_prefix();
    if (named && named->isRight(op_selected))
        named = named->get_suffix();
    if (!named)
        return 1;
    return named->isRight(obj_package) || named->isRight(obj_library) ? 1 : 0;
}
