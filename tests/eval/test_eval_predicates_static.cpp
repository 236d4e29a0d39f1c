// Static-ness of expressions, ranges, types, names and choices at both
// levels: 0 asks for locally static, 1 for globally static. Every table row
// gives the two answers; misuse answers 1 at both levels and prints nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "ir/globals.h"

using namespace evaltest;

namespace {

// Every question of these tests stays silent.
class Static : public SilentTest {
protected:
    // A constant made directly, so that its scope and links are the test's.
    Basic *bareConstant(const char *name, Basic *type, Basic *value, mode_kind mode = mode_null) {
        Basic *c = b.unit().create_constant(b.line, name, mode);
        // EXPECT_TRUE is used rather than ASSERT_TRUE because the ASSERT macros return from the
        // enclosing function and so only work in functions returning void. A failed set is
        // recorded and the constant is still returned. The expression is set only for a non-null
        // value, so a null value leaves the constant without one. The deferred row and the cyclic
        // test build on that.
        EXPECT_TRUE(c->set_type(type));
        if (value) {
            EXPECT_TRUE(c->set_expression(value));
        }
        return c;
    }
    // Rows treat an INTEGER constant of mode_in without a value as a generic: not static at level
    // 0, static at level 1.
    Basic *generic(const char *name) { return bareConstant(name, s.integer, nullptr, mode_in); }

    // Every node of these tests is made through this builder, most of them at its current line.
    Builder b;
    // A reference to the object standard() returns, which supplies the predefined types, literals,
    // units and operators the rows use.
    const Standard &s = standard();
};

using Level = int (*)(Basic *, int);

// One table row: the label printed on failure, the node asked about, and the answers expected at
// level 0 and at level 1.
struct LevelRow {
    const char *what;
    Basic *node;
    int local, global;
};

// Each row is asked twice, at level 0 and then at level 1. The label and the level are streamed
// into the message, so a failure names the exact row. EXPECT keeps the loop going after a failed
// row.
void expectLevelRows(Level predicate, const std::vector<LevelRow> &rows) {
    for (const LevelRow &r : rows) {
        EXPECT_EQ(predicate(r.node, 0), r.local) << r.what << " (locally)";
        EXPECT_EQ(predicate(r.node, 1), r.global) << r.what << " (globally)";
    }
}

// Builds an SLList for the list overloads of isStaticName and isStaticChoice. The fold appends the
// arguments left to right, so nodeList(sig, x) gives [sig, x].
template <class... Nodes>
SLList<Basic *> nodeList(Nodes... nodes) {
    SLList<Basic *> out;
    (out.append(nodes), ...);
    return out;
}

}  // namespace

TEST_F(Static, ConstantsByTheirDeclaration) {
    // The loop statement gets the parameter as its scheme only after the parameter's scope is set
    // to it. Its row expects 0 at both levels.
    Basic *loop = b.unit().create_statement(b.line, stmt_loop, "L", opt_invalid);
    Basic *loopParameter = bareConstant("I", s.integer, b.intLit(0));
    ASSERT_TRUE(loopParameter->set_scope(loop));
    ASSERT_TRUE(loop->set_scheme(loopParameter));

    // The generate parameter is built exactly like the loop parameter, yet its row expects 0
    // locally and 1 globally. Only the kind of statement differs.
    Basic *gen = b.unit().create_statement(b.line, stmt_generate, "G", opt_invalid);
    Basic *genParameter = bareConstant("K", s.integer, b.intLit(0));
    ASSERT_TRUE(genParameter->set_scope(gen));
    ASSERT_TRUE(gen->set_scheme(genParameter));
    Basic *genLocal = bareConstant("W", s.integer, b.intLit(8));
    ASSERT_TRUE(gen->add_constants(genLocal));
    // add_constants must have made the generate the scope. Otherwise the row below would test a
    // plain constant and not one declared inside a generate.
    ASSERT_EQ(genLocal->get_scope(), gen);

    // THREE is shared by the FOUR and alias rows, so both answers follow from THREE's own 1, 1.
    Basic *three = b.constant("THREE", s.integer, b.intLit(3));
    Basic *width = generic("WIDTH");
    // Constants follow their value. FOUR := THREE + 1 gets 1, 1 because THREE and the literal are
    // both 1, 1. W2 := WIDTH inherits WIDTH's 0, 1. A deferred constant with no value gets 0, 1.
    expectLevelRows(isStaticExpr, {
        {"literal", b.intLit(5), 1, 1},
        {"generic", width, 0, 1},
        {"generic with a default", bareConstant("DEPTH", s.integer, b.intLit(4), mode_in), 0, 1},
        {"loop parameter", loopParameter, 0, 0},
        {"generate parameter", genParameter, 0, 1},
        {"constant declared in a generate's declarative part", genLocal, 1, 1},
        {"deferred constant", b.constant("DEFERRED", s.integer, nullptr), 0, 1},
        {"constant := 3", three, 1, 1},
        {"constant := THREE + 1", b.constant("FOUR", s.integer, b.binary(op_add, three, b.intLit(1), "integer")), 1, 1},
        {"constant := WIDTH", b.constant("W2", s.integer, width), 0, 1},
        {"alias of a constant", b.alias("AC", three), 1, 1},
        {"signal", b.signal("S", s.integer), 0, 0},
        {"variable", b.variable("V", s.integer), 0, 0},
        {"enumeration literal TRUE", s.true_, 1, 1},
    });
}

