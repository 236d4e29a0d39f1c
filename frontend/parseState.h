// The parser module's own entry points. The state it shares with the grammar
// actions (anchLines, curTarget and the rest) is declared in parse_state.h;
// anchLines, curTarget and the language levels specFlag and synthesisFlag
// are defined with the parser.
#ifndef HOX_PARSESTATE_H
#define HOX_PARSESTATE_H

#include "parse_state.h"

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
