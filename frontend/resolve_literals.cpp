// Literals take the expected type when their kind fits it (strings fit
// arrays of a character type, other kinds go by the literal-class test);
// with nothing expected, integer and floating literals take INTEGER and
// REAL. A physical literal resolves its unit name against the expected type.
#include "internal.h"

#include "eval/glossary.h"

Basic *castNode::resolve_literal(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    Basic *lit = object;
    if (!lit || !lit->isRight(obj_literal))
        return nullptr;
    const literal_kind kind = lit->get_literal_kind();
    const char *where = "castNode::resolve_literal()";
    // The value of an operator only the universal types declare converts to
    // no type by itself: it needs a type conversion.
    if (universal_operator() && expected) {
        errCtl.error(st_syntactic, where, "Type mismatch on operands of `%s' operator.",
                     operatorName(universal_operator()));
        return nullptr;
    }
    // The text the reports show: for a string or bit-string literal what
    // stands between its quotes.
    auto text = [lit, kind] {
        const char *shown = kind == lit_string || kind == lit_bit_string ? lit->get_string_value()
                                                                          : lit->get_string();
        return shown ? shown : "";
    };
    if (!expected) {
        if (kind == lit_integer)
            expected = standardDeclaration("integer");
        else if (kind == lit_float)
            expected = standardDeclaration("real");
    }
    if (!expected) {
        errCtl.error(st_syntactic, where, "Type of literal `%s' can not be determinable by itself.",
                     text());
        return nullptr;
    }
    Basic *base = getBaseType(expected);
    bool fits;
    if (kind == lit_integer || kind == lit_float) {
        // The literal-class test on the base type at hand: a type of the
        // literal's own class.
        fits = base && base->isRight(kind == lit_integer ? type_integer : type_float);
    } else if (kind == lit_string || (kind == lit_bit_string && specFlag >= 1)) {
        // From VHDL-93 a bit-string literal is the string of its bits: it
        // fits where a string does, a row of a multidimensional array too.
        Basic *element = base && base->isRight(type_array) ? base->get_type() : nullptr;
        fits = element && isCharacterType(getBaseType(element));
    } else {
        fits = base && isSameLiteralType(lit, base, 1);
    }
    if (!fits) {
        errCtl.error(st_syntactic, where, "Literal `%s' is not of the requried type.", text());
        return nullptr;
    }
    lit->set_type(expected);
    return lit;
}

Basic *castNode::resolve_physical_literal(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    castNode *unitName = argument(0);
    Basic *unit = unitName ? unitName->resolve_name(expected) : nullptr;
    if (!unit || !object)
        return nullptr;
    object->set_base_unit(unit);
    return object;
}
