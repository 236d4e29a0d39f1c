// Choices of selected signal assignments: the choice type, mutual exclusion and
// exhaustiveness. Enumeration choices strike literals off the list of the
// select expression's (sub)type; other choices become value intervals or string
// texts, sorted once for the exclusion test and summed in 128 bits for the
// coverage count. Every choice of an alternative counts, and values come from
// static evaluation, so constants and one-value or descending ranges are
// judged by the values they denote.
#include "rules/halvern.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "eval/glossary.h"
#include "ir/globals.h"
#include "rules/rules_shared.h"
#include "rules/tolvane.h"

namespace {

using wide = __int128;

bool isWaveform(Basic *node) { return node && node->isRight(stmt_sel_wave); }

SLList<Basic *> choicesOf(Basic *waveform) {
    return isWaveform(waveform) ? waveform->gen_choices() : SLList<Basic *>();
}

// A static value truncated toward zero; values beyond +-2^62 are clamped.
bool truncatedValue(Basic *node, wide &value) {
    double v = 0;
    if (!node || !node->isExpression() || !firstStaticValue(node, v) || !std::isfinite(v))
        return false;
    const double limit = 4611686018427387904.0;  // 2^62
    v = std::max(-limit, std::min(limit, std::trunc(v)));
    value = static_cast<wide>(static_cast<long long>(v));
    return true;
}

// The values a non-enumeration choice gives: an interval (empty for a null
// range), a string text, or unknown.
struct ChoiceValues {
    enum Kind { unknown, interval, text } kind = unknown;
    wide low = 0, high = -1;  // low > high: no values
    std::string string;
    wide count() const { return kind == interval && high >= low ? high - low + 1 : 0; }
};

// The to or downto node of a range choice or constraint; null otherwise.
Basic *directionOf(Basic *range) {
    Basic *direction = range && range->isRight(op_range) ? range->get_range() : range;
    return direction && (direction->isRight(op_to) || direction->isRight(op_downto)) ? direction
                                                                                    : nullptr;
}

// The interval of a to or downto node by its direction.
ChoiceValues intervalOf(Basic *direction) {
    ChoiceValues v;
    wide l = 0, r = 0;
    if (!direction || !truncatedValue(direction->get_left(), l) ||
        !truncatedValue(direction->get_right(), r))
        return v;
    v.kind = ChoiceValues::interval;
    v.low = direction->isRight(op_downto) ? r : l;
    v.high = direction->isRight(op_downto) ? l : r;
    return v;
}

ChoiceValues valuesOf(Basic *choice) {
    ChoiceValues v;
    if (!choice)
        return v;
    if (choice->isIndexConstraint())
        return intervalOf(directionOf(choice));
    if (isArrayChoice(choice)) {
        // An array choice (a string literal, a constant) is known by its
        // element values, so two names of one value are one choice.
        if (arrayValueText(choice, v.string))
            v.kind = ChoiceValues::text;
        return v;
    }
    wide value = 0;
    if (truncatedValue(choice, value)) {
        v.kind = ChoiceValues::interval;
        v.low = v.high = value;
    }
    return v;
}

bool overlap(const ChoiceValues &a, const ChoiceValues &b) {
    if (a.kind == ChoiceValues::interval && b.kind == ChoiceValues::interval)
        return a.count() > 0 && b.count() > 0 && a.low <= b.high && b.low <= a.high;
    if (a.kind == ChoiceValues::text && b.kind == ChoiceValues::text)
        return a.string == b.string;
    return false;
}

// Reports the misuse of a selected-assignment predicate; true when `expression`
// cannot be judged.
bool misused(Basic *expression, const char *where) {
    if (expression && expression->isExpression())
        return false;
    ruleMisuse(st_error, where);
    return true;
}

// The literals from the left bound's literal to the right bound's, walking the
// list in order: a left bound that is not found starts nothing (only the right
// bound's literal is taken), a right bound that is not found runs to the end.
SLList<Basic *> literalsFromTo(const SLList<Basic *> &literals, Basic *left, Basic *right) {
    Basic *from = getEnumLiteral(left);
    Basic *to = getEnumLiteral(right);
    SLList<Basic *> chosen;
    int mark = 0;
    for (Basic *literal : literals) {
        if (literal == from)
            mark = 1;
        if (literal == to)
            mark = 2;
        if (mark != 0)
            chosen.append(literal);
        if (mark == 2)
            break;
    }
    return chosen;
}

// The literals a range's direction node selects: a downto range from its
// right bound up to its left bound.
SLList<Basic *> literalsOfRange(const SLList<Basic *> &literals, Basic *direction) {
    if (!direction)
        return {};
    if (direction->isRight(op_downto))
        return literalsFromTo(literals, direction->get_right(), direction->get_left());
    return literalsFromTo(literals, direction->get_left(), direction->get_right());
}

// Enumeration type, or the values of the select expression's (sub)type.
bool isEnumerationSelect(Basic *expression) {
    Basic *base = getBaseType(getExprType(expression));
    return base && base->isRight(type_enum);
}

// All choices of the alternatives that are not others, in order.
std::vector<Basic *> allChoices(const SLList<Basic *> &waveforms) {
    std::vector<Basic *> choices;
    for (Basic *waveform : waveforms)
        for (Basic *choice : choicesOf(waveform))
            if (choice)
                choices.push_back(choice);
    return choices;
}

// The number of values of the select expression's integer type or subtype; a
// subtype without constraints counts by its parent's. False when unknown.
bool integerSize(Basic *type, wide &size) {
    for (int depth = 0; type && depth < kRuleChainLimit; ++depth) {
        Basic *range = nullptr;
        if (type->isRight(type_integer)) {
            range = type->get_range();
        } else if (type->isRight(type_subtype)) {
            const SLList<Basic *> ranges = type->gen_ranges();
            if (ranges.empty()) {
                type = typeLink(type);
                continue;
            }
            range = ranges.front();
        } else {
            return false;
        }
        const ChoiceValues v = intervalOf(directionOf(range));
        if (v.kind != ChoiceValues::interval)
            return false;
        size = v.count();
        return true;
    }
    return false;
}

}  // namespace

