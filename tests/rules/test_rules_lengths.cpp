// Lengths, index values and attribute values: array lengths compared
// dimension by dimension, static indexes of constants, array attributes of
// unconstrained type marks, and the parameters of 'IMAGE, 'POS, 'SUCC,
// 'PRED, 'LEFTOF and 'RIGHTOF against their prefix.
#include <gtest/gtest.h>

#include <string>

#include "eval/check_memo.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "rules/quenby.h"
#include "rules/rules_shared.h"
#include "rules_support.h"

using rulestest::RulesTest;
using rulestest::listOf;
using rulestest::semantic;

namespace {

// LengthRules adds three small builders to RulesTest, and gtest builds a new fixture for each
// TEST_F, so g and every node made through it belong to one test only.
class LengthRules : public RulesTest {
protected:
    // n shortens the many integer literals in the tables below; the value is passed as long long,
    // so bounds such as -1 and 2147483647 keep their sign and size.
    Basic *n(long long v) { return b.intLit(v); }
    // A generic: a constant of mode in without a value, never static.
    Basic *g = b.constant("G", s.integer, nullptr, {}, mode_in);
    // Counts the literals in the order gen_elements yields them and returns the one at the
    // zero-based position; for E (RED, GREEN, BLUE), position 2 returns the third, BLUE, after i
    // has taken 0, 1 and 2. A position past the end, or a negative one that i never reaches, gives
    // nullptr.
    Basic *literal(Basic *enumType, int position) {
        int i = 0;
        for (Basic *l : enumType->gen_elements())
            if (i++ == position)
                return l;
        return nullptr;
    }
};

// Each row gives a target, a value and the expected answer of isLengthSame: 0 when a length is
// known to differ, 1 when the lengths agree or cannot be judged. For example, S4 (1 to 4) and C4
// (0 to 3) both have 4 elements and give 1, while "abc" has 3 and gives 0.
TEST_F(LengthRules, LengthsComparedDimensionByDimension) {
    Basic *matrix = b.arrayType("MATRIX",
                                {b.rangeNode(s.integer, b.to(1, 2)), b.rangeNode(s.integer, b.to(1, 3))},
                                s.integer);
    // LOOSE's first dimension ends at the generic G, so its length is unknown; its second (1 to 2)
    // already differs from MATRIX's (1 to 3), yet the row expects 1, so an unknown length stops
    // the comparison before later dimensions are read.
    Basic *loose = b.arrayType("LOOSE",
                               {b.rangeNode(s.integer, b.to(b.intLit(1), g)), b.rangeNode(s.integer, b.to(1, 2))},
                               s.integer);
    // WIDE's first dimension, 1 to 3, differs from MATRIX's 1 to 2 before the unknown second
    // dimension is reached, so this row expects 0.
    Basic *wide = b.arrayType("WIDE",
                              {b.rangeNode(s.integer, b.to(1, 3)), b.rangeNode(s.integer, b.to(b.intLit(1), g))},
                              s.integer);
    // 2147483647 - (-2147483648) + 1 = 4294967296 elements, one more than 32 unsigned bits can
    // count; HUGE_LESS has 4294967295, and the rows expect the two counts to be told apart.
    Basic *huge = b.arrayType("HUGE", {b.rangeNode(s.integer, b.to(-2147483648LL, 2147483647LL))}, s.bit);
    Basic *hugeLess = b.arrayType("HUGE_LESS", {b.rangeNode(s.integer, b.to(-2147483648LL, 2147483646LL))}, s.bit);
    Basic *s4 = b.signal("S4", bits(1, 4, false));
    Basic *c4 = b.constant("C4", bits(0, 3, false), nullptr);
    Basic *s1 = b.signal("S1", bits(0, 0, false));
    // 1 to 0 is a null range; both rows with EMPTY expect 1, whichever side the null array is on.
    Basic *empty = b.signal("EMPTY", bits(1, 0, false));
    // The subtype TG ends at G, so SGEN's length is not static and the row expects 1 without
    // judging it.
    Basic *sg = b.signal("SGEN", b.subtype("TG", s.bit_vector, {b.rangeNode(s.natural, b.to(b.intLit(0), g))}));
    Basic *m = b.signal("M", matrix);
    struct {
        const char *vhdl;
        Basic *target, *value;
        int expected;
    } cases[] = {
        {"bit_vector(1 to 4) and bit_vector(0 to 3)", s4, c4, 1},
        {"bit_vector(1 to 4) and \"abc\"", s4, b.lit("\"abc\"", s.string), 0},
        {"bit_vector(1 to 4) and \"abcd\"", s4, b.lit("\"abcd\"", s.string), 1},
        {"bit_vector(1 to 4) and bit_vector(0 to 0)", s4, s1, 0},
        {"any target and a null array value", s1, empty, 1},
        {"a null target and a one-element value", empty, s1, 1},
        {"the unconstrained type BIT_VECTOR", s.bit_vector, s4, 1},
        {"a length that is not static", s4, sg, 1},
        {"a two-dimensional target and a one-dimensional value", m, s4, 0},
        {"a one-dimensional target and a two-dimensional value", s4, m, 0},
        {"an unknown first length ends the test", b.signal("L", loose), m, 1},
        {"a first length that differs before an unknown one", b.signal("W", wide), m, 0},
        {"MATRIX and MATRIX", m, b.signal("M2", matrix), 1},
        {"an others aggregate has any length", s4, b.aggregate(s.bit_vector, {b.choice({}, s.bit0)}), 1},
        {"two scalars", b.signal("X", s.bit), s.bit0, 1},
        {"an array and a scalar", s4, s.bit0, 0},
        {"2**32 elements against 2**32", b.signal("H1", huge), b.signal("H2", huge), 1},
        {"2**32 elements against one fewer", b.signal("H3", huge), b.signal("H4", hugeLess), 0},
        {"a constant's own constraint, not its value, gives its shape",
         b.constant("CV", s.bit_vector, b.lit("\"010\"", s.bit_vector), {b.rangeNode(s.natural, b.to(0, 3))}), s4,
         1},
        {"no target", nullptr, s4, 1},
        {"no value", s4, nullptr, 1},
    };
    // This first pass runs with no CheckMemo in scope.
    for (auto &c : cases)
        EXPECT_EQ(isLengthSame(c.target, c.value), c.expected) << c.vhdl;
    // The same answers while the shapes of objects are kept, the second
    // round from what the first kept.
    {
        // While memo is alive, shapes are kept between calls; every row must give the same answer
        // in both rounds, and the second round reads what the first kept. The memo ends with the
        // block.
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round)
            for (auto &c : cases)
                EXPECT_EQ(isLengthSame(c.target, c.value), c.expected) << c.vhdl << ", kept, round " << round;
    }
    // No row, matching or not, may leave any report text.
    EXPECT_EQ(reports.take(), "");
}

