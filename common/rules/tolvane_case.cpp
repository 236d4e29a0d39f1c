// Case coverage: whether the choices of a case statement's alternatives cover
// every value of the expression's subtype exactly once. Values come from static
// evaluation (never from literal-only reads), counts are summed in a 128-bit
// integer, and mutual exclusion sorts the choices' intervals once, so the cost
// follows the number of choices, never the size of the range.
#include "rules/tolvane.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "eval/glossary.h"
#include "eval/list_read.h"
#include "eval/node_set.h"
#include "ir/globals.h"
#include "rules/rules_shared.h"

namespace {

using wide = __int128;

// The first number of a node's static value (finite values only).
bool staticValue(Basic *node, double &value) {
    return node && node->isExpression() && firstStaticValue(node, value) && std::isfinite(value);
}

// A static value as an integer; values beyond +-2^62 are clamped, which no
// discrete type of the language reaches.
bool staticInteger(Basic *node, wide &value) {
    double v = 0;
    if (!staticValue(node, v))
        return false;
    const double limit = 4611686018427387904.0;  // 2^62
    v = std::max(-limit, std::min(limit, std::trunc(v)));
    value = static_cast<wide>(static_cast<long long>(v));
    return true;
}

bool isAlternative(Basic *node) {
    return node && (node->isRight(stmt_case_alt) || node->isRight(stmt_sel_wave));
}

// The choice list of an alternative, read in place: both alternative
// statements keep one.
const SLList<Basic *> &choicesOf(Basic *alternative) { return *alternative->view_choices(); }

// Calls `visit` with each choice of the alternatives, in the order
// createArrayOfChoices lists them, until it answers false (false then).
// The rules that only walk the choices read them in place, without a list.
template <class Visit>
bool eachChoice(const SLList<Basic *> &alternatives, Visit visit) {
    for (Basic *alternative : alternatives)
        if (isAlternative(alternative))
            for (Basic *choice : choicesOf(alternative))
                if (!visit(choice))
                    return false;
    return true;
}

// The to or downto node of a range choice; null for a 'RANGE attribute.
Basic *directionOf(Basic *rangeChoice) {
    Basic *direction = rangeChoice->get_range();
    return direction && (direction->isRight(op_to) || direction->isRight(op_downto)) ? direction
                                                                                    : nullptr;
}

// Number of values from left to right whatever the direction, |R - L| + 1.
bool boundCount(Basic *left, Basic *right, wide &count) {
    wide l = 0, r = 0;
    if (!staticInteger(left, l) || !staticInteger(right, r))
        return false;
    count = (r > l ? r - l : l - r) + 1;
    return true;
}

bool constraintCount(Basic *constraint, wide &count) {
    if (constraint->isRight(op_attribute))
        return false;
    return boundCount(getRangeBound(constraint, bound_left), getRangeBound(constraint, bound_right),
                      count);
}

}  // namespace

Basic *getEnumLiteral(Basic *node) {
    if (!node)
        return nullptr;
    if (node->isRight(type_element))
        return node;
    Basic *base = getBaseType(getExprType(node));
    double position = 0;
    if (!base || !base->isRight(type_enum) || !staticValue(node, position) || position < 0)
        return nullptr;
    const ListRead literals(base, base->view_elements(), &Basic::gen_elements);
    int index = 0;
    for (Basic *literal : literals.list())
        if (index++ == position)
            return literal;
    return nullptr;
}

bool isArrayChoice(Basic *choice) {
    if (choice->isRight(lit_string))
        return true;
    Basic *base = getBaseType(getExprType(choice));
    return base && base->isRight(type_array);
}

bool arrayValueText(Basic *choice, std::string &text) {
    Basic *valued = choice->isExpression() ? getExprValue(choice) : nullptr;
    const SLList<double> values = valued ? valued->gen_values() : SLList<double>();
    if (values.empty()) {
        const char *literal = choice->isRight(lit_string) ? choice->get_string_value() : nullptr;
        text = literal ? literal : "";
        return choice->isRight(lit_string);
    }
    text = "=";
    char number[32];
    for (double value : values) {
        std::snprintf(number, sizeof number, "%.17g,", value);
        text += number;
    }
    return true;
}

