// Grammar actions whose construction is not written yet: each consumes its
// arguments as the finished action will (lists deleted, line anchors popped,
// regions opened and closed in pairs) and builds nothing. The simple name,
// selected name, operator symbol and primary actions already make their parse
// nodes. Grouped as in action.h; each action is removed from here when it is
// written.
#include "action.h"
#include "action_support.h"
#include "cast_node.h"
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

// Deferred specifications: nothing is queued until specifications are built.
void resolve_deferred_specifications(bool, bool, bool) {}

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

// Specifications.
Basic *attribute_specification(char *, SLList<castNode *> *entities, char *, castNode *) {
    delete entities;
    return nullptr;
}
Basic *disconnection_specification(SLList<castNode *> *signals, castNode *, castNode *) {
    delete signals;
    return nullptr;
}

// Names and expressions.
castNode *simple_name(char *text) { return cnodHeap.allocate(nk_simple, text); }
castNode *operator_symbol(char *text) { return cnodHeap.allocate(nk_simple, text); }
castNode *selected_name(castNode *prefix, char *suffix) {
    return cnodHeap.allocate(nk_selected, suffix)->add_arguments(prefix);
}
castNode *attribute_name(castNode *, SLList<castNode *> *signature, char *) {
    delete signature;
    return nullptr;
}
castNode *parenth_name(castNode *, SLList<castNode *> *items) {
    delete items;
    return nullptr;
}
castNode *name_signature(char *, SLList<castNode *> *typeMarks) {
    delete typeMarks;
    return nullptr;
}
castNode *primary(char *literal, castNode *unit) {
    if (literal && literal[0] == '\'') {
        castNode *node = cnodHeap.allocate(nk_simple, literal);
        if (curScope)
            for (Basic *found : curScope->search(literal, 1))
                node->add_symbols(found);
        return node;
    }
    Basic *value = curDesign->create_literal(errCtl.line, literal);
    if (!value)
        return nullptr;
    if (!unit)
        return cnodHeap.allocate(nk_literal, value);
    Basic *physical = curDesign->create_operator(errCtl.line, op_physical, attr_invalid);
    if (!physical)
        return nullptr;
    physical->set_literal(value);
    castNode *node = cnodHeap.allocate(nk_object, physical);
    node->add_arguments(unit);
    node->share_symbols(unit->examine_prefix(0)->shared_symbols());
    return node;
}
castNode *binary_operator(castNode *, operator_kind, castNode *) { return nullptr; }
castNode *unary_operator(operator_kind, castNode *) { return nullptr; }
castNode *aggregate(SLList<castNode *> *elements) {
    delete elements;
    return nullptr;
}
SLList<castNode *> *element_associations(SLList<castNode *> *list, SLList<castNode *> *choices,
                                         castNode *) {
    delete choices;
    return list ? list : new SLList<castNode *>;
}
castNode *qualified_expression(castNode *, castNode *) { return nullptr; }
castNode *allocator(castNode *, castNode *) { return nullptr; }
