// Semantic check of the node classes whose check is not written yet: each
// answers as the node interface does for a missing operation. The kind
// classes Type and Statement keep this answer for good: no node of a unit is
// of those classes, so the check pass never reaches them.
#include "ir/fennick.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"

#define NODE_CLASS(C) \
    void C::check() { Basic::check(); }
// Literals, operators and names.
NODE_CLASS(Literal)
NODE_CLASS(null_literal)
NODE_CLASS(string_literal)
NODE_CLASS(abstract_literal)
NODE_CLASS(Operator)
NODE_CLASS(unary)
NODE_CLASS(binary)
NODE_CLASS(aggregate)
NODE_CLASS(func_call)
NODE_CLASS(qualified)
NODE_CLASS(type_conv)
NODE_CLASS(allocator)
NODE_CLASS(physical)
NODE_CLASS(arrow)
NODE_CLASS(choice_)
NODE_CLASS(range)
NODE_CLASS(to)
NODE_CLASS(downto)
NODE_CLASS(selected_name)
NODE_CLASS(indexed_name)
NODE_CLASS(slice_name)
NODE_CLASS(attribute_name)
// Statements.
NODE_CLASS(Statement)
NODE_CLASS(block_stmt)
NODE_CLASS(process_stmt)
NODE_CLASS(conc_proc_call_stmt)
NODE_CLASS(conc_assert_stmt)
NODE_CLASS(cond_sig_assign_stmt)
NODE_CLASS(sel_sig_assign_stmt)
NODE_CLASS(comp_inst_stmt)
NODE_CLASS(generate_stmt)
NODE_CLASS(wait_stmt)
NODE_CLASS(assert_stmt)
NODE_CLASS(sig_assign_stmt)
NODE_CLASS(var_assign_stmt)
NODE_CLASS(proc_call_stmt)
NODE_CLASS(if_stmt)
NODE_CLASS(case_stmt)
NODE_CLASS(loop_stmt)
NODE_CLASS(next_stmt)
NODE_CLASS(exit_stmt)
NODE_CLASS(return_stmt)
NODE_CLASS(null_stmt)
NODE_CLASS(cond_wave_stmt)
NODE_CLASS(sel_wave_stmt)
NODE_CLASS(if_alt_stmt)
NODE_CLASS(case_alt_stmt)
NODE_CLASS(waveform_stmt)
// The kind base of the type classes.
NODE_CLASS(Type)
#undef NODE_CLASS
