// Every node class of the intermediate form, for the passes that visit them
// all (printers, dump, checks).
#ifndef HOX_ALL_NODES_H
#define HOX_ALL_NODES_H

#include "nodes/declarations.h"
#include "nodes/library.h"
#include "nodes/literals.h"
#include "nodes/operators.h"
#include "nodes/specifications.h"
#include "nodes/statements.h"
#include "nodes/subprograms.h"
#include "nodes/types.h"
#include "nodes/units.h"

#endif
