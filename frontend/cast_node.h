// The parse node: a name or expression of the source awaiting resolution
// into the intermediate form. Nodes are made only by the pool cnodHeap and
// deleted when it is cleared at the end of a design unit.
#ifndef HOX_FRONTEND_CAST_NODE_H
#define HOX_FRONTEND_CAST_NODE_H

#include <cstddef>
#include <memory>
#include <vector>

#include "ir/sllist.h"

class Basic;
struct ProfileIndex;

enum name_kind : int {
    nk_literal = 0,   // a literal primary; object: the literal node
    nk_object = 1,    // an operator or other construct built as an operator node
    nk_simple = 2,    // simple name, operator symbol, character or string literal
    nk_selected = 3,  // prefix.suffix; name: the suffix (null for ALL)
    nk_attribute = 4, // prefix'designator; object: the attribute-name operator
    nk_parenth = 5,   // prefix(items): call, conversion, indexed or slice name
};

// Candidate declarations of a name, in the order they were found. A list
// computed once for a name is shared by every node that names the same
// declarations (copy on write), so that a heavily overloaded name costs one
// collection, and overload resolution may index it by parameter types.
struct CandidateList {
    CandidateList();
    CandidateList(const CandidateList &other);
    ~CandidateList();
    CandidateList &operator=(const CandidateList &) = delete;

    // Drops the index and the item types after the items changed.
    void forget_index();
    // Each item's type as resolution sees it (evaluateType) followed by that
    // type's base (null without a type): two entries per item, in item order.
    // Evaluated once per list: a declaration's type is fixed before its name
    // is registered, so it cannot change while a search answer is kept.
    Basic *const *item_types() const;

    std::vector<Basic *> items;
    // Built on first use by overload resolution (overload.cpp).
    mutable std::unique_ptr<ProfileIndex> index;

private:
    // Most lists hold one or two items: their types need no heap block.
    static constexpr std::size_t kShortTypes = 4;
    mutable Basic *shortTypes_[kShortTypes];
    mutable std::vector<Basic *> longTypes_;
    mutable bool typed_ = false;
};
// A new empty list, or a copy of `other`'s items; lists and their item
// storage are recycled, since every name search makes and drops them.
std::shared_ptr<CandidateList> newCandidateList();
std::shared_ptr<CandidateList> newCandidateList(const CandidateList &other);

class castNode {
public:
    castNode(name_kind kind, Basic *object);
    castNode(name_kind kind, const char *name);
    ~castNode() = default;
    castNode(const castNode &) = delete;
    castNode &operator=(const castNode &) = delete;

    name_kind get_name_kind() const { return kind; }
    const char *get_name() const { return name; }
    Basic *get_object() const { return object; }
    void set_object(Basic *node) { object = node; }

    // Candidates: gen_symbols answers a copy in insertion order.
    SLList<Basic *> gen_symbols() const;
    castNode *add_symbols(Basic *node);
    castNode *clear_symbols();
    // The candidates without a copy, and sharing a list computed elsewhere.
    const std::vector<Basic *> &symbols() const { return symbolList ? symbolList->items : noSymbols; }
    bool has_symbols() const { return symbolList && !symbolList->items.empty(); }
    std::shared_ptr<const CandidateList> shared_symbols() const { return symbolList; }
    // The list itself, held by this node (null before any candidate).
    const CandidateList *candidate_list() const { return symbolList.get(); }
    void share_symbols(std::shared_ptr<const CandidateList> list) { symbolList = std::move(list); }

    // Sub-nodes: the operands, or a name's prefix first and its items after.
    SLList<castNode *> gen_arguments() const { return arguments; }
    castNode *add_arguments(castNode *node) {
        arguments.append(node);
        return this;
    }
    const SLList<castNode *> &args() const { return arguments; }
    // The argument at a position from 0, null past the end.
    castNode *argument(int position) const;

    void mark_visit() { visit = 1; }
    void clear_visit() { visit = 0; }
    int check_visit() const { return visit; }

    // A literal folded from an operator on universal operands that only the
    // universal types declare (2.0 / 2): the operator's kind, 0 for any other
    // node. Such a value fits where no type is expected, as the operand of a
    // type conversion; clear_universal admits it as a plain real literal.
    int universal_operator() const { return universalOp; }
    void set_universal_operator(int kind) { universalOp = kind; }
    void clear_universal() { universalOp = 0; }

    // Resolution into IF nodes against an expected type (null: any type);
    // null after a report when the node does not resolve.
    Basic *resolve(Basic *expected);
    Basic *resolve(const char *typeName);
    Basic *resolve(std::nullptr_t) { return resolve(static_cast<Basic *>(nullptr)); }
    Basic *resolve_prefix(Basic *expected);
    // resolve(expected) right after resolve_prefix(nullptr) answered this
    // node's object, with the scope and flags unchanged; a simple name that
    // named its one candidate, a signal or variable, is not searched again.
    Basic *resolve_retyped(Basic *expected);
    Basic *resolve_name(Basic *expected);
    Basic *resolve_simple_name(Basic *expected);
    Basic *resolve_literal(Basic *expected);
    Basic *resolve_physical_literal(Basic *expected);
    Basic *resolve_arrow(Basic *expected);
    Basic *resolve_choice(Basic *expected);
    Basic *resolve_discrete_range();
    Basic *resolve_range(Basic *expected);
    Basic *resolve_arithmetic(Basic *expected);
    Basic *resolve_aggregate(Basic *expected);
    Basic *resolve_array_aggregate(Basic *expected);
    Basic *resolve_record_aggregate(Basic *expected);
    Basic *resolve_qualified(Basic *expected);
    Basic *resolve_allocator(Basic *expected);
    Basic *resolve_selected_name(Basic *expected);
    Basic *resolve_expanded_name(Basic *expected);
    Basic *resolve_attribute_name(Basic *expected);
    Basic *resolve_parenth_name(Basic *expected);
    // The builders of a parenthesized name, given the chosen candidate of
    // its prefix (a function, a type mark, the indexed or sliced name).
    Basic *resolve_function_call(Basic *function);
    Basic *resolve_type_conversion(Basic *type);
    Basic *resolve_indexed_name(Basic *candidate);
    Basic *resolve_slice_name(Basic *candidate);
    SLList<Basic *> resolve_procedure_call();
    // Narrows a simple name's candidates to its procedures when it has some.
    void keep_procedures();
    SLList<Basic *> resolve_index_constraint(Basic *type);

    // Candidate collection: fills the candidate list once (a non-zero clear
    // flag empties it first) and answers the node.
    castNode *examine_prefix(int);
    castNode *examine_simple_name(int clear);
    castNode *examine_expanded_name(int clear);
    castNode *examine_selected_name(int clear);
    castNode *examine_attribute_name(int clear);
    castNode *examine_parenth_name(int clear);

private:
    Basic *resolve_dispatch(Basic *expected);
    CandidateList &own_symbols();

    name_kind kind;
    const char *name;
    Basic *object;
    std::shared_ptr<const CandidateList> symbolList;
    static inline const std::vector<Basic *> noSymbols{};
    SLList<castNode *> arguments;
    int visit = 0;
    int universalOp = 0;
};

#endif
