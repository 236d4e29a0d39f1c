// Configuration and binding actions: block and component configurations,
// configuration specifications, entity aspects, and the generic and port map
// aspects (with their association elements) of bindings, block headers and
// component instantiations.
#include <algorithm>
#include <memory>
#include <vector>

#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "ir/wendrel.h"
#include "parse_state.h"

namespace {

// Frees an instantiation list: its texts and its cells.
void dropLabels(SLList<char *> *labels) {
    if (!labels)
        return;
    for (char *text : *labels)
        delete[] text;
    delete labels;
}

}  // namespace

Basic *architectureOf(Basic *entity, const char *architecture) {
    if (!entity || !architecture || !entity->get_name())
        return nullptr;
    Basic *library = entity->hasScope() ? entity->get_scope() : nullptr;
    const char *libraryName = library && library->isRight(obj_library) && library->get_name()
                                  ? library->get_name()
                              : workLib && workLib->get_name() ? workLib->get_name()
                                                               : workLibName;
    Lib *lib = gLib().open(libraryName);
    Design *unit = lib ? lib->search(entity->get_name(), architecture) : nullptr;
    if (!unit || unit->get_type() != obj_arch_body || !unit->load(0))
        return nullptr;
    return unit->get_top();
}

namespace {

// The entity a bound unit stands for: itself, or the entity of an
// architecture body or configuration.
Basic *entityOfUnit(Basic *unit) {
    if (!unit)
        return nullptr;
    if (unit->isRight(obj_entity))
        return unit;
    if (unit->isRight(obj_arch_body) || unit->isRight(obj_configuration))
        return unit->get_entity();
    return nullptr;
}

// The entity aspect of the configuration specification that binds one of
// the instances a component configuration names: the primary binding that
// an incremental binding completes. Null when no specification binds them.
Basic *specifiedAspect(Basic *configuration) {
    for (Basic *instance : configuration->gen_instances()) {
        Basic *block = instance && instance->hasScope() ? instance->get_scope() : nullptr;
        if (!block || !block->hasConfSpecs())
            continue;
        for (Basic *specification : block->gen_conf_specs())
            if (specification && specification->gen_instances().contains(instance))
                if (Basic *aspect = specification->get_entity_aspect())
                    return aspect;
    }
    return nullptr;
}

// The entity that the default binding gives a component: the entity of the
// component's name in the work library; null when there is none.
Basic *defaultEntity(Basic *component) {
    const char *name = component ? component->get_name() : nullptr;
    Lib *lib = name ? gLib().open(workLibName) : nullptr;
    Design *unit = lib ? lib->search(name, "") : nullptr;
    if (!unit || unit->get_type() != obj_entity || !unit->load(0))
        return nullptr;
    return unit->get_top();
}

// What binds the instances of a component configuration written without an
// entity aspect (VHDL-93): its configuration specification, else the
// default binding.
Basic *boundUnit(Basic *configuration) {
    if (!specFlag || !configuration)
        return nullptr;
    if (Basic *aspect = specifiedAspect(configuration))
        return aspect;
    return defaultEntity(configuration->get_component());
}

// Ends a configuration specification or component configuration: a binding
// with an entity aspect gets the default maps it lacks; then the item's
// region is left.
void closeBinding() {
    Basic *item = curRegion;
    if (item && (item->isRight(obj_comp_conf) || item->isRight(obj_conf_spec)))
        if (Basic *entity = entityOfUnit(item->get_entity_aspect()))
            resolve_binding_indication(item, entity);
    pop_region(0);
}

// The formal interface object that a resolved formal part names: the formal
// itself, or the one inside an indexed, slice or selected name, a type
// conversion or a conversion function of one parameter.
Basic *interfaceOf(Basic *node, const std::vector<Basic *> &formals) {
    for (int depth = 0; node && depth < 256; ++depth) {
        if (std::find(formals.begin(), formals.end(), node) != formals.end())
            return node;
        if (!node->isRight(obj_operator))
            return nullptr;
        switch (node->get_operator_kind()) {
        case op_indexed:
        case op_slice:
        case op_selected:
            node = node->get_prefix();
            break;
        case op_type_conv:
            node = node->get_expression();
            break;
        case op_func_call: {
            const SLList<Basic *> maps = node->gen_parameter_maps();
            node = maps.length() == 1 && maps.front() ? maps.front()->get_actual() : nullptr;
            break;
        }
        default:
            return nullptr;
        }
    }
    return nullptr;
}

// Whether a node has the interface lists a map aspect associates with: an
// entity, a component or a block statement.
bool hasInterface(Basic *node) {
    return node && (node->isRight(obj_entity) || node->isRight(obj_component) ||
                    (node->isRight(obj_statement) && node->isRight(stmt_block)));
}

struct MapKind {
    const char *where;
    const char *message;
    SLList<Basic *> (Basic::*formals)();
    int (Basic::*add)(Basic *);
};

const MapKind kGenericMap{
    "generic_map_aspect()",
    "Generic map is appeared without an entity aspect denoting a design entity.",
    &Basic::gen_generics, &Basic::add_generic_maps};
const MapKind kPortMap{"port_map_aspect()",
                       "Port map is appeared without an entity aspect denoting a design entity.",
                       &Basic::gen_ports, &Basic::add_port_maps};

// Associates the formals of curPrefix with the written associations and
// adds them to curRegion. A named association takes the formal it names, a
// positional one the next formal not yet associated; every formal left over
// gets an open association, in formal order.
int mapAspect(const MapKind &kind, SLList<castNode *> *list) {
    const std::unique_ptr<SLList<castNode *>> associations(list);
    if (!curRegion)
        return 0;
    if (!hasInterface(curPrefix)) {
        errCtl.error(st_syntactic, kind.where, kind.message);
        return 0;
    }
    // The actuals are names of the enclosing scope for a block header and
    // the component's locals for a configuration specification.
    Basic *scope = curScope;
    if (curRegion->isRight(obj_statement) && curRegion->isRight(stmt_block))
        scope = curScope && curScope->hasScope() ? curScope->get_scope() : nullptr;
    else if (curRegion->isRight(obj_conf_spec))
        scope = curRegion->get_component();
    const Restore<Basic *> keepScope(curScope, scope ? scope : curScope);

    Basic *region = curRegion;
    const SLList<Basic *> formalList = (curPrefix->*kind.formals)();
    const std::vector<Basic *> formals(formalList.begin(), formalList.end());
    std::vector<bool> taken(formals.size(), false);
    size_t next = 0;  // no formal before it is free for a positional association

    if (associations)
        for (castNode *association : *associations) {
            if (!association)
                continue;
            Basic *formal = nullptr;
            const bool positional = association->argument(0) == nullptr;
            if (positional) {
                while (next < formals.size() && taken[next])
                    ++next;
                if (next < formals.size()) {
                    formal = formals[next];
                    taken[next] = true;  // consumed even when the actual fails
                }
            }
            Basic *arrow = association->resolve_arrow(formal ? formal->get_type() : nullptr);
            if (!positional) {
                Basic *named = association->get_object();
                Basic *declaration = named ? interfaceOf(named->get_formal(), formals) : nullptr;
                for (size_t i = 0; i < formals.size(); ++i)
                    if (formals[i] == declaration)
                        taken[i] = true;
            }
            if (!arrow)
                continue;
            if (!arrow->get_formal() && formal)
                arrow->set_formal(formal);
            (region->*kind.add)(arrow);
        }

    for (size_t i = 0; i < formals.size(); ++i) {
        if (taken[i])
            continue;
        Basic *open = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
        if (!open)
            continue;
        open->set_formal(formals[i]);
        (region->*kind.add)(open);
    }
    return 1;
}

}  // namespace

