// Answers kept for one unit's check: an answer is kept only when its search
// made no report and no guard cut it short, kept shapes of types are
// forgotten when the check ends, and damaged units with link cycles give the
// same neutral answers with the memo as without it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "eval/check_memo.h"
#include "eval/glossary.h"
#include "eval/ranges.h"
#include "eval_ranges_support.h"

// Named apart: the test files of one program are compiled together.
namespace kept_answers {

using evaltest::Record;
using evaltest::Records;
using evaltest::records;

// A table lives as long as the process, as the tables of the checker do.
Kept<int> answers;
// Addresses standing for nodes; the table never reads through them.
char places[8];
const Basic *place(int i) { return reinterpret_cast<const Basic *>(&places[i]); }

class KeptAnswers : public evaltest::RangeTest {};

TEST_F(KeptAnswers, KeptOnlyWhenTheSearchMadeNoReportAndNoCut) {
    struct {
        const char *what;
        bool open, report, cut, kept;
    } cases[] = {
        {"a clean search", true, false, false, true},
        {"a search that made a report", true, true, false, false},
        {"a search a guard cut short", true, false, true, false},
        {"no memo open", false, false, false, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        const Basic *node = place(++n);
        auto search = [&] {
            const KeepMark mark = keepMark(errCtl.count);
            if (c.report)
                ++errCtl.count;
            if (c.cut)
                CheckMemo::noteCut();
            answers.keep(node, n, mark, errCtl.count);
        };
        if (c.open) {
            CheckMemo memo;
            search();
            const int *found = answers.find(node);
            EXPECT_EQ(found != nullptr, c.kept) << c.what;
            if (found) {
                EXPECT_EQ(*found, n) << c.what;
            }
        } else {
            search();
            CheckMemo memo;
            EXPECT_EQ(answers.find(node), nullptr) << c.what;
        }
        errCtl.count = 0;
    }
    CheckMemo memo;
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(answers.find(place(i)), nullptr) << "kept past its memo: case " << i;
}

// Many answers: the table grows past its first size while an answer found
// before stays where it was, and after the check no node of the old table
// is found again, however the slots were reused.
Kept<std::vector<int>> lists;
char manyPlaces[3000];
const Basic *manyPlace(int i) { return reinterpret_cast<const Basic *>(&manyPlaces[i]); }

TEST(KeptTable, AnswersSurviveGrowthAndEndWithTheCheck) {
    for (int check = 1; check <= 2; ++check) {
        // The first check keeps the even places, the second the odd ones.
        CheckMemo memo;
        const int first = check == 1 ? 0 : 1;
        lists.keep(manyPlace(first), {first, first}, keepMark(errCtl.count), errCtl.count);
        const std::vector<int> *early = lists.find(manyPlace(first));
        ASSERT_NE(early, nullptr) << check;
        for (int i = first + 2; i < 3000; i += 2)
            lists.keep(manyPlace(i), {i}, keepMark(errCtl.count), errCtl.count);
        EXPECT_EQ(lists.find(manyPlace(first)), early) << "moved by the growth, check " << check;
        EXPECT_EQ(*early, (std::vector<int>{first, first})) << check;
        // Keeping again replaces the answer in its place.
        lists.keep(manyPlace(first), {-1}, keepMark(errCtl.count), errCtl.count);
        EXPECT_EQ(lists.find(manyPlace(first)), early) << check;
        EXPECT_EQ(*early, std::vector<int>{-1}) << check;
        for (int i = 0; i < 3000; ++i) {
            const std::vector<int> *found = lists.find(manyPlace(i));
            if (i % 2 != first) {
                EXPECT_EQ(found, nullptr) << "place " << i << ", check " << check;
            } else if (i != first) {
                ASSERT_NE(found, nullptr) << "place " << i << ", check " << check;
                EXPECT_EQ(*found, std::vector<int>{i}) << "place " << i << ", check " << check;
            }
        }
    }
    CheckMemo memo;
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(lists.find(manyPlace(i)), nullptr) << "kept past its check: place " << i;
}

// The shape of a type is kept while one check runs; a constraint changed
// before the next check is read again.
TEST_F(KeptAnswers, TypeShapesLastOneCheck) {
    Basic *eight = b.rangeNode(s.natural, b.downto(7, 0));
    Basic *type = b.subtype("WORD", s.bit_vector, {eight});
    Basic *sig = b.signal("S", type);
    {
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round) {
            EXPECT_EQ(records(genArrayTypeRange(type)), (Records{{7, 0, 41, 8}})) << round;
            EXPECT_EQ(records(genExprRange(sig)), (Records{{7, 0, 41, 8}})) << round;
        }
    }
    ASSERT_EQ(type->sub_ranges(eight), 1);
    ASSERT_EQ(type->add_ranges(b.rangeNode(s.natural, b.to(0, 3))), 1);
    {
        CheckMemo memo;
        EXPECT_EQ(records(genArrayTypeRange(type)), (Records{{0, 3, 40, 4}}));
        EXPECT_EQ(records(genExprRange(sig)), (Records{{0, 3, 40, 4}}));
    }
    EXPECT_EQ(reports.take(), "");
}

// The bounds read from a range are kept while one check runs, for the null
// slice test and the range record alike; a bound changed before the next
// check is read again by both.
TEST_F(KeptAnswers, RangeBoundsLastOneCheck) {
    Basic *span = b.to(0, 3);
    Basic *index = b.rangeNode(s.natural, span);
    auto record = [](const range_t &r) { return Record{r.left, r.right, double(r.direction), r.length}; };
    {
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round) {
            Basic *left = nullptr, *right = nullptr;
            EXPECT_EQ(isNullSlice(span, left, right), 0) << round;
            EXPECT_EQ(left, span->get_left()) << round;
            EXPECT_EQ(right, span->get_right()) << round;
            EXPECT_EQ(record(genRangeToRangeT(index)), (Record{0, 3, 40, 4})) << round;
        }
    }
    Basic *five = b.intLit(5);
    ASSERT_EQ(span->set_left(five), 1);
    const Record alone = record(genRangeToRangeT(index));
    EXPECT_EQ(alone[0], 5);
    {
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round) {
            Basic *left = nullptr, *right = nullptr;
            EXPECT_EQ(isNullSlice(span, left, right), 1) << round;
            EXPECT_EQ(record(genRangeToRangeT(index)), alone) << round;
        }
    }
    EXPECT_EQ(reports.take(), "");
}

