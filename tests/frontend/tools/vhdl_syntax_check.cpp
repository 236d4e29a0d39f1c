// vhdl-syntax-check [-s level] file...: scans and parses each VHDL source
// with actions that build nothing and prints its syntax errors as the
// analysers do. Exits 0 when no file had an error, 1 otherwise, 2 on a bad
// command line.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "scan_ahead.h"
#include "syntax_driver.h"

namespace {
int usage() {
    std::fprintf(stderr, "usage: vhdl-syntax-check [-s level] file...\n"
                         "  -s level  language level: 0 VHDL-87 (default), 1 VHDL-93,\n"
                         "            2 to 4 VHDL-93 with the synthesis keyword rules\n");
    return 2;
}
}  // namespace

int main(int argc, char **argv) {
    int level = 0;
    int option;
    // Options stop at the first operand, as POSIX requires.
    while ((option = getopt(argc, argv, "+s:")) != -1) {
        if (option != 's')
            return usage();
        if (std::strlen(optarg) != 1 || optarg[0] < '0' || optarg[0] > '4')
            return usage();
        level = optarg[0] - '0';
    }
    if (optind >= argc)
        return usage();
    set_language_level(level);
    // Long files are scanned ahead, as the analysers scan them.
    allowScanAhead(true);

    bool failed = false;
    for (int i = optind; i < argc; ++i) {
        FILE *in = std::fopen(argv[i], "r");
        if (!in) {
            std::fprintf(stderr, "error: not opened file (%s)\n\n", argv[i]);
            failed = true;
            continue;
        }
        ParseOutcome outcome = parse_stream(in, argv[i]);
        std::fclose(in);
        if (outcome.result != 0 || outcome.errors != 0)
            failed = true;
    }
    return failed ? 1 : 0;
}
