// Rule predicates of subprogram matching, aggregate assignment targets,
// ports, resolution functions and the choices of case statements.
#ifndef HOX_TOLVANE_H
#define HOX_TOLVANE_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// Case choices: coverage and mutual exclusion.
// The entry of the case coverage rule: 1 when the alternatives' choices cover
// the expression's subtype exactly once, or when the case cannot be judged.
int isChoiceCover(Basic *statement, Basic *expression, SLList<Basic *> alternatives);
// 0 when the case can be judged statically (type and every choice locally static).
int dySemantic(Basic *baseType, SLList<Basic *> alternatives);
// The verdict of the algorithm of the type's kind.
int isChoiceCover(SLList<Basic *> alternatives, Basic *expression, Basic *type);
// Integer case expressions.
int isCheckElement(Basic *expression, SLList<Basic *> alternatives);
int isSameRangeOfChoice(Basic *expression, SLList<Basic *> alternatives);
// Enumeration case expressions.
int isCheckElement(Basic *expression, SLList<Basic *> literals, SLList<Basic *> alternatives);
int CheckChoiceOfEnumType(SLList<Basic *> alternatives);
int isRangeOfChoices(SLList<Basic *> alternatives);
SLList<Basic *> subtypeOfEnumType(SLList<Basic *> literals, Basic *expression);
int isEmitChoices(SLList<Basic *> literals, SLList<Basic *> alternatives);
int numberOfChoice(SLList<Basic *> literals, Basic *first, Basic *last);
// One-dimensional arrays of characters.
int isCheckElementOfArray(Basic *expression, SLList<Basic *> indexes, SLList<Basic *> alternatives);
double CalRange(Basic *range);
int hasRangeOfChoices(SLList<Basic *> alternatives);
// Shared helpers.
SLList<Basic *> createArrayOfChoices(SLList<Basic *> alternatives);
int isOthersCheck(SLList<Basic *> alternatives);
// Mutual exclusion: 1 when no value is given by two choices.
int isDupChoices(SLList<Basic *> alternatives);
int isDupChoices(Basic *value, SLList<Basic *> others);
int isDupChoices(Basic *value, Basic *type, Basic *left, Basic *right);
int isDupChoices(Basic *value, Basic *type, Basic *other);
int elementRangeCheck(Basic *value, Basic *left, Basic *right);
int integerRangeCheck(Basic *value, Basic *left, Basic *right);

#endif
