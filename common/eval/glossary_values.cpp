// Static values: folds literals, enumeration literals, physical units,
// constants, aliases, aggregates, conversions, indexed and slice names,
// predefined attributes and implicit operators into the node's value list,
// which doubles as the cache. Recursion follows IF links, so every step goes
// through getExprValue, which refuses to re-enter a node being evaluated;
// left-nested chains of binary operators are folded in a loop instead, so
// their length costs no stack.
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "eval/check_memo.h"
#include "eval/glossary.h"
#include "eval/node_set.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "ir/kestrin.h"

namespace {

using Values = std::vector<double>;

// Nodes being evaluated now: meeting one again means a cycle of links.
NodeSet inProgress;
int depth = 0;
// Deep enough for any written expression, shallow enough for the stack.
constexpr int kMaxDepth = 2000;

class EvalGuard {
public:
    explicit EvalGuard(const Basic *node) : node_(node) {
        entered_ = depth < kMaxDepth && inProgress.insert(node);
        if (entered_)
            ++depth;
        else
            CheckMemo::noteCut();
    }
    ~EvalGuard() {
        if (entered_) {
            --depth;
            inProgress.erase(node_);
        }
    }
    EvalGuard(const EvalGuard &) = delete;
    EvalGuard &operator=(const EvalGuard &) = delete;
    bool entered() const { return entered_; }

private:
    const Basic *node_;
    bool entered_;
};

Basic *misuse(const char *where, const char *message = "illegal appearance.") {
    errCtl.error(st_silent, where, "%s", message);
    return nullptr;
}

Values valuesOf(const Basic *node) {
    Values out;
    for (double v : node->gen_values())
        out.push_back(v);
    return out;
}

bool hasValues(const Basic *node) { return node->count_values() != 0; }

Basic *store(Basic *node, const Values &values) {
    for (double v : values)
        node->add_values(v);
    return node;
}

// The first value of a static expression; false when it is not static or
// its list is empty.
bool firstValue(Basic *expr, double &out) {
    if (!expr || !getExprValue(expr))
        return false;
    return expr->first_value(out);
}

// Truncation toward zero into a 64-bit integer; refuses NaN, infinities and
// values outside the range instead of converting them.
bool toInt64(double v, std::int64_t &out) {
    if (!std::isfinite(v))
        return false;
    const double t = std::trunc(v);
    if (t < -9223372036854775808.0 || t >= 9223372036854775808.0)
        return false;
    out = static_cast<std::int64_t>(t);
    return true;
}

bool toInt(double v, int &out) {
    std::int64_t wide;
    if (!toInt64(v, wide) || wide < INT32_MIN || wide > INT32_MAX)
        return false;
    out = static_cast<int>(wide);
    return true;
}

// A dimension number: the first static value of the parameter, truncated;
// an absent parameter means the first dimension.
bool dimensionNumber(Basic *parameter, int &n) {
    if (!parameter) {
        n = 1;
        return true;
    }
    double v;
    return firstValue(parameter, v) && toInt(v, n);
}

// ---------------------------------------------------------------------------
// Operator folding.

double truth(bool b) { return b ? 1.0 : 0.0; }

// One element of a logical or relational operator over L and R.
double pairResult(operator_kind k, double a, double b) {
    switch (k) {
    case op_and:  return truth(a == 1.0 && b == 1.0);
    case op_or:   return truth(!(a == 0.0 && b == 0.0));
    case op_nand: return truth(!(a == 1.0 && b == 1.0));
    case op_nor:  return truth(a == 0.0 && b == 0.0);
    case op_xnor: return truth(a == b);
    case op_xor:  return truth(a != b);
    case op_eq:   return truth(a == b);
    case op_ne:   return truth(a != b);
    case op_lt:   return truth(a < b);
    case op_le:   return truth(a <= b);
    case op_gt:   return truth(a > b);
    default:      return truth(a >= b);
    }
}

// x to the power n by squaring: at most 63 steps whatever n is, but rounded
// differently from the product taken step by step.
double powerBySquaring(double x, std::uint64_t n) {
    double result = 1.0;
    for (; n; n >>= 1) {
        if (n & 1)
            result *= x;
        if (n > 1)
            x *= x;
    }
    return result;
}

// Steps of "**" taken one multiplication at a time; beyond them the rest of
// the exponent is squared, so no exponent takes unbounded time.
constexpr std::int64_t kPowerSteps = std::int64_t(1) << 20;

// 1 multiplied n times by x (n > 0), one step at a time as the language
// defines it. Once the product is infinite, zero or NaN further steps can
// only change its sign, so they are counted instead of taken.
double power(double x, std::int64_t n) {
    double result = 1.0;
    for (std::int64_t step = 1; step <= n; ++step) {
        result *= x;
        if (std::isinf(result) || result == 0.0 || std::isnan(result)) {
            const bool flips = std::signbit(x) && (n - step) % 2 == 1;
            return flips ? -result : result;
        }
        if (step == kPowerSteps)
            return result * powerBySquaring(x, static_cast<std::uint64_t>(n - step));
    }
    return result;
}

bool integerOperands(const Values &l, const Values &r, std::int64_t &a, std::int64_t &b) {
    return !l.empty() && !r.empty() && toInt64(l[0], a) && toInt64(r[0], b);
}

// The result of operator kind k on L and R (L empty for a sign, abs, not);
// false when it is not static.
bool compute(operator_kind k, const Values &l, const Values &r, Values &out) {
    if (k >= op_and && k <= op_ge) {
        for (std::size_t i = 0; i < l.size(); ++i)
            out.push_back(pairResult(k, l[i], r[i]));
        return true;
    }
    switch (k) {
    case op_concat:
        out = l;
        out.insert(out.end(), r.begin(), r.end());
        return true;
    case op_not:
        for (double v : r)
            out.push_back(truth(v == 0.0));
        return true;
    default:
        break;
    }
    if (r.empty())
        return false;
    switch (k) {
    case op_plus:  out.push_back(r[0]); return true;
    case op_minus: out.push_back(-r[0]); return true;
    case op_abs:   out.push_back(r[0] < 0 ? -r[0] : r[0]); return true;
    default:       break;
    }
    if (l.empty())
        return false;
    switch (k) {
    case op_add: out.push_back(l[0] + r[0]); return true;
    case op_sub: out.push_back(l[0] - r[0]); return true;
    case op_mul: out.push_back(l[0] * r[0]); return true;
    case op_div: out.push_back(l[0] / r[0]); return true;  // floating point, not truncated
    case op_mod:
    case op_rem: {
        std::int64_t a, b;
        if (!integerOperands(l, r, a, b) || b == 0)
            return false;
        std::int64_t rem = b == -1 ? 0 : a % b;  // a % -1 may trap for the lowest a
        if (k == op_mod && rem != 0 && ((rem < 0) != (b < 0)))
            rem += b;
        out.push_back(static_cast<double>(rem));
        return true;
    }
    case op_pow: {
        std::int64_t n;
        if (!toInt64(r[0], n))
            return false;
        out.push_back(n <= 0 ? 1.0 : power(l[0], n));
        return true;
    }
    default:
        return false;  // shifts and rotations
    }
}

// A binary operator that folds as a predefined one and has no value yet:
// a link of a left-nested chain such as a + b + c + ..., which the parser
// builds for every run of operators of one precedence.
bool isChainLink(const Basic *node) {
    if (!node || node->objectKind() != obj_operator || !node->isArithmeticalOperator() ||
        !node->isBinaryOperator() || hasValues(node))
        return false;
    const Basic *function = node->get_function();
    return function && function->get_line_number() <= 0;
}

// Values stored in the inner operators of one chain at most. Each keeps its
// value, as when folded on its own, while the total stays within this: a
// long chain of "&" would otherwise hold a number of values quadratic in its
// length. Inner operators past it are folded again when asked.
constexpr std::size_t kChainValues = std::size_t(1) << 20;

// Folds a predefined binary operator together with the chain of them in its
// left operand, in a loop from the innermost up, so a chain of any length
// takes no stack. Operands are evaluated in the order the language gives:
// the innermost left operand, then each right operand upward.
Basic *foldChain(Basic *top) {
    std::vector<Basic *> chain{top};
    // The chain's operators are being evaluated: a link back to one is a cycle.
    struct Marks {
        std::vector<Basic *> marked;
        ~Marks() {
            for (Basic *node : marked)
                inProgress.erase(node);
        }
    } marks;
    Basic *left = top->get_left();
    for (; isChainLink(left); left = left->get_left()) {
        if (!inProgress.insert(left)) {
            CheckMemo::noteCut();
            return nullptr;
        }
        marks.marked.push_back(left);
        chain.push_back(left);
    }
    if (!left || !getExprValue(left))
        return nullptr;
    Values running = valuesOf(left);
    std::size_t cached = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Basic *node = *it;
        Basic *right = node->get_right();
        if (!right || !getExprValue(right))
            return nullptr;
        const Values r = valuesOf(right);
        const operator_kind k = node->get_operator_kind();
        if (k == op_concat) {
            running.insert(running.end(), r.begin(), r.end());
        } else {
            Values out;
            if (running.size() != r.size() || !compute(k, running, r, out))
                return nullptr;
            running.swap(out);
        }
        if (node == top)
            break;
        if (cached + running.size() <= kChainValues) {
            store(node, running);
            cached += running.size();
        }
    }
    return store(top, running);
}

