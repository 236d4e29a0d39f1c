// Map templates: the string hash's bucket choice, chain order, cancel, and
// the positional table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/intrinsic.h"
#include "ir/maps.h"
#include "ir/sllist_iterator.h"

namespace {
template <class V>
std::vector<V> items(const SLList<V> &l) {
    return std::vector<V>(l.begin(), l.end());
}

// Values of one bucket in chain order.
std::vector<int> chain(const StringMap<int> &m, int bucket) {
    std::vector<int> out;
    for (void *p = m.first(bucket); p; m.next(p))
        out.push_back(m(p));
    return out;
}
}  // namespace

TEST(StringMap, BucketOfKey) {
    struct Row {
        std::string key;
        int bucket;
    };
    const Row rows[] = {
        {"A", 65},
        {"B", 66},
        {"AB", 196},
        {"", 0},
        {"\x80\xff\xff", 3},              // h = -512 - 2 - 1 = -515: remainder -3
        {"\xff", 1},                      // a single negative byte
        {std::string(20, 'Z'), 422},      // h = 90 * (2^20 - 1) = 94371750
        {std::string(40, 'Z'), 90},       // 90 * (2^40 - 1) wraps to -90 in 32 bits
        {std::string(33, '\x80'), 128},   // -128 * (2^33 - 1) wraps to 128
        {"ABC", (4 * 65 + 2 * 66 + 67) % 512},
    };
    StringMap<int> m;
    for (const Row &r : rows)
        EXPECT_EQ(m.hashFnt(r.key), r.bucket) << "key of length " << r.key.size();
}

TEST(StringMap, LongKeysStayInRange) {
    StringMap<int> m;
    for (int n = 1; n < 300; n += 7) {
        const int b = m.hashFnt(std::string(n, static_cast<char>(n * 37)));
        EXPECT_GE(b, 0);
        EXPECT_LT(b, 512);
    }
}

