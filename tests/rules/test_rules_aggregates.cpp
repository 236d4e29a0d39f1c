// Aggregate rules: the form, choices, repetitions, element values and full
// association of array aggregates against constrained and unconstrained
// types; record aggregates with missing, repeated and others fields; the
// element tree on which names of record fields are counted; the rules that
// report their own failures, and static actuals of subelement formals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "rules/dorvik.h"
#include "rules/quenby.h"
#include "rules_support.h"

using rulestest::RulesTest;
using rulestest::semantic;

namespace {

// Fixture for the aggregate tests: it builds WORD, NONE, DIGITS and MATRIX once per test from the
// builder b and the standard types in s. Its helpers make choices, ranges and associations in the
// shape the checker receives them, so each case can state its VHDL source in a single row.
class AggregateRules : public RulesTest {
protected:
    // type WORD is array (1 to 4) of CHARACTER
    Basic *word = b.arrayType("WORD", {b.rangeNode(s.integer, b.to(1, 4))}, s.character);
    // type NONE is array (5 to 4) of CHARACTER -- a null index range
    Basic *none = b.arrayType("NONE", {b.rangeNode(s.integer, b.to(5, 4))}, s.character);
    // subtype DIGIT is INTEGER range 0 to 9; type DIGITS is array (1 to 4) of DIGIT
    Basic *digit = b.subtype("DIGIT", s.integer, {b.to(0, 9)});
    // Its element subtype DIGIT lets element values be judged against 0 to 9, so 9 passes and 10
    // or -1 fail the element rule below.
    Basic *digits = b.arrayType("DIGITS", {b.rangeNode(s.integer, b.to(1, 4))}, digit);
    // type MATRIX is array (1 to 2, 1 to 2) of INTEGER
    Basic *matrix = b.arrayType("MATRIX",
                                {b.rangeNode(s.integer, b.to(1, 2)), b.rangeNode(s.integer, b.to(1, 2))},
                                s.integer);

