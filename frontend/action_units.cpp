// Actions that frame design units: the context clause (the new unit with its
// implicit library and use clauses), use clauses, kept comments, the opening
// and closing actions of the five library units, and unit completion.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "nodes/search.h"
#include "parse_state.h"

UnitHook unitCompleted = reportUnitCount;
ActionVariant actionVariant;

void reportUnitCount(Design *unit) {
    FILE *out = errCtl.stream ? errCtl.stream : stderr;
    std::fprintf(out, "\t\t==> `%d'", unit ? unit->get_count() : 0);
    std::fprintf(out, " objects are saved at ");
    std::fprintf(out, "`%s' library.\n", workLibName);
}

namespace {

FILE *messages() { return errCtl.stream ? errCtl.stream : stderr; }

// Depth of the region stack below the current unit's context: the entries
// above it are the unit's, and are freed when the unit ends.
int unitBase = 0;

// Starts a new design unit: its context with the implicit clauses.
Basic *startUnit() {
    const int line = errCtl.line;
    curDesign = new Design;
    curDesign->set_spec(specFlag);
    useClauseOverloads = specFlag ? 1 : 0;
    // Evaluation while the unit is built follows its language level, as the
    // check of the unit does.
    errCtl.spec = specFlag;
    forgetVisibilityCache();
    Basic *context = curDesign->create_context(line);
    unitBase = regionStack.depth();
    push_region(context, 1);
    gLib libs;
    if (!libs.open(workLibName))
        std::exit(1);
    workLib = curDesign->create_library(sameName(workLibName, "WORK") ? -line : line, workLibName);
    if (context && workLib)
        context->add_libraries(workLib);
    if (!sameName(workLibName, "STD")) {
        if (Basic *std = curDesign->create_library(-line, "STD"))
            if (context)
                context->add_libraries(std);
    }
    if (isStandardSource())
        return context;
    SLList<char *> names;
    names.append(const_cast<char *>("STD"));
    names.append(const_cast<char *>("STANDARD"));
    names.append(nullptr);
    errCtl.line = -errCtl.line;
    Basic *use = buildUseClause(&names);
    errCtl.line = -errCtl.line;
    if (use && context)
        context->add_uses(use);
    return context;
}

// The library a secondary unit names, and its primary unit loaded: abandons
// the file when either cannot be had.
Design *findPrimary(const char *where, const char *library, const char *primary, const char *what) {
    if (!library)
        library = workLib ? workLib->get_name() : workLibName;
    SLList<Basic *> found = curScope ? curScope->search(library, 1) : SLList<Basic *>();
    if (found.empty() || !found.front()->isRight(obj_library)) {
        errCtl.error(st_syntactic, where, "Design library `%s' is illegal.", library);
        throw AbandonFile();
    }
    Lib *lib = gLib().open(found.front()->get_name());
    Design *unit = lib ? lib->search(primary, "") : nullptr;
    if (!unit) {
        if (std::strcmp(what, "entity") == 0)
            errCtl.error(st_syntactic, where,
                         "Intermediate file corresponding to an entity `%s' is not in the library `%s'.",
                         primary, library);
        else
            errCtl.error(st_syntactic, where,
                         "Intermediate file corresponding to a package `%s' is not in the library `%s'.",
                         primary, library);
        throw AbandonFile();
    }
    if (!unit->load(0) || !unit->get_top())
        throw AbandonFile();
    return unit;
}

// Links, registers and opens the unit's top node.
Basic *openUnit(Basic *top) {
    if (!top)
        return push_region(curRegion, 0);  // the closing action pops it
    top->set_scope(workLib);
    Lib *lib = gLib().open(workLib ? workLib->get_name() : workLibName);
    if (lib)
        lib->add_designs(curDesign);
    forgetVisibilityCache();
    return push_region(top, 1);
}

// The program's hook after an opening action; answers the opened region.
Basic *unitOpened(object_type kind, Basic *region) {
    if (actionVariant.unitOpened)
        actionVariant.unitOpened(kind);
    return region;
}

// The end name check and the closing of a unit's region.
void closeUnit(const char *where, const char *message, char *endName, bool attributes,
               bool configurations, bool disconnections) {
    Basic *region = curRegion;
    if (endName && region && region->get_name() && !sameName(endName, region->get_name()))
        errCtl.error(st_syntactic, where, message, endName);
    delete[] endName;
    resolve_deferred_specifications(attributes, configurations, disconnections);
    pop_region(0);
}

// The primary unit an architecture or configuration names; one that is not an
// entity is reported, and the caller links no entity.
Design *entityOf(const char *where, char *library, char *entity, bool &isEntity) {
    Design *primary = findPrimary(where, library, entity, "entity");
    isEntity = primary->get_top()->isRight(obj_entity);
    if (!isEntity)
        errCtl.error(st_syntactic, where, "Design unit `%s' is not an entity.", entity);
    return primary;
}

// A unit's name names its unit file, so an extended identifier (which may
// hold any graphic character) never names one: it is refused, and with it
// the rest of the file, as for a unit whose primary unit cannot be had.
void refuseExtendedUnitName(const char *where, char *name) {
    if (!name || !isExtendedName(name))
        return;
    errCtl.error(st_syntactic, where, "The extended identifier `%s' cannot name a design unit.", name);
    delete[] name;
    throw AbandonFile();
}

}  // namespace