Basic *foldOperator(Basic *node) {
    if (!node->isArithmeticalOperator())
        return nullptr;
    const Basic *function = node->get_function();
    if (!function || function->get_line_number() > 0)
        return nullptr;
    if (node->isBinaryOperator())
        return foldChain(node);
    Basic *right = node->get_right();
    if (!right || !getExprValue(right))
        return nullptr;
    Values out;
    if (!compute(node->get_operator_kind(), Values(), valuesOf(right), out))
        return nullptr;
    return store(node, out);
}

// ---------------------------------------------------------------------------
// Shared steps of the folders.

// Appends the whole list of a static source.
Basic *copyFrom(Basic *node, Basic *source) {
    if (!source || !getExprValue(source))
        return nullptr;
    return store(node, valuesOf(source));
}

// Left and right bound values of an index range.
bool indexBounds(Basic *index, double &left, double &right) {
    return index && firstValue(getRangeBound(index, bound_left), left) &&
           firstValue(getRangeBound(index, bound_right), right);
}

// The position of a character in the element type of a string literal.
using Positions = std::unordered_map<std::string, double>;

bool elementPositions(Basic *literal, Positions &positions) {
    Basic *array = literal->get_type() ? getBaseType(literal) : nullptr;
    if (!array || !array->isRight(type_array) || !array->get_type())
        return false;
    Basic *element = getBaseType(array->get_type());
    if (!element || !element->isRight(type_enum))
        return false;
    for (Basic *lit : element->gen_elements()) {
        const char *name = lit ? lit->get_name() : nullptr;
        double v = 0;
        if (name && !positions.count(name) && firstValue(lit, v))
            positions.emplace(name, v);
    }
    return true;
}

