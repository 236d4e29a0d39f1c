// The parser's stacks are the front end's containers.
#ifndef HOX_PARSESTACK_H
#define HOX_PARSESTACK_H

#include "containers.h"

#endif
