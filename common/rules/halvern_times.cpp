// Rules of module halvern on specifications: the value of an attribute
// specification has the attribute's type, and the time of a disconnection
// specification is not negative. Misuse is a counted error report.
#include "eval/glossary.h"
#include "rules/halvern.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

int isAttrTypeSame(Basic *spec) {
    if (!spec || !spec->isRight(obj_attr_spec)) {
        ruleMisuse(st_error, "isAttrTypeSame()");
        return 1;
    }
    Basic *attribute = spec->get_attribute();
    Basic *value = spec->get_expression();
    if (!attribute || !value)
        return 1;
    return isBaseTypeSame(getBaseType(attribute), getExprType(value));
}

int isNonnegaExpr(Basic *expr) {
    if (!expr)
        return 1;
    if (!expr->isExpression()) {
        ruleMisuse(st_error, "isNonnegaExpr()");
        return 1;
    }
    double value = 0;
    if (!firstStaticValue(expr, value))
        return 1;
    return value < 0.0 ? 0 : 1;
}
