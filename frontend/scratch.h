// Reused storage for the short lists that name lookup and overload matching
// gather and drop within one call. The calls nest (matching an argument
// examines operands, which match in turn), so each nesting level takes its own
// vector, which keeps its capacity for the next call at that level: after the
// first few lines a lookup allocates nothing for these lists.
#ifndef HOX_FRONTEND_SCRATCH_H
#define HOX_FRONTEND_SCRATCH_H

#include <cstddef>
#include <memory>
#include <vector>

#include "ir/pool.h"

template <class T>
class ScratchList {
public:
    ScratchList() {
        if (inUse_ == pool_.size())
            pool_.emplace_back(new std::vector<T>);
        list_ = pool_[inUse_++].get();
        list_->clear();
    }
    // Levels end in the reverse order they began (stack objects only). The
    // items go at once: a level may hold shared lists, counted by their users.
    ~ScratchList() {
        list_->clear();
        --inUse_;
    }
    ScratchList(const ScratchList &) = delete;
    ScratchList &operator=(const ScratchList &) = delete;

    std::vector<T> &operator*() { return *list_; }
    std::vector<T> *operator->() { return list_; }

private:
    std::vector<T> *list_;
    static inline std::vector<std::unique_ptr<std::vector<T>>> pool_;
    static inline std::size_t inUse_ = 0;
};

// An allocator whose single objects come from the free-list pools instead of
// the heap: for objects made and dropped by the thousand over a run, such as
// the candidate lists of name searches and the entries that cache them.
// Arrays still come from the heap.
template <class T>
class Recycling {
public:
    using value_type = T;
    Recycling() = default;
    template <class U>
    Recycling(const Recycling<U> &) {}

    T *allocate(std::size_t n) {
        if (n == 1)
            return static_cast<T *>(pool::Storage<T>::allocate());
        return static_cast<T *>(::operator new(n * sizeof(T)));
    }
    void deallocate(T *object, std::size_t n) noexcept {
        if (n == 1)
            pool::Storage<T>::release(object);
        else
            ::operator delete(object);
    }
    template <class U>
    bool operator==(const Recycling<U> &) const { return true; }
    template <class U>
    bool operator!=(const Recycling<U> &) const { return false; }
};

#endif