Basic *context_clause(SLList<char *> *names) {
    if (!names || names->empty()) {
        delete names;
        return startUnit();
    }
    // Library clause: one anchor per name, popped in reverse order of the names.
    for (char *name : *names) {
        const int line = popAnchor();
        SLList<Basic *> found = curScope ? curScope->search(name, 1) : SLList<Basic *>();
        if (found.empty() && curDesign && curRegion) {
            if (Basic *clause = curDesign->create_library(line, name)) {
                curRegion->add_libraries(clause);
                continue;
            }
        }
        delete[] name;
    }
    delete names;
    return curRegion;
}

Basic *use_clause_name(char *first, char *second, char *third) {
    if (actionVariant.useClauseNamed)
        actionVariant.useClauseNamed(first, second, third);
    SLList<char *> names;
    if (first)
        names.append(first);
    names.append(second);
    names.append(third);
    Basic *use = buildUseClause(&names);
    if (use && curRegion)
        curRegion->add_uses(use);
    return use;
}

void comment(char *text) {
    if (!text || strncasecmp(text, "--HOX", 5) != 0 || !curDesign) {
        delete[] text;
        return;
    }
    // With no open region (after an abandoned file, or inside a construct
    // that failed) there is nowhere to keep it: it is dropped.
    if (!curRegion) {
        delete[] text;
        return;
    }
    Basic *node = curDesign->create_comment(errCtl.line, text);
    if (!node)
        return;
    if (!curRegion->hasComments()) {
        errCtl.error(st_syntactic, "comment()", "Current region cannot have any comments.");
        return;
    }
    curRegion->add_comments(node);
}

void design_file(Basic *context) {
    if (actionVariant.designFile) {
        actionVariant.designFile(context);
    } else {
        if (curDesign) {
            curDesign->set_spath(errCtl.label);
            if (unitCompleted)
                unitCompleted(curDesign);
        }
        cnodHeap.clear();
    }
    // The unit's context region, and any region it left open, end with it.
    cut_regions(unitBase);
}

Basic *entity_declaration(Basic *context, char *name) {
    refuseExtendedUnitName("entity_declaration()", name);
    if (actionVariant.unitOpening)
        actionVariant.unitOpening(obj_entity, name, nullptr);
    std::fprintf(messages(), actionVariant.entityText, name);
    Basic *top = curDesign->create_entity(errCtl.line, name);
    if (top)
        top->set_context(context);
    return unitOpened(obj_entity, openUnit(top));
}

