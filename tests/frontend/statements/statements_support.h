// Support of the statement tests: a listing of the statements a region holds,
// one line per statement node with its line, kind, label, option and flag,
// and the parts each links (target, waveform elements, conditions, choices).
#ifndef HOX_TESTS_STATEMENTS_SUPPORT_H
#define HOX_TESTS_STATEMENTS_SUPPORT_H

#include <string>

class Basic;
class Design;

namespace stmts {

// The statements of the architecture or process `region`, nested by two
// blanks per level.
std::string listing(Basic *region);
// The unit printed back as VHDL by the printer.
std::string printed(Design *unit);

}  // namespace stmts

#endif
