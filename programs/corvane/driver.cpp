// corvane's per-file driver: the output name of each source file, standard
// output reopened on it only once the source is known to open, the per-file
// messages, and the hook through which each finished unit reaches the
// Verilog writer.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "action_support.h"
#include "corvane.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "scan_ahead.h"
#include "verilog/verilog.h"

namespace {

// The files named as sources in this run, by device and inode: an output
// file that is one of them (by any spelling or link) would destroy the text
// of a file being translated.
using FileIds = std::set<std::pair<dev_t, ino_t>>;

FileIds sourceIds(char **files, int count) {
    FileIds ids;
    struct stat info;
    for (int i = 0; i < count; ++i)
        if (stat(files[i], &info) == 0)
            ids.insert({info.st_dev, info.st_ino});
    return ids;
}

bool isSource(const char *output, const FileIds &sources) {
    struct stat info;
    return stat(output, &info) == 0 && sources.count({info.st_dev, info.st_ino}) > 0;
}

// Points standard output at `output`, truncated, after flushing what the
// previous file wrote. A file that cannot be created leaves standard output
// as it was: the probe opens it without truncating first, so freopen, which
// closes standard output when it fails, is only tried on a file that opens.
bool redirectOutput(const char *output, const FileIds &sources) {
    std::fflush(stdout);
    if (isSource(output, sources)) {
        std::fprintf(stderr, "error: output file (%s) is a source file\n\n", output);
        return false;
    }
    FILE *probe = std::fopen(output, "a");
    if (!probe) {
        std::fprintf(stderr, "error: not created file (%s)\n\n", output);
        return false;
    }
    std::fclose(probe);
    if (!std::freopen(output, "w", stdout)) {
        // Standard output is closed now and must not be written again.
        std::fprintf(stderr, "error: not created file (%s)\n\n", output);
        std::fflush(stderr);
        std::_Exit(1);
    }
    return true;
}

// design_file's work in the translator: the node count, then the unit's
// Verilog text on standard output. The writer points the reporter's line at
// each construct it converts; the scanner counts on from that same variable,
// so the line of the unit's end is put back for the rest of the file.
void translateUnit(Design *unit) {
    reportUnitCount(unit);
    const int line = errCtl.line;
    tarbo_design_unit(unit);
    errCtl.line = line;
}

}  // namespace

std::string veriName(const std::string &source) {
    const std::size_t slash = source.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = source.find('.', base);
    return source.substr(0, dot == std::string::npos ? source.size() : dot) + ".veri";
}

void installTranslatorActions() { unitCompleted = translateUnit; }

int do_parsing(char **files, int count) {
    // A long source file is scanned by a thread of its own, ahead of the parser.
    allowScanAhead(true);
    int ok = 1;
    const FileIds sources = sourceIds(files, count);
    for (int i = 0; i < count; ++i) {
        const char *source = files[i];
        const std::string output = outFile ? outFile : veriName(source);
        // The source first: a missing source must not empty its output.
        if (!canOpenSource(source)) {
            std::fprintf(stderr, "error: not opened file (%s)\n\n", source);
            return 0;
        }
        if (!redirectOutput(output.c_str(), sources)) {
            ok = 0;
            continue;
        }
        std::fprintf(stderr, "Analyze VHDL file (%s)\n", source);
        // The front end resets the reporter (label, line 1, count 0), scans
        // the file from its start and catches the abandon of the rest of it.
        const int errors = analyzeFile(source);
        if (errors < 0) {
            std::fprintf(stderr, "error: not opened file (%s)\n\n", source);
            return 0;
        }
        std::fprintf(stderr, "\n%s: errors: %d\n\n", source, errors);
        if (errors > 0)
            ok = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "error: not written file (%s)\n\n", output.c_str());
            ok = 0;
            continue;
        }
        std::fprintf(stderr, "file (%s) is created.\n", output.c_str());
    }
    return ok;
}
