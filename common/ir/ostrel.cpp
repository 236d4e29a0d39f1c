// Default answers of the node interface. An operation that a node's class does
// not support reports a relation error naming "Basic::<operation>()" and
// answers its empty value, so a pass never stops on an unexpected node.
// Node memory comes from the size-class pools (ir/pool.h); the static values
// of the nodes that have some sit in a table whose entry each such node
// knows.
#include "ir/ostrel.h"

#include <cstdint>
#include <vector>

#include "ir/globals.h"
#include "ir/pool.h"

namespace {

// The values of every node that has some: each node's values lie side by
// side in one store, and its entry (node, first value, count) sits in a dense
// array whose position the node keeps, so no question searches. A value
// costs its 8 bytes and a share of a 16-byte entry, where a map node and a
// list cell per node cost several times that; a long design gives every
// literal a value.
class ValueTable {
    struct Entry {
        Value *node;
        std::uint32_t first;
        std::uint32_t count;
    };

public:
    // Appends a value to the entry at `position` (1-based; 0 makes a new
    // entry for the node) and answers the entry's position.
    std::uint32_t add(std::uint32_t position, Value *node, double value) {
        if (!position) {
            entries_.push_back(Entry{node, static_cast<std::uint32_t>(store_.size()), 0});
            position = static_cast<std::uint32_t>(entries_.size());
        }
        Entry &entry = entries_[position - 1];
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
        return position;
    }

    SLList<double> values(std::uint32_t position) const {
        SLList<double> out;
        const Entry &entry = entries_[position - 1];
        for (std::size_t i = 0; i < entry.count; ++i)
            out.append(store_[entry.first + i]);
        return out;
    }

    int count(std::uint32_t position) const {
        return static_cast<int>(entries_[position - 1].count);
    }

    double first(std::uint32_t position) const { return store_[entries_[position - 1].first]; }

    // Drops the entry at `position`; the last entry takes its place, and its
    // node, answered, must take the position. Null when no entry moved.
    Value *erase(std::uint32_t position) {
        const std::size_t gone = position - 1;
        gaps_ += entries_[gone].count;
        Value *moved = nullptr;
        if (gone + 1 != entries_.size()) {
            entries_[gone] = entries_.back();
            moved = entries_[gone].node;
        }
        entries_.pop_back();
        if (entries_.empty()) {
            store_.clear();
            gaps_ = 0;
        }
        return moved;
    }

private:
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

    std::vector<Entry> entries_;
    std::vector<double> store_;
    std::size_t gaps_ = 0;
};

// Made by the first value and never destroyed: nodes may outlive every
// static object. A plain pointer, so that asking costs no guard.
ValueTable *table = nullptr;

}  // namespace

void Value::forget() {
    if (Value *moved = table->erase(entry))
        moved->entry = entry;
}

void Value::add_values(double value) {
    if (!table)
        table = new ValueTable;
    entry = table->add(entry, this, value);
}

SLList<double> Value::gen_values() const {
    return entry ? table->values(entry) : SLList<double>();
}

int Value::countListed() const { return table->count(entry); }

bool Value::firstListed(double &value) const {
    value = table->first(entry);
    return true;
}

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
