// tessaly's end-of-run step: each unit of the run that replaced a stored
// version is compared with it, the source files of its dependants that
// reference changed declarations are queued and analysed once more, and
// "analyzed.file" is rewritten.
#ifndef HOX_TESSALY_DEPENDENTS_H
#define HOX_TESSALY_DEPENDENTS_H

#include <optional>
#include <vector>

#include "ir/strings.h"
#include "names.h"
#include "program.h"

class Design;
class Lib;

// Why the step stops: the message printed on standard error and the exit
// status (2 for records and files, 3 for added or deleted names that a
// dependant references, or a node kind the comparison has no rule for).
struct StepFailure {
    String message;
    int status = 2;
};

// One pair of stored and new version (the stored one loaded in full when it
// could be): compares them, marks an entity whose interface changed for
// re-elaboration, and queues the dependants' files. A stored version that
// cannot be compared, or whose node table the new version moved, has every
// dependant queued, since their unit files link into it by node id.
std::optional<StepFailure> inc_analysis(Design *stored, Design *current);

// Checks the dependants recorded in the .dep record of `curDesignName`:
// when `compared`, a dependant whose .ref names an added or a deleted name
// stops the step, and one that names a changed name has its source file
// queued; with `everyDependant` every dependant's file is queued. Files
// saved in this run, and the file of the unit built last, are not queued;
// a dependant that the work library no longer holds is skipped.
std::optional<StepFailure> determine_analyze_files(const NameSet &added, const NameSet &deleted,
                                                   const NameSet &changed, bool compared,
                                                   bool everyDependant);

// The queued files ordered so that a file comes after the files whose units
// its units use (their .use records); otherwise in the order queued.
std::vector<String> dependency_order(const PathSet &files, Lib *library);

// The whole step without ending the process: compares every pair, then
// analyses the queued files in batches (a re-analysed unit whose node table
// moved queues its own dependants; every file runs at most once).
std::optional<StepFailure> run_dep_files();

#endif
