// A small design assembled by hand through the factories, as the front end
// would build it: a package of types, an entity with ports, and an
// architecture with a signal, a process and assignments. Checks the ids,
// scopes, symbol-table registrations and links of the result.
//
//   package types is  type bit is ('0', '1');  type integer is range 0 to 255;  end;
//   use work.types.all;
//   entity counter is  port (clk : in bit; q : out integer);  end;
//   architecture rtl of counter is
//     signal count : integer := 0;
//   begin
//     tick: process (clk)  variable nxt : integer;
//     begin  nxt := count + 1;  count <= transport nxt after 1;  end process;
//     q <= count;
//   end;
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "nodes/operators.h"
#include "nodes/statements.h"
#include "nodes/types.h"
#include "nodes/units.h"
#include "test_nodes_support.h"

namespace {

std::vector<Basic *> items(const SLList<Basic *> &list) { return {list.begin(), list.end()}; }

std::vector<Basic *> lookup(Basic *region, const char *name) {
    auto *table = dynamic_cast<_symbols *>(region);
    EXPECT_NE(table, nullptr) << name;
    return table ? items(table->lookup(name)) : std::vector<Basic *>{};
}

// Every node of the unit stands at its id, and the unit owns it.
void expectNumbered(const Design &unit, const std::vector<Basic *> &made) {
    EXPECT_EQ(unit.get_count(), int(made.size()));
    for (Basic *node : made) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(unit.data(node->get_id_number()), node);
        EXPECT_EQ(unit.owns(node), 1);
    }
}

class HandBuiltDesign : public ::testing::Test {
protected:
    void SetUp() override {
        buildPackage();
        buildEntity();
        buildArchitecture();
    }

    void buildPackage() {
        pkg = types.create_package(1, "types");
        bit = types.create_type(2, type_enum, "bit");
        ASSERT_EQ(pkg->add_types(bit), 1);
        zero = types.create_type(2, type_element, "'0'");
        one = types.create_type(2, type_element, "'1'");
        ASSERT_EQ(bit->add_elements(zero), 1);
        ASSERT_EQ(bit->add_elements(one), 1);
        integer = types.create_type(3, type_integer, "integer");
        Basic *range = types.create_operator(3, op_to, attr_invalid);
        Basic *low = types.create_literal(3, "0");
        Basic *high = types.create_literal(3, "255");
        ASSERT_EQ(range->set_left(low), 1);
        ASSERT_EQ(range->set_right(high), 1);
        ASSERT_EQ(integer->set_range(range), 1);
        ASSERT_EQ(pkg->add_types(integer), 1);
        pkgNodes = {pkg, bit, zero, one, integer, range, low, high};
    }

    void buildEntity() {
        Basic *context = ent.create_context(4);
        Basic *use = ent.create_use(4);
        ASSERT_EQ(use->set_ext_ref(pkg), 1);
        ASSERT_EQ(context->add_uses(use), 1);
        entity = ent.create_entity(5, "counter");
        ASSERT_EQ(entity->set_context(context), 1);
        clk = ent.create_signal(5, "clk", mode_in, sig_null);
        q = ent.create_signal(5, "q", mode_out, sig_null);
        ASSERT_EQ(clk->set_type(bit), 1);
        ASSERT_EQ(q->set_type(integer), 1);
        ASSERT_EQ(entity->add_ports(clk), 1);
        ASSERT_EQ(entity->add_ports(q), 1);
        entNodes = {context, use, entity, clk, q};
    }

