// Context clauses, unit opening and closing, kept comments and the abandon of
// a file, on whole VHDL texts.
#include <gtest/gtest.h>

#include "action_support.h"
#include "containers.h"
#include "ir/fennick.h"
#include "ir/wendrel.h"
#include "parse_state.h"
#include "test_reports.h"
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

// Only the file named exactly STANDARD.vhd goes without the implicit use
// clause; the implicit clauses carry the negated line of the unit's start.
TEST(ContextClause, ImplicitUseClauseByFileName) {
    struct Case {
        const char *file;
        const char *context;
    } cases[] = {
        {"STANDARD.vhd", "-1 library WORK\n-1 library STD\n"},
        {"standard.vhd", "-1 library WORK\n-1 library STD\n-1 use STD.STANDARD.all\n"},
        {"dir/STANDARD.vhd", "-1 library WORK\n-1 library STD\n-1 use STD.STANDARD.all\n"},
        {"other.vhd", "-1 library WORK\n-1 library STD\n-1 use STD.STANDARD.all\n"},
    };
    for (const Case &c : cases) {
        const units::Analysis a = analyze(c.file, "package CTX_P is\nend CTX_P;\n");
        EXPECT_EQ(a.errors, 0) << c.file << a.reports;
        ASSERT_EQ(a.units.size(), 1u) << c.file;
        EXPECT_EQ(contextListing(a.units[0]), c.context) << c.file;
    }
}

// Names of one library clause take the anchor lines in reverse order; names
// already visible add nothing; an undefined library is reported.
TEST(ContextClause, LibraryClauseLinesAndVisibleNames) {
    const units::Analysis a = analyze("libs.vhd",
                                      "library LIBA,\n"
                                      "        LIBB, WORK,\n"
                                      "        STD;\n"
                                      "library NOSUCH;\n"
                                      "package CTX_L is\nend CTX_L;\n");
    ASSERT_EQ(a.units.size(), 1u);
    EXPECT_EQ(contextListing(a.units[0]),
              "-1 library WORK\n-1 library STD\n3 library LIBA\n2 library LIBB\n4 library NOSUCH\n"
              "-1 use STD.STANDARD.all\n");
    EXPECT_NE(a.reports.find("NOSUCH"), std::string::npos) << a.reports;
}

TEST(ContextClause, UseClausesFoundAndNotFound) {
    ASSERT_EQ(analyze("p.vhd", "package CTX_U is\n constant K : INTEGER := 1;\nend CTX_U;\n").errors, 0);
    const units::Analysis a = analyze("u.vhd",
                                      "use WORK.CTX_U.all;\n"
                                      "use WORK.CTX_U.K;\n"
                                      "use WORK.CTX_U;\n"
                                      "use WORK.NOPE.all;\n"
                                      "use WORK.CTX_U.NOPE2;\n"
                                      "package CTX_V is\nend CTX_V;\n");
    ASSERT_EQ(a.units.size(), 1u);
    EXPECT_EQ(contextListing(a.units[0]),
              "-1 library WORK\n-1 library STD\n-1 use STD.STANDARD.all\n"
              "1 use WORK.CTX_U.all\n2 use WORK.CTX_U.K\n3 use WORK.CTX_U\n");
    EXPECT_EQ(a.errors, 2);
    EXPECT_NE(a.reports.find("u.vhd(4): syntactic error: Use symbol `NOPE' without declaration."),
              std::string::npos)
        << a.reports;
    EXPECT_NE(a.reports.find("u.vhd(5): syntactic error: Use symbol `NOPE2' without declaration."),
              std::string::npos)
        << a.reports;
}

// A secondary unit takes its primary unit's library clauses ahead of its own
// and the use clauses that its own do not include.
TEST(ContextClause, SecondaryUnitInheritsPrimaryContext) {
    ASSERT_EQ(analyze("p.vhd", "package CTX_Q is\n constant K : INTEGER := 1;\nend CTX_Q;\n").errors,
              0);
    const units::Analysis a = analyze("e.vhd",
                                      "library LIBA;\n"
                                      "use WORK.CTX_Q.K;\n"
                                      "entity CTX_E is\nend CTX_E;\n"
                                      "library LIBB;\n"
                                      "use WORK.CTX_Q.all;\n"
                                      "architecture A of CTX_E is\nbegin\nend A;\n");
    EXPECT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), 2u);
    EXPECT_EQ(contextListing(a.units[1]),
              "7 library LIBA\n-5 library WORK\n-5 library STD\n5 library LIBB\n"
              "-5 use STD.STANDARD.all\n6 use WORK.CTX_Q.all\n");
    EXPECT_EQ(std::string(a.units[1]->get_pname()), "CTX_E");
    EXPECT_EQ(std::string(a.units[0]->get_sname(0)), "A");
}

