// State of the parser module shared with the grammar actions and the drivers.
// The language levels specFlag and synthesisFlag are defined here too; they
// are declared with the suite's other process-wide objects in ir/globals.h.
#ifndef HOX_PARSESTATE_H
#define HOX_PARSESTATE_H

#include "parseStack.h"

class castNode;

// Line anchors: rules that end a label, a subprogram specification or an
// identifier of a list push the line of their last token (negated for
// POSTPONED constructs and IMPURE functions); the action that creates the
// node pops it. The recovery points of statements and declarations drop the
// anchors of what they abandon, so every parse leaves the stack as it found it.
extern SLStack<int> anchLines;

// Target of the signal or variable assignment being parsed; set by the
// grammar before the actions that read it run.
extern castNode *curTarget;

// Parses one design file from yyin: 0 when accepted, 1 when abandoned after a
// syntax error, 2 after a stack overflow. An abandoned parse, or one left by
// an action's exception, cuts anchLines back to its depth at the start.
int yyparse();

// Reports a syntax error at the current token on standard error, counts it in
// errCtl (never testing its limit) and discards the look-ahead token.
void yyerror(const char *message);

// Syntax errors reported by the automaton (nothing reads it).
extern int yynerrs;

#endif