namespace {

Basic *literalOf(Basic *node) { return getEnumLiteral(node); }

// The position of an enumeration literal in its own type; -1 when unknown.
long literalPosition(Basic *literal) {
    if (!literal)
        return -1;
    Basic *base = getBaseType(getExprType(literal));
    if (!base || !base->isRight(type_enum))
        return -1;
    long index = 0;
    const ListRead literals(base, base->view_elements(), &Basic::gen_elements);
    for (Basic *each : literals.list()) {
        if (each == literal)
            return index;
        ++index;
    }
    return -1;
}

// The position of the enumeration value a choice or bound denotes.
bool enumPosition(Basic *node, double &position) {
    const long p = literalPosition(literalOf(node));
    if (p < 0)
        return false;
    position = static_cast<double>(p);
    return true;
}

bool exactKind(Basic *node, type_kind kind) {
    Basic *type = getExprType(node);
    return type && type->isRight(kind);
}

type_kind baseKindOf(Basic *node) {
    Basic *base = getBaseType(getExprType(node));
    return base && base->isRight(obj_type) ? base->get_type_kind() : type_invalid;
}

// Counts the literals from first to last as they stand in the list. Unknown
// when a bound denotes no literal that static evaluation can find.
int countLiterals(const SLList<Basic *> &literals, Basic *first, Basic *last, bool &unknown) {
    if ((first && first->isRight(obj_operator)) || (last && last->isRight(obj_operator)))
        return 1;
    Basic *from = literalOf(first);
    Basic *to = literalOf(last);
    if (!from || !to) {
        unknown = true;
        return 1;
    }
    int count = 0;
    bool on = false;
    for (Basic *literal : literals) {
        if (literal == from)
            on = true;
        if (on)
            ++count;
        if (literal == to)
            on = false;
    }
    return count;
}

// ---- mutual exclusion over sorted intervals --------------------------------

// One choice's interval among the candidates that probes are tested against.
struct Interval {
    double low, high;
    size_t owner;  // index of the choice
};

// Intervals sorted by low bound, with the two greatest high bounds (of
// different owners) of every prefix: a point clashes with another choice when
// an interval starting at or below it, not its own, reaches it.
class IntervalSet {
public:
    // `expected` bounds the number of intervals; room for them is taken
    // with the first one, so a set that stays empty takes none.
    explicit IntervalSet(size_t expected) : expected_(expected) {}

    void add(double low, double high, size_t owner) {
        if (intervals_.empty())
            intervals_.reserve(expected_);
        intervals_.push_back({std::min(low, high), std::max(low, high), owner});
    }

    void seal() {
        prefix_.reserve(intervals_.size());
        std::sort(intervals_.begin(), intervals_.end(),
                  [](const Interval &a, const Interval &b) { return a.low < b.low; });
        Best best;
        for (const Interval &i : intervals_) {
            if (!best.first || i.high > best.first->high) {
                best.second = best.first;
                best.first = &i;
            } else if (!best.second || i.high > best.second->high) {
                best.second = &i;
            }
            prefix_.push_back(best);
        }
    }

    bool hits(double point, size_t owner) const {
        auto after = std::upper_bound(intervals_.begin(), intervals_.end(), point,
                                      [](double p, const Interval &i) { return p < i.low; });
        if (after == intervals_.begin())
            return false;
        const Best &best = prefix_[static_cast<size_t>(after - intervals_.begin()) - 1];
        const Interval *other = best.first->owner != owner ? best.first : best.second;
        return other && other->high >= point;
    }

private:
    struct Best {
        const Interval *first = nullptr, *second = nullptr;
    };
    size_t expected_;
    std::vector<Interval> intervals_;
    std::vector<Best> prefix_;
};

// A point a choice contributes (a value, or a bound of its range).
struct Probe {
    Basic *node;
    size_t owner;
    // A single choice's base kind and enumeration position, found when its
    // intervals were added and read again when it probes the others.
    bool known = false;
    type_kind base = type_invalid;
    bool positioned = false;
    double position = 0;
};

}  // namespace

// ---- shared helpers ---------------------------------------------------------

SLList<Basic *> createArrayOfChoices(const SLList<Basic *> &alternatives) {
    SLList<Basic *> choices;
    for (Basic *alternative : alternatives)
        if (isAlternative(alternative))
            for (Basic *choice : choicesOf(alternative))
                choices.append(choice);
    return choices;
}