// A comment is kept when its first five characters are --HOX in any case.
TEST(KeptComments, OnlyHoxCommentsAreKept) {
    const units::Analysis a = analyze("c.vhd",
                                      "package CTX_C is\n"
                                      "  --HOX first\n"
                                      "  --hox second\n"
                                      "  -- HOX dropped\n"
                                      "  --HO\n"
                                      "  -- plain\n"
                                      "end CTX_C;\n");
    ASSERT_EQ(a.units.size(), 1u);
    EXPECT_EQ(listing(a.units[0]->get_top()), "2 comment <comment>\n3 comment <comment>\n");
}

TEST(UnitClosing, WrongEndNameIsReportedAndUnitCompleted) {
    const units::Analysis a = analyze("end.vhd", "package CTX_N is\nend OTHER;\n"
                                                 "package CTX_M is\nend ctx_m;\n");
    EXPECT_EQ(a.errors, 1);
    EXPECT_NE(a.reports.find("end.vhd(2): syntactic error: The name `OTHER' appeared at the end of "
                             "package declaration should repeat the package name."),
              std::string::npos)
        << a.reports;
    EXPECT_EQ(a.units.size(), 2u);
}

// An architecture whose entity is missing abandons the rest of its file; the
// next file starts clean.
TEST(Abandon, MissingEntityAbandonsTheRestOfTheFile) {
    const units::Analysis a = analyze("abandon.vhd",
                                      "architecture A of CTX_MISSING is\n"
                                      "  signal S : BIT;\n"
                                      "begin\nend A;\n"
                                      "entity CTX_MISSING is\nend CTX_MISSING;\n");
    EXPECT_EQ(a.reports,
              "\tArchitecture body `A'\n"
              "abandon.vhd(1): syntactic error: Intermediate file corresponding to an entity "
              "`CTX_MISSING' is not in the library `WORK'.\n");
    EXPECT_TRUE(a.units.empty());
    EXPECT_EQ(gLib().open("WORK")->search("CTX_MISSING", ""), nullptr);

    const units::Analysis next = analyze("next.vhd",
                                         "entity CTX_NEXT is\n  port (P : in BIT);\nend CTX_NEXT;\n"
                                         "architecture A of CTX_NEXT is\nbegin\nend A;\n");
    EXPECT_EQ(next.errors, 0) << next.reports;
    ASSERT_EQ(next.units.size(), 2u);
    EXPECT_EQ(listing(next.units[0]->get_top()), "2 port signal P in BIT null\n");
}

TEST(Abandon, IllegalLibraryAbandonsTheFile) {
    const units::Analysis a = analyze("lib.vhd", "architecture A of NOLIB.E is\nbegin\nend A;\n"
                                                 "package CTX_AFTER is\nend CTX_AFTER;\n");
    EXPECT_NE(a.reports.find("Design library `NOLIB' is illegal."), std::string::npos) << a.reports;
    EXPECT_TRUE(a.units.empty());
}

// An architecture of a package is reported and completed without an entity.
TEST(UnitOpening, ArchitectureOfAPackageIsReported) {
    const units::Analysis a = analyze("notent.vhd", "package CTX_PK is\nend CTX_PK;\n"
                                                    "architecture A of CTX_PK is\nbegin\nend A;\n");
    EXPECT_NE(a.reports.find("Design unit `CTX_PK' is not an entity."), std::string::npos)
        << a.reports;
    ASSERT_EQ(a.units.size(), 2u);
    // Nothing later reaches for the missing entity: the unit saves and prints.
    ASSERT_NE(a.units[1]->save(0), nullptr);
    testing::internal::CaptureStdout();
    a.units[1]->generate();
    std::fflush(stdout);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("architecture A of"), std::string::npos);
}

TEST(UnitOpening, PackageBodyFindsItsPackageFromAnEarlierFile) {
    ASSERT_EQ(analyze("p.vhd", "package CTX_B is\n function F return BIT;\nend CTX_B;\n").errors, 0);
    const units::Analysis a =
        analyze("b.vhd", "package body CTX_B is\n function F return BIT is\n begin\n"
                         "  return '1';\n end F;\nend CTX_B;\n");
    EXPECT_EQ(a.errors, 0) << a.reports;
    ASSERT_EQ(a.units.size(), 1u);
    EXPECT_EQ(listing(a.units[0]->get_top()), "2 func_body F () return BIT\n");
    const units::Analysis missing =
        analyze("b2.vhd", "package body CTX_NONE is\nend CTX_NONE;\n");
    EXPECT_NE(missing.reports.find("Intermediate file corresponding to a package `CTX_NONE' is not "
                                   "in the library `WORK'."),
              std::string::npos);
}

