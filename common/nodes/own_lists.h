// Helpers shared by the node classes that hold a list of their own rather than
// through a list mix-in (enumeration literals, physical units, record fields,
// if and case alternatives, conditional and selected waveforms, aggregate
// elements, indexes), and the name test of the searches over such lists.
#ifndef HOX_OWN_LISTS_H
#define HOX_OWN_LISTS_H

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

}  // namespace ownlist

#endif
