// Default answers of the node interface. An operation that a node's class does
// not support reports a relation error naming "Basic::<operation>()" and
// answers its empty value, so a pass never stops on an unexpected node.
// Node memory comes from the size-class pools (ir/pool.h); the static values
// of the nodes that have some sit in a table keyed by node.
#include "ir/ostrel.h"

#include <cstdint>
#include <vector>

#include "ir/globals.h"
#include "ir/pool.h"

namespace {

// The values of every node that has some: each node's values lie side by
// side in one store, and its entry (node, first value, count) sits in a dense
// array found through an open-addressing table of 4-byte positions. A value
// costs its 8 bytes and a share of a 16-byte entry and of a few slots, where
// a map node and a list cell per node cost several times that; a long design
// gives every literal a value.
class ValueTable {
    struct Entry {
        const Value *node;
        std::uint32_t first;
        std::uint32_t count;
    };

public:
    void add(const Value *node, double value) {
        if (4 * (entries_.size() + 1) > 3 * slots_.size())
            grow();
        std::uint32_t &slot = slots_[probe(node)];
        if (!slot) {
            entries_.push_back(Entry{node, static_cast<std::uint32_t>(store_.size()), 0});
            slot = static_cast<std::uint32_t>(entries_.size());
        }
        Entry &entry = entries_[slot - 1];
        if (entry.first + entry.count != store_.size()) {
            // Values are added to one node at a time: a node whose values
            // are not last moves them to the end, leaving a gap.
            const std::size_t from = entry.first;
            entry.first = static_cast<std::uint32_t>(store_.size());
            for (std::size_t i = 0; i < entry.count; ++i)
                store_.push_back(store_[from + i]);
            gaps_ += entry.count;
        }
        store_.push_back(value);
        ++entry.count;
        if (gaps_ > 4096 && 2 * gaps_ > store_.size())
            compact();
    }

    // The node's entry, or null when it has no values.
    const Entry *find(const Value *node) const {
        if (entries_.empty())
            return nullptr;
        const std::uint32_t slot = slots_[probe(node)];
        return slot ? &entries_[slot - 1] : nullptr;
    }

    SLList<double> values(const Value *node) const {
        SLList<double> out;
        if (const Entry *entry = find(node))
            for (std::size_t i = 0; i < entry->count; ++i)
                out.append(store_[entry->first + i]);
        return out;
    }

    int count(const Value *node) const {
        const Entry *entry = find(node);
        return entry ? static_cast<int>(entry->count) : 0;
    }

    bool first(const Value *node, double &value) const {
        const Entry *entry = find(node);
        if (!entry || !entry->count)
            return false;
        value = store_[entry->first];
        return true;
    }

    void erase(const Value *node) {
        if (entries_.empty())
            return;
        std::size_t hole = probe(node);
        if (!slots_[hole])
            return;
        const std::size_t gone = slots_[hole] - 1;
        gaps_ += entries_[gone].count;
        slots_[hole] = 0;
        // Moves back every later slot of the cluster that may not stay
        // behind the hole, so that no probe stops short of it.
        for (std::size_t at = (hole + 1) & mask(); slots_[at]; at = (at + 1) & mask()) {
            const std::size_t want = home(entries_[slots_[at] - 1].node);
            const bool stays = hole < at ? (want > hole && want <= at) : (want > hole || want <= at);
            if (!stays) {
                slots_[hole] = slots_[at];
                slots_[at] = 0;
                hole = at;
            }
        }
        // The last entry takes the place of the erased one.
        if (gone + 1 != entries_.size()) {
            entries_[gone] = entries_.back();
            slots_[probe(entries_[gone].node)] = static_cast<std::uint32_t>(gone + 1);
        }
        entries_.pop_back();
        if (entries_.empty()) {
            store_.clear();
            gaps_ = 0;
        }
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t home(const Value *node) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
        return static_cast<std::size_t>((bits >> 3) * 0x9E3779B97F4A7C15ull >> 20) & mask();
    }
    // The slot of the node, or the empty slot that ends its probe.
    std::size_t probe(const Value *node) const {
        std::size_t i = home(node);
        while (slots_[i] && entries_[slots_[i] - 1].node != node)
            i = (i + 1) & mask();
        return i;
    }
    void grow() {
        std::vector<std::uint32_t>(slots_.empty() ? 64 : 2 * slots_.size(), 0).swap(slots_);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            slots_[probe(entries_[i].node)] = static_cast<std::uint32_t>(i + 1);
    }
    // Drops the gaps left by moved and erased values.
    void compact() {
        std::vector<double> kept;
        kept.reserve(store_.size() - gaps_);
        for (Entry &entry : entries_) {
            const std::size_t from = entry.first;
            entry.first = static_cast<std::uint32_t>(kept.size());
            kept.insert(kept.end(), store_.begin() + from, store_.begin() + from + entry.count);
        }
        store_.swap(kept);
        gaps_ = 0;
    }

    std::vector<std::uint32_t> slots_;  // 1 + position in entries_, 0 when free
    std::vector<Entry> entries_;
    std::vector<double> store_;
    std::size_t gaps_ = 0;
};

// Made by the first value and never destroyed: nodes may outlive every
// static object. A plain pointer, so that asking costs no guard.
ValueTable *table = nullptr;

}  // namespace

void Value::forget() { table->erase(this); }

void Value::add_values(double value) {
    if (!table)
        table = new ValueTable;
    table->add(this, value);
    listed = true;
}

SLList<double> Value::gen_values() const {
    return listed ? table->values(this) : SLList<double>();
}

int Value::countListed() const { return table->count(this); }

bool Value::firstListed(double &value) const { return table->first(this, value); }

namespace {
bool pooled(std::size_t size) { return pool::enabled && size <= pool::SizeClasses::kLargest; }
}  // namespace

void *Basic::operator new(std::size_t size) {
    return pooled(size) ? pool::SizeClasses::allocate(size) : ::operator new(size);
}

void Basic::operator delete(void *p, std::size_t size) noexcept {
    if (pooled(size))
        pool::SizeClasses::release(p, size);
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
