// Bound nodes of constraints, index ranges of array-typed things, the node
// that carries an array's length, designators of associations, and the
// answers of all type walks over damaged units whose links form cycles.
#include <gtest/gtest.h>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "ir/fennick.h"

using evaltest::Builder;

namespace {

// The fixture is silent, so every answer below also asserts that no message was printed or
// counted.
class BoundNodes : public evaltest::SilentTest {
protected:
    Builder b;
    const evaltest::Standard &s = b.std();
};

struct BoundCase {
    const char *what;
    Basic *constraint;
    Basic *left, *right, *low, *high;
};

// All four bound kinds are asked for each case. For a downto range, left and right keep the
// written order, while low and high are the smaller and larger bound: 7 downto 0 gives left 7,
// right 0, low 0, high 7.
void expectBounds(const BoundCase &c) {
    EXPECT_EQ(getRangeBound(c.constraint, bound_left), c.left) << c.what << " left";
    EXPECT_EQ(getRangeBound(c.constraint, bound_right), c.right) << c.what << " right";
    EXPECT_EQ(getRangeBound(c.constraint, bound_low), c.low) << c.what << " low";
    EXPECT_EQ(getRangeBound(c.constraint, bound_high), c.high) << c.what << " high";
}

}  // namespace

TEST_F(BoundNodes, RangeBoundTable) {
    Basic *zero = b.intLit(0), *seven = b.intLit(7);
    Basic *up = b.to(zero, seven);
    // Separate literal nodes for the downto range let the identity checks tell which range a bound
    // came from.
    Basic *seven2 = b.intLit(7), *zero2 = b.intLit(0);
    Basic *down = b.downto(seven2, zero2);
    // NATURAL's bounds come from the first entry of its range list, while INTEGER's come from its
    // own `get_range`, the two places a bound can be stored.
    Basic *natRange = s.natural->gen_ranges().front();
    Basic *intRange = s.integer->get_range();
    Basic *natAlias = b.subtype("nat_alias", s.natural);  // no constraint of its own
    Basic *one = b.intLit(1), *five = b.intLit(5);
    Basic *color = b.enumType("color", {"red", "green", "blue"});
    // `red` and `blue` are the first and last literals, the expected left and right of an
    // unconstrained enumeration range.
    Basic *red = color->gen_elements().front(), *blue = color->gen_elements().rear();
    // With no literals there is no first or last element, so every bound answers null.
    Basic *empty = b.enumType("nothing", {});

    // An explicit range inside a range node wins over the type mark's constraint, and a range node
    // nested in another is unwrapped to its inner range. An array type mark, a missing type mark,
    // a literal and an attribute that is not a range attribute all answer null for every bound.
    const BoundCase cases[] = {
        {"0 to 7", up, zero, seven, zero, seven},
        {"7 downto 0", down, seven2, zero2, zero2, seven2},
        {"BOOLEAN range <>", b.rangeNode(s.boolean, nullptr), s.false_, s.true_, s.false_, s.true_},
        {"user enumeration", b.rangeNode(color, nullptr), red, blue, red, blue},
        {"NATURAL: its own constraint", b.rangeNode(s.natural, nullptr), natRange->get_left(),
         natRange->get_right(), natRange->get_left(), natRange->get_right()},
        {"subtype without constraint: its parent's", b.rangeNode(natAlias, nullptr), natRange->get_left(),
         natRange->get_right(), natRange->get_left(), natRange->get_right()},
        {"INTEGER: the type's range", b.rangeNode(s.integer, nullptr), intRange->get_left(),
         intRange->get_right(), intRange->get_left(), intRange->get_right()},
        {"explicit range wins", b.rangeNode(s.natural, b.to(one, five)), one, five, one, five},
        {"nested range nodes", b.rangeNode(s.natural, b.rangeNode(s.integer, b.to(one, five))), one, five, one,
         five},
        {"array type mark", b.rangeNode(s.bit_vector, nullptr), nullptr, nullptr, nullptr, nullptr},
        {"no type mark", b.rangeNode(nullptr, nullptr), nullptr, nullptr, nullptr, nullptr},
        {"empty enumeration", b.rangeNode(empty, nullptr), nullptr, nullptr, nullptr, nullptr},
        {"null", nullptr, nullptr, nullptr, nullptr, nullptr},
        {"not a constraint", zero, nullptr, nullptr, nullptr, nullptr},
        {"a'LEFT is no constraint", b.attribute(s.natural, attr_left), nullptr, nullptr, nullptr, nullptr},
    };
    for (const BoundCase &c : cases)
        expectBounds(c);
}

