// Branches of a clocked process: the if and case statements are first given
// explicit, mutually exclusive conditions; then every path through the
// sequential statements turns one branch into as many as its alternatives
// allow, conditions fixing current values and assignments next values.
#include "extract.h"

#include <cstdio>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/ostrel.h"
#include "quillop.h"
#include "table.h"

namespace {
const char kTables[] = "extract_tables()";
const char kBranchs[] = "extract_branchs()";

void append(SLList<branchNode *> &a, const SLList<branchNode *> &b) {
    for (branchNode *x : b)
        a.append(x);
}

// Applies the statements in order to every branch of the list.
SLList<branchNode *> applyStatements(const SLList<Basic *> &statements,
                                     SLList<branchNode *> branches) {
    for (Basic *statement : statements) {
        SLList<branchNode *> next;
        for (branchNode *b : branches)
            append(next, extract_branchs(statement, b));
        branches = std::move(next);
    }
    return branches;
}

Basic *makeOperator(operator_kind kind, Basic *left, Basic *right) {
    Basic *op = dsn->create_operator(0, kind, attr_invalid);
    if (left)
        op->set_left(left);
    op->set_right(right);
    return op;
}

// c1 or c2 or ... nested to the left; null for no condition.
Basic *joinOr(const std::vector<Basic *> &conditions, std::size_t count) {
    Basic *joined = nullptr;
    for (std::size_t k = 0; k < count; ++k)
        joined = joined ? makeOperator(op_or, joined, conditions[k]) : conditions[k];
    return joined;
}

Basic *negate(Basic *condition) { return makeOperator(op_not, nullptr, condition); }

void adjustAll(const SLList<Basic *> &statements) {
    for (Basic *s : statements)
        adjust_process(s);
}

// An alternative k after the first holds "not (c1 or ... or ck-1) and ck",
// the else part "not (c1 or ... or cn)": one alternative for any inputs.
void adjustIf(Basic *statement) {
    const SLList<Basic *> alternatives = statement->gen_if_alts();
    std::vector<Basic *> conditions;
    for (Basic *alt : alternatives)
        if (Basic *c = alt->get_condition())
            conditions.push_back(c);
    if (conditions.empty())
        return;
    Basic *last = alternatives.rear();
    if (last->get_condition()) {
        last = dsn->create_statement(0, stmt_if_alt, "", opt_invalid);
        statement->add_if_alts(last);
    }
    std::size_t k = 0;
    for (Basic *alt : statement->gen_if_alts()) {
        if (alt == last)
            break;
        if (k > 0)
            alt->set_condition(
                makeOperator(op_and, negate(joinOr(conditions, k)), conditions[k]));
        ++k;
    }
    last->set_condition(negate(joinOr(conditions, conditions.size())));
    for (Basic *alt : statement->gen_if_alts())
        adjust_process(alt);
}

// Each alternative's condition becomes its last choice.
void adjustCase(Basic *statement) {
    Basic *subject = statement->get_expression();
    std::vector<Basic *> conditions;
    for (Basic *alt : statement->gen_case_alts()) {
        const SLList<Basic *> choices = alt->gen_choices();
        Basic *condition = nullptr;
        if (choices.empty()) {
            if (!conditions.empty())
                condition = negate(joinOr(conditions, conditions.size()));
        } else {
            std::vector<Basic *> equals;
            for (Basic *choice : choices)
                equals.push_back(makeOperator(op_eq, subject, choice));
            condition = joinOr(equals, equals.size());
        }
        if (condition) {
            conditions.push_back(condition);
            alt->add_choices(condition);
        }
        adjust_process(alt);
    }
}

// The condition of an alternative after adjust_process; null when it holds
// always (a case made of an others alternative alone).
Basic *alternativeCondition(Basic *alt) {
    if (alt->isRight(stmt_if_alt))
        return alt->get_condition();
    const SLList<Basic *> choices = alt->gen_choices();
    return choices.empty() ? nullptr : choices.rear();
}

// A variable assigned earlier on the path is read as its new value: a cube
// that fixes it to another value does not hold, and one that fixes it to
// that value says nothing of the value the variable had before.
bool readsAssignedValues(branchNode *cube, const branchNode *b) {
    for (const signalNode *s : b->get_table()->signals()) {
        if (s->get_skind() != sk_variable)
            continue;
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p) {
            const vbit assigned = b->get_nvalue(p);
            const vbit read = cube->get_ovalue(p);
            if ((assigned != v_zero && assigned != v_one) || (read != v_zero && read != v_one))
                continue;
            if (read != assigned)
                return false;
            cube->set_ovalue(p, v_dc);
        }
    }
    return true;
}

