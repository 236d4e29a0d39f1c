// Regenerated VHDL of stored units. "save DIR" makes a HOX tree in DIR,
// builds the sample units of every kind, saves them and prints their VHDL
// text; "load DIR ORDER" finds the units in their libraries, generates them
// loads them in the order given (indexes into the sample, e.g. 40), each
// loading the units it links to, and prints the text of all seven in sample order.
// The two texts must be equal.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"
#include "vif_units.h"

using namespace vifsample;

namespace {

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
        for (Design *unit : sample.all())
            if (!unit->save(0))
                return 1;
        for (Design *unit : sample.all())
            if (unit->generate() != 1)
                return 1;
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
        for (int i = 0; i < 7; ++i) {
            Design *unit = find(kSampleUnits[i]);
            if (!unit || unit->generate() != 1) {
                std::fprintf(stderr, "unit %d did not generate\n", i);
                return 1;
            }
        }
        std::fflush(stdout);
        return errCtl.count == 0 ? 0 : 1;
    }
    return 2;
}
