// The name lists queued on region entries: a specification made where no
// region of its own is open queues nothing and is paired with nobody; lists
// of an entry left without resolution (popped, or the whole file abandoned)
// go with the entry and are never resolved against another region; the
// reporter's line is the specification's while it is resolved and comes back
// afterwards. Under the sanitizers a list freed twice or read after it was
// freed fails these tests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "ir/fennick.h"
#include "parse_state.h"
#include "specs_support.h"
#include "test_reports.h"
#include "units_support.h"

namespace {

char *text(const char *s) {
    char *copy = new char[std::strlen(s) + 1];
    std::strcpy(copy, s);
    return copy;
}

SLList<castNode *> *names(std::initializer_list<const char *> list) {
    auto *nodes = new SLList<castNode *>;
    for (const char *name : list)
        nodes->append(name_signature(text(name), nullptr));
    return nodes;
}

// An architecture with signals S and T and an attribute K, opened again as
// the current region, as the actions find it in its declarative part.
class OpenArchitecture : public testing::Test {
protected:
    void SetUp() override {
        const units::Analysis a = units::analyze("queues.vhd",
                                                 "entity QE is end QE;\n"
                                                 "architecture RTL of QE is\n"
                                                 "  attribute K : INTEGER;\n"
                                                 "  signal S, T : BIT;\n"
                                                 "begin\n"
                                                 "end RTL;\n");
        ASSERT_EQ(a.errors, 0) << a.reports;
        ASSERT_EQ(a.units.size(), 2u);
        baseDepth = regionStack.depth();
        saved[0] = curRegion;
        saved[1] = curScope;
        savedDesign = curDesign;
        unit = a.units[1];
        arch = unit->get_top();
        curDesign = unit;
        push_region(arch, 1);
    }
    void TearDown() override {
        while (regionStack.depth() > baseDepth)
            delete regionStack.pop();
        curRegion = saved[0];
        curScope = saved[1];
        curDesign = savedDesign;
        cnodHeap.clear();
    }

    Basic *specify(std::initializer_list<const char *> list) {
        return attribute_specification(text("K"), names(list), text("Signal"), nullptr);
    }

    Design *unit = nullptr;
    Basic *arch = nullptr;
    Design *savedDesign = nullptr;
    Basic *saved[2] = {};
    int baseDepth = 0;
    Reports reports;
};

}  // namespace

// An entry that reopens the architecture (a construct that was not built
// opens one) gives its specification no place: otherwise the architecture's
// pass would pair the architecture's first specification with its names.
TEST_F(OpenArchitecture, EntryReopeningTheRegionQueuesNothing) {
    push_region(curRegion, 0);
    Basic *orphan = specify({"T"});
    ASSERT_NE(orphan, nullptr);
    EXPECT_TRUE(regionStack.top()->attrSpecQueue.empty());
    resolve_deferred_specifications(true, true, true);
    pop_region(0);
    EXPECT_EQ(arch->gen_attr_specs().length(), 0);

    Basic *own = specify({"S"});
    resolve_deferred_specifications(true, true, true);
    EXPECT_EQ(specs::listing(arch), "0 attribute K : S@4\n");
    EXPECT_EQ(orphan->gen_attr_objects().length(), 0);
    EXPECT_EQ(own->get_line_number(), 0);
    EXPECT_EQ(reports.take(), "");
}

// A null region (a block that was not built): nothing is added or queued,
// and closing it resolves nothing.
TEST_F(OpenArchitecture, NullRegionQueuesNothing) {
    push_region(nullptr, 0);
    EXPECT_NE(specify({"S"}), nullptr);
    EXPECT_NE(disconnection_specification(names({"S"}), nullptr, nullptr), nullptr);
    EXPECT_TRUE(regionStack.top()->attrSpecQueue.empty());
    EXPECT_TRUE(regionStack.top()->discSpecQueue.empty());
    resolve_deferred_specifications(true, true, true);
    pop_region(0);
    EXPECT_EQ(specs::listing(arch), "");
}

