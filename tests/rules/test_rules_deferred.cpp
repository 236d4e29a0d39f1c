// Deferred constants completed in the package body or not, and used before
// their completion; procedure parameter modes; attribute specification
// types; non-negative and ascending time expressions; the synthesis hook.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/halvern.h"
#include "rules/plumery.h"
#include "rules/zelmar.h"
#include "rules_support.h"

using rulestest::RulesTest;
using rulestest::listOf;

namespace {

class DeferredRules : public RulesTest {
protected:
    Basic *n(long long v) { return b.intLit(v); }
    Basic *ns(long long count) {
        Basic *value = b.physical(b.intLit(count < 0 ? -count : count), s.ns);
        return count < 0 ? b.unary(op_minus, value, s.op(op_minus, nullptr, s.time)) : value;
    }
    // A package body of the builder's package whose constants are given.
    Basic *body(std::initializer_list<Basic *> constants, Basic *package) {
        Basic *pb = must((new Design)->create_pack_body(1, intern("P")), "package body");
        if (package)
            must(pb->set_package(package), "set_package");
        for (Basic *c : constants)
            must(pb->add_constants(c), "add_constants");
        return pb;
    }
    // A constant not added to any region.
    Basic *free(const char *name, Basic *type, Basic *value) {
        Basic *c = must(b.unit().create_constant(b.line, intern(name), mode_null), "constant");
        must(c->set_type(type), "constant type");
        if (value)
            must(c->set_expression(value), "constant value");
        return c;
    }
};

// Expects checkDeferConstMatch to return 1 only when the body declares a constant with exactly the
// name K, the same type object and a value. A missing K, a K without a value, a K of subtype
// natural or a K spelled k each give 0, and the other constants in the body do not matter.
TEST_F(DeferredRules, DeferredConstantsCompletedInTheBody) {
    // package P is constant K : integer; constant V : integer := 1; end;
    struct Case {
        const char *vhdl;
        std::unique_ptr<evaltest::Builder> package;
        Basic *bodyNode = nullptr;
        int expected;
    };
    std::vector<Case> cases;
    // Gives each package one deferred constant K and one full constant V, then passes the
    // package's top node to makeBody, which builds the body under test.
    auto add = [&](const char *vhdl, int expected, auto makeBody) {
        Case c{vhdl, std::make_unique<evaltest::Builder>(), nullptr, expected};
        c.package->constant("K", s.integer, nullptr);
        c.package->constant("V", s.integer, c.package->intLit(1));
        c.bodyNode = makeBody(c.package->top());
        cases.push_back(std::move(c));
    };
    add("body: constant K : integer := 3", 1, [&](Basic *p) { return body({free("K", s.integer, n(3))}, p); });
    add("body: constant V : integer := 2; constant K : integer := 3", 1,
        [&](Basic *p) { return body({free("V", s.integer, n(2)), free("K", s.integer, n(3))}, p); });
    add("body without K", 0, [&](Basic *p) { return body({free("J", s.integer, n(3))}, p); });
    add("body whose K has no value", 0, [&](Basic *p) { return body({free("K", s.integer, nullptr)}, p); });
    // natural is a subtype of integer, yet the row expects 0, so the completion's type must be the
    // very same type object.
    add("body: constant K : natural := 3", 0, [&](Basic *p) { return body({free("K", s.natural, n(3))}, p); });
    add("body declaring no constants", 0, [&](Basic *p) { return body({}, p); });
    add("body: constant k : integer := 3, names compared exactly", 0,
        [&](Basic *p) { return body({free("k", s.integer, n(3))}, p); });
    // A body with no package has no deferred constants to match, so the check holds.
    add("a body without its package", 1, [&](Basic *) { return body({}, nullptr); });
    for (auto &c : cases)
        EXPECT_EQ(checkDeferConstMatch(c.bodyNode), c.expected) << c.vhdl;
    // A package whose constants all have values needs nothing of its body.
    evaltest::Builder full;
    full.constant("V", s.integer, full.intLit(1));
    // V has a value, so an empty body already satisfies the package; a null body also returns 1,
    // and none of these calls reports anything.
    EXPECT_EQ(checkDeferConstMatch(body({}, full.top())), 1);
    EXPECT_EQ(checkDeferConstMatch(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
}

// Expects isDeferConstLegal to return 0 when K reaches the expression in the package or its body,
// whether directly or inside an operator, call, index, aggregate, choice, qualification,
// conversion or alias. It returns 1 in an architecture, for V, for 'LENGTH, with a user-declared
// "+", and when the region or expression is missing or is a type.
TEST_F(DeferredRules, DeferredConstantsUsedBeforeTheirCompletion) {
    // package P is constant K : integer; constant V : integer := 1; ...
    Basic *k = b.constant("K", s.integer, nullptr);
    Basic *v = b.constant("V", s.integer, n(1));
    Basic *f = b.function("F", {s.integer}, s.integer);
    // A function named "+" is declared so the row using it can be told apart from the predefined
    // addition in plus.
    Basic *userPlus = b.function("\"+\"", {s.integer, s.integer}, s.integer);
    Basic *arr = b.arrayType("ARR", {b.rangeNode(s.integer, b.to(0, 3))}, s.integer);
    Basic *a = b.constant("A", arr, b.aggregate(arr, {n(1), n(2), n(3), n(4)}));
    Basic *ak = b.alias("AK", k);
    Basic *plus = s.op(op_add, s.integer, s.integer);
    // Both regions come from fresh Designs and serve only as the region argument; neither holds K.
    Basic *arch = must((new Design)->create_arch_body(1, intern("A")), "architecture");
    Basic *packBody = must((new Design)->create_pack_body(1, intern("P")), "package body");
    Basic *pkg = b.top();
    struct {
        const char *vhdl;
        Basic *region, *expr;
        int expected;
    } cases[] = {
        {"D := K + 1 in the package", pkg, b.binary(op_add, k, n(1), plus), 0},
        {"D := 1 + K", pkg, b.binary(op_add, n(1), k, plus), 0},
        {"D := K + 1 in the package body", packBody, b.binary(op_add, k, n(1), plus), 0},
        {"D := K + 1 in an architecture", arch, b.binary(op_add, k, n(1), plus), 1},
        {"D := V + 1", pkg, b.binary(op_add, v, n(1), plus), 1},
        {"D := F(K)", pkg, b.call(f, {k}), 0},
        {"D := F(V)", pkg, b.call(f, {v}), 1},
        {"D := A(K)", pkg, b.indexed(a, {k}), 0},
        {"D := A(1)", pkg, b.indexed(a, {n(1)}), 1},
        {"D := K + 1 with a declared \"+\"", pkg, b.binary(op_add, k, n(1), userPlus), 1},
        {"D := -K", pkg, b.unary(op_minus, k, s.op(op_minus, nullptr, s.integer)), 0},
        {"D := (K, 1)", pkg, b.aggregate(arr, {k, n(1)}), 0},
        {"D := (0 => 1, others => K)", pkg, b.aggregate(arr, {b.choice({n(0)}, n(1)), b.choice({}, k)}), 0},
        {"D := INTEGER'(K)", pkg, b.qualified(s.integer, k), 0},
        {"D := INTEGER(K)", pkg, b.conversion(s.integer, k), 0},
        {"D := AK, an alias of K", pkg, ak, 0},
        {"D := K", pkg, k, 0},
        {"D := A'LENGTH", pkg, b.attribute(a, attr_length), 1},
        {"D := (K + 1) * 2", pkg,
         b.binary(op_mul, b.binary(op_add, k, n(1), plus), n(2), s.op(op_mul, s.integer, s.integer)), 0},
        {"no region", nullptr, k, 1},
        {"no expression", pkg, nullptr, 1},
        {"a type is no expression", pkg, s.integer, 1},
    };
    for (auto &c : cases)
        EXPECT_EQ(isDeferConstLegal(c.region, c.expr), c.expected) << c.vhdl;
    EXPECT_EQ(checkDeferConst(s.integer), 1);  // misuse, silent
    EXPECT_EQ(checkDeferConst(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
    // errCtl.count staying at 0 shows none of the calls above raised an error.
    EXPECT_EQ(errCtl.count, 0);
}

// Expects checkProcParam to accept variable parameters of mode in, out and inout, and the empty
// list. It rejects a buffer or linkage signal port, and a plain variable that has no interface
// mode, even when it is not the first item in the list.
TEST_F(DeferredRules, ProcedureParameterModes) {
    struct {
        const char *vhdl;
        SLList<Basic *> parameters;
        int expected;
    } cases[] = {
        {"(A : in bit; B : out bit; C : inout bit)",
         listOf({varParam("A", s.bit, mode_in), varParam("B", s.bit, mode_out), varParam("C", s.bit, mode_inout)}),
         1},
        {"(signal S : buffer bit)", listOf({port("S", s.bit, mode_buffer)}), 0},
        {"(A : in bit; signal L : linkage bit)", listOf({varParam("A", s.bit, mode_in), port("L", s.bit, mode_linkage)}),
         0},
        {"a parameter without interface mode", listOf({b.variable("V", s.bit)}), 0},
        {"()", listOf({}), 1},
    };
    for (auto &c : cases)
        EXPECT_EQ(checkProcParam(c.parameters), c.expected) << c.vhdl;
}

// The attribute FLAG has type boolean: an integer value gives 0, TRUE gives 1, and a specification
// with no expression gives 1 with no report.
TEST_F(DeferredRules, AttributeSpecificationTypes) {
    // attribute FLAG : boolean; attribute FLAG of S : signal is <value>;
    Basic *flag = must(b.unit().create_attribute(b.line, intern("FLAG")), "attribute");
    must(flag->set_type(s.boolean), "attribute type");
    // Every call makes a new specification, and each one is bound to the same FLAG.
    auto spec = [&](Basic *value) {
        Basic *sp = must(b.unit().create_attr_spec(b.line), "attribute specification");
        must(sp->set_attribute(flag), "set_attribute");
        if (value)
            must(sp->set_expression(value), "set_expression");
        return sp;
    };
    EXPECT_EQ(isAttrTypeSame(spec(n(3))), 0);
    EXPECT_EQ(isAttrTypeSame(spec(s.true_)), 1);
    EXPECT_EQ(isAttrTypeSame(spec(nullptr)), 1);
    EXPECT_EQ(reports.take(), "");
    // Passing the attribute itself, or null, still returns 1 but reports misuse, unlike the
    // specification cases above.
    EXPECT_EQ(isAttrTypeSame(flag), 1);
    EXPECT_EQ(reports.take(), rulestest::misuse());
    EXPECT_EQ(isAttrTypeSame(nullptr), 1);
    EXPECT_EQ(reports.take(), rulestest::misuse());
}

// Both checks must agree on every row: only -1 ns fails, while a non-static signal T and a missing
// time both pass.
TEST_F(DeferredRules, TimeExpressions) {
    Basic *t = b.signal("T", s.time);
    struct {
        const char *vhdl;
        Basic *expr;
        int expected;
    } cases[] = {
        {"wait for -1 ns", ns(-1), 0},
        {"wait for 0 ns", ns(0), 1},
        {"wait for 2 ns", ns(2), 1},
        {"wait for T, not static", t, 1},
        {"no time", nullptr, 1},
    };
    for (auto &c : cases) {
        EXPECT_EQ(isExprNotNegative(c.expr), c.expected) << c.vhdl;
        EXPECT_EQ(isNonnegaExpr(c.expr), c.expected) << c.vhdl;
    }
    // Given a type, both return 1, but only isNonnegaExpr reports misuse.
    EXPECT_EQ(isExprNotNegative(s.time), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(isNonnegaExpr(s.time), 1);
    EXPECT_EQ(reports.take(), rulestest::misuse());
}

// Expects isAscendOrder to require strictly rising times, so 2 ns then 2 ns fails. An element
// without "after" is accepted only first in the list, and two such elements fail. A non-static T
// lets 1 ns, T, 0 ns pass even though 0 ns follows 1 ns.
TEST_F(DeferredRules, AfterTimesOfWaveformsAscend) {
    Basic *t = b.signal("T", s.time);
    // Each element drives bit1, and a null time means the element has no "after" clause.
    auto waves = [&](std::initializer_list<Basic *> times) {
        SLList<Basic *> list;
        for (Basic *time : times)
            list.append(wave(nullptr, s.bit1, time));
        return list;
    };
    // A list built by hand may hold another node that keeps a time (a wait
    // statement): its time counts as an element's.
    auto withWait = [&](Basic *waveTime, Basic *waitTime) {
        SLList<Basic *> list = waves({waveTime});
        Basic *wait = stmt(stmt_wait);
        must(wait->set_time_expr(waitTime), "set_time_expr");
        list.append(wait);
        return list;
    };
    struct {
        const char *vhdl;
        SLList<Basic *> waveforms;
        int expected;
    } cases[] = {
        {"A after 1 ns, B after 2 ns", waves({ns(1), ns(2)}), 1},
        {"A after 2 ns, B after 2 ns", waves({ns(2), ns(2)}), 0},
        {"A after 2 ns, B after 1 ns", waves({ns(2), ns(1)}), 0},
        {"A, B after 1 ns", waves({nullptr, ns(1)}), 1},
        {"A after 1 ns, B", waves({ns(1), nullptr}), 0},
        {"A, B", waves({nullptr, nullptr}), 0},
        {"A after 1 ns, B after T, C after 0 ns: T is not static", waves({ns(1), t, ns(0)}), 1},
        {"A after 1 ns, B after 3 ns, C after 2 ns", waves({ns(1), ns(3), ns(2)}), 0},
        {"A", waves({nullptr}), 1},
        {"no elements", waves({}), 1},
        {"A after 1 ns, then a wait for 2 ns", withWait(ns(1), ns(2)), 1},
        {"A after 2 ns, then a wait for 1 ns", withWait(ns(2), ns(1)), 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(isAscendOrder(c.waveforms), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
}

// checkPlumery returns 1 for an alias and 0 for a signal or the package top; null gives 1 from
// both checkPlumery and checkAlias, with nothing reported.
TEST_F(DeferredRules, SynthesisHookAcceptsOnlyAliases) {
    Basic *sig = b.signal("S", s.bit);
    EXPECT_EQ(checkPlumery(sig), 0);
    EXPECT_EQ(checkPlumery(b.alias("AS", sig)), 1);
    EXPECT_EQ(checkPlumery(b.top()), 0);
    EXPECT_EQ(checkAlias(nullptr), 1);
    EXPECT_EQ(checkPlumery(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

}  // namespace
