// The record upkeep of tessaly on real work-library directories defined by a
// HOX configuration: what each analysis of a unit writes, keeps and refuses,
// the merge of "analyzed.file", and the exit status of a failing upkeep.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "eval_standard.h"
#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "smart.h"

namespace {

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

// A work library of its own, defined in the HOX tree of the fixture.
struct WorkLibrary {
    std::string name, dir;

    WorkLibrary() {
        evaltest::setUpLibraries();
        static int count = 0;
        name = "RECORDS" + std::to_string(++count);
        char tmpl[] = "/tmp/hox_worklib_XXXXXX";
        dir = mkdtemp(tmpl);
        const std::string conf = dir + ".conf";
        writeFile(conf, "LIBRARY " + name + " " + dir + "\n");
        gLib().setLib(conf.c_str());
        std::remove(conf.c_str());
    }
    std::string path(const std::string &file) const { return dir + "/" + file; }

    // Every file of the directory with its content and inode: a file that
    // was rewritten through a rename has a new inode even with equal text.
    std::map<std::string, std::pair<std::string, ino_t>> snapshot() const {
        std::map<std::string, std::pair<std::string, ino_t>> files;
        if (DIR *d = opendir(dir.c_str())) {
            while (const dirent *e = readdir(d)) {
                const std::string name = e->d_name;
                if (name == "." || name == "..")
                    continue;
                struct stat st;
                stat(path(name).c_str(), &st);
                files[name] = {readFile(path(name)), st.st_ino};
            }
            closedir(d);
        }
        return files;
    }
};

Design *package(const char *name) {
    Design *d = new Design;
    d->create_package(1, intern(name));
    return d;
}

// Runs the upkeep of `unit` with this use set and these referenced nodes.
std::optional<RecordFailure> upkeep(Design *unit, const WorkLibrary &lib,
                                    std::initializer_list<const char *> uses,
                                    std::initializer_list<Basic *> ids = {}) {
    useSet.clear();
    idSet.clear();
    for (const char *name : uses)
        useSet.add(name);
    for (Basic *node : ids)
        idSet.append(node);
    RecordPlan plan;
    if (auto problem = plan_inc(unit, lib.name.c_str(), plan))
        return problem;
    return commit_inc(plan);
}

// A record as read back: its count line must equal the number of lines that
// follow; the names are compared sorted, since their order is free.
std::vector<std::string> record(const std::string &path) {
    const std::string text = readFile(path);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_FALSE(lines.empty()) << path;
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << path;
    if (lines.empty())
        return {};
    EXPECT_EQ(lines[0], std::to_string(lines.size() - 1)) << path << ":\n" << text;
    std::vector<std::string> names(lines.begin() + 1, lines.end());
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

void expectOk(const std::optional<RecordFailure> &problem) {
    EXPECT_FALSE(problem.has_value()) << (problem ? problem->message : "");
}

}  // namespace

// Analyses of U, P, Q and V in one work library, one after another; each
// step shows what it writes and what it leaves alone.
TEST(RecordUpkeep, ScenarioOnOneWorkLibrary) {
    WorkLibrary lib;
    Design *P = package("p"), *Q = package("q"), *U = package("u"), *V = package("v");
    expectOk(upkeep(P, lib, {}));
    expectOk(upkeep(Q, lib, {}));
    EXPECT_EQ(readFile(lib.path("P.use")), "0\n");
    EXPECT_EQ(readFile(lib.path("P.dep")), "0\n");
    EXPECT_EQ(readFile(lib.path("P.ref")), "0\n");
    EXPECT_EQ(workLibPath, lib.dir + "/");

    // U new, uses P.
    expectOk(upkeep(U, lib, {"P"}));
    EXPECT_EQ(readFile(lib.path("U.use")), "1\nP\n");
    EXPECT_EQ(readFile(lib.path("U.dep")), "0\n");
    EXPECT_EQ(readFile(lib.path("P.dep")), "1\nU\n");
    EXPECT_EQ(curDesignName, "U");
    EXPECT_TRUE(useSet.empty());
    EXPECT_TRUE(idSet.empty());

    // U again, same uses: U.use and P.dep untouched, U.ref rewritten.
    auto before = lib.snapshot();
    expectOk(upkeep(U, lib, {"P"}));
    auto after = lib.snapshot();
    EXPECT_EQ(after["U.use"], before["U.use"]);
    EXPECT_EQ(after["P.dep"], before["P.dep"]);
    EXPECT_EQ(after["U.dep"], before["U.dep"]);
    EXPECT_NE(after["U.ref"].second, before["U.ref"].second);

    // U drops P, takes Q.
    expectOk(upkeep(U, lib, {"Q"}));
    EXPECT_EQ(readFile(lib.path("P.dep")), "0\n");
    EXPECT_EQ(readFile(lib.path("Q.dep")), "1\nU\n");
    EXPECT_EQ(readFile(lib.path("U.use")), "1\nQ\n");

    // U.use deleted, U again: U counts as new, yet Q.dep lists U once and
    // U.dep keeps its dependants.
    expectOk(upkeep(V, lib, {"U", "P"}));
    EXPECT_EQ(record(lib.path("U.dep")), (Names{"V"}));
    std::remove(lib.path("U.use").c_str());
    expectOk(upkeep(U, lib, {"Q"}));
    EXPECT_EQ(readFile(lib.path("Q.dep")), "1\nU\n");
    EXPECT_EQ(readFile(lib.path("U.dep")), "1\nV\n");
    EXPECT_EQ(readFile(lib.path("U.use")), "1\nQ\n");

    // P.use deleted, P again: P.dep still lists V.
    std::remove(lib.path("P.use").c_str());
    expectOk(upkeep(P, lib, {}));
    EXPECT_EQ(readFile(lib.path("P.dep")), "1\nV\n");

    // A unit that stops using a unit whose .dep does not list it: nothing
    // changes there.
    writeFile(lib.path("Q.dep"), "2\nX\nY\n");
    before = lib.snapshot();
    expectOk(upkeep(U, lib, {}));
    after = lib.snapshot();
    EXPECT_EQ(after["Q.dep"], before["Q.dep"]);
    EXPECT_EQ(readFile(lib.path("U.use")), "0\n");

    // Several units at once; counts always match the names written.
    expectOk(upkeep(U, lib, {"P", "Q", "V"}));
    EXPECT_EQ(record(lib.path("U.use")), (Names{"P", "Q", "V"}));
    EXPECT_EQ(record(lib.path("P.dep")), (Names{"U", "V"}));
    EXPECT_EQ(record(lib.path("Q.dep")), (Names{"U", "X", "Y"}));
    EXPECT_EQ(record(lib.path("V.dep")), (Names{"U"}));
    EXPECT_EQ(oldDesignList.length(), newDesignList.length());
}

// A used unit without records stops the upkeep before anything is written;
// once it has records, the next analysis records the use.
TEST(RecordUpkeep, UsedUnitNotAnalyzed) {
    WorkLibrary lib;
    Design *P = package("p"), *Q = package("q"), *U = package("u");
    expectOk(upkeep(P, lib, {}));
    expectOk(upkeep(U, lib, {"P"}));
    const auto before = lib.snapshot();
    auto problem = upkeep(U, lib, {"Q"});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->message, "Q is not analyzed\n");
    EXPECT_EQ(lib.snapshot(), before);

