// Listing of stored statements for the statement tests: each node with its
// line, kind, label, assign option and postponed flag, and the parts it
// links, nested under its owner.
#include "statements_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "ir/fennick.h"
#include "ir/intrinsic.h"
#include "ir/ostrel.h"

namespace stmts {
namespace {

// A declaration by its name, anything else by its object kind.
std::string brief(Basic *node) {
    // Used for the target, value, condition, loop and similar links printed on a statement's line.
    // A null link gives "-".
    if (!node)
        return "-";
    // Declarations and statements print by name, or an empty string when they have none; literals
    // print as "literal"; anything else prints by its object kind.
    if (node->isObject() || node->isRight(obj_statement))
        return node->get_name() ? node->get_name() : "";
    if (node->isRight(obj_literal))
        return "literal";
    return objectType[node->get_object_type()];
}

// A linear membership test over the kinds listed by the caller.
bool has(stmt_kind kind, std::initializer_list<stmt_kind> kinds) {
    for (stmt_kind k : kinds)
        if (k == kind)
            return true;
    return false;
}

// list and listAll call each other, so list must be declared before listAll.
void list(std::ostringstream &out, Basic *node, int depth);

void listAll(std::ostringstream &out, const SLList<Basic *> &nodes, int depth) {
    for (Basic *node : nodes)
        list(out, node, depth);
}

// Writes one line per node, indented two spaces per level, starting with the line and the kind. It
// adds only the fields that the kind carries, then lists the children one level deeper.
void list(std::ostringstream &out, Basic *node, int depth) {
    const stmt_kind kind = node->get_stmt_kind();
    out << std::string(2 * depth, ' ') << node->get_line_number() << ' ' << stmtKind[kind];
    // Alternatives and waveforms never print a label, even if a name is set on them.
    const bool named = !has(kind, {stmt_cond_wave, stmt_sel_wave, stmt_if_alt, stmt_case_alt,
                                   stmt_waveform});
    const char *label = named ? node->get_name() : nullptr;
    if (label && *label)
        out << " '" << label << "'";
    // Printed as "postponed" for any kind whose flag is set.
    if (node->get_flag())
        out << " postponed";
    if (has(kind, {stmt_cond_sig_assign, stmt_sel_sig_assign, stmt_sig_assign}))
        out << " [" << assignOption[node->get_assign_option()] << ']';
    if (has(kind, {stmt_cond_sig_assign, stmt_sel_sig_assign, stmt_sig_assign, stmt_var_assign}))
        out << " target=" << brief(node->get_target());
    if (has(kind, {stmt_waveform, stmt_var_assign}))
        out << " value=" << brief(node->get_value_expr());
    if (has(kind, {stmt_waveform, stmt_wait, stmt_cond_sig_assign, stmt_sel_sig_assign,
                   stmt_sig_assign}) &&
        node->get_time_expr())
        out << " time";
    // The condition appears only when one is present, so a block without a guard prints no
    // "cond=".
    if (has(kind, {stmt_block, stmt_conc_assert, stmt_wait, stmt_assert, stmt_next, stmt_exit,
                   stmt_if_alt, stmt_cond_wave}) &&
        node->get_condition())
        out << " cond=" << brief(node->get_condition());
    if (has(kind, {stmt_case, stmt_sel_sig_assign}))
        out << " expr=" << brief(node->get_expression());
    if (has(kind, {stmt_next, stmt_exit}))
        out << " loop=" << brief(node->get_loop());
    // Prints only the number of sensitivity entries, which is 0 when the list is empty.
    if (has(kind, {stmt_process, stmt_wait}))
        out << " on=" << node->gen_sensitivities().length();
    if (has(kind, {stmt_case_alt, stmt_sel_wave}))
        out << " choices=" << node->gen_choices().length();
    // Prints the procedure and the number of parameter associations, for example "call=P/2".
    if (has(kind, {stmt_conc_proc_call, stmt_proc_call}))
        out << " call=" << brief(node->get_procedure()) << '/'
            << node->gen_parameter_maps().length();
    if (kind == stmt_comp_inst)
        out << " unit=" << brief(node->get_component());
    if (has(kind, {stmt_assert, stmt_conc_assert})) {
        out << (node->get_report() ? " report" : "") << (node->get_severity() ? " severity" : "");
    }
    out << '\n';
    // Kinds not listed here have no nested parts, so their line ends the entry.
    switch (kind) {
    case stmt_block:
    case stmt_generate:
        listAll(out, node->gen_conc_stmts(), depth + 1);
        break;
    case stmt_process:
    case stmt_loop:
    case stmt_if_alt:
    case stmt_case_alt:
        listAll(out, node->gen_sequ_stmts(), depth + 1);
        break;
    case stmt_if:
        listAll(out, node->gen_if_alts(), depth + 1);
        break;
    case stmt_case:
        listAll(out, node->gen_case_alts(), depth + 1);
        break;
    case stmt_cond_sig_assign:
        listAll(out, node->gen_cond_waves(), depth + 1);
        break;
    case stmt_sel_sig_assign:
        listAll(out, node->gen_sel_waves(), depth + 1);
        break;
    case stmt_sig_assign:
    case stmt_cond_wave:
    case stmt_sel_wave:
        listAll(out, node->gen_waveforms(), depth + 1);
        break;
    default:
        break;
    }
}

}  // namespace

std::string listing(Basic *region) {
    std::ostringstream out;
    // A statement region, such as a process, lists its sequential statements; any other region
    // lists its concurrent statements.
    if (region->isRight(obj_statement))
        listAll(out, region->gen_sequ_stmts(), 0);
    else
        listAll(out, region->gen_conc_stmts(), 0);
    return out.str();
}

std::string printed(Design *unit) {
    testing::internal::CaptureStdout();
    unit->generate();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

}  // namespace stmts
