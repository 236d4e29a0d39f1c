// Container templates of the front end on the singly linked list: the stack
// (region, prefix and line stacks), the queue (deferred specifications) and
// the pool that owns every parse node of a design unit.
#ifndef HOX_FRONTEND_CONTAINERS_H
#define HOX_FRONTEND_CONTAINERS_H

#include <new>
#include <type_traits>

#include "ir/globals.h"
#include "ir/pool.h"
#include "ir/sllist.h"

// Stack whose top is the front of the list.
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
    // The items from the top down, for walks that change nothing.
    const SLList<T> &items() const { return items_; }
    // Drops items from the top until at most `depth` remain.
    void cut(int depth) {
        while (items_.length() > depth)
            items_.remove_front();
    }

private:
    SLList<T> items_;
};

// First-in first-out queue: enqueue at the end, dequeue at the front. It
// never deletes what pointer elements point to.
template <class T>
class SLQueue {
public:
    void enq(const T &item) { items_.append(item); }
    // Removes and answers the first item; an empty queue is reported and
    // answers an empty item.
    T deq() {
        if (items_.empty()) {
            errCtl.error(st_error, "SLQueue::deq()", "The queue is empty.");
            return T{};
        }
        return items_.remove_front();
    }
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    int length() const { return items_.length(); }

private:
    SLList<T> items_;
};

// Pool of objects of one pointer type, in order of making, each in a block of
// the free-list pools (parse nodes are made and dropped by the thousand per
// design unit). Only clear() destroys them; the destructor (at program exit)
// drops the cells alone.
template <class T>
class SLHeap {
    static_assert(std::is_pointer<T>::value, "SLHeap holds pointers");
    using Object = std::remove_pointer_t<T>;

public:
    SLHeap() = default;
    ~SLHeap() = default;
    SLHeap(const SLHeap &) = delete;
    SLHeap &operator=(const SLHeap &) = delete;

    // Makes one object from the arguments and keeps it at the pool's end.
    template <class... Args>
    T allocate(Args... args) {
        void *block = pool::Storage<Object>::allocate();
        T object;
        try {
            object = ::new (block) Object(args...);
        } catch (...) {
            pool::Storage<Object>::release(block);
            throw;
        }
        items_.append(object);
        return object;
    }
    // Deletes every object, oldest first; the pool is empty afterwards.
    void clear() {
        while (!items_.empty()) {
            T object = items_.remove_front();
            object->~Object();
            pool::Storage<Object>::release(object);
        }
    }
    int length() const { return items_.length(); }
    bool empty() const { return items_.empty(); }
    bool contains(T object) const { return items_.contains(object); }

private:
    SLList<T> items_;
};

#endif
