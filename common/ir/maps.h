// Map templates of the intermediate-form core.
// HashMap: 512 chained buckets (heads kept for the used ones only), equal
// keys adjacent with the newest first, with an index from each key to its run
// of equal keys (open addressing over the elements: no copy of the key).
// StringMap: HashMap over String keys with the suite's string hash.
// LinearMap: append-only table of pairs addressed by position, in blocks.
#ifndef HOX_MAPS_H
#define HOX_MAPS_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "ir/pool.h"
#include "ir/sllist.h"
#include "ir/strings.h"

template <class K, class V>
class HashMap {
protected:
    struct mapElem {
        K key;
        V value;
        mapElem *next;
        mapElem *prev;  // the head's is the tail of its chain

        // A symbol table has one element per declaration of its region.
        static void *operator new(std::size_t) { return pool::Storage<mapElem>::allocate(); }
        static void operator delete(void *p) noexcept { pool::Storage<mapElem>::release(p); }
    };

public:
    static constexpr int kBuckets = 512;

    HashMap() = default;
    virtual ~HashMap() {
        for (auto &bucket : heads_)
            for (mapElem *&head = bucket.second; head;) {
                mapElem *e = head;
                head = e->next;
                delete e;
            }
    }
    HashMap(const HashMap &) = delete;
    HashMap &operator=(const HashMap &) = delete;

    // Bucket index of a key, 0 to 511. Every map in use overrides it.
    virtual int hashFnt(const K &) const {
        std::fputs("hash function must be defined.", stderr);
        return 1;
    }

    // Adds the pair just before the first element with an equal key, or at the
    // end of the chain when the key is new to the bucket. The chains keep the
    // order; an index from each key to the first element of its run answers
    // without walking them, however many keys share a bucket.
    void regist(const K &key, const V &value) {
        mapElem *&head = headOf(hashFnt(key));
        mapElem *e = new mapElem{key, value, nullptr, nullptr};
        mapElem *first = firstOfKey.find(key);
        if (!head) {
            e->prev = e;
            head = e;
        } else if (!first) {
            mapElem *tail = head->prev;
            tail->next = e;
            e->prev = tail;
            head->prev = e;
        } else {
            e->next = first;
            e->prev = first->prev;
            if (first == head)
                head = e;
            else
                first->prev->next = e;
            first->prev = e;
        }
        firstOfKey.set(e);
    }

    // Removes the first element holding exactly this pair, if any.
    void cancel(const K &key, const V &value) {
        mapElem *const first = firstOfKey.find(key);
        if (!first)
            return;
        mapElem *&head = headOf(hashFnt(key));
        for (mapElem *e = first; e && e->key == key; e = e->next) {
            if (!(e->value == value))
                continue;
            if (e == first) {
                if (e->next && e->next->key == key)
                    firstOfKey.set(e->next);
                else
                    firstOfKey.erase(key);
            }
            unlink(head, e);
            delete e;
            return;
        }
    }

    // Raw walk over the buckets: first(i) opens bucket i (null when empty or
    // past the last bucket), next moves along the chain, operator() reads a value.
    int tupleNum() const { return kBuckets; }
    void *first(int i) const {
        const auto it = findHead(i);
        return it == heads_.end() || it->first != i ? nullptr : it->second;
    }
    void next(void *&pos) const {
        if (pos)
            pos = static_cast<mapElem *>(pos)->next;
    }
    V &operator()(void *pos) const { return static_cast<mapElem *>(pos)->value; }

protected:
    // Chains are linked both ways; the head's prev is the chain's tail, the
    // tail's next is null.
    static void unlink(mapElem *&head, mapElem *e) {
        if (e == head) {
            head = e->next;
            if (head)
                head->prev = e->prev;
            return;
        }
        e->prev->next = e->next;
        if (e->next)
            e->next->prev = e->prev;
        else
            head->prev = e->prev;
    }

    // The first element of the run of a key, null when the key is absent.
    const mapElem *runOf(const K &key) const { return firstOfKey.find(key); }

