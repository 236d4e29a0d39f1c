// The STD and IEEE libraries that the build analysed with mordane: every unit
// loads, and every name its source text declares (types, subtypes, objects,
// subprograms, enumeration literals, physical units) is found by name lookup
// in the loaded package. The libraries are read, never written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"

namespace {

std::string readSource(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names a package declaration's text declares, comments left out.
std::set<std::string> declaredNames(std::string text) {
    text = std::regex_replace(text, std::regex("--[^\n]*"), "");
    std::set<std::string> names;
    const std::regex declaration(
        R"((?:^|[\s;(])(?:(?:type|subtype|function|procedure)\s+("[^"]+"|\w+)|(?:file|constant)\s+(\w+)\s*:))",
        std::regex::icase);
    for (std::sregex_iterator i(text.begin(), text.end(), declaration), end; i != end; ++i)
        names.insert((*i)[1].matched ? (*i)[1] : (*i)[2]);
    // Enumeration literals: the items of "is (...)" lists.
    const std::regex enumeration(R"(\bis\s*\(((?:[^()']|'.')*)\))", std::regex::icase);
    const std::regex literal(R"('.'|\w+)");
    for (std::sregex_iterator i(text.begin(), text.end(), enumeration), end; i != end; ++i) {
        const std::string items = (*i)[1];
        for (std::sregex_iterator j(items.begin(), items.end(), literal); j != end; ++j)
            names.insert((*j)[0]);
    }
    // Physical units: "name;" or "name = ..." lines between units and end units.
    const std::regex units(R"(\bunits\b([\s\S]*?)\bend\s+units)", std::regex::icase);
    const std::regex unit(R"((\w+)\s*(?:;|=))");
    for (std::sregex_iterator i(text.begin(), text.end(), units), end; i != end; ++i) {
        const std::string body = (*i)[1];
        for (std::sregex_iterator j(body.begin(), body.end(), unit); j != end; ++j)
            names.insert((*j)[1]);
    }
    return names;
}

struct LibraryUnit {
    const char *library;
    const char *unit;
    const char *source;  // below the library sources
    size_t atLeast;      // declared names expected, so a broken scan fails
};

const LibraryUnit units[] = {
    {"STD", "STANDARD", "std/STANDARD.vhd", 280},
    {"STD", "TEXTIO", "std/TEXTIO.vhd", 10},
    {"IEEE", "STD_LOGIC_1164", "ieee/std_logic_1164.vhd", 30},
    {"IEEE", "NUMERIC_STD", "ieee/numeric_std.vhd", 30},
    {"IEEE", "NUMERIC_BIT", "ieee/numeric_bit.vhd", 30},
};

class LibraryUnits : public ::testing::TestWithParam<LibraryUnit> {
protected:
    static void SetUpTestSuite() { setenv("HOX", HOX_BUILD_TREE, 1); }
};

TEST_P(LibraryUnits, LoadsAndDeclaresEveryName) {
    const LibraryUnit &u = GetParam();
    Lib *lib = gLib().open(u.library);
    ASSERT_NE(lib, nullptr) << u.library;
    Design *unit = lib->search(u.unit, "");
    ASSERT_NE(unit, nullptr) << u.unit;
    ASSERT_NE(unit->load(0), nullptr) << u.unit;
    Basic *top = unit->get_top();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isRight(obj_package));
    EXPECT_STREQ(top->get_name(), u.unit);

    const std::set<std::string> names =
        declaredNames(readSource(std::string(HOX_LIBRARY_SOURCES) + "/" + u.source));
    EXPECT_GE(names.size(), u.atLeast);
    for (const std::string &name : names) {
        if (name == u.unit)
            continue;
        EXPECT_FALSE(top->search(name.c_str(), 0).empty()) << u.unit << ": " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Build, LibraryUnits, ::testing::ValuesIn(units),
                         [](const auto &info) { return std::string(info.param.unit); });

}  // namespace
