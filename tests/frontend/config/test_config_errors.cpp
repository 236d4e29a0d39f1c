// Failures of the configuration and binding actions in whole texts: each row
// analyses a prelude (an entity EA with generics G2, G3 and ports A, B, Y, its
// architecture RTL and configuration EA_CFG, an empty entity ET) followed by
// the row's text, and compares the reports (the unit headers left out) and
// the file's error count.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "units_support.h"

namespace {

// The prelude is 13 lines, so line numbers in the joined text start the architecture at 14. A row
// without `withArch` also starts at 14: in DefaultGenericMapsIllegal the `for all : C3` line is
// 19, the line its two reports name.
const char *const kPrelude =
    "entity EA is\n"
    "  generic (G2 : INTEGER := 0; G3 : INTEGER := 0);\n"
    "  port (A, B : in BIT; Y : out BIT);\n"
    "end EA;\n"
    "architecture RTL of EA is\n"
    "begin\n"
    "end RTL;\n"
    "configuration EA_CFG of EA is\n"
    "  for RTL\n"
    "  end for;\n"
    "end EA_CFG;\n"
    "entity ET is\n"
    "end ET;\n";                                             // 13

// The architecture S of ET declares components C (generic G2, ports A, B, Y),
// D (port A) and N (no instance) and instantiates U1, U2 of C and V1 of D
// (lines 14 to 29); the row's text follows from line 30.
const char *const kArchitecture =
    "architecture S of ET is\n"
    "  component C\n"
    "    generic (G2 : INTEGER := 0);\n"
    "    port (A, B : in BIT := '0'; Y : out BIT);\n"
    "  end component;\n"
    "  component D\n"
    "    port (A : in BIT := '0');\n"
    "  end component;\n"
    "  component N\n"
    "  end component;\n"
    "  signal S : BIT;\n"
    "begin\n"
    "  U1 : C port map (Y => S);\n"
    "  U2 : C port map (Y => open);\n"
    "  V1 : D;\n"
    "end S;\n";                                              // 29

// One row of the table. `what` becomes the gtest instance name through the generator in
// INSTANTIATE_TEST_SUITE_P, so it must be unique and made only of letters, digits and underscores.
struct ErrorCase {
    const char *what;
    const char *text;      // after the prelude (and the architecture when `withArch`)
    // When true, kArchitecture sits between the prelude and `text`, which moves the row's first
    // line from 14 to 30.
    bool withArch;
    // Compared with the analysis's error count, not with the number of report lines. Warnings add
    // no error (AllWithoutInstanceWarnsOnly expects 0 with one warning line). A row may count more
    // errors than it keeps lines (BlockNameUnknown expects 2 errors and keeps one line).
    int errors;
    // Must equal the filtered report exactly, each line ending in a newline and in the order
    // printed.
    const char *reports;   // the report lines, unit headers left out
};

// Keeps each non-empty line of the report that does not start with a tab and appends a newline to
// it, so a last line without one still matches the newline-terminated rows.
std::string reportLines(const std::string &all) {
    std::istringstream in(all);
    std::string line, kept;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '\t')
            kept += line + "\n";
    // Empty when every line was empty or tab-indented.
    return kept;
}

// Holds no state of its own; each instance reads its row through GetParam().
class ConfigErrors : public testing::TestWithParam<ErrorCase> {};

