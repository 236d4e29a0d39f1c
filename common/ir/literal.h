// Conversion of a literal's source text into its kind and value, as the
// literal factory of a design unit needs it.
#ifndef HOX_LITERAL_H
#define HOX_LITERAL_H

#include <string>

#include "ir/intrinsic.h"

struct LiteralValue {
    literal_kind kind = lit_invalid;
    double number = 0.0;  // integer and float literals
    std::string text;     // string literals: the characters between the quotes;
                          // bit strings: the bits as '0' and '1'
};

// Decides the kind of `text` (null or empty: the literal null) and computes its
// value. A malformed literal is reported through errCtl, naming the text, and
// answers 0; success answers 1.
int convertLiteral(const char *text, LiteralValue &out);

#endif
