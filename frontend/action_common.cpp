// Small services of the grammar actions: line anchors, name comparison, and
// the per-file driver that runs the parser and recovers from the abandon of
// a file.
#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <memory>

#include "action_support.h"
#include "cast_node.h"
#include "ir/strings.h"
#include "lexVHDL.h"
#include "parse_state.h"
#include "scan_ahead.h"

int popAnchor() {
    if (anchLines.empty()) {
        errCtl.error(st_error, "popAnchor()", "The line anchor stack is empty.");
        return errCtl.line;
    }
    return anchLines.pop();
}

int sameName(const char *a, const char *b) { return a && b && iequal(a, b) ? 1 : 0; }

void upperCase(char *text) {
    if (text && isExtendedName(text))
        return;  // its letter case matters
    for (char *c = text; c && *c; ++c)
        *c = asciiUpper(*c);
}

bool canOpenSource(const char *path) {
    struct stat info;
    if (stat(path, &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    FILE *in = std::fopen(path, "r");
    if (!in)
        return false;
    std::fclose(in);
    return true;
}

int analyzeFile(const char *path) {
    FILE *in = std::fopen(path, "r");
    if (!in)
        return -1;
    // The scanner asks for 8 KB at a time; a larger stream buffer serves
    // those from memory with one read of the file per 64 KB. A terminal
    // still gives a line per read. The buffer outlives the stream.
    constexpr std::size_t kSourceBuffer = 64 * 1024;
    const std::unique_ptr<char[]> buffer(new char[kSourceBuffer]);
    std::setvbuf(in, buffer.get(), _IOFBF, kSourceBuffer);
    errCtl.label = intern(path);
    errCtl.line = 1;
    errCtl.count = 0;
    yyrestart(in);
    {
        // A scanner thread may read the file: it ends before the file is closed.
        const ScanAhead ahead(in);
        const int base = regionStack.depth();
        try {
            // A parse given up after a syntax error leaves the regions of the
            // unit it was in.
            if (yyparse() != 0)
                cut_regions(base);
        } catch (const AbandonFile &) {
            // The half-built unit stays unregistered; the next file starts from
            // an empty region stack, no line anchors and an empty pool.
            while (!regionStack.empty())
                delete regionStack.pop();
            curRegion = curScope = curPrefix = nullptr;
            curTarget = nullptr;
            while (!anchLines.empty())
                anchLines.pop();
            cnodHeap.clear();
        }
    }
    std::fclose(in);
    return errCtl.count;
}
