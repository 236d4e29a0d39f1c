// Range, value, index and length rules: static constraints against the types
// they constrain, static values against the scalar range of a target,
// static indexes against the index ranges of their prefix, and array lengths
// against a list of index ranges. What is not static is not judged.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "eval/glossary.h"
#include "eval/list_read.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

bool isKind(const Basic *type, type_kind kind) { return type && type->isRight(kind); }

// Through access types and subtypes to the type that carries the shape; null
// when a link is missing (an access to an incomplete type has none).
Basic *throughAccessAndSubtypes(Basic *type) {
    for (int steps = 0; type && steps < kRuleChainLimit; ++steps) {
        if (!isKind(type, type_access) && !isKind(type, type_subtype))
            return type;
        type = typeLink(type);
    }
    return nullptr;
}

bool outside(double v, double a, double b) { return (v < a && v < b) || (v > a && v > b); }

// The bounds of a constraint: each replaces its default only when static.
void staticBounds(Basic *constraint, double &left, double &right) {
    double v;
    if (judgedStaticValue(getRangeBound(constraint, bound_left), v))
        left = v;
    if (judgedStaticValue(getRangeBound(constraint, bound_right), v))
        right = v;
}

// Values of type TIME of package STANDARD are never judged.
bool isStandardTime(Basic *target) {
    const char *name = nameOf(target);
    const char *scope = nameOf(scopeLink(target));
    return name && scope && iequal(name, "TIME") && iequal(scope, "STANDARD");
}

// The interval a static value of `target` must lie in, as boundsOf below
// finds it, kept for a target met again (an object's type is the target of
// every object of that type); `sure` turns false when the search is not kept.
bool keptBoundsOf(Basic *target, double &left, double &right, bool &sure);

// The interval a static value of `target` must lie in; false when values of
// the target are not judged. `sure` turns false when the recursion guard
// stopped the search, since the answer then depends on the depth it was
// asked at.
bool boundsOf(Basic *target, double &left, double &right, bool &sure) {
    RuleGuard guard;
    if (!guard) {
        sure = false;
        return false;
    }
    if (!target)
        return false;
    Basic *base = getBaseType(getExprType(target));
    if (!base || !isScalarType(base))
        return false;
    left = -1e38;
    right = 1e38;
    if (target->isObject() || isKind(target, type_subtype)) {
        const SLList<Basic *> &ranges = rangesOf(target);
        if (ranges.empty())
            return keptBoundsOf(typeLink(target), left, right, sure);
        staticBounds(ranges.front(), left, right);
    } else if (!target->isRight(obj_type)) {
        return keptBoundsOf(getExprType(target), left, right, sure);
    } else if (isKind(target, type_enum)) {
        left = 0;
        right = ListRead(target, target->view_elements(), &Basic::gen_elements).list().length() - 1;
    } else if (isKind(target, type_integer) || isKind(target, type_float) ||
               isKind(target, type_physical)) {
        if (Basic *range = target->get_range())
            staticBounds(range, left, right);
    }
    return !isStandardTime(target);
}

// The interval of each target: a type or an object is the target of many
// values.
struct TargetBounds {
    bool judged;
    double left;
    double right;
};

Kept<TargetBounds> keptBounds;

// Bounds found while the guard stopped the search are not kept either. The
// search stays out of line: most questions find kept bounds, and should not
// pay for the search's frame.
[[gnu::noinline]] bool searchBoundsOf(Basic *target, double &left, double &right, bool &sure) {
    const KeepMark mark = keepMark(errCtl.count);
    bool found = true;
    const bool judged = boundsOf(target, left, right, found);
    if (found)
        keptBounds.keep(target, TargetBounds{judged, left, right}, mark, errCtl.count);
    else
        sure = false;
    return judged;
}

// The bounds of a target that is not judged are never read.
bool keptBoundsOf(Basic *target, double &left, double &right, bool &sure) {
    if (const TargetBounds *known = keptBounds.find(target)) {
        left = known->left;
        right = known->right;
        return known->judged;
    }
    return searchBoundsOf(target, left, right, sure);
}

bool isDeferredConstant(const Basic *node) {
    return node && node->isRight(obj_constant) && !node->get_expression();
}

// The number of values a range stands for: a constraint by its static
// length, anything else by the length of its value list. False when a
// constraint's bounds are not known.
bool lengthOf(Basic *range, double &length) {
    if (range->isConstraint()) {
        if (!isBoundRange(range))
            return false;
        length = getRangeLength(range);
        return true;
    }
    length = range->gen_values().length();
    return true;
}

