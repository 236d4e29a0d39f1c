// tessaly-names-bench: times the name-set operations of the dependency
// records (filling two sets, add_set, del_set and union_set) on 100,000 and
// 200,000 names, which should take about twice as long for twice the names,
// and shows the fullest bucket of a set of names that are permutations of
// each other (CELL_1234567, CELL_1234576, ...), which should stay small.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "names.h"

namespace {

double secondsFor(int n) {
    auto start = std::chrono::steady_clock::now();
    NameSet first, second;
    for (int i = 0; i < n; ++i) {
        first.add("CELL_" + std::to_string(i));
        second.add("cell_" + std::to_string(i + n / 2));
    }
    NameSet added, dropped, both;
    add_set(added, first, second);
    del_set(dropped, first, second);
    union_set(both, first, second);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (added.count() != n || dropped.count() != n || both.count() != 0)
        std::printf("unexpected set sizes\n");
    return elapsed.count();
}

}  // namespace

int main() {
    const double small = secondsFor(100000);
    const double large = secondsFor(200000);
    std::printf("100000 names: %.3f s\n200000 names: %.3f s (ratio %.2f)\n", small, large,
                large / small);

    std::string digits = "12345678";
    NameSet permutations;
    do {
        permutations.add("CELL_" + digits);
    } while (std::next_permutation(digits.begin(), digits.end()));
    std::printf("%d permutations of one name: fullest bucket holds %zu\n", permutations.count(),
                permutations.max_bucket_size());
    return 0;
}