    void buildArchitecture() {
        arch = rtl.create_arch_body(7, "rtl");
        rtl.set_pname(ent.get_pname());
        ent.set_sname(rtl.get_sname(0));
        ASSERT_EQ(arch->set_entity(entity), 1);

        count = rtl.create_signal(8, "count", mode_null, sig_null);
        Basic *init = rtl.create_literal(8, "0");
        ASSERT_EQ(count->set_type(integer), 1);
        ASSERT_EQ(count->set_expression(init), 1);
        ASSERT_EQ(arch->add_signals(count), 1);

        process = rtl.create_statement(10, stmt_process, "tick", opt_invalid);
        ASSERT_EQ(process->add_sensitivities(clk), 1);
        nxt = rtl.create_variable(10, "nxt", mode_null);
        ASSERT_EQ(nxt->set_type(integer), 1);
        ASSERT_EQ(process->add_variables(nxt), 1);

        // nxt := count + 1;
        varAssign = rtl.create_statement(12, stmt_var_assign, nullptr, opt_inertial);
        sum = rtl.create_operator(12, op_add, attr_user);
        Basic *oneLit = rtl.create_literal(12, "1");
        ASSERT_EQ(sum->set_left(count), 1);
        ASSERT_EQ(sum->set_right(oneLit), 1);
        ASSERT_EQ(varAssign->set_target(nxt), 1);
        ASSERT_EQ(varAssign->set_value_expr(sum), 1);
        ASSERT_EQ(process->add_sequ_stmts(varAssign), 1);

        // count <= transport nxt after 1;
        sigAssign = rtl.create_statement(13, stmt_sig_assign, nullptr, opt_transport);
        wave = rtl.create_statement(13, stmt_waveform, "ignored", opt_transport);
        Basic *after = rtl.create_literal(13, "1");
        ASSERT_EQ(wave->set_value_expr(nxt), 1);
        ASSERT_EQ(wave->set_time_expr(after), 1);
        ASSERT_EQ(sigAssign->set_target(count), 1);
        ASSERT_EQ(sigAssign->add_waveforms(wave), 1);
        ASSERT_EQ(process->add_sequ_stmts(sigAssign), 1);
        ASSERT_EQ(arch->add_conc_stmts(process), 1);

        // q <= count;  (a concurrent assignment without a label)
        concAssign = rtl.create_statement(15, stmt_cond_sig_assign, nullptr, opt_inertial);
        condWave = rtl.create_statement(15, stmt_cond_wave, "ignored", opt_inertial);
        Basic *qWave = rtl.create_statement(15, stmt_waveform, nullptr, opt_invalid);
        ASSERT_EQ(qWave->set_value_expr(count), 1);
        ASSERT_EQ(condWave->add_waveforms(qWave), 1);
        ASSERT_EQ(concAssign->set_target(q), 1);
        ASSERT_EQ(concAssign->add_cond_waves(condWave), 1);
        ASSERT_EQ(arch->add_conc_stmts(concAssign), 1);

        rtlNodes = {arch, count, init, process, nxt, varAssign, sum, oneLit,
                    sigAssign, wave, after, concAssign, condWave, qWave};
    }

    Reports reports;
    Design types, ent, rtl;
    std::vector<Basic *> pkgNodes, entNodes, rtlNodes;
    Basic *pkg = nullptr, *bit = nullptr, *zero = nullptr, *one = nullptr, *integer = nullptr;
    Basic *entity = nullptr, *clk = nullptr, *q = nullptr;
    Basic *arch = nullptr, *count = nullptr, *process = nullptr, *nxt = nullptr;
    Basic *varAssign = nullptr, *sum = nullptr, *sigAssign = nullptr, *wave = nullptr;
    Basic *concAssign = nullptr, *condWave = nullptr;
};

}  // namespace

TEST_F(HandBuiltDesign, BuildsWithoutAReport) { EXPECT_EQ(reports.take(), ""); }

TEST_F(HandBuiltDesign, EveryUnitNumbersItsNodesInCreationOrder) {
    expectNumbered(types, pkgNodes);
    expectNumbered(ent, entNodes);
    expectNumbered(rtl, rtlNodes);
    for (std::size_t i = 0; i < rtlNodes.size(); ++i)
        EXPECT_EQ(rtlNodes[i]->get_id_number(), int(i));
    // A node belongs to its own unit only.
    EXPECT_EQ(rtl.owns(entity), 0);
    EXPECT_EQ(ent.owns(arch), 0);
    EXPECT_EQ(types.get_top(), pkg);
    EXPECT_EQ(ent.get_top(), entity);
    EXPECT_EQ(rtl.get_top(), arch);
}

TEST_F(HandBuiltDesign, UnitsCarryTheirNames) {
    EXPECT_STREQ(rtl.get_pname(), "counter");
    EXPECT_STREQ(rtl.get_sname(1), "rtl");
    EXPECT_STREQ(ent.get_pname(), "counter");
    EXPECT_STREQ(ent.get_sname(0), "rtl");  // the latest architecture
    EXPECT_STREQ(ent.get_sname(1), "");     // not part of its file name
    EXPECT_STREQ(types.get_pname(), "types");
}

// Declarations are registered in the table of the region that holds them,
// under their upper-cased names, and take that region as their scope.
TEST_F(HandBuiltDesign, DeclarationsAreRegisteredWhereTheyAreDeclared) {
    EXPECT_EQ(lookup(pkg, "BIT"), std::vector<Basic *>{bit});
    EXPECT_EQ(lookup(pkg, "Integer"), std::vector<Basic *>{integer});
    // Enumeration literals are visible in the package, with the type as scope.
    EXPECT_EQ(lookup(pkg, "'0'"), std::vector<Basic *>{zero});
    EXPECT_EQ(lookup(pkg, "'1'"), std::vector<Basic *>{one});
    EXPECT_EQ(zero->get_scope(), bit);
    EXPECT_EQ(bit->get_scope(), pkg);

    EXPECT_EQ(lookup(entity, "clk"), std::vector<Basic *>{clk});
    EXPECT_EQ(lookup(entity, "Q"), std::vector<Basic *>{q});
    EXPECT_EQ(clk->get_scope(), entity);
    EXPECT_EQ(items(entity->gen_ports()), (std::vector<Basic *>{clk, q}));

    EXPECT_EQ(lookup(arch, "COUNT"), std::vector<Basic *>{count});
    EXPECT_EQ(lookup(arch, "tick"), std::vector<Basic *>{process});
    EXPECT_TRUE(lookup(arch, "clk").empty());  // ports stay in the entity's table
    EXPECT_EQ(count->get_scope(), arch);
    EXPECT_EQ(process->get_scope(), arch);

    EXPECT_EQ(lookup(process, "NXT"), std::vector<Basic *>{nxt});
    EXPECT_TRUE(lookup(arch, "nxt").empty());
    EXPECT_EQ(nxt->get_scope(), process);
}

