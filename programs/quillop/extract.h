// Extraction of a state machine from a clocked process of a stored
// architecture body: the statements give branches, conditions give cubes.
#ifndef QUILLOP_EXTRACT_H
#define QUILLOP_EXTRACT_H

#include "ir/sllist.h"

class Basic;
class branchNode;
class processNode;

// The branches of the architecture body `top`: its entity's ports and
// signals, its own signals, the ports and signals of the blocks around the
// statement handed on, and that process's variables are registered on the
// machine, in this order.
SLList<branchNode *> read_vif(Basic *top, processNode *machine);
// The branches of one concurrent statement.
SLList<branchNode *> extract_tables(Basic *statement, processNode *machine);
// Gives every alternative of the if and case statements in `statement` an
// explicit condition, exclusive of the alternatives before it.
void adjust_process(Basic *statement);
// The branches that one sequential statement makes of the branch b.
SLList<branchNode *> extract_branchs(Basic *statement, branchNode *b);

// Cubes (branches used for their current values; a list is their
// disjunction) of the condition that `expression` has the value `value`.
SLList<branchNode *> extract_cubes(Basic *expression, processNode *machine, long long value);
// Conjunction of two cube lists.
SLList<branchNode *> reduce_cubes(const SLList<branchNode *> &a, const SLList<branchNode *> &b);
// Complement of a cube list.
SLList<branchNode *> complement_cubes(const SLList<branchNode *> &a, processNode *machine);
// Value of a bit-string literal (read in base 2) or position of an
// enumeration literal in its type; -1 after an error.
long long extract_value(Basic *literal);

// The name a message gives a node: its own, or its prefix's for an indexed
// or sliced name, or its object kind.
const char *messageName(Basic *node);

#endif
