// The STANDARD fixture itself: read back from its unit file, with the
// declarations and implicit operators the evaluation tests rely on.
#include <gtest/gtest.h>

#include "eval_standard.h"
#include "ir/wendrel.h"

using namespace evaltest;

// The fixture returned by standard() must be the same node as the top of the "standard" unit in
// library STD, so tests that use standard() and code that searches the library both see one
// package.
TEST(StandardFixture, PackageIsReadBackFromItsUnitFile) {
    const Standard &s = standard();
    Design *unit = gLib().open("STD")->search("standard", "");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->get_top(), s.top);
    EXPECT_EQ(unit->get_type(), obj_package);
    EXPECT_EQ(s.top->get_object_type(), obj_package);
    // CHARACTER has 256 enumeration elements. Character literals are found by their quoted
    // spelling, so chr('a') and find("'a'") must return the same node.
    EXPECT_EQ(s.character->gen_elements().length(), 256);
    EXPECT_EQ(s.chr('a'), s.find("'a'"));
    EXPECT_NE(s.find("NUL"), nullptr);
    EXPECT_EQ(s.bit0->get_scope(), s.bit);
    EXPECT_EQ(s.bit1->get_scope(), s.bit);
    EXPECT_EQ(s.find("'0'")->get_scope(), s.character);
    EXPECT_EQ(s.natural->get_type(), s.integer);
    EXPECT_EQ(s.bit_vector->get_type(), s.bit);
    // Each physical unit points to the unit it is defined in: ns is defined in ps. The primary
    // unit fs has no base unit.
    EXPECT_EQ(s.ns->get_base_unit(), s.ps);
    EXPECT_EQ(s.fs->get_base_unit(), nullptr);
}

// Implicit operators have no source text, so they carry negative line numbers. NOW is declared in
// the unit file and keeps a positive one.
TEST(StandardFixture, ImplicitOperatorsCarryNegatedLines) {
    const Standard &s = standard();
    struct Case {
        operator_kind kind;
        Basic *left, *right, *result;
    } const cases[] = {
        {op_add, s.integer, s.integer, s.integer},
        {op_minus, nullptr, s.integer, s.integer},
        {op_pow, s.real, s.integer, s.real},
        {op_div, s.time, s.time, s.integer},
        {op_and, s.bit_vector, s.bit_vector, s.bit_vector},
        {op_concat, s.character, s.string, s.string},
        {op_lt, s.string, s.string, s.boolean},
        {op_xnor, s.boolean, s.boolean, s.boolean},
    };
    for (const Case &c : cases) {
        // A unary operator is looked up with a null left operand type. The kind name is printed
        // with each failure so the failing row can be identified.
        Basic *f = s.op(c.kind, c.left, c.right);
        ASSERT_NE(f, nullptr) << operatorKind[c.kind];
        EXPECT_LT(f->get_line_number(), 0) << operatorKind[c.kind];
        EXPECT_EQ(f->get_type(), c.result) << operatorKind[c.kind];
    }
    // These pairs have no implicit operator, so op() returns nullptr: there is no mod on REAL and
    // no logical operator on STRING.
    EXPECT_EQ(s.op(op_mod, s.real, s.real), nullptr);
    EXPECT_EQ(s.op(op_and, s.string, s.string), nullptr);
    EXPECT_GT(s.now->get_line_number(), 0);
}

TEST(StandardFixture, BuilderMakesUnitsInWork) {
    Builder b;
    // The builder puts the constant into its own top unit. intLit(-3) is expected to become a
    // unary minus applied to 3, which the next lines check.
    Basic *c = b.constant("c", b.std().integer, b.binary(op_add, b.intLit(2), b.intLit(-3), "integer"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(b.top()->search("c", 0).front(), c);
    Basic *neg = c->get_expression()->get_right();
    EXPECT_EQ(neg->get_operator_kind(), op_minus);
    // The minus node must be bound to INTEGER's implicit unary minus, the same node op() finds
    // with a null left type.
    EXPECT_EQ(neg->get_function(), b.std().op(op_minus, nullptr, b.std().integer));
}
