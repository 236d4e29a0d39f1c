// Rule predicates of module quenby that compare static shapes and values:
// array lengths dimension by dimension, static indexes of constants against
// their index ranges, constrained prefixes of array attributes, and the
// parameters of the value attributes against their prefix's range.
#include "rules/quenby.h"

#include <vector>

#include "eval/check_memo.h"
#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace {

void searchShape(Basic *node, std::vector<range_t> &shape) {
    shape.clear();
    const KeepMark mark = keepMark(errCtl.count);
    const SLList<range_t> found = genExprRange(node);
    for (const range_t &record : found)
        shape.push_back(record);
    // An object of an unconstrained array type declared with an index
    // constraint of its own (signal s : bit_vector(3 downto 0)) has the
    // shape of that constraint, not the open one of its type.
    const object_type kind = node->objectKind();
    if (kind != obj_signal && kind != obj_variable && kind != obj_constant)
        return;
    // A signal's or variable's shape found above is its type's: unless that
    // search reported or was cut short, it is not searched again.
    const bool typeShapeFound = (kind == obj_signal || kind == obj_variable) && mark.reports == errCtl.count &&
                                mark.cuts == CheckMemo::cuts();
    const SLList<range_t> open = typeShapeFound ? found : genArrayTypeRange(node->get_type());
    // The dimensions of an array element (an array of bit_vector(7 downto
    // 0)) follow those of the constraint and stay the type's.
    if (!open.empty() && open.front().length == kLengthUnconstrained) {
        const SLList<Basic *> &own = rangesOf(node);
        if (!own.empty() && own.length() <= open.length()) {
            shape.clear();
            for (Basic *range : own)
                shape.push_back(genRangeToRangeT(range));
            int position = 0;
            for (const range_t &record : open)
                if (position++ >= own.length())
                    shape.push_back(record);
        }
    }
}

// The shape of each object: a signal or variable is the target of many
// assignments.
Kept<std::vector<range_t>> keptShapes;

// The shape of a node: the kept one of an object, or else the one found into
// `scratch`.
const std::vector<range_t> &shapeOf(Basic *node, std::vector<range_t> &scratch) {
    if (!node->isObject()) {
        searchShape(node, scratch);
        return scratch;
    }
    if (const std::vector<range_t> *known = keptShapes.find(node))
        return *known;
    const KeepMark mark = keepMark(errCtl.count);
    searchShape(node, scratch);
    keptShapes.keep(node, scratch, mark, errCtl.count);
    return scratch;
}

// Follows access types to their designated type, a bounded number of steps.
Basic *throughAccess(Basic *type) {
    for (int steps = 0; type && steps < kRuleChainLimit; ++steps) {
        Basic *base = getBaseType(type);
        if (!base || !base->isRight(type_access))
            return type;
        type = typeLink(base);
    }
    return type;
}

bool isArrayValued(Basic *node) {
    Basic *base = getBaseType(getExprType(node));
    return base && base->isRight(type_array);
}

bool isValueAttributeOnTypes(attr_kind kind) {
    return kind == attr_succ || kind == attr_pred || kind == attr_leftof || kind == attr_rightof;
}

}  // namespace

int isLengthSame(Basic *target, Basic *value) {
    if (!target || !value)
        return 1;
    // Taken again by every question: each search empties its buffer first,
    // and nothing a search calls asks this question.
    static std::vector<range_t> targetScratch, valueScratch;
    const std::vector<range_t> &a = shapeOf(target, targetScratch);
    const std::vector<range_t> &b = shapeOf(value, valueScratch);
    if (!b.empty() && b.front().length == kLengthNull)
        return 1;
    // Two values without a shape (scalars most often) never mismatch,
    // whether or not either is an array.
    if (a.empty() && b.empty())
        return 1;
    // An array value without a shape ('IMAGE, an aggregate whose choices
    // give no range) has a length not known statically: never a mismatch.
    if ((a.empty() && isArrayValued(target)) || (b.empty() && isArrayValued(value)))
        return 1;
    if (a.size() != b.size())
        return 0;
    for (size_t i = 0; i < a.size(); ++i) {
        double la = a[i].length, lb = b[i].length;
        if (la == kLengthUnknown || lb == kLengthUnknown)
            return 1;
        if (la == kLengthNull)
            la = 1;
        if (lb == kLengthNull)
            lb = 1;
        if (la == kLengthUnconstrained || lb == kLengthUnconstrained || la == kLengthAny ||
            lb == kLengthAny)
            continue;
        if (la != lb)
            return 0;
    }
    return 1;
}

