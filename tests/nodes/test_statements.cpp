// Statement node classes made by Design::create_statement: the class and
// operations of every statement kind, labels and delay options, the refused
// kinds, the alternatives lists, the instantiated unit, the regions'
// registrations and the searches of loop and generate statements.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "nodes/statements.h"
#include "test_exprs_support.h"

namespace {

// One expectation per statement kind: labelled and option say whether the node must keep the
// factory's label and delay option, and skipped adds operations to leave out of the composition
// check.
struct StmtRow {
    stmt_kind kind;
    ClassTest is;
    const char *cls;
    bool labelled;
    bool option;  // takes the delay option
    Ops ops;
    Ops skipped;  // besides the pending passes
};

const std::vector<StmtRow> &stmtRows() {
    // Row order is creation order in the factory test, so each row's position is the id its node
    // must get; the 25 rows match the kinds that the refusal test brackets with 0 and 26.
    static const std::vector<StmtRow> rows = {
        {stmt_block, isA<block_stmt>, "block_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "region", "_comments", "_uses", "_symbols",
                "_condition", "_generics", "_generic_maps", "_ports", "_port_maps",
                "_subprograms", "_types", "_constants", "_signals", "_files", "_aliases",
                "_components", "_attributes", "_attr_specs", "_conf_specs", "_disc_specs",
                "_conc_stmts", "_variables", "_group_templs", "_groups", "@search"}),
         {}},
        {stmt_process, isA<process_stmt>, "process_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "region", "_comments", "_uses", "_symbols",
                "_sensitivities", "_subprograms", "_types", "_constants", "_variables",
                "_files", "_aliases", "_attributes", "_attr_specs", "_sequ_stmts",
                "_group_templs", "_groups", "@search"}),
         {}},
        {stmt_conc_proc_call, isA<conc_proc_call_stmt>, "conc_proc_call_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_procedure", "_parameter_maps"}), {}},
        {stmt_conc_assert, isA<conc_assert_stmt>, "conc_assert_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_condition", "_report", "_severity"}), {}},
        {stmt_cond_sig_assign, isA<cond_sig_assign_stmt>, "cond_sig_assign_stmt", true, true,
         opsOf({"Statement", "_scope", "_name", "_assign_option", "_target", "_time_expr",
                "+cond_waves"}),
         {}},
        {stmt_sel_sig_assign, isA<sel_sig_assign_stmt>, "sel_sig_assign_stmt", true, true,
         opsOf({"Statement", "_scope", "_name", "_assign_option", "_expression", "_target",
                "_time_expr", "+sel_waves"}),
         {}},
        {stmt_comp_inst, isA<comp_inst_stmt>, "comp_inst_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_generic_maps", "_port_maps", "@get_component",
                "@set_component"}),
         {}},
        {stmt_generate, isA<generate_stmt>, "generate_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "region", "_comments", "_uses", "_symbols",
                "_scheme", "_subprograms", "_types", "_constants", "_signals", "_files",
                "_aliases", "_components", "_attributes", "_attr_specs", "_conf_specs",
                "_disc_specs", "_conc_stmts", "_variables", "_group_templs", "_groups",
                "@search"}),
         {}},
        {stmt_wait, isA<wait_stmt>, "wait_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_sensitivities", "_condition", "_time_expr"}), {}},
        {stmt_assert, isA<assert_stmt>, "assert_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_condition", "_report", "_severity"}), {}},
        {stmt_sig_assign, isA<sig_assign_stmt>, "sig_assign_stmt", true, true,
         opsOf({"Statement", "_scope", "_name", "_assign_option", "_target", "_time_expr",
                "_waveforms"}),
         {}},
        {stmt_var_assign, isA<var_assign_stmt>, "var_assign_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_target", "_value_expr"}), {}},
        {stmt_proc_call, isA<proc_call_stmt>, "proc_call_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_procedure", "_parameter_maps"}), {}},
        {stmt_if, isA<if_stmt>, "if_stmt", true, false,
         opsOf({"Statement", "_comments", "_scope", "_name", "+if_alts"}), {}},
        {stmt_case, isA<case_stmt>, "case_stmt", true, false,
         opsOf({"Statement", "_comments", "_scope", "_name", "_expression", "+case_alts"}), {}},
        {stmt_loop, isA<loop_stmt>, "loop_stmt", true, false,
         opsOf({"Statement", "region", "_comments", "_scope", "_name", "_scheme", "_sequ_stmts",
                "@search"}),
         {}},
        {stmt_next, isA<next_stmt>, "next_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_loop", "_condition"}), {}},
        {stmt_exit, isA<exit_stmt>, "exit_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_loop", "_condition"}), {}},
        {stmt_return, isA<return_stmt>, "return_stmt", true, false,
         opsOf({"Statement", "_scope", "_name", "_expression"}), {}},
        {stmt_null, isA<null_stmt>, "null_stmt", true, false,
         opsOf({"Statement", "_scope", "_name"}), {}},
        {stmt_cond_wave, isA<cond_wave_stmt>, "cond_wave_stmt", false, false,
         opsOf({"Statement", "_scope", "_waveforms", "_condition"}), {}},
        {stmt_sel_wave, isA<sel_wave_stmt>, "sel_wave_stmt", false, false,
         opsOf({"Statement", "_scope", "_waveforms", "_choices"}), {}},
        {stmt_if_alt, isA<if_alt_stmt>, "if_alt_stmt", false, false,
         opsOf({"Statement", "_scope", "_comments", "_condition", "_sequ_stmts"}), {}},
        {stmt_case_alt, isA<case_alt_stmt>, "case_alt_stmt", false, false,
         opsOf({"Statement", "_scope", "_comments", "_choices", "_sequ_stmts"}), {}},
        {stmt_waveform, isA<waveform_stmt>, "waveform_stmt", false, false,
         opsOf({"Statement", "_scope", "_value_expr", "_time_expr"}), {}},
    };
    return rows;
}

