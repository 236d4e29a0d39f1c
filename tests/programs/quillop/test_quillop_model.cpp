// The state-machine model below the program: bit positions of signals, the
// branch comparisons, the ways a branch takes values from another, state
// lists, the splits of a state and the grouping of split states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillop.h"
#include "table.h"
#include "test_reports.h"

namespace {

// One machine for the whole test program: In<1:0> at 0-1, Out<0> at 2,
// State<1:0> at 3-4, Clk<0> at 5. Machines made later know the same signals.
processNode &machine() {
    static processNode *m = [] {
        auto *p = new processNode;
        p->regist("In", sk_input, 1, 0);
        p->regist("Out", sk_output, 0, 0);
        p->regist("State", sk_state, 1, 0);
        p->regist("Clk", sk_clock, 0, 0);
        return p;
    }();
    return *m;
}

vbit bitOf(char c) {
    switch (c) {
    case '0': return v_zero;
    case '1': return v_one;
    case '-': return v_dc;
    default: return v_undef;
    }
}

// A branch from six current and six next values, "0", "1", "-" or "?" each.
branchNode *cube(const std::string &current, const std::string &next) {
    branchNode *b = machine().make_branch();
    for (int p = 0; p < 6; ++p) {
        b->set_ovalue(p, bitOf(current[p]));
        b->set_nvalue(p, bitOf(next[p]));
    }
    return b;
}

std::string values(const branchNode *b, bool next) {
    std::string text;
    for (int p = 0; p < 6; ++p)
        text += vbitText(next ? b->get_nvalue(p) : b->get_ovalue(p));
    return text;
}

TEST(QuillopModel, SignalPositionsFollowTheLeftBound) {
    Reports reports;
    const signalNode down("d", sk_state, 7, 0, 10);
    const signalNode up("u", sk_state, 0, 3, 20);
    struct Case {
        const signalNode *signal;
        int index, pos;
    } cases[] = {{&down, 7, 10}, {&down, 0, 17}, {&down, 3, 14}, {&up, 0, 20},
                 {&up, 3, 23},   {&down, 9, -1}, {&up, -1, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(c.signal->get_pos(c.index), c.pos) << c.signal->get_name() << c.index;
    EXPECT_EQ(down.get_width(), 8);
    EXPECT_EQ(reports.take(), "line(0): warning: out of bit vector range.\n"
                              "line(0): warning: out of bit vector range.\n");
}

TEST(QuillopModel, NewBranchIsFreeAndUndetermined) {
    branchNode *b = machine().make_branch();
    EXPECT_EQ(values(b, false), "------");
    EXPECT_EQ(values(b, true), "??????");
    EXPECT_EQ(b->get_cstate(), nullptr);
    EXPECT_EQ(b->get_reset(), 0);
}

TEST(QuillopModel, BranchComparisons) {
    // a and b as current/next value texts, the operation on a with b, the answer.
    struct Case {
        const char *aCur, *aNext, *bCur, *bNext, *op;
        unsigned flags;
        int answer;
    } cases[] = {
        // transit: a's next state bits against b's current ones; "?" and "-" pass.
        {"------", "???10?", "---10-", "??????", "transit", 0, 1},
        {"------", "???10?", "---11-", "??????", "transit", 0, 0},
        {"------", "???1??", "----0-", "??????", "transit", 0, 1},
        {"------", "???" "-0?", "---00-", "??????", "transit", 0, 0},
        {"------", "??????", "---11-", "??????", "transit", 0, 1},
        // conflict: two different fixed values in a selected bit.
        {"10-0--", "??????", "11----", "??????", "conflict", 3, 1},
        {"10-0--", "??????", "1--1--", "??????", "conflict", 1, 0},
        {"10-0--", "??????", "1--1--", "??????", "conflict", 2, 1},
        {"-----1", "??????", "-----0", "??????", "conflict", 1, 1},
        {"------", "??1???", "------", "??0???", "conflict", 3, 0},
        {"------", "??1???", "------", "??0???", "conflict", 12, 1},
        {"------", "???01?", "------", "???0??", "conflict", 12, 0},
        // cover: every bit a fixes is fixed alike in b.
        {"1-----", "??????", "10-11-", "??????", "cover", 3, 1},
        {"1--1--", "??????", "10-0--", "??????", "cover", 3, 0},
        {"1--1--", "??????", "10-0--", "??????", "cover", 1, 1},
        {"---0--", "??????", "----1-", "??????", "cover", 2, 0},
        {"------", "??1???", "------", "??1???", "cover", 12, 1},
        {"------", "??1???", "------", "??????", "cover", 12, 0},
    };
    for (const Case &c : cases) {
        const branchNode *a = cube(c.aCur, c.aNext);
        const branchNode *b = cube(c.bCur, c.bNext);
        const std::string op = c.op;
        const int got = op == "transit" ? a->transit(b)
                        : op == "conflict" ? a->conflict(b, c.flags)
                                           : a->cover(b, c.flags);
        EXPECT_EQ(got, c.answer) << op << " " << c.aCur << "/" << c.aNext << " with " << c.bCur
                                 << "/" << c.bNext << " flags " << c.flags;
    }
}

TEST(QuillopModel, ComplementOneBranchPerFixedNonOutputBit) {
    const branchNode *a = cube("1-101-", "??1???");
    std::vector<std::string> got;
    for (const branchNode *c : a->complement())
        got.push_back(values(c, false) + "/" + values(c, true));
    // The output's current value never counts.
    const std::vector<std::string> want = {"0-----/??????", "---1--/??????",
                                           "----0-/??????"};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(cube("--1---", "??????")->complement().empty());
}

TEST(QuillopModel, BranchesTakeValuesFromOthers) {
    branchNode *a = cube("1--0--", "???1??");
    const branchNode *b = cube("0110-1", "0?1001");
    a->reduce(b);
    EXPECT_EQ(values(a, false), "1110-1");
    EXPECT_EQ(values(a, true), "0?1101");

    // propagate: state bits with "?" next take a fixed current value of b.
    branchNode *c = cube("--1-10", "??????");
    c->propagate(c, kStateKinds);
    EXPECT_EQ(values(c, true), "????1?");

    // update: free current state bits take b's next values.
    branchNode *d = cube("0--1-1", "??????");
    d->update(cube("------", "110?01"), kStateKinds);
    EXPECT_EQ(values(d, false), "0--101");

    branchNode *copy = a->duplicate();
    EXPECT_EQ(values(copy, false) + values(copy, true), values(a, false) + values(a, true));
}

TEST(QuillopModel, PositionsOutsideTheBranchAreReported) {
    Reports reports;
    machine();
    processNode wider;  // the same signals and one more
    branchNode *b = wider.make_branch();
    wider.regist("Extra", sk_input, 0, 0);
    ASSERT_EQ(wider.get_scount(), 7);
    // A branch is as wide as the machine was when it was made.
    EXPECT_EQ(b->get_ovalue(6), v_undef);
    b->set_nvalue(6, v_one);
    EXPECT_EQ(b->get_nvalue(-1), v_undef);
    EXPECT_EQ(wider.make_branch()->get_ovalue(6), v_dc);
    EXPECT_EQ(reports.take(),
              "line(0): error: out of vector range.\n"
              "line(0): error: out of vector range.\n"
              "line(0): error: out of vector range.\n");
}

TEST(QuillopModel, StateListsFollowTheBranchLinks) {
    Reports reports;
    stateNode *s = machine().make_state();
    stateNode *t = machine().make_state();
    branchNode *b = cube("------", "??????");
    s->add_incomes(b);
    EXPECT_EQ(b->get_nstate(), s);
    EXPECT_EQ(reports.take(), "");
    // A second state takes it all the same, after a report.
    t->add_incomes(b);
    EXPECT_EQ(b->get_nstate(), t);
    EXPECT_EQ(reports.take(), "line(0): error: Already assigned branch.\n");
    EXPECT_EQ(s->gen_incomes().length(), 1);

    branchNode *other = cube("------", "??????");
    t->sub_incomes(other);
    EXPECT_EQ(t->gen_incomes().length(), 1);
    t->sub_incomes(b);
    EXPECT_TRUE(t->gen_incomes().empty());
    EXPECT_EQ(b->get_nstate(), nullptr);
}

// The current-state texts of a state's outgoing branches.
std::vector<std::string> codes(const stateNode *s) {
    std::vector<std::string> got;
    for (const branchNode *b : s->outgoes())
        got.push_back(values(b, false).substr(3, 2));
    return got;
}

TEST(QuillopModel, OutSplitPartitionsOnOneStateBit) {
    using Codes = std::vector<std::string>;
    struct Case {
        std::vector<const char *> currents;
        Codes kept, split;  // empty split: the state stays whole
    } cases[] = {
        {{"---00-", "---10-", "---01-", "---11-"}, {"00", "01"}, {"10", "11"}},
        {{"---00-", "---01-"}, {"00", "01"}, {}},
        {{"---10-", "---11-"}, {"10", "11"}, {}},
        // "-" alone keeps the state whole.
        {{"----0-", "----1-"}, {"-0", "-1"}, {}},
        // "-" with fixed values: a copy with 1 goes to the new state.
        {{"---00-", "----1-", "---10-"}, {"00", "01"}, {"11", "10"}},
        {{"----0-", "---10-"}, {"00"}, {"10", "10"}},
    };
    for (const Case &c : cases) {
        stateNode *s = machine().make_state();
        s->set_number(4);
        for (const char *cur : c.currents)
            s->add_outgoes(cube(cur, "??????"));
        const SLList<stateNode *> parts = s->outSplit(3);
        EXPECT_EQ(codes(s), c.kept) << c.currents[0];
        if (c.split.empty()) {
            EXPECT_EQ(parts.length(), 1);
            continue;
        }
        ASSERT_EQ(parts.length(), 2);
        const stateNode *split = parts.rear();
        EXPECT_EQ(codes(split), c.split) << c.currents[0];
        EXPECT_EQ(split->get_number(), 4);
        for (const branchNode *b : split->outgoes())
            EXPECT_EQ(b->get_cstate(), split);
    }
}

TEST(QuillopModel, SplitStatesAreGroupedWithRunningCloneNumbers) {
    machine();
    processNode m;
    const int numbers[] = {0, 1, 0, 2, 1, 0};
    std::vector<stateNode *> made;
    for (int n : numbers) {
        stateNode *s = m.make_state();
        m.add_states(s);
        s->set_number(n);
        made.push_back(s);
    }
    const char *saved = seqList;
    seqList = "";  // no position: only the grouping
    m.mealy2moore();
    seqList = saved;
    const std::vector<stateNode *> order = {made[0], made[2], made[5], made[1], made[4], made[3]};
    const std::vector<int> clones = {0, 2, 5, 0, 2, 0};
    ASSERT_EQ(m.states().size(), order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(m.states()[k], order[k]) << k;
        EXPECT_EQ(m.states()[k]->get_clone(), clones[k]) << k;
    }
}

}  // namespace
