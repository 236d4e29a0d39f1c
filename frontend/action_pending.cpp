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

namespace {

// A region of its own for an unbuilt construct, so that the pop_region or
// suffix action that ends it closes it and nothing else.
Basic *openPlaceholder() { return push_region(curRegion, 0); }
void closePlaceholder() { pop_region(0); }
void dropTexts(SLList<char *> *names) {
    if (!names)
        return;
    for (char *text : *names)
        delete[] text;
    delete names;
}

}  // namespace

// Specification resolvers: nothing is denoted until they are written.
SLList<Basic *> resolve_conf_spec(Basic *, SLList<char *> *) { return {}; }
int resolve_binding_indication(Basic *, Basic *) { return 1; }

// Configurations.
Basic *block_specification(char *, castNode *) { return openPlaceholder(); }
Basic *component_configuration(SLList<char *> *labels, castNode *) {
    dropTexts(labels);
    return openPlaceholder();
}
void component_configuration_suffix() { closePlaceholder(); }
Basic *configuration_specification(SLList<char *> *labels, castNode *) {
    dropTexts(labels);
    return openPlaceholder();
}
void configuration_specification_suffix() { closePlaceholder(); }
void entity_aspect(object_type kind, castNode *unit, char *architecture) {
    if (actionVariant.entityAspect)
        actionVariant.entityAspect(kind, unit, architecture);
}

// Map aspects of instantiations and calls.
void generic_map_aspect(SLList<castNode *> *associations) { delete associations; }
void port_map_aspect(SLList<castNode *> *associations) { delete associations; }
castNode *association_element(castNode *, castNode *) { return nullptr; }