// Lists of an inner region popped without its pass are freed with its entry;
// the architecture's pass then resolves its own lists only, in order.
TEST_F(OpenArchitecture, PoppedEntryTakesItsListsAlong) {
    Basic *first = specify({"T"});
    Basic *block = curDesign->create_statement(5, stmt_block, "B", opt_invalid);
    ASSERT_NE(block, nullptr);
    arch->add_conc_stmts(block);
    push_region(block, 1);
    Basic *inner = specify({"S"});
    ASSERT_NE(inner, nullptr);
    disconnection_specification(names({"S"}), nullptr, nullptr);
    EXPECT_EQ(regionStack.top()->attrSpecQueue.length(), 1);
    pop_region(0);

    Basic *second = specify({"S", "T"});
    resolve_deferred_specifications(true, true, true);
    EXPECT_EQ(specs::listing(arch), "0 attribute K : T@4\n0 attribute K : S@4 T@4\n");
    EXPECT_EQ(first->gen_attr_objects().length(), 1);
    EXPECT_EQ(second->gen_attr_objects().length(), 2);
    EXPECT_EQ(inner->gen_attr_objects().length(), 0);
    EXPECT_TRUE(regionStack.top()->attrSpecQueue.empty());
    EXPECT_EQ(reports.take(), "");
}

// Every list is resolved once: a second pass over the same region finds
// nothing queued and adds nothing.
TEST_F(OpenArchitecture, SecondPassAddsNothing) {
    specify({"S"});
    resolve_deferred_specifications(true, true, true);
    resolve_deferred_specifications(true, true, true);
    EXPECT_EQ(specs::listing(arch), "0 attribute K : S@4\n");
    EXPECT_EQ(reports.take(), "");
}

// The reports of a resolution carry the specification's line; the
// reporter's line is back where it was afterwards.
TEST_F(OpenArchitecture, ReportsCarryTheSpecificationLine) {
    errCtl.line = 7;
    specify({"NOPE"});
    errCtl.line = 9;
    disconnection_specification(names({"T"}), nullptr, nullptr);
    errCtl.line = 30;
    resolve_deferred_specifications(true, true, true);
    EXPECT_EQ(errCtl.line, 30);
    EXPECT_EQ(reports.take(),
              "line(7): syntactic error: Name `NOPE' must denote entity of specified class in "
              "this declarative region.\n"
              "line(9): syntactic error: Name must be a guarded signal declared in this region.\n");
}

// A file abandoned while an entry still holds lists: the driver deletes the
// entries and their lists; the next file's specifications are resolved
// against its own regions only.
TEST_F(OpenArchitecture, AbandonedFileDropsQueuedLists) {
    specify({"S"});
    const units::Analysis abandoned = units::analyze("abandoned.vhd",
                                                     "architecture X of MISSING is\n"
                                                     "begin\n"
                                                     "end X;\n");
    EXPECT_GT(abandoned.errors, 0);
    EXPECT_TRUE(regionStack.empty());
    EXPECT_EQ(specs::listing(arch), "0 attribute K :\n");

    const units::Analysis next = units::analyze("next.vhd",
                                                "entity NE is end NE;\n"
                                                "architecture A of NE is\n"
                                                "  attribute K : INTEGER;\n"
                                                "  signal U : BIT;\n"
                                                "  attribute K of U : signal is 1;\n"
                                                "begin\n"
                                                "end A;\n");
    ASSERT_EQ(next.errors, 0) << next.reports;
    EXPECT_EQ(specs::unitListing(next.units.back()), "[A]\n5 attribute K : U@4\n");
    EXPECT_EQ(specs::listing(arch), "0 attribute K :\n");
}

// A region kind without passes (the declarative part of a configuration)
// keeps its specifications without attributed entities, and its lists are
// not resolved by whatever region closes next.
TEST(RegionWithoutPasses, ConfigurationKeepsItsSpecificationsEmpty) {
    const units::Analysis a = units::analyze("noPass.vhd",
                                             "package KP is\n"
                                             "  attribute K : INTEGER;\n"
                                             "end KP;\n"
                                             "entity CE is end CE;\n"
                                             "architecture A of CE is\n"
                                             "begin\n"
                                             "end A;\n"
                                             "use WORK.KP.all;\n"
                                             "configuration CC of CE is\n"
                                             "  attribute K of CC : configuration is 1;\n"
                                             "  for A\n"
                                             "  end for;\n"
                                             "end CC;\n"
                                             "entity LATER is\n"
                                             "  attribute K2 : INTEGER;\n"
                                             "  attribute K2 of LATER : entity is 2;\n"
                                             "end LATER;\n");
    ASSERT_EQ(a.units.size(), 5u) << a.reports;
    EXPECT_EQ(a.errors, 0) << a.reports;
    EXPECT_EQ(specs::unitListing(a.units[3]), "[CC]\n10 attribute K :\n");
    EXPECT_EQ(specs::unitListing(a.units[4]), "[LATER]\n16 attribute K2 : LATER@14\n");
}
