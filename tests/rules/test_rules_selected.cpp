// Selected signal assignments: the choice type, mutual exclusion and
// exhaustiveness over enumeration, integer and array select expressions, with
// covering and non-covering choices.
#include <random>
#include <string>
#include <vector>

#include "rules/halvern.h"
#include "rules_statements.h"
#include "rules_support.h"

namespace {

using rulestest::Choices;
using rulestest::misuse;

// type ABCD is (A, B, C, D); subtype BC is ABCD range B to C; subtype S03 is
// INTEGER range 0 to 3, S30 the same range downto.
class SelectedTest : public rulestest::RulesTest {
public:
    // Verdict pairs the answers of the two rules so one EXPECT_EQ compares both.
    struct Verdict {
        int exclusive, exhaustive;
        bool operator==(const Verdict &o) const { return exclusive == o.exclusive && exhaustive == o.exhaustive; }
    };

protected:
    // SetUp runs before each test and builds the types of the class comment. gen_elements yields
    // the literals in declaration order, so lits[0] is A and lits[3] is D.
    void SetUp() override {
        abcd = b.enumType("ABCD", {"A", "B", "C", "D"});
        for (Basic *l : abcd->gen_elements())
            lits.push_back(l);
        A = lits[0], B = lits[1], C = lits[2], D = lits[3];
        bc = b.subtype("BC", abcd, {b.to(B, C)});
        s03 = b.subtype("S03", s.integer, {b.to(0, 3)});
        s30 = b.subtype("S30", s.integer, {b.downto(3, 0)});
        sel = b.signal("SEL", abcd);
        selBC = b.signal("SEL_BC", bc);
        sel03 = b.signal("SEL03", s03);
        sel30 = b.signal("SEL30", s30);
    }

    // judge builds one selected assignment from the selector and one choice list per alternative,
    // then runs both rules over the same alternatives. An empty choice list is the others
    // alternative.
    Verdict judge(Basic *expression, const std::vector<Choices> &waveforms) {
        Basic *st = rulestest::selectedAssignment(b, expression, waveforms);
        return {isChoiceMutualExclusive(expression, st->gen_sel_waves()),
                isChoiceExhaustive(expression, st->gen_sel_waves())};
    }
    Basic *i(long long v) { return b.intLit(v); }
    Basic *range(Basic *type, Basic *direction) { return b.rangeNode(type, direction); }
    // irange does not order its bounds, so irange(4, 2) is a null range with no values.
    Basic *irange(long long l, long long r) { return range(s.integer, b.to(l, r)); }

