// The end-of-run step on real work-library directories: which dependants'
// files are queued from the .dep and .ref records, the texts and statuses
// that stop the step, the order and the batches in which queued files are
// handed to the driver, and where "analyzed.file" goes. The driver is a
// stand-in defined here, which notes its calls and plays a re-analysis.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "compare.h"
#include "dependents.h"
#include "eval_standard.h"
#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/wendrel.h"
#include "owed.h"
#include "parse_state.h"
#include "smart.h"
#include "tessaly.h"
#include "test_reports.h"

// ---- The driver stand-in.

namespace {
struct DriverCall {
    std::vector<std::string> files;
    int incMode;
};
std::vector<DriverCall> driverCalls;
// Plays the analysis of one file; answers 0 for a file it cannot open.
std::function<int(const std::string &)> driverPlay;
}  // namespace

int do_parsing(char **files, int count) {
    DriverCall call{{}, incMode};
    for (int i = 0; i < count; ++i)
        call.files.push_back(files[i]);
    driverCalls.push_back(call);
    for (const std::string &file : call.files) {
        errCtl.count = 0;  // per file, as the program's driver does
        if (driverPlay && !driverPlay(file))
            return 0;
    }
    return 1;
}

namespace {

const char *interned(const std::string &text) { return intern(text); }

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
void spill(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }
bool exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

// The names of a record, sorted (their order is free).
std::vector<std::string> recordNames(const std::string &path) {
    std::istringstream in(slurp(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.empty())
        return {};
    std::vector<std::string> names(lines.begin() + 1, lines.end());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> queued() { return {analyzeFiles.begin(), analyzeFiles.end()}; }

// A work library of its own, which is the front end's work library, with
// every piece of the step's state reset.
class Step : public ::testing::Test {
protected:
    std::string name, dir;
    Lib *lib = nullptr;

    void SetUp() override {
        evaltest::setUpLibraries();
        static int count = 0;
        name = "STEP" + std::to_string(++count);
        char tmpl[] = "/tmp/hox_step_XXXXXX";
        dir = mkdtemp(tmpl);
        const std::string conf = dir + ".conf";
        spill(conf, "LIBRARY " + name + " " + dir + "\n");
        gLib().setLib(conf.c_str());
        std::remove(conf.c_str());
        workLibName = interned(name);
        lib = gLib().open(workLibName);
        ASSERT_NE(lib, nullptr);
        workLibPath = dir + "/";
        curDesign = nullptr;
        oldDesignList.clear();
        newDesignList.clear();
        analyzeFiles.clear();
        analyzedFiles.clear();
        analyzedDUNames.clear();
        incMode = 1;
        elabUpper = 0;
        driverCalls.clear();
        driverPlay = nullptr;
        forget_owed();
        errCtl.count = 0;
    }
    std::string path(const std::string &file) const { return dir + "/" + file; }
    void record(const std::string &file, std::initializer_list<const char *> names) {
        std::string text = std::to_string(names.size()) + "\n";
        for (const char *n : names)
            text += std::string(n) + "\n";
        spill(path(file), text);
    }

    // A package P (or entity, with ports) filed in the library from a source
    // file, with constants of the given names, all of type INTEGER.
    Design *package(const char *unitName, const char *source, std::initializer_list<const char *> constants,
                    bool file = true) {
        Design *d = new Design;
        Basic *p = d->create_package(1, interned(unitName));
        for (const char *c : constants) {
            Basic *k = d->create_constant(2, interned(c), mode_null);
            k->set_type(evaltest::standard().integer);
            p->add_constants(k);
        }
        d->set_spath(interned(source));
        if (file)
            lib->add_designs(d);
        return d;
    }
    // An architecture body ARCH of entity ENTITY from a source file.
    Design *architecture(const char *entity, const char *arch, const char *source) {
        Design *e = new Design;
        Basic *top = e->create_entity(1, interned(entity));
        e->set_spath(interned(source));
        lib->add_designs(e);
        Design *d = new Design;
        Basic *a = d->create_arch_body(1, interned(arch));
        a->set_entity(top);
        d->set_pname(interned(entity));
        d->set_spath(interned(source));
        lib->add_designs(d);
        return d;
    }
};

// ---- Which dependants are queued, and the texts that stop the step.

struct DetermineCase {
    const char *what;
    const char *dep;       // U.dep; null: none
    const char *ref;       // D.ref; null: none
    bool dependantFiled;   // the library holds D
    const char *added, *deleted, *changed;
    bool compared, every;
    const char *doneFile;  // in analyzedFiles
    const char *lastFile;  // source of the unit built last
    std::string message;
    int status;
    std::vector<std::string> queue;
};

TEST_F(Step, DetermineAnalyzeFiles) {
    const DetermineCase cases[] = {
        {"no .dep record", nullptr, "1\nC\n", true, "", "", "C", true, false, nullptr, nullptr,
         "cannot read dependency file P.dep\n", 2, {}},
        {"no .ref record of a dependant", "1\nB__RTL\n", nullptr, true, "", "", "C", true, false, nullptr,
         nullptr, "cannot read reference file B__RTL.ref\n", 2, {}},
        {"an added name referenced", "1\nB__RTL\n", "2\nC\nX\n", true, "C", "", "", true, false, nullptr,
         nullptr, "added symbols C  are referenced in B__RTL\n", 3, {}},
        {"a deleted name referenced", "1\nB__RTL\n", "1\nC\n", true, "", "C", "", true, false, nullptr, nullptr,
         "deleted symbols C  are referenced in B__RTL\n", 3, {}},
        {"added before deleted", "1\nB__RTL\n", "2\nC\nA\n", true, "A", "C", "", true, false, nullptr,
         nullptr, "added symbols A  are referenced in B__RTL\n", 3, {}},
        {"a changed name referenced", "1\nB__RTL\n", "1\nC\n", true, "", "", "C", true, false, nullptr, nullptr,
         "", 0, {"b.vhd"}},
        {"a changed name not referenced", "1\nB__RTL\n", "1\nX\n", true, "", "", "C", true, false, nullptr,
         nullptr, "", 0, {}},
        {"a file saved in the run", "1\nB__RTL\n", "1\nC\n", true, "", "", "C", true, false, "b.vhd", nullptr,
         "", 0, {}},
        {"the file of the unit built last", "1\nB__RTL\n", "1\nC\n", true, "", "", "C", true, false, nullptr,
         "b.vhd", "", 0, {}},
        {"a saved path in other letter case", "1\nB__RTL\n", "1\nC\n", true, "", "", "C", true, false,
         "B.VHD", nullptr, "", 0, {"b.vhd"}},
        {"a dependant the library no longer holds", "1\nB__RTL\n", nullptr, false, "C", "", "C", true, false,
         nullptr, nullptr, "", 0, {}},
        {"every dependant, without a comparison", "1\nB__RTL\n", nullptr, true, "", "", "", false, true,
         nullptr, nullptr, "", 0, {"b.vhd"}},
        {"every dependant, after a comparison", "1\nB__RTL\n", "1\nX\n", true, "", "", "", true, true, nullptr,
         nullptr, "", 0, {"b.vhd"}},
    };
    int round = 0;
    for (const DetermineCase &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ++round;
        if (c.dep)
            spill(path("P.dep"), c.dep);
        if (c.ref)
            spill(path("B__RTL.ref"), c.ref);
        if (c.dependantFiled)
            architecture("B", "RTL", "b.vhd");
        if (c.doneFile)
            analyzedFiles.add(c.doneFile);
        Design *last = nullptr;
        if (c.lastFile) {
            last = package(("L" + std::to_string(round)).c_str(), c.lastFile, {}, false);
            curDesign = last;
        }
        curDesignName = "P";
        auto names = [](const char *text) {
            NameSet set;
            if (*text)
                set.add(text);
            return set;
        };
        const auto stop = determine_analyze_files(names(c.added), names(c.deleted), names(c.changed),
                                                  c.compared, c.every);
        EXPECT_EQ(stop ? stop->message : "", c.message);
        EXPECT_EQ(stop ? stop->status : 0, c.status);
        EXPECT_EQ(queued(), c.queue);
    }
}

// What the record of owed re-analyses changes: an owed file is queued even
// when it ran in this run or holds the unit built last (a unit it uses was
// saved after it ran); a stale one (owed from before the run) is queued
// without the added and deleted names being held against it; a file that
// failed in this run is not queued again.
TEST_F(Step, OwedDependants) {
    struct Case {
        const char *what;
        bool owed, stale, failed;
        const char *doneFile, *lastFile;
        const char *ref, *deleted, *changed;
        std::string message;
        std::vector<std::string> queue;
    };
    const Case cases[] = {
        {"owed, saved in the run", true, false, false, "b.vhd", nullptr, "1\nC\n", "", "C", "", {"b.vhd"}},
        {"owed, the unit built last", true, false, false, nullptr, "b.vhd", "1\nC\n", "", "C", "", {"b.vhd"}},
        {"owed, nothing referenced changed", true, false, false, "b.vhd", nullptr, "1\nX\n", "", "C", "", {}},
        {"not owed, saved in the run", false, false, false, "b.vhd", nullptr, "1\nC\n", "", "C", "", {}},
        {"stale, a deleted name referenced", true, true, false, nullptr, nullptr, "1\nC\n", "C", "", "",
         {"b.vhd"}},
        {"not stale, a deleted name referenced", true, false, false, nullptr, nullptr, "1\nC\n", "C", "",
         "deleted symbols C  are referenced in B__RTL\n", {}},
        {"failed in the run", true, true, true, nullptr, nullptr, "1\nC\n", "", "C", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        record("P.dep", {"B__RTL"});
        spill(path("B__RTL.ref"), c.ref);
        architecture("B", "RTL", "b.vhd");
        if (c.owed)
            owedFiles.add("b.vhd");
        if (c.stale)
            staleFiles.add("b.vhd");
        if (c.failed)
            failedFiles.add("b.vhd");
        if (c.doneFile)
            analyzedFiles.add(c.doneFile);
        if (c.lastFile)
            curDesign = package("L", c.lastFile, {}, false);
        curDesignName = "P";
        NameSet deleted, changed;
        if (*c.deleted)
            deleted.add(c.deleted);
        if (*c.changed)
            changed.add(c.changed);
        const auto stop = determine_analyze_files(NameSet(), deleted, changed, true, false);
        EXPECT_EQ(stop ? stop->message : "", c.message);
        EXPECT_EQ(queued(), c.queue);
    }
}

// At the end of the step the files it did not need are struck off the
// record of owed re-analyses; a file that failed stays owed and is named,
// and the others of its batch still run.
TEST_F(Step, OwedRecordSettled) {
    ASSERT_FALSE(load_owed(dir + "/"));
    for (const char *file : {"a.vhd", "b.vhd", "c.vhd"})
        owedFiles.add(file);
    analyzeFiles.add("a.vhd");
    analyzeFiles.add("b.vhd");
    driverPlay = [](const std::string &file) {
        if (file == "a.vhd")
            errCtl.count = 1;  // analysed with an error
        return 1;
    };
    const auto stop = run_dep_files();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message, "failed to analyze dependent files (a.vhd)\n");
    EXPECT_EQ(stop->status, 2);
    ASSERT_EQ(driverCalls.size(), 2u);  // b.vhd still ran
    EXPECT_EQ(slurp(path("owed.file")), "1\na.vhd\n");
}

// ---- One pair.

// A stored version that no longer loads (its unit file ends after its
// header) cannot be compared: every dependant is queued, and no .ref is read.
TEST_F(Step, StoredVersionThatDidNotLoad) {
    Design *stored = package("P", "p.vhd", {"C"});
    ASSERT_NE(stored->save(0), nullptr);
    const std::string file = path("P.if");
    ASSERT_EQ(truncate(file.c_str(), 512), 0);
    Design *stale = new Design;
    stale->set_path(interned(file));
    {
        Reports reports;
        EXPECT_EQ(stale->load(0), nullptr);
        reports.take();
    }
    ASSERT_TRUE(stale->load_failed());
    Design *current = package("P", "p.vhd", {"D"});
    record("P.dep", {"B__RTL"});
    architecture("B", "RTL", "b.vhd");
    const auto stop = inc_analysis(stale, current);
    EXPECT_FALSE(stop) << stop->message;
    EXPECT_EQ(queued(), std::vector<std::string>{"b.vhd"});
}

// A new version whose node table moved (a declaration added in front)
// strands every dependant: all are queued, whatever they reference.
TEST_F(Step, NodeTableMoved) {
    Design *stored = package("P", "p.vhd", {"C"});
    Design *current = package("P", "p.vhd", {"N", "C"});
    record("P.dep", {"B__RTL", "Q"});
    record("B__RTL.ref", {"C"});
    record("Q.ref", {"OTHER"});
    architecture("B", "RTL", "b.vhd");
    package("Q", "q.vhd", {});
    const auto stop = inc_analysis(stored, current);
    EXPECT_FALSE(stop) << stop->message;
    std::vector<std::string> files = queued();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"b.vhd", "q.vhd"}));

