// Shared face of the grammar actions: the abandon of a source file, the hook
// that receives each finished design unit, the deferred-specification hook of
// closing actions, context-clause helpers and small list and text helpers.
#ifndef HOX_FRONTEND_ACTION_SUPPORT_H
#define HOX_FRONTEND_ACTION_SUPPORT_H

#include <exception>

#include "ir/sllist.h"

class Basic;
class Design;
class castNode;

// Thrown by an opening action whose library or primary unit cannot be found
// or loaded; the driver (analyzeFile) catches it and goes on with the next
// file. Nothing else catches it.
class AbandonFile : public std::exception {
public:
    const char *what() const noexcept override { return "source file abandoned"; }
};

// Receives each finished design unit from design_file. The default prints the
// unit's node count and library on the reporter's stream; programs set their
// own (writing Verilog, or checking and saving).
using UnitHook = void (*)(Design *unit);
extern UnitHook unitCompleted;
void reportUnitCount(Design *unit);

// Parses one source file with the real actions: the reporter's label is the
// path, its line 1 and its count 0. An abandoned file leaves the region stack,
// the line anchors and the parse-node pool empty. Answers the file's error
// count, or -1 when it cannot be opened.
int analyzeFile(const char *path);

// Deferred specifications of the closing region, resolved right before the
// region is closed, in the order attribute, configuration, disconnection.
void resolve_deferred_specifications(bool attributes, bool configurations, bool disconnections);

// Context clauses.
Basic *buildUseClause(SLList<char *> *names);
int isInclude(Basic *use, SLList<char *> *names);
Basic *exportLibrary(Basic *context, Basic *primaryTop);
Basic *exportUseClause(Basic *context, Basic *primaryTop);

// Helpers.
// Pops one line anchor; an empty stack is reported and answers the current
// line.
int popAnchor();
// 1 when the texts are equal without regard to ASCII letter case.
int sameName(const char *a, const char *b);
// Upper-cases a text in place (ASCII only).
void upperCase(char *text);
// The flag word of impure functions and postponed statements.
inline void *impureMark() { return reinterpret_cast<void *>(1); }

#endif
