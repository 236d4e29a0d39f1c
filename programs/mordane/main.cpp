// mordane, the VHDL analyzer: reads its options (work library, language and
// rule level, no check), prints its banner and analyses the source files
// into the work library; the usage text ends a run that cannot start.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ir/globals.h"
#include "action_support.h"
#include "ir/strings.h"
#include "mordane.h"
#include "parse_state.h"

// semanticFlag is cleared by -t, and each finished unit is then saved without its check; these
// definitions answer the extern declarations the programs share.
int semanticFlag = 1;
int verboseFlag = 1;
const char *progname = "mordane";

namespace {

void banner() {
    std::fprintf(stderr, "\nVHDL Analyzer (HOX version %s)\n%s\n", "2.8",
                 "Analyses VHDL-87 and VHDL-93 design units into design libraries.\n"
                 "Part of the HOX suite of VHDL tools.\n");
}

// Returns 1 so that main can return it as the exit status. Each option line is printed after a
// two-space indent.
int usage() {
    static const char *const lines[] = {
        "-w lib  - assign working design-library, default is `work'.\n",
        "-s  0   - apply IEEE Std 1076-1987 rule (default).\n",
        "    1   - apply IEEE Std 1076-1993 rule.\n",
        "    2   - apply IEEE Std 1076.6 rule with upper-case keywords.\n",
        "    3   - apply IEEE Std 1076.6 rule with lower-case keywords.\n",
        "    4   - apply IEEE Std 1076.6 rule with case-insensitive keywords.\n",
        "-t      - turn off semantic checking.\n",
        "-v      - turn off verbose mode.\n",
        "-h      - print help messages.\n",
    };
    std::fprintf(stderr, "usage: %s [options] vhdl-files ...\n", progname);
    std::fprintf(stderr, "options:\n");
    for (const char *line : lines)
        std::fprintf(stderr, "  %s", line);
    return 1;
}

// The -s argument: a whole decimal number from 0 to 4, nothing else.
bool readLevel(const char *text, int &level) {
    // Example: "3" gives 3. "3x" fails at *end, "" fails because end stays at text, "5" and "-1"
    // are out of range, and an overflowing number sets errno. On failure level is not written, so
    // specFlag keeps the value it had.
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < 0 || value > 4)
        return false;
    level = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    progname = argv[0];
    int optionErrors = 0;
    bool help = false;
    const char *badLevel = nullptr;
    int c;
    // "+": options end at the first file name (POSIX order).
    while (!help && (c = getopt(argc, argv, "+w:s:tvh")) != -1) {
        switch (c) {
        case 'w':
            // optarg passes through upperCase in place, with no copy, and then becomes
            // workLibName.
            upperCase(optarg);
            workLibName = optarg;
            break;
        case 's':
            if (!readLevel(optarg, specFlag)) {
                badLevel = optarg;
                help = true;
                break;
            }
            // Levels 2 to 4 also set synthesisFlag to the same number (-s 3 sets both to 3).
            // Levels 0 and 1 leave it as it was.
            if (specFlag > 1)
                synthesisFlag = specFlag;
            break;
        case 't':
            semanticFlag = 0;
            break;
        case 'v':
            verboseFlag = 0;
            break;
        case 'h':
            help = true;
            break;
        default:
            ++optionErrors;
            break;
        }
    }
    banner();
    // The message comes after the banner and before the usage text that the help flag leads to.
    if (badLevel)
        std::fprintf(stderr, "%s: invalid level `%s' for -s: a number from 0 to 4 is expected.\n",
                     progname, badLevel);
    if (help || optionErrors || optind >= argc)
        return usage();
    installAnalyzerActions();
    // do_parsing returns 0 at a source file that cannot be opened, and the usage text then ends
    // the run with status 1.
    if (do_parsing(argv + optind, argc - optind))
        return runErrors() > 0 ? 1 : 0;
    return usage();
}
