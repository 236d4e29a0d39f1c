// Choices of one alternative: their base type against the case or select
// expression, their values within its subtype, and record fields named by the
// choices of a record aggregate.
#include <vector>

#include "rules_statements.h"
#include "rules/semantic.h"
#include "rules_support.h"

namespace {

using rulestest::Choices;

// Fixture for choices of a single alternative; one alternative is built as either a case statement
// or a selected signal assignment so that each rule is tried both ways.
class AlternativeTest : public rulestest::RulesTest {
protected:
    // The first alternative of a case statement (or selected assignment) over
    // the expression with the given choices.
    Basic *alternative(Basic *expression, const Choices &choices, bool selected = false) {
        // The statement has exactly one alternative with the given choices.
        Basic *st = selected ? rulestest::selectedAssignment(b, expression, {choices})
                             : rulestest::caseStatement(b, expression, {choices});
        // Case alternatives and selected waveforms live in different lists of the statement.
        const SLList<Basic *> alts = selected ? st->gen_sel_waves() : st->gen_case_alts();
        return alts.front();
    }
};

// Tests that each choice has the type of the case or select expression: literals and ranges of
// COLOR pass, anything of BIT fails, even after a valid first choice, and others passes.
TEST_F(AlternativeTest, ChoiceTypes) {
    Basic *color = b.enumType("COLOR", {"RED", "GREEN"});
    Basic *red = color->gen_elements().front();
    Basic *green = color->gen_elements().rear();
    Basic *v = b.variable("V", color);
    struct Row {
        const char *what;
        Choices choices;
        int expected;
    };
    const std::vector<Row> rows = {
        {"a literal of the type", {red}, 1},
        {"a literal of another type", {s.bit1}, 0},
        {"a range of the type", {b.rangeNode(color, b.to(red, green))}, 1},
        {"a range of another type", {b.rangeNode(s.bit, b.to(s.bit0, s.bit1))}, 0},
        {"second choice of another type", {red, s.bit0}, 0},
        {"no choices (others)", {}, 1},
    };
    // Each row is checked as a case alternative and as a selected waveform, with the same expected
    // verdict.
    for (const Row &row : rows)
        for (bool selected : {false, true}) {
            Basic *alt = alternative(v, row.choices, selected);
            EXPECT_EQ(isChoiceAllowed(alt, alt->gen_choices()), row.expected)
                << row.what << (selected ? " (selected)" : " (case)");
        }
    EXPECT_EQ(reports.take(), "");
}

// Tests a field named as a record aggregate choice against its value: F takes the INTEGER 3, while
// G and the pair F | G take values of the wrong type. A choice that is not a field holds, and a
// variable in the owner's place fails.
TEST_F(AlternativeTest, RecordFieldChoices) {
    Basic *rec = b.recordType("REC", {{"F", s.integer}, {"G", s.bit}});
    Basic *f = rec->gen_fields().front();
    Basic *g = rec->gen_fields().rear();
    EXPECT_EQ(isChoiceAllowed(b.choice({f}, b.intLit(3)), f), 1);
    EXPECT_EQ(isChoiceAllowed(b.choice({g}, b.intLit(3)), g), 0);
    Basic *both = b.choice({f, g}, s.bit0);
    EXPECT_EQ(isChoiceAllowed(both, both->gen_choices()), 0);
    EXPECT_EQ(isChoiceAllowed(b.choice({b.intLit(1)}, s.bit0), b.intLit(1)), 1) << "not a field";
    EXPECT_EQ(isChoiceAllowed(b.variable("X", s.bit), f), 0) << "an owner of another kind";
    EXPECT_EQ(reports.take(), "");
    // Misuse is silent and lets the rule hold.
    EXPECT_EQ(isChoiceAllowed(nullptr, f), 1);
    EXPECT_EQ(isChoiceAllowed(b.choice({f}, b.intLit(3)), rec), 1) << "a type is no choice";
    EXPECT_EQ(isChoiceAllowed(b.choice({f}, b.intLit(3)), static_cast<Basic *>(nullptr)), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// Tests that choice values lie within the subtype S03, 0 to 3, of the case expression: a range
// fails if either bound lies outside, a constant is judged by its value, and a signal, having no
// static value, passes.
TEST_F(AlternativeTest, ChoicesWithinTheSubtype) {
    Basic *s03 = b.subtype("S03", s.integer, {b.to(0, 3)});
    Basic *v = b.variable("V03", s03);
    struct Row {
        const char *what;
        Choices choices;
        int expected;
    };
    const std::vector<Row> rows = {
        {"values inside", {b.intLit(0), b.intLit(3)}, 1},
        {"a value outside", {b.intLit(1), b.intLit(7)}, 0},
        {"a range inside", {b.rangeNode(s.integer, b.to(1, 2))}, 1},
        {"a range with its right bound outside", {b.rangeNode(s.integer, b.to(2, 5))}, 0},
        {"a range with its left bound outside", {b.rangeNode(s.integer, b.downto(9, 2))}, 0},
        {"a non-static value", {b.signal("N", s.integer)}, 1},
        {"a constant inside", {b.constant("THREE", s.integer, b.intLit(3))}, 1},
        {"a constant outside", {b.constant("NINE", s.integer, b.intLit(9))}, 0},
        {"others", {}, 1},
    };
    // Each row is checked in both statement kinds with the same expected verdict.
    for (const Row &row : rows)
        for (bool selected : {false, true}) {
            Basic *alt = alternative(v, row.choices, selected);
            EXPECT_EQ(isChoiceBelong(alt, alt->gen_choices()), row.expected)
                << row.what << (selected ? " (selected)" : " (case)");
        }
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
