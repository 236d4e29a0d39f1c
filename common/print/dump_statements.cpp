// Dump records of the 25 statement classes: the statement kind (with
// "postponed " for a flagged concurrent statement that can be postponed),
// the label, the assignment option and symbol table where the class has
// them, then its links and lists in a fixed order.
#include <cstdio>
#include <string>

#include "nodes/all_nodes.h"
#include "print/dump_lines.h"

using namespace dumpout;

namespace {

enum Extra : unsigned { kNone = 0, kNamed = 1, kOption = 2, kSymbols = 4, kPostponable = 8 };

void head(Basic *node, unsigned extra) {
    attributeHeading();
    commonLines(node);
    std::string kind = HOX_KIND_NAME(stmtKind, node->get_stmt_kind());
    if ((extra & kPostponable) && node->get_flag())
        kind = "postponed " + kind;
    textLine("stmt_kind", kind.c_str());
    if (extra & kNamed)
        textLine("name", node->get_name());
    if (extra & kOption)
        textLine("assign_option", HOX_KIND_NAME(assignOption, node->get_assign_option()));
    if (extra & kSymbols)
        symbolsLine(node);
    relationshipHeading();
}

}  // namespace

// The kind base of the statements is never a complete node.
void Statement::dump() { Basic::dump(); }

void block_stmt::dump() {
    head(this, kNamed | kSymbols);
    relations(this);
}

void process_stmt::dump() {
    head(this, kNamed | kSymbols | kPostponable);
    relations(this);
}

void conc_proc_call_stmt::dump() {
    head(this, kNamed | kPostponable);
    relations(this);
}

void conc_assert_stmt::dump() {
    head(this, kNamed | kPostponable);
    relations(this);
}

void cond_sig_assign_stmt::dump() {
    head(this, kNamed | kOption | kPostponable);
    relations(this);
}

void sel_sig_assign_stmt::dump() {
    head(this, kNamed | kOption | kPostponable);
    relations(this);
}

void comp_inst_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

// No line for the generation scheme that the unit file stores after the
// scope.
void generate_stmt::dump() {
    head(this, kNamed | kSymbols);
    relations(this, {DUMP_LINK(scope), DUMP_LIST(subprograms), DUMP_LIST(types),
                     DUMP_LIST(constants), DUMP_LIST(signals), DUMP_LIST(files),
                     DUMP_LIST(aliases), DUMP_LIST(attributes), DUMP_LIST(attr_specs),
                     DUMP_LIST(components), DUMP_LIST(conf_specs), DUMP_LIST(disc_specs),
                     DUMP_LIST(uses), DUMP_LIST(conc_stmts), DUMP_LIST(comments),
                     DUMP_LIST(variables), DUMP_LIST(group_templs), DUMP_LIST(groups)});
}

void wait_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void assert_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void sig_assign_stmt::dump() {
    head(this, kNamed | kOption);
    relations(this);
}

void var_assign_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void proc_call_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void if_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void case_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void loop_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void next_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void exit_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void return_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void null_stmt::dump() {
    head(this, kNamed);
    relations(this);
}

void cond_wave_stmt::dump() {
    head(this, kNone);
    relations(this);
}

void sel_wave_stmt::dump() {
    head(this, kNone);
    relations(this);
}

void if_alt_stmt::dump() {
    head(this, kNone);
    relations(this);
}

void case_alt_stmt::dump() {
    head(this, kNone);
    relations(this);
}

void waveform_stmt::dump() {
    head(this, kNone);
    relations(this);
}
