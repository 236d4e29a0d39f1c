// Sequential statement actions: if and case statements with their
// alternatives, loops with their schemes, next and exit, null, wait,
// assertion and report statements.
#include "action.h"
#include "action_statements.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "parse_state.h"

namespace {

// A statement label (or end label) is VHDL-93; at level 0 it is a syntax
// error and the statement is built all the same.
void refuseLabelAt87(const char *label) {
    // A null label passes at either level, so only labelled statements are refused when specFlag
    // is clear.
    if (label && !specFlag)
        yyerror("parse error");
}

// The condition is resolved with "boolean" as its expected type. When the statement or condition
// is null, or resolution yields nothing, the statement keeps no condition and no error is raised
// here.
void setCondition(Basic *statement, castNode *condition) {
    if (statement && condition)
        if (Basic *value = condition->resolve("boolean"))
            statement->set_condition(value);
}

// Report and severity are resolved independently, against "string" and "severity_level", so either
// may be set alone. Every caller has already checked that the statement is non-null.
void setReportAndSeverity(Basic *statement, castNode *report, castNode *severity) {
    if (report)
        if (Basic *value = report->resolve("string"))
            statement->set_report(value);
    if (severity)
        if (Basic *value = severity->resolve("severity_level"))
            statement->set_severity(value);
}

// Opens one alternative of the if statement that is curRegion.
Basic *openIfAlternative(castNode *condition) {
    // An alternative has no anchor of its own, so it takes the reporter's current line instead of
    // popping one.
    Basic *alternative = makeStatement(errCtl.line, stmt_if_alt, nullptr, opt_invalid);
    setCondition(alternative, condition);
    if (alternative && curRegion)
        curRegion->add_if_alts(alternative);
    // The pushed alternative becomes curRegion, so the statements that follow are added to this
    // branch and not to the if statement.
    return push_region(alternative, 0);
}

// Next and exit: the loop meant, or null after a report.
Basic *loopMeant(const char *loopLabel, const char *where, const char *notLoop) {
    // Without a label, the innermost scope is the target, and it must itself be a loop.
    Basic *loop = curScope;
    if (loopLabel) {
        const SLList<Basic *> found = curScope ? curScope->search(loopLabel, 1) : SLList<Basic *>();
        // A null first match is reported as a missing declaration, the same as an empty search.
        if (found.empty() || !found.front()) {
            errCtl.error(st_syntactic, where, "Use symbol `%s' without declaration.", loopLabel);
            return nullptr;
        }
        loop = found.front();
    }
    if (!isLoopStatement(loop)) {
        // The message is passed through "%s" so that it is never read as a format.
        errCtl.error(st_syntactic, where, "%s", notLoop);
        return nullptr;
    }
    return loop;
}

// Shared by next and exit. It pops the line anchor, finds the loop, builds the statement at that
// line, links it to the loop and then adds its condition. It returns null when the loop or the
// statement cannot be had.
Basic *loopControl(stmt_kind kind, char *label, char *loopLabel, castNode *condition,
                   const char *where, const char *notLoop) {
    refuseLabelAt87(label);
    // The anchor is the statement's own whether or not it is built.
    const int line = popAnchor();
    Basic *loop = loopMeant(loopLabel, where, notLoop);
    // The loop label is freed on every path once the lookup is done; `label` goes on to
    // makeStatement.
    delete[] loopLabel;
    if (!loop)
        return nullptr;
    Basic *statement = makeStatement(line, kind, label, opt_invalid);
    if (!statement)
        return nullptr;
    statement->set_loop(loop);
    setCondition(statement, condition);
    addSequential(statement);
    return statement;
}

}  // namespace

Basic *if_statement(char *label, castNode *condition) {
    refuseLabelAt87(label);
    Basic *statement = makeStatement(errCtl.line, stmt_if, label, opt_invalid);
    addSequential(statement);
    push_region(statement, 0);
    // When the if statement was not built, the condition is not resolved, but an alternative is
    // still opened and pushed. This keeps the region pushes paired with the later pops.
    return openIfAlternative(statement ? condition : nullptr);
}

// Each elsif is one more alternative, opened the same way as the first.
Basic *if_statement_elsif(castNode *condition) { return openIfAlternative(condition); }

void if_statement_suffix(char *endLabel) {
    refuseLabelAt87(endLabel);
    checkEndLabel(endLabel, "if_statement_suffix()",
                  "The label `%s' appeared at the end of if statement should repeat the if "
                  "label.");
    pop_region(0);
}

Basic *case_statement(char *label, castNode *selector) {
    refuseLabelAt87(label);
    Basic *statement = makeStatement(errCtl.line, stmt_case, label, opt_invalid);
    // The selector has no expected type; its resolved type later decides how the choices of each
    // alternative are read.
    if (statement && selector)
        if (Basic *value = selector->resolve(nullptr))
            statement->set_expression(value);
    addSequential(statement);
    return push_region(statement, 0);
}