// Copies a and inserts b's entries; every row here has an empty skipped set, so the factory test
// leaves out just the pending passes.
Ops joined(const Ops &a, const Ops &b) {
    Ops all = a;
    all.insert(b.begin(), b.end());
    return all;
}

}  // namespace

namespace {

// The statements of a concurrent statement part and those of a sequence of
// statements, with the parts each holds (waveforms of the conditional and
// selected assignments, alternatives of if and case); a waveform element is
// neither.
const std::set<stmt_kind> &concurrentStmtKinds() {
    // cond_wave and sel_wave count as concurrent and if_alt and case_alt as sequential, while
    // stmt_waveform is in neither set, so its node must answer false to both predicates.
    static const std::set<stmt_kind> kinds = {
        stmt_block,           stmt_process,        stmt_conc_proc_call, stmt_conc_assert,
        stmt_cond_sig_assign, stmt_sel_sig_assign, stmt_comp_inst,      stmt_generate,
        stmt_cond_wave,       stmt_sel_wave};
    return kinds;
}

const std::set<stmt_kind> &sequentialStmtKinds() {
    static const std::set<stmt_kind> kinds = {
        stmt_wait, stmt_assert, stmt_sig_assign, stmt_var_assign, stmt_proc_call, stmt_if,
        stmt_case, stmt_loop,   stmt_next,       stmt_exit,       stmt_return,    stmt_null,
        stmt_if_alt, stmt_case_alt};
    return kinds;
}

}  // namespace

// Each kind makes its own class numbered by its position; a labelled class
// keeps the label, a part of a statement has no name even when the factory is
// given a label, and only the three signal assignments keep the option.
TEST(StatementFactory, EveryKindMakesItsClass) {
    Reports reports;
    Design unit;
    const char *label = "lbl";
    int id = 0;
    for (const StmtRow &row : stmtRows()) {
        Basic *node = unit.create_statement(200 + row.kind, row.kind, label, opt_transport);
        ASSERT_NE(node, nullptr) << row.cls;
        for (const StmtRow &other : stmtRows())
            EXPECT_EQ(other.is(node), other.kind == row.kind) << row.cls << " is not " << other.cls;
        EXPECT_EQ(node->get_id_number(), id) << row.cls;
        EXPECT_EQ(unit.data(id), node) << row.cls;
        EXPECT_EQ(node->get_line_number(), 200 + row.kind) << row.cls;
        EXPECT_EQ(node->get_object_type(), obj_statement) << row.cls;
        EXPECT_EQ(node->get_stmt_kind(), row.kind) << row.cls;
        // count yields 0 or 1, so the expectation is set membership, e.g. stmt_if_alt must be
        // sequential and not concurrent.
        EXPECT_EQ(node->isConcStmt(), concurrentStmtKinds().count(row.kind) == 1) << row.cls;
        EXPECT_EQ(node->isSequStmt(), sequentialStmtKinds().count(row.kind) == 1) << row.cls;
        // Cross-checks the table itself: a row is labelled exactly when its expanded operations
        // hold get_name, and takes the option exactly when they hold get_assign_option.
        EXPECT_EQ(row.ops.count("get_name") == 1, row.labelled) << row.cls;
        EXPECT_EQ(row.ops.count("get_assign_option") == 1, row.option) << row.cls;
        if (row.labelled) {
            // A pointer comparison: the node keeps the label pointer itself, not a copy of its
            // text.
            EXPECT_EQ(node->get_name(), label) << row.cls << " keeps the very label text";
        }
        if (row.option) {
            EXPECT_EQ(node->get_assign_option(), opt_transport) << row.cls;
        }
        expectFresh(*node, row.ops, reports, row.cls);
        // The third argument is the set of operations left out of the composition check.
        expectComposition(*node, row.ops, joined(kPendingPasses, row.skipped), reports, row.cls);
        ++id;
    }
}

