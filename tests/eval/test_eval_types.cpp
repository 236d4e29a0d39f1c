// Expression types, base types, the declarations of STANDARD and the types
// of predefined attributes, on the STANDARD fixture. Every test also checks
// that nothing was printed or counted: misuse answers are silent.
#include <gtest/gtest.h>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "ir/fennick.h"
#include "ir/wendrel.h"

using evaltest::Builder;

namespace {

// Every case compares node identity, so an expected type must be the very node the builder or
// STANDARD fixture made, not an equal copy.
class ExprTypes : public evaltest::SilentTest {
protected:
    // The accessors may answer null, so failure messages go through this guard and print "(null)"
    // instead of reading a name from a missing or nameless node.
    const char *name(Basic *node) { return node && node->hasName() ? node->get_name() : "(null)"; }

    Builder b;
    // `s` is initialised from `b`, so `b` must stay declared first; members are built in
    // declaration order, and swapping them would read an unbuilt builder.
    const evaltest::Standard &s = b.std();
};

// A case with a null `expected` asserts that the accessor answers null for that node.
struct TypeCase {
    const char *what;
    Basic *node;
    Basic *expected;
};

}  // namespace

TEST_F(ExprTypes, ExpressionTable) {
    Basic *bv8 = b.subtype("bv8", s.bit_vector, {b.rangeNode(s.natural, b.downto(7, 0))});
    Basic *rec = b.recordType("rec", {{"f", s.integer}, {"g", s.bit}});
    // `rear` of the field list is `g`, the last field declared, so the selected-field case must
    // answer BIT rather than INTEGER.
    Basic *fieldG = rec->gen_fields().rear();
    Basic *ptr = b.accessType("ptr", s.integer);
    Basic *ptrBv = b.accessType("ptr_bv", bv8);
    Basic *sigNat = b.signal("s_nat", s.natural);
    Basic *a = b.signal("a", bv8);
    Basic *r = b.signal("r", rec);
    Basic *p = b.variable("p", ptr);
    Basic *q = b.variable("q", ptrBv);
    Basic *n = b.constant("n", s.natural, b.intLit(3));
    Basic *isOdd = b.function("is_odd", {s.integer}, s.boolean);
    // A call whose function is null carries no return type, so its row expects null.
    Basic *fnNoFunction = b.call(nullptr, {});
    Basic *plus = b.binary(op_add, b.intLit(1), b.intLit(2), "integer");
    // The same addition with a null function instead of "integer" checks that the operator's type
    // comes only from its function and is null without one.
    Basic *plusNoFunction = b.binary(op_add, b.intLit(1), b.intLit(2), static_cast<Basic *>(nullptr));
    // The attribute declaration gets type POSITIVE, and `userAttr` points at it; the row "user
    // attribute without declaration" shows that the type comes from this link alone.
    Basic *code = b.unit().create_attribute(10, "code");
    ASSERT_EQ(code->set_type(s.positive), 1);
    Basic *userAttr = b.attribute(sigNat, attr_user);
    ASSERT_EQ(userAttr->set_attribute(code), 1);
    // The alias names a NATURAL signal but declares POSITIVE, and its row expects POSITIVE, so an
    // alias answers its own subtype, not the aliased object's.
    Basic *al = b.alias("al", sigNat, s.positive);

    // Some rows fix subtle choices. q(0) answers BIT, so an access is first replaced by its
    // designated array. "0 to n" answers NATURAL while "0 to 7" answers INTEGER, so a named bound
    // decides the range type over literals. NATURAL itself stays NATURAL, because this accessor
    // does not reduce a subtype to its base.
    const TypeCase cases[] = {
        {"signal of NATURAL", sigNat, s.natural},
        {"enumeration literal TRUE", s.true_, s.boolean},
        {"unit ns", s.ns, s.time},
        {"physical literal 5 ns", b.physical(b.lit("5", s.integer), s.ns), s.time},
        {"indexed name of a BIT_VECTOR signal", b.indexed(a, {b.intLit(0)}), s.bit},
        {"slice", b.slice(a, b.downto(3, 0)), bv8},
        {"selected record field", b.selected(r, fieldG), s.bit},
        {"p.all", b.selected(p, nullptr), s.integer},
        {"q(0), q an access to an array", b.indexed(q, {b.intLit(0)}), s.bit},
        {"q(1 downto 0), q an access", b.slice(q, b.downto(1, 0)), bv8},
        {"0 to n, n NATURAL", b.to(b.intLit(0), n), s.natural},
        {"n to 7", b.to(n, b.intLit(7)), s.natural},
        {"0 to 7", b.to(0, 7), s.integer},
        {"7 downto n", b.downto(b.intLit(7), n), s.natural},
        {"range node NATURAL", b.rangeNode(s.natural, b.to(0, 3)), s.natural},
        {"call of a BOOLEAN function", b.call(isOdd, {b.intLit(3)}), s.boolean},
        {"call without function", fnNoFunction, nullptr},
        {"implicit + on INTEGER", plus, s.integer},
        {"operator without function", plusNoFunction, nullptr},
        {"aggregate", b.aggregate(bv8, {s.bit0, s.bit1}), bv8},
        {"qualified", b.qualified(s.natural, b.intLit(1)), s.natural},
        {"type conversion", b.conversion(s.real, b.intLit(1)), s.real},
        {"allocator", b.allocator(s.integer), s.integer},
        {"s'EVENT", b.attribute(sigNat, attr_event), s.boolean},
        {"user attribute", userAttr, s.positive},
        {"user attribute without declaration", b.attribute(sigNat, attr_user), nullptr},
        {"NATURAL'BASE", b.attribute(s.natural, attr_base), s.integer},
        {"typed literal", b.lit("2.5", s.real), s.real},
        {"untyped literal", b.lit("2"), nullptr},
        {"alias", al, s.positive},
        {"subtype stays a subtype", s.natural, s.natural},
        {"type node", s.integer, s.integer},
        {"record field", fieldG, s.bit},
        {"choice operator", b.choice({}, b.intLit(1)), nullptr},
        {"null", nullptr, nullptr},
        {"function declaration", isOdd, nullptr},
        {"package", b.top(), nullptr},
    };
    // The accessor is called again only to name a wrong answer in the failure message.
    for (const TypeCase &c : cases)
        EXPECT_EQ(getExprType(c.node), c.expected) << c.what << ": got " << name(getExprType(c.node));
}

