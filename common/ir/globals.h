// Process-wide state of the suite, declared together so that a reader sees all
// of it at once. Each object is defined in the module that owns it.
#ifndef HOX_GLOBALS_H
#define HOX_GLOBALS_H

#include <string>

#include "ir/kestrin.h"

class Text;

// The error reporter on standard error (kestrin.cpp).
extern kestrin errCtl;

// The line printer of generated text (print/text.h), on standard output with
// width 80, shared by the VHDL printer and the Verilog writer
// (generate_units.cpp); and the result string of their text functions, whose
// answer stays valid only until the next text function call
// (generate_expressions.cpp).
extern Text _vp;
extern std::string _buf;

// Language level of the front end (defined with the parser): specFlag is the
// level 0 (VHDL-87) to 4; non-zero accepts VHDL-93 forms. synthesisFlag is 2
// or 3 at the levels that add the scanner's keyword-case rule, else 0.
extern int specFlag;
extern int synthesisFlag;

// Name of the work library: "WORK" unless an option of the program names
// another (wendrel.cpp).
extern const char *workLibName;

// Raised by every change that can alter what name searches answer whatever
// the name (use and library clauses, unit links, units filed in a library),
// so that callers may cache search answers.
extern unsigned long searchEpoch;

// The changes that alter only the answers for one name: a declaration
// registered or cancelled under its key, an interface item added to or
// removed from a subprogram or component under its name (which also changes
// the profile of the owner, so the owner's name counts too). keyEpoch
// (nodes/search.h) answers a number that changes with every such change under
// an interned symbol key (0 before the first); touchName records one for a
// name (search.cpp). A cached search answer stays right while searchEpoch and
// the key's epoch are both unchanged.
void touchName(const char *name);

#endif
