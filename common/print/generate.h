// Shared face of the VHDL printer (generate_*.cpp): its line printer and
// result string, the text functions of names and expressions, and the
// helpers that put a region's items in source order.
#ifndef HOX_GENERATE_H
#define HOX_GENERATE_H

#include <string>

#include "ir/globals.h"
#include "ir/ostrel.h"
#include "print/list_helpers.h"
#include "print/text.h"

// The printer (_vp) and the result string of the text functions (_buf) are
// declared in ir/globals.h.

// ---- Text functions (generate_expressions.cpp); never null -----------------
const char *zvName(Basic *node);
const char *zvExpression(Basic *node);
const char *zvConstraint(SLList<Basic *> list, Basic *type);
const char *zvAssociations(SLList<Basic *> list);
const char *zvChoices(SLList<Basic *> list);
const char *zvEntityAspect(Basic *unit);
// A design unit's name expanded by the library that holds it: WORK.E.
const char *zvUnitName(Basic *unit);
const char *zvSignature(Basic *node);
// The signature an alias of a subprogram or enumeration literal needs, given
// whether the name is overloaded or not; "" for any other entity.
const char *zvAliasSignature(Basic *node);
const char *zvEntityClass(SLList<Basic *> list);
const char *zvAssignOption(assign_option option);
const char *zvAttrKind(attr_kind kind);
const char *zvNames(SLList<Basic *> list);
// Prints an interface list one level deeper, ";\n" between its elements and
// each comment on a line of its own.
void zvInterfaces(SLList<Basic *> list);

// The entry of a kind name table, or a placeholder naming the code when the
// code lies outside the table.
const char *kindName(const char *const *table, int size, int code);

// ---- Region helpers (generate_units.cpp) -----------------------------------
// An interface list given the comments that lie among its elements.
SLList<Basic *> interfaceWithComments(const SLList<Basic *> &elements, SLList<Basic *> &comments);
// Calls generate() of every item, one level deeper when `deeper`.
void generateAll(const SLList<Basic *> &items, bool deeper);
// Items of a compound sequential statement merged with all its comments.
SLList<Basic *> itemsWithComments(const SLList<Basic *> &items, Basic *statement);

// The label of a statement followed by `colon` ("%s: " or "%s : "), when it
// has one; then "postponed " when `postponable` and its flag is set.
void putLabel(Basic *statement, const char *colon, bool postponable);

// The language level of the unit that Design::generate is printing (its
// header's level: 0 for VHDL-87, 1 to 4 for VHDL-93); 0 outside a unit.
// Constructs whose text differs between the two languages ask it.
int generatedLevel();

#endif
