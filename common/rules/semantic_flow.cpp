// Flow and mode rules: whether a declaration or statement may stand where it
// stands (found by climbing out of sequential statements to the process or
// subprogram that holds it), whether an object's mode fits its kind and
// owner, and whether the objects an expression names may be read or written.
#include "eval/glossary.h"
#include "eval/list_read.h"
#include "ir/globals.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

// The process, subprogram body or other construct holding a statement.
Basic *climbSequential(Basic *node) {
    for (int steps = 0; node && node->isSequStmt(); ++steps) {
        if (steps >= kRuleChainLimit)
            return nullptr;
        node = scopeLink(node);
    }
    return node;
}

bool isProcessWithSensitivity(Basic *node) {
    return node && node->isRight(stmt_process) && !node->gen_sensitivities().empty();
}

bool hasTopLevelWait(Basic *node) {
    for (Basic *st : node->gen_sequ_stmts())
        if (st && st->isRight(stmt_wait))
            return true;
    return false;
}

int constantFlow(Basic *item, Basic *owner) {
    if (owner->isRight(stmt_generate) || owner->isRight(stmt_loop))
        return isDiscreteRange(rangesOf(item));
    if (item->get_mode_kind() != mode_null)
        return isStaticExpr(item->get_expression(), 1);
    if (item->get_expression())
        return 1;
    return owner->isRight(obj_package) ? 1 : 0;
}

int signalFlow(Basic *item, Basic *owner) {
    const mode_kind mode = item->get_mode_kind();
    if (mode == mode_null)
        return 1;
    Basic *initial = item->get_expression();
    if (owner->isRight(obj_subprogram) && (item->get_signal_kind() != sig_null || initial))
        return 0;
    if (mode == mode_linkage && initial)
        return 0;
    return isStaticExpr(initial, 1);
}

int variableFlow(Basic *item, Basic *owner) {
    const mode_kind mode = item->get_mode_kind();
    if (mode == mode_null)
        return 1;
    if (owner->get_line_number() > 0 && !owner->isProcedure())
        return 0;
    Basic *initial = item->get_expression();
    if (initial) {
        if (mode != mode_in)
            return 0;
        Basic *type = typeLink(item);
        if (type && type->isRight(type_file))
            return 0;
    }
    return isStaticExpr(initial, 1);
}

// OTHERS (an empty choice list) only on the last alternative of its owner.
int othersLast(Basic *item, const SLList<Basic *> &alternatives) {
    if (!ListRead(item, item->view_choices(), &Basic::gen_choices).list().empty())
        return 1;
    if (alternatives.empty())
        return 1;  // not listed by its owner: nothing to compare with
    return alternatives.rear() == item ? 1 : 0;
}

int statementFlow(Basic *item, Basic *owner) {
    switch (item->get_stmt_kind()) {
    case stmt_process:
        return owner->isRight(obj_entity) ? isPassiveStatement(item) : 1;
    case stmt_conc_proc_call: {
        if (Basic *procedure = item->get_procedure())
            for (Basic *p : procedure->gen_parameters())
                if (p && p->isRight(obj_variable))
                    return 0;
        return owner->isRight(obj_entity) ? isPassiveStatement(item) : 1;
    }
    case stmt_wait: {
        Basic *holder = climbSequential(owner);
        if (holder && holder->isRight(sub_func_body))
            return 0;
        return isProcessWithSensitivity(holder) ? 0 : 1;
    }
    case stmt_proc_call: {
        Basic *body = item->get_procedure();
        if (!body || !body->isRight(sub_proc_body) || !hasTopLevelWait(body))
            return 1;
        Basic *holder = climbSequential(owner);
        if (!holder || !holder->isRight(stmt_process))
            return 1;
        // Only the implicit wait of a sensitivity list forbids a waiting
        // procedure: a process that waits by its own wait statements may
        // call one, as the language allows.
        return isProcessWithSensitivity(holder) ? 0 : 1;
    }
    case stmt_next:
    case stmt_exit: {
        Basic *node = owner;
        for (int steps = 0; node && node->isSequStmt() && !node->isRight(stmt_loop); ++steps) {
            if (steps >= kRuleChainLimit)
                return 1;
            node = scopeLink(node);
        }
        return node && node->isRight(stmt_loop) ? 1 : 0;
    }
    case stmt_return: {
        Basic *holder = climbSequential(owner);
        const bool value = item->get_expression() != nullptr;
        if (holder && holder->isRight(sub_func_body) && value)
            return 1;
        if (holder && holder->isRight(sub_proc_body) && !value)
            return 1;
        return 0;
    }
    case stmt_sel_wave:
        return othersLast(item, owner->isRight(stmt_sel_sig_assign) ? owner->gen_sel_waves()
                                                                    : SLList<Basic *>());
    case stmt_case_alt:
        if (!owner->isRight(stmt_case))
            return othersLast(item, SLList<Basic *>());
        return othersLast(item, ListRead(owner, owner->view_case_alts(), &Basic::gen_case_alts).list());
    case stmt_waveform: {
        if (owner->isRight(stmt_sig_assign)) {
            Basic *target = owner->get_target();
            if (!target || isGuardedTarget(target))
                return 1;
        }
        return item->get_value_expr() ? 1 : 0;
    }
    default:
        return 0;
    }
}

// An incomplete type needs a declaration of its name in the owner's own
// region that is not itself incomplete. A declaration that is no type counts
// as such without asking it for a type kind.
int incompleteFlow(Basic *item, Basic *owner) {
    if (!owner->isRegion())
        return 0;
    for (Basic *found : owner->search(item->get_name(), 0))
        if (found && !(found->isRight(obj_type) && found->isRight(type_incomplete)))
            return 1;
    return 0;
}