TEST(StatementFactory, LabelAndOptionReachTheNodeUnchanged) {
    Reports reports;
    Design unit;
    // Each of the three signal assignment kinds must take all four options.
    for (stmt_kind kind : {stmt_cond_sig_assign, stmt_sel_sig_assign, stmt_sig_assign})
        for (assign_option option :
             {opt_inertial, opt_transport, opt_guarded_inertial, opt_guarded_transport}) {
            Basic *node = unit.create_statement(1, kind, nullptr, option);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->get_assign_option(), option) << kind;
            // A null label reads back as the empty string, compared by content, and the node still
            // counts as named.
            EXPECT_STREQ(node->get_name(), "") << kind << ": no label is the empty name";
            EXPECT_EQ(node->hasName(), 1);
        }
    EXPECT_EQ(reports.take(), "");
}

TEST(StatementFactory, UnknownKindIsRefused) {
    Reports reports;
    Design unit;
    // An accepted node first, so the count must stay 1 through the refusals.
    unit.create_statement(1, stmt_null, "n", opt_invalid);
    // 0 and 26 bracket the 25 kinds, -1 and 1000 lie farther out.
    for (int kind : {0, 26, -1, 1000}) {
        EXPECT_EQ(unit.create_statement(2, stmt_kind(kind), "s", opt_inertial), nullptr) << kind;
        EXPECT_EQ(reports.take(), errorLine("Unknown statement kind.")) << kind;
        EXPECT_EQ(unit.get_count(), 1) << kind;
    }
    Basic *next = unit.create_statement(3, stmt_waveform, nullptr, opt_invalid);
    ASSERT_NE(next, nullptr);
    // Id 1 right after the first node shows the refusals consumed no id.
    EXPECT_EQ(next->get_id_number(), 1);
}

namespace {

using Add = int (Basic::*)(Basic *);
using Gen = SLList<Basic *> (Basic::*)();

// One row per alternatives list: owner is the statement kind holding the list, alt the only kind
// it accepts, refused the other statement kinds tried, and message the report for each refusal.
struct AltRow {
    const char *list;
    stmt_kind owner;
    Add add;
    Gen gen;
    Add sub;
    stmt_kind alt;
    std::vector<stmt_kind> refused;
    const char *message;
};

const std::vector<AltRow> &altRows() {
    // Each list refuses its sibling alternative kind; if and case also refuse their own owner
    // kind, and the two waveform lists refuse the plain waveform element.
    static const std::vector<AltRow> rows = {
        {"if_alts", stmt_if, &Basic::add_if_alts, &Basic::gen_if_alts, &Basic::sub_if_alts,
         stmt_if_alt, {stmt_case_alt, stmt_if, stmt_waveform}, "Illegal as if statement."},
        {"case_alts", stmt_case, &Basic::add_case_alts, &Basic::gen_case_alts,
         &Basic::sub_case_alts, stmt_case_alt, {stmt_if_alt, stmt_case}, "Illegal as case statement."},
        {"cond_waves", stmt_cond_sig_assign, &Basic::add_cond_waves, &Basic::gen_cond_waves,
         &Basic::sub_cond_waves, stmt_cond_wave, {stmt_sel_wave, stmt_waveform},
         "Illegal as conditional signal assignment statement."},
        {"sel_waves", stmt_sel_sig_assign, &Basic::add_sel_waves, &Basic::gen_sel_waves,
         &Basic::sub_sel_waves, stmt_sel_wave, {stmt_cond_wave, stmt_waveform},
         "Illegal as selected signal assignment statement."},
    };
    return rows;
}

}  // namespace