    // The same table: only the dependant of a changed name would be queued,
    // and here nothing changed.
    SetUp();
    Design *again = package("P", "p.vhd", {"C"});
    record("P.dep", {"Q"});
    record("Q.ref", {"C"});
    package("Q", "q.vhd", {});
    EXPECT_FALSE(inc_analysis(package("P", "p.vhd", {"C"}, false), again));
    EXPECT_TRUE(queued().empty());
}

// An entity whose port changed is marked upper-case; a package whose
// component changed is not, and the mark does not leak to the next pair.
TEST_F(Step, ReElaborationMarks) {
    const auto &s = evaltest::standard();
    auto entity = [&](Basic *portType) {
        Design *d = new Design;
        Basic *e = d->create_entity(1, interned("E"));
        Basic *p = d->create_signal(2, interned("A"), mode_in, sig_null);
        p->set_type(portType);
        e->add_ports(p);
        d->set_spath(interned("e.vhd"));
        return d;
    };
    auto withComponent = [&](Basic *portType) {
        Design *d = package("K", "k.vhd", {}, false);
        Basic *c = d->create_component(3, interned("COMP"));
        Basic *p = d->create_signal(3, interned("A"), mode_in, sig_null);
        p->set_type(portType);
        c->add_ports(p);
        d->get_top()->add_components(c);
        return d;
    };
    record("E.dep", {});
    record("K.dep", {});
    analyzedDUNames.add("e");
    analyzedDUNames.add("k");
    EXPECT_FALSE(inc_analysis(withComponent(s.bit), withComponent(s.integer)));
    EXPECT_FALSE(inc_analysis(entity(s.bit), entity(s.integer)));
    EXPECT_EQ(elabUpper, 0);
    std::vector<std::string> names(analyzedDUNames.begin(), analyzedDUNames.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"E", "k"}));

    // Unchanged: stays lower-case.
    analyzedDUNames.clear();
    analyzedDUNames.add("e");
    EXPECT_FALSE(inc_analysis(entity(s.bit), entity(s.bit)));
    EXPECT_EQ(std::vector<std::string>(analyzedDUNames.begin(), analyzedDUNames.end()),
              std::vector<std::string>{"e"});
}