// Resolves the choices of a case alternative or selected waveform against
// `type` into `owner`; `others` stands alone.
void addChoices(Basic *owner, SLList<castNode *> *choices, Basic *type) {
    // On a null owner or list nothing is added; the caller still frees the list.
    if (!owner || !choices)
        return;
    const bool several = choices->length() > 1;
    for (castNode *choice : *choices) {
        // A null entry stands for others. For "when 1 | others", length is 2: 1 is added, then the
        // error is reported and the loop ends, so nothing after others is resolved.
        if (!choice) {
            if (several)
                errCtl.error(st_syntactic, "addChoices()", "Only one Others choice is allowed.");
            return;
        }
        Basic *value = choice->resolve(type);
        // A choice that resolves to a constraint (a range) is wrapped as an index constraint over
        // the base type of `type`.
        if (value && value->isConstraint())
            value = build_index_constraint(getBaseType(type), value);
        if (value)
            owner->add_choices(value);
    }
}

Basic *case_statement_alternative(SLList<castNode *> *choices) {
    Basic *alternative = makeStatement(errCtl.line, stmt_case_alt, nullptr, opt_invalid);
    // curRegion is the case statement pushed by case_statement, so its selector gives the type the
    // choices are resolved against.
    Basic *selector = curRegion ? curRegion->get_expression() : nullptr;
    addChoices(alternative, choices, selector ? getExprType(selector) : nullptr);
    // The list is freed whether or not the alternative was built.
    delete choices;
    if (alternative && curRegion)
        curRegion->add_case_alts(alternative);
    return push_region(alternative, 0);
}

void case_statement_suffix(char *endLabel) {
    refuseLabelAt87(endLabel);
    checkEndLabel(endLabel, "case_statement_suffix()",
                  "The label `%s' appeared at the end of case statement should repeat the case "
                  "label.");
    pop_region(0);
}

Basic *iteration_scheme(char *parameter, castNode *node) { return buildScheme(parameter, node); }

Basic *loop_statement(char *label, Basic *scheme) {
    Basic *loop = makeStatement(errCtl.line, stmt_loop, label, opt_invalid);
    if (loop && scheme) {
        loop->set_scheme(scheme);
        // Only a parameter made by the last scheme is given the loop as its scope.
        if (isSchemeParameter(scheme))
            scheme->set_scope(loop);
    }
    addSequential(loop);
    // The loop is pushed with 1 only when it was built; otherwise a 0 push still keeps the pop in
    // loop_statement_suffix paired.
    return push_region(loop, loop ? 1 : 0);
}

void loop_statement_suffix(char *endLabel) {
    // Unlike the if and case suffixes, the end label is not refused at level 0 here.
    checkEndLabel(endLabel, "loop_statement_suffix()",
                  "The label `%s' appeared at the end of loop statement should repeat the loop "
                  "label.");
    pop_region(0);
}

Basic *next_statement(char *label, char *loopLabel, castNode *condition) {
    return loopControl(stmt_next, label, loopLabel, condition, "next_statement()",
                       "Next statement can be related to a loop statement.");
}

Basic *exit_statement(char *label, char *loopLabel, castNode *condition) {
    return loopControl(stmt_exit, label, loopLabel, condition, "exit_statement()",
                       "Exit statement can be related to a loop statement.");
}

Basic *null_statement(char *label) {
    refuseLabelAt87(label);
    Basic *statement = makeStatement(errCtl.line, stmt_null, label, opt_invalid);
    addSequential(statement);
    return statement;
}

Basic *wait_statement(char *label, SLList<castNode *> *names, castNode *condition,
                      castNode *timeout) {
    refuseLabelAt87(label);
    // The anchor is popped before anything can fail, so it is consumed even when no statement
    // results.
    Basic *statement = makeStatement(popAnchor(), stmt_wait, label, opt_invalid);
    if (statement && names)
        for (castNode *name : *names)
            if (name)
                if (Basic *signal = name->resolve_prefix(nullptr))
                    addSensitivity(statement, signal);
    // The names list is freed even when the statement was not built.
    delete names;
    if (!statement)
        return nullptr;
    setCondition(statement, condition);
    if (timeout)
        if (Basic *value = timeout->resolve("time"))
            statement->set_time_expr(value);
    addSequential(statement);
    return statement;
}

Basic *assertion_statement(char *label, castNode *condition, castNode *report,
                           castNode *severity) {
    refuseLabelAt87(label);
    Basic *statement = makeStatement(popAnchor(), stmt_assert, label, opt_invalid);
    if (!statement)
        return nullptr;
    setCondition(statement, condition);
    setReportAndSeverity(statement, report, severity);
    addSequential(statement);
    return statement;
}

Basic *report_statement(char *label, castNode *report, castNode *severity) {
    // A report statement is refused at level 0 whether or not it has a label.
    if (!specFlag)
        yyerror("parse error");
    Basic *statement = makeStatement(popAnchor(), stmt_assert, label, opt_invalid);
    if (!statement)
        return nullptr;
    // It is built as an assertion whose condition is the standard "false", so its report is always
    // given. If that declaration is not found, the condition stays unset.
    if (Basic *never = standardDeclaration("false"))
        statement->set_condition(never);
    setReportAndSeverity(statement, report, severity);
    addSequential(statement);
    return statement;
}
