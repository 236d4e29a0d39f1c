// Statement actions called directly over a unit analysed from text, for the
// cases the grammar cannot reach or that need the parser state inspected:
// parse nodes of queued specifications surviving a component instantiation,
// null parts and null regions, line anchors consumed by statements that are
// not built, and the error limit of one file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "action.h"
#include "cast_node.h"
#include "ir/fennick.h"
#include "parse_state.h"
#include "statements_support.h"
#include "test_reports.h"
#include "units_support.h"

namespace {

char *text(const char *s) {
    char *copy = new char[std::strlen(s) + 1];
    std::strcpy(copy, s);
    return copy;
}

// The architecture of a small design opened again as the current region, as
// the actions find it while its statement part is parsed.
class OpenArchitecture : public testing::Test {
protected:
    void SetUp() override {
        const units::Analysis a = units::analyze("direct.vhd",
                                                 "entity DI is\n"
                                                 "  port (A : in BIT; C : in BOOLEAN);\n"
                                                 "end DI;\n"
                                                 "architecture RTL of DI is\n"
                                                 "  component CMP\n"
                                                 "    port (X : in BIT := '0');\n"
                                                 "  end component;\n"
                                                 "  signal S : BIT;\n"
                                                 "begin\n"
                                                 "end RTL;\n");
        ASSERT_EQ(a.errors, 0) << a.reports;
        ASSERT_EQ(a.units.size(), 2u);
        baseDepth = regionStack.depth();
        saved[0] = curRegion;
        saved[1] = curScope;
        saved[2] = curPrefix;
        savedDesign = curDesign;
        unit = a.units[1];
        curDesign = unit;
        push_region(unit->get_top(), 1);
    }
    void TearDown() override {
        while (regionStack.depth() > baseDepth)
            delete regionStack.pop();
        while (!anchLines.empty())
            anchLines.pop();
        curRegion = saved[0];
        curScope = saved[1];
        curPrefix = saved[2];
        curDesign = savedDesign;
        curTarget = nullptr;
        cnodHeap.clear();
    }

    Design *unit = nullptr;
    Design *savedDesign = nullptr;
    Basic *saved[3] = {};
    int baseDepth = 0;
    Reports reports;
};

}  // namespace

// An attribute specification queued in the architecture keeps its parse nodes
// across a component instantiation, which otherwise empties the pool; under
// the sanitizers a freed node read here is a use-after-free.
TEST_F(OpenArchitecture, InstantiationSparesQueuedSpecificationNodes) {
    castNode *entity = simple_name(text("S"));
    auto *specification = new SLList<castNode *>;
    specification->append(entity);
    regionStack.top()->attrSpecQueue.enq(specification);

    Basic *instance = component_instantiation(obj_component, text("U1"), simple_name(text("CMP")),
                                              nullptr);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(curRegion, instance);
    EXPECT_STREQ(entity->get_name(), "S");
    EXPECT_EQ(entity->resolve_prefix(nullptr), unit->get_top()->search("S", 1).front());
    EXPECT_GE(cnodHeap.length(), 2);
    pop_region(0);
    delete regionStack.top()->attrSpecQueue.deq();
}

TEST_F(OpenArchitecture, InstantiationEmptiesThePoolWhenNothingIsQueued) {
    simple_name(text("S"));
    Basic *instance = component_instantiation(obj_component, text("U1"), simple_name(text("CMP")),
                                              nullptr);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(cnodHeap.length(), 0);
    EXPECT_EQ(curPrefix, instance->get_component());
    EXPECT_EQ(unit->get_top()->gen_conc_stmts().length(), 1);
}

