// The sign written before a literal. The grammar makes `-5' a minus
// operator over the literal 5; the literal's value check must see the sign,
// so the check pass notes, for the unit it checks, which literal each sign
// operator holds.
#ifndef HOX_CHECK_SIGNED_LITERALS_H
#define HOX_CHECK_SIGNED_LITERALS_H

class Basic;

// The minus operator whose operand is the literal, null when it has none.
// Answers only while the unit that holds the literal is being checked.
Basic *signOfLiteral(const Basic *literal);

// Whether the literal (with its sign) is an operand of an operator: it is a
// value of the operation's base type, so only the operation's result meets
// a range constraint. Answers only while its unit is being checked.
bool isOperandLiteral(const Basic *literal);

#endif
