// Helpers shared by the statement actions: statement creation at a line,
// statement linking into the current region, end-label checks, and the
// VHDL-93 label refusal.
#ifndef HOX_FRONTEND_ACTION_STATEMENTS_H
#define HOX_FRONTEND_ACTION_STATEMENTS_H

#include "ir/intrinsic.h"
#include "ir/sllist.h"

class Basic;
class castNode;

// Makes a statement at the absolute value of `line`; a negative line marks it
// postponed (flag word 1). Null when the factory refuses.
Basic *makeStatement(int line, stmt_kind kind, const char *label, assign_option option);
// Appends a statement to the concurrent or sequential statements of
// curRegion; nothing when either is null.
void addConcurrent(Basic *statement);
void addSequential(Basic *statement);
// Reports a differing end label (status 5, `message` holds one %s) against
// the name of curRegion and frees the label.
void checkEndLabel(char *endLabel, const char *where, const char *message);
// The scheme of a for-loop or for-generate: the parameter constant, or the
// resolved condition of a while or if scheme.
Basic *buildScheme(char *parameter, castNode *node);
// Resolves choices (a null entry: OTHERS, alone) against a type into the
// choices of `owner`.
void addChoices(Basic *owner, SLList<castNode *> *choices, Basic *type);
// 1 when the node is the parameter constant that the last scheme made.
int isSchemeParameter(const Basic *node);
// 1 when the node is a loop statement.
int isLoopStatement(const Basic *node);

#endif
