// Stack on the singly linked list: the front end's line anchors and region
// and prefix stacks. The top is the front of the list.
#ifndef HOX_PARSESTACK_H
#define HOX_PARSESTACK_H

#include "ir/sllist.h"

template <class T>
class SLStack {
public:
    SLStack &push(const T &item) {
        items_.prepend(item);
        return *this;
    }
    // Removes and answers the top item; the stack must not be empty.
    T pop() { return items_.remove_front(); }
    T &top() { return items_.front(); }
    const T &top() const { return items_.front(); }
    int depth() const { return items_.length(); }
    bool empty() const { return items_.empty(); }
    // Drops items from the top until at most `depth` remain.
    void cut(int depth) {
        while (items_.length() > depth)
            items_.remove_front();
    }

private:
    SLList<T> items_;
};

#endif
