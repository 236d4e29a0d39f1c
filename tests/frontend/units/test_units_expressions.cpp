// Expressions of whole VHDL texts (both language levels, legal to GHDL) as
// the stored units hold them: the chosen subprogram, type conversions,
// indexed and slice names, aggregate element types, attributes and their
// parameters; and a table of ambiguous and unresolvable expressions with
// their exact reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "units_support.h"

namespace {

// Takes the first node that the region's search returns for the name, or null when the search
// finds nothing, so a misspelt name fails an assertion rather than crashing.
Basic *declared(Basic *region, const char *name) {
    const SLList<Basic *> found = region->search(name, 0);
    return found.empty() ? nullptr : found.front();
}

// The initial value of a constant of the region.
Basic *valueOf(Basic *region, const char *name) {
    // A missing constant and a constant without an initial value both give null, so the callers
    // assert on the result before they use it.
    Basic *constant = declared(region, name);
    return constant ? constant->get_expression() : nullptr;
}

// Copies the list into a vector so the tests can count it and index it directly.
std::vector<Basic *> all(const SLList<Basic *> &list) {
    return std::vector<Basic *>(list.begin(), list.end());
}

// Gives an empty string for a null node or a nameless one, so EXPECT_STREQ always compares two
// real strings.
const char *nameOf(Basic *node) { return node && node->get_name() ? node->get_name() : ""; }

// The top region of the first completed unit, or null when the analysis completed no unit.
Basic *package(const units::Analysis &a) {
    return a.units.empty() ? nullptr : a.units.front()->get_top();
}

}  // namespace

// expressions93.vhd is analysed at language level 1, and each constant's stored initial value is
// checked for the node kind and the type that resolution chose.
TEST(ExpressionTexts, Vhdl93ConstantsHoldTheirResolvedExpressions) {
    units::world();
    const units::Analysis a = units::analyzePath(HOX_FRONTEND_DATA, "expressions93.vhd", 1);
    ASSERT_EQ(a.errors, 0) << a.reports;
    Basic *top = package(a);
    ASSERT_NE(top, nullptr);
    // The standard types are compared by identity with the types that resolution attached, not by
    // name.
    Basic *integer = getStandardType("integer");
    Basic *bit = getStandardType("bit");

    // The chosen overload is identified by the type of its single parameter, not by the type of
    // the call's result.
    Basic *call = valueOf(top, "c_call");
    ASSERT_TRUE(call && call->isRight(op_func_call));
    const std::vector<Basic *> params = all(call->get_function()->gen_parameters());
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0]->get_type(), integer);  // the INTEGER homograph

    Basic *conv = valueOf(top, "c_conv");
    ASSERT_TRUE(conv && conv->isRight(op_type_conv));
    EXPECT_EQ(conv->get_type(), integer);

    Basic *index = valueOf(top, "c_index");
    ASSERT_TRUE(index && index->isRight(op_indexed));
    EXPECT_EQ(index->get_prefix(), declared(top, "v"));
    // The indexed name's prefix is the declared object v itself, and exactly one index expression
    // is stored.
    EXPECT_EQ(all(index->gen_indexs()).size(), 1u);
    Basic *slice = valueOf(top, "c_slice");
    ASSERT_TRUE(slice && slice->isRight(op_slice));
    EXPECT_TRUE(slice->get_range()->isRight(op_range));

    Basic *rec = valueOf(top, "c_rec");
    ASSERT_TRUE(rec && rec->isRight(op_aggregate));
    // The record aggregate keeps its two named associations in source order, x then y, and the
    // expression for x is typed INTEGER.
    const std::vector<Basic *> fields = all(rec->gen_elements());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_STREQ(nameOf(all(fields[0]->gen_choices())[0]), "x");
    EXPECT_EQ(fields[0]->get_expression()->get_type(), integer);
    EXPECT_STREQ(nameOf(all(fields[1]->gen_choices())[0]), "y");

    Basic *mat = valueOf(top, "c_mat");
    ASSERT_TRUE(mat && mat->isRight(op_aggregate));
    // The outer aggregate carries no flag, while its first row carries the flag value 1, so the
    // two nesting levels are stored differently.
    EXPECT_EQ(mat->get_flag(), nullptr);
    const std::vector<Basic *> rows = all(mat->gen_elements());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(rows[0]->get_flag()), 1);
    // The first element of that first row is typed BIT, the element type that the row's aggregate
    // was resolved against.
    EXPECT_EQ(getExprType(all(rows[0]->gen_elements())[0]), bit);
    EXPECT_TRUE(rows[1]->isRight(op_choice));  // others => ('1', '0')

    Basic *length = valueOf(top, "c_length");
    // 'LENGTH is stored as an attribute node that has an expression even though the source gives
    // no parameter.
    ASSERT_TRUE(length && length->isRight(op_attribute));
    EXPECT_EQ(length->get_attr_kind(), attr_length);
    EXPECT_STREQ(length->get_expression()->get_string(), "1");  // the default dimension
    Basic *left = valueOf(top, "c_left");
    ASSERT_TRUE(left && left->isRight(op_attribute));
    EXPECT_EQ(left->get_attr_kind(), attr_left_);
    Basic *image = valueOf(top, "c_image");
    ASSERT_TRUE(image && image->isRight(op_attribute));
    EXPECT_EQ(image->get_attr_kind(), attr_image);
    // 'IMAGE keeps its argument as the attribute's expression, typed INTEGER.
    EXPECT_EQ(image->get_expression()->get_type(), integer);

    Basic *sum = valueOf(top, "c_sum");
    // The multiplication sits as the right operand of the addition, which shows that * binds
    // tighter than +, and the addition's operator function returns INTEGER.
    ASSERT_TRUE(sum && sum->isRight(op_add));
    EXPECT_TRUE(sum->get_right()->isRight(op_mul));
    EXPECT_EQ(sum->get_function()->get_type(), integer);

    Basic *qual = valueOf(top, "c_qual");
    ASSERT_TRUE(qual && qual->isRight(op_qualified));
    // The qualified expression takes the type named ints and keeps its three-element aggregate.
    EXPECT_STREQ(nameOf(qual->get_type()), "ints");
    EXPECT_EQ(all(qual->get_expression()->gen_elements()).size(), 3u);

    // g(2): g's only parameter has a default and g returns INTS, so in an
    // INTEGER context this is an element of g's result.
    Basic *elem = valueOf(top, "c_elem");
    ASSERT_TRUE(elem && elem->isRight(op_indexed));
    EXPECT_TRUE(elem->get_prefix()->isRight(op_func_call));

    // Outside STANDARD a sign stays an operator.
    Basic *neg = valueOf(top, "c_neg");
    ASSERT_TRUE(neg && neg->isRight(op_minus));
    EXPECT_STREQ(neg->get_right()->get_string(), "5");
}

