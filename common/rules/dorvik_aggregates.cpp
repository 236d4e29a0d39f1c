// Aggregate rules of module dorvik: others against unconstrained types, the
// element tree on which names of record fields are counted and judged, and
// the self-reporting array and record aggregate rules with the subelement
// association rule. Also the aggregate reading helpers shared with quenby.
#include <climits>
#include <cstdint>
#include <memory>

#include "eval/glossary.h"
#include "ir/globals.h"
#include "rules/aggregate_reading.h"
#include "rules/dorvik.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"

namespace aggregate_reading {

bool isAggregate(const Basic *node) { return node && node->isRight(op_aggregate); }

// Null entries of the element list are dropped, so positions here can differ from positions in
// gen_elements(); a node that is no aggregate yields an empty vector.
std::vector<Basic *> elementsOf(Basic *aggregate) {
    std::vector<Basic *> elements;
    if (isAggregate(aggregate))
        for (Basic *element : aggregate->gen_elements())
            if (element)
                elements.push_back(element);
    return elements;
}

bool isNamed(const Basic *element) { return element && element->isRight(op_choice); }

// Like elementsOf, null choices are skipped; an others association is named but yields no choices,
// so callers tell it apart with isOthersChoice rather than by this vector.
std::vector<Basic *> choicesOf(Basic *element) {
    std::vector<Basic *> choices;
    if (isNamed(element))
        for (Basic *choice : element->gen_choices())
            if (choice)
                choices.push_back(choice);
    return choices;
}

Basic *valueOf(Basic *element) {
    if (!element)
        return nullptr;
    return isNamed(element) ? element->get_expression() : element;
}

// The flag is read as a pointer-sized integer. Flag 0 gives dimension 1 and flag 2 gives 3;
// INT_MAX itself is refused so that flag + 1 cannot overflow int.
int dimensionOf(const Basic *aggregate) {
    if (!aggregate)
        return 0;
    const auto flag = static_cast<long long>(reinterpret_cast<std::intptr_t>(aggregate->get_flag()));
    return flag < 0 || flag >= INT_MAX ? 0 : static_cast<int>(flag + 1);
}

// A single-value choice is evaluated twice, into low and into high, so the choice 5 gives low =
// high = 5; a range gives the values of the bounds that getBound returns for bound_low and
// bound_high.
bool choiceLowHigh(Basic *choice, double &low, double &high) {
    if (!choice)
        return false;
    if (!choice->isConstraint())
        return firstStaticValue(choice, low) && firstStaticValue(choice, high);
    return firstStaticValue(getBound(choice, bound_low), low) &&
           firstStaticValue(getBound(choice, bound_high), high);
}

}  // namespace aggregate_reading

using namespace aggregate_reading;

namespace {

// A rule failure that the predicate reports itself, at the checker's line.
void reportRule(const char *id, const char *message) {
    // The message is passed as an argument to "%s" so any percent sign in it is printed, not read
    // as a format.
    errCtl.error(st_semantic, id, "%s", message);
}

Basic *baseTypeOf(Basic *node) {
    Basic *type = node ? getExprType(node) : nullptr;
    return type ? getBaseType(type) : nullptr;
}

bool isOfKind(Basic *type, type_kind kind) { return type && type->isRight(kind); }

}  // namespace

// Only the last element is tested; an others that is not last is left to isCorrectOthers.
int isOthersUsedUnconstrained(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty() || !isOthersChoice(elements.back()))
        return 0;
    Basic *type = getExprType(aggregate);
    Basic *range = type ? getExprRange(type) : nullptr;
    return isBoundRange(range) ? 0 : 1;
}

// Aliases are followed first. An object whose declaration carries its own ranges is constrained by
// them, so it answers 0 whatever its type mark is.
int isOthersAssignedUnconstrained(Basic *target, Basic *value) {
    const std::vector<Basic *> elements = elementsOf(value);
    if (elements.empty() || !isOthersChoice(elements.back()))
        return 0;
    Basic *object = throughAliases(target);
    if (!object || !object->isObject() || object->isRight(obj_alias) || !rangesOf(object).empty())
        return 0;
    Basic *type = typeLink(object);
    return type && isUnconstrainedType(type) ? 1 : 0;
}

