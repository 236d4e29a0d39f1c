// Assignment and waveform actions: waveform elements typed after the target
// being assigned (curTarget), conditional and selected waveforms, the
// concurrent and sequential signal assignments and the variable assignment.
#include "action.h"
#include "action_statements.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "parse_state.h"

namespace {

// When specFlag is clear, any label given here is reported as a bare parse error; a null label
// always passes.
void refuseLabelAt87(const char *label) {
    if (label && !specFlag)
        yyerror("parse error");
}

// The resolved object of a target parse node when it is an expression.
Basic *targetOf(const castNode *target) {
    Basic *object = target ? target->get_object() : nullptr;
    // A target that resolves to an object that is not an expression yields null, so callers leave
    // the statement without a target rather than failing.
    return object && object->isExpression() ? object : nullptr;
}

// The reject time is resolved against the type "time"; when that resolution fails, the statement
// keeps no time expression and nothing is reported here.
void setRejectTime(Basic *statement, castNode *reject) {
    if (statement && reject)
        if (Basic *value = reject->resolve("time"))
            statement->set_time_expr(value);
}

// Calls the given add member on each non-null item, in list order. The list itself is always
// deleted, even when the statement is null, so the caller gives up ownership of the cells but not
// of the items.
void addAll(Basic *statement, SLList<Basic *> *items, int (Basic::*add)(Basic *)) {
    if (statement && items)
        for (Basic *item : *items)
            if (item)
                (statement->*add)(item);
    delete items;
}

}  // namespace

// Each call appends one waveform element, creating the list on the first call. The element's type
// comes from the assignment target: for an aggregate target (nk_object), it is the aggregate
// object's type, or else the type of the value resolved with no expected type. For any other
// target, it is the target's prefix resolved without a type.
SLList<Basic *> *waveforms(SLList<Basic *> *list, castNode *value, castNode *time) {
    if (!list)
        list = new SLList<Basic *>;
    Basic *source = nullptr;
    if (curTarget && curTarget->get_name_kind() == nk_object) {
        Basic *aggregate = curTarget->get_object();
        source = aggregate ? aggregate->get_type() : nullptr;
        if (!source && value)
            source = value->resolve(nullptr);
    } else if (curTarget) {
        source = curTarget->resolve_prefix(nullptr);
    }
    // Without a type source, the list is returned unchanged and no element is added.
    if (!source)
        return list;
    if (!source->isRight(obj_type) && !source->isExpression()) {
        errCtl.error(st_syntactic, "waveforms()", "Can not determine type of left/right hand side.");
        return list;
    }
    Basic *type = getExprType(source);
    Basic *element = makeStatement(errCtl.line, stmt_waveform, nullptr, opt_invalid);
    if (!element)
        return list;
    // curTarget is non-null here, because source is only ever set through it; it is re-resolved
    // now that its type is known.
    curTarget->resolve_retyped(type);
    if (value) {
        Basic *literal = value->get_object();
        // A null literal cannot supply a type by resolution, so it takes the target's type
        // directly.
        if (literal && literal->isRight(obj_literal) && literal->isRight(lit_null)) {
            literal->set_type(type);
            element->set_value_expr(literal);
        } else if (Basic *resolved = value->resolve(type)) {
            element->set_value_expr(resolved);
        }
    }
    if (time)
        if (Basic *resolved = time->resolve("time"))
            element->set_time_expr(resolved);
    // Appending keeps the elements in the order in which the calls arrive.
    list->append(element);
    return list;
}

SLList<Basic *> *conditional_waveforms(SLList<Basic *> *elements, castNode *condition,
                                       SLList<Basic *> *rest) {
    if (!rest)
        rest = new SLList<Basic *>;
    Basic *part = makeStatement(errCtl.line, stmt_cond_wave, nullptr, opt_invalid);
    // The element list is consumed before the null check, so it is freed even when no part was
    // built.
    addAll(part, elements, &Basic::add_waveforms);
    if (!part)
        return rest;
    if (condition)
        if (Basic *value = condition->resolve("boolean"))
            part->set_condition(value);
    // Prepending places this part ahead of those already in rest.
    rest->prepend(part);
    return rest;
}

