// Benchmark of expression analysis (not a test): a package whose constants
// hold an N-term concatenation a & a & ... & a and an N-element positional
// aggregate, analysed from source for N, 2N and 4N. Linear work shows as a
// ratio near 2 from one size to the next. Usage: hox-expression-bench [N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "units_support.h"

namespace {

std::string text(int n) {
    std::string chain = "a";
    std::string elements = "'0'";
    for (int i = 1; i < n; ++i) {
        chain += " & a";
        elements += i % 2 ? ", '1'" : ", '0'";
    }
    return "package bench is\n  constant a : bit_vector(0 to 0) := \"1\";\n"
           "  constant chain : bit_vector := " + chain + ";\n"
           "  constant agg : bit_vector(0 to " + std::to_string(n - 1) + ") := (" + elements +
           ");\nend bench;\n";
}

}  // namespace

int main(int argc, char **argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (n < 1)
        return 2;
    units::world();
    double previous = 0;
    for (int size = n; size <= 4 * n; size *= 2) {
        const std::string source = text(size);
        const auto start = std::chrono::steady_clock::now();
        const units::Analysis a = units::analyze("bench.vhd", source, 1);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("N=%d errors=%d %.3f s", size, a.errors, took);
        if (previous > 0)
            std::printf(" ratio %.2f", took / previous);
        std::printf("\n");
        if (a.errors)
            std::printf("%s", a.reports.c_str());
        previous = took;
    }
    return 0;
}
