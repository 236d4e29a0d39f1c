// Driver coverage of resolved composite signals in one process: partial
// assignments must together drive every index of every dimension; the
// interval queue; the search of a signal's assignments.
#include <string>
#include <vector>

#include "check/marisco.h"
#include "check_support.h"
#include "ir/sllist_iterator.h"
#include "ir/strings.h"

using checktest::CheckTest;
using checktest::sem;

namespace {

// Each test gets one resolution function and two resolved subtypes built on it. The statement
// lists the tests hand to checkSignalAssign assign signals of these subtypes. The tests expect 1
// when a resolved composite signal is fully driven in one process and 0 when it is not.
class Coverage : public CheckTest {
protected:
    // A single resolution function serves both subtypes, so that every signal of either subtype
    // counts as resolved.
    Basic *resolution = nullptr;
    Basic *resolvedWord = nullptr;  // resolved BIT_VECTOR(0 to 7)
    Basic *resolvedInts = nullptr;  // resolved array (0 to 3) of INTEGER

    // The base set-up runs first, because the builder b and the standard types s used below belong
    // to it.
    void SetUp() override {
        CheckTest::SetUp();
        resolution = b.function("RES", {s.bit_vector}, s.bit_vector);
        resolvedWord = b.subtype("RWORD", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))}, resolution);
        Basic *ints = b.arrayType("INTS", {b.rangeNode(s.natural, b.to(0, 3))}, s.integer);
        // RINTS adds no constraint of its own, so its index range 0 to 3 comes from INTS.
        resolvedInts = b.subtype("RINTS", ints, {}, resolution);
    }

    // A list of signal assignments, one per target, in order.
    SLList<Basic *> assigns(std::initializer_list<Basic *> targets) {
        // Each statement is built through stmt, and its target is set before it is appended, so
        // the list's order is the order of the targets.
        SLList<Basic *> list;
        for (Basic *target : targets) {
            Basic *a = stmt(stmt_sig_assign);
            must(a->set_target(target), "target");
            list.append(a);
        }
        return list;
    }
    // Builds a static ascending slice, e.g. slice(S, 4, 7) names S(4 to 7) over NATURAL bounds.
    Basic *slice(Basic *sig, long long l, long long r) { return b.slice(sig, b.rangeNode(s.natural, b.to(l, r))); }
    // Builds an element named by one static integer literal, e.g. at(S, 5) names S(5).
    Basic *at(Basic *sig, long long i) { return b.indexed(sig, {b.intLit(i)}); }
};

// The cases expect 1 when the static intervals together reach both bounds 0 and 7 with no gap, in
// any statement order. For 3 to 7 plus 0 to 5 the union is 0 to 7, so the answer is 1. For 0 to 3
// plus 5 to 7 index 4 is missing, so the answer is 0. A whole-signal target, a non-static index or
// bound, an unresolved signal and an empty list are all expected to count as covered.
TEST_F(Coverage, IntervalsOfOneDimension) {
    Basic *S = b.signal("S", resolvedWord);
    Basic *plainWord = b.signal("U", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    Basic *V = b.variable("V", s.integer);
    struct Case {
        const char *what;
        SLList<Basic *> stmts;
        int covered;
    };
    std::vector<Case> cases = {
        {"two adjacent slices", assigns({slice(S, 0, 3), slice(S, 4, 7)}), 1},
        {"slices given high first, overlapping", assigns({slice(S, 3, 7), slice(S, 0, 5)}), 1},
        {"gap at index 4", assigns({slice(S, 0, 3), slice(S, 5, 7)}), 0},
        {"low bound not reached", assigns({slice(S, 1, 7)}), 0},
        {"high bound not reached", assigns({slice(S, 0, 6)}), 0},
        {"every index by itself",
         assigns({at(S, 7), at(S, 0), at(S, 1), at(S, 2), at(S, 3), at(S, 4), at(S, 5), at(S, 6)}), 1},
        {"one index missing among single indexes", assigns({at(S, 0), at(S, 1), at(S, 3), slice(S, 4, 7)}), 0},
        {"a part and the whole signal", assigns({at(S, 2), S}), 1},
        {"the whole signal first", assigns({S, at(S, 2)}), 1},
        {"an unresolved signal in part", assigns({at(plainWord, 2)}), 1},
        {"a resolved signal only as a whole", assigns({S}), 1},
        // A non-static index makes the driver one of the whole signal.
        {"an index that is a variable", assigns({at(S, 0), b.indexed(S, {V})}), 1},
        {"a slice bounded by a variable", assigns({b.slice(S, b.to(b.intLit(0), V))}), 1},
        {"empty process", SLList<Basic *>(), 1},
    };
    // Each case is checked on its own list, so one case's assignments never cover another case's
    // signal.
    for (Case &c : cases)
        EXPECT_EQ(checkSignalAssign(c.stmts), c.covered) << c.what;
    // checkSignalAssign answers only through its return value here; none of these cases may leave
    // text in the reporter.
    EXPECT_EQ(reports.take(), "");
}

TEST_F(Coverage, ElementsOfIntegerArraysAndAliases) {
    Basic *R = b.signal("R", resolvedInts);
    Basic *S = b.signal("S", resolvedWord);
    // An alias of the low half: its own range counts, not the signal's.
    Basic *low = b.alias("LOWHALF", slice(S, 0, 3), b.subtype("HALF", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))}));
    // A single element of a resolved INTEGER array is expected to count as covering the whole
    // array.
    EXPECT_EQ(checkSignalAssign(assigns({at(R, 1)})), 1) << "integer element covers the whole array";
    // The alias has the range 0 to 3 of its HALF subtype, so together with 4 to 7 the indexes 0 to
    // 7 are reached. With 5 to 7 instead, index 4 is left out.
    EXPECT_EQ(checkSignalAssign(assigns({low, slice(S, 4, 7)})), 1) << "alias range 0 to 3 and 4 to 7";
    EXPECT_EQ(checkSignalAssign(assigns({low, slice(S, 5, 7)})), 0) << "alias range 0 to 3 and 5 to 7";
    // Rows of a resolved array of words: an indexed row covers its index,
    // not the range of the word it holds.
    Basic *word = b.subtype("WORD8", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    Basic *rows = b.arrayType("ROWS", {b.rangeNode(s.natural, b.to(0, 1))}, word);
    // M's index range is 0 to 1; each row element of M holds a word of range 0 to 7.
    Basic *M = b.signal("M", b.subtype("RROWS", rows, {}, resolution));
    EXPECT_EQ(checkSignalAssign(assigns({at(M, 0), at(M, 1)})), 1) << "both rows";
    // Row 1 alone leaves index 0 of M undriven. The word range 0 to 7 inside the row does not
    // count toward M's own index range.
    EXPECT_EQ(checkSignalAssign(assigns({at(M, 1)})), 0) << "row 0 missing";
}

