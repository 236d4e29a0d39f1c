// Long expressions: left-nested chains of predefined operators, as the parser
// builds them for long runs of one operator in generated code, are folded,
// shaped and judged static in loops, so their length costs no stack.
#include <gtest/gtest.h>

#include <vector>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "eval_standard.h"

namespace {

using evaltest::Builder;
using evaltest::values;
using V = std::vector<double>;

class LongChains : public evaltest::SilentTest {};

// first op right op right ... with `length` operators, each node of the
// chain recorded in `links` (innermost first) when given.
Basic *chain(Builder &b, Basic *first, operator_kind kind, Basic *right, Basic *function,
             int length, std::vector<Basic *> *links = nullptr) {
    Basic *node = first;
    for (int i = 0; i < length; ++i) {
        node = b.binary(kind, node, right, function);
        if (links)
            links->push_back(node);
    }
    return node;
}

TEST_F(LongChains, AHundredThousandAdditionsFoldAndEveryOperatorKeepsItsValue) {
    Builder b;
    const auto &s = b.std();
    Basic *one = b.intLit(1);
    std::vector<Basic *> links;
    Basic *sum = chain(b, one, op_add, one, s.op(op_add, s.integer, s.integer), 100000, &links);
    ASSERT_EQ(getExprValue(sum), sum);
    EXPECT_EQ(values(sum), V{100001});
    EXPECT_EQ(values(links[0]), V{2});
    EXPECT_EQ(values(links[49999]), V{50001});
    EXPECT_EQ(isStaticExpr(sum, 0), 1);
    EXPECT_EQ(isStaticExpr(sum, 1), 1);
    EXPECT_EQ(getLiteralValue(sum), 100001);
}

// Subtractions and multiplications keep their order: ((10 - 1) - 1) ... and
// a chain with a signal at either end is not static however long.
TEST_F(LongChains, MixedChainsKeepTheirOrderAndANonStaticOperandSpoilsTheChain) {
    Builder b;
    const auto &s = b.std();
    Basic *one = b.intLit(1);
    Basic *minus = chain(b, b.intLit(100000), op_sub, one, s.op(op_sub, s.integer, s.integer), 99990);
    ASSERT_EQ(getExprValue(minus), minus);
    EXPECT_EQ(values(minus), V{10});
    EXPECT_EQ(getLiteralValue(minus), 10);

    Basic *x = b.signal("X", s.integer);
    Basic *spoilt = chain(b, x, op_add, one, s.op(op_add, s.integer, s.integer), 100000);
    EXPECT_EQ(getExprValue(spoilt), nullptr);
    EXPECT_TRUE(values(spoilt).empty());
    EXPECT_EQ(isStaticExpr(spoilt, 1), 0);

    Basic *late = b.binary(op_add, chain(b, one, op_add, one, s.op(op_add, s.integer, s.integer), 100000),
                           x, s.op(op_add, s.integer, s.integer));
    EXPECT_EQ(getExprValue(late), nullptr);
    EXPECT_EQ(isStaticExpr(late, 1), 0);
}

// "ab" & "ab" & ... and B"01" and B"11" and ...: the values and shapes of
// long chains of array operators.
TEST_F(LongChains, AHundredThousandConcatenationsFoldAndKeepTheirShape) {
    Builder b;
    const auto &s = b.std();
    Basic *ab = b.lit("\"ab\"", s.string);
    Basic *whole = chain(b, ab, op_concat, ab, s.op(op_concat, s.string, s.string), 100000);
    ASSERT_EQ(getExprValue(whole), whole);
    const V got = values(whole);
    ASSERT_EQ(got.size(), 200002u);
    const double a = s.chr('a')->gen_values().front(), bee = s.chr('b')->gen_values().front();
    EXPECT_EQ(got.front(), a);
    EXPECT_EQ(got[1], bee);
    EXPECT_EQ(got.back(), bee);
    SLList<range_t> shape = genExprRange(whole);
    ASSERT_EQ(shape.length(), 1);
    EXPECT_EQ(shape.front().left, 1);
    EXPECT_EQ(shape.front().right, 200002);
    EXPECT_EQ(shape.front().length, 200002);

    Basic *ands = chain(b, b.lit("B\"01\"", s.bit_vector), op_and, b.lit("B\"11\"", s.bit_vector),
                        s.op(op_and, s.bit_vector, s.bit_vector), 100000);
    ASSERT_EQ(getExprValue(ands), ands);
    EXPECT_EQ(values(ands), (V{0, 1}));
    shape = genExprRange(ands);
    ASSERT_EQ(shape.length(), 1);
    EXPECT_EQ(shape.front().right, 1);
    EXPECT_EQ(shape.front().length, 2);
}

// A million operators: folded exactly, no crash.
TEST_F(LongChains, AMillionOperatorsDoNotCrash) {
    Builder b;
    const auto &s = b.std();
    Basic *one = b.intLit(1);
    Basic *sum = chain(b, one, op_add, one, s.op(op_add, s.integer, s.integer), 1000000);
    ASSERT_EQ(getExprValue(sum), sum);
    EXPECT_EQ(values(sum), V{1000001});
    EXPECT_EQ(isStaticExpr(sum, 1), 1);
    EXPECT_EQ(getLiteralValue(sum), 1000001);
}

}  // namespace
