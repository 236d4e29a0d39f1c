// Whole texts with attribute and disconnection specifications analysed by the
// actions: the specifications of every unit listed with what each denotes,
// and every unit printed back as VHDL, compared with the golden files beside
// each source (<name>.listing, <name>.printed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ir/fennick.h"
#include "specs_support.h"
#include "units_support.h"

namespace {

std::string dataPath(const std::string &name) { return std::string(HOX_SPECS_DATA) + "/" + name; }

std::string dataFile(const std::string &name) {
    std::ifstream in(dataPath(name));
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// With HOX_WRITE_GOLDEN set, the golden files are written from what the
// analysis gives (to be read and judged before they are kept).
void compare(const std::string &actual, const std::string &golden) {
    if (std::getenv("HOX_WRITE_GOLDEN"))
        std::ofstream(dataPath(golden), std::ios::binary) << actual;
    EXPECT_EQ(actual, dataFile(golden)) << golden;
}

struct Golden {
    const char *source;
    int level;
    size_t units;
};

class SpecificationGolden : public testing::TestWithParam<Golden> {};

}  // namespace

TEST_P(SpecificationGolden, DenotedEntitiesAndPrintedText) {
    const Golden g = GetParam();
    const std::string stem = std::string(g.source).substr(0, std::string(g.source).size() - 4);
    const units::Analysis a = units::analyze(g.source, dataFile(g.source), g.level);
    ASSERT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), g.units) << a.reports;
    std::string listing, printed;
    for (Design *unit : a.units) {
        listing += specs::unitListing(unit);
        printed += specs::printed(unit);
    }
    compare(listing, stem + ".listing");
    compare(printed, stem + ".printed");
}

INSTANTIATE_TEST_SUITE_P(Texts, SpecificationGolden,
                         testing::Values(Golden{"specs93.vhd", 1, 3},
                                         Golden{"disconnect.vhd", 0, 4},
                                         Golden{"confspec.vhd", 0, 4}),
                         [](const testing::TestParamInfo<Golden> &info) {
                             const std::string s = info.param.source;
                             return s.substr(0, s.find('.'));
                         });
