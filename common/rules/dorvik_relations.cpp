// Relations of types and checks of single expressions: closely related types
// of a conversion (numeric types among themselves, arrays by element type and
// index types, records and other composites only with themselves), index
// directions of qualified aggregates, physical units, allocated lengths and the
// characters of string literals.
#include "rules/dorvik.h"

#include <cstring>
#include <unordered_set>

#include "eval/glossary.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

bool isKind(Basic *type, type_kind kind) { return type && type->isRight(kind); }

bool isNumeric(Basic *base) { return isKind(base, type_integer) || isKind(base, type_float); }

// The to or downto node under range nodes; null when a range node has none.
Basic *unwrapRange(Basic *node) {
    for (int depth = 0; node && node->isRight(op_range); ++depth)
        node = depth < kRuleChainLimit ? node->get_range() : nullptr;
    return node;
}

bool opposite(Basic *a, Basic *b) {
    return (a->isRight(op_to) && b->isRight(op_downto)) || (a->isRight(op_downto) && b->isRight(op_to));
}

}  // namespace

int isCloselyRelated(Basic *target, Basic *operand) {
    Basic *operandType = getExprType(operand);
    if (!operandType || !target)
        return 1;
    Basic *b1 = getBaseType(target);
    Basic *b2 = getBaseType(operandType);
    if (!b1 || !b2)
        return 1;
    const bool scalar1 = isScalarType(b1), scalar2 = isScalarType(b2);
    if (scalar1 && scalar2)
        return isBaseTypeSame(b1, b2) || (isNumeric(b1) && isNumeric(b2)) ? 1 : 0;
    if (scalar1 || scalar2)
        return 0;
    // Records, access and file types have no element type or indexes: each is
    // closely related only to itself.
    if (!isKind(b1, type_array) || !isKind(b2, type_array))
        return b1 == b2 ? 1 : 0;
    if (!isBaseTypeSame(typeLink(b1), typeLink(b2)))
        return 0;
    const SLList<Basic *> indexes1 = b1->gen_indexs();
    const SLList<Basic *> indexes2 = b2->gen_indexs();
    if (indexes1.length() != indexes2.length())
        return 0;
    const RuleGuard guard;
    if (!guard)
        return 1;
    SLList<Basic *>::Pix p1 = indexes1.first(), p2 = indexes2.first();
    for (; p1 && p2; indexes1.next(p1), indexes2.next(p2))
        if (!isCloselyRelated(getExprType(indexes1(p1)), getExprType(indexes2(p2))))
            return 0;
    return 1;
}

int isConstraintMatch(Basic *type, Basic *operand) {
    if (!type || !operand || !operand->isRight(op_aggregate))
        return 1;
    Basic *base = getBaseType(type);
    if (!base || isScalarType(base))
        return 1;
    Basic *constraint = getExprLength(type);
    if (!constraint || !constraint->isConstraint())
        return 1;
    constraint = unwrapRange(constraint);
    if (!constraint)
        return 1;
    // With several choices the index range is the type's and each range
    // choice only names index values, in whichever direction it is written.
    const SLList<Basic *> elements = operand->gen_elements();
    if (elements.length() > 1)
        return 1;
    for (Basic *element : elements) {
        if (!element || !element->isRight(op_choice))
            continue;
        for (Basic *choice : element->gen_choices()) {
            if (!choice || !(choice->isRight(op_range) || choice->isRight(op_to) || choice->isRight(op_downto)))
                continue;
            Basic *direction = unwrapRange(choice);
            if (!direction)
                return 1;
            if (opposite(constraint, direction))
                return 0;
        }
    }
    return 1;
}

int isUnitAllowed(Basic *unit) {
    if (!unit || !unit->isRight(type_unit)) {
        ruleMisuse(st_error, "isUnitAllowed()");
        return 1;
    }
    // A unit's position may lie beyond the range constraint of its type; its
    // literal must only be a value of the integer type it is written in.
    Basic *physical = unit->get_scope();
    Basic *literal = unit->get_literal();
    if (!isKind(physical, type_physical) || !physical->get_range() || !literal)
        return 1;
    Basic *integers = getExprType(literal);
    Basic *range = integers ? getExprRange(integers) : nullptr;
    return range ? isBelong(range, literal) : 1;
}

int isLengthFinite(Basic *allocator) {
    Basic *designated = typeLink(getExprType(allocator));
    if (!designated) {
        ruleMisuse(st_error, "isLengthFinite()");
        return 1;
    }
    if (!isKind(getBaseType(designated), type_array) || !allocator->isRight(op_allocator))
        return 1;
    if (allocator->get_expression())
        return 1;
    if (allocator->gen_indexs().empty())
        return isBoundRange(getExprRange(designated));
    return 1;
}

int checkstring(Basic *literal, Basic *expression) {
    Basic *base = getBaseType(getExprType(expression));
    if (!isKind(base, type_array))
        return 1;
    Basic *element = getBaseType(typeLink(base));
    if (!isKind(element, type_enum) || !literal || !literal->isRight(obj_literal))
        return 1;
    std::unordered_set<char> characters;
    for (Basic *each : element->gen_elements()) {
        const char *name = each ? each->get_name() : nullptr;
        if (name && name[0] && name[1])
            characters.insert(name[1]);
    }
    const char *text = literal->get_string();
    const size_t length = text ? std::strlen(text) : 0;
    for (size_t i = 1; i + 1 < length; ++i)
        if (!characters.count(text[i]))
            return 0;
    return 1;
}