// ---- The element tree ----

entry::~entry() {
    // Each deleted child runs this destructor in turn, so the whole subtree is released depth
    // first.
    while (!children.empty())
        delete children.remove_front();
}

void entry::dump() {
    if (!node)
        return;
    node->dump();
    for (entry *child : children)
        if (child)
            child->dump();
}

// The unique_ptr keeps the root owned while children are built. When the guard refuses, the node
// is returned as a leaf without children, which ends the recursion for a record type that contains
// itself.
entry *build_tree(Basic *node) {
    if (!node)
        return nullptr;
    auto tree = std::make_unique<entry>(node);
    RuleGuard guard;  // a record type that contains itself is cut off here
    if (!guard)
        return tree.release();
    Basic *base = baseTypeOf(node);
    if (isOfKind(base, type_record))
        for (Basic *field : base->gen_fields())
            if (entry *child = build_tree(field))
                tree->children.append(child);
    return tree.release();
}

// For a.b the prefix a is found in this tree and b is then matched among a's children. An indexed
// or sliced name such as a(1) resolves to a's own entry, so it counts as naming the whole of a.
// Plain names match by node identity, and flag is ignored.
entry *lookup(Basic *name, entry *tree, int depth, int /*flag*/) {
    if (!name || !tree)
        return nullptr;
    RuleGuard guard;
    if (!guard)
        return nullptr;
    if (name->isNameOperator()) {
        switch (name->get_operator_kind()) {
        case op_selected: {
            entry *prefix = lookup(name->get_prefix(), tree, depth + 1, 0);
            return prefix ? lookup(name->get_suffix(), &prefix->children, depth + 1, 1) : nullptr;
        }
        case op_indexed:
        case op_slice: return lookup(name->get_prefix(), tree, depth, 1);
        default: return nullptr;
        }
    }
    return tree->node == name ? tree : nullptr;
}

entry *lookup(Basic *name, SLList<entry *> *trees, int depth, int flag) {
    if (!trees)
        return nullptr;
    for (entry *tree : *trees)
        if (entry *found = lookup(name, tree, depth, flag))
            return found;
    return nullptr;
}

// An array entry is complete once counted. A scalar entry maps count 0, 1 and more to 0, 1 and 2.
// A record named whole once is a duplicate if any child is also counted; otherwise the first child
// verdict that is not 1 wins. For fields x and y with x named twice, x gives 2, so the record
// gives 2.
int verify_tree(entry *tree) {
    if (!tree || !tree->node)
        return 1;
    RuleGuard guard;
    if (!guard)
        return 1;
    Basic *base = baseTypeOf(tree->node);
    if (isOfKind(base, type_array))
        return tree->count != 0 ? 1 : 0;
    if (isOfKind(base, type_record)) {
        if (tree->count > 1)
            return 2;
        if (tree->count == 1) {
            for (entry *child : tree->children)
                if (verify_tree(child) != 0)
                    return 2;
            return 1;
        }
        for (entry *child : tree->children) {
            const int verdict = verify_tree(child);
            if (verdict != 1)
                return verdict;
        }
        return 1;
    }
    return tree->count > 1 ? 2 : static_cast<int>(tree->count);
}

void release_trees(SLList<entry *> &trees) {
    while (!trees.empty())
        delete trees.remove_front();
}

// ---- Self-reporting aggregate rules ----

// Every aggregate is accepted; the rules of its kind judge it.
int isAggregateAllowed(Basic * /*aggregate*/) { return 1; }

namespace {

const char *const kElementType = "The expression of each element association must be of the element type.";

// The value of an element against the element type of the array type.
bool elementFits(Basic *elementType, Basic *value) {
    // A missing element type or value also counts as not fitting and is reported.
    return elementType && value && isValueBelong(elementType, value);
}

}  // namespace

