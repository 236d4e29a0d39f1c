// mordane's variant of the grammar actions: its own progress texts, the check
// and save of each finished unit into the work library, the re-save of an
// entity when one of its architectures starts, subprogram designators kept in
// their source letter case, and the instantiation and binding of an entity
// with a named architecture.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "action_support.h"
#include "cast_node.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "mordane.h"
#include "parse_state.h"
#include "scan_ahead.h"
#include "vif/writer.h"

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

// Units saved in this run and how many of them still hold their nodes. A
// long file of units would otherwise keep every unit for the whole run; a
// saved unit that nothing held links to any more is unloaded and read back
// from its file when a later unit names it.
struct SavedUnits {
    std::unordered_set<const Design *> ever;  // saved at least once in this run
    std::vector<Design *> held;               // of those, the ones kept in memory
    bool keepAll = false;                     // a unit failed: unload nothing more
    bool flushAtExit = false;                 // the exit handler is registered
    int sinceUnload = 0;                      // units saved since units were last unloaded
    // Scratch lists of an unload, kept with their storage from one to the
    // next; `spare` takes the storage of the held list a new one replaced.
    std::vector<Design *> candidates;
    std::vector<const Design *> roots;
    std::vector<char> kept;
    std::vector<Design *> spare;
};

// With the writer thread on, units are unloaded once per this many saved
// units: each time the failures the writer met so far are reported, which
// takes its lock, and a unit whose file is still queued stays until the next
// time.
constexpr int kUnloadEvery = 16;
// A writer this many files behind (a busy machine) would keep ever more units
// in memory: the unload then waits until it has written them all.
constexpr std::size_t kMostUnwrittenFiles = 4 * kUnloadEvery;

// An entity whose file is not written yet: its unit file names its latest
// architecture, which usually starts right after it, so the file is written
// once, when that architecture starts, instead of twice. `secondary` is the
// secondary name the file gets: the one it had when the entity ended, or the
// architecture's that started while the source file had no error.
struct PendingEntity {
    Design *unit;
    const char *secondary;
};

std::vector<PendingEntity> &pendingEntities() {
    static std::vector<PendingEntity> pending;
    return pending;
}

SavedUnits &savedUnits() {
    static SavedUnits units;
    return units;
}

// After `current` was saved: the units saved earlier that nothing still held
// links to are unloaded. The current unit and every unit read from a file
// that was not saved in this run are kept, and so is every saved unit one of
// them or another kept unit links to. A unit that failed or was abandoned
// stays in memory unsaved, holding nodes of any unit: once one did, nothing
// is unloaded any more. So a unit whose file the writer thread has not
// written yet is kept like a unit not saved in this run: its file may still
// fail. The unload does not wait for the writer.
void releaseSavedUnits(Design *current) {
    SavedUnits &saved = savedUnits();
    if (saved.keepAll)
        return;
    if (saved.ever.insert(current).second)
        saved.held.push_back(current);
    if (vif::writingInBackground()) {
        if (++saved.sinceUnload < kUnloadEvery)
            return;
        saved.sinceUnload = 0;
        // A unit whose file failed stays, and so does every unit after it.
        vif::settleWrites();
        if (vif::filesInFlight() > kMostUnwrittenFiles)
            vif::drainWrites();
        if (saved.keepAll)
            return;
    }
    std::vector<Design *> &candidates = saved.candidates;
    std::vector<const Design *> &roots = saved.roots;
    std::vector<Design *> &held = saved.spare;
    candidates.clear();
    roots.assign(1, current);
    held.assign(1, current);
    // A unit whose file is still queued is held, and is a root.
    const auto inFlight = [&](Design *unit) {
        if (!vif::fileInFlight(unit))
            return false;
        if (std::find(held.begin(), held.end(), unit) == held.end()) {
            held.push_back(unit);
            roots.push_back(unit);
        }
        return true;
    };
    for (Design *unit : saved.held)
        if (unit != current && unit->get_top() && !inFlight(unit))
            candidates.push_back(unit);
    for (Design *unit : Design::unitsReadFromFiles()) {
        if (unit == current || inFlight(unit))
            continue;
        if (!saved.ever.count(unit))
            roots.push_back(unit);
        else if (std::find(candidates.begin(), candidates.end(), unit) == candidates.end())
            candidates.push_back(unit);
    }
    std::vector<char> &kept = saved.kept;
    kept.assign(candidates.size(), 0);
    while (!roots.empty()) {
        const Design *root = roots.back();
        roots.pop_back();
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (!kept[i] && root->linksInto(*candidates[i])) {
                kept[i] = 1;
                roots.push_back(candidates[i]);
            }
    }
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (kept[i] || !candidates[i]->unload())
            held.push_back(candidates[i]);
    saved.held.swap(held);
}

void writePendingEntities();

