// Checks of the sequential statements: wait, assertion, signal and variable
// assignment, procedure call, if and its branches, case and its
// alternatives, loop, next, exit, return and null. Each marks its statement's
// line and tests its rules in a fixed order; none descends into what it holds.
#include "eval/glossary.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"
#include "rules/dorvik.h"
#include "rules/halvern.h"
#include "rules/quenby.h"
#include "rules/semantic.h"
#include "rules/tolvane.h"
#include "rules/zelmar.h"

namespace {

// Both overloads send the rule id and message to errCtl.error under stage st_semantic. The
// three-argument form also passes text for the message's `%s', as the procedure call and loop
// checks do.
void report(const char *rule, const char *message) { errCtl.error(st_semantic, rule, message); }
void report(const char *rule, const char *message, const char *text) {
    errCtl.error(st_semantic, rule, message, text);
}

// Sets errCtl.line to this statement's line, so every error reported by the checks that follow is
// tagged with it. A check that reported before calling mark would carry the previous node's line
// instead.
void mark(const Basic *stmt) { errCtl.line = stmt->get_line_number(); }

// The rules shared by next and exit: inside a loop, a readable boolean when.
struct LoopExitTexts {
    const char *flowRule, *flowMessage, *typeRule, *typeMessage, *readRule, *readMessage;
};

// Runs the three tests in a fixed order: placement, boolean type of the when condition, then its
// readability. There is no early return, so one next or exit statement can raise all three
// reports.
void checkLoopExit(Basic *stmt, const LoopExitTexts &texts) {
    mark(stmt);
    Basic *when = stmt->get_condition();
    if (!isFlowAllowed(stmt, stmt->get_scope()))
        report(texts.flowRule, texts.flowMessage);
    if (!isBaseTypeSame("boolean", when))
        report(texts.typeRule, texts.typeMessage);
    if (!isModeReadable(when))
        report(texts.readRule, texts.readMessage);
}

}  // namespace

// Every test runs whatever the earlier ones found, so one wait statement can raise up to nine
// reports. The sensitivity list is fetched with gen_sensitivities for each of its three tests. The
// until condition is then tested as boolean and readable, and the time expression as time-typed,
// readable and not negative.
void wait_stmt::check() {
    mark(this);
    Basic *until = get_condition();
    Basic *delay = get_time_expr();
    if (!isFlowAllowed(this, get_scope()))
        report("8.1.0.0_FlowAllowed",
               "Wait statement is not allowed in a function, or a process statement including sensitivity list.");
    // One message serves both the StaticName and SignalName rules; only the rule id tells the two
    // failures apart.
    constexpr const char *kStatic =
        "Each signal name in sensitivity list in a wait statement should be a static signal name.";
    if (!isStaticName(gen_sensitivities(), 1))
        report("8.1.0.0_StaticName", kStatic);
    if (!isSignalName(gen_sensitivities()))
        report("8.1.0.0_SignalName", kStatic);
    if (!isModeReadable(gen_sensitivities()))
        report("8.1.0.0_ModeReadable",
               "Each signal name in sensitivity list in a wait statement should be a name for which reading is "
               "permitted.");
    if (!isBaseTypeSame("boolean", until))
        report("8.1.0.0_BaseTypeSame", "Expression in condition clause should be of Boolean type.");
    if (!isModeReadable(until))
        report("8.1.0.0_ModeReadable", "Condition in wait statement should be readable.");
    if (!isBaseTypeSame("time", delay))
        report("8.1.0.0_BaseTypeSame", "Time expression in time clause should be of Time type.");
    if (!isModeReadable(delay))
        report("8.1.0.0_ModeReadable", "Time expression in wait statement should be readable.");
    if (!isExprNotNegative(delay))
        report("8.1.0.0_ExprNotNegative", "Time expression in wait statement should not be negative.");
}

void assert_stmt::check() {
    mark(this);
    Basic *condition = get_condition();
    if (!isBaseTypeSame("boolean", condition))
        report("8.2.0.0_BaseTypeSame", "Assert condition should be of Boolean type.");
    if (!isModeReadable(condition))
        report("8.2.0.0_ModeReadable", "Condition in an assert statement should be readable.");
    if (!isBaseTypeSame("string", get_report()))
        report("8.2.0.0_BaseTypeSame", "Expression in report clause should be of String type.");
    if (!isBaseTypeSame("severity_level", get_severity()))
        report("8.2.0.0_BaseTypeSame", "Expression in severity clause should be of Severity type.");
}

