// Whole architectures with concurrent and sequential statements analysed by
// the actions: the stored statements listed with lines, kinds, labels,
// options, targets and waveforms, and printed back as VHDL, compared with the
// golden files beside each source (<name>.listing, <name>.printed).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ir/fennick.h"
#include "statements_support.h"
#include "units_support.h"

namespace {

std::string dataFile(const std::string &name) {
    std::ifstream in(std::string(HOX_FRONTEND_DATA) + "/statements/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Golden {
    const char *source;
    int level;
};

class StatementGolden : public testing::TestWithParam<Golden> {};

}  // namespace

TEST_P(StatementGolden, ListingAndPrintedText) {
    const Golden g = GetParam();
    const std::string stem = std::string(g.source).substr(0, std::string(g.source).size() - 4);
    const units::Analysis a = units::analyze(g.source, dataFile(g.source), g.level);
    ASSERT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), 2u) << a.reports;
    EXPECT_EQ(stmts::listing(a.units[1]->get_top()), dataFile(stem + ".listing"));
    EXPECT_EQ(stmts::printed(a.units[1]), dataFile(stem + ".printed"));
}

INSTANTIATE_TEST_SUITE_P(Architectures, StatementGolden,
                         testing::Values(Golden{"stmts93.vhd", 1}, Golden{"stmts87.vhd", 0}),
                         [](const testing::TestParamInfo<Golden> &info) {
                             return info.param.level ? std::string("Vhdl93")
                                                     : std::string("Vhdl87");
                         });
