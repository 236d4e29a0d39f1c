// grisel: runs the semantic checks on one design unit of the work library;
// the errors go to standard error and do not change the exit status.
#include "ir/fennick.h"
#include "unit_tool.h"

namespace {

const unittool::Texts kTexts = {
    "\nVHDL Semantic Checker (HOX version %s)\n%s\n",
    "  -o outfile - output the error report to a file [default STDOUT].\n",
    "Check semantics of design unit (%s)\n\n",
    "\nfile (%s) is created.\n",
    true,
};

void checkUnit(Design &unit) { unit.check(); }

}  // namespace

int main(int argc, char **argv) { return unittool::runMain(kTexts, checkUnit, argc, argv); }
