// Slices whose discrete range is a 'RANGE or 'REVERSE_RANGE attribute run as
// the index range the attribute names, and slices, indexes and values that
// rest on a generic are not judged by its default.
#include <gtest/gtest.h>

#include "rules/quenby.h"
#include "rules/halvern.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::listOf;
using rulestest::RulesTest;

namespace {

class SliceRanges : public RulesTest {
protected:
    Basic *attr(Basic *prefix, attr_kind kind) { return b.rangeNode(s.natural, b.attribute(prefix, kind, b.intLit(1))); }
};

TEST_F(SliceRanges, RangeAttributesRunAsTheIndexRangeTheyName) {
    // Constrained in their own declarations: BIT_VECTOR itself runs to.
    Basic *big = b.signal("BIG", s.bit_vector, {b.rangeNode(s.natural, b.downto(7, 0))});
    Basic *x = b.signal("X", s.bit_vector, {b.rangeNode(s.natural, b.downto(3, 0))});
    Basic *u = b.signal("U", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    Basic *n = b.signal("N", s.bit_vector, {b.rangeNode(s.natural, b.to(3, 0))});
    struct {
        const char *what;
        Basic *range;
        int direction, operatorSame, bound;
    } cases[] = {
        {"BIG(X'RANGE)", attr(x, attr_range), 1, 1, 1},
        {"BIG(X'REVERSE_RANGE)", attr(x, attr_reverse_range), 0, 0, 1},
        {"BIG(U'REVERSE_RANGE)", attr(u, attr_reverse_range), 1, 1, 1},
        {"BIG(U'RANGE)", attr(u, attr_range), 0, 0, 1},
        // A null range: left to the null-slice rule.
        {"BIG(N'RANGE)", attr(n, attr_range), 1, 0, 1},
        {"BIG(BIG'RANGE)", attr(big, attr_range), 1, 1, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isSliceRangeDirectionSame(big, c.range), c.direction) << c.what;
        EXPECT_EQ(isSliceOperatorSame(big, c.range), c.operatorSame) << c.what;
        EXPECT_EQ(isSliceBoundAllowed(big, c.range), c.bound) << c.what;
    }
    // 'RANGE of X names 3 downto 0, which lies within 7 downto 0; a prefix
    // of four elements does not hold BIG'RANGE.
    EXPECT_EQ(isSliceBoundAllowed(x, attr(big, attr_range)), 0);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(SliceRanges, GenericDefaultsAreNotJudged) {
    Basic *n = b.constant("N", s.integer, b.intLit(1), {}, mode_in);
    Basic *idx = b.constant("IDX", s.integer, b.intLit(4), {}, mode_in);
    Basic *k = b.constant("K", s.integer, b.intLit(4));
    Basic *sized = b.signal("SIZED", s.bit_vector, {b.rangeNode(s.natural, b.downto(n, b.intLit(0)))});
    Basic *four = b.signal("FOUR", bits(3, 0));
    Basic *small = b.subtype("SMALL", s.integer, {b.to(0, 3)});
    struct {
        const char *what;
        int answer, expected;
    } cases[] = {
        {"FOUR(IDX), IDX a generic of default 4", isIndexBelong(four, listOf({idx})), 1},
        {"FOUR(K), K a constant 4", isIndexBelong(four, listOf({k})), 0},
        {"FOUR(4)", isIndexBelong(four, listOf({b.intLit(4)})), 0},
        {"SIZED(3), SIZED(N downto 0) with N of default 1", isIndexBelong(sized, listOf({b.intLit(3)})), 1},
        {"SIZED(5 downto 2)", isSliceBoundAllowed(sized, b.rangeNode(s.natural, b.downto(5, 2))), 1},
        {"FOUR(IDX downto 0)",
         isSliceBoundAllowed(four, b.rangeNode(s.natural, b.downto(idx, b.intLit(0)))), 1},
        {"FOUR(5 downto 0)", isSliceBoundAllowed(four, b.rangeNode(s.natural, b.downto(5, 0))), 0},
        {"SMALL := IDX", isValueBelong(small, idx), 1},
        {"SMALL := K", isValueBelong(small, k), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
