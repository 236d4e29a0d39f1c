// Dump of the node classes whose dump is not written yet: each answers as
// the node interface does for a missing operation.
#include "ir/fennick.h"
#include "nodes/all_nodes.h"

#define NODE_CLASS(C) \
    void C::dump() { Basic::dump(); }
#include "nodes/node_classes.def"
#undef NODE_CLASS

void Design::dump(int) {}
