// Benchmark of overload resolution (not a test): N functions of one name
// over N types and N calls, then N "=" expressions over the implicit "=" of
// the same N types, then N calls each followed by a new declaration (as
// calls in declarations come, each declaration changing the symbol table);
// each size is timed and doubled. Linear work shows as a ratio near 2
// between one size and the next. Usage: hox-resolve-bench [N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cast_node.h"
#include "eval_standard.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/strings.h"

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

castNode *simple(const std::string &text) { return cnodHeap.allocate(nk_simple, intern(text)); }

struct Times {
    double calls, operators, interleaved;
};

// Answers the seconds taken by the calls, the operators and the calls
// between declarations.
Times run(int n) {
    evaltest::Builder b;
    curDesign = &b.unit();
    const int depth = regionStack.depth();
    push_region(b.top(), 1);
    for (int i = 0; i < n; ++i) {
        const std::string suffix = std::to_string(i);
        Basic *type = b.integerType(intern("t" + suffix), b.to(0, 9));
        for (Basic *op : implicit_subprograms_for_integer_type(type))
            b.top()->add_subprograms(op);
        b.function("over", {type}, type);
        b.constant(intern("c" + suffix), type, nullptr);
    }

    // Each pass makes new parse nodes; the best of three passes is kept, the
    // first pass also paying for the one collection of the homographs.
    int resolved = 0, matched = 0;
    double calls = 1e9, operators = 1e9;
    for (int pass = 0; pass < 3; ++pass) {
        resolved = matched = 0;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            castNode *call = cnodHeap.allocate(nk_parenth, static_cast<const char *>(nullptr));
            call->add_arguments(simple("over"));
            call->add_arguments(simple("c" + std::to_string(i)));
            resolved += call->examine_prefix(0)->symbols().size() == 1;
        }
        calls = std::min(calls, seconds(start));

        start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            const std::string operand = "c" + std::to_string(i);
            castNode *eq =
                cnodHeap.allocate(nk_object, b.unit().create_operator(10, op_eq, attr_invalid));
            eq->add_arguments(simple(operand));
            eq->add_arguments(simple(operand));
            castNode *symbol = simple("\"=\"")->examine_prefix(0);
            for (Basic *f : plausibleCandidates(eq, symbol))
                matched += f->gen_parameters().length() == 2 && matchArguments(eq, f, 0);
        }
        operators = std::min(operators, seconds(start));
        cnodHeap.clear();
    }

    // One pass only: its declarations stay.
    int interleavedResolved = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        castNode *call = cnodHeap.allocate(nk_parenth, static_cast<const char *>(nullptr));
        call->add_arguments(simple("over"));
        call->add_arguments(simple("c" + std::to_string(i)));
        interleavedResolved += call->examine_prefix(0)->symbols().size() == 1;
        b.constant(intern("d" + std::to_string(i)), b.std().integer, nullptr);
    }
    const double interleaved = seconds(start);
    if (interleavedResolved != n)
        std::printf("  (unexpected: %d interleaved calls resolved of %d)\n", interleavedResolved, n);

    if (resolved != n || matched != n)
        std::printf("  (unexpected: %d calls and %d operators resolved of %d)\n", resolved, matched, n);
    while (regionStack.depth() > depth)
        delete regionStack.pop();
    cnodHeap.clear();
    return {calls, operators, interleaved};
}

}  // namespace

int main(int argc, char **argv) {
    const int base = argc > 1 ? std::atoi(argv[1]) : 2000;
    evaltest::standard();
    Times previous{0, 0, 0};
    for (int n : {base, 2 * base}) {
        const Times t = run(n);
        std::printf("%6d overloads, %6d calls: %.3f s; %6d \"=\" expressions: %.3f s; "
                    "%6d calls between declarations: %.3f s",
                    n, n, t.calls, n, t.operators, n, t.interleaved);
        if (previous.calls > 0)
            std::printf("  (x%.2f, x%.2f, x%.2f)", t.calls / previous.calls,
                        t.operators / previous.operators, t.interleaved / previous.interleaved);
        std::printf("\n");
        previous = t;
    }
    return 0;
}
