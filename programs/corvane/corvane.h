// The translator's entry points: the per-file driver and the hook that hands
// each finished design unit to the Verilog writer. Its option flags
// (semanticFlag, verboseFlag: cleared by -t and -v, read by neither), progname
// and the output file named by -o (outFile) are declared in program_state.h.
#ifndef HOX_CORVANE_H
#define HOX_CORVANE_H

#include <string>

#include "program_state.h"

// The output file of a source file without -o: the base name cut before its
// first "." in the source's own directory, then ".veri" ("src/a.b.vhd" gives
// "src/a.veri", "a" gives "a.veri").
std::string veriName(const std::string &source);

// Translates the `count` source files in order, each into its output file.
// Answers 1 when every file was translated and written without a counted
// error; 0 after a source file that cannot be opened (the files after it are
// not touched), after a file that reported counted errors, or after an output
// file that cannot be created or written or that is one of the source files
// (in these the run goes on).
int do_parsing(char **files, int count);

// Makes every finished design unit report its node count and go to the
// Verilog writer, on standard output.
void installTranslatorActions();

#endif
