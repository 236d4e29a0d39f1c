// Target, attribute and specification rules: assignment targets must be
// writeable signals or variables (aggregates element by element), guarded
// targets need guarded assignments, attribute prefixes and parameters must
// suit the attribute, and specifications must follow what they name and
// name nothing twice.
#include <climits>
#include <cmath>
#include <vector>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "ir/sllist_iterator.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

// Checks assignment targets, guarded targets, attribute prefixes and parameters, and the placement
// and uniqueness of specifications, each public check answering 1 when the rule holds and 0 when
// it does not. Each public entry point first checks that its main node has the expected kind,
// reports misuse silently and answers 1 when it does not, then hands off to a helper in the
// anonymous namespace. Recursive helpers hold a RuleGuard and answer 1 when the guard refuses, so
// a question cut short by depth never fails a rule. Attribute checks compare attr_kind values as
// ranges, so they depend on the order of that enumeration.
Basic *elementName(Basic *element) {
    return element && element->isRight(op_choice) ? element->get_expression() : element;
}

bool isSignalAssignment(const Basic *stmt) {
    return stmt->isRight(stmt_cond_sig_assign) || stmt->isRight(stmt_sel_sig_assign) ||
           stmt->isRight(stmt_sig_assign);
}

// Answers 0 for a null target or for a statement that is neither a signal nor a variable
// assignment.
int targetAllowed(Basic *stmt, Basic *target) {
    RuleGuard guard;
    if (!guard)
        return 1;
    if (!target)
        return 0;
    const bool signal = isSignalAssignment(stmt);
    if (!signal && !stmt->isRight(stmt_var_assign))
        return 0;
    // Each aggregate element, taken through its choice to the named expression, must be a static
    // name and pass the same test; an empty aggregate passes.
    if (target->isRight(op_aggregate)) {
        for (Basic *element : target->gen_elements()) {
            Basic *name = elementName(element);
            if (!isStaticName(name, 0) || !targetAllowed(stmt, name))
                return 0;
        }
        return 1;
    }
    // A signal assignment needs a signal and a variable assignment needs a variable, and the
    // target's mode must also allow writing.
    if (!(signal ? isClassSignal(target) : isClassVariable(target)))
        return 0;
    return isModeWriteable(target);
}

// The type behind access types, or null.
Basic *throughAccess(Basic *type) {
    // A chain longer than kRuleChainLimit access links answers null, as does a missing link, so
    // callers treat both as no array type.
    for (int steps = 0; type && type->isRight(type_access); ++steps) {
        if (steps >= kRuleChainLimit)
            return nullptr;
        type = typeLink(type);
    }
    return type;
}

// A type prefix, a 'BASE prefix standing for its result type.
Basic *scalarPrefixType(Basic *prefix) {
    return prefix->isRight(op_attribute) && isTypeKind(prefix) ? getResultType(prefix) : prefix;
}

int attributePrefix(Basic *attr, Basic *prefix) {
    RuleGuard guard;
    if (!guard)
        return 1;
    if (!prefix)
        return 0;
    // An alias is judged by the object it names, so the prefix test applies to that object.
    if (prefix->isRight(obj_alias))
        return attributePrefix(attr, prefix->get_aliased_object());
    const attr_kind kind = attr->get_attr_kind();
    if (kind == attr_user)
        return getAttrSpec(attr, attr->get_attribute()) ? 1 : 0;
    if (kind == attr_base)
        return prefix->isType();
    // The attr_left..attr_value range takes a type prefix whose base type, after a 'BASE prefix is
    // replaced by its result type, is scalar.
    if (kind >= attr_left && kind <= attr_value) {
        if (!prefix->isType())
            return 0;
        return isScalarType(getBaseType(scalarPrefixType(prefix)));
    }
    if (kind >= attr_pos && kind <= attr_rightof) {
        if (!prefix->isType())
            return 0;
        Basic *base = getBaseType(scalarPrefixType(prefix));
        return isDiscreteType(base) || (base && base->isRight(type_physical)) ? 1 : 0;
    }
    // The array attributes accept an object or a type, seen through access types, whose base type
    // is an array and whose range is known.
    if (kind >= attr_left_ && kind <= attr_length) {
        Basic *type = throughAccess(getExprType(prefix));
        Basic *base = type ? getBaseType(type) : nullptr;
        if (!base || !base->isRight(type_array))
            return 0;
        return getExprRange(type) ? 1 : 0;
    }
    // Signal attributes need a globally static name that denotes a signal.
    if (kind >= attr_delayed && kind <= attr_driving_value)
        return isStaticName(prefix, 1) ? isClassSignal(prefix) : 0;
    if (kind >= attr_simple_name && kind <= attr_path_name)
        return prefix->hasName();
    if (kind == attr_behavior || kind == attr_structure)
        return prefix->isRight(stmt_block) || prefix->isRight(obj_arch_body) ? 1 : 0;
    return 0;
}