// 'RANGE and 'REVERSE_RANGE go through the prefix's index ranges: signal a
// of subtype bit_vector(7 downto 0).
TEST_F(BoundNodes, RangeAttributeBounds) {
    // 'REVERSE_RANGE swaps left and right but keeps low and high, as the a'REVERSE_RANGE row
    // shows: left 0, right 7, low 0, high 7.
    Basic *seven = b.intLit(7), *zero = b.intLit(0);
    Basic *bv8 = b.subtype("bv8", s.bit_vector, {b.rangeNode(s.natural, b.downto(seven, zero))});
    Basic *a = b.signal("a", bv8);
    Basic *x = b.signal("x", s.integer);
    Basic *three = b.intLit(3), *one = b.intLit(1);
    Basic *own = b.signal("own", s.bit_vector, {b.rangeNode(s.natural, b.to(one, three))});
    // STRING's open index range has no bounds of its own, so STRING'RANGE answers POSITIVE's bound
    // nodes, read here from POSITIVE's first range.
    Basic *posLeft = s.positive->gen_ranges().front()->get_left();
    Basic *posRight = s.positive->gen_ranges().front()->get_right();

    const BoundCase cases[] = {
        {"a'RANGE", b.attribute(a, attr_range), seven, zero, zero, seven},
        {"a'REVERSE_RANGE", b.attribute(a, attr_reverse_range), zero, seven, zero, seven},
        {"bv8'RANGE", b.attribute(bv8, attr_range), seven, zero, zero, seven},
        {"own constraint", b.attribute(own, attr_range), one, three, one, three},
        {"scalar prefix", b.attribute(x, attr_range), nullptr, nullptr, nullptr, nullptr},
        {"open index: the bounds of its type mark", b.attribute(s.string, attr_range), posLeft, posRight,
         posLeft, posRight},
    };
    for (const BoundCase &c : cases)
        expectBounds(c);
}

// The dimension number is a static expression: these cases need the static
// evaluator of values.
TEST_F(BoundNodes, NumberedRangeAttributeBounds) {
    Basic *seven = b.intLit(7), *zero = b.intLit(0);
    Basic *bv8 = b.subtype("bv8", s.bit_vector, {b.rangeNode(s.natural, b.downto(seven, zero))});
    Basic *a = b.signal("a", bv8);
    Basic *x = b.signal("x", s.integer);
    Basic *one = b.intLit(1), *three = b.intLit(3);
    // grid is an array 1 to 3 whose elements are bv8, so dimension 2 of g is the element's index,
    // 7 downto 0.
    Basic *grid = b.arrayType("grid", {b.rangeNode(s.integer, b.to(one, three))}, bv8);
    Basic *g = b.signal("g", grid);

    // Dimension 0 is taken as 1, and the real 1.9 is cut to 1. 4294967297 and 1.0E30 lie beyond
    // int and answer null, so no wrap or cut lands them on dimension 1. A non-static parameter
    // also answers null.
    const BoundCase cases[] = {
        {"a'RANGE(1)", b.attribute(a, attr_range, b.intLit(1)), seven, zero, zero, seven},
        {"a'RANGE(2)", b.attribute(a, attr_range, b.intLit(2)), nullptr, nullptr, nullptr, nullptr},
        {"a'RANGE(0) takes the first", b.attribute(a, attr_range, b.intLit(0)), seven, zero, zero, seven},
        {"a'RANGE(x): not static", b.attribute(a, attr_range, x), nullptr, nullptr, nullptr, nullptr},
        {"g'RANGE(2): the element's index", b.attribute(g, attr_range, b.intLit(2)), seven, zero, zero, seven},
        {"g'REVERSE_RANGE(1)", b.attribute(g, attr_reverse_range, b.intLit(1)), three, one, one, three},
        {"a'RANGE(1.9) truncates", b.attribute(a, attr_range, b.realLit("1.9")), seven, zero, zero, seven},
        // Beyond the range of int: no such dimension, never the first one.
        {"a'RANGE(4294967297)", b.attribute(a, attr_range, b.intLit(4294967297LL)), nullptr, nullptr, nullptr,
         nullptr},
        {"a'REVERSE_RANGE(1.0E30)", b.attribute(a, attr_reverse_range, b.realLit("1.0E30")), nullptr, nullptr,
         nullptr, nullptr},
    };
    for (const BoundCase &c : cases)
        expectBounds(c);
}