TEST_F(Static, OperatorsAndCalls) {
    Basic *sig = b.signal("S", s.integer);
    // A user-declared function named "+". The same 3 + 4 that gives 1, 1 through the predefined
    // operator must give 0, 0 through this one.
    Basic *userPlus = b.function("\"+\"", {s.integer, s.integer}, s.integer);
    // A user function: F(1, 2) is expected static only at level 1, and one signal argument drops
    // it to 0, 0.
    Basic *f = b.function("F", {s.integer, s.integer}, s.integer);
    Basic *implicitPlus = s.op(op_add, s.integer, s.integer);
    // Stops the test before a null declaration reaches b.call in the implicit "+" row.
    ASSERT_NE(implicitPlus, nullptr);
    // Calling the predefined "+" in function-call form keeps 1, 1. NOW, which takes no arguments,
    // gets 0, 1 like any other call with static arguments.
    expectLevelRows(isStaticExpr, {
        {"3 + 4, predefined", b.binary(op_add, b.intLit(3), b.intLit(4), "integer"), 1, 1},
        {"3 + 4, user-declared", b.binary(op_add, b.intLit(3), b.intLit(4), userPlus), 0, 0},
        {"-5", b.intLit(-5), 1, 1},
        {"3 + S", b.binary(op_add, b.intLit(3), sig, "integer"), 0, 0},
        {"S + 3", b.binary(op_add, sig, b.intLit(3), "integer"), 0, 0},
        {"abs S", b.unary(op_abs, sig, s.op(op_abs, nullptr, s.integer)), 0, 0},
        {"F(1, 2)", b.call(f, {b.intLit(1), b.intLit(2)}), 0, 1},
        {"F(1, S)", b.call(f, {b.intLit(1), sig}), 0, 0},
        {"\"+\"(3, 4), implicit", b.call(implicitPlus, {b.intLit(3), b.intLit(4)}), 1, 1},
        {"NOW", b.call(s.now, {}), 0, 1},
        {"INTEGER'(3)", b.qualified(s.integer, b.intLit(3)), 1, 1},
        {"INTEGER'(S)", b.qualified(s.integer, sig), 0, 0},
        {"REAL(3)", b.conversion(s.real, b.intLit(3)), 1, 1},
    });
}

