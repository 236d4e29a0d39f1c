// How the package STANDARD is found: the library STD is opened once per run
// whatever the outcome, while the search and load of the unit are tried
// again until they succeed. Each case runs in a child process of its own, so
// that it starts without a library list and without a found package.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "eval/glossary.h"
#include "eval_standard.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "test_lib_support.h"

namespace {

class StandardLookupDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

const char kUndefined[] =
    "^line\\(0\\): error: Design library `STD' is not defined in the configuration file `.hoxrc'.\n$";

}  // namespace

// A configuration without STD: every call answers null; the library is
// looked for only once, so its error is printed once.
TEST_F(StandardLookupDeathTest, NoStdLibraryAnswersNull) {
    EXPECT_EXIT(
        {
            const std::string hox = libtest::makeTempDir();
            mkdir((hox + "/etc").c_str(), 0755);
            mkdir((hox + "/work").c_str(), 0755);
            libtest::writeFile(hox + "/etc/.HOXRC", "LIBRARY WORK " + hox + "/work\n");
            setenv("HOX", hox.c_str(), 1);
            int code = 0;
            if (getStandardType("integer"))
                code |= 2;
            if (getStandardType("boolean"))
                code |= 4;
            if (getExprType(getStandardType("time")))
                code |= 8;
            std::exit(code);
        },
        ::testing::ExitedWithCode(0), kUndefined);
}

// STD undefined at the first call stays unopened for the run, even once it
// is defined again.
TEST_F(StandardLookupDeathTest, LibraryIsOpenedOnlyByTheFirstCall) {
    EXPECT_EXIT(
        {
            evaltest::setUpLibraries();
            Lib *stdLib = gLib().search("STD");
            gLib::_libs.remove_all(stdLib);
            int code = 0;
            if (getStandardType("integer"))
                code |= 2;
            gLib::_libs.append(stdLib);
            if (gLib().open("STD") != stdLib)
                code |= 4;
            if (getStandardType("integer"))
                code |= 8;
            std::exit(code);
        },
        ::testing::ExitedWithCode(0), kUndefined);
}

// STD holds no unit "standard" at the first call: null without a message;
// once the unit is there, the next call finds and loads it.
TEST_F(StandardLookupDeathTest, UnitSearchIsRetriedUntilFound) {
    EXPECT_EXIT(
        {
            evaltest::setUpLibraries();
            Lib *stdLib = gLib().search("STD");
            Design *filed = stdLib->search("standard", "");
            const char *dir = stdLib->get_path();
            stdLib->sub_designs(filed);
            stdLib->set_path(intern(libtest::makeTempDir()));
            int code = 0;
            if (getStandardType("integer"))
                code |= 2;
            // Back to its own directory: an empty library is read again.
            stdLib->set_path(dir);
            if (gLib().open("STD") != stdLib || !stdLib->search("standard", ""))
                code |= 4;
            Basic *integer = getStandardType("INTEGER");
            if (!integer || !iequal(integer->get_name(), "integer"))
                code |= 8;
            if (getStandardType("integer") != integer)
                code |= 16;
            std::exit(code);
        },
        ::testing::ExitedWithCode(0), "^$");
}
