// Default answers of the node interface. An operation that a node's class does
// not support reports a relation error naming "Basic::<operation>()" and
// answers its empty value, so a pass never stops on an unexpected node.
// Node memory: a free list per size class of 8 bytes, fed from shared chunks;
// the static values of the nodes that have some, in a table keyed by node.
#include "ir/ostrel.h"

#include <unordered_map>

#include "ir/globals.h"
#include "ir/pool.h"

namespace {

// Never destroyed: nodes may outlive every static object.
std::unordered_map<const Value *, SLList<double>> &valueTable() {
    static auto *table = new std::unordered_map<const Value *, SLList<double>>;
    return *table;
}

}  // namespace

Value::~Value() {
    auto &table = valueTable();
    if (!table.empty())
        table.erase(this);
}

void Value::add_values(double value) { valueTable()[this].append(value); }

SLList<double> Value::gen_values() const {
    const auto &table = valueTable();
    if (table.empty())
        return {};
    const auto found = table.find(this);
    return found == table.end() ? SLList<double>() : found->second;
}

namespace {

class NodePool {
public:
    static constexpr std::size_t kStep = pool::kNodeStep;
    static constexpr std::size_t kLargest = 2048;  // larger nodes use plain new

    static bool pooled(std::size_t size) { return pool::enabled && size <= kLargest; }

    void *allocate(std::size_t size) {
        const std::size_t bytes = roundUp(size);
        Link *&head = free_[bytes / kStep];
        if (Link *l = head) {
            head = l->next;
            return l;
        }
        if (std::size_t(end_ - fresh_) < bytes) {
            // The rest of the old chunk serves the size class it fits.
            if (fresh_ != end_)
                release(fresh_, std::size_t(end_ - fresh_));
            fresh_ = static_cast<char *>(::operator new(pool::kChunkBytes));
            end_ = fresh_ + pool::kChunkBytes;
        }
        void *p = fresh_;
        fresh_ += bytes;
        return p;
    }
    void release(void *p, std::size_t size) noexcept {
        Link *l = static_cast<Link *>(p);
        Link *&head = free_[roundUp(size) / kStep];
        l->next = head;
        head = l;
    }

private:
    struct Link {
        Link *next;
    };
    static std::size_t roundUp(std::size_t size) { return (size + kStep - 1) / kStep * kStep; }

    Link *free_[kLargest / kStep + 1] = {};
    char *fresh_ = nullptr;
    char *end_ = nullptr;
};

// Zero-initialised before any constructor runs, so nodes made during static
// initialisation find it ready; never destroyed.
NodePool nodePool;

}  // namespace

void *Basic::operator new(std::size_t size) {
    return NodePool::pooled(size) ? nodePool.allocate(size) : ::operator new(size);
}

void Basic::operator delete(void *p, std::size_t size) noexcept {
    if (NodePool::pooled(size))
        nodePool.release(p, size);
    else
        ::operator delete(p);
}

#define BASIC_OP(result, name, params, qualifier)                                  \
    result Basic::name params qualifier {                                          \
        errCtl.error(st_relation, "Basic::" #name "()", "Nonexisting member function"); \
        return {};                                                                 \
    }
#define BASIC_DO(name, params)                                                     \
    void Basic::name params {                                                      \
        errCtl.error(st_relation, "Basic::" #name "()", "Nonexisting member function"); \
    }
#define BASIC_ASK(name)
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
