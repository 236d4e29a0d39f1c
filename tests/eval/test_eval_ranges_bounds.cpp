// Bounds, lengths, containment and overlap of ranges, null slices, the
// direct bound evaluator and the bound-value tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "eval_ranges_support.h"

using evaltest::Builder;
using evaltest::kMisuse;

namespace {

// Fixture for the bound, length, containment, overlap, null-slice and bound-value tests, built on
// RangeTest. Most cases also call reports.take() afterwards, so a stray message fails the case
// that printed it.
class RangeBounds : public evaltest::RangeTest {
protected:
    // A signal of the anonymous subtype bit_vector(left to/downto right).
    Basic *vector(const char *name, long long left, long long right, bool descending) {
        // bits(left, right, descending) builds the anonymous subtype. For example, vector("S", 15,
        // 8, true) is bit_vector(15 downto 8), whose low bound is 8 and whose left bound is 15.
        return b.signal(name, bits(left, right, descending));
    }
    // The value of a bound node, or NaN when it is missing or not static.
    static double valueOf(Basic *node) {
        // getExprValue is only called on a non-null node, so a missing bound falls through to NaN.
        Basic *v = node ? getExprValue(node) : nullptr;
        // Only the first folded value is read. NaN equals no number, itself included, so a bound
        // that did not fold fails the EXPECT_EQ instead of matching 0.
        return v && !v->gen_values().empty() ? v->gen_values().front() : std::nan("");
    }
    // Each call makes an INTEGER signal with a new name (N1, N2, ...), so any bound built on it
    // never folds. The counter keeps the names distinct within one test.
    Basic *nonStatic() { return b.signal(("N" + std::to_string(++signals)).c_str(), s.integer); }
    // Counts the signals nonStatic has made in this test; it feeds their names.
    int signals = 0;
};

// ---------------------------------------------------------------------------
// Bound nodes.

TEST_F(RangeBounds, BoundNodesOfTypesRangesAndNames) {
    // Ascending, so the left bound is the low one and the right bound is the high one.
    Basic *up = b.to(3, 9);
    // Descending, so the left bound is the high one and the right bound is the low one; the downto
    // rows check this swap.
    Basic *down = b.downto(7, 0);
    // This signal is checked after the table, once through its subtype and once through a 'RANGE
    // attribute.
    Basic *sig = vector("S", 15, 8, true);
    // Each row names a node, the bound kind to look up, and the exact node getBound must return;
    // results are compared by pointer.
    struct Case {
        const char *what;
        Basic *node;
        bound_t which;
        Basic *expected;
    } cases[] = {
        {"BIT left", s.bit, bound_left, bit0},
        {"BIT low", s.bit, bound_low, bit0},
        {"BIT right", s.bit, bound_right, bit1},
        {"BIT high", s.bit, bound_high, bit1},
        {"to left", up, bound_left, up->get_left()},
        {"to low", up, bound_low, up->get_left()},
        {"to right", up, bound_right, up->get_right()},
        {"to high", up, bound_high, up->get_right()},
        {"downto left", down, bound_left, down->get_left()},
        {"downto low", down, bound_low, down->get_right()},
        {"downto right", down, bound_right, down->get_right()},
        {"downto high", down, bound_high, down->get_left()},
        {"range node", b.rangeNode(s.integer, up), bound_high, up->get_right()},
        {"open range node takes its type's bounds", b.rangeNode(s.bit, nullptr), bound_high, bit1},
        {"open range node without a type mark", b.rangeNode(nullptr, nullptr), bound_low, nullptr},
        {"bound kind out of range", up, static_cast<bound_t>(7), nullptr},
        {"enumeration bound kind out of range", s.bit, static_cast<bound_t>(7), nullptr},
    };
    // Every lookup must return that node and print nothing. The two rows with bound kind 7 show
    // that an unknown kind yields null silently, unlike the reported misuse further down.
    for (const Case &c : cases) {
        EXPECT_EQ(getBound(c.node, c.which), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
    // Through a signal's subtype and a range attribute of it.
    EXPECT_EQ(valueOf(getBound(sig, bound_low)), 8);
    // These bounds are made inside bits(), so they are compared by folded value: 15 downto 8 has
    // left bound 15 and low bound 8.
    EXPECT_EQ(valueOf(getBound(sig, bound_left)), 15);
    // 'RANGE(1) of S has the same high bound as the subtype itself, 15.
    EXPECT_EQ(valueOf(getBound(b.attribute(sig, attr_range, b.intLit(1)), bound_high)), 15);
    // NATURAL's low bound folds to 0.
    EXPECT_EQ(valueOf(getBound(s.natural, bound_low)), 0);
    EXPECT_EQ(reports.take(), "");
}

// ---------------------------------------------------------------------------
// Lengths.

TEST_F(RangeBounds, RangeLengths) {
    // Lengths are doubles, because the unconstrained case below, 0 to 2147483647, has 2147483648
    // elements, which is more than an int holds. The rows show that 1 to 0 and 0 downto 1 answer
    // -1, while a bound that does not fold answers 0.
    struct Case {
        const char *what;
        Basic *node;
        double expected;
    } cases[] = {
        {"1 to 10", b.to(1, 10), 10},
        {"10 downto 1", b.downto(10, 1), 10},
        {"1 to 0", b.to(1, 0), -1},
        {"0 downto 1", b.downto(0, 1), -1},
        {"5 to 5", b.to(5, 5), 1},
        {"non-static bound", b.to(b.intLit(1), nonStatic()), 0},
        {"BIT", s.bit, 2},
        {"BOOLEAN", s.boolean, 2},
        {"range node", b.rangeNode(s.integer, b.to(-3, 3)), 7},
        {"signal of bit_vector(7 downto 0)", vector("S", 7, 0, true), 8},
        // The open index takes NATURAL's bounds: 0 to INTEGER'HIGH.
        {"signal of an unconstrained type", b.signal("U", s.bit_vector), 2147483648.0},
        {"open range node of a non-static subtype",
         b.rangeNode(b.subtype("NS", s.integer, {b.to(b.intLit(0), nonStatic())}), nullptr), 0},
        {"slice", b.slice(vector("T", 0, 7, false), b.rangeNode(s.natural, b.to(2, 5))), 4},
    };
    // Each length must come out exactly and print nothing; the slice row gives 2 to 5, which is 4
    // elements.
    for (const Case &c : cases) {
        EXPECT_EQ(getRangeLength(c.node), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
}

// ---------------------------------------------------------------------------
// Containment and overlap.

TEST_F(RangeBounds, Belonging) {
    // The outer range 0 to 7 is shared by most rows.
    Basic *a = b.to(0, 7);
    // A result of 1 means the inner node lies within the outer one. The rows also give 1 whenever
    // the answer cannot be settled: a null inner or outer range, or a non-static bound or value.
    struct Case {
        const char *what;
        Basic *outer, *inner;
        int expected;
    } cases[] = {
        {"value inside", a, b.intLit(3), 1},
        {"value at the high bound", a, b.intLit(7), 1},
        {"value above", a, b.intLit(8), 0},
        {"value below", a, b.intLit(-1), 0},
        {"range sticking out", a, b.to(2, 9), 0},
        {"descending range inside", a, b.downto(5, 2), 1},
        {"descending range sticking out", a, b.downto(9, 2), 0},
        {"null inner range", a, b.to(5, 2), 1},
        {"null outer range", b.to(7, 0), b.intLit(9), 1},
        {"descending outer range", b.downto(7, 0), b.intLit(3), 1},
        {"non-static outer range", b.to(b.intLit(0), nonStatic()), b.intLit(99), 1},
        {"non-static value", a, nonStatic(), 1},
        {"range attribute", b.attribute(vector("S", 7, 0, true), attr_range, b.intLit(1)), b.intLit(8), 0},
        {"enumeration range", b.rangeNode(s.bit, nullptr), bit1, 1},
    };
    // Belonging is decided without printing, even for the 'RANGE attribute row, where 8 falls
    // outside 7 downto 0.
    for (const Case &c : cases) {
        EXPECT_EQ(isBelong(c.outer, c.inner), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
}

// Adjacent ranges do not overlap, but a single shared bound does: 7 downto 4 and 0 to 4 share 4. A
// null or non-static range answers 0 here, the opposite neutral answer to isBelong's.
TEST_F(RangeBounds, Overlapping) {
    struct Case {
        const char *what;
        Basic *a, *b;
        int expected;
    } cases[] = {
        {"partial overlap", b.to(0, 7), b.to(5, 9), 1},
        {"partial overlap from below", b.to(5, 9), b.to(0, 7), 1},
        {"adjacent ranges", b.to(0, 3), b.to(4, 7), 0},
        {"value inside", b.to(0, 7), b.intLit(3), 1},
        {"value outside", b.to(0, 7), b.intLit(12), 0},
        {"second inside the first", b.to(0, 9), b.downto(3, 2), 1},
        {"first inside the second", b.to(2, 3), b.to(0, 9), 1},
        {"shared bound", b.downto(7, 4), b.to(0, 4), 1},
        {"null first range", b.to(5, 2), b.to(0, 7), 0},
        {"null second range", b.to(0, 7), b.to(5, 2), 0},
        {"non-static", b.to(0, 7), b.to(b.intLit(0), nonStatic()), 0},
    };
    // Overlap is checked in both argument orders by the paired rows, and each check must print
    // nothing.
    for (const Case &c : cases) {
        EXPECT_EQ(isOverlapped(c.a, c.b), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
}

// ---------------------------------------------------------------------------
// Misuse of the range functions is an error: printed and counted.

TEST_F(RangeBounds, MisuseIsReportedAndCounted) {
    // A well-formed range used as the other operand whenever one operand is malformed.
    Basic *range = b.to(0, 7);
    // An INTEGER signal has no index range, so asking for its bounds is misuse.
    Basic *integerSignal = b.signal("I", s.integer);
    // 'RANGE of an integer signal: neither of its bounds can be found.
    Basic *integerRange = b.attribute(integerSignal, attr_range, b.intLit(1));
    // A subtype constrained by a 'RANGE attribute name that lost its prefix.
    Basic *prefixless = b.subtype("PREFIXLESS", s.integer, {b.attribute(nullptr, attr_range)});
    // Each row calls one function on malformed input and checks that the answer is neutral: null,
    // 0, or 1 for isBelong.
    struct Case {
        const char *what;
        std::function<bool()> call;  // true when the answer is the neutral one
        int reports;                 // each low and high bound looked up reports
    } cases[] = {
        {"getExprRange(integer signal)", [&] { return getExprRange(integerSignal) == nullptr; }, 1},
        {"getBound(null)", [&] { return getBound(nullptr, bound_low) == nullptr; }, 1},
        {"getBound(integer signal)", [&] { return getBound(integerSignal, bound_low) == nullptr; }, 1},
        {"getBound(prefixless 'RANGE)", [&] { return getBound(prefixless, bound_high) == nullptr; }, 1},
        {"getRangeLength(null)", [&] { return getRangeLength(nullptr) == 0; }, 1},
        {"getRangeLength(integer signal)", [&] { return getRangeLength(integerSignal) == 0; }, 2},
        {"isBelong(null, range)", [&] { return isBelong(nullptr, range) == 1; }, 1},
        {"isBelong(range, null)", [&] { return isBelong(range, nullptr) == 1; }, 1},
        {"isBelong(I'RANGE, range)", [&] { return isBelong(integerRange, range) == 1; }, 2},
        {"isBelong(range, I'RANGE)", [&] { return isBelong(range, integerRange) == 1; }, 2},
        {"isOverlapped(null, range)", [&] { return isOverlapped(nullptr, range) == 0; }, 1},
        {"isOverlapped(range, null)", [&] { return isOverlapped(range, nullptr) == 0; }, 1},
        {"isOverlapped(range, I'RANGE)", [&] { return isOverlapped(range, integerRange) == 0; }, 2},
        {"getLiteralValue(prefixless 'LEFT)",
         [&] { return getLiteralValue(b.attribute(nullptr, attr_left)) == 0; }, 1},
    };
    // errCtl.count is compared with this row's own count, not with a running total.
    for (const Case &c : cases) {
        EXPECT_TRUE(c.call()) << c.what;
        EXPECT_EQ(errCtl.count, c.reports) << c.what;
        // The printed text must be kMisuse repeated once per counted error. getRangeLength of the
        // integer signal looks up both bounds, so it prints the message twice.
        std::string expected;
        for (int i = 0; i < c.reports; ++i)
            expected += kMisuse;
        EXPECT_EQ(reports.take(), expected) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Null slices.

TEST_F(RangeBounds, NullSlices) {
    // A bit_vector(7 downto 0) signal whose 'RANGE(1) is tested both wrapped in a range node and
    // on its own.
    Basic *sig = vector("S", 7, 0, true);
    Basic *attr = b.attribute(sig, attr_range, b.intLit(1));
    // The expected 1 covers real null ranges and also every node whose two bounds cannot be read
    // statically: open range nodes, non-static bounds, literals, null and the bare 'RANGE
    // attribute. A range node that wraps the attribute answers 0.
    struct Case {
        const char *what;
        Basic *node;
        int expected;
    } cases[] = {
        {"5 to 3", b.to(5, 3), 1},
        {"3 downto 5", b.downto(3, 5), 1},
        {"3 to 5", b.to(3, 5), 0},
        {"5 downto 3", b.downto(5, 3), 0},
        {"3 to 3", b.to(3, 3), 0},
        {"range node", b.rangeNode(s.integer, b.to(1, 4)), 0},
        {"null range node", b.rangeNode(s.integer, b.to(4, 1)), 1},
        {"open range node", b.rangeNode(s.integer, nullptr), 1},
        {"non-static bound", b.to(b.intLit(0), nonStatic()), 1},
        {"range node of a 'RANGE attribute", b.rangeNode(s.natural, attr), 0},
        {"the 'RANGE attribute itself", attr, 1},
        {"a literal", b.intLit(3), 1},
        {"null", nullptr, 1},
        // Compared in single precision: 2^24 + 1 rounds to 2^24.
        {"2^24 + 1 to 2^24", b.to(16777217, 16777216), 0},
        {"2^24 + 2 to 2^24", b.to(16777218, 16777216), 1},
        {"2^24 downto 2^24 + 1", b.downto(16777216, 16777217), 0},
        // Beyond single precision the bounds saturate instead of overflowing.
        {"1.0E39 to 1.0E38", b.to(b.realLit("1.0E39"), b.realLit("1.0E38")), 1},
        {"1.0E300 to 1.0E301", b.to(b.realLit("1.0E300"), b.realLit("1.0E301")), 0},
    };
    // The rows at 2^24 show that the comparison is done in single precision: 16777217 to 16777216
    // is not null, because both bounds round to 16777216.
    for (const Case &c : cases)
        EXPECT_EQ(isNullSlice(c.node), c.expected) << c.what;

    // The form that also answers the bounds it read gives both or neither.
    Basic *five = b.intLit(5), *three = b.intLit(3), *one = b.intLit(1), *four = b.intLit(4);
    // Each row gives the verdict and the bound nodes that must come back; these are the very
    // literal nodes passed in, such as five and three.
    struct BoundsCase {
        const char *what;
        Basic *node;
        int expected;
        Basic *left, *right;
    } boundCases[] = {
        {"5 downto 3", b.downto(five, three), 0, five, three},
        {"3 downto 5", b.downto(three, five), 1, three, five},
        {"range node of 1 to 4", b.rangeNode(s.integer, b.to(one, four)), 0, one, four},
        {"non-static right bound", b.to(b.intLit(0), nonStatic()), 1, nullptr, nullptr},
        {"non-static left bound", b.to(nonStatic(), b.intLit(0)), 1, nullptr, nullptr},
        {"open range node", b.rangeNode(s.integer, nullptr), 1, nullptr, nullptr},
    };
    for (const BoundsCase &c : boundCases) {
        // Both start out null, so a call that fills in neither bound can be told apart from one
        // that fills in both.
        Basic *left = nullptr, *right = nullptr;
        EXPECT_EQ(isNullSlice(c.node, left, right), c.expected) << c.what;
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(right, c.right) << c.what;
    }

    // Builds an SLList holding one index range per dimension, in order.
    auto list = [](std::initializer_list<Basic *> ranges) {
        SLList<Basic *> l;
        for (Basic *r : ranges)
            l.append(r);
        return l;
    };
    // An empty list of dimensions answers 1.
    EXPECT_EQ(isNullSlice(SLList<Basic *>()), 1);
    // Both dimensions hold elements, so the list is not null.
    EXPECT_EQ(isNullSlice(list({b.to(1, 3), b.downto(3, 1)})), 0);
    // One null dimension (5 to 3) makes the whole list null.
    EXPECT_EQ(isNullSlice(list({b.to(1, 3), b.to(5, 3)})), 1);
    // A missing dimension also answers 1.
    EXPECT_EQ(isNullSlice(list({b.to(1, 3), nullptr})), 1);
}

// ---------------------------------------------------------------------------
// The direct bound evaluator.

TEST_F(RangeBounds, LiteralValues) {
    // Ascending 0 to 7 and descending 7 downto 0 signals for the attribute rows.
    Basic *up = vector("U", 0, 7, false);
    Basic *down = vector("D", 7, 0, true);
    // A three-literal enumeration; its literals evaluate to their 1-based positions, so BLUE gives
    // 3.
    Basic *colour = b.enumType("COLOUR", {"RED", "GREEN", "BLUE"});
    // This element is scoped to COLOUR but is absent from its element list, and the row expects 4,
    // one more than the three listed literals.
    Basic *stray = b.unit().create_type(10, type_element, intern("GREY"));
    stray->set_scope(colour);  // its type does not list it
    // A user attribute WIDTH of type INTEGER with no specification attached; its name is expected
    // to evaluate to 0.
    Basic *userAttr = b.unit().create_attribute(10, intern("WIDTH"));
    userAttr->set_type(s.integer);
    Basic *userName = b.attribute(up, attr_user);
    userName->set_attribute(userAttr);
    // The helpers build INTEGER expressions: 2 + 3 * 4 nests the product, so it folds as 2 + 12 =
    // 14.
    auto add = [&](Basic *l, Basic *r) { return b.binary(op_add, l, r, "INTEGER"); };
    auto mul = [&](Basic *l, Basic *r) { return b.binary(op_mul, l, r, "INTEGER"); };
    // A range or type yields its length (1 to 8 gives 8, BIT gives 2), a literal yields its value
    // or position, and division is real (7 / 2 gives 3.5). Nodes that are not folded, such as mod,
    // a signal, a call or null, yield 0.
    struct Case {
        const char *what;
        Basic *node;
        double expected;
    } cases[] = {
        {"range 1 to 8", b.to(1, 8), 8},
        {"range 8 downto 1", b.downto(8, 1), 8},
        {"range node", b.rangeNode(s.integer, b.to(1, 8)), 8},
        {"open range node of an enumeration type", b.rangeNode(colour, nullptr), 3},
        {"enumeration type", s.bit, 2},
        {"first enumeration literal", bit0, 1},
        {"last enumeration literal", colour->gen_elements().rear(), 3},
        {"literal its type does not list", stray, 4},
        {"integer literal", b.intLit(42), 42},
        {"floating literal", b.realLit("2.5"), 2.5},
        {"sign minus", b.intLit(-3), -3},
        {"sign plus", b.unary(op_plus, b.intLit(3), s.op(op_plus, nullptr, s.integer)), 3},
        {"2 + 3 * 4", add(b.intLit(2), mul(b.intLit(3), b.intLit(4))), 14},
        {"7 - 9", b.binary(op_sub, b.intLit(7), b.intLit(9), "INTEGER"), -2},
        {"7 / 2", b.binary(op_div, b.intLit(7), b.intLit(2), "INTEGER"), 3.5},
        {"mod is not evaluated", b.binary(op_mod, b.intLit(7), b.intLit(2), "INTEGER"), 0},
        {"constant", b.constant("C", s.integer, b.intLit(6)), 6},
        {"qualified", b.qualified(s.integer, b.intLit(5)), 5},
        {"'HIGH of an array indexed 0 to 7", b.attribute(up, attr_high), 7},
        {"'LOW of an array indexed 0 to 7", b.attribute(up, attr_low), 0},
        {"'LEFT of 7 downto 0", b.attribute(down, attr_left), 7},
        {"'RIGHT(1) of 7 downto 0", b.attribute(down, attr_right_, b.intLit(1)), 0},
        {"'HIGH(1) of 7 downto 0", b.attribute(down, attr_high_, b.intLit(1)), 7},
        {"'LOW(1) of 7 downto 0", b.attribute(down, attr_low_, b.intLit(1)), 0},
        {"'LENGTH", b.attribute(down, attr_length, b.intLit(1)), 8},
        {"'RANGE", b.attribute(up, attr_range, b.intLit(1)), 8},
        {"'HIGH of BIT", b.attribute(s.bit, attr_high), 2},
        {"'VAL(5) takes its parameter", b.attribute(s.integer, attr_val, b.intLit(5)), 5},
        {"user attribute without a specification", userName, 0},
        {"signal", b.signal("X", s.integer), 0},
        {"function call", b.call(b.function("F", {}, s.integer), {}), 0},
        {"null", nullptr, 0},
    };
    // None of the numeric cases may print.
    for (const Case &c : cases) {
        EXPECT_EQ(getLiteralValue(c.node), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }

    // A string, bit-string or null literal has no numeric value: asking for
    // it is the interface's relation error, and the answer is 0.
    Case texts[] = {
        {"string literal", b.lit("\"abc\"", s.string), 0},
        {"bit-string literal", b.lit("B\"0101\"", s.bit_vector), 0},
        {"null literal", b.lit(nullptr), 0},
        {"range over a string literal", b.to(b.intLit(1), b.lit("\"abc\"", s.string)), 0},
    };
    // Each text literal must print exactly one relation-error line and answer 0.
    for (const Case &c : texts) {
        EXPECT_EQ(getLiteralValue(c.node), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "line(0): relation error: Nonexisting member function\n") << c.what;
    }
}

// ---------------------------------------------------------------------------
// Bound values and bound ranges.

TEST_F(RangeBounds, BoundValuesAndRanges) {
    // A descending signal, used for the 'RANGE rows.
    Basic *sig = vector("S", 7, 0, true);
    Basic *k = b.constant("K", s.integer, b.intLit(4));
    Basic *f = b.function("F", {}, s.integer);
    Basic *x = b.signal("X", s.integer);
    // The rows expect 1 for nodes built from literals, constants, aliases of constants,
    // qualification, slices of constants and 'HIGH of a type. They expect 0 once a signal, a
    // function call, a type conversion, abs or 'EVENT appears.
    struct Case {
        const char *what;
        Basic *node;
        int expected;
    } values[] = {
        {"constant", k, 1},
        {"literal", b.intLit(3), 1},
        {"enumeration literal", bit1, 1},
        {"enumeration type", s.bit, 0},
        {"signal", x, 0},
        {"alias of a constant", b.alias("A", k), 1},
        {"alias of a signal", b.alias("B", x), 0},
        {"constant + literal", b.binary(op_add, k, b.intLit(1), "INTEGER"), 1},
        {"signal + literal", b.binary(op_add, x, b.intLit(1), "INTEGER"), 0},
        {"sign minus", b.intLit(-3), 1},
        {"abs is not a bound value", b.unary(op_abs, b.intLit(3), s.op(op_abs, nullptr, s.integer)), 0},
        {"qualified", b.qualified(s.integer, k), 1},
        {"type conversion", b.conversion(s.integer, x), 0},
        {"slice of a constant", b.slice(k, b.rangeNode(s.natural, b.to(0, 1))), 1},
        {"'HIGH of INTEGER", b.attribute(s.integer, attr_high), 1},
        {"'EVENT", b.attribute(x, attr_event), 0},
        {"'RANGE", b.attribute(sig, attr_range, b.intLit(1)), 0},
        {"function call", b.call(f, {}), 0},
        {"null", nullptr, 0},
    };
    for (const Case &c : values) {
        EXPECT_EQ(isBoundValue(c.node), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }

    // A range counts when both of its bounds are bound values; enumeration types and 'RANGE of a
    // constrained object also count. INTEGER, an open range node, a literal and null do not.
    Case ranges[] = {
        {"enumeration type", s.bit, 1},
        {"integer type", s.integer, 0},
        {"static to", b.to(0, 7), 1},
        {"downto over a constant", b.downto(k, b.intLit(0)), 1},
        {"bound that is a function call", b.to(b.intLit(0), b.call(f, {})), 0},
        {"range node", b.rangeNode(s.integer, b.to(0, 7)), 1},
        {"open range node", b.rangeNode(s.integer, nullptr), 0},
        {"'RANGE of a constrained signal", b.attribute(sig, attr_range, b.intLit(1)), 1},
        {"'RANGE of BIT", b.attribute(s.bit, attr_range), 1},
        {"literal", b.intLit(1), 0},
        {"null", nullptr, 0},
    };
    // Both predicates answer without printing.
    for (const Case &c : ranges) {
        EXPECT_EQ(isBoundRange(c.node), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
}

}  // namespace
