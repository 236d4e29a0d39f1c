// Check of the subprogram declarations and bodies: the designator, its
// uniqueness, procedure parameter modes and, for a function whose designator
// is an operator symbol, the operand count, the language level and the match
// of declarations with bodies.
#include "eval/list_read.h"
#include "ir/globals.h"
#include "ir/intrinsic.h"
#include "nodes/all_nodes.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules/tolvane.h"
#include "rules/zelmar.h"

void Subprogram::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameAllowed(this, get_scope()))
        errCtl.error(st_semantic, "2.1.0.0_NameAllowed",
                     "Designator `%s' should be an identifier or operator symbol.", n);
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.1.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (isProcedure()) {
        if (!checkProcParam(gen_parameters()))
            errCtl.error(st_semantic, "2.1.1.1_Procedure Parameter",
                         "Invalid formal parameter mode in procedure '%s'.(the allowed modes are IN, OUT, and INOUT)",
                         n);
        return;
    }
    if (!n || n[0] != '"')
        return;

    const int k = operatorSymbolCode(n);
    const int count = ListRead(this, view_parameters(), &Basic::gen_parameters).list().length();
    if (k == op_add || k == op_sub) {
        if (count == 0)
            errCtl.error(st_semantic, "2.3.0.0_OperandCount", "Unary operator(%s) should has one operand.", n);
        else if (count > 2)
            errCtl.error(st_semantic, "2.3.0.0_OperandCount", "Binary operator(%s) should has two operands.", n);
    } else if (k == op_abs || k == op_not) {
        if (count != 1)
            errCtl.error(st_semantic, "2.3.0.0_OperandCount", "Unary operator(%s) should has one operand.", n);
    } else if (count != 2) {
        errCtl.error(st_semantic, "2.3.0.0_OperandCount", "Binary operator(%s) should has two operands.", n);
    }
    // Operators that VHDL-87 does not define.
    if ((k == op_xnor || (k >= op_sll && k <= op_ror)) && errCtl.spec == 0)
        errCtl.error(st_semantic, "7.0.0.0_SpecVHDL'87", "Not a predefined operator(%s).", n);
    if (!isDeclarationMatch(this))
        errCtl.error(st_semantic, "2.0.0_DeclarationMatch",
                     "Deferred constant or subprogram declaration does not have corresponding full declaration");
}

// The four subprogram classes share one check.
void procedure::check() { Subprogram::check(); }
void function::check() { Subprogram::check(); }
void proc_body::check() { Subprogram::check(); }
void func_body::check() { Subprogram::check(); }
