// The synthesis-subset hook: asked for every node of a unit analysed at the
// synthesis levels; nobody reads its answer. Misuse is a silent report.
#ifndef HOX_PLUMERY_H
#define HOX_PLUMERY_H

#include "ir/ostrel.h"

// 1 for an alias declaration (every alias is accepted), 0 for any other
// node without a check or a report.
int checkPlumery(Basic *node);
// Every alias is accepted: 1.
int checkAlias(Basic *alias);

#endif
