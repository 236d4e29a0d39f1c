// The tessaly program's own state and entry points: the option flags, the
// installation of its variant of the grammar actions and name resolution,
// and the wrappers its grammar calls in place of some front-end actions.
#ifndef HOX_TESSALY_PROGRAM_H
#define HOX_TESSALY_PROGRAM_H

class Basic;
class Design;

// Option flags: semanticFlag 0 skips the check of each unit (-t);
// verboseFlag is cleared by -v and read by nothing.
extern int semanticFlag;
extern int verboseFlag;
// The program name as invoked, printed in the usage text.
extern const char *progname;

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