// Four tests look at the target: writable, no duplicated aggregate elements, no null waveform to
// an unguarded signal, and no discrete range in an association. The last test looks at the
// waveform list. By its message, waveforms after 5 ns then after 3 ns would fail it.
void sig_assign_stmt::check() {
    mark(this);
    Basic *target = get_target();
    if (!isTargetAllowed(this, target))
        report("8.3.0.0_TargetAllowed",
               "Target must denote a signal for which writing is permitted. If the target is in the form of an "
               "aggregate, the expression of each element association should be a locally static signal name. And "
               "the element association cannot contains an Others choice or a choice that is a discrete range.");
    if (!isTargetAggregate(this, target))
        report("8.4.0.0_TargetAggregate",
               "In signal assignment statment, if target is aggregate form, its element must not be duplicated.");
    if (!isTargetUnGuarded(this, target))
        report("8.4.0.0_TargetUnGuarded", "Null waveform cannot be assigned to an unguarded signal");
    if (!isAggregateMatch(this, target))
        report("8.3.0.0_AggregateMatch", "The expression in element association cannot be discrete range.");
    if (!isAscendOrder(waveforms_view()))
        report("8.4.1.0_AscendOrder",
               "The Sequence of new transactions must be in ascending order with respect to time");
}

// The type match goes through checkAssignType rather than isBaseTypeSame. The constraint test
// isValueBelong compares the value with the target's constraint.
void var_assign_stmt::check() {
    mark(this);
    Basic *target = get_target();
    Basic *value = get_value_expr();
    if (!isTargetAllowed(this, target))
        report("8.4.0.0_TargetAllowed",
               "Target must denote a variable for which writing is permitted. If the target is in the form of an "
               "aggregate, the expression of each element association should be a locally static variable name. "
               "And the element association cannot contains an Others choice or a choice that is a discrete range.");
    if (!checkAssignType(target, value))
        report("8.4.0.0_BaseTypeSame", "Type mismatch between target of variable assignment and its value expression.");
    if (!isValueBelong(target, value))
        report("8.4.0.0_ValueBelong", "Out of constraint of target by value of assign expression.");
    // Unlike the tests around it, this one reports when its predicate is true, not when it is
    // false. Its message text comes from an included header.
    if (isOthersAssignedUnconstrained(target, value))
        report("7.3.2.2_OthersAllowed", kOthersUnconstrained);
    if (!isModeReadable(value))
        report("8.4.0.0_ModeReadable", "Expression in a variable assignment statement should be readable.");
    if (!isTargetAggregate(this, target))
        report("8.5.0.0_TargetAggregate",
               "In variable assignment statment, if target is aggregate form, it  must not have same element.");
}

// When get_procedure returns null, name falls back to "XXX", so the association message still has
// text for its `%s'. Name is used only by that message.
void proc_call_stmt::check() {
    mark(this);
    Basic *procedure = get_procedure();
    const char *name = procedure ? procedure->get_name() : "XXX";
    if (!isFlowAllowed(this, get_scope()))
        report("9.2.0.0_FlowAllowed",
               "If the parent of procedure is a process statement containing a wait statement, then that procedure "
               "cannot contain a wait statement.");
    if (!isAssociationAllowed(this))
        report("4.3.2.2_AssociationAllowed",
               "Each formal parameter of `%s' procedure should be associated fully and exactly once in procedure "
               "call.",
               name);
}

// Only marks the line; the condition rules are tested on each if_alt_stmt branch instead.
void if_stmt::check() { mark(this); }

// Runs once per branch, so each failing branch condition is reported at its own line.
void if_alt_stmt::check() {
    mark(this);
    Basic *condition = get_condition();
    if (!isBaseTypeSame("boolean", condition))
        report("8.6.0.0_BaseTypeSame", "Condition in an if statement should be Boolean type.");
    if (!isModeReadable(condition))
        report("8.6.0.0_ModeReadable", "Condition in an if statement should be readable.");
}

