// Coverage of resolved composite signals by the drivers of one process: the
// ordered interval queue, the search of a signal's assignments and the check
// behind the process rule on partly driven resolved signals.
#ifndef HOX_CHECK_MARISCO_H
#define HOX_CHECK_MARISCO_H

#include <queue>
#include <vector>

#include "ir/ostrel.h"
#include "ir/sllist.h"
#include "rules/rules_shared.h"

// The index intervals of one dimension, answered in ascending order of their
// low bounds; among equal low bounds the most recently pushed comes first.
class priority_queue_double_list {
public:
    void push(const double_list &interval);
    // The first interval; the queue must not be empty.
    const double_list &top() const { return heap.top().interval; }
    void pop() { heap.pop(); }
    int empty() const { return heap.empty() ? 1 : 0; }

private:
    struct Entry {
        double low;
        long order;
        double_list interval;
    };
    // Heap order: the entry that must come out first is the greatest.
    struct Later {
        bool operator()(const Entry &a, const Entry &b) const {
            if (a.low != b.low)
                return b.low < a.low;
            return a.order < b.order;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, Later> heap;
    long pushed = 0;
};

// The signal and variable assignments of the list, in order, whose target
// (through index and slice prefixes and aliases) is the object.
SLList<Basic *> findAssignStmts(Basic *object, const SLList<Basic *> &stmts);

// 1 when every resolved signal of an array type that a statement of the list
// drives in part has a driver for every index of every dimension.
int checkSignalAssign(const SLList<Basic *> &stmts);

#endif
