// pelloc: prints the readable dump of one design unit of the work library.
#include "ir/fennick.h"
#include "unit_tool.h"

namespace {

const unittool::Texts kTexts = {
    "\nIF Dumper (HOX version %s)\n%s\n",
    "  -o outfile - output the contents to a file [default STDOUT].\n",
    "Dump of design unit (%s)\n\n",
    "\nfile (%s) is created.\n",
    false,
};

void dumpUnit(Design &unit) { unit.dump(1); }

}  // namespace

int main(int argc, char **argv) { return unittool::runMain(kTexts, dumpUnit, argc, argv); }
