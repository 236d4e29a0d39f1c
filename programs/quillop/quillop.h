// Settings of one quillop run, set from the command line before the machine
// is read and read by the phases; the driver moves curPhase and inFile. The
// library of the stored design unit is workLibName (ir/globals.h); verboseFlag
// (1 prints the state tables) and the -o file outFile (null for standard
// output) are declared in program_state.h.
#ifndef QUILLOP_QUILLOP_H
#define QUILLOP_QUILLOP_H

#include <string>

#include "ir/globals.h"
#include "program_state.h"

class Design;

extern int inFormat;             // 2 KISS2 file, 4 stored design unit
extern int outFormat;            // 0 BLIF, 1 stable, 2 KISS, 3 espresso
extern int optLevel;             // optimization level
extern const char *seqList;      // -s text, null when not given
extern const char *curPhase;     // name of the running phase
extern std::string inFile;       // path of the KISS2 file, for messages
extern Design *dsn;              // the stored unit being converted

#endif
