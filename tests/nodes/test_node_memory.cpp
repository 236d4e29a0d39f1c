// Node memory: nodes come from size-class pools; a deleted node, whatever
// pointer it is deleted through, gives its whole block to the next node of its
// size and to no other, and live nodes never share memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ir/pool.h"
#include "nodes/all_nodes.h"

TEST(NodeMemory, EveryNodeClassFitsThePoolAlignment) {
#define NODE_CLASS(name) EXPECT_LE(alignof(name), pool::kNodeStep) << #name;
#include "nodes/node_classes.def"
#undef NODE_CLASS
}

TEST(NodeMemory, DeletedNodeIsReusedBySameSizeOnly) {
    if (!pool::enabled)
        GTEST_SKIP() << "plain new and delete under the sanitizer";
    static_assert(sizeof(Entity) != sizeof(Signal), "the test needs two size classes");
    // Deleted through the base: the size that reaches the pool is the whole node's.
    Basic *entity = new Entity(1, 1, "e");
    void *const where = dynamic_cast<void *>(entity);
    delete entity;
    Basic *signal = new Signal(2, 2, "s", mode_in, sig_invalid);
    EXPECT_NE(dynamic_cast<void *>(signal), where);
    Basic *again = new Entity(3, 3, "e2");
    EXPECT_EQ(dynamic_cast<void *>(again), where);
    delete again;
    delete signal;
}

// A node made in the memory of a deleted node of another class answers its
// own kind to every classification, whatever the deleted node was asked.
TEST(NodeMemory, NodeInADeletedNodesMemoryAnswersItsOwnKind) {
    if (!pool::enabled)
        GTEST_SKIP() << "plain new and delete under the sanitizer";
    static_assert(sizeof(Constant) == sizeof(Variable), "the test needs one size class");
    static_assert(sizeof(abstract_literal) == sizeof(enum_type), "the test needs one size class");
    struct Case {
        Basic *(*before)();
        Basic *(*after)();
        object_type kind;
        bool expression;
        bool type;
    };
    const Case cases[] = {
        {[]() -> Basic * { return new Constant(1, 1, "c", mode_in); },
         []() -> Basic * { return new Variable(2, 2, "v", mode_inout); }, obj_variable, true, false},
        {[]() -> Basic * { return new abstract_literal(1, 1, lit_integer, "7", 7); },
         []() -> Basic * { return new enum_type(2, 2, "t"); }, obj_type, false, true},
        {[]() -> Basic * { return new enum_type(1, 1, "t"); },
         []() -> Basic * { return new abstract_literal(2, 2, lit_integer, "7", 7); }, obj_literal,
         true, false},
    };
    for (const Case &c : cases) {
        Basic *old = c.before();
        EXPECT_FALSE(old->isRight(c.kind));
        void *const where = dynamic_cast<void *>(old);
        delete old;
        Basic *fresh = c.after();
        ASSERT_EQ(dynamic_cast<void *>(fresh), where);
        EXPECT_TRUE(fresh->isRight(c.kind)) << objectType[c.kind];
        EXPECT_EQ(fresh->isExpression(), c.expression) << objectType[c.kind];
        EXPECT_EQ(fresh->isType(), c.type) << objectType[c.kind];
        EXPECT_EQ(fresh->isObject(), c.kind == obj_variable) << objectType[c.kind];
        delete fresh;
    }
}

