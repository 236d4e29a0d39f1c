// Attribute and disconnection specification actions, and the resolution of
// every specification queued on a region when the region closes: their
// names may denote declarations and statements written after them, so they
// are resolved only once the region is complete, in source order, with the
// reporter's line at each specification.
#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "internal.h"
#include "ir/fennick.h"
#include "parse_state.h"

RegionBox *specificationEntry() {
    if (regionStack.empty())
        return nullptr;
    RegionBox *top = regionStack.top();
    if (!top || !top->region || top->region != curRegion)
        return nullptr;
    // An entry that reopens the region of the entry below it stands for a
    // construct that was not built: its specifications have no region of
    // their own.
    const SLList<RegionBox *> &boxes = regionStack.items();
    SLList<RegionBox *>::Pix below = boxes.first();
    boxes.next(below);
    if (below && boxes(below) && boxes(below)->region == top->region)
        return nullptr;
    return top;
}

Basic *attribute_specification(char *attribute, SLList<castNode *> *entities, char *classWord,
                               castNode *value) {
    SLList<Basic *> found = curScope && attribute ? curScope->search(attribute, 1) : SLList<Basic *>();
    if (found.empty()) {
        errCtl.error(st_syntactic, "attribute_specification()",
                     "Use symbol `%s' without attribute declaration.", attribute ? attribute : "");
        delete entities;
        return nullptr;
    }
    Basic *declaration = found.front();
    Basic *specification = curDesign->create_attr_spec(errCtl.line);
    if (!specification) {
        delete entities;
        return nullptr;
    }
    specification->set_attribute(declaration);
    if (value) {
        Basic *type = declaration->isRight(obj_attribute) ? declaration->get_type() : nullptr;
        if (Basic *expression = value->resolve(type))
            specification->set_expression(expression);
    }
    RegionBox *entry = specificationEntry();
    if (!entry || !curRegion->add_attr_specs(specification)) {
        // Without a region of its own the specification is not attached, so
        // that no region pairs it with another specification's names.
        delete entities;
        return specification;
    }
    if (!entities)
        entities = new SLList<castNode *>;
    entities->prepend(cnodHeap.allocate(nk_simple, static_cast<const char *>(classWord)));
    entry->attrSpecQueue.enq(entities);
    return specification;
}

Basic *disconnection_specification(SLList<castNode *> *signals, castNode *typeMark, castNode *time) {
    Basic *specification = curDesign->create_disc_spec(errCtl.line);
    if (!specification) {
        delete signals;
        return nullptr;
    }
    if (typeMark)
        if (Basic *type = typeMark->resolve_name(nullptr))
            specification->set_type(type);
    if (time)
        if (Basic *expression = time->resolve("time"))
            specification->set_time_expr(expression);
    RegionBox *entry = specificationEntry();
    if (!entry || !curRegion->add_disc_specs(specification)) {
        delete signals;
        return specification;
    }
    entry->discSpecQueue.enq(signals ? signals : new SLList<castNode *>);
    return specification;
}

namespace {

// Runs `resolve` for each specification of the region's list with the next
// list of `queue`, the reporter's line at the specification's, and hands the
// answer to `attach`; every dequeued list is freed.
template <class Queue, class Resolve, class Attach>
void resolvePass(const SLList<Basic *> &specifications, Queue &queue, Resolve resolve,
                 Attach attach) {
    for (Basic *specification : specifications) {
        if (queue.empty())
            break;
        auto *names = queue.deq();
        SLList<Basic *> denoted;
        {
            Restore<int> line(errCtl.line, specification->get_line_number());
            denoted = resolve(specification, names);
        }
        RegionBox::release(names);
        for (Basic *node : denoted)
            attach(specification, node);
    }
}

}  // namespace

void resolve_deferred_specifications(bool attributes, bool configurations, bool disconnections) {
    RegionBox *entry = specificationEntry();
    if (!entry)
        return;  // the lists go with the entry when it is popped
    Basic *region = entry->region;
    if (attributes && region->hasAttrSpecs())
        resolvePass(
            region->gen_attr_specs(), entry->attrSpecQueue,
            [](Basic *spec, SLList<castNode *> *names) {
                castNode *classNode = names && !names->empty() ? names->remove_front() : nullptr;
                char *classWord = classNode ? const_cast<char *>(classNode->get_name()) : nullptr;
                return resolve_attr_spec(spec->get_attribute(), names, classWord);
            },
            [](Basic *spec, Basic *node) { spec->add_attr_objects(node); });
    if (configurations && region->hasConfSpecs())
        resolvePass(
            region->gen_conf_specs(), entry->confSpecQueue,
            [](Basic *spec, SLList<char *> *labels) {
                return resolve_conf_spec(spec->get_component(), labels);
            },
            [](Basic *spec, Basic *node) { spec->add_instances(node); });
    if (disconnections && region->hasDiscSpecs())
        resolvePass(
            region->gen_disc_specs(), entry->discSpecQueue,
            [](Basic *spec, SLList<castNode *> *names) {
                return resolve_disc_spec(spec->get_type(), names);
            },
            [](Basic *spec, Basic *node) { spec->add_guarded_signals(node); });
}
