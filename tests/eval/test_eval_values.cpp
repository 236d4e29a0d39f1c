// Static values: operator folding, literals, enumeration literals, physical
// units, copying folders, indexed and slice names, the value cache, misuse
// reports, and the guards against cyclic links and unbounded work.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "eval_values_support.h"
#include "ir/globals.h"
#include "test_lib_support.h"

namespace {

using evaltest::Builder;
using namespace evaltest;
using evaltest::values;
using V = std::vector<double>;


// A BIT_VECTOR literal. The text carries its own quotes and any base prefix, e.g. "\"0101\"" or
// "X\"3\"".
Basic *bits(Builder &b, const char *text) { return b.lit(text, b.std().bit_vector); }
// The operator is named by the string "bit_vector", as opposed to passing an explicit function
// node as power does.
Basic *bitsOp(Builder &b, operator_kind k, const char *l, const char *r) {
    return b.binary(k, bits(b, l), bits(b, r), "bit_vector");
}
Basic *power(Builder &b, Basic *base, Basic *exponent, Basic *type) {
    // The "**" function is taken from the standard table for the base type and an INTEGER
    // exponent, even when the exponent node passed in is a real literal.
    return b.binary(op_pow, base, exponent, b.std().op(op_pow, type, b.std().integer));
}

// A constant of subtype bit_vector(l to/downto r) holding `text`.
Basic *bitConstant(Builder &b, const char *name, long long l, long long r, bool ascending,
                   const char *text) {
    // The ascending flag picks the index direction. That direction decides which end of the text
    // is the first value, as the indexing cases below rely on.
    Basic *range = ascending ? b.to(l, r) : b.downto(l, r);
    Basic *sub = b.subtype((std::string(name) + "_t").c_str(), b.std().bit_vector,
                           {b.rangeNode(b.std().natural, range)});
    return b.constant(name, sub, bits(b, text));
}

// The integer operators fold to doubles: 7 / 2 gives 3.5 and 7 / 0 gives infinity. rem takes the
// sign of the left operand (7 rem -2 = 1), while mod takes the sign of the right (7 mod -2 = -1,
// -6 mod 4 = 2). Relational operators give 1 or 0.
TEST(StaticValues, FoldsIntegerAndRealOperators) {
    // 2 ** -1 gives 1 because a negative exponent makes no multiplication steps. For 1.5 ** 2.9
    // the exponent is truncated to 2, giving 2.25. Each row reads: label, node maker, whether it
    // must fold, expected values.
    checkCases({
        {"2 + 3", [](Builder &b) { return intOp(b, op_add, 2, 3); }, true, {5}},
        {"10 - 4", [](Builder &b) { return intOp(b, op_sub, 10, 4); }, true, {6}},
        {"6 * 7", [](Builder &b) { return intOp(b, op_mul, 6, 7); }, true, {42}},
        {"7 / 2 in floating point", [](Builder &b) { return intOp(b, op_div, 7, 2); }, true, {3.5}},
        {"7 / 0 follows floating point",
         [](Builder &b) { return intOp(b, op_div, 7, 0); }, true, {std::numeric_limits<double>::infinity()}},
        {"7 rem -2", [](Builder &b) { return intOp(b, op_rem, 7, -2); }, true, {1}},
        {"-7 rem 2", [](Builder &b) { return intOp(b, op_rem, -7, 2); }, true, {-1}},
        {"7 mod -2", [](Builder &b) { return intOp(b, op_mod, 7, -2); }, true, {-1}},
        {"-7 mod 2", [](Builder &b) { return intOp(b, op_mod, -7, 2); }, true, {1}},
        {"-7 mod -2", [](Builder &b) { return intOp(b, op_mod, -7, -2); }, true, {-1}},
        {"6 mod 3", [](Builder &b) { return intOp(b, op_mod, 6, 3); }, true, {0}},
        {"-6 mod 4", [](Builder &b) { return intOp(b, op_mod, -6, 4); }, true, {2}},
        {"2 ** 10", [](Builder &b) { return intOp(b, op_pow, 2, 10); }, true, {1024}},
        {"3 ** 5", [](Builder &b) { return intOp(b, op_pow, 3, 5); }, true, {243}},
        {"2 ** 0", [](Builder &b) { return intOp(b, op_pow, 2, 0); }, true, {1}},
        {"2 ** -1", [](Builder &b) { return intOp(b, op_pow, 2, -1); }, true, {1}},
        {"-2 ** 3", [](Builder &b) { return intOp(b, op_pow, -2, 3); }, true, {-8}},
        {"2.0 ** 3", [](Builder &b) { return power(b, b.realLit("2.0"), b.intLit(3), b.std().real); },
         true, {8}},
        {"1.5 ** 2.9 truncates the exponent",
         [](Builder &b) { return power(b, b.realLit("1.5"), b.realLit("2.9"), b.std().real); }, true,
         {2.25}},
        {"abs -3", [](Builder &b) { return unaryOn(b, op_abs, b.intLit(-3), b.std().integer); }, true,
         {3}},
        {"abs 4", [](Builder &b) { return unaryOn(b, op_abs, b.intLit(4), b.std().integer); }, true,
         {4}},
        {"+5", [](Builder &b) { return unaryOn(b, op_plus, b.intLit(5), b.std().integer); }, true, {5}},
        {"-(-5)", [](Builder &b) { return unaryOn(b, op_minus, b.intLit(-5), b.std().integer); }, true,
         {5}},
        {"2.5 * 2.0", [](Builder &b) { return realOp(b, op_mul, "2.5", "2.0"); }, true, {5}},
        {"1.5 + 0.25", [](Builder &b) { return realOp(b, op_add, "1.5", "0.25"); }, true, {1.75}},
        {"3 < 5", [](Builder &b) { return intOp(b, op_lt, 3, 5); }, true, {1}},
        {"5 <= 5", [](Builder &b) { return intOp(b, op_le, 5, 5); }, true, {1}},
        {"3 > 5", [](Builder &b) { return intOp(b, op_gt, 3, 5); }, true, {0}},
        {"3 >= 5", [](Builder &b) { return intOp(b, op_ge, 3, 5); }, true, {0}},
        {"3 = 3", [](Builder &b) { return intOp(b, op_eq, 3, 3); }, true, {1}},
        {"3 /= 3", [](Builder &b) { return intOp(b, op_ne, 3, 3); }, true, {0}},
    });
}

TEST(StaticValues, FoldsArraysElementByElement) {
    // Logical operators pair the elements by position, so "0101" and "0011" gives 0001. X"3"
    // expands to 0011 and folds like its binary form. A relational operator gives one truth value
    // per element pair. Unequal lengths, an empty + and sll are left unfolded.
    checkCases({
        {"0101 and 0011", [](Builder &b) { return bitsOp(b, op_and, "\"0101\"", "\"0011\""); }, true,
         {0, 0, 0, 1}},
        {"0101 or 0011", [](Builder &b) { return bitsOp(b, op_or, "\"0101\"", "\"0011\""); }, true,
         {0, 1, 1, 1}},
        {"0101 nand 0011", [](Builder &b) { return bitsOp(b, op_nand, "\"0101\"", "\"0011\""); }, true,
         {1, 1, 1, 0}},
        {"0101 nor 0011", [](Builder &b) { return bitsOp(b, op_nor, "\"0101\"", "\"0011\""); }, true,
         {1, 0, 0, 0}},
        {"0101 xor 0011", [](Builder &b) { return bitsOp(b, op_xor, "\"0101\"", "\"0011\""); }, true,
         {0, 1, 1, 0}},
        {"0101 xnor 0011", [](Builder &b) { return bitsOp(b, op_xnor, "\"0101\"", "\"0011\""); }, true,
         {1, 0, 0, 1}},
        {"B\"0101\" and X\"3\"", [](Builder &b) { return bitsOp(b, op_and, "B\"0101\"", "X\"3\""); },
         true, {0, 0, 0, 1}},
        {"01 = 00 gives one truth value per element",
         [](Builder &b) { return bitsOp(b, op_eq, "\"01\"", "\"00\""); }, true, {1, 0}},
        {"01 /= 00", [](Builder &b) { return bitsOp(b, op_ne, "\"01\"", "\"00\""); }, true, {0, 1}},
        {"10 < 11", [](Builder &b) { return bitsOp(b, op_lt, "\"10\"", "\"11\""); }, true, {0, 1}},
        {"01 & 011: & has no length rule",
         [](Builder &b) { return bitsOp(b, op_concat, "\"01\"", "\"011\""); }, true, {0, 1, 0, 1, 1}},
        {"01 & '1'",
         [](Builder &b) {
             const auto &s = b.std();
             // "&" of an array and a single BIT uses the (BIT_VECTOR, BIT) operator. The bit is
             // appended after the array's values.
             return b.binary(op_concat, bits(b, "\"01\""), bit1(b), s.op(op_concat, s.bit_vector, s.bit));
         },
         true, {0, 1, 1}},
        {"\"\" & \"\" is static and empty",
         [](Builder &b) { return bitsOp(b, op_concat, "\"\"", "\"\""); }, true, {}},
        {"not 01", [](Builder &b) { return unaryOn(b, op_not, bits(b, "\"01\""), b.std().bit_vector); },
         true, {1, 0}},
        {"not TRUE", [](Builder &b) { return unaryOn(b, op_not, b.std().true_, b.std().boolean); },
         true, {0}},
        {"01 and 011: lengths differ", [](Builder &b) { return bitsOp(b, op_and, "\"01\"", "\"011\""); },
         false, {}},
        {"(empty) + (empty): no first value",
         [](Builder &b) {
             const auto &s = b.std();
             // The integer "+" is applied to two empty arrays. With no first element there is
             // nothing to add, so the result is not static.
             return b.binary(op_add, bits(b, "\"\""), bits(b, "\"\""), s.op(op_add, s.integer, s.integer));
         },
         false, {}},
        {"0101 sll 1 is never folded",
         [](Builder &b) { return b.binary(op_sll, bits(b, "\"0101\""), b.intLit(1), "bit_vector"); },
         false, {}},
    });
}

TEST(StaticValues, FoldsLiterals) {
    // A string element folds to its position in the element type. In CHARACTER, "aZ0" gives 97,
    // 90, 48, and a doubled quote stands for one quote (34). X"A" expands to four bits 1010 and
    // O"5" to three bits 101. An untyped string or a null literal does not fold.
    checkCases({
        {"integer 5", [](Builder &b) { return b.intLit(5); }, true, {5}},
        {"real 2.5", [](Builder &b) { return b.realLit("2.5"); }, true, {2.5}},
        {"based 16#FF#", [](Builder &b) { return b.lit("16#FF#", b.std().integer); }, true, {255}},
        {"string \"aZ0\" in CHARACTER",
         [](Builder &b) { return b.lit("\"aZ0\"", b.std().string); }, true, {97, 90, 48}},
        {"string with a doubled quote",
         [](Builder &b) { return b.lit("\"a\"\"b\"", b.std().string); }, true, {97, 34, 98}},
        {"empty string: static, no values", [](Builder &b) { return b.lit("\"\"", b.std().string); },
         true, {}},
        {"bit string X\"A\"", [](Builder &b) { return bits(b, "X\"A\""); }, true, {1, 0, 1, 0}},
        {"bit string O\"5\"", [](Builder &b) { return bits(b, "O\"5\""); }, true, {1, 0, 1}},
        {"a character that is no literal of BIT", [](Builder &b) { return bits(b, "\"012\""); }, false,
         {}},
        {"string of an untyped literal", [](Builder &b) { return b.lit("\"ab\""); }, false, {}},
        {"null literal",
         [](Builder &b) { return b.unit().create_stored_literal(b.line, lit_null, "null", 0, nullptr); },
         false, {}},
        {"string typed by a subtype of STRING",
         [](Builder &b) {
             // A subtype of STRING with index 1 to 3. The literal folds through the subtype to
             // CHARACTER positions.
             Basic *s = b.subtype("s3", b.std().string, {b.rangeNode(b.std().positive, b.to(1, 3))});
             return b.lit("\"xyz\"", s);
         },
         true, {120, 121, 122}},
        {"string over a user enumeration",
         [](Builder &b) {
             // The positions follow the declaration order 'a', 'b', 'c', 'A'. "cabA" therefore
             // folds to 2, 0, 1, 3.
             Basic *e = b.enumType("abc", {"'a'", "'b'", "'c'", "'A'"});
             Basic *arr = b.arrayType("abc_vec", {b.rangeNode(b.std().natural, nullptr)}, e);
             return b.lit("\"cabA\"", arr);
         },
         true, {2, 0, 1, 3}},
        {"letter case of a character literal counts",
         [](Builder &b) {
             // Only 'a' and 'b' are declared here. The 'B' in "aB" matches neither, so the literal
             // is not static.
             Basic *e = b.enumType("lower", {"'a'", "'b'"});
             Basic *arr = b.arrayType("lower_vec", {b.rangeNode(b.std().natural, nullptr)}, e);
             return b.lit("\"aB\"", arr);
         },
         false, {}},
    });
}

// Folding one literal numbers every literal of its type by position. Asking again, or asking
// another literal of the same type, must not append a second value, which values() would show as a
// longer list.
TEST(StaticValues, NumbersEveryEnumerationLiteralOnce) {
    const auto &s = evaltest::standard();
    ASSERT_EQ(getExprValue(s.true_), s.true_);
    EXPECT_EQ(values(s.false_), V{0});
    EXPECT_EQ(values(s.true_), V{1});
    ASSERT_EQ(getExprValue(s.false_), s.false_);
    EXPECT_EQ(values(s.false_), V{0}) << "asking another literal must not number the type again";

    Builder b;
    Basic *color = b.enumType("color", {"red", "green", "blue"});
    // The last literal is asked first. red and green still get 0 and 1, which shows the whole type
    // is numbered in one pass.
    const SLList<Basic *> literals = color->gen_elements();
    ASSERT_EQ(getExprValue(literals.rear()), literals.rear());
    double position = 0;
    for (Basic *literal : literals)
        EXPECT_EQ(values(literal), V{position++});
    // A type node is not an expression: both folders answer null and leave the type without
    // values.
    EXPECT_EQ(getExprValue(color), nullptr) << "a type is no expression";
    EXPECT_EQ(getExprTypeValue(color), nullptr);
    EXPECT_TRUE(values(color).empty());

    ASSERT_NE(getExprValue(s.chr('A')), nullptr);
    EXPECT_EQ(values(s.chr('A')), V{65});
    ASSERT_NE(getExprValue(bit1(b)), nullptr);
    EXPECT_EQ(values(bit1(b)), V{1});
}

// A physical type with primary unit fs, ps = 1000 fs and ns = 1000 ps.
struct Picotime {
    // Each unit's value counts the primary unit fs. ps = 1000 × fs = 1000 and ns = 1000 × ps =
    // 1,000,000.
    Basic *type, *fs, *ps, *ns;
    explicit Picotime(Builder &b) {
        Design &d = b.unit();
        type = d.create_type(b.line, type_physical, "picotime");
        fs = d.create_type(b.line, type_unit, "fs");
        ps = d.create_type(b.line, type_unit, "ps");
        ns = d.create_type(b.line, type_unit, "ns");
        for (Basic *u : {fs, ps, ns})
            type->add_units(u);
        // set_base_unit names the unit this one multiplies, and set_literal gives the multiplier.
        // Both are needed for the chain ns → ps → fs to fold.
        ps->set_base_unit(fs);
        ps->set_literal(b.intLit(1000));
        ns->set_base_unit(ps);
        ns->set_literal(b.intLit(1000));
    }
};

TEST(StaticValues, FoldsPhysicalUnitsAndLiterals) {
    Builder b;
    Picotime t(b);
    ASSERT_EQ(getExprValue(t.ns), t.ns);
    EXPECT_EQ(values(t.ns), V{1000000});
    EXPECT_EQ(values(t.ps), V{1000});
    EXPECT_EQ(values(t.fs), V{1});
    // A physical literal folds to its count times the unit's value: 2 × 1,000,000 = 2,000,000.
    Basic *twoNs = b.physical(b.intLit(2), t.ns);
    ASSERT_EQ(getExprValue(twoNs), twoNs);
    EXPECT_EQ(values(twoNs), V{2000000});

    const auto &s = b.std();
    // The standard TIME units fold in the same scale. 0.5 ns gives 500,000, and 2 ns + 3 ps gives
    // 2,000,000 + 3,000 = 2,003,000.
    ASSERT_NE(getExprValue(s.ns), nullptr);
    EXPECT_EQ(values(s.ns), V{1000000});
    Basic *half = b.physical(b.realLit("0.5"), s.ns);
    ASSERT_NE(getExprValue(half), nullptr);
    EXPECT_EQ(values(half), V{500000});
    Basic *sum = b.binary(op_add, b.physical(b.intLit(2), s.ns), b.physical(b.intLit(3), s.ps), "time");
    ASSERT_NE(getExprValue(sum), nullptr);
    EXPECT_EQ(values(sum), V{2003000});

    // A unit whose multiplier is not static is not static, nor what uses it.
    Basic *us = b.unit().create_type(b.line, type_unit, "us");
    t.type->add_units(us);
    // us multiplies ns by a signal. Its multiplier is not static, so neither us nor 1 us gets a
    // value.
    us->set_base_unit(t.ns);
    us->set_literal(b.signal("k", s.integer));
    EXPECT_EQ(getExprValue(b.physical(b.intLit(1), us)), nullptr);
    EXPECT_TRUE(values(us).empty());
}

TEST(StaticValues, CopiesConstantsAliasesQualifiedAndConversions) {
    // A constant, generic or alias takes the values of what it names. A null or non-static source
    // leaves it unfolded. integer(2.7) keeps 2.7, so the conversion does not round. Aggregates
    // list their values in the order written, named choices included. An others choice holds a
    // single value, and nested aggregates are flattened row by row.
    checkCases({
        {"constant := 2 + 3",
         [](Builder &b) { return b.constant("c", b.std().integer, intOp(b, op_add, 2, 3)); }, true, {5}},
        {"deferred constant", [](Builder &b) { return b.constant("d", b.std().integer, nullptr); },
         false, {}},
        {"constant := signal",
         [](Builder &b) { return b.constant("c", b.std().integer, b.signal("s", b.std().integer)); },
         false, {}},
        {"generic with a default",
         [](Builder &b) { return b.constant("g", b.std().integer, b.intLit(8), {}, mode_in); }, true,
         {8}},
        {"alias of a constant",
         [](Builder &b) { return b.alias("a", b.constant("c", b.std().integer, b.intLit(4))); }, true,
         {4}},
        {"alias of an alias of a string constant",
         [](Builder &b) {
             Basic *c = b.constant("c", b.std().string, b.lit("\"hi\"", b.std().string));
             // The alias chain a2 → a1 → c is followed to the constant, giving the positions of
             // 'h' and 'i' (104, 105).
             return b.alias("a2", b.alias("a1", c));
         },
         true, {104, 105}},
        {"alias of a signal", [](Builder &b) { return b.alias("a", b.signal("s", b.std().bit)); }, false,
         {}},
        {"alias without an object", [](Builder &b) { return b.alias("a", nullptr); }, false, {}},
        {"bit_vector'(\"10\")", [](Builder &b) { return b.qualified(b.std().bit_vector, bits(b, "\"10\"")); },
         true, {1, 0}},
        {"qualified without operand", [](Builder &b) { return b.qualified(b.std().integer, nullptr); },
         false, {}},
        {"real(3)", [](Builder &b) { return b.conversion(b.std().real, b.intLit(3)); }, true, {3}},
        {"integer(2.7) keeps the fraction",
         [](Builder &b) { return b.conversion(b.std().integer, b.realLit("2.7")); }, true, {2.7}},
        {"conversion of a variable",
         [](Builder &b) { return b.conversion(b.std().integer, b.variable("v", b.std().integer)); },
         false, {}},
        {"aggregate ('1', '0', '1')",
         [](Builder &b) {
             const auto &s = b.std();
             return b.aggregate(s.bit_vector, {bit1(b), bit0(b), bit1(b)});
         },
         true, {1, 0, 1}},
        {"named aggregate lists values in the order written",
         [](Builder &b) {
             const auto &s = b.std();
             // Choice 1 => '0' is written before choice 0 => '1'. The values come out as {0, 1},
             // in written order rather than index order.
             return b.aggregate(s.bit_vector, {b.choice({b.intLit(1)}, bit0(b)), b.choice({b.intLit(0)}, bit1(b))});
         },
         true, {0, 1}},
        {"others => '0' holds one value",
         [](Builder &b) { return b.aggregate(b.std().bit_vector, {b.choice({}, bit0(b))}); }, true,
         {0}},
        {"nested aggregate lists rows in order",
         [](Builder &b) {
             // Both inner and outer aggregates have no type. The inner rows are concatenated: {1,
             // 2} then {3, 4}.
             return b.aggregate(nullptr, {b.aggregate(nullptr, {b.intLit(1), b.intLit(2)}),
                                          b.aggregate(nullptr, {b.intLit(3), b.intLit(4)})});
         },
         true, {1, 2, 3, 4}},
        {"aggregate with a signal element",
         [](Builder &b) { return b.aggregate(nullptr, {b.intLit(1), b.signal("s", b.std().integer)}); },
         false, {}},
        {"choice without expression",
         [](Builder &b) { return b.aggregate(nullptr, {b.choice({b.intLit(1)}, nullptr)}); }, false, {}},
    });
}

TEST(StaticValues, FoldsIndexedNamesAndSlices) {
    // In bitConstant, an index maps to a position counted from the left bound. For 7 downto 0 the
    // position is 7 - i, so in "10110010" s(7) is '1' and s(6) is '0'. For 0 to 7 it is i - 0. A
    // slice may run past the right bound and keeps the part inside, but starting left of the
    // prefix is not static.
    checkCases({
        {"s(7) of bit_vector(7 downto 0) is the first value",
         [](Builder &b) { return b.indexed(bitConstant(b, "s", 7, 0, false, "\"10110010\""), {b.intLit(7)}); },
         true, {1}},
        {"s(0) is the last value",
         [](Builder &b) { return b.indexed(bitConstant(b, "s", 7, 0, false, "\"10110010\""), {b.intLit(0)}); },
         true, {0}},
        {"s(6)",
         [](Builder &b) { return b.indexed(bitConstant(b, "s", 7, 0, false, "\"10110010\""), {b.intLit(6)}); },
         true, {0}},
        {"s(8) lies outside",
         [](Builder &b) { return b.indexed(bitConstant(b, "s", 7, 0, false, "\"10110010\""), {b.intLit(8)}); },
         false, {}},
        {"a(2) of (0 to 7)",
         [](Builder &b) { return b.indexed(bitConstant(b, "a", 0, 7, true, "\"00100000\""), {b.intLit(2)}); },
         true, {1}},
        {"a(-1) lies outside",
         [](Builder &b) { return b.indexed(bitConstant(b, "a", 0, 7, true, "\"00100000\""), {b.intLit(-1)}); },
         false, {}},
        {"two indexes on one dimension",
         [](Builder &b) {
             // Two indexes on a one-dimensional constant do not match its dimension count, so the
             // name is not folded.
             return b.indexed(bitConstant(b, "a", 0, 7, true, "\"00100000\""), {b.intLit(1), b.intLit(2)});
         },
         false, {}},
        {"index of a signal",
         [](Builder &b) {
             // The prefix is a signal, so it has no static value to index.
             return b.indexed(b.signal("s", b.std().bit_vector, {b.rangeNode(b.std().natural, b.to(0, 3))}),
                              {b.intLit(1)});
         },
         false, {}},
        {"others aggregate indexed as two elements",
         [](Builder &b) {
             // The others aggregate keeps one value, but the subtype has two elements. Indexing
             // that constant is therefore not folded.
             Basic *sub = b.subtype("two", b.std().bit_vector, {b.rangeNode(b.std().natural, b.to(0, 1))});
             Basic *c = b.constant("c", sub, b.aggregate(sub, {b.choice({}, bit0(b))}));
             return b.indexed(c, {b.intLit(0)});
         },
         false, {}},
        {"s(5 downto 2) of (7 downto 0)",
         [](Builder &b) { return b.slice(bitConstant(b, "s", 7, 0, false, "\"10110010\""), b.downto(5, 2)); },
         true, {1, 1, 0, 0}},
        {"a(2 to 5) of (0 to 7)",
         [](Builder &b) { return b.slice(bitConstant(b, "a", 0, 7, true, "\"00101100\""), b.to(2, 5)); },
         true, {1, 0, 1, 1}},
        {"b(1 to 3) of (2 to 9) starts left of the prefix",
         [](Builder &b) { return b.slice(bitConstant(b, "b", 2, 9, true, "\"00000011\""), b.to(1, 3)); },
         false, {}},
        {"b(8 to 12) of (2 to 9) keeps what lies inside",
         [](Builder &b) { return b.slice(bitConstant(b, "b", 2, 9, true, "\"00000001\""), b.to(8, 12)); },
         true, {0, 1}},
        {"null slice a(3 to 2)",
         [](Builder &b) { return b.slice(bitConstant(b, "a", 0, 7, true, "\"00101100\""), b.to(3, 2)); },
         true, {}},
        {"prefix length does not match its range",
         [](Builder &b) { return b.slice(bitConstant(b, "a", 0, 7, true, "\"0010\""), b.to(0, 1)); },
         false, {}},
        {"slice of a string literal constant of a subtype of STRING",
         [](Builder &b) {
             // The constant has subtype s5, 1 to 5, holding "hello". Positions 2 to 3 give 'e' and
             // 'l' (101, 108).
             Basic *sub = b.subtype("s5", b.std().string, {b.rangeNode(b.std().positive, b.to(1, 5))});
             Basic *c = b.constant("c", sub, b.lit("\"hello\"", sub));
             return b.slice(c, b.to(2, 3));
         },
         true, {101, 108}},
    });
}

TEST(StaticValues, FoldsTwoDimensionalIndexesRowByRow) {
    Builder b;
    const auto &s = b.std();
    // A 2 × 3 matrix whose aggregate is stored row by row. m(1, 0) is at position 1 × 3 + 0 = 3,
    // giving 4, and m(1, 2) at position 5, giving 6.
    Basic *matrix = b.arrayType("matrix", {b.rangeNode(s.natural, b.to(0, 1)), b.rangeNode(s.natural, b.to(0, 2))},
                                s.integer);
    Basic *value = b.aggregate(matrix, {b.aggregate(nullptr, {b.intLit(1), b.intLit(2), b.intLit(3)}),
                                        b.aggregate(nullptr, {b.intLit(4), b.intLit(5), b.intLit(6)})});
    Basic *m = b.constant("m", matrix, value);
    Basic *element = b.indexed(m, {b.intLit(1), b.intLit(0)});
    ASSERT_EQ(getExprValue(element), element);
    EXPECT_EQ(values(element), V{4});
    Basic *last = b.indexed(m, {b.intLit(1), b.intLit(2)});
    ASSERT_NE(getExprValue(last), nullptr);
    EXPECT_EQ(values(last), V{6});
    // Index 3 lies outside the second range, 0 to 2, so the element is not folded.
    EXPECT_EQ(getExprValue(b.indexed(m, {b.intLit(0), b.intLit(3)})), nullptr);
    EXPECT_EQ(getExprValue(b.indexed(m, {b.intLit(1)})), nullptr) << "one index on two dimensions";
}

TEST(StaticValues, FoldsOnlyImplicitOperators) {
    Builder b;
    const auto &s = b.std();
    // A function declared by the builder has a line number above 0. An operator bound to it is
    // treated as user-defined and is not folded.
    Basic *declared = b.function("\"+\"", {s.integer, s.integer}, s.integer);
    ASSERT_GT(declared->get_line_number(), 0);
    Basic *user = b.binary(op_add, b.intLit(2), b.intLit(3), declared);
    EXPECT_EQ(getExprValue(user), nullptr);
    EXPECT_TRUE(values(user).empty());

    b.line = 1;
    Basic *lineOne = b.binary(op_add, b.intLit(2), b.intLit(3), b.function("\"+\"", {s.integer, s.integer}, s.integer));
    EXPECT_EQ(getExprValue(lineOne), nullptr);
    b.line = 0;
    Basic *lineZero = b.binary(op_add, b.intLit(2), b.intLit(3), b.function("\"+\"", {s.integer, s.integer}, s.integer));
    EXPECT_EQ(getExprValue(lineZero), lineZero);
    EXPECT_EQ(values(lineZero), V{5});
    b.line = 10;

    Basic *implicit = b.binary(op_add, b.intLit(2), b.intLit(3), "integer");
    // The operator found by type name has a negative line number. It is implicit and folds to 5.
    ASSERT_LT(implicit->get_function()->get_line_number(), 0);
    EXPECT_EQ(getExprValue(implicit), implicit);
    // An operator node with no function node cannot be classed as implicit or declared, so it is
    // not folded.
    EXPECT_EQ(getExprValue(b.binary(op_add, b.intLit(2), b.intLit(3), static_cast<Basic *>(nullptr))),
              nullptr)
        << "an operator without its function";
}

TEST(StaticValues, LeavesCallsAllocatorsSelectedNamesAndObjectsUnfolded) {
    // Each of these nodes is either dynamic or an unsupported kind: a call, an allocator, a
    // selected name, a signal or a variable. An operator with one such operand is not folded
    // either.
    checkCases({
        {"function call",
         [](Builder &b) { return b.call(b.function("f", {b.std().integer}, b.std().integer), {b.intLit(1)}); },
         false, {}},
        {"allocator", [](Builder &b) { return b.allocator(b.std().integer, b.intLit(1)); }, false, {}},
        {"selected name",
         [](Builder &b) {
             Basic *r = b.recordType("rec", {{"f", b.std().integer}});
             // The record constant has no expression. The selected name refers to the record's
             // first field.
             return b.selected(b.constant("c", r, nullptr), r->gen_fields().front());
         },
         false, {}},
        {"signal", [](Builder &b) { return b.signal("s", b.std().integer); }, false, {}},
        {"variable", [](Builder &b) { return b.variable("v", b.std().integer); }, false, {}},
        {"operand that is a function call",
         [](Builder &b) {
             Basic *f = b.function("f", {}, b.std().integer);
             return b.binary(op_add, b.call(f, {}), b.intLit(1), "integer");
         },
         false, {}},
    });
}

TEST(StaticValues, CachesTheValueInTheNode) {
    Builder b;
    // Folding c also stores the value in sum, its expression. Each node keeps exactly one value
    // however often it is asked.
    Basic *sum = b.binary(op_add, b.intLit(2), b.intLit(3), "integer");
    Basic *c = b.constant("c", b.std().integer, sum);
    ASSERT_EQ(getExprValue(c), c);
    ASSERT_EQ(getExprValue(c), c);
    EXPECT_EQ(values(c), V{5});
    EXPECT_EQ(values(sum), V{5});
    // Every folder, asked directly again, keeps exactly one value.
    ASSERT_EQ(getConstantValue(c), c);
    EXPECT_EQ(values(c), V{5});
    Basic *lit = b.lit("\"01\"", b.std().bit_vector);
    ASSERT_EQ(getExprLiteralValue(lit), lit);
    ASSERT_EQ(getExprLiteralValue(lit), lit);
    EXPECT_EQ(values(lit), (V{0, 1}));
    Basic *q = b.qualified(b.std().integer, b.intLit(3));
    ASSERT_EQ(getQualifiedValue(q), q);
    ASSERT_EQ(getQualifiedValue(q), q);
    EXPECT_EQ(values(q), V{3});
    Basic *agg = b.aggregate(nullptr, {b.intLit(1)});
    ASSERT_EQ(getAggregateValue(agg), agg);
    ASSERT_EQ(getAggregateValue(agg), agg);
    EXPECT_EQ(values(agg), V{1});

    // A failure leaves the list empty, so a later question evaluates again.
    Basic *deferred = b.constant("d", b.std().integer, nullptr);
    EXPECT_EQ(getExprValue(deferred), nullptr);
    deferred->set_expression(b.intLit(9));
    EXPECT_EQ(getExprValue(deferred), deferred);
    EXPECT_EQ(values(deferred), V{9});
}

// The first value of a literal asked first by getFirstExprValue is kept in
// the node as evaluation keeps it: once, whichever question comes next.
TEST(StaticValues, FirstValueOfALiteralIsKeptOnce) {
    Builder b;
    struct {
        const char *text;
        Basic *type;
        V expected;
    } cases[] = {
        {"5", b.std().integer, V{5}},
        {"2.5", b.std().real, V{2.5}},
        {"\"01\"", b.std().bit_vector, V{0, 1}},
    };
    // getFirstExprValue returns true and writes the first value into first. Calling it twice and
    // then calling getExprValue must still leave the full value list exactly once, e.g. {0, 1} for
    // "01".
    for (const auto &c : cases) {
        Basic *lit = b.lit(c.text, c.type);
        double first = -1;
        ASSERT_TRUE(getFirstExprValue(lit, first)) << c.text;
        EXPECT_EQ(first, c.expected.front()) << c.text;
        ASSERT_TRUE(getFirstExprValue(lit, first)) << c.text;
        EXPECT_EQ(first, c.expected.front()) << c.text;
        EXPECT_EQ(getExprValue(lit), lit) << c.text;
        EXPECT_EQ(values(lit), c.expected) << c.text;
    }
}

TEST(StaticValues, MisuseIsSilentAndUncounted) {
    using Folder = Basic *(*)(Basic *);
    // Every single-argument folder is listed by name, so SCOPED_TRACE can tell which one failed.
    const std::pair<const char *, Folder> folders[] = {
        {"getExprValue", getExprValue},
        {"getExprLiteralValue", getExprLiteralValue},
        {"getExprTypeValue", getExprTypeValue},
        {"getAggregateValue", getAggregateValue},
        {"getQualifiedValue", getQualifiedValue},
        {"getTypeConversionValue", getTypeConversionValue},
        {"getPhysicalLiteralValue", getPhysicalLiteralValue},
        {"getIndexedNameValue", getIndexedNameValue},
        {"getSliceNameValue", getSliceNameValue},
        {"getConstantValue", getConstantValue},
        {"getAliasValue", getAliasValue},
        {"getAttributeValue", getAttributeValue},
        {"getAttributeArrayBoundValue", getAttributeArrayBoundValue},
        {"getAttributeLengthValue", getAttributeLengthValue},
        {"getAttributeUserValue", getAttributeUserValue},
    };
    Builder b;
    // reports collects the diagnostic text printed during the test. It and errCtl.count must stay
    // empty and zero.
    libtest::Reports reports;
    // A node of the wrong kind for every folder: a range (no expression,
    // no literal, no type, no operator of a folded kind, no object).
    Basic *wrong = b.to(0, 1);
    for (const auto &f : folders) {
        SCOPED_TRACE(f.first);
        EXPECT_EQ(f.second(nullptr), nullptr);
        EXPECT_EQ(f.second(wrong), nullptr);
    }
    // getAttributeBoundValue takes an attribute and a type. A null in either argument answers
    // null.
    EXPECT_EQ(getAttributeBoundValue(nullptr, b.std().boolean), nullptr);
    EXPECT_EQ(getAttributeBoundValue(b.attribute(b.std().boolean, attr_left), nullptr), nullptr);
    EXPECT_EQ(getExprValue(b.std().boolean), nullptr) << "a type mark is no expression";
    // A 'RANGE attribute names a range, not a value, so it does not fold either.
    EXPECT_EQ(getExprValue(b.attribute(b.std().bit_vector, attr_range)), nullptr);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
    EXPECT_TRUE(values(wrong).empty());
}

// Links that loop back: every answer is null and nothing is appended.
TEST(StaticValues, CyclicLinksAnswerNotStatic) {
    Builder b;
    const auto &s = b.std();
    Basic *c1 = b.constant("c1", s.integer, nullptr);
    // c1 := c2 + 1 and c2 := c1 form a loop. Both folds must stop and answer null rather than
    // recurse without end.
    Basic *c2 = b.constant("c2", s.integer, c1);
    c1->set_expression(b.binary(op_add, c2, b.intLit(1), "integer"));
    EXPECT_EQ(getExprValue(c1), nullptr);
    EXPECT_EQ(getExprValue(c2), nullptr);
    EXPECT_TRUE(values(c1).empty());

    Basic *a1 = b.alias("a1", nullptr);
    Basic *a2 = b.alias("a2", a1);
    // a1 and a2 name each other, and self names itself. Alias resolution must detect the loop.
    a1->set_aliased_object(a2);
    EXPECT_EQ(getExprValue(a1), nullptr);

    Basic *self = b.alias("self", nullptr);
    self->set_aliased_object(self);
    EXPECT_EQ(getAliasValue(self), nullptr);

    Picotime t(b);
    // fs now bases itself on ns, closing the loop fs → ns → ps → fs. Neither the unit nor 2 ps can
    // fold.
    t.fs->set_base_unit(t.ns);
    t.fs->set_literal(b.intLit(1));
    EXPECT_EQ(getExprValue(t.ns), nullptr);
    EXPECT_EQ(getExprValue(b.physical(b.intLit(2), t.ps)), nullptr);

    Basic *outer = b.aggregate(nullptr, {b.intLit(1)});
    Basic *inner = b.aggregate(nullptr, {outer});
    // outer contains inner, which contains outer. The aggregate fold must stop and store no
    // values.
    outer->add_elements(inner);
    EXPECT_EQ(getExprValue(outer), nullptr);
    EXPECT_TRUE(values(outer).empty());

    // The guard is released after each question: an unrelated fold still works.
    Basic *fine = b.binary(op_add, b.intLit(1), b.intLit(1), "integer");
    EXPECT_EQ(getExprValue(fine), fine);
    EXPECT_EQ(getExprValue(b.alias("ok", b.constant("k", s.integer, fine))) != nullptr, true);
}

TEST(StaticValues, DeepChainsFoldOrStopWithoutCrashing) {
    Builder b;
    const auto &s = b.std();
    // The "&" function for (BIT_VECTOR, BIT) is built once and shared by all 500 links. The chain
    // folds to 1 + 500 = 501 values.
    Basic *amp = s.op(op_concat, s.bit_vector, s.bit);
    Basic *chain = b.lit("\"1\"", s.bit_vector);
    for (int i = 0; i < 500; ++i)
        chain = b.binary(op_concat, chain, bit0(b), amp);
    ASSERT_EQ(getExprValue(chain), chain);
    EXPECT_EQ(values(chain).size(), 501u);

    Basic *deep = b.intLit(1);
    for (int i = 0; i < 20000; ++i)
        deep = b.unary(op_plus, deep, s.op(op_plus, nullptr, s.integer));
    EXPECT_EQ(getExprValue(deep), nullptr) << "deeper than the evaluator goes";
    Basic *after = b.binary(op_add, b.intLit(1), b.intLit(2), "integer");
    EXPECT_EQ(getExprValue(after), after);
}

// Exponents, remainders and truncations that must neither take unbounded
// time nor convert a value that does not fit an integer.
Basic *realNeg(Builder &b, const char *text) {
    return unaryOn(b, op_minus, b.realLit(text), b.std().real);
}
// The operator is the (INTEGER, INTEGER) one even when an operand is a real literal. This is how
// rem and mod get non-integral or too-large values.
Basic *integerOp(Builder &b, operator_kind k, Basic *l, Basic *r) {
    const auto &s = b.std();
    return b.binary(k, l, r, s.op(k, s.integer, s.integer));
}

// The whole table must finish within five seconds. Huge exponents, zero divisors, non-finite
// operands and values outside 64 bits must either fold without looping or be refused.
TEST(StaticValues, HugeAndNonFiniteOperandsStayBounded) {
    const auto inf = std::numeric_limits<double>::infinity();
    const auto start = std::chrono::steady_clock::now();
    // -1 ** (2**53 + 2) is even and gives 1, while -1 ** (2**52 + 1) is odd and gives -1. rem and
    // mod by 0, including 0.4 truncated to 0, are not static. The lowest 64-bit value rem or mod
    // -1 gives 0. 2**63 and 10**300 do not fit and are not folded.
    checkCases({
        {"1 ** 10**15 takes a few steps",
         [](Builder &b) { return power(b, b.intLit(1), b.realLit("1.0E15"), b.std().integer); }, true,
         {1}},
        {"2 ** 2147483647 overflows to infinity",
         [](Builder &b) { return intOp(b, op_pow, 2, 2147483647); }, true, {inf}},
        {"-1 ** (2**53 + 2)",
         [](Builder &b) {
             return power(b, b.intLit(-1), b.realLit("9007199254740994.0"), b.std().integer);
         },
         true, {1}},
        {"-1 ** (2**52 + 1)",
         [](Builder &b) {
             return power(b, b.intLit(-1), b.realLit("4503599627370497.0"), b.std().integer);
         },
         true, {-1}},
        {"0.5 ** 4000000000",
         [](Builder &b) { return power(b, b.realLit("0.5"), b.realLit("4.0E9"), b.std().real); }, true,
         {0}},
        {"2 ** -10**300: exponent out of range",
         [](Builder &b) { return power(b, b.intLit(2), realNeg(b, "1.0E300"), b.std().integer); },
         false, {}},
        {"2 ** 10**300: exponent out of range",
         [](Builder &b) { return power(b, b.intLit(2), b.realLit("1.0E300"), b.std().integer); },
         false, {}},
        {"2 ** (1.0/0.0)",
         [](Builder &b) {
             return power(b, b.intLit(2), realOp(b, op_div, "1.0", "0.0"), b.std().integer);
         },
         false, {}},
        {"5 mod 0", [](Builder &b) { return intOp(b, op_mod, 5, 0); }, false, {}},
        {"5 rem 0", [](Builder &b) { return intOp(b, op_rem, 5, 0); }, false, {}},
        {"5 rem 0.4 truncates to 0",
         [](Builder &b) { return integerOp(b, op_rem, b.intLit(5), b.realLit("0.4")); }, false, {}},
        {"10**300 mod 7",
         [](Builder &b) { return integerOp(b, op_mod, b.realLit("1.0E300"), b.intLit(7)); }, false,
         {}},
        {"(1.0/0.0) rem 3",
         [](Builder &b) {
             return integerOp(b, op_rem, realOp(b, op_div, "1.0", "0.0"), b.intLit(3));
         },
         false, {}},
        {"(0.0/0.0) mod 3",
         [](Builder &b) {
             return integerOp(b, op_mod, realOp(b, op_div, "0.0", "0.0"), b.intLit(3));
         },
         false, {}},
        {"lowest 64-bit rem -1",
         [](Builder &b) {
             return integerOp(b, op_rem, realNeg(b, "9223372036854775808.0"), b.intLit(-1));
         },
         true, {0}},
        {"lowest 64-bit mod -1",
         [](Builder &b) {
             return integerOp(b, op_mod, realNeg(b, "9223372036854775808.0"), b.intLit(-1));
         },
         true, {0}},
        {"2**63 mod 3 does not fit",
         [](Builder &b) {
             return integerOp(b, op_mod, b.realLit("9223372036854775808.0"), b.intLit(3));
         },
         false, {}},
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// "**" multiplies 1 by the base once per step of the exponent, so every
// result is that product to the last bit, also for bases not exact in binary
// and for powers beyond 2**53; a product that reached infinity or 0 keeps the
// sign the remaining steps give it.
double stepProduct(double base, long long n) {
    // Reference result: n multiplications of 1 by base in double arithmetic, with no reordering.
    // For n ≤ 0 the loop does not run and the result is 1.
    double product = 1;
    for (long long i = 0; i < n; ++i)
        product *= base;
    return product;
}

Basic *realPower(Builder &b, const char *base, long long n) {
    // The base is a real literal, and the exponent an integer literal that gives the step count.
    return power(b, b.realLit(base), b.intLit(n), b.std().real);
}

TEST(StaticValues, PowerIsTheProductTakenStepByStep) {
    // The checks are exact: each fold must equal stepProduct bit for bit. This covers bases like
    // 0.1 that binary cannot hold exactly, and powers such as 10 ** 25 beyond 2**53.
    checkCases({
        {"1.1 ** 5", [](Builder &b) { return realPower(b, "1.1", 5); }, true, {stepProduct(1.1, 5)}},
        {"1.7 ** 37", [](Builder &b) { return realPower(b, "1.7", 37); }, true, {stepProduct(1.7, 37)}},
        {"0.1 ** 7", [](Builder &b) { return realPower(b, "0.1", 7); }, true, {stepProduct(0.1, 7)}},
        {"1.3 ** 100", [](Builder &b) { return realPower(b, "1.3", 100); }, true,
         {stepProduct(1.3, 100)}},
        {"0.9 ** 1000", [](Builder &b) { return realPower(b, "0.9", 1000); }, true,
         {stepProduct(0.9, 1000)}},
        {"3 ** 36", [](Builder &b) { return intOp(b, op_pow, 3, 36); }, true, {stepProduct(3, 36)}},
        {"7 ** 21", [](Builder &b) { return intOp(b, op_pow, 7, 21); }, true, {stepProduct(7, 21)}},
        {"10 ** 25", [](Builder &b) { return intOp(b, op_pow, 10, 25); }, true, {stepProduct(10, 25)}},
    });
    struct Case {
        const char *what;
        const char *base;
        bool negative;
        long long n;
    } overflows[] = {
        {"(-2.0) ** 1025 overflows to minus infinity", "2.0", true, 1025},
        {"(-2.0) ** 1026 overflows to infinity", "2.0", true, 1026},
        {"(-0.5) ** 1101 underflows to minus zero", "0.5", true, 1101},
        {"(-0.5) ** 1100 underflows to zero", "0.5", true, 1100},
        {"1.5 ** 5000 overflows to infinity", "1.5", false, 5000},
    };
    // (-2.0) ** 1025 passes the largest double and keeps a minus sign from its odd count. The even
    // 1026 gives plus infinity. (-0.5) ** 1101 underflows to minus zero, and 1100 to plus zero.
    for (const Case &c : overflows) {
        // Each case gets a fresh Builder, so no node or cached value is shared between cases.
        Builder b;
        Basic *base = c.negative ? unaryOn(b, op_minus, b.realLit(c.base), b.std().real)
                                 : b.realLit(c.base);
        Basic *node = power(b, base, b.intLit(c.n), b.std().real);
        ASSERT_EQ(getExprValue(node), node) << c.what;
        // The base text is parsed with strtod, then negated where the case says so. The reference
        // therefore starts from the same double as the literal.
        const double expected = stepProduct((c.negative ? -1 : 1) * std::strtod(c.base, nullptr), c.n);
        ASSERT_EQ(values(node).size(), 1u) << c.what;
        EXPECT_EQ(values(node)[0], expected) << c.what;
        // EXPECT_EQ treats -0.0 and 0.0 as equal. The sign bit is checked separately so that the
        // underflow cases are actually told apart.
        EXPECT_EQ(std::signbit(values(node)[0]), std::signbit(expected)) << c.what;
    }
}

}  // namespace
