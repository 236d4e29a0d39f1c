// Checks of the concurrent statements and of the parts of signal
// assignments (conditional and selected waveforms, waveform elements). Each
// marks its statement's line and tests its rules in a fixed order; none
// descends into the statements, waveforms or expressions it holds.
#include "check/marisco.h"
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

// The two overloads send every report of this file to errCtl under st_semantic. Each check below
// sets errCtl.line before its first report, either itself or through checkLabel.
void report(const char *rule, const char *message) { errCtl.error(st_semantic, rule, message); }
// The third argument supplies the text for the single `%s' in the message, such as a label or a
// procedure name.
void report(const char *rule, const char *message, const char *text) {
    errCtl.error(st_semantic, rule, message, text);
}

// The label rule that opens the check of most concurrent statements.
void checkLabel(Basic *stmt, const char *message = "Illegal redeclaration of symbol `%s'.") {
    // Setting the line here serves the label rule and every rule the caller tests after it. Checks
    // that do not call checkLabel (conditional, selected and plain waveforms) set errCtl.line
    // themselves.
    errCtl.line = stmt->get_line_number();
    const char *label = stmt->get_name();
    if (!isNameUnique(stmt, label))
        report("4.1.0.0_NameUnique", message, label);
}

// Gives the message's `%s' argument some text even when the procedure or unit link is null. The
// caller's rules still run in that case.
const char *nameOrXXX(Basic *node) { return node ? node->get_name() : "XXX"; }

// Shared by the conditional and the selected signal assignment, which both test isTargetGuarded
// with this same text.
constexpr const char *kTargetGuarded =
    "Target should be either a guarded target or an unguarded target. And if a concurrent signal assignment is not "
    "a guarded assignment, then the target should be a unguarded target.";
// Shared by both signal assignment checks, where the aggregate-target rule is always the last one
// tested.
constexpr const char *kTargetAggregate =
    "In signal assignment statment, if target is aggregate form, its element must not be duplicated.";

// The port map as the static-name rule judges it: from VHDL-93 on, the
// globally static expressions that ports of mode in take are left out.
SLList<Basic *> portMapOfNames(const SLList<Basic *> &portMaps) {
    // With spec 0 the list goes back unchanged, so every association is judged by the static-name
    // rule.
    if (errCtl.spec == 0)
        return portMaps;
    // Only arrow associations whose actual isStaticPortActual accepts are dropped. Null entries
    // and non-arrow entries are kept in their order. Example: with spec 1 and maps (a => s, p =>
    // C), where only the second passes isStaticPortActual, kept holds just a => s.
    SLList<Basic *> kept;
    for (Basic *association : portMaps)
        if (!association || !association->isRight(op_arrow) ||
            !isStaticPortActual(association->get_formal(), association->get_actual()))
            kept.append(association);
    return kept;
}

}  // namespace

// The label rule and the association rule are tested independently, so one block statement can
// draw both reports.
void block_stmt::check() {
    checkLabel(this);
    if (!isAssociationAllowed(this))
        report("4.3.2.2_AssociationAllowed",
               "Each local generic and port (or subelement thereof) should be associated fully and exactly once in a "
               "block statement.");
}

void process_stmt::check() {
    checkLabel(this);
    // One text serves three rules that are told apart only by their rule ids. Each is tested on
    // its own, so a bad list can get the same message up to three times.
    constexpr const char *kSensitivity =
        "Each signal name of the sensitivity list in a process statement should be static signal names for which "
        "reading is permitted.";
    if (!isStaticName(sensitivities_view(), 1))
        report("9.2.0.0_StaticName", kSensitivity);
    if (!isSignalName(sensitivities_view()))
        report("9.2.0.0_SignalName", kSensitivity);
    if (!isModeReadable(sensitivities_view()))
        report("9.2.0.0_ModeReadable", kSensitivity);
    // The scope is passed because the passive-process rule depends on where the process sits. The
    // message names the entity statement part.
    if (!isFlowAllowed(this, get_scope()))
        report("1.1.3.0_FlowAllowed", "Process statement in entity statement part should be a passive process.");
    // Judged over the process's whole list of sequential statements, because the driver rule spans
    // every assignment in the process.
    if (!checkSignalAssign(gen_sequ_stmts()))
        report("4.3.1.2_checkSignalAssign",
               "If a subelement of a resolved signal of composite type has a driver in a given process, then every "
               "scalar subelement of that signal must have a driver in the same process.");
}

void conc_proc_call_stmt::check() {
    checkLabel(this);
    // The name is looked up once, before both rules, so the two messages print the same procedure
    // name.
    const char *name = nameOrXXX(get_procedure());
    if (!isAssociationAllowed(this))
        report("4.3.2.2_AssociationAllowed",
               "1. Each formal parameters of `%s' procedure should be associated fully and exactly once in procedure "
               "call.\n2. When formal parameter is subelement, associated actual should be locally static.",
               name);
    if (!isFlowAllowed(this, get_scope()))
        report("1.1.3.0_FlowAllowed",
               "Each formal parameter of `%s' procedure that is invoked by a concurrent procedure call should be of "
               "class constant or signal. And if that appears in a entity statement part should be a passive  "
               "procedure call.",
               name);
}

