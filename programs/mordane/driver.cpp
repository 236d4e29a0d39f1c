// mordane's per-file driver: the reporter's per-file state, the progress and
// summary texts, and the stop at a source file that cannot be opened. The
// parse itself, with the abandon of a file, is the front end's.
#include <cstdio>

#include "action_support.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "mordane.h"

namespace {
// Counted errors (syntax, semantic, relation) of every file handled so far.
int errorsOfRun = 0;
}  // namespace

int runErrors() { return errorsOfRun; }

int do_parsing(char **files, int count) {
    for (int i = 0; i < count; ++i) {
        const char *name = files[i];
        errCtl.line = 1;
        errCtl.count = 0;
        errCtl.label = intern(name);
        if (!canOpenSource(name)) {
            std::fprintf(stderr, "Error: not opened file (%s)\n", name);
            return 0;
        }
        std::fprintf(stderr, "Analyze VHDL File (%s)\n", name);
        // The front end scans the file from its first character and catches
        // the abandon of the rest of it.
        if (analyzeFile(name) < 0) {
            std::fprintf(stderr, "Error: not opened file (%s)\n", name);
            return 0;
        }
        keepUnitsAfterErrors(errCtl.count);
        errorsOfRun += errCtl.count;
        std::fprintf(stderr, "File: %s, Errors: %d\n\n", name, errCtl.count);
    }
    return 1;
}
