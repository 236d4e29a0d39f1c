// Aggregate assignment targets, null waveforms, open ports and resolved array
// types.
#include "rules/tolvane.h"
#include "rules_support.h"

namespace {

using rulestest::misuse;

// Fixture for assignment targets and the port and resolution rules; it builds statements through
// stmt and sets their target.
class AssignTargetTest : public rulestest::RulesTest {
protected:
    // A target aggregate is built with no type of its own.
    Basic *agg(std::initializer_list<Basic *> elements) { return b.aggregate(nullptr, elements); }
    // An assignment of the kind with the target set.
    Basic *assign(stmt_kind kind, Basic *target) {
        // Builds a statement of the given kind and sets its target, checking the setter through
        // must.
        Basic *st = stmt(kind);
        must(st->set_target(target), "set_target");
        return st;
    }
};

// Tests that an aggregate target names no element twice: a repeated variable or a repeated static
// index fails, indexes of different signals pass, and a non-static index passes. Each row is
// checked in both a variable and a signal assignment.
TEST_F(AssignTargetTest, AggregateTargets) {
    Basic *a = b.variable("A", s.integer);
    Basic *bb = b.variable("B", s.integer);
    Basic *sv = b.signal("SV", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    Basic *tv = b.signal("TV", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    // An integer signal indexed with two indexes; the table expects (m(1, 2), m(2, 1)) to fail and
    // (m(1, 1), m(2, 3)) to pass.
    Basic *m = b.signal("M", s.integer);  // indexed twice below as a matrix would be
    struct Row {
        const char *what;
        Basic *target;
        int expected;
    };
    const Row rows[] = {
        {"(a, b, a)", agg({a, bb, a}), 0},
        {"(a, b)", agg({a, bb}), 1},
        {"(s(1), s(2))", agg({b.indexed(sv, {b.intLit(1)}), b.indexed(sv, {b.intLit(2)})}), 1},
        {"(s(1), s(1))", agg({b.indexed(sv, {b.intLit(1)}), b.indexed(sv, {b.intLit(1)})}), 0},
        {"(s(1), t(1))", agg({b.indexed(sv, {b.intLit(1)}), b.indexed(tv, {b.intLit(1)})}), 1},
        {"(m(1, 2), m(2, 1))",
         agg({b.indexed(m, {b.intLit(1), b.intLit(2)}), b.indexed(m, {b.intLit(2), b.intLit(1)})}), 0},
        {"(m(1, 1), m(2, 3))",
         agg({b.indexed(m, {b.intLit(1), b.intLit(1)}), b.indexed(m, {b.intLit(2), b.intLit(3)})}), 1},
        {"(s(i), s(i)) with a non-static index",
         agg({b.indexed(sv, {a}), b.indexed(sv, {a})}), 1},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(isTargetAggregate(assign(stmt_var_assign, row.target), row.target), row.expected)
            << row.what;
        EXPECT_EQ(isTargetAggregate(assign(stmt_sig_assign, row.target), row.target), row.expected)
            << row.what;
    }
    // A null statement is not judged, and a target that is not an aggregate holds.
    Basic *dup = agg({a, a});
    EXPECT_EQ(isTargetAggregate(stmt(stmt_null), dup), 1) << "other statement kinds";
    EXPECT_EQ(isTargetAggregate(assign(stmt_var_assign, a), a), 1) << "not an aggregate";
    EXPECT_EQ(reports.take(), "");
}

// Tests misuse: a null or non-statement owner holds but emits the misuse report, while a null
// target passes silently.
TEST_F(AssignTargetTest, TargetMisuseIsCounted) {
    Basic *a = b.variable("A", s.integer);
    EXPECT_EQ(isTargetAggregate(nullptr, a), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isTargetAggregate(a, a), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isTargetUnGuarded(nullptr, a), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isTargetUnGuarded(a, a), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isTargetUnGuarded(stmt(stmt_sig_assign), nullptr), 1);
    EXPECT_EQ(reports.take(), "") << "a null target is not reported";
}

// Tests null waveforms: null assigned to a plain signal fails, while register and bus signals
// accept it.
TEST_F(AssignTargetTest, NullWaveforms) {
    Basic *plain = b.signal("PLAIN", s.bit);
    // The last two builder arguments give no index ranges and the signal kind.
    Basic *reg = b.signal("REG", s.bit, {}, sig_register);
    Basic *bus = b.signal("BUS", s.bit, {}, sig_bus);
    struct Row {
        const char *what;
        Basic *target;
        bool nullValue;
        int expected;
    };
    const Row rows[] = {
        {"null to an unguarded signal", plain, true, 0},
        {"value to an unguarded signal", plain, false, 1},
        {"null to a register signal", reg, true, 1},
        {"null to a bus signal", bus, true, 1},
    };
    for (const Row &row : rows) {
        Basic *st = assign(stmt_sig_assign, row.target);
        // Two waveform elements, the second being the null literal or '0'.
        wave(st, s.bit1);
        wave(st, row.nullValue ? b.lit(nullptr) : s.bit0);
        EXPECT_EQ(isTargetUnGuarded(st, row.target), row.expected) << row.what;
    }
    Basic *v = b.variable("V", s.bit);
    Basic *st = assign(stmt_var_assign, v);
    // A variable assignment holds without being judged.
    EXPECT_EQ(isTargetUnGuarded(st, v), 1) << "a variable assignment is never judged";
    EXPECT_EQ(reports.take(), "");
}

// elementHaveRange answers 0 when any element is a slice and 1 when all are indexed names.
TEST_F(AssignTargetTest, SliceElementsWithRanges) {
    Basic *sv = b.signal("SV", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    SLList<Basic *> withSlice;
    withSlice.append(b.indexed(sv, {b.intLit(0)}));
    withSlice.append(b.slice(sv, b.to(1, 2)));
    EXPECT_EQ(elementHaveRange(withSlice), 0);
    SLList<Basic *> plain;
    plain.append(b.indexed(sv, {b.intLit(0)}));
    EXPECT_EQ(elementHaveRange(plain), 1);
}

// Tests that the value assigned to an aggregate target has the aggregate's type: a literal or a
// call result of that type passes, and an INTEGER value fails. A slice element fails even with a
// matching value, and a target that is not an aggregate holds.
TEST_F(AssignTargetTest, AggregateTargetsOfSignalAssignments) {
    Basic *x = b.signal("X", s.bit);
    Basic *y = b.signal("Y", s.bit);
    Basic *sv = b.signal("SV", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    // A two-element bit vector subtype used as the aggregate's type.
    Basic *pair = bits(1, 0);
    // Functions with no parameters whose result types match or miss the aggregate's type.
    Basic *makePair = subprogram(sub_function, "MAKE_PAIR", {}, pair);
    Basic *makeInt = subprogram(sub_function, "MAKE_INT", {}, s.integer);
    struct Row {
        const char *what;
        Basic *target;
        Basic *value;
        int expected;
    };
    const Row rows[] = {
        {"value of the aggregate's type", b.aggregate(pair, {x, y}), b.lit("\"01\"", pair), 1},
        {"value of another type", b.aggregate(pair, {x, y}), b.intLit(3), 0},
        {"call returning the aggregate's type", b.aggregate(pair, {x, y}), b.call(makePair, {}), 1},
        {"call returning another type", b.aggregate(pair, {x, y}), b.call(makeInt, {}), 0},
        {"slice element with a range", b.aggregate(pair, {x, b.slice(sv, b.to(1, 2))}), b.lit("\"01\"", pair), 0},
        {"not an aggregate", x, b.intLit(3), 1},
    };
    for (const Row &row : rows) {
        Basic *st = assign(stmt_sig_assign, row.target);
        wave(st, row.value);
        EXPECT_EQ(isAggregateMatch(st, row.target), row.expected) << row.what;
    }
    // A conditional signal assignment holds without being judged.
    Basic *concurrent = assign(stmt_cond_sig_assign, b.aggregate(pair, {x, y}));
    EXPECT_EQ(isAggregateMatch(concurrent, concurrent->get_target()), 1) << "never judged";
    EXPECT_EQ(reports.take(), "");
    // Misuse holds and is reported, with a specific text when the owner is not a statement.
    EXPECT_EQ(isAggregateMatch(nullptr, x), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isAggregateMatch(x, x), 1);
    EXPECT_EQ(reports.take(), misuse("illegal appearance"));
}

// Tests open port associations: an open out or inout port of an unconstrained array fails, while
// an in port, a constrained subtype, a scalar or an associated port passes.
TEST_F(AssignTargetTest, OpenPorts) {
    struct Row {
        const char *what;
        Basic *formal;
        bool open;
        int expected;
    };
    const Row rows[] = {
        {"open out port of an unconstrained array", port("O", s.bit_vector, mode_out), true, 0},
        {"open inout port of an unconstrained array", port("IO", s.bit_vector, mode_inout), true, 0},
        {"open in port of an unconstrained array", port("I", s.bit_vector, mode_in), true, 1},
        {"open out port of a constrained subtype", port("C", bits(3, 0), mode_out), true, 1},
        {"open out port of a scalar", port("X", s.bit, mode_out), true, 1},
        {"associated out port", port("A", s.bit_vector, mode_out), false, 1},
    };
    // The actual used for the row that is not open.
    Basic *actual = b.signal("ACT", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    for (const Row &row : rows) {
        // A fresh instantiation per row, each holding one association.
        Basic *inst = stmt(stmt_comp_inst);
        Basic *association = b.unit().create_operator(b.line, op_arrow, attr_invalid);
        must(association->set_formal(row.formal), "set_formal");
        // Leaving the actual unset is how an open association is built.
        if (!row.open)
            must(association->set_actual(actual), "set_actual");
        must(inst->add_port_maps(association), "add_port_maps");
        EXPECT_EQ(isPortAllowed(inst), row.expected) << row.what;
    }
    // An instantiation with no port map holds, while a null one returns 0 rather than 1.
    EXPECT_EQ(isPortAllowed(stmt(stmt_comp_inst)), 1) << "no port map";
    EXPECT_EQ(isPortAllowed(static_cast<Basic *>(nullptr)), 0);
    EXPECT_EQ(reports.take(), "");
}

// Tests resolution functions on array types: a type without one passes, while a resolved array
// type fails whether its index is constrained or open. A type with no index ranges passes, and a
// null type returns 0.
TEST_F(AssignTargetTest, ResolvedArrayTypes) {
    Basic *resolve = subprogram(sub_function, "RESOLVE", {constParam("X", s.bit_vector)}, s.bit);
    Basic *constrained = b.arrayType("CT", {b.rangeNode(s.natural, b.to(0, 3))}, s.bit);
    // An index with a null range is an open index of NATURAL.
    Basic *open = b.arrayType("OT", {b.rangeNode(s.natural, nullptr)}, s.bit);
    EXPECT_EQ(checkResolFunction(constrained), 1) << "no resolution function";
    // Both types get the same function, whose parameter is a BIT_VECTOR.
    must(constrained->set_res_func(resolve), "set_res_func");
    must(open->set_res_func(resolve), "set_res_func");
    EXPECT_EQ(checkResolFunction(constrained), 0);
    EXPECT_EQ(checkResolFunction(open), 0) << "an open index of a discrete type is a discrete range";
    EXPECT_EQ(checkResolFunction(s.integer), 1) << "no index ranges";
    EXPECT_EQ(checkResolFunction(nullptr), 0);
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