int isOthersCheck(const SLList<Basic *> &alternatives) {
    int count = 0;
    bool lastIsOthers = false;
    for (Basic *alternative : alternatives) {
        lastIsOthers = isAlternative(alternative) && choicesOf(alternative).empty();
        if (lastIsOthers)
            ++count;
    }
    return count == 1 && lastIsOthers ? 1 : 0;
}

int hasRangeOfChoices(const SLList<Basic *> &alternatives) {
    const bool none = eachChoice(alternatives, [](Basic *choice) { return !(choice && choice->isIndexConstraint()); });
    return none ? 0 : 1;
}

// ---- duplicate choices --------------------------------------------------------

int elementRangeCheck(Basic *value, Basic *left, Basic *right) {
    double x = 0, l = 0, r = 0;
    if (!enumPosition(value, x) || !enumPosition(left, l) || !enumPosition(right, r))
        return 1;
    return x >= std::min(l, r) && x <= std::max(l, r) ? 0 : 1;
}

int integerRangeCheck(Basic *value, Basic *left, Basic *right) {
    double x = 0, l = 0, r = 0;
    if (!staticValue(value, x) || !staticValue(left, l) || !staticValue(right, r))
        return 1;
    return x >= std::min(l, r) && x <= std::max(l, r) ? 0 : 1;
}

int isDupChoices(Basic *value, Basic *type, Basic *left, Basic *right) {
    Basic *base = getBaseType(type);
    if (!base || !left || !right)
        return 1;
    if (base->isRight(type_enum))
        return exactKind(left, type_enum) && exactKind(right, type_enum)
                   ? elementRangeCheck(value, left, right)
                   : 1;
    if (base->isRight(type_integer))
        return exactKind(left, type_integer) && exactKind(right, type_integer)
                   ? integerRangeCheck(value, left, right)
                   : 1;
    return 1;
}

int isDupChoices(Basic *value, Basic *type, Basic *other) {
    if (!type || !type->isRight(obj_type) || !other)
        return 1;
    Basic *base = getBaseType(type);
    if (!base)
        return 1;
    if (base->isRight(type_integer)) {
        double x = 0, d = 0;
        if (exactKind(other, type_integer) && staticValue(value, x) && staticValue(other, d) && x == d)
            return 0;
    } else if (base->isRight(type_array)) {
        // Array choices (literals, constants) of equal element values.
        std::string a, b;
        if (isArrayChoice(value) && isArrayChoice(other) && arrayValueText(value, a) &&
            arrayValueText(other, b) && a == b)
            return 0;
    } else if (base->isRight(type_enum)) {
        // Two names of one literal (a constant and the literal) give one value.
        Basic *a = literalOf(value);
        if (a && a == literalOf(other))
            return 0;
    }
    return 1;
}

int isDupChoices(Basic *value, const SLList<Basic *> &others) {
    if (!value || !value->isExpression())
        return 0;
    Basic *type = getExprType(value);
    for (Basic *other : others) {
        if (!other)
            continue;
        if (other->isIndexConstraint()) {
            Basic *direction = directionOf(other);
            if (direction &&
                !isDupChoices(value, type, direction->get_left(), direction->get_right()))
                return 0;
        } else if (!isDupChoices(value, type, other)) {
            return 0;
        }
    }
    return 1;
}

