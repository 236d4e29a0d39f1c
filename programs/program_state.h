// Process-wide state that several programs share, declared once for all of
// them; each program defines the objects it uses (in its main.cpp or its
// driver). A program's own state is in its own header (mordane.h, corvane.h,
// tessaly's program.h, ravelix.h, quillop.h, unit_tool.h); the state of the
// common library is in ir/globals.h (workLibName among it) and the front
// end's in parse_state.h.
#ifndef HOX_PROGRAM_STATE_H
#define HOX_PROGRAM_STATE_H

// The program name as invoked, printed in the usage text (mordane, corvane,
// tessaly).
extern const char *progname;

// Option flags of the analysing programs: semanticFlag 0 skips the check of
// each unit (-t; corvane reads it not); verboseFlag is cleared by -v and read
// by none of them. quillop's verboseFlag, 0 by default, is set by -v and
// prints the state tables.
extern int semanticFlag;
extern int verboseFlag;

// The file named by -o, null for standard output (corvane: the output file of
// every source file; ravelix, quillop and the unit tools: the one output).
extern const char *outFile;

#endif
