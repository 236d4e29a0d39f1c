// corvane, the VHDL to Verilog netlist translator: reads its options, prints
// its banner and translates the source files; the usage text ends a run that
// cannot start.
#include <unistd.h>

#include <cstdio>

#include "corvane.h"
#include "ir/globals.h"

int semanticFlag = 1;
int verboseFlag = 1;
const char *progname = "corvane";
const char *outFile = nullptr;

namespace {

void banner() {
    std::fprintf(stderr, "\nVHDL to Verilog Netlist Translator, version v1.0\n");
    std::fprintf(stderr, "    Writes one Verilog module per VHDL architecture body.\n");
    std::fprintf(stderr, "    Part of the HOX suite of VHDL tools.\n\n");
}

int usage() {
    std::fprintf(stderr, "Usage: %s [options] VHDL_sources ...\n", progname);
    std::fprintf(stderr, "\nOptions:\n");
    std::fprintf(stderr, "\t-o file : output VHDL code to a file. [default STDOUT]\n");
    std::fprintf(stderr, "\t-s      : apply VHDL'93 specification. [not default]\n");
    std::fprintf(stderr, "\t-t      : turn off semantic checking.\n");
    std::fprintf(stderr, "\t-v      : turn off verbose mode.\n");
    std::fprintf(stderr, "\t-h      : print help messages.\n");
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    progname = argv[0];
    int optionErrors = 0;
    int c;
    // "+": options end at the first source file (POSIX order).
    while ((c = getopt(argc, argv, "+o:stvh")) != -1) {
        switch (c) {
        case 'o':
            outFile = optarg;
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
            banner();
            return usage();
        default:
            ++optionErrors;  // getopt has reported it
            break;
        }
    }
    banner();
    if (optionErrors || optind >= argc)
        return usage();
    installTranslatorActions();
    return do_parsing(argv + optind, argc - optind) ? 0 : 1;
}
