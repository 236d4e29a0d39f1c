// Signal targets, access prefixes, slices and assignment types: aggregate
// targets that name a signal twice (named targets and signals of two units
// included), prefix.all, slice bounds and directions, and the base types of
// assignment values.
#include <gtest/gtest.h>

#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/halvern.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules/prenna.h"
#include "rules/zelmar.h"
#include "rules_support.h"

using rulestest::misuse;
using rulestest::RulesTest;
using rulestest::listOf;

namespace {

// Returns text repeated n times, and an empty string when n is 0 or less; times(2, r) is the
// expected report text when report r is made twice in a row.
std::string times(int n, const std::string &text) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// Fixture for the signal rules: agg builds an untyped aggregate whose elements keep the given
// order, and at builds a name with one integer-literal index, so at(sig, 1) stands for S(1).
class SignalRules : public RulesTest {
protected:
    Basic *agg(std::initializer_list<Basic *> elements) { return b.aggregate(nullptr, elements); }
    Basic *at(Basic *prefix, long long index) { return b.indexed(prefix, {b.intLit(index)}); }
};

// hasNoSameObjects answers 1 when no signal, or no element of one, is named twice in the target,
// and 0 otherwise; literal indexes are compared by value, so S(1) and S(2) differ but S(ONE) and
// S(1) do not. An alias counts as the signal it names, and selected names such as R.A never match.
TEST_F(SignalRules, AggregateTargetsNameNoSignalTwice) {
    Basic *st = stmt(stmt_cond_sig_assign);
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *t = b.signal("T", bits(7, 0));
    Basic *as = b.alias("AS", sig);
    Basic *rec = b.recordType("R", {{"A", s.bit}});
    Basic *r = b.signal("RS", rec);
    Basic *field = rec->gen_fields().front();
    Basic *one = b.constant("ONE", s.integer, b.intLit(1));
    // Each row pairs a target with the expected answer; what labels the row in a failure message.
    struct {
        const char *what;
        Basic *target;
        int expected;
    } cases[] = {
        {"(S, S)", agg({sig, sig}), 0},
        {"(S, T)", agg({sig, t}), 1},
        {"(S(1), S(2))", agg({at(sig, 1), at(sig, 2)}), 1},
        {"(S(1), S(1))", agg({at(sig, 1), at(sig, 1)}), 0},
        {"(S(ONE), S(1)) through a constant", agg({b.indexed(sig, {one}), at(sig, 1)}), 0},
        {"(S(1), T(1))", agg({at(sig, 1), at(t, 1)}), 1},
        {"(R.A, R.A): selected names never match", agg({b.selected(r, field), b.selected(r, field)}), 1},
        {"(S, AS)", agg({sig, as}), 0},
        {"(AS, S)", agg({as, sig}), 0},
        {"named (1 => S, 2 => T)", agg({b.choice({b.intLit(1)}, sig), b.choice({b.intLit(2)}, t)}), 1},
        {"named (1 => S, 2 => S)", agg({b.choice({b.intLit(1)}, sig), b.choice({b.intLit(2)}, sig)}), 0},
        {"a whole signal", sig, 1},
        {"no target", nullptr, 1},
    };
    // Every row must also leave the report text empty; a legal target yields its answer without
    // any report.
    for (const auto &c : cases) {
        EXPECT_EQ(hasNoSameObjects(st, c.target), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;  // legal targets: no report
    }
}

// Signals of two units built alike carry the same id numbers.
TEST_F(SignalRules, SignalsOfTwoUnitsAreDifferent) {
    // Two separate builders stand for two units; the ASSERT stops the test if their id numbers
    // differ, since the checks that follow only show something when the ids coincide.
    evaltest::Builder first, second;
    Basic *s1 = first.signal("S", s.bit);
    Basic *s2 = second.signal("S", s.bit);
    ASSERT_EQ(s1->get_id_number(), s2->get_id_number());
    Basic *st = stmt(stmt_cond_sig_assign);
    // The answer 1 here, with equal id numbers, shows the rule does not compare signals by id
    // number alone.
    EXPECT_EQ(hasNoSameObjects(st, agg({s1, s2})), 1);
    EXPECT_EQ(hasNoSameObjects(st, agg({s1, s1})), 0);
    EXPECT_EQ(areSameSignal(s1, s2), 0);
    // Both indexes are 0, yet the prefixes belong to different units, so the indexed names are
    // still different signals.
    EXPECT_EQ(areSameSignal(first.indexed(s1, {first.intLit(0)}), second.indexed(s2, {second.intLit(0)})), 0);
    EXPECT_EQ(reports.take(), "");
}

// Elements that name no signal are reported once for the whole target, so a
// long aggregate cannot reach the error limit on one statement.
TEST_F(SignalRules, ForeignElementsAreReportedOnce) {
    Basic *st = stmt(stmt_cond_sig_assign);
    Basic *sig = b.signal("S", s.bit);
    // The aggregate starts empty; nine elements are appended below.
    Basic *target = agg({});
    // Eight named associations, 0 => V0 through 7 => V7, each naming a variable rather than a
    // signal; these are the foreign elements.
    for (int i = 0; i < 8; ++i)
        must(target->add_elements(b.choice({b.intLit(i)}, b.variable(("V" + std::to_string(i)).c_str(), s.bit))),
             "element");
    must(target->add_elements(sig), "element");
    // With eight foreign elements and one signal, the answer is 1 and exactly one misuse report is
    // expected, not eight.
    EXPECT_EQ(hasNoSameObjects(st, target), 1);
    EXPECT_EQ(reports.take(), misuse());
    // A foreign element does not hide a real duplicate: S appears twice, so the answer is 0, and
    // still only one report is made.
    EXPECT_EQ(hasNoSameObjects(st, agg({b.variable("W", s.bit), sig, sig})), 0);
    EXPECT_EQ(reports.take(), misuse());
}

TEST_F(SignalRules, IndexesThatAreNotLiteralsCountAsZero) {
    Basic *st = stmt(stmt_cond_sig_assign);
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *i = b.signal("I", s.integer);
    // Both indexes are reported and count 0.0: the same element.
    EXPECT_EQ(hasNoSameObjects(st, agg({b.indexed(sig, {i}), b.indexed(sig, {i})})), 0);
    // Exactly two identical reports are expected, one for each element whose index is the signal
    // I.
    EXPECT_EQ(reports.take(), times(2, misuse("illegal appearance")));
}

// areSameSignal answers 0 when the arguments are not the same signal element; a variable or an
// association as an argument also gets a misuse report, while S(1) against S, or S(1, 2) against
// S(1), answers 0 without one.
TEST_F(SignalRules, SameSignalAndAbstractValues) {
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *v = b.variable("V", s.bit);
    Basic *deferred = b.constant("DC", s.integer, nullptr);
    EXPECT_EQ(areSameSignal(sig, v), 0);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(areSameSignal(sig, b.choice({b.intLit(1)}, sig)), 0);  // an association is no signal
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(areSameSignal(at(sig, 1), sig), 0);
    EXPECT_EQ(areSameSignal(b.indexed(sig, {b.intLit(1), b.intLit(2)}), at(sig, 1)), 0);
    EXPECT_EQ(reports.take(), "");

    // getAbstractValue reads an integer literal, or a constant whose value is such a literal, as a
    // double: 5 gives 5.0 and K gives 7.0.
    EXPECT_EQ(getAbstractValue(b.intLit(5)), 5.0);
    EXPECT_EQ(getAbstractValue(b.constant("K", s.integer, b.intLit(7))), 7.0);
    EXPECT_EQ(reports.take(), "");
    // The exact text of the single report that each row below must produce.
    const std::string once = misuse("illegal appearance");
    struct {
        const char *what;
        Basic *node;
    } reported[] = {
        {"deferred constant", deferred},
        {"variable", v},
        {"computed constant", b.constant("KC", s.integer, b.binary(op_add, b.intLit(1), b.intLit(2), "integer"))},
        {"null", nullptr},
    };
    // A deferred constant, a variable, a constant whose value is the unfolded sum 1 + 2, and a
    // null node each give 0.0 together with one report.
    for (const auto &c : reported) {
        EXPECT_EQ(getAbstractValue(c.node), 0.0) << c.what;
        EXPECT_EQ(reports.take(), once) << c.what;
    }
}

// The first argument must be a statement: a null node or a signal there gets one misuse report,
// and the answer is 1 even though the target names S twice.
TEST_F(SignalRules, StatementArgumentMisuseIsCounted) {
    Basic *sig = b.signal("S", s.bit);
    EXPECT_EQ(hasNoSameObjects(nullptr, agg({sig, sig})), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(hasNoSameObjects(sig, agg({sig, sig})), 1);
    EXPECT_EQ(reports.take(), misuse());
}

// isRightAccessType checks X.all, a selected name with a null suffix. Only the integer variable N
// and the integer-returning call G(1) answer 0; every other row, including a named suffix, an
// expanded name and a null name, answers 1.
TEST_F(SignalRules, AllNeedsAnAccessPrefix) {
    Basic *ints = b.arrayType("INTS", {b.rangeNode(s.integer, b.to(0, 7))}, s.integer);
    Basic *ptr = b.accessType("PTR", ints);
    Basic *subPtr = b.subtype("SUB_PTR", ptr);
    Basic *p = b.variable("P", ptr);
    Basic *q = b.variable("Q", subPtr);
    Basic *n = b.variable("N", s.integer);
    Basic *sig = b.signal("S", s.integer);
    // A library named WORK; pkgName is WORK followed by the builder's top node, used as the prefix
    // of an expanded name.
    Basic *lib = must(b.unit().create_library(b.line, intern("WORK")), "library");
    Basic *pkgName = b.selected(lib, b.top());
    Basic *rec = b.recordType("R", {{"F", ptr}});
    Basic *r = b.variable("RV", rec);
    struct {
        const char *what;
        Basic *name;
        int expected;
    } cases[] = {
        {"P.all of an access variable", b.selected(p, nullptr), 1},
        {"Q.all through a subtype", b.selected(q, nullptr), 1},
        {"N.all of an integer variable", b.selected(n, nullptr), 0},
        {"S.all of a signal", b.selected(sig, nullptr), 1},
        {"F(1).all of an access call", b.selected(b.call(b.function("F", {s.integer}, ptr), {b.intLit(1)}), nullptr), 1},
        {"G(1).all of an integer call", b.selected(b.call(b.function("G", {s.integer}, s.integer), {b.intLit(1)}), nullptr), 0},
        {"RV.F.all", b.selected(b.selected(r, rec->gen_fields().front()), nullptr), 1},
        {"LIB.PKG.X.all", b.selected(b.selected(pkgName, n), nullptr), 1},
        {"RV.F: a suffix", b.selected(r, rec->gen_fields().front()), 1},
        {"null", nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isRightAccessType(c.name), c.expected) << c.what;

    // getPrefixTypeKind follows subtypes to the kind of the base type: NATURAL gives type_integer,
    // SUB_PTR gives type_access, and a signal without a type gives 0.
    EXPECT_EQ(getPrefixTypeKind(n), type_integer);
    EXPECT_EQ(getPrefixTypeKind(b.variable("NN", s.natural)), type_integer);
    EXPECT_EQ(getPrefixTypeKind(q), type_access);
    EXPECT_EQ(getPrefixTypeKind(b.signal("U", nullptr)), 0);
    EXPECT_EQ(reports.take(), "");
}

// isSliceBoundAllowed answers 0 only when a static slice bound lies outside the prefix index
// range. For example, 2 to 9 against 0 to 7 fails because 9 > 7, and 8 downto 2 against 7 downto 0
// fails because 8 > 7.
TEST_F(SignalRules, SlicesStayWithinTheirPrefix) {
    Basic *up = b.signal("UP", bits(0, 7, false));
    Basic *down = b.signal("DN", bits(7, 0));
    Basic *signedIdx = b.arrayType("SIGNED_IDX", {b.rangeNode(s.integer, b.to(-5, 5))}, s.bit);
    Basic *neg = b.signal("NEG", signedIdx);
    Basic *i = b.signal("I", s.integer);
    // Wraps a direction in a NATURAL range node; the rows with negative bounds build INTEGER range
    // nodes instead.
    auto r = [&](Basic *range) { return b.rangeNode(s.natural, range); };
    struct {
        const char *what;
        Basic *prefix, *range;
        int expected;
    } cases[] = {
        {"0 to 7: 2 to 5", up, r(b.to(2, 5)), 1},
        {"0 to 7: 2 to 9", up, r(b.to(2, 9)), 0},
        {"0 to 7: 0 to 7", up, r(b.to(0, 7)), 1},
        {"7 downto 0: 5 downto 2", down, r(b.downto(5, 2)), 1},
        {"7 downto 0: 8 downto 2", down, r(b.downto(8, 2)), 0},
        // -1 is a bound like any other.
        {"-5 to 5: -1 to 2", neg, b.rangeNode(s.integer, b.to(-1, 2)), 1},
        {"-5 to 5: -6 to 2", neg, b.rangeNode(s.integer, b.to(-6, 2)), 0},
        {"-5 to 5: 0 to -1", neg, b.rangeNode(s.integer, b.to(0, -1)), 1},
        {"non-static slice bound", up, r(b.to(b.intLit(9), i)), 1},
        {"no range", up, nullptr, 1},
        {"no prefix", nullptr, r(b.to(0, 1)), 1},
    };
    // The null range 0 to -1, the bound taken from the signal I, a missing range and a missing
    // prefix all answer 1.
    for (const auto &c : cases)
        EXPECT_EQ(isSliceBoundAllowed(c.prefix, c.range), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
    // A slice range that is no range node is misuse, counted.
    EXPECT_EQ(isSliceBoundAllowed(up, b.to(2, 9)), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isSliceOperatorSame(up, b.to(2, 9)), 1);
    EXPECT_EQ(reports.take(), misuse());
}

// isSliceOperatorSame answers 0 only when a known slice direction differs from the direction of
// the prefix index range. MATRIX has the dimensions 1 to 3 and 7 downto 0.
TEST_F(SignalRules, SlicesRunInTheirPrefixDirection) {
    Basic *up = b.signal("UP", bits(0, 7, false));
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.downto(7, 0))}, s.bit);
    Basic *m = b.signal("M", matrix);
    Basic *i = b.signal("I", s.integer);
    // Makes a BIT_VECTOR signal constrained by M'RANGE(parameter); a null parameter means M'RANGE,
    // which runs as the first dimension (to), while 2 selects the second dimension (downto).
    auto constrainedBy = [&](const char *name, Basic *parameter) {
        return b.signal(name, s.bit_vector,
                        {b.rangeNode(s.natural, b.attribute(m, attr_range, parameter))});
    };
    Basic *second = constrainedBy("P2", b.intLit(2));
    Basic *first = constrainedBy("P1", nullptr);
    Basic *third = constrainedBy("P3", b.intLit(3));
    Basic *unknown = constrainedBy("PX", i);
    // Each call builds a new range node, so no two rows share one.
    auto to = [&] { return b.rangeNode(s.natural, b.to(1, 2)); };
    auto downto = [&] { return b.rangeNode(s.natural, b.downto(2, 1)); };
    struct {
        const char *what;
        Basic *prefix, *range;
        int expected;
    } cases[] = {
        {"ascending prefix, to", up, to(), 1},
        {"ascending prefix, downto", up, downto(), 0},
        {"M'RANGE(2) runs downto, to", second, to(), 0},
        {"M'RANGE(2) runs downto, downto", second, downto(), 1},
        {"M'RANGE runs to, downto", first, downto(), 0},
        {"M'RANGE(3): no such dimension", third, downto(), 1},
        {"non-static dimension", unknown, downto(), 1},
        {"no range", up, nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSliceOperatorSame(c.prefix, c.range), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

// checkAssignType answers 0 when the value's base type differs from the base type of the element
// the target names. The walk goes through indexes, record fields, access types, aliases and call
// results; for example V(3) has element type INTEGER, so N (NATURAL, base INTEGER) passes and W
// (BIT) fails.
TEST_F(SignalRules, AssignmentValuesHaveTheTargetBaseType) {
    Basic *ints = b.arrayType("INTS", {b.rangeNode(s.integer, b.to(0, 7))}, s.integer);
    Basic *v = b.variable("V", ints);
    Basic *w = b.variable("W", s.bit);
    Basic *n = b.variable("N", s.natural);
    Basic *rec = b.recordType("R", {{"F", s.integer}});
    Basic *r = b.variable("RV", rec);
    Basic *f = rec->gen_fields().front();
    Basic *ptr = b.accessType("PTR", ints);
    Basic *p = b.variable("P", ptr);
    Basic *rows = b.arrayType("ROWS", {b.rangeNode(s.integer, b.to(0, 3))}, rec);
    Basic *table = b.variable("TABLE", rows);
    Basic *func = b.function("F", {s.integer}, ints);
    struct {
        const char *what;
        Basic *target, *value;
        int expected;
    } cases[] = {
        {"V := F(X)", v, b.call(func, {b.intLit(1)}), 1},
        {"V(3) := W (bit)", at(v, 3), w, 0},
        {"V(3) := N", at(v, 3), n, 1},
        {"RV.F := 5", b.selected(r, f), b.intLit(5), 1},
        {"RV.F := W", b.selected(r, f), w, 0},
        {"TABLE(1) := RV", at(table, 1), r, 1},
        {"TABLE(1) := N", at(table, 1), n, 0},
        {"P(3) := N through the access type", at(p, 3), n, 1},
        {"P(3) := W", at(p, 3), w, 0},
        {"P.all(3) ends the walk", at(b.selected(p, nullptr), 3), w, 1},
        {"alias of V := F(X)", b.alias("AV", v), b.call(func, {b.intLit(1)}), 1},
        {"N := F(X)(2) by the call's element", n, at(b.call(func, {b.intLit(1)}), 2), 1},
        {"value without type", n, b.variable("U", nullptr), 1},
        {"no value", n, nullptr, 1},
    };
    // P.all(3) := W passes, since the walk stops at .all; a value without a type, or no value at
    // all, also answers 1.
    for (const auto &c : cases)
        EXPECT_EQ(checkAssignType(c.target, c.value), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

// isObjectIn compares nodes by identity: a signal of the same name and type from another builder
// is not found. An empty list or a null object answers 0.
TEST_F(SignalRules, ListMembershipIsNodeIdentity) {
    evaltest::Builder other;
    Basic *mine = b.signal("S", s.bit);
    Basic *theirs = other.signal("S", s.bit);
    EXPECT_EQ(isObjectIn(listOf({mine}), mine), 1);
    EXPECT_EQ(isObjectIn(listOf({theirs}), mine), 0);
    EXPECT_EQ(isObjectIn(listOf({}), mine), 0);
    EXPECT_EQ(isObjectIn(listOf({mine}), nullptr), 0);
}

}  // namespace

namespace {

// An access type whose designated type is incomplete (its full declaration
// stands in another region, or nowhere): the rules that follow type links
// stop at the incomplete type, which has no type link of its own, and answer
// without reading past it or asking it what it does not have.
class IncompleteTypes : public RulesTest {};

// Every rule call below must answer without a report and without raising the error count, even
// though PTR designates a type that has no full declaration.
TEST_F(IncompleteTypes, RulesStopAtAnIncompleteDesignatedType) {
    // The incomplete type CELL is made directly in the unit and then added to the top region.
    Basic *cell = must(b.unit().create_type(b.line, type_incomplete, intern("CELL")), "incomplete");
    must(b.top()->add_types(cell), "add_types");
    Basic *ptr = b.accessType("PTR", cell);
    Basic *p = b.variable("P", ptr);
    Basic *n = b.variable("N", s.integer);
    // ORPHAN is a subtype made without any parent type and added to no region.
    Basic *orphan = must(b.unit().create_type(b.line, type_subtype, intern("ORPHAN")), "subtype");
    struct {
        const char *what;
        int answer, expected;
    } cases[] = {
        {"index constraint through the access type",
         isRangeAllowed(ptr, listOf({b.rangeNode(s.integer, b.to(0, 3))}), 1), 0},
        {"index constraint on a subtype without a parent",
         isRangeAllowed(orphan, listOf({b.rangeNode(s.integer, b.to(0, 3))}), 1), 1},
        {"range constraint on the incomplete type",
         isRangeAllowed(cell, b.to(0, 3), 1), 0},
        {"subtype without a parent",
         isRangeAllowed(orphan, b.to(0, 3), 0), 1},
        {"slice through the access value",
         isNameAllowed(b.slice(p, b.rangeNode(s.integer, b.to(0, 1))), p), 0},
        {"'LENGTH through the access value", isAttributePrefix(b.attribute(p, attr_length), p), 0},
        {"'LENGTH(1) through the access value",
         isAttributeParameter(b.attribute(p, attr_length), b.intLit(1)), 0},
        {"P(3) := N", checkAssignType(b.indexed(p, {b.intLit(3)}), n), 0},
        {"P.all(3) := N", checkAssignType(b.indexed(b.selected(p, nullptr), {b.intLit(3)}), n), 1},
        {"P.all", isRightAccessType(b.selected(p, nullptr)), 1},
        {"value of the incomplete type", isValueBelong(cell, b.intLit(1)), 1},
        {"signal of the incomplete type", isTypeAllowed(b.signal("S", nullptr), cell), 0},
        {"access type to it", isTypeAllowed(ptr, cell), 1},
        {"prefix type kind of P", getPrefixTypeKind(p), type_access},
        {"prefix type kind of an orphan subtype", getPrefixTypeKind(b.variable("O", orphan)), 0},
        {"index entries of P", genExprLengths(p).length(), 0},
    };
    // Each answer was computed while the table was built; the loop only compares answers with
    // expectations.
    for (const auto &c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
    // errCtl.count must stay 0, so none of the calls above raised an error.
    EXPECT_EQ(errCtl.count, 0);
}

}  // namespace