TEST(NodeMemory, LiveNodesKeepTheirOwnFields) {
    // Many nodes of several sizes, some deleted on the way, so that fresh
    // chunks, reused blocks and chunk ends all serve them.
    std::vector<Basic *> live;
    std::vector<std::pair<std::uintptr_t, std::size_t>> spans;
    for (int i = 0; i < 6000; ++i) {
        Basic *n = nullptr;
        std::size_t size = 0;
        switch (i % 4) {
        case 0: n = new Entity(i, i, "e"); size = sizeof(Entity); break;
        case 1: n = new Signal(i, i, "s", mode_in, sig_bus); size = sizeof(Signal); break;
        case 2: n = new Constant(i, i, "c", mode_in); size = sizeof(Constant); break;
        default: n = new abstract_literal(i, i, lit_integer, "7", i); size = sizeof(abstract_literal);
        }
        if (i % 7 == 3) {
            delete n;
            continue;
        }
        n->set_flag(n);
        live.push_back(n);
        spans.emplace_back(reinterpret_cast<std::uintptr_t>(dynamic_cast<void *>(n)), size);
    }
    for (Basic *n : live) {
        ASSERT_EQ(n->get_flag(), n);
        ASSERT_EQ(n->get_id_number(), n->get_line_number());
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(dynamic_cast<void *>(n)) % alignof(void *), 0u);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        ASSERT_LE(spans[i - 1].first + spans[i - 1].second, spans[i].first) << "nodes overlap";
    for (Basic *n : live)
        delete n;
}

namespace {
std::vector<double> valuesOf(const Basic *n) {
    std::vector<double> out;
    for (double v : n->gen_values())
        out.push_back(v);
    return out;
}
}  // namespace

// Static values are kept per node, in order, as copies; a deleted node takes
// its values with it, so a node made in its place starts with none.
TEST(NodeMemory, ValuesBelongToTheirNodeAndGoWithIt) {
    Basic *a = new Constant(1, 1, "a", mode_in);
    Basic *b = new Constant(2, 2, "b", mode_in);
    EXPECT_TRUE(valuesOf(a).empty());
    a->add_values(1.5);
    a->add_values(-2);
    b->add_values(7);
    SLList<double> copy = a->gen_values();
    copy.append(99);
    EXPECT_EQ(valuesOf(a), (std::vector<double>{1.5, -2}));
    EXPECT_EQ(valuesOf(b), (std::vector<double>{7}));
    void *const where = dynamic_cast<void *>(a);
    delete a;
    Basic *c = new Constant(3, 3, "c", mode_in);
    if (pool::enabled) {
        EXPECT_EQ(dynamic_cast<void *>(c), where);
    }
    EXPECT_TRUE(valuesOf(c).empty());
    EXPECT_EQ(valuesOf(b), (std::vector<double>{7}));
    delete b;
    delete c;
}

// Many nodes taking values in turns, some several times over and some
// deleted on the way (their blocks going to new nodes): every node answers
// exactly its own values, in order, against a plain record of them.
TEST(NodeMemory, ValuesStayWithTheirNodesThroughManyAddsAndDeletes) {
    std::vector<Basic *> nodes;
    std::vector<std::vector<double>> expected;
    for (int round = 0; round < 40000; ++round) {
        const int step = round % 5;
        if (step == 0 || nodes.size() < 8) {
            nodes.push_back(new abstract_literal(round, round, lit_integer, "1", 1.0));
            expected.emplace_back();
        }
        const std::size_t at = static_cast<std::size_t>(round * 7919) % nodes.size();
        if (step == 3) {
            delete nodes[at];
            nodes[at] = new Constant(round, round, "c", mode_in);
            expected[at].clear();
            continue;
        }
        // Sometimes several values at once, sometimes one after another node's.
        for (int k = 0; k <= step; ++k) {
            nodes[at]->add_values(round + 0.25 * k);
            expected[at].push_back(round + 0.25 * k);
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ASSERT_EQ(valuesOf(nodes[i]), expected[i]) << i;
        // The count and the first value agree with the list without copying it.
        ASSERT_EQ(nodes[i]->count_values(), static_cast<int>(expected[i].size())) << i;
        double first = -1;
        ASSERT_EQ(nodes[i]->first_value(first), !expected[i].empty()) << i;
        ASSERT_EQ(first, expected[i].empty() ? -1 : expected[i].front()) << i;
    }
    for (Basic *n : nodes)
        delete n;
}
