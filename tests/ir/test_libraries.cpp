// Library configuration: path expansion, the configuration file's words,
// warnings, redefinition, includes, and the fatal and error reports.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ir/globals.h"
#include "ir/wendrel.h"

namespace {

// Creates a new, empty directory under /tmp; mkdtemp fills the six X's of the local array in
// place, and the name is copied into the returned string before the array goes out of scope.
std::string makeTempDir() {
    char name[] = "/tmp/hox_lib_XXXXXX";
    return mkdtemp(name);
}

// The temporary stream creates or truncates the file and is closed at the end of this statement,
// so the whole text is on disk before the caller reads it.
void writeFile(const std::string &path, const std::string &text) {
    std::ofstream(path) << text;
}

// A HOX tree whose configuration defines one library, read once per process.
class Config : public ::testing::Test {
protected:
    // Builds a HOX tree once for the suite, with etc/.HOXRC defining baselib at /base, and points
    // HOX at it.
    static void SetUpTestSuite() {
        hox_ = makeTempDir();
        mkdir((hox_ + "/etc").c_str(), 0755);
        writeFile(hox_ + "/etc/.HOXRC", "LIBRARY baselib /base\n");
        setenv("HOX", hox_.c_str(), 1);
        // Constructed only after HOX is set: the first handle reads $HOX/etc/.HOXRC, so the
        // handles made in later tests find that configuration already read.
        gLib g;
    }
    // Error counts are reset per test, so checks such as the single error from open see only that
    // test's reports.
    void SetUp() override { errCtl.count = 0; }

    // Reads `text` as a configuration file; answers what was printed.
    std::string read(const std::string &text, const std::string &name = "conf") {
        // Each call overwrites the file of that name under the HOX tree, so tests pick distinct
        // library names and never depend on an earlier test's file.
        const std::string file = hox_ + "/" + name;
        writeFile(file, text);
        // Capture covers only setLib, so the returned text is exactly the warnings that this file
        // produced.
        testing::internal::CaptureStderr();
        EXPECT_EQ(gLib().setLib(file.c_str()), 1);
        return testing::internal::GetCapturedStderr();
    }
    // A fixed marker for a name that is not found lets tests compare defined and undefined
    // libraries with one string check.
    static std::string path(const char *lib) {
        Lib *l = gLib().search(lib);
        return l ? l->get_path() : "<undefined>";
    }

    static std::string hox_;
};
// The shared directory name outlives each test and is set once in SetUpTestSuite.
std::string Config::hox_;

}  // namespace

TEST(ResolvePath, LeadingTildeAndVariable) {
    setenv("HOME", "/home/eng", 1);
    setenv("PROJ", "/proj", 1);
    // With the variable unset, "$HOX_UNSET_VAR/x" expands to an empty prefix and gives "/x".
    unsetenv("HOX_UNSET_VAR");
    const struct {
        const char *in;
        const char *out;
    } rows[] = {
        {"~/lib/work", "/home/eng/lib/work"},
        {"~", "/home/eng"},
        {"~other/x", "/home/eng/x"},  // everything before the first "/" is replaced
        {"$PROJ/work", "/proj/work"},
        {"$PROJ", "/proj"},
        {"$HOX_UNSET_VAR/x", "/x"},
        {"/abs/~/$PROJ", "/abs/~/$PROJ"},  // only the start is expanded
        {"rel/dir", "rel/dir"},
        {"", ""},
    };
    // Expansion happens in place and answers 1 for every row, including unchanged and empty paths.
    for (const auto &r : rows) {
        String p = r.in;
        EXPECT_EQ(resolve_path(p), 1);
        EXPECT_EQ(p, r.out) << r.in;
    }
}

