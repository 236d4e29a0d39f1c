// Context clauses, unit opening and closing, kept comments and the abandon of
// a file, on whole VHDL texts.
#include <gtest/gtest.h>

#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "units_support.h"

using units::analyze;
using units::contextListing;
using units::listing;

TEST(StandardSource, AnalysesWithoutReportAndGivesIntegerAndRealTheirKinds) {
    const units::Analysis &analysis = units::standardAnalysis();
    EXPECT_EQ(analysis.errors, 0);
    EXPECT_EQ(analysis.reports, "\tPackage declaration `STANDARD'\n");
    ASSERT_EQ(analysis.units.size(), 1u);
    Design *standard = gLib().open("STD")->search("STANDARD", "");
    ASSERT_NE(standard, nullptr);
    Basic *top = standard->get_top();
    ASSERT_NE(top, nullptr);
    const std::string text = listing(top);
    EXPECT_NE(text.find(" type integer INTEGER "), std::string::npos) << text;
    EXPECT_NE(text.find(" type float REAL "), std::string::npos) << text;
    for (const char *name : {"BOOLEAN", "BIT", "CHARACTER", "SEVERITY_LEVEL", "TIME", "DELAY_LENGTH",
                             "NATURAL", "POSITIVE", "STRING", "BIT_VECTOR", "FILE_OPEN_KIND",
                             "FILE_OPEN_STATUS"})
        EXPECT_NE(text.find(std::string(" ") + name + " "), std::string::npos) << name;
    EXPECT_NE(text.find(" function NOW () return DELAY_LENGTH flagged"), std::string::npos);
    // Analysed into STD as the work library: one clause, not implicit, and no use clause.
    EXPECT_EQ(contextListing(standard), "1 library STD\n");
}