int readable(Basic *x);

// The mode rules of an attribute whose prefix is an object.
int attributeReadable(Basic *attr, Basic *prefix) {
    const attr_kind kind = attr->get_attr_kind();
    Basic *scope = scopeLink(prefix);
    const bool parameter = scope && scope->isRight(obj_subprogram);
    if (parameter && kind >= attr_delayed && kind <= attr_quiet)
        return 0;
    const bool signal = prefix->isRight(obj_signal);
    switch (prefix->get_mode_kind()) {
    case mode_in:
        return parameter && signal ? (isSignalKind(attr) ? 0 : 1) : 1;
    case mode_out:
        if (kind >= attr_event && kind <= attr_last_value)
            return signal ? 0 : 1;
        return signal ? (isSignalKind(attr) ? 0 : 1) : 1;
    case mode_inout:
        return 1;
    case mode_linkage:
        return 0;
    default:
        return 1;
    }
}

int operatorReadable(Basic *x) {
    switch (x->get_operator_kind()) {
    case op_aggregate:
        for (Basic *element : x->gen_elements()) {
            Basic *value = element && element->isRight(op_choice) ? element->get_expression() : element;
            if (!readable(value))
                return 0;
        }
        return 1;
    case op_attribute: {
        Basic *prefix = x->get_prefix();
        if (!prefix || !prefix->isExpression())
            return 1;
        if (!prefix->isObject())
            return readable(prefix);
        return attributeReadable(x, prefix);
    }
    case op_selected:
    case op_indexed:
    case op_slice:
        return readable(x->get_prefix());
    default:
        return 1;
    }
}

int readable(Basic *x) {
    RuleGuard guard;
    if (!guard || !x)
        return 1;
    if (!x->isExpression())
        return 0;
    switch (x->objectKind()) {
    case obj_alias:
        return readable(x->get_aliased_object());
    case obj_constant:
    case obj_signal:
    case obj_variable: {
        const mode_kind mode = x->get_mode_kind();
        return mode == mode_null || mode == mode_in || mode == mode_inout || mode == mode_buffer ? 1 : 0;
    }
    case obj_operator:
        return operatorReadable(x);
    default:
        return 1;
    }
}

// A selected, indexed or slice name whose prefix is of an access type.
bool designatesThroughAccess(Basic *name) {
    Basic *prefix = name->get_prefix();
    Basic *type = prefix && prefix->isExpression() ? getExprType(prefix) : nullptr;
    Basic *base = type ? getBaseType(type) : nullptr;
    return base && base->isRight(type_access);
}

int writeable(Basic *x) {
    RuleGuard guard;
    if (!guard)
        return 1;
    if (!x || !x->isExpression()) {
        ruleMisuse(st_silent, "isModeWriteable()");
        return 1;
    }
    switch (x->objectKind()) {
    case obj_alias:
        return writeable(x->get_aliased_object());
    case obj_signal:
    case obj_variable: {
        const mode_kind mode = x->get_mode_kind();
        return mode == mode_null || mode == mode_out || mode == mode_inout || mode == mode_buffer ? 1 : 0;
    }
    case obj_operator:
        switch (x->get_operator_kind()) {
        case op_aggregate:
            for (Basic *element : x->gen_elements())
                if (!writeable(element && element->isRight(op_choice) ? element->get_expression() : element))
                    return 0;
            return 1;
        case op_func_call: {
            Basic *type = getExprType(x);
            return type && type->isRight(type_access) ? 1 : 0;
        }
        case op_selected:
        case op_indexed:
        case op_slice:
            // Through an access value the name denotes the designated object,
            // whatever the mode of the access object.
            return designatesThroughAccess(x) ? 1 : writeable(x->get_prefix());
        default:
            return 0;
        }
    default:
        return 0;
    }
}

}  // namespace

int isFlowAllowed(Basic *item, Basic *owner) {
    if (!item) {
        ruleMisuse(st_silent, "isFlowAllowed()");
        return 1;
    }
    if (!owner)
        return 1;
    switch (item->objectKind()) {
    case obj_constant: return constantFlow(item, owner);
    case obj_signal: return signalFlow(item, owner);
    case obj_variable: return variableFlow(item, owner);
    case obj_statement: return statementFlow(item, owner);
    case obj_type: return item->isRight(type_incomplete) ? incompleteFlow(item, owner) : 0;
    default: return 0;
    }
}

int isModeAllowed(Basic *object, Basic *owner) {
    if (!owner)
        return 1;
    if (!object || !object->hasName()) {
        ruleMisuse(st_silent, "isModeAllowed()", "illegal appearenc.");
        return 1;
    }
    switch (object->objectKind()) {
    case obj_constant: {
        const mode_kind mode = object->get_mode_kind();
        return mode == mode_null || mode == mode_in ? 1 : 0;
    }
    case obj_file: {
        // No mode at all (mode_invalid) is the VHDL-93 declaration, opened by
        // an open kind or not at all.
        const mode_kind mode = object->get_mode_kind();
        return mode == mode_in || mode == mode_out || mode == mode_invalid ? 1 : 0;
    }
    case obj_signal:
        if (!owner->isFunction())
            return 1;
        return object->get_mode_kind() == mode_in ? 1 : 0;
    default:
        return 0;
    }
}

int isModeReadable(Basic *expr) { return readable(expr); }

int isModeReadable(const SLList<Basic *> &exprs) {
    for (Basic *e : exprs)
        if (!readable(e))
            return 0;
    return 1;
}

int isModeWriteable(Basic *target) { return writeable(target); }

int isModeWriteable(const SLList<Basic *> &targets) {
    for (Basic *t : targets)
        if (!writeable(t))
            return 0;
    return 1;
}