SLList<branchNode *> extractAlternative(Basic *alt, branchNode *b) {
    processNode *machine = b->get_table();
    Basic *condition = alternativeCondition(alt);
    SLList<branchNode *> cubes;
    if (condition)
        cubes = extract_cubes(condition, machine, 1);
    else
        cubes.append(machine->make_branch());
    SLList<branchNode *> kept;
    for (branchNode *cube : cubes)
        if (readsAssignedValues(cube, b) && !cube->conflict(b, 3))
            kept.append(cube->reduce(b));
    return applyStatements(alt->gen_sequ_stmts(), std::move(kept));
}

// The clock of a wait until not clk or a wait until clk = ...; false after a
// report, the branch being dropped.
bool markClock(Basic *statement, branchNode *b) {
    if (!statement->gen_sensitivities().empty() || statement->get_time_expr())
        errCtl.error(st_error, kBranchs, "Wait-until condition is only allowed.");
    Basic *condition = statement->get_condition();
    Basic *clock = nullptr;
    if (condition && condition->isRight(op_not))
        clock = condition->get_right();
    else if (condition && condition->isRight(op_eq))
        clock = condition->get_left();
    if (!clock || !clock->isRight(obj_signal)) {
        errCtl.error(st_error, kBranchs,
                     "Condition must be falling edge expression with only one signal.");
        return false;
    }
    signalNode *record = b->get_table()->lookup(clock);
    if (!record) {
        errCtl.error(st_error, kBranchs, "`%s' is not a signal or variable of the state machine.",
                     messageName(clock));
        return false;
    }
    record->set_skind(sk_clock);
    return true;
}

void assign(Basic *target, Basic *valueExpr, branchNode *b, unsigned flags) {
    const long long value = extract_value(valueExpr);
    if (value >= 0)  // an unreadable value sets nothing
        b->set_value(target, value, flags);
}

void registerAll(const SLList<Basic *> &objects, processNode *machine) {
    for (Basic *object : objects)
        machine->regist(object);
}

// The statement handed on, depth first through the concurrent statements
// with blocks opened: the first process, else the first statement met.
struct Pick {
    Basic *statement = nullptr;
    std::vector<Basic *> blocks;  // the blocks around it, outermost first
};

bool pick(Basic *region, std::vector<Basic *> &around, Pick &first, Pick &process) {
    for (Basic *s : region->gen_conc_stmts()) {
        if (s->isRight(stmt_block) && !s->gen_conc_stmts().empty()) {
            around.push_back(s);
            const bool found = pick(s, around, first, process);
            around.pop_back();
            if (found)
                return true;
            continue;
        }
        if (!first.statement)
            first = {s, around};
        if (s->isRight(stmt_process)) {
            process = {s, around};
            return true;
        }
    }
    return false;
}
}  // namespace

void adjust_process(Basic *statement) {
    if (!statement || !statement->isRight(obj_statement))
        return;
    switch (statement->get_stmt_kind()) {
    case stmt_if: adjustIf(statement); break;
    case stmt_case: adjustCase(statement); break;
    case stmt_loop:
    case stmt_if_alt:
    case stmt_case_alt: adjustAll(statement->gen_sequ_stmts()); break;
    default: break;
    }
}

