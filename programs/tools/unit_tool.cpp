// The unit tools' skeleton: reads "w:o:h" and the unit's names, prints the
// banner and usage text on standard error, finds and loads the unit in the
// work library, runs the tool's operation with standard output on the -o file.
#include "unit_tool.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"

const char *outFile = nullptr;

namespace unittool {

namespace {

constexpr const char *kVersion = "2.8";
constexpr const char *kNotice =
    "Part of the HOX suite of VHDL tools.\n"
    "Works on one design unit stored in the work library.\n";

void printBanner(const Texts &texts) { std::fprintf(stderr, texts.banner, kVersion, kNotice); }

void printUsage(const Texts &texts, const char *program) {
    std::fprintf(stderr, "usage: %s [options] primary [secondary]\n", program);
    std::fputs("options:\n", stderr);
    std::fputs("  -w LIB     - assign working design library [default WORK].\n", stderr);
    std::fputs(texts.outputHelp, stderr);
    std::fputs("  -h         - print help messages.\n", stderr);
}

std::string displayName(const char *primary, const char *secondary) {
    std::string name = primary;
    if (secondary && *secondary)
        name += std::string(" ") + secondary;
    return name;
}

}  // namespace

int runStep(const Texts &texts, Operation operation, char **names, int count) {
    // Standard output is reopened on the output file before anything else,
    // so the file is created (or emptied) whether the unit is found or not.
    if (outFile && !std::freopen(outFile, "w", stdout)) {
        std::fprintf(stderr, "error: can not open output file (%s)\n\n", outFile);
        return step_not_found;
    }
    gLib libraries;
    Lib *work = libraries.open(workLibName);
    if (!work)
        return step_not_found;  // the library's report says why

    const char *primary = names[0];
    const char *secondary = count > 1 ? names[1] : "";
    Design *unit = work->search(primary, secondary);
    if (!unit) {
        std::fprintf(stderr, "error: not found design unit (%s)\n\n",
                     displayName(primary, secondary).c_str());
        return step_not_found;
    }

    const std::string shown = texts.headerAsTyped
                                  ? displayName(primary, secondary)
                                  : displayName(unit->get_pname(), unit->get_sname(1));
    std::fprintf(stderr, texts.header, shown.c_str());
    int result = step_done;
    if (unit->load(0)) {
        // Evaluation follows the language level the unit was analysed at.
        errCtl.spec = unit->get_spec();
        operation(*unit);
        std::fputs("\n", stderr);
    } else {
        result = step_failed;  // the loader has reported why
    }
    // A write that failed (a full disk) shows only when the stream is
    // closed; the output file is then not announced as created.
    if (std::fclose(stdout) != 0) {
        std::fprintf(stderr, "error: can not write the output (%s)\n",
                     outFile ? outFile : "standard output");
        return step_failed;
    }
    if (outFile)
        std::fprintf(stderr, texts.closing, outFile);
    return result;
}

int runMain(const Texts &texts, Operation operation, int argc, char **argv) {
    const char *program = argc > 0 ? argv[0] : "";
    int errors = 0;
    bool help = false;
    // "+": options end at the first name (POSIX order).
    for (int c; !help && (c = getopt(argc, argv, "+w:o:h")) != -1;) {
        switch (c) {
        case 'w': workLibName = optarg; break;
        case 'o': outFile = optarg; break;
        case 'h': help = true; break;
        case '?': ++errors; break;
        default: break;
        }
    }
    printBanner(texts);
    if (help || errors || optind >= argc) {
        printUsage(texts, program);
        return 1;
    }
    switch (runStep(texts, operation, argv + optind, argc - optind)) {
    case step_done: return 0;
    case step_failed: return 1;
    default: printUsage(texts, program); return 1;
    }
}

}  // namespace unittool