int isConstantIndexBelong(Basic *prefix, const SLList<Basic *> &indexes) {
    if (!prefix || !prefix->isRight(obj_constant) || indexes.empty())
        return 1;
    Basic *base = getBaseType(getExprType(prefix));
    if (!base || !base->isRight(type_array))
        return 1;
    std::vector<range_t> scratch;
    std::vector<range_t> shape = shapeOf(prefix, scratch);
    if (static_cast<size_t>(indexes.length()) > shape.size())
        return 0;
    // A value given by a positional aggregate lies from the left bound of
    // the index subtype, where the shape of the aggregate counts from 1.
    Basic *value = prefix->get_expression();
    double start = 0;
    int direction = 0;
    const SLList<range_t> open = genArrayTypeRange(prefix->get_type());
    if (!open.empty() && open.front().length == kLengthUnconstrained && rangesOf(prefix).empty() &&
        value && value->isRight(op_aggregate) &&
        isPositionalAssociation(value) && !genArrayAggregateRange(value).empty() &&
        shape.front().left == 1 && shape.front().right == shape.front().length &&
        getPositionalStart(value, start, direction)) {
        const double n = shape.front().length;
        shape.front().left = start;
        shape.front().right = direction == op_to ? start + n - 1 : start - (n - 1);
    }
    size_t dimension = 0;
    for (Basic *index : indexes) {
        const range_t &range = shape[dimension++];
        if (range.length == kLengthUnknown || range.length == kLengthUnconstrained)
            continue;
        double v = 0;
        if (!judgedStaticValue(index, v))
            return 1;
        if ((v < range.left && v < range.right) || (v > range.left && v > range.right))
            return 0;
    }
    return 1;
}

int isAttributeUnconstrained(Basic *attribute) {
    if (!attribute || !attribute->isRight(op_attribute))
        return 1;
    const attr_kind kind = attribute->get_attr_kind();
    if (kind < attr_left_ || kind > attr_length)
        return 1;
    Basic *prefix = attribute->get_prefix();
    if (!prefix)
        return 1;
    Basic *type = throughAccess(getExprType(prefix));
    Basic *base = type ? getBaseType(type) : nullptr;
    if (!base || !base->isRight(type_array))
        return 1;
    Basic *range = getExprRange(type);
    if (!range || !prefix->isType())
        return 1;
    return isBoundRange(range);
}

Basic *getEnumRangeBound(Basic *node, bound_t bound) {
    if (!node)
        return nullptr;
    if (!node->isRight(obj_type))
        return getRangeBound(node, bound);
    Basic *base = getBaseType(node);
    if (base && base->isRight(type_access)) {
        node = typeLink(base);
        base = node ? getBaseType(node) : nullptr;
    }
    if (!base || !base->isRight(type_enum))
        return nullptr;
    // The literals are those of the enumeration type itself.
    const SLList<Basic *> literals = base->gen_elements();
    if (literals.empty())
        return nullptr;
    return bound == bound_right || bound == bound_high ? literals.rear() : literals.front();
}

int isExprValueBelong(Basic *prefix, Basic *value) {
    if (!prefix || !value)
        return 1;
    Basic *prefixType = getExprType(prefix);
    Basic *valueType = getExprType(value);
    if (!prefixType || !valueType)
        return 1;
    return isBaseTypeSame(prefixType, valueType) && isValueBelong(prefixType, value) ? 1 : 0;
}

int isExprValueSame(Basic *a, Basic *b) {
    double va = 0, vb = 0;
    if (!firstStaticValue(a, va) || !firstStaticValue(b, vb))
        return 0;
    return va == vb ? 1 : 0;
}

int isAttributeValueBelong(Basic *attribute) {
    if (!attribute || !attribute->isRight(op_attribute))
        return 1;
    Basic *prefix = attribute->get_prefix();
    Basic *parameter = attribute->get_expression();
    if (!prefix || !parameter)
        return 1;
    const attr_kind kind = attribute->get_attr_kind();
    if (kind == attr_image || kind == attr_pos)
        return isExprValueBelong(prefix, parameter);
    if (!isValueAttributeOnTypes(kind) || !prefix->isType())
        return 1;
    if (prefix->isRight(op_attribute) && isTypeKind(prefix))
        prefix = getResultType(prefix);
    Basic *base = prefix ? getBaseType(prefix) : nullptr;
    if (!base || !(isDiscreteType(base) || base->isRight(type_physical)))
        return 1;
    Basic *range = getExprRange(base);
    if (!range)
        return 1;
    if (!isExprValueBelong(prefix, parameter))
        return 0;
    struct Edge {
        attr_kind kind;
        bound_t bound;
        const char *id, *message;
    };
    static const Edge edges[] = {
        {attr_succ, bound_high, "14.1.0.0_AttributeSucc", "The parameter cannot equal the prefix'HIGH."},
        {attr_pred, bound_low, "14.1.0.0_AttributePred", "The parameter cannot equal the prefix'LOW."},
        {attr_leftof, bound_left, "14.1.0.0_AttributeLeftof", "The parameter cannot equal the prefix'LEFT."},
        {attr_rightof, bound_right, "14.1.0.0_AttributeRightof", "The parameter cannot equal the prefix'RIGHT."},
    };
    for (const Edge &edge : edges) {
        if (edge.kind != kind)
            continue;
        Basic *limit = getEnumRangeBound(range, edge.bound);
        if (limit && isExprValueSame(limit, parameter))
            errCtl.error(st_semantic, edge.id, "%s", edge.message);
    }
    return 1;
}