// Each row names one failing construct. The messages are compared verbatim, including their
// spelling, so a row changes with any change of wording in the front end.
const ErrorCase kCases[] = {
    {"BlockNameUnknown",
     "configuration K1 of ET is\n"
     "  for NOSUCH\n"
     "  end for;\n"
     "end K1;\n",
     true, 2,
     "errors.vhd(32): syntactic error: Use symbol `NOSUCH' without declaration.\n"},
    {"LabelOfAnotherComponent",
     "configuration K2 of ET is\n"
     "  for S\n"
     "    for V1 : C\n"
     "    end for;\n"
     "  end for;\n"
     "end K2;\n",
     true, 1,
     "errors.vhd(33): syntactic error: Name `V1' must denote label of component instance in this declarative region.\n"},
    {"UnknownLabel",
     "configuration K3 of ET is\n"
     "  for S\n"
     "    for U1, U9 : C\n"
     "    end for;\n"
     "  end for;\n"
     "end K3;\n",
     true, 1,
     "errors.vhd(33): syntactic error: Name `U9' must denote label of component instance in this declarative region.\n"},
    {"OthersWithNoneLeft",
     "configuration K4 of ET is\n"
     "  for S\n"
     "    for U1, U2 : C\n"
     "    end for;\n"
     "    for others : C\n"
     "    end for;\n"
     "  end for;\n"
     "end K4;\n",
     true, 1,
     "errors.vhd(35): syntactic error: The `Others' must denote one or more labels in this declarative region.\n"},
    {"AllWithoutInstanceWarnsOnly",
     "configuration K5 of ET is\n"
     "  for S\n"
     "    for all : N\n"
     "    end for;\n"
     "  end for;\n"
     "end K5;\n",
     true, 0,
     "errors.vhd(33): warning: The `All' must denote one or more labels in this declarative region.\n"},
    {"ArchitectureNotInLibrary",
     "configuration K6 of ET is\n"
     "  for S\n"
     "    for U1 : C\n"
     "      use entity WORK.EA(NOARCH) port map (A, B, Y);\n"
     "    end for;\n"
     "  end for;\n"
     "end K6;\n",
     true, 2,
     "errors.vhd(33): syntactic error: Name is illegal for denoting a design entity.\n"
     "errors.vhd(33): syntactic error: Port map is appeared without an entity aspect denoting a design entity.\n"},
    {"ConfigurationAspectNamingAnEntity",
     "configuration K7 of ET is\n"
     "  for S\n"
     "    for U1 : C\n"
     "      use configuration WORK.EA generic map (G2 => G2);\n"
     "    end for;\n"
     "  end for;\n"
     "end K7;\n",
     true, 2,
     "errors.vhd(33): syntactic error: Name is illegal for denoting a design entity.\n"
     "errors.vhd(33): syntactic error: Generic map is appeared without an entity aspect denoting a design entity.\n"},
    {"EntityAspectNamingAConfiguration",
     "configuration K8 of ET is\n"
     "  for S\n"
     "    for U1 : C\n"
     "      use entity WORK.EA_CFG;\n"
     "    end for;\n"
     "  end for;\n"
     "end K8;\n",
     true, 1,
     "errors.vhd(33): syntactic error: Name is illegal for denoting a design entity.\n"},
    {"MapsAfterOpenAspect",
     "configuration K9 of ET is\n"
     "  for S\n"
     "    for U1 : C\n"
     "      use open generic map (G2 => 1) port map (A, B, Y);\n"
     "    end for;\n"
     "  end for;\n"
     "end K9;\n",
     true, 2,
     "errors.vhd(33): syntactic error: Generic map is appeared without an entity aspect denoting a design entity.\n"
     "errors.vhd(33): syntactic error: Port map is appeared without an entity aspect denoting a design entity.\n"},
    {"DefaultGenericMapsIllegal",
     "architecture S2 of ET is\n"
     "  component C3\n"
     "    generic (G1, G2, G3 : INTEGER := 0);\n"
     "    port (A, B : in BIT := '0'; Y : out BIT);\n"
     "  end component;\n"
     "  for all : C3 use entity WORK.EA;\n"
     "begin\n"
     "end S2;\n",
     false, 1,
     "errors.vhd(19): syntactic error: Default generic maps are illegal for the design unit `EA'.\n"
     // The region ends without an instance of the component: ALL binds nothing.
     "errors.vhd(19): warning: The `All' must denote one or more labels in this declarative region.\n"},
    {"DefaultPortMapsIllegal",
     "architecture S3 of ET is\n"
     "  component C4\n"
     "    generic (G2 : INTEGER := 0);\n"
     "    port (A, B, Z : in BIT := '0'; Y : out BIT);\n"
     "  end component;\n"
     "  for all : C4 use entity WORK.EA(RTL);\n"
     "begin\n"
     "end S3;\n",
     false, 1,
     "errors.vhd(19): syntactic error: Default port maps are illegal for the design unit `EA'.\n"
     // The region ends without an instance of the component: ALL binds nothing.
     "errors.vhd(19): warning: The `All' must denote one or more labels in this declarative region.\n"},
    {"ComponentOfConfigurationSpecificationUnknown",
     "architecture S4 of ET is\n"
     "  for all : NOCOMP use entity WORK.EA;\n"
     "begin\n"
     "end S4;\n",
     false, 2,
     "errors.vhd(15): syntactic error: Use symbol `NOCOMP' without declaration.\n"},
    {"UnknownFormal",
     "architecture S5 of ET is\n"
     "  component C5\n"
     "    port (A : in BIT := '0');\n"
     "  end component;\n"
     "begin\n"
     "  U : C5 port map (Q => open);\n"
     "end S5;\n",
     false, 1,
     "errors.vhd(19): syntactic error: Use symbol `Q' without declaration.\n"},
};

}  // namespace

// Joins the prelude, the optional architecture and the row's text into one source named
// errors.vhd, so every report carries that file name and a line counted from the prelude's first
// line.
TEST_P(ConfigErrors, ReportsAndCount) {
    const ErrorCase &c = GetParam();
    const std::string text =
        std::string(kPrelude) + (c.withArch ? kArchitecture : "") + c.text;
    const units::Analysis a = units::analyze("errors.vhd", text, 1);
    // On a mismatch the row's name is printed, since the filtered text alone does not say which
    // construct failed.
    EXPECT_EQ(reportLines(a.reports), c.reports) << c.what;
    // On a count mismatch the whole unfiltered report is printed, tab-indented lines included.
    EXPECT_EQ(a.errors, c.errors) << a.reports;
}

// Instances are named from `what` instead of an index, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Texts, ConfigErrors, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ErrorCase> &info) {
                             return std::string(info.param.what);
                         });
