// Benchmark of the Verilog writer (built, not run by ctest): writes designs of
// 2,000, 4,000 and 8,000 entity/architecture pairs and prints the time per
// unit, which stays flat when the writer's time is linear in the design size.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ir/strings.h"
#include "verilog/verilog.h"
#include "verilog_support.h"

namespace {

// One pair: four ports, two wires, two assignments and an instance of the
// previous pair's component.
std::vector<Design *> buildPairs(int count) {
    std::vector<Design *> units;
    for (int i = 0; i < count; ++i) {
        vtest::Netlist n(intern("CELL_" + std::to_string(i)));
        Basic *a = n.port("A", mode_in);
        Basic *b = n.port("B", mode_in, 7, 0);
        Basic *y = n.port("Y", mode_out);
        n.port("Z", mode_out, 7, 0);
        n.architecture("RTL");
        Basic *t = n.signal("T");
        n.signal("W", 7, 0);
        n.assign(t, {{a, n.indexed(b, {n.lit("0")})}, {n.std().bit0, nullptr}});
        n.assign(y, {{t, nullptr}});
        Basic *comp = n.component("LEAF", {{"P", mode_in}, {"Q", mode_out}});
        n.instance("U1", comp, {n.arrow(comp->gen_ports().front(), a), n.arrow(comp->gen_ports().rear(), y)});
        units.push_back(n.entityUnit());
        units.push_back(n.archUnit());
    }
    return units;
}

double secondsToWrite(const std::vector<Design *> &units) {
    FILE *sink = std::fopen("/dev/null", "w");
    verilog::_vp.retarget(sink);
    const auto start = std::chrono::steady_clock::now();
    for (Design *unit : units)
        tarbo_design_unit(unit);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    verilog::_vp.retarget(stdout);
    std::fclose(sink);
    return elapsed.count();
}

}  // namespace

int main() {
    evaltest::standard();
    for (int pairs : {2000, 4000, 8000}) {
        const std::vector<Design *> units = buildPairs(pairs);
        const double seconds = secondsToWrite(units);
        std::printf("%d pairs: %.3f s, %.2f us per unit\n", pairs, seconds,
                    seconds * 1e6 / static_cast<double>(units.size()));
    }
    return 0;
}