// The same verdict as testing every choice's values against every other
// choice with the helpers above, computed over sorted intervals.
int isDupChoices(const SLList<Basic *> &alternatives) {
    size_t listed = 0;
    eachChoice(alternatives, [&listed](Basic *) { return ++listed != 0; });
    std::vector<Basic *> choices;
    choices.reserve(listed);
    eachChoice(alternatives, [&choices](Basic *choice) {
        if (choice)
            choices.push_back(choice);
        return true;
    });

    // One node named twice (a literal, a constant) is one declaration twice.
    NodeSet seen;
    for (Basic *choice : choices)
        if (!seen.insert(choice))
            return 0;

    // A range choice probes with both bounds, any other with itself.
    std::vector<Probe> probes;
    probes.reserve(2 * choices.size());
    IntervalSet integers(choices.size()), enumerations(choices.size());
    std::unordered_map<std::string, std::vector<size_t>> strings;
    for (size_t i = 0; i < choices.size(); ++i) {
        Basic *choice = choices[i];
        if (choice->isIndexConstraint()) {
            Basic *direction = directionOf(choice);
            if (!direction)
                continue;
            Basic *left = direction->get_left();
            Basic *right = direction->get_right();
            if (!left || !right)
                continue;
            probes.push_back({left, i});
            probes.push_back({right, i});
            double l = 0, r = 0;
            if (exactKind(left, type_integer) && exactKind(right, type_integer) &&
                staticValue(left, l) && staticValue(right, r))
                integers.add(l, r, i);
            if (exactKind(left, type_enum) && exactKind(right, type_enum) &&
                enumPosition(left, l) && enumPosition(right, r))
                enumerations.add(l, r, i);
            continue;
        }
        Probe probe{choice, i};
        double v = 0;
        if (exactKind(choice, type_integer) && staticValue(choice, v))
            integers.add(v, v, i);
        probe.known = true;
        probe.base = baseKindOf(choice);
        if (probe.base == type_enum) {
            probe.positioned = enumPosition(choice, probe.position);
            if (probe.positioned)
                enumerations.add(probe.position, probe.position, i);
        }
        probes.push_back(probe);
        std::string text;
        if (isArrayChoice(choice) && arrayValueText(choice, text))
            strings[text].push_back(i);
    }
    integers.seal();
    enumerations.seal();

    std::unordered_set<size_t> arrayProbes;  // array choices probing as arrays
    for (const Probe &probe : probes) {
        Basic *x = probe.node;
        if (!x->isExpression())
            return 0;
        double v = 0;
        switch (probe.known ? probe.base : baseKindOf(x)) {
        case type_integer:
            if (staticValue(x, v) && integers.hits(v, probe.owner))
                return 0;
            break;
        case type_enum:
            if (probe.known ? probe.positioned && enumerations.hits(probe.position, probe.owner)
                            : enumPosition(x, v) && enumerations.hits(v, probe.owner))
                return 0;
            break;
        case type_array:
            arrayProbes.insert(probe.owner);
            break;
        default: break;
        }
    }
    for (const auto &entry : strings) {
        if (entry.second.size() < 2)
            continue;
        for (size_t owner : entry.second)
            if (arrayProbes.count(owner))
                return 0;
    }
    return 1;
}

// ---- integer case expressions -------------------------------------------------

int isSameRangeOfChoice(Basic *expression, const SLList<Basic *> &alternatives) {
    Basic *type = getExprType(expression);
    if (!type)
        return 1;
    wide remaining = 0;
    bool found = false;
    if (type->isRight(type_subtype)) {
        Basic *t = type;
        for (int depth = 0; t && t->isRight(type_subtype) && t->gen_ranges().empty(); ++depth)
            t = depth < kRuleChainLimit ? typeLink(t) : nullptr;
        if (t && t->isRight(type_subtype)) {
            for (Basic *constraint : t->gen_ranges()) {
                if (!constraint || !constraint->isConstraint())
                    continue;
                if (!constraintCount(constraint, remaining))
                    return 1;
                found = true;
            }
        }
    }
    if (!found) {
        // Also a subtype chain without any range: the base type's range counts.
        Basic *base = getBaseType(type);
        Basic *range = base && base->isRight(type_integer) ? base->get_range() : nullptr;
        if (!range || !range->isConstraint())
            return 1;
        const SLList<Basic *> own = rangesOf(expression);
        if (!type->isRight(type_subtype) && !own.empty() && own.front())
            range = own.front();
        if (!constraintCount(range, remaining))
            return 1;
    }
    for (Basic *choice : createArrayOfChoices(alternatives)) {
        if (!choice)
            continue;
        if (choice->isIndexConstraint()) {
            Basic *direction = directionOf(choice);
            wide count = 0;
            if (!direction || !boundCount(direction->get_left(), direction->get_right(), count))
                return 1;
            remaining -= count;
        } else {
            remaining -= 1;
        }
    }
    return remaining == 0 ? 1 : 0;
}

int isCheckElement(Basic *expression, const SLList<Basic *> &alternatives) {
    if (alternatives.empty())
        return 0;
    if (isOthersCheck(alternatives))
        return isDupChoices(alternatives);
    return isDupChoices(alternatives) && isSameRangeOfChoice(expression, alternatives) ? 1 : 0;
}