    // The heads of the buckets ever used, sorted by bucket; a bucket absent
    // here is an empty chain. Most regions hold a few names, so this stays
    // far smaller than 512 heads.
    using Head = std::pair<int, mapElem *>;
    typename std::vector<Head>::const_iterator findHead(int bucket) const {
        return std::lower_bound(heads_.begin(), heads_.end(), bucket,
                                [](const Head &h, int b) { return h.first < b; });
    }
    // The head of a bucket, added (empty) when the bucket was never used.
    // A table that starts takes room for a few heads at once: most regions
    // declare a handful of names, and growing one head at a time would
    // move them at every doubling.
    mapElem *&headOf(int bucket) {
        if (heads_.empty())
            heads_.reserve(kFirstHeads);
        auto it = heads_.begin() + (findHead(bucket) - heads_.cbegin());
        if (it == heads_.end() || it->first != bucket)
            it = heads_.insert(it, Head{bucket, nullptr});
        return it->second;
    }
    std::vector<Head> heads_;
    static constexpr std::size_t kFirstHeads = 16;

    // The first element of each key's run, found by the key it holds: linear
    // probing over a power-of-two table at most half full, which costs a few
    // bytes per key where a node-based map would copy each key. Most names
    // searched in a region are not declared there, and the probe for an
    // absent key walks to the end of its run: runs are kept short.
    class RunIndex {
    public:
        mapElem *find(const K &key) const {
            if (slots_.empty())
                return nullptr;
            for (std::size_t i = home(key);; i = (i + 1) & mask())
                if (!slots_[i] || slots_[i]->key == key)
                    return slots_[i];
        }
        // Makes `e` the first element of its key's run.
        void set(mapElem *e) {
            if (2 * (used_ + 1) > slots_.size())
                grow();
            mapElem *&slot = slots_[probe(e->key)];
            if (!slot)
                ++used_;
            slot = e;
        }
        void erase(const K &key) {
            if (slots_.empty())
                return;
            std::size_t hole = probe(key);
            if (!slots_[hole])
                return;
            slots_[hole] = nullptr;
            --used_;
            // Moves back every later element of the cluster that may not
            // stay behind the hole, so that no probe stops short of it.
            for (std::size_t at = (hole + 1) & mask(); slots_[at]; at = (at + 1) & mask()) {
                const std::size_t want = home(slots_[at]->key);
                const bool stays = hole < at ? (want > hole && want <= at) : (want > hole || want <= at);
                if (!stays) {
                    slots_[hole] = slots_[at];
                    slots_[at] = nullptr;
                    hole = at;
                }
            }
        }

    private:
        std::size_t mask() const { return slots_.size() - 1; }
        std::size_t home(const K &key) const { return std::hash<K>{}(key) & mask(); }
        // The slot of the key, or the empty slot that ends its probe.
        std::size_t probe(const K &key) const {
            std::size_t i = home(key);
            while (slots_[i] && !(slots_[i]->key == key))
                i = (i + 1) & mask();
            return i;
        }
        void grow() {
            std::vector<mapElem *> old(slots_.empty() ? kFirstSlots : 2 * slots_.size(), nullptr);
            old.swap(slots_);
            for (mapElem *e : old)
                if (e)
                    slots_[probe(e->key)] = e;
        }

        // Room for the keys of most regions, so that their index is made once.
        static constexpr std::size_t kFirstSlots = 32;
        std::vector<mapElem *> slots_;
        std::size_t used_ = 0;
    };
    RunIndex firstOfKey;
};

// The suite's string hash: h = 2h + c over the characters taken as signed
// bytes, in 32-bit two's-complement arithmetic; the bucket is |h rem 512|
// with the remainder taking the sign of h.
inline int stringHash(const String &key) {
    std::uint32_t h = 0;
    for (char c : key)
        h = 2u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    const std::int32_t sh = static_cast<std::int32_t>(h);
    const std::int32_t r = sh % HashMap<String, int>::kBuckets;
    return r < 0 ? -r : r;
}