// One comparison of _isLengthSame_; `flag` carries a mismatch out of the
// nested calls of one outermost question and nowhere else.
int lengthSame(SLList<Basic *> ranges, Basic *expr, int &flag) {
    RuleGuard guard;
    if (!guard || ranges.empty() || !expr)
        return 1;
    Basic *first = ranges.front();
    if (!first || isDeferredConstant(getBound(first, bound_low)) ||
        isDeferredConstant(getBound(first, bound_high)))
        return 1;
    double wanted = 0;
    if (!lengthOf(first, wanted))
        return 1;

    if (expr->isRight(op_aggregate)) {
        const SLList<Basic *> elements = expr->gen_elements();
        double count = 0;
        for (Basic *element : elements) {
            if (element && element->isRight(op_choice)) {
                const SLList<Basic *> choices = element->gen_choices();
                if (choices.empty())
                    return 1;
                for (Basic *choice : choices) {
                    if (choice && choice->isConstraint()) {
                        if (!isBoundRange(choice))
                            return 1;
                        count += getRangeLength(choice);
                    } else {
                        count += 1;
                    }
                }
            } else {
                count += 1;
            }
        }
        if (count != wanted)
            flag = 0;
        ranges.remove_front();
        for (Basic *element : elements) {
            if (!flag || ranges.empty())
                break;
            Basic *inner = element && element->isRight(op_choice) ? element->get_expression() : element;
            lengthSame(ranges, inner, flag);
        }
        return flag;
    }

    if (expr->isRight(lit_string)) {
        const char *text = expr->get_string();
        const double length = text ? std::max<double>(0, std::strlen(text) - 2.0) : 0;
        if (length != wanted)
            flag = 0;
        return flag;
    }

    SLList<Basic *> indexes = genExprLengths(expr);
    if (indexes.length() != ranges.length())
        flag = 0;
    while (flag && !ranges.empty() && !indexes.empty()) {
        Basic *given = ranges.remove_front();
        Basic *index = indexes.remove_front();
        double a = 0, b = 0;
        for (auto [node, length] : {std::pair<Basic *, double *>{given, &a}, {index, &b}}) {
            if (!node || !lengthOf(node, *length)) {
                if (!getExprValue(expr))
                    return 1;
                *length = expr->gen_values().length();
            }
        }
        if (a != b)
            flag = 0;
    }
    return flag;
}

// isRangeAllowed of a range known not to be a null slice. `left` and
// `right` are its bound nodes when the null slice test read them, else null.
int rangeAllowed(Basic *type, Basic *range, int flag, Basic *left = nullptr, Basic *right = nullptr) {
    if (!type || !type->isRight(obj_type) || !range->isRangeConstraint()) {
        ruleMisuse(st_silent, "isRangeAllowed()");
        return 1;
    }
    if (!left || !right) {
        left = getRangeBound(range, bound_left);
        right = getRangeBound(range, bound_right);
    }
    if (!left || !right)
        return 0;
    if (flag == 1) {
        const BaseTypeMatch sameBase(type);
        if (!sameBase(left) || !sameBase(right))
            return 0;
    } else {
        Basic *base = getBaseType(type);
        for (Basic *bound : {left, right}) {
            Basic *boundBase = getBaseType(getExprType(bound));
            if (base && boundBase && boundBase->get_type_kind() != base->get_type_kind())
                return 0;
        }
    }
    return isValueBelong(type, left) && isValueBelong(type, right) ? 1 : 0;
}

}  // namespace

namespace {

// The bound nodes of the first constraints of a list, as the null slice test
// of each read them; a constraint past the last kept has its bounds asked again.
struct ReadBounds {
    static constexpr int kKept = 4;
    Basic *left[kKept] = {};
    Basic *right[kKept] = {};

    // isNullSlice of the list, keeping the bounds each constraint's test read.
    bool anyNullSlice(const SLList<Basic *> &constraints) {
        if (constraints.empty())
            return true;
        int at = 0;
        for (Basic *constraint : constraints) {
            Basic *l = nullptr, *r = nullptr;
            if (isNullSlice(constraint, l, r))
                return true;
            if (at < kKept) {
                left[at] = l;
                right[at] = r;
            }
            ++at;
        }
        return false;
    }
    // The bound of the constraint at `at`; the test read it when kept.
    Basic *bound(int at, Basic *constraint, bound_t which) const {
        if (at < kKept)
            return which == bound_left ? left[at] : right[at];
        return getRangeBound(constraint, which);
    }
};

}  // namespace