// The base type follows parent links to the type itself: nat2 goes to NATURAL and then to INTEGER.
// A function answers the base of its return type, and an enumeration literal answers itself. A
// subtype whose parent is missing answers null.
TEST_F(ExprTypes, BaseTypeTable) {
    Basic *nat2 = b.subtype("nat2", s.natural);
    Basic *orphan = b.subtype("orphan", nullptr);
    Basic *sigNat = b.signal("s_nat", s.natural);
    const TypeCase cases[] = {
        {"signal of NATURAL", sigNat, s.integer},
        {"subtype of a subtype", nat2, s.integer},
        {"type", s.bit_vector, s.bit_vector},
        {"enumeration literal answers itself", s.true_, s.true_},
        {"function: its return type's base", s.op(op_add, s.integer, s.integer), s.integer},
        {"typed literal", b.intLit(4), s.integer},
        {"subtype without parent", orphan, nullptr},
        {"null", nullptr, nullptr},
        {"untyped node (package)", b.top(), nullptr},
        {"untyped operator (to)", b.to(0, 1), nullptr},
    };
    for (const TypeCase &c : cases)
        EXPECT_EQ(getBaseType(c.node), c.expected) << c.what << ": got " << name(getBaseType(c.node));

    // `getExprBaseType` takes the expression's type and then its base: the NATURAL signal gives
    // INTEGER, and a literal with no type gives null.
    EXPECT_EQ(getExprBaseType(sigNat), s.integer);
    EXPECT_EQ(getExprBaseType(b.lit("1")), nullptr);
    EXPECT_EQ(getExprBaseType(nullptr), nullptr);
}

