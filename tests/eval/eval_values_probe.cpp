// Folds a table of constant expressions built on the STANDARD fixture and
// prints one line per case, tab-separated: name, kind of image, VHDL
// declarations, the same expression as VHDL text, and our folded values
// separated by spaces ("-" when not static). check_eval_ghdl.py compares
// them with what a VHDL simulator computes.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "eval_values_support.h"

namespace {

using evaltest::Builder;
using namespace evaltest;

// One output row. make builds the expression on a fresh Builder. decls is the VHDL text declaring
// whatever make creates, and it must name the same constants and subtypes so that the comparing
// script evaluates the same thing.
struct ProbeCase {
    const char *name;
    const char *kind;  // int, real, time, bits, chars, or pos:<type>
    const char *decls;
    const char *vhdl;
    std::function<Basic *(Builder &)> make;
};

// The text keeps its VHDL quotes and prefix, for example "\"0101\"" or "X\"A\"". The qualification
// fixes the literal's type as bit_vector.
Basic *bits(Builder &b, const char *text) {
    return b.qualified(b.std().bit_vector, b.lit(text, b.std().bit_vector));
}
// The operator result type is named by the string "bit_vector".
Basic *bitsOp(Builder &b, operator_kind k, const char *l, const char *r) {
    return b.binary(k, bits(b, l), bits(b, r), "bit_vector");
}

// constant <name> : bit_vector(l to/downto r) := <text>;
Basic *bitConstant(Builder &b, const char *name, long long l, long long r, bool ascending,
                   const char *text) {
    // For example, cd gets subtype cd_t, which is bit_vector constrained by natural range 7 downto
    // 0, and an 8-element literal.
    Basic *range = ascending ? b.to(l, r) : b.downto(l, r);
    Basic *sub = b.subtype((std::string(name) + "_t").c_str(), b.std().bit_vector,
                           {b.rangeNode(b.std().natural, range)});
    return b.constant(name, sub, b.lit(text, b.std().bit_vector));
}

// These declaration texts must match what cd() and ca() build. Change both together.
const char *const kCd = "constant cd : bit_vector(7 downto 0) := \"10110010\";";
const char *const kCa = "constant ca : bit_vector(0 to 7) := \"00101100\";";
// Every call creates a new constant in the given Builder. Each case gets its own Builder in main,
// so the fixed names do not clash between cases.
Basic *cd(Builder &b) { return bitConstant(b, "cd", 7, 0, false, "\"10110010\""); }
Basic *ca(Builder &b) { return bitConstant(b, "ca", 0, 7, true, "\"00101100\""); }

// The subtype is always named d10, matching the decls text of the downto cases.
Basic *subtypeAttr(Builder &b, Basic *constraint, attr_kind kind) {
    return b.attribute(b.subtype("d10", b.std().integer, {constraint}), kind);
}

// Builds attribute width : integer and a specification giving cw the value 5. Both go on the top
// region, so the cw'width name returned at the end can refer to the declaration.
Basic *userAttribute(Builder &b) {
    Design &d = b.unit();
    Basic *c = b.constant("cw", b.std().integer, b.intLit(0));
    Basic *decl = d.create_attribute(b.line, "width");
    decl->set_type(b.std().integer);
    b.top()->add_attributes(decl);
    Basic *spec = d.create_attr_spec(b.line);
    spec->set_attribute(decl);
    spec->set_expression(b.intLit(5));
    spec->add_attr_objects(c);
    b.top()->add_attr_specs(spec);
    // The attribute name is placed on the line after the declaration and the specification.
    b.line += 1;
    // Only the attr_user kind plus set_attribute tie the name to the width declaration.
    Basic *attr = b.attribute(c, attr_user);
    attr->set_attribute(decl);
    return attr;
}

// The table is built once, on the first call, and returned by reference. Under VHDL rules, rem
// takes the sign of the left operand and mod the sign of the right. So 7 rem (-2) is 1 and (-7)
// rem 2 is -1, while 7 mod (-2) is -1, (-7) mod 2 is 1, (-7) mod (-2) is -1 and (-6) mod 4 is 2. 3
// ** 19 is 1162261467, which is still below the 32-bit integer high bound. The array attribute
// cases pass the argument 1, as in cd'left(1).
const std::vector<ProbeCase> &cases() {
    static const std::vector<ProbeCase> table = {
        {"add", "int", "", "2 + 3", [](Builder &b) { return intOp(b, op_add, 2, 3); }},
        {"sub", "int", "", "10 - 4", [](Builder &b) { return intOp(b, op_sub, 10, 4); }},
        {"mul", "int", "", "6 * 7", [](Builder &b) { return intOp(b, op_mul, 6, 7); }},
        {"rem_pos_neg", "int", "", "7 rem (-2)", [](Builder &b) { return intOp(b, op_rem, 7, -2); }},
        {"rem_neg_pos", "int", "", "(-7) rem 2", [](Builder &b) { return intOp(b, op_rem, -7, 2); }},
        {"mod_pos_neg", "int", "", "7 mod (-2)", [](Builder &b) { return intOp(b, op_mod, 7, -2); }},
        {"mod_neg_pos", "int", "", "(-7) mod 2", [](Builder &b) { return intOp(b, op_mod, -7, 2); }},
        {"mod_neg_neg", "int", "", "(-7) mod (-2)", [](Builder &b) { return intOp(b, op_mod, -7, -2); }},
        {"mod_neg_big", "int", "", "(-6) mod 4", [](Builder &b) { return intOp(b, op_mod, -6, 4); }},
        {"pow", "int", "", "2 ** 10", [](Builder &b) { return intOp(b, op_pow, 2, 10); }},
        {"pow_big", "int", "", "3 ** 19", [](Builder &b) { return intOp(b, op_pow, 3, 19); }},
        {"pow_zero", "int", "", "2 ** 0", [](Builder &b) { return intOp(b, op_pow, 2, 0); }},
        {"pow_neg_base", "int", "", "(-2) ** 3", [](Builder &b) { return intOp(b, op_pow, -2, 3); }},
        {"abs", "int", "", "abs (-3)",
         [](Builder &b) { return unaryOn(b, op_abs, b.intLit(-3), b.std().integer); }},
        {"neg", "int", "", "-(-5)",
         [](Builder &b) { return unaryOn(b, op_minus, b.intLit(-5), b.std().integer); }},
        {"conv_int", "int", "", "integer(7)", [](Builder &b) { return b.conversion(b.std().integer, b.intLit(7)); }},
        {"constant", "int", "constant k_sum : integer := 2 + 3;", "k_sum * 2",
         [](Builder &b) {
             // k_sum folds to 5 through its initializer, so the case expects 10.
             Basic *k = b.constant("k_sum", b.std().integer, intOp(b, op_add, 2, 3));
             return b.binary(op_mul, k, b.intLit(2), "integer");
         }},
        {"alias", "int", "constant k4 : integer := 4; alias k4_alias : integer is k4;", "k4_alias + 1",
         [](Builder &b) {
             // The alias resolves to k4, which holds 4, so the sum is 5.
             Basic *a = b.alias("k4_alias", b.constant("k4", b.std().integer, b.intLit(4)));
             return b.binary(op_add, a, b.intLit(1), "integer");
         }},
        {"natural_high", "int", "", "natural'high", [](Builder &b) { return b.attribute(b.std().natural, attr_high); }},
        {"natural_low", "int", "", "natural'low", [](Builder &b) { return b.attribute(b.std().natural, attr_low); }},
        {"integer_low", "int", "", "integer'low", [](Builder &b) { return b.attribute(b.std().integer, attr_low); }},
        {"positive_left", "int", "", "positive'left",
         [](Builder &b) { return b.attribute(b.std().positive, attr_left); }},
        {"subtype_chain", "int", "subtype nat2 is natural;", "nat2'left",
         [](Builder &b) { return b.attribute(b.subtype("nat2", b.std().natural), attr_left); }},
        {"downto_left", "int", "subtype d10 is integer range 10 downto 1;", "d10'left",
         [](Builder &b) { return subtypeAttr(b, b.downto(10, 1), attr_left); }},
        {"downto_low", "int", "subtype d10 is integer range 10 downto 1;", "d10'low",
         [](Builder &b) { return subtypeAttr(b, b.downto(10, 1), attr_low); }},
        {"downto_right", "int", "subtype d10 is integer range 10 downto 1;", "d10'right",
         [](Builder &b) { return subtypeAttr(b, b.downto(10, 1), attr_right); }},
        {"array_length_desc", "int", kCd, "cd'length",
         [](Builder &b) { return b.attribute(cd(b), attr_length, b.intLit(1)); }},
        {"array_left_desc", "int", kCd, "cd'left", [](Builder &b) { return b.attribute(cd(b), attr_left_, b.intLit(1)); }},
        {"array_right_desc", "int", kCd, "cd'right",
         [](Builder &b) { return b.attribute(cd(b), attr_right_, b.intLit(1)); }},
        {"array_low_desc", "int", kCd, "cd'low", [](Builder &b) { return b.attribute(cd(b), attr_low_, b.intLit(1)); }},
        {"array_high_desc", "int", kCd, "cd'high", [](Builder &b) { return b.attribute(cd(b), attr_high_, b.intLit(1)); }},
        {"array_length_asc", "int", kCa, "ca'length",
         [](Builder &b) { return b.attribute(ca(b), attr_length, b.intLit(1)); }},
        {"array_length_null", "int", "constant cn : bit_vector(1 to 0) := \"\";", "cn'length",
         [](Builder &b) { return b.attribute(bitConstant(b, "cn", 1, 0, true, "\"\""), attr_length, b.intLit(1)); }},
        {"user_attribute", "int",
         "constant cw : integer := 0; attribute width : integer; attribute width of cw : constant is 5;",
         "cw'width", userAttribute},
        {"lt", "pos:boolean", "", "3 < 5", [](Builder &b) { return intOp(b, op_lt, 3, 5); }},
        {"ge", "pos:boolean", "", "3 >= 5", [](Builder &b) { return intOp(b, op_ge, 3, 5); }},
        {"eq", "pos:boolean", "", "5 = 5", [](Builder &b) { return intOp(b, op_eq, 5, 5); }},
        {"true", "pos:boolean", "", "true", [](Builder &b) { return b.std().true_; }},
        {"not_true", "pos:boolean", "", "not true",
         [](Builder &b) { return unaryOn(b, op_not, b.std().true_, b.std().boolean); }},
        {"boolean_left", "pos:boolean", "", "boolean'left",
         [](Builder &b) { return b.attribute(b.std().boolean, attr_left); }},
        {"boolean_high", "pos:boolean", "", "boolean'high",
         [](Builder &b) { return b.attribute(b.std().boolean, attr_high); }},
        {"char_A", "pos:character", "", "'A'", [](Builder &b) { return b.std().chr('A'); }},
        {"character_high", "pos:character", "", "character'high",
         [](Builder &b) { return b.attribute(b.std().character, attr_high); }},
        {"bit_1", "pos:bit", "", "'1'", [](Builder &b) { return bit1(b); }},
        {"indexed_desc_left", "pos:bit", kCd, "cd(7)", [](Builder &b) { return b.indexed(cd(b), {b.intLit(7)}); }},
        {"indexed_desc_right", "pos:bit", kCd, "cd(0)", [](Builder &b) { return b.indexed(cd(b), {b.intLit(0)}); }},
        {"indexed_desc_mid", "pos:bit", kCd, "cd(4)", [](Builder &b) { return b.indexed(cd(b), {b.intLit(4)}); }},
        {"indexed_asc", "pos:bit", kCa, "ca(2)", [](Builder &b) { return b.indexed(ca(b), {b.intLit(2)}); }},
        {"real_mul", "real", "", "2.5 * 2.0", [](Builder &b) { return realOp(b, op_mul, "2.5", "2.0"); }},
        {"real_add", "real", "", "1.5 + 0.25", [](Builder &b) { return realOp(b, op_add, "1.5", "0.25"); }},
        {"real_div", "real", "", "7.0 / 2.0", [](Builder &b) { return realOp(b, op_div, "7.0", "2.0"); }},
        {"real_pow", "real", "", "2.0 ** 3",
         [](Builder &b) {
             // The operands are real and integer, so the operator is looked up by that signature
             // rather than named by a type string.
             return b.binary(op_pow, b.realLit("2.0"), b.intLit(3), b.std().op(op_pow, b.std().real, b.std().integer));
         }},
        {"real_pow_frac", "real", "", "1.5 ** 5",
         [](Builder &b) {
             return b.binary(op_pow, b.realLit("1.5"), b.intLit(5), b.std().op(op_pow, b.std().real, b.std().integer));
         }},
        {"real_abs", "real", "", "abs (-2.5)",
         [](Builder &b) {
             const auto &s = b.std();
             return unaryOn(b, op_abs, unaryOn(b, op_minus, b.realLit("2.5"), s.real), s.real);
         }},
        {"real_conv", "real", "", "real(3)", [](Builder &b) { return b.conversion(b.std().real, b.intLit(3)); }},
        {"time_ns", "time", "", "2 ns", [](Builder &b) { return b.physical(b.intLit(2), b.std().ns); }},
        {"time_sum", "time", "", "2 ns + 3 ps",
         [](Builder &b) {
             const auto &s = b.std();
             // ns and ps are different units of time, so the sum mixes units. 2 ns + 3 ps is 2003
             // ps.
             return b.binary(op_add, b.physical(b.intLit(2), s.ns), b.physical(b.intLit(3), s.ps), "time");
         }},
        {"time_us", "time", "", "1 us",
         [](Builder &b) { return b.physical(b.intLit(1), b.std().find("us")); }},
        {"and", "bits", "", "bit_vector'(\"0101\") and bit_vector'(\"0011\")",
         [](Builder &b) { return bitsOp(b, op_and, "\"0101\"", "\"0011\""); }},
        {"or", "bits", "", "bit_vector'(\"0101\") or bit_vector'(\"0011\")",
         [](Builder &b) { return bitsOp(b, op_or, "\"0101\"", "\"0011\""); }},
        {"nand", "bits", "", "bit_vector'(\"0101\") nand bit_vector'(\"0011\")",
         [](Builder &b) { return bitsOp(b, op_nand, "\"0101\"", "\"0011\""); }},
        {"nor", "bits", "", "bit_vector'(\"0101\") nor bit_vector'(\"0011\")",
         [](Builder &b) { return bitsOp(b, op_nor, "\"0101\"", "\"0011\""); }},
        {"xor", "bits", "", "bit_vector'(\"0101\") xor bit_vector'(\"0011\")",
         [](Builder &b) { return bitsOp(b, op_xor, "\"0101\"", "\"0011\""); }},
        {"xnor", "bits", "", "bit_vector'(\"0101\") xnor bit_vector'(\"0011\")",
         [](Builder &b) { return bitsOp(b, op_xnor, "\"0101\"", "\"0011\""); }},
        {"not", "bits", "", "not bit_vector'(\"01\")",
         [](Builder &b) { return unaryOn(b, op_not, bits(b, "\"01\""), b.std().bit_vector); }},
        {"concat", "bits", "", "bit_vector'(\"01\") & bit_vector'(\"011\")",
         [](Builder &b) { return bitsOp(b, op_concat, "\"01\"", "\"011\""); }},
        {"concat_element", "bits", "", "bit_vector'(\"01\") & '1'",
         [](Builder &b) {
             const auto &s = b.std();
             // The right operand is a single bit, so the bit_vector & bit overload is chosen
             // explicitly.
             return b.binary(op_concat, bits(b, "\"01\""), bit1(b), s.op(op_concat, s.bit_vector, s.bit));
         }},
        {"bit_string_hex", "bits", "", "bit_vector'(X\"A\")", [](Builder &b) { return bits(b, "X\"A\""); }},
        {"bit_string_octal", "bits", "", "bit_vector'(O\"5\")", [](Builder &b) { return bits(b, "O\"5\""); }},
        {"aggregate", "bits", "", "bit_vector'('1', '0', '1')",
         [](Builder &b) {
             const auto &s = b.std();
             // A positional aggregate of '1', '0', '1' gives a 3-element vector.
             return b.qualified(s.bit_vector, b.aggregate(s.bit_vector, {bit1(b), bit0(b), bit1(b)}));
         }},
        {"slice_desc", "bits", kCd, "cd(5 downto 2)", [](Builder &b) { return b.slice(cd(b), b.downto(5, 2)); }},
        {"slice_asc", "bits", kCa, "ca(2 to 5)", [](Builder &b) { return b.slice(ca(b), b.to(2, 5)); }},
        {"slice_null", "bits", kCa, "ca(3 to 2)", [](Builder &b) { return b.slice(ca(b), b.to(3, 2)); }},
        {"string", "chars", "", "string'(\"aZ0\")",
         [](Builder &b) { return b.qualified(b.std().string, b.lit("\"aZ0\"", b.std().string)); }},
        {"string_doubled_quote", "chars", "", "string'(\"a\"\"b\")",
         [](Builder &b) { return b.qualified(b.std().string, b.lit("\"a\"\"b\"", b.std().string)); }},
        {"string_empty", "chars", "", "string'(\"\")",
         [](Builder &b) { return b.qualified(b.std().string, b.lit("\"\"", b.std().string)); }},
        {"string_slice", "chars", "constant hs : string(1 to 5) := \"hello\";", "hs(2 to 3)",
         [](Builder &b) {
             // hs has index range 1 to 5 over "hello", so hs(2 to 3) is "el". In the cd cases,
             // "10110010" with 7 downto 0 gives cd(7)='1', cd(0)='0', cd(4)='1' and cd(5 downto
             // 2)="1100". In the ca cases, "00101100" with 0 to 7 gives ca(2)='1' and ca(2 to
             // 5)="1011", and ca(3 to 2) is a null slice.
             Basic *sub = b.subtype("hs_t", b.std().string, {b.rangeNode(b.std().positive, b.to(1, 5))});
             return b.slice(b.constant("hs", sub, b.lit("\"hello\"", b.std().string)), b.to(2, 3));
         }},
    };
    return table;
}

}  // namespace

int main() {
    // Every case gets a fresh Builder, so declarations from one case never reach another.
    for (const ProbeCase &c : cases()) {
        Builder b;
        Basic *node = c.make(b);
        std::printf("%s\t%s\t%s\t%s\t", c.name, c.kind, c.decls, c.vhdl);
        // A case prints "-" when make returns null or when the node has no static value.
        if (!node || !getExprValue(node)) {
            std::printf("-\n");
            continue;
        }
        const char *sep = "";
        for (double v : evaltest::values(node)) {
            // %.17g prints enough digits to reproduce a double exactly, so the values can be
            // compared with the simulator's without rounding loss.
            std::printf("%s%.17g", sep, v);
            sep = " ";
        }
        std::printf("\n");
    }
    // The exit status is 0 whatever the values are. The comparison itself happens outside this
    // program.
    return 0;
}
