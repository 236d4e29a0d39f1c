// The comparison on units that the front end builds from VHDL text: every
// unit of a file analysed twice compares equal, whatever kinds of links
// and expressions it holds; the changed units of a second text give the
// expected names. Runs in a HOX tree of its own whose STD is the build's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "action_support.h"
#include "compare.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "smart.h"
#include "test_reports.h"

namespace {

const std::string kData = HOX_TESSALY_DATA;

std::vector<Design *> *collected = nullptr;
void saveAndCollect(Design *unit) {
    unit->save(0);
    if (collected)
        collected->push_back(unit);
}

// The HOX tree of the process: the build's STD and IEEE and a fresh WORK.
void setUpTree() {
    static bool done = false;
    if (done)
        return;
    done = true;
    char tmpl[] = "/tmp/hox_tessaly_text_XXXXXX";
    const std::string tree = mkdtemp(tmpl);
    mkdir((tree + "/etc").c_str(), 0755);
    mkdir((tree + "/work").c_str(), 0755);
    std::ofstream(tree + "/etc/.HOXRC") << "LIBRARY STD " HOX_BUILD_TREE "/lib/std\n"
                                        << "LIBRARY IEEE " HOX_BUILD_TREE "/lib/ieee\n"
                                        << "LIBRARY WORK " << tree << "/work\n";
    setenv("HOX", tree.c_str(), 1);
    unitCompleted = saveAndCollect;
}

// The units of one analysis of a file, by their lower-cased unit names.
std::map<std::string, Design *> analyse(const std::string &file) {
    setUpTree();
    std::vector<Design *> units;
    collected = &units;
    Reports reports;
    const int errors = analyzeFile((kData + "/" + file).c_str());
    const std::string text = reports.take();
    collected = nullptr;
    EXPECT_EQ(errors, 0) << text;
    std::map<std::string, Design *> named;
    for (Design *unit : units)
        named[downcase(design_name(unit))] = unit;
    return named;
}

std::string sorted(const NameSet &set) {
    std::vector<std::string> names(set.begin(), set.end());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : " ") + downcase(name);
    return text;
}

struct Expected {
    std::string added, deleted, changed;
    int elab;
};

void expectComparison(Design *stored, Design *current, const Expected &e) {
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(current, nullptr);
    NameSet added, deleted, changed;
    elabUpper = 0;
    Reports reports;
    const auto failure = make_change_set(added, deleted, changed, stored->get_top(), current->get_top());
    EXPECT_EQ(failure ? failure->message : "", "");
    EXPECT_EQ(sorted(added), e.added);
    EXPECT_EQ(sorted(deleted), e.deleted);
    EXPECT_EQ(sorted(changed), e.changed);
    EXPECT_EQ(elabUpper, e.elab);
    EXPECT_EQ(reports.take(), "");  // the comparison reports nothing
    elabUpper = 0;
}

TEST(ComparisonOfText, UnchangedUnitsCompareEqual) {
    const auto before = analyse("unchanged.vhd");
    const auto after = analyse("unchanged.vhd");
    ASSERT_EQ(before.size(), 6u);
    for (const auto &[name, unit] : before) {
        SCOPED_TRACE(name);
        expectComparison(unit, after.at(name), {"", "", "", 0});
        // The same text gives the same node table: links into it still load.
        EXPECT_FALSE(node_table_moved(unit, after.at(name)));
    }
}

// The architecture of the unchanged text holds what its comparison is
// meant to meet: a configuration specification and a function call as the
// actual of a port map.
TEST(ComparisonOfText, UnchangedTextHoldsTheConstructs) {
    const auto units = analyse("unchanged.vhd");
    Basic *arch = units.at("e__rtl")->get_top();
    EXPECT_EQ(arch->gen_conf_specs().length(), 1);
    SLList<Basic *> instances;
    instance_names(instances, arch);
    ASSERT_EQ(instances.length(), 2);
    Basic *second = nullptr;
    for (Basic *instance : instances)
        second = instance;
    const SLList<Basic *> maps = second->gen_port_maps();
    ASSERT_EQ(maps.length(), 1);
    Basic *actual = maps.front()->get_actual();
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->get_object_type(), obj_operator);
    EXPECT_EQ(actual->get_operator_kind(), op_func_call);
}

TEST(ComparisonOfText, ChangedUnits) {
    const auto before = analyse("changed_old.vhd");
    const auto after = analyse("changed_new.vhd");
    {
        SCOPED_TRACE("package");
        expectComparison(before.at("p"), after.at("p"), {"added", "gone", "c comp state", 1});
    }
    {
        SCOPED_TRACE("entity");
        expectComparison(before.at("e"), after.at("e"), {"", "", "a e", 1});
    }
}

}  // namespace
