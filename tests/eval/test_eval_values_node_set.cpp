// The node set of the cycle guards: a path longer than the small array
// spills into a hash set, and nodes leave in any order, so the membership of
// every node must hold across both parts however the path grows and shrinks.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "eval/node_set.h"

namespace {

// Distinct addresses standing for nodes; the set never reads through them.
const Basic *node(int i) { return reinterpret_cast<const Basic *>(static_cast<std::uintptr_t>(16 * (i + 1))); }

TEST(NodeSet, MembershipAcrossTheSmallArrayAndTheSpill) {
    // +i inserts node i, -i erases it; after each step the set must hold
    // exactly the nodes a std::set model holds.
    const std::vector<std::vector<int>> scripts = {
        {+1, +2, -1, +1, -2, -1},                                  // short path, out of order
        {+1, +2, +3, +4, +5, +6, +7, +8, +9, +10, +11, +12, +13, +14, +15, +16, +17, +18, +19, +20,
         -20, -19, -18, -17, -16, -15, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1},
        // Early nodes leave while later ones sit in the spill; new ones fill
        // the freed places and the spilled ones must still be found.
        {+1, +2, +3, +4, +5, +6, +7, +8, +9, +10, +11, +12, +13, +14, +15, +16, +17, +18, +19,
         -1, -2, -3, +30, +31, +32, +33, -17, -18, +17, -19, -30, -16, +1, -17, -1},
    };
    for (size_t n = 0; n < scripts.size(); ++n) {
        NodeSet set;
        std::set<int> model;
        for (int step : scripts[n]) {
            const int i = step > 0 ? step : -step;
            if (step > 0) {
                EXPECT_TRUE(set.insert(node(i))) << "script " << n << " insert " << i;
                EXPECT_FALSE(set.insert(node(i))) << "script " << n << " second insert " << i;
                model.insert(i);
            } else {
                set.erase(node(i));
                model.erase(i);
            }
            for (int j = 1; j <= 40; ++j)
                ASSERT_EQ(set.contains(node(j)), model.count(j) == 1)
                    << "script " << n << " after step " << step << ", node " << j;
        }
    }
}

}  // namespace
