// Grammar actions whose construction is not written yet: each consumes its
// arguments as the finished action will (lists deleted, line anchors popped,
// regions opened and closed in pairs) and builds nothing. Grouped as in
// action.h; each action is removed from here when it is written.
#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "internal.h"
#include "ir/fennick.h"
#include "parseState.h"

// Specification resolvers: nothing is denoted until they are written.
SLList<Basic *> resolve_disc_spec(Basic *, SLList<castNode *> *) { return {}; }
SLList<Basic *> resolve_attr_spec(Basic *, SLList<castNode *> *, char *) { return {}; }
SLList<Basic *> resolve_entity_designators(char *, int) { return {}; }
int match_signature(castNode *, Basic *) { return 0; }

// Deferred specifications: nothing is queued until specifications are built.
void resolve_deferred_specifications(bool, bool, bool) {}

// Specifications.
Basic *attribute_specification(char *, SLList<castNode *> *entities, char *, castNode *) {
    delete entities;
    return nullptr;
}
Basic *disconnection_specification(SLList<castNode *> *signals, castNode *, castNode *) {
    delete signals;
    return nullptr;
}