TEST_F(Config, KeywordsInAnyCaseAndRedefinitionKeepsPlace) {
    setenv("HOME", "/home/eng", 1);
    setenv("PROJ", "/proj", 1);
    // Earlier tests and the suite's own file have already defined libraries, so only the growth is
    // checked: work1 and Work1 name one library, and NOPE sits inside a comment, which leaves two.
    const int before = gLib::_libs.length();
    EXPECT_EQ(read("library work1 ~/lib/work\n# a comment LIBRARY NOPE /x\nLIBRARY Work1 $PROJ/work\n"
                   "Library other1 /o\n"),
              "");
    EXPECT_EQ(gLib::_libs.length(), before + 2);
    EXPECT_EQ(path("WORK1"), "/proj/work");
    EXPECT_EQ(path("nope"), "<undefined>");
    // Names are stored upper-cased whatever case the file or the search used.
    EXPECT_STREQ(gLib().search("work1")->get_name(), "WORK1");
    // Redefining WORK1 changed its path but not its position, so OTHER1, defined last, stays at
    // the rear.
    EXPECT_EQ(gLib::_libs.rear(), gLib().search("OTHER1"));  // WORK1 kept its first place
}

TEST_F(Config, UnknownWordsAreWarnedUpperCased) {
    EXPECT_EQ(read("foo LIBRARY w2 /w2 bar\n"),
              "line(0): warning: Can not parse `FOO'.\nline(0): warning: Can not parse `BAR'.\n");
    EXPECT_EQ(path("W2"), "/w2");
    // Only errors raise errCtl.count; the two warnings above leave it at 0.
    EXPECT_EQ(errCtl.count, 0);  // warnings are not counted
}

TEST_F(Config, CommentsSkipTheRestOfTheirLine) {
    EXPECT_EQ(read("#comment LIBRARY X3 /x\n# LIBRARY Y3 /y\nLIBRARY c3 /c #tail LIBRARY Z3 /z\n#\n"), "");
    EXPECT_EQ(path("C3"), "/c");
    EXPECT_EQ(path("X3"), "<undefined>");
    EXPECT_EQ(path("Y3"), "<undefined>");
    EXPECT_EQ(path("Z3"), "<undefined>");
}

TEST_F(Config, IncludesAreReadInPlaceAndMissingOnesSkipped) {
    writeFile(hox_ + "/inner", "LIBRARY in4 /inner\nLIBRARY both4 /from-inner\n");
    setenv("CONFDIR", hox_.c_str(), 1);
    // The missing include is skipped without a report, and both4's later definition from inner
    // replaces /before because the include is read at its place in the file.
    EXPECT_EQ(read("INCLUDE /no/such/file\nLIBRARY both4 /before\ninclude $CONFDIR/inner\nLIBRARY after4 /a\n"), "");
    EXPECT_EQ(path("IN4"), "/inner");
    EXPECT_EQ(path("BOTH4"), "/from-inner");
    EXPECT_EQ(path("AFTER4"), "/a");
}

TEST_F(Config, SelfAndMutualIncludesEnd) {
    writeFile(hox_ + "/a5", "LIBRARY a5 /a\nINCLUDE " + hox_ + "/b5\n");
    writeFile(hox_ + "/b5", "LIBRARY b5 /b\nINCLUDE " + hox_ + "/a5\n");
    // self5 includes itself and a5 and b5 include each other, yet reading ends, every library is
    // defined and nothing is printed.
    EXPECT_EQ(read("INCLUDE " + hox_ + "/self5\nLIBRARY s5 /s\nINCLUDE " + hox_ + "/a5\n", "self5"), "");
    EXPECT_EQ(path("S5"), "/s");
    EXPECT_EQ(path("A5"), "/a");
    EXPECT_EQ(path("B5"), "/b");
}

TEST_F(Config, KeywordWithoutItsWordsAtEndOfFile) {
    // A keyword cut off by the end of the file is warned by its own name and defines nothing.
    EXPECT_EQ(read("LIBRARY lonely6"), "line(0): warning: Can not parse `LIBRARY'.\n");
    EXPECT_EQ(path("LONELY6"), "<undefined>");
    EXPECT_EQ(read("INCLUDE"), "line(0): warning: Can not parse `INCLUDE'.\n");
}