// A kept shape lasts as long as the memo of one unit's check: an object's
// constraint changed before the next check is read again.
TEST_F(LengthRules, KeptShapesAreForgottenAfterTheCheck) {
    Basic *four = b.rangeNode(s.natural, b.to(1, 4));
    // OWN takes its four elements from its own constraint, not from BIT_VECTOR, and that
    // constraint is the one swapped below.
    Basic *own = b.signal("OWN", s.bit_vector, {four});
    Basic *c4 = b.constant("C4", bits(0, 3, false), nullptr);
    Basic *c3 = b.constant("C3", bits(0, 2, false), nullptr);
    {
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round) {
            // Each pair is asked in both rounds, so the second round answers from kept shapes.
            EXPECT_EQ(isLengthSame(own, c4), 1) << round;
            EXPECT_EQ(isLengthSame(own, c3), 0) << round;
            EXPECT_EQ(isLengthSame(c4, c3), 0) << round;
        }
    }
    // With the constraint 1 to 4 replaced by 1 to 3, OWN now has three elements. A fresh memo must
    // read it again: OWN and C3 (0 to 2) now match, and OWN and C4 no longer do. A shape kept from
    // the first block would give both answers the other way round.
    ASSERT_EQ(own->sub_ranges(four), 1);
    ASSERT_EQ(own->add_ranges(b.rangeNode(s.natural, b.to(1, 3))), 1);
    {
        CheckMemo memo;
        EXPECT_EQ(isLengthSame(own, c3), 1);
        EXPECT_EQ(isLengthSame(own, c4), 0);
    }
    EXPECT_EQ(reports.take(), "");
}

