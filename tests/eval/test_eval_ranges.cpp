// Range records: the shapes of declarations, literals, aggregates and
// operators, direction of ranges and range attributes, and the range node
// behind names and types.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "eval_ranges_support.h"

using evaltest::Builder;
using evaltest::kMisuse;

namespace {

using evaltest::Record;
using evaltest::Records;
using evaltest::records;

// Turns table rows into the range_t list the combining functions take. Slots are left, right,
// direction and length, the same order the Record built from a range_t uses further down. The
// direction slot is cast back to int.
SLList<range_t> listOf(const Records &in) {
    SLList<range_t> list;
    for (const Record &r : in)
        list.append({r[0], r[1], static_cast<int>(r[2]), r[3]});
    return list;
}

class RangeRecords : public evaltest::RangeTest {
protected:
    // The text keeps its quotes, as in str("\"abc\""), and the literal is typed STRING.
    Basic *str(const char *text) { return b.lit(text, s.string); }
};

// ---------------------------------------------------------------------------
// Declarations, names and other expressions whose shape comes from a type.

TEST_F(RangeRecords, ShapesOfDeclarationsAndNames) {
    // Records read left, right, direction, length. The bits(7, 0) signal gives {7, 0, 41, 8},
    // where 41 is the direction the downto rows expect, and 8 = 7 - 0 + 1.
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *word = bits(0, 15, false);
    Basic *n = b.signal("N", s.integer);
    Basic *open = b.signal("OPEN_SIG", s.bit_vector);
    // One record per index range, in declaration order: 1 to 3 gives length 3, and 1 downto 0
    // gives length 2.
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.downto(1, 0))}, s.bit);
    // An array of arrays yields the outer index record followed by the record of its element
    // subtype WORD.
    Basic *rows = b.arrayType("ROWS", {b.rangeNode(s.integer, b.to(1, 2))}, word);
    Basic *rowsSig = b.signal("R", rows);
    Basic *plain = b.subtype("PLAIN", bits(3, 0));  // parent constrained, no own constraint
    Basic *ptr = b.accessType("PTR", word);
    // A function whose result subtype is WORD. The call row expects WORD's record, as does the
    // declared operator row.
    Basic *result = b.function("F", {s.integer}, word);
    Basic *userAnd = b.function("\"and\"", {word, word}, word);
    Basic *w1 = b.signal("W1", word), *w2 = b.signal("W2", word);

    // Each case is the node and the full list of records genExprRange must yield. An empty list
    // means no shape, as for scalars, relations and null.
    struct Case {
        const char *what;
        Basic *node;
        Records expected;
    } cases[] = {
        {"signal bit_vector(7 downto 0)", sig, {{7, 0, 41, 8}}},
        {"variable of ascending subtype", b.variable("V", word), {{0, 15, 40, 16}}},
        {"unconstrained type", s.bit_vector, {{0, 0, 0, -10}}},
        {"signal of unconstrained type", open, {{0, 0, 0, -10}}},
        {"two index ranges", matrix, {{1, 3, 40, 3}, {1, 0, 41, 2}}},
        {"array of arrays", rowsSig, {{1, 2, 40, 2}, {0, 15, 40, 16}}},
        {"null index range", bits(1, 0, false), {{1, 0, 40, -1}}},
        {"subtype of a constrained subtype", plain, {{0, 0, 0, -10}}},
        {"non-static bound", b.subtype("NS", s.bit_vector, {b.rangeNode(s.natural, b.to(b.intLit(0), n))}),
         {{0, 0, 0, -999}}},
        {"access type", ptr, {{0, 15, 40, 16}}},
        {"scalar type", s.integer, {}},
        {"enumeration type", s.bit, {}},
        {"scalar signal", n, {}},
        {"alias of a signal", b.alias("A", sig), {{7, 0, 41, 8}}},
        {"slice x(1 to 0)", b.slice(sig, b.rangeNode(s.natural, b.to(1, 0))), {{1, 0, 40, -1}}},
        {"slice x(5 downto 2)", b.slice(sig, b.rangeNode(s.natural, b.downto(5, 2))), {{5, 2, 41, 4}}},
        {"indexed name of an array of arrays", b.indexed(rowsSig, {b.intLit(1)}), {{0, 15, 40, 16}}},
        {"indexed name of a bit vector", b.indexed(sig, {b.intLit(1)}), {}},
        {"qualified expression", b.qualified(word, b.aggregate(word, {b.choice({}, bit0)})),
         {{0, 15, 40, 16}}},
        {"allocator", b.allocator(word), {{0, 15, 40, 16}}},
        {"type conversion of an unconstrained type", b.conversion(s.bit_vector, sig), {{7, 0, 41, 8}}},
        {"type conversion to a constrained type", b.conversion(word, sig), {{0, 15, 40, 16}}},
        {"function call", b.call(result, {b.intLit(1)}), {{0, 15, 40, 16}}},
        {"declared operator", b.binary(op_and, w1, w2, userAnd), {{0, 15, 40, 16}}},
        {"p.all", b.selected(b.signal("P", ptr), nullptr), {{0, 15, 40, 16}}},
        {"'LAST_VALUE", b.attribute(sig, attr_last_value), {{7, 0, 41, 8}}},
        {"'EVENT", b.attribute(sig, attr_event), {}},
        {"physical literal", b.physical(b.intLit(5), s.ns), {}},
        {"relational operator", b.binary(op_eq, w1, w2, "BIT_VECTOR"), {}},
        {"null", nullptr, {}},
    };
    // records() turns the returned list into Records, so whole lists are compared, record order
    // included.
    for (const Case &c : cases)
        EXPECT_EQ(records(genExprRange(c.node)), c.expected) << c.what;
    // genArrayTypeRange gives no records for null or for a scalar type.
    EXPECT_EQ(records(genArrayTypeRange(nullptr)), Records{});
    EXPECT_EQ(records(genArrayTypeRange(s.integer)), Records{});
}

