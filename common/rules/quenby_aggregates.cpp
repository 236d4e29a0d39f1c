// Rule predicates of module quenby on array and record aggregates: null range
// choices, choices within the index range, elements given twice, full
// association (loosely by the aggregate's own extent, strongly against the
// index range) and element values against the element or field types.
// Lengths are doubles as the range records hold them: exact far beyond any
// index range, so large ranges neither overflow nor wrap.
#include "rules/quenby.h"

#include <vector>

#include "eval/glossary.h"
#include "ir/globals.h"
#include "rules/aggregate_reading.h"
#include "rules/dorvik.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

using namespace aggregate_reading;

namespace {

// The index range of the aggregate's dimension; null when the aggregate has
// no type, an unusable dimension or the type no such index.
Basic *indexRangeOf(Basic *aggregate) {
    Basic *type = aggregate ? aggregate->get_type() : nullptr;
    // dimensionOf reads which dimension the aggregate stands for; anything below 1 yields null
    // without asking the type for an index.
    const int dimension = dimensionOf(aggregate);
    return type && dimension >= 1 ? getExprIndex(type, dimension) : nullptr;
}

bool hasType(Basic *aggregate) { return aggregate && aggregate->get_type(); }

}  // namespace

int isArrayCorrectNullRangeChoice(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty() || !hasType(aggregate))
        return 1;
    for (Basic *element : elements) {
        // A positional element gives no choices, so only named elements can make the rule fail.
        const std::vector<Basic *> choices = choicesOf(element);
        for (Basic *choice : choices)
            if (choice->isConstraint() && getRangeLength(choice) < 0)
                return elements.size() == 1 && choices.size() == 1 ? 1 : 0;
    }
    return 1;
}

int isArrayChoiceBound(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    Basic *index = elements.empty() ? nullptr : indexRangeOf(aggregate);
    if (!index)
        return 1;
    // Every choice of every element must lie in the index range. Positional elements add no
    // choices, so an all-positional aggregate answers 1.
    for (Basic *element : elements)
        for (Basic *choice : choicesOf(element))
            if (!isBelong(index, choice))
                return 0;
    return 1;
}

int isArrayNamedOverlapped(double next, Basic *choice) {
    double low = 0, high = 0;
    // A choice whose low and high cannot be read is not judged and answers 0.
    if (!choiceLowHigh(choice, low, high))
        return 0;
    // A null choice (high below low) never overlaps. Example: with low bound 1 and three
    // positional elements, next is 4. A choice 2 to 5 has low 2 < 4, so it overlaps and answers 1.
    return high >= low && low < next ? 1 : 0;
}

int isArrayMultipleAssociation(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    Basic *index = elements.empty() ? nullptr : indexRangeOf(aggregate);
    double next = 0;
    // Unlike its neighbours, this answers 1 when broken. So a missing index or non-static low
    // bound answers 0, the rule holds.
    if (!index || !firstStaticValue(getBound(index, bound_low), next))
        return 0;
    std::vector<Basic *> seen;
    for (Basic *element : elements) {
        // Positional elements take consecutive positions from the low bound. A named choice is
        // only compared with the positions taken before it in written order.
        if (!isNamed(element)) {
            next += 1;
            continue;
        }
        for (Basic *choice : choicesOf(element)) {
            for (Basic *earlier : seen)
                if (isOverlapped(earlier, choice))
                    return 1;
            if (isArrayNamedOverlapped(next, choice))
                return 1;
            // Each choice is recorded only after passing both tests, so it is never compared with
            // itself.
            seen.push_back(choice);
        }
    }
    return 0;
}

int checkLooselyArrayFullAssociation(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty() || !indexRangeOf(aggregate))
        return 1;
    const SLList<range_t> shape = genArrayAggregateRange(aggregate);
    // An all-positional aggregate is left to other rules. A mix of positional and named elements
    // fails at 544.
    if (shape.empty() || isPositionalAssociation(aggregate))
        return 1;
    if (!isNamedAssociation(aggregate))
        return 0;
    double total = 0;
    for (Basic *element : elements) {
        // An others association fills whatever is left, so the aggregate is full however the rest
        // adds up.
        if (isOthersChoice(element))
            return 1;
        for (Basic *choice : choicesOf(element)) {
            // A single choice counts 1. A zero length stops judging; a null range counts 1.
            // Example: a range choice of length 3 plus a single choice total 4, matching an extent
            // of 4.
            double length = choice->isConstraint() ? getRangeLength(choice) : 1;
            if (length == 0)
                return 1;
            if (length < 0)
                length = 1;
            total += length;
        }
    }
    const double extent = shape.front().length;
    if (extent == kLengthUnknown)
        return 1;
    // A null extent matches one null choice, which counted 1 above.
    if (extent == kLengthNull && total == 1)
        return 1;
    return extent == total ? 1 : 0;
}