// Writes the unit file of a deferred entity with the secondary name it is
// owed, keeping the one it has in memory; a failure reports the unit too.
bool writeEntity(const PendingEntity &entity) {
    Design *unit = entity.unit;
    const char *latest = unit->get_sname(0);
    unit->set_sname(entity.secondary);
    const bool written = unit->save(0) != nullptr;
    unit->set_sname(latest);
    if (!written)
        errCtl.error(st_syntactic, "design_file()", "fail to save (%s).", unitName(unit).c_str());
    else if (!savedUnits().keepAll && savedUnits().ever.insert(unit).second)
        savedUnits().held.push_back(unit);
    return written;
}

// At exit (also after a fatal error or too many errors), the deferred entities
// are written as they would have been at their end, and the writer thread
// finishes while the units it may report are still there. A failure reported
// now must not end the run a second time.
void writePendingAtExit() {
    vif::drainWritesAtExit();
    if (pendingEntities().empty())
        return;
    errCtl.count = 0;
    writePendingEntities();
    vif::drainWritesAtExit();
}

void writePendingEntities() {
    std::vector<PendingEntity> pending;
    pending.swap(pendingEntities());
    for (const PendingEntity &entity : pending)
        writeEntity(entity);
}

// Before the reporter ends the run (a fatal error, the twelfth error): the
// deferred entities are written and every queued file finishes, its failure
// reported, so each unit announced as saved is saved or named. When the
// report of a late failure ended the run, the file's summary line follows,
// as it follows a save that failed at once: that run goes on to the end of
// the file.
void finishSavesBeforeExit() {
    const bool lateFailure = vif::reportingLateFailure();
    writePendingEntities();
    vif::drainWrites();
    if (lateFailure)
        reportErrorsOfFileInAnalysis();
}

// Saves a finished unit; an entity's file waits for its architecture when an
// exit handler can still write it. Everything a save uses exists once one
// save was made, so the handler is registered after the first.
bool saveUnit(Design *unit) {
    SavedUnits &saved = savedUnits();
    if (unit->get_type() == obj_entity && saved.flushAtExit) {
        pendingEntities().push_back({unit, unit->get_sname(0)});
        return true;
    }
    if (!unit->save(0))
        return false;
    if (!saved.flushAtExit) {
        saved.flushAtExit = true;
        std::atexit(writePendingAtExit);
    }
    return true;
}

// "    Saving N objects in LIB library." on the progress stream. The line is
// put together here and written at once, as the formatted print of it
// would: the same bytes in one write, without parsing a format per unit. A
// library name too long for the line's buffer, or none, goes through the print.
void reportSaved(int objects, const char *library) {
    FILE *stream = errCtl.stream ? errCtl.stream : stderr;
    constexpr std::string_view kBefore = "    Saving ";
    constexpr std::string_view kMiddle = " objects in ";
    constexpr std::string_view kAfter = " library.\n";
    char line[256];
    constexpr std::size_t kFixed = kBefore.size() + 11 + kMiddle.size() + kAfter.size();
    if (!library || std::strlen(library) > sizeof line - kFixed) {
        std::fprintf(stream, "    Saving %d objects in %s library.\n", objects, library);
        return;
    }
    const std::size_t nameLength = std::strlen(library);
    char *at = std::copy(kBefore.begin(), kBefore.end(), line);
    at = std::to_chars(at, line + sizeof line, objects).ptr;
    at = std::copy(kMiddle.begin(), kMiddle.end(), at);
    at = std::copy(library, library + nameLength, at);
    at = std::copy(kAfter.begin(), kAfter.end(), at);
    std::fwrite(line, 1, static_cast<std::size_t>(at - line), stream);
}

// Checks the unit, then saves it only when its source file has no error so
// far (or checking is off) and its regions were all closed; true once saved.
bool checkAndSaveUnit(Design *unit, Basic *context) {
    unit->set_spath(errCtl.label);
    const int line = errCtl.line;
    const bool failed = semanticFlag && unit->check() != 0;
    errCtl.line = line;
    if (failed)
        return false;
    if (context == curRegion && saveUnit(unit)) {
        reportSaved(unit->get_count(), workLibName);
        return true;
    }
    errCtl.error(st_syntactic, "design_file()", "fail to save (%s).", unitName(unit).c_str());
    return false;
}

// After every design unit. Once a unit is left unsaved, or saved from a file
// with errors, units stay in memory for the rest of the run. A deferred entity
// has no file to be read back from: nothing is unloaded while one waits.
void checkAndSave(Basic *context) {
    Design *unit = curDesign;
    cnodHeap.clear();
    writePendingEntities();
    if (!unit)
        return;
    if (!checkAndSaveUnit(unit, context) || errCtl.count != 0)
        savedUnits().keepAll = true;
    else if (pendingEntities().empty())
        releaseSavedUnits(unit);
}

