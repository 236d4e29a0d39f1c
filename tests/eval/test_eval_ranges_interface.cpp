// Values and shapes that rest on generics, 'RANGE directions of objects
// constrained in their own declaration, and the shapes of slices and "&" on
// arrays whose elements are arrays.
#include <gtest/gtest.h>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "eval_ranges_support.h"

namespace {

using evaltest::Records;
using evaltest::records;

// Fixture for values and shapes that depend on generics, and for the shapes of arrays of arrays,
// built on RangeTest.
class InterfaceRanges : public evaltest::RangeTest {
protected:
    // A generic of type INTEGER with a default value.
    Basic *generic(const char *name, long long value) {
        // Passing mode_in makes the constant a generic with a default, which isInterfaceDependent
        // treats as dependent. The plain constant K, made without a mode, is not.
        return b.constant(name, s.integer, b.intLit(value), {}, mode_in);
    }
};

TEST_F(InterfaceRanges, ValuesRestingOnAGeneric) {
    Basic *n = generic("N", 4);
    Basic *k = b.constant("K", s.integer, b.intLit(3));
    // N + 1 is dependent only through its operand N.
    Basic *fromN = b.constant("FROM_N", s.integer, b.binary(op_add, n, b.intLit(1), "INTEGER"));
    // N downto 0 sizes the SIZED port, so 'HIGH and 'LENGTH of that port depend on N.
    Basic *byN = b.rangeNode(s.natural, b.downto(n, b.intLit(0)));
    Basic *sized = b.signal("SIZED", s.bit_vector, {byN});
    Basic *fixed = b.signal("FIXED", bits(7, 0));
    // TABLE is indexed once at N and once at 0, to show that only the index decides dependence.
    Basic *table = b.constant("TABLE", bits(1, 0), b.lit("B\"01\"", s.bit_vector));
    struct {
        const char *what;
        Basic *node;
        int expected;
    } cases[] = {
        {"literal", b.intLit(4), 0},
        {"constant of a literal", k, 0},
        {"generic with a default", n, 1},
        {"constant computed from a generic", fromN, 1},
        {"generic in an operand", b.binary(op_sub, b.intLit(9), n, "INTEGER"), 1},
        {"qualified generic", b.qualified(s.integer, n), 1},
        {"'HIGH of a port sized by a generic", b.attribute(sized, attr_high_, b.intLit(1)), 1},
        {"'LENGTH of a port sized by a generic", b.attribute(sized, attr_length, b.intLit(1)), 1},
        {"'HIGH of a port of static size", b.attribute(fixed, attr_high_, b.intLit(1)), 0},
        {"element of a constant at a generic index", b.indexed(table, {n}), 1},
        {"element of a constant at a static index", b.indexed(table, {b.intLit(0)}), 0},
        {"null", nullptr, 0},
    };
    // 1 means the value rests on a generic; the shape of the port FIXED and the index 0 stay 0.
    for (const auto &c : cases)
        EXPECT_EQ(isInterfaceDependent(c.node), c.expected) << c.what;
    // A range bounded by a generic has no known shape, though its bound folds.
    const range_t shape = genRangeToRangeT(byN);
    // N downto 0 has an unknown length even though N itself folds to its default.
    EXPECT_EQ(shape.length, kLengthUnknown);
    EXPECT_NE(getExprValue(n), nullptr);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(InterfaceRanges, RangeAttributesOfObjectsConstrainedInTheirDeclaration) {
    // The type BIT_VECTOR runs to; the signals' own constraints decide.
    Basic *down = b.signal("DOWN", s.bit_vector, {b.rangeNode(s.natural, b.downto(7, 0))});
    Basic *up = b.signal("UP", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    struct {
        const char *what;
        Basic *node;
        int expected;
    } cases[] = {
        {"DOWN'RANGE", b.attribute(down, attr_range, b.intLit(1)), op_downto},
        {"DOWN'REVERSE_RANGE", b.attribute(down, attr_reverse_range, b.intLit(1)), op_to},
        {"UP'RANGE", b.attribute(up, attr_range, b.intLit(1)), op_to},
        {"UP'REVERSE_RANGE", b.attribute(up, attr_reverse_range, b.intLit(1)), op_downto},
        {"range node of DOWN'RANGE", b.rangeNode(s.natural, b.attribute(down, attr_range, b.intLit(1))), op_downto},
    };
    // The direction is returned as the operator code, and 'REVERSE_RANGE flips it.
    for (const auto &c : cases)
        EXPECT_EQ(getRangeDirection(c.node), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

TEST_F(InterfaceRanges, SlicesAndConcatenationsOfArraysOfArrays) {
    Basic *word = bits(7, 0);
    // MEM is an unconstrained array of 8-bit words, and ROWS constrains it to 3 downto 0.
    Basic *mem = b.arrayType("MEM", {b.rangeNode(s.natural, nullptr)}, word);
    Basic *rows = b.signal("ROWS", mem, {b.rangeNode(s.natural, b.downto(3, 0))});
    Basic *x = b.signal("X", word);
    Basic *i = b.signal("I", s.integer);
    // Rows 1 downto 0: two rows.
    Basic *two = b.slice(rows, b.rangeNode(s.natural, b.downto(1, 0)));
    // The implicit "&" of MEM (a negative line, as predefined operators have).
    b.line = -4;
    Basic *memConcat = b.function("\"&\"", {mem, mem}, mem);
    // Nodes made after this point get a positive line again.
    b.line = 10;
    auto concat = [&](Basic *left, Basic *right) { return b.binary(op_concat, left, right, memConcat); };
    auto bitsConcat = [&](Basic *left, Basic *right) { return b.binary(op_concat, left, right, "BIT_VECTOR"); };
    Basic *fixed = b.signal("FIXED", bits(15, 0));
    Basic *upper = b.slice(fixed, b.rangeNode(s.natural, b.downto(b.intLit(15), i)));
    // Each Records entry describes one dimension, rows first and then the word. The last number of
    // each static record is the count: 2 + 1 = 3 rows, 2 + 2 = 4 rows, and the word stays 8 in
    // every row.
    struct {
        const char *what;
        Basic *node;
        Records expected;
    } cases[] = {
        {"slice of two rows keeps the row shape", two, {{1, 0, 41, 2}, {7, 0, 41, 8}}},
        {"two rows & a row", concat(two, x), {{1, 1, 41, 3}, {7, 0, 41, 8}}},
        {"a row & two rows", concat(x, two), {{0, 2, 0, 3}, {7, 0, 41, 8}}},
        {"a row & a row", concat(x, x), {{0, 1, 0, 2}, {7, 0, 41, 8}}},
        {"two rows & two rows", concat(two, two), {{1, 2, 41, 4}, {7, 0, 41, 8}}},
        {"a slice of non-static bounds & bits", bitsConcat(upper, b.lit("B\"0\"", s.bit_vector)),
         {{0, 0, 0, -999}}},
    };
    // genExprRange must produce these shapes without printing; the last case concatenates a slice
    // whose low bound is the signal I.
    for (const auto &c : cases)
        EXPECT_EQ(records(genExprRange(c.node)), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
