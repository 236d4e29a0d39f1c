// Singly linked list with value semantics: copying a list copies its cells,
// so a list answered by a gen_ operation is independent of the one it came from.
// Traversal uses an opaque cursor (first/next/operator()) or range-for. Cells
// come from the pool of their size, as lists are copied and dropped often.
// The cells form a ring held by its last cell, whose successor is the first:
// a list takes two words, which counts in nodes holding many lists.
#ifndef HOX_SLLIST_H
#define HOX_SLLIST_H

#include <cstddef>
#include <utility>

#include "ir/pool.h"

// The iterator of SLList<T>; Ref is T& or const T&. It is a forward iterator
// to the standard algorithms once ir/sllist_iterator.h is included: that
// header holds its std::iterator_traits, so the many files that only walk a
// list with range-for do not parse <iterator>.
template <class T, class Ref>
class SLListIterator;

template <class T>
class SLList {
    struct Cell {
        T item;
        Cell *next;

        static void *operator new(std::size_t) { return pool::Storage<Cell>::allocate(); }
        static void operator delete(void *p) noexcept { pool::Storage<Cell>::release(p); }
    };

public:
    // Opaque position of one cell; null past the end.
    using Pix = void *;

    SLList() = default;
    // Lists made one by one with new (the parser's values) take pooled blocks too.
    static void *operator new(std::size_t size) {
        return size == sizeof(SLList) ? pool::Storage<SLList>::allocate() : ::operator new(size);
    }
    static void operator delete(void *p, std::size_t size) noexcept {
        if (size == sizeof(SLList))
            pool::Storage<SLList>::release(p);
        else
            ::operator delete(p);
    }
    SLList(const SLList &other) { copy_from(other); }
    SLList(SLList &&other) noexcept : tail_(other.tail_), size_(other.size_) {
        other.tail_ = nullptr;
        other.size_ = 0;
    }
    SLList &operator=(const SLList &other) {
        if (this != &other) {
            clear();
            copy_from(other);
        }
        return *this;
    }
    SLList &operator=(SLList &&other) noexcept {
        if (this != &other) {
            clear();
            std::swap(tail_, other.tail_);
            std::swap(size_, other.size_);
        }
        return *this;
    }
    ~SLList() { clear(); }

    void append(const T &item) {
        tail_ = link_first(new Cell{item, nullptr});
        ++size_;
    }
    void prepend(const T &item) {
        link_first(new Cell{item, nullptr});
        ++size_;
    }
    // Removes and answers the first item; the list must not be empty.
    T remove_front() {
        Cell *c = tail_->next;
        T item = std::move(c->item);
        if (c == tail_)
            tail_ = nullptr;
        else
            tail_->next = c->next;
        delete c;
        --size_;
        return item;
    }
    // Removes every item equal to `item`; answers how many were removed.
    int remove_all(const T &item) {
        int removed = 0;
        Cell *prev = tail_;  // the last cell kept so far, or the tail
        for (int n = size_; n > 0; --n) {
            Cell *c = prev->next;
            if (!(c->item == item)) {
                prev = c;
                continue;
            }
            if (c == prev) {
                tail_ = nullptr;  // the last cell left
            } else {
                prev->next = c->next;
                if (c == tail_)
                    tail_ = prev;
            }
            delete c;
            ++removed;
        }
        size_ -= removed;
        return removed;
    }
    bool contains(const T &item) const {
        for (const T &x : *this)
            if (x == item)
                return true;
        return false;
    }
    void clear() {
        if (!tail_)
            return;
        Cell *c = tail_->next;
        tail_->next = nullptr;
        tail_ = nullptr;
        size_ = 0;
        while (c) {
            Cell *next = c->next;
            delete c;
            c = next;
        }
    }

    T &front() { return tail_->next->item; }
    const T &front() const { return tail_->next->item; }
    T &rear() { return tail_->item; }
    const T &rear() const { return tail_->item; }
    int length() const { return size_; }
    bool empty() const { return size_ == 0; }

    Pix first() const { return tail_ ? tail_->next : nullptr; }
    void next(Pix &pos) const { pos = after(static_cast<Cell *>(pos)); }
    T &operator()(Pix pos) { return static_cast<Cell *>(pos)->item; }
    const T &operator()(Pix pos) const { return static_cast<Cell *>(pos)->item; }

    // An iterator asks its list for the current last cell at each step, so
    // items appended during a traversal are visited too.
    using iterator = SLListIterator<T, T &>;
    using const_iterator = SLListIterator<T, const T &>;
    iterator begin() { return iterator(this, static_cast<Cell *>(first())); }
    iterator end() { return iterator(this, nullptr); }
    const_iterator begin() const { return const_iterator(this, static_cast<Cell *>(first())); }
    const_iterator end() const { return const_iterator(this, nullptr); }

private:
    template <class, class>
    friend class SLListIterator;

    // The cell after `c`, null after the last one and after null.
    Cell *after(Cell *c) const { return c && c != tail_ ? c->next : nullptr; }
    // Puts `c` first in the ring (the tail stays) and answers it.
    Cell *link_first(Cell *c) {
        if (tail_) {
            c->next = tail_->next;
            tail_->next = c;
        } else {
            c->next = c;
            tail_ = c;
        }
        return c;
    }
    void copy_from(const SLList &other) {
        for (const T &x : other)
            append(x);
    }

    Cell *tail_ = nullptr;
    int size_ = 0;
};

template <class T, class Ref>
class SLListIterator {
    using Cell = typename SLList<T>::Cell;

public:
    SLListIterator(const SLList<T> *list, Cell *c) : list_(list), cell_(c) {}
    Ref operator*() const { return cell_->item; }
    SLListIterator &operator++() {
        cell_ = list_->after(cell_);
        return *this;
    }
    bool operator!=(const SLListIterator &o) const { return cell_ != o.cell_; }
    bool operator==(const SLListIterator &o) const { return cell_ == o.cell_; }

private:
    const SLList<T> *list_;
    Cell *cell_;
};

#endif
