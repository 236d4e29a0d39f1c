// Singly linked list with value semantics: copying a list copies its cells,
// so a list answered by a gen_ operation is independent of the one it came from.
// Traversal uses an opaque cursor (first/next/operator()) or range-for. Cells
// come from the pool of their size, as lists are copied and dropped often.
#ifndef HOX_SLLIST_H
#define HOX_SLLIST_H

#include <cstddef>
#include <iterator>
#include <utility>

#include "ir/pool.h"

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
    SLList(const SLList &other) { copy_from(other); }
    SLList(SLList &&other) noexcept
        : head_(other.head_), tail_(other.tail_), size_(other.size_) {
        other.head_ = other.tail_ = nullptr;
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
            std::swap(head_, other.head_);
            std::swap(tail_, other.tail_);
            std::swap(size_, other.size_);
        }
        return *this;
    }
    ~SLList() { clear(); }

    void append(const T &item) {
        Cell *c = new Cell{item, nullptr};
        if (tail_)
            tail_->next = c;
        else
            head_ = c;
        tail_ = c;
        ++size_;
    }
    void prepend(const T &item) {
        head_ = new Cell{item, head_};
        if (!tail_)
            tail_ = head_;
        ++size_;
    }
    // Removes and answers the first item; the list must not be empty.
    T remove_front() {
        Cell *c = head_;
        T item = std::move(c->item);
        head_ = c->next;
        if (!head_)
            tail_ = nullptr;
        delete c;
        --size_;
        return item;
    }
    // Removes every item equal to `item`; answers how many were removed.
    int remove_all(const T &item) {
        int removed = 0;
        Cell **link = &head_;
        Cell *prev = nullptr;
        while (*link) {
            Cell *c = *link;
            if (c->item == item) {
                *link = c->next;
                delete c;
                ++removed;
            } else {
                prev = c;
                link = &c->next;
            }
        }
        tail_ = prev;
        size_ -= removed;
        return removed;
    }
    bool contains(const T &item) const {
        for (Cell *c = head_; c; c = c->next)
            if (c->item == item)
                return true;
        return false;
    }
    void clear() {
        while (head_) {
            Cell *c = head_;
            head_ = c->next;
            delete c;
        }
        tail_ = nullptr;
        size_ = 0;
    }

    T &front() { return head_->item; }
    const T &front() const { return head_->item; }
    T &rear() { return tail_->item; }
    const T &rear() const { return tail_->item; }
    int length() const { return size_; }
    bool empty() const { return size_ == 0; }

    Pix first() const { return head_; }
    void next(Pix &pos) const {
        if (pos)
            pos = static_cast<Cell *>(pos)->next;
    }
    T &operator()(Pix pos) { return static_cast<Cell *>(pos)->item; }
    const T &operator()(Pix pos) const { return static_cast<Cell *>(pos)->item; }

    template <class Ref, class CellPtr>
    class basic_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Ref;
        explicit basic_iterator(CellPtr c) : cell_(c) {}
        Ref operator*() const { return cell_->item; }
        basic_iterator &operator++() {
            cell_ = cell_->next;
            return *this;
        }
        bool operator!=(const basic_iterator &o) const { return cell_ != o.cell_; }
        bool operator==(const basic_iterator &o) const { return cell_ == o.cell_; }

    private:
        CellPtr cell_;
    };
    using iterator = basic_iterator<T &, Cell *>;
    using const_iterator = basic_iterator<const T &, const Cell *>;
    iterator begin() { return iterator(head_); }
    iterator end() { return iterator(nullptr); }
    const_iterator begin() const { return const_iterator(head_); }
    const_iterator end() const { return const_iterator(nullptr); }

private:
    void copy_from(const SLList &other) {
        for (const Cell *c = other.head_; c; c = c->next)
            append(c->item);
    }

    Cell *head_ = nullptr;
    Cell *tail_ = nullptr;
    int size_ = 0;
};

#endif
