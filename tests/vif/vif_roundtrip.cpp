// Second-process round trip of the sample design. "save DIR" makes a HOX tree
// in DIR, builds the sample, saves every unit and prints the dump of the
// units in memory; "load DIR ORDER" loads the units from their libraries in
// the given order (indexes into the sample, e.g. 4,0,2) and prints the dump
// of what was loaded. The two dumps must be equal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"
#include "vif_units.h"

using namespace vifsample;

namespace {

// The dump, then what name lookup answers in some regions of the units.
std::string dumpOf(const Design *const (&units)[7]) {
    Dumper dumper;
    for (int i = 0; i < 7; ++i)
        dumper.addUnit(labelOf(kSampleUnits[i]), units[i]);
    std::string text = dumper.dump();
    const std::pair<int, const char *> queries[] = {
        {3, "count"}, {3, "CLK"}, {3, "leaf"}, {3, "tick"}, {3, "int"}, {2, "q"},
        {2, "width"}, {1, "resolve"}, {1, "bit"}, {0, "int"}, {4, "counter"}, {5, "pongt"}};
    for (const auto &[unit, name] : queries) {
        text += "search " + labelOf(kSampleUnits[unit]) + " " + name + ":";
        Basic *top = units[unit] ? units[unit]->get_top() : nullptr;
        if (top)
            text += dumper.lookup(top, name);
        text += "\n";
    }
    return text;
}

Design *find(const UnitName &name) {
    Lib *lib = gLib().open(name.library);
    return lib ? lib->search(name.primary, name.secondary) : nullptr;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    if (mode == "save") {
        makeHoxTree(argv[2]);
        const Sample sample = buildSample();
        const Design *units[7];
        int i = 0;
        for (Design *unit : sample.all()) {
            if (!unit->save(0))
                return 1;
            units[i++] = unit;
        }
        std::fputs(dumpOf(units).c_str(), stdout);
        return 0;
    }
    if (mode == "load" && argc == 4) {
        setenv("HOX", argv[2], 1);
        for (const char *p = argv[3]; *p; ++p) {
            if (*p < '0' || *p > '6')
                continue;
            Design *unit = find(kSampleUnits[*p - '0']);
            if (!unit || !unit->load(0)) {
                std::fprintf(stderr, "unit %c did not load\n", *p);
                return 1;
            }
        }
        const Design *units[7];
        for (int i = 0; i < 7; ++i) {
            Design *unit = find(kSampleUnits[i]);
            units[i] = unit ? unit->load(0) : nullptr;
        }
        std::fputs(dumpOf(units).c_str(), stdout);
        return errCtl.count == 0 ? 0 : 1;
    }
    return 2;
}