// The alternatives lists take only their own alternative kind, make the
// statement its scope and register nothing, even inside a region.
TEST(StatementAlternatives, AddTakesOnlyTheOwnAlternativeKind) {
    for (const AltRow &row : altRows()) {
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Basic *process = unit.create_statement(1, stmt_process, "p", opt_invalid);
        Basic *owner = unit.create_statement(2, row.owner, "owner", opt_inertial);
        // Only the if and case owners are sequential statements, so only they are added to the
        // process, which registers the owner's label; for the signal assignments the ternary just
        // yields 1.
        ASSERT_EQ(row.owner == stmt_if || row.owner == stmt_case ? process->add_sequ_stmts(owner)
                                                                 : 1,
                  1);
        // Alternatives get a null label and so carry no name.
        Basic *a = unit.create_statement(3, row.alt, nullptr, opt_invalid);
        Basic *b = unit.create_statement(4, row.alt, nullptr, opt_invalid);
        EXPECT_EQ((owner->*row.add)(a), 1);
        EXPECT_EQ((owner->*row.add)(b), 1);
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{a, b}));
        // Adding an alternative makes the owner its scope.
        EXPECT_EQ(a->get_scope(), owner);
        EXPECT_EQ(b->get_scope(), owner);
        EXPECT_EQ(reports.take(), "");

        // Null first, then one node per refused kind; each node is scoped to the process before
        // the add, so a refused add can be seen to leave that scope as it was.
        std::vector<Basic *> refused = {nullptr};
        for (stmt_kind k : row.refused)
            refused.push_back(unit.create_statement(5, k, nullptr, opt_invalid));
        for (Basic *node : refused) {
            if (node) {
                ASSERT_EQ(node->set_scope(process), 1);
            }
            EXPECT_EQ((owner->*row.add)(node), 0);
            EXPECT_EQ(reports.take(), relation(row.message));
            if (node) {
                EXPECT_EQ(node->get_scope(), process) << "a refused node keeps its scope";
            }
        }
        // The refusals left the list unchanged; the alternatives, though inside a statement of the
        // process, add nothing to its table, so an if owner gives 513 symbols and a conditional
        // signal assignment 512.
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{a, b}));
        // 512 bucket marks plus the owner's label when it is listed in the process.
        EXPECT_EQ(process->gen_symbols().length(),
                  512 + (row.owner == stmt_if || row.owner == stmt_case ? 1 : 0));
    }
}

TEST(StatementAlternatives, SubRemovesEveryOccurrenceAndGenAnswersACopy) {
    for (const AltRow &row : altRows()) {
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Basic *owner = unit.create_statement(1, row.owner, nullptr, opt_inertial);
        Basic *a = unit.create_statement(2, row.alt, nullptr, opt_invalid);
        Basic *b = unit.create_statement(3, row.alt, nullptr, opt_invalid);
        Basic *c = unit.create_statement(4, row.alt, nullptr, opt_invalid);
        Basic *stranger = unit.create_statement(5, row.alt, nullptr, opt_invalid);
        // a is added twice, and gen keeps both copies in add order.
        for (Basic *alt : {a, b, a, c})
            ASSERT_EQ((owner->*row.add)(alt), 1);
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{a, b, a, c}));

        // One call removes both copies of a and answers 1.
        EXPECT_EQ((owner->*row.sub)(a), 1);
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{b, c}));
        EXPECT_EQ(a->get_scope(), owner) << "a removed alternative keeps its scope";
        // Removing an alternative that was never added answers 1 and changes nothing.
        EXPECT_EQ((owner->*row.sub)(stranger), 1);
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{b, c}));

        // Changes to the returned list do not reach the owner's list.
        SLList<Basic *> copy = (owner->*row.gen)();
        copy.append(a);
        copy.remove_front();
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{b, c}));
        EXPECT_EQ(reports.take(), "");
    }
}

