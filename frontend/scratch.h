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

template <class T>
class ScratchList {
public:
    ScratchList() {
        if (inUse_ == pool_.size())
            pool_.emplace_back(new std::vector<T>);
        list_ = pool_[inUse_++].get();
        list_->clear();
    }
    // Levels end in the reverse order they began (stack objects only).
    ~ScratchList() { --inUse_; }
    ScratchList(const ScratchList &) = delete;
    ScratchList &operator=(const ScratchList &) = delete;

    std::vector<T> &operator*() { return *list_; }
    std::vector<T> *operator->() { return list_; }

private:
    std::vector<T> *list_;
    static inline std::vector<std::unique_ptr<std::vector<T>>> pool_;
    static inline std::size_t inUse_ = 0;
};

#endif