Basic *stringLiteralValue(Basic *literal) {
    const char *text = literal->get_string_value();
    if (!text)
        return nullptr;
    if (!*text)
        return literal;  // the empty string: static, no values
    Positions positions;
    if (!elementPositions(literal, positions))
        return nullptr;
    // A string literal keeps a quotation mark doubled, as written.
    const bool doubledQuotes = literal->get_literal_kind() == lit_string;
    Values out;
    for (const char *c = text; *c; ++c) {
        if (doubledQuotes && c[0] == '"' && c[1] == '"')
            ++c;
        const auto found = positions.find(std::string("'") + *c + "'");
        if (found == positions.end())
            return nullptr;
        out.push_back(found->second);
    }
    return store(literal, out);
}

// Numbers every literal of an enumeration type by its position.
Basic *numberEnumeration(Basic *literal) {
    Basic *type = literal->get_scope();
    if (!type || !type->isRight(type_enum))
        return nullptr;
    double position = 0;
    for (Basic *lit : type->gen_elements()) {
        if (lit && !hasValues(lit))
            lit->add_values(position);
        ++position;
    }
    return hasValues(literal) ? literal : nullptr;
}

Basic *unitValue(Basic *unit) {
    Basic *base = unit->get_base_unit();
    if (!base) {
        unit->add_values(1.0);
        return unit;
    }
    double count, multiplier;
    if (!firstValue(base, count) || !firstValue(unit->get_literal(), multiplier))
        return nullptr;
    unit->add_values(count * multiplier);
    return unit;
}

// Row-major offset of the index values in the prefix's list; false when an
// index lies outside its dimension or the shape does not fit the prefix.
bool elementOffset(Basic *prefix, const SLList<Basic *> &indexes, std::size_t count,
                   std::size_t &offset) {
    double product = 1, flat = 0;
    int n = 0;
    for (Basic *index : indexes) {
        ++n;
        double v = 0, lo = 0, ri = 0;
        if (!firstValue(index, v) || !indexBounds(getExprIndex(prefix, n), lo, ri))
            return false;
        const double length = std::fabs(ri - lo) + 1;
        const double off = lo < ri ? v - lo : lo - v;
        if (!(off >= 0 && off < length))
            return false;
        flat = flat * length + std::trunc(off);
        product *= length;
    }
    if (n == 0 || getExprIndex(prefix, n + 1) || product != static_cast<double>(count))
        return false;
    offset = static_cast<std::size_t>(flat);
    return offset < count;
}