// The VHDL-87 text is analysed at level 0, and the same shapes are checked more lightly, adding
// 'HIGH and concatenation.
TEST(ExpressionTexts, Vhdl87ConstantsHoldTheirResolvedExpressions) {
    units::world();
    const units::Analysis a = units::analyzePath(HOX_FRONTEND_DATA, "expressions87.vhd", 0);
    ASSERT_EQ(a.errors, 0) << a.reports;
    Basic *top = package(a);
    ASSERT_NE(top, nullptr);
    Basic *call = valueOf(top, "c_call");
    ASSERT_TRUE(call && call->isRight(op_func_call));
    EXPECT_EQ(call->get_function()->get_type(), getStandardType("integer"));
    EXPECT_TRUE(valueOf(top, "c_conv")->isRight(op_type_conv));
    EXPECT_TRUE(valueOf(top, "c_index")->isRight(op_indexed));
    EXPECT_TRUE(valueOf(top, "c_slice")->isRight(op_slice));
    EXPECT_EQ(all(valueOf(top, "c_rec")->gen_elements()).size(), 2u);
    Basic *high = valueOf(top, "c_high");
    ASSERT_TRUE(high && high->isRight(op_attribute));
    EXPECT_EQ(high->get_attr_kind(), attr_high_);
    Basic *cat = valueOf(top, "c_cat");
    ASSERT_TRUE(cat && cat->isRight(op_concat));
    // Concatenation resolves to an operator function that returns BIT_VECTOR.
    EXPECT_EQ(cat->get_function()->get_type(), getStandardType("bit_vector"));
}