TEST_F(Static, PhysicalLiterals) {
    // A user physical type DIST is added to the top unit, given the range 0 to 1000, and gets the
    // unit MM.
    Basic *dist = b.unit().create_type(b.line, type_physical, "DIST");
    ASSERT_TRUE(b.top()->add_types(dist));
    ASSERT_TRUE(dist->set_range(b.to(0, 1000)));
    Basic *mm = b.unit().create_type(b.line, type_unit, "MM");
    ASSERT_TRUE(dist->add_units(mm));
    // The unit's scope must be its type. The MM rows expect 1, 1, unlike the standard unit ns,
    // which expects 0, 1.
    ASSERT_EQ(mm->get_scope(), dist);
    expectLevelRows(isStaticExpr, {
        {"10 ns", b.physical(b.intLit(10), s.ns), 0, 1},
        {"the unit ns", s.ns, 0, 1},
        {"10 MM of a user physical type", b.physical(b.intLit(10), mm), 1, 1},
        {"the unit MM", mm, 1, 1},
    });
}

TEST_F(Static, CompositesAndNamesAreNeverLocallyStatic) {
    Basic *sig = b.signal("S", s.integer);
    Basic *bits = b.constant("BITS", s.bit_vector, b.aggregate(s.bit_vector, {s.bit0, s.bit1}));
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    Basic *field = rec->gen_fields().front();
    Basic *cr = b.constant("CR", rec, b.aggregate(rec, {b.intLit(1)}));
    Basic *cell = b.accessType("CELL", s.integer);
    Basic *byte = b.subtype("BYTE", s.bit_vector, {b.downto(7, 0)});
    // The allocator is assembled by hand so that its index range 0 to S can hold a signal bound.
    // Its row then expects 0, 0, where new BYTE expects 0, 1.
    Basic *dynamicBits = b.unit().create_operator(b.line, op_allocator, attr_invalid);
    ASSERT_TRUE(dynamicBits->set_type(s.bit_vector));
    ASSERT_TRUE(dynamicBits->add_indexs(b.rangeNode(nullptr, b.to(b.intLit(0), sig))));
    (void)cell;
    // Every row except the string literal expects 0 at level 0. At level 1 only a signal inside an
    // element, choice, index or range gives 0.
    expectLevelRows(isStaticExpr, {
        {"(1, 2)", b.aggregate(nullptr, {b.intLit(1), b.intLit(2)}), 0, 1},
        {"(1 => 2, others => 3)",
         b.aggregate(nullptr, {b.choice({b.intLit(1)}, b.intLit(2)), b.choice({}, b.intLit(3))}), 0, 1},
        {"(1 to 2 => 0)", b.aggregate(nullptr, {b.choice({b.rangeNode(nullptr, b.to(1, 2))}, b.intLit(0))}), 0, 1},
        {"(1, S)", b.aggregate(nullptr, {b.intLit(1), sig}), 0, 0},
        {"(S => 1)", b.aggregate(nullptr, {b.choice({sig}, b.intLit(1))}), 0, 0},
        {"new INTEGER'(5)", b.allocator(cell, b.qualified(s.integer, b.intLit(5))), 0, 1},
        {"new BYTE", b.allocator(byte), 0, 1},
        {"new BIT_VECTOR(0 to S)", dynamicBits, 0, 0},
        {"BITS(1)", b.indexed(bits, {b.intLit(1)}), 0, 1},
        {"BITS(S)", b.indexed(bits, {sig}), 0, 0},
        {"BITS(0 to 1)", b.slice(bits, b.to(0, 1)), 0, 1},
        {"BITS(0 to S)", b.slice(bits, b.to(b.intLit(0), sig)), 0, 0},
        {"CR.F, CR := an aggregate", b.selected(cr, field), 0, 1},
        {"a string literal", b.lit("\"ab\"", s.string), 1, 1},
    });
}