void conc_assert_stmt::check() {
    checkLabel(this);
    // The condition is fetched once because two rules read it. The report and severity expressions
    // each feed only one type rule.
    Basic *condition = get_condition();
    if (!isBaseTypeSame("boolean", condition))
        report("8.2.0.0_BaseTypeSame", "Assert condition of concurrent assert statement should be of Boolean type.");
    if (!isModeReadable(condition))
        report("8.2.0.0_ModeReadable", "Assert condition of concurrent assert statement should be readable.");
    if (!isBaseTypeSame("string", get_report()))
        report("8.2.0.0_BaseTypeSame", "Expression in report clause should be of String type.");
    if (!isBaseTypeSame("severity_level", get_severity()))
        report("8.2.0.0_BaseTypeSame", "Expression in severity clause should be of Severity type.");
}

void cond_sig_assign_stmt::check() {
    checkLabel(this);
    // The same target node goes through all four target rules in turn, and each failing rule
    // reports independently.
    Basic *target = get_target();
    if (!isTargetAllowed(this, target))
        report("8.3.0.0_TargetAllowed",
               "Target must denote a signal permitted writing. If the target is in the form of an aggregate, the "
               "expression of each element association should be a locally static signal name. And the element "
               "association cannot contains an Others choice or a choice that is a discrete range.");
    if (!isTargetGuarded(this, target))
        report("9.5.0.0_TargetGuarded", kTargetGuarded);
    if (!hasNoSameObjects(this, target))
        report("9.5.0.0_hasNoSameObjects",
               "Two signal names that identify the same object in anaggregate target is not allowed.");
    if (!isTargetAggregate(this, target))
        report("8.4.0.0_TargetAggregate", kTargetAggregate);
}

void cond_wave_stmt::check() {
    // A conditional waveform has no label, so only the line is set. No target rule runs here;
    // those belong to the enclosing assignment.
    errCtl.line = get_line_number();
    Basic *condition = get_condition();
    if (!isBaseTypeSame("boolean", condition))
        report("9.5.2.0)_BaseTypeSame", "Condition in conditional waveform should be of Boolean type.");
    if (!isModeReadable(condition))
        report("9.5.2.0_ModeReadable", "Condition in conditional waveform should be readable.");
}

void sel_sig_assign_stmt::check() {
    // Uses the label wording of the message, unlike the default `symbol' text that the other
    // statements pass.
    checkLabel(this, "Illegal redeclaration of label `%s'.");
    Basic *select = get_expression();
    Basic *target = get_target();
    // The select expression's type is what the rule judges, not the expression node itself. It is
    // found through getExprType.
    if (!isTypeAllowed(this, getExprType(select)))
        report("8.7.0.0_TypeAllowed",
               "Select expression should be of discrete type, or of a one-dimensional character array type. if the "
               "select expression is of a one-dimensional character array type, then the expression should be the "
               "name of an object whose subtype is locally static, or it should be a qualified expression or type "
               "conversion whose type mark denotes a locally static subtype.");
    if (!isModeReadable(select))
        report("8.7.0.0_ModeReadable", "Select expression in a selected signal assignment must be readable.");
    if (!isTargetAllowed(this, target))
        report("8.3.0.0_TargetAllowed",
               "Target must denote a signal for which writing is permitted. If the target is in the form of an "
               "aggregate, the expression of each element association should be a locally static signal name. And "
               "the element association cannot contains an Others choice or a choice that is a discrete range.");
    if (!isTargetGuarded(this, target))
        report("9.5.0.0_TargetGuarded", kTargetGuarded);
    // The three choice rules get the select expression together with the whole list of selected
    // waveforms, because typing, overlap and coverage can only be judged across all alternatives.
    // Each sel_wave_stmt then checks its own choices.
    if (!isChoiceTypeValid(select, gen_sel_waves()))
        report("9.5.2.0_ChoiceTypeValid", "The choice type in a selacted waveform is invalid.");
    if (!isChoiceMutualExclusive(select, gen_sel_waves()))
        report("9.5.2.0_ChoiceMutualExclusive", "The choices in a selected waveform should be mutually exclusive");
    if (!isChoiceExhaustive(select, gen_sel_waves()))
        report("9.5.2.0_ChoiceExhaustive", "The choices in a selected waveform should be exhaustive.");
    if (!isTargetAggregate(this, target))
        report("8.4.0.0_TargetAggregate", kTargetAggregate);
}

