// A list field of a node read without a copy where the node lends its list.
#ifndef HOX_LIST_READ_H
#define HOX_LIST_READ_H

#include "ir/ostrel.h"
#include "ir/sllist.h"

// The list a node keeps, read in place when its view_ question lends it and
// otherwise copied by its gen_ operation, which answers (and reports, for a
// node without the list) as it always does. Read it only while the node's
// list stays unchanged.
class ListRead {
public:
    using Gen = SLList<Basic *> (Basic::*)();
    ListRead(Basic *node, const SLList<Basic *> *kept, Gen gen) : kept_(kept) {
        if (!kept_)
            copy_ = (node->*gen)();
    }
    ListRead(const ListRead &) = delete;
    ListRead &operator=(const ListRead &) = delete;

    const SLList<Basic *> &list() const { return kept_ ? *kept_ : copy_; }

private:
    const SLList<Basic *> *kept_;
    SLList<Basic *> copy_;
};

#endif
