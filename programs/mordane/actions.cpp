// mordane's variant of the grammar actions: its own progress texts, the check
// and save of each finished unit into the work library, the re-save of an
// entity when one of its architectures starts, and subprogram designators
// kept in their source letter case.
#include <cstdio>
#include <string>

#include "action_support.h"
#include "cast_node.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "mordane.h"
#include "parse_state.h"

namespace {

// Names the unit in the "fail to save" report: its kind and name, and for an
// architecture or configuration also its entity.
std::string unitName(const Design *unit) {
    const char *primary = unit->get_pname() ? unit->get_pname() : "";
    const char *secondary = unit->get_sname(0) ? unit->get_sname(0) : "";
    switch (unit->get_type()) {
    case obj_entity:
        return std::string("entity ") + primary;
    case obj_arch_body:
        return std::string("architecture ") + secondary + " of " + primary;
    case obj_package:
        return std::string("package ") + primary;
    case obj_pack_body:
        return std::string("package body ") + primary;
    case obj_configuration:
        return std::string("configuration ") + primary + " of " + secondary;
    default:
        return primary;
    }
}

// After every design unit: check it, then save it only when its source file
// has no error so far (or checking is off) and its regions were all closed.
void checkAndSave(Basic *context) {
    Design *unit = curDesign;
    cnodHeap.clear();
    if (!unit)
        return;
    unit->set_spath(errCtl.label);
    const int line = errCtl.line;
    if (semanticFlag && unit->check() != 0) {
        errCtl.line = line;
        return;
    }
    errCtl.line = line;
    if (context == curRegion && unit->save(0)) {
        std::fprintf(errCtl.stream ? errCtl.stream : stderr,
                     "    Saving %d objects in %s library.\n", unit->get_count(), workLibName);
        return;
    }
    errCtl.error(st_syntactic, "design_file()", "fail to save (%s).", unitName(unit).c_str());
}

// The entity's unit file names its latest architecture: saved again as soon
// as an architecture of it starts. A failing save has reported itself.
void resaveEntity(Design *entity) {
    if (entity)
        entity->save(0);
}

}  // namespace

void installAnalyzerActions() {
    actionVariant.entityText = "... Entity declaration, %s\n";
    actionVariant.architectureText = "... Architecture body, %s\n";
    actionVariant.packageText = "... Package declaration, %s\n";
    actionVariant.packageBodyText = "... Package body, %s\n";
    actionVariant.configurationText = "... Configuration declaration, %s\n";
    actionVariant.entityRenamed = resaveEntity;
    actionVariant.designFile = checkAndSave;
    actionVariant.keepDesignatorCase = true;
}