    // A character literal of the standard CHARACTER type, taken from s.
    Basic *ch(char c) { return s.chr(c); }
    // An integer literal, used both as an index choice and as an element value.
    Basic *n(long long v) { return b.intLit(v); }
    // A choice with an empty choice list is how an others choice is written; every test that needs
    // others builds it here.
    Basic *others(Basic *value) { return b.choice({}, value); }
    // A range choice as the front end makes it: a range node around the range.
    Basic *rto(long long l, long long r) { return b.rangeNode(s.integer, b.to(l, r)); }
    // The downto form of rto; (4 downto 1) names every index of WORD, so the table below expects
    // it to pass every rule like the full positional form.
    Basic *rdownto(long long l, long long r) { return b.rangeNode(s.integer, b.downto(l, r)); }
    // Builds an association with op_arrow; a null formal or actual is left unset, so arrow(v,
    // nullptr) stands for an association with open as its actual.
    Basic *arrow(Basic *formal, Basic *actual) {
        // Each setter result goes through must with a label, so a refused setter is tied to the
        // step that failed.
        Basic *a = must(b.unit().create_operator(b.line, op_arrow, attr_invalid), "association");
        if (formal)
            must(a->set_formal(formal), "set_formal");
        if (actual)
            must(a->set_actual(actual), "set_actual");
        return a;
    }
    // Returns the field at a zero-based position by walking gen_fields in declaration order.
    Basic *field(Basic *record, int position) {
        int i = 0;
        for (Basic *f : record->gen_fields())
            if (i++ == position)
                return f;
        // A position past the last field is recorded as a test failure and nullptr is returned, so
        // later uses fail visibly instead of picking a wrong field.
        ADD_FAILURE() << "no field " << position;
        return nullptr;
    }
};

// Answers of the array rules in the order the checker asks them, with the
// strong check of qualified expressions last; -1 where a row does not ask.
enum { OTHERS, SINGLE, NAMED, POSITIONAL, NULLRANGE, BOUND, TWICE, LOOSE, ELEMENT, STRONG, RULES };

// Each row lists, per rule and in enum order, the answer expected for one WORD, NONE or DIGITS
// aggregate; a -1 skips a rule that the row's earlier failure makes pointless. For example, one
// element too few keeps the loose check at 1 and drops the strong one to 0, while a gap keeps the
// strong check at 1 and drops the loose one to 0.
TEST_F(AggregateRules, ArrayAggregatesAgainstTheirIndexRanges) {
    Basic *i = b.variable("I", s.integer);
    struct {
        const char *vhdl;
        Basic *aggregate;
        int expected[RULES];
    } cases[] = {
        // WORD'(...)                                 oth sgl nam pos nul bnd twc lse elt str
        {"('a', 'b', 'c', 'd')", b.aggregate(word, {ch('a'), ch('b'), ch('c'), ch('d')}),
         {1, 1, 0, 1, 1, 1, 0, 1, 1, 1}},
        {"('a', 'b', 'c') one too few", b.aggregate(word, {ch('a'), ch('b'), ch('c')}),
         {1, 1, 0, 1, 1, 1, 0, 1, 1, 0}},
        {"('a', 'b', 'c', 'd', 'e') one too many",
         b.aggregate(word, {ch('a'), ch('b'), ch('c'), ch('d'), ch('e')}), {1, 1, 0, 1, 1, 1, 0, 1, 1, 0}},
        {"(1 => 'a', 2 => 'b', 3 => 'c', 4 => 'd')",
         b.aggregate(word, {b.choice({n(1)}, ch('a')), b.choice({n(2)}, ch('b')), b.choice({n(3)}, ch('c')),
                            b.choice({n(4)}, ch('d'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}},
        {"(4 downto 1 => 'a')", b.aggregate(word, {b.choice({rdownto(4, 1)}, ch('a'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}},
        {"(1 to 2 => 'a', 4 => 'b') leaves a gap",
         b.aggregate(word, {b.choice({rto(1, 2)}, ch('a')), b.choice({n(4)}, ch('b'))}),
         {1, 1, 1, 0, 1, 1, 0, 0, 1, 1}},
        {"(1 to 2 => 'a', 2 to 4 => 'b') overlap",
         b.aggregate(word, {b.choice({rto(1, 2)}, ch('a')), b.choice({rto(2, 4)}, ch('b'))}),
         {1, 1, 1, 0, 1, 1, 1, -1, 1, -1}},
        {"(2 | 1 | 2 => 'a') one choice twice", b.aggregate(word, {b.choice({n(2), n(1), n(2)}, ch('a'))}),
         {1, 1, 1, 0, 1, 1, 1, -1, 1, -1}},
        {"(0 => 'a', 1 to 3 => 'b') index out of range",
         b.aggregate(word, {b.choice({n(0)}, ch('a')), b.choice({rto(1, 3)}, ch('b'))}),
         {1, 1, 1, 0, 1, 0, 1, -1, 1, -1}},
        {"(2 to 5 => 'a') beyond the high bound", b.aggregate(word, {b.choice({rto(2, 5)}, ch('a'))}),
         {1, 1, 1, 0, 1, 0, 0, 1, 1, 1}},
        {"(1 => 'a', others => 'b')", b.aggregate(word, {b.choice({n(1)}, ch('a')), others(ch('b'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}},
        {"(others => 'b', 1 => 'a') others not last",
         b.aggregate(word, {others(ch('b')), b.choice({n(1)}, ch('a'))}), {0, 1, 0, 0, -1, -1, -1, -1, -1, -1}},
        {"(others => 'a', others => 'b')", b.aggregate(word, {others(ch('a')), others(ch('b'))}),
         {0, 1, 0, 0, -1, -1, -1, -1, -1, -1}},
        {"(others => 'x')", b.aggregate(word, {others(ch('x'))}), {1, 1, 1, 1, 1, 1, 0, 1, 1, 1}},
        {"('a', 'b', 3 => 'c', 4 => 'd') mixed",
         b.aggregate(word, {ch('a'), ch('b'), b.choice({n(3)}, ch('c')), b.choice({n(4)}, ch('d'))}),
         {1, 1, 0, 0, 1, 1, 0, 1, 1, 1}},
        {"('a', 1 => 'b') named after a taken position",
         b.aggregate(word, {ch('a'), b.choice({n(1)}, ch('b'))}), {1, 1, 0, 0, 1, 1, 1, 1, 1, 1}},
        {"('a', 'b', 'c', others => 'd')", b.aggregate(word, {ch('a'), ch('b'), ch('c'), others(ch('d'))}),
         {1, 1, 0, 1, 1, 1, 0, 1, 1, 1}},
        {"('a') one positional element", b.aggregate(word, {ch('a')}), {1, 0, 0, 1, 1, 1, 0, 1, 1, 0}},
        {"(1 => 'a') one named element", b.aggregate(word, {b.choice({n(1)}, ch('a'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 0}},
        {"(5 to 4 => 'x') a lone null range", b.aggregate(word, {b.choice({rto(5, 4)}, ch('x'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 0}},
        {"(5 to 4 => 'x', 1 => 'y') a null range among others",
         b.aggregate(word, {b.choice({rto(5, 4)}, ch('x')), b.choice({n(1)}, ch('y'))}),
         {1, 1, 1, 0, 0, -1, -1, -1, -1, -1}},
        {"(5 to 4 => 'x', 5 to 4 => 'y') two null ranges",
         b.aggregate(word, {b.choice({rto(5, 4)}, ch('x')), b.choice({rto(5, 4)}, ch('y'))}),
         {1, 1, 1, 0, 0, 1, 0, 0, 1, -1}},
        {"(I => '1') a choice that is not static", b.aggregate(word, {b.choice({i}, ch('1'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}},
        // NONE'(...): the null index range
        {"NONE'(5 to 4 => 'x')", b.aggregate(none, {b.choice({rto(5, 4)}, ch('x'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}},
        {"NONE'('x') one element for none", b.aggregate(none, {b.choice({n(5)}, ch('x'))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 1, 1}},
        // DIGITS'(...): element values against DIGIT
        {"DIGITS'(1, 2, 3, 9)", b.aggregate(digits, {n(1), n(2), n(3), n(9)}), {1, 1, 0, 1, 1, 1, 0, 1, 1, 1}},
        {"DIGITS'(1, 2, 3, 10)", b.aggregate(digits, {n(1), n(2), n(3), n(10)}),
         {1, 1, 0, 1, 1, 1, 0, 1, 0, 1}},
        {"DIGITS'(1 => 1, others => -1)", b.aggregate(digits, {b.choice({n(1)}, n(1)), others(n(-1))}),
         {1, 1, 1, 0, 1, 1, 0, 1, 0, 1}},
    };
    // Rule functions in the column order of the enum, so expected[r] and rules[r] refer to the
    // same rule; they all take one aggregate and return an int verdict.
    int (*const rules[RULES])(Basic *) = {
        isCorrectOthers, isCorrectNamedSingleElement, isNamedAssociation, isPositionalAssociation,
        isArrayCorrectNullRangeChoice, isArrayChoiceBound, isArrayMultipleAssociation,
        checkLooselyArrayFullAssociation, isArrayElementTypeMatch, checkStronglyArrayFullAssociation};
    // Parallel to rules, used only to name the failing rule in the message.
    const char *names[RULES] = {"isCorrectOthers", "isCorrectNamedSingleElement", "isNamedAssociation",
                                "isPositionalAssociation", "isArrayCorrectNullRangeChoice",
                                "isArrayChoiceBound", "isArrayMultipleAssociation",
                                "checkLooselyArrayFullAssociation", "isArrayElementTypeMatch",
                                "checkStronglyArrayFullAssociation"};
    // Every case is asked every rule whose expected value is not -1.
    for (auto &c : cases) {
        for (int r = 0; r < RULES; ++r) {
            if (c.expected[r] >= 0) {
                // The case's VHDL text and the rule name are streamed into the failure message, so
                // a mismatch points to its row and column.
                EXPECT_EQ(rules[r](c.aggregate), c.expected[r]) << names[r] << " of " << c.vhdl;
            }
        }
    }
    // None of these rules reports anything, whatever its verdict; reports.take hands back what was
    // reported since the last take.
    EXPECT_EQ(reports.take(), "");
    // None of them counts an error either, so these are pure queries.
    EXPECT_EQ(errCtl.count, 0);
}

// Tests the mixed-form rule, the size of an aggregate and the overlap test of one named choice
// against the positions already taken.
TEST_F(AggregateRules, MixedFormsAndSizes) {
    Basic *mixed = b.aggregate(word, {ch('a'), ch('b'), b.choice({n(3)}, ch('c'))});
    // Positional elements followed by named ones are accepted.
    EXPECT_EQ(isNamedPositionalAssociation(mixed), 1);
    Basic *namedFirst = b.aggregate(word, {b.choice({n(1)}, ch('a')), ch('b')});
    // A named element followed by a positional one is rejected.
    EXPECT_EQ(isNamedPositionalAssociation(namedFirst), 0);
    Basic *sized = b.aggregate(word, {ch('a'), b.choice({n(2), n(3)}, ch('b')), others(ch('c'))});
    // One positional element, a choice of two indexes and others give a size of 3.
    EXPECT_EQ(aggregatesize(sized), 3);
    // Positions count upward from the index's low bound whatever the direction.
    EXPECT_EQ(isArrayNamedOverlapped(3, n(2)), 1);
    // Index 3 lies just past the three taken positions.
    EXPECT_EQ(isArrayNamedOverlapped(3, n(3)), 0);
    // A null range covers no index, so it cannot overlap.
    EXPECT_EQ(isArrayNamedOverlapped(3, b.to(5, 1)), 0);  // a null range takes nothing
    // A non-static choice cannot be placed, so no overlap is found.
    EXPECT_EQ(isArrayNamedOverlapped(3, b.variable("J", s.integer)), 0);
    // The overlap and size queries report nothing.
    EXPECT_EQ(reports.take(), "");
}

// Tests the rule that forbids others for an unconstrained array type, where the strong check
// reports that failure itself but still returns 1.
TEST_F(AggregateRules, OthersForAnUnconstrainedTypeIsReportedOnce) {
    // STRING'(others => 'x'): reported by the strong check itself, which holds.
    Basic *open = b.aggregate(s.string, {others(ch('x'))});
    // Here 1 means others was found on an unconstrained type.
    EXPECT_EQ(isOthersUsedUnconstrained(open), 1);
    // The strong check holds but emits the report, the only report in this test.
    EXPECT_EQ(checkStronglyArrayFullAssociation(open), 1);
    EXPECT_EQ(reports.take(),
              semantic("Others cannot be used in an aggregate which corresponds to an unconstrained array type."));
    // WORD'(others => 'x') and STRING'("ab" & ...) positional: nothing.
    EXPECT_EQ(isOthersUsedUnconstrained(b.aggregate(word, {others(ch('x'))})), 0);
    // A positional STRING aggregate has no others, so it is not caught.
    EXPECT_EQ(isOthersUsedUnconstrained(b.aggregate(s.string, {ch('a'), ch('b')})), 0);
    // The positional STRING aggregate passes the strong check and reports nothing.
    EXPECT_EQ(checkStronglyArrayFullAssociation(b.aggregate(s.string, {ch('a'), ch('b')})), 1);
    // A null input, or a literal that is not an aggregate, lets both full-association checks hold
    // without a report.
    EXPECT_EQ(checkStronglyArrayFullAssociation(nullptr), 1);
    EXPECT_EQ(checkStronglyArrayFullAssociation(n(1)), 1);
    EXPECT_EQ(checkLooselyArrayFullAssociation(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
}

// Tests the strong check on a two-dimensional aggregate, whose rows must each match the second
// index range and whose row count must match the first.
TEST_F(AggregateRules, StrongCheckOfTwoDimensions) {
    // Rows are built with a third argument of 1, the argument that the case with -1 further down
    // treats as a dimension flag.
    auto row = [&](std::initializer_list<Basic *> values) { return b.aggregate(matrix, values, 1); };
    struct {
        const char *vhdl;
        Basic *aggregate;
        int expected;
    } cases[] = {
        {"MATRIX'((1, 2), (3, 4))", b.aggregate(matrix, {row({n(1), n(2)}), row({n(3), n(4)})}), 1},
        {"MATRIX'((1, 2), (3, 4, 5))", b.aggregate(matrix, {row({n(1), n(2)}), row({n(3), n(4), n(5)})}), 0},
        {"MATRIX'((1, 2), (3, 4), (5, 6))",
         b.aggregate(matrix, {row({n(1), n(2)}), row({n(3), n(4)}), row({n(5), n(6)})}), 0},
        {"MATRIX'((1, 2), (others => 0))", b.aggregate(matrix, {row({n(1), n(2)}), row({others(n(0))})}), 1},
    };
    // A row of three values, or three rows, fails; a row filled by others passes.
    for (auto &c : cases)
        EXPECT_EQ(checkStronglyArrayFullAssociation(c.aggregate), c.expected) << c.vhdl;
    // An element type test is not asked of a multi-dimensional aggregate.
    EXPECT_EQ(isArrayElementTypeMatch(b.aggregate(matrix, {row({n(1), n(2)})})), 1);
    // A flag that gives no dimension makes every rule hold.
    Basic *damaged = b.aggregate(word, {b.choice({n(9)}, ch('a'))}, -1);
    // With flag -1 the choice 9, outside WORD's 1 to 4, still passes the bound rule.
    EXPECT_EQ(isArrayChoiceBound(damaged), 1);
    // The strong check also holds for the aggregate with flag -1.
    EXPECT_EQ(checkStronglyArrayFullAssociation(damaged), 1);
    // The repetition rule finds no repetition here, its passing answer for flag -1.
    EXPECT_EQ(isArrayMultipleAssociation(damaged), 0);
    EXPECT_EQ(reports.take(), "");
}

// HUGE spans INTEGER'LOW to INTEGER'HIGH, 4294967296 elements, more than any 32-bit int can count,
// so the range counting is exercised past that limit.
TEST_F(AggregateRules, LargeIndexRangesDoNotOverflow) {
    // type HUGE is array (INTEGER'LOW to INTEGER'HIGH) of BIT: 2**32 elements.
    Basic *huge = b.arrayType("HUGE", {b.rangeNode(s.integer, b.to(-2147483648LL, 2147483647LL))}, s.bit);
    // One range choice that covers the whole index range.
    Basic *whole = b.aggregate(huge, {b.choice({rto(-2147483648LL, 2147483647LL)}, s.bit0)});
    // The single full-range choice satisfies both the loose and the strong check.
    EXPECT_EQ(checkLooselyArrayFullAssociation(whole), 1);
    EXPECT_EQ(checkStronglyArrayFullAssociation(whole), 1);
    // Stopping one short of the high bound leaves one index out, so the strong check gives 0.
    Basic *short_ = b.aggregate(huge, {b.choice({rto(-2147483648LL, 2147483646LL)}, s.bit0)});
    EXPECT_EQ(checkStronglyArrayFullAssociation(short_), 0);
    // The two halves share index 0, so that one element is given twice.
    Basic *twice = b.aggregate(huge, {b.choice({rto(-2147483648LL, 0)}, s.bit0),
                                      b.choice({rto(0, 2147483647LL)}, s.bit1)});
    // Here 1 means the repetition was found.
    EXPECT_EQ(isArrayMultipleAssociation(twice), 1);
    EXPECT_EQ(reports.take(), "");
}

// ---- Record aggregates ----

class RecordAggregates : public AggregateRules {
protected:
    // type PAIR is record A : INTEGER; B : BIT; end record;
    Basic *pair = b.recordType("PAIR", {{"A", s.integer}, {"B", s.bit}});
    // Fields A and B of PAIR; the second is named bf because b is the builder.
    Basic *a = field(pair, 0), *bf = field(pair, 1);
};

// Each row holds three verdicts: full association, element types and the combined allowed rule.
// The combined rule can hold where full association fails, as with others that covers no field,
// and fail where types pass, as with positional elements.
TEST_F(RecordAggregates, FieldsGivenOnceAndOnlyOnce) {
    // type CELL is record A : INTEGER; D : DIGIT; end record;
    Basic *cell = b.recordType("CELL", {{"A", s.integer}, {"D", digit}});
    // Fields A and D of CELL, used both on CELL and, for D, as a field foreign to PAIR.
    Basic *ca = field(cell, 0), *cd = field(cell, 1);
    struct {
        const char *vhdl;
        Basic *aggregate;
        int full, types, allowed;
    } cases[] = {
        {"(A => 1, B => '0')", b.aggregate(pair, {b.choice({a}, n(1)), b.choice({bf}, s.bit0)}), 1, 1, 1},
        {"(B => '0', A => 1)", b.aggregate(pair, {b.choice({bf}, s.bit0), b.choice({a}, n(1))}), 1, 1, 1},
        {"(A => 1, others => '0')", b.aggregate(pair, {b.choice({a}, n(1)), others(s.bit0)}), 1, 1, 1},
        {"(A => 1) B missing", b.aggregate(pair, {b.choice({a}, n(1))}), 0, 1, 0},
        {"(A => 1, A => 2, B => '0') A twice",
         b.aggregate(pair, {b.choice({a}, n(1)), b.choice({a}, n(2)), b.choice({bf}, s.bit0)}), 0, 0, 0},
        {"(A => 1, B => '0', others => 3) others for nothing",
         b.aggregate(pair, {b.choice({a}, n(1)), b.choice({bf}, s.bit0), others(n(3))}), 0, 1, 1},
        {"(1, '0') positional", b.aggregate(pair, {n(1), s.bit0}), 0, 1, 0},
        {"(A | D => 5)", b.aggregate(cell, {b.choice({ca, cd}, n(5))}), 1, 1, 1},
        {"(A | D => 12) 12 outside DIGIT", b.aggregate(cell, {b.choice({ca, cd}, n(12))}), 1, 0, 1},
        {"(A => 1, D => 2) D of another record", b.aggregate(pair, {b.choice({a}, n(1)), b.choice({cd}, n(2))}),
         0, 0, 0},
    };
    // All three rules are asked of every row.
    for (auto &c : cases) {
        EXPECT_EQ(isRecordFullAssociation(c.aggregate), c.full) << c.vhdl;
        EXPECT_EQ(isRecordElementTypeMatch(c.aggregate), c.types) << c.vhdl;
        EXPECT_EQ(isRecordAggregateAllowed(c.aggregate), c.allowed) << c.vhdl;
    }
    // No verdict in the table reports anything, including the rows where the allowed rule answers
    // 0.
    EXPECT_EQ(reports.take(), "");
}

// Tests an others choice whose value does not fit the type of the fields it covers, where the
// allowed rule holds but reports the problem and the type rule only answers 0.
TEST_F(RecordAggregates, OthersOfAnotherTypeThanItsFields) {
    // (A => 1, others => 5): B is a BIT, 5 an INTEGER.
    Basic *wrong = b.aggregate(pair, {b.choice({a}, n(1)), others(n(5))});
    // The type rule fails without a report.
    EXPECT_EQ(isRecordElementTypeMatch(wrong), 0);
    EXPECT_EQ(reports.take(), "");
    // The allowed rule returns 1 yet reports the others message, which the following take
    // confirms.
    EXPECT_EQ(isRecordAggregateAllowed(wrong), 1);
    const std::string othersAllowed = semantic(
        "Element association with others choice should be used to represent elements of the same type.");
    EXPECT_EQ(reports.take(), othersAllowed);
    // The others value must have the very type node of the field: a field
    // of subtype DIGIT takes no INTEGER value, even one within its range.
    Basic *cell = b.recordType("CELL", {{"A", s.integer}, {"D", digit}});
    // Others here covers only D, and 2 lies within DIGIT.
    Basic *within = b.aggregate(cell, {b.choice({field(cell, 0)}, n(1)), others(n(2))});
    // The type rule accepts 2 for D because the value lies within DIGIT's range.
    EXPECT_EQ(isRecordElementTypeMatch(within), 1);
    // The allowed rule still emits the others message even though the types match.
    EXPECT_EQ(isRecordAggregateAllowed(within), 1);
    EXPECT_EQ(reports.take(), othersAllowed);
    // 12 lies outside DIGIT's range, so the type rule fails, again silently.
    Basic *outside = b.aggregate(cell, {b.choice({field(cell, 0)}, n(1)), others(n(12))});
    EXPECT_EQ(isRecordElementTypeMatch(outside), 0);
    EXPECT_EQ(reports.take(), "");
}

// Tests finding and removing fields in a list; each call returns the field it matched, or nullptr
// when there is none.
TEST_F(RecordAggregates, RemovingAndFindingFields) {
    // A list of PAIR's fields that the calls below search and shrink.
    SLList<Basic *> fields = pair->gen_fields();
    EXPECT_EQ(findField(fields, bf), bf);
    // Removing returns the removed field and leaves the other.
    EXPECT_EQ(removeField(fields, a), a);
    EXPECT_EQ(fields.length(), 1);
    // A field already removed is neither removed again nor found.
    EXPECT_EQ(removeField(fields, a), nullptr);
    EXPECT_EQ(findField(fields, a), nullptr);
    // A selected name is not a field node, so nothing matches and the list keeps its one field.
    EXPECT_EQ(removeField(fields, b.selected(b.signal("S", pair), bf)), nullptr);  // a name, not a field
    EXPECT_EQ(fields.length(), 1);
    EXPECT_EQ(removeField(fields, bf), bf);
    // Removing from the now empty list returns nullptr.
    EXPECT_EQ(removeField(fields, bf), nullptr);  // empty list
}

// ---- The element tree ----

class ElementTree : public AggregateRules {
protected:
    // Counts each name on the tree of `formal` and answers its verdict.
    int verdict(Basic *formal, std::initializer_list<Basic *> names) {
        // A list of one tree built for the formal, the form that lookup and release_trees take.
        SLList<entry *> trees;
        trees.append(build_tree(formal));
        // Each counted name that lookup places on the tree adds one to its entry; names it does
        // not place are dropped.
        for (Basic *name : names)
            if (entry *found = lookup(name, &trees, 0, 1))
                ++found->count;
        // Verdicts in the table below: 1 when the names cover the formal once, 2 when some part is
        // named twice, and 0 when a part is left out.
        const int answer = verify_tree(trees.front());
        // Frees the trees and empties the list, which the next line checks.
        release_trees(trees);
        EXPECT_TRUE(trees.empty());
        return answer;
    }
};

// Counts association names on the element tree of a formal and checks the verdict. A record splits
// into one entry per field and nests for a field of record type; names of parts of an array
// formal, such as Q(1), Q(2) and Q(1 to 2), are expected to give 1.
TEST_F(ElementTree, VerdictsOfCountedNames) {
    // type XY is record X, Y : BIT; end record;
    // type NEST is record Z : XY; U : BIT; end record;
    Basic *xy = b.recordType("XY", {{"X", s.bit}, {"Y", s.bit}});
    Basic *x = field(xy, 0), *y = field(xy, 1);
    Basic *nest = b.recordType("NEST", {{"Z", xy}, {"U", s.bit}});
    Basic *z = field(nest, 0), *u = field(nest, 1);
    // Each formal is a port of mode in, differing only in its type.
    Basic *p = port("P", xy, mode_in);
    // An array port, used to show that its indexed names and slices are not counted per element.
    Basic *q = port("Q", bits(3, 0), mode_in);
    Basic *r = port("R", nest, mode_in);
    Basic *c = port("C", s.bit, mode_in);
    auto sel = [&](Basic *prefix, Basic *suffix) { return b.selected(prefix, suffix); };
    struct {
        const char *names;
        Basic *formal;
        std::initializer_list<Basic *> counted;
        int expected;
    } cases[] = {
        {"P.X, P.Y", p, {sel(p, x), sel(p, y)}, 1},
        {"P, P.X", p, {p, sel(p, x)}, 2},
        {"P.X", p, {sel(p, x)}, 0},
        {"P, P", p, {p, p}, 2},
        {"P", p, {p}, 1},
        {"nothing", p, {}, 0},
        {"P.X, P.X", p, {sel(p, x), sel(p, x)}, 2},
        {"Q(1), Q(2)", q, {b.indexed(q, {n(1)}), b.indexed(q, {n(2)})}, 1},
        {"Q(1 to 2)", q, {b.slice(q, b.to(1, 2))}, 1},
        {"R.Z.X, R.Z.Y, R.U", r, {sel(sel(r, z), x), sel(sel(r, z), y), sel(r, u)}, 1},
        {"R.Z, R.Z.X, R.U", r, {sel(r, z), sel(sel(r, z), x), sel(r, u)}, 2},
        {"R.Z, R.U", r, {sel(r, z), sel(r, u)}, 1},
        {"R.Z.X, R.U", r, {sel(sel(r, z), x), sel(r, u)}, 0},
        {"C", c, {c}, 1},
        {"C, C, C", c, {c, c, c}, 2},
        {"a name of another formal", c, {p}, 0},
        {"C'STABLE denotes no entry", c, {b.attribute(c, attr_stable)}, 0},
    };
    // Every case builds its own tree, so counts never carry over between rows.
    for (auto &k : cases)
        EXPECT_EQ(verdict(k.formal, k.counted), k.expected) << k.names;
    // No formal gives no tree.
    EXPECT_EQ(build_tree(nullptr), nullptr);
    // Looking up in a null list finds nothing.
    EXPECT_EQ(lookup(p, static_cast<SLList<entry *> *>(nullptr), 0, 1), nullptr);
    // R's tree has entries for Z and U, and Z's entry has entries for X and Y.
    std::unique_ptr<entry> tree(build_tree(r));
    ASSERT_EQ(tree->children.length(), 2);
    EXPECT_EQ(tree->children.front()->children.length(), 2);
    EXPECT_EQ(reports.take(), "");
}

// ---- Rules that report their own failures ----

TEST_F(AggregateRules, ArrayAggregateReportsItsFirstFailure) {
    // isArrayAggregateAllowed answers 1 for every row and reports at most one failure, the first
    // it meets; with both a choice out of bound and a bad value, the bound is reported. The last
    // row is expected to report nothing though it has three of WORD's four elements.
    struct {
        const char *vhdl;
        Basic *aggregate;
        const char *report;  // null: none
    } cases[] = {
        {"(1 => 'a', 2 => 'b')", b.aggregate(word, {b.choice({n(1)}, ch('a')), b.choice({n(2)}, ch('b'))}),
         nullptr},
        {"(1 to 2 => 'a', 2 => 'b')", b.aggregate(word, {b.choice({rto(1, 2)}, ch('a')), b.choice({n(2)}, ch('b'))}),
         "An element of the value defined by an aggregate can be represented only once in an aggregate."},
        {"(5 => 'a')", b.aggregate(word, {b.choice({n(5)}, ch('a'))}), "Choice is out of bound of index."},
        {"NONE'(5 => 'a') a null index range", b.aggregate(none, {b.choice({n(5)}, ch('a'))}), nullptr},
        {"STRING'(others => 'x')", b.aggregate(s.string, {others(ch('x'))}),
         "Others cannot be used in an aggregate which corresponds to an unconstrained array type."},
        {"DIGITS'(others => 12)", b.aggregate(digits, {others(n(12))}),
         "The expression of each element association must be of the element type."},
        {"DIGITS'(others => 3)", b.aggregate(digits, {others(n(3))}), nullptr},
        {"DIGITS'(1 => 3, 2 => 12)", b.aggregate(digits, {b.choice({n(1)}, n(3)), b.choice({n(2)}, n(12))}),
         "The expression of each element association must be of the element type."},
        {"DIGITS'(1 => 3, 9 => 12) the choice fails first",
         b.aggregate(digits, {b.choice({n(1)}, n(3)), b.choice({n(9)}, n(12))}), "Choice is out of bound of index."},
        {"WORD'(1, 2) index type is not the element's", b.aggregate(word, {ch('a'), ch('b'), ch('c')}), nullptr},
    };
    // Each row's report is taken right away, so every expected message belongs to its own row.
    for (auto &c : cases) {
        EXPECT_EQ(isArrayAggregateAllowed(c.aggregate), 1) << c.vhdl;
        EXPECT_EQ(reports.take(), c.report ? semantic(c.report) : "") << c.vhdl;
    }
    // The general entry accepts an array aggregate and reports nothing for it.
    EXPECT_EQ(isAggregateAllowed(b.aggregate(word, {ch('a')})), 1);
    // A null input makes the general, array and record entries hold without a report.
    EXPECT_EQ(isAggregateAllowed(nullptr), 1);
    EXPECT_EQ(isArrayAggregateAllowed(nullptr), 1);
    EXPECT_EQ(isRecordAggregateAllowed(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
}

// Tests that the actual of a subelement or whole formal is static: the literal '1' passes, and the
// signal S fails whether it appears directly, in an aggregate or in a qualified aggregate.
TEST_F(AggregateRules, SubelementActualsMustBeStatic) {
    // port P : XY with P.X => S, P.X => '1', and P => (S, '0') / P => ('1', '0')
    Basic *xy = b.recordType("XY", {{"X", s.bit}, {"Y", s.bit}});
    Basic *x = field(xy, 0);
    Basic *p = port("P", xy, mode_in);
    Basic *v = port("V", bits(1, 0), mode_in);
    Basic *sig = b.signal("S", s.bit);
    // Builds an SLList from a brace list, since checksubelement takes lists.
    auto list = [](std::initializer_list<Basic *> items) {
        SLList<Basic *> l;
        for (Basic *item : items)
            l.append(item);
        return l;
    };
    struct {
        const char *vhdl;
        Basic *association;
        int expected;
    } cases[] = {
        {"P.X => S", arrow(b.selected(p, x), sig), 0},
        {"P.X => '1'", arrow(b.selected(p, x), s.bit1), 1},
        {"P => (S, '0')", arrow(p, b.aggregate(xy, {sig, s.bit0})), 0},
        {"P => ('1', '0')", arrow(p, b.aggregate(xy, {s.bit1, s.bit0})), 1},
        {"V => BIT_VECTOR'(S, '0')", arrow(v, b.qualified(s.bit_vector, b.aggregate(s.bit_vector, {sig, s.bit0}))), 0},
        {"V => open", arrow(v, nullptr), 1},
    };
    // Each association is checked alone with an empty second list.
    for (auto &c : cases)
        EXPECT_EQ(checksubelement(list({c.association}), list({})), c.expected) << c.vhdl;
    // A passing association followed by a failing one gives 0, so one failure decides the list.
    EXPECT_EQ(checksubelement(list({cases[1].association, cases[0].association}), list({})), 0);
    // An empty list holds.
    EXPECT_EQ(checksubelement(list({}), list({})), 1);
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
