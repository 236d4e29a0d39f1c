// Settling of the undetermined next state bits of extracted branches.
#ifndef QUILLOP_SHRINK_H
#define QUILLOP_SHRINK_H

#include "ir/sllist.h"

class branchNode;
class processNode;

// Level 3: every undetermined next state bit takes the value the other
// branches give that bit, a branch being doubled when they give both.
int stNextFlatten(SLList<branchNode *> &branches, processNode *machine);
// Drops branches that no branch can precede, then resolves each undetermined
// next state bit from the branches that can precede its branch.
int stValueTrace(SLList<branchNode *> &branches, processNode *machine);

#endif
