// Verilog modules of architecture bodies: the dispatcher over node kinds, the
// module header with the entity's ports, port and wire declarations, and the
// unit entry that the front end calls once per analysed design unit.
#include <cstdio>
#include <string>

#include "eval/glossary.h"
#include "ir/globals.h"
#include "print/list_helpers.h"
#include "verilog/verilog.h"

namespace verilog {

namespace {

// An entity's declarations: its ports merged by line with the declarations
// the VHDL printer merges for an entity (ports first on a tie), then the block
// of comments up to the last of them (up to the entity itself when it
// declares nothing), taken out of `comments`.
SLList<Basic *> entityDeclarations(Basic *entity, SLList<Basic *> &comments) {
    const SLList<Basic *> merged = sortByLine(sortByLine(SLList<Basic *>(), entity->gen_ports()),
                                              declarationsOf(entity, DeclOrder::entity));
    Basic *last = merged.empty() ? entity : merged.rear();
    return sortByLine(merged, extByLine(comments, last));
}

void generateAll(const SLList<Basic *> &items) {
    for (Basic *item : items)
        verilogGenerate(item);
}

// The remaining comments and the concurrent statements, one level deeper.
void statementPart(Basic *region, const SLList<Basic *> &comments) {
    ++_vp.indent;
    generateAll(sortByLine(comments, region->gen_conc_stmts()));
    --_vp.indent;
}

// Kinds of statement in the words of the language.
const char *statementWords(stmt_kind kind) {
    switch (kind) {
    case stmt_block: return "block statement";
    case stmt_process: return "process statement";
    case stmt_conc_proc_call: return "concurrent procedure call";
    case stmt_conc_assert: return "concurrent assertion";
    case stmt_cond_sig_assign: return "conditional signal assignment";
    case stmt_sel_sig_assign: return "selected signal assignment";
    case stmt_comp_inst: return "component instantiation";
    case stmt_generate: return "generate statement";
    default: return "statement";
    }
}

// Kinds of declaration and other nodes in the words of the language.
std::string objectWords(object_type object) {
    switch (object) {
    case obj_attr_spec: return "attribute specification";
    case obj_conf_spec: return "configuration specification";
    case obj_disc_spec: return "disconnection specification";
    case obj_group_temp: return "group template";
    case obj_pack_body: return "package body";
    case obj_arch_body: return "architecture body";
    default: break;
    }
    if (object >= 0 && object < objectTypeSize)
        return objectType[object];
    return "construct";
}

// Operators by their symbol, the other expression forms in words.
std::string operatorWords(operator_kind op) {
    switch (op) {
    case op_aggregate: return "aggregate";
    case op_func_call: return "function call";
    case op_qualified: return "qualified expression";
    case op_type_conv: return "type conversion";
    case op_allocator: return "allocator";
    case op_physical: return "physical literal";
    case op_selected: return "selected name";
    case op_indexed: return "indexed name";
    case op_slice: return "slice name";
    case op_attribute: return "attribute name";
    default: break;
    }
    if (op > op_invalid && op < op_aggregate)
        return std::string("operator `") + operatorKind[op] + "'";
    return "expression";
}

// The message's second line names the construct; the reporter's blank line
// after it stays as the message's last line.
int unconvertible(Basic *node) {
    atLineOf(node);
    if (!node) {
        errCtl.error(st_error, "verilogGenerate()", "Unconvertable VHDL construct.\n");
        return 0;
    }
    errCtl.error(st_error, "verilogGenerate()", "Unconvertable VHDL construct.\n\t%s\n",
                 constructOf(node).c_str());
    return 0;
}

bool hasLastCondition(Basic *assignment) {
    const SLList<Basic *> waves = assignment->gen_cond_waves();
    return !waves.empty() && waves.rear() && waves.rear()->get_condition();
}

const char *modeName(mode_kind mode) {
    return mode >= 0 && mode < modeKindSize ? modeKind[mode] : "invalid";
}

}  // namespace

void atLineOf(Basic *node) {
    if (node && node->get_line_number() > 0)
        errCtl.line = node->get_line_number();
}

std::string constructOf(Basic *node) {
    const object_type object = node->get_object_type();
    if (node->isRight(obj_type) && node->isRight(type_element))
        return "(enumeration literal)";
    if (object == obj_operator)
        return std::string("(") + operatorWords(node->get_operator_kind()) + ")";
    const std::string kind =
        object == obj_statement ? statementWords(node->get_stmt_kind()) : objectWords(object);
    const char *name = node->hasName() ? node->get_name() : nullptr;
    if (name && *name && *name != '\'')
        return "(" + kind + " `" + name + "')";
    return "(" + kind + ")";
}

int verilogGenerate(Basic *node) {
    if (!node)
        return 1;
    switch (node->get_object_type()) {
    case obj_arch_body:
        return tarbo_arch_body(node);
    case obj_entity:
        return tarbo_entity(node);
    case obj_signal:
        return tarbo_signal(node);
    case obj_statement:
        switch (node->get_stmt_kind()) {
        case stmt_cond_sig_assign:
            // With a condition on its last waveform the target keeps its
            // value when no condition holds: no continuous assignment.
            if (hasLastCondition(node))
                return unconvertible(node);
            return tarbo_cond_sig_assign_stmt(node);
        case stmt_comp_inst:
            return tarbo_comp_inst_stmt(node);
        case stmt_cond_wave:
            return tarbo_cond_wave_stmt(node);
        case stmt_waveform:
            return tarbo_waveform_stmt(node);
        default:
            return unconvertible(node);
        }
    case obj_component:
    case obj_context:
    case obj_library:
    case obj_type:
    case obj_use:
        return 1;
    default:
        return unconvertible(node);
    }
}

int tarbo_entity(Basic *entity) {
    _vp.enter();
    errCtl.line = entity->get_line_number();
    SLList<Basic *> comments = entity->gen_comments();
    _vp.put(" %s", zvName(entity));
    const SLList<Basic *> generics = entity->gen_generics();
    if (!generics.empty()) {
        atLineOf(generics.front());
        errCtl.error(st_warning, "tarbo_entity()", "Generic cannot be converted.");
        atLineOf(entity);
    }
    const SLList<Basic *> ports = entity->gen_ports();
    if (!ports.empty()) {
        const SLList<Basic *> header = sortByLine(ports, extByLine(comments, ports.rear()));
        _vp.put(" (");
        _vp.put("%s", zvNames(header));
        _vp.put(");\n");
    } else {
        _vp.put(";\n");
    }
    generateAll(entityDeclarations(entity, comments));
    statementPart(entity, comments);
    _vp.exit();
    return 1;
}

int tarbo_arch_body(Basic *arch) {
    errCtl.line = arch->get_line_number();
    _vp.enter();
    SLList<Basic *> comments = arch->gen_comments();
    const SLList<Basic *> items = withComments(arch, DeclOrder::architecture, comments);
    ++_vp.indent;
    generateAll(items);
    --_vp.indent;
    statementPart(arch, comments);
    _vp.exit();
    return 1;
}

int tarbo_signal(Basic *signal) {
    errCtl.line = signal->get_line_number();
    _vp.enter();
    const mode_kind mode = signal->get_mode_kind();
    switch (mode) {
    case mode_in:
        _vp.put("input");
        break;
    case mode_out:
        _vp.put("output");
        break;
    case mode_inout:
        _vp.put("inout");
        break;
    case mode_null:
        _vp.put("wire");
        break;
    default:
        errCtl.error(st_warning, "tarbo_signal()", "Unconvertable VHDL mode of %s.", modeName(mode));
        break;
    }
    if (signal->get_res_func())
        errCtl.error(st_warning, "tarbo_signal()",
                     "Unsupported VHDL construct `resolution function'.");
    for (int n = 1;; ++n) {
        Basic *range = getExprIndex(signal, n);
        if (!range)
            break;
        const std::string left = zvExpression(getRangeBound(range, bound_left));
        _vp.put(" [%s:%s]", left.c_str(), zvExpression(getRangeBound(range, bound_right)));
    }
    // The range texts may have reported at their own line.
    atLineOf(signal);
    if (signal->get_signal_kind() != sig_null)
        errCtl.error(st_warning, "tarbo_signal()", "Unsupported VHDL construct `signal kind'.");
    if (signal->get_expression())
        errCtl.error(st_warning, "tarbo_signal()",
                     "Unsupported VHDL construct `initial expression'.");
    _vp.put(" %s;\n", zvName(signal));
    _vp.exit();
    return 1;
}

}  // namespace verilog

int tarbo_design_unit(Design *unit) {
    using namespace verilog;
    if (!unit)
        return 0;
    unit->load(0);
    Basic *top = unit->get_top();
    if (!top || !top->get_context())
        return 0;
    _vp.enter();
    if (top->isRight(obj_arch_body)) {
        Basic *entity = top->get_entity();
        if (entity && entity->isRight(obj_entity)) {
            _vp.put("module");
            verilogGenerate(entity);
            verilogGenerate(top);
            _vp.put("endmodule\n");
        } else {
            // An architecture whose entity link is missing or names no
            // entity has no module name or ports: no module is written.
            unconvertible(top);
        }
    }
    _vp.put("  \n");
    _vp.exit();
    return 1;
}
