// Semantic check of the kind bases Statement and Type: each answers as the
// node interface does for a missing operation. No node of a unit is of these
// classes (every node is of a concrete statement or type class, which checks
// itself), so the check pass never reaches them.
#include "ir/fennick.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"

#define NODE_CLASS(C) \
    void C::check() { Basic::check(); }
// The kind base of the statement classes.
NODE_CLASS(Statement)
// The kind base of the type classes.
NODE_CLASS(Type)
#undef NODE_CLASS