// `getExprIndex(node, n)` answers the index range node of dimension n. Past the node's own indices
// it continues into the element type, as matrix dimension 2 shows.
TEST_F(BoundNodes, IndexNumbering) {
    Basic *bvIndex = b.rangeNode(s.natural, b.downto(7, 0));
    Basic *bv8 = b.subtype("bv8", s.bit_vector, {bvIndex});
    Basic *a = b.signal("a", bv8);
    Basic *elemIndex = b.rangeNode(s.natural, b.to(0, 7));
    Basic *byte = b.subtype("byte", s.bit_vector, {elemIndex});
    Basic *rows = b.rangeNode(s.integer, b.to(1, 3));
    Basic *matrix = b.arrayType("matrix", {rows}, byte);
    Basic *m = b.constant("m", matrix, nullptr);
    Basic *ownIndex = b.rangeNode(s.natural, b.to(0, 1));
    Basic *own = b.variable("own", s.bit_vector, {ownIndex});
    Basic *al = b.alias("al", a, bv8);
    Basic *alIndex = b.rangeNode(s.natural, b.to(2, 5));
    // al2 is declared with the unconstrained BIT_VECTOR, and the index added below is its own
    // constraint, which must win over the aliased signal's index.
    Basic *alConstrained = b.alias("al2", a, s.bit_vector);
    ASSERT_EQ(alConstrained->add_ranges(alIndex), 1);
    // The slice's index is the bare downto range, not a range node, so the slice row expects this
    // exact node.
    Basic *sliceRange = b.downto(3, 0);
    Basic *sl = b.slice(a, sliceRange);
    Basic *x = b.constant("x", s.integer, b.intLit(3));
    // bv8_sub adds no constraint, so its index must be found through its parent bv8.
    Basic *bv8sub = b.subtype("bv8_sub", bv8);

    struct Case {
        const char *what;
        Basic *node;
        int n;
        Basic *expected;
    } const cases[] = {
        {"signal through its subtype", a, 1, bvIndex},
        {"signal, second", a, 2, nullptr},
        {"n below 1 is 1", a, 0, bvIndex},
        {"subtype", bv8, 1, bvIndex},
        {"subtype of a subtype", bv8sub, 1, bvIndex},
        {"unconstrained type", s.bit_vector, 1, s.bit_vector->gen_indexs().front()},
        {"array of arrays, first", matrix, 1, rows},
        {"array of arrays, second: the element's index", matrix, 2, elemIndex},
        {"array of arrays, third", matrix, 3, nullptr},
        {"object of array of arrays", m, 2, elemIndex},
        {"own constraint", own, 1, ownIndex},
        {"alias through its type", al, 1, bvIndex},
        {"alias with its own constraint", alConstrained, 1, alIndex},
        {"slice", sl, 1, sliceRange},
        {"slice, second", sl, 2, nullptr},
        {"expression: through its type", b.qualified(bv8, b.aggregate(bv8, {})), 1, bvIndex},
        {"indexed element of a matrix", b.indexed(m, {b.intLit(1)}), 1, elemIndex},
        {"scalar object", x, 1, nullptr},
        {"scalar expression", b.intLit(1), 1, nullptr},
        {"scalar type", s.integer, 1, nullptr},
        {"null", nullptr, 1, nullptr},
    };
    // The cases cover objects, subtypes, aliases, slices, expressions and scalars. Any scalar and
    // null answer null.
    for (const Case &c : cases)
        EXPECT_EQ(getExprIndex(c.node, c.n), c.expected) << c.what;
}

