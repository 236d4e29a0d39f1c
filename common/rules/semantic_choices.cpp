// Choices of one alternative (case alternative or selected waveform) against
// the case or select expression: the base type of each choice and its values
// within the expression's subtype; and the record fields named by a choice of
// a record aggregate against the associated value.
#include "rules/semantic.h"

#include "eval/glossary.h"
#include "rules/quenby.h"
#include "rules/rules_shared.h"

namespace {

bool isAlternative(Basic *node) {
    return node && (node->isRight(stmt_case_alt) || node->isRight(stmt_sel_wave));
}

// The case or select expression of the statement owning an alternative.
Basic *selectorOf(Basic *alternative) {
    Basic *statement = alternative->get_scope();
    if (!statement || !(statement->isRight(stmt_case) || statement->isRight(stmt_sel_sig_assign)))
        return nullptr;
    return statement->get_expression();
}

}  // namespace

int isChoiceAllowed(Basic *owner, Basic *choice) {
    if (!choice)
        return 1;
    if (!owner || !choice->isChoice()) {
        ruleMisuse(st_silent, "isChoiceAllowed()");
        return 1;
    }
    if (isAlternative(owner)) {
        Basic *selector = selectorOf(owner);
        if (!selector)
            return 1;
        if (choice->isIndexConstraint())
            return isBaseTypeSame(selector, typeLink(choice)) ? 1 : 0;
        return isBaseTypeSame(selector, choice) ? 1 : 0;
    }
    if (owner->isRight(op_choice)) {
        if (!choice->isRight(type_field))
            return 1;
        return isBaseTypeSame(owner->get_expression(), choice) ? 1 : 0;
    }
    return 0;
}

int isChoiceSame(Basic *alternative, const SLList<Basic *> &choices) {
    if (choices.empty() || !isAlternative(alternative))
        return 1;
    Basic *selector = selectorOf(alternative);
    if (!selector)
        return 1;
    for (Basic *choice : choices)
        if (choice && !isLengthSame(selector, choice))
            return 0;
    return 1;
}

int isChoiceAllowed(Basic *owner, const SLList<Basic *> &choices) {
    for (Basic *choice : choices)
        if (!isChoiceAllowed(owner, choice))
            return 0;
    return 1;
}

int isChoiceBelong(Basic *alternative, const SLList<Basic *> &choices) {
    if (choices.empty() || !isAlternative(alternative))
        return 1;
    Basic *selector = selectorOf(alternative);
    if (!selector)
        return 1;
    for (Basic *choice : choices) {
        if (!choice)
            continue;
        if (choice->isConstraint()) {
            if (!isValueBelong(selector, getRangeBound(choice, bound_left)) ||
                !isValueBelong(selector, getRangeBound(choice, bound_right)))
                return 0;
        } else if (!isValueBelong(selector, choice)) {
            return 0;
        }
    }
    return 1;
}