Basic *block_specification(char *name, castNode *index) {
    if (actionVariant.blockSpecified)
        actionVariant.blockSpecified(name);
    const std::unique_ptr<char[]> text(name);
    SLList<Basic *> candidates;
    if (name && curScope) {
        if (curScope->isRight(obj_configuration)) {
            // The outermost block: an architecture of the configuration's entity.
            if (Basic *architecture = architectureOf(curScope->get_entity(), name))
                candidates.append(architecture);
        } else if (curScope->isRight(obj_comp_conf)) {
            // The bound architecture; an entity aspect names no architecture,
            // so the block names one of the entity's.
            Basic *aspect = curScope->get_entity_aspect();
            if (!aspect)
                aspect = boundUnit(curScope);
            if (aspect)
                candidates = aspect->search(name, 1);
            if (candidates.empty() && aspect && aspect->isRight(obj_entity))
                if (Basic *architecture = architectureOf(aspect, name))
                    candidates.append(architecture);
        } else {
            candidates = curScope->search(name, 1);
        }
    }
    if (candidates.length() != 1) {
        errCtl.error(st_syntactic, "block_specification()", "Use symbol `%s' without declaration.",
                     name ? name : "");
        push_region(nullptr, 0);
        return nullptr;
    }
    Basic *configuration = curDesign->create_block_conf(errCtl.line);
    if (!configuration) {
        push_region(nullptr, 0);
        return nullptr;
    }
    configuration->set_block_spec(candidates.front());
    if (index) {
        Basic *resolved = index->resolve(nullptr);
        if (resolved && !resolved->isExpression())
            resolved = build_index_constraint(getExprType(resolved), resolved);
        if (!resolved) {
            push_region(nullptr, 0);
            return nullptr;
        }
        configuration->set_index_spec(resolved);
    }
    if (curRegion && curRegion->isRight(obj_block_conf)) {
        curRegion->add_block_confs(configuration);
    } else if (curRegion) {
        curRegion->set_block_conf(configuration);
        configuration->set_scope(curRegion);
    }
    return push_region(configuration, 1);
}