// ---- Queued files.

// A file comes after the files whose units its units use: the entity's file
// before its architecture's, whatever the order queued.
TEST_F(Step, DependencyOrder) {
    architecture("E", "RTL", "a.vhd");
    lib->sub_designs(lib->search("E", ""));
    Design *e = new Design;
    e->create_entity(1, interned("E"));
    e->set_spath(interned("e.vhd"));
    lib->add_designs(e);
    package("P", "p.vhd", {});
    package("Z", "z.vhd", {});
    record("E__RTL.use", {"E", "P"});
    record("E.use", {"P"});
    record("P.use", {});
    record("Z.use", {});
    PathSet files;
    for (const char *f : {"a.vhd", "z.vhd", "e.vhd", "p.vhd"})
        files.add(f);
    EXPECT_EQ(dependency_order(files, lib), (std::vector<std::string>{"z.vhd", "p.vhd", "e.vhd", "a.vhd"}));
    // Without records the order queued stands.
    SetUp();
    PathSet plain;
    for (const char *f : {"b.vhd", "a.vhd"})
        plain.add(f);
    EXPECT_EQ(dependency_order(plain, lib), (std::vector<std::string>{"b.vhd", "a.vhd"}));
}

// The whole step: one pair with a changed constant; the dependant's file is
// handed to the driver once, with record upkeep off.
TEST_F(Step, QueuedFilesRunOnceWithRecordsOff) {
    const auto &s = evaltest::standard();
    Design *stored = package("P", "p.vhd", {"C"});
    Design *current = package("P", "p.vhd", {"C"});
    current->get_top()->gen_constants().front()->set_type(s.bit);
    oldDesignList.append(stored);
    newDesignList.append(current);
    oldDesignList.append(nullptr);
    newDesignList.append(package("NEW", "p.vhd", {}));
    record("P.dep", {"B__RTL", "Q"});
    record("B__RTL.ref", {"C"});
    record("Q.ref", {"X"});
    architecture("B", "RTL", "b.vhd");
    package("Q", "q.vhd", {});
    EXPECT_FALSE(run_dep_files());
    ASSERT_EQ(driverCalls.size(), 1u);
    EXPECT_EQ(driverCalls[0].files, std::vector<std::string>{"b.vhd"});
    EXPECT_EQ(driverCalls[0].incMode, 0);
}

