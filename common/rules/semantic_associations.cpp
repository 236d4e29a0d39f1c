// Association rules of module semantic: every formal of a generic, port or
// parameter list associated fully and exactly once (counted on element
// trees), the class and mode of an actual against its formal, formal parts
// that name interface objects, array lengths of an association and static
// actuals. Misuse is a silent report, after which the rule holds.
#include <cctype>
#include <memory>

#include "eval/glossary.h"
#include "ir/ambrel.h"
#include "ir/globals.h"
#include "rules/dorvik.h"
#include "rules/quenby.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

template <class Mixin, SLList<Basic *> (Mixin::*List)()>
SLList<Basic *> listOf(Basic *node) {
    if (auto *owner = dynamic_cast<Mixin *>(node))
        return (owner->*List)();
    return {};
}

SLList<Basic *> genericsOf(Basic *n) { return listOf<_generics, &_generics::gen_generics>(n); }
SLList<Basic *> portsOf(Basic *n) { return listOf<_ports, &_ports::gen_ports>(n); }
SLList<Basic *> parametersOf(Basic *n) { return listOf<_parameters, &_parameters::gen_parameters>(n); }
SLList<Basic *> genericMapOf(Basic *n) {
    return listOf<_generic_maps, &_generic_maps::gen_generic_maps>(n);
}
SLList<Basic *> portMapOf(Basic *n) { return listOf<_port_maps, &_port_maps::gen_port_maps>(n); }
SLList<Basic *> parameterMapOf(Basic *n) {
    return listOf<_parameter_maps, &_parameter_maps::gen_parameter_maps>(n);
}

// The entity of an architecture body or configuration; other nodes as given.
Basic *entityOf(Basic *unit) {
    if (unit && (unit->isRight(obj_arch_body) || unit->isRight(obj_configuration))) {
        auto *owner = dynamic_cast<_entity *>(unit);
        return owner ? owner->get_entity() : nullptr;
    }
    return unit;
}

// The formal object of a formal part: the formal designator with its name
// operators taken off (P.X(3) gives P).
Basic *formalObject(Basic *formalPart) {
    Basic *node = getFormalDesignator(formalPart);
    for (int steps = 0; node && node->isNameOperator(); ++steps) {
        if (steps >= kRuleChainLimit)
            return nullptr;
        node = node->get_prefix();
    }
    return node;
}

mode_kind modeOf(const Basic *node) {
    return node && node->isObject() ? node->get_mode_kind() : mode_invalid;
}

bool isGuardName(const char *name) {
    static const char guard[] = "GUARD";
    if (!name)
        return false;
    for (int i = 0; guard[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != guard[i])
            return false;
    return name[5] == '\0';
}

// A formal whose tree verdict is "not associated": an in formal needs a
// default; the others may stay open as ports (of a component, of an entity
// instantiated directly or bound, of a block), never as parameters.
bool mayStayOpen(Basic *formal) {
    if (modeOf(formal) == mode_in)
        return formal->get_expression() != nullptr;
    if (!formal->hasScope())
        return true;
    Basic *scope = formal->get_scope();
    return scope && (scope->isRight(obj_component) || scope->isRight(obj_entity) || scope->isRight(stmt_block));
}

// A formal of a constrained array subtype, or a constrained subelement of
// one: it gives an others choice of its actual the bounds to cover.
bool boundsOthers(Basic *formalPart) {
    Basic *formal = getFormalDesignator(formalPart);
    return formal && isBoundRange(getExprRange(formal));
}

const char *const kFullAssociation =
    "Each element of the value defined by an aggregate must be represented once and only once in the aggregate.";

// A port of mode in of a component, entity or block: a signal with a mode
// whose scope is no subprogram.
bool isInPort(Basic *object) {
    if (!object || !object->isRight(obj_signal) || modeOf(object) != mode_in)
        return false;
    Basic *scope = scopeLink(object);
    return !scope || !scope->isRight(obj_subprogram);
}

// What isStaticExpr leaves to its callers in a globally static expression:
// the prefixes of indexed and slice names, which must name no object, and
// the type mark of a qualified expression, which must denote a constrained
// subtype.
bool hasNonStaticPart(Basic *expr) {
    RuleGuard guard;
    if (!expr || !guard)
        return false;
    switch (expr->objectKind()) {
    case obj_signal:
    case obj_variable:
    case obj_file: return true;
    case obj_alias: return hasNonStaticPart(expr->get_aliased_object());
    case obj_operator: break;
    default: return false;
    }
    auto anyOf = [](const SLList<Basic *> &parts) {
        for (Basic *part : parts)
            if (hasNonStaticPart(part))
                return true;
        return false;
    };
    switch (expr->get_operator_kind()) {
    case op_indexed: return hasNonStaticPart(expr->get_prefix()) || anyOf(expr->gen_indexs());
    case op_slice:
    case op_selected: return hasNonStaticPart(expr->get_prefix());
    case op_qualified: {
        Basic *mark = expr->get_type();
        return (mark && isUnconstrainedType(mark)) || hasNonStaticPart(expr->get_expression());
    }
    case op_type_conv: return hasNonStaticPart(expr->get_expression());
    case op_func_call:
        for (Basic *map : expr->gen_parameter_maps())
            if (hasNonStaticPart(map && map->isRight(op_arrow) ? map->get_actual() : map))
                return true;
        return false;
    case op_aggregate:
        for (Basic *element : expr->gen_elements())
            if (hasNonStaticPart(element && element->isRight(op_choice) ? element->get_expression() : element))
                return true;
        return false;
    default:
        if (!expr->isArithmeticalOperator())
            return false;
        return (expr->isBinaryOperator() && hasNonStaticPart(expr->get_left())) ||
               hasNonStaticPart(expr->get_right());
    }
}

}  // namespace

