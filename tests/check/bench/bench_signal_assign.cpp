// Benchmark of the driver coverage check: one process assigning N resolved
// array signals, each in two halves. The time must grow about linearly with
// N; the program prints the times for N and 2N and their ratio. Built, not
// run by ctest.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "check/marisco.h"
#include "check_support.h"
#include "ir/strings.h"

namespace {

class SignalAssignBench : public checktest::CheckTest {
protected:
    SLList<Basic *> process(int signals) {
        Basic *resolution = b.function("RES", {s.bit_vector}, s.bit_vector);
        Basic *word = b.subtype("RWORD", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))}, resolution);
        SLList<Basic *> stmts;
        for (int i = 0; i < signals; ++i) {
            Basic *sig = b.signal(intern(("S" + std::to_string(i)).c_str()), word);
            for (auto [l, r] : {std::pair<int, int>{0, 3}, {4, 7}}) {
                Basic *a = stmt(stmt_sig_assign);
                must(a->set_target(b.slice(sig, b.rangeNode(s.natural, b.to(l, r)))), "target");
                stmts.append(a);
            }
        }
        return stmts;
    }
    // Best of three runs, in seconds.
    double seconds(const SLList<Basic *> &stmts) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(checkSignalAssign(stmts), 1);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
        }
        return best;
    }
};

TEST_F(SignalAssignBench, GrowsAboutLinearly) {
    const SLList<Basic *> n = process(1000);
    const SLList<Basic *> twice = process(2000);
    const double a = seconds(n);
    const double c = seconds(twice);
    std::printf("1000 signals: %.6f s, 2000 signals: %.6f s, ratio %.2f (goal <= 2.5)\n", a, c, c / a);
}

}  // namespace
