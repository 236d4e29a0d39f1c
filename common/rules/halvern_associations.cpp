// The binding rule of module halvern: every local port of a configuration
// specification's unit is named as an actual of its port map. Ports and
// actuals are compared as declarations (id number within their design
// unit), so nodes of two units are never taken for one.
#include <cstdio>

#include "eval/glossary.h"
#include "ir/ambrel.h"
#include "rules/halvern.h"
#include "rules/rules_shared.h"

int isEveryActualAssociated(Basic *spec) {
    if (!spec)
        return 1;
    if (!spec->isRight(obj_conf_spec)) {
        ruleMisuse(st_error, "isEveryActualAssociated()");
        return 1;
    }
    Basic *unit = spec->get_component();
    if (unit && (unit->isRight(obj_arch_body) || unit->isRight(obj_configuration))) {
        auto *owner = dynamic_cast<_entity *>(unit);
        unit = owner ? owner->get_entity() : nullptr;
    }
    auto *withPorts = dynamic_cast<_ports *>(unit);
    if (!withPorts)
        return 1;
    SLList<Basic *> remaining = withPorts->gen_ports();
    const SLList<Basic *> portMap = spec->gen_port_maps();
    if (portMap.empty())
        return 1;
    for (Basic *association : portMap) {
        Basic *actual = association && association->isRight(op_arrow) ? association->get_actual() : nullptr;
        if (!actual)
            continue;
        SLList<Basic *> kept;
        for (Basic *port : remaining)
            if (!isSameObject(port, actual))
                kept.append(port);
        remaining = kept;
    }
    if (remaining.empty())
        return 1;
    for (Basic *port : remaining) {
        const char *name = nameOf(port);
        std::fprintf(stderr, "component element %s is not associated..\n", name ? name : "");
    }
    return 0;
}
