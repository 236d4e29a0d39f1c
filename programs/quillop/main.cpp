// quillop, the sequential network optimizer: reads the options, prints the
// banner and runs the phases; usage text and status 1 on any failure.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "driver.h"
#include "ir/globals.h"
#include "generate.h"
#include "quillop.h"

namespace {
const char kVersion[] = "2.8";
const char kNotice[] = "Reads a finite state machine and writes its state table.";

void banner() {
    std::fprintf(stderr, "Sequential Network Optimizer (HOX version %s)\n\n%s\n\n", kVersion,
                 kNotice);
}

void usage(const char *program) {
    std::fprintf(stderr,
                 "Usage: %s [options] -w string vif-design             \n"
                 "   or  %s [options] kiss-file\n\noptions :\n"
                 "\t-w string  : specify working library. [default WORK]\n"
                 "\t-o string  : specify output filename. [default STDOUT]\n"
                 "\t-f string  : specify output format. [default blif]\n"
                 "\t\t\tallowed formats are stable, kiss, blif, and espresso.\n"
                 "\t-l value   : specify optimization level [0-2]. [default 0]\n"
                 "\t\t\t0 - without transformation\n"
                 "\t\t\t1 - starts timing adjustment\n"
                 "\t\t\t2 - starts state splitting\n"
                 "\t\t\t5 - without timing adjustment\n"
                 "\t-s string  : position list of outputs for transformation.\n"
                 "\t-v         : turn on the verbose mode.\n"
                 "\t-h         : print help messages.\n",
                 program, program);
}
}  // namespace

int main(int argc, char **argv) {
    // argv[0] can be absent when argc is 0.
    const char *program = argc > 0 ? argv[0] : "quillop";
    int errors = 0;
    int c;
    // With opterr cleared, getopt prints nothing. An unknown option or a missing argument comes
    // back as '?' and is counted in the default case.
    opterr = 0;
    // "+": options end at the first argument.
    while ((c = getopt(argc, argv, "+w:f:o:l:s:vh")) != -1) {
        switch (c) {
        case 'w':
            // -w sets the working library and switches the input form for the operand.
            inFormat = 4;
            workLibName = optarg;
            break;
        case 'f':
            // Only the first letter counts: "-f kissfoo" selects KISS, and an empty argument is an
            // error.
            switch (optarg[0]) {
            case 'b': outFormat = form_blif; break;
            case 's': outFormat = form_stable; break;
            case 'k': outFormat = form_kiss; break;
            case 'e': outFormat = form_espresso; break;
            default: ++errors; break;
            }
            break;
        case 'o':
            outFile = optarg;
            break;
        case 'l': {
            char *end = nullptr;
            // The leading integer is taken with no range check; an argument without digits leaves
            // the level unchanged.
            const long level = std::strtol(optarg, &end, 10);
            if (end != optarg)
                optLevel = static_cast<int>(level);
            break;
        }
        case 's':
            seqList = optarg;
            // The list is echoed to stdout and flushed at once, ahead of any later output.
            std::printf("%s\n", optarg);
            std::fflush(stdout);
            break;
        case 'v':
            verboseFlag = 1;
            break;
        // Help also ends with status 1.
        case 'h':
            banner();
            usage(program);
            return 1;
        default:
            ++errors;
            break;
        }
    }
    // Exactly one operand must follow the options: the KISS file or, with -w, the design.
    if (errors || argc - optind != 1) {
        banner();
        usage(program);
        return 1;
    }
    // The banner goes to stderr on every run, before any work.
    banner();
    // A machine written after counted errors is not a clean result.
    if (do_generating(argv + optind, argc - optind))
        return errCtl.count > 0 ? 1 : 0;
    // A false answer from do_generating ends with the usage text and status 1.
    usage(program);
    return 1;
}