// The static value of a globally static parameter.
bool staticParameter(Basic *param, double &value) {
    // Only a globally static parameter with a static value is read.
    return isStaticExpr(param, 1) && firstStaticValue(param, value);
}

int arrayDimensionParameter(Basic *attr, Basic *param) {
    Basic *type = throughAccess(getExprType(attr->get_prefix()));
    Basic *base = type ? getBaseType(type) : nullptr;
    if (!base || !base->isRight(type_array))
        return 0;
    double v;
    if (!staticParameter(param, v))
        return 0;
    // The value is truncated toward zero before the range check, so 2.7 asks for dimension 2 and
    // -0.5 asks for dimension 0; a value outside the int range fails instead of overflowing the
    // cast.
    const double n = std::trunc(v);
    if (!(n >= INT_MIN && n <= INT_MAX))
        return 0;
    return getExprIndex(type, static_cast<int>(n)) ? 1 : 0;
}

int timeParameter(Basic *param) {
    // The parameter must share the base type of the standard type "time" and hold a static value
    // of at least zero.
    if (!isBaseTypeSame(getStandardType("time"), param))
        return 0;
    double v;
    if (!staticParameter(param, v))
        return 0;
    return v < 0 ? 0 : 1;
}

// A list with, after each alias it holds, the object the alias names
// (once), so that an item named through an alias counts as itself.
std::vector<Basic *> withAliasedObjects(const SLList<Basic *> &items) {
    std::vector<Basic *> out(items.begin(), items.end());
    // The loop runs over the growing vector, so an object appended for an alias is itself visited,
    // and an alias of an alias adds both named objects.
    for (size_t i = 0; i < out.size(); ++i) {
        Basic *item = out[i];
        if (!item || !item->isRight(obj_alias))
            continue;
        Basic *object = item->get_aliased_object();
        bool present = false;
        // The whole vector is scanned, so an object already listed, or already appended, is not
        // added again.
        for (Basic *o : out)
            present = present || o == object;
        if (object && !present)
            out.push_back(object);
    }
    return out;
}

bool notAfter(const Basic *other, const Basic *spec) {
    // Specifications on the same line as `spec` count as not after it; a null one never counts.
    return other && other->get_line_number() <= spec->get_line_number();
}

}  // namespace

int isTargetAllowed(Basic *stmt, Basic *target) {
    if (!stmt || !stmt->isRight(obj_statement)) {
        ruleMisuse(st_silent, "isTargetAllowed()");
        return 1;
    }
    return targetAllowed(stmt, target);
}

int isTargetGuarded(Basic *stmt, Basic *target) {
    if (!stmt) {
        ruleMisuse(st_silent, "isTargetGuarded()");
        return 1;
    }
    if (!target)
        return 1;
    if (!stmt->isRight(obj_statement)) {
        ruleMisuse(st_silent, "isTargetGuarded()");
        return 1;
    }
    // Only conditional and selected signal assignments can carry the guarded option; any other
    // statement fails this rule.
    if (!stmt->isRight(stmt_cond_sig_assign) && !stmt->isRight(stmt_sel_sig_assign))
        return 0;
    if (target->isRight(op_aggregate)) {
        int guarded = 0, count = 0;
        for (Basic *element : target->gen_elements()) {
            ++count;
            if (isGuardedTarget(elementName(element)))
                ++guarded;
        }
        // An aggregate mixing guarded and unguarded element targets fails; for example three
        // elements with one guarded give guarded 1 and count 3.
        if (guarded > 0 && guarded < count)
            return 0;
    }
    if (!isGuardedTarget(target))
        return 1;
    // A guarded target needs the guarded inertial or guarded transport option.
    const assign_option option = stmt->get_assign_option();
    return option == opt_guarded_inertial || option == opt_guarded_transport ? 1 : 0;
}

int isAttributePrefix(Basic *attr, Basic *prefix) {
    if (!attr || !attr->isRight(op_attribute)) {
        ruleMisuse(st_silent, "isAttributePrefix()");
        return 1;
    }
    return attributePrefix(attr, prefix);
}

