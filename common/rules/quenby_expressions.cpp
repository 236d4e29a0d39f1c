// Allocators of access types, slice directions against their prefix's range,
// and division by a static zero.
#include "rules/quenby.h"

#include "eval/glossary.h"
#include "rules/rules_shared.h"

int isAllocatorAccessType(Basic *allocator) {
    if (!allocator)
        return 0;
    Basic *type = getExprType(allocator);
    Basic *base = type ? getBaseType(type) : nullptr;
    return base && base->isRight(type_access) ? 1 : 0;
}

namespace {

// Whether a range with static bounds running in `direction` is null.
bool isNullRangeOf(Basic *range, int direction) {
    double left = 0, right = 0;
    if (!firstStaticValue(getRangeBound(range, bound_left), left) ||
        !firstStaticValue(getRangeBound(range, bound_right), right))
        return false;
    return direction == op_to ? left > right : left < right;
}

}  // namespace

int isSliceRangeDirectionSame(Basic *prefix, Basic *range) {
    if (!prefix || !range)
        return 1;
    Basic *own = getExprRange(prefix);
    if (!own || !own->isRight(op_range) || !range->isRight(op_range))
        return 1;
    Basic *p = own->get_range();
    Basic *s = range->get_range();
    if (!p || !s || !isStaticRange(s))
        return 1;
    // 'RANGE and 'REVERSE_RANGE run as the index range they name; one that
    // names a null range is left to the null-slice rule.
    const int prefixDirection = directionOfRange(p), sliceDirection = directionOfRange(s);
    if (prefixDirection == 0 || sliceDirection == 0 || prefixDirection == sliceDirection)
        return 1;
    return s->isRight(op_attribute) && isNullRangeOf(s, sliceDirection) ? 1 : 0;
}

int isDivideByZero(Basic *operand) {
    double value = 0;
    return operand && firstStaticValue(operand, value) && value == 0 ? 1 : 0;
}
