// Case coverage and duplicate choices: complete and incomplete case statements
// over enumeration, integer and character-array selectors, duplicates,
// constants as choices, and a large integer case.
#include <random>
#include <string>
#include <vector>

#include "eval_standard.h"
#include "rules_statements.h"
#include "rules/tolvane.h"

using evaltest::Builder;
using rulestest::Choices;

namespace {

// type COLOR is (RED, GREEN, BLUE, WHITE); subtype RG is COLOR range RED to
// GREEN; subtype S03 is INTEGER range 0 to 3; a variable of each; the
// constants C_RED : COLOR := RED and C_TWO : INTEGER := 2.
class CaseTest : public evaltest::SilentTest {
protected:
    // The builder is emplaced after SilentTest::SetUp and reset before SilentTest::TearDown, so
    // each test gets a new builder that exists only between the base fixture's setup and teardown.
    void SetUp() override {
        SilentTest::SetUp();
        b.emplace();
        color = b->enumType("COLOR", {"RED", "GREEN", "BLUE", "WHITE"});
        // The literals are copied in declaration order, so lits[0] to lits[3] are RED, GREEN, BLUE
        // and WHITE.
        const SLList<Basic *> literals = color->gen_elements();
        for (Basic *l : literals)
            lits.push_back(l);
        red = lits[0], green = lits[1], blue = lits[2], white = lits[3];
        // RG holds two values, RED and GREEN; S03 holds four, 0 to 3.
        rg = b->subtype("RG", color, {b->rangeNode(color, b->to(red, green))});
        s03 = b->subtype("S03", b->std().integer, {b->rangeNode(b->std().integer, b->to(0, 3))});
        vColor = b->variable("V_COLOR", color);
        vRG = b->variable("V_RG", rg);
        vS03 = b->variable("V_S03", s03);
        // C_RED and C_TWO let the tests use a constant as a choice, counted by its value.
        cRed = b->constant("C_RED", color, red);
        cTwo = b->constant("C_TWO", b->std().integer, b->intLit(2));
    }
    void TearDown() override {
        b.reset();
        SilentTest::TearDown();
    }

    // Builds a case statement over expression with the given alternatives and asks isChoiceCover
    // whether its choices cover the selector's values. An empty Choices is an others alternative;
    // the tables expect 1 for full coverage without duplicates and 0 otherwise.
    int cover(Basic *expression, const std::vector<Choices> &alternatives) {
        Basic *s = rulestest::caseStatement(*b, expression, alternatives);
        return isChoiceCover(s, expression, s->gen_case_alts());
    }
    Basic *i(long long v) { return b->intLit(v); }
    Basic *range(Basic *type, Basic *direction) { return rulestest::rangeChoice(*b, type, direction); }
    Basic *irange(long long l, long long r) { return range(b->std().integer, b->to(l, r)); }

