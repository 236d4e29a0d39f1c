// The library clause node: what it answers of the node interface, the
// library it opens when it is made, and the configuration read behind it.
#include "test_lib_support.h"

#include "ir/fennick.h"
#include "nodes/declarations.h"
#include "nodes/library.h"

using libtest::errorLine;
using libtest::Reports;

// A library clause is a named, scoped node of object kind 16 with the next
// id; its name is the text given, in the case given, not copied. It is no
// region, and the context that lists it becomes its scope.
TEST(LibraryClause, NodeAnswers) {
    libtest::defineLibrary("clauselib");
    Reports reports;
    Design d;
    d.create_entity(1, "e");
    const char *name = "ClauseLib";
    Basic *lib = d.create_library(7, name);
    ASSERT_NE(lib, nullptr);
    EXPECT_NE(dynamic_cast<Library *>(lib), nullptr);
    EXPECT_NE(dynamic_cast<gLib *>(lib), nullptr);
    EXPECT_EQ(lib->get_object_type(), obj_library);
    EXPECT_EQ(lib->get_id_number(), 1);
    EXPECT_EQ(d.data(1), lib);
    EXPECT_EQ(lib->get_line_number(), 7);
    EXPECT_EQ(lib->get_name(), name);
    EXPECT_EQ(lib->hasName(), 1);
    EXPECT_EQ(lib->hasScope(), 1);
    EXPECT_EQ(lib->isRegion(), 0);
    EXPECT_EQ(lib->get_scope(), nullptr);
    EXPECT_EQ(reports.take(), "");

    Basic *context = d.create_context(8);
    ASSERT_EQ(context->add_libraries(lib), 1);
    EXPECT_EQ(lib->get_scope(), context);

    // Everything else is Basic's: search among them.
    EXPECT_TRUE(lib->search("ClauseLib", 1).empty());
    EXPECT_EQ(reports.take(), "line(0): relation error: Nonexisting member function\n");
}

// An undefined library is reported by the open inside the construction; the
// node is made all the same, with the next id.
TEST(LibraryClause, UndefinedLibraryIsReportedAndTheNodeMade) {
    libtest::hoxTree();
    Reports reports;
    Design d;
    Basic *lib = d.create_library(1, "NoSuchLib");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->get_id_number(), 0);
    EXPECT_EQ(reports.take(), errorLine("Design library `NoSuchLib' is not defined in the configuration file `.hoxrc'."));
    EXPECT_EQ(d.create_library(2, "nosuchlib")->get_id_number(), 1);
    EXPECT_EQ(reports.take(), errorLine("Design library `nosuchlib' is not defined in the configuration file `.hoxrc'."));
}

class LibraryClauseDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The first library clause of a run reads the configuration: without HOX
// that ends the process.
TEST_F(LibraryClauseDeathTest, FirstClauseWithoutHox) {
    EXPECT_EXIT(
        {
            unsetenv("HOX");
            Design d;
            d.create_library(1, "work");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Variable `HOX' should be defined.\n$");
}

// Two clauses of one name are two nodes; the configuration is read once (a
// HOX changed afterwards is not looked at), and a library whose listing showed
// no unit file is opened again at each construction, which a removed
// directory shows.
TEST_F(LibraryClauseDeathTest, EachClauseOpensItsLibraryAgain) {
    EXPECT_EXIT(
        {
            const std::string dir = libtest::defineLibrary("twice");
            setenv("HOX", "/nonexistent/hox", 1);
            Design d;
            Basic *first = d.create_library(1, "twice");
            Basic *second = d.create_library(2, "TWICE");
            if (first == second || first->get_id_number() != 0 || second->get_id_number() != 1)
                std::exit(2);
            if (gLib().open("twice")->search("none", ""))  // reads the listing
                std::exit(2);
            rmdir(dir.c_str());
            d.create_library(3, "Twice");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Directory `/tmp/hox_libs_.*' of library `TWICE' does not exist; create it first.\n$");
}
