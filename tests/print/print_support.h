// Support of the printer tests: output captured in a temporary file, the
// VHDL text of a unit or node, golden files, the sample units of every kind,
// and analysis of VHDL text by GHDL when it is installed.
#ifndef HOX_TESTS_PRINT_SUPPORT_H
#define HOX_TESTS_PRINT_SUPPORT_H

#include <cstdio>
#include <string>
#include <vector>

#include "ir/fennick.h"

// A temporary file for a printer to write into; take() answers what was
// written since the last take.
class CapturedFile {
public:
    CapturedFile();
    ~CapturedFile();
    CapturedFile(const CapturedFile &) = delete;
    CapturedFile &operator=(const CapturedFile &) = delete;
    FILE *stream() const { return file_; }
    std::string take();

private:
    FILE *file_;
    long offset_ = 0;
};

namespace printtest {

// Design::generate() of the unit with the VHDL printer sent to a file; the
// answer of generate() goes to *answer when given.
std::string generated(Design *unit, int *answer = nullptr);
// generate() of one node, inside an enter/exit pair, at level 0.
std::string generatedNode(Basic *node);

// The golden file tests/data/print/<name> compared with `text`; with the
// environment variable HOX_UPDATE_GOLDEN set, the file is written instead.
void expectGolden(const std::string &name, const std::string &text);

// The sample units of every kind (tests/vif_units.h), built once per process
// in a HOX tree that also defines the library WORK.
struct SampleUnits {
    std::vector<std::pair<std::string, Design *>> units;  // golden name, unit
};
const SampleUnits &sampleUnits();

// A free-standing unit for hand-built nodes, and nodes named like the types
// and functions of STD.STANDARD that hand-built units refer to.
Design &scratch();
struct Std {
    Basic *bit, *boolean, *integer, *natural, *time, *ns, *string, *bit_vector, *severity;
    Basic *bit0, *bit1, *true_, *error, *read_mode;
};
const Std &stdNames();

// A design of seven units (package P and its body, entity LEAF with its
// architecture B, entity E with its architecture A, configuration C), built by
// hand in WORK as the front end builds units, whose VHDL text is meant to be
// legal VHDL-93; in analysis order.
std::vector<Design *> legalDesign();

// Analyses the VHDL files, in order, into one GHDL work library (VHDL-93) in
// a temporary directory. Answers -1 when ghdl is not installed, else its exit
// status of the first failing file (0 when all pass); messages collects its
// output.
int ghdlAnalyse(const std::vector<std::string> &texts, std::string *messages);

}  // namespace printtest

#endif