TEST(StringMap, EqualKeysAdjacentNewestFirst) {
    // "A" and "\x01\x3f" both land in bucket 65 (2 * 1 + 63).
    const std::string K = "A", L = "\x01\x3f";
    StringMap<int> m;
    ASSERT_EQ(m.hashFnt(K), m.hashFnt(L));
    m.regist(K, 1);  // x
    m.regist(K, 2);  // y
    m.regist(L, 3);  // z
    EXPECT_EQ(chain(m, 65), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(items(m.lookup(K)), (std::vector<int>{2, 1}));
    m.regist(L, 4);  // w
    EXPECT_EQ(chain(m, 65), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_EQ(items(m.lookup(L)), (std::vector<int>{4, 3}));
    EXPECT_TRUE(m.lookup("a").empty());  // keys compare exactly
}

TEST(StringMap, CancelRemovesOneMatchingPair) {
    StringMap<int> m;
    m.regist("K", 5);
    m.cancel("K", 6);  // no such pair
    EXPECT_EQ(items(m.lookup("K")), (std::vector<int>{5}));
    m.regist("K", 5);
    m.regist("K", 7);
    m.cancel("K", 5);  // only the first of the two
    EXPECT_EQ(items(m.lookup("K")), (std::vector<int>{7, 5}));
    m.cancel("K", 7);
    m.cancel("K", 5);
    EXPECT_TRUE(m.lookup("K").empty());
    EXPECT_EQ(m.first(m.hashFnt("K")), nullptr);
    m.cancel("Q", 1);  // empty bucket
}

TEST(StringMap, RawWalk) {
    StringMap<int> m;
    EXPECT_EQ(m.tupleNum(), 512);
    EXPECT_EQ(m.first(512), nullptr);
    EXPECT_EQ(m.first(0), nullptr);
    m.regist("", 9);
    EXPECT_EQ(chain(m, 0), (std::vector<int>{9}));
}

// A long mixed run of registrations and cancellations over keys that crowd a
// few buckets, held against a plain model of the chains: every bucket's
// order and every lookup must match it after each step.
TEST(StringMap, ChainsMatchAPlainModelOverManyChanges) {
    using Chain = std::vector<std::pair<std::string, int>>;
    std::vector<Chain> model(512);
    auto modelRegist = [&](const std::string &key, int value) {
        Chain &c = model[stringHash(key)];
        auto at = c.begin();
        while (at != c.end() && at->first != key)
            ++at;
        c.insert(at, {key, value});
    };
    auto modelCancel = [&](const std::string &key, int value) {
        Chain &c = model[stringHash(key)];
        for (auto at = c.begin(); at != c.end(); ++at)
            if (at->first == key && at->second == value) {
                c.erase(at);
                return;
            }
    };
    // "K0" .. "K39" and "A0" .. : short keys whose last characters decide
    // the bucket, so many distinct keys share each chain.
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i) {
        keys.push_back("K" + std::to_string(i));
        keys.push_back("A" + std::to_string(i % 7));
    }
    StringMap<int> m;
    unsigned seed = 12345;
    auto random = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 4000; ++step) {
        const std::string &key = keys[random(keys.size())];
        const int value = static_cast<int>(random(5));
        if (random(3) == 0) {
            m.cancel(key, value);
            modelCancel(key, value);
        } else {
            m.regist(key, value);
            modelRegist(key, value);
        }
        const int bucket = stringHash(key);
        std::vector<int> expected;
        for (const auto &entry : model[bucket])
            expected.push_back(entry.second);
        ASSERT_EQ(chain(m, bucket), expected) << "step " << step << " key " << key;
        std::vector<int> found;
        for (const auto &entry : model[bucket])
            if (entry.first == key)
                found.push_back(entry.second);
        ASSERT_EQ(items(m.lookup(key)), found) << "step " << step << " key " << key;
    }
    for (int bucket = 0; bucket < 512; ++bucket) {
        std::vector<int> expected;
        for (const auto &entry : model[bucket])
            expected.push_back(entry.second);
        EXPECT_EQ(chain(m, bucket), expected) << "bucket " << bucket;
    }
}

// A key whose run empties and comes back joins the end of its chain again.
TEST(StringMap, EmptiedKeyReturnsAtTheEnd) {
    const std::string K = "A", L = "\x01\x3f";
    StringMap<int> m;
    m.regist(K, 1);
    m.regist(L, 2);
    m.cancel(K, 1);
    m.regist(K, 3);
    EXPECT_EQ(chain(m, 65), (std::vector<int>{2, 3}));
    m.cancel(L, 2);
    m.cancel(K, 3);
    EXPECT_EQ(m.first(65), nullptr);
    m.regist(L, 4);
    EXPECT_EQ(chain(m, 65), (std::vector<int>{4}));
}

// A map that never registered anything reads as 512 empty chains and
// answers every query; cancelling on it changes nothing, and the first
// registration afterwards still lands in its bucket.
TEST(StringMap, UntouchedMapIsEmptyEverywhere) {
    StringMap<int> m;
    for (int i = 0; i < m.tupleNum(); ++i)
        ASSERT_EQ(m.first(i), nullptr) << i;
    EXPECT_TRUE(items(m.lookup("A")).empty());
    m.cancel("A", 1);
    EXPECT_EQ(m.first(65), nullptr);
    m.regist("A", 7);
    EXPECT_EQ(chain(m, 65), (std::vector<int>{7}));
    EXPECT_EQ(items(m.lookup("A")), (std::vector<int>{7}));
}

// Many maps alive at once, most never used: each keeps its own chains.
TEST(StringMap, ManyMapsKeepTheirOwnChains) {
    std::vector<StringMap<int>> maps(1000);
    maps[3].regist("A", 1);
    maps[999].regist("A", 2);
    EXPECT_EQ(chain(maps[3], 65), (std::vector<int>{1}));
    EXPECT_EQ(chain(maps[999], 65), (std::vector<int>{2}));
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (i != 3 && i != 999) {
            ASSERT_EQ(maps[i].first(65), nullptr) << i;
        }
    }
}