// The instantiated unit: a component, an entity, an architecture body or a
// configuration; a refusal keeps the earlier unit.
TEST(ComponentInstance, SetComponentTakesTheFourInstantiableKinds) {
    Reports reports;
    // Each unit made below has a Design of its own.
    Design unit, entity, arch, conf, pkg, body;
    Basic *inst = unit.create_statement(1, stmt_comp_inst, "u1", opt_invalid);
    const std::vector<Basic *> accepted = {
        unit.create_component(2, "comp"), entity.create_entity(1, "e"),
        arch.create_arch_body(1, "a"), conf.create_configuration(1, "c"),
    };
    const std::vector<Basic *> refused = {
        nullptr, pkg.create_package(1, "p"), body.create_pack_body(1, "p"),
        unit.create_block_conf(3), unit.create_signal(4, "s", mode_null, sig_null),
    };
    // Each accepted unit replaces the one before, so after the loop the configuration is held.
    for (Basic *node : accepted) {
        EXPECT_EQ(inst->set_component(node), 1) << node->get_object_type();
        EXPECT_EQ(inst->get_component(), node);
    }
    EXPECT_EQ(reports.take(), "");
    // Null, a package, a package body, a block configuration and a signal are refused, each with
    // one report, and the configuration stays.
    for (Basic *node : refused) {
        EXPECT_EQ(inst->set_component(node), 0);
        EXPECT_EQ(reports.take(), relation("Illegal as an instantiated unit."));
        EXPECT_EQ(inst->get_component(), accepted.back());
    }
    // The component, made in the same unit, keeps a null scope after being linked.
    EXPECT_EQ(accepted.front()->get_scope(), nullptr) << "the unit's scope is not touched";
}

// Declarations and labelled statements added to the three regions are
// registered in the region's own table; a loop is a region without a table.
TEST(StatementRegions, RegionsRegisterDeclarationsAndLabels) {
    Reports reports;
    Design unit;
    Basic *block = unit.create_statement(1, stmt_block, "blk", opt_invalid);
    Basic *process = unit.create_statement(2, stmt_process, "proc", opt_invalid);
    Basic *gen = unit.create_statement(3, stmt_generate, "gen", opt_invalid);
    Basic *loop = unit.create_statement(4, stmt_loop, "lp", opt_invalid);

    Basic *port = unit.create_signal(5, "p", mode_in, sig_null);
    Basic *sig = unit.create_signal(6, "s", mode_null, sig_null);
    ASSERT_EQ(block->add_ports(port), 1);
    ASSERT_EQ(block->add_signals(sig), 1);
    ASSERT_EQ(block->add_conc_stmts(process), 1);
    ASSERT_EQ(block->add_conc_stmts(unit.create_statement(7, stmt_conc_assert, nullptr, opt_invalid)), 1);
    // The lookup ignores case: P finds the port named p.
    EXPECT_EQ(lookupIn(block, "P").front(), port);
    EXPECT_EQ(lookupIn(block, "S").front(), sig);
    EXPECT_EQ(lookupIn(block, "PROC").front(), process);
    // p, s and proc are registered; the assertion has no label and adds no entry, giving 515.
    EXPECT_EQ(block->gen_symbols().length(), 512 + 3) << "the unlabelled assertion is not registered";
    // Adding the process as a concurrent statement makes the block its scope.
    EXPECT_EQ(process->get_scope(), block);

    Basic *var = unit.create_variable(8, "v", mode_null);
    Basic *wait = unit.create_statement(9, stmt_wait, "w", opt_invalid);
    ASSERT_EQ(process->add_variables(var), 1);
    ASSERT_EQ(process->add_sequ_stmts(wait), 1);
    ASSERT_EQ(process->add_sequ_stmts(loop), 1);
    // Variables and labelled sequential statements go to the process table, found here by lower
    // and upper case names alike.
    EXPECT_EQ(items(lookupIn(process, "v")), (std::vector<Basic *>{var}));
    EXPECT_EQ(items(lookupIn(process, "W")), (std::vector<Basic *>{wait}));
    EXPECT_EQ(items(lookupIn(process, "LP")), (std::vector<Basic *>{loop}));
    EXPECT_EQ(wait->get_scope(), process);

    Basic *inner = unit.create_statement(10, stmt_null, "inner", opt_invalid);
    // A loop becomes the scope of its statements, yet their labels reach neither a table of its
    // own, which it lacks, nor the process table.
    ASSERT_EQ(loop->add_sequ_stmts(inner), 1);
    EXPECT_EQ(inner->get_scope(), loop);
    EXPECT_TRUE(lookupIn(process, "inner").empty()) << "a loop registers nothing";

    ASSERT_EQ(gen->add_signals(unit.create_signal(11, "g", mode_null, sig_null)), 1);
    // A generate statement registers its own signals.
    EXPECT_EQ(lookupIn(gen, "G").length(), 1);
    EXPECT_EQ(reports.take(), "");
}

