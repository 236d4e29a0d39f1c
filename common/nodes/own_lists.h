// Helpers shared by the node classes that hold a list of their own rather than
// through a list mix-in (enumeration literals, physical units, record fields,
// if and case alternatives, conditional and selected waveforms, aggregate
// elements, indexes), and the name test and cycle guard of the searches of
// record types, loops and generate statements.
#ifndef HOX_OWN_LISTS_H
#define HOX_OWN_LISTS_H

#include <cstring>

#include "ir/ambrel.h"
#include "ir/strings.h"

namespace ownlist {

// Appends an accepted item (a null one is never accepted) and, when `owner` is
// given, sets the item's scope to it; a refusal reports and answers 0.
inline int add(SLList<Basic *> &list, Basic *item, bool accepted, Basic *owner,
               const char *where, const char *message) {
    if (!item || !accepted)
        return refuseNode(where, message);
    list.append(item);
    if (owner)
        item->set_scope(owner);
    return 1;
}

// A node held in a list matches a search key when its name, upper-cased, equals
// the key (symbolKey of the searched name).
inline bool nameMatches(Basic *node, const String &key) {
    const char *name = node->get_name();
    return name && upcase(name) == key;
}

// Marks a search of a record type, loop or generate statement as in progress
// for its node, name and depth. A search that would start again inside itself
// can only come from scope links that form a cycle, and would never end; it
// answers nothing instead. An empty name is never searched. skip() holds in
// both cases. The searches in progress form a chain through the guards on the
// stack, innermost first, so marking one allocates nothing.
class SearchGuard {
public:
    SearchGuard(const Basic *node, const char *name, int deep)
        : node_(node), name_(name), deep_(deep != 0) {
        if (!name || !*name)
            return;
        for (const SearchGuard *g = innermost_; g; g = g->outer_)
            if (g->node_ == node && g->deep_ == deep_ &&
                (g->name_ == name || std::strcmp(g->name_, name) == 0))
                return;
        outer_ = innermost_;
        innermost_ = this;
        entered_ = true;
    }
    ~SearchGuard() {
        if (entered_)
            innermost_ = outer_;
    }
    SearchGuard(const SearchGuard &) = delete;
    SearchGuard &operator=(const SearchGuard &) = delete;

    bool skip() const { return !entered_; }

private:
    static inline const SearchGuard *innermost_ = nullptr;

    const Basic *node_;
    const char *name_;
    const SearchGuard *outer_ = nullptr;
    bool deep_;
    bool entered_ = false;
};

}  // namespace ownlist

#endif