TEST_F(Config, LongWordsAreReadWhole) {
    // A 3000-character path checks that a word is not cut to a fixed buffer length.
    const std::string dir = "/" + std::string(3000, 'd');
    EXPECT_EQ(read("LIBRARY long7 " + dir + "\n"), "");
    EXPECT_EQ(path("LONG7"), dir);
}

TEST_F(Config, OpenFindsAnyCaseAndReportsUndefined) {
    // A freshly made directory serves as the library's path.
    read("LIBRARY work8 " + makeTempDir() + "\n");
    gLib g;
    Lib *lib = g.open("work8");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(g.open("WORK8"), lib);
    EXPECT_EQ(g.open("Work8"), lib);
    testing::internal::CaptureStderr();
    EXPECT_EQ(g.open("nolib"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "line(0): error: Design library `nolib' is not defined in the configuration file `.hoxrc'.\n");
    // Unlike warnings, the undefined-library error is counted once.
    EXPECT_EQ(errCtl.count, 1);
}

TEST(Lib, MakeName) {
    EXPECT_EQ(Lib::makeName("E", ""), "E");
    // A null second part behaves like an empty one: only the first name is kept, with no "__".
    EXPECT_EQ(Lib::makeName("E", nullptr), "E");
    EXPECT_EQ(Lib::makeName("E", "A"), "E__A");
    EXPECT_EQ(Lib::makeName("P", "P"), "P__P");
}

// The first construction of a handle reads "$HOX/etc/.HOXRC" or ends the process.
// Death tests re-run the test from its start in the child, so paths are matched by pattern.
class ConfigDeathTest : public ::testing::Test {
protected:
    // The threadsafe style runs each child as a fresh process, so it has not yet read a
    // configuration and its first gLib reads one from the HOX set inside the child.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ConfigDeathTest, HoxUnset) {
    // The message starts with the program name, matched here by a character-class pattern rather
    // than a fixed name.
    EXPECT_EXIT(
        {
            unsetenv("HOX");
            gLib g;
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Variable `HOX' should be defined.\n$");
}

TEST_F(ConfigDeathTest, MissingOrUnreadableConfiguration) {
    // This directory has no etc subdirectory, so the configuration file is absent.
    const std::string noConf = makeTempDir();
    EXPECT_EXIT(
        {
            setenv("HOX", noConf.c_str(), 1);
            gLib g;
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Configuration file `/tmp/hox_lib_.*/etc/.HOXRC' is not found.\n$");
    const std::string dirConf = makeTempDir();
    mkdir((dirConf + "/etc").c_str(), 0755);
    mkdir((dirConf + "/etc/.HOXRC").c_str(), 0755);  // a directory cannot be read as a file
    EXPECT_EXIT(
        {
            setenv("HOX", dirConf.c_str(), 1);
            gLib g;
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: `/tmp/hox_lib_.*/etc/.HOXRC' is a corrupted file.\n$");
}

TEST_F(ConfigDeathTest, EmptyHoxReadsRootEtc) {
    // The test needs /etc/.HOXRC to be absent for the expected fatal report, so it is skipped
    // where that file exists.
    if (std::ifstream("/etc/.HOXRC"))
        GTEST_SKIP() << "this machine has a /etc/.HOXRC";
    EXPECT_EXIT(
        {
            setenv("HOX", "", 1);
            gLib g;
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Configuration file `/etc/.HOXRC' is not found.\n$");
}

// A configuration that defines no library is read again by the next handle: the rewritten file
// then supplies LATE, and exit code 2 would show it was never reread.
TEST_F(ConfigDeathTest, ConfigurationWithoutLibrariesIsReadAgain) {
    const std::string hox = makeTempDir();
    mkdir((hox + "/etc").c_str(), 0755);
    writeFile(hox + "/etc/.HOXRC", "# nothing yet\n");
    EXPECT_EXIT(
        {
            setenv("HOX", hox.c_str(), 1);
            gLib first;
            writeFile(hox + "/etc/.HOXRC", "LIBRARY late /late\n");
            gLib second;
            std::exit(second.search("LATE") ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}
