// Whole VHDL texts with configurations and bindings analysed by the actions:
// the bindings of each unit listed (items, instances, entity aspects and
// associations) and the units printed back as VHDL, compared with the golden
// files beside each source (<name>.bindings, <name>.printed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "config_support.h"
#include "ir/fennick.h"
#include "units_support.h"

namespace {

struct Golden {
    const char *source;
    int level;
    size_t units;
};

// HOX_REGOLD=1 in the environment writes the golden files anew from what
// the analysis gives (to be reviewed before they are committed).
void regold(const std::string &name, const std::string &text) {
    if (std::getenv("HOX_REGOLD"))
        std::ofstream(std::string(HOX_FRONTEND_DATA) + "/config/" + name, std::ios::binary) << text;
}

std::string stem(const char *source) {
    const std::string name(source);
    return name.substr(0, name.size() - 4);
}

class ConfigGolden : public testing::TestWithParam<Golden> {};

}  // namespace

TEST_P(ConfigGolden, BindingsAndPrintedText) {
    const Golden g = GetParam();
    const units::Analysis a = units::analyze(g.source, config::dataFile(g.source), g.level);
    ASSERT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), g.units) << a.reports;
    std::string listed, text;
    for (Design *unit : a.units) {
        const std::string bindings = config::bindings(unit->get_top());
        if (!bindings.empty())
            listed += "-- " + std::string(unit->get_top()->get_name()) + "\n" + bindings;
        if (unit->get_type() == obj_arch_body || unit->get_type() == obj_configuration)
            text += config::printed(unit);
    }
    regold(stem(g.source) + ".bindings", listed);
    regold(stem(g.source) + ".printed", text);
    EXPECT_EQ(listed, config::dataFile(stem(g.source) + ".bindings"));
    EXPECT_EQ(text, config::dataFile(stem(g.source) + ".printed"));
}

INSTANTIATE_TEST_SUITE_P(Texts, ConfigGolden,
                         testing::Values(Golden{"confdecl.vhd", 1, 6}, Golden{"maps93.vhd", 1, 5},
                                         Golden{"nested87.vhd", 0, 6}),
                         [](const testing::TestParamInfo<Golden> &info) {
                             return stem(info.param.source);
                         });
