// Flow and mode rules: where declarations and statements may stand (waits,
// procedure calls, next, exit and return found by climbing out of sequential
// statements), OTHERS alternatives, null waveform elements, incomplete types,
// and the modes that allow reading and writing.
#include <gtest/gtest.h>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::RulesTest;

namespace {

// One row for isFlowAllowed: the node checked, the node passed as its owner, and the expected
// result, with what printed when the row fails.
struct FlowCase {
    const char *what;
    Basic *item, *owner;
    int expected;
};

class FlowRules : public RulesTest {
protected:
    // The top node of a unit of its own (an entity or a package body).
    Basic *entity() { return must((new Design)->create_entity(1, intern("E")), "entity"); }
    Basic *packBody() { return must((new Design)->create_pack_body(1, intern("P")), "package body"); }
    // The process has no owner and the label PROC; when sensitive, a CLK signal is added to its
    // sensitivity list.
    Basic *process(bool sensitive) {
        Basic *p = stmt(stmt_process, nullptr, "PROC");
        if (sensitive)
            must(p->add_sensitivities(b.signal("CLK", s.bit)), "sensitivity");
        return p;
    }
    void check(std::initializer_list<FlowCase> cases) {
        for (const FlowCase &c : cases)
            EXPECT_EQ(isFlowAllowed(c.item, c.owner), c.expected) << c.what;
    }
};

// Each object is checked against the owner in its row, so the same object can pass under one owner
// and fail under another, as the deferred constant and inVar do.
TEST_F(FlowRules, ObjectDeclarations) {
    Basic *loop = stmt(stmt_loop);
    Basic *sig = b.signal("SIG", s.integer);
    // A loop parameter is a mode-null constant carrying a range: an integer range is accepted,
    // while a real range is rejected.
    Basic *loopParam = constParam("I", s.integer, mode_null);
    must(loopParam->add_ranges(b.rangeNode(s.integer, b.to(0, 3))), "ranges");
    Basic *realParam = constParam("R", s.real, mode_null);
    must(realParam->add_ranges(b.to(b.realLit("0.0"), b.realLit("1.0"))), "ranges");
    // Left at the default mode, this constant serves as a generic; a literal default passes, but
    // the signal default of badGeneric does not.
    Basic *generic = constParam("G", s.integer);
    must(generic->set_expression(b.intLit(3)), "default");
    Basic *badGeneric = constParam("GB", s.integer);
    must(badGeneric->set_expression(sig), "default");
    // DC has no value, so it passes only in the package top and fails in a package body; FC has a
    // value and passes in the body.
    Basic *deferred = constParam("DC", s.integer, mode_null);
    Basic *full = constParam("FC", s.integer, mode_null);
    must(full->set_expression(b.intLit(1)), "value");

    Basic *sigParam = port("SP", s.bit, mode_in);
    Basic *sigParamDefault = port("SPD", s.bit, mode_in);
    must(sigParamDefault->set_expression(s.bit0), "default");
    // Created directly with the sig_bus kind; as a procedure's signal parameter it is rejected, as
    // is a signal parameter that has a default.
    Basic *busParam = must(b.unit().create_signal(b.line, intern("SB"), mode_in, sig_bus), "bus");
    Basic *linkage = port("LK", s.bit, mode_linkage);
    must(linkage->set_expression(s.bit0), "default");
    Basic *inPort = port("IP", s.bit, mode_in);
    must(inPort->set_expression(s.bit1), "default");
    Basic *inPortSignal = port("IPS", s.integer, mode_in);
    must(inPortSignal->set_expression(sig), "default");
    Basic *proc = subprogram(sub_procedure, "PR");
    Basic *func = subprogram(sub_function, "FN", {}, s.integer);
    // Built directly with -3 in place of b.line; the rows expect it to accept the variable
    // parameter that func rejects.
    Basic *implicitFunc = must(b.unit().create_subprogram(-3, sub_function, intern("IMPL")), "implicit");

    Basic *inVar = varParam("IV", s.integer, mode_in);
    must(inVar->set_expression(b.intLit(1)), "default");
    Basic *outVar = varParam("OV", s.integer, mode_out);
    must(outVar->set_expression(b.intLit(1)), "default");
    // A file type whose element type is integer; an in variable of this type with a default is
    // rejected.
    Basic *ft = must(b.unit().create_type(b.line, type_file, intern("FT")), "file type");
    must(ft->set_type(s.integer), "file element");
    Basic *fileVar = varParam("FV", ft, mode_in);
    must(fileVar->set_expression(b.intLit(1)), "default");

    check({
        {"loop parameter over a discrete range", loopParam, loop, 1},
        {"loop parameter over a real range", realParam, loop, 0},
        {"generic with a static default", generic, entity(), 1},
        {"generic with a signal default", badGeneric, entity(), 0},
        {"deferred constant in a package", deferred, b.top(), 1},
        {"deferred constant in a package body", deferred, packBody(), 0},
        {"full constant anywhere", full, packBody(), 1},
        {"declared signal", sig, b.top(), 1},
        {"signal parameter", sigParam, proc, 1},
        {"signal parameter with a default", sigParamDefault, proc, 0},
        {"bus signal parameter", busParam, proc, 0},
        {"linkage port with a default", linkage, entity(), 0},
        {"in port with a static default", inPort, entity(), 1},
        {"in port with a signal default", inPortSignal, entity(), 0},
        {"declared variable", b.variable("V", s.integer), b.top(), 1},
        {"in variable with a static default", inVar, proc, 1},
        {"variable parameter of a function", inVar, func, 0},
        {"variable parameter of an implicit function", inVar, implicitFunc, 1},
        {"out variable with a default", outVar, proc, 0},
        {"in variable of a file type with a default", fileVar, proc, 0},
        {"an alias", b.alias("A", sig), b.top(), 0},
        {"no owner", deferred, nullptr, 1},
    });
    // A null item passes; the check itself reports nothing and raises no error.
    EXPECT_EQ(isFlowAllowed(nullptr, b.top()), 1);  // misuse: silent
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// A wait fails anywhere under a sensitive process, even inside its loop, and fails in a function
// body; it passes in a procedure body or in a process with no sensitivity list.
TEST_F(FlowRules, WaitsAndProcedureCalls) {
    Basic *sensitive = process(true);
    Basic *loop = stmt(stmt_loop, sensitive);
    Basic *waitInLoop = stmt(stmt_wait, loop);
    Basic *procBody = subprogram(sub_proc_body, "WAITS");
    Basic *waitInProcedure = stmt(stmt_wait, procBody);
    Basic *funcBody = subprogram(sub_func_body, "F", {}, s.integer);
    Basic *waitInFunction = stmt(stmt_wait, funcBody);
    Basic *plain = process(false);
    Basic *waitInPlain = stmt(stmt_wait, plain);

    // QUIET's only wait sits in an if alternative, not among the body's own statements.
    Basic *quiet = subprogram(sub_proc_body, "QUIET");
    Basic *nested = stmt(stmt_if, quiet);
    stmt(stmt_wait, stmt(stmt_if_alt, nested));  // not at the top level
    Basic *waiting = process(false);
    // This process waits itself, which the rows mark legal even when the process calls a waiting
    // procedure.
    stmt(stmt_wait, waiting);
    // Each call statement is added to the owner given and names body as the procedure it calls.
    auto call = [&](Basic *body, Basic *owner) {
        Basic *c = stmt(stmt_proc_call, owner);
        must(c->set_procedure(body), "procedure");
        return c;
    };
    Basic *other = process(false);
    // Calling WAITS from the sensitive process fails, while calling QUIET from it passes, since
    // only a wait at the procedure's top level counts. A call with no procedure set passes.
    check({
        {"wait in a loop of a sensitive process", waitInLoop, loop, 0},
        {"wait in a procedure body", waitInProcedure, procBody, 1},
        {"wait in a function body", waitInFunction, funcBody, 0},
        {"wait in a process without sensitivity", waitInPlain, plain, 1},
        {"call of a waiting procedure from a sensitive process", call(procBody, sensitive), sensitive, 0},
        {"... from a process that waits itself (legal)", call(procBody, waiting), waiting, 1},
        {"... from a process with neither", call(procBody, other), other, 1},
        {"a nested wait is not counted", call(quiet, sensitive), sensitive, 1},
        {"... from a procedure body", call(procBody, quiet), quiet, 1},
        {"no procedure", stmt(stmt_proc_call, sensitive), sensitive, 1},
    });
}

// next and exit are found by climbing out of the if alternative to the loop, so a next directly in
// a process fails. A return must fit its body: in a procedure it must have no value, in a function
// it must have one (even inside an if), and in a process it fails outright.
TEST_F(FlowRules, LoopsReturnsAndProcesses) {
    Basic *loop = stmt(stmt_loop, process(false));
    Basic *ifStmt = stmt(stmt_if, loop);
    Basic *alt = stmt(stmt_if_alt, ifStmt);
    Basic *bare = process(false);
    Basic *procBody = subprogram(sub_proc_body, "PB");
    Basic *funcBody = subprogram(sub_func_body, "FB", {}, s.integer);
    Basic *funcIf = stmt(stmt_if_alt, stmt(stmt_if, funcBody));
    auto ret = [&](Basic *owner, bool value) {
        Basic *r = stmt(stmt_return, owner);
        if (value)
            must(r->set_expression(b.intLit(1)), "return value");
        return r;
    };
    // The process holds only a wait and so passes in an entity; active assigns the signal T, which
    // fails in an entity but passes in the package top.
    Basic *passive = process(false);
    stmt(stmt_wait, passive);
    Basic *active = process(false);
    Basic *assign = stmt(stmt_sig_assign, active);
    must(assign->set_target(b.signal("T", s.bit)), "target");
    Basic *varProc = subprogram(sub_procedure, "VP", {varParam("X", s.integer, mode_inout)});
    Basic *constProc = subprogram(sub_procedure, "CP", {constParam("X", s.integer)});
    // A concurrent call is rejected when its procedure has an inout variable parameter and
    // accepted when it has only a constant parameter.
    auto concCall = [&](Basic *procedure) {
        Basic *c = stmt(stmt_conc_proc_call);
        must(c->set_procedure(procedure), "procedure");
        return c;
    };
    Basic *ent = entity();
    check({
        {"next in an if inside a loop", stmt(stmt_next, alt), alt, 1},
        {"exit in a loop", stmt(stmt_exit, loop), loop, 1},
        {"next directly in a process", stmt(stmt_next, bare), bare, 0},
        {"return with a value in a procedure body", ret(procBody, true), procBody, 0},
        {"return without one in a procedure body", ret(procBody, false), procBody, 1},
        {"return without a value in a function body", ret(funcBody, false), funcBody, 0},
        {"return with a value in a function body's if", ret(funcIf, true), funcIf, 1},
        {"return in a process", ret(bare, false), bare, 0},
        {"passive process in an entity", passive, ent, 1},
        {"assigning process in an entity", active, ent, 0},
        {"assigning process elsewhere", active, b.top(), 1},
        {"concurrent call with a variable parameter", concCall(varProc), b.top(), 0},
        {"concurrent call with a constant parameter", concCall(constProc), b.top(), 1},
        {"if statement", ifStmt, loop, 0},
    });
}

// Alternatives are created in order, so othersFirst precedes named and othersLast ends the list.
// An alternative with no choices is OTHERS, and it passes only as the last alternative of the
// owner given; with b.top() as the owner, the same othersFirst passes.
TEST_F(FlowRules, OthersAlternativesAndNullWaveforms) {
    Basic *caseStmt = stmt(stmt_case);
    Basic *othersFirst = stmt(stmt_case_alt, caseStmt);
    Basic *named = stmt(stmt_case_alt, caseStmt);
    must(named->add_choices(b.intLit(1)), "choice");
    Basic *othersLast = stmt(stmt_case_alt, caseStmt);
    Basic *select = stmt(stmt_sel_sig_assign);
    Basic *selOthers = stmt(stmt_sel_wave, select);
    Basic *selLast = stmt(stmt_sel_wave, select);
    must(selLast->add_choices(b.intLit(2)), "choice");

    // The sig_bus kind makes G the guarded signal; a null waveform element passes only for it, or
    // when the assignment has no target.
    Basic *guarded = b.signal("G", s.bit, {}, sig_bus);
    Basic *plain = b.signal("S", s.bit);
    Basic *seqGuarded = stmt(stmt_sig_assign);
    must(seqGuarded->set_target(guarded), "target");
    Basic *seqPlain = stmt(stmt_sig_assign);
    must(seqPlain->set_target(plain), "target");
    Basic *seqNoTarget = stmt(stmt_sig_assign);
    // This waveform belongs to a concurrent conditional assignment, where a null element is
    // rejected.
    Basic *condWave = stmt(stmt_cond_wave, stmt(stmt_cond_sig_assign));
    check({
        {"OTHERS before the last alternative", othersFirst, caseStmt, 0},
        {"named alternative", named, caseStmt, 1},
        {"OTHERS last", othersLast, caseStmt, 1},
        {"OTHERS before the last selected waveform", selOthers, select, 0},
        {"OTHERS of a case alternative without its case", othersFirst, b.top(), 1},
        {"null element of a concurrent assignment", wave(condWave, nullptr), condWave, 0},
        {"null element to a guarded signal", wave(seqGuarded, nullptr), seqGuarded, 1},
        {"null element to a plain signal", wave(seqPlain, nullptr), seqPlain, 0},
        {"null element without target", wave(seqNoTarget, nullptr), seqNoTarget, 1},
        {"valued element", wave(seqPlain, s.bit0), seqPlain, 1},
    });
}

// The full declaration of an incomplete type is looked up in the owner's own
// region; a same-named declaration that is no type is asked no type kind.
TEST_F(FlowRules, IncompleteTypesNeedTheirFullDeclaration) {
    // Each call declares an incomplete type and adds it to the top region's types, so the same
    // name can be declared more than once.
    auto incomplete = [&](const char *name) {
        Basic *t = must(b.unit().create_type(b.line, type_incomplete, intern(name)), "incomplete");
        must(b.top()->add_types(t), "add_types");
        return t;
    };
    Basic *cell = incomplete("CELL");
    // The record CELL, declared in the same region, is the full declaration that completes the
    // incomplete CELL.
    b.recordType("CELL", {{"V", s.integer}});
    Basic *lost = incomplete("LOST");
    Basic *twice = incomplete("TWICE");
    // TWICE has only incomplete declarations, which count as never completed.
    incomplete("TWICE");
    Basic *clash = incomplete("CLASH");
    b.signal("CLASH", s.bit);
    // An owner that is a signal, or an item that is already a complete type, gives 0.
    check({
        {"completed in the same region", cell, b.top(), 1},
        {"never completed", lost, b.top(), 0},
        {"only incomplete declarations", twice, b.top(), 0},
        {"a same-named signal", clash, b.top(), 1},
        {"an owner that is no region", cell, b.signal("X", s.bit), 0},
        {"a complete type", s.integer, b.top(), 0},
    });
    EXPECT_EQ(reports.take(), "");
}

// Expects isModeAllowed to accept a constant only with mode in or no mode. A file passes only with
// mode in or mode_invalid, and a function's signal parameter only with mode in, while a procedure
// takes out. A variable fails; a missing owner or a nameless object passes.
TEST_F(FlowRules, ModesAllowedByKindAndOwner) {
    Basic *func = subprogram(sub_function, "F", {}, s.integer);
    Basic *proc = subprogram(sub_procedure, "P");
    auto file = [&](mode_kind mode) {
        return must(b.unit().create_file(b.line, intern("FO"), mode), "file");
    };
    struct {
        const char *what;
        Basic *object, *owner;
        int expected;
    } cases[] = {
        {"constant of mode in", constParam("C", s.integer), proc, 1},
        {"constant of mode out", constParam("CO", s.integer, mode_out), proc, 0},
        {"declared constant", constParam("CN", s.integer, mode_null), b.top(), 1},
        {"file without mode", file(mode_null), b.top(), 0},
        {"file of mode in", file(mode_in), b.top(), 1},
        {"file of mode inout", file(mode_inout), b.top(), 0},
        {"file declared with an open kind, no mode", file(mode_invalid), b.top(), 1},
        {"out signal parameter of a function", port("SO", s.bit, mode_out), func, 0},
        {"in signal parameter of a function", port("SI", s.bit, mode_in), func, 1},
        {"out signal parameter of a procedure", port("SP", s.bit, mode_out), proc, 1},
        {"variable", b.variable("V", s.integer), proc, 0},
        {"no owner", file(mode_null), nullptr, 1},
        {"nameless object", b.intLit(1), proc, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isModeAllowed(c.object, c.owner), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

// Expects isModeReadable to reject out and linkage ports, and anything naming them through an
// alias, an index or an element of an aggregate, named or positional. in, buffer and declared
// signals pass, as does a function call whose argument is an out port.
TEST_F(FlowRules, ReadingNeedsReadableModes) {
    Basic *in = port("I", s.bit, mode_in);
    Basic *out = port("O", s.bit, mode_out);
    Basic *outArray = port("OA", bits(7, 0), mode_out);
    Basic *buf = port("B", s.bit, mode_buffer);
    Basic *link = port("L", s.bit, mode_linkage);
    Basic *sigParam = port("SP", s.bit, mode_in);
    subprogram(sub_procedure, "P", {sigParam});
    Basic *outVar = varParam("OV", s.bit, mode_out);
    struct {
        const char *what;
        Basic *expr;
        int expected;
    } cases[] = {
        {"in port", in, 1},
        {"out port", out, 0},
        {"buffer port", buf, 1},
        {"linkage port", link, 0},
        {"declared signal", b.signal("S", s.bit), 1},
        {"'EVENT of an out signal", b.attribute(out, attr_event), 0},
        {"'LENGTH of an out array port", b.attribute(outArray, attr_length), 1},
        {"'STABLE of an out signal", b.attribute(out, attr_stable), 0},
        {"'STABLE of a signal parameter", b.attribute(sigParam, attr_stable), 0},
        {"'TRANSACTION of a signal parameter", b.attribute(sigParam, attr_transaction), 0},
        {"'EVENT of a signal parameter", b.attribute(sigParam, attr_event), 1},
        {"'LAST_VALUE of an out variable", b.attribute(outVar, attr_last_value), 1},
        {"'LENGTH of a linkage port", b.attribute(link, attr_length), 0},
        {"'LENGTH of an indexed out port", b.attribute(b.indexed(outArray, {b.intLit(1)}), attr_length), 0},
        {"aggregate of in and out", b.aggregate(nullptr, {in, out}), 0},
        {"aggregate of in ports, one named", b.aggregate(nullptr, {in, b.choice({b.intLit(1)}, in)}), 1},
        {"named out port in an aggregate", b.aggregate(nullptr, {b.choice({b.intLit(1)}, out)}), 0},
        {"alias of an out port", b.alias("AO", out), 0},
        {"element of an out port", b.indexed(outArray, {b.intLit(1)}), 0},
        {"a function call", b.call(b.function("F", {s.bit}, s.bit), {out}), 1},
        {"a literal", b.intLit(3), 1},
        {"null", nullptr, 1},
        {"a type", s.integer, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isModeReadable(c.expr), c.expected) << c.what;
    // With a list, every element must be readable: the empty list and [in] pass, and adding out
    // makes it fail.
    SLList<Basic *> sensitivity;
    EXPECT_EQ(isModeReadable(sensitivity), 1);
    sensitivity.append(in);
    EXPECT_EQ(isModeReadable(sensitivity), 1);
    sensitivity.append(out);
    EXPECT_EQ(isModeReadable(sensitivity), 0);
    EXPECT_EQ(reports.take(), "");
}

// Expects isModeWriteable to accept out and inout ports, declared signals and variables, an
// element of an out port, a call of a function that returns an access type, and an aggregate whose
// elements are all writeable. An in or linkage port, a constant, an alias of an in port, a literal
// and a call returning integer are rejected.
TEST_F(FlowRules, WritingNeedsWriteableModes) {
    Basic *in = port("I", s.bit, mode_in);
    Basic *out = port("O", s.bit, mode_out);
    Basic *out2 = port("O2", s.bit, mode_out);
    Basic *outArray = port("OA", bits(7, 0), mode_out);
    Basic *ptr = b.accessType("PTR", s.integer);
    struct {
        const char *what;
        Basic *target;
        int expected;
    } cases[] = {
        {"in port", in, 0},
        {"out port", out, 1},
        {"inout port", port("IO", s.bit, mode_inout), 1},
        {"linkage port", port("L", s.bit, mode_linkage), 0},
        {"declared signal", b.signal("S", s.bit), 1},
        {"declared variable", b.variable("V", s.bit), 1},
        {"constant", b.constant("C", s.bit, s.bit0), 0},
        {"aggregate of two out ports", b.aggregate(nullptr, {out, b.choice({b.intLit(1)}, out2)}), 1},
        {"aggregate with an in port", b.aggregate(nullptr, {out, in}), 0},
        {"call of an access function", b.call(b.function("F", {}, ptr), {}), 1},
        {"call of an integer function", b.call(b.function("G", {}, s.integer), {}), 0},
        {"element of an out port", b.indexed(outArray, {b.intLit(1)}), 1},
        {"alias of an in port", b.alias("AI", in), 0},
        {"a literal", b.intLit(1), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isModeWriteable(c.target), c.expected) << c.what;
    // The list form fails once any target is unwriteable: [out, in] gives 0, and the empty list
    // gives 1.
    SLList<Basic *> targets;
    EXPECT_EQ(isModeWriteable(targets), 1);
    targets.append(out);
    targets.append(in);
    EXPECT_EQ(isModeWriteable(targets), 0);
    // Misuse is silent and holds.
    EXPECT_EQ(isModeWriteable(static_cast<Basic *>(nullptr)), 1);
    // The cast above picks the single-node overload; null and a type both return 1 with nothing
    // reported.
    EXPECT_EQ(isModeWriteable(s.integer), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

}  // namespace
