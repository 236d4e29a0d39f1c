// Semantic check of the node classes whose check is not written yet: each
// answers as the node interface does for a missing operation.
#include "ir/fennick.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"

#define NODE_CLASS(C) \
    void C::check() { Basic::check(); }
#include "nodes/node_classes.def"
#undef NODE_CLASS

int Design::check() { return errCtl.count; }
