// Rule predicates of subprogram matching, aggregate assignment targets,
// ports, resolution functions and the choices of case statements.
#ifndef HOX_TOLVANE_H
#define HOX_TOLVANE_H

#include <string>

#include "ir/ostrel.h"
#include "ir/sllist.h"

// Case choices: coverage and mutual exclusion.
// The entry of the case coverage rule: 1 when the alternatives' choices cover
// the expression's subtype exactly once, or when the case cannot be judged.
int isChoiceCover(Basic *statement, Basic *expression, const SLList<Basic *> &alternatives);
// 0 when the case can be judged statically (type and every choice locally static).
int dySemantic(Basic *baseType, const SLList<Basic *> &alternatives);
// The verdict of the algorithm of the type's kind.
int isChoiceCover(const SLList<Basic *> &alternatives, Basic *expression, Basic *type);
// Integer case expressions.
int isCheckElement(Basic *expression, const SLList<Basic *> &alternatives);
int isSameRangeOfChoice(Basic *expression, const SLList<Basic *> &alternatives);
// Enumeration case expressions.
int isCheckElement(Basic *expression, const SLList<Basic *> &literals, const SLList<Basic *> &alternatives);
int CheckChoiceOfEnumType(const SLList<Basic *> &alternatives);
int isRangeOfChoices(const SLList<Basic *> &alternatives);
SLList<Basic *> subtypeOfEnumType(const SLList<Basic *> &literals, Basic *expression);
int isEmitChoices(const SLList<Basic *> &literals, const SLList<Basic *> &alternatives);
int numberOfChoice(const SLList<Basic *> &literals, Basic *first, Basic *last);
// One-dimensional arrays of characters.
int isCheckElementOfArray(Basic *expression, const SLList<Basic *> &indexes, const SLList<Basic *> &alternatives);
double CalRange(Basic *range);
int hasRangeOfChoices(const SLList<Basic *> &alternatives);
// Shared helpers.
SLList<Basic *> createArrayOfChoices(const SLList<Basic *> &alternatives);
int isOthersCheck(const SLList<Basic *> &alternatives);
// Mutual exclusion: 1 when no value is given by two choices.
int isDupChoices(const SLList<Basic *> &alternatives);
int isDupChoices(Basic *value, const SLList<Basic *> &others);
int isDupChoices(Basic *value, Basic *type, Basic *left, Basic *right);
int isDupChoices(Basic *value, Basic *type, Basic *other);
int elementRangeCheck(Basic *value, Basic *left, Basic *right);
int integerRangeCheck(Basic *value, Basic *left, Basic *right);
// The enumeration literal a choice or bound denotes: itself, or the literal at
// its static position in its base type (a constant, a qualified literal); null
// when static evaluation cannot find one.
Basic *getEnumLiteral(Basic *node);
// Array choices (a string literal, a constant of an array type) are known by
// their static element values, so two names of one value are one choice.
bool isArrayChoice(Basic *choice);
// The element values of an array choice as one text; a string literal
// without static values is known by its own text. False when unknown.
bool arrayValueText(Basic *choice, std::string &text);

// Subprogram declaration matching.
// 1 when the explicit subprogram declarations and bodies of a region match.
int isDeclarationMatch(Basic *region);
// Match codes of one region: 1 matches, 0 a declaration lacks its body,
// 2 two declarations (or bodies) are the same, or a declaration has two bodies.
int SubProgAtPackage(Basic *package);
int subprogInEntity(Basic *entity);
int subprogInArchBody(Basic *archBody);
int subprogInPackage(Basic *packBody);
int subprogInSubprogram(Basic *subprogram);
int subprogMatchingCheckInEntity(const SLList<Basic *> &subprograms);
// The list without the nodes that the attribute specifications name.
SLList<Basic *> attrSpec(SLList<Basic *> subprograms, const SLList<Basic *> &attrSpecs);
SLList<Basic *> attrSpec(SLList<Basic *> list, Basic *node);
// The accumulated list followed by the explicit declarations (bodies) of the second.
SLList<Basic *> MakeDecList(SLList<Basic *> accumulated, const SLList<Basic *> &subprograms);
SLList<Basic *> MakeDefList(SLList<Basic *> accumulated, const SLList<Basic *> &subprograms);
int isSubProgDups(const SLList<Basic *> &subprograms);
int MatchingCount(const SLList<Basic *> &declarations, const SLList<Basic *> &bodies);
int MatchingCountInEntity(const SLList<Basic *> &declarations, const SLList<Basic *> &bodies);

// Aggregate assignment targets, null waveforms, ports and resolution functions.
// 0 when a sequential signal assignment to an unguarded target has a null waveform.
int isTargetUnGuarded(Basic *statement, Basic *target);
// 0 when an assignment's aggregate target names one element twice.
int isTargetAggregate(Basic *statement, Basic *target);
// 0 when two elements are one node, or two indexed names of one prefix share an index value.
int isTargetElementDup(const SLList<Basic *> &elements);
// 0 when an indexed name of the list with x's prefix shares an index value with x.
int noSameIndex(const SLList<Basic *> &others, Basic *x);
// 0 when some index of the first list has the value of some index of the second.
int noSameIndex(const SLList<Basic *> &first, const SLList<Basic *> &second);
// 0 when an element is a slice name whose range is a constraint.
int elementHaveRange(const SLList<Basic *> &elements);
// 0 when a sequential signal assignment with an aggregate target has a value
// of another base type or a slice element with a range.
int isAggregateMatch(Basic *statement, Basic *target);
// 1 when every waveform value (a call by its result type) has the aggregate's base type.
int isAggregateTypeSame(Basic *aggregate, const SLList<Basic *> &waveforms);
// 0 when an open port of an unconstrained array type is not of mode in; 0 for null.
int isPortAllowed(Basic *instantiation);
// 0 when a present actual of the port map is not a static name.
int isPortAllowed(const SLList<Basic *> &portMaps);
// 0 when the array type has a resolution function and a discrete index range; 0 for null.
int checkResolFunction(Basic *type);

#endif
