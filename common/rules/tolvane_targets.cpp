// Aggregate assignment targets (an element named twice, two indexed names of
// one prefix sharing an index value), null waveforms of unguarded targets,
// open ports of unconstrained array types and resolved array types. Indexed
// names are grouped by prefix and their index values hashed, so an aggregate
// is judged in one pass.
#include "rules/tolvane.h"

#include <unordered_map>
#include <unordered_set>

#include "eval/glossary.h"
#include "eval/list_read.h"
#include "rules/prenna.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

bool isAssignment(Basic *statement) {
    const stmt_kind kind = statement->get_stmt_kind();
    return kind == stmt_cond_sig_assign || kind == stmt_sel_sig_assign ||
           kind == stmt_sig_assign || kind == stmt_var_assign;
}

// Any node that is not an indexed name, null included, yields an empty list.
SLList<Basic *> indexesOf(Basic *indexed) {
    return indexed && indexed->isRight(op_indexed) ? indexed->gen_indexs() : SLList<Basic *>();
}

// 0 when two different members share an index value; unknown values never match.
int membersShareNoIndex(const SLList<Basic *> &members) {
    // Maps each known index value to the first member that used it. A value seen again in the same
    // member passes, while one seen in another member fails. For example, a(1) with a(2) passes,
    // but two nodes both reading a(1) give 0.
    std::unordered_map<double, Basic *> owners;
    for (Basic *member : members) {
        for (Basic *index : indexesOf(member)) {
            double value = 0;
            if (!firstStaticValue(index, value))
                continue;
            auto found = owners.emplace(value, member);
            if (!found.second && found.first->second != member)
                return 0;
        }
    }
    return 1;
}

}  // namespace

// Either list being empty gives 1. Otherwise the result is 0 when some static value of the second
// list equals one of the first. For example, {1, 2} against {2} gives 0. Values with no static
// value are skipped.
int noSameIndex(const SLList<Basic *> &first, const SLList<Basic *> &second) {
    if (first.empty() || second.empty())
        return 1;
    std::unordered_set<double> values;
    for (Basic *a : first) {
        double value = 0;
        if (firstStaticValue(a, value))
            values.insert(value);
    }
    for (Basic *b : second) {
        double value = 0;
        if (firstStaticValue(b, value) && values.count(value))
            return 0;
    }
    return 1;
}

// Only indexed names with the very same prefix node, compared by pointer, are compared with x.
int noSameIndex(const SLList<Basic *> &others, Basic *x) {
    if (!x || !x->isRight(op_indexed))
        return 1;
    for (Basic *y : others)
        if (y && y->isRight(op_indexed) && y->get_prefix() == x->get_prefix() &&
            !noSameIndex(x->gen_indexs(), y->gen_indexs()))
            return 0;
    return 1;
}

// The same element node appearing twice gives 0. Indexed elements are then grouped by prefix
// pointer, and each group is checked for a shared index value.
int isTargetElementDup(const SLList<Basic *> &elements) {
    if (elements.empty())
        return 1;
    std::unordered_set<Basic *> seen;
    std::unordered_map<Basic *, SLList<Basic *>> byPrefix;
    for (Basic *element : elements) {
        if (element && !seen.insert(element).second)
            return 0;
        if (element && element->isRight(op_indexed))
            byPrefix[element->get_prefix()].append(element);
    }
    for (const auto &group : byPrefix)
        if (!membersShareNoIndex(group.second))
            return 0;
    return 1;
}

// Only a slice whose range is a constraint makes the result 0. Any other element is skipped.
int elementHaveRange(const SLList<Basic *> &elements) {
    for (Basic *element : elements) {
        if (!element || !element->isRight(op_slice))
            continue;
        Basic *range = element->get_range();
        if (range && range->isConstraint())
            return 0;
    }
    return 1;
}

