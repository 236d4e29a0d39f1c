// Static attribute values: scalar bounds of types and subtype chains, the
// array bounds and lengths of index ranges, user attributes given by an
// attribute specification, and the attributes that never fold.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "eval_values_support.h"
#include "ir/globals.h"
#include "test_lib_support.h"

namespace {

using evaltest::Builder;
using evaltest::values;
using evaltest::checkCases;
using evaltest::FoldCase;
using V = std::vector<double>;

// A signal of subtype bit_vector(left to/downto right).
Basic *bitSignal(Builder &b, long long left, long long right, bool ascending) {
    // Picks the direction from ascending; for example bitSignal(b, 7, 0, false) builds 7 downto 0,
    // an eight-element vector, which the length cases below expect to fold to 8.
    Basic *range = ascending ? b.to(left, right) : b.downto(left, right);
    // The range sits inside a rangeNode typed NATURAL, so the subtype carries exactly one index
    // constraint, and the array cases read their bounds from that single dimension.
    Basic *sub = b.subtype("vec_t", b.std().bit_vector, {b.rangeNode(b.std().natural, range)});
    return b.signal("a", sub);
}

// Always passes the dimension as an integer literal, 1 by default; cases that want no parameter at
// all call b.attribute directly instead.
Basic *arrayAttr(Builder &b, Basic *prefix, attr_kind kind, long long n = 1) {
    return b.attribute(prefix, kind, b.intLit(n));
}

// Each case gives a name, a builder, whether the attribute is expected to fold, and the expected
// values; every false flag comes with an empty list.
TEST(StaticAttributes, FoldsScalarBounds) {
    checkCases({
        {"BOOLEAN'LEFT", [](Builder &b) { return b.attribute(b.std().boolean, attr_left); }, true, {0}},
        {"BOOLEAN'LOW", [](Builder &b) { return b.attribute(b.std().boolean, attr_low); }, true, {0}},
        {"BOOLEAN'RIGHT", [](Builder &b) { return b.attribute(b.std().boolean, attr_right); }, true, {1}},
        {"BOOLEAN'HIGH", [](Builder &b) { return b.attribute(b.std().boolean, attr_high); }, true, {1}},
        {"CHARACTER'HIGH", [](Builder &b) { return b.attribute(b.std().character, attr_high); }, true, {255}},
        {"NATURAL'LOW", [](Builder &b) { return b.attribute(b.std().natural, attr_low); }, true, {0}},
        {"NATURAL'HIGH", [](Builder &b) { return b.attribute(b.std().natural, attr_high); }, true,
         {2147483647}},
        {"POSITIVE'LEFT", [](Builder &b) { return b.attribute(b.std().positive, attr_left); }, true, {1}},
        {"INTEGER'LOW", [](Builder &b) { return b.attribute(b.std().integer, attr_low); }, true,
         {-2147483648.0}},
        {"REAL'HIGH", [](Builder &b) { return b.attribute(b.std().real, attr_high); }, true, {1.0e308}},
        {"subtype of NATURAL without constraint: 'LEFT",
         [](Builder &b) { return b.attribute(b.subtype("nat2", b.std().natural), attr_left); }, true, {0}},
        {"subtype chain of two without constraint: 'HIGH",
         [](Builder &b) {
             // Two unconstrained subtypes stacked on POSITIVE: the chain is expected to be
             // followed down to POSITIVE, whose high bound 2147483647 is the answer.
             return b.attribute(b.subtype("nat3", b.subtype("nat2", b.std().positive)), attr_high);
         },
         true, {2147483647}},
        {"integer range 10 downto 1: 'LEFT",
         [](Builder &b) { return b.attribute(b.subtype("d", b.std().integer, {b.downto(10, 1)}), attr_left); },
         true, {10}},
        {"integer range 10 downto 1: 'LOW",
         [](Builder &b) { return b.attribute(b.subtype("d", b.std().integer, {b.downto(10, 1)}), attr_low); },
         true, {1}},
        {"integer range 10 downto 1: 'RIGHT",
         [](Builder &b) { return b.attribute(b.subtype("d", b.std().integer, {b.downto(10, 1)}), attr_right); },
         true, {1}},
        {"user integer type range 3 to 9: 'HIGH",
         [](Builder &b) { return b.attribute(b.integerType("small", b.to(3, 9)), attr_high); }, true, {9}},
        {"user enumeration: 'RIGHT",
         [](Builder &b) { return b.attribute(b.enumType("color", {"red", "green", "blue"}), attr_right); },
         true, {2}},
        {"signal of subtype NATURAL: 'LOW",
         [](Builder &b) { return b.attribute(b.signal("n", b.std().natural), attr_low); }, true, {0}},
        {"subtype with a signal bound",
         [](Builder &b) {
             // The high bound is a signal, so the range is not static and no fold is expected,
             // even though the low bound is the literal 0.
             Basic *s = b.subtype("dyn", b.std().integer, {b.to(b.intLit(0), b.signal("n", b.std().integer))});
             return b.attribute(s, attr_high);
         },
         false, {}},
        {"subtype without parent",
         [](Builder &b) { return b.attribute(b.subtype("orphan", nullptr), attr_left); }, false, {}},
        {"record type", [](Builder &b) { return b.attribute(b.recordType("r", {{"f", b.std().bit}}), attr_left); },
         false, {}},
    });
}

// These cases use the underscored kinds such as attr_left_ for array bounds, with the parameter
// choosing the dimension; on a one-dimensional vector, dimension 2 is expected not to fold while 0
// is read as the first. Null ranges such as 1 to 0 and 0 downto 5 give length 0.
TEST(StaticAttributes, FoldsArrayBoundsAndLengths) {
    checkCases({
        {"(7 downto 0)'LENGTH", [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_length); },
         true, {8}},
        {"(7 downto 0)'LEFT", [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_left_); },
         true, {7}},
        {"(7 downto 0)'RIGHT", [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_right_); },
         true, {0}},
        {"(7 downto 0)'LOW", [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_low_); },
         true, {0}},
        {"(7 downto 0)'HIGH", [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_high_); },
         true, {7}},
        {"(7 downto 0)'LEFT(2)",
         [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_left_, 2); }, false, {}},
        {"(7 downto 0)'LENGTH(2)",
         [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_length, 2); }, false, {}},
        {"(7 downto 0)'LENGTH(0) takes the first",
         [](Builder &b) { return arrayAttr(b, bitSignal(b, 7, 0, false), attr_length, 0); }, true, {8}},
        {"(0 to 7)'LENGTH", [](Builder &b) { return arrayAttr(b, bitSignal(b, 0, 7, true), attr_length); },
         true, {8}},
        {"(0 to 7)'HIGH", [](Builder &b) { return arrayAttr(b, bitSignal(b, 0, 7, true), attr_high_); },
         true, {7}},
        {"(1 to 0)'LENGTH is 0", [](Builder &b) { return arrayAttr(b, bitSignal(b, 1, 0, true), attr_length); },
         true, {0}},
        {"(0 downto 5)'LENGTH is 0",
         [](Builder &b) { return arrayAttr(b, bitSignal(b, 0, 5, false), attr_length); }, true, {0}},
        {"no parameter means the first dimension",
         [](Builder &b) { return b.attribute(bitSignal(b, 3, 0, false), attr_length); }, true, {4}},
        {"constraint on the signal itself",
         [](Builder &b) {
             // Here the constraint is given on the signal over plain bit_vector; 2 to 5 counts 5 -
             // 2 + 1 = 4 elements.
             Basic *s = b.signal("s", b.std().bit_vector, {b.rangeNode(b.std().natural, b.to(2, 5))});
             return arrayAttr(b, s, attr_length);
         },
         true, {4}},
        {"unconstrained BIT_VECTOR'LENGTH",
         [](Builder &b) { return arrayAttr(b, b.signal("u", b.std().bit_vector), attr_length); }, false, {}},
        // An open index bounds nothing: a constant's bounds come from its
        // value, any other object's are not static (never POSITIVE'HIGH).
        {"STRING constant \"abcd\"'HIGH",
         [](Builder &b) {
             // A constant of open STRING takes its bounds from the literal; the four characters
             // are expected to give 'LOW 1 and 'HIGH 4.
             return arrayAttr(b, b.constant("c", b.std().string, b.lit("\"abcd\"", b.std().string)), attr_high_);
         },
         true, {4}},
        {"STRING constant \"abcd\"'LOW",
         [](Builder &b) {
             return arrayAttr(b, b.constant("c", b.std().string, b.lit("\"abcd\"", b.std().string)), attr_low_);
         },
         true, {1}},
        {"BIT_VECTOR constant \"0101\"'RIGHT",
         [](Builder &b) {
             // For BIT_VECTOR the expected bounds start at 0, so four elements end at 'RIGHT 3.
             return arrayAttr(b, b.constant("c", b.std().bit_vector, b.lit("\"0101\"", b.std().bit_vector)),
                              attr_right_);
         },
         true, {3}},
        {"STRING parameter with a default: 'HIGH",
         [](Builder &b) {
             // The mode_in argument makes this an interface constant; its default value does not
             // fix its bounds, so no fold is expected.
             return arrayAttr(b, b.constant("p", b.std().string, b.lit("\"abcd\"", b.std().string), {}, mode_in),
                              attr_high_);
         },
         false, {}},
        {"unconstrained BIT_VECTOR signal'LEFT",
         [](Builder &b) { return arrayAttr(b, b.signal("u", b.std().bit_vector), attr_left_); }, false, {}},
        {"STRING constant \"abcd\"'HIGH(2)",
         [](Builder &b) {
             // The constant has only one dimension, so asking for dimension 2 is expected not to
             // fold.
             return arrayAttr(b, b.constant("c", b.std().string, b.lit("\"abcd\"", b.std().string)), attr_high_, 2);
         },
         false, {}},
        {"parameter not static",
         [](Builder &b) {
             // The dimension parameter is a signal rather than a literal, so it is not static and
             // nothing folds.
             return b.attribute(bitSignal(b, 7, 0, false), attr_length, b.signal("n", b.std().integer));
         },
         false, {}},
        {"parameter 10**10 does not fit",
         [](Builder &b) { return b.attribute(bitSignal(b, 7, 0, false), attr_left_, b.realLit("1.0E10")); },
         false, {}},
        {"index constraint written as 'RANGE",
         [](Builder &b) {
             // The index constraint is written as other'RANGE rather than an explicit range, and
             // this form is expected not to fold even though other has static bounds.
             Basic *other = bitSignal(b, 3, 0, false);
             Basic *s = b.signal("s", b.std().bit_vector,
                                 {b.rangeNode(b.std().natural, b.attribute(other, attr_range))});
             return arrayAttr(b, s, attr_length);
         },
         false, {}},
        {"bounds out of the 64-bit range",
         [](Builder &b) {
             // The upper bound 1.0E300 is a real literal far beyond a 64-bit integer, so the
             // length is expected not to fold.
             Basic *r = b.to(b.intLit(0), b.realLit("1.0E300"));
             Basic *s = b.signal("s", b.std().bit_vector, {b.rangeNode(b.std().natural, r)});
             return arrayAttr(b, s, attr_length);
         },
         false, {}},
        {"second dimension of an array of arrays",
         [](Builder &b) {
             const auto &s = b.std();
             Basic *row = b.subtype("row", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
             // table is indexed 1 to 3 with row elements constrained 0 to 7; the test expects
             // dimension 2 to yield the row length 8 rather than fail.
             Basic *table = b.arrayType("table", {b.rangeNode(s.natural, b.to(1, 3))}, row);
             return arrayAttr(b, b.signal("t", table), attr_length, 2);
         },
         true, {8}},
    });
}

