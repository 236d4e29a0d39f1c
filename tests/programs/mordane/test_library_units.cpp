// The STD and IEEE libraries that the build analysed with mordane: every unit
// loads, and every name its source text declares (types, subtypes, objects,
// subprograms, enumeration literals, physical units) is found by name lookup
// in the loaded package. The libraries are read, never written.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The words, string literals, character literals and delimiters of a VHDL
// text, comments left out. A quote after a name or ")" is an attribute tick.
std::vector<std::string> tokens(const std::string &text) {
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> found;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (text.compare(i, 2, "--") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (isWord(c)) {
            std::size_t end = i;
            while (end < text.size() && isWord(text[end]))
                ++end;
            found.push_back(text.substr(i, end - i));
            i = end;
        } else if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            found.push_back(text.substr(i, end - i + 1));
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '\'' && i + 2 < text.size() && text[i + 2] == '\'' &&
                   (found.empty() || (!isWord(found.back().back()) && found.back() != ")"))) {
            found.push_back(text.substr(i, 3));
            i += 3;
        } else {
            found.push_back(std::string(1, c));
            ++i;
        }
    }
    return found;
}

std::string lower(std::string word) {
    for (char &c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// The names a package declaration's text declares: types, subtypes,
// subprograms (operator symbols with their quotes), files and constants
// declared one per declaration, enumeration literals, physical units.
std::set<std::string> declaredNames(const std::string &text) {
    const std::vector<std::string> t = tokens(text);
    auto isName = [](const std::string &tok) {
        return std::isalnum(static_cast<unsigned char>(tok[0])) || tok[0] == '_';
    };
    auto at = [&](std::size_t i) { return i < t.size() ? t[i] : std::string(); };
    std::set<std::string> names;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::string word = lower(t[i]);
        if ((word == "type" || word == "subtype" || word == "function" || word == "procedure") &&
            i + 1 < t.size() && (isName(t[i + 1]) || t[i + 1][0] == '"')) {
            names.insert(t[i + 1]);
        } else if ((word == "file" || word == "constant") && i + 1 < t.size() && isName(t[i + 1]) &&
                   at(i + 2) == ":") {
            names.insert(t[i + 1]);
        } else if (word == "is" && at(i + 1) == "(") {
            // Enumeration literals: the items of "is (...)" without nested parentheses.
            std::size_t end = i + 2;
            while (end < t.size() && t[end] != ")" && t[end] != "(")
                ++end;
            if (at(end) == ")")
                for (std::size_t k = i + 2; k < end; ++k)
                    if (isName(t[k]) || t[k][0] == '\'')
                        names.insert(t[k]);
        } else if (word == "units") {
            // Physical units: "name;" or "name = ..." up to "end units".
            for (++i; i + 1 < t.size(); ++i) {
                if (lower(t[i]) == "end" && lower(t[i + 1]) == "units")
                    break;
                if (isName(t[i]) && (t[i + 1] == ";" || t[i + 1] == "="))
                    names.insert(t[i]);
            }
            ++i;
        }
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
