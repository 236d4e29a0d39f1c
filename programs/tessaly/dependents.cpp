// tessaly's end-of-run step: the comparison of every re-analysed unit with
// its stored version, the queueing of its dependants' source files from the
// .dep and .ref records (and of every file still owed a re-analysis), their
// single re-analysis in dependency order, the settling of the record of owed
// re-analyses, and the rewrite of "analyzed.file" (also before the step
// stops the run).
#include "dependents.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <queue>
#include <unordered_map>

#include "compare.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"
#include "owed.h"
#include "parse_state.h"
#include "smart.h"
#include "tessaly.h"

PathSet analyzeFiles;

namespace {

StepFailure failure(const String &message, int status) { return StepFailure{message, status}; }

Lib *workLibrary() { return workLibName ? gLib().open(workLibName) : nullptr; }

// The records lie in the work library's directory, also when no unit of
// the run got records (only a package body was analysed, say).
void settleWorkLibPath() {
    if (!workLibPath.empty())
        return;
    if (Lib *library = workLibrary())
        if (library->get_path())
            workLibPath = String(library->get_path()) + "/";
}

NameSet setOf(const std::vector<String> &names) {
    NameSet set;
    for (const String &name : names)
        set.add(name);
    return set;
}

// "<what> symbols A B  are referenced in D\n" when D's references meet the names.
std::optional<StepFailure> referenced(const char *what, const NameSet &names, const NameSet &refs,
                                      const String &dependant) {
    if (names.empty())
        return std::nullopt;
    NameSet common;
    union_set(common, names, refs);
    if (common.empty())
        return std::nullopt;
    String message = String(what) + " symbols ";
    for (const String &name : common)
        message += name + " ";
    message += " are referenced in " + dependant + "\n";
    return failure(message, 3);
}

// Queues a dependant's source file, except files of the step's earlier
// batches, files whose analysis failed in this run (they stay owed for the
// next run) and, unless the file is still owed a re-analysis (a unit it
// uses was saved after it ran), the file of the unit built last and files
// that ran in this run already.
void queue(const char *path, const PathSet &excluded) {
    if (!path || !*path || excluded.contains(path) || failedFiles.contains(path))
        return;
    if (!owedFiles.contains(path)) {
        const char *last = curDesign ? curDesign->get_spath() : nullptr;
        if (last && String(last) == path)
            return;
        if (analyzedFiles.contains(path))
            return;
    }
    analyzeFiles.add(path);
}

const PathSet noFiles;

// Loads a unit in full without a word on standard error and without
// touching the reporter's state: a stored unit that no longer loads is
// only left marked as failed (Design::load_failed), not reported.
void loadQuietly(Design *unit) {
    std::FILE *sink = std::fopen("/dev/null", "w");
    if (!sink)
        return;
    std::FILE *stream = errCtl.stream;
    const int count = errCtl.count, line = errCtl.line;
    const char *label = errCtl.label;
    errCtl.stream = sink;
    errCtl.count = 0;
    unit->load(0);
    errCtl.stream = stream;
    errCtl.count = count;
    errCtl.line = line;
    errCtl.label = label;
    std::fclose(sink);
}

}  // namespace

std::optional<StepFailure> determine_analyze_files(const NameSet &added, const NameSet &deleted,
                                                   const NameSet &changed, bool compared,
                                                   bool everyDependant) {
    const String depFile = curDesignName + ".dep";
    const RecordRead dep = read_record(workLibPath + depFile, depFile, true);
    if (!dep.present)
        return failure("cannot read dependency file " + depFile + "\n", 2);
    if (dep.damage)
        return failure(dep.damage->message, 2);
    Lib *library = workLibrary();
    for (const String &dependant : setOf(dep.names)) {
        // A dependant's key is its design name: "E__A" finds architecture A of E.
        Design *unit = library ? library->search(dependant.c_str(), "") : nullptr;
        if (!unit)
            continue;
        // A stale dependant was not analysed against the stored version:
        // what the comparison found says nothing about it, and it is owed.
        const bool stale = unit->get_spath() && staleFiles.contains(unit->get_spath());
        bool wanted = everyDependant || stale;
        if (compared && !stale) {
            const String refFile = dependant + ".ref";
            const RecordRead ref = read_record(workLibPath + refFile, refFile, false);
            if (!ref.present)
                return failure("cannot read reference file " + refFile + "\n", 2);
            if (ref.damage)
                return failure(ref.damage->message, 2);
            const NameSet refs = setOf(ref.names);
            if (auto stop = referenced("added", added, refs, dependant))
                return stop;
            if (auto stop = referenced("deleted", deleted, refs, dependant))
                return stop;
            if (!wanted && !changed.empty()) {
                NameSet common;
                union_set(common, changed, refs);
                wanted = !common.empty();
            }
        }
        if (wanted)
            queue(unit->get_spath(), noFiles);
    }
    return std::nullopt;
}

std::optional<StepFailure> inc_analysis(Design *stored, Design *current) {
    curDesignName = design_name(current);
    if (!comparable(stored)) {
        elabUpper = 0;
        return determine_analyze_files(NameSet(), NameSet(), NameSet(), false, true);
    }
    NameSet added, deleted, changed;
    if (auto problem = make_change_set(added, deleted, changed, stored->get_top(), current->get_top()))
        return failure(problem->message, 3);
    // The mark goes in first, so that it survives a stop of the step.
    if (elabUpper == 1 && current->get_type() != obj_package) {
        const String marked = upcase(curDesignName);
        analyzedDUNames.del(marked);
        analyzedDUNames.add(marked);
    }
    elabUpper = 0;
    return determine_analyze_files(added, deleted, changed, true,
                                   node_table_moved(stored, current));
}