int isStaticPortActual(Basic *formal, Basic *actual) {
    if (!actual || !actual->isExpression() || !isInPort(formalObject(formal)))
        return 0;
    return isStaticExpr(actual, 1) && !hasNonStaticPart(actual) ? 1 : 0;
}

namespace {

// Every formal associated at most once, and exactly once unless it may stay
// open; `openAllowed` lets every formal stay open.
int associatedOnce(const SLList<Basic *> &associations, const SLList<Basic *> &formals,
                   bool openAllowed) {
    if (formals.empty())
        return 1;
    SLList<entry *> trees;
    for (Basic *formal : formals)
        if (entry *tree = build_tree(formal))
            trees.append(tree);
    for (Basic *association : associations) {
        if (!association || !association->isRight(op_arrow))
            continue;
        Basic *formal = getFormalDesignator(association->get_formal());
        Basic *actual = getActualDesignator(association->get_actual());
        if (!formal || !actual)
            continue;
        if (entry *found = lookup(formal, &trees, 0, 1))
            ++found->count;
    }
    int answer = 1;
    for (entry *tree : trees) {
        const int verdict = verify_tree(tree);
        if (verdict > 1 || (verdict == 0 && !openAllowed && !mayStayOpen(tree->node))) {
            answer = 0;
            break;
        }
    }
    release_trees(trees);
    return answer;
}

}  // namespace

int isAssociationAllowed(const SLList<Basic *> &associations, const SLList<Basic *> &formals) {
    return associatedOnce(associations, formals, false);
}

int isAssociationAllowed(Basic *node) {
    if (!node)
        return 1;
    switch (node->objectKind()) {
    case obj_comp_conf:
    case obj_conf_spec: {
        Basic *aspect = node->get_entity_aspect();
        if (!aspect)
            return 1;
        Basic *entity = aspect->isRight(obj_entity) ? aspect : entityOf(aspect);
        // In VHDL-93 a formal that a binding leaves without a value is an
        // elaboration matter: the entity may change before elaboration.
        const bool openAllowed = errCtl.spec != 0;
        const SLList<Basic *> generics = genericMapOf(node);
        if (!generics.empty() && !associatedOnce(generics, genericsOf(entity), openAllowed))
            return 0;
        const SLList<Basic *> ports = portMapOf(node);
        return ports.empty() ? 1 : associatedOnce(ports, portsOf(entity), openAllowed);
    }
    case obj_statement:
        switch (node->get_stmt_kind()) {
        case stmt_block:
            if (!isAssociationAllowed(genericMapOf(node), genericsOf(node)))
                return 0;
            return isAssociationAllowed(portMapOf(node), portsOf(node));
        case stmt_conc_proc_call:
        case stmt_proc_call: {
            Basic *procedure = node->get_procedure();
            return procedure ? isAssociationAllowed(parameterMapOf(node), parametersOf(procedure)) : 1;
        }
        case stmt_comp_inst: {
            Basic *unit = entityOf(node->get_component());
            if (!node->get_component())
                return 1;
            if (!isAssociationAllowed(genericMapOf(node), genericsOf(unit)))
                return 0;
            return isAssociationAllowed(portMapOf(node), portsOf(unit));
        }
        default: break;
        }
        break;
    case obj_operator:
        if (node->isRight(op_func_call)) {
            Basic *function = node->get_function();
            if (!function)
                return 1;
            const SLList<Basic *> associations = parameterMapOf(node);
            if (!isAssociationAllowed(associations, parametersOf(function)))
                return 0;
            for (Basic *association : associations) {
                if (!association || !association->isRight(op_arrow))
                    continue;
                Basic *actual = association->get_actual();
                if (!actual || !actual->isRight(op_aggregate))
                    continue;
                if (isOthersUsedUnconstrained(actual) && boundsOthers(association->get_formal()))
                    continue;
                Basic *type = actual->get_type();
                Basic *base = type ? getBaseType(type) : nullptr;
                if (base && base->isRight(type_array) && !checkStronglyArrayFullAssociation(actual)) {
                    errCtl.error(st_semantic, "7.3.2.0_FullAssociation", "%s", kFullAssociation);
                    return 1;
                }
            }
            return 1;
        }
        break;
    default: break;
    }
    ruleMisuse(st_silent, "isAssociationAllowed()");
    return 1;
}