void sel_wave_stmt::check() {
    errCtl.line = get_line_number();
    // The choices are taken once as a view and passed to the four choice rules that follow.
    const SLList<Basic *> &choices = choices_view();
    // The scope is passed so that the placement of an Others choice among the alternatives can be
    // judged.
    if (!isFlowAllowed(this, get_scope()))
        report("8.7.0.0_FlowAllowed", "Others choice is only allowed for the last alternative and as its only choice.");
    if (!isStaticChoice(choices, 0))
        report("8.7.0.0_StaticChoice",
               "Simple expression and discrete ranges given as choices in a selected waveform should be locally "
               "static.");
    if (!isChoiceAllowed(this, choices))
        report("8.7.0.0_ChoiceAllowed",
               "Each choice in a case statement alternative should be of the same type as the case expression.");
    if (!isChoiceSame(this, choices))
        report("8.7.0.0_ChoiceSame", "Array index range length mismatch between case expression and its choice element.");
    if (!isChoiceBelong(this, choices))
        report("8.7.0.0_ChoiceBelong", "Out of constraint of case expression by value of choice element.");
}

void waveform_stmt::check() {
    errCtl.line = get_line_number();
    Basic *value = get_value_expr();
    Basic *delay = get_time_expr();
    // The waveform unaffected: nothing to check after VHDL-87.
    if (errCtl.spec != 0 && !value && !delay)
        return;
    // Reached for every element under spec 0, and for elements with a value or a delay under later
    // specs.
    if (!isFlowAllowed(this, get_scope()))
        report("9.5.0.0_FlowAllowed",
               "Null waveform element cannot appear in a waveform of a concurrent signal assignment statement, and "
               "in a signal assignment statement whose target is not a guarded target.");
    if (!isModeReadable(value))
        report("8.4.1.0_ModeReadable", "Value expression in waveform should be readable.");
    if (!isBaseTypeSame("time", delay))
        report("8.4.1.0_BaseTypeSame", "Time expression in waveform should be of Time type.");
    if (!isModeReadable(delay))
        report("8.4.1.0_ModeReadable", "Time expression in waveform should be permitted to read.");
    // Tested even when delay is null; how each predicate treats a null expression is left to it.
    if (!isExprNotNegative(delay))
        report("8.4.1.0_ExprNotNegative", "Time expression in waveform should not be negative.");
    // The assignment that owns the element: a sequential one directly, a
    // conditional or selected one through its waveform.
    Basic *assignment = get_scope();
    // Example: an element of a sequential assignment has that stmt_sig_assign as its scope, which
    // is kept. An element of a conditional assignment has the cond_wave_stmt as its scope, so one
    // step up reaches the cond_sig_assign_stmt that carries the target.
    if (assignment && !assignment->isRight(stmt_sig_assign))
        assignment = assignment->get_scope();
    // Without an owning assignment there is no target, so the four target rules are skipped. The
    // rules above have already run.
    if (!assignment)
        return;
    Basic *target = assignment->get_target();
    if (!checkAssignType(target, value))
        report("8.4.1.0_BaseTypeSame",
               "Type mismatch between target of signal assignment and its corresponding value expression.");
    if (!isLengthSame(target, value))
        report("8.4.1.0_LengthSame",
               "Array index range length mismatch between target of signal assignment and its corresponding value "
               "expression.");
    if (!isValueBelong(target, value))
        report("8.4.1.0_ValueBelong", "Out of constraint of target by value of assign expression.");
    // The sense is the opposite of the other rules here: the report is issued when the predicate
    // holds.
    if (isOthersAssignedUnconstrained(target, value))
        report("7.3.2.2_OthersAllowed", kOthersUnconstrained);
}

void comp_inst_stmt::check() {
    checkLabel(this);
    Basic *unit = get_component();
    // When an architecture body or a configuration is instantiated, the name shown is that of its
    // entity. Example: instantiating an architecture of entity `alu' prints `alu'.
    if (unit && (unit->isRight(obj_arch_body) || unit->isRight(obj_configuration)))
        unit = unit->get_entity();
    const char *name = nameOrXXX(unit);
    if (!isAssociationAllowed(this))
        report("5.2.1.0_AssociationAllowed",
               "Each local generic and port of `%s' component should be associated fully and exactly once in a "
               "component instantiation statement.",
               name);
    // The first port rule judges the whole statement. The second uses the overload that takes an
    // association list, fed with the filtered port map.
    if (!isPortAllowed(this))
        report("1.1.1.0_PortAllowed",
               "A port of any mode other than in may be unconnected as long as its type is not an unconstrained "
               "array type");
    if (!isPortAllowed(portMapOfNames(gen_port_maps())))
        report("1.1.2.0_PortAllowed", "Association actual does not have a static name");
    // The generic map is judged unfiltered: the filtering of portMapOfNames applies only to ports.
    if (!isGenericAllowed(gen_generic_maps()))
        report("1.1.1.1_GenericAllowed", "Association actual does not have a static expression");
}

// A generate statement is checked only for a unique label.
void generate_stmt::check() { checkLabel(this); }
