// Whole units through tarbo_design_unit: the exact Verilog text of hand-built
// entity and architecture pairs (golden files), the reports of what the
// netlist cannot hold, units that write no module, and the missing links the
// writer must survive.
#include <gtest/gtest.h>

#include "ir/globals.h"
#include "ir/strings.h"
#include "test_reports.h"
#include "verilog/verilog.h"
#include "verilog_support.h"

namespace {

using vtest::Netlist;
using vtest::written;

// A leaf cell whose module the structural design instantiates.
struct Leaf {
    Netlist n{"LEAF"};
    Basic *a = n.port("A", mode_in);
    Basic *v = n.port("V", mode_in, 1, 0);
    Basic *y = n.port("Y", mode_out);
    Design *arch = n.architecture("RTL");
    Basic *drive = n.assign(y, {{a, nullptr}});
};

class VerilogModuleTest : public ::testing::Test {
protected:
    void SetUp() override { evaltest::standard(); }
    void TearDown() override { EXPECT_EQ(reports.take(), ""); }
    Reports reports;
};

// Ports of the three convertible modes, vectors and scalars, wires, and
// assign statements of names, indexed names, bit strings, character
// literals and aggregates: plain Verilog.
TEST_F(VerilogModuleTest, PortsWiresAndAssignments) {
    Netlist n("NET");
    Basic *clk = n.port("CLK", mode_in);
    Basic *d = n.port("D", mode_in, 7, 0);
    Basic *q = n.port("Q", mode_out, 7, 0);
    Basic *bus = n.port("BUS", mode_inout, 3, 0);
    Basic *up = n.port("UP", mode_out, 0, 3);
    n.architecture("RTL");
    Basic *t = n.signal("T");
    Basic *w = n.signal("W", 3, 0);
    n.assign(t, {{clk, nullptr}});
    n.assign(q, {{d, nullptr}});
    n.assign(bus, {{n.bits("X\"A\""), nullptr}});
    n.assign(n.indexed(up, {n.lit("0")}), {{n.std().bit1, nullptr}});
    n.assign(w, {{n.aggregate({t, clk, n.indexed(d, {n.lit("7")}), n.std().bit0}), nullptr}});
    int answers = 0;
    const std::string text = written({n.entityUnit(), n.archUnit()}, &answers);
    EXPECT_EQ(answers, 2);
    vtest::expectGolden("ports_wires.v", text);
}

// Component instances with named, positional, partial (by index) and open
// associations, and the module of the instantiated cell: plain Verilog.
TEST_F(VerilogModuleTest, ComponentInstances) {
    Leaf leaf;
    Netlist n("TOP");
    Basic *x = n.port("X", mode_in);
    Basic *z = n.port("Z", mode_in);
    Basic *o1 = n.port("O1", mode_out);
    Basic *o2 = n.port("O2", mode_out);
    n.architecture("STRUCT");
    Basic *bits = n.signal("BITS", 1, 0);
    Basic *comp = n.component("LEAF", {{"A", mode_in}, {"V", mode_in}, {"Y", mode_out}});
    const SLList<Basic *> ports = comp->gen_ports();
    Basic *pa = ports.front();
    Basic *pv = *++ports.begin();
    Basic *py = ports.rear();
    // Named, in the order of the ports.
    n.instance("U1", comp, {n.arrow(pa, x), n.arrow(pv, bits), n.arrow(py, o1)});
    // Positional: the front end gives each actual its port as formal.
    n.instance("U2", comp, {n.arrow(pa, z), n.arrow(pv, bits), n.arrow(py, o2)});
    // By parts: V(0) and V(1) join in braces at V's first place; Y open.
    n.instance("U3", comp,
               {n.arrow(n.indexed(pv, {n.lit("0")}), x), n.arrow(pa, z),
                n.arrow(n.indexed(pv, {n.lit("1")}), n.indexed(bits, {n.lit("1")})),
                n.arrow(py, nullptr)});
    const std::string text =
        written({leaf.n.entityUnit(), leaf.arch, n.entityUnit(), n.archUnit()});
    vtest::expectGolden("instances.v", text);
}

// Everything outside the plain subset in one architecture: conditional
// waveforms with "when"/"else", delays, unaffected, operators, buffer and
// linkage ports, generics, signal features, an instance without port map,
// a condition on the last conditional waveform, statements and declarations
// of other kinds, comments. The text is the
// netlist form with its known limits; the reports are exact.
TEST_F(VerilogModuleTest, ConstructsOutsideTheSubset) {
    Netlist n("ODD");
    Basic *generic = n.entityUnit()->create_constant(n.next(), intern("N"), mode_in);
    ASSERT_TRUE(generic && generic->set_type(n.std().integer) && n.entity()->add_generics(generic));
    Basic *a = n.port("A", mode_in);
    Basic *s = n.port("S", mode_in);
    Basic *b = n.port("B", mode_buffer, 3, 0);
    n.port("L", mode_linkage);
    n.architecture("MIXED");
    Basic *y = n.signal("Y");
    Basic *g = n.signal("G");
    Basic *guarded = n.archUnit()->create_signal(n.next(), intern("R"), mode_null, sig_register);
    ASSERT_TRUE(guarded && guarded->set_type(n.std().bit) && guarded->set_expression(n.std().bit0) &&
                n.arch()->add_signals(guarded));
    Basic *constant = n.archUnit()->create_constant(n.next(), intern("K"), mode_null);
    ASSERT_TRUE(constant && constant->set_type(n.std().bit) && n.arch()->add_constants(constant));
    n.comment(n.arch(), "--HOX a kept comment\n");
    n.line += 5;
    Basic *sEq1 = n.binary(op_eq, s, n.std().bit1);
    // y <= a when s = '1' else '0';
    n.assign(y, {{a, sEq1}, {n.std().bit0, nullptr}});
    // g <= a after 5 ns, unaffected when s, and;
    n.condAssign(g, {n.condWave({n.waveform(a, n.nanoseconds("5")), n.waveform(nullptr, nullptr)}, s),
                     n.condWave({n.waveform(n.binary(op_and, a, s), nullptr)}, nullptr)});
    // A selected name, a string and an integer literal.
    n.assign(n.indexed(b, {n.lit("2")}), {{n.selected(a, a), nullptr}});
    n.assign(y, {{n.lit("\"01\""), n.lit("3")}, {n.std().bit0, nullptr}});
    // y <= a when s; keeps y when s does not hold: no assign statement.
    n.assign(y, {{a, s}});
    n.statement(stmt_process, "P");
    n.statement(stmt_sel_sig_assign);
    n.statement(stmt_block, "BLK");
    Basic *comp = n.component("CELL", {{"I", mode_in}});
    Basic *nominal = n.arrow(n.lit("4"), n.lit("4"));
    n.instance("U9", comp, {}, {nominal});
    const std::string text = written({n.entityUnit(), n.archUnit()});
    vtest::expectGolden("outside_subset.veri", text);
    // Every report stands at the line of the node it concerns (the generic,
    // the constant, the comment, each expression, each statement), and the
    // second line of each conversion report names that node.
    const std::string expected =
        "line(12): warning: Generic cannot be converted.\n"
        "line(15): warning: Unconvertable VHDL mode of buffer.\n"
        "line(16): warning: Unconvertable VHDL mode of linkage.\n"
        "line(20): warning: Unsupported VHDL construct `signal kind'.\n"
        "line(20): warning: Unsupported VHDL construct `initial expression'.\n"
        "line(21): error: Unconvertable VHDL construct.\n\t(constant `K')\n\n"
        "line(22): error: Unconvertable VHDL construct.\n\t(comment)\n\n"
        "line(27): warning: Unconvertable VHDL construct of expression.\n\t(operator `=')\n"
        "line(28): warning: Unconvertable VHDL construct of expression.\n\t(physical literal)\n"
        "line(28): warning: Unconvertable VHDL construct of expression.\n\t(operator `and')\n"
        "line(29): warning: Unconvertable VHDL construct of name.\n\t(selected name)\n"
        "line(32): error: Unconvertable VHDL construct.\n\t(conditional signal assignment)\n\n"
        "line(33): error: Unconvertable VHDL construct.\n\t(process statement `P')\n\n"
        "line(34): error: Unconvertable VHDL construct.\n\t(selected signal assignment)\n\n"
        "line(35): error: Unconvertable VHDL construct.\n\t(block statement `BLK')\n\n"
        "line(37): warning: Unconvertable VHDL construct `generic-map'.\n";
    EXPECT_EQ(reports.take(), expected);
}

// A unit that is not an architecture body writes only the line of two
// blanks; an entity without ports gives a header without a port list; each
// architecture of an entity is a module of the entity's name.
TEST_F(VerilogModuleTest, UnitKinds) {
    evaltest::Builder package;
    Netlist n("E");
    Design *first = n.architecture("A1");
    Design *second = n.architecture("A2");
    Design *third = n.architecture("A3");
    int answers = 0;
    EXPECT_EQ(written({&package.unit(), n.entityUnit()}, &answers),
              "  \n  \n");
    EXPECT_EQ(answers, 2);
    const std::string module = "module E;\nendmodule\n  \n";
    EXPECT_EQ(written({first, second, third}, &answers), module + module + module);
    EXPECT_EQ(answers, 3);
}

// The entity's own statements come once, after its port declarations, one
// level deeper; then the architecture's declarations and statements.
TEST_F(VerilogModuleTest, EntityStatementsAndOrder) {
    Netlist n("E");
    Basic *a = n.port("A", mode_in);
    Basic *y = n.port("Y", mode_out);
    Basic *check = n.entityUnit()->create_statement(n.next(), stmt_conc_assert, nullptr, opt_invalid);
    ASSERT_TRUE(check && n.entity()->add_conc_stmts(check));
    n.architecture("A");
    Basic *t = n.signal("T");
    n.assign(t, {{a, nullptr}});
    n.assign(y, {{t, nullptr}});
    EXPECT_EQ(written({n.archUnit()}),
              "module E (A, Y);\n"
              "input A;\n"
              "output Y;\n"
              "        wire T;\n"
              "        assign T = A;\n"
              "        assign Y = T;\n"
              "endmodule\n"
              "  \n");
    EXPECT_EQ(reports.take(),
              "line(14): error: Unconvertable VHDL construct.\n\t(concurrent assertion)\n\n");
}

// Comments and declarations of every other kind in their places: a comment
// right after the last port joins the port list as an empty name; signals
// declared in the entity are wires at level 0; a type and a component write
// nothing; two index constraints give two bracket pairs; a resolved signal
// is written with a warning.
TEST_F(VerilogModuleTest, CommentsDeclarationsAndSignalFeatures) {
    Netlist n("E");
    Basic *a = n.port("A", mode_in);
    n.comment(n.entity(), "--HOX after the ports\n");
    Basic *inner = n.entityUnit()->create_signal(n.next(), intern("INNER"), mode_null, sig_null);
    ASSERT_TRUE(inner && inner->set_type(n.std().bit) && n.entity()->add_signals(inner));
    n.architecture("A");
    Basic *type = n.archUnit()->create_type(n.next(), type_enum, intern("STATE"));
    ASSERT_TRUE(type && n.arch()->add_types(type));
    n.component("CELL", {{"I", mode_in}});
    Basic *grid = n.signal("GRID", 3, 0);
    Basic *columns = n.archUnit()->create_operator(n.line, op_range, attr_invalid);
    Basic *bounds = n.binary(op_to, n.lit("0"), n.lit("1"));
    ASSERT_TRUE(columns && columns->set_range(bounds) && grid->add_ranges(columns));
    Basic *resolved = n.signal("RES");
    ASSERT_TRUE(resolved->set_res_func(n.std().now));
    n.assign(resolved, {{a, nullptr}});
    EXPECT_EQ(written({n.archUnit()}),
              "module E (A, );\n"
              "input A;\n"
              "wire INNER;\n"
              "        wire [3:0] [0:1] GRID;\n"
              "        wire RES;\n"
              "        assign RES = A;\n"
              "endmodule\n"
              "  \n");
    EXPECT_EQ(reports.take(),
              "line(13): warning: Unconvertable VHDL construct of name.\n\t(comment)\n"
              "line(19): warning: Unsupported VHDL construct `resolution function'.\n");
}

// A port list longer than a line wraps at blanks, continuation lines
// starting with the blank before the next name.
TEST_F(VerilogModuleTest, LongPortListWraps) {
    Netlist n("WIDE");
    std::string names;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "PORT_NUMBER_" + std::to_string(i);
        n.port(intern(name), mode_in);
    }
    n.architecture("A");
    const std::string text = written({n.archUnit()});
    const std::string header = text.substr(0, text.find("input"));
    EXPECT_EQ(header,
              "module WIDE (PORT_NUMBER_0, PORT_NUMBER_1, PORT_NUMBER_2, PORT_NUMBER_3,\n"
              " PORT_NUMBER_4, PORT_NUMBER_5, PORT_NUMBER_6, PORT_NUMBER_7, PORT_NUMBER_8,\n"
              " PORT_NUMBER_9, PORT_NUMBER_10, PORT_NUMBER_11);\n");
}