// A loop finds the labels of its body, then its parameter, then its own
// label; a deep search goes on at the nearest region up its scopes.
TEST(LoopSearch, BodyLabelsParameterOwnLabelThenNearestRegion) {
    Reports reports;
    Design unit;
    Basic *marker = unit.create_statement(1, stmt_null, "outer", opt_invalid);
    // SearchingRegion stands for a region above the if statement: as the checks below show, it
    // answers marker and records in asked the depth it was given, -1 while never asked.
    SearchingRegion process(marker);
    Basic *ifs = unit.create_statement(2, stmt_if, nullptr, opt_invalid);
    Basic *alt = unit.create_statement(3, stmt_if_alt, nullptr, opt_invalid);
    Basic *loop = unit.create_statement(4, stmt_loop, "i", opt_invalid);
    // The chain of scopes is loop, alternative, if statement, helper; only the helper is a region.
    ASSERT_EQ(ifs->set_scope(&process), 1);
    ASSERT_EQ(ifs->add_if_alts(alt), 1);
    ASSERT_EQ(alt->add_sequ_stmts(loop), 1);

    Basic *param = unit.create_constant(5, "I", mode_null);
    Basic *body = unit.create_statement(6, stmt_null, "I", opt_invalid);
    Basic *unlabelled = unit.create_statement(7, stmt_wait, nullptr, opt_invalid);
    Basic *other = unit.create_statement(8, stmt_exit, "done", opt_invalid);
    ASSERT_EQ(loop->set_scheme(param), 1);
    for (Basic *stmt : {unlabelled, body, other})
        ASSERT_EQ(loop->add_sequ_stmts(stmt), 1);

    // Depth 0 stays inside the loop: first the body label I, then the parameter, then the loop's
    // own label i, and the helper is never asked.
    EXPECT_EQ(items(loop->search("i", 0)), (std::vector<Basic *>{body, param, loop}));
    EXPECT_EQ(process.asked, -1);
    // Any labelled body statement can be found; done matches DONE.
    EXPECT_EQ(items(loop->search("DONE", 0)), (std::vector<Basic *>{other}));
    // Depth 1 goes on at the helper, passing the depth 1 unchanged, and appends its marker after
    // the loop's own finds.
    EXPECT_EQ(items(loop->search("i", 1)), (std::vector<Basic *>{body, param, loop, marker}));
    EXPECT_EQ(process.asked, 1) << "the if statement and its alternative are skipped";
    // Nothing in the loop matches x; the helper is asked with the depth 3 as given.
    EXPECT_EQ(items(loop->search("x", 3)), (std::vector<Basic *>{marker}));
    EXPECT_EQ(process.asked, 3);

    process.asked = -1;
    // An empty or null name answers nothing and asks no region, as asked stays -1.
    EXPECT_TRUE(loop->search("", 1).empty());
    EXPECT_TRUE(loop->search(nullptr, 1).empty());
    EXPECT_EQ(process.asked, -1);
    EXPECT_EQ(reports.take(), "");
}

// Only a constant scheme (a FOR parameter) is matched; a WHILE condition is not.
TEST(LoopSearch, ConditionSchemeIsNoParameter) {
    Reports reports;
    Design unit;
    Basic *loop = unit.create_statement(1, stmt_loop, nullptr, opt_invalid);
    Basic *cond = unit.create_signal(2, "i", mode_null, sig_null);
    // A signal as scheme is a condition, not a parameter.
    ASSERT_EQ(loop->set_scheme(cond), 1);
    EXPECT_TRUE(loop->search("i", 0).empty());
    // The loop has no scope, so the deep search has nowhere to go.
    EXPECT_TRUE(loop->search("i", 1).empty()) << "no scope: nothing further";
    EXPECT_EQ(reports.take(), "");
}

// A chain of scopes without a region that comes back on itself ends the
// deep search instead of looping.
TEST(LoopSearch, ScopeCycleWithoutRegionEnds) {
    Reports reports;
    Design unit;
    Basic *ifs = unit.create_statement(1, stmt_if, nullptr, opt_invalid);
    Basic *alt = unit.create_statement(2, stmt_if_alt, nullptr, opt_invalid);
    Basic *loop = unit.create_statement(3, stmt_loop, "l", opt_invalid);
    ASSERT_EQ(ifs->add_if_alts(alt), 1);
    // The if statement and its alternative now scope each other, a cycle with no region in it.
    ASSERT_EQ(ifs->set_scope(alt), 1);
    ASSERT_EQ(alt->add_sequ_stmts(loop), 1);
    // Only the loop's own label is found; the search stops instead of circling between the if
    // statement and its alternative.
    EXPECT_EQ(items(loop->search("L", 1)), (std::vector<Basic *>{loop}));
    EXPECT_EQ(reports.take(), "");
}

