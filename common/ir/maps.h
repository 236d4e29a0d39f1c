// Map templates of the intermediate-form core.
// HashMap: 512 chained buckets (heads kept for the used ones only), equal
// keys adjacent with the newest first, with an index from each key to its run
// of equal keys.
// StringMap: HashMap over String keys with the suite's string hash.
// LinearMap: append-only table of pairs addressed by position.
#ifndef HOX_MAPS_H
#define HOX_MAPS_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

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
        mapElem *&first = firstOfKey[key];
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
        first = e;
    }

    // Removes the first element holding exactly this pair, if any.
    void cancel(const K &key, const V &value) {
        const auto run = firstOfKey.find(key);
        if (run == firstOfKey.end())
            return;
        mapElem *&head = headOf(hashFnt(key));
        for (mapElem *e = run->second; e && e->key == key; e = e->next) {
            if (!(e->value == value))
                continue;
            if (e == run->second) {
                if (e->next && e->next->key == key)
                    run->second = e->next;
                else
                    firstOfKey.erase(run);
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
    const mapElem *runOf(const K &key) const {
        const auto run = firstOfKey.find(key);
        return run == firstOfKey.end() ? nullptr : run->second;
    }

    // The heads of the buckets ever used, sorted by bucket; a bucket absent
    // here is an empty chain. Most regions hold a few names, so this stays
    // far smaller than 512 heads.
    using Head = std::pair<int, mapElem *>;
    typename std::vector<Head>::const_iterator findHead(int bucket) const {
        return std::lower_bound(heads_.begin(), heads_.end(), bucket,
                                [](const Head &h, int b) { return h.first < b; });
    }
    // The head of a bucket, added (empty) when the bucket was never used.
    mapElem *&headOf(int bucket) {
        auto it = heads_.begin() + (findHead(bucket) - heads_.cbegin());
        if (it == heads_.end() || it->first != bucket)
            it = heads_.insert(it, Head{bucket, nullptr});
        return it->second;
    }
    std::vector<Head> heads_;
    std::unordered_map<K, mapElem *> firstOfKey;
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
template <class K, class V>
class LinearMap {
public:
    int append(const K &key, const V &value) {
        keys_.push_back(key);
        values_.push_back(value);
        return 1;
    }
    int count() const { return static_cast<int>(keys_.size()); }
    V data(int i) const { return inRange(i) ? values_[i] : V{}; }
    K key(int i) const { return inRange(i) ? keys_[i] : K{}; }
    // The value of the first pair whose key equals `key`; zero when none.
    V lookup(const K &key) const {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key)
                return values_[i];
        return V{};
    }
    void clean() {
        keys_.clear();
        values_.clear();
    }

private:
    bool inRange(int i) const { return i >= 0 && i < count(); }

    std::vector<K> keys_;
    std::vector<V> values_;
};

#endif
