// The run of quillop: open the output, read the machine from a KISS2 file,
// build its Mealy state table, convert it output by output and write it,
// reporting each phase on standard error.
#include "driver.h"

#include <cstdio>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "extract.h"
#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "kiss.h"
#include "mealy.h"
#include "quillop.h"
#include "table.h"

int inFormat = 2;
int outFormat = 0;
int optLevel = 0;
const char *seqList = nullptr;
int verboseFlag = 0;
const char *curPhase = nullptr;
std::string inFile;
const char *outFile = nullptr;
Design *dsn = nullptr;


namespace {
// True when both paths name one existing file: opening the output would
// truncate the input before it is read.
bool sameFile(const char *a, const char *b) {
    struct stat sa, sb;
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Every byte of the machine must reach its file: a failed write or close
// is a failed run, never a created file.
int finish(const char *output) {
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written || (output && std::fclose(stdout) != 0)) {
        if (output)
            std::fprintf(stderr, "\nError: can't write output file `%s'.\n", output);
        else
            std::fprintf(stderr, "\nError: can't write standard output.\n");
        return 0;
    }
    std::fprintf(stderr, "\n");
    if (output)
        std::fprintf(stderr, "\n`%s' is created.\n", output);
    return 1;
}

// The -s list is checked against the machine before anything is built.
bool positionsAccepted(const processNode &machine) {
    if (!seqList)
        return true;
    std::vector<int> positions;
    std::string error;
    if (!parsePositions(seqList, machine.get_scount(), positions, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    // Converting a bit moves its values between transitions and states as an
    // output's; on a state bit that rewrites the state codes themselves.
    for (int position : positions)
        for (const signalNode *s : machine.signals()) {
            const int offset = position - s->get_number();
            if (offset < 0 || offset >= s->get_width() || !(s->get_skind() & kStateKinds))
                continue;
            std::fprintf(stderr,
                         "Error: position %d is the state bit %s<%d>: converting it would "
                         "rewrite the state codes.\n",
                         position, s->get_name(), s->indexAt(offset));
            return false;
        }
    return true;
}

// The architecture body named by a primary unit name: the unit itself, or
// for an entity its last analysed architecture. Null after a message.
Design *architectureOf(const char *name) {
    gLib libraries;
    Lib *library = libraries.open(workLibName);
    Design *unit = library ? library->search(name, "") : nullptr;
    if (!unit) {
        std::fprintf(stderr, "Error: can't open library unit `%s '.\n", name);
        return nullptr;
    }
    if (unit->get_type() == obj_entity) {
        const char *secondary = unit->get_sname(0);
        unit = secondary && *secondary ? library->search(name, secondary) : nullptr;
    }
    if (!unit || !unit->load(0)) {
        std::fprintf(stderr, "Error: can't read library unit `%s '.\n", name);
        return nullptr;
    }
    if (unit->get_type() != obj_arch_body || !unit->get_top()) {
        std::fprintf(stderr, "Error: `%s ' is not architecture body.\n", name);
        return nullptr;
    }
    return unit;
}

int storedDesign(const char *name, processNode &machine) {
    dsn = architectureOf(name);
    if (!dsn)
        return 0;
    std::fprintf(stderr, "Converting `%s %s' Intermediate Format\n", dsn->get_pname(),
                 dsn->get_sname(0));
    SLList<branchNode *> branches = read_vif(dsn->get_top(), &machine);
    if (branches.empty() || !positionsAccepted(machine))
        return 0;
    curPhase = "state extraction phase";
    std::fprintf(stderr, "2: %s...\n", curPhase);
    machine.shrink(branches);
    machine.mealy(branches);
    curPhase = "FSM translation phase";
    std::fprintf(stderr, "3: %s...\n", curPhase);
    machine.mealy2moore();
    machine.generate();
    return finish(outFile);
}
}  // namespace



int do_generating(char **args, int count) {
    if (count < 1)
        return 0;
    const char *name = args[0];
    if (inFormat == 2 && outFile && sameFile(outFile, name)) {
        std::fprintf(stderr, "Error: output file `%s' is the input file.\n", outFile);
        return 0;
    }
    if (outFile && !std::freopen(outFile, "w", stdout)) {
        std::fprintf(stderr, "Error: can't open output file `%s'.\n", outFile);
        return 0;
    }
    processNode machine;

    if (inFormat == 4)
        return storedDesign(name, machine);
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

    if (!positionsAccepted(machine))
        return 0;
    curPhase = "state extraction phase";
    std::fprintf(stderr, "2: %s ...\n", curPhase);
    machine.mealy(branches);
    machine.mealy2moore();
    machine.generate();
    return finish(outFile);
}
