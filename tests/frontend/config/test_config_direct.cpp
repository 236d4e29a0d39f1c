// The binding resolvers called directly on analysed regions: the instances
// an instantiation list denotes (labels, ALL, OTHERS after other bindings, in
// an architecture and in block configurations), the default maps of a
// binding, the queueing of a configuration specification's labels, and the
// region stack kept in step when a configuration item fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "action.h"
#include "cast_node.h"
#include "config_support.h"
#include "internal.h"
#include "ir/fennick.h"
#include "parse_state.h"
#include "test_reports.h"
#include "units_support.h"

namespace {

const char *const kRegionText =
    "entity DE is\n"
    "end DE;\n"
    "architecture A of DE is\n"
    "  component C\n"
    "    port (P : in BIT := '0');\n"
    "  end component;\n"
    "  component D\n"
    "  end component;\n"
    "  component N\n"
    "  end component;\n"
    "begin\n"
    "  U1 : C;\n"
    "  U2 : C;\n"
    "  U3 : C;\n"
    "  V1 : D;\n"
    "  B1 : block\n"
    "  begin\n"
    "    W1 : C;\n"
    "  end block;\n"
    "end A;\n";

char *text(const char *s) {
    char *copy = new char[std::strlen(s) + 1];
    std::strcpy(copy, s);
    return copy;
}

SLList<char *> *labelList(const std::vector<const char *> &labels) {
    auto *list = new SLList<char *>;
    for (const char *label : labels)
        list->append(text(label));
    return list;
}

void dropLabels(SLList<char *> *list) {
    for (char *label : *list)
        delete[] label;
    delete list;
}

std::string names(const SLList<Basic *> &nodes) {
    std::string joined;
    for (Basic *node : nodes)
        joined += (joined.empty() ? "" : ",") + std::string(node->get_name());
    return joined;
}

Basic *declared(Basic *region, const char *name) {
    const SLList<Basic *> found = region->search(name, 0);
    return found.empty() ? nullptr : found.front();
}

// A fresh analysis of the region text: the architecture, its design and its
// declarations by name.
struct Region {
    Region() {
        const units::Analysis a = units::analyze("region.vhd", kRegionText, 1);
        EXPECT_EQ(a.errors, 0) << a.reports;
        design = a.units.size() == 2 ? a.units[1] : nullptr;
        arch = design ? design->get_top() : nullptr;
    }
    Basic *node(const char *name) const {
        if (Basic *found = declared(arch, name))
            return found;
        return config::statementNamed(arch, name);
    }
    // A binding item of `kind` for the component, bound to the instances.
    Basic *bound(Basic *item, const char *component, const std::vector<const char *> &labels) {
        item->set_component(node(component));
        for (const char *label : labels)
            item->add_instances(node(label));
        return item;
    }
    Design *design = nullptr;
    Basic *arch = nullptr;
};

struct ConfSpecCase {
    const char *what;
    const char *component;
    std::vector<const char *> labels;
    std::vector<const char *> boundByC;  // instances of an earlier specification of C
    std::vector<const char *> boundByD;  // instances of an earlier specification of D
    const char *expected;
    const char *reports;
    int counted;
};

class ResolveConfSpec : public testing::TestWithParam<ConfSpecCase> {};

}  // namespace

