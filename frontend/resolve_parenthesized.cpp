// Parenthesized names P(a1, ..., an): the one candidate of the prefix that
// fits the actuals and the expected type decides between a function call,
// a type conversion, an indexed name and a slice name, and the matching
// builder makes the operator.
#include "internal.h"

#include <algorithm>
#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"

namespace {

bool isKind(Basic *type, type_kind kind) { return type && type->isRight(kind); }

bool isArrowNode(Basic *node) { return node && node->isRight(op_arrow); }

// Access types followed to their designated types (a cycle ends there).
Basic *throughAccess(Basic *type) {
    std::vector<Basic *> seen;
    while (isKind(type, type_access)) {
        for (Basic *s : seen)
            if (s == type)
                return type;
        seen.push_back(type);
        Basic *designated = type->get_type();
        type = designated ? getBaseType(designated) : nullptr;
    }
    return type;
}

Basic *baseOf(Basic *type) { return type ? getBaseType(type) : nullptr; }

// The array type behind a candidate that is indexed or sliced.
Basic *arrayOf(Basic *candidate) {
    Basic *array = throughAccess(baseOf(evaluateType(candidate)));
    return isKind(array, type_array) ? array : nullptr;
}

bool candidateFits(Basic *candidate, int parenthKind, Basic *base) {
    switch (parenthKind) {
    case op_func_call:
        return !base || baseOf(candidate->get_type()) == base;
    case op_qualified: {
        if (!base || baseOf(candidate->get_type()) == base)
            return true;
        Basic *array = throughAccess(baseOf(candidate->get_type()));
        return isKind(array, type_array) && baseOf(array->get_type()) == base;
    }
    case op_indexed: {
        Basic *array = arrayOf(candidate);
        return array && (!base || baseOf(array->get_type()) == base);
    }
    case op_slice: {
        Basic *array = arrayOf(candidate);
        return array && (!base || array == base);
    }
    default:
        return !base || baseOf(candidate) == base;
    }
}

// The actuals of a parenthesized name (its arguments after the prefix),
// appended to `actuals`.
void actualsOf(const castNode &node, std::vector<castNode *> &actuals) {
    bool first = true;
    for (castNode *item : node.args()) {
        if (!first)
            actuals.push_back(item);
        first = false;
    }
}

// The index types of the array behind a candidate (a function counts by the
// result of a call with defaulted parameters), appended to `types`; none for
// no array.
void indexTypesOf(Basic *array, std::vector<Basic *> &types) {
    if (isKind(array, type_array))
        for (Basic *index : array->gen_indexs())
            types.push_back(index ? getExprType(index) : nullptr);
}

Basic *prefixType(Basic *candidate) {
    Basic *node = candidate;
    if (node && node->isFunction())
        node = build_function_call(node);
    Basic *type = node ? getExprType(node) : nullptr;
    return type ? getBaseType(type) : nullptr;
}

// Whether the prefix is a simple name of several functions, of which the
// indexed candidate is the parameterless one: its result type does not tell
// it from a homograph with parameters (VHDL-93 forms).
bool isOverloadedFunctionName(castNode *prefix, Basic *candidate) {
    if (!specFlag || !prefix || prefix->get_name_kind() != nk_simple || !candidate ||
        !candidate->isFunction())
        return false;
    const std::vector<Basic *> &all = prefix->symbols();
    return all.size() > 1 && std::find(all.begin(), all.end(), candidate) != all.end();
}

// The call of the function a simple name was found to denote, resolved as
// the name would resolve to that one candidate.
Basic *callOf(castNode &prefix, Basic *function) {
    if (resolverVariant.nameResolved)
        resolverVariant.nameResolved(function);
    Basic *call = build_function_call(function);
    prefix.set_object(call);
    return call;
}

// The parts of an indexed or slice name resolved as `candidate`: its prefix,
// the index types of the prefix's array and the name's actuals, which pair by
// position. `prefix` stays nullptr when the prefix does not resolve, or
// (reported under `where`) when the counts differ. A stack object: the lists
// are scratch storage of this nesting level.
struct Indexing {
    ScratchList<Basic *> typeList;
    ScratchList<castNode *> actualList;
    const std::vector<Basic *> &indexTypes = *typeList;
    const std::vector<castNode *> &actuals = *actualList;
    Basic *prefix = nullptr;

    Indexing(castNode &name, Basic *candidate, const char *where, const char *text) {
        Basic *type = prefixType(candidate);
        castNode *prefixName = name.argument(0);
        Basic *resolved = nullptr;
        if (isOverloadedFunctionName(prefixName, candidate))
            resolved = callOf(*prefixName, candidate);
        else if (prefixName)
            resolved = prefixName->resolve(type);
        if (!resolved)
            return;
        indexTypesOf(throughAccess(type), *typeList);
        actualsOf(name, *actualList);
        if (actuals.size() != indexTypes.size()) {
            errCtl.error(st_syntactic, where, "%s", text);
            return;
        }
        prefix = resolved;
    }
};

}  // namespace