// A queued file the driver cannot open fails the step.
TEST_F(Step, DriverThatCannotOpenAQueuedFile) {
    analyzeFiles.add("gone.vhd");
    driverPlay = [](const std::string &) { return 0; };
    const auto stop = run_dep_files();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message, "failed to analyze dependent files (gone.vhd)\n");
    EXPECT_EQ(stop->status, 2);
}

// A re-analysed dependant whose own node table moves strands its own
// dependants: their files follow in a second batch, and no file runs twice.
TEST_F(Step, StrandedDependantsOfAReAnalysedFile) {
    package("B", "b.vhd", {"C"});
    package("T", "t.vhd", {});
    package("U", "u.vhd", {});
    record("B.dep", {"T", "U"});
    analyzedFiles.add("u.vhd");  // saved in the run: never queued
    analyzeFiles.add("b.vhd");
    driverPlay = [this](const std::string &file) {
        if (file == "b.vhd")
            package("B", "b.vhd", {"NEW", "C"});
        if (file == "t.vhd")
            package("T", "t.vhd", {});
        return 1;
    };
    EXPECT_FALSE(run_dep_files());
    ASSERT_EQ(driverCalls.size(), 2u);
    EXPECT_EQ(driverCalls[0].files, std::vector<std::string>{"b.vhd"});
    EXPECT_EQ(driverCalls[1].files, std::vector<std::string>{"t.vhd"});

    // The same table after the re-analysis: no second batch.
    SetUp();
    package("B", "b.vhd", {"C"});
    package("T", "t.vhd", {});
    record("B.dep", {"T"});
    analyzeFiles.add("b.vhd");
    driverPlay = [this](const std::string &) {
        package("B", "b.vhd", {"C"});
        return 1;
    };
    EXPECT_FALSE(run_dep_files());
    EXPECT_EQ(driverCalls.size(), 1u);
}

