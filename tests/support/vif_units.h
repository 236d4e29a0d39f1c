// Test support for unit files: temporary HOX trees, file bytes, a sample
// design of seven units in two libraries built by hand, and a text dump of
// units that asks every operation of the node interface (not the unit-file
// tables), so a round trip is compared independently of the reader.
#ifndef HOX_TESTS_VIF_UNITS_H
#define HOX_TESTS_VIF_UNITS_H

#include <string>
#include <vector>

#include "ir/fennick.h"

namespace vifsample {

// Makes <root>/etc/.HOXRC defining LIBA and LIBB (directories liba, libb)
// and any further "LIBRARY name dir" lines, creates the directories and sets
// HOX. Answers the root. A null root is one temporary directory per process
// (the configuration is read once per process).
std::string makeHoxTree(const char *root = nullptr, const std::vector<std::string> &more = {});

std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &bytes);
// The names in a directory (without "." and "..").
std::vector<std::string> listDirectory(const std::string &dir);

// The seven units of the sample: in LIBB the package TYPES and its body; in
// LIBA the entity COUNTER, its architecture RTL, the configuration CFG and
// the packages PING and PONG, which refer to each other. Every object kind,
// statement kind, type kind, subprogram kind, operator kind and literal kind
// occurs. Units are filed in their libraries (paths set) but not saved.
struct Sample {
    Design *types = nullptr, *typesBody = nullptr, *counter = nullptr, *rtl = nullptr,
           *cfg = nullptr, *ping = nullptr, *pong = nullptr;
    std::vector<Design *> all() const { return {types, typesBody, counter, rtl, cfg, ping, pong}; }
};
Sample buildSample();

// The units of the sample as a library answers them (null when absent), in
// the order of Sample::all.
struct UnitName {
    const char *library, *primary, *secondary;
};
extern const UnitName kSampleUnits[7];

// A dump of units: every node with its id, line and flag, and the answer of
// every operation of the node interface that its class supports; a node is
// shown as LIB.PRIMARY.SECONDARY#id. Units are named by the caller.
class Dumper {
public:
    void addUnit(const std::string &label, const Design *unit);
    std::string dump() const;
    std::string ref(const Basic *node) const;
    // What `search(name, 1)` answers in the region, as references; where the
    // region's class has no search, what its symbol table holds (marked so).
    std::string lookup(Basic *region, const char *name) const;

private:
    std::string dumpNode(Basic *node) const;
    std::vector<std::pair<std::string, const Design *>> units_;
};

// The label of a unit of the sample in a dump.
std::string labelOf(const UnitName &name);

}  // namespace vifsample

#endif