TEST_F(Static, AttributeNames) {
    Basic *width = generic("WIDTH");
    Basic *byte = b.subtype("BYTE", s.bit_vector, {b.downto(7, 0)});
    // WIDE is bounded by the generic, so SW'LENGTH is expected static only globally, while
    // SB'LENGTH over 7 downto 0 is 1, 1.
    Basic *wide = b.subtype("WIDE", s.bit_vector, {b.downto(width, b.intLit(0))});
    Basic *sb = b.signal("SB", byte);
    Basic *sw = b.signal("SW", wide);
    Basic *si = b.signal("SI", s.integer);
    Basic *user = b.unit().create_attribute(b.line, "MARK");
    ASSERT_TRUE(user->set_type(s.integer));
    // The attribute node on SI is linked to the MARK declaration only after it is created. Its row
    // expects 1, 1 even though the prefix is a signal.
    Basic *marked = b.attribute(si, attr_user);
    ASSERT_TRUE(marked->set_attribute(user));
    expectLevelRows(isStaticExpr, {
        {"SB'LENGTH, SB of a static subtype", b.attribute(sb, attr_length), 1, 1},
        {"SW'LENGTH, SW of a subtype bounded by a generic", b.attribute(sw, attr_length), 0, 1},
        {"SB'LEFT", b.attribute(sb, attr_left), 1, 1},
        {"INTEGER'HIGH", b.attribute(s.integer, attr_high), 1, 1},
        {"SB'EVENT", b.attribute(sb, attr_event), 0, 0},
        {"SB'LAST_VALUE", b.attribute(sb, attr_last_value), 0, 0},
        {"SB'PATH_NAME", b.attribute(sb, attr_path_name), 0, 0},
        {"SB'STABLE", b.attribute(sb, attr_stable), 0, 0},
        {"SI'MARK, a user attribute", marked, 1, 1},
        {"INTEGER'SUCC(3)", b.attribute(s.integer, attr_succ, b.intLit(3)), 1, 1},
        {"INTEGER'SUCC(SI)", b.attribute(s.integer, attr_succ, si), 0, 0},
        {"INTEGER'SUCC(WIDTH)", b.attribute(s.integer, attr_succ, width), 0, 1},
    });
}

TEST_F(Static, ExpressionMisuse) {
    // A null node gets the neutral 1 at both levels, like the non-expression nodes in the table
    // below.
    EXPECT_EQ(isStaticExpr(nullptr, 0), 1);
    EXPECT_EQ(isStaticExpr(nullptr, 1), 1);
    expectLevelRows(isStaticExpr, {
        {"a type node", s.integer, 1, 1},
        {"a range node", b.rangeNode(s.natural, nullptr), 1, 1},
        {"1 to 8", b.to(1, 8), 1, 1},
        {"a function", s.now, 1, 1},
    });
}

TEST_F(Static, Ranges) {
    Basic *width = generic("WIDTH");
    Basic *sig = b.signal("S", s.integer);
    Basic *idx = b.subtype("IDX", s.integer, {b.to(0, 7)});
    Basic *dyn = b.subtype("DYN", s.integer, {b.to(b.intLit(0), width)});
    Basic *byte = b.subtype("BYTE", s.bit_vector, {b.downto(7, 0)});
    // A range node with no type mark whose own range link points back to itself (set on the next
    // line). It must end with 1, 1 instead of looping.
    Basic *circle = b.rangeNode(nullptr, nullptr);
    ASSERT_TRUE(circle->set_range(circle));
    // The type mark counts as well as the bounds. DYN range 1 to 2 has literal bounds yet gets 0,
    // 1 because DYN is bounded by WIDTH.
    expectLevelRows(isStaticRange, {
        {"1 to 8", b.to(1, 8), 1, 1},
        {"8 downto WIDTH", b.downto(b.intLit(8), width), 0, 1},
        {"1 to S", b.to(b.intLit(1), sig), 0, 0},
        {"open range node of POSITIVE", b.rangeNode(s.positive, nullptr), 1, 1},
        {"open range node of a static subtype", b.rangeNode(idx, nullptr), 1, 1},
        {"open range node of a subtype bounded by a generic", b.rangeNode(dyn, nullptr), 0, 1},
        {"range node INTEGER range 1 to S", b.rangeNode(s.integer, b.to(b.intLit(1), sig)), 0, 0},
        {"range node without type mark, 1 to 8", b.rangeNode(nullptr, b.to(1, 8)), 1, 1},
        {"range node DYN range 1 to 2", b.rangeNode(dyn, b.to(1, 2)), 0, 1},
        {"IDX'RANGE", b.attribute(idx, attr_range), 1, 1},
        {"DYN'REVERSE_RANGE", b.attribute(dyn, attr_reverse_range), 0, 1},
        {"'RANGE of a signal of a static subtype", b.attribute(b.signal("SB", byte), attr_range), 1, 1},
        {"a range node linked to itself", circle, 1, 1},
        {"a type node (misuse)", s.integer, 1, 1},
        {"a literal (misuse)", b.intLit(3), 1, 1},
        {"null (misuse)", nullptr, 1, 1},
    });
}

