// Types, objects, interfaces, subprograms and aliases declared by whole VHDL
// texts, compared with golden listings.
#include <gtest/gtest.h>

#include "ir/fennick.h"
#include "units_support.h"