SLList<Basic *> genEnumElements(Basic *type) {
    if (!type || !type->isRight(obj_type)) {
        ruleMisuse(st_error, "genEnumElements", "illegal appearance");
        return {};
    }
    if (type->isRight(type_enum))
        return type->gen_elements();
    if (!type->isRight(type_subtype))
        return {};
    const RuleGuard guard;
    if (!guard)
        return {};
    const SLList<Basic *> base = genEnumElements(typeLink(type));
    const SLList<Basic *> ranges = type->gen_ranges();
    if (ranges.empty() || !ranges.front())
        return base;
    Basic *direction = directionOf(ranges.front());
    if (!direction || !direction->isRight(op_to)) {
        ruleMisuse(st_error, "genEnumElements", "range \"to\" is not found..?");
        return {};
    }
    return literalsFromTo(base, direction->get_left(), direction->get_right());
}

int removeExistElem(SLList<Basic *> *available, Basic *choice) {
    if (!available)
        return 1;
    if (!choice) {
        available->clear();
        return 1;
    }
    if (choice->isIndexConstraint()) {
        Basic *type = choice->get_type();
        const SLList<Basic *> literals = genEnumElements(type);
        int all = 1;
        for (Basic *literal : literalsOfRange(literals, directionOf(choice)))
            if (!removeExistElem(available, literal))
                all = 0;
        return all;
    }
    // A constant or other static name strikes the literal it denotes.
    Basic *literal = getEnumLiteral(choice);
    if (!literal)
        return 1;
    return available->remove_all(literal) > 0 ? 1 : 0;
}

int isNotDupSelwave(Basic *first, Basic *second) {
    if (!isWaveform(first) || !isWaveform(second)) {
        ruleMisuse(st_error, "isNotDupSelwave()", "illegal appearance");
        return 1;
    }
    const SLList<Basic *> a = first->gen_choices();
    const SLList<Basic *> b = second->gen_choices();
    if (a.empty() || b.empty())
        return 1;
    return overlap(valuesOf(a.front()), valuesOf(b.front())) ? 0 : 1;
}

int isChoiceTypeValid(Basic *expression, const SLList<Basic *> &waveforms) {
    if (misused(expression, "isChoiceTypeValid()"))
        return 1;
    Basic *type = getExprType(expression);
    if (!type || !type->isRight(type_array))
        return 1;
    for (Basic *waveform : waveforms) {
        const SLList<Basic *> choices = choicesOf(waveform);
        if (!choices.empty() && choices.front() && choices.front()->isRight(op_range))
            return 0;
    }
    return 1;
}

int isChoiceMutualExclusive(Basic *expression, const SLList<Basic *> &waveforms) {
    if (misused(expression, "isChoiceMutualExclusive()"))
        return 1;
    if (!getBaseType(getExprType(expression)))
        return 1;
    const std::vector<Basic *> choices = allChoices(waveforms);
    if (isEnumerationSelect(expression)) {
        SLList<Basic *> available = genEnumElements(getExprType(expression));
        for (Basic *choice : choices)
            if (!removeExistElem(&available, choice))
                return 0;
        return 1;
    }
    std::vector<ChoiceValues> intervals;
    std::unordered_set<std::string> texts;
    for (Basic *choice : choices) {
        ChoiceValues v = valuesOf(choice);
        if (v.kind == ChoiceValues::text && !texts.insert(v.string).second)
            return 0;
        if (v.kind == ChoiceValues::interval && v.count() > 0)
            intervals.push_back(v);
    }
    std::sort(intervals.begin(), intervals.end(),
              [](const ChoiceValues &x, const ChoiceValues &y) { return x.low < y.low; });
    for (size_t i = 1; i < intervals.size(); ++i)
        if (intervals[i].low <= intervals[i - 1].high)
            return 0;
    return 1;
}

int isChoiceExhaustive(Basic *expression, const SLList<Basic *> &waveforms) {
    if (misused(expression, "isChoiceExhaustive()"))
        return 1;
    Basic *type = getExprType(expression);
    Basic *base = getBaseType(type);
    if (!base)
        return 1;
    if (base->isRight(type_enum)) {
        SLList<Basic *> available = genEnumElements(type);
        for (Basic *waveform : waveforms) {
            if (!isWaveform(waveform))
                continue;
            const SLList<Basic *> choices = waveform->gen_choices();
            if (choices.empty())
                return 1;
            for (Basic *choice : choices)
                if (!removeExistElem(&available, choice))
                    return 0;
        }
        return available.empty() ? 1 : 0;
    }
    for (Basic *waveform : waveforms)
        if (isWaveform(waveform) && waveform->gen_choices().empty())
            return 1;
    if (base->isRight(type_array))
        return 0;
    if (!base->isRight(type_integer)) {
        std::fputs("what is it..? in isChoiceExhaustive()\n", stdout);
        return 0;
    }
    wide size = 0;
    if (!integerSize(type, size))
        return 1;
    wide covered = 0;
    for (Basic *choice : allChoices(waveforms)) {
        const ChoiceValues v = valuesOf(choice);
        if (v.kind != ChoiceValues::interval)
            return 1;  // a value static evaluation cannot give: not judged
        covered += v.count();
    }
    return covered == size ? 1 : 0;
}