// VHDL-93 forms refused inside the actions at level 0 are counted syntax
// errors; the declarations are built all the same.
TEST(LanguageLevel, Vhdl93FormsAtLevelZeroAreCountedAndStillBuilt) {
    struct Case {
        const char *text;
        int errors;
        const char *listing;
    } cases[] = {
        {"package LV_A is\n  file F1, F2 : STRING is in \"a.txt\";\nend LV_A;\n", 1,
         "2 object file F1 in STRING :=\n2 object file F2 in STRING :=\n"},
        {"package LV_B is\n  file F3 : STRING is \"b.txt\";\nend LV_B;\n", 0,
         "2 object file F3 in STRING :=\n"},
        {"package LV_C is\n  function F return BIT;\nend LV_C;\n"
         "package body LV_C is\n  function F return BIT is\n  begin\n    L: return '0';\n"
         "  end F;\nend LV_C;\n",
         1, "5 func_body F () return BIT\n"},
    };
    for (const Case &c : cases) {
        const units::Analysis a = analyze("level0.vhd", c.text, 0);
        EXPECT_EQ(a.errors, c.errors) << c.text;
        ASSERT_FALSE(a.units.empty()) << c.text;
        EXPECT_EQ(listing(a.units.back()->get_top()), c.listing) << c.text;
    }
}

// The default completion hook prints the unit's node count and library.
TEST(UnitCompletion, DefaultHookReportsTheNodeCount) {
    units::world();
    const UnitHook saved = unitCompleted;
    unitCompleted = reportUnitCount;
    const units::Analysis a = analyze("count.vhd", "package CTX_COUNT is\nend CTX_COUNT;\n");
    unitCompleted = saved;
    // Context, three implicit clauses (the use clause with its selected
    // names) and the package.
    EXPECT_EQ(a.reports, "\tPackage declaration `CTX_COUNT'\n\t\t==> `7' objects are saved at "
                         "`WORK' library.\n");
}

// Closing a region with none open and dequeuing from an empty queue are
// reported and change nothing.
TEST(RegionStack, EmptyStackAndQueueAreReportedAndHarmless) {
    units::world();
    Reports reports;
    SLStack<RegionBox *> saved;
    while (!regionStack.empty())
        saved.push(regionStack.pop());
    EXPECT_EQ(pop_region(0), nullptr);
    EXPECT_EQ(pop_region(0), nullptr);
    EXPECT_EQ(reports.take(), "line(0): error: The region stack is empty..\n"
                              "line(0): error: The region stack is empty..\n");
    while (!saved.empty())
        regionStack.push(saved.pop());
    SLQueue<SLList<char *> *> queue;
    EXPECT_EQ(queue.deq(), nullptr);
    EXPECT_EQ(reports.take(), "line(0): error: The queue is empty.\n");
    EXPECT_TRUE(queue.empty());
}

// Every design unit takes its regions off the stack when it ends, whether it
// was completed, ended with an error, or was dropped with the rest of its
// file: after any file the stack is as before it, and no specification list
// stays queued, so a long file costs no more per unit than a short one.
TEST(RegionStack, UnitsLeaveNoRegionBehind) {
    units::world();
    struct Case {
        const char *what;
        const char *text;
        std::size_t completed;
    } cases[] = {
        {"completed units",
         "entity RS_E is\n  port (P : in BIT);\n  attribute A : INTEGER;\n"
         "  attribute A of P : signal is 1;\nend RS_E;\n"
         "architecture RS_A of RS_E is\n  signal S : BIT;\nbegin\n"
         "  B : block\n    attribute A : INTEGER;\n    attribute A of S : signal is 2;\n"
         "  begin\n  end block B;\nend RS_A;\n"
         "package RS_P is\nend RS_P;\n",
         3},
        {"a unit with an error", "package RS_Q is\n  constant C : NOSUCH := 1;\nend RS_Q;\n"
                                 "package RS_R is\nend RS_R;\n",
         2},
        {"a unit recovered after a syntax error",
         "package RS_S is\nend RS_S;\n"
         "entity RS_T is\n  attribute A : INTEGER;\n  attribute A of RS_T : entity is 1;\n"
         "  port (P : in BIT;\nend RS_T;\n",
         2},
        {"a file given up at a syntax error",
         "package RS_V is\nend RS_V;\n"
         "entity RS_W is\n  attribute A : INTEGER;\n  attribute A of RS_W : entity is 1;\n"
         "  constant C : INTEGER :=\n",
         1},
        {"an abandoned file",
         "package RS_U is\nend RS_U;\n"
         "architecture RS_B of RS_MISSING is\n  attribute A : INTEGER;\n"
         "  attribute A of RS_B : architecture is 1;\nbegin\nend RS_B;\n",
         1},
    };
    for (const Case &c : cases) {
        const units::Analysis a = analyze("regions.vhd", c.text);
        EXPECT_EQ(a.units.size(), c.completed) << c.what << "\n" << a.reports;
        EXPECT_EQ(regionStack.depth(), 0) << c.what;
        EXPECT_EQ(ParseNodeQueue::pending(), 0) << c.what;
    }
}
