// Helpers of name resolution: default attribute parameters, calls of
// functions named without actuals, the type a candidate stands for, the
// literal-class test, the hiding and visibility tests and anonymous subtypes.
// The visibility test caches the primary units it looked up per design unit,
// so that checking thousands of candidates does not reopen the library.
#include "internal.h"

#include <cstring>
#include <string>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "ir/wendrel.h"

namespace {

// Longest chain of scope links followed before a chain is taken for damaged.
constexpr int kMaxScopeSteps = 100000;

Basic *scopeOf(Basic *node) { return node && node->hasScope() ? node->get_scope() : nullptr; }

bool named(Basic *type, const char *name) {
    const char *text = type ? type->get_name() : nullptr;
    return text && iequal(text, name);
}

Basic *integerLiteral(const char *text) {
    Basic *lit = curDesign->create_literal(errCtl.line, text);
    if (lit)
        lit->set_type(standardDeclaration("integer"));
    return lit;
}

}  // namespace

Basic *standardDeclaration(const char *name) {
    struct Found {
        const char *name;
        Basic *declaration;
    };
    static std::vector<Found> found;
    if (!name || isStandardSource())
        return getStandardType(name);
    for (const Found &f : found)
        if (f.name[0] == name[0] && std::strcmp(f.name, name) == 0)
            return f.declaration;
    Basic *declaration = getStandardType(name);
    if (declaration)
        found.push_back({intern(name), declaration});
    return declaration;
}

Basic *expectedBase(Basic *expected) {
    int steps = 0;
    while (expected && expected->isRight(obj_type) && expected->isRight(type_subtype) &&
           ++steps < kMaxScopeSteps)
        expected = expected->get_type();
    return expected;
}

Basic *build_default_parameter(Basic *attr) {
    if (!attr || !attr->isRight(obj_operator) || !attr->isRight(op_attribute) ||
        attr->get_expression())
        return attr;
    const attr_kind kind = attr->get_attr_kind();
    if (kind >= attr_left_ && kind <= attr_length) {
        attr->set_expression(integerLiteral("1"));
    } else if (kind >= attr_delayed && kind <= attr_quiet) {
        Basic *physical = curDesign->create_operator(errCtl.line, op_physical, attr_invalid);
        if (physical) {
            physical->set_literal(integerLiteral("0"));
            physical->set_base_unit(standardDeclaration("ns"));
            attr->set_expression(physical);
        }
    }
    return attr;
}

Basic *build_function_call(Basic *function) {
    if (!function || !function->isFunction())
        return nullptr;
    const SLList<Basic *> parameters = function->gen_parameters();
    for (Basic *parameter : parameters)
        if (!parameter->get_expression())
            return nullptr;
    Basic *call = curDesign->create_operator(errCtl.line, op_func_call, attr_invalid);
    if (!call)
        return nullptr;
    call->set_function(function);
    for (Basic *parameter : parameters) {
        Basic *arrow = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
        if (!arrow)
            return nullptr;
        arrow->set_formal(parameter);
        call->add_parameter_maps(arrow);
    }
    return call;
}

Basic *evaluateType(Basic *node) {
    if (!node)
        return nullptr;
    if (node->isType() || node->isExpression() || node->isConstraint())
        return getExprType(node);
    if (node->isFunction())
        return node->get_type();
    return nullptr;
}

int isSameLiteralType(Basic *literal, Basic *type, int literalClassFlag) {
    if (!literal || !literal->isRight(obj_literal)) {
        errCtl.error(st_error, "isSameLiteralType()", "illegal appearance.");
        return 0;
    }
    if (!type || !type->isType())
        return 0;
    // The class tests look at the base type, so that a subtype such as
    // NATURAL takes the literals of its class.
    Basic *base = getBaseType(type);
    const bool typed = base && base->isRight(obj_type);
    switch (literal->get_literal_kind()) {
    case lit_integer:
        return literalClassFlag ? typed && base->isRight(type_integer) : named(type, "integer");
    case lit_float:
        return literalClassFlag ? typed && base->isRight(type_float) : named(type, "real");
    case lit_string:
        return literalClassFlag ? isStringType(type) : named(type, "string");
    case lit_bit_string:
        if (!literalClassFlag)
            return named(type, "bit_vector") || (specFlag >= 1 && isStringType(type));
        // In VHDL-93 a bit-string literal is the string of its bits and so
        // fits every string type (STD_LOGIC_VECTOR among them).
        return typed && base->isRight(type_array) &&
               (named(getBaseType(base->get_type()), "bit") || (specFlag >= 1 && isStringType(type)));
    case lit_null:
        return typed && base->isRight(type_access);
    default:
        return 0;
    }
}