TEST_F(Static, Types) {
    Basic *width = generic("WIDTH");
    Basic *dyn = b.subtype("DYN", s.integer, {b.to(b.intLit(0), width)});
    // PLAIN has no constraint of its own and is expected to give DYN's answer, 0, 1.
    Basic *plain = b.subtype("PLAIN", dyn);
    Basic *count = b.integerType("COUNT", b.to(b.intLit(0), width));
    Basic *file = b.unit().create_type(b.line, type_file, "FT");
    // File and incomplete types are made directly by the unit. The file type is expected 1, 1 and
    // the incomplete type 0, 0.
    Basic *incomplete = b.unit().create_type(b.line, type_incomplete, "CELL");
    Basic *staticRec = b.recordType("SREC", {{"A", s.integer}, {"B", s.string}});
    Basic *dynRec = b.recordType("DREC", {{"A", s.integer}, {"B", dyn}});
    // In the record element row, rear() picks field B, the one of subtype DYN, and it shares
    // DREC's 0, 1.
    expectLevelRows(isStaticType, {
        {"subtype 0 to 7", b.subtype("IDX", s.integer, {b.to(0, 7)}), 1, 1},
        {"subtype 0 to WIDTH", dyn, 0, 1},
        {"subtype without own constraint of DYN", plain, 0, 1},
        {"NATURAL", s.natural, 1, 1},
        {"BOOLEAN", s.boolean, 1, 1},
        {"access type", b.accessType("PTR", s.integer), 1, 1},
        {"file type", file, 1, 1},
        {"INTEGER", s.integer, 1, 1},
        {"REAL", s.real, 1, 1},
        {"TIME", s.time, 1, 1},
        {"integer type 0 to WIDTH", count, 0, 1},
        {"STRING", s.string, 1, 1},
        {"array indexed by DYN", b.arrayType("DA", {b.rangeNode(dyn, nullptr)}, s.bit), 0, 1},
        {"array of DYN", b.arrayType("DE", {b.rangeNode(s.natural, nullptr)}, dyn), 0, 1},
        {"record of static fields", staticRec, 1, 1},
        {"record with a field of DYN", dynRec, 0, 1},
        {"record element of DYN", dynRec->gen_fields().rear(), 0, 1},
        {"enumeration literal", s.true_, 0, 0},
        {"physical unit", s.ns, 0, 0},
        {"incomplete type", incomplete, 0, 0},
        {"a signal (misuse)", b.signal("S", s.integer), 1, 1},
        {"null (misuse)", nullptr, 1, 1},
    });
}

