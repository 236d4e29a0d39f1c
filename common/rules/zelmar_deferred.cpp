// Rules of module zelmar on declarations and times: static actuals of
// generic maps, deferred constants of packages (completed in the body, not
// used before), procedure parameter modes, non-negative times and ascending
// after-times of waveforms. Misuse is a silent report.
#include <cstring>

#include "eval/glossary.h"
#include "ir/ambrel.h"
#include "rules/rules_shared.h"
#include "rules/zelmar.h"

int isGenericAllowed(const SLList<Basic *> &genericMap) {
    for (Basic *association : genericMap) {
        Basic *actual = association && association->isRight(op_arrow) ? association->get_actual() : nullptr;
        if (actual && !isStaticExpr(actual, 1))
            return 0;
    }
    return 1;
}

namespace {

SLList<Basic *> constantsOf(Basic *region) {
    if (auto *owner = dynamic_cast<_constants *>(region))
        return owner->gen_constants();
    return {};
}

bool sameText(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

int checkDeferConstMatch(Basic *packBody) {
    Basic *package = packBody && packBody->isRight(obj_pack_body) ? packBody->get_package() : nullptr;
    if (!package)
        return 1;
    const SLList<Basic *> declared = constantsOf(package);
    const SLList<Basic *> completed = constantsOf(packBody);
    for (Basic *deferred : declared) {
        if (!deferred || deferred->get_expression())
            continue;
        Basic *full = nullptr;
        for (Basic *candidate : completed)
            if (candidate && sameText(candidate->get_name(), deferred->get_name())) {
                full = candidate;
                break;
            }
        if (!full || !full->get_expression() || full->get_type() != deferred->get_type())
            return 0;
    }
    return 1;
}

int isDeferConstLegal(Basic *region, Basic *expr) {
    if (!expr || !expr->isExpression() || !region)
        return 1;
    if (region->isRight(obj_package) || region->isRight(obj_pack_body))
        return checkDeferConst(expr);
    return 1;
}

namespace {

int allPass(const SLList<Basic *> &nodes) {
    for (Basic *node : nodes)
        if (!checkDeferConst(node))
            return 0;
    return 1;
}

// An operator or miscellaneous operator node: a predefined operator is
// judged by its operands; a user-defined function, or no function link, is
// not looked into.
int operandsPass(Basic *op) {
    auto *owner = dynamic_cast<_function *>(op);
    Basic *function = owner ? owner->get_function() : nullptr;
    if (!function || function->get_line_number() >= 0)
        return 1;
    if (op->isBinaryOperator() && !checkDeferConst(op->get_left()))
        return 0;
    return op->isArithmeticalOperator() ? checkDeferConst(op->get_right()) : 1;
}

}  // namespace

int checkDeferConst(Basic *expr) {
    if (!expr)
        return 1;
    if (!expr->isExpression()) {
        ruleMisuse(st_silent, "checkDeferConst()");
        return 1;
    }
    RuleGuard guard;
    if (!guard)
        return 1;
    switch (expr->objectKind()) {
    case obj_alias: return checkDeferConst(expr->get_aliased_object());
    case obj_constant: return expr->get_expression() ? 1 : 0;
    case obj_operator: break;
    default: return 1;
    }
    switch (expr->get_operator_kind()) {
    case op_aggregate: {
        SLList<Basic *> values;
        for (Basic *element : expr->gen_elements())
            if (element)
                values.append(element->isRight(op_choice) ? element->get_expression() : element);
        return allPass(values);
    }
    case op_func_call: {
        SLList<Basic *> actuals;
        for (Basic *association : expr->gen_parameter_maps())
            if (association && association->isRight(op_arrow))
                actuals.append(association->get_actual());
        return allPass(actuals);
    }
    case op_qualified:
    case op_type_conv: return checkDeferConst(expr->get_expression());
    case op_indexed: return allPass(expr->gen_indexs());
    case op_allocator:
    case op_physical:
    case op_selected:
    case op_slice:
    case op_attribute: return 1;
    default: return operandsPass(expr);
    }
}

int checkProcParam(const SLList<Basic *> &parameters) {
    for (Basic *parameter : parameters) {
        // A file parameter (VHDL-93) has no mode.
        if (parameter && parameter->isRight(obj_file))
            continue;
        const mode_kind mode = parameter && parameter->isObject() ? parameter->get_mode_kind() : mode_invalid;
        if (mode != mode_in && mode != mode_out && mode != mode_inout)
            return 0;
    }
    return 1;
}

int isExprNotNegative(Basic *expr) {
    double value = 0;
    if (!expr || !firstStaticValue(expr, value))
        return 1;
    return value < 0.0 ? 0 : 1;
}

namespace {

// The AFTER time of a waveform element. The kind question settles the
// elements a waveform list holds; only another node pays for the cross cast
// through the virtual bases, which costs more than the rest of the rule.
Basic *afterTimeOf(Basic *element) {
    if (element && element->isRight(stmt_waveform))
        return element->get_time_expr();
    auto *timed = dynamic_cast<_time_expr *>(element);
    return timed ? timed->get_time_expr() : nullptr;
}

}  // namespace

int isAscendOrder(const SLList<Basic *> &waveforms) {
    bool first = true;
    double previous = 0;
    for (Basic *element : waveforms) {
        Basic *time = afterTimeOf(element);
        double t = 0;
        if (time && !firstStaticValue(time, t))
            return 1;
        if (!first && !(t > previous))
            return 0;
        previous = t;
        first = false;
    }
    return 1;
}