// Letter case does not matter except in character literals; the newest
// homograph comes first; unknown names answer null without a message.
TEST_F(ExprTypes, StandardTypeLookup) {
    // Names are looked up in STANDARD. Identifiers match in any letter case, but character
    // literals keep their case, so 'a' and 'A' are distinct entries.
    struct Case {
        const char *name;
        Basic *expected;
    } const cases[] = {
        {"integer", s.integer},     {"INTEGER", s.integer}, {"InTeGeR", s.integer},
        {"boolean", s.boolean},     {"time", s.time},       {"NS", s.ns},
        {"'0'", s.chr('0')},        {"'a'", s.chr('a')},    {"'A'", s.chr('A')},
        {"now", s.now},             {"True", s.true_},      {"no_such_thing", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getStandardType(c.name), c.expected) << c.name;
    // Two distinct nodes for 'a' and 'A' show that the lookup did not fold the case of character
    // literals.
    EXPECT_NE(s.chr('a'), s.chr('A'));
    // '0' of CHARACTER is declared after '0' of BIT: the newest comes first.
    EXPECT_NE(s.chr('0'), s.bit0);
    // A null name is answered like an unknown one, with null and no message.
    EXPECT_EQ(getStandardType(nullptr), nullptr);

    // Overloaded names: the newest declaration of the package comes first.
    const SLList<Basic *> all = s.top->search("\"+\"", 0);
    // Asserting a non-empty list first keeps `front()` from being read on an empty search result.
    ASSERT_FALSE(all.empty());
    // The lookup must return the first node the package's own search yields for the overloaded
    // name.
    EXPECT_EQ(getStandardType("\"+\""), all.front());
}

namespace {

// `parameter` is the attribute's argument; null builds the attribute without one.
struct AttrCase {
    const char *what;
    attr_kind kind;
    Basic *prefix;
    Basic *parameter;
    Basic *expected;
};

}  // namespace

// Result types fall into groups. Signal and range predicates give BOOLEAN, image and name
// attributes give STRING, and POS and LENGTH give INTEGER. Array bound attributes give the index
// subtype, while value attributes on NATURAL, and DELAYED or LAST_VALUE of a NATURAL signal, give
// the base INTEGER.
TEST_F(ExprTypes, ResultTypeByAttributeKind) {
    Basic *small = b.subtype("small", s.integer, {b.to(0, 3)});
    Basic *bv8 = b.subtype("bv8", s.bit_vector, {b.rangeNode(s.natural, b.downto(7, 0))});
    // The first index of grid is a range node of `small` with no explicit range, so 'RANGE must
    // answer the type mark `small`, not INTEGER.
    Basic *grid = b.arrayType("grid", {b.rangeNode(small, nullptr), b.rangeNode(s.natural, b.to(0, 7))}, s.bit);
    Basic *sig = b.signal("sig", s.natural);
    Basic *a = b.signal("a", bv8);
    Basic *g = b.signal("g", grid);
    Basic *ptrBv = b.accessType("ptr_bv", bv8);
    // `q` is a variable of an access to bv8, so q'RANGE has to reach the index through the
    // designated subtype.
    Basic *q = b.variable("q", ptrBv);

    const AttrCase cases[] = {
        {"T'LEFT", attr_left, s.natural, nullptr, s.natural},
        {"T'RIGHT", attr_right, s.natural, nullptr, s.natural},
        {"T'HIGH", attr_high, s.natural, nullptr, s.natural},
        {"T'LOW", attr_low, s.natural, nullptr, s.natural},
        {"T'ASCENDING", attr_ascending, s.natural, nullptr, s.boolean},
        {"a'ASCENDING", attr_ascending_, a, nullptr, s.boolean},
        {"s'STABLE", attr_stable, sig, nullptr, s.boolean},
        {"s'QUIET", attr_quiet, sig, nullptr, s.boolean},
        {"s'EVENT", attr_event, sig, nullptr, s.boolean},
        {"s'ACTIVE", attr_active, sig, nullptr, s.boolean},
        {"s'DRIVING", attr_driving, sig, nullptr, s.boolean},
        {"x'BEHAVIOR", attr_behavior, sig, nullptr, s.boolean},
        {"x'STRUCTURE", attr_structure, sig, nullptr, s.boolean},
        {"T'IMAGE", attr_image, s.natural, nullptr, s.string},
        {"x'SIMPLE_NAME", attr_simple_name, sig, nullptr, s.string},
        {"x'INSTANCE_NAME", attr_instance_name, sig, nullptr, s.string},
        {"x'PATH_NAME", attr_path_name, sig, nullptr, s.string},
        {"T'POS", attr_pos, s.natural, nullptr, s.integer},
        {"a'LENGTH", attr_length, a, nullptr, s.integer},
        {"s'TRANSACTION", attr_transaction, sig, nullptr, s.bit},
        {"s'LAST_EVENT", attr_last_event, sig, nullptr, s.time},
        {"s'LAST_ACTIVE", attr_last_active, sig, nullptr, s.time},
        {"a'LEFT", attr_left_, a, nullptr, s.natural},
        {"a'RIGHT", attr_right_, a, nullptr, s.natural},
        {"a'HIGH", attr_high_, a, nullptr, s.natural},
        {"a'LOW", attr_low_, a, nullptr, s.natural},
        {"a'RANGE", attr_range, a, nullptr, s.natural},
        {"a'REVERSE_RANGE", attr_reverse_range, a, nullptr, s.natural},
        {"g'RANGE: first index is a subtype", attr_range, g, nullptr, small},
        {"grid'RANGE on the type", attr_range, grid, nullptr, small},
        {"q'RANGE through an access", attr_range, q, nullptr, s.natural},
        {"scalar'RANGE", attr_range, sig, nullptr, nullptr},
        {"T'BASE", attr_base, s.natural, nullptr, s.integer},
        {"T'VALUE", attr_value, s.natural, nullptr, s.integer},
        {"T'VAL", attr_val, s.natural, nullptr, s.integer},
        {"T'SUCC", attr_succ, s.natural, nullptr, s.integer},
        {"T'PRED", attr_pred, s.natural, nullptr, s.integer},
        {"T'LEFTOF", attr_leftof, s.natural, nullptr, s.integer},
        {"T'RIGHTOF", attr_rightof, s.natural, nullptr, s.integer},
        {"s'DELAYED", attr_delayed, sig, nullptr, s.integer},
        {"s'LAST_VALUE", attr_last_value, sig, nullptr, s.integer},
        {"s'DRIVING_VALUE", attr_driving_value, sig, nullptr, s.integer},
        {"user attribute", attr_user, sig, nullptr, nullptr},
        {"invalid kind", attr_invalid, sig, nullptr, nullptr},
        {"missing prefix", attr_left, nullptr, nullptr, nullptr},
    };
    // Each case builds its own attribute node, so no case can see a node another case changed.
    for (const AttrCase &c : cases) {
        Basic *attr = b.attribute(c.prefix, c.kind, c.parameter);
        EXPECT_EQ(getResultType(attr), c.expected) << c.what << ": got " << name(getResultType(attr));
    }

    // Null, a plain signal and a range operator are not attributes, so each answers null.
    EXPECT_EQ(getResultType(nullptr), nullptr);
    EXPECT_EQ(getResultType(sig), nullptr);
    EXPECT_EQ(getResultType(b.to(0, 1)), nullptr);
}

// The dimension parameter of 'RANGE and its kin: evaluated statically, so
// these cases need the static evaluator of values.
TEST_F(ExprTypes, ResultTypeOfNumberedIndexRange) {
    Basic *small = b.subtype("small", s.integer, {b.to(0, 3)});
    Basic *grid = b.arrayType("grid", {b.rangeNode(small, nullptr), b.rangeNode(s.natural, b.to(0, 7))}, s.bit);
    Basic *g = b.signal("g", grid);
    Basic *sig = b.signal("sig", s.integer);
    // Dimension 3 of a two-dimensional array of BIT has no index, so it answers null. 4294967297
    // is 2^32 + 1, which a cut to 32 bits would turn into 1, and its row expects null instead of
    // the first index. A non-static parameter also answers null.
    const AttrCase cases[] = {
        {"g'RANGE(1)", attr_range, g, b.intLit(1), small},
        {"g'RANGE(2)", attr_range, g, b.intLit(2), s.natural},
        {"g'RANGE(3): a two-dimensional array of scalars", attr_range, g, b.intLit(3), nullptr},
        {"g'LEFT(2)", attr_left_, g, b.intLit(2), s.natural},
        {"g'RANGE(sig): not static", attr_range, g, sig, nullptr},
        // Beyond the range of int: no such dimension, never the first one.
        {"g'RANGE(4294967297)", attr_range, g, b.intLit(4294967297LL), nullptr},
        {"g'LEFT(1.0E30)", attr_left_, g, b.realLit("1.0E30"), nullptr},
    };
    for (const AttrCase &c : cases) {
        Basic *attr = b.attribute(c.prefix, c.kind, c.parameter);
        EXPECT_EQ(getResultType(attr), c.expected) << c.what << ": got " << name(getResultType(attr));
    }
}

// The parameter of T'IMAGE and its kin takes the prefix subtype itself, such as NATURAL or
// BOOLEAN. T'VALUE takes STRING and T'VAL takes INTEGER. An array attribute's dimension number
// takes INTEGER, and DELAYED, STABLE and QUIET take TIME. Attributes that take no parameter answer
// null.
TEST_F(ExprTypes, ParameterTypeByAttributeKind) {
    Basic *sig = b.signal("sig", s.natural);
    // The signal has its own index constraint 0 to 3 on BIT_VECTOR, so the array rows use an
    // object constrained at its declaration.
    Basic *a = b.signal("a", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    const AttrCase cases[] = {
        {"T'IMAGE", attr_image, s.natural, nullptr, s.natural},
        {"T'POS", attr_pos, s.natural, nullptr, s.natural},
        {"T'SUCC", attr_succ, s.boolean, nullptr, s.boolean},
        {"T'PRED", attr_pred, s.natural, nullptr, s.natural},
        {"T'LEFTOF", attr_leftof, s.natural, nullptr, s.natural},
        {"T'RIGHTOF", attr_rightof, s.natural, nullptr, s.natural},
        {"T'VALUE", attr_value, s.natural, nullptr, s.string},
        {"T'VAL", attr_val, s.natural, nullptr, s.integer},
        {"a'LEFT", attr_left_, a, nullptr, s.integer},
        {"a'RIGHT", attr_right_, a, nullptr, s.integer},
        {"a'HIGH", attr_high_, a, nullptr, s.integer},
        {"a'LOW", attr_low_, a, nullptr, s.integer},
        {"a'ASCENDING", attr_ascending_, a, nullptr, s.integer},
        {"a'RANGE", attr_range, a, nullptr, s.integer},
        {"a'REVERSE_RANGE", attr_reverse_range, a, nullptr, s.integer},
        {"a'LENGTH", attr_length, a, nullptr, s.integer},
        {"s'DELAYED", attr_delayed, sig, nullptr, s.time},
        {"s'STABLE", attr_stable, sig, nullptr, s.time},
        {"s'QUIET", attr_quiet, sig, nullptr, s.time},
        {"T'LEFT", attr_left, s.natural, nullptr, nullptr},
        {"s'EVENT", attr_event, sig, nullptr, nullptr},
        {"T'BASE", attr_base, s.natural, nullptr, nullptr},
        {"user attribute", attr_user, sig, nullptr, nullptr},
    };
    for (const AttrCase &c : cases) {
        Basic *attr = b.attribute(c.prefix, c.kind, c.parameter);
        EXPECT_EQ(getParameterType(attr), c.expected) << c.what << ": got " << name(getParameterType(attr));
    }
    // Null and a node that is not an attribute answer null.
    EXPECT_EQ(getParameterType(nullptr), nullptr);
    EXPECT_EQ(getParameterType(sig), nullptr);
}

// The package is found through the library STD and kept: the answer is the
// node of the unit loaded from STD, the same the fixture loaded.
TEST_F(ExprTypes, StandardPackageIsTheLoadedUnit) {
    // The unit is opened from library STD, the place the accessor's answer should come from.
    Design *unit = gLib().open("STD")->search("standard", "");
    ASSERT_NE(unit, nullptr);
    Basic *integer = getStandardType("integer");
    ASSERT_NE(integer, nullptr);
    // INTEGER's scope being the loaded unit's top shows that the answer lives in that unit, not in
    // a copy.
    EXPECT_EQ(integer->get_scope(), unit->get_top());
    // A second lookup must yield the very same node.
    EXPECT_EQ(getStandardType("integer"), integer);
}
