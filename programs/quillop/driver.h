// The phases of one quillop run.
#ifndef QUILLOP_DRIVER_H
#define QUILLOP_DRIVER_H

// Reads the machine named by the one argument, builds and converts its state
// table and writes it; 1 when it was written, 0 after a reported failure.
int do_generating(char **args, int count);

#endif