// The entity's unit file names its latest architecture: saved again as soon
// as an architecture of it starts, but only while the source file has no
// error, so that no file refers to a unit of it that failed. A deferred
// entity is written now, with the architecture's name when it may have it.
// A failing save has reported itself.
void resaveEntity(Design *entity) {
    if (!entity)
        return;
    auto &pending = pendingEntities();
    const auto waiting = std::find_if(pending.begin(), pending.end(),
                                      [entity](const PendingEntity &p) { return p.unit == entity; });
    if (waiting == pending.end()) {
        if (errCtl.count == 0) {
            vif::reportUnitOnLateFailure(false);
            entity->save(0);
            vif::reportUnitOnLateFailure(true);
        }
        return;
    }
    PendingEntity owed = *waiting;
    pending.erase(waiting);
    if (errCtl.count == 0)
        owed.secondary = entity->get_sname(0);
    writeEntity(owed);
}

// An entity named with one of its architectures stands for that architecture
// body when the entity's library holds it and it loads; else the entity stays.
Basic *namedArchitecture(Basic *n, const char *architecture) {
    if (!n || !architecture || !n->isRight(obj_entity))
        return n;
    Basic *library = n->get_scope();
    Lib *lib = library ? gLib().open(library->get_name()) : nullptr;
    Design *unit = lib ? lib->search(n->get_name(), architecture) : nullptr;
    if (unit && unit->load(0) && unit->get_top())
        return unit->get_top();
    return n;
}

// The entity whose ports and generics the map aspects are resolved against.
Basic *entityOf(Basic *n) {
    return n->isRight(obj_component) || n->isRight(obj_entity) ? n : n->get_entity();
}

// A component instantiation statement of a component, an entity (with an
// architecture) or a configuration; its map aspects follow with the statement
// as region. The parse nodes stay in the pool until the unit ends.
Basic *instantiate(object_type kind, char *label, castNode *unit, char *architecture) {
    Basic *n = unit ? unit->resolve_name(nullptr) : nullptr;
    n = namedArchitecture(n, architecture);
    delete[] architecture;
    if (!n || !n->isRight(kind)) {
        errCtl.error(st_syntactic, "component_instantiation()",
                     "Name must be an entity of specified class.");
        delete[] label;
        return push_region(nullptr, 0);
    }
    Basic *statement = curDesign->create_statement(errCtl.line, stmt_comp_inst, label, opt_invalid);
    if (!statement)
        return push_region(nullptr, 0);
    statement->set_component(n);
    if (curRegion)
        curRegion->add_conc_stmts(statement);
    curPrefix = entityOf(n);
    return push_region(statement, 0);
}

// The entity aspect of a binding indication: the bound unit becomes the
// region's entity aspect; a name that denotes nothing is reported too.
void bind(object_type kind, castNode *unit, char *architecture) {
    curPrefix = nullptr;
    if (kind == obj_invalid) {
        delete[] architecture;
        return;
    }
    Basic *n = unit ? unit->resolve_name(nullptr) : nullptr;
    if (n)
        n = namedArchitecture(n, architecture);
    delete[] architecture;
    if (!n || !n->isRight(kind)) {
        errCtl.error(st_syntactic, "entity_aspect()",
                     "Name is illegal for denoting a design entity.");
        return;
    }
    if (curRegion)
        curRegion->set_entity_aspect(n);
    curPrefix = entityOf(n);
}

// A save whose file the writer thread failed to write, reported late: the
// unit is named as its save would have named it, and from now on every unit
// stays in memory.
void lateSaveFailure(Design *unit, bool reportUnit) {
    if (reportUnit)
        errCtl.error(st_syntactic, "design_file()", "fail to save (%s).", unitName(unit).c_str());
    savedUnits().keepAll = true;
}

}  // namespace

void keepUnitsAfterErrors(int errors) {
    writePendingEntities();
    vif::drainWrites();
    if (errors > 0 || errCtl.count > 0)
        savedUnits().keepAll = true;
}

void installAnalyzerActions() {
    actionVariant.entityText = "... Entity declaration, %s\n";
    actionVariant.architectureText = "... Architecture body, %s\n";
    actionVariant.packageText = "... Package declaration, %s\n";
    actionVariant.packageBodyText = "... Package body, %s\n";
    actionVariant.configurationText = "... Configuration declaration, %s\n";
    actionVariant.entityRenamed = resaveEntity;
    actionVariant.designFile = checkAndSave;
    actionVariant.keepDesignatorCase = true;
    actionVariant.componentInstantiation = instantiate;
    actionVariant.entityAspect = bind;
    vif::onLateSaveFailure(lateSaveFailure);
    onReporterExit(finishSavesBeforeExit);
    // The tests compare with the synchronous saves every other program makes.
    vif::writeInBackground(!std::getenv("HOX_TEST_SYNCHRONOUS_SAVES"));
    // A long source file is scanned by a thread of its own, ahead of the parser.
    allowScanAhead(true);
}
