// Rule predicates of module semantic: each answers whether one rule of the
// language holds for a node (non-zero when it holds). They only read the IF
// and report no rule failure; misuse is a silent (status 7) report after
// which the predicate answers that the rule holds.
#ifndef HOX_SEMANTIC_H
#define HOX_SEMANTIC_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// ---- Types (semantic_types.cpp) ----
int isTypeAllowed(Basic *decl, Basic *type);
int isBaseTypeSame(Basic *a, Basic *b);
int isBaseTypeSame(const char *name, Basic *expr);
int isBaseTypeSame(Basic *node, const SLList<Basic *> &exprs);
int isElementTypeSame(const char *text, Basic *x);
int isResolutionFunction(Basic *func, Basic *type);

// isBaseTypeSame(type, expr) of several expressions against one type node:
// the type's own side is found once, so each bound of a range costs only its
// own side. Every answer is that of isBaseTypeSame; the type's side makes no
// report (a type node is never misused, and the base type search reports
// only silently), so finding it once changes no output.
class BaseTypeMatch {
public:
    explicit BaseTypeMatch(Basic *type);
    int operator()(Basic *expr) const;

private:
    Basic *type_;
    Basic *exprType_;
    Basic *base_;
};

// ---- Flow and modes (semantic_flow.cpp) ----
int isFlowAllowed(Basic *item, Basic *owner);
int isModeAllowed(Basic *object, Basic *owner);
int isModeReadable(Basic *expr);
int isModeReadable(const SLList<Basic *> &exprs);
int isModeWriteable(Basic *target);
int isModeWriteable(const SLList<Basic *> &targets);

// ---- Names, prefixes and uniqueness (semantic_names.cpp) ----
int isNameUnique(Basic *decl, const char *name);
int isNameAllowed(Basic *node, Basic *name);
// A named entity that is no object and that a VHDL-93 alias may name: a type
// or subtype, an enumeration literal or physical unit, a subprogram, a
// component, an attribute, a package, a group template or a group.
bool isAliasableNonObject(Basic *name);
int isPrefixAllowed(Basic *node, Basic *prefix);

// ---- Ranges, values, indexes and lengths (semantic_ranges.cpp) ----
int isRangeAllowed(Basic *type, const SLList<Basic *> &constraints, int flag);
int isRangeAllowed(Basic *type, Basic *range, int flag);
int isValueBelong(Basic *target, Basic *value);
int isIndexBelong(Basic *prefix, const SLList<Basic *> &indexes);
int _isLengthSame_(SLList<Basic *> ranges, Basic *expr);

// ---- Targets, attributes and specifications (semantic_targets.cpp) ----
int isTargetAllowed(Basic *stmt, Basic *target);
int isTargetGuarded(Basic *stmt, Basic *target);
int isAttributePrefix(Basic *attr, Basic *prefix);
int isAttributeParameter(Basic *attr, Basic *param);
int isSpecificationFlow(Basic *spec, const SLList<Basic *> &items);
int isSpecificationUnique(Basic *spec);

// ---- Choices of alternatives and record aggregates (semantic_choices.cpp) ----
int isChoiceAllowed(Basic *owner, const SLList<Basic *> &choices);
int isChoiceAllowed(Basic *owner, Basic *choice);
int isChoiceBelong(Basic *alternative, const SLList<Basic *> &choices);
// 1 when every choice has the length of the alternative's case or select
// expression.
int isChoiceSame(Basic *alternative, const SLList<Basic *> &choices);
// ---- Associations (semantic_associations.cpp) ----
// Every formal of the list associated fully and exactly once by the list of
// associations (an open in formal needs a default; other modes may stay
// open only as ports of a component).
int isAssociationAllowed(const SLList<Basic *> &associations, const SLList<Basic *> &formals);
// The generic, port or parameter maps of a binding, block, instantiation or
// call against its formals; an array aggregate actual of a function call
// that fails the full association is reported here (then 1).
int isAssociationAllowed(Basic *node);
// The actual of a signal parameter is a globally static name.
int isAssociationAllowed(Basic *formal, Basic *actual);
// The actual's class fits the formal's (constant, signal, variable).
int isAssociationClass(Basic *formal, Basic *actual);
// The actual's mode allows the formal's.
int isAssociationMode(Basic *formal, Basic *actual);
// The formal part names an interface object.
int isAssociationFormal(Basic *formal);
// The array lengths of formal and actual agree.
int isAssociationRange(Basic *formal, Basic *actual);
// The actual is a globally static name (a static expression for a constant).
int isAssociationActual(Basic *actual);
// The formal is a port of mode in (not a parameter) and the actual a globally
// static expression, which such a port takes from VHDL-93 on.
int isStaticPortActual(Basic *formal, Basic *actual);

#endif