TEST(HashMap, BaseHashComplainsAndUsesBucketOne) {
    HashMap<int, int> m;
    testing::internal::CaptureStderr();
    m.regist(42, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "hash function must be defined.");
    void *p = m.first(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m(p), 1);
}

TEST(LinearMap, PositionsAcrossPages) {
    LinearMap<int, int> m;
    for (int i = 0; i < 512; ++i)
        EXPECT_EQ(m.append(i, i * 10), 1);
    EXPECT_EQ(m.count(), 512);
    EXPECT_EQ(m.data(512), 0);
    m.append(7000, 70000);  // the 513th pair
    EXPECT_EQ(m.key(512), 7000);
    EXPECT_EQ(m.data(512), 70000);
    EXPECT_EQ(m.data(513), 0);
    EXPECT_EQ(m.data(-1), 0);
    EXPECT_EQ(m.key(m.count()), 0);
    EXPECT_EQ(m.data(511), 5110);
}

TEST(LinearMap, LookupFindsFirstAppending) {
    LinearMap<object_type, int> m;
    m.append(obj_signal, 1);
    m.append(obj_entity, 2);
    m.append(obj_signal, 3);
    EXPECT_EQ(m.lookup(obj_signal), 1);
    EXPECT_EQ(m.lookup(obj_type), 0);
    EXPECT_EQ(m.key(1), obj_entity);
    EXPECT_EQ(m.key(9), obj_invalid);
}

TEST(LinearMap, PointerKeysCompareByIdentity) {
    int a = 1, b = 1;
    LinearMap<int *, int> m;
    m.append(&a, 10);
    EXPECT_EQ(m.lookup(&b), 0);
    EXPECT_EQ(m.lookup(&a), 10);
    EXPECT_EQ(m.key(3), nullptr);
}

TEST(LinearMap, CleanEmptiesAndRestarts) {
    LinearMap<int, int> m;
    for (int i = 0; i < 600; ++i)
        m.append(i, i);
    m.clean();
    EXPECT_EQ(m.count(), 0);
    EXPECT_EQ(m.data(0), 0);
    m.append(5, 6);
    EXPECT_EQ(m.key(0), 5);
    EXPECT_EQ(m.data(0), 6);
    EXPECT_EQ(m.count(), 1);
}

// A recycled table is empty at once, and the table that takes its storage
// next holds none of the pairs left in it, whether the recycled table was
// small (its storage is kept) or large (freed).
TEST(LinearMap, RecycledStorageHoldsNoStalePairs) {
    for (int size : {40, 5000}) {
        LinearMap<long, long> old;
        for (int i = 0; i < size; ++i)
            old.append(i + 1, (i + 1) * 10);
        old.recycle();
        EXPECT_EQ(old.count(), 0) << size;
        EXPECT_EQ(old.data(0), 0) << size;

        LinearMap<long, long> next;
        EXPECT_EQ(next.count(), 0) << size;
        EXPECT_EQ(next.lookup(1), 0) << size;
        next.append(-7, -70);
        EXPECT_EQ(next.count(), 1) << size;
        EXPECT_EQ(next.key(0), -7) << size;
        EXPECT_EQ(next.data(1), 0) << size;
        EXPECT_EQ(next.lookup(2), 0) << size;
        for (int i = 1; i < 5000; ++i)
            next.append(i, i);
        EXPECT_EQ(next.key(4096), 4096) << size;
        EXPECT_EQ(next.data(4999), 4999) << size;

        // The recycled table starts again like a new one.
        old.append(3, 4);
        EXPECT_EQ(old.count(), 1) << size;
        EXPECT_EQ(old.key(0), 3) << size;
        next.recycle();
        old.recycle();
    }
}
