// tessaly's per-file driver: the reporter's per-file state, the progress and
// summary texts, the stop at a source file that cannot be opened, the end
// of each file's record keeping, the run's count of errors, and the strike-off
// of a cleanly analysed file from the record of owed re-analyses. The parse,
// with the abandon of a file, is the front end's.
#include <cstdio>
#include <cstdlib>

#include "action_support.h"
#include "ir/globals.h"
#include "scan_ahead.h"
#include "ir/strings.h"
#include "owed.h"
#include "program.h"
#include "tessaly.h"

int runErrorCount = 0;

namespace {

// What the file's analysis means for the record of owed re-analyses; a
// record that cannot be written ends the run.
void noteFile(const char *name, bool clean) {
    if (auto problem = note_file_analysed(name, clean)) {
        std::fputs(problem->message.c_str(), stderr);
        std::exit(2);
    }
}

int notOpened(const char *name) {
    std::fprintf(stderr, "error: not opened file (%s)\n\n", name);
    noteFile(name, false);
    return 0;
}

}  // namespace

int do_parsing(char **files, int count) {
    // A long source file is scanned by a thread of its own, ahead of the parser.
    allowScanAhead(true);
    for (int i = 0; i < count; ++i) {
        const char *name = files[i];
        errCtl.line = 1;
        errCtl.count = 0;
        errCtl.label = intern(name);
        if (!canOpenSource(name))
            return notOpened(name);
        std::fprintf(stderr, "Analyze VHDL file (%s)\n", name);
        // The front end scans the file from its first character and catches
        // the abandon of the rest of it.
        const int opened = analyzeFile(name);
        endOfSourceFile();
        if (opened < 0)
            return notOpened(name);
        std::fprintf(stderr, "\n%s: errors: %d\n\n", name, errCtl.count);
        runErrorCount += errCtl.count;
        noteFile(name, errCtl.count == 0);
    }
    return 1;
}
