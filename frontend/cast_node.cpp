// The parse node's fields, its candidate list (shared copy on write) and its
// sub-nodes. Resolution and candidate collection live in the resolve_*.cpp
// and candidates.cpp modules.
#include "cast_node.h"

castNode::castNode(name_kind kind, Basic *object) : kind(kind), name(nullptr), object(object) {}

castNode::castNode(name_kind kind, const char *name) : kind(kind), name(name), object(nullptr) {}

SLList<Basic *> castNode::gen_symbols() const {
    SLList<Basic *> copy;
    if (symbolList)
        for (Basic *node : symbolList->items)
            copy.append(node);
    return copy;
}

CandidateList &castNode::own_symbols() {
    // A list shared with other nodes is copied before it changes.
    if (!symbolList)
        symbolList = newCandidateList();
    else if (symbolList.use_count() > 1)
        symbolList = newCandidateList(*symbolList);
    return const_cast<CandidateList &>(*symbolList);
}

castNode *castNode::add_symbols(Basic *node) {
    CandidateList &list = own_symbols();
    list.items.push_back(node);
    list.forget_index();
    return this;
}

castNode *castNode::clear_symbols() {
    symbolList.reset();
    return this;
}

castNode *castNode::argument(int position) const {
    int i = 0;
    for (castNode *node : arguments)
        if (i++ == position)
            return node;
    return nullptr;
}