// The expression's type is found with getExprType before isTypeAllowed judges it. The coverage
// test receives all alternatives from gen_case_alts, so it can test both exhaustiveness and
// overlap across them.
void case_stmt::check() {
    mark(this);
    Basic *expression = get_expression();
    if (!isTypeAllowed(this, getExprType(expression)))
        report("8.7.0.0_TypeAllowed",
               "Case expression should be of discrete type, or of one-dimensional character array type. if the case "
               "expression is of a one-dimensional character array type, then the expression should be the name of "
               "an object whose subtype is locally static, or it should be a qualified expression or type conversion "
               "whose type mark denotes a locally static subtype.");
    if (!isModeReadable(expression))
        report("8.7.0.0_ModeReadable", "Case expression in a case statement should be readable.");
    if (!isChoiceCover(this, expression, gen_case_alts()))
        report("8.7.0.0_ChoiceCover", "The choices in a case statement should be exhaustiveand mutually exclusive.");
}

// Per its message, the flow test here concerns where an others choice stands among the
// alternatives. The remaining tests compare this alternative's choices with the case expression's
// type, length and constraint.
void case_alt_stmt::check() {
    mark(this);
    const SLList<Basic *> &choices = choices_view();
    if (!isFlowAllowed(this, get_scope()))
        report("8.7.0.0_FlowAllowed", "Others choice of case alternative is only allowed for the last alternative.");
    if (!isStaticChoice(choices, 0))
        report("8.7.0.0_StaticChoice", "Case alternative choice should be locally static.");
    if (!isChoiceAllowed(this, choices))
        report("8.7.0.0_ChoiceAllowed",
               "Each choice of case alternative should be of the same type to the case expression.");
    if (!isChoiceSame(this, choices))
        report("4.3.3.2_ChoiceSame", "Array index range length mismatch between case expression and its choice element.");
    if (!isChoiceBelong(this, choices))
        report("4.3.3.2_ChoiceBelong", "Out of constraint of case expression by value of choice element.");
}

// The only rule for a loop is that its label, taken from get_name, is not declared twice in scope.
void loop_stmt::check() {
    mark(this);
    const char *label = get_name();
    if (!isNameUnique(this, label))
        report("4.1.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", label);
}

// Same tests as an exit statement; only the rule ids and wording differ.
void next_stmt::check() {
    checkLoopExit(this, {"8.9.0.0_FlowAllowed", "Next statement must appear within a loop statement.",
                         "8.9.0.0_BaseTypeSame", "Condition in a next statement should be a boolean expression.",
                         "8.9.0.0_ModeReadable", "Condition in a next statement should be readable."});
}

void exit_stmt::check() {
    checkLoopExit(this, {"8.10.0.0_FlowAllowed", "Exit statement must appear within a loop statement.",
                         "8.10.0.0_BaseTypeSame", "Condition in an exit statement should be a boolean expression.",
                         "8.10.0.0_ModeReadable", "Condition in an exit statement should be readable."});
}

// The placement test always runs. The remaining four tests run only when an enclosing function is
// found.
void return_stmt::check() {
    mark(this);
    Basic *expression = get_expression();
    if (!isFlowAllowed(this, get_scope()))
        report("8.11.0.0_FlowAllowed",
               "Return statement must appear within subprogram body. If appearing in a function body, must have an "
               "expression. If appearing in a procedure body, cannot have an expression.");
    // The enclosing subprogram, out of the if, case and loop statements.
    Basic *function = get_scope();
    // The walk ends on a null scope or on the first scope that is not a sequential statement.
    while (function && function->isSequStmt())
        function = function->get_scope();
    // A return in a procedure, or one with no subprogram above it, gets only the placement test.
    if (!function || !function->isFunction())
        return;
    // The function's declared return type is the reference for the length, base type, constraint
    // and readability tests below.
    Basic *returnType = function->get_type();
    if (!isLengthSame(returnType, expression))
        report("4.3.1.3_LengthSame", "Array length mismatch between return type and return expression in subprogram.");
    if (!isBaseTypeSame(returnType, expression))
        report("8.11.0.0_BaseTypeSame", "Type of return expression should be the base type of  its function.");
    if (!isValueBelong(returnType, expression))
        report("8.11.0.0_ValueBelong", "Out of constraint of function by value of return expression.");
    if (!isModeReadable(expression))
        report("8.11.0.0_ModeReadable", "Expression in a return statement should be readable.");
}

// Only marks the line; a null statement has no rules to test.
void null_stmt::check() { mark(this); }
