// Type rules: whether a declaration, type or statement may use a type,
// whether two types or expressions share a base type (a string literal must
// also be spelled in the other side's element type), and whether a function
// can resolve a type. Undecidable questions answer that the rule holds.
#include "eval/glossary.h"
#include "ir/globals.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

#include <cstring>

namespace {

// isType() || isExpression() for a node of object kind `kind`, asked once:
// only an operator needs the class questions.
bool isTypeOrExpression(const Basic *node, object_type kind) {
    if (kind == obj_type)
        return true;
    if (kind == obj_operator)
        return node->isType() || node->isExpression();
    constexpr unsigned long expressions = 1ul << obj_constant | 1ul << obj_file | 1ul << obj_signal |
                                          1ul << obj_variable | 1ul << obj_alias | 1ul << obj_literal;
    return static_cast<unsigned>(kind) < 32 && (expressions >> kind & 1);
}

bool isKind(const Basic *type, type_kind kind) { return type && type->isRight(kind); }

bool isIncompleteAccessOrFile(const Basic *type) {
    return isKind(type, type_incomplete) || isKind(type, type_access) || isKind(type, type_file);
}

// Signals and variables outside interfaces, array types and fields: without
// an own index constraint the type must not be an unconstrained array.
int constraintTest(Basic *node, Basic *type) {
    if (rangesOf(node).empty())
        return isUnconstrainedType(type) ? 0 : 1;
    return 1;
}

int caseSelectorAllowed(Basic *stmt, Basic *type) {
    if (!stmt->isRight(stmt_case) && !stmt->isRight(stmt_sel_sig_assign))
        return 0;
    Basic *base = getBaseType(type);
    if (!base || isDiscreteType(base))
        return 1;
    if (!isStringType(base))
        return 0;
    Basic *selector = stmt->get_expression();
    // The type mark of a qualified expression or conversion must denote a
    // locally static subtype: an unconstrained array type is none.
    if (selector && (selector->isRight(op_qualified) || selector->isRight(op_type_conv)) &&
        isUnconstrainedType(type))
        return 0;
    if (!selector || !selector->isObject())
        return isStaticType(type, 0);
    const SLList<Basic *> ranges = rangesOf(selector);
    if (ranges.empty())
        return isStaticType(type, 0);
    for (Basic *range : ranges)
        if (!isStaticRange(range, 0))
            return 0;
    return 1;
}

// A file type's element: no file or access type, no record with an access
// field, only one-dimensional arrays of non-access elements.
int fileElementAllowed(Basic *element) {
    if (isKind(element, type_file) || isKind(element, type_access))
        return 0;
    if (isKind(element, type_record)) {
        for (Basic *field : element->gen_fields())
            if (isKind(typeLink(field), type_access))
                return 0;
        return 1;
    }
    if (isKind(element, type_array)) {
        if (element->gen_indexs().length() != 1)
            return 0;
        return isKind(typeLink(element), type_access) ? 0 : 1;
    }
    return 1;
}

int typeDeclAllowed(Basic *decl, Basic *type) {
    if (isKind(type, type_incomplete))
        return decl->isRight(type_access) ? 1 : 0;
    switch (decl->get_type_kind()) {
    case type_subtype:
        if (!decl->get_res_func())
            return 1;
        return isKind(type, type_file) || isKind(type, type_access) ? 0 : 1;
    case type_array:
        return isKind(type, type_file) ? 0 : constraintTest(decl, type);
    case type_field: {
        Basic *record = scopeLink(decl);
        if (isKind(record, type_record)) {
            Basic *t = isKind(type, type_subtype) ? typeLink(type) : type;
            // The record itself is not complete inside its own definition.
            if (isSameObject(t, record))
                return 0;
            for (Basic *field : record->gen_fields())
                if (isSameObject(t, field))
                    return 0;
        }
        if (isKind(type, type_field) || isKind(type, type_file))
            return 0;
        return constraintTest(decl, type);
    }
    case type_access:
        return isKind(type, type_file) ? 0 : 1;
    case type_file:
        return fileElementAllowed(type);
    default:
        return 0;
    }
}

}  // namespace

int isTypeAllowed(Basic *decl, Basic *type) {
    if (!type)
        return 1;
    if (!decl || !type->isRight(obj_type)) {
        ruleMisuse(st_silent, "isTypeAllowed()");
        return 1;
    }
    switch (decl->objectKind()) {
    case obj_alias:
        if (isKind(type, type_incomplete))
            return 0;
        return isKind(type, type_array) && type->gen_indexs().length() > 1 ? 0 : 1;
    case obj_attribute:
        return isIncompleteAccessOrFile(type) ? 0 : 1;
    case obj_constant: {
        Basic *scope = scopeLink(decl);
        if (!scope || scope->isRight(obj_subprogram))
            return 1;
        return isIncompleteAccessOrFile(type) ? 0 : 1;
    }
    case obj_file:
        return isKind(type, type_file) ? 1 : 0;
    case obj_signal:
        if (isIncompleteAccessOrFile(type))
            return 0;
        if (decl->get_mode_kind() != mode_null)
            return 1;
        return constraintTest(decl, type);
    case obj_variable:
        if (decl->get_mode_kind() != mode_null)
            return 1;
        if (isKind(type, type_incomplete) || isKind(type, type_file))
            return 0;
        return constraintTest(decl, type);
    case obj_statement:
        return caseSelectorAllowed(decl, type);
    case obj_type:
        return typeDeclAllowed(decl, type);
    default:
        return 0;
    }
}

