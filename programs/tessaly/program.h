// The tessaly program's own state and entry points: the state of the record
// upkeep and of the re-analysis of dependants, the installation of its
// variant of the grammar actions and name resolution, and the wrappers its
// grammar calls in place of some front-end actions.
#ifndef HOX_TESSALY_PROGRAM_H
#define HOX_TESSALY_PROGRAM_H

#include "ir/sllist.h"
#include "ir/strings.h"
#include "names.h"
#include "program_state.h"

class Basic;
class Design;

// The option flags (semanticFlag, verboseFlag) and progname are declared in
// program_state.h.

// --- State of the record upkeep (smart.cpp), alive for the whole run. ---

// Design names of the work-library units that the unit being analysed uses,
// and the declarations its simple names resolved to (duplicates allowed);
// filled by the front end, emptied only by a committed record upkeep.
extern NameSet useSet;
extern SLList<Basic *> idSet;
// The stored version of the unit being analysed, or null for a new unit.
extern Design *oldDesign;
// One entry each per committed record upkeep: the stored version (or null for
// a new unit) and the new unit. A stored version whose full load failed
// (Design::load_failed()) has no content to compare with.
extern SLList<Design *> oldDesignList;
extern SLList<Design *> newDesignList;
// Design name of the unit whose records are being written.
extern String curDesignName;
// Directory of the work library of the last unit that got records, with "/".
extern String workLibPath;
// The run's analysed units (lower-case design names; upper case for a unit
// marked for re-elaboration) and their source paths (compared exactly).
extern NameSet analyzedDUNames;
extern PathSet analyzedFiles;
// 1 while record upkeep runs; 0 during the re-analysis of dependent files.
extern int incMode;
// Set by the comparison of a re-analysed unit; reset by update_analyzedDU_file.
extern int elabUpper;

// --- State of the re-analysis of dependants (dependents.cpp). ---

// Source paths queued for re-analysis, in the order queued.
extern PathSet analyzeFiles;

// The counted errors (syntax, semantic, relation) of every file of the run.
extern int runErrorCount;

// The source file that defines package STANDARD, compared with the name as
// given on the command line.
extern const char *const kStandardSource;

// Installs tessaly's scanner rule (identifiers in upper case), its unit
// completion (check, records, save), the re-save of an entity named by a new
// architecture, and its name resolution.
void installIncrementalActions();

// Ends the record keeping of one source file: what its units noted as used
// or referenced, and its stored version, never reach a unit of another file.
void endOfSourceFile();

// 1 when `name` denotes the work library: WORK, or the work library's own
// name given with -w.
int isWorkLibraryName(const char *name);
// The name under which the records note a use of `node`: the name of a
// primary unit (entity, package, configuration) stored in the work library;
// null for anything else.
const char *workUnitName(Basic *node);

#endif
