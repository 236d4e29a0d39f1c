// Types, objects, interfaces, subprograms and aliases declared by whole VHDL
// files, compared with golden listings of what each unit holds: every type
// class with its implicit operations (names, order, lines), interface lists of
// each mode and class, subprogram declarations and bodies, aliases. Run with
// HOX_UPDATE_GOLDEN=1 to rewrite the .expected files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ir/fennick.h"
#include "units_support.h"

namespace {

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reports of the analysis, then each unit's name and listing.
std::string goldenText(const units::Analysis &a) {
    std::string out = a.reports;
    for (Design *unit : a.units) {
        Basic *top = unit->get_top();
        out += "== " + std::string(top && top->get_name() ? top->get_name() : "?") + "\n";
        out += units::listing(top);
    }
    return out;
}

}  // namespace

class DeclarationGolden : public testing::TestWithParam<const char *> {};

TEST_P(DeclarationGolden, ListingMatches) {
    units::world();
    const std::string dir = HOX_FRONTEND_DATA;
    const std::string name = GetParam();
    const units::Analysis a = units::analyzePath(dir, name + ".vhd", 1);
    const std::string actual = goldenText(a);
    const std::string expectedPath = dir + "/" + name + ".expected";
    if (std::getenv("HOX_UPDATE_GOLDEN"))
        std::ofstream(expectedPath, std::ios::binary) << actual;
    EXPECT_EQ(actual, readFile(expectedPath));
}

INSTANTIATE_TEST_SUITE_P(Files, DeclarationGolden,
                         testing::Values("types", "interfaces", "subprograms", "objects"));
