// Literal node classes (object kind 17): the literal null, string and bit-string
// literals, and integer and floating-point literals. A literal keeps its
// source text and its value by pointer or by value; its only link is its type.
#ifndef HOX_LITERALS_H
#define HOX_LITERALS_H

#include "ir/ambrel.h"

// The kind base: the literal kind and the text as written, fixed at
// construction. Never built as a complete object.
class Literal : public virtual _type {
public:
    HOX_NODE_PASSES
    Literal(literal_kind kind, const char *text);
    ~Literal() override;
    literal_kind get_literal_kind() const override { return kind; }
    object_type get_object_type() const override { return obj_literal; }
    const char *get_string() const override { return text; }

private:
    literal_kind kind;
    const char *text;
};

// Kind 5; the text is "null" when the literal factory makes it.
class null_literal : public virtual _type, public virtual Literal {
public:
    HOX_NODE_PASSES
    null_literal(int id, int line, const char *text);
    ~null_literal() override;
};

// Kind 3 (value: the characters between the quotes) or 4 (value: the bits as
// '0' and '1'). The value text is held by pointer, never copied.
class string_literal : public virtual _type, public virtual Literal {
public:
    HOX_NODE_PASSES
    string_literal(int id, int line, literal_kind kind, const char *text, const char *value);
    ~string_literal() override;
    const char *get_string_value() const override { return value; }

private:
    const char *value;
};

// Kind 1 (integer) or 2 (float).
class abstract_literal : public virtual _type, public virtual Literal {
public:
    HOX_NODE_PASSES
    abstract_literal(int id, int line, literal_kind kind, const char *text, double value);
    ~abstract_literal() override;
    double get_abstract_value() const override { return value; }

private:
    double value;
};

#endif
