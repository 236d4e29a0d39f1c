// Free-list pools for the many small objects of one size that the front end
// makes and drops (list cells, nodes): a freed block goes on the free list of
// its size and is handed out again before fresh memory is carved from a chunk.
// Chunks stay with the pool until the process ends. Not thread-safe: the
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

// Node size classes (Basic::operator new) are this many bytes apart, which is
// also the alignment a pooled node gets: nodes hold nothing aligned wider than
// a pointer or a double.
constexpr std::size_t kNodeStep = 8;

// Blocks of `Size` bytes, `Size` a multiple of their alignment, which is at
// most the alignment plain new guarantees.
template <std::size_t Size>
class FixedPool {
    struct Link {
        Link *next;
    };
    static_assert(Size >= sizeof(Link) && Size % alignof(Link) == 0, "block too small");
    static_assert(Size <= kChunkBytes, "block larger than a chunk");

public:
    static void *allocate() {
        if (Link *l = free_) {
            free_ = l->next;
            return l;
        }
        if (fresh_ == end_) {
            fresh_ = static_cast<char *>(::operator new(kChunkBytes / Size * Size));
            end_ = fresh_ + kChunkBytes / Size * Size;
        }
        void *p = fresh_;
        fresh_ += Size;
        return p;
    }
    static void release(void *p) noexcept {
        Link *l = static_cast<Link *>(p);
        l->next = free_;
        free_ = l;
    }

private:
    static inline Link *free_ = nullptr;
    static inline char *fresh_ = nullptr;
    static inline char *end_ = nullptr;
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
