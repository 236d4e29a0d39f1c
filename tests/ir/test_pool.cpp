// The free-list pools: blocks handed out at once never overlap, a released
// block is handed out again, and lists whose cells come from them keep their
// items across many chunks and through heavy copying and dropping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ir/pool.h"
#include "ir/sllist.h"

namespace {
struct Block40 {
    char bytes[40];
};
}  // namespace

TEST(Pool, LiveBlocksAreDistinctAlignedAndReused) {
    using P = pool::FixedPool<40>;
    // More than one chunk's worth, so the carving crosses chunk ends.
    const std::size_t n = 2 * pool::kChunkBytes / 40 + 7;
    std::vector<char *> blocks;
    for (std::size_t i = 0; i < n; ++i) {
        char *b = static_cast<char *>(P::allocate());
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(void *), 0u);
        std::fill(b, b + 40, char(i));
        blocks.push_back(b);
    }
    std::vector<char *> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_GE(sorted[i] - sorted[i - 1], 40) << "blocks overlap";
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_TRUE(std::all_of(blocks[i], blocks[i] + 40, [&](char c) { return c == char(i); }))
            << "block " << i << " was overwritten";
    for (char *b : blocks)
        P::release(b);
    // Released blocks come back before any fresh memory.
    std::vector<char *> again;
    for (std::size_t i = 0; i < n; ++i)
        again.push_back(static_cast<char *>(P::allocate()));
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, sorted);
    for (char *b : again)
        P::release(b);
}

TEST(Pool, StorageChoosesPoolOnlyForSmallPlainTypes) {
    EXPECT_EQ(pool::Storage<Block40>::pooled, pool::enabled);
    EXPECT_FALSE((pool::Storage<std::array<char, 1024>>::pooled));
    struct alignas(64) Wide {
        char c[64];
    };
    EXPECT_FALSE(pool::Storage<Wide>::pooled);
}

// Lists of small and large items, copied, trimmed and dropped many times over:
// each must still hold exactly its own items.
TEST(Pool, ListsKeepTheirItemsThroughChurn) {
    struct Big {
        std::array<int, 100> v;  // cells too large for a pool
        bool operator==(const Big &o) const { return v == o.v; }
    };
    std::vector<SLList<int>> small;
    std::vector<SLList<std::string>> texts;
    SLList<Big> big;
    for (int round = 0; round < 50; ++round) {
        SLList<int> l;
        for (int i = 0; i < 1000; ++i)
            l.append(round * 1000 + i);
        small.push_back(l);  // a copy
        l.remove_all(round * 1000 + 5);
        for (int i = 0; i < 10; ++i)
            l.remove_front();
        SLList<std::string> t;
        t.append(std::string(40, char('a' + round % 26)));
        t.prepend(std::to_string(round));
        texts.push_back(std::move(t));
        Big b{};
        b.v.fill(round);
        big.append(b);
    }
    for (int round = 0; round < 50; ++round) {
        int expected = round * 1000;
        ASSERT_EQ(small[round].length(), 1000);
        for (int x : small[round])
            ASSERT_EQ(x, expected++);
        EXPECT_EQ(texts[round].front(), std::to_string(round));
        EXPECT_EQ(texts[round].rear(), std::string(40, char('a' + round % 26)));
    }
    int round = 0;
    for (const Big &b : big)
        EXPECT_EQ(b.v[99], round++);
    EXPECT_EQ(round, 50);
}
