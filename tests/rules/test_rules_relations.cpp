// Closely related types and type conversions, index directions of qualified
// aggregates, physical units, allocators, slice directions, division by zero
// and the characters of string literals.
#include "ir/strings.h"
#include "rules/dorvik.h"
#include "rules/quenby.h"
#include "rules_support.h"

namespace {

using rulestest::misuse;

// RelationTest adds nothing to the shared fixture. Each test ends by checking reports.take(): it
// must be empty for ordinary input and hold misuse() text after a wrong kind of node.
class RelationTest : public rulestest::RulesTest {};

// Each row pairs a conversion target with an operand and the 0 or 1 that isCloselyRelated must
// answer. Integer and real literals convert to INTEGER, REAL and NATURAL but not to TIME or an
// enumeration. Arrays must agree in element type, dimension count and kind of index. Records
// convert only to their own type, an access type converts to itself, and an operand without type
// is accepted.
TEST_F(RelationTest, ClosedRelatedTypesOfConversions) {
    Basic *color = b.enumType("COLOR", {"RED", "GREEN"});
    Basic *red = color->gen_elements().front();
    // BITS_N is the reference array, with a natural index without bounds and BIT elements; each
    // array after it changes one property.
    Basic *bitsN = b.arrayType("BITS_N", {b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *bitsI = b.arrayType("BITS_I", {b.rangeNode(s.integer, nullptr)}, s.bit);
    Basic *bools = b.arrayType("BOOLS", {b.rangeNode(s.natural, nullptr)}, s.boolean);
    // BITS_C has an enumeration index, so converting a BITS_N object fails although both hold BIT
    // elements.
    Basic *bitsC = b.arrayType("BITS_C", {b.rangeNode(color, nullptr)}, s.bit);
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.natural, nullptr), b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *r1 = b.recordType("R1", {{"F", s.integer}});
    // R2 repeats the single field of R1, yet its row expects 0, so equal fields do not relate two
    // record types.
    Basic *r2 = b.recordType("R2", {{"F", s.integer}});
    Basic *ptr = b.accessType("PTR", s.integer);
    struct Row {
        const char *what;
        Basic *target;
        Basic *operand;
        int expected;
    };
    const Row rows[] = {
        {"INTEGER(3.7)", s.integer, b.realLit("3.7"), 1},
        {"REAL(5)", s.real, b.intLit(5), 1},
        {"NATURAL(5)", s.natural, b.intLit(5), 1},
        {"COLOR('1')", color, s.bit1, 0},
        {"COLOR(RED)", color, red, 1},
        {"TIME(5)", s.time, b.intLit(5), 0},
        {"BITS_I(BITS_N object)", bitsI, b.variable("VN", bitsN), 1},
        {"BOOLS(BITS_N object)", bools, b.variable("VN2", bitsN), 0},
        {"BITS_C(BITS_N object): enumeration and integer index", bitsC, b.variable("VN3", bitsN), 0},
        {"MATRIX(BITS_N object)", matrix, b.variable("VN4", bitsN), 0},
        {"R1(R1 object)", r1, b.variable("VR1", r1), 1},
        {"R1(R2 object) with equal fields", r1, b.variable("VR2", r2), 0},
        {"R1(BITS_N object)", r1, b.variable("VN5", bitsN), 0},
        {"BITS_N(R1 object)", bitsN, b.variable("VR3", r1), 0},
        {"INTEGER(R1 object)", s.integer, b.variable("VR4", r1), 0},
        {"PTR(PTR object)", ptr, b.variable("VP", ptr), 1},
        {"operand without type", s.integer, b.lit("5"), 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isCloselyRelated(row.target, row.operand), row.expected) << row.what;
    EXPECT_EQ(reports.take(), "");
}

// T8 ascends 0 to 7 and T8D descends 7 to 0. A named range choice in a qualified aggregate must
// run in the direction of the type's index, so 3 downto 0 fails for T8 and 0 to 3 fails for T8D.
// Single index choices, positional elements, a non-aggregate operand, an open BIT_VECTOR index and
// a scalar type all answer 1.
TEST_F(RelationTest, QualifiedAggregateDirections) {
    Basic *t = b.arrayType("T8", {b.rangeNode(s.natural, b.to(0, 7))}, s.bit);
    Basic *td = b.arrayType("T8D", {b.rangeNode(s.natural, b.downto(7, 0))}, s.bit);
    // named wraps one direction node in a range choice with the given element value, the shape of
    // 0 to 3 => '0'.
    auto named = [this](Basic *range, Basic *value) { return b.choice({b.rangeNode(s.natural, range)}, value); };
    struct Row {
        const char *what;
        Basic *type;
        Basic *operand;
        int expected;
    };
    // An empty choice list stands for others; in the second row it follows an ascending choice
    // that matches T8, so the aggregate passes.
    const Row rows[] = {
        {"T'(3 downto 0 => '0')", t, b.aggregate(t, {named(b.downto(3, 0), s.bit0)}), 0},
        {"T'(0 to 3 => '0', others => '1')", t, b.aggregate(t, {named(b.to(0, 3), s.bit0), b.choice({}, s.bit1)}), 1},
        {"TD'(0 to 3 => '0')", td, b.aggregate(td, {named(b.to(0, 3), s.bit0)}), 0},
        {"T'(1 => '0', 2 => '1')", t, b.aggregate(t, {b.choice({b.intLit(1)}, s.bit0), b.choice({b.intLit(2)}, s.bit1)}), 1},
        {"positional", t, b.aggregate(t, {s.bit0, s.bit1}), 1},
        {"not an aggregate", t, b.variable("V", t), 1},
        {"open index range", s.bit_vector, b.aggregate(s.bit_vector, {named(b.downto(3, 0), s.bit0)}), 1},
        {"scalar type", s.integer, b.aggregate(s.integer, {}), 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isConstraintMatch(row.type, row.operand), row.expected) << row.what;
    EXPECT_EQ(reports.take(), "");
}

// DIST is a physical type over 0 to 1000. The unit lambda creates a unit, gives it a literal
// multiple only when value is not negative, and attaches it to DIST. A unit fails only when its
// literal exceeds the integers, not when it exceeds the range of its type.
TEST_F(RelationTest, PhysicalUnits) {
    Design &d = b.unit();
    Basic *dist = d.create_type(10, type_physical, intern("DIST"));
    must(dist->set_range(b.to(0, 1000)), "set_range");
    auto unit = [&](const char *name, long long value) {
        Basic *u = d.create_type(10, type_unit, intern(name));
        // A negative value marks the base unit, which keeps no literal.
        if (value >= 0)
            must(u->set_literal(b.intLit(value)), "set_literal");
        must(dist->add_units(u), "add_units");
        return u;
    };
    EXPECT_EQ(isUnitAllowed(unit("MM", -1)), 1) << "the base unit has no literal";
    EXPECT_EQ(isUnitAllowed(unit("M", 1000)), 1);
    EXPECT_EQ(isUnitAllowed(unit("KM", 5000)), 1) << "a position beyond the range constraint";
    EXPECT_EQ(isUnitAllowed(unit("GM", 3000000000LL)), 0) << "a literal beyond the integers";
    // OPEN never gets a range, so X's literal has nothing to be compared with.
    Basic *open = d.create_type(10, type_physical, intern("OPEN"));
    Basic *u = d.create_type(10, type_unit, intern("X"));
    must(u->set_literal(b.intLit(99999)), "set_literal");
    must(open->add_units(u), "add_units");
    EXPECT_EQ(isUnitAllowed(u), 1) << "a type without range";
    EXPECT_EQ(reports.take(), "");
    // INTEGER is not a unit: the rule still answers 1 but reports misuse.
    EXPECT_EQ(isUnitAllowed(s.integer), 1);
    EXPECT_EQ(reports.take(), misuse());
}

TEST_F(RelationTest, Allocators) {
    Basic *ip = b.accessType("IP", s.integer);
    // Only an allocator over an access type answers 1; an INTEGER allocator and a null node give
    // 0, and the null case reports nothing.
    EXPECT_EQ(isAllocatorAccessType(b.allocator(ip)), 1);
    EXPECT_EQ(isAllocatorAccessType(b.allocator(s.integer)), 0);
    EXPECT_EQ(isAllocatorAccessType(nullptr), 0);

    // LOOSE ends at the signal N, so its range is not static and LOOSE_ARRAY gets no length from
    // its index alone.
    Basic *n = b.signal("N", s.integer);
    Basic *loose = b.subtype("LOOSE", s.integer, {b.to(b.intLit(0), n)});
    Basic *looseArray = b.arrayType("LOOSE_ARRAY", {b.rangeNode(loose, nullptr)}, s.bit);
    Basic *lp = b.accessType("LP", looseArray);
    Basic *bp = b.accessType("BP", s.bit_vector);
    EXPECT_EQ(isLengthFinite(b.allocator(lp)), 0) << "no static range, no value, no constraint";
    EXPECT_EQ(isLengthFinite(b.allocator(bp)), 0) << "new BIT_VECTOR: an open index has no bounds";
    // A qualified value of four characters fixes the length, so the same LP allocator now answers
    // 1.
    EXPECT_EQ(isLengthFinite(b.allocator(lp, b.qualified(looseArray, b.lit("\"0101\"", looseArray)))), 1);
    Basic *constrained = b.allocator(lp);
    // An index constraint of 0 to 3 added to the allocator itself also fixes the length.
    must(constrained->add_indexs(b.rangeNode(loose, b.to(0, 3))), "add_indexs");
    EXPECT_EQ(isLengthFinite(constrained), 1);
    EXPECT_EQ(isLengthFinite(b.allocator(ip)), 1) << "not an array";
    EXPECT_EQ(reports.take(), "");
    // An access type designating nothing is misuse: the answer is 1 and a report follows.
    EXPECT_EQ(isLengthFinite(b.allocator(b.accessType("NOWHERE", nullptr))), 1);
    EXPECT_EQ(reports.take(), misuse());
}

// A slice range must run in the direction of its prefix: DOWN, declared 7 downto 0, accepts only
// downto slices and UP only to slices. A null prefix answers 1 without a report.
TEST_F(RelationTest, SliceDirections) {
    Basic *down = b.signal("DOWN", s.bit_vector, {b.rangeNode(s.natural, b.downto(7, 0))});
    Basic *up = b.signal("UP", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    EXPECT_EQ(isSliceRangeDirectionSame(down, b.rangeNode(s.natural, b.to(1, 2))), 0);
    EXPECT_EQ(isSliceRangeDirectionSame(down, b.rangeNode(s.natural, b.downto(2, 1))), 1);
    EXPECT_EQ(isSliceRangeDirectionSame(up, b.rangeNode(s.natural, b.downto(2, 1))), 0);
    EXPECT_EQ(isSliceRangeDirectionSame(up, b.rangeNode(s.natural, b.to(1, 2))), 1);
    EXPECT_EQ(isSliceRangeDirectionSame(nullptr, b.rangeNode(s.natural, b.to(1, 2))), 1);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(RelationTest, DivisionByZeroAndStringCharacters) {
    // Integer and real zero literals and a constant initialised to zero count as zero divisors. A
    // nonzero literal, a signal and a null divisor give 0.
    EXPECT_EQ(isDivideByZero(b.intLit(0)), 1);
    EXPECT_EQ(isDivideByZero(b.realLit("0.0")), 1);
    EXPECT_EQ(isDivideByZero(b.constant("ZERO", s.integer, b.intLit(0))), 1);
    EXPECT_EQ(isDivideByZero(b.intLit(2)), 0);
    EXPECT_EQ(isDivideByZero(b.signal("Y", s.integer)), 0);
    EXPECT_EQ(isDivideByZero(nullptr), 0);

    // checkstring tests the characters of a string literal against the element type of its target.
    // BV holds BIT elements, so "abc" fails while "0101" and the empty string pass, and an integer
    // target is not an array and passes.
    Basic *v = b.variable("BV", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
    EXPECT_EQ(checkstring(b.lit("\"abc\""), v), 0);
    EXPECT_EQ(checkstring(b.lit("\"0101\""), v), 1);
    EXPECT_EQ(checkstring(b.lit("\"\""), v), 1);
    EXPECT_EQ(checkstring(b.lit("\"abc\""), b.variable("I", s.integer)), 1) << "not an array";
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
