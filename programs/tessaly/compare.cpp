// Comparison of a re-analysed unit with its stored version: the comparable
// items of both top nodes are paired by resolved name (hashed, in list
// order) and each pair is compared by the rule of its object kind.
// A link that a node's class does not hold reads as absent, never as a report.
#include "compare.h"

#include <cstring>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ir/fennick.h"
#include "nodes/all_nodes.h"
#include "smart.h"

namespace {

// Finds what changed between a stored unit and its re-analysed version. gen_identifiers collects
// each top node's comparable items: declarations, interface lists, specifications, use clauses
// and, for an architecture, its component instances. make_change_set pairs these items and sorts
// their names into added, deleted and changed sets, and one Comparer judges each pair by
// dispatching on object, statement, type or operator kind. A kind that no rule covers throws
// CompareFailure, which make_change_set catches and returns. The Comparer's depth counter is the
// only state kept between pairs, while interfaceRule also sets the global elabUpper.
[[noreturn]] void unknown(const char *message) { throw CompareFailure{message}; }

// ---- Reading a node without reports: absent when its class lacks the link.

template <class Holder>
Holder *as(Basic *node) {
    // A null node yields null without a cast; dynamic_cast yields null when the node's class does
    // not derive from Holder.
    return node ? dynamic_cast<Holder *>(node) : nullptr;
}

// A null node, a node without a name and a null name all read as "", so the strcmp calls here
// never see null, and two nameless nodes count as the same name.
const char *nameText(Basic *node) {
    const char *name = node && node->hasName() ? node->get_name() : nullptr;
    return name ? name : "";
}
bool sameName(Basic *a, Basic *b) { return std::strcmp(nameText(a), nameText(b)) == 0; }
// A null text counts as empty, so null and "" compare as equal.
bool sameText(const char *a, const char *b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

Basic *typeOf(Basic *node) { return node && node->hasType() ? node->get_type() : nullptr; }
Basic *rangeOf(Basic *node) {
    auto *holder = as<_range>(node);
    return holder ? holder->get_range() : nullptr;
}
Basic *resolutionOf(Basic *node) {
    auto *holder = as<_res_func>(node);
    return holder ? holder->get_res_func() : nullptr;
}
Basic *prefixOf(Basic *node) {
    auto *holder = as<_prefix>(node);
    return holder ? holder->get_prefix() : nullptr;
}
Basic *suffixOf(Basic *node) {
    auto *holder = as<_suffix>(node);
    return holder ? holder->get_suffix() : nullptr;
}
Basic *expressionOf(Basic *node) {
    auto *holder = as<_expression>(node);
    return holder ? holder->get_expression() : nullptr;
}
Basic *literalOf(Basic *node) {
    auto *holder = as<_literal>(node);
    return holder ? holder->get_literal() : nullptr;
}
Basic *baseUnitOf(Basic *node) {
    auto *holder = as<_base_unit>(node);
    return holder ? holder->get_base_unit() : nullptr;
}
Basic *attributeOf(Basic *node) {
    auto *holder = as<_attribute>(node);
    return holder ? holder->get_attribute() : nullptr;
}
Basic *functionOf(Basic *node) {
    auto *holder = as<_function>(node);
    return holder ? holder->get_function() : nullptr;
}
Basic *leftOf(Basic *node) {
    auto *holder = as<_binary>(node);
    return holder ? holder->get_left() : nullptr;
}
Basic *rightOf(Basic *node) {
    // The binary holder is tried first and the unary one second; a node that is neither has no
    // right operand.
    if (auto *holder = as<_binary>(node))
        return holder->get_right();
    auto *holder = as<_unary>(node);
    return holder ? holder->get_right() : nullptr;
}
const char *stringOf(Basic *node) {
    auto *holder = as<Literal>(node);
    return holder ? holder->get_string() : nullptr;
}

using List = SLList<Basic *>;
// A node whose class lacks the list gives an empty list, so it compares equal to an empty list on
// the other side (length 0 against 0).
template <class Holder>
List listOf(Basic *node, List (Holder::*gen)()) {
    auto *holder = as<Holder>(node);
    return holder ? (holder->*gen)() : List();
}
List rangesOf(Basic *n) { return listOf<_ranges>(n, &_ranges::gen_ranges); }
List parametersOf(Basic *n) { return listOf<_parameters>(n, &_parameters::gen_parameters); }
List genericsOf(Basic *n) { return listOf<_generics>(n, &_generics::gen_generics); }
List portsOf(Basic *n) { return listOf<_ports>(n, &_ports::gen_ports); }
List genericMapsOf(Basic *n) { return listOf<_generic_maps>(n, &_generic_maps::gen_generic_maps); }
List portMapsOf(Basic *n) { return listOf<_port_maps>(n, &_port_maps::gen_port_maps); }
List parameterMapsOf(Basic *n) {
    return listOf<_parameter_maps>(n, &_parameter_maps::gen_parameter_maps);
}
List choicesOf(Basic *n) { return listOf<_choices>(n, &_choices::gen_choices); }
// An indexed_name supplies its own index list ahead of the general _indexs holder.
List indexesOf(Basic *n) {
    if (auto *name = as<indexed_name>(n))
        return name->gen_indexs();
    return listOf<_indexs>(n, &_indexs::gen_indexs);
}
// An enum_type's elements are taken first, otherwise an aggregate's.
List elementsOf(Basic *n) {
    if (auto *type = as<enum_type>(n))
        return type->gen_elements();
    return listOf<aggregate>(n, &aggregate::gen_elements);
}
List unitsOf(Basic *n) { return listOf<physical_type>(n, &physical_type::gen_units); }
List fieldsOf(Basic *n) { return listOf<record_type>(n, &record_type::gen_fields); }
List attrObjectsOf(Basic *n) { return listOf<Attr_spec>(n, &Attr_spec::gen_attr_objects); }
List guardedSignalsOf(Basic *n) { return listOf<Disc_spec>(n, &Disc_spec::gen_guarded_signals); }

// An anonymous subtype made for a constrained subtype indication, named
// "DummyType" and a number that depends on the run: it is compared by its
// constraint, never by its name.
bool isDummySubtype(Basic *node) {
    auto *type = as<Type>(node);
    if (!type || type->get_type_kind() != type_subtype)
        return false;
    const char *name = nameText(node);
    // The name must be "DummyType" followed by one or more digits: "DummyType12" passes,
    // "DummyType" alone fails here, and "DummyType1a" fails below because strspn counts 1 digit
    // against a length of 2.
    if (std::strncmp(name, "DummyType", 9) != 0 || name[9] == '\0')
        return false;
    return std::strspn(name + 9, "0123456789") == std::strlen(name + 9);
}

// ---- The comparison of one pair, with a bound on its depth.

class Comparer {
public:
    // Returns 1 when the two nodes differ and 0 when they are equal; it recurses through the rule
    // methods.
    int differ(Basic *a, Basic *b);

private:
    // Parts reached through links: both absent are equal, one absent differs.
    bool absentDiffers(Basic *a, Basic *b, bool &decided) const {
        // A pair is decided as soon as either side is null: two nulls are equal, while one null
        // and one node differ.
        decided = !a || !b;
        return decided && a != b;
    }
    // Only when both sides are present is the part compared in full through differ.
    bool partDiffers(Basic *a, Basic *b) {
        bool decided;
        const bool result = absentDiffers(a, b, decided);
        return decided ? result : differ(a, b) != 0;
    }
    // A link to another declaration is compared by name only, so the declaration behind it is not
    // walked; operators are compared in full, and dummy subtypes by their constraint.
    bool linkDiffers(Basic *a, Basic *b) {
        bool decided;
        const bool result = absentDiffers(a, b, decided);
        if (decided)
            return result;
        if (a->get_object_type() != b->get_object_type())
            return true;
        if (a->get_object_type() == obj_operator)
            return differ(a, b) != 0;
        const bool dummyA = isDummySubtype(a), dummyB = isDummySubtype(b);
        // A dummy subtype against a named type differs at once; two dummies are compared by their
        // constraint through differ, since their names depend on the run.
        if (dummyA || dummyB)
            return !(dummyA && dummyB) || differ(a, b) != 0;
        return !sameName(a, b);
    }
    // Two literals are compared by their text; any other operand goes to linkDiffers.
    bool operandDiffers(Basic *a, Basic *b) {
        if (a && b && a->get_object_type() == obj_literal && b->get_object_type() == obj_literal)
            return !sameText(stringOf(a), stringOf(b));
        return linkDiffers(a, b);
    }
    // The type-name test; a dummy subtype on either side is compared by the
    // subtype rule.
    bool typeNameDiffers(Basic *a, Basic *b) {
        // Compares the types of a and b, not a and b themselves.
        Basic *ta = typeOf(a), *tb = typeOf(b);
        bool decided;
        const bool result = absentDiffers(ta, tb, decided);
        if (decided)
            return result;
        const bool dummyA = isDummySubtype(ta), dummyB = isDummySubtype(tb);
        if (dummyA || dummyB)
            return !(dummyA && dummyB) || differ(ta, tb) != 0;
        return !sameName(ta, tb);
    }
    template <class Test>
    bool listDiffers(const List &x, const List &y, Test test) {
        // Lists of different lengths differ; otherwise the elements are tested pairwise in order,
        // stopping at the first pair that differs.
        if (x.length() != y.length())
            return true;
        auto j = y.begin();
        for (auto i = x.begin(); i != x.end(); ++i, ++j)
            if (test(*i, *j))
                return true;
        return false;
    }
    bool byDiffer(const List &x, const List &y) {
        return listDiffers(x, y, [this](Basic *a, Basic *b) { return partDiffers(a, b); });
    }
    // Compares names only, never the contents behind them.
    bool byName(const List &x, const List &y) {
        return listDiffers(x, y, [](Basic *a, Basic *b) { return !sameName(a, b); });
    }
    // Compares names and full contents, so a renamed port, generic or parameter counts as a change
    // even when its declaration is otherwise the same.
    bool byNameAndDiffer(const List &x, const List &y) {
        return listDiffers(x, y, [this](Basic *a, Basic *b) { return !sameName(a, b) || partDiffers(a, b); });
    }
    bool byOperand(const List &x, const List &y) {
        return listDiffers(x, y, [this](Basic *a, Basic *b) { return operandDiffers(a, b); });
    }

    bool objectRule(Basic *a, Basic *b);
    bool constantRule(Basic *a, Basic *b);
    bool interfaceRule(Basic *a, Basic *b);
    bool statementRule(Basic *a, Basic *b);
    bool typeRule(Basic *a, Basic *b);
    bool operatorRule(Basic *a, Basic *b);
    bool useRule(Basic *a, Basic *b);
    bool binaryChainDiffers(Basic *a, Basic *b);

    // Current nesting of differ. A single Comparer serves every pair in make_change_set, and Leave
    // returns the counter to its earlier value after each call.
    int depth_ = 0;
};

// Far deeper than any expression or chain of subtypes that source text
// makes; a deeper walk (a cycle of links in a damaged unit) counts as a
// difference.
constexpr int kMaxDepth = 4000;
// Longer than any chain of operators a source file holds; a longer one (a
// cycle of left links in a damaged unit) is left to the depth bound.
constexpr std::size_t kMaxChain = std::size_t(1) << 22;

int Comparer::differ(Basic *a, Basic *b) {
    if (!a || !b)
        return a != b;
    if (a->get_object_type() != b->get_object_type())
        return 1;
    // When the bound is reached the pair is reported as different instead of recursing further.
    if (depth_ >= kMaxDepth)
        return 1;
    ++depth_;
    // The destructor lowers the depth even when a rule throws CompareFailure, so the counter stays
    // balanced.
    struct Leave {
        int &depth;
        ~Leave() { --depth; }
    } leave{depth_};
    return objectRule(a, b) ? 1 : 0;
}

bool Comparer::objectRule(Basic *a, Basic *b) {
    switch (a->get_object_type()) {
    case obj_alias:
        // An alias is compared by its type, its ranges and the object it renames.
        return typeNameDiffers(a, b) || byDiffer(rangesOf(a), rangesOf(b)) ||
               linkDiffers(as<Alias>(a)->get_aliased_object(), as<Alias>(b)->get_aliased_object());
    case obj_attribute:
    case obj_file:
        return typeNameDiffers(a, b);
    case obj_attr_spec:
        return linkDiffers(attributeOf(a), attributeOf(b)) ||
               byName(attrObjectsOf(a), attrObjectsOf(b));
    case obj_component:
    case obj_entity:
        return interfaceRule(a, b);
    case obj_conf_spec:
    case obj_disc_spec:
        // Compares the guarded signals by name and the type link.
        return byName(guardedSignalsOf(a), guardedSignalsOf(b)) || linkDiffers(typeOf(a), typeOf(b));
    case obj_constant:
    case obj_variable:  // an out or inout parameter of a procedure
        return constantRule(a, b);
    case obj_operator:
        return operatorRule(a, b);
    case obj_signal:
        // A change in signal kind alone counts as a change.
        if (as<Signal>(a)->get_signal_kind() != as<Signal>(b)->get_signal_kind())
            return true;
        return linkDiffers(resolutionOf(a), resolutionOf(b)) || constantRule(a, b);
    case obj_statement:
        return statementRule(a, b);
    case obj_subprogram:
        return as<Subprogram>(a)->get_subprog_kind() != as<Subprogram>(b)->get_subprog_kind() ||
               byNameAndDiffer(parametersOf(a), parametersOf(b));
    case obj_type:
        return typeRule(a, b);
    case obj_use:
        return useRule(a, b);
    default:
        // unknown throws, so control leaves through make_change_set's catch.
        unknown("unknown object type in differ()\n");
    }
}

bool Comparer::constantRule(Basic *a, Basic *b) {
    auto *ma = as<_mode_kind>(a), *mb = as<_mode_kind>(b);
    // A class without a mode reads as mode_invalid on both sides, and so compares as equal.
    const mode_kind modeA = ma ? ma->get_mode_kind() : mode_invalid;
    const mode_kind modeB = mb ? mb->get_mode_kind() : mode_invalid;
    return modeA != modeB || typeNameDiffers(a, b) || byDiffer(rangesOf(a), rangesOf(b));
}

bool Comparer::interfaceRule(Basic *a, Basic *b) {
    // The generics are tested first; the ports are tested only when the generics match.
    const bool changed = byNameAndDiffer(genericsOf(a), genericsOf(b)) ||
                         byNameAndDiffer(portsOf(a), portsOf(b));
    if (changed)
        elabUpper = 1;
    return changed;
}

bool Comparer::statementRule(Basic *a, Basic *b) {
    const stmt_kind kind = as<Statement>(a)->get_stmt_kind();
    if (kind != as<Statement>(b)->get_stmt_kind())
        return true;
    switch (kind) {
    case stmt_comp_inst: {
        auto *ia = as<comp_inst_stmt>(a), *ib = as<comp_inst_stmt>(b);
        // When one side is not a comp_inst_stmt the pair is equal only if neither side is.
        if (!ia || !ib)
            return ia != ib;
        return !sameName(ia->get_component(), ib->get_component()) ||
               byDiffer(genericMapsOf(a), genericMapsOf(b)) || byDiffer(portMapsOf(a), portMapsOf(b));
    }
    case stmt_block:
    case stmt_generate:
        // Block and generate statements always compare as equal.
        return false;
    default:
        unknown("unknown statement kind in differ()\n");
    }
}

bool Comparer::typeRule(Basic *a, Basic *b) {
    const type_kind kind = as<Type>(a)->get_type_kind();
    if (kind != as<Type>(b)->get_type_kind())
        return true;
    switch (kind) {
    case type_subtype:
    case type_field:
        return linkDiffers(resolutionOf(a), resolutionOf(b)) || linkDiffers(typeOf(a), typeOf(b)) ||
               byDiffer(rangesOf(a), rangesOf(b));
    case type_access:
        return linkDiffers(typeOf(a), typeOf(b)) || byDiffer(rangesOf(a), rangesOf(b));
    case type_file:
        return linkDiffers(typeOf(a), typeOf(b));
    case type_enum:
        return byName(elementsOf(a), elementsOf(b));
    case type_integer:
    case type_float: {
        Basic *ra = rangeOf(a), *rb = rangeOf(b);
        // Two operator ranges of different kinds, such as "to" against "downto", differ at once;
        // any other pair is compared in full.
        if (ra && rb && ra->get_object_type() == obj_operator &&
            rb->get_object_type() == obj_operator &&
            ra->get_operator_kind() != rb->get_operator_kind())
            return true;
        return partDiffers(ra, rb);
    }
    case type_physical:
        // The primary unit has neither a value literal nor a base unit.
        return listDiffers(unitsOf(a), unitsOf(b), [](Basic *x, Basic *y) {
            Basic *lx = literalOf(x), *ly = literalOf(y);
            if (!lx != !ly || (lx && !sameText(stringOf(lx), stringOf(ly))))
                return true;
            Basic *bx = baseUnitOf(x), *by = baseUnitOf(y);
            return !bx != !by || (bx && !sameName(bx, by));
        });
    case type_array:
        // An array is compared by its index types in full, then its element type link, then its
        // ranges.
        return byDiffer(indexesOf(a), indexesOf(b)) || linkDiffers(typeOf(a), typeOf(b)) ||
               byDiffer(rangesOf(a), rangesOf(b));
    case type_record:
        return byDiffer(fieldsOf(a), fieldsOf(b));
    default:
        unknown("unknown type kind in differ()\n");
    }
}

// These operators take a left and a right operand, ranges with "to" and "downto" among them;
// operatorRule hands them to binaryChainDiffers.
bool isTwoOperandKind(operator_kind kind) {
    switch (kind) {
    case op_and: case op_or: case op_nand: case op_nor: case op_xnor: case op_xor:
    case op_eq: case op_ne: case op_lt: case op_le: case op_gt: case op_ge:
    case op_sll: case op_srl: case op_sla: case op_sra: case op_rol: case op_ror:
    case op_add: case op_sub: case op_concat:
    case op_mul: case op_div: case op_mod: case op_rem: case op_pow:
    case op_to: case op_downto:
        return true;
    default:
        return false;
    }
}

bool Comparer::operatorRule(Basic *a, Basic *b) {
    const operator_kind kind = as<Operator>(a)->get_operator_kind();
    if (kind != as<Operator>(b)->get_operator_kind())
        return true;
    if (isTwoOperandKind(kind))
        return binaryChainDiffers(a, b);
    switch (kind) {
    case op_plus: case op_minus: case op_abs: case op_not:
        // A one-operand operator is compared by its right operand only.
        return operandDiffers(rightOf(a), rightOf(b));
    case op_arrow: {
        auto *x = as<arrow>(a), *y = as<arrow>(b);
        return linkDiffers(x->get_formal(), y->get_formal()) ||
               operandDiffers(x->get_actual(), y->get_actual());
    }
    case op_range: {
        if (linkDiffers(typeOf(a), typeOf(b)))
            return true;
        Basic *ra = rangeOf(a), *rb = rangeOf(b);
        bool decided;
        const bool result = absentDiffers(ra, rb, decided);  // range <> has none
        if (decided)
            return result;
        // A bound built from an operator is compared in full; anything else, such as a named
        // range, is compared by name.
        return ra->get_object_type() == obj_operator ? differ(ra, rb) != 0 : !sameName(ra, rb);
    }
    case op_selected:
        return linkDiffers(prefixOf(a), prefixOf(b));
    case op_indexed:
        return linkDiffers(prefixOf(a), prefixOf(b)) || byOperand(indexesOf(a), indexesOf(b));
    case op_slice:
        return linkDiffers(prefixOf(a), prefixOf(b)) || partDiffers(rangeOf(a), rangeOf(b));
    case op_aggregate:
        return linkDiffers(typeOf(a), typeOf(b)) || byOperand(elementsOf(a), elementsOf(b));
    case op_func_call: {
        // The called function by its resolved name, so that another
        // overload of the same designator counts as a change.
        Basic *fa = functionOf(a), *fb = functionOf(b);
        // Both calls must be present or both absent, and the resolved names must be equal.
        if (!fa != !fb || (fa && resolved_name(fa) != resolved_name(fb)))
            return true;
        return byOperand(parameterMapsOf(a), parameterMapsOf(b));
    }
    case op_qualified:
    case op_type_conv:
        return linkDiffers(typeOf(a), typeOf(b)) || operandDiffers(expressionOf(a), expressionOf(b));
    case op_allocator:
        return linkDiffers(typeOf(a), typeOf(b)) ||
               operandDiffers(expressionOf(a), expressionOf(b)) ||
               byOperand(indexesOf(a), indexesOf(b));
    case op_physical:
        return operandDiffers(literalOf(a), literalOf(b)) || linkDiffers(baseUnitOf(a), baseUnitOf(b));
    case op_choice:
        return byOperand(choicesOf(a), choicesOf(b)) ||
               operandDiffers(expressionOf(a), expressionOf(b));
    case op_attribute:
        return a->get_attr_kind() != b->get_attr_kind() || linkDiffers(prefixOf(a), prefixOf(b)) ||
               linkDiffers(attributeOf(a), attributeOf(b)) ||
               operandDiffers(expressionOf(a), expressionOf(b));
    default:
        unknown("unknown operator kind in differ()\n");
    }
}

// Two two-operand operators: left operands, then right ones. The left
// operands of a chain (a + b + c ..., leaning left as the parser builds it)
// are followed in a loop while both sides continue it with operators of
// equal kind; the right operands are then compared from the innermost out,
// the order of the recursive rule, so the chain's length costs no stack.
bool Comparer::binaryChainDiffers(Basic *a, Basic *b) {
    // Collects the pairs of right operands from the outermost operator inward. For (x+y)+z against
    // (x+y)+w: rights starts as {(z,w)}, the loop adds (y,y), and la and lb stop at x; x then
    // compares equal to x, (y,y) is equal, and (z,w) differs.
    std::vector<std::pair<Basic *, Basic *>> rights{{rightOf(a), rightOf(b)}};
    Basic *la = leftOf(a), *lb = leftOf(b);
    while (la && lb && la->get_object_type() == obj_operator && lb->get_object_type() == obj_operator &&
           rights.size() < kMaxChain) {
        const operator_kind kind = as<Operator>(la)->get_operator_kind();
        // The chain stops at a left operand that is not a two-operand operator or whose kind
        // differs between the sides; operandDiffers then compares those operands, through differ
        // when both are operators.
        if (!isTwoOperandKind(kind) || kind != as<Operator>(lb)->get_operator_kind())
            break;
        rights.emplace_back(rightOf(la), rightOf(lb));
        la = leftOf(la);
        lb = leftOf(lb);
    }
    if (operandDiffers(la, lb))
        return true;
    // The pairs are compared in reverse, innermost first, which is the order the recursive rule
    // would take.
    for (auto it = rights.rbegin(); it != rights.rend(); ++it)
        if (operandDiffers(it->first, it->second))
            return true;
    return false;
}

// library.unit.item of a use clause: the names of the prefix's prefix, the
// prefix's suffix and the suffix of its selected name; a part that is not
// there (".all", or a two-part clause) is compared as absent.
bool Comparer::useRule(Basic *a, Basic *b) {
    Basic *ra = as<Use>(a)->get_ext_ref(), *rb = as<Use>(b)->get_ext_ref();
    // A part differs when only one side has it or when the names differ.
    auto part = [](Basic *x, Basic *y) { return !x != !y || (x && !sameName(x, y)); };
    return part(prefixOf(prefixOf(ra)), prefixOf(prefixOf(rb))) ||
           part(suffixOf(prefixOf(ra)), suffixOf(prefixOf(rb))) || part(suffixOf(ra), suffixOf(rb));
}

// ---- Items.

// Dummy subtypes are left out: their names depend on the run, and each is
// compared where it is used, by its constraint.
template <class Holder>
void appendList(List &list, Basic *top, List (Holder::*gen)()) {
    // A top node whose class lacks the list contributes nothing.
    if (auto *holder = as<Holder>(top))
        for (Basic *item : (holder->*gen)())
            if (!isDummySubtype(item))
                list.append(item);
}

// The order is fixed because pairing takes the earliest unmatched item of each name; components
// are added only when asked for, and gen_identifiers asks only for architectures and packages.
void appendDeclarations(List &list, Basic *top, bool components) {
    appendList<_subprograms>(list, top, &_subprograms::gen_subprograms);
    appendList<_types>(list, top, &_types::gen_types);
    appendList<_constants>(list, top, &_constants::gen_constants);
    appendList<_signals>(list, top, &_signals::gen_signals);
    appendList<_files>(list, top, &_files::gen_files);
    appendList<_aliases>(list, top, &_aliases::gen_aliases);
    if (components)
        appendList<_components>(list, top, &_components::gen_components);
    appendList<_attributes>(list, top, &_attributes::gen_attributes);
}

}  // namespace

void instance_names(SLList<Basic *> &list, Basic *archBody) {
    if (!archBody || !archBody->hasConcStmts())
        return;
    // Only component instantiation statements are kept; every other concurrent statement is
    // skipped.
    for (Basic *statement : archBody->gen_conc_stmts()) {
        auto *s = as<Statement>(statement);
        if (s && s->get_object_type() == obj_statement && s->get_stmt_kind() == stmt_comp_inst)
            list.append(statement);
    }
}

void gen_identifiers(SLList<Basic *> &list, Basic *top) {
    switch (top ? top->get_object_type() : obj_invalid) {
    case obj_entity:
        // The entity itself is an item, so a change in its generics or ports is reported under the
        // entity's own name through interfaceRule.
        list.append(top);
        appendList<_generics>(list, top, &_generics::gen_generics);
        appendList<_ports>(list, top, &_ports::gen_ports);
        appendDeclarations(list, top, false);
        appendList<_attr_specs>(list, top, &_attr_specs::gen_attr_specs);
        appendList<_disc_specs>(list, top, &_disc_specs::gen_disc_specs);
        break;
    case obj_arch_body:
        appendDeclarations(list, top, true);
        appendList<_attr_specs>(list, top, &_attr_specs::gen_attr_specs);
        appendList<_conf_specs>(list, top, &_conf_specs::gen_conf_specs);
        appendList<_disc_specs>(list, top, &_disc_specs::gen_disc_specs);
        break;
    case obj_package:
        appendDeclarations(list, top, true);
        appendList<_attr_specs>(list, top, &_attr_specs::gen_attr_specs);
        appendList<_disc_specs>(list, top, &_disc_specs::gen_disc_specs);
        break;
    case obj_configuration:
        appendList<_attr_specs>(list, top, &_attr_specs::gen_attr_specs);
        break;
    default:
        // Any other kind throws, including a null top read as obj_invalid; this happens before the
        // code below would dereference top.
        unknown("unknown object type in gen_identifiers()\n");
    }
    // Use clauses are appended for every accepted kind of top node.
    if (top->hasUses())
        for (Basic *use : top->gen_uses())
            list.append(use);
    if (top->get_object_type() == obj_arch_body)
        instance_names(list, top);
}

// Each call uses a fresh Comparer, so the depth count starts at 0.
int differ(Basic *a, Basic *b) { return Comparer().differ(a, b); }

std::optional<CompareFailure> make_change_set(NameSet &added, NameSet &deleted, NameSet &changed,
                                              Basic *stored, Basic *current) {
    try {
        List oldItems, newItems;
        gen_identifiers(oldItems, stored);
        gen_identifiers(newItems, current);

        // The free new items of each resolved name, in list order; names
        // compare exactly (letter case counts).
        std::vector<Basic *> items;
        std::vector<String> names;
        std::unordered_map<String, std::deque<std::size_t>> freeItems;
        items.reserve(newItems.length());
        names.reserve(newItems.length());
        // Each new item gets an index, and its name's queue holds the indexes of the items
        // carrying that name, in list order.
        for (Basic *item : newItems) {
            names.push_back(resolved_name(item));
            freeItems[names.back()].push_back(items.size());
            items.push_back(item);
        }
        std::vector<bool> matched(items.size(), false);

        Comparer comparer;
        for (Basic *item : oldItems) {
            const String name = resolved_name(item);
            auto found = freeItems.find(name);
            // A stored name with no unmatched new item left is deleted; for example, two stored
            // items named "F" against one new item: the first is paired and the second is deleted.
            if (found == freeItems.end() || found->second.empty()) {
                deleted.add(name);
                continue;
            }
            // The earliest unmatched new item of the name becomes the partner and is taken out of
            // the queue, so no new item is paired twice.
            const std::size_t partner = found->second.front();
            found->second.pop_front();
            matched[partner] = true;
            // A paired item that differs is listed under the new item's name, which equals the
            // stored item's name.
            if (comparer.differ(item, items[partner]))
                changed.add(names[partner]);
        }
        // New items that no stored item claimed are the added ones.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!matched[i])
                added.add(names[i]);
    } catch (const CompareFailure &failure) {
        // The sets may already be partly filled when a failure is returned.
        return failure;
    }
    return std::nullopt;
}

bool comparable(Design *stored) {
    // A stored version whose load failed is never compared.
    if (!stored || stored->load_failed())
        return false;
    Basic *top = stored->get_top();
    // The top node's object kind must match the design's type, or the stored version is not
    // compared.
    return top && top->get_object_type() == stored->get_type();
}

bool node_table_moved(Design *stored, Design *current) {
    // Different node counts alone count as moved.
    const int count = stored->get_count();
    if (count != current->get_count())
        return true;
    for (int id = 0; id < count; ++id) {
        Basic *a = stored->data(id), *b = current->data(id);
        // At each id, a node on only one side counts as moved; a null on both sides is skipped.
        if (!a || !b) {
            if (a != b)
                return true;
            continue;
        }
        // Nodes at the same id must match in object kind and name; their contents are not
        // compared.
        if (a->get_object_type() != b->get_object_type() || !sameName(a, b))
            return true;
    }
    return false;
}
