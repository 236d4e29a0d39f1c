// Subprogram node classes. Each class answers its subprogram kind; every
// concrete class gives Basic its id and line and _name its designator, since
// virtual bases are built by the most-derived class. Out of line for the
// reason given in ambrel.h.
#include "nodes/subprograms.h"

Subprogram::Subprogram() : Basic(-1, 0), _name(nullptr) {}
Subprogram::~Subprogram() = default;

procedure::procedure(int id, int line, const char *designator)
    : Basic(id, line), _name(designator) {}
procedure::~procedure() = default;

function::function(int id, int line, const char *designator)
    : Basic(id, line), _name(designator) {}
function::~function() = default;

proc_body::proc_body(int id, int line, const char *designator)
    : Basic(id, line), _name(designator) {}
proc_body::~proc_body() = default;

func_body::func_body(int id, int line, const char *designator)
    : Basic(id, line), _name(designator) {}
func_body::~func_body() = default;
