// Associations (formal => actual), named element associations of
// aggregates (choices => value), discrete ranges (T range R) and ranges
// (L to R, L downto R): each side is resolved in the right scope and against
// the right type. Formals and record choices are looked up in curPrefix.
#include "internal.h"

#include <algorithm>

#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/fennick.h"

namespace {

bool isField(Basic *node) { return node && node->isRight(type_field); }

bool isRecordType(Basic *node) { return node && node->isRight(type_record); }

Basic *newOperator(operator_kind kind, attr_kind attribute = attr_invalid) {
    return curDesign->create_operator(errCtl.line, kind, attribute);
}

// The prefix of a formal with parentheses is looked up where the
// association stands, so that a conversion function or type visible there is
// found. Candidates that cannot convert (an object of the formal's name, say)
// are dropped again: the prefix of an indexed or sliced formal is the
// formal's own port or parameter, found in its region.
void examineConversionPrefix(castNode *prefix) {
    const bool before = prefix->has_symbols();
    prefix->examine_prefix(0);
    if (before || prefix->get_name_kind() < nk_simple)
        return;
    for (Basic *candidate : prefix->symbols())
        if (candidate && (candidate->isFunction() || candidate->isRight(obj_type)))
            return;
    prefix->clear_symbols();
}

// A scalar type mark whose range runs downto: an integer, floating or
// physical type declared so, or a subtype constrained so.
bool isDescendingMark(Basic *type) {
    Basic *base = getBaseType(type);
    if (!base || !(base->isRight(type_integer) || base->isRight(type_float) || base->isRight(type_physical) ||
                   base->isRight(type_enum)))
        return false;
    return getRangeDirection(getExprRange(type)) == op_downto;
}

bool isNameOperator(Basic *node) {
    return node && (node->isRight(op_indexed) || node->isRight(op_slice) || node->isRight(op_selected));
}

// An indexed, slice or selected name whose prefix is one too.
bool isNestedName(Basic *node) { return isNameOperator(node) && isNameOperator(node->get_prefix()); }

}  // namespace

Basic *rangeOwnType(Basic *range) {
    Basic *type = range ? getExprType(range) : nullptr;
    if (!type || !(range->isRight(op_to) || range->isRight(op_downto)))
        return type;
    Basic *base = getBaseType(type);
    return base ? base : type;
}

Basic *build_index_constraint(Basic *indexType, Basic *constraint) {
    if (!indexType || !constraint)
        return nullptr;
    if (constraint->isIndexConstraint())
        return constraint;
    Basic *range = newOperator(op_range);
    if (!range)
        return nullptr;
    if (constraint->isRight(obj_type)) {
        // T'LOW to T'HIGH, or T'HIGH downto T'LOW for a type mark whose
        // range runs downto, so the range keeps the type's direction.
        const bool descending = isDescendingMark(constraint);
        Basic *low = newOperator(op_attribute, attr_low);
        Basic *high = newOperator(op_attribute, attr_high);
        Basic *bounds = newOperator(descending ? op_downto : op_to);
        if (!low || !high || !bounds)
            return nullptr;
        low->set_prefix(constraint);
        high->set_prefix(constraint);
        bounds->set_left(descending ? high : low);
        bounds->set_right(descending ? low : high);
        range->set_type(constraint);
        range->set_range(bounds);
        return range;
    }
    if (constraint->isRangeConstraint()) {
        range->set_type(indexType);
        range->set_range(constraint);
        return range;
    }
    errCtl.error(st_syntactic, "build_index_constraint()", "Index constraint must be discrete.");
    return nullptr;
}

Basic *castNode::resolve_arrow(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    Basic *arrow = object;
    Basic *actualType = expectedBase(expected);
    castNode *formal = argument(0);
    castNode *actual = argument(1);
    if (formal) {
        if (formal->get_name_kind() == nk_parenth) {
            castNode *prefix = formal->argument(0);
            if (prefix && prefix->get_name_kind() == nk_object && prefix->get_object() &&
                prefix->get_object()->isExpression())
                prefix->examine_prefix(0);
            else if (prefix)
                examineConversionPrefix(prefix);
        }
        Basic *resolved;
        {
            Restore<int> flag(scopeFlag, 2);
            resolved = formal->resolve(nullptr);
        }
        if (!resolved)
            return nullptr;
        arrow->set_formal(resolved);
        // A subelement of a subelement (P(1)(0)) is typed by its resolved name.
        actualType = isNestedName(resolved) ? getExprType(resolved)
                                            : evaluateActualType(formal, actual, curPrefix);
        if (resolved->isRight(op_func_call))
            for (Basic *association : resolved->gen_parameter_maps())
                association->set_flag(reinterpret_cast<void *>(1));
    }
    if (actual) {
        Basic *resolved = actual->resolve(actualType);
        if (!resolved)
            return nullptr;
        arrow->set_actual(resolved);
    }
    return arrow;
}