TEST_P(ResolveConfSpec, InArchitecture) {
    const ConfSpecCase &c = GetParam();
    Region r;
    ASSERT_NE(r.arch, nullptr);
    if (!c.boundByC.empty())
        r.arch->add_conf_specs(r.bound(r.design->create_conf_spec(4), "C", c.boundByC));
    if (!c.boundByD.empty())
        r.arch->add_conf_specs(r.bound(r.design->create_conf_spec(5), "D", c.boundByD));
    const Restore<Basic *> region(curRegion, r.arch);
    Reports reports;
    errCtl.line = 7;
    SLList<char *> *labels = labelList(c.labels);
    const SLList<Basic *> answer = resolve_conf_spec(r.node(c.component), labels);
    dropLabels(labels);
    EXPECT_EQ(names(answer), c.expected);
    EXPECT_EQ(errCtl.count, c.counted);
    EXPECT_EQ(reports.take(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ResolveConfSpec,
    testing::Values(
        ConfSpecCase{"OneLabel", "C", {"U1"}, {}, {}, "U1", "", 0},
        ConfSpecCase{"LabelsInWrittenOrderAnyCase", "C", {"u3", "U1"}, {}, {}, "U3,U1", "", 0},
        ConfSpecCase{"LabelOfAnotherComponent", "C", {"V1", "U2"}, {}, {}, "U2",
                     "line(7): syntactic error: Name `V1' must denote label of component "
                     "instance in this declarative region.\n",
                     1},
        ConfSpecCase{"LabelInsideANestedBlock", "C", {"W1"}, {}, {}, "",
                     "line(7): syntactic error: Name `W1' must denote label of component "
                     "instance in this declarative region.\n",
                     1},
        ConfSpecCase{"All", "C", {"All"}, {"U1"}, {}, "U1,U2,U3", "", 0},
        ConfSpecCase{"AllWithoutInstanceWarns", "N", {"All"}, {}, {}, "",
                     "line(7): warning: The `All' must denote one or more labels in this "
                     "declarative region.\n",
                     0},
        ConfSpecCase{"OthersAfterALabel", "C", {"Others"}, {"U1"}, {}, "U2,U3", "", 0},
        ConfSpecCase{"OthersUpperCase", "C", {"OTHERS"}, {"U2"}, {}, "U1,U3", "", 0},
        ConfSpecCase{"OthersIgnoresOtherComponents", "C", {"Others"}, {}, {"V1"}, "U1,U2,U3",
                     "", 0},
        ConfSpecCase{"OthersWithNoneLeft", "C", {"Others"}, {"U1", "U2", "U3"}, {}, "",
                     "line(7): syntactic error: The `Others' must denote one or more labels in "
                     "this declarative region.\n",
                     1}),
    [](const testing::TestParamInfo<ConfSpecCase> &info) { return std::string(info.param.what); });

// In a block configuration the statements are those of the configured block;
// OTHERS leaves out the instances of the block's configuration
// specifications and of the block configuration's earlier component
// configurations.
TEST(ResolveConfSpecInBlockConfiguration, OthersExcludesSpecificationsAndEarlierItems) {
    Region r;
    ASSERT_NE(r.arch, nullptr);
    r.arch->add_conf_specs(r.bound(r.design->create_conf_spec(4), "C", {"U1"}));
    Basic *block = r.design->create_block_conf(30);
    block->set_block_spec(r.arch);
    block->add_comp_confs(r.bound(r.design->create_comp_conf(31), "C", {"U2"}));
    block->add_comp_confs(r.bound(r.design->create_comp_conf(32), "D", {"V1"}));
    const Restore<Basic *> region(curRegion, block);
    Reports reports;
    SLList<char *> *others = labelList({"Others"});
    EXPECT_EQ(names(resolve_conf_spec(r.node("C"), others)), "U3");
    EXPECT_EQ(names(resolve_conf_spec(r.node("D"), others)), "");
    dropLabels(others);
    SLList<char *> *labels = labelList({"U1", "U2"});
    EXPECT_EQ(names(resolve_conf_spec(r.node("C"), labels)), "U1,U2");
    dropLabels(labels);
    EXPECT_NE(reports.take().find("The `Others' must denote"), std::string::npos);

    // A block configuration of the nested block finds its instance only.
    Basic *inner = r.design->create_block_conf(33);
    inner->set_block_spec(r.node("B1"));
    const Restore<Basic *> innerRegion(curRegion, inner);
    SLList<char *> *all = labelList({"All"});
    EXPECT_EQ(names(resolve_conf_spec(r.node("C"), all)), "W1");
    dropLabels(all);
}

// Default maps: one association per formal of the entity, in the entity's
// order, with the component's local of the same name or open; a written list
// is kept; more locals than formals refuse the binding, the generic maps made
// before a refused port part staying.
TEST(ResolveBindingIndication, DefaultMapsByName) {
    const units::Analysis a = units::analyze("binding.vhd",
                                             "entity BE is\n"
                                             "  generic (G2, G3 : INTEGER := 0);\n"
                                             "  port (A, B : in BIT);\n"
                                             "end BE;\n"
                                             "entity BT is\n"
                                             "end BT;\n"
                                             "architecture A of BT is\n"
                                             "  component C12\n"
                                             "    generic (G1, G2 : INTEGER := 0);\n"
                                             "    port (b : in BIT);\n"
                                             "  end component;\n"
                                             "  component C3\n"
                                             "    generic (g2 : INTEGER := 0);\n"
                                             "    port (A, B, Z : in BIT);\n"
                                             "  end component;\n"
                                             "begin\n"
                                             "end A;\n",
                                             1);
    ASSERT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), 3u);
    Design *design = a.units[2];
    Basic *arch = design->get_top();
    Basic *entity = a.units[0]->get_top();
    const Restore<Design *> unit(curDesign, design);
    Reports reports;
    errCtl.line = 12;

    auto listed = [](const SLList<Basic *> &maps) {
        std::string text;
        for (Basic *arrow : maps)
            text += (text.empty() ? "" : ", ") + config::association(arrow);
        return text;
    };

    Basic *spec = design->create_conf_spec(12);
    spec->set_component(declared(arch, "C12"));
    EXPECT_EQ(resolve_binding_indication(spec, entity), 1);
    EXPECT_EQ(listed(spec->gen_generic_maps()), "BE.G2=>C12.G2, BE.G3=>open");
    EXPECT_EQ(listed(spec->gen_port_maps()), "BE.A=>open, BE.B=>C12.b");
    for (Basic *arrow : spec->gen_port_maps())
        EXPECT_EQ(arrow->get_line_number(), 12);

    // A written generic map stays as it is; only the port maps are made.
    Basic *written = design->create_conf_spec(13);
    written->set_component(declared(arch, "C12"));
    Basic *own = design->create_operator(13, op_arrow, attr_invalid);
    own->set_formal(declared(entity, "G3"));
    written->add_generic_maps(own);
    EXPECT_EQ(resolve_binding_indication(written, entity), 1);
    EXPECT_EQ(listed(written->gen_generic_maps()), "BE.G3=>open");
    EXPECT_EQ(written->gen_port_maps().length(), 2);
    EXPECT_EQ(reports.take(), "");

    // Three ports against two: refused after the generic part was made.
    Basic *wide = design->create_conf_spec(14);
    wide->set_component(declared(arch, "C3"));
    EXPECT_EQ(resolve_binding_indication(wide, entity), 0);
    EXPECT_EQ(listed(wide->gen_generic_maps()), "BE.G2=>C3.g2, BE.G3=>open");
    EXPECT_TRUE(wide->gen_port_maps().empty());
    EXPECT_EQ(reports.take(), "line(12): syntactic error: Default port maps are illegal for the "
                              "design unit `BE'.\n");

    // Without a component nothing is made.
    Basic *bare = design->create_conf_spec(15);
    EXPECT_EQ(resolve_binding_indication(bare, entity), 0);
    EXPECT_TRUE(bare->gen_generic_maps().empty());
    EXPECT_EQ(reports.take(), "");
}