TEST_F(Static, Names) {
    Basic *width = generic("WIDTH");
    Basic *sig = b.signal("S", s.bit_vector);
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    Basic *field = rec->gen_fields().front();
    Basic *r = b.signal("R", rec);
    Basic *cell = b.accessType("CELL", rec);
    Basic *p = b.variable("P", cell);
    Basic *count = b.function("COUNT", {}, s.integer);
    // Unlike isStaticExpr, here a signal or variable is a static name, while a literal, a call and
    // every path through the access value P give 0, 0.
    expectLevelRows(isStaticName, {
        {"signal", sig, 1, 1},
        {"variable", b.variable("V", s.integer), 1, 1},
        {"alias of a signal", b.alias("AS", sig), 1, 1},
        {"R.F", b.selected(r, field), 1, 1},
        {"S(3)", b.indexed(sig, {b.intLit(3)}), 1, 1},
        {"S(WIDTH)", b.indexed(sig, {width}), 0, 1},
        {"S(I), I a signal", b.indexed(sig, {b.signal("I", s.integer)}), 0, 0},
        {"S(0 to 1)", b.slice(sig, b.to(0, 1)), 1, 1},
        {"S(0 to WIDTH)", b.slice(sig, b.to(b.intLit(0), width)), 0, 1},
        {"P, of an access type", p, 0, 0},
        {"P.all", b.selected(p, nullptr), 0, 0},
        {"P.F", b.selected(p, field), 0, 0},
        {"P.all(1)", b.indexed(b.selected(p, nullptr), {b.intLit(1)}), 0, 0},
        {"COUNT, a call", b.call(count, {}), 0, 0},
        {"a literal", b.intLit(1), 0, 0},
        {"S'STABLE", b.attribute(sig, attr_stable), 1, 1},
        {"S'EVENT", b.attribute(sig, attr_event), 0, 0},
        {"a type (misuse)", s.integer, 1, 1},
        {"null (misuse)", nullptr, 1, 1},
    });
    // The list overload is checked at both levels. An empty list gives 1. A list whose members are
    // all static names gives 1. One call anywhere in the list gives 0.
    for (int level : {0, 1}) {
        EXPECT_EQ(isStaticName(SLList<Basic *>(), level), 1);
        EXPECT_EQ(isStaticName(nodeList(sig, b.selected(r, field)), level), 1);
        EXPECT_EQ(isStaticName(nodeList(sig, b.call(count, {}), sig), level), 0);
    }
}

TEST_F(Static, Choices) {
    Basic *width = generic("WIDTH");
    Basic *sig = b.signal("S", s.integer);
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    // A record element is a static choice at both levels. A generic and a signal behave as they do
    // for isStaticExpr.
    expectLevelRows(isStaticChoice, {
        {"literal", b.intLit(1), 1, 1},
        {"generic", width, 0, 1},
        {"signal", sig, 0, 0},
        {"range node 1 to 3", b.rangeNode(nullptr, b.to(1, 3)), 1, 1},
        {"range node 1 to WIDTH", b.rangeNode(nullptr, b.to(b.intLit(1), width)), 0, 1},
        {"range node 1 to S", b.rangeNode(nullptr, b.to(b.intLit(1), sig)), 0, 0},
        {"record element", rec->gen_fields().front(), 1, 1},
        {"a type (misuse)", s.integer, 1, 1},
        {"null (misuse)", nullptr, 1, 1},
    });
    for (int level : {0, 1}) {
        // An empty choice list answers 1 at both levels, and so does a list of a literal and a
        // static range node.
        EXPECT_EQ(isStaticChoice(SLList<Basic *>(), level), 1);
        EXPECT_EQ(isStaticChoice(nodeList(b.intLit(1), b.rangeNode(nullptr, b.to(2, 3))), level), 1);
    }
    // A list takes the lowest answer of its members. The literal gives 1 and WIDTH gives 0 at
    // level 0, so the list is 0. At level 1 WIDTH gives 1, so the list is 1.
    EXPECT_EQ(isStaticChoice(nodeList(b.intLit(1), width), 0), 0);
    EXPECT_EQ(isStaticChoice(nodeList(b.intLit(1), width), 1), 1);
    // The signal fails even at level 1, so the list fails even when a static choice follows it.
    EXPECT_EQ(isStaticChoice(nodeList(sig, b.intLit(1)), 1), 0);
}

// A constant whose value leads back to itself (a damaged unit) ends with
// the neutral answer instead of recursing forever.
TEST_F(Static, CyclicConstantValue) {
    // C starts without a value, so that C + 1 can name it before the sum becomes C's value. The
    // result is the cycle C to C + 1 to C.
    Basic *c = bareConstant("C", s.integer, nullptr);
    Basic *next = b.binary(op_add, c, b.intLit(1), "integer");
    ASSERT_TRUE(c->set_expression(next));
    EXPECT_EQ(isStaticExpr(c, 0), 1);
    // The cycle is entered from both ends, from the constant at level 0 and from the sum at level
    // 1. Each must give the neutral 1.
    EXPECT_EQ(isStaticExpr(next, 1), 1);
}
