// Grammar actions whose construction is not written yet: each consumes its
// arguments as the finished action will (lists deleted, line anchors popped,
// regions opened and closed in pairs) and builds nothing. Grouped as in
// action.h; each action is removed from here when it is written.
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
void entity_aspect(object_type, castNode *, char *) {}

// Concurrent statements.
Basic *proc_call_or_comp_inst(char *, castNode *, stmt_kind, int) { return openPlaceholder(); }
Basic *component_instantiation(object_type, char *, castNode *, char *) {
    return openPlaceholder();
}
Basic *block_statement(char *, castNode *) { return openPlaceholder(); }
void block_statement_suffix(char *) { closePlaceholder(); }
Basic *generation_scheme(char *, castNode *) { return nullptr; }
Basic *generate_statement(char *, Basic *) { return openPlaceholder(); }
void generate_statement_suffix(char *) { closePlaceholder(); }
Basic *process_statement(char *, SLList<castNode *> *sensitivity) {
    popAnchor();
    delete sensitivity;
    return openPlaceholder();
}
void process_statement_suffix(char *) { closePlaceholder(); }
Basic *concurrent_assertion_statement(char *, castNode *, castNode *, castNode *) {
    popAnchor();
    return nullptr;
}
Basic *conditional_signal_assignment(char *, castNode *, castNode *, assign_option,
                                     SLList<Basic *> *waveforms) {
    popAnchor();
    delete waveforms;
    return nullptr;
}
SLList<Basic *> *conditional_waveforms(SLList<Basic *> *waveforms, castNode *,
                                       SLList<Basic *> *rest) {
    delete waveforms;
    return rest ? rest : new SLList<Basic *>;
}
Basic *selected_signal_assignment(char *, castNode *, castNode *, castNode *, assign_option) {
    popAnchor();
    return openPlaceholder();
}
SLList<Basic *> *selected_waveforms(SLList<Basic *> *waveforms, SLList<castNode *> *choices) {
    delete waveforms;
    delete choices;
    return nullptr;
}
SLList<Basic *> *waveforms(SLList<Basic *> *list, castNode *, castNode *) {
    return list ? list : new SLList<Basic *>;
}
void generic_map_aspect(SLList<castNode *> *associations) { delete associations; }
void port_map_aspect(SLList<castNode *> *associations) { delete associations; }
castNode *association_element(castNode *, castNode *) { return nullptr; }

// Sequential statements (return_statement is built).
Basic *wait_statement(char *, SLList<castNode *> *sensitivity, castNode *, castNode *) {
    popAnchor();
    delete sensitivity;
    return nullptr;
}
Basic *assertion_statement(char *, castNode *, castNode *, castNode *) {
    popAnchor();
    return nullptr;
}
Basic *report_statement(char *, castNode *, castNode *) {
    popAnchor();
    return nullptr;
}
Basic *signal_assignment(char *, castNode *, castNode *, assign_option, SLList<Basic *> *waveforms) {
    popAnchor();
    delete waveforms;
    return nullptr;
}
Basic *variable_assignment(char *, castNode *, castNode *) {
    popAnchor();
    return nullptr;
}
Basic *exit_statement(char *, char *, castNode *) {
    popAnchor();
    return nullptr;
}
Basic *next_statement(char *, char *, castNode *) {
    popAnchor();
    return nullptr;
}
Basic *null_statement(char *) { return nullptr; }
// The if statement and its first alternative are two regions.
Basic *if_statement(char *, castNode *) {
    openPlaceholder();
    return openPlaceholder();
}
Basic *if_statement_elsif(castNode *) { return openPlaceholder(); }
void if_statement_suffix(char *) { closePlaceholder(); }
Basic *case_statement(char *, castNode *) { return openPlaceholder(); }
Basic *case_statement_alternative(SLList<castNode *> *choices) {
    delete choices;
    return openPlaceholder();
}
void case_statement_suffix(char *) { closePlaceholder(); }
Basic *iteration_scheme(char *, castNode *) { return nullptr; }
Basic *loop_statement(char *, Basic *) { return openPlaceholder(); }
void loop_statement_suffix(char *) { closePlaceholder(); }

// Specifications.
Basic *attribute_specification(char *, SLList<castNode *> *entities, char *, castNode *) {
    delete entities;
    return nullptr;
}
Basic *disconnection_specification(SLList<castNode *> *signals, castNode *, castNode *) {
    delete signals;
    return nullptr;
}

