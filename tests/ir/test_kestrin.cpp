// The error reporter: prefixes, counting, process exit and message limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ir/globals.h"

namespace {
// Runs one reporter on a temporary stream and answers what it printed.
struct Capture {
    // Each Capture owns its own temporary stream, so a reporter's output and count never mix with
    // those of another case or of the process-wide reporter.
    FILE *f = std::tmpfile();
    // Members initialise in declaration order, so k is built after f and receives the already
    // opened stream; swapping these two lines would hand the reporter an unset pointer.
    kestrin k{f};
    ~Capture() { std::fclose(f); }
    std::string text() {
        // Flushing before rewinding makes the reporter's buffered output reach the file before it
        // is read from the start. Because every call rewinds, text() can be called more than once
        // and gives the same text each time.
        std::fflush(f);
        std::rewind(f);
        std::string out;
        for (int c; (c = std::fgetc(f)) != EOF;)
            out.push_back(static_cast<char>(c));
        return out;
    }
};
}  // namespace

// These starting values are why reports made before any label or line is set begin with "line(0)".
TEST(Kestrin, StartsWithLabelLine) {
    kestrin k(stderr);
    EXPECT_STREQ(k.label, "line");
    EXPECT_EQ(k.line, 0);
    EXPECT_EQ(k.count, 0);
    EXPECT_EQ(k.spec, 0);
}

TEST(Kestrin, PrefixesAndCountingByStatus) {
    struct Row {
        int status;
        const char *expected;
        int counted;
    };
    // The rows give the mapping: 2 to 6 print a labelled prefix, and all but warning (3) are
    // counted. Status 7 prints nothing and is not counted. Codes outside 2 to 7, such as 0, 8 and
    // -3, print only a space and the message, yet still count.
    const Row rows[] = {
        {2, "a.vhd(12): error: msg 7\n", 1},
        {3, "a.vhd(12): warning: msg 7\n", 0},
        {4, "a.vhd(12): relation error: msg 7\n", 1},
        {5, "a.vhd(12): syntactic error: msg 7\n", 1},
        {6, "a.vhd(12): semantic error: msg 7\n", 1},
        {7, "", 0},
        {0, " msg 7\n", 1},
        {8, " msg 7\n", 1},
        {-3, " msg 7\n", 1},
    };
    for (const Row &r : rows) {
        // A fresh Capture per row keeps count at zero before each single report, so the expected
        // count is that report's alone.
        Capture c;
        c.k.label = "a.vhd";
        c.k.line = 12;
        // The cast lets integers with no named status, such as -3 and 8, reach the reporter.
        c.k.error(static_cast<status>(r.status), "Test::where()", "msg %d", 7);
        EXPECT_EQ(c.text(), r.expected) << "status " << r.status;
        EXPECT_EQ(c.k.count, r.counted) << "status " << r.status;
    }
}

// The second argument of error() never shows in the output, so two different values print the same
// text.
TEST(Kestrin, WhereIsNotPrinted) {
    Capture a, b;
    a.k.error(st_relation, "Basic::get_scope()", "Nonexisting member function");
    b.k.error(st_relation, "4.3.4_NameUnique", "Nonexisting member function");
    EXPECT_EQ(a.text(), "line(0): relation error: Nonexisting member function\n");
    EXPECT_EQ(a.text(), b.text());
}

// The 2000-character name overflows the message, which is cut to 511 characters; only the prefix
// and the trailing newline are added.
TEST(Kestrin, LongMessageIsCutAt511) {
    Capture c;
    const std::string longName(2000, 'x');
    c.k.error(st_error, "T", "name `%s'", longName.c_str());
    const std::string out = c.text();
    const std::string prefix = "line(0): error: ";
    ASSERT_EQ(out.size(), prefix.size() + 511 + 1);
    EXPECT_EQ(out.substr(0, prefix.size() + 6), prefix + "name `");
    EXPECT_EQ(out.back(), '\n');
}

// Fifty uncounted warnings leave count at zero, so the twelve-report limit is never approached.
TEST(Kestrin, WarningsNeverEndTheProcess) {
    Capture c;
    for (int i = 0; i < 50; ++i)
        c.k.error(st_warning, "T", "w");
    EXPECT_EQ(c.k.count, 0);
}

// Eleven counted reports are the most that return; the next one ends the process.
TEST(Kestrin, ElevenCountedReportsReturn) {
    Capture c;
    for (int i = 0; i < 11; ++i)
        c.k.error(st_error, "T", "e%d", i);
    EXPECT_EQ(c.k.count, 11);
}

using KestrinDeathTest = ::testing::Test;

// Odd reports are semantic and even ones are relation, so report 11 is semantic and report 12 is
// relation. The trailing $ requires report 12 to be the last line printed before the exit with
// code 1.
TEST_F(KestrinDeathTest, TwelfthCountedReportPrintsThenExits) {
    EXPECT_EXIT(
        {
            errCtl.label = "f.vhd";
            errCtl.line = 3;
            errCtl.count = 0;
            for (int i = 1; i <= 12; ++i)
                errCtl.error(i % 2 ? st_semantic : st_relation, "T", "report %d", i);
            std::exit(0);  // not reached
        },
        ::testing::ExitedWithCode(1), "f.vhd\\(3\\): semantic error: report 11\nf.vhd\\(3\\): relation error: report 12\n$");
}

// A count preset to 11 makes this report the twelfth, so it is printed and the process exits.
TEST_F(KestrinDeathTest, CountSetByOthersIsHonoured) {
    EXPECT_EXIT(
        {
            errCtl.count = 11;
            errCtl.error(st_error, "T", "late");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "line\\(0\\): error: late\n$");
}

// The work a program finishes before the exit runs once, after the report
// that ends the process; its own reports are counted and printed, none ends
// the process before it is done.
void reportTwoMore() {
    errCtl.error(st_error, "T", "owed 1");
    errCtl.error(st_syntactic, "T", "owed 2");
    // Printing count shows how many reports were counted after the limit was reached.
    std::fprintf(errCtl.stream, "count %d\n", errCtl.count);
}

// With a semantic twelfth report, count reaches 12 and the two owed reports bring it to 14. A
// fatal report is not counted, so 11 plus 2 gives 13.
TEST_F(KestrinDeathTest, WorkBeforeTheExitRunsOnceAndReportsFreely) {
    const struct {
        status last;
        const char *expected;
    } cases[] = {
        {st_semantic, "report 12\nf\\(1\\): error: owed 1\nf\\(1\\): syntactic error: owed 2\n"
                      "count 14\n$"},
        {st_fatal, "fatal error: report 12\nf\\(1\\): error: owed 1\n"
                   "f\\(1\\): syntactic error: owed 2\ncount 13\n$"},
    };
    for (const auto &c : cases) {
        EXPECT_EXIT(
            {
                onReporterExit(reportTwoMore);
                errCtl.label = "f";
                errCtl.line = 1;
                errCtl.count = 0;
                for (int i = 1; i <= 11; ++i)
                    errCtl.error(st_semantic, "T", "report %d", i);
                errCtl.error(c.last, "T", "report 12");
                std::exit(0);  // not reached
            },
            ::testing::ExitedWithCode(1), c.expected);
    }
}

// A fatal report exits with code 1 even with count at zero.
TEST_F(KestrinDeathTest, FatalExitsWithoutCounting) {
    EXPECT_EXIT(
        {
            errCtl.count = 0;
            errCtl.error(st_fatal, "gLib::gLib()", "Variable `%s' should be defined.", "HOX");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "line\\(0\\): fatal error: Variable `HOX' should be defined.\n$");
}