// The length carrier is the index range node itself. An open index, an index constraint that is a
// bare range rather than a range node, a scalar and null all answer null.
TEST_F(BoundNodes, LengthNode) {
    Basic *bvIndex = b.rangeNode(s.natural, b.downto(7, 0));
    Basic *bv8 = b.subtype("bv8", s.bit_vector, {bvIndex});
    Basic *a = b.signal("a", bv8);
    Basic *open = b.signal("open_sig", s.bit_vector);
    Basic *bare = b.signal("bare", s.bit_vector, {b.downto(3, 0)});
    Basic *x = b.signal("x", s.integer);
    struct Case {
        const char *what;
        Basic *node;
        Basic *expected;
    } const cases[] = {
        {"signal with an explicit index range", a, bvIndex},
        {"the subtype itself", bv8, bvIndex},
        {"open index range", open, nullptr},
        {"index constraint that is no range node", bare, nullptr},
        {"scalar", x, nullptr},
        {"null", nullptr, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getExprLength(c.node), c.expected) << c.what;
}

// A static array expression carries its own length: needs the static
// evaluator of values.
TEST_F(BoundNodes, StaticStringIsItsOwnLength) {
    // A static string carries its own length, so both the literal and a constant initialised with
    // it answer themselves.
    Basic *text = b.lit("\"abc\"", s.string);
    Basic *c = b.constant("c", s.string, text);
    EXPECT_EQ(getExprLength(c), c);
    EXPECT_EQ(getExprLength(text), text);
}

// With exactly one association, a call or a type conversion answers its actual. Calls with two or
// zero associations answer the call itself, and an open association answers null. Formal and
// actual designators must agree in every row.
TEST_F(BoundNodes, Designators) {
    Basic *conv = b.function("conv", {s.bit}, s.boolean);
    Basic *g = b.function("g", {s.bit, s.bit}, s.boolean);
    Basic *x = b.signal("x", s.bit);
    Basic *y = b.signal("y", s.bit);
    Basic *call1 = b.call(conv, {x});
    Basic *call2 = b.call(g, {x, y});
    Basic *call0 = b.call(g, {});
    Basic *open = b.call(conv, {nullptr});
    Basic *typeConv = b.conversion(s.integer, x);
    // Only the outer call is unwrapped, so the nested row expects the inner call node, not x.
    Basic *nested = b.call(conv, {b.call(conv, {x})});
    struct Case {
        const char *what;
        Basic *part;
        Basic *expected;
    } const cases[] = {
        {"conversion call f(x)", call1, x},
        {"call with two associations", call2, call2},
        {"call without associations", call0, call0},
        {"open association", open, nullptr},
        {"type conversion T(x)", typeConv, x},
        {"plain name", x, x},
        {"one level only", nested, nested->gen_parameter_maps().front()->get_actual()},
        {"null", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(getFormalDesignator(c.part), c.expected) << c.what;
        EXPECT_EQ(getActualDesignator(c.part), c.expected) << c.what;
    }
}

// A damaged unit may hold links that form a cycle: every walk answers null
// instead of looping or exhausting the stack.
TEST_F(BoundNodes, CyclicLinksAnswerNull) {
    // Each set_type, add_ranges or set_prefix below closes a loop: a node that is its own parent,
    // a two-node parent cycle, a constraint typed by its own subtype, an access or array that is
    // its own target, and attributes or an indexed name that are their own prefix.
    Basic *selfParent = b.subtype("self_parent", nullptr);
    ASSERT_EQ(selfParent->set_type(selfParent), 1);
    Basic *ping = b.subtype("ping", nullptr);
    Basic *pong = b.subtype("pong", ping);
    ASSERT_EQ(ping->set_type(pong), 1);
    Basic *selfConstrained = b.subtype("self_constrained", s.integer);
    ASSERT_EQ(selfConstrained->add_ranges(b.rangeNode(selfConstrained, nullptr)), 1);
    Basic *loopAccess = b.accessType("loop_access", nullptr);
    ASSERT_EQ(loopAccess->set_type(loopAccess), 1);
    Basic *nest = b.arrayType("nest", {b.rangeNode(s.integer, b.to(0, 1))}, nullptr);
    ASSERT_EQ(nest->set_type(nest), 1);
    Basic *loopArraySub = b.subtype("loop_array_sub", nullptr);
    ASSERT_EQ(loopArraySub->set_type(loopArraySub), 1);
    Basic *sig = b.signal("sig", selfParent);
    Basic *ptr = b.variable("ptr", loopAccess);
    Basic *n = b.signal("n", nest);
    Basic *selfAttr = b.attribute(nullptr, attr_left);
    ASSERT_EQ(selfAttr->set_prefix(selfAttr), 1);
    Basic *selfRange = b.attribute(nullptr, attr_range);
    ASSERT_EQ(selfRange->set_prefix(selfRange), 1);
    // An indexed operator is made by hand so that its prefix can be set to itself.
    Basic *selfIndexed = b.unit().create_operator(10, op_indexed, attr_invalid);
    ASSERT_EQ(selfIndexed->set_prefix(selfIndexed), 1);

    EXPECT_EQ(getBaseType(selfParent), nullptr);
    EXPECT_EQ(getBaseType(ping), nullptr);
    EXPECT_EQ(getBaseType(sig), nullptr);
    EXPECT_EQ(getExprBaseType(sig), nullptr);
    EXPECT_EQ(getExprType(selfAttr), nullptr);
    EXPECT_EQ(getExprType(selfIndexed), nullptr);
    // An access is replaced by its designated type once, so this one ends.
    EXPECT_EQ(getExprType(b.indexed(ptr, {b.intLit(0)})), loopAccess);
    EXPECT_EQ(getResultType(b.attribute(ptr, attr_range)), nullptr);
    EXPECT_EQ(getExprIndex(sig, 1), nullptr);
    EXPECT_EQ(getExprIndex(loopArraySub, 1), nullptr);
    EXPECT_EQ(getExprIndex(selfIndexed, 1), nullptr);
    // Dimension 100000 walks nest's endless element chain, and the walk must stop and answer null
    // instead of looping.
    EXPECT_EQ(getExprIndex(n, 100000), nullptr);
    EXPECT_EQ(getExprLength(sig), nullptr);
    EXPECT_EQ(getRangeBound(b.rangeNode(selfParent, nullptr), bound_left), nullptr);
    EXPECT_EQ(getRangeBound(b.rangeNode(ping, nullptr), bound_high), nullptr);
    EXPECT_EQ(getRangeBound(b.rangeNode(selfConstrained, nullptr), bound_low), nullptr);
    EXPECT_EQ(getRangeBound(selfRange, bound_right), nullptr);

    // The element-type chain of nest is endless, but each index is real.
    EXPECT_NE(getExprIndex(n, 3), nullptr);
}