// These predefined attributes are expected never to fold, even when the prefix and parameter are
// static.
TEST(StaticAttributes, OtherAttributesNeverFold) {
    checkCases({
        {"'POS", [](Builder &b) { return b.attribute(b.std().boolean, attr_pos, b.std().true_); }, false, {}},
        {"'SUCC", [](Builder &b) { return b.attribute(b.std().integer, attr_succ, b.intLit(1)); }, false, {}},
        {"'EVENT", [](Builder &b) { return b.attribute(b.signal("s", b.std().bit), attr_event); }, false, {}},
        {"'ASCENDING", [](Builder &b) { return b.attribute(b.std().integer, attr_ascending); }, false, {}},
        {"'IMAGE", [](Builder &b) { return b.attribute(b.std().integer, attr_image, b.intLit(1)); }, false, {}},
    });
    // 'RANGE is checked on its own with a fresh builder: it is expected to give no value even for
    // a static 7 downto 0 signal.
    Builder b;
    EXPECT_EQ(getExprValue(b.attribute(bitSignal(b, 7, 0, false), attr_range)), nullptr);
}

// attribute width : integer; attribute width of c : signal is 5; at line 20.
struct UserAttribute {
    // decl is the attribute declaration, spec the specification that binds a value to signal.
    Basic *decl, *spec, *signal;
    UserAttribute(Builder &b, Basic *value) {
        Design &d = b.unit();
        signal = b.signal("c", b.std().integer);
        decl = d.create_attribute(b.line, "width");
        decl->set_type(b.std().integer);
        b.top()->add_attributes(decl);
        spec = d.create_attr_spec(20);
        spec->set_attribute(decl);
        spec->set_expression(value);
        spec->add_attr_objects(signal);
        b.top()->add_attr_specs(spec);
    }
    // Sets the builder's current line first so that the new attribute node carries it, then links
    // the node to decl so that it reads as width of c.
    Basic *use(Builder &b, int line) {
        b.line = line;
        Basic *attr = b.attribute(signal, attr_user);
        attr->set_attribute(decl);
        return attr;
    }
};

