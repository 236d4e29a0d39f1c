// The Verilog netlist writer: every architecture body becomes one Verilog
// module (ports, wires, assign statements and module instances); constructs
// outside this subset are reported and left out.
#ifndef HOX_VERILOG_H
#define HOX_VERILOG_H

#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "print/text.h"

// Writes the unit's text on standard output: a module for an architecture
// body, then a line of two blanks for every unit. Answers 1 after writing,
// 0 when the unit has no top node or its top node no context clause.
int tarbo_design_unit(Design *unit);

namespace verilog {

// The writer prints through the VHDL printer's line printer (standard output,
// width 80) and answers its text functions below in the same result string
// `_buf`: valid only until the next text function call (ir/globals.h).
using ::_buf;
using ::_vp;

// ---- Messages (verilog_module.cpp) -----------------------------------------
// Points the reporter's line at the construct a message concerns (its stored
// line; a node without one leaves the line as it is).
void atLineOf(Basic *node);
// The construct a message concerns, for the line after the message: its
// kind, then its name where it has one, as "(process `p1')".
std::string constructOf(Basic *node);

// ---- Units and declarations (verilog_module.cpp) ---------------------------
// Converts one node by its kind: 1 for a kind passed over, 0 after an error.
int verilogGenerate(Basic *node);
int tarbo_arch_body(Basic *arch);
int tarbo_entity(Basic *entity);
int tarbo_signal(Basic *signal);

// ---- Statements (verilog_statements.cpp) -----------------------------------
int tarbo_cond_sig_assign_stmt(Basic *statement);
int tarbo_cond_wave_stmt(Basic *wave);
int tarbo_waveform_stmt(Basic *waveform);
int tarbo_comp_inst_stmt(Basic *instance);

// ---- Text of names and expressions (verilog_expressions.cpp) ---------------
// A VHDL name as a Verilog identifier: an extended identifier becomes an
// escaped one ("\\a.b\\" gives "\\a.b "), any other name stays as it is.
std::string verilogIdentifier(const char *name);
const char *zvName(Basic *node);
const char *zvExpression(Basic *node);
// Named port connections, one per port, the actuals of a port associated by
// parts joined in braces.
const char *zvPortConnections(SLList<Basic *> associations);
// The zvName texts of the nodes joined by ", ".
const char *zvNames(SLList<Basic *> list);

}  // namespace verilog

#endif