// An unconstrained constant takes its value's shape. A value with no shape, a missing value or a
// mode_in parameter leaves the unconstrained record. A constrained type wins over the value: C5
// gives {3, 0, 41, 4}, not the 2 of "ab".
TEST_F(RangeRecords, ConstantsOfUnconstrainedTypesTakeTheirValuesShape) {
    struct Case {
        const char *what;
        Basic *node;
        Records expected;
    } cases[] = {
        {"string value", b.constant("C1", s.string, str("\"abc\"")), {{1, 3, 0, 3}}},
        {"aggregate value", b.constant("C2", s.bit_vector, b.aggregate(s.bit_vector, {bit0, bit1})),
         {{1, 2, 0, 2}}},
        {"value without a shape", b.constant("C3", s.bit_vector, b.intLit(5)), {{0, 0, 0, -10}}},
        {"deferred constant", b.constant("C4", s.string, nullptr), {{0, 0, 0, -10}}},
        {"constrained type wins", b.constant("C5", bits(3, 0), str("\"ab\"")), {{3, 0, 41, 4}}},
        {"empty string value", b.constant("C7", s.string, str("\"\"")), {{1, 0, 0, 0}}},
        {"scalar constant", b.constant("C6", s.integer, b.intLit(4)), {}},
        // A generic or a constant parameter is shaped by its actual: its default says nothing.
        {"parameter with a default", b.constant("P1", s.bit_vector, b.lit("\"0101\"", s.bit_vector), {}, mode_in),
         {{0, 0, 0, -10}}},
    };
    // The same genExprRange check as above, over constants only.
    for (const Case &c : cases)
        EXPECT_EQ(records(genExprRange(c.node)), c.expected) << c.what;
}