// Two loops, each the other's scope, end their deep searches.
TEST(LoopSearch, LoopsScopingEachOtherEnd) {
    Reports reports;
    Design unit;
    Basic *outer = unit.create_statement(1, stmt_loop, "outer", opt_invalid);
    Basic *inner = unit.create_statement(2, stmt_loop, "inner", opt_invalid);
    ASSERT_EQ(outer->add_sequ_stmts(inner), 1);
    // inner is a body statement of outer, and outer now has inner as its scope too.
    ASSERT_EQ(outer->set_scope(inner), 1);
    // From outer: inner is found as a body label, then the deep search reaches inner, a region,
    // whose own label matches again; back at outer it stops, giving inner twice.
    EXPECT_EQ(items(outer->search("inner", 1)), (std::vector<Basic *>{inner, inner}));
    // From inner: its body is empty and its label differs, so it goes up to outer, whose own label
    // matches, and the search ends there.
    EXPECT_EQ(items(inner->search("outer", 1)), (std::vector<Basic *>{outer}));
    EXPECT_EQ(reports.take(), "");
}

// A generate statement finds its own declarations and its FOR parameter,
// which is linked as the scheme only and so is in no table.
TEST(GenerateSearch, TableThenParameterThenScope) {
    Reports reports;
    Design unit;
    Basic *marker = unit.create_statement(1, stmt_null, "outer", opt_invalid);
    // The helper region answers marker and records the depth, as in the loop tests.
    SearchingRegion arch(marker);
    Basic *gen = unit.create_statement(2, stmt_generate, "g", opt_invalid);
    ASSERT_EQ(gen->set_scope(&arch), 1);
    Basic *param = unit.create_constant(3, "I", mode_null);
    // The parameter is linked as scheme only and never added to a list.
    ASSERT_EQ(gen->set_scheme(param), 1);
    Basic *width = unit.create_constant(4, "Width", mode_null);
    Basic *block = unit.create_statement(5, stmt_block, "i", opt_invalid);
    ASSERT_EQ(gen->add_constants(width), 1);
    ASSERT_EQ(gen->add_conc_stmts(block), 1);

    // Width and the block label i are registered and the parameter is not, giving 514.
    EXPECT_EQ(gen->gen_symbols().length(), 512 + 2);
    EXPECT_EQ(items(gen->search("WIDTH", 0)), (std::vector<Basic *>{width}));
    // The table's block comes before the parameter.
    EXPECT_EQ(items(gen->search("i", 0)), (std::vector<Basic *>{block, param}));
    EXPECT_EQ(arch.asked, -1);
    // Depth 1 reaches the helper after the generate statement's own finds.
    EXPECT_EQ(items(gen->search("i", 1)), (std::vector<Basic *>{block, param, marker}));
    EXPECT_EQ(arch.asked, 1);

    Basic *ifGen = unit.create_statement(6, stmt_generate, nullptr, opt_invalid);
    // A signal scheme is an IF condition, and this generate statement has no scope, so even the
    // deep search finds nothing.
    ASSERT_EQ(ifGen->set_scheme(unit.create_signal(7, "I", mode_null, sig_null)), 1);
    EXPECT_TRUE(ifGen->search("i", 1).empty()) << "an IF condition is no parameter";
    EXPECT_TRUE(gen->search(nullptr, 1).empty());
    EXPECT_EQ(reports.take(), "");
}