int isBaseTypeSame(Basic *a, Basic *b) {
    if (!a || !b)
        return 1;
    const object_type kindA = a->objectKind();
    const object_type kindB = b->objectKind();
    if (!isTypeOrExpression(a, kindA) || !isTypeOrExpression(b, kindB)) {
        ruleMisuse(st_silent, "isBaseTypeSame()");
        return 1;
    }
    if (kindA == obj_literal && a->get_literal_kind() == lit_string && !isElementTypeSame(a->get_string(), b))
        return 0;
    if (kindB == obj_literal && b->get_literal_kind() == lit_string && !isElementTypeSame(b->get_string(), a))
        return 0;
    Basic *ta = getExprType(a);
    Basic *tb = getExprType(b);
    if (!ta || !tb)
        return 1;
    Basic *ba = getBaseType(ta);
    Basic *bb = getBaseType(tb);
    if (!ba || !bb)
        return 1;
    return ba == bb ? 1 : 0;
}

BaseTypeMatch::BaseTypeMatch(Basic *type)
    : type_(type), exprType_(type ? getExprType(type) : nullptr),
      base_(exprType_ ? getBaseType(exprType_) : nullptr) {}

// The steps of isBaseTypeSame(type_, b) in its order, the type's side being
// a type node that is never a literal and never misused.
int BaseTypeMatch::operator()(Basic *b) const {
    if (!type_ || !b)
        return 1;
    if (!isTypeOrExpression(b, b->objectKind())) {
        ruleMisuse(st_silent, "isBaseTypeSame()");
        return 1;
    }
    if (b->isRight(lit_string) && !isElementTypeSame(b->get_string(), type_))
        return 0;
    Basic *tb = getExprType(b);
    if (!exprType_ || !tb)
        return 1;
    Basic *bb = getBaseType(tb);
    if (!base_ || !bb)
        return 1;
    return base_ == bb ? 1 : 0;
}

int isBaseTypeSame(const char *name, Basic *expr) {
    if (!expr)
        return 1;
    return isBaseTypeSame(getStandardType(name), expr);
}

int isBaseTypeSame(Basic *node, const SLList<Basic *> &exprs) {
    for (Basic *e : exprs)
        if (!isBaseTypeSame(node, e))
            return 0;
    return 1;
}

int isElementTypeSame(const char *text, Basic *x) {
    Basic *array = getBaseType(getExprType(x));
    if (!isKind(array, type_array))
        return 1;
    Basic *element = getBaseType(typeLink(array));
    if (!isKind(element, type_enum) || !text)
        return 1;
    const SLList<Basic *> literals = element->gen_elements();
    const size_t length = std::strlen(text);
    // The characters between the two quotes.
    for (size_t i = 1; i + 1 < length; ++i) {
        bool found = false;
        for (Basic *literal : literals) {
            const char *name = nameOf(literal);
            if (name && name[0] && name[1] == text[i]) {
                found = true;
                break;
            }
        }
        if (!found)
            return 0;
    }
    return 1;
}

int isResolutionFunction(Basic *func, Basic *type) {
    if (!func)
        return 1;
    if (!type || !type->isRight(obj_type)) {
        ruleMisuse(st_silent, "isResolutionFunction()");
        return 1;
    }
    if (!func->isFunction())
        return 0;
    if (!isBaseTypeSame(typeLink(func), type))
        return 0;
    const SLList<Basic *> parameters = func->gen_parameters();
    if (parameters.length() != 1)
        return 0;
    Basic *parameter = parameters.front();
    Basic *parameterType = getExprType(parameter);
    Basic *array = getBaseType(parameterType);
    if (!parameterType || !array)
        return 1;
    if (!array->isRight(type_array))
        return 0;
    // One dimension of the parameter's own array type: the indices of an
    // element that is itself an array do not count.
    Basic *first = getExprIndex(parameter, 1);
    if (!first || array->gen_indexs().length() != 1)
        return 0;
    if (first->get_range())
        return 0;
    // The parameter type's own type link: the element type of an array type.
    // A subtype of one is no array type declaration, and its link (the
    // parent) does not match the resolved type.
    return isBaseTypeSame(typeLink(parameterType), type);
}
