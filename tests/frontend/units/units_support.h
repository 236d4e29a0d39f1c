// Support of the front-end action tests: a temporary HOX tree with the
// libraries STD and WORK, package STANDARD analysed from its source by the
// actions themselves, analysis of VHDL texts written to files of a chosen
// name, and a compact listing of what a unit declares.
#ifndef HOX_TESTS_UNITS_SUPPORT_H
#define HOX_TESTS_UNITS_SUPPORT_H

#include <string>
#include <vector>

class Basic;
class Design;

namespace units {

// The HOX tree of the process, with STANDARD analysed into STD once; answers
// the tree's directory.
const std::string &world();

struct Analysis {
    int errors = 0;                // the file's error count
    std::string reports;           // what the reporter and the unit headers printed
    std::vector<Design *> units;   // the units completed, in order
};

// What the analysis of STANDARD.vhd gave.
const Analysis &standardAnalysis();

// Writes `text` into a new directory as `name` (which may hold a directory
// part) and analyses it from that directory at the language level (0 or 1).
Analysis analyze(const std::string &name, const std::string &text, int level = 1);
// Analyses a file that exists, by the path given, from directory `dir`.
Analysis analyzePath(const std::string &dir, const std::string &path, int level = 1);

// One line per item of a region: types with their elements, units, fields
// and indexes, subprograms with their parameters, objects, aliases,
// attributes, components, groups; each with its line.
std::string listing(Basic *region);
// The context of a unit: its library and use clauses with their lines.
std::string contextListing(Design *unit);
// The lines of the region's subprograms named `name`, with their flags.
std::string subprogramsNamed(Basic *region, const char *name);

}  // namespace units

#endif
