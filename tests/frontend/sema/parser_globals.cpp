// The parser module defines these globals; the resolver tests and the
// benchmark run without the parser.
#include "cast_node.h"
#include "parse_state.h"

int specFlag = 0;
int synthesisFlag = 0;
SLStack<int> anchLines;
castNode *curTarget = nullptr;