template <class V>
class StringMap : public HashMap<String, V> {
    using Base = HashMap<String, V>;

public:
    int hashFnt(const String &key) const override { return stringHash(key); }

    // All values registered under exactly this key, newest first.
    SLList<V> lookup(const String &key) const {
        SLList<V> found;
        for (auto *e = Base::runOf(key); e && e->key == key; e = e->next)
            found.append(e->value);
        return found;
    }
};

// Append-only table of key/value pairs; position i is the i-th pair appended.
// A unit's table holds one pair per node, hundreds of thousands in a long
// design: past the first block the pairs go into blocks of fixed size, so a
// large table never holds more than one block of spare room and never copies
// what it holds to grow. A small table is a pair of vectors, as before.
template <class K, class V>
class LinearMap {
public:
    int append(const K &key, const V &value) {
        if (blocks_.empty() || blocks_.back().keys.size() == kBlock) {
            // A table that starts takes the storage a recycled one left.
            if (blocks_.empty() && !spares().empty()) {
                blocks_.push_back(std::move(spares().back()));
                spares().pop_back();
            } else {
                blocks_.emplace_back();
                // A unit holds tens of nodes and links: the first block starts
                // with room for some, the later ones are whole.
                const std::size_t room = blocks_.size() > 1 ? kBlock : kFirstRoom;
                blocks_.back().keys.reserve(room);
                blocks_.back().values.reserve(room);
            }
        }
        blocks_.back().keys.push_back(key);
        blocks_.back().values.push_back(value);
        ++count_;
        return 1;
    }
    int count() const { return static_cast<int>(count_); }
    // Positions are tested unsigned: a negative one is past every count.
    V data(int i) const {
        const std::size_t at = static_cast<std::size_t>(i);
        return at < count_ ? blocks_[at / kBlock].values[at % kBlock] : V{};
    }
    K key(int i) const {
        const std::size_t at = static_cast<std::size_t>(i);
        return at < count_ ? blocks_[at / kBlock].keys[at % kBlock] : K{};
    }
    // The value of the first pair whose key equals `key`; zero when none.
    V lookup(const K &key) const {
        for (const Block &block : blocks_)
            for (std::size_t i = 0; i < block.keys.size(); ++i)
                if (block.keys[i] == key)
                    return block.values[i];
        return V{};
    }
    // Empties the table. The first block keeps its room (at most one
    // block), so a table emptied and filled again, as a unit's link table
    // at each save, does not grow its storage anew.
    void clean() {
        if (blocks_.size() > 1)
            blocks_.erase(blocks_.begin() + 1, blocks_.end());
        if (!blocks_.empty()) {
            blocks_.front().keys.clear();
            blocks_.front().values.clear();
        }
        count_ = 0;
    }
    // Empties the table and frees its storage, as a fresh table, except the
    // first block of a small table: the next table of its kind to start
    // takes that, emptied, so that the tables of units unloaded one after
    // another do not each grow from nothing. At most kSpares are kept.
    void recycle() {
        if (!blocks_.empty() && blocks_.front().keys.capacity() <= kSpareRoom &&
            blocks_.front().values.capacity() <= kSpareRoom && spares().size() < kSpares) {
            spares().push_back(std::move(blocks_.front()));
            spares().back().keys.clear();
            spares().back().values.clear();
        }
        std::vector<Block>().swap(blocks_);
        count_ = 0;
    }

private:
    static constexpr std::size_t kBlock = 4096;
    static constexpr std::size_t kFirstRoom = 32;
    static constexpr std::size_t kSpares = 4;
    static constexpr std::size_t kSpareRoom = 256;
    struct Block {
        std::vector<K> keys;
        std::vector<V> values;
    };
    // First blocks left by recycled tables; never destroyed, as tables may
    // be recycled while static objects are destroyed.
    static std::vector<Block> &spares() {
        static auto *blocks = new std::vector<Block>;
        return *blocks;
    }

    std::vector<Block> blocks_;
    std::size_t count_ = 0;
};

#endif
