// Free-list pools for the many small objects the front end makes and drops
// (list cells, nodes): a freed block goes on the free list of its size class
// and is handed out again before fresh memory is carved from a chunk. Chunks
// stay with the pool until the process ends. Not thread-safe: the
// suite runs on one thread. Under AddressSanitizer the pools step aside so that
// every block goes through plain new and delete and misuse is still caught.
#ifndef HOX_POOL_H
#define HOX_POOL_H

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HOX_POOLS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOX_POOLS_OFF 1
#endif
#endif

namespace pool {

#ifdef HOX_POOLS_OFF
constexpr bool enabled = false;
#else
constexpr bool enabled = true;
#endif

// Bytes taken from the system at a time.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Size classes are this many bytes apart, which is also the alignment a
// pooled block gets: nodes and list cells hold nothing aligned wider than a
// pointer or a double.
constexpr std::size_t kNodeStep = 8;

// Blocks of every size class up to kLargest bytes, one free list per class.
// A block is handed out from its free list, else carved from the current
// chunk; the end of a chunk too short for a block serves the class it fits.
class SizeClasses {
    struct Link {
        Link *next;
    };

public:
    static constexpr std::size_t kLargest = 2048;  // larger objects use plain new

    static void *allocate(std::size_t size) {
        const std::size_t bytes = roundUp(size);
        Link *&head = free_[bytes / kNodeStep];
        if (Link *l = head) {
            head = l->next;
            return l;
        }
        if (std::size_t(end_ - fresh_) < bytes) {
            if (fresh_ != end_)
                release(fresh_, std::size_t(end_ - fresh_));
            fresh_ = static_cast<char *>(::operator new(kChunkBytes));
            end_ = fresh_ + kChunkBytes;
        }
        void *p = fresh_;
        fresh_ += bytes;
        return p;
    }
    static void release(void *p, std::size_t size) noexcept {
        Link *l = static_cast<Link *>(p);
        Link *&head = free_[roundUp(size) / kNodeStep];
        l->next = head;
        head = l;
    }

private:
    static constexpr std::size_t roundUp(std::size_t size) {
        return (size + kNodeStep - 1) / kNodeStep * kNodeStep;
    }

    // Constant-initialised, so objects made during static initialisation
    // find the pools ready; never destroyed.
    static inline Link *free_[kLargest / kNodeStep + 1] = {};
    static inline char *fresh_ = nullptr;
    static inline char *end_ = nullptr;
};

// Blocks of `Size` bytes, `Size` a multiple of their alignment, which is at
// most the alignment plain new guarantees.
template <std::size_t Size>
class FixedPool {
    static_assert(Size >= sizeof(void *) && Size % alignof(void *) == 0, "block too small");
    static_assert(Size <= SizeClasses::kLargest, "block larger than a size class");

public:
    static void *allocate() { return SizeClasses::allocate(Size); }
    static void release(void *p) noexcept { SizeClasses::release(p, Size); }
};

// Storage of one object of type `T`: pooled when the pools are on and `T` is
// small and plainly aligned, else plain new and delete.
template <class T>
struct Storage {
    static constexpr bool pooled = enabled && sizeof(T) <= 256 &&
                                   alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                                   sizeof(T) % alignof(void *) == 0;
    static void *allocate() {
        if constexpr (pooled)
            return FixedPool<sizeof(T)>::allocate();
        else
            return ::operator new(sizeof(T));
    }
    static void release(void *p) noexcept {
        if constexpr (pooled)
            FixedPool<sizeof(T)>::release(p);
        else
            ::operator delete(p);
    }
};

}  // namespace pool

#endif