    // Held in an optional so that SetUp and TearDown decide when the builder is built and
    // destroyed.
    std::optional<Builder> b;
    Basic *color = nullptr, *red = nullptr, *green = nullptr, *blue = nullptr, *white = nullptr;
    std::vector<Basic *> lits;
    Basic *rg = nullptr, *s03 = nullptr, *vColor = nullptr, *vRG = nullptr, *vS03 = nullptr;
    Basic *cRed = nullptr, *cTwo = nullptr;
};

// Others covers what is missing only as the last alternative; written first, the case passes only
// if every literal is named anyway. A literal named twice, directly, inside a range, at a shared
// bound or through a constant, is refused, and so is a null range choice even with others.
TEST_F(CaseTest, EnumerationSelectors) {
    struct Row {
        const char *what;
        std::vector<Choices> alternatives;
        int expected;
    };
    const Choices others;
    const std::vector<Row> rows = {
        {"every literal once", {{red}, {green, blue}, {white}}, 1},
        {"one literal missing", {{red}, {green}, {blue}}, 0},
        {"missing literal covered by others", {{red}, {green}, others}, 1},
        {"others not last, a literal missing", {others, {red}, {green}, {blue}}, 0},
        {"others not last, every literal named", {others, {red}, {green}, {blue}, {white}}, 1},
        {"a literal twice", {{red}, {red}, {green, blue, white}}, 0},
        {"literal inside a range", {{range(color, b->to(red, blue))}, {green}, {white}}, 0},
        {"literal inside a downto range", {{range(color, b->downto(blue, red))}, {green}, others}, 0},
        {"ranges sharing a bound", {{range(color, b->to(red, green))}, {range(color, b->to(green, white))}}, 0},
        {"range and literal", {{range(color, b->to(red, blue))}, {white}}, 1},
        {"downto range", {{range(color, b->downto(white, green))}, {red}}, 1},
        {"null range choice", {{range(color, b->to(blue, red))}, {white}, others}, 0},
        {"constant names a literal", {{cRed}, {green}, {blue}, {white}}, 1},
        {"constant and its literal", {{cRed}, {red}, {green, blue, white}}, 0},
    };
    for (const Row &row : rows)
        EXPECT_EQ(cover(vColor, row.alternatives), row.expected) << row.what;
}

// A subtype selector needs only the subtype's literals, RED and GREEN for RG; a null range written
// GREEN to RED covers nothing.
TEST_F(CaseTest, EnumerationSubtypeSelectors) {
    EXPECT_EQ(cover(vRG, {{red}, {green}}), 1);
    EXPECT_EQ(cover(vRG, {{red}}), 0);
    EXPECT_EQ(cover(vRG, {{range(rg, b->to(red, green))}}), 1);
    EXPECT_EQ(cover(vRG, {{range(rg, b->to(green, red))}}), 0) << "a null range of literals";
    // A variable constrained by its own range.
    Basic *own = b->variable("V_OWN", color, {b->rangeNode(color, b->to(green, white))});
    EXPECT_EQ(cover(own, {{green}, {blue, white}}), 1);
    EXPECT_EQ(cover(own, {{green}, {blue}}), 0);
}

// The S03 selector has four values and the choices are counted against that number, so 0, 1, 2 and
// 7 are accepted although 7 lies outside S03, while any value counted twice is refused.
TEST_F(CaseTest, IntegerSelectors) {
    struct Row {
        const char *what;
        std::vector<Choices> alternatives;
        int expected;
    };
    const Choices others;
    const std::vector<Row> rows = {
        {"values and a range", {{i(0)}, {i(1)}, {irange(2, 3)}}, 1},
        {"a value missing", {{i(0)}, {i(1)}, {i(2)}}, 0},
        {"a value twice", {{irange(0, 3)}, {i(3)}}, 0},
        {"value outside counted like any value", {{i(0)}, {i(1)}, {i(2)}, {i(7)}}, 1},
        {"others last", {{i(0)}, {i(1)}, others}, 1},
        {"others last with a duplicate", {{i(1)}, {i(1)}, others}, 0},
        {"overlapping ranges", {{irange(0, 2)}, {irange(2, 3)}}, 0},
        {"a constant choice", {{i(0)}, {i(1)}, {cTwo}, {i(3)}}, 1},
        {"a constant equal to a value", {{i(0)}, {i(1)}, {cTwo}, {i(2)}, others}, 0},
        {"a downto range", {{range(b->std().integer, b->downto(3, 0))}}, 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(cover(vS03, row.alternatives), row.expected) << row.what;
}

// Two separate literal nodes, both 1 of subtype NATURAL, are not found equal, so with others the
// case is accepted.
TEST_F(CaseTest, IntegerLiteralsOfASubtypeAreNotComparedByValue) {
    Basic *one = b->lit("1", b->std().natural);
    Basic *again = b->lit("1", b->std().natural);
    EXPECT_EQ(cover(vS03, {{one}, {again}, {}}), 1);
}

// A choice that is not static and an attribute choice leave the case unjudged and accepted; a REAL
// selector is refused; a null expression is accepted.
TEST_F(CaseTest, UnjudgedAndRefusedSelectors) {
    Basic *sig = b->signal("S_INT", b->std().integer);
    EXPECT_EQ(cover(vS03, {{sig}, {i(0)}}), 1) << "a choice that is not static";
    EXPECT_EQ(cover(vS03, {{b->attribute(s03, attr_high)}}), 1) << "an attribute choice";
    Basic *r = b->variable("V_REAL", b->std().real);
    EXPECT_EQ(cover(r, {{b->realLit("1.0")}, {b->realLit("2.0")}}), 0) << "a REAL selector";
    EXPECT_EQ(cover(nullptr, {{i(0)}}), 1) << "no expression type";
}

TEST_F(CaseTest, WholeIntegerRangeNeitherOverflowsNorLoops) {
    Basic *v = b->variable("V_INT", b->std().integer);
    // The low bound is unary minus applied to 2147483648, so the two ranges together span all 2^32
    // INTEGER values, and a gap at 0 must still be found.
    Basic *low = b->unary(op_minus, b->lit("2147483648", b->std().integer),
                          b->std().op(op_minus, nullptr, b->std().integer));
    Basic *high = b->lit("2147483647", b->std().integer);
    EXPECT_EQ(cover(v, {{range(b->std().integer, b->to(low, i(-1)))},
                        {range(b->std().integer, b->to(i(0), high))}}),
              1);
    EXPECT_EQ(cover(v, {{range(b->std().integer, b->to(low, i(-1)))},
                        {range(b->std().integer, b->to(i(1), high))}}),
              0);
}

// A million values in 10,000 ranges of 100: the cost follows the number of
// choices. Must finish; nothing here is timed.
TEST_F(CaseTest, TenThousandChoicesOverAMillionValues) {
    // BIG has a million values, 0 to 999999, and the loop covers them with ranges of 100, k*100 to
    // k*100+99.
    Basic *big = b->subtype("BIG", b->std().integer,
                            {b->rangeNode(b->std().integer, b->to(0, 999999))});
    Basic *v = b->variable("V_BIG", big);
    std::vector<Choices> alternatives;
    for (long long k = 0; k < 10000; ++k)
        alternatives.push_back({irange(k * 100, k * 100 + 99)});
    EXPECT_EQ(cover(v, alternatives), 1);
    // Ending at 999998 leaves 999999 uncovered; starting at 999800 repeats 999800 to 999899 from
    // the range before it.
    alternatives.back() = {irange(999900, 999998)};
    EXPECT_EQ(cover(v, alternatives), 0);
    alternatives.back() = {irange(999800, 999999)};
    EXPECT_EQ(cover(v, alternatives), 0) << "overlaps the previous range";
}

// BV2 is a two-bit bit_vector whose four strings "00" to "11" cover it; three strings, a repeated
// string or a range choice are refused, and others fills in missing strings.
TEST_F(CaseTest, CharacterArraySelectors) {
    Basic *bv2 = b->subtype("BV2", b->std().bit_vector, {b->rangeNode(b->std().natural, b->to(0, 1))});
    Basic *v = b->variable("V_BV2", bv2);
    auto s = [this](const char *text) { return b->lit(text, b->std().bit_vector); };
    EXPECT_EQ(cover(v, {{s("\"00\"")}, {s("\"01\"")}, {s("\"10\"")}, {s("\"11\"")}}), 1);
    EXPECT_EQ(cover(v, {{s("\"00\"")}, {s("\"01\"")}, {s("\"10\"")}}), 0);
    EXPECT_EQ(cover(v, {{s("\"00\"")}, {s("\"00\"")}, {}}), 0) << "a string twice";
    EXPECT_EQ(cover(v, {{s("\"00\"")}, {s("\"01\"")}, {}}), 1);
    EXPECT_EQ(cover(v, {{range(b->std().natural, b->to(0, 1))}, {}}), 0) << "a range choice";
    Basic *sig = b->signal("S_BV2", bv2);
    EXPECT_EQ(cover(sig, {{s("\"00\"")}, {s("\"01\"")}, {s("\"10\"")}, {s("\"11\"")}}), 1) << "a signal too";
    EXPECT_EQ(cover(sig, {{s("\"00\"")}, {s("\"01\""), s("\"10\""), s("\"11\"")}}), 1) << "choices, not alternatives";
    // An unconstrained bit_vector selector is accepted here whatever the choices.
    Basic *open = b->variable("V_BV", b->std().bit_vector);
    EXPECT_EQ(cover(open, {{s("\"00\"")}, {s("\"01\"")}, {s("\"10\"")}, {s("\"11\"")}}), 1)
        << "an open subtype is not judged here (the type rule refuses it)";
    // STR2 has two CHARACTER elements, so four strings cannot cover it.
    Basic *str2 = b->subtype("STR2", b->std().string, {b->rangeNode(b->std().positive, b->to(1, 2))});
    Basic *vs = b->variable("V_STR2", str2);
    auto c = [this](const char *text) { return b->lit(text, b->std().string); };
    EXPECT_EQ(cover(vs, {{c("\"ab\"")}, {c("\"ba\"")}, {c("\"aa\"")}, {c("\"bb\"")}}), 0)
        << "two characters of CHARACTER's literals take far more than four choices";
}

// isDupChoices takes only the alternatives and returns 1 when no value is named twice; these case
// statements are built without a selector.
TEST_F(CaseTest, DuplicateChoices) {
    struct Row {
        const char *what;
        std::vector<Choices> alternatives;
        int expected;
    };
    auto s = [this](const char *text) { return b->lit(text, b->std().bit_vector); };
    const std::vector<Row> rows = {
        {"no alternatives", {}, 1},
        {"only others", {{}}, 1},
        {"one literal twice", {{red}, {red}}, 0},
        {"literal inside a range", {{green}, {range(color, b->to(red, blue))}}, 0},
        {"literal inside a downto range", {{green}, {range(color, b->downto(blue, red))}}, 0},
        {"literal outside a range", {{white}, {range(color, b->to(red, blue))}}, 1},
        {"two equal integer literals", {{i(1)}, {i(1)}}, 0},
        {"value inside a range", {{i(3)}, {irange(1, 5)}}, 0},
        {"range inside a range", {{irange(2, 3)}, {irange(1, 5)}}, 0},
        {"adjacent ranges", {{irange(1, 3)}, {irange(4, 6)}}, 1},
        {"equal strings", {{s("\"01\"")}, {s("\"01\"")}}, 0},
        {"different strings", {{s("\"01\"")}, {s("\"10\"")}}, 1},
    };
    for (const Row &row : rows) {
        Basic *st = rulestest::caseStatement(*b, nullptr, row.alternatives);
        EXPECT_EQ(isDupChoices(st->gen_case_alts()), row.expected) << row.what;
    }
}

// The sorted test must give the verdict of testing every choice against every
// other one with the pairwise helper.
TEST_F(CaseTest, SortedExclusionAgreesWithPairwiseTest) {
    // The fixed seed makes the 200 rounds draw the same choices on every run: 1 to 8 choices per
    // round, values from -10 to 29, ranges up to 5 values wide.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(random() % 8);
        std::vector<Choices> alternatives;
        std::vector<Basic *> choices;
        for (int k = 0; k < n; ++k) {
            const long long a = static_cast<long long>(random() % 40) - 10;
            Basic *choice = random() % 2 ? i(a) : irange(a, a + static_cast<long long>(random() % 6));
            alternatives.push_back({choice});
            choices.push_back(choice);
        }
        int pairwise = 1;
        // Each choice is probed against all the others with the two-argument isDupChoices, a value
        // by itself and a range by its two bounds. Two overlapping ranges always have a bound of
        // one inside the other, so probing every choice this way finds each overlap.
        for (size_t x = 0; x < choices.size() && pairwise; ++x) {
            SLList<Basic *> rest;
            for (size_t y = 0; y < choices.size(); ++y)
                if (y != x)
                    rest.append(choices[y]);
            std::vector<Basic *> probes;
            if (choices[x]->isIndexConstraint()) {
                probes = {choices[x]->get_range()->get_left(), choices[x]->get_range()->get_right()};
            } else {
                probes = {choices[x]};
            }
            for (Basic *p : probes)
                if (!isDupChoices(p, rest))
                    pairwise = 0;
        }
        Basic *st = rulestest::caseStatement(*b, nullptr, alternatives);
        EXPECT_EQ(isDupChoices(st->gen_case_alts()), pairwise) << "round " << round;
    }
}

// numberOfChoice counts the literals of the list between two bounds: GREEN to WHITE is 3, and when
// the second bound comes earlier it counts from the first to the end, so WHITE gives 1.
// subtypeOfEnumType returns the literals of the selector's subtype, and CalRange counts a range's
// values: 7 downto 0 gives 8, 0 to C_TWO gives 3.
TEST_F(CaseTest, CountsOfLiterals) {
    SLList<Basic *> all;
    for (Basic *l : lits)
        all.append(l);
    EXPECT_EQ(numberOfChoice(all, green, white), 3);
    EXPECT_EQ(numberOfChoice(all, white, green), 1) << "from WHITE to the end";
    EXPECT_EQ(numberOfChoice(all, cRed, cRed), 1) << "a constant counts its literal";
    EXPECT_EQ(subtypeOfEnumType(all, vRG).length(), 2);
    EXPECT_EQ(subtypeOfEnumType(all, vColor).length(), 4);
    EXPECT_EQ(CalRange(b->rangeNode(b->std().natural, b->downto(7, 0))), 8);
    EXPECT_EQ(CalRange(b->to(i(0), cTwo)), 3) << "a constant bound evaluates";
}

// Nodes of two units may carry the same id number: a choice is the same as
// another only when it is the same declaration of the same unit.
TEST_F(CaseTest, ChoicesOfTwoUnitsWithOneIdNumber) {
    const Basic *trueLiteral = b->std().true_;
    const int target = trueLiteral->get_id_number();
    Builder other;  // a unit whose next node takes the literal's id number
    Basic *pad = other.lit("0");
    // Padding stops one id short of TRUE's, so the next node, C_FALSE, is the one that lands on
    // it; otherwise the test is skipped.
    while (pad->get_id_number() < target - 1)
        pad = other.lit("0");
    Basic *cFalse = other.constant("C_FALSE", b->std().boolean, b->std().false_);
    if (cFalse->get_id_number() != target)
        GTEST_SKIP() << "the unit already holds more nodes than STANDARD's literal id";
    Basic *v = b->variable("V_BOOL", b->std().boolean);
    // C_FALSE shares TRUE's id number yet counts as FALSE, so TRUE and C_FALSE cover BOOLEAN,
    // while adding FALSE names FALSE twice.
    EXPECT_EQ(cover(v, {{b->std().true_}, {cFalse}}), 1);
    EXPECT_EQ(cover(v, {{b->std().true_}, {cFalse}, {b->std().false_}}), 0);
}

TEST(CaseMisuse, NullStatementIsReported) {
    evaltest::standard();
    Reports reports;
    Builder b;
    Basic *v = b.variable("V", b.std().integer);
    EXPECT_EQ(isChoiceCover(nullptr, v, {}), 0);
    EXPECT_EQ(reports.take(), "line(0): error: \n");
}

}  // namespace
