// The builder of ravelix: the entity, the architecture body "A" and the
// configuration "CFG_<model>" made from the netlist tables and printed as
// VHDL text on standard output.
#ifndef HOX_RAVELIX_BUILD_H
#define HOX_RAVELIX_BUILD_H

class Basic;

// Opens the first netlist, reads it, checks its port names and builds,
// printing on `outFile` when set, which is opened only once every unit the
// text needs is loaded. 1 when the three units were printed and written,
// else 0 after a message on standard error.
int translate(int count, char **files);

// Builds and prints the three units; 0 after a failure message (nothing
// printed then).
int build();

// A new use clause library.unit.item, or library.unit.all when `item` is
// null, its nodes made in the entity's unit.
Basic *buildUseClause(Basic *library, Basic *unit, Basic *item);

#endif