Basic *castNode::resolve_parenth_name(Basic *expected) {
    const char *where = "castNode::resolve_parenth_name()";
    Basic *base = expectedBase(expected);
    castNode *prefix = argument(0);
    if (!prefix) {
        errCtl.error(st_syntactic, where, "Illegal prefix as parenthsized name.");
        return nullptr;
    }
    prefix->examine_prefix(0);
    ScratchList<Basic *> passedList;
    std::vector<Basic *> &passed = *passedList;
    ScratchList<Basic *> plausibleList;
    plausibleCandidates(this, prefix, *plausibleList);
    for (Basic *candidate : *plausibleList) {
        if (!candidate || candidate->isProcedure())
            continue;
        const int parenthKind = extractParenthKind(this, candidate);
        if (parenthKind && candidateFits(candidate, parenthKind, base))
            passed.push_back(candidate);
    }
    if (passed.empty()) {
        errCtl.error(st_syntactic, where, "Illegal prefix as parenthsized name.");
        return nullptr;
    }
    dropPositionallyNamed(this, passed);
    if (passed.size() > 1) {
        const char *first = passed.front()->get_name();
        errCtl.error(st_syntactic, where, "Ambiguous overloading of `%s' name.", first ? first : "");
        return nullptr;
    }
    Basic *chosen = passed.front();
    switch (extractParenthKind(this, chosen)) {
    case op_func_call:
        return resolve_function_call(chosen);
    case op_qualified:
        if (!base || baseOf(chosen->get_type()) == base)
            return resolve_function_call(chosen);
        return resolve_indexed_name(chosen);
    case op_type_conv:
        return resolve_type_conversion(chosen);
    case op_indexed:
        return resolve_indexed_name(chosen);
    case op_slice:
        return resolve_slice_name(chosen);
    default:
        errCtl.error(st_syntactic, where, "Illegal prefix as parenthsized name.");
        return nullptr;
    }
}

Basic *castNode::resolve_function_call(Basic *function) {
    if (check_visit())
        return object;
    mark_visit();
    if (!function)
        return nullptr;
    SLList<Basic *> params = function->gen_parameters();
    ScratchList<castNode *> actualList;
    const std::vector<castNode *> &actuals = *actualList;
    actualsOf(*this, *actualList);
    if (params.length() < static_cast<int>(actuals.size())) {
        errCtl.error(st_syntactic, "castNode::resolve_function_call()",
                     "Illegal as operands of function call.");
        return nullptr;
    }
    Basic *call = curDesign->create_operator(errCtl.line, op_func_call, attr_invalid);
    if (!call)
        return nullptr;
    call->set_function(function);
    bool namedSeen = false;
    bool misordered = false;
    for (castNode *actual : actuals) {
        Basic *formal = params.empty() ? nullptr : params.remove_front();
        Basic *resolved;
        {
            PrefixScope scope(function);
            resolved = actual ? actual->resolve(formal ? formal->get_type() : nullptr) : nullptr;
        }
        if (!resolved)
            break;
        Basic *map = resolved;
        if (isArrowNode(resolved)) {
            namedSeen = true;
        } else {
            misordered = misordered || namedSeen;
            map = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
            if (!map)
                break;
            if (formal)
                map->set_formal(formal);
            map->set_actual(resolved);
        }
        call->add_parameter_maps(map);
    }
    for (Basic *formal : params) {
        Basic *map = curDesign->create_operator(errCtl.line, op_arrow, attr_invalid);
        if (!map)
            break;
        map->set_formal(formal);
        call->add_parameter_maps(map);
    }
    if (misordered)
        errCtl.error(st_syntactic, "castNode::resolve_function_call()",
                     "All posicaitonal association must occur before named association.");
    set_object(call);
    return call;
}

Basic *castNode::resolve_type_conversion(Basic *type) {
    if (check_visit())
        return object;
    mark_visit();
    ScratchList<castNode *> actualList;
    const std::vector<castNode *> &actuals = *actualList;
    actualsOf(*this, *actualList);
    if (actuals.size() != 1 || !actuals.front()) {
        errCtl.error(st_syntactic, "castNode::resolve_type_conversion()",
                     "Illegal as operand of type conversion.");
        return nullptr;
    }
    Basic *operand = actuals.front()->resolve(nullptr);
    if (!operand)
        return nullptr;
    Basic *conversion = curDesign->create_operator(errCtl.line, op_type_conv, attr_invalid);
    if (!conversion)
        return nullptr;
    conversion->set_type(type);
    conversion->set_expression(operand);
    set_object(conversion);
    return conversion;
}

Basic *castNode::resolve_indexed_name(Basic *candidate) {
    if (check_visit())
        return object;
    mark_visit();
    const Indexing parts(*this, candidate, "castNode::resolve_indexed_name()",
                         "Illegal as operands of indexed name.");
    if (!parts.prefix)
        return nullptr;
    Basic *indexed = curDesign->create_operator(errCtl.line, op_indexed, attr_invalid);
    if (!indexed)
        return nullptr;
    indexed->set_prefix(parts.prefix);
    for (size_t i = 0; i < parts.actuals.size(); ++i) {
        Basic *index = parts.actuals[i] ? parts.actuals[i]->resolve(parts.indexTypes[i]) : nullptr;
        if (!index)
            return nullptr;
        indexed->add_indexs(index);
    }
    set_object(indexed);
    return indexed;
}

Basic *castNode::resolve_slice_name(Basic *candidate) {
    if (check_visit())
        return object;
    mark_visit();
    const Indexing parts(*this, candidate, "castNode::resolve_slice_name()",
                         "Illegal as operand of slice name.");
    if (!parts.prefix)
        return nullptr;
    Basic *slice = curDesign->create_operator(errCtl.line, op_slice, attr_invalid);
    if (!slice)
        return nullptr;
    slice->set_prefix(parts.prefix);
    for (size_t i = 0; i < parts.actuals.size(); ++i) {
        Basic *resolved = parts.actuals[i] ? parts.actuals[i]->resolve(parts.indexTypes[i]) : nullptr;
        Basic *range = build_index_constraint(parts.indexTypes[i], resolved);
        if (!range)
            return nullptr;
        slice->set_range(range);
    }
    set_object(slice);
    return slice;
}
