// The analyzer's entry points: the per-file driver and the installation of
// its variant of the grammar actions. Its option flags (semanticFlag,
// verboseFlag) and progname are declared in program_state.h.
#ifndef HOX_MORDANE_H
#define HOX_MORDANE_H

#include "program_state.h"

// Analyses the `count` source files in order; 1 when every file was opened,
// 0 at the first that cannot be (the files after it are not touched).
int do_parsing(char **files, int count);

// The counted errors reported in all files analysed so far in this run; the
// run ends with status 1 when there were any.
int runErrors();

// Prints the summary line of the source file under analysis, as at its
// end, when the run ends inside it; nothing between files.
void reportErrorsOfFileInAnalysis();

// Installs mordane's progress texts, unit completion (check and save), the
// re-save of an entity named by a new architecture and the designators kept
// as written.
void installAnalyzerActions();

// Called after each file with its error count: writes the entities whose
// files still wait for an architecture; a file with errors may have left a
// unit in memory unsaved, so units saved later are no longer unloaded.
void keepUnitsAfterErrors(int errors);

#endif
