// VHDL text of the abstract node bases, which no factory makes: each answers
// as the node interface does for a missing operation.
#include "nodes/all_nodes.h"

void Statement::generate() { Basic::generate(); }
void Type::generate() { Basic::generate(); }
