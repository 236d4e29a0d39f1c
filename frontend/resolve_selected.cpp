// Names with a prefix and no parenthesized actuals: expanded names (a
// declaration inside a library, unit or enclosing construct), selected names
// proper (a record field, or the object an access value designates), and
// attribute names with their parameter or its default.
#include "internal.h"

#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"

namespace {

const char *suffixText(const char *name) { return name ? name : "All"; }

bool isKind(Basic *type, type_kind kind) { return type && type->isRight(kind); }

// The base type of a declaration's type; a function counts by its result.
Basic *baseOf(Basic *declaration) {
    if (!declaration)
        return nullptr;
    if (declaration->isFunction())
        declaration = declaration->get_type();
    Basic *type = declaration ? getExprType(declaration) : nullptr;
    return type ? getBaseType(type) : nullptr;
}

// Designated types followed from an access type; a cycle of access types
// ends at the type met again.
Basic *throughAccess(Basic *type) {
    std::vector<Basic *> seen;
    while (isKind(type, type_access)) {
        for (Basic *s : seen)
            if (s == type)
                return type;
        seen.push_back(type);
        resolve_access_type(type);
        Basic *designated = type->get_type();
        type = designated ? getBaseType(designated) : nullptr;
    }
    return type;
}

// An access type followed to the type it designates, without completing
// any incomplete type; null for a cycle.
Basic *designatedBase(Basic *type) {
    for (int steps = 0; isKind(type, type_access); ++steps) {
        Basic *designated = steps < 1000 ? type->get_type() : nullptr;
        type = designated ? getBaseType(designated) : nullptr;
    }
    return type;
}

bool selects(Basic *candidate, const char *suffix) {
    if (!candidate || candidate->isProcedure())
        return false;
    Basic *type = baseOf(candidate);
    if (!suffix)
        return isKind(type, type_access);
    type = designatedBase(type);
    return isKind(type, type_record) && !type->search(suffix, 0).empty();
}

}  // namespace

bool namesEnclosingSubprogram(const castNode *prefix) {
    if (!specFlag)
        return false;
    for (Basic *candidate : prefix->symbols()) {
        if (!candidate || !candidate->isRight(obj_subprogram))
            continue;
        Basic *node = curScope;
        for (int steps = 0; node && !node->hasContext() && steps < 100000; ++steps) {
            if (node == candidate ||
                (node->isRight(obj_subprogram) && isSameSubprogram(node, candidate)))
                return true;
            node = node->hasScope() ? node->get_scope() : nullptr;
        }
    }
    return false;
}

Basic *selectedPrefixCandidate(const castNode *prefix, const char *suffix) {
    const std::vector<Basic *> &all = prefix->symbols();
    if (all.empty())
        return nullptr;
    // Overloaded functions may differ in result type: only one need have
    // the field (VHDL-93 forms).
    if (specFlag && all.size() > 1)
        for (Basic *candidate : all)
            if (selects(candidate, suffix))
                return candidate;
    return all.front();
}

Basic *castNode::resolve_expanded_name(Basic *expected) {
    if (object)
        return object;
    const char *where = "castNode::resolve_expanded_name()";
    Basic *base = expectedBase(expected);
    castNode *prefix = argument(0);
    if (prefix)
        prefix->examine_prefix(0);
    if (!prefix || !prefix->has_symbols()) {
        errCtl.error(st_syntactic, where, "Illegal name as prefix of expanded name.");
        return nullptr;
    }
    // The same collection as for the candidates of the name, on a twin node
    // so that this node's own candidates stay as they are.
    castNode *twin = cnodHeap.allocate(nk_selected, name);
    twin->add_arguments(prefix);
    twin->examine_expanded_name(0);
    Basic *chosen = nullptr;
    for (Basic *declaration : twin->symbols()) {
        if (!declaration)
            continue;
        if (!base || baseOf(declaration) == base) {
            chosen = declaration;
            break;
        }
    }
    if (!chosen) {
        errCtl.error(st_syntactic, where, "Illegal symbol `%s' of the suffix of expanded name.",
                     suffixText(name));
        return nullptr;
    }
    if (chosen->isFunction())
        chosen = build_function_call(chosen);
    set_object(chosen);
    return object;
}

Basic *castNode::resolve_selected_name(Basic *expected) {
    if (object)
        return object;
    const char *where = "castNode::resolve_selected_name()";
    Basic *base = expectedBase(expected);
    castNode *prefix = argument(0);
    if (prefix)
        prefix->examine_prefix(0);
    if (!prefix || !prefix->has_symbols()) {
        errCtl.error(st_syntactic, where, "Illegal name as a prefix of this selected name.");
        return nullptr;
    }
    if (namesEnclosingSubprogram(prefix))
        return resolve_expanded_name(expected);
    Basic *p = selectedPrefixCandidate(prefix, name);
    if (p && p->isFunction())
        p = p->get_type();
    Basic *exprType = p && (p->isType() || p->isExpression()) ? getExprType(p) : nullptr;
    Basic *t = exprType ? getBaseType(exprType) : nullptr;
    if (!isKind(t, type_access) && !isKind(t, type_record))
        return resolve_expanded_name(expected);

    if (isKind(t, type_access)) {
        resolve_access_type(t);
        if (name) {
            t = throughAccess(t);
        } else {
            Basic *designated = t->get_type();
            t = designated ? getBaseType(designated) : nullptr;
        }
    }
    Basic *field = nullptr;
    bool accepted;
    if (name && isKind(t, type_record)) {
        const SLList<Basic *> fields = t->search(name, 0);
        field = fields.empty() ? nullptr : fields.front();
        accepted = field && (!base || getBaseType(field->get_type()) == base);
    } else {
        accepted = !base || t == base;
    }
    if (!accepted) {
        errCtl.error(st_syntactic, where, "Illegal symbol `%s' as a suffix of this selected name.",
                     suffixText(name));
        return nullptr;
    }
    Basic *resolvedPrefix = prefix->resolve_prefix(getExprType(p));
    if (!resolvedPrefix)
        return nullptr;
    if (resolvedPrefix->isFunction())
        resolvedPrefix = build_function_call(resolvedPrefix);
    Basic *selected = curDesign->create_operator(errCtl.line, op_selected, attr_invalid);
    if (!selected)
        return nullptr;
    if (resolvedPrefix)
        selected->set_prefix(resolvedPrefix);
    if (name && field)
        selected->set_suffix(field);
    set_object(selected);
    return object;
}

Basic *castNode::resolve_attribute_name(Basic *) {
    if (check_visit())
        return object;
    mark_visit();
    Basic *attr = object;
    castNode *prefix = argument(0);
    if (!attr || !prefix)
        return nullptr;
    Basic *resolvedPrefix = prefix->resolve_prefix(nullptr);
    if (!resolvedPrefix)
        return nullptr;
    attr->set_prefix(resolvedPrefix);
    castNode *parameter = argument(1);
    if (!parameter)
        return build_default_parameter(attr);
    Basic *value = parameter->resolve(getParameterType(attr));
    if (!value)
        return nullptr;
    attr->set_expression(value);
    return attr;
}