int isAttributeParameter(Basic *attr, Basic *param) {
    if (!attr || !attr->isRight(op_attribute)) {
        ruleMisuse(st_silent, "isAttributeParameter()");
        return 1;
    }
    const attr_kind kind = attr->get_attr_kind();
    // A user-defined attribute takes no parameter.
    if (kind == attr_user)
        return param ? 0 : 1;
    if (kind < attr_base || kind > attr_structure)
        return 0;
    // These kinds take no parameter, while those from attr_image to attr_rightof require one.
    if ((kind >= attr_base && kind <= attr_ascending) || kind >= attr_transaction)
        return param ? 0 : 1;
    if (kind >= attr_image && kind <= attr_rightof)
        return param ? 1 : 0;
    // For the remaining kinds the parameter is optional, and an absent one passes.
    if (!param)
        return 1;
    if (kind >= attr_left_ && kind <= attr_length)
        return arrayDimensionParameter(attr, param);
    return timeParameter(param);  // 'DELAYED, 'STABLE, 'QUIET
}

int isSpecificationFlow(Basic *spec, const SLList<Basic *> &items) {
    if (!spec) {
        ruleMisuse(st_silent, "isSpecificationFlow()");
        return 1;
    }
    const int line = spec->get_line_number();
    switch (spec->objectKind()) {
    // An attribute specification may be followed only by concurrent statements among the items.
    case obj_attr_spec:
        for (Basic *item : items)
            if (item && item->get_line_number() > line && !item->isConcStmt())
                return 0;
        return 1;
    // A configuration specification must not come after any of its items; a disconnection
    // specification must not come before any of them.
    case obj_conf_spec:
        for (Basic *item : items)
            if (item && item->get_line_number() < line)
                return 0;
        return 1;
    case obj_disc_spec:
        for (Basic *item : items)
            if (item && item->get_line_number() > line)
                return 0;
        return 1;
    default:
        // Any other specification kind fails.
        return 0;
    }
}

int isSpecificationUnique(Basic *spec) {
    if (!spec) {
        ruleMisuse(st_silent, "isSpecificationUnique()");
        return 1;
    }
    std::vector<Basic *> named, all;
    // Gathers the items of every matching specification not after `spec`, appended in the order
    // found, so an item named twice shows up twice.
    auto join = [&all](const SLList<Basic *> &items) { all.insert(all.end(), items.begin(), items.end()); };
    Basic *scope = scopeLink(spec);
    switch (spec->objectKind()) {
    case obj_attr_spec:
        // Both sides list the objects named through aliases as well, so naming an object directly
        // and through an alias counts twice.
        named = withAliasedObjects(spec->gen_attr_objects());
        for (Basic *other : genAttrSpecs(scope, spec->get_attribute()))
            if (notAfter(other, spec)) {
                const std::vector<Basic *> items = withAliasedObjects(other->gen_attr_objects());
                all.insert(all.end(), items.begin(), items.end());
            }
        break;
    case obj_disc_spec: {
        const SLList<Basic *> q = spec->gen_guarded_signals();
        named.assign(q.begin(), q.end());
        for (Basic *other : genDiscSpecs(scope, spec->get_type()))
            if (notAfter(other, spec))
                join(other->gen_guarded_signals());
        break;
    }
    case obj_conf_spec: {
        const SLList<Basic *> q = spec->gen_instances();
        named.assign(q.begin(), q.end());
        for (Basic *other : genConfSpecs(scope, spec->get_component()))
            if (notAfter(other, spec))
                join(other->gen_instances());
        break;
    }
    case obj_comp_conf: {
        // A component configuration without an entity aspect binds nothing and always passes.
        if (!spec->get_entity_aspect())
            return 1;
        const SLList<Basic *> q = spec->gen_instances();
        named.assign(q.begin(), q.end());
        for (Basic *other : genCompConfs(scope, spec->get_component()))
            if (notAfter(other, spec))
                join(other->gen_instances());
        // When the scope is a block configuration, the configuration specifications inside the
        // block it configures also count toward uniqueness.
        Basic *configured = scope && scope->isRight(obj_block_conf) ? scope->get_block_spec() : nullptr;
        if (configured)
            for (Basic *other : genConfSpecs(configured, spec->get_component()))
                if (notAfter(other, spec))
                    join(other->gen_instances());
        break;
    }
    default:
        return 1;
    }
    // Each named item is counted across every gathered list; a count above one fails, and a null
    // item is counted like any other pointer.
    for (Basic *item : named) {
        int count = 0;
        for (Basic *other : all)
            count += other == item ? 1 : 0;
        if (count > 1)
            return 0;
    }
    return 1;
}