// ---------------------------------------------------------------------------
// Attribute helpers.

bool wantedBound(attr_kind k, bound_t &bound) {
    switch (k) {
    case attr_left: case attr_left_:   bound = bound_left; return true;
    case attr_right: case attr_right_: bound = bound_right; return true;
    case attr_high: case attr_high_:   bound = bound_high; return true;
    case attr_low: case attr_low_:     bound = bound_low; return true;
    default:                           return false;
    }
}

// Appends the first value of a static bound node.
Basic *storeBound(Basic *attr, Basic *boundNode) {
    double v;
    if (!firstValue(boundNode, v))
        return nullptr;
    attr->add_values(v);
    return attr;
}

// A bound of dimension n (from 1) of the static shape of an array value;
// null when that dimension has no known, non-null range.
Basic *storeShapeBound(Basic *attr, Basic *prefix, int n, bound_t bound) {
    const SLList<range_t> shape = genExprRange(prefix);
    if (n < 1 || n > shape.length())
        return nullptr;
    range_t r{};
    int at = 1;
    for (const range_t &record : shape)
        if (at++ == n)
            r = record;
    if (r.length < 1)
        return nullptr;
    const bool ascending = r.direction == op_downto ? false : r.direction == op_to || r.left <= r.right;
    double v = r.left;
    switch (bound) {
    case bound_left: v = r.left; break;
    case bound_right: v = r.right; break;
    case bound_high: v = ascending ? r.right : r.left; break;
    case bound_low: v = ascending ? r.left : r.right; break;
    default: return nullptr;
    }
    attr->add_values(v);
    return attr;
}

Basic *enumBound(Basic *type, bound_t bound) {
    const SLList<Basic *> literals = type->gen_elements();
    if (literals.empty())
        return nullptr;
    return bound == bound_left || bound == bound_low ? literals.front() : literals.rear();
}

bool isAttributeName(const Basic *node) { return node && node->isRight(op_attribute); }

// The static value of an expression that has no values yet.
Basic *evaluateExprValue(Basic *node) {
    EvalGuard guard(node);
    if (!guard.entered())
        return nullptr;
    switch (node->objectKind()) {
    case obj_alias:    return getAliasValue(node);
    case obj_constant: return getConstantValue(node);
    case obj_literal:  return getExprLiteralValue(node);
    case obj_type:     return getExprTypeValue(node);
    case obj_operator: break;
    default:           return nullptr;
    }
    switch (node->get_operator_kind()) {
    case op_aggregate: return getAggregateValue(node);
    case op_qualified: return getQualifiedValue(node);
    case op_type_conv: return getTypeConversionValue(node);
    case op_physical:  return getPhysicalLiteralValue(node);
    case op_indexed:   return getIndexedNameValue(node);
    case op_slice:     return getSliceNameValue(node);
    case op_attribute: return getAttributeValue(node);
    case op_allocator:
    case op_selected:  return nullptr;
    default:           return foldOperator(node);
    }
}

}  // namespace

// ---------------------------------------------------------------------------

Basic *getExprValue(Basic *node) {
    if (!node || !node->isExpression())
        return misuse("getExprValue()");
    if (hasValues(node))
        return node;
    return evaluateExprValue(node);
}

namespace {

bool isAbstractLiteral(const Basic *node) {
    if (node->objectKind() != obj_literal)
        return false;
    const literal_kind kind = node->get_literal_kind();
    return kind == lit_integer || kind == lit_float;
}

}  // namespace

// The value table is asked once for a node that already has values. An
// integer or real literal without one is given its number as its evaluation
// would give it, and that number is the answer: the table is not asked again.
bool getFirstExprValue(Basic *node, double &value) {
    if (!node || !node->isExpression()) {
        misuse("getExprValue()");
        return false;
    }
    if (node->first_value(value))
        return true;
    if (isAbstractLiteral(node)) {
        EvalGuard guard(node);
        if (!guard.entered())
            return false;
        value = node->get_abstract_value();
        node->add_values(value);
        return true;
    }
    Basic *valued = evaluateExprValue(node);
    return valued && valued->first_value(value);
}

