// Runs the scanner and parser over one source as the translator's driver
// does: the reporter's label is the file name, its line 1 and its count 0,
// and the scanner starts the file with an empty buffer.
#ifndef HOX_SYNTAX_DRIVER_H
#define HOX_SYNTAX_DRIVER_H

#include <cstdio>

struct ParseOutcome {
    int result;  // yyparse's answer: 0 accepted, 1 abandoned, 2 stack overflow
    int errors;  // errors counted for the source (syntax, scanner, keyword case)
};

// Sets the language levels of the level option 0 to 4: specFlag is the
// level, synthesisFlag the level from 2 on.
void set_language_level(int level);

ParseOutcome parse_stream(FILE *in, const char *label);

#endif