// A stored unit of a batch file that no longer loads cannot show that its
// table stayed: its dependants follow. Its failed load is not reported.
TEST_F(Step, StoredUnitOfABatchThatNoLongerLoads) {
    // B's unit file ends after its header, and the library is scanned
    // afresh, so B is filed from its header alone.
    Design *written = package("B", "b.vhd", {"C"}, false);
    written->set_path(interned(path("B.if")));
    ASSERT_NE(written->save(0), nullptr);
    ASSERT_EQ(truncate(path("B.if").c_str(), 512), 0);
    ASSERT_EQ(lib->search("B", ""), nullptr);
    lib->open();
    Design *stored = lib->search("B", "");
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored, written);
    ASSERT_STREQ(stored->get_spath(), "b.vhd");
    Design *loaded = package("B", "b.vhd", {"C"}, false);
    package("T", "t.vhd", {});
    record("B.dep", {"T"});
    analyzeFiles.add("b.vhd");
    driverPlay = [this, loaded](const std::string &file) {
        if (file == "b.vhd")
            lib->add_designs(loaded);
        return 1;
    };
    Reports reports;
    errCtl.count = 3;
    EXPECT_FALSE(run_dep_files());
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);  // take() resets it; the step itself kept 3
    ASSERT_EQ(driverCalls.size(), 2u);
    EXPECT_EQ(driverCalls[1].files, std::vector<std::string>{"t.vhd"});
}

// ---- analyzed.file and the exit statuses.

// A stop of the step still merges "analyzed.file" into the work library:
// the units saved and marked in the run stay listed.
TEST_F(Step, StopMergesAnalyzedFile) {
    Design *stored = package("P", "p.vhd", {"C"});
    Design *current = package("P", "p.vhd", {});
    oldDesignList.append(stored);
    newDesignList.append(current);
    record("P.dep", {"B__RTL"});
    record("B__RTL.ref", {"C"});
    record("analyzed.file", {"OLD", "q"});
    architecture("B", "RTL", "b.vhd");
    analyzedDUNames.add("p");
    EXPECT_EXIT(analyze_dep_files(), ::testing::ExitedWithCode(3),
                "^deleted symbols C  are referenced in B__RTL\n$");
    EXPECT_EQ(recordNames(path("analyzed.file")), (std::vector<std::string>{"OLD", "p", "q"}));

    EXPECT_EXIT(
        {
            analyzeFiles.add("gone.vhd");
            driverPlay = [](const std::string &) { return 0; };
            oldDesignList.clear();
            newDesignList.clear();
            analyze_dep_files();
        },
        ::testing::ExitedWithCode(2), "^failed to analyze dependent files \\(gone.vhd\\)\n$");
}

// With no unit that got records (only a package body analysed), the
// records' directory is still the work library's, never the current one.
TEST_F(Step, AnalyzedFileGoesToTheWorkLibrary) {
    char tmpl[] = "/tmp/hox_step_cwd_XXXXXX";
    const std::string cwd = mkdtemp(tmpl);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    workLibPath.clear();
    analyzedDUNames.add("p");
    analyze_dep_files();
    EXPECT_FALSE(exists(cwd + "/analyzed.file"));
    EXPECT_EQ(slurp(path("analyzed.file")), "1\np\n");
    ASSERT_EQ(chdir(here), 0);
    rmdir(cwd.c_str());
}

}  // namespace
