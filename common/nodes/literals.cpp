// Literal node classes: they only hold what the literal factory or the unit
// reader computed from the source text; neither text is copied.
#include "nodes/literals.h"

// Constructors and destructors are out of line for the reason given in ambrel.h.

Literal::Literal(literal_kind k, const char *t) : Basic(-1, 0), kind(k), text(t) {}
Literal::~Literal() = default;

null_literal::null_literal(int id, int line, const char *text)
    : Basic(id, line), Literal(lit_null, text) {}
null_literal::~null_literal() = default;

string_literal::string_literal(int id, int line, literal_kind kind, const char *text,
                               const char *value)
    : Basic(id, line), Literal(kind, text), value(value) {}
string_literal::~string_literal() = default;

abstract_literal::abstract_literal(int id, int line, literal_kind kind, const char *text,
                                   double value)
    : Basic(id, line), Literal(kind, text), value(value) {}
abstract_literal::~abstract_literal() = default;
