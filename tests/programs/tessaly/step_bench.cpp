// tessaly-step-bench: times the end-of-run step up to the re-analysis for a
// package with N dependants, one a file, each with a .ref record of 20 names
// (half of them naming the one changed declaration), for N = 2,000 and
// 4,000; and the comparison of a package of N declarations with a copy in
// which one declaration changed, for N = 20,000 and 40,000. Both should
// take about twice as long for twice the size. The driver does nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "compare.h"
#include "dependents.h"
#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "parse_state.h"
#include "smart.h"
#include "tessaly.h"

int do_parsing(char **, int) { return 1; }

namespace {

const char *T(const std::string &text) { return intern(text); }

std::string tree;

// A fresh work library in the benchmark's HOX tree; answers its directory.
std::string newLibrary(const std::string &name) {
    const std::string dir = tree + "/" + name;
    mkdir(dir.c_str(), 0755);
    const std::string conf = tree + "/" + name + ".conf";
    std::ofstream(conf) << "LIBRARY " << name << " " << dir << "\n";
    gLib().setLib(conf.c_str());
    return dir;
}

// Package P: an enumeration type and N constants of it; with `changed`,
// the constant C0 is of a second type.
Design *package(int n, bool changed) {
    Design *d = new Design;
    Basic *p = d->create_package(1, T("P"));
    Basic *t1 = d->create_type(2, type_enum, T("T1"));
    t1->add_elements(d->create_type(2, type_element, T("A")));
    Basic *t2 = d->create_type(3, type_enum, T("T2"));
    t2->add_elements(d->create_type(3, type_element, T("B")));
    p->add_types(t1);
    p->add_types(t2);
    for (int i = 0; i < n; ++i) {
        Basic *c = d->create_constant(4 + i, T("C" + std::to_string(i)), mode_null);
        c->set_type(changed && i == 0 ? t2 : t1);
        p->add_constants(c);
    }
    d->set_spath(T("p.vhd"));
    return d;
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double stepWithDependants(int n) {
    const std::string name = "BENCH" + std::to_string(n);
    const std::string dir = newLibrary(name);
    workLibName = T(name);
    Lib *lib = gLib().open(workLibName);
    workLibPath = dir + "/";
    Design *stored = package(10, false);
    Design *current = package(10, true);
    lib->add_designs(current);
    std::ofstream dep(dir + "/P.dep");
    dep << n << "\n";
    for (int i = 0; i < n; ++i) {
        const std::string unit = "D" + std::to_string(i);
        dep << unit << "\n";
        Design *d = new Design;
        d->create_package(1, T(unit));
        d->set_spath(T("d" + std::to_string(i) + ".vhd"));
        lib->add_designs(d);
        std::ofstream ref(dir + "/" + unit + ".ref");
        ref << 20 << "\n" << (i % 2 ? "C0" : "C1") << "\n";
        for (int k = 0; k < 19; ++k)
            ref << "X" << k << "\n";
        std::ofstream(dir + "/" + unit + ".use") << "1\nP\n";
    }
    dep.close();
    analyzeFiles.clear();
    const auto start = std::chrono::steady_clock::now();
    inc_analysis(stored, current);
    const std::vector<String> order = dependency_order(analyzeFiles, lib);
    const double took = seconds(start);
    if (static_cast<int>(order.size()) != n / 2)
        std::printf("unexpected queue of %zu files\n", order.size());
    return took;
}

double comparison(int n) {
    Design *stored = package(n, false);
    Design *current = package(n, true);
    const auto start = std::chrono::steady_clock::now();
    NameSet added, deleted, changed;
    make_change_set(added, deleted, changed, stored->get_top(), current->get_top());
    const double took = seconds(start);
    if (changed.count() != 1 || !added.empty() || !deleted.empty())
        std::printf("unexpected change sets\n");
    return took;
}

}  // namespace

int main() {
    char tmpl[] = "/tmp/hox_step_bench_XXXXXX";
    tree = mkdtemp(tmpl);
    mkdir((tree + "/etc").c_str(), 0755);
    std::ofstream(tree + "/etc/.HOXRC") << "# benchmark\n";
    setenv("HOX", tree.c_str(), 1);

    const double small = stepWithDependants(2000), large = stepWithDependants(4000);
    std::printf("step up to the re-analysis, 2000 dependants: %.3f s, 4000: %.3f s (ratio %.2f)\n", small,
                large, large / small);
    const double few = comparison(20000), many = comparison(40000);
    std::printf("comparison, 20000 declarations: %.3f s, 40000: %.3f s (ratio %.2f)\n", few, many,
                many / few);
    std::string clean = "rm -rf " + tree;
    return std::system(clean.c_str()) == 0 ? 0 : 1;
}
