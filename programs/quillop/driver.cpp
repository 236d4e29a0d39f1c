// The run of quillop: open the output, read the machine from a KISS2 file,
// build its Mealy state table, convert it output by output and write it,
// reporting each phase on standard error.
#include "driver.h"

#include <cstdio>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "kiss.h"
#include "mealy.h"
#include "quillop.h"
#include "table.h"

int inFormat = 2;
std::string workLibName = "WORK";
int outFormat = 0;
int optLevel = 0;
const char *seqList = nullptr;
int verboseFlag = 0;
const char *curPhase = nullptr;
std::string inFile;
const char *outFile = nullptr;


namespace {
// True when both paths name one existing file: opening the output would
// truncate the input before it is read.
bool sameFile(const char *a, const char *b) {
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

int finish(const char *output) {
    std::fflush(stdout);
    std::fprintf(stderr, "\n");
    if (output)
        std::fprintf(stderr, "\n`%s' is created.\n", output);
    return 1;
}
}  // namespace



int do_generating(char **args, int count) {
    if (count < 1)
        return 0;
    const char *name = args[0];
    if (outFile && sameFile(outFile, name)) {
        std::fprintf(stderr, "Error: output file `%s' is the input file.\n", outFile);
        return 0;
    }
    if (outFile && !std::freopen(outFile, "w", stdout)) {
        std::fprintf(stderr, "Error: can't open output file `%s'.\n", outFile);
        return 0;
    }
    processNode machine;

    if (inFormat != 2) {
        std::fprintf(stderr,
                     "Error: reading a stored design unit (-w) is not supported yet; "
                     "give a KISS2 file.\n");
        return 0;
    }
    FILE *file = std::fopen(name, "r");
    if (!file) {
        std::fprintf(stderr, "Error: can't open input file `%s'.\n", name);
        return 0;
    }
    inFile = name;
    std::fprintf(stderr, "Reading `%s' file ...\n\n", name);
    curPhase = "branch extraction phase";
    std::fprintf(stderr, "1: %s ...\n", curPhase);
    SLList<branchNode *> branches = read_kiss(file, &machine);
    std::fclose(file);
    if (branches.empty())
        return 0;

    // The position list is checked against the machine before anything is built.
    if (seqList) {
        std::vector<int> positions;
        std::string error;
        if (!parsePositions(seqList, machine.get_scount(), positions, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 0;
        }
    }
    curPhase = "state extraction phase";
    std::fprintf(stderr, "2: %s ...\n", curPhase);
    machine.mealy(branches);
    machine.mealy2moore();
    machine.generate();
    return finish(outFile);
}