    Basic *abcd = nullptr, *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    std::vector<Basic *> lits;
    Basic *bc = nullptr, *s03 = nullptr, *s30 = nullptr;
    Basic *sel = nullptr, *selBC = nullptr, *sel03 = nullptr, *sel30 = nullptr;
};

// The operator shares the namespace of SelectedTest, so argument-dependent lookup finds it and a
// failing EXPECT_EQ prints both fields.
std::ostream &operator<<(std::ostream &out, const SelectedTest::Verdict &v) {
    return out << "{exclusive " << v.exclusive << ", exhaustive " << v.exhaustive << "}";
}

// D downto B covers B, C and D, so with A every literal is met once. C downto A already holds B,
// so a separate B overlaps. The constant C_B counts as its value B. A selector of subtype BC needs
// only B and C, and a choice A outside the subtype fails both rules.
TEST_F(SelectedTest, EnumerationSelectors) {
    struct Row {
        const char *what;
        Basic *expression;
        std::vector<Choices> waveforms;
        Verdict expected;
    };
    Basic *cB = b.constant("C_B", abcd, B);
    const Choices others;
    const std::vector<Row> rows = {
        {"A, B | C, others", sel, {{A}, {B, C}, others}, {1, 1}},
        {"A, B, C", sel, {{A}, {B}, {C}}, {1, 0}},
        {"A, B, C, D", sel, {{A}, {B}, {C}, {D}}, {1, 1}},
        {"A, A", sel, {{A}, {A}}, {0, 0}},
        {"A to B, B", sel, {{range(abcd, b.to(A, B))}, {B}}, {0, 0}},
        {"A to C, D", sel, {{range(abcd, b.to(A, C))}, {D}}, {1, 1}},
        {"D downto B, A", sel, {{range(abcd, b.downto(D, B))}, {A}}, {1, 1}},
        {"C downto A, B", sel, {{range(abcd, b.downto(C, A))}, {B}}, {0, 0}},
        {"A | B, B", sel, {{A, B}, {B}, others}, {0, 0}},
        {"constant B and C, A, D", sel, {{cB}, {C}, {A}, {D}}, {1, 1}},
        {"constant B and B", sel, {{cB}, {B}, others}, {0, 0}},
        {"subtype: B, C", selBC, {{B}, {C}}, {1, 1}},
        {"subtype: A", selBC, {{A}, {B}, {C}}, {0, 0}},
        {"subtype: B only", selBC, {{B}}, {1, 0}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(judge(row.expression, row.waveforms), row.expected) << row.what;
    EXPECT_EQ(reports.take(), "");
}

// Overlap is found in either order of 1 to 5 and 3 to 8. Values beyond S03, such as 7 or 6 to 8,
// are not overlaps. In 4, 1 to 5 the value 4 repeats, which breaks exclusion while others still
// completes coverage, giving {0, 1}. 2 to 2 is a one-value range, and 3 downto 2 mixes directions
// with 0 to 1.
TEST_F(SelectedTest, IntegerSelectors) {
    struct Row {
        const char *what;
        Basic *expression;
        std::vector<Choices> waveforms;
        Verdict expected;
    };
    // TWO counts as its value 2, filling the gap between 1 and 3.
    Basic *two = b.constant("TWO", s.integer, i(2));
    const Choices others;
    const std::vector<Row> rows = {
        {"0, 1, 2 to 3", sel03, {{i(0)}, {i(1)}, {irange(2, 3)}}, {1, 1}},
        {"0 | 1, 2 to 3", sel03, {{i(0), i(1)}, {irange(2, 3)}}, {1, 1}},
        {"0, 1, 2", sel03, {{i(0)}, {i(1)}, {i(2)}}, {1, 0}},
        {"0, 1, others", sel03, {{i(0)}, {i(1)}, others}, {1, 1}},
        {"descending subtype: 0, 1, 2, 3", sel30, {{i(0)}, {i(1)}, {i(2)}, {i(3)}}, {1, 1}},
        {"1 to 5, 3 to 8", sel03, {{irange(1, 5)}, {irange(3, 8)}}, {0, 0}},
        {"3 to 8, 1 to 5", sel03, {{irange(3, 8)}, {irange(1, 5)}}, {0, 0}},
        {"1 to 5, 6 to 8", sel03, {{irange(1, 5)}, {irange(6, 8)}, others}, {1, 1}},
        {"2 to 2, 0, 1, 3", sel03, {{irange(2, 2)}, {i(0)}, {i(1)}, {i(3)}}, {1, 1}},
        {"4, 1 to 5", sel03, {{i(4)}, {irange(1, 5)}, others}, {0, 1}},
        {"7, 1 to 5", sel03, {{i(7)}, {irange(1, 5)}, others}, {1, 1}},
        {"0 | 1 | 1, 2 to 3", sel03, {{i(0), i(1)}, {i(1)}, {irange(2, 3)}}, {0, 0}},
        {"0, 1, constant 2, 3", sel03, {{i(0)}, {i(1)}, {two}, {i(3)}}, {1, 1}},
        {"3 downto 2, 0 to 1", sel03, {{range(s.integer, b.downto(3, 2))}, {irange(0, 1)}}, {1, 1}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(judge(row.expression, row.waveforms), row.expected) << row.what;
    EXPECT_EQ(reports.take(), "");
}

// The whole INTEGER range, -2147483648 to 2147483647, holds 4294967296 values, more than a 32-bit
// int can count. Split at -1 and 0 it is covered once; ending the first range at 0 puts 0 in both
// ranges.
TEST_F(SelectedTest, WholeIntegerTypeNeitherOverflows) {
    Basic *v = b.signal("V_INT", s.integer);
    Basic *low = b.unary(op_minus, b.lit("2147483648", s.integer), s.op(op_minus, nullptr, s.integer));
    Basic *high = b.lit("2147483647", s.integer);
    EXPECT_EQ(judge(v, {{range(s.integer, b.to(low, i(-1)))}, {range(s.integer, b.to(i(0), high))}}),
              (Verdict{1, 1}));
    EXPECT_EQ(judge(v, {{range(s.integer, b.to(low, i(0)))}, {range(s.integer, b.to(i(0), high))}}),
              (Verdict{0, 0}));
}

TEST_F(SelectedTest, StringChoices) {
    Basic *v = b.signal("V_BV", bits(1, 0));
    auto str = [this](const char *text) { return b.lit(text, s.bit_vector); };
    EXPECT_EQ(judge(v, {{str("\"01\"")}, {str("\"01\"")}}).exclusive, 0);
    EXPECT_EQ(judge(v, {{str("\"01\"")}, {str("\"10\"")}}).exclusive, 1);
    Basic *cv = b.signal("V_STR", s.string, {b.rangeNode(s.positive, b.to(1, 2))});
    auto chars = [this](const char *text) { return b.lit(text, s.string); };
    // STRING choices compare by their exact characters, so ab and AB do not overlap.
    EXPECT_EQ(judge(cv, {{chars("\"ab\"")}, {chars("\"AB\"")}}).exclusive, 1) << "case differs";
    // The two-element selector has four values. 01 and 10 leave 00 and 11 uncovered, so without
    // others the choices are not exhaustive; the next line adds others.
    EXPECT_EQ(judge(v, {{str("\"01\"")}, {str("\"10\"")}}).exhaustive, 0) << "array types without others";
    EXPECT_EQ(judge(v, {{str("\"01\"")}, {}}).exhaustive, 1);
}

// isNotDupSelwave compares two alternatives of one assignment. 1 to 5 and 3 to 8 share 3 to 5 in
// either order, and 4 lies inside 1 to 5. 9, others and the null range 4 to 2 overlap nothing. A
// signal passed as an alternative is misuse and answers 1.
TEST_F(SelectedTest, PairsOfWaveforms) {
    Basic *st = rulestest::selectedAssignment(
        b, sel03, {{irange(1, 5)}, {irange(3, 8)}, {i(4)}, {i(9)}, {}, {irange(4, 2)}});
    // The indexes below rely on gen_sel_waves giving the alternatives in the order they were
    // built.
    std::vector<Basic *> w;
    for (Basic *x : st->gen_sel_waves())
        w.push_back(x);
    EXPECT_EQ(isNotDupSelwave(w[0], w[1]), 0);
    EXPECT_EQ(isNotDupSelwave(w[1], w[0]), 0);
    EXPECT_EQ(isNotDupSelwave(w[2], w[0]), 0);
    EXPECT_EQ(isNotDupSelwave(w[3], w[0]), 1);
    EXPECT_EQ(isNotDupSelwave(w[4], w[0]), 1) << "others";
    EXPECT_EQ(isNotDupSelwave(w[5], w[0]), 1) << "a null range has no values";
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(isNotDupSelwave(w[0], sel), 1);
    EXPECT_EQ(reports.take(), misuse("illegal appearance"));
}

// A range choice under the open BIT_VECTOR selector is expected to fail. The same choice under the
// constrained subtype bits(3, 0) passes, as does a string literal under the open selector.
TEST_F(SelectedTest, ChoiceTypeOfArraySelectors) {
    Basic *open = b.signal("V_OPEN", s.bit_vector);
    Basic *constrained = b.signal("V_SUB", bits(3, 0));
    const std::vector<Choices> waves = {{range(s.natural, b.to(0, 1))}, {}};
    Basic *st = rulestest::selectedAssignment(b, open, waves);
    EXPECT_EQ(isChoiceTypeValid(open, st->gen_sel_waves()), 0);
    Basic *st2 = rulestest::selectedAssignment(b, constrained, waves);
    EXPECT_EQ(isChoiceTypeValid(constrained, st2->gen_sel_waves()), 1) << "a subtype of an array type";
    Basic *st3 = rulestest::selectedAssignment(b, open, {{b.lit("\"01\"", s.bit_vector)}, {}});
    EXPECT_EQ(isChoiceTypeValid(open, st3->gen_sel_waves()), 1);
    EXPECT_EQ(reports.take(), "");
}

// genEnumElements follows a subtype's ascending range inside its base type, also through a subtype
// of a subtype. INTEGER gives an empty list silently. A descending range and a null node give an
// empty list with a misuse report.
TEST_F(SelectedTest, EnumerationLiteralsOfSubtypes) {
    // Each name is followed by a space, so every expected string ends with one.
    auto names = [](SLList<Basic *> list) {
        std::string out;
        for (Basic *l : list)
            out += std::string(l->get_name()) + " ";
        return out;
    };
    EXPECT_EQ(names(genEnumElements(abcd)), "A B C D ");
    EXPECT_EQ(names(genEnumElements(bc)), "B C ");
    Basic *bd = b.subtype("BD", abcd, {b.to(B, D)});
    EXPECT_EQ(names(genEnumElements(bd)), "B C D ");
    Basic *sub = b.subtype("CC", bd, {b.to(C, C)});
    EXPECT_EQ(names(genEnumElements(sub)), "C ");
    EXPECT_EQ(names(genEnumElements(s.integer)), "");
    EXPECT_EQ(reports.take(), "");
    Basic *down = b.subtype("DB", abcd, {b.downto(D, B)});
    EXPECT_EQ(names(genEnumElements(down)), "");
    EXPECT_EQ(reports.take(), misuse("range \"to\" is not found..?"));
    EXPECT_EQ(names(genEnumElements(nullptr)), "");
    EXPECT_EQ(reports.take(), misuse("illegal appearance"));
}

// A null selector, or the type ABCD where a selector belongs, answers 1 and reports misuse. For a
// TIME selector the values cannot be counted. Without others the answer is 0 and a message goes to
// standard output rather than to reports; with others the answer is 1.
TEST_F(SelectedTest, MisuseAndUnsizedTypes) {
    EXPECT_EQ(isChoiceTypeValid(nullptr, {}), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isChoiceMutualExclusive(abcd, {}), 1);
    EXPECT_EQ(reports.take(), misuse());
    EXPECT_EQ(isChoiceExhaustive(nullptr, {}), 1);
    EXPECT_EQ(reports.take(), misuse());
    Basic *t = b.signal("T", s.time);
    Basic *st = rulestest::selectedAssignment(b, t, {{b.physical(i(1), s.ns)}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(isChoiceExhaustive(t, st->gen_sel_waves()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "what is it..? in isChoiceExhaustive()\n");
    Basic *st2 = rulestest::selectedAssignment(b, t, {{b.physical(i(1), s.ns)}, {}});
    EXPECT_EQ(isChoiceExhaustive(t, st2->gen_sel_waves()), 1);
    EXPECT_EQ(reports.take(), "");
}

// Exclusion and coverage over random integer choices (values, ascending,
// descending and null ranges, several per alternative) against a plain count
// of every value of the subtype 0 to 15.
TEST_F(SelectedTest, RandomIntegerChoicesAgreeWithCountingEveryValue) {
    Basic *s15 = b.subtype("S15", s.integer, {b.to(0, 15)});
    Basic *v = b.signal("V15", s15);
    // The fixed seed makes the 300 rounds the same on every run, so a failing round number can be
    // replayed.
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        // hits counts how many choices cover each value 0 to 15. No round adds others, so
        // exhaustive means every count is exactly 1.
        std::vector<int> hits(16, 0);
        std::vector<Choices> waveforms;
        const int alternatives = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < alternatives; ++k) {
            Choices choices;
            const int count = 1 + static_cast<int>(random() % 3);
            for (int c = 0; c < count; ++c) {
                // l and r are drawn apart, so l > r makes an ascending choice null and l < r makes
                // a descending one null. For l = 5 and r = 3, irange adds nothing while 5 downto 3
                // hits 3, 4 and 5.
                const int l = static_cast<int>(random() % 16), r = static_cast<int>(random() % 16);
                switch (random() % 3) {
                case 0:
                    choices.push_back(i(l));
                    ++hits[l];
                    break;
                case 1:
                    choices.push_back(irange(l, r));
                    for (int x = l; x <= r; ++x)
                        ++hits[x];
                    break;
                default:
                    choices.push_back(range(s.integer, b.downto(l, r)));
                    for (int x = r; x <= l; ++x)
                        ++hits[x];
                }
            }
            waveforms.push_back(choices);
        }
        int exclusive = 1, exhaustive = 1;
        for (int h : hits) {
            if (h > 1)
                exclusive = 0;
            if (h != 1)
                exhaustive = 0;
        }
        const Verdict got = judge(v, waveforms);
        EXPECT_EQ(got.exclusive, exclusive) << "round " << round;
        // With overlapping choices the rule's coverage answer does not follow the count: 0 | 1 |
        // 1, 2 to 3 expects exhaustive 0, although every value is covered. So coverage is compared
        // only on exclusive rounds.
        if (exclusive) {
            EXPECT_EQ(got.exhaustive, exhaustive) << "round " << round;
        }
    }
    EXPECT_EQ(reports.take(), "");
}

TEST_F(SelectedTest, RemovingLiterals) {
    SLList<Basic *> available = genEnumElements(abcd);
    // removeExistElem takes the literals a choice names from the list; B goes once, and removing
    // it again answers 0.
    EXPECT_EQ(removeExistElem(&available, B), 1);
    EXPECT_EQ(removeExistElem(&available, B), 0);
    EXPECT_EQ(removeExistElem(&available, range(abcd, b.to(C, D))), 1);
    // C to D takes both C and D, leaving only A.
    EXPECT_EQ(available.length(), 1);
    // A choice that names no literal and a null choice both answer 1.
    EXPECT_EQ(removeExistElem(&available, i(3)), 1) << "a choice that names no literal";
    EXPECT_EQ(removeExistElem(&available, nullptr), 1);
    EXPECT_TRUE(available.empty());
}

}  // namespace
