// Binding indications: the component instances an instantiation list of a
// configuration specification or component configuration denotes (by label,
// OTHERS or ALL), and the default generic and port maps of a binding written
// without them, associating formals and locals of the same name.
#include <algorithm>
#include <vector>

#include "internal.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"

namespace {

bool sameText(const char *a, const char *b) { return a && b && iequal(a, b); }

const char *const kConfSpecWhere = "resolve_conf_spec()";
const char *const kBindingWhere = "resolve_binding_indication()";

bool isInstanceOf(Basic *statement, const Basic *component) {
    return statement && statement->isRight(stmt_comp_inst) &&
           statement->get_component() == component;
}

// The concurrent statements searched: those of the block a block
// configuration configures, else those of the region itself.
SLList<Basic *> statementsOf(Basic *region) {
    Basic *block = region->isRight(obj_block_conf) ? region->get_block_spec() : region;
    if (!block || !block->hasConcStmts())
        return {};
    return block->gen_conc_stmts();
}

// The configuration items already made in the region: for a block
// configuration the configuration specifications of the configured block
// followed by the block configuration's component configurations.
SLList<Basic *> bindingsOf(Basic *region) {
    SLList<Basic *> items;
    if (region->isRight(obj_block_conf)) {
        Basic *block = region->get_block_spec();
        if (block && block->hasConfSpecs())
            items = block->gen_conf_specs();
        for (Basic *item : region->gen_comp_confs())
            items.append(item);
    } else if (region->hasConfSpecs()) {
        items = region->gen_conf_specs();
    }
    return items;
}

// Instances of the component already bound by the region's other items.
std::vector<Basic *> boundInstances(Basic *region, const Basic *component) {
    std::vector<Basic *> bound;
    for (Basic *item : bindingsOf(region))
        if (item && item->get_component() == component)
            for (Basic *instance : item->gen_instances())
                bound.push_back(instance);
    return bound;
}

// One association per formal, its actual the first local of the same name
// (none: open). Refused when the component has more locals than the entity
// has formals.
int defaultMaps(Basic *binding, const SLList<Basic *> &formals, const SLList<Basic *> &locals,
                int (Basic::*add)(Basic *), const char *message, const char *entityName) {
    if (locals.length() > formals.length()) {
        errCtl.error(st_syntactic, kBindingWhere, message, entityName);
        return 0;
    }
    for (Basic *formal : formals) {
        Basic *local = nullptr;
        for (Basic *candidate : locals)
            if (candidate && sameText(candidate->get_name(), formal->get_name())) {
                local = candidate;
                break;
            }
        Basic *arrow = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
        if (!arrow)
            continue;
        arrow->set_formal(formal);
        if (local)
            arrow->set_actual(local);
        (binding->*add)(arrow);
    }
    return 1;
}

}  // namespace

SLList<Basic *> resolve_conf_spec(Basic *component, SLList<char *> *labels) {
    SLList<Basic *> answer;
    if (!curRegion || !labels || labels->empty())
        return answer;
    std::vector<Basic *> candidates;
    for (Basic *statement : statementsOf(curRegion))
        if (isInstanceOf(statement, component))
            candidates.push_back(statement);

    const char *first = labels->front();
    if (sameText(first, "ALL")) {
        if (candidates.empty())
            errCtl.error(st_warning, kConfSpecWhere,
                         "The `All' must denote one or more labels in this declarative region.");
        for (Basic *instance : candidates)
            answer.append(instance);
        return answer;
    }
    if (sameText(first, "OTHERS")) {
        const std::vector<Basic *> bound = boundInstances(curRegion, component);
        for (Basic *instance : candidates)
            if (std::find(bound.begin(), bound.end(), instance) == bound.end())
                answer.append(instance);
        if (answer.empty())
            errCtl.error(st_syntactic, kConfSpecWhere,
                         "The `Others' must denote one or more labels in this declarative region.");
        return answer;
    }
    for (const char *label : *labels) {
        bool found = false;
        for (Basic *instance : candidates)
            if (sameText(instance->get_name(), label)) {
                answer.append(instance);
                found = true;
            }
        if (!found)
            errCtl.error(st_syntactic, kConfSpecWhere,
                         "Name `%s' must denote label of component instance in this declarative "
                         "region.",
                         label ? label : "");
    }
    return answer;
}

int resolve_binding_indication(Basic *binding, Basic *entity) {
    Basic *component = binding ? binding->get_component() : nullptr;
    if (!component || !entity || !curDesign)
        return 0;
    const char *entityName = entity->get_name() ? entity->get_name() : "";
    if (binding->gen_generic_maps().empty() &&
        !defaultMaps(binding, entity->gen_generics(), component->gen_generics(),
                     &Basic::add_generic_maps,
                     "Default generic maps are illegal for the design unit `%s'.", entityName))
        return 0;
    if (binding->gen_port_maps().empty() &&
        !defaultMaps(binding, entity->gen_ports(), component->gen_ports(), &Basic::add_port_maps,
                     "Default port maps are illegal for the design unit `%s'.", entityName))
        return 0;
    return 1;
}
