// Shared helpers of the rule modules and the checker: the design unit of a
// node and the unit-aware identity of declarations, the index entries of an
// expression, the alias walk, and the safe accessors every rule module uses.
#include "rules/rules_shared.h"

#include <cstring>
#include <vector>

#include "eval/glossary.h"
#include "ir/ambrel.h"
#include "ir/globals.h"
#include "ir/strings.h"

void ruleMisuse(status s, const char *where, const char *text) {
    errCtl.error(s, where, "%s", text);
}

const SLList<Basic *> &rangesOf(Basic *node) {
    static const SLList<Basic *> none;
    // The constraint mix-in that answers hasRanges also lends its list.
    const SLList<Basic *> *own = node && node->hasRanges() ? node->view_ranges() : nullptr;
    return own ? *own : none;
}

bool isStaticPortExpression(Basic *formalPart, Basic *actualPart) {
    if (errCtl.spec == 0)
        return false;
    Basic *port = getFormalDesignator(formalPart);
    for (int steps = 0; port && port->isNameOperator(); ++steps)
        port = steps < kRuleChainLimit ? port->get_prefix() : nullptr;
    Basic *scope = scopeLink(port);
    if (!port || !port->isRight(obj_signal) || port->get_mode_kind() != mode_in || !scope ||
        scope->isRight(obj_subprogram))
        return false;
    Basic *actual = getActualDesignator(actualPart);
    return actual && actual->isExpression() && isStaticExpr(actual, 1);
}

bool firstStaticValue(Basic *node, double &value) { return node && getFirstExprValue(node, value); }

Basic *elementAt(const SLList<Basic *> &list, int position) {
    if (position < 0 || position >= list.length())
        return nullptr;
    int i = 0;
    for (Basic *item : list)
        if (i++ == position)
            return item;
    return nullptr;
}

namespace {

// The operator kinds before the table's end mark "$", listed by the first
// letter of their symbol, in the table's order; made once for the run, as
// the table never changes.
class OperatorsByLetter {
public:
    OperatorsByLetter() {
        for (int k = 1; k < operatorKindSize && std::strcmp(operatorKind[k], "$") != 0; ++k)
            kinds_[static_cast<unsigned char>(operatorKind[k][0])].push_back(k);
    }
    const std::vector<int> &startingWith(char letter) const { return kinds_[static_cast<unsigned char>(letter)]; }

private:
    std::vector<int> kinds_[256];
};

}  // namespace

int operatorSymbolCode(const char *designator) {
    const size_t length = designator ? std::strlen(designator) : 0;
    if (length < 2)
        return 0;
    // Compared in place, folding each character, so that no lower-case copy
    // of the designator is made for each declaration checked.
    const char *text = designator + 1;
    const size_t size = length - 2;
    // Every entry has a first character, so "" names no operator.
    if (size == 0)
        return 0;
    static const OperatorsByLetter byLetter;
    for (int k : byLetter.startingWith(asciiLower(text[0]))) {
        const char *entry = operatorKind[k];
        size_t i = 0;
        while (i < size && entry[i] && asciiLower(text[i]) == entry[i])
            ++i;
        if (i == size && !entry[i])
            return k;
    }
    return 0;
}

Basic *getDesignUnit(Basic *node) {
    for (int steps = 0; node && steps < kRuleChainLimit; ++steps) {
        if (node->hasContext())
            return node;
        node = node->hasScope() ? node->get_scope() : nullptr;
    }
    return nullptr;
}

int isSameObject(Basic *a, Basic *b) {
    if (!a || !b)
        return 0;
    if (a == b)
        return 1;
    Basic *unitA = getDesignUnit(a);
    Basic *unitB = getDesignUnit(b);
    // Ids are unique within one unit only: without both units known, two
    // distinct nodes cannot be shown to be one declaration.
    if (!unitA || unitA != unitB)
        return 0;
    return a->get_id_number() == b->get_id_number() ? 1 : 0;
}

SLList<Basic *> genExprLengths(Basic *expr) {
    SLList<Basic *> lengths;
    if (expr && expr->isRight(op_type_conv))
        expr = expr->get_expression();
    if (!expr)
        return lengths;
    Basic *base = getBaseType(getExprType(expr));
    if (!base)
        return lengths;
    if (base->isRight(type_enum) && expr->isRight(op_indexed))
        return expr->gen_indexs();
    if (base->isRight(type_array)) {
        for (int n = 1; n <= kRuleChainLimit; ++n) {
            Basic *index = getExprIndex(expr, n);
            if (!index)
                break;
            lengths.append(index);
        }
    }
    return lengths;
}

Basic *get_first_non_alias_object(Basic *node) {
    if (!node || !node->isRight(obj_alias)) {
        ruleMisuse(st_silent, "get_first_non_alias_object()", "illegal apperance.");
        return nullptr;
    }
    return throughAliases(node);
}

Basic *throughAliases(Basic *node) {
    for (int steps = 0; node && node->isRight(obj_alias); ++steps) {
        if (steps >= kRuleChainLimit)
            return nullptr;
        node = node->get_aliased_object();
    }
    return node;
}
