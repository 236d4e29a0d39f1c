// ravelix, the BDNET translator: reads the options, prints the banner and
// translates one netlist into VHDL text; usage text and status 1 on failure.
#include <unistd.h>

#include <cstdio>

#include "build.h"
#include "ravelix.h"

namespace {
const char kVersion[] = "2.8";
const char kNotice[] = "Translates a BDNET netlist into a VHDL entity, architecture and configuration.";

// Prints on standard error, so the banner never mixes with the VHDL text, which goes to standard
// output or the output file.
void banner() {
    std::fprintf(stderr, "BDNET to VIF translator (HOX version %s)\n\n%s\n\n", kVersion, kNotice);
}

void usage(const char *program) {
    std::fprintf(stderr, "Usage: %s [options] bdnetFileName\n", program);
    std::fprintf(stderr, "\noptions :\n");
    std::fprintf(stderr, "\t-w LIB     : assign working design library. [default WORK]\n");
    std::fprintf(stderr, "\t-t type    : assign the type of net signal. [default Bit]\n");
    std::fprintf(stderr, "\t-o outfile : output to a file. [default STDOUT]\n");
    std::fprintf(stderr, "\t-h         : print help messages.\n");
}
}  // namespace

int main(int argc, char **argv) {
    // With argc at 0, argv[0] does not exist, so the usage text falls back to this fixed program
    // name.
    const char *program = argc > 0 ? argv[0] : "ravelix";
    int errors = 0;
    int c;
    // Zero turns off getopt's own messages: an unknown option or a missing argument comes back as
    // '?' and is only counted in `errors`.
    opterr = 0;
    // "+": options end at the first argument.
    while ((c = getopt(argc, argv, "+w:o:t:h")) != -1) {
        switch (c) {
        case 'w':
            workLibName = optarg;
            break;
        case 'o':
            outFile = optarg;
            break;
        // The argument names the library. The package and the net type are always switched to
        // std_logic_1164 and std_logic.
        case 't':
            LibName = optarg;
            PackName = "std_logic_1164";
            BitType = "std_logic";
            break;
        case 'h':
            banner();
            usage(program);
            return 1;
        default:
            ++errors;
            break;
        }
    }
    // A bad option, or no file left after the options, ends the run here without reading anything.
    if (errors || optind >= argc) {
        banner();
        usage(program);
        return 1;
    }
    banner();
    // translate() reads only the first remaining argument, so any later files are ignored.
    if (translate(argc - optind, argv + optind))
        return 0;
    // On failure the banner comes again, after the error message, and then the usage text.
    banner();
    usage(program);
    return 1;
}
