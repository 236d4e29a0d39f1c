// Checks of concurrent and sequential statements: each rule broken by one
// small statement beside a legal neighbour, with the exact report line.
#include <string>

#include "check_support.h"
#include "ir/globals.h"
#include "ir/strings.h"

using checktest::CheckTest;
using checktest::sem;

namespace {

// Fixture for statements. Each test gets a new unit with architecture A, and its processes and
// concurrent statements are placed in A.
class StatementChecks : public CheckTest {
protected:
    Basic *archBody = nullptr;
    // The base setup runs first, then the architecture is made in a fresh unit, so archBody is new
    // for every test.
    void SetUp() override {
        CheckTest::SetUp();
        archBody = must(fresh().create_arch_body(1, intern("A")), "architecture");
    }
    // A process of the architecture, sensitive to the given names.
    Basic *process(std::initializer_list<Basic *> sensitivity = {}) {
        // Creates the process inside archBody and adds the given names to its sensitivity list in
        // order. An empty list gives a process with no sensitivity list.
        Basic *p = stmt(stmt_process, archBody);
        for (Basic *name : sensitivity)
            must(p->add_sensitivities(name), "add_sensitivities");
        return p;
    }
    // n ns; a negative count is the sign operator applied to -n ns.
    Basic *ns(long long n) {
        if (n >= 0)
            return b.physical(b.intLit(n), s.ns);
        return b.unary(op_minus, b.physical(b.intLit(-n), s.ns), s.op(op_minus, nullptr, s.time));
    }
    // Makes a statement of kind under owner with the given target. The value is optional, so a
    // conditional assignment can take its values from conditional waveforms instead.
    Basic *assign(stmt_kind kind, Basic *owner, Basic *target, Basic *value = nullptr) {
        Basic *a = stmt(kind, owner);
        must(a->set_target(target), "target");
        if (value)
            must(a->set_value_expr(value), "value");
        return a;
    }
    // Checks node with errCtl.spec set to level, then restores the previous level, so a check at
    // one level does not change how later rows are checked.
    std::string atLevel(int level, Basic *node) {
        const int saved = errCtl.spec;
        errCtl.spec = level;
        std::string printed = check(node);
        errCtl.spec = saved;
        return printed;
    }
};

TEST_F(StatementChecks, WaitNextExitAndAssertions) {
    Basic *sig = b.signal("S", s.bit);
    // sensitive lists S, so only plain may hold a wait. The loop L and the negative wait both sit
    // in plain.
    Basic *sensitive = process({sig});
    Basic *plain = process();
    Basic *loop = stmt(stmt_loop, plain, "L");
    // The lambda is called at once, so waitFor is finished, with a time of minus 5 ns, before the
    // rows use it.
    Basic *waitFor = [&] {
        Basic *w = stmt(stmt_wait, plain);
        must(w->set_time_expr(ns(-5)), "for");
        return w;
    }();
    Basic *assertInt = stmt(stmt_assert, plain);
    must(assertInt->set_condition(b.intLit(1)), "condition");
    Basic *assertBool = stmt(stmt_assert, plain);
    must(assertBool->set_condition(s.true_), "condition");
    expectRows({
        {"wait in a process with a sensitivity list", stmt(stmt_wait, sensitive),
         sem(10, "Wait statement is not allowed in a function, or a process statement including sensitivity list.")},
        {"wait in a process without one", stmt(stmt_wait, plain), ""},
        {"wait for a negative time", waitFor, sem(10, "Time expression in wait statement should not be negative.")},
        {"next inside a loop", stmt(stmt_next, loop), ""},
        {"next outside a loop", stmt(stmt_next, plain), sem(10, "Next statement must appear within a loop statement.")},
        {"exit outside a loop", stmt(stmt_exit, plain), sem(10, "Exit statement must appear within a loop statement.")},
        {"assertion of an integer", assertInt, sem(10, "Assert condition should be of Boolean type.")},
        {"assertion of a boolean", assertBool, ""},
        {"null statement", stmt(stmt_null, plain), ""},
    });
}

TEST_F(StatementChecks, AssignmentsBranchesAndReturns) {
    Basic *body = process();
    Basic *v = must(b.unit().create_variable(10, intern("V"), mode_null), "variable");
    must(v->set_type(s.integer), "type");
    must(body->add_variables(v), "add_variables");
    Basic *sig = b.signal("S", s.bit);
    // Delays of 10 ns then 5 ns fall, which breaks the ascending-time rule; the next assignment
    // uses 5 ns then 10 ns and passes.
    Basic *descending = assign(stmt_sig_assign, body, sig);
    wave(descending, s.bit1, ns(10));
    wave(descending, s.bit0, ns(5));
    Basic *ascending = assign(stmt_sig_assign, body, sig);
    wave(ascending, s.bit1, ns(5));
    wave(ascending, s.bit0, ns(10));
    Basic *ifStmt = stmt(stmt_if, body);
    // The first branch has the integer 1 as its condition. The second has no condition and stands
    // as the else branch.
    Basic *intBranch = stmt(stmt_if_alt, ifStmt);
    must(intBranch->set_condition(b.intLit(1)), "condition");
    Basic *elseBranch = stmt(stmt_if_alt, ifStmt);
    // F returns integer. The bit return is nested in a loop within F, while the integer return
    // sits directly in F.
    Basic *function = subprogram(sub_func_body, "F", {}, s.integer);
    Basic *loop = stmt(stmt_loop, function);
    Basic *returnsBit = stmt(stmt_return, loop);
    must(returnsBit->set_expression(s.bit1), "return value");
    Basic *returnsInt = stmt(stmt_return, function);
    must(returnsInt->set_expression(b.intLit(1)), "return value");
    // P returns a value, which the rule forbids in a procedure body.
    Basic *procedure = subprogram(sub_proc_body, "P");
    Basic *returnsFromProcedure = stmt(stmt_return, procedure);
    must(returnsFromProcedure->set_expression(b.intLit(1)), "return value");
    expectRows({
        {"variable takes an integer", assign(stmt_var_assign, body, v, b.intLit(3)), ""},
        {"variable takes a bit", assign(stmt_var_assign, body, v, s.bit1),
         sem(10, "Type mismatch between target of variable assignment and its value expression.")},
        {"waveform with falling delays", descending,
         sem(10, "The Sequence of new transactions must be in ascending order with respect to time")},
        {"waveform with rising delays", ascending, ""},
        {"if branch on an integer", intBranch, sem(10, "Condition in an if statement should be Boolean type.")},
        {"else branch", elseBranch, ""},
        {"if statement", ifStmt, ""},
        {"function returns a bit from a loop", returnsBit,
         sem(10, "Type of return expression should be the base type of  its function.")},
        {"function returns an integer", returnsInt, ""},
        {"procedure returns a value", returnsFromProcedure,
         sem(10, "Return statement must appear within subprogram body. If appearing in a function body, must have "
                 "an expression. If appearing in a procedure body, cannot have an expression.")},
    });
}

TEST_F(StatementChecks, ConcurrentStatementsAndWaveforms) {
    Basic *sig = b.signal("S", s.bit);
    Basic *concAssert = stmt(stmt_conc_assert, archBody);
    must(concAssert->set_condition(b.intLit(0)), "condition");
    // The assignment to S takes its values from two conditional waveforms. One is on the bit 1 and
    // holds an unaffected element made with a null value. The other is on true and holds a -1 ns
    // element and a 1 ns element.
    Basic *cond = assign(stmt_cond_sig_assign, archBody, sig);
    Basic *bitWave = stmt(stmt_cond_wave, cond);
    must(bitWave->set_condition(s.bit1), "condition");
    Basic *unaffected = wave(bitWave, nullptr);
    Basic *boolWave = stmt(stmt_cond_wave, cond);
    must(boolWave->set_condition(s.true_), "condition");
    Basic *negative = wave(boolWave, s.bit1, ns(-1));
    Basic *positive = wave(boolWave, s.bit1, ns(1));
    b.line = 20;
    Basic *firstGenerate = stmt(stmt_generate, archBody, "G");
    b.line = 21;
    Basic *secondGenerate = stmt(stmt_generate, archBody, "G");
    b.line = 10;
    expectRows({
        {"process sensitive to a signal", process({sig}), ""},
        {"concurrent assertion of an integer", concAssert,
         sem(10, "Assert condition of concurrent assert statement should be of Boolean type.")},
        {"conditional waveform on a bit", bitWave, sem(10, "Condition in conditional waveform should be of Boolean type.")},
        {"conditional waveform on a boolean", boolWave, ""},
        {"negative delay", negative, sem(10, "Time expression in waveform should not be negative.")},
        {"positive delay", positive, ""},
        {"first generate G", firstGenerate, ""},
        {"second generate G", secondGenerate, sem(21, "Illegal redeclaration of symbol `G'.")},
        {"conditional assignment of a signal", cond, ""},
    });
    // The waveform unaffected is checked only in VHDL-87.
    EXPECT_EQ(atLevel(1, unaffected), "");
    EXPECT_EQ(atLevel(0, unaffected),
              sem(10, "Null waveform element cannot appear in a waveform of a concurrent signal assignment "
                      "statement, and in a signal assignment statement whose target is not a guarded target."));
}

}  // namespace