// A string of n characters starts at the left bound of its index: "ab" over -3 to 3 gives left -3,
// right -3 + 2 - 1 = -2 and length 2. "abc" over 5 downto 0 gives left 5, right 3, length 3.
// Literal records carry direction 0 in every row.
TEST_F(RangeRecords, LiteralShapes) {
    struct Case {
        const char *what;
        Basic *node;
        Records expected;
    } cases[] = {
        {"string", str("\"abc\""), {{1, 3, 0, 3}}},
        {"one character string", str("\"x\""), {{1, 1, 0, 1}}},
        {"empty string", str("\"\""), {{1, 0, 0, 0}}},
        {"empty bit string", b.lit("B\"\"", s.bit_vector), {{0, -1, 0, 0}}},
        {"bit string", b.lit("B\"0101\"", s.bit_vector), {{0, 3, 0, 4}}},
        {"hexadecimal bit string", b.lit("X\"F0\"", s.bit_vector), {{0, 7, 0, 8}}},
        {"null literal", b.lit(nullptr), {{0, 0, 0, -1}}},
        {"integer literal", b.intLit(3), {}},
        {"floating literal", b.realLit("2.5"), {}},
        {"string without a value", b.lit("\"abc\""), {}},  // untyped: no characters to look up
        // A string literal starts at the left bound of its type's index subtype.
        {"string of BIT_VECTOR (NATURAL)", b.lit("\"0101\"", s.bit_vector), {{0, 3, 0, 4}}},
        {"string of an array over -3 to 3",
         b.lit("\"ab\"", b.arrayType("CODE", {b.rangeNode(nullptr, b.to(-3, 3))}, s.character)),
         {{-3, -2, 0, 2}}},
        {"string of an array over 5 downto 0",
         b.lit("\"abc\"", b.arrayType("BACKWARD", {b.rangeNode(nullptr, b.downto(5, 0))}, s.character)),
         {{5, 3, 0, 3}}},
        {"not a literal", s.bit, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(records(genLiteralRange(c.node)), c.expected) << c.what;
    // genExprRange gives a string literal the same record genLiteralRange does: "hello" becomes
    // {1, 5, 0, 5}.
    EXPECT_EQ(records(genExprRange(str("\"hello\""))), (Records{{1, 5, 0, 5}}));
}

// ---------------------------------------------------------------------------
// Aggregates.

TEST_F(RangeRecords, AggregateShapes) {
    // A two-dimensional CHARACTER array, 1 to 2 by 1 to 2, for the aggregate rows that need an
    // inner dimension.
    Basic *chars = b.arrayType("CHARS", {b.rangeNode(s.integer, b.to(1, 2)), b.rangeNode(s.integer, b.to(1, 2))},
                               s.character);
    Basic *down = bits(7, 0);
    Basic *n = b.signal("N", s.integer);
    // x and y only shorten the rows: x is '1', y is '0'.
    Basic *x = bit1, *y = bit0;
    struct Case {
        const char *what;
        Basic *node;
        // Named choices span from the lowest to the highest index. Choices 9 and 2 give {2, 9, 0,
        // 8}, with 8 = 9 - 2 + 1. The descending row still lists 0 first. Any others choice gives
        // {0, 0, 0, 0}, and a non-static choice gives length -999 with no inner records.
        Records expected;
    } cases[] = {
        {"(others => '0')", b.aggregate(s.bit_vector, {b.choice({}, y)}), {{0, 0, 0, 0}}},
        {"('a', 'b', 'c')", b.aggregate(s.string, {s.chr('a'), s.chr('b'), s.chr('c')}), {{1, 3, 0, 3}}},
        {"positional then others", b.aggregate(s.bit_vector, {x, b.choice({}, y)}), {{0, 0, 0, 0}}},
        {"(3 => x, 1 to 2 => y)", b.aggregate(s.bit_vector, {b.choice({b.intLit(3)}, x), b.choice({b.rangeNode(s.natural, b.to(1, 2))}, y)}),
         {{1, 3, 0, 3}}},
        {"range node choice", b.aggregate(s.bit_vector, {b.choice({b.rangeNode(s.natural, b.to(4, 6))}, x)}),
         {{4, 6, 0, 3}}},
        {"several choices in one association",
         b.aggregate(s.bit_vector, {b.choice({b.intLit(9), b.intLit(2)}, x)}), {{2, 9, 0, 8}}},
        {"descending subtype lists the minimum first",
         b.aggregate(down, {b.choice({b.intLit(7)}, x), b.choice({b.rangeNode(s.natural, b.downto(6, 0))}, y)}), {{0, 7, 0, 8}}},
        {"named then others", b.aggregate(s.bit_vector, {b.choice({b.intLit(1)}, x), b.choice({}, y)}),
         {{0, 0, 0, 0}}},
        {"non-static choice", b.aggregate(s.bit_vector, {b.choice({b.intLit(1)}, x), b.choice({n}, y)}),
         {{0, 0, 0, -999}}},
        {"non-static choice has no inner dimensions",
         b.aggregate(chars, {b.choice({n}, str("\"ab\"")), b.choice({b.intLit(2)}, str("\"cd\""))}),
         {{0, 0, 0, -999}}},
        {"two dimensions", b.aggregate(chars, {str("\"ab\""), str("\"cd\"")}), {{1, 2, 0, 2}, {1, 2, 0, 2}}},
        {"two dimensions, named",
         b.aggregate(chars, {b.choice({b.intLit(1)}, str("\"ab\"")), b.choice({b.intLit(2)}, str("\"cd\""))}),
         {{1, 2, 0, 2}, {1, 2, 0, 2}}},
        {"inner aggregate of two dimensions", b.aggregate(chars, {s.chr('a'), s.chr('b'), s.chr('c')}, 1),
         {{1, 3, 0, 3}}},
        {"mixed association has no own record",
         b.aggregate(s.bit_vector, {b.choice({b.intLit(1)}, x), y}), {}},
        {"scalar type", b.aggregate(s.integer, {x}), {}},
        {"no type", b.aggregate(nullptr, {x}), {}},
        {"no elements", b.aggregate(s.bit_vector, {}), {}},
    };
    // The aggregate helper and the general genExprRange must agree on every case.
    for (const Case &c : cases) {
        EXPECT_EQ(records(genArrayAggregateRange(c.node)), c.expected) << c.what;
        EXPECT_EQ(records(genExprRange(c.node)), c.expected) << c.what;
    }
    // Null and a node that is not an aggregate (the literal '1') give no records.
    EXPECT_EQ(records(genArrayAggregateRange(nullptr)), Records{});
    EXPECT_EQ(records(genArrayAggregateRange(x)), Records{});
}

// ---------------------------------------------------------------------------
// Operators.

TEST_F(RangeRecords, BinaryRangeRules) {
    // a is a plain record, open has length -10, and any has length 0. two holds two records, for
    // the pairwise row.
    const Records a = {{7, 0, 41, 8}}, open = {{0, 0, 0, -10}}, any = {{3, 4, 40, 0}};
    const Records b2 = {{1, 4, 40, 4}}, two = {{1, 2, 40, 2}, {0, 3, 40, 4}};
    struct Case {
        const char *what;
        Records left, right, expected;
    } cases[] = {
        {"plain left wins", a, b2, a},
        {"unconstrained left takes the right record", open, b2, b2},
        {"any-length left takes the right length", any, b2, {{3, 4, 40, 4}}},
        {"different lengths give the left", open, two, open},
        {"empty left with a record", {}, b2, {}},
        {"pairwise over two dimensions", {{0, 0, 0, -10}, {5, 6, 40, 0}}, two, {{1, 2, 40, 2}, {5, 6, 40, 4}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(records(genBinaryRange(listOf(c.left), listOf(c.right))), c.expected) << c.what;
}

// Concatenation adds lengths. {1, 2, 0, 2} & {1, 3, 0, 3} keeps left 1 and gives length 5 and
// right 5. An element side counts as 1: {7, 0, 41, 8} & element keeps 7 and gives length 9. A -999
// side wins over everything, and a -1 side yields the other.
TEST_F(RangeRecords, ConcatRangeRules) {
    struct Case {
        const char *what;
        Records left, right, expected;
    } cases[] = {
        {"two arrays", {{1, 2, 0, 2}}, {{1, 3, 0, 3}}, {{1, 5, 0, 5}}},
        {"element and array", {}, {{1, 2, 0, 2}}, {{0, 2, 0, 3}}},
        {"array and element", {{7, 0, 41, 8}}, {}, {{7, 1, 41, 9}}},
        {"two elements", {}, {}, {{0, 1, 0, 2}}},
        {"an unknown length makes the whole unknown", {{0, 0, 0, -999}}, {{1, 2, 0, 2}}, {{0, 0, 0, -999}}},
        {"an unknown right length too", {{1, 2, 0, 2}}, {{0, 0, 0, -999}}, {{0, 0, 0, -999}}},
        {"null and array", {{0, 0, 0, -1}}, {{1, 3, 0, 3}}, {{1, 3, 0, 3}}},
        {"array and null", {{1, 3, 0, 3}}, {{0, 0, 0, -1}}, {{1, 3, 0, 3}}},
        {"unconstrained left", {{0, 0, 0, -10}}, {{1, 3, 0, 3}}, {{0, 0, 0, -10}}},
        {"any-length right", {{1, 3, 0, 3}}, {{0, 0, 0, 0}}, {{0, 0, 0, 0}}},
        {"several records", {{1, 2, 0, 2}, {1, 2, 0, 2}}, {{1, 3, 0, 3}}, {{1, 2, 0, 2}, {1, 2, 0, 2}}},
    };
    // A left of length -10 stays unconstrained, a right of length 0 gives {0, 0, 0, 0}, and a left
    // of two records is returned as it stands.
    for (const Case &c : cases)
        EXPECT_EQ(records(genConcatRange(listOf(c.left), listOf(c.right))), c.expected) << c.what;
}

TEST_F(RangeRecords, PredefinedOperatorsOnArrays) {
    Basic *w = b.signal("W", bits(7, 0));
    Basic *open = b.signal("OPEN_SIG", s.bit_vector);
    // The standard not on BIT_VECTOR: its result keeps the operand's record.
    Basic *notOp = s.op(op_not, nullptr, s.bit_vector);
    // The standard concatenation of a CHARACTER and a STRING, so 'x' & "ab" follows the
    // element-and-array rule: {0, 2, 0, 3}.
    Basic *charConcat = s.op(op_concat, s.character, s.string);
    struct Case {
        const char *what;
        Basic *node;
        // Concatenation rows follow the concatenation rules, and logical rows follow the binary
        // rules. The or row shows an others aggregate of length 0 taking w's length 8.
        Records expected;
    } cases[] = {
        {"\"ab\" & \"cde\"", b.binary(op_concat, str("\"ab\""), str("\"cde\""), "STRING"), {{1, 5, 0, 5}}},
        {"'x' & \"ab\"", b.binary(op_concat, s.chr('x'), str("\"ab\""), charConcat), {{0, 2, 0, 3}}},
        {"null & array", b.binary(op_concat, b.lit(nullptr, s.string), str("\"ab\""), "STRING"), {{1, 2, 0, 2}}},
        // The empty string's record has length 0, which the concatenation keeps.
        {"\"\" & \"abc\"", b.binary(op_concat, str("\"\""), str("\"abc\""), "STRING"), {{1, 0, 0, 0}}},
        {"unconstrained & array", b.binary(op_concat, open, w, "BIT_VECTOR"), {{0, 0, 0, -10}}},
        {"array & unconstrained", b.binary(op_concat, w, open, "BIT_VECTOR"), {{0, 0, 0, -10}}},
        {"not", b.unary(op_not, w, notOp), {{7, 0, 41, 8}}},
        {"and", b.binary(op_and, w, w, "BIT_VECTOR"), {{7, 0, 41, 8}}},
        {"xor with unconstrained left", b.binary(op_xor, open, w, "BIT_VECTOR"), {{7, 0, 41, 8}}},
        {"or with (others => ..) left",
         b.binary(op_or, b.aggregate(s.bit_vector, {b.choice({}, bit0)}), w, "BIT_VECTOR"), {{0, 0, 0, 8}}},
        // A shift or rotation has its left operand's range.
        {"shift", b.binary(op_sll, w, b.intLit(1), "BIT_VECTOR"), {{7, 0, 41, 8}}},
        {"rotation", b.binary(op_ror, w, b.intLit(2), "BIT_VECTOR"), {{7, 0, 41, 8}}},
        {"relation", b.binary(op_lt, w, w, "BOOLEAN"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(records(genExprRange(c.node)), c.expected) << c.what;
}

// Ranges, choices and associations have no type link: their shape is asked
// of the missing link, which the node interface reports (counted), and the
// answer is empty.
TEST_F(RangeRecords, OperatorsWithoutATypeLinkReportTheMissingLink) {
    // The association operator is made directly, with only an actual set, so it has no type link.
    Basic *arrow = b.unit().create_operator(b.line, op_arrow, attr_invalid);
    ASSERT_NE(arrow, nullptr);
    arrow->set_actual(str("\"ab\""));
    struct Case {
        const char *what;
        Basic *node;
    } cases[] = {
        {"to", b.to(1, 3)},
        {"downto", b.downto(3, 1)},
        {"choice", b.choice({b.intLit(1)}, str("\"ab\""))},
        {"association", arrow},
    };
    // Every node must yield no records. At every pass the error count must read 1 and the taken
    // report must be the single missing-member line.
    for (const Case &c : cases) {
        EXPECT_EQ(records(genExprRange(c.node)), Records{}) << c.what;
        EXPECT_EQ(errCtl.count, 1) << c.what;
        EXPECT_EQ(reports.take(), "line(0): relation error: Nonexisting member function\n") << c.what;
    }
}

// ---------------------------------------------------------------------------
// Directions, element types and dimensions.

TEST_F(RangeRecords, DirectionOfRangesAndRangeAttributes) {
    // The descending, ascending and two-dimensional signals are prefixes for the range attribute
    // rows. The access signal checks that the prefix is seen through to the designated array.
    Basic *down = b.signal("D", bits(7, 0));
    Basic *up = b.signal("U", bits(0, 7, false));
    Basic *matrix = b.signal("M", b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                                         b.rangeNode(s.integer, b.downto(1, 0))}, s.bit));
    Basic *ptr = b.signal("P", b.accessType("PTR", bits(7, 0)));
    Basic *one = b.intLit(1);
    struct Case {
        const char *what;
        Basic *node;
        int expected;
    } cases[] = {
        {"to", b.to(1, 2), 40},
        {"downto", b.downto(2, 1), 41},
        {"range node", b.rangeNode(s.natural, b.downto(2, 1)), 41},
        {"open range node", b.rangeNode(s.natural, nullptr), 0},
        {"'RANGE(1) of a descending array", b.attribute(down, attr_range, one), 41},
        {"'REVERSE_RANGE(1) of an ascending array", b.attribute(up, attr_reverse_range, b.intLit(1)), 41},
        {"'REVERSE_RANGE(1) of a descending array", b.attribute(down, attr_reverse_range, b.intLit(1)), 40},
        {"'RANGE without a parameter", b.attribute(down, attr_range), 0},
        {"'REVERSE_RANGE without a parameter", b.attribute(up, attr_reverse_range), 0},
        {"'RANGE(2) of a two-dimensional array", b.attribute(matrix, attr_range, b.intLit(2)), 41},
        {"'RANGE(2) of a one-dimensional array", b.attribute(down, attr_range, b.intLit(2)), 0},
        {"'RANGE(1) through an access prefix", b.attribute(ptr, attr_range, b.intLit(1)), 41},
        {"'RANGE of a scalar", b.attribute(s.integer, attr_range, b.intLit(1)), 0},
        {"'RANGE with a huge parameter", b.attribute(down, attr_range, b.realLit("1.0E300")), 0},
        {"'LENGTH", b.attribute(down, attr_length, b.intLit(1)), 0},
        {"aggregate", b.aggregate(s.bit_vector, {bit0}), 0},
        {"literal", b.intLit(1), 0},
        {"null", nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getRangeDirection(c.node), c.expected) << c.what;
}

// genRangeToRangeT on a single range node. 2 to 5 gives length 5 - 2 + 1 = 4. The null range 2
// downto 5 keeps its bounds with length -1. Enumeration bounds '0' and '1' come out as 0 and 1.
TEST_F(RangeRecords, RangeRecordOfOneRangeNode) {
    Basic *n = b.signal("N", s.integer);
    struct Case {
        const char *what;
        Basic *node;
        Record expected;
    } cases[] = {
        {"ascending", b.rangeNode(s.integer, b.to(2, 5)), {2, 5, 40, 4}},
        {"descending", b.rangeNode(s.integer, b.downto(5, 2)), {5, 2, 41, 4}},
        {"null", b.rangeNode(s.integer, b.downto(2, 5)), {2, 5, 41, -1}},
        {"open", b.rangeNode(s.integer, nullptr), {0, 0, 0, -10}},
        {"enumeration bounds", b.rangeNode(s.bit, b.to(bit0, bit1)), {0, 1, 40, 2}},
        {"non-static", b.rangeNode(s.integer, b.to(b.intLit(1), n)), {0, 0, 0, -999}},
        {"not a range node", b.to(1, 2), {0, 0, 0, -999}},
        {"null node", nullptr, {0, 0, 0, -999}},
    };
    for (const Case &c : cases) {
        const range_t r = genRangeToRangeT(c.node);
        // The range_t is repacked into a Record so that it compares in the same form as the table
        // entries.
        EXPECT_EQ((Record{r.left, r.right, static_cast<double>(r.direction), r.length}), c.expected) << c.what;
    }
}

TEST_F(RangeRecords, ElementTypesAndDimensions) {
    Basic *word = bits(0, 7, false);
    Basic *rows = b.arrayType("ROWS", {b.rangeNode(s.integer, b.to(1, 2))}, word);
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.to(1, 3))}, s.bit);
    Basic *ptr = b.accessType("PTR", word);
    // Only one level is stripped. ROWS gives WORD, not BIT, while WORD itself gives BIT, and an
    // access signal gives its designated array's element.
    EXPECT_EQ(getArrayElementType(b.signal("R", rows)), word);
    EXPECT_EQ(getArrayElementType(word), s.bit);
    EXPECT_EQ(getArrayElementType(b.signal("P", ptr)), s.bit);
    EXPECT_EQ(getArrayElementType(b.aggregate(s.string, {s.chr('a')})), s.character);
    EXPECT_EQ(getArrayElementType(b.signal("I", s.integer)), nullptr);
    EXPECT_EQ(getArrayElementType(nullptr), nullptr);

    struct Case {
        const char *what;
        Basic *node;
        int expected;
    } cases[] = {
        {"outer aggregate of two dimensions", b.aggregate(matrix, {bit0}, 0), 1},
        {"inner aggregate of two dimensions", b.aggregate(matrix, {bit0}, 1), 0},
        {"past the last dimension", b.aggregate(matrix, {bit0}, 2), 0},
        {"negative dimension", b.aggregate(matrix, {bit0}, -1), 0},
        {"one dimension", b.aggregate(s.bit_vector, {bit0}), 0},
        {"array of arrays", b.aggregate(rows, {bit0}), 1},
        {"signal of an array of arrays", b.signal("R2", rows), 1},
        {"signal of a bit vector", b.signal("W", word), 0},
        {"signal of a two-dimensional array", b.signal("M", matrix), 1},
        {"scalar", b.signal("I2", s.integer), 0},
        {"null", nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isMultiDimensionArray(c.node), c.expected) << c.what;
}

// ---------------------------------------------------------------------------
// The range node behind a name or type.

TEST_F(RangeRecords, ExprRangeOfNamesAndTypes) {
    // getExprRange returns a node, and the rows compare pointers. Each expected node is kept in a
    // variable so that the exact object can be checked.
    Basic *toRange = b.to(0, 7);
    Basic *index = b.rangeNode(s.natural, b.downto(7, 0));
    Basic *word = b.subtype("WORD", s.bit_vector, {index});
    Basic *sig = b.signal("S", word);
    Basic *own = b.rangeNode(s.natural, b.to(0, 3));
    Basic *constrained = b.signal("S2", s.bit_vector, {own});
    // toRange is SMALL's range. The record element and the attribute declaration of type SMALL
    // must both give this same node.
    Basic *small = b.integerType("SMALL", toRange);
    Basic *field = b.recordType("REC", {{"F", small}});
    // Indexing MATRIX by one index consumes first and yields second. Indexing again, or indexing
    // the one-dimensional S, yields null.
    Basic *first = b.rangeNode(s.integer, b.to(1, 3)), *second = b.rangeNode(s.integer, b.downto(1, 0));
    Basic *matrix = b.signal("M", b.arrayType("MATRIX", {first, second}, s.bit));
    Basic *ptrRange = b.rangeNode(s.natural, b.to(0, 1));
    Basic *ptrType = b.accessType("PTR", s.bit_vector);
    // An access type given its own range list. The access-typed signal row must return this range
    // and not one from BIT_VECTOR.
    ptrType->add_ranges(ptrRange);
    Basic *attrDecl = b.unit().create_attribute(10, intern("ATTR"));
    attrDecl->set_type(small);
    Basic *f = b.function("F", {}, word);
    Basic *sliceRange = b.rangeNode(s.natural, b.to(1, 2));
    Basic *dt = b.downto(3, 1);
    Basic *aliasRange = b.rangeNode(s.natural, b.to(2, 3));
    Basic *aliasOwn = b.alias("A2", sig, s.bit_vector);
    // An alias with a range of its own returns that range ahead of the one from its aliased
    // object.
    aliasOwn->add_ranges(aliasRange);
    struct Case {
        const char *what;
        Basic *node;
        Basic *expected;
    } cases[] = {
        {"signal of a constrained subtype", sig, index},
        {"object's own constraint", constrained, own},
        {"signal of the unconstrained type", b.signal("S3", s.bit_vector), s.bit_vector->gen_indexs().front()},
        {"subtype", word, index},
        {"subtype without own constraint", b.subtype("W2", word), index},
        {"signal of NATURAL", b.signal("N", s.natural), s.natural->gen_ranges().front()},
        {"enumeration type", s.bit, s.bit},
        {"integer type", small, toRange},
        {"array type", s.string, s.string->gen_indexs().front()},
        {"record element", field->gen_fields().front(), toRange},
        {"alias through its type", b.alias("A", sig, word), index},
        {"alias with its own constraint", aliasOwn, aliasRange},
        {"attribute declaration", attrDecl, toRange},
        {"function call", b.call(f, {}), index},
        // A function of the unconstrained type has no constraint list of its own.
        {"call of a function of an unconstrained type", b.call(b.function("G", {}, s.bit_vector), {}),
         s.bit_vector->gen_indexs().front()},
        {"range node", sliceRange, sliceRange},
        {"downto node", dt, dt},
        {"slice", b.slice(sig, sliceRange), sliceRange},
        {"attribute name", b.attribute(sig, attr_range), index},
        {"selected name", b.selected(b.signal("Q", s.integer), sig), index},
        {"access-typed signal", b.signal("PA", ptrType), ptrRange},
        {"first of two index ranges", b.indexed(matrix, {b.intLit(1)}), second},
        {"last index range", b.indexed(sig, {b.intLit(1)}), nullptr},
        {"range not among the prefix's indexes", b.indexed(b.indexed(matrix, {b.intLit(1)}), {b.intLit(0)}),
         nullptr},
        {"null", nullptr, nullptr},
    };
    // These lookups must not report anything, even the ones that return null.
    for (const Case &c : cases) {
        EXPECT_EQ(getExprRange(c.node), c.expected) << c.what;
        EXPECT_EQ(reports.take(), "") << c.what;
    }
}

// Each node has no range to give, so it returns null with exactly one counted report whose text
// equals kMisuse.
TEST_F(RangeRecords, ExprRangeMisuseIsReportedAndCounted) {
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    struct Case {
        const char *what;
        Basic *node;
    } cases[] = {
        {"signal of the integer type itself", b.signal("I", s.integer)},
        {"signal of an enumeration type", b.signal("E", s.bit)},
        {"record type", rec},
        {"access type", b.accessType("PTR", s.integer)},
        {"aggregate", b.aggregate(s.bit_vector, {bit0})},
        {"predefined operator", b.binary(op_add, b.intLit(1), b.intLit(2), "INTEGER")},
        {"signal without a type", b.signal("X", nullptr)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(getExprRange(c.node), nullptr) << c.what;
        EXPECT_EQ(errCtl.count, 1) << c.what;
        EXPECT_EQ(reports.take(), kMisuse) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Damaged units: link cycles answer the neutral result.

TEST_F(RangeRecords, LinkCyclesGiveNeutralAnswers) {
    Basic *loop = b.arrayType("LOOP", {b.rangeNode(s.integer, b.to(1, 2))}, nullptr);
    // The element type of the array is set to the array itself. genArrayTypeRange must stop with
    // no records and no report.
    loop->set_type(loop);  // an array whose element type is itself
    EXPECT_EQ(records(genArrayTypeRange(loop)), Records{});
    EXPECT_EQ(reports.take(), "");

    Basic *s1 = b.subtype("S1", nullptr), *s2 = b.subtype("S2", s1);
    // S1 and S2 name each other as parent. Both the range lookup and the low bound lookup must
    // give null silently.
    s1->set_type(s2);
    EXPECT_EQ(getExprRange(s1), nullptr);
    EXPECT_EQ(getBound(s1, bound_low), nullptr);
    EXPECT_EQ(reports.take(), "");

    Basic *a1 = b.alias("A1", nullptr), *a2 = b.alias("A2", a1);
    a1->set_aliased_object(a2);
    EXPECT_EQ(records(genExprRange(a1)), Records{});
    EXPECT_EQ(reports.take(), "");

    Basic *self = b.constant("C", s.string, nullptr);
    self->set_expression(self);
    // A constant whose value is itself ends with the unconstrained record {0, 0, 0, -10}, the same
    // record as a constant with no usable value.
    EXPECT_EQ(records(genExprRange(self)), (Records{{0, 0, 0, -10}}));
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
