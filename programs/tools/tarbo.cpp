// tarbo: prints one design unit of the work library as VHDL source text.
#include "ir/fennick.h"
#include "unit_tool.h"

namespace {

const unittool::Texts kTexts = {
    "\nVHDL Generator (HOX version %s)\n%s\n",
    "  -o outfile - output VHDL code to a file [default STDOUT].\n",
    "Generate VHDL code from design unit (%s)\n\n",
    "file (%s) is created.\n",
    false,
};

void generateUnit(Design &unit) { unit.generate(); }

}  // namespace

int main(int argc, char **argv) { return unittool::runMain(kTexts, generateUnit, argc, argv); }