Basic *component_configuration(SLList<char *> *labels, castNode *component) {
    Basic *resolved = component ? component->resolve_name(nullptr) : nullptr;
    Basic *configuration = resolved ? curDesign->create_comp_conf(errCtl.line) : nullptr;
    if (!configuration) {
        dropLabels(labels);
        // The grammar recovers through the error alternative of a block
        // configuration, which leaves a region: this entry is the one it leaves.
        push_region(nullptr, 0);
        return nullptr;
    }
    configuration->set_component(resolved);
    for (Basic *instance : resolve_conf_spec(configuration->get_component(), labels))
        configuration->add_instances(instance);
    dropLabels(labels);
    if (curRegion)
        curRegion->add_comp_confs(configuration);
    return push_region(configuration, 1);
}

void component_configuration_suffix() { closeBinding(); }

void incremental_binding() {
    // The maps that follow associate the formals of the entity that the
    // primary binding chose.
    Basic *configuration = curRegion && curRegion->isRight(obj_comp_conf) ? curRegion : nullptr;
    Basic *aspect = configuration ? specifiedAspect(configuration) : nullptr;
    curPrefix = entityOfUnit(aspect);
}

Basic *configuration_specification(SLList<char *> *labels, castNode *component) {
    Basic *resolved = component ? component->resolve_name(nullptr) : nullptr;
    Basic *specification = resolved ? curDesign->create_conf_spec(errCtl.line) : nullptr;
    if (!specification) {
        dropLabels(labels);
        return nullptr;
    }
    specification->set_component(resolved);
    // The labels name instances that may follow: they are resolved when the
    // region ends, paired with the specifications of the region in order.
    RegionBox *entry = specificationEntry();
    if (entry && curRegion->add_conf_specs(specification))
        entry->confSpecQueue.enq(labels);
    else
        dropLabels(labels);
    return push_region(specification, 0);
}

void configuration_specification_suffix() { closeBinding(); }

int group_allowed_in_configuration() { return actionVariant.noConfigurationGroups ? 0 : 1; }

void entity_aspect(object_type kind, castNode *name, char *architecture) {
    if (actionVariant.entityAspect) {
        actionVariant.entityAspect(kind, name, architecture);
        return;
    }
    const std::unique_ptr<char[]> text(architecture);
    curPrefix = nullptr;
    if (kind == obj_invalid)
        return;
    Basic *unit = name ? name->resolve_name(nullptr) : nullptr;
    if (!unit)
        return;
    if (unit->isRight(obj_entity) && architecture)
        if (Basic *body = architectureOf(unit, architecture))
            unit = body;
    if (unit->get_object_type() != kind) {
        errCtl.error(st_syntactic, "entity_aspect()",
                     "Name is illegal for denoting a design entity.");
        return;
    }
    if (curRegion)
        curRegion->set_entity_aspect(unit);
    curPrefix = entityOfUnit(unit);
    if (actionVariant.entityBound)
        actionVariant.entityBound(curPrefix);
}

void generic_map_aspect(SLList<castNode *> *associations) { mapAspect(kGenericMap, associations); }

void port_map_aspect(SLList<castNode *> *associations) { mapAspect(kPortMap, associations); }

castNode *association_element(castNode *formal, castNode *actual) {
    Basic *arrow = curDesign ? curDesign->create_operator(errCtl.line, op_arrow, attr_invalid)
                             : nullptr;
    if (!arrow)
        return nullptr;
    castNode *node = cnodHeap.allocate(nk_object, arrow);
    node->add_arguments(formal);
    node->add_arguments(actual);
    return node;
}