// A hand-built architecture of an entity with a port: a signal, a process
// with a sensitivity list, a signal assignment with one waveform element and
// a labelled variable assignment, with their scopes, registrations and links.
TEST(AssembledUnit, ArchitectureWithProcessAndAssignments) {
    Reports reports;
    Design entityUnit;
    Basic *entity = entityUnit.create_entity(1, "counter");
    Basic *clk = entityUnit.create_signal(2, "clk", mode_in, sig_null);
    ASSERT_EQ(entity->add_ports(clk), 1);

    Design archUnit;
    Basic *arch = archUnit.create_arch_body(4, "rtl");
    // set_pname is given the entity's name.
    archUnit.set_pname("counter");
    // The architecture links to an entity made in another Design.
    ASSERT_EQ(arch->set_entity(entity), 1);
    Basic *cnt = archUnit.create_signal(5, "cnt", mode_null, sig_null);
    ASSERT_EQ(arch->add_signals(cnt), 1);
    Basic *process = archUnit.create_statement(6, stmt_process, "tick", opt_invalid);
    ASSERT_EQ(arch->add_conc_stmts(process), 1);
    // The sensitivity list takes a signal made by the entity's unit.
    ASSERT_EQ(process->add_sensitivities(clk), 1);
    Basic *n = archUnit.create_variable(7, "n", mode_null);
    ASSERT_EQ(process->add_variables(n), 1);

    Basic *assign = archUnit.create_statement(8, stmt_sig_assign, nullptr, opt_inertial);
    // The literal one is used twice, as the waveform's value and as the right operand of sum.
    Basic *wave = archUnit.create_statement(8, stmt_waveform, nullptr, opt_invalid);
    Basic *one = archUnit.create_literal(8, "1");
    ASSERT_EQ(assign->set_target(cnt), 1);
    ASSERT_EQ(wave->set_value_expr(one), 1);
    // Adding the waveform makes the assignment its scope.
    ASSERT_EQ(assign->add_waveforms(wave), 1);
    ASSERT_EQ(process->add_sequ_stmts(assign), 1);

    Basic *bump = archUnit.create_statement(9, stmt_var_assign, "bump", opt_invalid);
    Basic *sum = archUnit.create_operator(9, op_add, attr_invalid);
    ASSERT_EQ(sum->set_left(n), 1);
    ASSERT_EQ(sum->set_right(one), 1);
    ASSERT_EQ(bump->set_target(n), 1);
    ASSERT_EQ(bump->set_value_expr(sum), 1);
    ASSERT_EQ(process->add_sequ_stmts(bump), 1);
    EXPECT_EQ(reports.take(), "");

    // Ids are positions in each unit's own table.
    EXPECT_EQ(archUnit.get_count(), 9);
    // archUnit made nine nodes, arch, cnt, process, n, assign, wave, one, bump and sum, and each
    // id equals its position.
    for (int id = 0; id < archUnit.get_count(); ++id)
        EXPECT_EQ(archUnit.data(id)->get_id_number(), id);
    EXPECT_EQ(archUnit.get_top(), arch);
    // clk was made by entityUnit, so only that unit owns it, even though the process lists it.
    EXPECT_EQ(archUnit.owns(clk), 0);
    EXPECT_EQ(entityUnit.owns(clk), 1);

    EXPECT_EQ(cnt->get_scope(), arch);
    EXPECT_EQ(process->get_scope(), arch);
    EXPECT_EQ(n->get_scope(), process);
    EXPECT_EQ(assign->get_scope(), process);
    EXPECT_EQ(wave->get_scope(), assign);
    EXPECT_EQ(bump->get_scope(), process);
    // Listing clk as a sensitivity did not move it out of the entity's scope.
    EXPECT_EQ(clk->get_scope(), entity);

    EXPECT_EQ(items(lookupIn(entity, "CLK")), (std::vector<Basic *>{clk}));
    // The lookup ignores case: Cnt finds cnt.
    EXPECT_EQ(items(lookupIn(arch, "Cnt")), (std::vector<Basic *>{cnt}));
    EXPECT_EQ(items(lookupIn(arch, "TICK")), (std::vector<Basic *>{process}));
    EXPECT_EQ(items(lookupIn(process, "N")), (std::vector<Basic *>{n}));
    EXPECT_EQ(items(lookupIn(process, "bump")), (std::vector<Basic *>{bump}));
    // n and bump are registered; assign has no label.
    EXPECT_EQ(process->gen_symbols().length(), 512 + 2) << "the unlabelled assignment is not registered";

    EXPECT_EQ(items(process->gen_sensitivities()), (std::vector<Basic *>{clk}));
    EXPECT_EQ(items(process->gen_sequ_stmts()), (std::vector<Basic *>{assign, bump}));
    EXPECT_EQ(items(assign->gen_waveforms()), (std::vector<Basic *>{wave}));
    EXPECT_EQ(assign->get_target(), cnt);
    EXPECT_EQ(assign->get_assign_option(), opt_inertial);
    EXPECT_EQ(wave->get_value_expr(), one);
    // No time expression was ever set on the waveform.
    EXPECT_EQ(wave->get_time_expr(), nullptr);
    EXPECT_EQ(bump->get_value_expr(), sum);
    EXPECT_EQ(sum->get_left(), n);
    EXPECT_EQ(sum->get_right(), one);
    EXPECT_EQ(arch->get_entity(), entity);
    EXPECT_EQ(reports.take(), "");
}
