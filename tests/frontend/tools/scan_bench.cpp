// vhdl-scan-bench [MiB...]: times the scanner over single long tokens (a
// comment, a string literal and an identifier of 1, 8 and 64 MiB by default)
// and prints the time per MiB, which stays about constant when the cost of a
// token is linear in its length.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ir/globals.h"
#include "lexVHDL.h"
#include "parseVHDL.hpp"

namespace {

struct Kind {
    const char *name;
    std::string (*make)(std::size_t bytes);
};

std::string makeComment(std::size_t n) { return "-- " + std::string(n, 'c') + "\n;"; }
std::string makeString(std::size_t n) { return "; \"" + std::string(n, 's') + "\";"; }
std::string makeIdentifier(std::size_t n) { return "w" + std::string(n, 'x') + ";"; }

// Seconds to scan `text` to its end; -1 when it does not give the tokens expected.
double timeScan(const std::string &text) {
    FILE *in = std::tmpfile();
    if (!in || std::fwrite(text.data(), 1, text.size(), in) != text.size())
        return -1;
    std::rewind(in);
    errCtl.label = "bench.vhd";
    errCtl.line = 1;
    errCtl.count = 0;
    yyrestart(in);
    auto start = std::chrono::steady_clock::now();
    int tokens = 0;
    for (int t; (t = yylex()) != 0; ++tokens) {
        delete[] yylval.text;
        yylval.text = nullptr;
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::fclose(in);
    return tokens >= 1 && tokens <= 3 && errCtl.count == 0 ? elapsed.count() : -1;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        long mib = std::strtol(argv[i], nullptr, 10);
        if (mib <= 0 || mib > 1024) {
            std::fprintf(stderr, "usage: vhdl-scan-bench [MiB...]\n");
            return 2;
        }
        sizes.push_back(static_cast<std::size_t>(mib));
    }
    if (sizes.empty())
        sizes = {1, 8, 64};

    const Kind kinds[] = {{"comment", makeComment}, {"string", makeString}, {"identifier", makeIdentifier}};
    int status = 0;
    std::printf("%-11s %8s %10s %12s\n", "token", "MiB", "seconds", "ms per MiB");
    for (const Kind &kind : kinds) {
        for (std::size_t mib : sizes) {
            double seconds = timeScan(kind.make(mib << 20));
            if (seconds < 0) {
                std::printf("%-11s %8zu     failed\n", kind.name, mib);
                status = 1;
                continue;
            }
            std::printf("%-11s %8zu %10.3f %12.2f\n", kind.name, mib, seconds,
                        1000 * seconds / static_cast<double>(mib));
        }
    }
    return status;
}