// A configuration specification is added to its region at once; its labels
// wait on the region's entry, unresolved, and the specification is entered
// as a region without becoming the scope.
TEST(ConfigurationSpecification, QueuesItsLabelsOnTheRegionEntry) {
    Region r;
    ASSERT_NE(r.arch, nullptr);
    const Restore<Design *> unit(curDesign, r.design);
    const Restore<Basic *> scope(curScope);
    const int depth = regionStack.depth();
    push_region(r.arch, 1);
    RegionBox *entry = regionStack.top();
    const int specs = r.arch->gen_conf_specs().length();

    SLList<char *> *labels = labelList({"U2", "NOT_YET"});
    Basic *spec = configuration_specification(labels, simple_name(text("C")));
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->get_component(), r.node("C"));
    EXPECT_TRUE(spec->gen_instances().empty());
    EXPECT_EQ(r.arch->gen_conf_specs().length(), specs + 1);
    EXPECT_EQ(curRegion, spec);
    EXPECT_EQ(curScope, r.arch);
    ASSERT_EQ(entry->confSpecQueue.length(), 1);
    configuration_specification_suffix();
    EXPECT_EQ(curRegion, r.arch);

    // A component that does not resolve: nothing added, queued or entered.
    Reports reports;
    EXPECT_EQ(configuration_specification(labelList({"U1"}), simple_name(text("NOCOMP"))),
              nullptr);
    EXPECT_EQ(r.arch->gen_conf_specs().length(), specs + 1);
    EXPECT_EQ(entry->confSpecQueue.length(), 1);
    EXPECT_EQ(curRegion, r.arch);

    SLList<char *> *queued = entry->confSpecQueue.deq();
    EXPECT_STREQ(queued->front(), "U2");
    dropLabels(queued);
    pop_region(0);
    EXPECT_EQ(regionStack.depth(), depth);
}

// A configuration whose block specification or component configuration
// fails recovers through the grammar's error alternatives: the regions stay
// in step, so the rest of the file is analysed as usual (each unit leaves one
// entry, its context, on the stack).
TEST(ConfigurationRecovery, FailedItemsKeepTheRegionStackInStep) {
    units::analyze("recovery_lib.vhd",
                   "entity RE is\n"
                   "end RE;\n"
                   "architecture A of RE is\n"
                   "  component C\n"
                   "  end component;\n"
                   "begin\n"
                   "  U1 : C;\n"
                   "end A;\n",
                   1);
    const int depth = regionStack.depth();
    const units::Analysis a = units::analyze("recovery.vhd",
                                             "configuration K1 of RE is\n"
                                             "  for A\n"
                                             "    for U1 : NOCOMP\n"
                                             "    end for;\n"
                                             "  end for;\n"
                                             "end K1;\n"
                                             "configuration K2 of RE is\n"
                                             "  for NOARCH\n"
                                             "  end for;\n"
                                             "end K2;\n"
                                             "entity LATER is\n"
                                             "end LATER;\n",
                                             1);
    EXPECT_EQ(a.errors, 4) << a.reports;
    EXPECT_EQ(a.reports.find("region stack"), std::string::npos) << a.reports;
    ASSERT_EQ(a.units.size(), 3u) << a.reports;
    // Each unit took its regions with it.
    EXPECT_EQ(regionStack.depth(), depth);
    EXPECT_STREQ(a.units[2]->get_top()->get_name(), "LATER");
    EXPECT_EQ(curRegion, a.units[2]->get_top()->get_context());
}