// Missing links: a null unit, a unit without top node or without context
// clause write nothing and answer 0; an architecture whose entity link is
// missing writes no module, and reports one counted error.
TEST_F(VerilogModuleTest, MissingLinks) {
    int answers = -1;
    EXPECT_EQ(written({nullptr}, &answers), "");
    EXPECT_EQ(answers, 0);
    Design *bare = new Design;
    Basic *orphan = bare->create_arch_body(7, intern("ORPHAN"));
    ASSERT_TRUE(orphan);
    EXPECT_EQ(written({bare}, &answers), "");
    EXPECT_EQ(answers, 0);
    Basic *context = bare->create_context(1);
    ASSERT_TRUE(context && orphan->set_context(context));
    EXPECT_EQ(written({bare}, &answers), "  \n");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(reports.take(),
              "line(7): error: Unconvertable VHDL construct.\n\t(architecture body `ORPHAN')\n\n");
}

// Counted reports of the writer end the run at the twelfth of a file.
TEST_F(VerilogModuleTest, TwelfthCountedErrorEndsTheRun) {
    // The dying child must not run the fixture's exit handlers in this
    // process's image: they remove the library tree that later tests use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Netlist n("E");
    n.architecture("A");
    for (int i = 0; i < 12; ++i) {
        Basic *k = n.archUnit()->create_constant(n.next(), intern("K" + std::to_string(i)), mode_null);
        ASSERT_TRUE(k && k->set_type(n.std().bit) && n.arch()->add_constants(k));
    }
    EXPECT_EXIT(
        {
            errCtl.stream = stderr;
            errCtl.count = 0;
            written({n.archUnit()});
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "line\\(13\\): error: Unconvertable VHDL construct\\.\n\t\\(constant `K0'\\)\n\n"
        "(line\\([0-9]+\\): error: Unconvertable VHDL construct\\.\n\t\\(constant `K[0-9]+'\\)\n\n){11}$");
    // Eleven are counted and the writer goes on.
    Netlist m("F");
    m.architecture("A");
    for (int i = 0; i < 11; ++i) {
        Basic *k = m.archUnit()->create_constant(m.next(), intern("K" + std::to_string(i)), mode_null);
        ASSERT_TRUE(k && k->set_type(m.std().bit) && m.arch()->add_constants(k));
    }
    EXPECT_EQ(written({m.archUnit()}), "module F;\nendmodule\n  \n");
    EXPECT_EQ(errCtl.count, 11);
    reports.take();
}

}  // namespace
