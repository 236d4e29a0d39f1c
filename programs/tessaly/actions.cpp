// tessaly's variant of the grammar actions: identifiers in upper case, the
// standard file "standard.vhd", the stored version of each unit and the
// work-library units it uses, the declarations its simple names denote, and
// the end of each unit: check, records planned, save, records committed.
#include <cstdio>
#include <cstdlib>

#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "lexVHDL.h"
#include "parse_state.h"
#include "program.h"
#include "smart.h"

const char *const kStandardSource = "standard.vhd";

namespace {

Lib *workLibrary() { return gLib().open(workLib ? workLib->get_name() : workLibName); }

void noteUse(const char *unitName) {
    if (unitName && *unitName)
        useSet.add(String(unitName));
}

// The design units a use clause names, as resolved nodes in written order
// (null for ALL).
std::vector<Basic *> components(Basic *use) {
    std::vector<Basic *> parts;
    Basic *name = use ? use->get_ext_ref() : nullptr;
    for (int guard = 0; name && name->isRight(obj_operator) && name->isRight(op_selected) &&
                        guard < 1000;
         ++guard) {
        parts.insert(parts.begin(), name->get_suffix());
        name = name->get_prefix();
    }
    parts.insert(parts.begin(), name);
    return parts;
}

// A stored use clause: the unit after a work library, or the first part
// itself when it is a unit of the work library.
void noteStoredUse(Basic *use) {
    const std::vector<Basic *> parts = components(use);
    Basic *first = parts.front();
    if (!first)
        return;
    if (first->isRight(obj_library)) {
        if (isWorkLibraryName(first->get_name()) && parts.size() > 1)
            noteUse(workUnitName(parts[1]) ? parts[1]->get_name() : nullptr);
        return;
    }
    noteUse(workUnitName(first));
}

[[noreturn]] void recordFailure(const RecordFailure &problem) {
    std::fputs(problem.message.c_str(), stderr);
    std::exit(2);
}

void failToSave(Design *unit) {
    errCtl.error(st_syntactic, "design_file()", "fail to save `%s'.", design_name(unit).c_str());
}

// The stored version is loaded in full for the end-of-run comparison. A load
// that fails (a unit it links to changed earlier in the run) is reported, but
// counts against no unit of the source file; the pair then keeps a stored
// version that answers load_failed().
void loadStored(Design *stored) {
    const int count = errCtl.count;
    const int line = errCtl.line;
    stored->load(0);
    errCtl.count = count;
    errCtl.line = line;
}

// After every design unit: check it; when its file has no error so far (or
// checking is off) and its regions were all closed, plan its records, save
// it, and only then write the records and note the pair of versions.
void completeUnit(Basic *context) {
    Design *unit = curDesign;
    Design *stored = oldDesign;
    oldDesign = nullptr;  // the stored version belongs to this unit alone
    if (!unit)
        return;
    unit->set_spath(errCtl.label);
    const int line = errCtl.line;
    if (semanticFlag && unit->check() != 0) {
        errCtl.line = line;
        return;
    }
    errCtl.line = line;
    const bool records = incMode && unit->get_type() != obj_pack_body;
    if (records && stored)
        loadStored(stored);
    if (context != curRegion) {
        failToSave(unit);
        return;
    }
    RecordPlan plan;
    if (records) {
        oldDesign = stored;
        if (auto problem = plan_inc(unit, workLib ? workLib->get_name() : workLibName, plan))
            recordFailure(*problem);
    }
    if (!unit->save(0)) {
        failToSave(unit);
        return;
    }
    if (records)
        if (auto problem = commit_inc(plan))
            recordFailure(*problem);
    analyzedDUNames.add(downcase(design_name(unit)));
    if (unit->get_spath())
        analyzedFiles.add(String(unit->get_spath()));
    cnodHeap.clear();
    std::fprintf(stderr, "\t\t==> `%d'", unit->get_count());
    std::fprintf(stderr, " objects are saved at ");
    std::fprintf(stderr, "`%s' library.\n", workLibName);
}

// The entity's unit file names its latest architecture: saved again as soon
// as an architecture of it starts. A failing save has reported itself.
void resaveEntity(Design *entity) {
    if (entity)
        entity->save(0);
}

void noteReference(Basic *declaration) { idSet.append(declaration); }

}  // namespace

