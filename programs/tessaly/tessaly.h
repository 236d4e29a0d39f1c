// The tessaly program's two halves meet here: the per-file driver, which the
// end-of-run step calls again for the dependent files it queues, and the
// end-of-run step, which main calls once every command-line file was opened.
#ifndef HOX_TESSALY_TESSALY_H
#define HOX_TESSALY_TESSALY_H

class Design;

// Analyses the count files in order; 0 when a file could not be opened.
int do_parsing(char **files, int count);

// Compares each re-analysed unit with its stored version, queues and
// re-analyses the dependent source files, rewrites "analyzed.file".
void analyze_dep_files();

#endif