    // A new unit that uses it writes nothing either.
    Design *W = package("w");
    problem = upkeep(W, lib, {"P", "Q"});
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->message, "Q is not analyzed\n");
    EXPECT_EQ(lib.snapshot(), before);

    expectOk(upkeep(Q, lib, {}));
    expectOk(upkeep(U, lib, {"Q"}));
    EXPECT_EQ(readFile(lib.path("Q.dep")), "1\nU\n");
    EXPECT_EQ(readFile(lib.path("P.dep")), "0\n");
}

// Damaged records stop the upkeep with nothing written anywhere.
TEST(RecordUpkeep, DamagedRecords) {
    struct Row {
        const char *file;
        const char *text;
        std::initializer_list<const char *> usedBefore, uses;
        const char *message;
    };
    const Row rows[] = {
        {"U.use", "1\n../../X\n", {"P"}, {"P"}, "damaged record file U.use\n"},
        {"U.use", "2\nP\n", {"P"}, {"P"}, "damaged record file U.use\n"},
        // P.dep read because U starts using P, or stops using it.
        {"P.dep", "x", {}, {"P"}, "damaged record file P.dep\n"},
        {"P.dep", "3\nA\n", {}, {"P"}, "damaged record file P.dep\n"},
        {"P.dep", "1\nA/B\n", {"P"}, {}, "damaged record file P.dep\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.file) + ": " + row.text);
        WorkLibrary lib;
        Design *P = package("p"), *U = package("u");
        expectOk(upkeep(P, lib, {}));
        expectOk(upkeep(U, lib, row.usedBefore));
        writeFile(lib.path(row.file), row.text);
        const auto before = lib.snapshot();
        auto problem = upkeep(U, lib, row.uses);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->message, row.message);
        EXPECT_EQ(lib.snapshot(), before);
    }
}

