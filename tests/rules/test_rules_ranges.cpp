// Range, value, index and length rules: constraints against the types they
// constrain, static values against scalar ranges, static indexes against
// index ranges, and lengths of array values against index ranges.
#include <gtest/gtest.h>

#include "eval/check_memo.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::RulesTest;
using rulestest::listOf;

namespace {

// RangeRules adds only a builder for generics: integer constants of mode in with no value, whose
// bounds are never static.
class RangeRules : public RulesTest {
protected:
    // A generic: a constant of mode in without a value, never static.
    Basic *generic(const char *name) { return b.constant(name, s.integer, nullptr, {}, mode_in); }
};

// isRangeAllowed(type, constraints, flag) gives 0 when an index range leaves the index subtype (0
// to 8 beyond IDX's 0 to 7), when two ranges constrain one dimension, or when the index has
// another base type. With flag 1 an array that is already constrained may not be constrained
// again; flag 0 lets that pass. Generic bounds and null ranges are not judged.
TEST_F(RangeRules, IndexConstraintsOnArrayTypes) {
    Basic *idx = b.subtype("IDX", s.integer, {b.to(0, 7)});
    Basic *open = b.arrayType("OPEN_ARR", {b.rangeNode(idx, nullptr)}, s.bit);
    Basic *fixed = b.arrayType("FIXED", {b.rangeNode(idx, b.to(0, 7))}, s.bit);
    Basic *ptr = b.accessType("PTR", open);
    Basic *g = generic("G");
    // Builds an index range on IDX, so each row's range is checked against IDX's 0 to 7.
    auto on = [&](long long l, long long r) { return b.rangeNode(idx, b.to(l, r)); };
    struct {
        const char *what;
        Basic *type;
        SLList<Basic *> constraints;
        int flag, expected;
    } cases[] = {
        {"0 to 8 beyond the index subtype", open, listOf({on(0, 8)}), 1, 0},
        {"0 to 7 within it", open, listOf({on(0, 7)}), 1, 1},
        {"through a subtype", b.subtype("OS", open), listOf({on(0, 8)}), 1, 0},
        {"through an access type", ptr, listOf({on(1, 3)}), 1, 1},
        {"already constrained array type", fixed, listOf({on(0, 3)}), 1, 0},
        {"constrained, flag 0", fixed, listOf({on(0, 3)}), 0, 1},
        {"two ranges for one dimension", open, listOf({on(0, 3), on(0, 3)}), 1, 0},
        {"index of another base type", open, listOf({b.rangeNode(s.bit, b.to(s.bit0, s.bit1))}), 1, 0},
        {"a generic bound is not judged", open, listOf({b.rangeNode(idx, b.to(b.intLit(0), g))}), 1, 1},
        {"a null range is not judged", open, listOf({on(8, 0)}), 1, 1},
        {"empty list", open, listOf({}), 1, 1},
        {"scalar: range within natural", s.natural, listOf({b.to(0, 10)}), 1, 1},
        {"scalar: range below natural", s.natural, listOf({b.to(-1, 10)}), 1, 0},
        {"scalar: an index constraint", s.integer, listOf({b.rangeNode(s.integer, b.to(0, 1))}), 1, 0},
        {"scalar: a null range is not judged", s.natural, listOf({b.to(5, -1)}), 1, 1},
        {"scalar: a null range beside one below natural", s.natural, listOf({b.to(-1, 10), b.to(5, -1)}), 1, 1},
    };
    // An empty list gives 1; for scalar types the plain ranges are judged against NATURAL, while
    // an index constraint on INTEGER gives 0.
    for (auto &c : cases)
        EXPECT_EQ(isRangeAllowed(c.type, c.constraints, c.flag), c.expected) << c.what;
    EXPECT_EQ(isRangeAllowed(nullptr, listOf({on(0, 3)}), 1), 1);  // misuse, silent
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// With flag 0 only the kinds of bounds are matched against the type (integer bounds against
// INTEGER, real against REAL). With flag 1 static bounds must also lie in the type's range, so -1
// fails for NATURAL whether written to or downto.
TEST_F(RangeRules, RangeConstraintsOfScalarTypes) {
    Basic *g = generic("G");
    struct {
        const char *what;
        Basic *type, *range;
        int flag, expected;
    } cases[] = {
        {"integer type with integer bounds", s.integer, b.to(0, 100), 0, 1},
        {"integer type with a real bound", s.integer, b.to(b.realLit("0.0"), b.realLit("10.0")), 0, 0},
        {"real type with integer bounds", s.real, b.to(0, 10), 0, 0},
        {"real type with real bounds", s.real, b.to(b.realLit("0.0"), b.realLit("1.5")), 0, 1},
        {"flag 1: natural 0 to 10", s.natural, b.to(0, 10), 1, 1},
        {"flag 1: natural -1 to 10", s.natural, b.to(-1, 10), 1, 0},
        {"flag 1: natural 10 downto -1", s.natural, b.downto(10, -1), 1, 0},
        {"flag 1: bit bounds on integer", s.integer, b.to(s.bit0, s.bit1), 1, 0},
        {"flag 1: bit bounds on bit", s.bit, b.to(s.bit0, s.bit1), 1, 1},
        {"a null range", s.natural, b.to(5, -1), 1, 1},
        {"a non-static bound", s.natural, b.to(b.intLit(-1), g), 1, 1},
        {"a range attribute", s.natural, b.attribute(b.signal("V", bits(3, 0)), attr_range), 1, 1},
        {"no range", s.natural, nullptr, 1, 1},
    };
    // A null range, a bound of G, a 'RANGE attribute and a missing range give 1 without being
    // judged.
    for (auto &c : cases)
        EXPECT_EQ(isRangeAllowed(c.type, c.range, c.flag), c.expected) << c.what;
    // Misuse is silent and holds.
    EXPECT_EQ(isRangeAllowed(nullptr, b.to(0, 3), 1), 1);
    // An index-range node where a single scalar range belongs gives 1 here, unlike the list form
    // above, which gives 0 for an index constraint on a scalar.
    EXPECT_EQ(isRangeAllowed(s.integer, b.rangeNode(s.integer, b.to(0, 3)), 1), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// isValueBelong judges a static value against the target's bounds. An object with a constraint of
// its own, such as D (10 downto 0), uses that constraint, and an object without one, such as N,
// uses its type. For ABC, 3 is past the last position, since the three literals take positions 0
// to 2.
TEST_F(RangeRules, ValueBelongsToTheTargetRange) {
    Basic *abc = b.enumType("ABC", {"A", "B", "C"});
    Basic *down = b.signal("D", s.integer, {b.downto(10, 0)});
    Basic *v = b.variable("V", s.natural);
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    Basic *n = b.signal("N", s.integer);
    struct {
        const char *what;
        Basic *target, *value;
        int expected;
    } cases[] = {
        {"natural, -1", s.natural, b.intLit(-1), 0},
        {"natural, 5", s.natural, b.intLit(5), 1},
        {"variable of natural, -1", v, b.intLit(-1), 0},
        {"enumeration position 3 of three", abc, b.intLit(3), 0},
        {"enumeration position 2 of three", abc, b.intLit(2), 1},
        {"10 downto 0, 11", down, b.intLit(11), 0},
        {"10 downto 0, 5", down, b.intLit(5), 1},
        {"10 downto 0, -1", down, b.intLit(-1), 0},
        {"signal of integer without a constraint of its own, 11", n, b.intLit(11), 1},
        {"variable of natural after the signal of integer, -1", v, b.intLit(-1), 0},
        {"expression target by its type", b.binary(op_add, n, n, "integer"), b.intLit(7), 1},
        {"record target", rec, b.intLit(99), 1},
        {"non-static value", s.natural, n, 1},
        {"real within real", s.real, b.realLit("2.5"), 1},
        // Out of TIME's range in base units, never judged (a package written
        // in lower case included).
        {"TIME of STANDARD", s.time, b.physical(b.intLit(5000), s.ns), 1},
        {"null target", nullptr, b.intLit(1), 1},
        {"null value", s.natural, nullptr, 1},
    };
    // The first pass runs with no CheckMemo in scope.
    for (auto &c : cases)
        EXPECT_EQ(isValueBelong(c.target, c.value), c.expected) << c.what;
    // The same answers while the bounds of each target are kept, the second
    // round from what the first kept.
    {
        // While memo is alive each target's bounds are kept; the second round must answer from
        // them exactly as the first did.
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round)
            for (auto &c : cases)
                EXPECT_EQ(isValueBelong(c.target, c.value), c.expected) << c.what << ", kept, round " << round;
    }
    EXPECT_EQ(reports.take(), "");
}

// Kept bounds last as long as the memo of one unit's check: a constraint
// changed before the next check is read again. Each target keeps its own.
TEST_F(RangeRules, KeptBoundsAreForgottenAfterTheCheck) {
    // first is held in a variable so that sub_ranges can remove this same node from SMALL below.
    Basic *first = b.to(0, 3);
    Basic *small = b.subtype("SMALL", s.integer, {first});
    Basic *other = b.subtype("OTHER", s.integer, {b.to(0, 300)});
    Basic *hundred = b.intLit(100);
    {
        CheckMemo memo;
        // SMALL is asked again after OTHER: OTHER's 0 to 300 must not replace the bounds kept for
        // SMALL, so 100 still fails against 0 to 3.
        EXPECT_EQ(isValueBelong(small, hundred), 0);
        EXPECT_EQ(isValueBelong(other, hundred), 1);
        EXPECT_EQ(isValueBelong(small, hundred), 0);
    }
    // Once 0 to 3 is replaced by 0 to 300, a fresh memo reads SMALL again: 100 now belongs and 301
    // does not.
    ASSERT_EQ(small->sub_ranges(first), 1);
    ASSERT_EQ(small->add_ranges(b.to(0, 300)), 1);
    {
        CheckMemo memo;
        EXPECT_EQ(isValueBelong(small, hundred), 1);
        EXPECT_EQ(isValueBelong(small, b.intLit(301)), 0);
    }
    EXPECT_EQ(reports.take(), "");
}

// isIndexBelong checks static indexes dimension by dimension: in TABLE (0 to 2, 0 to 3), (1, 4)
// fails on the second dimension and (3) on the first. A first dimension bounded by G ends the
// check before 99 is judged, and extra indexes on UP give 1, unlike isConstantIndexBelong's C(1,
// 2).
TEST_F(RangeRules, IndexesBelongToTheirPrefix) {
    Basic *g = generic("G");
    Basic *up = b.signal("UP", bits(0, 7, false));
    Basic *down = b.signal("DN", bits(7, 0));
    Basic *i = b.variable("I", s.integer);
    Basic *grid = b.arrayType("GRID", {b.rangeNode(s.integer, b.to(b.intLit(0), g)),
                                       b.rangeNode(s.integer, b.to(0, 3))}, s.bit);
    Basic *m = b.signal("M", grid);
    Basic *table = b.signal("TABLE", b.arrayType("TABLE_T", {b.rangeNode(s.integer, b.to(0, 2)),
                                                              b.rangeNode(s.integer, b.to(0, 3))}, s.bit));
    struct {
        const char *what;
        Basic *prefix;
        SLList<Basic *> indexes;
        int expected;
    } cases[] = {
        {"(1, 3) of (0 to 2, 0 to 3)", table, listOf({b.intLit(1), b.intLit(3)}), 1},
        {"(1, 4) of (0 to 2, 0 to 3)", table, listOf({b.intLit(1), b.intLit(4)}), 0},
        {"(3) of (0 to 2, 0 to 3)", table, listOf({b.intLit(3)}), 0},
        {"8 of 0 to 7", up, listOf({b.intLit(8)}), 0},
        {"7 of 0 to 7", up, listOf({b.intLit(7)}), 1},
        {"-1 of 7 downto 0", down, listOf({b.intLit(-1)}), 0},
        {"a variable index", up, listOf({i}), 1},
        {"non-static first dimension stops", m, listOf({b.intLit(0), b.intLit(99)}), 1},
        {"more indexes than dimensions", up, listOf({b.intLit(1), b.intLit(99)}), 1},
        {"scalar prefix", i, listOf({b.intLit(1)}), 1},
        {"no indexes", up, listOf({}), 1},
    };
    for (auto &c : cases)
        EXPECT_EQ(isIndexBelong(c.prefix, c.indexes), c.expected) << c.what;
    EXPECT_EQ(isIndexBelong(nullptr, listOf({b.intLit(1)})), 1);  // misuse, silent
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// _isLengthSame_(ranges, expr) compares the element count of expr in each dimension with the
// length of the matching range; 0 to 3 has length 4, so four positional elements give 1 and three
// give 0. An others choice, a named range choice and a bound of a deferred constant also give 1.
TEST_F(RangeRules, LengthsAgainstIndexRanges) {
    Basic *deferred = b.constant("DC", s.integer, nullptr);
    Basic *bits4 = b.arrayType("B4", {b.rangeNode(s.integer, b.to(0, 3))}, s.bit);
    Basic *sig = b.signal("S", bits(7, 0));
    // The aggregate's type B4 (0 to 3) does not fix its count; the n elements added one at a time
    // do, so agg(3) gives 0 against 0 to 3.
    auto agg = [&](int n) {
        Basic *a = b.aggregate(bits4, {});
        for (int k = 0; k < n; ++k)
            must(a->add_elements(s.bit0), "element");
        return a;
    };
    // The outer aggregate has 2 rows for 1 to 2, and each row has 2 elements for 0 to 1. In ragged
    // the second row has 3, so it gives 0.
    Basic *nested = b.aggregate(nullptr, {agg(2), agg(2)});
    Basic *ragged = b.aggregate(nullptr, {agg(2), agg(3)});
    struct {
        const char *what;
        SLList<Basic *> ranges;
        Basic *expr;
        int expected;
    } cases[] = {
        {"empty range list", listOf({}), agg(2), 1},
        {"four positional elements for 0 to 3", listOf({b.to(0, 3)}), agg(4), 1},
        {"three for 0 to 3", listOf({b.to(0, 3)}), agg(3), 0},
        {"others", listOf({b.to(0, 3)}), b.aggregate(bits4, {b.choice({}, s.bit0)}), 1},
        {"named range choice 0 to 3", listOf({b.to(0, 3)}),
         b.aggregate(bits4, {b.choice({b.rangeNode(s.integer, b.to(0, 3))}, s.bit0)}), 1},
        {"deferred constant bound", listOf({b.to(b.intLit(0), deferred)}), agg(1), 1},
        {"string literal of four for 1 to 4", listOf({b.to(1, 4)}), b.lit("\"abcd\"", s.string), 1},
        {"string literal of four for 1 to 5", listOf({b.to(1, 5)}), b.lit("\"abcd\"", s.string), 0},
        {"signal of eight for 0 to 7", listOf({b.to(0, 7)}), sig, 1},
        {"signal of eight for 0 to 3", listOf({b.to(0, 3)}), sig, 0},
        {"two dimensions of an eight-element signal", listOf({b.to(0, 7), b.to(0, 1)}), sig, 0},
        {"nested aggregate 2 by 2", listOf({b.to(1, 2), b.to(0, 1)}), nested, 1},
        {"nested aggregate with a longer row", listOf({b.to(1, 2), b.to(0, 1)}), ragged, 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(_isLengthSame_(c.ranges, c.expr), c.expected) << c.what;
}

// A mismatch is not carried over into the next, unrelated question.
TEST_F(RangeRules, LengthMismatchDoesNotStick) {
    Basic *bits4 = b.arrayType("B4", {b.rangeNode(s.integer, b.to(0, 3))}, s.bit);
    Basic *three = b.aggregate(bits4, {s.bit0, s.bit0, s.bit1});
    // The 0 from this mismatch must not carry over: the next two questions have matching lengths
    // (0 to 2 holds three elements, 1 to 4 holds "abcd") and must give 1.
    EXPECT_EQ(_isLengthSame_(listOf({b.to(0, 3)}), three), 0);
    EXPECT_EQ(_isLengthSame_(listOf({b.to(0, 2)}), three), 1);
    EXPECT_EQ(_isLengthSame_(listOf({b.to(1, 4)}), b.lit("\"abcd\"", s.string)), 1);
}

}  // namespace