// ---- enumeration case expressions ---------------------------------------------

int CheckChoiceOfEnumType(const SLList<Basic *> &alternatives) {
    return eachChoice(alternatives,
                      [](Basic *choice) {
                          return !(choice && choice->isRight(obj_operator) && choice->isArithmeticalOperator() &&
                                   !choice->isLogicalOperator());
                      })
               ? 1
               : 0;
}

int isRangeOfChoices(const SLList<Basic *> &alternatives) {
    if (alternatives.empty())
        return 0;
    const bool ordered = eachChoice(alternatives, [](Basic *choice) {
        if (!choice || !choice->isIndexConstraint())
            return true;
        Basic *direction = directionOf(choice);
        double l = 0, r = 0;
        if (!direction || !enumPosition(direction->get_left(), l) || !enumPosition(direction->get_right(), r))
            return true;
        return !(direction->isRight(op_downto) ? l < r : l > r);
    });
    return ordered ? 1 : 0;
}

SLList<Basic *> subtypeOfEnumType(const SLList<Basic *> &literals, Basic *expression) {
    Basic *t = getExprType(expression);
    Basic *constrained = nullptr;
    if (expression && expression->isRight(obj_variable) && !expression->gen_ranges().empty()) {
        constrained = expression;
    } else if (t && t->isRight(type_subtype)) {
        for (int depth = 0; t && !t->isRight(type_enum) && depth < kRuleChainLimit; ++depth) {
            if (!rangesOf(t).empty()) {
                constrained = t;
                break;
            }
            t = typeLink(t);
        }
    }
    if (!constrained)
        return literals;
    const SLList<Basic *> ranges = rangesOf(constrained);
    Basic *range = ranges.empty() ? nullptr : ranges.front();
    if (!range || !range->isConstraint() || range->isRight(op_attribute))
        return {};
    Basic *left = getRangeBound(range, bound_left);
    Basic *right = getRangeBound(range, bound_right);
    if (left && left == right) {
        SLList<Basic *> one;
        Basic *literal = literalOf(left);
        one.append(literal ? literal : left);
        return one;
    }
    const long l = literalPosition(literalOf(left));
    const long r = literalPosition(literalOf(right));
    if (l < 0 || r < 0)
        return literals;  // bounds not static: judged on the whole type
    SLList<Basic *> chosen;
    for (Basic *literal : literals) {
        const long p = literalPosition(literal);
        if (p >= std::min(l, r) && p <= std::max(l, r))
            chosen.append(literal);
    }
    return chosen;
}

int numberOfChoice(const SLList<Basic *> &literals, Basic *first, Basic *last) {
    bool unknown = false;
    return countLiterals(literals, first, last, unknown);
}

int isEmitChoices(const SLList<Basic *> &literals, const SLList<Basic *> &alternatives) {
    if (literals.empty())
        return 0;
    bool unknown = false;
    long sum = 0;
    eachChoice(alternatives, [&literals, &unknown, &sum](Basic *choice) {
        if (!choice)
            return true;
        if (choice->isIndexConstraint()) {
            Basic *direction = directionOf(choice);
            if (!direction) {
                unknown = true;  // a 'RANGE choice: its literals are not read
                return true;
            }
            Basic *left = direction->get_left();
            Basic *right = direction->get_right();
            sum += direction->isRight(op_downto) ? countLiterals(literals, right, left, unknown)
                                                 : countLiterals(literals, left, right, unknown);
        } else {
            sum += countLiterals(literals, choice, choice, unknown);
        }
        return true;
    });
    if (unknown)
        return 1;
    return sum == literals.length() ? 1 : 0;
}

int isCheckElement(Basic *expression, const SLList<Basic *> &literals, const SLList<Basic *> &alternatives) {
    if (literals.empty())
        return 0;
    if (!CheckChoiceOfEnumType(alternatives))
        return 1;
    if (!isRangeOfChoices(alternatives))
        return 0;
    const SLList<Basic *> chosen = subtypeOfEnumType(literals, expression);
    if (!isDupChoices(alternatives))
        return 0;
    if (!isOthersCheck(alternatives) && !isEmitChoices(chosen, alternatives))
        return 0;
    return 1;
}

// ---- arrays of characters -------------------------------------------------------