int isAssociationAllowed(Basic *formal, Basic *actual) {
    if (!actual)
        return 1;
    Basic *object = formalObject(formal);
    Basic *designator = getActualDesignator(actual);
    if (!object || !designator)
        return 1;
    if (object->isRight(obj_signal) && object->get_mode_kind() != mode_null) {
        Basic *scope = scopeLink(object);
        if (scope && scope->isRight(obj_subprogram))
            return isStaticName(designator, 1) ? 1 : 0;
    }
    return 1;
}

int isAssociationClass(Basic *formal, Basic *actual) {
    if (!actual)
        return 1;
    Basic *object = formalObject(formal);
    Basic *designator = getActualDesignator(actual);
    if (!object || !designator)
        return 1;
    switch (object->objectKind()) {
    case obj_constant: return designator->isExpression() ? 1 : 0;
    case obj_signal: return isClassSignal(designator) ? 1 : 0;
    case obj_variable: {
        if (!isClassVariable(designator) && !designator->isRight(obj_file))
            return 0;
        Basic *type = typeLink(object);
        if (type && type->isRight(type_file) && actual->isRight(op_func_call))
            return 0;
        return 1;
    }
    // A file parameter (VHDL-93) takes a file.
    case obj_file: return designator->isRight(obj_file) ? 1 : 0;
    default: return 0;
    }
}

int isAssociationMode(Basic *formal, Basic *actual) {
    if (!actual)
        return 1;
    Basic *object = formalObject(formal);
    Basic *designator = getActualDesignator(actual);
    if (!object || !designator)
        return 1;
    RuleGuard guard;
    if (!guard)
        return 1;
    if (designator->isRight(obj_alias))
        return isAssociationMode(formal, designator->get_aliased_object());
    if (designator->isRight(op_selected) || designator->isRight(op_indexed) ||
        designator->isRight(op_slice))
        return isAssociationMode(formal, designator->get_prefix());
    const mode_kind formalMode = modeOf(object);
    if (designator->isRight(obj_signal) && isGuardName(designator->get_name()))
        return formalMode == mode_in ? 1 : 0;
    const mode_kind mode = modeOf(designator);
    // A file declared the VHDL-93 way has no mode: any file parameter takes it.
    if (designator->isRight(obj_file) && mode == mode_invalid)
        return 1;
    const bool writable = designator->isRight(obj_variable) || designator->isRight(obj_file) ||
                          designator->isRight(obj_signal);
    switch (formalMode) {
    case mode_in:
        if (!designator->isObject())
            return 1;
        return mode == mode_null || mode == mode_in || mode == mode_inout || mode == mode_buffer ? 1 : 0;
    case mode_out: return writable && (mode == mode_null || mode == mode_out || mode == mode_inout) ? 1 : 0;
    case mode_inout: return writable && (mode == mode_null || mode == mode_inout) ? 1 : 0;
    case mode_buffer: return writable && (mode == mode_null || mode == mode_buffer) ? 1 : 0;
    case mode_linkage: return writable ? 1 : 0;
    default: return 1;
    }
}

int isAssociationFormal(Basic *formal) {
    if (!formal || !formal->isExpression()) {
        ruleMisuse(st_silent, "isAssociationFormal()");
        return 1;
    }
    Basic *object = formalObject(formal);
    if (!object)
        return 0;
    return object->isObject() && object->get_mode_kind() != mode_null ? 1 : 0;
}

int isAssociationRange(Basic *formal, Basic *actual) {
    Basic *type = formal ? getExprType(formal) : nullptr;
    Basic *base = type ? getBaseType(type) : nullptr;
    if (!base || !base->isRight(type_array) || !actual)
        return 1;
    Basic *formalDesignator = getFormalDesignator(formal);
    Basic *actualDesignator = getActualDesignator(actual);
    if (!formalDesignator || !actualDesignator)
        return 1;
    const mode_kind mode = modeOf(formalObject(formal));
    auto unconstrained = [](Basic *node) {
        Basic *type = getExprType(node);
        return !type || isUnconstrainedType(type);
    };
    if ((mode == mode_in || mode == mode_inout || mode == mode_linkage) && !unconstrained(formalDesignator))
        return isLengthSame(formalDesignator, actual);
    if (mode >= mode_out && mode <= mode_linkage && !unconstrained(formal))
        return isLengthSame(formal, actualDesignator);
    return 1;
}

int isAssociationActual(Basic *actual) {
    if (!actual)
        return 1;
    if (!actual->isExpression()) {
        ruleMisuse(st_silent, "isAssociationActual()");
        return 1;
    }
    if (!isStaticName(actual, 1))
        return 0;
    Basic *designator = getActualDesignator(actual);
    if (!designator)
        return 0;
    if (designator->isRight(obj_signal) && designator->get_mode_kind() != mode_null)
        return isClassSignal(actual) && isStaticName(actual, 1) ? 1 : 0;
    if (designator->isRight(obj_constant) && designator->get_mode_kind() != mode_null)
        return isStaticExpr(actual, 1) ? 1 : 0;
    return 1;
}
