// The factories of Design that choose the node class by a kind code: types,
// statements and operators. A kind outside the table is reported and makes no
// node, so the id stays free for the next node.
#include "ir/fennick.h"

#include "ir/globals.h"
#include "nodes/operators.h"
#include "nodes/statements.h"
#include "nodes/types.h"

// Each case passes the same id, line and name to the class for that kind, and the node then goes
// through enter() under obj_type; the caller gets what enter() answers, not the new node itself.
Basic *Design::create_type(int line, type_kind kind, const char *name) {
    // The id is fetched before the kind is checked, but for an unknown kind no node is ever
    // constructed with it.
    const int id = nextId();
    Basic *node = nullptr;
    switch (kind) {
    case type_subtype: node = new subtype(id, line, name); break;
    case type_enum: node = new enum_type(id, line, name); break;
    case type_element: node = new element_type(id, line, name); break;
    case type_integer: node = new integer_type(id, line, name); break;
    case type_float: node = new float_type(id, line, name); break;
    case type_physical: node = new physical_type(id, line, name); break;
    case type_unit: node = new unit_type(id, line, name); break;
    case type_incomplete: node = new incomplete_type(id, line, name); break;
    case type_array: node = new array_type(id, line, name); break;
    case type_record: node = new record_type(id, line, name); break;
    case type_field: node = new field_type(id, line, name); break;
    case type_access: node = new access_type(id, line, name); break;
    case type_file: node = new file_type(id, line, name); break;
    // An unknown kind is reported through errCtl at st_error and answers null without calling
    // enter(), so every caller must check for null.
    default:
        errCtl.error(st_error, "Design::create_type()", "Unknown type kind.");
        return nullptr;
    }
    return enter(obj_type, node);
}

// The parts of statements (21 to 25) take no label; only the three signal
// assignments take the delay option.
Basic *Design::create_statement(int line, stmt_kind kind, const char *label,
                                assign_option option) {
    // As in create_type, one id is fetched up front and shared by whichever constructor the switch
    // picks.
    const int id = nextId();
    Basic *node = nullptr;
    switch (kind) {
    case stmt_block: node = new block_stmt(id, line, label); break;
    case stmt_process: node = new process_stmt(id, line, label); break;
    case stmt_conc_proc_call: node = new conc_proc_call_stmt(id, line, label); break;
    case stmt_conc_assert: node = new conc_assert_stmt(id, line, label); break;
    // Only the conditional, selected and plain signal assignments forward option; every other kind
    // ignores it.
    case stmt_cond_sig_assign: node = new cond_sig_assign_stmt(id, line, label, option); break;
    case stmt_sel_sig_assign: node = new sel_sig_assign_stmt(id, line, label, option); break;
    case stmt_comp_inst: node = new comp_inst_stmt(id, line, label); break;
    case stmt_generate: node = new generate_stmt(id, line, label); break;
    case stmt_wait: node = new wait_stmt(id, line, label); break;
    case stmt_assert: node = new assert_stmt(id, line, label); break;
    case stmt_sig_assign: node = new sig_assign_stmt(id, line, label, option); break;
    case stmt_var_assign: node = new var_assign_stmt(id, line, label); break;
    case stmt_proc_call: node = new proc_call_stmt(id, line, label); break;
    case stmt_if: node = new if_stmt(id, line, label); break;
    case stmt_case: node = new case_stmt(id, line, label); break;
    case stmt_loop: node = new loop_stmt(id, line, label); break;
    case stmt_next: node = new next_stmt(id, line, label); break;
    case stmt_exit: node = new exit_stmt(id, line, label); break;
    case stmt_return: node = new return_stmt(id, line, label); break;
    case stmt_null: node = new null_stmt(id, line, label); break;
    // The waveform and alternative parts are built without a label, so a label passed with these
    // five kinds is dropped.
    case stmt_cond_wave: node = new cond_wave_stmt(id, line); break;
    case stmt_sel_wave: node = new sel_wave_stmt(id, line); break;
    case stmt_if_alt: node = new if_alt_stmt(id, line); break;
    case stmt_case_alt: node = new case_alt_stmt(id, line); break;
    case stmt_waveform: node = new waveform_stmt(id, line); break;
    // An unknown statement kind is reported and answers null; nothing is entered under
    // obj_statement.
    default:
        errCtl.error(st_error, "Design::create_statement()", "Unknown statement kind.");
        return nullptr;
    }
    return enter(obj_statement, node);
}

// The predefined operators 1 to 30 take their kind; every other class fixes
// its own. Only an attribute name takes the attribute kind.
Basic *Design::create_operator(int line, operator_kind kind, attr_kind attribute) {
    // The attribute argument reaches only the attribute-name node; every other kind ignores it.
    const int id = nextId();
    Basic *node = nullptr;
    // This test relies on op_and through op_not being one run of operator_kind values; any kind
    // inside it keeps its code, and isUnaryKind alone chooses between unary and binary.
    if (kind >= op_and && kind <= op_not) {
        if (isUnaryKind(kind))
            node = new unary(id, line, kind);
        else
            node = new binary(id, line, kind);
        // The early return keeps the predefined operators out of the switch below, so none of them
        // can reach its error branch.
        return enter(obj_operator, node);
    }
    switch (kind) {
    case op_aggregate: node = new aggregate(id, line); break;
    case op_func_call: node = new func_call(id, line); break;
    case op_qualified: node = new qualified(id, line); break;
    case op_type_conv: node = new type_conv(id, line); break;
    case op_allocator: node = new allocator(id, line); break;
    case op_physical: node = new physical(id, line); break;
    case op_arrow: node = new arrow(id, line); break;
    case op_choice: node = new choice_(id, line); break;
    case op_range: node = new range(id, line); break;
    case op_to: node = new to(id, line); break;
    case op_downto: node = new downto(id, line); break;
    case op_selected: node = new selected_name(id, line); break;
    case op_indexed: node = new indexed_name(id, line); break;
    case op_slice: node = new slice_name(id, line); break;
    // The attribute-name node is the only one that stores the attribute kind.
    case op_attribute: node = new attribute_name(id, line, attribute); break;
    default:
        // An unknown operator kind is reported and answers null without entering a node.
        errCtl.error(st_error, "Design::create_operator()", "Unknown operator kind.");
        return nullptr;
    }
    return enter(obj_operator, node);
}