int isRangeAllowed(Basic *type, const SLList<Basic *> &constraints, int flag) {
    // Each constraint that is no null slice is a range with both bounds read
    // by its test, and those are the nodes getRangeBound answers for it.
    ReadBounds read;
    if (read.anyNullSlice(constraints))
        return 1;
    if (!type || !type->isRight(obj_type)) {
        ruleMisuse(st_silent, "isRangeAllowed()");
        return 1;
    }
    Basic *shape = throughAccessAndSubtypes(type);
    if (!shape)
        return 1;
    if (isKind(shape, type_array)) {
        if (flag && !isUnconstrainedType(shape))
            return 0;
        const ListRead indexRead(shape, shape->view_indexs(), &Basic::gen_indexs);
        const SLList<Basic *> &indexes = indexRead.list();
        if (indexes.length() != constraints.length())
            return 0;
        auto index = indexes.begin();
        int at = 0;
        for (Basic *constraint : constraints) {
            Basic *indexType = typeLink(*index);
            ++index;
            if (!isBaseTypeSame(getExprType(constraint), indexType) ||
                !isValueBelong(indexType, read.bound(at, constraint, bound_left)) ||
                !isValueBelong(indexType, read.bound(at, constraint, bound_right)))
                return 0;
            ++at;
        }
        return 1;
    }
    // None of the constraints is a null slice, as the first test found: the
    // bounds it read have their values now, so asking again would only
    // repeat it.
    int at = 0;
    for (Basic *constraint : constraints) {
        if (!constraint || !constraint->isRangeConstraint())
            return 0;
        Basic *left = at < ReadBounds::kKept ? read.left[at] : nullptr;
        Basic *right = at < ReadBounds::kKept ? read.right[at] : nullptr;
        if (!rangeAllowed(type, constraint, 1, left, right))
            return 0;
        ++at;
    }
    return 1;
}

int isRangeAllowed(Basic *type, Basic *range, int flag) {
    // A range constraint that is no null slice had both its bounds read by
    // the test (they are the to or downto node's own).
    Basic *left = nullptr, *right = nullptr;
    if (!range || isNullSlice(range, left, right))
        return 1;
    return rangeAllowed(type, range, flag, left, right);
}

int isValueBelong(Basic *target, Basic *value) {
    if (!target || !value)
        return 1;
    double left = -1e38, right = 1e38;
    bool sure = true;
    if (!keptBoundsOf(target, left, right, sure))
        return 1;
    double v;
    if (!judgedStaticValue(value, v))
        return 1;
    return outside(v, left, right) ? 0 : 1;
}

bool isStaticRange(Basic *bounds) {
    double left, right;
    return bounds && judgedStaticValue(getRangeBound(bounds, bound_left), left) &&
           judgedStaticValue(getRangeBound(bounds, bound_right), right);
}

int isIndexBelong(Basic *prefix, const SLList<Basic *> &indexes) {
    if (!prefix) {
        ruleMisuse(st_silent, "isIndexBelong()");
        return 1;
    }
    Basic *base = getBaseType(getExprType(prefix));
    if (!isKind(base, type_array) || indexes.empty())
        return 1;
    // The index range of each dimension is asked only when an index needs
    // it: a prefix with more dimensions than indexes leaves the rest unread.
    int dimension = 0;
    for (Basic *index : indexes) {
        // More indexes than dimensions: nothing is left to judge them by.
        Basic *range = ++dimension <= kRuleChainLimit ? getExprIndex(prefix, dimension) : nullptr;
        if (!range)
            return 1;
        double left, right;
        if (!judgedStaticValue(getRangeBound(range, bound_left), left) ||
            !judgedStaticValue(getRangeBound(range, bound_right), right))
            return 1;
        const double l = static_cast<float>(left), r = static_cast<float>(right);
        double v;
        if (judgedStaticValue(index, v) && outside(v, l, r))
            return 0;
    }
    return 1;
}

int _isLengthSame_(SLList<Basic *> ranges, Basic *expr) {
    int flag = 1;
    return lengthSame(std::move(ranges), expr, flag);
}