Basic *castNode::resolve_choice(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    Basic *choice = object;
    castNode *expression = argument(0);
    Basic *lastAdded = nullptr;
    int position = 0;
    for (castNode *item : arguments) {
        if (position++ == 0 || !item)
            continue;
        Basic *resolved;
        if (isRecordType(curPrefix)) {
            Restore<int> flag(scopeFlag, 1);
            resolved = item->resolve_name(nullptr);
        } else {
            resolved = item->resolve(curPrefix);
        }
        if (!resolved)
            return nullptr;
        if (!resolved->isExpression() && !isField(resolved))
            resolved = build_index_constraint(getExprType(resolved), resolved);
        if (!resolved)
            return nullptr;
        choice->add_choices(resolved);
        lastAdded = resolved;
    }
    if (isField(lastAdded))
        expected = lastAdded->get_type();
    Basic *value = expression ? expression->resolve(expected) : nullptr;
    if (!value)
        return nullptr;
    choice->set_expression(value);
    return choice;
}

Basic *castNode::resolve_discrete_range() {
    if (check_visit())
        return object;
    mark_visit();
    castNode *mark = argument(0);
    castNode *range = argument(1);
    Basic *type = mark ? mark->resolve_name(nullptr) : nullptr;
    if (!type)
        return nullptr;
    Basic *resolved = range ? range->resolve(type) : nullptr;
    if (!resolved)
        return nullptr;
    object->set_type(type);
    object->set_range(resolved);
    return object;
}

namespace {

// The candidate types of a bound: those of a name's candidates, or those an
// operator node holds; none for a literal.
std::vector<Basic *> boundTypes(castNode *bound) {
    std::vector<Basic *> types;
    if (bound->get_name_kind() >= nk_simple)
        bound->examine_prefix(0);
    for (Basic *candidate : bound->symbols())
        types.push_back(evaluateType(candidate));
    return types;
}

void addOnce(std::vector<Basic *> &set, Basic *type) {
    if (std::find(set.begin(), set.end(), type) == set.end())
        set.push_back(type);
}

bool sameTypeKind(Basic *a, Basic *b) {
    return a->isRight(obj_type) && b->isRight(obj_type) && a->get_type_kind() == b->get_type_kind();
}

// The type both bounds can have when nothing is expected.
Basic *inferRangeType(castNode *left, castNode *right) {
    const std::vector<Basic *> leftTypes = boundTypes(left);
    const std::vector<Basic *> rightTypes = boundTypes(right);
    std::vector<Basic *> p, q;
    for (Basic *lt : leftTypes) {
        if (!lt)
            continue;
        for (Basic *rt : rightTypes)
            if (rt && sameTypeKind(lt, rt)) {
                addOnce(p, lt);
                addOnce(q, rt);
            }
    }
    std::vector<Basic *> common;
    for (Basic *type : p)
        for (Basic *other : q)
            if (other == type)
                common.push_back(other);
    if (common.size() == 1)
        return common.front();
    if (p.size() > 1)
        return standardDeclaration("integer");
    return nullptr;
}

}  // namespace

Basic *castNode::resolve_range(Basic *expected) {
    if (check_visit())
        return object;
    mark_visit();
    castNode *left = argument(0);
    castNode *right = argument(1);
    if (!left || !right)
        return nullptr;
    if (!expected)
        expected = inferRangeType(left, right);
    Basic *l = left->resolve(expected);
    if (!l)
        return nullptr;
    Basic *r = right->resolve(expected);
    if (!r)
        return nullptr;
    if (!object->set_left(l) || !object->set_right(r))
        return nullptr;
    return object;
}