int isTargetUnGuarded(Basic *statement, Basic *target) {
    // A null or non-statement node is reported as misuse and then passes with 1, so the caller's
    // check does not fail on it.
    if (!statement) {
        ruleMisuse(st_error, "isTargetUnGuarded()");
        return 1;
    }
    if (!target)
        return 1;
    if (!statement->isRight(obj_statement)) {
        ruleMisuse(st_error, "isTargetUnGuarded()");
        return 1;
    }
    // Only a signal assignment whose target is unguarded is judged. It fails when any of its
    // waveform values is the null literal.
    if (!statement->isRight(stmt_sig_assign) || isGuardedTarget(target))
        return 1;
    const ListRead waveforms(statement, statement->view_waveforms(), &Basic::gen_waveforms);
    for (Basic *waveform : waveforms.list()) {
        Basic *value = waveform && waveform->isRight(stmt_waveform) ? waveform->get_value_expr() : nullptr;
        if (value && value->isRight(lit_null))
            return 0;
    }
    return 1;
}

int isTargetAggregate(Basic *statement, Basic *target) {
    if (!statement) {
        ruleMisuse(st_error, "isTargetAggregate()");
        return 1;
    }
    if (!target)
        return 1;
    if (!statement->isRight(obj_statement)) {
        ruleMisuse(st_error, "isTargetAggregate()");
        return 1;
    }
    // Only the four assignment kinds of isAssignment with an aggregate target are judged.
    if (!isAssignment(statement) || !target->isRight(op_aggregate))
        return 1;
    return isTargetElementDup(target->gen_elements());
}

int isPortAllowed(Basic *instantiation) {
    // A null instantiation gives 0, while any node that is not a component instantiation gives 1.
    if (!instantiation)
        return 0;
    if (!instantiation->isRight(stmt_comp_inst))
        return 1;
    for (Basic *association : instantiation->gen_port_maps()) {
        // Only open associations, meaning an arrow with no actual, are judged here.
        if (!association || !association->isRight(op_arrow) || association->get_actual())
            continue;
        Basic *formal = association->get_formal();
        Basic *type = getExprType(formal);
        // Only a port object carries a mode; other formals are not judged. A
        // port declared with an index constraint of its own is constrained.
        if (!type || !formal->isObject() || !isUnconstrainedType(type) || !rangesOf(formal).empty())
            continue;
        if (formal->get_mode_kind() != mode_in)
            return 0;
    }
    return 1;
}

// Each actual present must be a designator or a static port expression. Associations without an
// actual are skipped.
int isPortAllowed(const SLList<Basic *> &portMaps) {
    for (Basic *association : portMaps) {
        if (!association || !association->isRight(op_arrow))
            continue;
        Basic *actual = association->get_actual();
        if (actual && !isActualDesignator(actual) &&
            !isStaticPortExpression(association->get_formal(), actual))
            return 0;
    }
    return 1;
}

// A null type gives 0. An array type fails when it has a resolution function and any index that is
// a discrete range.
int checkResolFunction(Basic *type) {
    if (!type)
        return 0;
    if (!type->isRight(type_array))
        return 1;
    Basic *resolution = type->get_res_func();
    for (Basic *index : type->gen_indexs())
        if (index && isDiscreteRange(index) && resolution)
            return 0;
    return 1;
}

int isAggregateTypeSame(Basic *aggregate, const SLList<Basic *> &waveforms) {
    if (!aggregate || waveforms.empty())
        return 1;
    Basic *base = getBaseType(aggregate);
    for (Basic *waveform : waveforms) {
        Basic *value = waveform && waveform->isRight(stmt_waveform) ? waveform->get_value_expr() : nullptr;
        if (!value)
            continue;
        // A function call stands for its function's linked type. Calls without a function or link
        // are skipped, as are missing values.
        if (value->isRight(op_func_call)) {
            Basic *function = value->get_function();
            value = function ? typeLink(function) : nullptr;
            if (!value)
                continue;
        }
        if (!isBaseTypeSame(base, getBaseType(value)))
            return 0;
    }
    return 1;
}

int isAggregateMatch(Basic *statement, Basic *target) {
    if (!statement) {
        ruleMisuse(st_error, "isAggregateMatch()");
        return 1;
    }
    if (!target)
        return 1;
    if (!statement->isRight(obj_statement)) {
        ruleMisuse(st_error, "isAggregateMatch()", "illegal appearance");
        return 1;
    }
    if (!statement->isRight(stmt_sig_assign) || !target->isRight(op_aggregate))
        return 1;
    // A signal assignment to an aggregate fails on any waveform of another base type, or on any
    // slice element constrained by a range.
    if (!isAggregateTypeSame(target, statement->gen_waveforms()) ||
        !elementHaveRange(target->gen_elements()))
        return 0;
    return 1;
}