TEST(ExpressionTexts, SignsFoldIntoLiteralsOnlyInTheStandardSource) {
    units::world();
    const char *text =
        "package signs is\n  type integer is range -10 to 10;\n"
        "  type time is range -10 to 10 units ns; end units;\n"
        "  constant c : integer := -5;\n  constant t : time := -1 ns;\nend signs;\n";
    // Only under the exact name STANDARD.vhd does -5 become a single literal with the text "-5",
    // and -1 ns a physical literal whose literal text is "-1".
    const units::Analysis standard = units::analyze("STANDARD.vhd", text, 1);
    ASSERT_EQ(standard.errors, 0) << standard.reports;
    Basic *top = package(standard);
    ASSERT_NE(top, nullptr);
    Basic *c = valueOf(top, "c");
    ASSERT_TRUE(c && c->isRight(obj_literal));
    EXPECT_STREQ(c->get_string(), "-5");
    Basic *t = valueOf(top, "t");
    ASSERT_TRUE(t && t->isRight(op_physical));
    EXPECT_STREQ(t->get_literal()->get_string(), "-1");

    // Lowercase, in a subdirectory or with another extension, the same text keeps a minus operator
    // over the literal 5 for both constants.
    for (const char *other : {"standard.vhd", "sub/STANDARD.vhd", "STANDARD.vhdl"}) {
        const units::Analysis a = units::analyze(other, text, 1);
        ASSERT_EQ(a.errors, 0) << a.reports;
        Basic *sign = valueOf(package(a), "c");
        ASSERT_TRUE(sign && sign->isRight(op_minus)) << other;
        EXPECT_STREQ(sign->get_right()->get_string(), "5");
        EXPECT_TRUE(valueOf(package(a), "t")->isRight(op_minus)) << other;
    }
}

// Each declaration text is wrapped in its own package, and the expected report appears after
// "syntactic error: ".
TEST(ExpressionTexts, AmbiguousAndUnresolvableExpressions) {
    units::world();
    struct Case {
        const char *declarations;
        const char *message;
    } cases[] = {
        {"function h (a : integer) return integer; function h (a : integer) return real;\n"
         "constant c : integer := h(1) + h(1);",
         ""},
        {"function h (a : integer) return bit; function h (a : integer) return boolean;\n"
         "constant c : integer := h(1);",
         "Illegal prefix as parenthsized name."},
        {"constant c : integer := \"10\" and \"01\";", "Operator `and' is not of the required type."},
        {"constant c : integer := \"10\" and 1;", "Type mismatch on operands of `and' operator."},
        {"constant c : integer := not 1;", "Type mismatch on operand of `not' operator."},
        {"type r is record a : integer; end record;\nconstant c : r := (1, 2);",
         "Illegal as record aggregate."},
        {"type r is record a, b : integer; end record;\nconstant c : r := (a => 1, 2);",
         "Positional association should appear before named association."},
        {"constant c : integer := (1, 2);", "Illegal as an aggregate."},
        {"constant v : bit_vector(0 to 1) := \"01\";\nconstant c : bit := v(0, 1);",
         "Illegal as operands of indexed name."},
        {"constant c : integer := integer(1, 2);", "Illegal as operand of type conversion."},
        {"type r is record a : integer; end record;\nconstant k : r := (a => 1);\n"
         "constant c : integer := k.b;",
         "Illegal symbol `b' as a suffix of this selected name."},
        {"constant c : integer := nothing;", "Use symbol `nothing' without declaration."},
        {"constant c : bit_vector(0 to 1) := (0 | others => '1');", "Only one Others choice is allowed."},
    };
    // The numbering gives every case a distinct package name, amb1, amb2 and so on, so no case
    // meets a unit left behind by an earlier case.
    int n = 0;
    for (const Case &c : cases) {
        const std::string text = "package amb" + std::to_string(++n) + " is\n" + c.declarations +
                                 "\nend;\n";
        const units::Analysis a = units::analyze("amb.vhd", text, 1);
        // An empty message marks a case that must analyse cleanly: h(1) + h(1) resolves because
        // only the INTEGER overload of h fits an INTEGER context.
        if (!*c.message) {
            EXPECT_EQ(a.errors, 0) << text << a.reports;
            continue;
        }
        // Only the presence of the message is checked, not the error count, so a case may report
        // more than this one line.
        EXPECT_NE(a.reports.find(std::string("syntactic error: ") + c.message), std::string::npos)
            << text << "\n" << a.reports;
    }
}