TEST_F(LengthRules, StaticIndexesOfConstants) {
    // constant C : bit_vector(7 downto 0) := X"00";
    Basic *c = b.constant("C", bits(7, 0), b.lit("X\"00\"", s.bit_vector));
    // constant K : bit_vector := B"0101";  -- the value gives the shape
    Basic *k = b.constant("K", s.bit_vector, b.lit("B\"0101\"", s.bit_vector));
    Basic *i = b.variable("I", s.integer);
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *scalar = b.constant("N", s.integer, n(1));
    struct {
        const char *vhdl;
        Basic *prefix;
        SLList<Basic *> indexes;
        int expected;
    } cases[] = {
        {"C(8)", c, listOf({n(8)}), 0},
        {"C(-1)", c, listOf({n(-1)}), 0},
        {"C(0)", c, listOf({n(0)}), 1},
        {"C(7)", c, listOf({n(7)}), 1},
        {"C(I)", c, listOf({i}), 1},
        {"C(1, 2) more indexes than dimensions", c, listOf({n(1), n(2)}), 0},
        {"K(2)", k, listOf({n(2)}), 1},
        {"K(5)", k, listOf({n(5)}), 0},
        {"S(8) of a signal", sig, listOf({n(8)}), 1},
        {"a scalar constant", scalar, listOf({n(8)}), 1},
        {"no indexes", c, listOf({}), 1},
        {"no prefix", nullptr, listOf({n(8)}), 1},
    };
    // The loop variable is k2 so it does not hide the constant k declared above.
    for (auto &k2 : cases)
        EXPECT_EQ(isConstantIndexBelong(k2.prefix, k2.indexes), k2.expected) << k2.vhdl;
    EXPECT_EQ(reports.take(), "");
}

