// Helpers for the tests of the type, statement, operator and literal classes:
// the operations a class answers, spelt as the mix-ins and own lists it is
// composed of, and a check that a node answers exactly those and keeps
// Basic's default for every other operation of the interface.
#ifndef HOX_TEST_EXPRS_SUPPORT_H
#define HOX_TEST_EXPRS_SUPPORT_H

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "ir/sllist_iterator.h"
#include "nodes/search.h"
#include "test_nodes_support.h"

using Ops = std::set<std::string>;

// The operations one part of a class brings. A part is a mix-in or kind base
// ("_ranges", "_scope", "Type", ...), an own list ("+elements": its add, gen
// and sub) or a single operation ("@search").
Ops opsOf(const std::string &part);
Ops opsOf(std::initializer_list<const char *> parts);

// The passes whose bodies come with the printers and the semantic checker;
// until then they keep Basic's body, and the tests leave them alone.
extern const Ops kPendingPasses;

// The operator-class questions of arithmetical_operator: their answer depends
// on the operator kind, so the composition walk does not expect 1 of them.
extern const Ops kKindQuestions;

// Calls every operation in `provided` with empty arguments and checks that the
// class answers it itself: no "Nonexisting member function" (a refusal of
// the empty argument is fine), and 1 from every class or has-question (except
// the kind-dependent ones). Then checks Basic's default for every operation
// neither provided nor `skipped`.
void expectComposition(Basic &node, const Ops &provided, const Ops &skipped, Reports &reports,
                       const std::string &what);

// The getters that answer a fixed kind code or text rather than a link.
extern const Ops kFixedGetters;

// A node fresh from its factory: every list it has is empty and every link it
// has is null.
void expectFresh(Basic &node, const Ops &provided, Reports &reports, const std::string &what);

template <class T>
bool isA(Basic *node) {
    return dynamic_cast<T *>(node) != nullptr;
}
using ClassTest = bool (*)(Basic *);

// A region that answers every search with one marker node and remembers how
// deep it was last asked (-1: never).
struct SearchingRegion : Probe, region, _scope {
    explicit SearchingRegion(Basic *marker)
        : Basic(40, 1), Probe(obj(obj_package)), marker(marker) {}
    SLList<Basic *> search(const char *, int deep) override {
        asked = deep;
        SLList<Basic *> found;
        found.append(marker);
        return found;
    }
    Basic *marker;
    int asked = -1;
};

// What a region with a symbol table holds under a name.
inline SLList<Basic *> lookupIn(Basic *region, const char *name) {
    return dynamic_cast<_symbols &>(*region).lookup(name);
}

inline std::vector<Basic *> items(const SLList<Basic *> &list) {
    return {list.begin(), list.end()};
}

// The line the reporter prints for an error (status 2) with its start label.
inline std::string errorLine(const char *message) {
    return std::string("line(0): error: ") + message + "\n";
}

#endif