Basic *getExprLiteralValue(Basic *node) {
    if (!node || !node->isRight(obj_literal))
        return misuse("getExprLiteralValue()", "illegal literal.");
    if (hasValues(node))
        return node;
    switch (node->get_literal_kind()) {
    case lit_integer:
    case lit_float:
        node->add_values(node->get_abstract_value());
        return node;
    case lit_string:
    case lit_bit_string:
        return stringLiteralValue(node);
    default:
        return nullptr;
    }
}

Basic *getExprTypeValue(Basic *node) {
    if (!node || !node->isRight(obj_type))
        return misuse("getExprTypeValue()");
    if (hasValues(node))
        return node;
    switch (node->get_type_kind()) {
    case type_element: return numberEnumeration(node);
    case type_unit:    return unitValue(node);
    default:           return nullptr;
    }
}

Basic *getAggregateValue(Basic *node) {
    if (!node || !node->isRight(op_aggregate))
        return misuse("getAggregateValue()");
    if (hasValues(node))
        return node;
    Values out;
    for (Basic *element : node->gen_elements()) {
        Basic *expr = element && element->isRight(op_choice) ? element->get_expression() : element;
        if (!expr || !getExprValue(expr))
            return nullptr;
        const Values part = valuesOf(expr);
        out.insert(out.end(), part.begin(), part.end());
    }
    return store(node, out);
}

Basic *getQualifiedValue(Basic *node) {
    if (!node || !node->isRight(op_qualified))
        return misuse("getQualifiedValue()");
    return hasValues(node) ? node : copyFrom(node, node->get_expression());
}

Basic *getTypeConversionValue(Basic *node) {
    if (!node || !node->isRight(op_type_conv))
        return misuse("getTypeConversionValue()");
    return hasValues(node) ? node : copyFrom(node, node->get_expression());
}

Basic *getConstantValue(Basic *node) {
    if (!node || !node->isRight(obj_constant))
        return misuse("getConstantValue()");
    return hasValues(node) ? node : copyFrom(node, node->get_expression());
}

Basic *getAliasValue(Basic *node) {
    if (!node || !node->isRight(obj_alias))
        return misuse("getAliasValue()");
    return hasValues(node) ? node : copyFrom(node, node->get_aliased_object());
}

Basic *getPhysicalLiteralValue(Basic *node) {
    if (!node || !node->isRight(op_physical))
        return misuse("getPhysicalLiteralValue()");
    if (hasValues(node))
        return node;
    double unit, count;
    if (!firstValue(node->get_base_unit(), unit) || !firstValue(node->get_literal(), count))
        return nullptr;
    node->add_values(unit * count);
    return node;
}

Basic *getIndexedNameValue(Basic *node) {
    if (!node || !node->isRight(op_indexed))
        return misuse("getIndexedNameValue()");
    if (hasValues(node))
        return node;
    Basic *prefix = node->get_prefix();
    if (!prefix || !getExprValue(prefix))
        return nullptr;
    const Values values = valuesOf(prefix);
    std::size_t offset;
    if (!elementOffset(prefix, node->gen_indexs(), values.size(), offset))
        return nullptr;
    node->add_values(values[offset]);
    return node;
}

Basic *getSliceNameValue(Basic *node) {
    if (!node || !node->isRight(op_slice))
        return misuse("getSliceNameValue()");
    if (hasValues(node))
        return node;
    Basic *prefix = node->get_prefix();
    Basic *range = node->get_range();
    if (!prefix || !range || !getExprValue(prefix))
        return nullptr;
    double sl = 0, sh = 0, pl = 0, pr = 0;
    if (!firstValue(getRangeBound(range, bound_low), sl) ||
        !firstValue(getRangeBound(range, bound_high), sh) ||
        !indexBounds(getExprIndex(prefix, 1), pl, pr))
        return nullptr;
    const double first = pl < pr ? sl - pl : pl - sh;
    const double last = pl < pr ? sh - pl : pl - sl;
    if (!(first >= 0 && last >= 0))
        return nullptr;
    const Values values = valuesOf(prefix);
    if (static_cast<double>(values.size()) != std::fabs(pr - pl) + 1)
        return nullptr;
    Values out;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (first <= static_cast<double>(i) && static_cast<double>(i) <= last)
            out.push_back(values[i]);
    return store(node, out);
}