TEST_F(Coverage, ProcessReportsThePartlyDrivenSignal) {
    Basic *S = b.signal("S", resolvedWord);
    // The processes need an architecture body as their owner; it lives in a unit of its own, made
    // by fresh.
    Basic *archBody = must(fresh().create_arch_body(1, intern("A")), "architecture");
    // The builder's line is set before each process is made, so each report can be matched to its
    // process: 30 for gap and 40 for full.
    b.line = 30;
    Basic *gap = stmt(stmt_process, archBody);
    b.line = 40;
    Basic *full = stmt(stmt_process, archBody);
    // gap drives S(0 to 2) and S(4 to 7), which leaves index 3 undriven; full drives S(0 to 3) and
    // S(4 to 7).
    for (auto [owner, l, r] : {std::tuple<Basic *, long long, long long>{gap, 0, 2}, {gap, 4, 7}, {full, 0, 3}, {full, 4, 7}}) {
        Basic *a = stmt(stmt_sig_assign, owner);
        must(a->set_target(slice(S, l, r)), "target");
    }
    // expectRows also requires that each check leaves the reporter's line at the process's own
    // line.
    expectRows({
        {"gap at index 3", gap,
         sem(30, "If a subelement of a resolved signal of composite type has a driver in a given process, then every "
                 "scalar subelement of that signal must have a driver in the same process.")},
        {"fully covered", full, ""},
    });
}

// Expects the statements whose target is S itself, a slice of S or an element of S, in list order.
// The T target and the wait statement are left out.
TEST_F(Coverage, FindAssignStmtsKeepsOrderAndObject) {
    Basic *S = b.signal("S", resolvedWord);
    Basic *T = b.signal("T", resolvedWord);
    SLList<Basic *> list = assigns({slice(S, 0, 3), T, at(S, 5), S});
    Basic *waitStmt = stmt(stmt_wait);
    list.append(waitStmt);
    SLList<Basic *> found = findAssignStmts(S, list);
    std::vector<Basic *> got(found.begin(), found.end());
    std::vector<Basic *> all(list.begin(), list.end());
    EXPECT_EQ(got, (std::vector<Basic *>{all[0], all[2], all[3]}));
    // A null signal yields an empty list.
    EXPECT_TRUE(findAssignStmts(nullptr, list).empty());
    SLList<Basic *> withLiteral;
    // A list entry that is a literal, not a statement, yields nothing and prints nothing.
    withLiteral.append(b.intLit(1));
    EXPECT_TRUE(findAssignStmts(S, withLiteral).empty());
    EXPECT_EQ(reports.take(), "") << "the misuse report is silent";
}

// The queue hands out intervals by ascending low bound. Among equal low bounds the one pushed last
// comes first: (2, 9) was pushed after (2, 3) and so leaves first.
TEST_F(Coverage, QueueAnswersAscendingLowBoundsNewestFirstAmongEquals) {
    // Each interval is a two-element list, low bound then high bound.
    auto interval = [](double lo, double hi) {
        double_list d;
        d.append(lo);
        d.append(hi);
        return d;
    };
    priority_queue_double_list q;
    EXPECT_TRUE(q.empty());
    q.push(interval(5, 6));
    EXPECT_EQ(q.top().front(), 5);
    q.push(interval(2, 3));
    q.push(interval(2, 9));
    q.push(interval(7, 7));
    std::vector<std::pair<double, double>> order;
    while (!q.empty()) {
        double_list d = q.top();
        q.pop();
        // The low bound is taken in a statement of its own. The two remove_front calls as
        // arguments of one emplace_back would run in an unspecified order, and lo and hi could
        // swap.
        const double lo = d.remove_front();
        order.emplace_back(lo, d.remove_front());
    }
    EXPECT_EQ(order, (std::vector<std::pair<double, double>>{{2, 9}, {2, 3}, {5, 6}, {7, 7}}));
}

}  // namespace