SLList<branchNode *> extract_branchs(Basic *statement, branchNode *b) {
    SLList<branchNode *> result;
    errCtl.line = statement->get_line_number();
    switch (statement->isRight(obj_statement) ? statement->get_stmt_kind() : stmt_invalid) {
    case stmt_wait:
        if (markClock(statement, b))
            result.append(b);
        return result;
    case stmt_assert: errCtl.error(st_warning, kBranchs, "assertion can't be synthesized."); break;
    case stmt_proc_call:
        errCtl.error(st_warning, kBranchs, "procedure call is not implemented.");
        break;
    case stmt_loop: errCtl.error(st_warning, kBranchs, "loop statement is not implemented."); break;
    case stmt_next: errCtl.error(st_warning, kBranchs, "next statement is not implemented."); break;
    case stmt_exit: errCtl.error(st_warning, kBranchs, "exit statement is not implemented."); break;
    case stmt_return:
        errCtl.error(st_warning, kBranchs, "return statement is not implemented.");
        break;
    case stmt_null: errCtl.error(st_warning, kBranchs, "null statement is not implemented."); break;
    case stmt_sig_assign: {
        const SLList<Basic *> waveforms = statement->gen_waveforms();
        if (waveforms.length() > 1)
            errCtl.error(st_warning, kBranchs, "waveforms can't be implemented.");
        if (!waveforms.empty())
            assign(statement->get_target(), waveforms.front()->get_value_expr(), b, 12);
        break;
    }
    case stmt_var_assign: assign(statement->get_target(), statement->get_value_expr(), b, 4); break;
    case stmt_if:
    case stmt_case: {
        const SLList<Basic *> alternatives = statement->isRight(stmt_if)
                                                 ? statement->gen_if_alts()
                                                 : statement->gen_case_alts();
        // Each alternative takes a copy; variables assigned so far are read
        // as their new values by the alternative's conditions, so the copy's
        // current values stay those of the state the path leaves.
        for (Basic *alt : alternatives)
            append(result, extract_branchs(alt, b->duplicate()));
        return result;
    }
    case stmt_if_alt:
    case stmt_case_alt: return extractAlternative(statement, b);
    default: return result;
    }
    result.append(b);
    return result;
}

SLList<branchNode *> extract_tables(Basic *statement, processNode *machine) {
    SLList<branchNode *> branches;
    errCtl.line = statement->get_line_number();
    if (!statement->isRight(obj_statement)) {
        errCtl.error(st_warning, kTables, "It is not a statement.");
        return branches;
    }
    switch (statement->get_stmt_kind()) {
    case stmt_block:
        registerAll(statement->gen_ports(), machine);
        registerAll(statement->gen_signals(), machine);
        break;
    case stmt_process:
        adjustAll(statement->gen_sequ_stmts());
        registerAll(statement->gen_variables(), machine);
        curPhase = "branch extraction phase";
        std::fprintf(stderr, "1: %s...\n", curPhase);
        branches.append(machine->make_branch());
        return applyStatements(statement->gen_sequ_stmts(), std::move(branches));
    case stmt_conc_proc_call:
        errCtl.error(st_warning, kTables, "concurrent_procedure_call is not implemented.");
        break;
    case stmt_conc_assert:
        errCtl.error(st_warning, kTables, "assertion statement can't be implemented.");
        break;
    case stmt_cond_sig_assign:
    case stmt_sel_sig_assign:
        errCtl.error(st_warning, kTables, "concurrent_signal_assignment is not implemented.");
        break;
    case stmt_comp_inst:
        errCtl.error(st_warning, kTables, "component instantiation is not implemented.");
        break;
    case stmt_generate:
        errCtl.error(st_warning, kTables, "generate statement is not implemented.");
        break;
    default: break;
    }
    return branches;
}

SLList<branchNode *> read_vif(Basic *top, processNode *machine) {
    Basic *entity = top->get_entity();
    if (entity) {
        registerAll(entity->gen_ports(), machine);
        if (entity->hasSignals())
            registerAll(entity->gen_signals(), machine);
    }
    registerAll(top->gen_signals(), machine);
    std::vector<Basic *> around;
    Pick first, process;
    pick(top, around, first, process);
    const Pick &chosen = process.statement ? process : first;
    if (!chosen.statement)
        return {};
    for (Basic *block : chosen.blocks)
        extract_tables(block, machine);
    return extract_tables(chosen.statement, machine);
}
