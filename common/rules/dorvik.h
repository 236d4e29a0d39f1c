// Rule predicates on others associations of aggregates and the size of an
// aggregate's association list.
#ifndef HOX_DORVIK_H
#define HOX_DORVIK_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// 1 for a choice node whose choice list is empty (others); 0 otherwise.
int isOthersChoice(Basic *node);
// 1 when there is at most one others association and it is the last element.
int isCorrectOthers(Basic *aggregate);
// Positional elements count 1, named ones the number of their choices.
int aggregatesize(Basic *aggregate);

// Type relations and expressions.
// 1 when the target type and the operand's type are closely related.
int isCloselyRelated(Basic *target, Basic *operand);
// 0 when a range choice of the aggregate runs against the type's index direction.
int isConstraintMatch(Basic *type, Basic *operand);
// 0 when a physical unit's literal lies outside its type's range.
int isUnitAllowed(Basic *unit);
// 0 when an allocated array without value or index constraint has no static range.
int isLengthFinite(Basic *allocator);
// 0 when a character of the string literal is no literal of the element type.
int checkstring(Basic *literal, Basic *expression);
// ---- Aggregates and the element tree (dorvik_aggregates.cpp) ----
// 1 when the last element is others and the aggregate's type has no
// statically bounded range (others is then forbidden).
int isOthersUsedUnconstrained(Basic *aggregate);
// The message of the rules that refuse others where no bounds are known.
constexpr const char *kOthersUnconstrained =
    "Others cannot be used in an aggregate which corresponds to an unconstrained array type.";
// 1 when an aggregate whose last element is others is the value assigned to
// an object whose subtype is not constrained (an unconstrained array type
// and no index constraint of its own): others then has no bounds to cover.
int isOthersAssignedUnconstrained(Basic *target, Basic *value);

// One node of the element tree: an object, formal, field or aggregate with
// one child per field when its base type is a record type. A tree owns its
// children: deleting the root releases the whole tree.
class entry {
public:
    explicit entry(Basic *node) : node(node) {}
    ~entry();
    entry(const entry &) = delete;
    entry &operator=(const entry &) = delete;

    // Dumps the node and then every child, in order; nothing for no node.
    void dump();

    SLList<entry *> children;
    Basic *node = nullptr;
    unsigned int count = 0;
};

// A new tree for the node (owned by the caller); null for null.
entry *build_tree(Basic *node);
// The entry that the name denotes within the entry (selected names through
// the children, indexed and slice names on their prefix's entry), or null.
entry *lookup(Basic *name, entry *tree, int depth, int flag);
// The first entry of the list that the name denotes; null for a null list.
entry *lookup(Basic *name, SLList<entry *> *trees, int depth, int flag);
// 0 incomplete, 1 complete, 2 some element given more than once.
int verify_tree(entry *tree);
// Deletes every tree of the list and empties it.
void release_trees(SLList<entry *> &trees);

// Entry point that accepts every aggregate: 1.
int isAggregateAllowed(Basic *aggregate);
// Reports the first others, choice, repetition or element-type failure of
// an array aggregate itself; always 1.
int isArrayAggregateAllowed(Basic *aggregate);
// 0 when a field is missing or given twice; reports an others association
// whose value does not have the type of the fields it stands for (then 1).
int isRecordAggregateAllowed(Basic *aggregate);
// 0 when the actual of a subelement formal is not locally static, or an
// aggregate actual of a composite formal is not globally static.
int checksubelement(const SLList<Basic *> &associations, const SLList<Basic *> &unused);

#endif
