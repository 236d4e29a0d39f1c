// tessaly, the incremental VHDL analyzer: reads its options (work library,
// VHDL-93, no check), prints its banner, analyses the source files into the
// work library with their dependency records, then runs the end-of-run step.
#include <unistd.h>

#include <cstdio>

#include "action_support.h"
#include "ir/strings.h"
#include "parse_state.h"
#include "program.h"
#include "tessaly.h"

int semanticFlag = 1;
int verboseFlag = 1;
const char *progname = "tessaly";

namespace {

void banner() {
    std::fprintf(stderr, "\nIncremental VHDL Analyzer (HOX version %s)\n\n%s\n\n", "2.8",
                 "Analyses VHDL-87 and VHDL-93 design units into design libraries,\n"
                 "keeping the dependency records of the work library.\n");
}

int usage() {
    static const char *const lines[] = {
        "\noptions:\n",
        "\t-w LIB : assign working design library. [default WORK]\n",
        "\t-s     : apply VHDL'93 specification. [not default]\n",
        "\t-t     : turn off semantic checking.\n",
        "\t-v     : turn off verbose mode.\n",
        "\t-h     : print help messages.\n",
    };
    std::fprintf(stderr, "Usage: %s [options] VHDL_sources ...\n", progname);
    for (const char *line : lines)
        std::fputs(line, stderr);
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    progname = argv[0];
    int optionErrors = 0;
    bool help = false;
    int c;
    // "+": options end at the first file name (POSIX order).
    while (!help && (c = getopt(argc, argv, "+w:stvh")) != -1) {
        switch (c) {
        case 'w':
            upperCase(optarg);
            workLibName = optarg;
            break;
        case 's':
            specFlag = 1;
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
    if (help || optionErrors || optind >= argc)
        return usage();
    installIncrementalActions();
    if (!do_parsing(argv + optind, argc - optind))
        return usage();
    analyze_dep_files();
    return 0;
}