// isAttributeUnconstrained gives 0 when an array attribute such as 'LENGTH, 'RANGE or 'HIGH names
// a type mark with no static index range: TG, bounded by a call of F, and BIT_VECTOR. It gives 1
// for objects, for the static WORD (0 to 7), for non-array attributes and for anything that is not
// an attribute.
TEST_F(LengthRules, ArrayAttributesOfUnconstrainedTypeMarks) {
    // subtype TG is bit_vector(0 to F(1)); signal SG : TG;  -- F a declared function
    Basic *f = b.function("F", {s.integer}, s.integer);
    // The upper bound is a call of F, so TG's range is not static; SG, an object of TG, still
    // gives 1.
    Basic *tg = b.subtype("TG", s.bit_vector, {b.rangeNode(s.natural, b.to(b.intLit(0), b.call(f, {n(1)})))});
    Basic *word = b.subtype("WORD", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    Basic *sg = b.signal("SG", tg);
    // PTR designates TG, and V'LENGTH through the access object V is expected to give 1.
    Basic *ptr = b.accessType("PTR", tg);
    Basic *v = b.variable("V", ptr);
    struct {
        const char *vhdl;
        Basic *attribute;
        int expected;
    } cases[] = {
        {"TG'LENGTH", b.attribute(tg, attr_length), 0},
        {"TG'RANGE", b.attribute(tg, attr_range), 0},
        {"TG'HIGH", b.attribute(tg, attr_high_), 0},
        {"SG'LENGTH of an object", b.attribute(sg, attr_length), 1},
        {"BIT_VECTOR'LENGTH", b.attribute(s.bit_vector, attr_length), 0},
        {"WORD'LENGTH", b.attribute(word, attr_length), 1},
        {"V'LENGTH through an access object", b.attribute(v, attr_length), 1},
        {"INTEGER'LEFT, a scalar attribute", b.attribute(s.integer, attr_left), 1},
        {"TG'BASE, not an array attribute", b.attribute(tg, attr_base), 1},
        {"not an attribute", tg, 1},
        {"null", nullptr, 1},
    };
    for (auto &c : cases)
        EXPECT_EQ(isAttributeUnconstrained(c.attribute), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
}

// isAttributeValueBelong gives 0 when the parameter is outside the prefix's range or of another
// base type. At the base type's edge, for example E'SUCC(BLUE), it still gives 1 but leaves the
// matching semantic report.
TEST_F(LengthRules, ParametersOfValueAttributes) {
    // type E is (RED, GREEN, BLUE); subtype S is E range RED to GREEN;
    Basic *e = b.enumType("E", {"RED", "GREEN", "BLUE"});
    Basic *red = literal(e, 0), *green = literal(e, 1), *blue = literal(e, 2);
    // S covers RED to GREEN, so BLUE lies outside S: S'SUCC(BLUE) and S'IMAGE(BLUE) give 0.
    // S'SUCC(GREEN) sits at S'HIGH, but the report is only made at the base type's bound, as
    // S'BASE'SUCC(BLUE) shows.
    Basic *sub = b.subtype("S", e, {b.to(red, green)});
    Basic *sig = b.signal("X", e);
    struct {
        const char *vhdl;
        Basic *attribute;
        int expected;
        const char *report;
    } cases[] = {
        {"E'SUCC(BLUE)", b.attribute(e, attr_succ, blue), 1, "The parameter cannot equal the prefix'HIGH."},
        {"E'PRED(RED)", b.attribute(e, attr_pred, red), 1, "The parameter cannot equal the prefix'LOW."},
        {"E'LEFTOF(RED)", b.attribute(e, attr_leftof, red), 1, "The parameter cannot equal the prefix'LEFT."},
        {"E'RIGHTOF(BLUE)", b.attribute(e, attr_rightof, blue), 1, "The parameter cannot equal the prefix'RIGHT."},
        {"E'SUCC(GREEN)", b.attribute(e, attr_succ, green), 1, nullptr},
        {"E'PRED(BLUE)", b.attribute(e, attr_pred, blue), 1, nullptr},
        {"S'SUCC(BLUE) outside S", b.attribute(sub, attr_succ, blue), 0, nullptr},
        {"S'SUCC(GREEN) is S'HIGH but not E'HIGH", b.attribute(sub, attr_succ, green), 1, nullptr},
        {"S'BASE'SUCC(BLUE)", b.attribute(b.attribute(sub, attr_base), attr_succ, blue), 1,
         "The parameter cannot equal the prefix'HIGH."},
        {"E'POS('1') of another base type", b.attribute(e, attr_pos, s.bit1), 0, nullptr},
        {"E'POS(GREEN)", b.attribute(e, attr_pos, green), 1, nullptr},
        {"S'IMAGE(BLUE) outside S", b.attribute(sub, attr_image, blue), 0, nullptr},
        {"INTEGER'SUCC(2147483647)", b.attribute(s.integer, attr_succ, n(2147483647)), 1,
         "The parameter cannot equal the prefix'HIGH."},
        {"NATURAL'PRED(0)", b.attribute(s.natural, attr_pred, n(0)), 1, nullptr},
        {"NATURAL'PRED(-1)", b.attribute(s.natural, attr_pred, n(-1)), 0, nullptr},
        {"X'SUCC(BLUE) of an object prefix", b.attribute(sig, attr_succ, blue), 1, nullptr},
        {"E'SUCC without a parameter", b.attribute(e, attr_succ), 1, nullptr},
        {"E'VAL(5), another attribute", b.attribute(e, attr_val, n(5)), 1, nullptr},
        {"null", nullptr, 1, nullptr},
    };
    // Reports are taken after each call, so every row is checked against its own report and none
    // carries into the next row.
    for (auto &c : cases) {
        EXPECT_EQ(isAttributeValueBelong(c.attribute), c.expected) << c.vhdl;
        EXPECT_EQ(reports.take(), c.report ? semantic(c.report) : "") << c.vhdl;
    }
}

// getEnumRangeBound gives the first literal for left and low and the last for right and high. It
// follows an access type to E, gives nullptr for INTEGER and for null, and for a plain range node
// it picks the bound itself.
TEST_F(LengthRules, EnumerationBoundsAndEqualValues) {
    Basic *e = b.enumType("E", {"RED", "GREEN", "BLUE"});
    Basic *red = literal(e, 0), *blue = literal(e, 2);
    EXPECT_EQ(getEnumRangeBound(e, bound_left), red);
    EXPECT_EQ(getEnumRangeBound(e, bound_low), red);
    EXPECT_EQ(getEnumRangeBound(e, bound_right), blue);
    EXPECT_EQ(getEnumRangeBound(e, bound_high), blue);
    EXPECT_EQ(getEnumRangeBound(b.accessType("EP", e), bound_high), blue);
    EXPECT_EQ(getEnumRangeBound(s.integer, bound_high), nullptr);
    EXPECT_EQ(getEnumRangeBound(nullptr, bound_high), nullptr);
    // For 9 downto 2 the low bound is the right one, 2, so the node returned is the range's own
    // right expression.
    Basic *range = b.downto(9, 2);
    EXPECT_EQ(getEnumRangeBound(range, bound_low), range->get_right());
    // isExprValueSame gives 1 only for two static values that are equal; a variable or a null
    // operand gives 0.
    EXPECT_EQ(isExprValueSame(n(3), n(3)), 1);
    EXPECT_EQ(isExprValueSame(n(3), n(4)), 0);
    EXPECT_EQ(isExprValueSame(n(3), b.variable("V", s.integer)), 0);
    EXPECT_EQ(isExprValueSame(nullptr, n(3)), 0);
    // isExprValueBelong gives 0 for -1 against NATURAL and treats a null value as belonging.
    EXPECT_EQ(isExprValueBelong(e, red), 1);
    EXPECT_EQ(isExprValueBelong(s.natural, n(-1)), 0);
    EXPECT_EQ(isExprValueBelong(s.natural, nullptr), 1);
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