// Whether values of a type have more than one dimension is kept per type
// for one check: an index added to the type before the next check counts.
TEST_F(KeptAnswers, DimensionsOfATypeLastOneCheck) {
    Basic *row = b.arrayType("ROW", {b.rangeNode(s.integer, b.to(1, 3))}, s.bit);
    Basic *sig = b.signal("R", row);
    Basic *var = b.variable("V", row);
    Basic *grid = b.signal("G", b.arrayType("GRID", {b.rangeNode(s.integer, b.to(1, 2)),
                                                     b.rangeNode(s.integer, b.to(1, 2))}, s.bit));
    {
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round) {
            EXPECT_EQ(isMultiDimensionArray(sig), 0) << round;
            EXPECT_EQ(isMultiDimensionArray(var), 0) << round;
            EXPECT_EQ(isMultiDimensionArray(grid), 1) << round;
        }
    }
    ASSERT_EQ(row->add_indexs(b.rangeNode(s.integer, b.to(1, 4))), 1);
    {
        CheckMemo memo;
        EXPECT_EQ(isMultiDimensionArray(sig), 1);
        EXPECT_EQ(isMultiDimensionArray(var), 1);
    }
    EXPECT_EQ(reports.take(), "");
}

// Link cycles of damaged units: the guards that stop them count a cut, and
// the neutral answers are the same with the memo, asked twice, as without.
TEST_F(KeptAnswers, LinkCyclesGiveTheSameAnswersWithTheMemo) {
    Basic *loop = b.arrayType("LOOP", {b.rangeNode(s.integer, b.to(1, 2))}, nullptr);
    loop->set_type(loop);
    Basic *a1 = b.alias("A1", nullptr), *a2 = b.alias("A2", a1);
    a1->set_aliased_object(a2);
    Basic *self = b.constant("C", s.string, nullptr);
    self->set_expression(self);
    Basic *count = b.constant("N", s.integer, nullptr);
    count->set_expression(b.binary(op_add, count, b.intLit(1), "INTEGER"));
    Basic *counted = b.subtype("COUNTED", s.bit_vector, {b.rangeNode(s.natural, b.to(b.intLit(1), count))});

    struct {
        const char *what;
        Basic *node;
        bool type;
        Records expected;
        bool cut;
    } cases[] = {
        {"array whose element type is itself", loop, true, {}, false},
        {"aliases of each other", a1, false, {}, true},
        {"constant whose value is itself", self, false, {{0, 0, 0, -10}}, true},
        {"bound whose value needs itself", counted, true, {{0, 0, 0, -999}}, true},
    };
    for (const auto &c : cases) {
        const Records alone = records(c.type ? genArrayTypeRange(c.node) : genExprRange(c.node));
        EXPECT_EQ(alone, c.expected) << c.what;
        CheckMemo memo;
        for (int round = 1; round <= 2; ++round) {
            const unsigned long cuts = CheckMemo::cuts();
            EXPECT_EQ(records(c.type ? genArrayTypeRange(c.node) : genExprRange(c.node)), alone)
                << c.what << ", round " << round;
            EXPECT_EQ(CheckMemo::cuts() != cuts, c.cut) << c.what << ", round " << round;
        }
    }
    EXPECT_EQ(reports.take(), "");
}

}  // namespace kept_answers
