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
// The source file being analysed, null between files.
const char *fileInAnalysis = nullptr;

void reportFileErrors(const char *name) {
    std::fprintf(stderr, "File: %s, Errors: %d\n\n", name, errCtl.count);
}
}  // namespace

int runErrors() { return errorsOfRun; }

void reportErrorsOfFileInAnalysis() {
    if (fileInAnalysis)
        reportFileErrors(fileInAnalysis);
}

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
        fileInAnalysis = name;
        if (analyzeFile(name) < 0) {
            fileInAnalysis = nullptr;
            std::fprintf(stderr, "Error: not opened file (%s)\n", name);
            return 0;
        }
        keepUnitsAfterErrors(errCtl.count);
        fileInAnalysis = nullptr;
        errorsOfRun += errCtl.count;
        reportFileErrors(name);
    }
    return 1;
}
