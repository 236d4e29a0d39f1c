// The command-line skeleton shared by the unit tools: options, banner, usage
// text, lookup and full load of one unit of the work library, and the
// output file. Each tool supplies its texts and its operation.
#ifndef HOX_UNIT_TOOL_H
#define HOX_UNIT_TOOL_H

#include "ir/globals.h"
#include "program_state.h"

class Design;

namespace unittool {

struct Texts {
    const char *banner;      // format with the version and the notice
    const char *outputHelp;  // the -o line of the usage text
    const char *header;      // per-unit header, with the unit's display name
    const char *closing;     // after the run with -o, with the file name
    // Whether the header names the unit as typed on the command line (else
    // by the names stored in the unit).
    bool headerAsTyped;
};

// The tool's operation on the loaded unit.
using Operation = void (*)(Design &unit);

// The settings of a unit tool set by its options are the shared workLibName
// (-w, ir/globals.h) and outFile (-o, null for standard output,
// program_state.h).

// Outcome of the per-unit step.
enum Step : int {
    step_not_found = 0,  // unit not found, or the run could not start: usage follows
    step_done = 1,       // unit found and its operation run
    step_failed = 2,     // unit found but not run (it could not be read), or output lost
};

// The per-unit step: names[0] is the primary name, names[1] (count > 1) the
// secondary name.
int runStep(const Texts &texts, Operation operation, char **names, int count);

// The whole program: exit status 0 after a completed run, 1 otherwise.
int runMain(const Texts &texts, Operation operation, int argc, char **argv);

}  // namespace unittool

#endif