// A failed name, target or value builds nothing and dereferences nothing;
// statements opened in a null region are made but linked nowhere.
TEST_F(OpenArchitecture, NullPartsAndNullRegions) {
    const int depth = regionStack.depth();
    EXPECT_EQ(proc_call_or_comp_inst(nullptr, nullptr, stmt_conc_proc_call, 0), nullptr);
    EXPECT_EQ(regionStack.depth(), depth + 1);
    EXPECT_EQ(curRegion, nullptr);
    EXPECT_EQ(component_instantiation(obj_component, text("U2"), nullptr, nullptr), nullptr);
    EXPECT_EQ(regionStack.depth(), depth + 2);
    pop_region(0);

    // In the null region: nothing is linked, nothing crashes.
    curTarget = nullptr;
    SLList<Basic *> *elements = waveforms(nullptr, simple_name(text("A")), nullptr);
    ASSERT_NE(elements, nullptr);
    EXPECT_TRUE(elements->empty());
    anchLines.push(12);
    Basic *assignment = signal_assignment(nullptr, nullptr, nullptr, opt_inertial, elements);
    ASSERT_NE(assignment, nullptr);
    EXPECT_EQ(assignment->get_line_number(), 12);
    EXPECT_NE(null_statement(nullptr), nullptr);
    auto *choices = new SLList<castNode *>;
    choices->append(nullptr);
    EXPECT_EQ(selected_waveforms(new SLList<Basic *>, choices), nullptr);
    EXPECT_NE(case_statement_alternative(new SLList<castNode *>), nullptr);
    pop_region(0);
    EXPECT_EQ(curRegion, nullptr);
    pop_region(0);
    EXPECT_EQ(curRegion, unit->get_top());
    EXPECT_TRUE(unit->get_top()->gen_conc_stmts().empty());
    EXPECT_TRUE(anchLines.empty());
}

// Statements that are not built still consume their own line anchor, so the
// anchors of the statements around them stay paired.
TEST_F(OpenArchitecture, UnbuiltStatementsConsumeTheirAnchor) {
    anchLines.push(30);
    Basic *process = process_statement(nullptr, new SLList<castNode *>);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->get_line_number(), 30);
    anchLines.push(7);  // an outer anchor that must survive
    anchLines.push(31);
    EXPECT_EQ(next_statement(nullptr, text("NOPE"), nullptr), nullptr);
    anchLines.push(32);
    EXPECT_EQ(exit_statement(nullptr, nullptr, nullptr), nullptr);
    anchLines.push(33);
    curTarget = nullptr;
    EXPECT_EQ(variable_assignment(nullptr, nullptr, nullptr), nullptr);
    ASSERT_EQ(anchLines.depth(), 1);
    EXPECT_EQ(anchLines.top(), 7);
    EXPECT_EQ(reports.take(),
              "line(0): syntactic error: Use symbol `NOPE' without declaration.\n"
              "line(0): syntactic error: Exit statement can be related to a loop statement.\n");
    EXPECT_TRUE(process->gen_sequ_stmts().empty());
}

namespace {

std::string repeated(const char *statement, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += statement;
    return text;
}

std::string processWith(const std::string &body) {
    return "entity LIM is\nend LIM;\n"
           "architecture RTL of LIM is\nbegin\n  process\n  begin\n" +
           body + "  end process;\nend RTL;\n";
}

}  // namespace

// Eleven counted statement errors leave the file to go on; the twelfth ends
// the program with status 1. Syntax errors are counted but never end it.
TEST(ErrorLimit, ElevenGoOnTheTwelfthEndsTheProgram) {
    const units::Analysis eleven =
        units::analyze("eleven.vhd", processWith(repeated("    exit;\n", 11)), 1);
    EXPECT_EQ(eleven.errors, 11);
    EXPECT_EQ(eleven.units.size(), 2u);

    testing::internal::CaptureStderr();
    const units::Analysis labels =
        units::analyze("labels.vhd", processWith(repeated("    L : null;\n", 12)), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(labels.errors, 12);
    EXPECT_EQ(labels.units.size(), 2u);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(units::analyze("twelve.vhd", processWith(repeated("    exit;\n", 12)), 1),
                testing::ExitedWithCode(1), "");
    EXPECT_EXIT(units::analyze("after_labels.vhd",
                               processWith(repeated("    L : null;\n", 11) + "    exit;\n"), 0),
                testing::ExitedWithCode(1), "");
}