Basic *architecture_body(Basic *context, char *name, char *library, char *entity) {
    refuseExtendedUnitName("architecture_body()", name);
    if (actionVariant.unitOpening)
        actionVariant.unitOpening(obj_arch_body, name, entity);
    std::fprintf(messages(), actionVariant.architectureText, name);
    Basic *top = curDesign->create_arch_body(errCtl.line, name);
    if (top)
        top->set_context(context);
    bool isEntity = false;
    Design *primary = entityOf("architecture_body()", library, entity, isEntity);
    if (top) {
        Basic *entityNode = primary->get_top();
        if (isEntity)
            top->set_entity(entityNode);
        exportLibrary(context, entityNode);
        exportUseClause(context, entityNode);
        curDesign->set_pname(entityNode->get_name());
        if (isEntity) {
            primary->set_sname(name);
            if (actionVariant.entityRenamed)
                actionVariant.entityRenamed(primary);
        }
    }
    return unitOpened(obj_arch_body, openUnit(top));
}

Basic *package_declaration(Basic *context, char *name) {
    refuseExtendedUnitName("package_declaration()", name);
    if (actionVariant.unitOpening)
        actionVariant.unitOpening(obj_package, name, nullptr);
    std::fprintf(messages(), actionVariant.packageText, name);
    Basic *top = curDesign->create_package(errCtl.line, name);
    if (top)
        top->set_context(context);
    return unitOpened(obj_package, openUnit(top));
}

Basic *package_body(Basic *context, char *name) {
    refuseExtendedUnitName("package_body()", name);
    std::fprintf(messages(), actionVariant.packageBodyText, name);
    Basic *top = curDesign->create_pack_body(errCtl.line, name);
    if (top)
        top->set_context(context);
    Basic *primary = findPrimary("package_body()", nullptr, name, "package")->get_top();
    if (top && primary->isRight(obj_package)) {
        top->set_package(primary);
        exportLibrary(context, primary);
        exportUseClause(context, primary);
    } else if (top) {
        errCtl.error(st_syntactic, "package_body()", "Design unit `%s' is not a package.", name);
    }
    return openUnit(top);
}

Basic *configuration_declaration(Basic *context, char *name, char *library, char *entity) {
    refuseExtendedUnitName("configuration_declaration()", name);
    std::fprintf(messages(), actionVariant.configurationText, name);
    Basic *top = curDesign->create_configuration(errCtl.line, name);
    if (top)
        top->set_context(context);
    bool isEntity = false;
    Design *primary = entityOf("configuration_declaration()", library, entity, isEntity);
    if (top) {
        Basic *entityNode = primary->get_top();
        if (isEntity)
            top->set_entity(entityNode);
        exportLibrary(context, entityNode);
        exportUseClause(context, entityNode);
        curDesign->set_sname(entityNode->get_name());
    }
    return openUnit(top);
}

void entity_declaration_suffix(char *endName) {
    closeUnit("entity_declaration_suffix()",
              "The name `%s' appeared at the end of entity declaration should repeat the entity name.",
              endName, true, false, true);
}

void architecture_body_suffix(char *endName) {
    closeUnit("architecture_body_suffix()",
              "The name `%s' appeared at the end of architecture bodyshould repeat the architecture "
              "name.",
              endName, true, true, true);
}

void package_declaration_suffix(char *endName) {
    declare_file_operations93();
    closeUnit("package_declaration_suffix()",
              "The name `%s' appeared at the end of package declaration should repeat the package "
              "name.",
              endName, true, false, true);
}

void package_body_suffix(char *endName) {
    closeUnit("package_body_suffix()",
              "The name `%s' appeared at the end of package body should appear the package name.",
              endName, false, false, false);
}

void configuration_declaration_suffix(char *endName) {
    closeUnit("configuration_declaration_suffix()",
              "The name `%s' appeared at the end of configuration declaration should repeat the "
              "configuration name.",
              endName, false, false, false);
}
