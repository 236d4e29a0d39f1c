// Range records and bounds: the static shape of array values (one range_t
// per dimension) and the bound, length and containment questions asked of
// ranges. Shapes come from types, literals and aggregates; bound values come
// from the static evaluator. Every walk over IF links is depth-bounded, so a
// damaged unit with a link cycle gives the neutral answer.
#include "eval/ranges.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "eval/check_memo.h"
#include "eval/glossary.h"
#include "eval/node_set.h"
#include "ir/globals.h"
#include "ir/intrinsic.h"
#include "rules/dorvik.h"
#include "rules/quenby.h"

namespace {

// ---------------------------------------------------------------------------
// Shared helpers.

// Nesting of the guarded functions below; deeper means a link cycle.
int depth = 0;
constexpr int kMaxDepth = 2000;

class Nesting {
public:
    Nesting() { ++depth; }
    ~Nesting() { --depth; }
    Nesting(const Nesting &) = delete;
    Nesting &operator=(const Nesting &) = delete;
    bool tooDeep() const {
        if (depth <= kMaxDepth)
            return false;
        CheckMemo::noteCut();
        return true;
    }
};

constexpr range_t kUnknownRecord = {0, 0, 0, kLengthUnknown};
constexpr range_t kOpenRecord = {0, 0, 0, kLengthUnconstrained};
constexpr range_t kAnyRecord = {0, 0, 0, kLengthAny};
constexpr range_t kNullRecord = {0, 0, 0, kLengthNull};
constexpr range_t kElementRecord = {0, 0, 0, 1};

void misuse(const char *where) { errCtl.error(st_error, where, "illegal appearance."); }

// The first static value of an expression, when it has one.
bool firstValue(Basic *node, double &value) {
    if (!node)
        return false;
    Basic *evaluated = getExprValue(node);
    if (!evaluated)
        return false;
    return evaluated->first_value(value);
}

bool isArrayBase(Basic *type) {
    if (!type)
        return false;
    Basic *base = getBaseType(type);
    return base && base->isRight(type_array);
}

// A list's first entry, or null.
Basic *firstOf(const SLList<Basic *> &list) { return list.empty() ? nullptr : list.front(); }

void appendAll(SLList<range_t> &to, const SLList<range_t> &from) {
    for (const range_t &record : from)
        to.append(record);
}

SLList<range_t> one(const range_t &record) {
    SLList<range_t> list;
    list.append(record);
    return list;
}

// The element count of a range from its bounds; below 1 means a null range.
double countOf(double left, double right, int direction) {
    const double count = direction == op_downto ? left - right + 1 : right - left + 1;
    return count < 1 ? kLengthNull : count;
}

// A dimension number; nothing for a value with no int representation.
bool toDimension(double value, int &dimension) {
    if (!std::isfinite(value))
        return false;
    const double truncated = std::trunc(value);
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        return false;
    dimension = static_cast<int>(truncated);
    return true;
}

// Single-precision image of a bound; out-of-range values saturate to infinity.
float toSingle(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (value > kMax)
        return std::numeric_limits<float>::infinity();
    if (value < -kMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The designated type of an access type, repeatedly; the type itself otherwise.
Basic *throughAccess(Basic *type) {
    for (int hops = 0; type && type->isRight(type_access); ++hops) {
        if (hops > kMaxDepth)
            return nullptr;
        type = type->get_type();
    }
    return type;
}

// The index ranges that give an array type or subtype its shape: a subtype's
// own constraints, or else the index list of its base array type.
SLList<Basic *> shapeIndexes(Basic *type, Basic *base) {
    if (type->isRight(type_subtype)) {
        SLList<Basic *> own = type->gen_ranges();
        if (!own.empty())
            return own;
        return base->gen_indexs();
    }
    if (type->isRight(type_array))
        return type->gen_indexs();
    return {};
}

// ---------------------------------------------------------------------------
// Aggregates.

// Low and high bound nodes of an aggregate choice.
void choiceBounds(Basic *choice, Basic *&low, Basic *&high) {
    if (!choice->isConstraint()) {
        low = high = choice;
        return;
    }
    const bool descending = getRangeDirection(choice) == op_downto;
    low = getRangeBound(choice, descending ? bound_right : bound_left);
    high = getRangeBound(choice, descending ? bound_left : bound_right);
}

// The record of a named aggregate's own dimension; false when a choice is not
// static (the unknown record is then appended and the list must end).
bool appendNamedRecord(Basic *aggregate, SLList<range_t> &list) {
    bool seen = false;
    double minimum = 0, maximum = 0;
    for (Basic *element : aggregate->gen_elements()) {
        if (isOthersChoice(element)) {
            list.append(kAnyRecord);
            return true;
        }
        for (Basic *choice : element->gen_choices()) {
            Basic *low = nullptr, *high = nullptr;
            choiceBounds(choice, low, high);
            double lowValue = 0, highValue = 0;
            if (!firstValue(low, lowValue) || !firstValue(high, highValue)) {
                list.append(kUnknownRecord);
                return false;
            }
            if (!seen || lowValue < minimum)
                minimum = lowValue;
            if (!seen || highValue > maximum)
                maximum = highValue;
            seen = true;
        }
    }
    range_t record = {minimum, maximum, 0, 0};
    if (getRangeDirection(aggregate) == op_downto) {
        record.left = maximum;
        record.right = minimum;
    }
    const double count = maximum - minimum + 1;
    record.length = count < 1 ? kLengthNull : count;
    list.append(record);
    return true;
}

// ---------------------------------------------------------------------------
// Expressions: the predefined operators and the other operator kinds.

// A predefined logical operator or "&": its shape comes from its operands'.
bool isShapeChainKind(operator_kind kind) { return isLogicalKind(kind) || kind == op_concat; }

bool isShapeChainLink(Basic *node) {
    if (!node || node->objectKind() != obj_operator || !node->isArithmeticalOperator() ||
        !isShapeChainKind(node->get_operator_kind()))
        return false;
    Basic *function = node->get_function();
    return !(function && function->get_line_number() > 0);
}

// The shape of a predefined logical operator or "&" and of the chain of them
// in its left operand (a & b & c & ... as the parser builds it), taken in a
// loop from the innermost up, so a chain of any length takes no stack.
// Shapes of chain links kept while a CheckMemo is alive: the operators of a
// chain a and b and c ... take their left operand's shape instead of walking
// the chain again, so the check of a chain costs time linear in its length.
Kept<SLList<range_t>> keptShapes;

// Whether an operand of "&" whose result's elements are arrays is one such
// element rather than an array of them: its base type is the element's.
bool isConcatElement(Basic *operand, Basic *elementType) {
    Basic *type = operand ? getExprType(operand) : nullptr;
    Basic *base = type ? getBaseType(type) : nullptr;
    return base && base == getBaseType(elementType);
}

// The shape of "&" on an array whose elements are arrays: the outer
// dimension counts the elements each operand brings (one for an element,
// its outer length for an array); the inner dimensions are an operand's.
SLList<range_t> concatOfArrays(Basic *node, const SLList<range_t> &leftShape, const SLList<range_t> &rightShape,
                               Basic *elementType) {
    SLList<range_t> leftInner = leftShape, rightInner = rightShape;
    // The outer record of an operand, leaving its inner dimensions.
    auto outerOf = [elementType](Basic *operand, SLList<range_t> &shape) {
        if (isConcatElement(operand, elementType))
            return kElementRecord;
        return shape.empty() ? kUnknownRecord : shape.remove_front();
    };
    const range_t a = outerOf(node->get_left(), leftInner);
    const range_t b = outerOf(node->get_right(), rightInner);
    SLList<range_t> list = genConcatRange(one(a), one(b));
    appendAll(list, leftInner.empty() ? rightInner : leftInner);
    return list;
}

// The shape of one link from the shape of its left operand.
SLList<range_t> joinLink(Basic *node, const SLList<range_t> &leftShape) {
    SLList<range_t> right = genExprRange(node->get_right());
    if (node->get_operator_kind() != op_concat)
        return genBinaryRange(leftShape, right);
    Basic *elementType = getArrayElementType(node);
    if (isArrayBase(elementType))
        return concatOfArrays(node, leftShape, right, elementType);
    return genConcatRange(leftShape, right);
}

// The walk down the chain stops at a link whose shape is kept; each link's
// shape is kept on the way up while no report was made since the walk began.
SLList<range_t> chainRange(Basic *top) {
    Basic *left = top->get_left();
    // A link whose left operand is no link (a and b) has no chain to walk.
    if (!isShapeChainLink(left)) {
        const KeepMark mark = keepMark(errCtl.count);
        SLList<range_t> shape = joinLink(top, genExprRange(left));
        keptShapes.keep(top, shape, mark, errCtl.count);
        return shape;
    }
    std::vector<Basic *> chain{top};
    NodeSet seen;
    seen.insert(top);
    const SLList<range_t> *known = nullptr;
    for (; isShapeChainLink(left) && !(known = keptShapes.find(left)) && seen.insert(left);
         left = left->get_left())
        chain.push_back(left);
    // A link met twice (a cycle in a damaged unit) ends the walk early: the
    // shapes found then are not kept.
    const bool cycle = !known && isShapeChainLink(left);
    const KeepMark mark = keepMark(errCtl.count);
    SLList<range_t> shape = known ? *known : genExprRange(left);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Basic *node = *it;
        shape = joinLink(node, shape);
        if (!cycle)
            keptShapes.keep(node, shape, mark, errCtl.count);
    }
    return shape;
}

SLList<range_t> operatorRange(Basic *node) {
    const operator_kind kind = node->get_operator_kind();
    switch (kind) {
    case op_aggregate:
        return isArrayBase(node->get_type()) ? genArrayAggregateRange(node) : SLList<range_t>();
    case op_qualified:
    case op_allocator:
        return genArrayTypeRange(node->get_type());
    case op_type_conv:
        return genBinaryRange(genArrayTypeRange(node->get_type()), genExprRange(node->get_expression()));
    case op_physical:
        return {};
    case op_selected:
        return node->get_suffix() ? SLList<range_t>() : genExprRange(node->get_prefix());
    case op_indexed: {
        Basic *element = getArrayElementType(node->get_prefix());
        return element ? genArrayTypeRange(element) : SLList<range_t>();
    }
    case op_slice: {
        // A slice keeps the dimensions of its prefix's elements.
        SLList<range_t> list = one(genRangeToRangeT(node->get_range()));
        Basic *element = getArrayElementType(node->get_prefix());
        if (isArrayBase(element))
            appendAll(list, genArrayTypeRange(element));
        return list;
    }
    case op_attribute:
        return node->get_attr_kind() == attr_last_value ? genExprRange(node->get_prefix())
                                                        : SLList<range_t>();
    default:
        break;
    }
    if (node->isArithmeticalOperator()) {
        Basic *function = node->get_function();
        if (function && function->get_line_number() > 0)
            return genArrayTypeRange(function->get_type());
        if (isShapeChainKind(kind))
            return chainRange(node);
        if (kind == op_not)
            return genExprRange(node->get_right());
        // A shift or rotation keeps the index range of its left operand.
        if (isShiftKind(kind))
            return genExprRange(node->get_left());
        return {};
    }
    if (kind == op_func_call) {
        Basic *function = node->get_function();
        return function ? genArrayTypeRange(function->get_type()) : SLList<range_t>();
    }
    // Ranges, choices and associations have no type link: asking for it is
    // the interface's relation error, and the shape is empty.
    return genArrayTypeRange(node->get_type());
}

// ---------------------------------------------------------------------------
// getExprRange by node class.

Basic *indexedRange(Basic *indexed) {
    Basic *prefix = indexed->get_prefix();
    Basic *own = getExprRange(prefix);
    bool passed = false;
    for (int i = 1; i <= kMaxDepth; ++i) {
        Basic *index = getExprIndex(prefix, i);
        if (!index)
            return nullptr;
        if (passed)
            return index;
        passed = own && index == own;
    }
    return nullptr;
}

Basic *operatorExprRange(Basic *node) {
    switch (node->get_operator_kind()) {
    case op_func_call: return getExprRange(node->get_function());
    case op_range:
    case op_to:
    case op_downto: return node;
    case op_selected: return getExprRange(node->get_suffix());
    case op_indexed: return indexedRange(node);
    case op_slice: return node->get_range();
    case op_attribute:
        // A user attribute's value has the range of its declared type; a
        // predefined one answers its prefix's.
        if (node->get_attr_kind() == attr_user) {
            Basic *declaration = node->get_attribute();
            return declaration ? getExprRange(declaration->get_type()) : nullptr;
        }
        return getExprRange(node->get_prefix());
    default: misuse("getExprRange()"); return nullptr;
    }
}

Basic *typeExprRange(Basic *type) {
    switch (type->get_type_kind()) {
    case type_subtype: {
        Basic *own = firstOf(type->gen_ranges());
        return own ? own : getExprRange(type->get_type());
    }
    case type_enum: return type;
    case type_integer:
    case type_float:
    case type_physical: return type->get_range();
    case type_array: return firstOf(type->gen_indexs());
    case type_field: return getExprRange(type->get_type());
    default: misuse("getExprRange()"); return nullptr;
    }
}

// Objects, functions, literals and other typed nodes: by the kind of their type.
Basic *typedExprRange(Basic *node) {
    Basic *type = node->hasType() ? node->get_type() : nullptr;
    if (!type) {
        misuse("getExprRange()");
        return nullptr;
    }
    if (type->isRight(type_subtype))
        return getExprRange(type);
    if (type->isRight(type_array)) {
        // Only declared objects carry a constraint list; a function (the
        // prefix of ramp(4)(1 to 2)) answers its result type's index range.
        const bool constrainable =
            node->isRight(obj_constant) || node->isRight(obj_signal) || node->isRight(obj_variable);
        Basic *own = constrainable ? firstOf(node->gen_ranges()) : nullptr;
        return own ? own : firstOf(type->gen_indexs());
    }
    if (type->isRight(type_access))
        return firstOf(type->gen_ranges());
    misuse("getExprRange()");
    return nullptr;
}

// ---------------------------------------------------------------------------
// Bounds.

// Low and high values of a range's bounds. Both bounds are always looked up
// and evaluated, so a range that has none reports that once for each.
bool boundValues(Basic *range, double &low, double &high) {
    Basic *lowBound = getBound(range, bound_low);
    Basic *highBound = getBound(range, bound_high);
    const bool hasLow = firstValue(lowBound, low);
    const bool hasHigh = firstValue(highBound, high);
    return hasLow && hasHigh;
}

// Low and high values of a value-or-range argument.
bool lowHigh(Basic *node, double &low, double &high) {
    if (!node->isConstraint())
        return firstValue(node, low) && firstValue(node, high);
    return boundValues(node, low, high);
}

Basic *enumBound(Basic *type, bound_t which) {
    const SLList<Basic *> literals = type->gen_elements();
    if (literals.empty())
        return nullptr;
    switch (which) {
    case bound_left:
    case bound_low: return literals.front();
    case bound_right:
    case bound_high: return literals.rear();
    }
    return nullptr;
}

Basic *operatorBound(Basic *range, bound_t which) {
    switch (range->get_operator_kind()) {
    case op_range: {
        if (Basic *link = range->get_range())
            return getBound(link, which);
        Basic *type = range->get_type() ? getExprType(range) : nullptr;
        return type ? getBound(type, which) : nullptr;
    }
    case op_to:
        if (which == bound_left || which == bound_low)
            return getRangeBound(range, bound_left);
        if (which == bound_right || which == bound_high)
            return getRangeBound(range, bound_right);
        return nullptr;
    case op_downto:
        if (which == bound_left || which == bound_high)
            return getRangeBound(range, bound_left);
        if (which == bound_right || which == bound_low)
            return getRangeBound(range, bound_right);
        return nullptr;
    case op_attribute: return getBound(range->get_prefix(), which);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// getLiteralValue by node class.

// An enumeration literal's position counted from 1; one past the end when
// its type does not list it.
double literalPosition(Basic *literal) {
    Basic *scope = literal->get_scope();
    Basic *base = scope ? getBaseType(scope) : nullptr;
    if (!base || !base->isRight(type_enum))
        return 1;
    const SLList<Basic *> literals = base->gen_elements();
    double position = 1;
    for (Basic *each : literals) {
        if (each == literal)
            return position;
        ++position;
    }
    return literals.length() + 1;
}

double attributeLiteralValue(Basic *attr) {
    Basic *prefix = attr->get_prefix();
    const attr_kind kind = attr->get_attr_kind();
    auto boundValue = [prefix](bound_t which) { return getLiteralValue(getBound(prefix, which)); };
    switch (kind) {
    case attr_user: {
        Basic *value = getAttributeUserValue(attr);
        const SLList<double> values = value ? value->gen_values() : SLList<double>();
        return values.length() == 1 ? values.front() : 0;
    }
    case attr_left:
    case attr_left_: return boundValue(bound_left);
    case attr_right:
    case attr_right_: return boundValue(bound_right);
    case attr_high:
    case attr_high_: return boundValue(bound_high);
    case attr_low:
    case attr_low_: return boundValue(bound_low);
    case attr_range:
    case attr_length: return prefix ? getLiteralValue(getExprRange(prefix)) : 0;
    default: return getLiteralValue(attr->get_expression());
    }
}

bool isArithmeticKind(operator_kind kind) {
    return kind == op_add || kind == op_sub || kind == op_mul || kind == op_div;
}

// + - * / and the chain of them in the left operand, in a loop from the
// innermost up, so a chain of any length takes no stack.
double arithmeticLiteralValue(Basic *top) {
    std::vector<Basic *> chain{top};
    NodeSet seen;
    seen.insert(top);
    Basic *left = top->get_left();
    for (; left && left->objectKind() == obj_operator &&
           isArithmeticKind(left->get_operator_kind()) && seen.insert(left);
         left = left->get_left())
        chain.push_back(left);
    double value = getLiteralValue(left);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const double right = getLiteralValue((*it)->get_right());
        switch ((*it)->get_operator_kind()) {
        case op_add: value += right; break;
        case op_sub: value -= right; break;
        case op_mul: value *= right; break;
        default: value /= right; break;
        }
    }
    return value;
}

double operatorLiteralValue(Basic *node) {
    switch (node->get_operator_kind()) {
    case op_add:
    case op_sub:
    case op_mul:
    case op_div: return arithmeticLiteralValue(node);
    case op_plus: return getLiteralValue(node->get_right());
    case op_minus: return -getLiteralValue(node->get_right());
    case op_qualified: return getLiteralValue(node->get_expression());
    case op_range: {
        Basic *link = node->get_range();
        return getLiteralValue(link ? link : node->get_type());
    }
    case op_to: return getLiteralValue(node->get_right()) - getLiteralValue(node->get_left()) + 1;
    case op_downto: return getLiteralValue(node->get_left()) - getLiteralValue(node->get_right()) + 1;
    case op_attribute: return attributeLiteralValue(node);
    default: return 0;
    }
}

int operatorBoundValue(Basic *node) {
    switch (node->get_operator_kind()) {
    case op_qualified:
    case op_type_conv: return isBoundValue(node->get_expression());
    case op_slice: return isBoundValue(node->get_prefix());
    case op_attribute:
        if (node->get_attr_kind() == attr_range)
            return 0;
        return getAttributeValue(node) ? 1 : 0;
    default: break;
    }
    if (node->isBinaryOperator())
        return isBoundValue(node->get_left()) && isBoundValue(node->get_right());
    if (node->isSignOperator())
        return isBoundValue(node->get_right());
    return 0;
}

// The bound nodes of a range and their first values, read in the order every
// reader reads them: the left bound and its value, then, only when the left
// one has a value, the right bound and its value.
struct BoundRead {
    Basic *left = nullptr;
    Basic *right = nullptr;
    double leftValue = 0;
    double rightValue = 0;
    bool leftValued = false;
    bool rightValued = false;

    bool bothValued() const { return leftValued && rightValued; }
};

// The reads of each range while a CheckMemo is alive: the constraint of an
// object is read by the object's check, by its own check and for the shape
// of the object. A read that reported or that a guard cut is not kept.
Kept<BoundRead> keptBoundReads;

[[gnu::noinline]] BoundRead searchBounds(Basic *range) {
    const KeepMark mark = keepMark(errCtl.count);
    BoundRead read;
    read.left = getRangeBound(range, bound_left);
    read.leftValued = firstValue(read.left, read.leftValue);
    if (read.leftValued) {
        read.right = getRangeBound(range, bound_right);
        read.rightValued = firstValue(read.right, read.rightValue);
    }
    keptBoundReads.keep(range, read, mark, errCtl.count);
    return read;
}

BoundRead readBounds(Basic *range) {
    if (const BoundRead *known = keptBoundReads.find(range))
        return *known;
    return searchBounds(range);
}

}  // namespace

// ---------------------------------------------------------------------------
// Range records.

range_t genRangeToRangeT(Basic *node) {
    if (!node || !node->isRight(op_range))
        return kUnknownRecord;
    Basic *range = node->get_range();
    if (!range)
        return kOpenRecord;
    const BoundRead read = readBounds(range);
    // A bound folded from a generic's default is not known here.
    if (!read.bothValued() || isInterfaceDependent(read.left) || isInterfaceDependent(read.right))
        return kUnknownRecord;
    const double left = read.leftValue, right = read.rightValue;
    const int direction = getRangeDirection(range);
    return {left, right, direction, countOf(left, right, direction)};
}

int getRangeDirection(Basic *node) {
    Nesting nesting;
    if (nesting.tooDeep() || !node || node->objectKind() != obj_operator)
        return 0;
    switch (node->get_operator_kind()) {
    case op_to: return op_to;
    case op_downto: return op_downto;
    case op_range: return getRangeDirection(node->get_range());
    case op_attribute: break;
    default: return 0;
    }
    const attr_kind kind = node->get_attr_kind();
    if (kind != attr_range && kind != attr_reverse_range)
        return 0;
    Basic *prefix = node->get_prefix();
    Basic *type = prefix ? throughAccess(getExprType(prefix)) : nullptr;
    if (!isArrayBase(type))
        return 0;
    Basic *parameter = node->get_expression();
    double value = 0;
    int dimension = 0;
    if (!parameter || !isStaticExpr(parameter, 1) || !firstValue(parameter, value) ||
        !toDimension(value, dimension))
        return 0;
    // An object constrained in its own declaration (signal x :
    // bit_vector(7 downto 0)) has its index range there, not in its type.
    Basic *index = getExprIndex(prefix, dimension);
    const int direction = getRangeDirection(index ? index : getExprIndex(type, dimension));
    if (kind == attr_range)
        return direction;
    if (direction == op_downto)
        return op_to;
    return direction == op_to ? op_downto : 0;
}

namespace {

// The shape of each array type or subtype: one type is the type of many
// objects and values.
Kept<SLList<range_t>> keptTypeShapes;

SLList<range_t> searchArrayTypeRange(Basic *type) {
    SLList<range_t> list;
    // Element types are followed by a loop; a repeated one is a cycle.
    SLList<Basic *> visited;
    while (type) {
        Basic *base = getBaseType(type);
        if (base && base->isRight(type_access)) {
            type = base->get_type();
            if (!type)
                return {};
            base = getBaseType(type);
        }
        if (!base || !base->isRight(type_array))
            return list;
        if (visited.contains(type) || visited.length() > kMaxDepth)
            return {};
        visited.append(type);
        for (Basic *index : shapeIndexes(type, base))
            list.append(genRangeToRangeT(index));
        Basic *element = getArrayElementType(type);
        type = isArrayBase(element) ? element : nullptr;
    }
    return list;
}

}  // namespace

SLList<range_t> genArrayTypeRange(Basic *type) {
    if (!type)
        return {};
    if (const SLList<range_t> *known = keptTypeShapes.find(type))
        return *known;
    const KeepMark mark = keepMark(errCtl.count);
    SLList<range_t> list = searchArrayTypeRange(type);
    keptTypeShapes.keep(type, list, mark, errCtl.count);
    return list;
}

SLList<range_t> genArrayAggregateRange(Basic *aggregate) {
    Nesting nesting;
    if (nesting.tooDeep() || !aggregate || !aggregate->isRight(op_aggregate))
        return {};
    const SLList<Basic *> elements = aggregate->gen_elements();
    if (elements.empty() || !isArrayBase(aggregate->get_type()))
        return {};
    SLList<range_t> list;
    if (isPositionalAssociation(aggregate)) {
        const double n = elements.length();
        list.append(isOthersChoice(elements.rear()) ? kAnyRecord : range_t{1, n, 0, n});
    } else if (isNamedAssociation(aggregate)) {
        if (!appendNamedRecord(aggregate, list))
            return list;
    }
    if (isMultiDimensionArray(aggregate)) {
        Basic *first = elements.front();
        appendAll(list, genExprRange(first->isRight(op_choice) ? first->get_expression() : first));
    }
    return list;
}

namespace {

// Where a string or bit-string literal starts: at the left bound, in the
// direction, of the first index subtype of its array type (STRING from 1,
// BIT_VECTOR from 0). False when the type or that bound is not known.
bool literalStart(Basic *literal, double &left, int &direction) {
    Basic *type = literal->hasType() ? literal->get_type() : nullptr;
    Basic *base = type ? getBaseType(type) : nullptr;
    if (!base || !base->isRight(type_array))
        return false;
    Basic *index = firstOf(base->gen_indexs());
    if (!index || !index->isRight(op_range))
        return false;
    Basic *range = index->get_range();
    if (!range && index->hasType() && index->get_type())
        range = getExprRange(index->get_type());
    if (!range)
        return false;
    direction = getRangeDirection(range);
    return (direction == op_to || direction == op_downto) &&
           firstValue(getRangeBound(range, bound_left), left);
}

}  // namespace

bool getPositionalStart(Basic *aggregate, double &left, int &direction) {
    return aggregate && aggregate->isRight(op_aggregate) && literalStart(aggregate, left, direction);
}

SLList<range_t> genLiteralRange(Basic *literal) {
    if (!literal || literal->objectKind() != obj_literal)
        return {};
    const literal_kind kind = literal->get_literal_kind();
    if (kind == lit_null)
        return one(kNullRecord);
    if (kind != lit_string && kind != lit_bit_string)
        return {};
    // Without a static value there is no shape; the empty string is static
    // with no values and gives {1, 0, 0, 0} or {0, -1, 0, 0}.
    Basic *value = getExprValue(literal);
    if (!value)
        return {};
    const double n = value->gen_values().length();
    double left = 0;
    int direction = 0;
    if (n > 0 && literalStart(literal, left, direction)) {
        const double right = direction == op_to ? left + n - 1 : left - (n - 1);
        return one(range_t{left, right, 0, n});
    }
    return one(kind == lit_string ? range_t{1, n, 0, n} : range_t{0, n - 1, 0, n});
}

SLList<range_t> genBinaryRange(const SLList<range_t> &left, const SLList<range_t> &right) {
    if (left.length() != right.length())
        return left;
    SLList<range_t> list;
    SLList<range_t>::Pix b = right.first();
    for (const range_t &a : left) {
        const range_t &other = right(b);
        right.next(b);
        if (a.length == kLengthUnconstrained)
            list.append(other);
        else if (a.length == kLengthAny)
            list.append({a.left, a.right, a.direction, other.length});
        else
            list.append(a);
    }
    return list;
}

SLList<range_t> genConcatRange(const SLList<range_t> &left, const SLList<range_t> &right) {
    if (left.length() > 1 || right.length() > 1)
        return left;
    // An empty list (a scalar element) counts as one element; an array whose
    // length is not known makes the length of the whole not known.
    auto operand = [](const SLList<range_t> &list) { return list.length() == 1 ? list.front() : kElementRecord; };
    const range_t a = operand(left), b = operand(right);
    if (a.length == kLengthUnknown || b.length == kLengthUnknown)
        return one(kUnknownRecord);
    if (a.length == kLengthUnconstrained || a.length == kLengthAny)
        return left;
    if (b.length == kLengthUnconstrained || b.length == kLengthAny)
        return right;
    if (a.length == kLengthNull)
        return one(b);
    if (b.length == kLengthNull)
        return one(a);
    return one({a.left, a.right + b.length, a.direction, a.length + b.length});
}

SLList<range_t> genExprRange(Basic *node) {
    Nesting nesting;
    if (nesting.tooDeep() || !node)
        return {};
    switch (node->objectKind()) {
    case obj_alias: return genExprRange(node->get_aliased_object());
    case obj_constant: {
        SLList<range_t> own = genArrayTypeRange(node->get_type());
        if (own.empty() || own.front().length != kLengthUnconstrained)
            return own;
        // A generic or a constant parameter takes its shape from its actual,
        // never from its default.
        if (node->get_mode_kind() != mode_null)
            return own;
        SLList<range_t> value = genExprRange(node->get_expression());
        return value.empty() ? own : value;
    }
    case obj_literal: return genLiteralRange(node);
    case obj_signal:
    case obj_variable: return genArrayTypeRange(node->get_type());
    case obj_type: return genArrayTypeRange(node);
    case obj_operator: return operatorRange(node);
    default: return {};
    }
}

Basic *getExprRange(Basic *node) {
    Nesting nesting;
    if (nesting.tooDeep() || !node)
        return nullptr;
    switch (node->objectKind()) {
    case obj_alias: {
        Basic *own = firstOf(node->gen_ranges());
        return own ? own : getExprRange(node->get_type());
    }
    case obj_attribute: return getExprRange(node->get_type());
    case obj_operator: return operatorExprRange(node);
    case obj_type: return typeExprRange(node);
    default: return typedExprRange(node);
    }
}

namespace {

// The element type of an array type, through one access type.
Basic *elementTypeOf(Basic *type) {
    Basic *base = type ? getBaseType(type) : nullptr;
    if (base && base->isRight(type_access)) {
        type = base->get_type();
        base = type ? getBaseType(type) : nullptr;
    }
    return base && base->isRight(type_array) ? base->get_type() : nullptr;
}

// Whether a value of the type at the aggregate level `level` (1 for any
// other value) has dimensions beyond that level.
int isMultiDimensionType(Basic *type, long long level) {
    if (!type || level < 1 || !isArrayBase(type))
        return 0;
    const int indexes = shapeIndexes(type, getBaseType(type)).length();
    if (level != indexes)
        return level < indexes ? 1 : 0;
    return isArrayBase(elementTypeOf(type)) ? 1 : 0;
}

// The answer for the values of each type: every logical operator asks it of
// both operands.
Kept<int> keptMultiDimension;

}  // namespace

Basic *getArrayElementType(Basic *node) {
    if (!node)
        return nullptr;
    return elementTypeOf(node->isRight(op_aggregate) ? node->get_type() : getExprType(node));
}

int isMultiDimensionArray(Basic *node) {
    if (!node)
        return 0;
    if (node->isRight(op_aggregate))
        return isMultiDimensionType(node->get_type(),
                                    static_cast<long long>(reinterpret_cast<std::intptr_t>(node->get_flag())) + 1);
    Basic *type = getExprType(node);
    if (!type)
        return 0;
    if (const int *known = keptMultiDimension.find(type))
        return *known;
    const KeepMark mark = keepMark(errCtl.count);
    const int answer = isMultiDimensionType(type, 1);
    keptMultiDimension.keep(type, answer, mark, errCtl.count);
    return answer;
}

// ---------------------------------------------------------------------------
// Bounds, lengths and containment.

Basic *getBound(Basic *node, bound_t which) {
    Nesting nesting;
    if (nesting.tooDeep())
        return nullptr;
    if (!node) {
        misuse("getBound()");
        return nullptr;
    }
    Basic *range = getExprRange(node);
    if (!range)
        return nullptr;
    if (range->objectKind() == obj_type)
        return range->isRight(type_enum) ? enumBound(range, which) : nullptr;
    if (range->objectKind() == obj_operator)
        return operatorBound(range, which);
    return nullptr;
}

double getRangeLength(Basic *range) {
    if (!range) {
        misuse("getRangeLength()");
        return 0;
    }
    double low = 0, high = 0;
    if (!boundValues(range, low, high))
        return 0;
    const double span = high - low;
    return span < 0 ? kLengthNull : span + 1;
}

int isBelong(Basic *outer, Basic *inner) {
    if (!outer || !inner) {
        misuse("isBelong()");
        return 1;
    }
    double outerLow = 0, outerHigh = 0, innerLow = 0, innerHigh = 0;
    if (!lowHigh(outer, outerLow, outerHigh) || outerHigh < outerLow)
        return 1;
    if (!lowHigh(inner, innerLow, innerHigh) || innerHigh < innerLow)
        return 1;
    auto outside = [&](double v) { return v > outerHigh || v < outerLow; };
    return outside(innerLow) || outside(innerHigh) ? 0 : 1;
}

int isOverlapped(Basic *a, Basic *b) {
    if (!a || !b) {
        misuse("isOverlapped()");
        return 0;
    }
    double aLow = 0, aHigh = 0, bLow = 0, bHigh = 0;
    if (!lowHigh(a, aLow, aHigh) || aHigh < aLow)
        return 0;
    if (!lowHigh(b, bLow, bHigh) || bHigh < bLow)
        return 0;
    auto within = [&](double v) { return v >= aLow && v <= aHigh; };
    if (within(bLow) || within(bHigh))
        return 1;
    if (bLow < aLow && bHigh > aHigh)
        return 1;
    return aLow < bLow && bHigh < aHigh ? 1 : 0;
}

int isNullSlice(Basic *node) {
    Basic *leftBound = nullptr, *rightBound = nullptr;
    return isNullSlice(node, leftBound, rightBound);
}

int isNullSlice(Basic *node, Basic *&leftBound, Basic *&rightBound) {
    if (!node)
        return 1;
    Basic *range = nullptr;
    if (node->isRight(op_range))
        range = node->get_range();
    else if (node->isRight(op_to) || node->isRight(op_downto))
        range = node;
    if (!range)
        return 1;
    const BoundRead read = readBounds(range);
    if (!read.bothValued())
        return 1;
    leftBound = read.left;
    rightBound = read.right;
    // Compared in single precision: neighbouring large values count as equal.
    const float l = toSingle(read.leftValue), r = toSingle(read.rightValue);
    if (range->isRight(op_to))
        return l > r ? 1 : 0;
    if (range->isRight(op_downto))
        return l < r ? 1 : 0;
    return 0;
}

int isNullSlice(const SLList<Basic *> &ranges) {
    if (ranges.empty())
        return 1;
    for (Basic *range : ranges)
        if (isNullSlice(range))
            return 1;
    return 0;
}

double getLiteralValue(Basic *node) {
    Nesting nesting;
    if (nesting.tooDeep() || !node)
        return 0;
    switch (node->objectKind()) {
    case obj_constant: return getLiteralValue(node->get_expression());
    case obj_literal: return node->get_abstract_value();
    case obj_type:
        if (node->isRight(type_enum))
            return node->gen_elements().length();
        return node->isRight(type_element) ? literalPosition(node) : 0;
    case obj_operator: return operatorLiteralValue(node);
    default: return 0;
    }
}

namespace {

int interfaceDependent(Basic *node, NodeSet &seen);

// The bounds that a predefined attribute of an array or scalar prefix reads.
int attributeBoundsDependent(Basic *attr, NodeSet &seen) {
    if (interfaceDependent(attr->get_expression(), seen))
        return 1;
    Basic *prefix = attr->get_prefix();
    if (!prefix || attr->get_attr_kind() == attr_user)
        return 0;
    Basic *range = nullptr;
    if (isArrayBase(throughAccess(getExprType(prefix)))) {
        double value = 1;
        int dimension = 1;
        Basic *parameter = attr->get_expression();
        if (parameter && (!firstValue(parameter, value) || !toDimension(value, dimension)))
            return 0;
        range = getExprIndex(prefix, dimension);
    } else if (prefix->isRight(obj_type) && isScalarType(getBaseType(prefix))) {
        range = getExprRange(prefix);
    }
    if (!range || !range->isConstraint())
        return 0;
    return interfaceDependent(getRangeBound(range, bound_left), seen) ||
                   interfaceDependent(getRangeBound(range, bound_right), seen)
               ? 1
               : 0;
}

int operatorDependent(Basic *node, NodeSet &seen) {
    auto any = [&seen](const SLList<Basic *> &list) {
        for (Basic *item : list)
            if (interfaceDependent(item, seen))
                return 1;
        return 0;
    };
    switch (node->get_operator_kind()) {
    case op_attribute: return attributeBoundsDependent(node, seen);
    case op_qualified:
    case op_type_conv: return interfaceDependent(node->get_expression(), seen);
    case op_indexed: return interfaceDependent(node->get_prefix(), seen) || any(node->gen_indexs()) ? 1 : 0;
    case op_slice: return interfaceDependent(node->get_prefix(), seen) || interfaceDependent(node->get_range(), seen);
    case op_range: return interfaceDependent(node->get_range(), seen);
    case op_aggregate: return any(node->gen_elements());
    case op_choice: return interfaceDependent(node->get_expression(), seen) || any(node->gen_choices()) ? 1 : 0;
    default: break;
    }
    if (node->isRight(op_to) || node->isRight(op_downto) || node->isBinaryOperator())
        return interfaceDependent(node->get_left(), seen) || interfaceDependent(node->get_right(), seen) ? 1 : 0;
    return node->isArithmeticalOperator() ? interfaceDependent(node->get_right(), seen) : 0;
}

int interfaceDependent(Basic *node, NodeSet &seen) {
    Nesting nesting;
    if (nesting.tooDeep() || !node || !seen.insert(node))
        return 0;
    switch (node->objectKind()) {
    case obj_alias: return interfaceDependent(node->get_aliased_object(), seen);
    case obj_constant:
        if (node->get_mode_kind() != mode_null)
            return 1;
        return interfaceDependent(node->get_expression(), seen);
    case obj_operator: return operatorDependent(node, seen);
    default: return 0;
    }
}

}  // namespace

int isInterfaceDependent(Basic *node) {
    NodeSet seen;
    return interfaceDependent(node, seen);
}

int isBoundValue(Basic *node) {
    Nesting nesting;
    if (nesting.tooDeep() || !node)
        return 0;
    switch (node->objectKind()) {
    case obj_alias: return isBoundValue(node->get_aliased_object());
    case obj_constant:
    case obj_literal: return 1;
    case obj_type: return node->isRight(type_element) ? 1 : 0;
    case obj_operator: return operatorBoundValue(node);
    default: return 0;
    }
}

int isBoundRange(Basic *node) {
    Nesting nesting;
    if (nesting.tooDeep() || !node)
        return 0;
    if (node->objectKind() == obj_type)
        return node->isRight(type_enum) ? 1 : 0;
    if (node->objectKind() != obj_operator)
        return 0;
    switch (node->get_operator_kind()) {
    case op_range: {
        Basic *link = node->get_range();
        return link ? isBoundRange(link) : 0;
    }
    case op_to:
    case op_downto: return isBoundValue(node->get_left()) && isBoundValue(node->get_right()) ? 1 : 0;
    case op_attribute: {
        Basic *prefix = node->get_prefix();
        return prefix ? isBoundRange(getExprRange(prefix)) : 0;
    }
    default: return 0;
    }
}
