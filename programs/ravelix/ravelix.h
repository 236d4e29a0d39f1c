// Process-wide state of ravelix: the netlist tables the reader fills and the
// builder reads, and the names the command line sets.
#ifndef HOX_RAVELIX_H
#define HOX_RAVELIX_H

#include <string>
#include <vector>

#include "ir/globals.h"
#include "program_state.h"

// One pin: its formal name and the net it is connected to (names interned,
// so they live for the run).
struct Pin {
    const char *formal = nullptr;
    const char *net = nullptr;
};

// One instance: its cell name and its pins in netlist order.
struct Instance {
    const char *cell = nullptr;
    std::vector<Pin> pins;
};

// The model: its name, the port pins by direction and the instances, each in
// netlist order. The tables grow as the netlist needs.
struct Netlist {
    std::string entityName;
    std::vector<Pin> input, output, inout;
    std::vector<Instance> instance;
};
extern Netlist netlist;

// Command line (main.cpp). The output file (outFile, null: standard output)
// is declared in program_state.h, the work library's name (workLibName) in
// ir/globals.h.
extern const char *LibName;
extern const char *PackName;
extern const char *BitType;

#endif
