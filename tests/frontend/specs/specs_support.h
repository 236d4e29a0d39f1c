// Support of the specification tests: a listing of the attribute,
// configuration and disconnection specifications of a region with what each
// denotes after the region closed.
#ifndef HOX_TESTS_SPECS_SUPPORT_H
#define HOX_TESTS_SPECS_SUPPORT_H

#include <string>

class Basic;
class Design;

namespace specs {

// One line per specification of the region, in list order: its line, kind,
// attribute or type, and the nodes it denotes as NAME@line (aliases marked).
std::string listing(Basic *region);
// The listing of the unit's top node and of every block and process statement
// in it, each under a header naming the region.
std::string unitListing(Design *unit);
// The unit printed back as VHDL by the printer.
std::string printed(Design *unit);

}  // namespace specs

#endif
