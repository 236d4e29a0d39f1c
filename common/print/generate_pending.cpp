// VHDL text of the node classes whose printer is not written yet: each
// answers as the node interface does for a missing operation.
#include "ir/fennick.h"
#include "nodes/all_nodes.h"

#define NODE_CLASS(C) \
    void C::generate() { Basic::generate(); }
#include "nodes/node_classes.def"
#undef NODE_CLASS

void Design::generate() {}
