// Whole architectures with concurrent and sequential statements analysed by
// the actions: the stored statements listed with lines, kinds, labels,
// options, targets and waveforms, and printed back as VHDL.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ir/fennick.h"
#include "statements_support.h"
#include "units_support.h"

namespace {

std::string fixture(const std::string &name) {
    std::ifstream in(std::string(HOX_FRONTEND_DATA) + "/statements/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(StatementGolden, Trial93) {
    const units::Analysis a = units::analyze("stmts93.vhd", fixture("stmts93.vhd"), 1);
    std::cout << a.reports << "errors " << a.errors << "\n";
    ASSERT_EQ(a.units.size(), 2u);
    std::cout << stmts::listing(a.units[1]->get_top());
    std::cout << stmts::printed(a.units[1]);
}
