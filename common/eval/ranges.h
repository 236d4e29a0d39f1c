// Range records of array shapes, and the bound, length and containment
// questions asked of ranges. Free functions over the intermediate form;
// only bound expressions' value lists are filled, and nothing is cached
// outside the span of a CheckMemo
// (eval/check_memo.h).
#ifndef HOX_RANGES_H
#define HOX_RANGES_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// A bound of a range; low and high follow the range's direction.
enum bound_t : int { bound_left = 0, bound_right = 1, bound_low = 2, bound_high = 3 };

// The static shape of one index range. `direction` is op_to (40), op_downto
// (41) or 0 when unknown; `length` is the number of values or one of the
// marks below.
struct range_t {
    double left;
    double right;
    int direction;
    double length;
};

constexpr double kLengthUnknown = -999;       // a bound or its value cannot be found
constexpr double kLengthUnconstrained = -10;  // an open index (range <>)
constexpr double kLengthNull = -1;            // a null range
constexpr double kLengthAny = 0;              // an aggregate ending with others

// Range records (ranges.cpp): one record per dimension, outermost first.
SLList<range_t> genExprRange(Basic *node);
SLList<range_t> genArrayTypeRange(Basic *type);
SLList<range_t> genArrayAggregateRange(Basic *aggregate);
SLList<range_t> genLiteralRange(Basic *literal);
// Where the elements of a positional aggregate lie: from the left bound of
// the first index subtype of its array type, in that subtype's direction
// (op_to or op_downto). False when the type or that bound is not known.
bool getPositionalStart(Basic *aggregate, double &left, int &direction);
SLList<range_t> genBinaryRange(const SLList<range_t> &left, const SLList<range_t> &right);
SLList<range_t> genConcatRange(const SLList<range_t> &left, const SLList<range_t> &right);
range_t genRangeToRangeT(Basic *range);
int getRangeDirection(Basic *node);
Basic *getExprRange(Basic *node);
Basic *getArrayElementType(Basic *node);
int isMultiDimensionArray(Basic *node);

// Bounds, lengths and containment (ranges.cpp).
Basic *getBound(Basic *node, bound_t bound);
double getRangeLength(Basic *range);
int isBelong(Basic *outer, Basic *inner);
int isOverlapped(Basic *a, Basic *b);
int isNullSlice(Basic *range);
// The same, also answering the bound nodes of the range it read: both are
// set when it read both (a range with two static bounds), else left as given.
int isNullSlice(Basic *range, Basic *&leftBound, Basic *&rightBound);
int isNullSlice(const SLList<Basic *> &ranges);
double getLiteralValue(Basic *node);
// 1 when the static value of an expression rests on a generic or another
// interface constant (through constants, operators, names and the bounds
// that attributes read): such a value is folded from the default, while the
// generic map of an instance or the actual of a call gives the real one, so
// no check may judge the unit by it. 0 otherwise.
int isInterfaceDependent(Basic *node);
int isBoundValue(Basic *node);
int isBoundRange(Basic *node);

#endif