Basic *conditional_signal_assignment(char *label, castNode *target, castNode *reject,
                                     assign_option option, SLList<Basic *> *parts) {
    // Each statement pops exactly one line anchor, keeping the anchor stack balanced with the
    // pushes.
    Basic *statement = makeStatement(popAnchor(), stmt_cond_sig_assign, label, option);
    if (statement)
        if (Basic *resolved = targetOf(target))
            statement->set_target(resolved);
    setRejectTime(statement, reject);
    addAll(statement, parts, &Basic::add_cond_waves);
    addConcurrent(statement);
    return statement;
}

Basic *selected_signal_assignment(char *label, castNode *selector, castNode *target,
                                  castNode *reject, assign_option option) {
    Basic *statement = makeStatement(popAnchor(), stmt_sel_sig_assign, label, option);
    if (statement) {
        if (selector)
            if (Basic *value = selector->resolve(nullptr))
                statement->set_expression(value);
        if (target)
            if (Basic *value = target->resolve(nullptr))
                if (value->isExpression())
                    statement->set_target(value);
        setRejectTime(statement, reject);
    }
    addConcurrent(statement);
    // The statement becomes curRegion, which is how the following selected_waveforms calls find
    // its selector and attach their parts.
    return push_region(statement, 0);
}

SLList<Basic *> *selected_waveforms(SLList<Basic *> *elements, SLList<castNode *> *choices) {
    Basic *part = makeStatement(errCtl.line, stmt_sel_wave, nullptr, opt_invalid);
    addAll(part, elements, &Basic::add_waveforms);
    // The choices are typed after the selector expression's type; without an open region or a
    // selector, addChoices gets a null type.
    Basic *selector = curRegion ? curRegion->get_expression() : nullptr;
    addChoices(part, choices, selector ? getExprType(selector) : nullptr);
    delete choices;
    if (part && curRegion)
        curRegion->add_sel_waves(part);
    // The part is attached to curRegion, not returned, so the result is always null.
    return nullptr;
}

Basic *signal_assignment(char *label, castNode *target, castNode *reject, assign_option option,
                         SLList<Basic *> *elements) {
    refuseLabelAt87(label);
    Basic *statement = makeStatement(popAnchor(), stmt_sig_assign, label, option);
    if (statement)
        if (Basic *resolved = targetOf(target))
            statement->set_target(resolved);
    setRejectTime(statement, reject);
    addAll(statement, elements, &Basic::add_waveforms);
    addSequential(statement);
    return statement;
}

Basic *variable_assignment(char *label, castNode *target, castNode *value) {
    refuseLabelAt87(label);
    // The anchor is the statement's own whether or not it is built.
    const int line = popAnchor();
    Basic *source = nullptr;
    // Whether the assignment is an aggregate is decided by curTarget, not by the target argument;
    // an aggregate takes its type from the value instead of the target.
    const bool aggregate = curTarget && curTarget->get_name_kind() == nk_object;
    if (aggregate)
        source = value ? value->resolve(nullptr) : nullptr;
    else if (target)
        source = target->resolve_prefix(nullptr);
    if (!source)
        return nullptr;
    if (!source->isExpression()) {
        errCtl.error(st_syntactic, "variable_assignment()",
                     "Can not determine type of left/right hand side.");
        return nullptr;
    }
    Basic *type = getExprType(source);
    Basic *statement = makeStatement(line, stmt_var_assign, label, opt_invalid);
    if (!statement)
        return nullptr;
    // A target other than an aggregate was resolved without a type just above.
    if (target)
        if (Basic *resolved = aggregate ? target->resolve(type) : target->resolve_retyped(type))
            if (resolved->isExpression())
                statement->set_target(resolved);
    // The value is resolved against the type found above, so both sides share one expected type.
    if (value)
        if (Basic *resolved = value->resolve(type))
            statement->set_value_expr(resolved);
    addSequential(statement);
    return statement;
}