// Step names: a unit that gains U opens its .dep as the use set names it,
// one that loses U opens the upper-cased name.
TEST(RecordUpkeep, DepRecordNames) {
    WorkLibrary lib;
    Design *U = package("u");
    writeFile(lib.path("q.dep"), "0\n");
    writeFile(lib.path("P.dep"), "1\nU\n");
    writeFile(lib.path("U.use"), "1\np\n");
    writeFile(lib.path("U.dep"), "0\n");
    expectOk(upkeep(U, lib, {"q"}));
    EXPECT_EQ(readFile(lib.path("q.dep")), "1\nU\n");
    EXPECT_EQ(readFile(lib.path("P.dep")), "0\n");
    EXPECT_FALSE(exists(lib.path("p.dep")));
}

// U.ref holds the resolved names of the referenced declarations of other
// units, read back one whole line each; the unit's own declarations and
// nameless nodes add nothing but the empty name.
TEST(RecordUpkeep, ReferencedDeclarations) {
    WorkLibrary lib;
    evaltest::Builder b;
    const evaltest::Standard &s = b.std();
    Basic *own = b.constant("C", s.integer, nullptr);
    Basic *f = b.function("F", {s.integer}, s.bit);
    Design *U = package("u");
    expectOk(upkeep(U, lib, {}, {s.chr(' '), s.integer, s.integer, f, own}));
    RecordRead read = read_record(lib.path("U.ref"), "U.ref", false);
    ASSERT_FALSE(read.damage.has_value());
    std::sort(read.names.begin(), read.names.end());
    EXPECT_EQ(read.names, (Names{"C", "F__bit__integer", "character__' '", "integer"}));
    EXPECT_EQ(record(lib.path("U.ref")).size(), 4u);

    // Declarations of the unit itself are left out.
    Design &unit = b.unit();
    useSet.clear();
    idSet.clear();
    idSet.append(own);
    idSet.append(s.bit);
    RecordPlan plan;
    expectOk(plan_inc(&unit, lib.name.c_str(), plan));
    EXPECT_EQ(plan.refNames.count(), 1);
    EXPECT_TRUE(plan.refNames.contains("bit"));
}

TEST(AnalyzedFile, UpperCaseEntriesWin) {
    struct Row {
        const char *file;  // null: no file
        std::initializer_list<const char *> run;
        Names expected;
    };
    const Row rows[] = {
        {"1\nalu\n", {"ALU"}, {"ALU"}},
        {"1\nALU\n", {"alu"}, {"ALU"}},
        {"2\nalu\ncpu\n", {"top__rtl"}, {"alu", "cpu", "top__rtl"}},
        {nullptr, {"alu", "CPU"}, {"CPU", "alu"}},
        {"0\n", {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file ? row.file : "(no file)");
        WorkLibrary lib;
        workLibPath = lib.dir + "/";
        if (row.file)
            writeFile(lib.path("analyzed.file"), row.file);
        analyzedDUNames.clear();
        for (const char *name : row.run)
            analyzedDUNames.add(name);
        elabUpper = 1;
        expectOk(merge_analyzed_file());
        EXPECT_EQ(record(lib.path("analyzed.file")), row.expected);
        EXPECT_EQ(elabUpper, 0);
    }

    WorkLibrary lib;
    workLibPath = lib.dir + "/";
    writeFile(lib.path("analyzed.file"), "2\nalu\n");
    auto problem = merge_analyzed_file();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->message, "damaged record file " + lib.dir + "/analyzed.file\n");
    EXPECT_EQ(readFile(lib.path("analyzed.file")), "2\nalu\n");
}

// The upkeep's failures end the process with exit status 2 and one line on
// standard error.
TEST(RecordUpkeepDeathTest, FailuresExitWithStatus2) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WorkLibrary lib;
    Design *U = package("u");
    EXPECT_EXIT(
        {
            useSet.add("Q");
            go_inc(U, lib.name.c_str());
        },
        testing::ExitedWithCode(2), "^Q is not analyzed\n$");
    EXPECT_EXIT(
        {
            workLibPath = lib.dir + "/missing/";
            update_analyzedDU_file();
        },
        testing::ExitedWithCode(2), "^cannot read analyzed DU file /.*/missing/analyzed.file\n$");
    writeFile(lib.path("U.use"), "1\n../../X\n");
    EXPECT_EXIT(go_inc(U, lib.name.c_str()), testing::ExitedWithCode(2),
                "^damaged record file U.use\n$");
    // A directory where U.ref belongs cannot be replaced by the record.
    writeFile(lib.path("U.use"), "0\n");
    mkdir(lib.path("U.ref").c_str(), 0755);
    EXPECT_EXIT(go_inc(U, lib.name.c_str()), testing::ExitedWithCode(2),
                "^cannot write to file U.ref\n$");
}
