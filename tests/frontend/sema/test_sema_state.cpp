// Parse nodes, their pool, the container templates and the region stack.
#include <gtest/gtest.h>

#include <cstring>

#include "containers.h"
#include "internal.h"
#include "parse_state.h"
#include "scratch.h"
#include "sema_support.h"
#include "test_reports.h"

using sematest::SemaTest;

namespace {

// Counts the live objects of a test type in the pool.
struct Tracked {
    static int alive;
    static std::vector<int> deleted;
    int id;
    Tracked(int id) : id(id) { ++alive; }
    ~Tracked() {
        --alive;
        deleted.push_back(id);
    }
};
int Tracked::alive = 0;
std::vector<int> Tracked::deleted;

}  // namespace

TEST(Containers, PoolDeletesEveryObjectOldestFirstAndIsUsableAfterwards) {
    SLHeap<Tracked *> pool;
    pool.clear();  // an empty pool: nothing happens
    EXPECT_TRUE(pool.empty());
    Tracked::deleted.clear();
    Tracked *first = pool.allocate(1);
    pool.allocate(2);
    pool.allocate(3);
    EXPECT_EQ(Tracked::alive, 3);
    EXPECT_TRUE(pool.contains(first));
    pool.clear();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(Tracked::deleted, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(pool.empty());
    pool.allocate(4);
    EXPECT_EQ(pool.length(), 1);
    pool.clear();
}

TEST(Containers, StackIsLastInFirstOutAndQueueFirstInFirstOut) {
    SLStack<int> stack;
    EXPECT_TRUE(stack.empty());
    stack.push(1).push(2).push(3);
    EXPECT_EQ(stack.top(), 3);
    stack.top() = 30;
    EXPECT_EQ(stack.pop(), 30);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_EQ(stack.depth(), 1);

    SLQueue<const char *> queue;
    queue.enq("a");
    queue.enq("b");
    EXPECT_STREQ(queue.deq(), "a");
    queue.enq("c");
    EXPECT_STREQ(queue.deq(), "b");
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

TEST(CastNode, KeepsTheGivenNamePointerAndAnswersCopiesOfItsLists) {
    static const char text[] = "SIG";
    castNode *a = cnodHeap.allocate(nk_simple, text);
    castNode *b = cnodHeap.allocate(nk_simple, text);
    EXPECT_EQ(a->get_name(), text);
    EXPECT_EQ(b->get_name(), text);
    EXPECT_EQ(a->get_object(), nullptr);
    EXPECT_EQ(a->check_visit(), 0);
    EXPECT_EQ(a->get_name_kind(), nk_simple);

    Basic *fake = reinterpret_cast<Basic *>(&b);  // never dereferenced
    a->add_symbols(fake)->add_arguments(b);
    SLList<Basic *> symbols = a->gen_symbols();
    symbols.append(nullptr);
    SLList<castNode *> arguments = a->gen_arguments();
    arguments.append(nullptr);
    EXPECT_EQ(a->gen_symbols().length(), 1);
    EXPECT_EQ(a->gen_arguments().length(), 1);

    // A shared candidate list is copied before one of its sharers changes it.
    b->share_symbols(a->shared_symbols());
    b->add_symbols(nullptr);
    EXPECT_EQ(a->symbols().size(), 1u);
    EXPECT_EQ(b->symbols().size(), 2u);
    a->clear_symbols();
    EXPECT_FALSE(a->has_symbols());
    EXPECT_EQ(b->symbols().size(), 2u);

    a->mark_visit();
    EXPECT_EQ(a->check_visit(), 1);
    a->clear_visit();
    EXPECT_EQ(a->check_visit(), 0);
    cnodHeap.clear();
}

// Lists and their item storage are reused after they are dropped: a new list
// starts empty and a copy holds exactly the items of its original, whatever
// the dropped lists held.
TEST(CastNode, ReusedCandidateListsStartEmptyAndCopiesHoldTheirOriginalsItems) {
    Basic *items[20];
    for (Basic *&item : items)
        item = reinterpret_cast<Basic *>(&item);  // never dereferenced
    for (size_t held : {size_t(0), size_t(1), size_t(3), size_t(20)}) {
        std::vector<Basic *> expected(items, items + held);
        for (int round = 0; round < 3; ++round) {
            std::shared_ptr<CandidateList> fresh = newCandidateList();
            EXPECT_TRUE(fresh->items.empty()) << held << " items before";
            fresh->items.assign(expected.begin(), expected.end());
            std::shared_ptr<CandidateList> copy = newCandidateList(*fresh);
            EXPECT_EQ(copy->items, expected);
            EXPECT_NE(copy.get(), fresh.get());
        }
    }
    // Nested levels of the reused scratch lists stay apart and start empty.
    {
        ScratchList<Basic *> outer;
        outer->push_back(items[0]);
        {
            ScratchList<Basic *> inner;
            EXPECT_TRUE(inner->empty());
            inner->push_back(items[1]);
            EXPECT_EQ(*outer, std::vector<Basic *>{items[0]});
        }
        ScratchList<Basic *> again;
        EXPECT_TRUE(again->empty());
        EXPECT_EQ(*outer, std::vector<Basic *>{items[0]});
    }
}

TEST(ParserState, InitialValues) {
    // Nothing in this test binary sets them before this test.
    EXPECT_STREQ(StdFile, "STANDARD.vhd");
    EXPECT_STREQ(workLibName, "WORK");
    EXPECT_EQ(typeConvFlag, 0);
    EXPECT_EQ(scopeFlag, 0);
    EXPECT_TRUE(prefixStack.empty());
}

TEST(ParserState, StandardSourceIsNamedExactly) {
    Reports reports;
    struct Case {
        const char *label;
        int standard;
    } cases[] = {{"STANDARD.vhd", 1},     {"standard.vhd", 0}, {"./STANDARD.vhd", 0},
                 {"lib/STANDARD.vhd", 0}, {"STANDARD.VHD", 0}, {"STANDARD.vhdl", 0}};
    for (const Case &c : cases) {
        errCtl.label = c.label;
        EXPECT_EQ(isStandardSource(), c.standard) << c.label;
    }
}

class RegionStack : public SemaTest {};

TEST_F(RegionStack, ScopeFlagZeroKeepsTheScopeAndPopRestoresBoth) {
    Basic *pkg = b().top();
    Basic *statement = b().unit().create_statement(10, stmt_if, nullptr, opt_invalid);
    EXPECT_EQ(push_region(statement, 0), statement);
    EXPECT_EQ(curRegion, statement);
    EXPECT_EQ(curScope, pkg);
    // A null region until its pop: the statement was not built.
    EXPECT_EQ(push_region(nullptr, 0), nullptr);
    EXPECT_EQ(curRegion, nullptr);
    EXPECT_EQ(curScope, pkg);
    EXPECT_EQ(pop_region(1), statement);
    EXPECT_EQ(pop_region(0), pkg);
    EXPECT_EQ(curScope, pkg);
    EXPECT_EQ(reports(), "");
}

TEST_F(RegionStack, ScopeThatIsNoRegionIsReportedAndPushedAllTheSame) {
    Basic *literal = b().lit("1");
    const int depth = regionStack.depth();
    EXPECT_EQ(push_region(literal, 1), literal);
    EXPECT_EQ(reports(), "line(0): error: This has not a region object.\n");
    EXPECT_EQ(regionStack.depth(), depth + 1);
    EXPECT_EQ(curScope, literal);
    EXPECT_EQ(pop_region(0), b().top());
}

TEST_F(RegionStack, PoppingTheLastEntryReportsTheEmptyStack) {
    // Empty the stack below this test's own entry, keeping the entries aside.
    SLStack<RegionBox *> saved;
    while (!regionStack.empty())
        saved.push(regionStack.pop());
    push_region(b().top(), 1);
    Basic *region = curRegion;
    EXPECT_EQ(pop_region(0), nullptr);
    EXPECT_EQ(reports(), "line(0): error: The region stack is empty..\n");
    EXPECT_EQ(curRegion, region);  // unchanged
    EXPECT_EQ(pop_region(0), nullptr);  // nothing left to pop: reported again
    EXPECT_EQ(reports(), "line(0): error: The region stack is empty..\n");
    while (!saved.empty())
        regionStack.push(saved.pop());
}

// The entry owns the lists still queued when it is popped: it frees each
// once (a list on the stack here would be a bad free under the sanitizers),
// and the entry below keeps its own lists untouched.
TEST_F(RegionStack, AnEntryFreesTheListsStillQueued) {
    push_region(b().top(), 1);
    auto *below = new SLList<castNode *>;
    regionStack.top()->attrSpecQueue.enq(below);
    push_region(b().top(), 0);
    regionStack.top()->attrSpecQueue.enq(new SLList<castNode *>);
    regionStack.top()->discSpecQueue.enq(new SLList<castNode *>);
    regionStack.top()->confSpecQueue.enq(new SLList<char *>);
    pop_region(0);
    ASSERT_EQ(regionStack.top()->attrSpecQueue.length(), 1);
    below->append(nullptr);
    EXPECT_EQ(below->length(), 1);
    pop_region(0);
}