std::vector<String> dependency_order(const PathSet &files, Lib *library) {
    std::vector<String> paths(files.begin(), files.end());
    std::unordered_map<String, std::size_t> position;
    for (std::size_t i = 0; i < paths.size(); ++i)
        position.emplace(paths[i], i);
    auto fileOf = [&](Design *unit) -> long {
        const char *path = unit ? unit->get_spath() : nullptr;
        auto found = path ? position.find(path) : position.end();
        return found == position.end() ? -1 : static_cast<long>(found->second);
    };

    // Edges from a file to the files whose units use one of its units.
    std::vector<std::vector<std::size_t>> users(paths.size());
    std::vector<int> waiting(paths.size(), 0);
    if (library) {
        for (Design *unit : library->gen_designs()) {
            const long at = fileOf(unit);
            if (at < 0 || unit->get_type() == obj_pack_body)
                continue;
            const String useFile = design_name(unit) + ".use";
            const RecordRead use = read_record(workLibPath + useFile, useFile, true);
            for (const String &name : use.names) {
                const long from = fileOf(library->search(name.c_str(), ""));
                if (from < 0 || from == at)
                    continue;
                users[from].push_back(static_cast<std::size_t>(at));
                ++waiting[at];
            }
        }
    }
    // Ready files in the order queued; a cycle is broken at its earliest file.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<std::size_t>> ready;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (waiting[i] == 0)
            ready.push(i);
    std::vector<bool> done(paths.size(), false);
    std::vector<String> order;
    std::size_t next = 0;
    while (order.size() < paths.size()) {
        if (ready.empty()) {
            while (done[next])
                ++next;
            ready.push(next);
            waiting[next] = 0;
        }
        const std::size_t at = ready.top();
        ready.pop();
        if (done[at])
            continue;
        done[at] = true;
        order.push_back(paths[at]);
        for (std::size_t user : users[at])
            if (!done[user] && --waiting[user] == 0)
                ready.push(user);
    }
    return order;
}

namespace {

// A unit of a batch file as it was stored before the batch ran.
struct StoredUnit {
    Design *unit;
    String primary, secondary;
};

// Dependants of a re-analysed unit whose node table moved: their unit
// files no longer load, so their files are queued too. A unit without a
// .dep record has no recorded dependants.
void queueStranded(const std::vector<StoredUnit> &before, Lib *library, const PathSet &ran) {
    for (const StoredUnit &stored : before) {
        Design *now = library->search(stored.primary.c_str(), stored.secondary.c_str());
        if (!now || now == stored.unit)
            continue;
        if (comparable(stored.unit) && !node_table_moved(stored.unit, now))
            continue;
        const String depFile = design_name(now) + ".dep";
        const RecordRead dep = read_record(workLibPath + depFile, depFile, true);
        for (const String &dependant : dep.names)
            if (Design *unit = library->search(dependant.c_str(), ""))
                queue(unit->get_spath(), ran);
    }
}

}  // namespace

std::optional<StepFailure> run_dep_files() {
    settleWorkLibPath();
    auto stored = oldDesignList.begin();
    for (Design *current : newDesignList) {
        Design *previous = nullptr;
        if (stored != oldDesignList.end()) {
            previous = *stored;
            ++stored;
        }
        if (!previous)
            continue;
        if (auto stop = inc_analysis(previous, current))
            return stop;
    }

    PathSet ran;  // every file queued so far: none runs twice
    Lib *library = workLibrary();
    while (!analyzeFiles.empty()) {
        std::vector<String> batch = dependency_order(analyzeFiles, library);
        analyzeFiles.clear();
        for (const String &path : batch)
            ran.add(path);

        // The stored units of the batch, read in full before their files
        // are overwritten, to learn afterwards whose node table moved.
        std::vector<StoredUnit> before;
        if (library) {
            const PathSet inBatch = [&] {
                PathSet set;
                for (const String &path : batch)
                    set.add(path);
                return set;
            }();
            for (Design *unit : library->gen_designs()) {
                const char *path = unit->get_spath();
                if (!path || !inBatch.contains(path) || unit->get_type() == obj_pack_body)
                    continue;
                loadQuietly(unit);
                before.push_back({unit, unit->get_pname() ? unit->get_pname() : "",
                                  unit->get_sname(1) ? unit->get_sname(1) : ""});
            }
        }

        // One file at a time: a file that cannot be opened or has errors is
        // noted and the others still run.
        incMode = 0;
        for (String &path : batch) {
            char *file = &path[0];
            const bool clean = do_parsing(&file, 1) && errCtl.count == 0;
            auto problem = clean ? note_file_analysed(path, true) : note_dependant_failed(path);
            if (problem)
                return failure(problem->message, 2);
        }
        if (library)
            queueStranded(before, library, ran);
    }

    // What was not needed is struck off; failed files stay owed and are named.
    if (auto problem = settle_owed())
        return failure(problem->message, 2);
    if (failedFiles.empty())
        return std::nullopt;
    String message;
    for (const String &path : failedFiles)
        message += "failed to analyze dependent files (" + path + ")\n";
    return failure(message, 2);
}

void analyze_dep_files() {
    if (auto stop = run_dep_files()) {
        std::fputs(stop->message.c_str(), stderr);
        // Units saved and marked in this run stay listed.
        if (auto problem = merge_analyzed_file())
            std::fputs(problem->message.c_str(), stderr);
        std::fflush(stderr);
        std::exit(stop->status);
    }
    update_analyzedDU_file();
}
