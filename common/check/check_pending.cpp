// Semantic check of the node classes whose check is not written yet: each
// answers as the node interface does for a missing operation. The kind
// classes Type and Statement keep this answer for good: no node of a unit is
// of those classes, so the check pass never reaches them.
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
