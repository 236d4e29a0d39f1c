// tessaly's record of owed re-analyses: a path set held for the run and
// written through a temporary file and a rename whenever it changes, so that
// a stop at any point leaves on disk every file still owed.
#include "owed.h"

#include <unistd.h>

#include <cstring>

#include "ir/fennick.h"
#include "ir/wendrel.h"

const char kOwedRecord[] = "owed.file";

PathSet owedFiles;
PathSet staleFiles;
PathSet failedFiles;

namespace {

bool loaded = false;
String owedDirectory;

RecordFailure cannotWrite() { return RecordFailure{String("cannot write to file ") + kOwedRecord + "\n"}; }

std::optional<RecordFailure> rewrite() {
    if (!loaded || write_record(owedDirectory + kOwedRecord, owedFiles))
        return std::nullopt;
    return cannotWrite();
}

}  // namespace

std::optional<RecordFailure> load_owed(const String &directory) {
    if (loaded)
        return std::nullopt;
    const RecordRead read = read_record(directory + kOwedRecord, kOwedRecord, false);
    if (read.damage)
        return read.damage;
    for (const String &path : read.names) {
        if (path.empty())
            return RecordFailure{String("damaged record file ") + kOwedRecord + "\n"};
        owedFiles.add(path);
        staleFiles.add(path);
    }
    owedDirectory = directory;
    loaded = true;
    return std::nullopt;
}

std::optional<RecordFailure> owe_dependants(Design *unit, Lib *library, const String &directory) {
    if (auto problem = load_owed(directory))
        return problem;
    const String depFile = design_name(unit) + ".dep";
    const RecordRead dep = read_record(directory + depFile, depFile, true);
    if (dep.damage)
        return dep.damage;
    // A unit that has records has a .dep: without it the dependants that
    // the save would strand cannot be known, so nothing is saved.
    if (!dep.present && access((directory + design_name(unit) + ".use").c_str(), F_OK) == 0)
        return RecordFailure{"cannot read dependency file " + depFile + "\n"};
    bool grew = false;
    for (const String &dependant : dep.names) {
        Design *user = library ? library->search(dependant.c_str(), "") : nullptr;
        const char *path = user ? user->get_spath() : nullptr;
        // A path that a record line cannot hold is never recorded.
        if (path && *path && !std::strchr(path, '\n'))
            grew = owedFiles.add(path) || grew;
    }
    return grew ? rewrite() : std::nullopt;
}

std::optional<RecordFailure> note_file_analysed(const String &path, bool clean) {
    if (!clean) {
        if (owedFiles.contains(path)) {
            failedFiles.add(path);
            staleFiles.add(path);
        }
        return std::nullopt;
    }
    failedFiles.del(path);
    staleFiles.del(path);
    return owedFiles.del(path) ? rewrite() : std::nullopt;
}

std::optional<RecordFailure> note_dependant_failed(const String &path) {
    failedFiles.add(path);
    staleFiles.add(path);
    return owedFiles.add(path) ? rewrite() : std::nullopt;
}

std::optional<RecordFailure> settle_owed() {
    std::vector<String> settled;
    for (const String &path : owedFiles)
        if (!staleFiles.contains(path))
            settled.push_back(path);
    if (settled.empty())
        return std::nullopt;
    for (const String &path : settled)
        owedFiles.del(path);
    return rewrite();
}

void forget_owed() {
    owedFiles.clear();
    staleFiles.clear();
    failedFiles.clear();
    owedDirectory.clear();
    loaded = false;
}