int isArrayElementTypeMatch(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty() || !hasType(aggregate) || isMultiDimensionArray(aggregate))
        return 1;
    Basic *elementType = getArrayElementType(aggregate);
    if (!elementType)
        return 1;
    for (Basic *element : elements) {
        Basic *value = valueOf(element);
        if (!value)
            return 1;
        if (!isValueBelong(elementType, value))
            return 0;
    }
    return 1;
}

int checkStronglyArrayFullAssociation(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    Basic *index = elements.empty() ? nullptr : indexRangeOf(aggregate);
    if (!index)
        return 1;
    RuleGuard guard;
    if (!guard)
        return 1;
    const SLList<range_t> shape = genArrayAggregateRange(aggregate);
    if (shape.empty())
        return 1;
    // This is reported as a semantic error and answers 1, so the length rule itself is not broken
    // as well.
    if (isOthersUsedUnconstrained(aggregate)) {
        errCtl.error(st_semantic, "7.3.2.0_OthersUsedUnconstrained", "%s",
                     "Others cannot be used in an aggregate which corresponds to an unconstrained array type.");
        return 1;
    }
    double extent = shape.front().length;
    if (extent == kLengthAny || extent == kLengthUnknown)
        return 1;
    // Only a bound index range gives a length to compare. Null lengths on either side map to 1, so
    // a null extent agrees with a null index range.
    if (isBoundRange(index)) {
        double length = getRangeLength(index);
        if (length == 0)
            return 1;
        if (length < 0)
            length = 1;
        if (extent == kLengthNull)
            extent = 1;
        if (extent != length)
            return 0;
    }
    // Each sub-aggregate value is checked recursively against its own index range. The first one
    // that fails answers 0.
    if (isMultiDimensionArray(aggregate))
        for (Basic *element : elements) {
            Basic *value = valueOf(element);
            if (isAggregate(value) && !checkStronglyArrayFullAssociation(value))
                return 0;
        }
    return 1;
}

// ---- Record aggregates ----

Basic *removeField(SLList<Basic *> &fields, Basic *choice) {
    // A choice that is a name operator is never removed. Callers then take the null result as a
    // field not given.
    if (fields.empty() || !choice || choice->isNameOperator())
        return nullptr;
    return fields.remove_all(choice) > 0 ? choice : nullptr;
}

Basic *findField(const SLList<Basic *> &fields, Basic *choice) {
    return choice && fields.contains(choice) ? choice : nullptr;
}

namespace {

// The fields of the record aggregate's base type, in declaration order.
SLList<Basic *> fieldsOf(Basic *aggregate) {
    // Callers check hasType first; get_type() is used here without a null test. A non-record base
    // yields an empty list.
    Basic *base = getBaseType(aggregate->get_type());
    return base && base->isRight(type_record) ? base->gen_fields() : SLList<Basic *>();
}

}  // namespace

int isRecordFullAssociation(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty() || !hasType(aggregate))
        return 1;
    SLList<Basic *> remaining = fieldsOf(aggregate);
    for (Basic *element : elements) {
        // A positional element fails at once.
        if (!isNamed(element))
            return 0;
        // An others association must still have fields to cover. Example: fields a, b, c with a
        // named and then others answers 1. All three named and then others answers 0.
        if (isOthersChoice(element))
            return remaining.empty() ? 0 : 1;
        for (Basic *choice : choicesOf(element))
            if (!removeField(remaining, choice))
                return 0;
    }
    return remaining.empty() ? 1 : 0;
}

int isRecordElementTypeMatch(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty() || !hasType(aggregate))
        return 1;
    SLList<Basic *> remaining = fieldsOf(aggregate);
    for (Basic *element : elements) {
        Basic *value = valueOf(element);
        Basic *valueType = value ? getExprType(value) : nullptr;
        Basic *valueBase = valueType ? getBaseType(valueType) : nullptr;
        // A value whose base type cannot be found stops judging with 1.
        if (!valueBase)
            return 1;
        if (isOthersChoice(element)) {
            // Every field still remaining must admit the value and share its base type. Elements
            // written after others are not examined.
            for (Basic *field : remaining) {
                Basic *fieldType = getExprType(field);
                Basic *fieldBase = fieldType ? getBaseType(fieldType) : nullptr;
                if (!fieldBase)
                    return 1;
                if (!isValueBelong(fieldType, value) || fieldBase != valueBase)
                    return 0;
            }
            return 1;
        }
        for (Basic *choice : choicesOf(element)) {
            // Removing the field before checking its type makes a repeated field fail here too.
            if (!removeField(remaining, choice))
                return 0;
            Basic *fieldType = getExprType(choice);
            if (!fieldType)
                return 1;
            if (!isValueBelong(fieldType, value))
                return 0;
        }
    }
    return 1;
}
