// The front end's global state and the region stack: push_region opens a
// region (and scope), pop_region closes the innermost one and restores the
// region and scope of the entry below it.
#include "parse_state.h"

#include <cstring>

#include "cast_node.h"
#include "ir/fennick.h"

Design *curDesign = nullptr;
Basic *curRegion = nullptr;
Basic *curScope = nullptr;
Basic *curPrefix = nullptr;
SLStack<RegionBox *> regionStack;
Basic *workLib = nullptr;
SLHeap<castNode *> cnodHeap;
int typeConvFlag = 0;
const char *StdFile = "STANDARD.vhd";
int scopeFlag = 0;
SLStack<Basic *> prefixStack;
ResolverVariant resolverVariant;
int ParseNodeQueue::pending_ = 0;

int isStandardSource() { return errCtl.label && std::strcmp(errCtl.label, StdFile) == 0; }

// Lists still queued belong to a region left without resolving them: they are
// freed here, once, and can never be paired with another region's
// specifications. The parse nodes they point to belong to the pool.
RegionBox::~RegionBox() {
    while (!confSpecQueue.empty())
        release(confSpecQueue.deq());
    while (!discSpecQueue.empty())
        release(discSpecQueue.deq());
    while (!attrSpecQueue.empty())
        release(attrSpecQueue.deq());
}

void RegionBox::release(SLList<char *> *labels) {
    if (!labels)
        return;
    for (char *text : *labels)
        delete[] text;
    delete labels;
}

Basic *push_region(Basic *node, int scope) {
    if (scope && !(node && node->isRegion()))
        errCtl.error(st_error, "push_region()", "This has not a region object.");
    if (scope)
        curScope = node;
    curRegion = node;
    RegionBox *box = new RegionBox;
    box->region = curRegion;
    box->scope = curScope;
    regionStack.push(box);
    return curRegion;
}

Basic *pop_region(int) {
    if (!regionStack.empty())
        delete regionStack.pop();
    if (regionStack.empty()) {
        errCtl.error(st_error, "pop_region()", "The region stack is empty..");
        return nullptr;
    }
    curRegion = regionStack.top()->region;
    curScope = regionStack.top()->scope;
    return curRegion;
}

void cut_regions(int depth) {
    while (regionStack.depth() > depth)
        delete regionStack.pop();
}