// Statements take their holder as scope; only labelled ones are registered.
TEST_F(HandBuiltDesign, StatementsAreScopedAndLabelledOnesRegistered) {
    EXPECT_EQ(items(arch->gen_conc_stmts()), (std::vector<Basic *>{process, concAssign}));
    EXPECT_EQ(concAssign->get_scope(), arch);
    EXPECT_STREQ(concAssign->get_name(), "");
    EXPECT_TRUE(lookup(arch, "").empty());

    EXPECT_EQ(items(process->gen_sequ_stmts()), (std::vector<Basic *>{varAssign, sigAssign}));
    EXPECT_EQ(varAssign->get_scope(), process);
    EXPECT_EQ(sigAssign->get_scope(), process);
    EXPECT_EQ(wave->get_scope(), sigAssign);
    EXPECT_EQ(items(process->gen_sensitivities()), std::vector<Basic *>{clk});
    EXPECT_EQ(clk->get_scope(), entity);  // a sensitivity keeps its own scope

    EXPECT_EQ(process->get_stmt_kind(), stmt_process);
    EXPECT_STREQ(process->get_name(), "tick");
    EXPECT_EQ(sigAssign->get_assign_option(), opt_transport);
    EXPECT_EQ(concAssign->get_assign_option(), opt_inertial);
    EXPECT_EQ(condWave->hasName(), 0);  // parts of statements take no label
    EXPECT_EQ(reports.take(), "");
}

// The links hold what the builder gave them, also across units.
TEST_F(HandBuiltDesign, LinksReachAcrossUnits) {
    EXPECT_EQ(arch->get_entity(), entity);
    EXPECT_EQ(entity->get_context()->gen_uses().front()->get_ext_ref(), pkg);
    EXPECT_EQ(clk->get_type(), bit);
    EXPECT_EQ(count->get_type(), integer);
    EXPECT_EQ(count->get_expression()->get_abstract_value(), 0.0);
    EXPECT_EQ(integer->get_range()->get_right()->get_abstract_value(), 255.0);

    EXPECT_EQ(varAssign->get_target(), nxt);
    EXPECT_EQ(varAssign->get_value_expr(), sum);
    EXPECT_EQ(sum->get_operator_kind(), op_add);
    EXPECT_EQ(sum->get_left(), count);
    EXPECT_EQ(sum->get_right()->get_literal_kind(), lit_integer);
    EXPECT_EQ(sigAssign->get_target(), count);
    EXPECT_EQ(wave->get_value_expr(), nxt);
    EXPECT_STREQ(wave->get_time_expr()->get_string(), "1");
    EXPECT_EQ(concAssign->get_target(), q);
    EXPECT_EQ(concAssign->gen_cond_waves().front(), condWave);
    EXPECT_EQ(reports.take(), "");
}

// A builder's mistakes are refused with the role's message and change nothing.
TEST_F(HandBuiltDesign, WrongLinksAreRefusedAndChangeNothing) {
    EXPECT_EQ(arch->add_conc_stmts(varAssign), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as concurrent statement."));
    EXPECT_EQ(process->add_sequ_stmts(process), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as seqeutial statement."));
    EXPECT_EQ(count->set_type(count), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as a type or a subtype."));
    EXPECT_EQ(arch->set_entity(pkg), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as an entity name."));
    EXPECT_EQ(entity->add_ports(nxt), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as a port."));
    EXPECT_EQ(arch->get_entity(), entity);
    EXPECT_EQ(count->get_type(), integer);
    EXPECT_EQ(entity->gen_ports().length(), 2);
    EXPECT_EQ(process->gen_sequ_stmts().length(), 2);

    // A second top node is refused in every unit.
    EXPECT_EQ(rtl.create_arch_body(20, "other"), nullptr);
    EXPECT_EQ(reports.take(), "line(0): error: Illegal architecture body.\n");
    EXPECT_EQ(rtl.get_top(), arch);
    EXPECT_STREQ(rtl.get_sname(0), "rtl");
}

// Taking a declaration out of its region unregisters it there.
TEST_F(HandBuiltDesign, RemovingADeclarationUnregistersIt) {
    ASSERT_EQ(arch->sub_signals(count), 1);
    EXPECT_TRUE(lookup(arch, "count").empty());
    EXPECT_TRUE(arch->gen_signals().empty());
    ASSERT_EQ(arch->add_signals(count), 1);
    EXPECT_EQ(lookup(arch, "count"), std::vector<Basic *>{count});
    EXPECT_EQ(reports.take(), "");
}
