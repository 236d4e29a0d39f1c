// Reader of KISS2 state tables.
#ifndef QUILLOP_KISS_H
#define QUILLOP_KISS_H

#include <cstdio>

#include "ir/sllist.h"

class branchNode;
class processNode;

// Reads the open file to its end or its ".e" line, registers the signals
// "In", "Out" and "State" on the machine and answers one branch per
// transition in file order; nothing after a failure, which it reports.
SLList<branchNode *> read_kiss(FILE *file, processNode *machine);

#endif