TEST(StaticAttributes, FoldsUserAttributesAfterTheirSpecification) {
    Builder b;
    // The value 2 + 3 is a static expression, which is expected to fold to 5 when used after the
    // specification.
    UserAttribute width(b, b.binary(op_add, b.intLit(2), b.intLit(3), "integer"));
    Basic *after = width.use(b, 25);
    ASSERT_EQ(getExprValue(after), after);
    EXPECT_EQ(values(after), V{5});
    // On the same line as the specification, getAttributeUserValue still returns the node itself.
    Basic *sameLine = width.use(b, 20);
    EXPECT_EQ(getAttributeUserValue(sameLine), sameLine);
    Basic *before = width.use(b, 15);
    EXPECT_EQ(getExprValue(before), nullptr);
    EXPECT_TRUE(values(before).empty());

    // Fresh builders keep each specification in its own design; here the bound value is a signal,
    // so the use is not static.
    Builder b2;
    UserAttribute dynamic(b2, b2.signal("n", b2.std().integer));
    EXPECT_EQ(getExprValue(dynamic.use(b2, 30)), nullptr);

    Builder b3;
    // A string value "ok" is expected to yield both element codes, not just the first.
    UserAttribute text(b3, b3.lit("\"ok\"", b3.std().string));
    Basic *all = text.use(b3, 30);
    ASSERT_EQ(getExprValue(all), all);
    EXPECT_EQ(values(all), (V{111, 107})) << "a user attribute copies the whole list";

    // A predefined attribute asked as a user one folds nothing.
    EXPECT_EQ(getAttributeUserValue(b3.attribute(b3.std().boolean, attr_left)), nullptr);
}

