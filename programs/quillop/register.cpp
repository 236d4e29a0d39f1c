// Registration of the signals and variables of a stored architecture on a
// machine: the object's kind gives the signal kind, its type the bounds (an
// enumeration is coded in as many bits as halving its literal count takes).
// Every refusal is a fatal report, which ends the run.
#include <cmath>

#include "ir/globals.h"
#include "ir/ostrel.h"
#include "table.h"

namespace {
const char kWhere[] = "signalNode::signalNode()";
const char kTypeRefused[] = "The allowed type is only Bit/Boolean/Bit_vector.";

skind kindOf(Basic *node) {
    if (node->isRight(obj_variable))
        return sk_variable;
    if (!node->isRight(obj_signal)) {
        errCtl.error(st_fatal, kWhere, "The allowed objects are Signal/Variable.");
        return sk_state;
    }
    switch (node->get_mode_kind()) {
    case mode_in: return sk_input;
    case mode_out: return sk_output;
    case mode_null: return sk_state;
    default:
        errCtl.error(st_fatal, kWhere, "The allowed signal modes are only In/Out.");
        return sk_state;
    }
}

// Bits of an enumeration of n literals: halve n - 1, as a float, while it
// exceeds 1 (four literals so take three bits).
int enumerationBound(int literals) {
    float x = static_cast<float>(literals - 1);
    int count = 0;
    while (x > 1.0f) {
        x /= 2.0f;
        ++count;
    }
    return count;
}

// The literal value of a bound, truncated toward zero; a bound that is not a
// literal cannot size the signal.
int literalBound(Basic *bound, const char *name) {
    if (!bound || !bound->isRight(obj_literal) ||
        !(bound->isRight(lit_integer) || bound->isRight(lit_float))) {
        errCtl.error(st_fatal, kWhere, "The bounds of `%s' must be literals.", name);
        return 0;
    }
    return static_cast<int>(std::trunc(bound->get_abstract_value()));
}

// Bounds from the object's own first index constraint.
void arrayBounds(Basic *node, const char *name, int &lbound, int &rbound) {
    const SLList<Basic *> ranges = node->gen_ranges();
    Basic *range = ranges.empty() ? nullptr : ranges.front();
    while (range && range->isRight(obj_operator) && range->isRight(op_range))
        range = range->get_range();
    if (!range || !range->isRight(obj_operator) ||
        !(range->isRight(op_to) || range->isRight(op_downto))) {
        errCtl.error(st_fatal, kWhere, "The array object `%s' has no index constraint.", name);
        return;
    }
    lbound = literalBound(range->get_left(), name);
    rbound = literalBound(range->get_right(), name);
}
}  // namespace

int processNode::regist(Basic *node) {
    errCtl.line = node->get_line_number();
    const skind kind = kindOf(node);
    const char *name = node->get_name();
    Basic *type = node->get_type();
    int lbound = 0, rbound = 0;
    if (type && type->isRight(obj_type) && type->isRight(type_enum))
        lbound = enumerationBound(type->gen_elements().length());
    else if (type && type->isRight(obj_type) && type->isRight(type_array))
        arrayBounds(node, name, lbound, rbound);
    else
        errCtl.error(st_fatal, kWhere, kTypeRefused);
    if (node->get_expression())
        errCtl.error(st_warning, kWhere, "The initial value can't be implemented.");
    enter(node, name, kind, lbound, rbound);
    return 1;
}
