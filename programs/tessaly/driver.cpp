// tessaly's per-file driver: the reporter's per-file state, the progress and
// summary texts, the stop at a source file that cannot be opened, and the end
// of each file's record keeping. The parse, with the abandon of a file, is the
// front end's.
#include <cstdio>

#include "action_support.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "program.h"
#include "tessaly.h"

namespace {

int notOpened(const char *name) {
    std::fprintf(stderr, "error: not opened file (%s)\n\n", name);
    return 0;
}

}  // namespace

int do_parsing(char **files, int count) {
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
    }
    return 1;
}
