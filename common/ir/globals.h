// Process-wide state of the suite, declared together so that a reader sees all
// of it at once. Each object is defined in the module that owns it.
#ifndef HOX_GLOBALS_H
#define HOX_GLOBALS_H

#include "ir/kestrin.h"

// The error reporter on standard error (kestrin.cpp).
extern kestrin errCtl;

// Language level of the front end (defined with the parser): specFlag is the
// level 0 (VHDL-87) to 4; non-zero accepts VHDL-93 forms. synthesisFlag is 2
// or 3 at the levels that add the scanner's keyword-case rule, else 0.
extern int specFlag;
extern int synthesisFlag;

// Raised by every change that can alter what a name search answers
// (registrations, interface lists, use and library clauses, unit links,
// units filed in a library), so that callers may cache search answers.
extern unsigned long searchEpoch;

#endif