// Repeated and mixed calls on one node must return that node each time without appending again, so
// the list still holds a single entry.
TEST(StaticAttributes, AskingTwiceKeepsOneValue) {
    Builder b;
    // Named left but asks BOOLEAN'RIGHT, which is expected to be 1.
    Basic *left = b.attribute(b.std().boolean, attr_right);
    ASSERT_EQ(getAttributeValue(left), left);
    ASSERT_EQ(getAttributeValue(left), left);
    ASSERT_EQ(getAttributeBoundValue(left, b.std().boolean), left);
    ASSERT_EQ(getExprValue(left), left);
    EXPECT_EQ(values(left), V{1});
    // Two length queries on the 7 downto 0 vector leave exactly one entry, 8.
    Basic *length = arrayAttr(b, bitSignal(b, 7, 0, false), attr_length);
    ASSERT_EQ(getAttributeLengthValue(length), length);
    ASSERT_EQ(getAttributeLengthValue(length), length);
    EXPECT_EQ(values(length), V{8});
}

TEST(StaticAttributes, CyclicSubtypeChainAnswersNotStatic) {
    Builder b;
    // s1 starts without a parent, then gets s2 as its type, which closes the loop s1 to s2 to s1.
    Basic *s1 = b.subtype("s1", nullptr);
    Basic *s2 = b.subtype("s2", s1);
    s1->set_type(s2);
    // Reports collects any diagnostics raised during the test; an empty take() means the cycle was
    // answered without a message.
    libtest::Reports reports;
    EXPECT_EQ(getAttributeBoundValue(b.attribute(s1, attr_left), s1), nullptr);
    EXPECT_EQ(reports.take(), "");
}

TEST(StaticAttributes, MisuseIsSilentAndUncounted) {
    Builder b;
    libtest::Reports reports;
    // A literal is not an attribute node, so every attribute entry below is expected to return
    // null for it.
    Basic *notAttr = b.intLit(1);
    EXPECT_EQ(getAttributeValue(nullptr), nullptr);
    EXPECT_EQ(getAttributeValue(notAttr), nullptr);
    EXPECT_EQ(getAttributeBoundValue(notAttr, b.std().boolean), nullptr);
    // A real attribute with a null type argument is expected to return null as well.
    EXPECT_EQ(getAttributeBoundValue(b.attribute(b.std().boolean, attr_left), nullptr), nullptr);
    EXPECT_EQ(getAttributeLengthValue(notAttr), nullptr);
    EXPECT_EQ(getAttributeUserValue(notAttr), nullptr);
    EXPECT_EQ(getAttributeArrayBoundValue(notAttr), nullptr);
    EXPECT_EQ(reports.take(), "");
    // errCtl.count staying 0 shows that none of these misuses is counted as an error.
    EXPECT_EQ(errCtl.count, 0);
    EXPECT_TRUE(values(notAttr).empty());
}

}  // namespace
