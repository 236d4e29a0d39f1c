// List helpers shared by the VHDL printer and the Verilog writer: a stable
// merge by line number that filters implicit items of the second list, the
// comment block of a node, the ", "-join of names, and the declaration lists
// each kind of declarative part merges.
#include "print/list_helpers.h"

#include "ir/fennick.h"

// A two-pointer merge that keeps the inputs' order, so each list must already be in line order.
// For example, first 3,7 and second -1,5,7 give 3,5,7(first),7(second). The -1 is skipped, 3≤5
// takes 3, 7>5 takes 5, and the 7/7 tie goes to first.
SLList<Basic *> sortByLine(const SLList<Basic *> &first, SLList<Basic *> second) {
    SLList<Basic *> result;
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() || b != second.end()) {
        // A negative-line node of `second` is skipped before any comparison, so it never decides
        // where other nodes go.
        if (b != second.end() && (*b)->get_line_number() < 0) {
            ++b;
            continue;
        }
        if (b == second.end() ||
            (a != first.end() && (*a)->get_line_number() <= (*b)->get_line_number())) {
            result.append(*a);
            ++a;
        } else {
            result.append(*b);
            ++b;
        }
    }
    return result;
}

SLList<Basic *> extByLine(SLList<Basic *> &comments, Basic *node) {
    SLList<Basic *> taken;
    if (!node)
        return taken;
    int limit = node->get_line_number();
    while (!comments.empty() && comments.front()->get_line_number() < limit)
        taken.append(comments.remove_front());
    // `limit` moves to each comment taken, so a run of adjacent comment lines after the node goes
    // with it.
    while (!comments.empty() && comments.front()->get_line_number() - limit <= 1) {
        limit = comments.front()->get_line_number();
        taken.append(comments.remove_front());
    }
    return taken;
}

// The separator goes before every name but the first; an empty list gives an empty string.
std::string joinNames(const SLList<Basic *> &list, const char *(*name)(Basic *)) {
    std::string text;
    bool first = true;
    for (Basic *node : list) {
        if (!first)
            text += ", ";
        first = false;
        text += name(node);
    }
    return text;
}

namespace {

// A declaration list of a region, by its gen_ operation.
using ListOf = SLList<Basic *> (Basic::*)();

// The declaration lists each kind of declarative part merges, in order.
const ListOf kEntityLists[] = {
    &Basic::gen_types,      &Basic::gen_subprograms, &Basic::gen_constants,
    &Basic::gen_signals,    &Basic::gen_files,       &Basic::gen_aliases,
    &Basic::gen_attributes, &Basic::gen_attr_specs,  &Basic::gen_disc_specs,
    &Basic::gen_uses,       &Basic::gen_variables,   &Basic::gen_group_templs,
    &Basic::gen_groups,
};
// The same as the entity lists, plus components and configuration specifications.
const ListOf kArchitectureLists[] = {
    &Basic::gen_types,      &Basic::gen_subprograms, &Basic::gen_constants,
    &Basic::gen_signals,    &Basic::gen_files,       &Basic::gen_aliases,
    &Basic::gen_components, &Basic::gen_attributes,  &Basic::gen_attr_specs,
    &Basic::gen_conf_specs, &Basic::gen_disc_specs,  &Basic::gen_uses,
    &Basic::gen_variables,  &Basic::gen_group_templs, &Basic::gen_groups,
};
// Variables take the place of signals, and there are no disconnection specifications.
const ListOf kProcessLists[] = {
    &Basic::gen_types,      &Basic::gen_subprograms, &Basic::gen_constants,
    &Basic::gen_variables,  &Basic::gen_files,       &Basic::gen_aliases,
    &Basic::gen_attributes, &Basic::gen_attr_specs,  &Basic::gen_uses,
    &Basic::gen_group_templs, &Basic::gen_groups,
};
// Comments are one of the merged lists here, so a package's comments take their place among its
// declarations.
const ListOf kPackageLists[] = {
    &Basic::gen_types,       &Basic::gen_subprograms, &Basic::gen_constants,
    &Basic::gen_signals,     &Basic::gen_files,       &Basic::gen_aliases,
    &Basic::gen_components,  &Basic::gen_attributes,  &Basic::gen_attr_specs,
    &Basic::gen_disc_specs,  &Basic::gen_uses,        &Basic::gen_comments,
    &Basic::gen_variables,   &Basic::gen_group_templs, &Basic::gen_groups,
};
const ListOf kPackageBodyLists[] = {
    &Basic::gen_types,     &Basic::gen_subprograms, &Basic::gen_constants,
    &Basic::gen_files,     &Basic::gen_aliases,     &Basic::gen_uses,
    &Basic::gen_comments,  &Basic::gen_variables,   &Basic::gen_group_templs,
    &Basic::gen_groups,
};

// Each list is folded into the result in array order, so its implicit items are dropped as it
// comes in. Where two items share a line, the one from the earlier list prints first.
template <std::size_t N>
SLList<Basic *> mergeLists(Basic *region, const ListOf (&lists)[N]) {
    SLList<Basic *> merged;
    for (ListOf list : lists)
        merged = sortByLine(merged, (region->*list)());
    return merged;
}

}  // namespace

// Every enumerator has a case; the empty list is reached only for a value outside them.
SLList<Basic *> declarationsOf(Basic *region, DeclOrder order) {
    switch (order) {
    case DeclOrder::entity:
        return mergeLists(region, kEntityLists);
    case DeclOrder::architecture:
        return mergeLists(region, kArchitectureLists);
    case DeclOrder::process:
        return mergeLists(region, kProcessLists);
    case DeclOrder::package:
        return mergeLists(region, kPackageLists);
    case DeclOrder::packageBody:
        return mergeLists(region, kPackageBodyLists);
    }
    return {};
}

// With no declarations, the region's own line bounds the comments taken: those before it and the
// run directly after it.
SLList<Basic *> withComments(Basic *region, DeclOrder order, SLList<Basic *> &comments) {
    const SLList<Basic *> declarations = declarationsOf(region, order);
    Basic *last = declarations.empty() ? region : declarations.rear();
    return sortByLine(declarations, extByLine(comments, last));
}