double CalRange(Basic *range) {
    if (!range)
        return 0;
    Basic *direction = range->isRight(op_range) ? range->get_range() : range;
    if (!direction || !(direction->isRight(op_to) || direction->isRight(op_downto)))
        return 0;
    double l = 0, r = 0;
    double x = 0;
    if (staticValue(direction->get_left(), l) && staticValue(direction->get_right(), r))
        x = r - l;
    return std::fabs(x) + 1;
}

int isCheckElementOfArray(Basic *expression, const SLList<Basic *> &indexes, const SLList<Basic *> &alternatives) {
    if (indexes.length() > 1)
        return 0;
    if (hasRangeOfChoices(alternatives))
        return 0;
    if (isOthersCheck(alternatives))
        return isDupChoices(alternatives);
    if (!isDupChoices(alternatives))
        return 0;
    // Without others the distinct choices must name every value of the
    // expression's subtype: k^n of them for n elements of k literals each.
    // Any object (signal, constant, variable) counts, its own index
    // constraint first; a shape or element set not known is not judged.
    if (!expression || !expression->isObject())
        return 1;
    Basic *type = expression->get_type();
    SLList<Basic *> ranges = rangesOf(expression);
    for (int depth = 0; ranges.empty() && type && type->isRight(type_subtype) && depth < kRuleChainLimit; ++depth) {
        ranges = type->gen_ranges();
        type = typeLink(type);
    }
    Basic *base = getBaseType(expression->get_type());
    Basic *element = base && base->isRight(type_array) ? getBaseType(base->get_type()) : nullptr;
    if (ranges.empty() || !element || !element->isRight(type_enum))
        return 1;
    const double n = CalRange(ranges.front());
    const double k = static_cast<double>(element->gen_elements().length());
    if (n <= 0 || k <= 0)
        return 1;
    return std::pow(k, n) == static_cast<double>(createArrayOfChoices(alternatives).length()) ? 1 : 0;
}

// ---- entry ------------------------------------------------------------------------

int dySemantic(Basic *baseType, const SLList<Basic *> &alternatives) {
    if (!baseType || !baseType->isRight(obj_type) || !isStaticType(baseType, 0))
        return 1;
    if (!isScalarType(baseType) && !baseType->isRight(type_array))
        return 1;
    auto judged = [](Basic *node) {
        return node && !node->isRight(op_attribute) && isStaticExpr(node, 0);
    };
    const bool allJudged = eachChoice(alternatives, [&judged](Basic *choice) {
        if (!choice)
            return false;
        if (choice->isIndexConstraint()) {
            Basic *direction = directionOf(choice);
            return direction && judged(direction->get_left()) && judged(direction->get_right());
        }
        return judged(choice);
    });
    return allJudged ? 0 : 1;
}

int isChoiceCover(const SLList<Basic *> &alternatives, Basic *expression, Basic *type) {
    if (!type || !type->isRight(obj_type))
        return 0;
    switch (type->get_type_kind()) {
    case type_subtype: {
        Basic *base = getBaseType(type);
        return base && !base->isRight(type_subtype) ? isChoiceCover(alternatives, expression, base) : 1;
    }
    case type_enum: return isCheckElement(expression, getBaseType(type)->gen_elements(), alternatives);
    case type_integer: return isCheckElement(expression, alternatives);
    case type_array: {
        // The element's base type: STD_LOGIC is a subtype of a character type.
        Basic *element = type->get_type() ? getBaseType(type->get_type()) : nullptr;
        if (element && (isCharacterType(element) || isStringType(element)))
            return isCheckElementOfArray(expression, type->gen_indexs(), alternatives);
        return 1;
    }
    default: return 1;
    }
}

int isChoiceCover(Basic *statement, Basic *expression, const SLList<Basic *> &alternatives) {
    Basic *type = getExprType(expression);
    if (!type)
        return 1;
    if (!statement || !type->isRight(obj_type)) {
        errCtl.error(st_error, "isChoiceCover()", "%s", "");
        return 0;
    }
    if (!statement->isRight(stmt_case))
        return 1;
    Basic *base = getBaseType(type);
    if (!base || dySemantic(base, alternatives))
        return 1;
    if (!isDiscreteType(base) && !base->isRight(type_array))
        return 0;
    return isChoiceCover(alternatives, expression, type);
}