int isWorkLibraryName(const char *name) {
    return sameName(name, "WORK") || sameName(name, workLibName);
}

const char *workUnitName(Basic *node) {
    if (!node || !(node->isRight(obj_entity) || node->isRight(obj_package) ||
                   node->isRight(obj_configuration)))
        return nullptr;
    Basic *library = node->hasScope() ? node->get_scope() : nullptr;
    if (!library || !library->isRight(obj_library) || !isWorkLibraryName(library->get_name()))
        return nullptr;
    return node->get_name();
}

void endOfSourceFile() {
    useSet.clear();
    idSet.clear();
    oldDesign = nullptr;
}

// The hooks of tessaly's variant: each notes what the unit uses, or its
// stored version, around the front end's own action.
namespace {

void noteUseClause(const char *first, const char *second, const char *third) {
    if (first) {
        // library.unit.item: a unit of the work library.
        if (isWorkLibraryName(first))
            noteUse(second);
    } else if (second && isWorkLibraryName(second)) {
        // work.unit
        noteUse(third);
    } else if (second && curScope) {
        // unit.item, with a unit of the work library made visible before;
        // a library's name is never noted.
        const SLList<Basic *> found = curScope->search(second, 1);
        if (!found.empty())
            noteUse(workUnitName(found.front()));
    }
}

void noteBlockSpecification(const char *name) {
    Basic *configuration = curScope;
    if (name && configuration && configuration->isRight(obj_configuration)) {
        Basic *entity = configuration->get_entity();
        Lib *lib = workLibrary();
        Design *architecture =
            entity && entity->get_name() && lib ? lib->search(entity->get_name(), name) : nullptr;
        if (architecture && architecture->load(0))
            noteUse((upcase(entity->get_name()) + "__" + name).c_str());
    }
}

void noteBoundEntity(Basic *entity) {
    if (entity)
        noteUse(workUnitName(entity));
}

// The stored version of an architecture, found before its new unit joins
// the work library; it becomes the unit's stored version once opened.
Design *storedArchitecture = nullptr;

void findStoredVersion(object_type kind, const char *name, const char *entity) {
    Lib *lib = workLibrary();
    if (kind == obj_arch_body)
        storedArchitecture = lib && name && entity ? lib->search(entity, name) : nullptr;
    else
        oldDesign = lib && name ? lib->search(name, "") : nullptr;
}

// After an architecture was opened: the entity's own uses of the work
// library, then the entity.
void noteArchitectureEntity(object_type kind) {
    if (kind != obj_arch_body)
        return;
    Basic *entityNode = curDesign && curDesign->get_top() ? curDesign->get_top()->get_entity()
                                                          : nullptr;
    if (entityNode) {
        if (Basic *entityContext = entityNode->get_context())
            for (Basic *use : entityContext->gen_uses())
                noteStoredUse(use);
        noteUse(workUnitName(entityNode));
    }
    oldDesign = storedArchitecture;
    storedArchitecture = nullptr;
}

}  // namespace

void installIncrementalActions() {
    upperCaseWords = 1;
    StdFile = kStandardSource;
    actionVariant.entityRenamed = resaveEntity;
    actionVariant.designFile = completeUnit;
    actionVariant.keepParseNodes = true;
    actionVariant.noConfigurationGroups = true;
    actionVariant.unitOpening = findStoredVersion;
    actionVariant.unitOpened = noteArchitectureEntity;
    actionVariant.useClauseNamed = noteUseClause;
    actionVariant.blockSpecified = noteBlockSpecification;
    actionVariant.entityBound = noteBoundEntity;
    resolverVariant.separateOverloadKinds = true;
    resolverVariant.examineFormalPrefix = true;
    resolverVariant.dummySubtypes = true;
    resolverVariant.nameResolved = noteReference;
}
