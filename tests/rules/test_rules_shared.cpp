// Shared rule helpers: the unit-aware identity of declarations (two units
// whose nodes carry the same id numbers), the index entries of expressions,
// the alias walk and the index interval list.
#include <gtest/gtest.h>

#include <vector>

#include "eval/glossary.h"
#include "eval/list_read.h"
#include "eval/ranges.h"
#include "rules/halvern.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::RulesTest;

namespace {

class SharedHelpers : public RulesTest {};

TEST_F(SharedHelpers, DesignUnitIsTheFirstUnitOnTheScopeChain) {
    Basic *sig = b.signal("S", s.bit);
    Basic *literal = b.intLit(3);
    EXPECT_EQ(getDesignUnit(sig), b.top());
    EXPECT_EQ(getDesignUnit(b.top()), b.top());
    EXPECT_EQ(getDesignUnit(s.integer), s.top);
    EXPECT_EQ(getDesignUnit(literal), nullptr);  // not declared anywhere
    EXPECT_EQ(getDesignUnit(nullptr), nullptr);
}

// Two units built the same way give their nodes the same id numbers; only the
// unit tells them apart.
// The kind code of an operator symbol designator: letters in any case, the
// whole symbol and nothing but it, the first of two kinds that share a symbol.
TEST_F(SharedHelpers, OperatorSymbolCodesMatchWholeSymbols) {
    const struct {
        const char *designator;
        int code;
    } cases[] = {
        {"\"and\"", op_and},     {"\"XnOr\"", op_xnor}, {"\"=\"", op_eq},   {"\"/=\"", op_ne},
        {"\"/\"", op_div},       {"\"<=\"", op_le},     {"\"<\"", op_lt},   {"\"+\"", op_add},
        {"\"-\"", op_sub},       {"\"**\"", op_pow},    {"\"*\"", op_mul},  {"\"ROR\"", op_ror},
        {"\"abs\"", op_abs},     {"\"an\"", 0},         {"\"ands\"", 0},    {"\"$\"", 0},
        {"\"\"", 0},            {"\"", 0},              {"", 0},            {nullptr, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(operatorSymbolCode(c.designator), c.code) << (c.designator ? c.designator : "null");
}

// The constraint list of an object as it stands when read; nodes that keep
// none answer an empty list.
TEST_F(SharedHelpers, RangesOfReadsTheCurrentConstraintList) {
    Basic *four = b.rangeNode(s.natural, b.to(1, 4));
    Basic *sig = b.signal("S", s.bit_vector, {four});
    ASSERT_EQ(rangesOf(sig).length(), 1);
    EXPECT_EQ(rangesOf(sig).front(), four);
    Basic *three = b.rangeNode(s.natural, b.to(1, 3));
    ASSERT_EQ(sig->sub_ranges(four), 1);
    ASSERT_EQ(sig->add_ranges(three), 1);
    ASSERT_EQ(rangesOf(sig).length(), 1);
    EXPECT_EQ(rangesOf(sig).front(), three);
    EXPECT_TRUE(rangesOf(b.signal("T", s.bit)).empty());
    EXPECT_TRUE(rangesOf(s.integer).empty());
    EXPECT_TRUE(rangesOf(nullptr).empty());
    EXPECT_EQ(reports.take(), "");
}

// A list read in place is the node's own; a node without the list answers
// and reports as its gen_ operation does.
TEST_F(SharedHelpers, ListReadLendsTheNodesListOrAsksForACopy) {
    Basic *abc = b.enumType("ABC", {"A", "B", "C"});
    const ListRead lent(abc, abc->view_elements(), &Basic::gen_elements);
    EXPECT_EQ(&lent.list(), abc->view_elements());
    EXPECT_EQ(lent.list().length(), 3);
    Basic *sig = b.signal("S", s.bit);
    EXPECT_TRUE(sig->gen_elements().empty());
    const std::string expected = reports.take();
    EXPECT_NE(expected, "");
    const ListRead missing(sig, sig->view_elements(), &Basic::gen_elements);
    EXPECT_TRUE(missing.list().empty());
    EXPECT_EQ(reports.take(), expected);
    errCtl.count = 0;
}

TEST_F(SharedHelpers, SameObjectNeedsTheSameUnitAndId) {
    evaltest::Builder first, second;
    Basic *s1 = first.signal("S", s.bit);
    Basic *s2 = second.signal("S", s.bit);
    Basic *l1 = first.lit("5");
    Basic *l2 = second.lit("5");
    Basic *t1 = first.signal("T", s.bit);
    ASSERT_EQ(s1->get_id_number(), s2->get_id_number());
    ASSERT_EQ(l1->get_id_number(), l2->get_id_number());

    struct Case {
        const char *what;
        Basic *a, *b;
        int expected;
    } cases[] = {
        {"one declaration", s1, s1, 1},
        {"same id, other unit", s1, s2, 0},
        {"same id, other unit, reversed", s2, s1, 0},
        {"same unit, other id", s1, t1, 0},
        {"undeclared nodes with one id in two units", l1, l2, 0},
        {"unit top against a declaration of it", first.top(), s1, 0},
        {"two STANDARD declarations", s.integer, s.integer, 1},
        {"null first", nullptr, s1, 0},
        {"null second", s1, nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isSameObject(c.a, c.b), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

std::vector<double> bounds(const SLList<Basic *> &entries) {
    std::vector<double> out;
    for (Basic *e : entries) {
        out.push_back(getLiteralValue(getBound(e, bound_low)));
        out.push_back(getLiteralValue(getBound(e, bound_high)));
    }
    return out;
}

TEST_F(SharedHelpers, ExprLengthsListOneEntryPerDimension) {
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.downto(5, 4))}, s.bit);
    Basic *m = b.signal("M", matrix);
    Basic *own = b.signal("OWN", s.bit_vector, {b.rangeNode(s.natural, b.to(2, 9))});
    struct Case {
        const char *what;
        Basic *expr;
        std::vector<double> expected;  // low and high per entry
    } cases[] = {
        {"constrained subtype", sig, {0, 7}},
        {"own index constraint", own, {2, 9}},
        {"two dimensions", m, {1, 3, 4, 5}},
        {"conversion unwrapped", b.conversion(bits(3, 0), sig), {0, 7}},
        {"slice by its range", b.slice(sig, b.rangeNode(s.natural, b.downto(5, 2))), {2, 5}},
        {"scalar", b.signal("N", s.integer), {}},
        {"null", nullptr, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bounds(genExprLengths(c.expr)), c.expected) << c.what;

    // An element of an enumeration type answers the index expressions.
    Basic *three = b.intLit(3);
    SLList<Basic *> indexes = genExprLengths(b.indexed(sig, {three}));
    ASSERT_EQ(indexes.length(), 1);
    EXPECT_EQ(indexes.front(), three);
    // A conversion without operand has nothing to measure.
    EXPECT_TRUE(genExprLengths(b.conversion(bits(3, 0), nullptr)).empty());
    EXPECT_EQ(reports.take(), "");
}

TEST_F(SharedHelpers, FirstNonAliasObjectFollowsAliasChains) {
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *a = b.alias("A", sig);
    Basic *aa = b.alias("AA", a);
    Basic *element = b.indexed(sig, {b.intLit(1)});
    Basic *ae = b.alias("AE", element);
    EXPECT_EQ(get_first_non_alias_object(a), sig);
    EXPECT_EQ(get_first_non_alias_object(aa), sig);
    EXPECT_EQ(get_first_non_alias_object(ae), element);
    EXPECT_EQ(get_first_non_alias_object(b.alias("DANGLING", nullptr)), nullptr);
    // Misuse is silent: nothing printed, nothing counted.
    EXPECT_EQ(get_first_non_alias_object(sig), nullptr);
    EXPECT_EQ(get_first_non_alias_object(nullptr), nullptr);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

TEST_F(SharedHelpers, IntervalListsAreValuesOrderedByFirstValue) {
    double_list a;
    a.append(2);
    a.append(5);
    double_list copy(a);
    EXPECT_EQ(copy.remove_front(), 2);
    EXPECT_EQ(a.front(), 2);  // the copy is independent
    EXPECT_EQ(a.length(), 2);
    double_list assigned;
    assigned = copy;
    EXPECT_EQ(assigned.front(), 5);
    EXPECT_EQ(copy.length(), 1);

    double_list low, high, equal, empty;
    low.append(0);
    high.append(4);
    equal.append(0);
    EXPECT_EQ(low < high, 1);
    EXPECT_EQ(high < low, 0);
    EXPECT_EQ(low < equal, 0);  // equal low bounds are not less
    EXPECT_EQ(empty < low, 0);
    EXPECT_EQ(low < empty, 0);
    EXPECT_EQ(empty.front(), 0.0);
    EXPECT_EQ(empty.remove_front(), 0.0);
    EXPECT_EQ(empty.length(), 0);
}

}  // namespace

namespace {

// Links that form a cycle (a damaged unit) end every walk with the neutral
// answer instead of overflowing the stack.
TEST_F(SharedHelpers, CyclicLinksEndTheWalks) {
    Basic *a = b.alias("A", nullptr);
    Basic *c = b.alias("C", a);
    must(a->set_aliased_object(c), "set_aliased_object");
    Basic *k = b.constant("K", s.integer, nullptr);
    must(k->set_expression(k), "set_expression");
    EXPECT_EQ(get_first_non_alias_object(a), nullptr);
    EXPECT_EQ(isModeReadable(a), 1);
    EXPECT_EQ(isModeWriteable(a), 1);
    EXPECT_EQ(getAbstractValue(k), 0.0);
    reports.take();
}

}  // namespace