// Checks run in a fixed order and the first failure is reported, after which the function returns.
// The result is 1 on every path, so callers learn of failures only through the reports.
int isArrayAggregateAllowed(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    // get_type is reached only for a non-empty element vector, which elementsOf yields only for a
    // non-null aggregate.
    Basic *type = elements.empty() ? nullptr : aggregate->get_type();
    if (!type)
        return 1;
    if (isOthersUsedUnconstrained(aggregate)) {
        reportRule("7.3.2.2_OthersAllowed", kOthersUnconstrained);
        return 1;
    }
    Basic *elementType = typeLink(type);
    Basic *first = elements.front();
    if (isOthersChoice(first) && !elementFits(elementType, first->get_expression())) {
        reportRule("7.3.2.2_AggregateElementType", kElementType);
        return 1;
    }
    // The index type must be the type of the first choice (or of the first
    // positional element); an others association has no choice to compare.
    Basic *range = getExprRange(type);
    if (!range)
        return 1;
    if (!isOthersChoice(first)) {
        Basic *written = isNamed(first) ? elementAt(first->gen_choices(), 0) : first;
        if (!written || getExprType(range) != getExprType(written))
            return 1;
    }
    // Choices are judged only against a range whose length is positive; otherwise nothing more is
    // checked.
    if (!(getRangeLength(range) > 0))
        return 1;
    // Each choice is compared with every earlier one. Choices 1 to 3 followed by 2 overlap, so
    // AggregateTwice is reported.
    std::vector<Basic *> seen;
    for (Basic *element : elements) {
        for (Basic *choice : choicesOf(element)) {
            if (!isBelong(range, choice)) {
                reportRule("7.3.2.2_IllegalChoice", "Choice is out of bound of index.");
                return 1;
            }
            for (Basic *earlier : seen)
                if (isOverlapped(earlier, choice)) {
                    reportRule("7.3.2.2_AggregateTwice",
                               "An element of the value defined by an aggregate can be represented only once in an aggregate.");
                    return 1;
                }
            seen.push_back(choice);
        }
        if (!elementFits(elementType, valueOf(element))) {
            reportRule("7.3.2.2_AggregateElementType", kElementType);
            return 1;
        }
    }
    return 1;
}

// Positional elements are skipped and never counted. Elements are handled in the order written, so
// a field named after an others association is counted a second time.
int isRecordAggregateAllowed(Basic *aggregate) {
    const std::vector<Basic *> elements = elementsOf(aggregate);
    if (elements.empty())
        return 1;
    // Non-empty elements imply a non-null aggregate, so the tree exists here.
    const std::unique_ptr<entry> tree(build_tree(aggregate));
    for (Basic *element : elements) {
        if (!isNamed(element))
            continue;
        if (isOthersChoice(element)) {
            Basic *valueType = getExprType(element->get_expression());
            // Others stands only for the fields still uncounted, those whose verify_tree verdict
            // is 0, and each of them must have the type of its value.
            for (entry *child : tree->children) {
                if (verify_tree(child) != 0)
                    continue;
                if (getExprType(child->node) != valueType) {
                    reportRule("7.3.2.1_OthersAllowed",
                               "Element association with others choice should be used to represent elements of the same type.");
                    return 1;
                }
                // Counting the field here makes any later choice of it a duplicate.
                ++child->count;
            }
            continue;
        }
        for (Basic *choice : choicesOf(element))
            if (entry *found = lookup(choice, &tree->children, 0, 1))
                ++found->count;
    }
    // Both incomplete (0) and twice given (2) map to 0.
    return verify_tree(tree.get()) == 1 ? 1 : 0;
}

int checksubelement(const SLList<Basic *> &associations, const SLList<Basic *> & /*unused*/) {
    for (Basic *association : associations) {
        if (!association || !association->isRight(op_arrow))
            continue;
        Basic *formal = getFormalDesignator(association->get_formal());
        Basic *actual = getActualDesignator(association->get_actual());
        if (!formal || !actual)
            continue;
        if (formal->isRight(op_selected) && !isStaticExpr(actual, 0))
            return 0;
        Basic *base = baseTypeOf(formal);
        if (isOfKind(base, type_array) || isOfKind(base, type_record)) {
            // A qualified expression is unwrapped so that an aggregate written as T'(...) is
            // judged as an aggregate.
            if (actual->isRight(op_qualified))
                actual = actual->get_expression();
            if (isAggregate(actual) && !isStaticExpr(actual, 1))
                return 0;
        }
    }
    return 1;
}
