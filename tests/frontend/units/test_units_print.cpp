// Units built by the actions, saved into their library and printed back as
// VHDL text by the printer, compared with golden text.
#include <gtest/gtest.h>

#include <cstdio>

#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "units_support.h"

namespace {

// generate writes through C stdio, so stdout is flushed before the capture ends, or the buffered
// text would be lost.
std::string printed(Design *unit) {
    testing::internal::CaptureStdout();
    unit->generate();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// The entity and its architecture are both saved to the library and then printed, and the printed
// text must match the expected text exactly.
TEST(SavedUnits, EntityAndArchitectureSaveLoadAndPrint) {
    const units::Analysis a = units::analyze("print.vhd",
                                             "library LIBA;\n"
                                             "entity PR_E is\n"
                                             "  generic (N : INTEGER := 2);\n"
                                             "  port (A, B : in BIT; Y : out BIT);\n"
                                             "end PR_E;\n"
                                             "--HOX between the units\n"
                                             "architecture RTL of PR_E is\n"
                                             "  type STATE is (IDLE, RUN);\n"
                                             "  signal S : STATE;\n"
                                             "  constant K : INTEGER := 3;\n"
                                             "  function F (X : BIT) return BIT is\n"
                                             "  begin\n"
                                             "    return X;\n"
                                             "  end F;\n"
                                             "begin\n"
                                             "end RTL;\n");
    ASSERT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), 2u);
    // Each unit is saved before anything is printed, and save must return non-null.
    for (Design *unit : a.units)
        ASSERT_NE(unit->save(0), nullptr);
    // The comment between the units belongs to the entity's context.
    EXPECT_EQ(units::contextListing(a.units[0]),
              "-1 library WORK\n-1 library STD\n1 library LIBA\n-1 use STD.STANDARD.all\n"
              "6 comment\n");
    // The generic is printed with its implicit class constant and mode in, A and B are split into
    // one port each, and the kept comment follows end PR_E, ahead of a trailing line holding two
    // spaces.
    EXPECT_EQ(printed(a.units[0]),
              "library LIBA;\n"
              "entity PR_E is\n"
              "        generic(\n"
              "                constant N : in INTEGER := 2\n"
              "        );\n"
              "        port   (\n"
              "                signal A : in BIT;\n"
              "                signal B : in BIT;\n"
              "                signal Y : out BIT\n"
              "        );\n"
              "end PR_E;\n"
              "--HOX between the units\n"
              "  \n");
    // The architecture prints library LIBA, which comes from the entity's context, and the
    // parameter of F gains the implicit constant and in.
    EXPECT_EQ(printed(a.units[1]),
              "library LIBA;\n"
              "architecture RTL of PR_E is\n"
              "        type STATE is (IDLE, RUN);\n"
              "        signal S : STATE;\n"
              "        constant K : INTEGER := 3;\n"
              "        function F (\n"
              "                constant X : in BIT\n"
              "        ) return BIT is\n"
              "        begin\n"
              "                return X;\n"
              "        end F;\n"
              "begin\n"
              "end RTL;\n"
              "  \n");
}
