// Support of the configuration and binding tests: fixtures of
// tests/data/frontend/config, units printed back as VHDL, and a listing of
// the bindings a unit holds (configuration items, configuration
// specifications, instances and their associations).
#ifndef HOX_TESTS_CONFIG_SUPPORT_H
#define HOX_TESTS_CONFIG_SUPPORT_H

#include <string>

class Basic;
class Design;

namespace config {

// The text of a fixture file.
std::string dataFile(const std::string &name);
// The unit printed back as VHDL by the printer.
std::string printed(Design *unit);
// One line per configuration item, configuration specification and
// component instance of the unit's top node (nested items two blanks
// deeper), each with its line, component, instances, entity aspect and
// associations; formals and actuals that are declarations are named with
// the unit or component that declares them (AND2.A).
std::string bindings(Basic *top);
// One association as the listing shows it: "formal=>actual" or
// "formal=>open".
std::string association(Basic *arrow);
// The concurrent statement of a region with that label, or null.
Basic *statementNamed(Basic *region, const char *label);

}  // namespace config

#endif