// ---------------------------------------------------------------------------
// Attribute values.

Basic *getAttributeValue(Basic *attr) {
    if (!isAttributeName(attr))
        return misuse("getAttributeValue()");
    if (hasValues(attr))
        return attr;
    switch (attr->get_attr_kind()) {
    case attr_user:
        return getAttributeUserValue(attr);
    case attr_left: case attr_right: case attr_high: case attr_low:
        return getAttributeBoundValue(attr, attr->get_prefix());
    case attr_left_: case attr_right_: case attr_high_: case attr_low_:
        return getAttributeArrayBoundValue(attr);
    case attr_length:
        return getAttributeLengthValue(attr);
    default:
        return nullptr;
    }
}

Basic *getAttributeBoundValue(Basic *attr, Basic *prefix) {
    if (!isAttributeName(attr) || !prefix)
        return misuse("getAttributeBoundValue()");
    if (hasValues(attr))
        return attr;
    bound_t bound;
    if (attr->get_attr_kind() > attr_low || !wantedBound(attr->get_attr_kind(), bound))
        return nullptr;
    Basic *t = getExprType(prefix);
    // Subtypes without a constraint of their own take their parent's bounds.
    NodeSet seen;
    while (t && t->isRight(type_subtype) && t->gen_ranges().empty()) {
        if (!seen.insert(t))
            return nullptr;
        t = t->get_type();
    }
    if (!t || !t->isRight(obj_type))
        return nullptr;
    switch (t->get_type_kind()) {
    case type_subtype:
        return storeBound(attr, getRangeBound(t->gen_ranges().front(), bound));
    case type_enum:
        return storeBound(attr, enumBound(t, bound));
    case type_integer:
    case type_float:
    case type_physical:
        return t->get_range() ? storeBound(attr, getRangeBound(t->get_range(), bound)) : nullptr;
    default:
        return nullptr;
    }
}

Basic *getAttributeArrayBoundValue(Basic *attr) {
    if (!isAttributeName(attr))
        return nullptr;
    if (hasValues(attr))
        return attr;
    bound_t bound;
    if (attr->get_attr_kind() < attr_left_ || !wantedBound(attr->get_attr_kind(), bound))
        return nullptr;
    int n;
    if (!dimensionNumber(attr->get_expression(), n))
        return nullptr;
    Basic *index = attr->get_prefix() ? getExprIndex(attr->get_prefix(), n) : nullptr;
    if (!index)
        return nullptr;
    // An open index (range <>) bounds nothing: S'HIGH of a constant S of
    // type STRING comes from its value's shape, never from POSITIVE'HIGH.
    if (index->isRight(op_range) && !index->get_range())
        return storeShapeBound(attr, attr->get_prefix(), n, bound);
    return storeBound(attr, getRangeBound(index, bound));
}

Basic *getAttributeLengthValue(Basic *attr) {
    if (!isAttributeName(attr))
        return misuse("getAttributeLengthValue()");
    if (hasValues(attr))
        return attr;
    Basic *prefix = attr->get_prefix();
    int n;
    if (!prefix || !dimensionNumber(attr->get_expression(), n))
        return nullptr;
    // Below 1 takes the first range; above their number finds none.
    Basic *index = getExprIndex(prefix, n < 1 ? 1 : n);
    if (!index || !index->isRight(op_range))
        return nullptr;
    Basic *r = index->get_range();
    if (!r || !(r->isRight(op_to) || r->isRight(op_downto)))
        return nullptr;
    double lv = 0, hv = 0;
    std::int64_t l, h;
    if (!firstValue(r->get_left(), lv) || !firstValue(r->get_right(), hv) || !toInt64(lv, l) ||
        !toInt64(hv, h))
        return nullptr;
    const double count = r->isRight(op_to) ? double(h) - double(l) + 1 : double(l) - double(h) + 1;
    attr->add_values(count < 1 ? 0.0 : count);
    return attr;
}

Basic *getAttributeUserValue(Basic *attr) {
    if (!isAttributeName(attr))
        return misuse("getAttributeUserValue()");
    if (hasValues(attr))
        return attr;
    if (attr->get_attr_kind() != attr_user || !attr->get_attribute())
        return nullptr;
    Basic *spec = getAttrSpec(attr, attr->get_attribute());
    if (!spec)
        return nullptr;
    return copyFrom(attr, spec->get_expression());
}