int isHiddenSubprogram(Basic *a, Basic *b) {
    if (!a || !b || !isSameSubprogram(a, b))
        return 0;
    if (a->get_line_number() < 0)
        return 1;
    if (!a->hasScope() || !b->hasScope())
        return 0;
    auto region = [](Basic *scope) -> Basic * {
        if (scope && scope->isRight(obj_arch_body))
            return scope->get_entity();
        if (scope && scope->isRight(obj_pack_body))
            return scope->get_package();
        return scope;
    };
    Basic *sa = region(a->get_scope());
    return sa && sa == region(b->get_scope());
}

namespace {

// The primary units (and a configuration's architecture) that the current
// unit sees directly, looked up once per unit.
struct VisibleUnits {
    unsigned long epoch = 0;  // units filed or replaced since renew the answer
    const Design *design = nullptr;
    Basic *top = nullptr;
    const char *library = nullptr;
    Design *primary = nullptr;
    Design *architecture = nullptr;
};
VisibleUnits visibleUnits;

const VisibleUnits &currentVisibleUnits() {
    Basic *top = curDesign->get_top();
    if (visibleUnits.design == curDesign && visibleUnits.top == top &&
        visibleUnits.library == workLibName && visibleUnits.epoch == searchEpoch)
        return visibleUnits;
    visibleUnits = VisibleUnits{searchEpoch, curDesign, top, workLibName, nullptr, nullptr};
    Basic *primary = nullptr;
    if (top && (top->isRight(obj_arch_body) || top->isRight(obj_configuration)))
        primary = top->get_entity();
    else if (top && top->isRight(obj_pack_body))
        primary = top->get_package();
    if (!primary || !primary->get_name())
        return visibleUnits;
    gLib libraries;
    Lib *work = libraries.open(workLibName);
    if (!work)
        return visibleUnits;
    visibleUnits.primary = work->search(primary->get_name(), "");
    if (top->isRight(obj_configuration)) {
        Basic *blockConf = top->get_block_conf();
        Basic *arch = blockConf ? blockConf->get_block_spec() : nullptr;
        if (arch && arch->get_name())
            visibleUnits.architecture = work->search(primary->get_name(), arch->get_name());
    }
    return visibleUnits;
}

}  // namespace

void forgetVisibilityCache() { visibleUnits = VisibleUnits{}; }

int isDirectlyVisible(Basic *declaration) {
    if (!curDesign || !declaration)
        return 0;
    if (curDesign->owns(declaration))
        return 1;
    const VisibleUnits &units = currentVisibleUnits();
    if (units.primary && units.primary->owns(declaration))
        return 1;
    return units.architecture && units.architecture->owns(declaration);
}

namespace {
// The innermost function around the scope (itself included); null when a
// null link or a design unit ends the climb first.
Basic *innermostFunction(Basic *scope) {
    Basic *node = scope;
    for (int steps = 0; node; ++steps) {
        if (node->isFunction())
            return node;
        if (node->hasContext())
            return nullptr;
        node = steps < kMaxScopeSteps ? scopeOf(node) : nullptr;
    }
    return nullptr;
}
}  // namespace

int isWithinFunction(Basic *declaration, Basic *scope) {
    Basic *function = innermostFunction(scope);
    // An impure function (its flag set) may read every object it sees.
    if (!function || function->get_flag())
        return 1;
    Basic *node = declaration;
    for (int steps = 0; node && steps < kMaxScopeSteps; ++steps) {
        if (node == function)
            return 1;
        if (node->hasContext())
            return 0;
        node = scopeOf(node);
    }
    return 0;
}

Basic *build_dummy_type() {
    static long num = 0;
    const std::string name = "DummyType" + std::to_string(++num);
    Basic *type = curDesign->create_type(errCtl.line, type_subtype, intern(name));
    if (!type)
        return nullptr;
    Basic *region = curRegion;
    for (int steps = 0; region && !region->hasTypes() && steps < kMaxScopeSteps; ++steps)
        region = scopeOf(region);
    if (region && region->hasTypes())
        region->add_types(type);
    return type;
}
