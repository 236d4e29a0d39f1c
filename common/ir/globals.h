// Process-wide state of the suite, declared together so that a reader sees all
// of it at once. Each object is defined in the module that owns it.
#ifndef HOX_GLOBALS_H
#define HOX_GLOBALS_H

#include "ir/kestrin.h"

// The error reporter on standard error (kestrin.cpp).
extern kestrin errCtl;

#endif
