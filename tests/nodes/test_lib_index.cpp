// The unit index of a design library: filing units in memory under their
// upper-cased unit names, replacement, removal, the file path a filed unit
// gets, and the names that are refused because their file would leave the
// library directory.
#include "test_lib_support.h"

#include <sys/resource.h>

#include "ir/fennick.h"

using libtest::errorLine;
using libtest::Reports;

namespace {

std::vector<Design *> units(const Lib &lib) {
    std::vector<Design *> out;
    for (Design *unit : lib.gen_designs())
        out.push_back(unit);
    return out;
}

Design *entity(const char *name) {
    Design *unit = new Design;
    unit->create_entity(1, name);
    return unit;
}

// The descriptor limit a death test lowers, restored when its process exits.
rlimit savedLimit;

Design *architecture(const char *entityName, const char *name) {
    Design *unit = new Design;
    unit->create_arch_body(1, name);
    unit->set_pname(entityName);
    return unit;
}

}  // namespace

// Every unit kind is filed under makeName of its primary name and the
// secondary part of its file name, and points at <directory>/<name>.if in the
// case its names are written; lookups ignore letter case.
TEST(LibIndex, UnitsAreFiledByUnitNameAndFoundInAnyCase) {
    Reports reports;
    Lib lib("WORK");
    lib.set_path("/lib/work");
    Design *ent = entity("Counter");
    ent->set_sname("Rtl");  // an entity's latest architecture is not part of its file name
    Design *arch = architecture("Counter", "Rtl");
    Design *pkg = new Design;
    pkg->create_package(1, "Pkg");
    Design *body = new Design;
    body->create_pack_body(1, "Pkg");
    Design *conf = new Design;
    conf->create_configuration(1, "Cfg");
    conf->set_sname("Counter");

    const struct {
        Design *unit;
        const char *path;
        const char *primary;
        const char *secondary;
    } rows[] = {
        {ent, "/lib/work/Counter.if", "COUNTER", ""},
        {arch, "/lib/work/Counter__Rtl.if", "counter", "rTL"},
        {pkg, "/lib/work/Pkg.if", "pkg", ""},
        {body, "/lib/work/Pkg__Pkg.if", "PKG", "pkg"},
        {conf, "/lib/work/Cfg.if", "cfg", ""},
    };
    for (const auto &r : rows)
        EXPECT_EQ(lib.add_designs(r.unit), 1) << r.path;
    for (const auto &r : rows) {
        EXPECT_STREQ(r.unit->get_path(), r.path);
        EXPECT_EQ(lib.search(r.primary, r.secondary), r.unit) << r.path;
    }
    EXPECT_EQ(units(lib), (std::vector<Design *>{ent, arch, pkg, body, conf}));
    EXPECT_EQ(lib.search("Counter", "Other"), nullptr);
    EXPECT_EQ(lib.search("Cfg", "Counter"), nullptr);  // a configuration is filed without its entity
    EXPECT_EQ(lib.search("Nothing", ""), nullptr);
    EXPECT_EQ(lib.close(), 1);
    EXPECT_EQ(units(lib).size(), 5u);
    EXPECT_EQ(reports.take(), "");
}

// A unit of a name already filed replaces the older one, which leaves the
// list; the new one stands at the end. Removing a unit unfiles it and keeps
// the order of the others; the unit object itself stays usable.
TEST(LibIndex, AddReplacesAndSubRemoves) {
    Reports reports;
    Lib lib("WORK");
    lib.set_path("/w");
    Design *first = entity("E");
    Design *arch = architecture("E", "A");
    Design *pkg = new Design;
    pkg->create_package(1, "P");
    ASSERT_EQ(lib.add_designs(first), 1);
    ASSERT_EQ(lib.add_designs(arch), 1);
    ASSERT_EQ(lib.add_designs(pkg), 1);

    Design *second = entity("e");
    EXPECT_EQ(lib.add_designs(second), 1);
    EXPECT_EQ(lib.search("E", ""), second);
    EXPECT_EQ(units(lib), (std::vector<Design *>{arch, pkg, second}));
    EXPECT_STREQ(second->get_path(), "/w/e.if");

    // Adding the same unit again moves it to the end, once.
    EXPECT_EQ(lib.add_designs(arch), 1);
    EXPECT_EQ(units(lib), (std::vector<Design *>{pkg, second, arch}));

    EXPECT_EQ(lib.sub_designs(pkg), 1);
    EXPECT_EQ(lib.search("P", ""), nullptr);
    EXPECT_EQ(units(lib), (std::vector<Design *>{second, arch}));
    EXPECT_STREQ(pkg->get_top()->get_name(), "P");

    // A unit that is not filed: nothing changes.
    EXPECT_EQ(lib.sub_designs(first), 1);
    EXPECT_EQ(lib.sub_designs(pkg), 1);
    EXPECT_EQ(units(lib), (std::vector<Design *>{second, arch}));
    EXPECT_EQ(lib.search("e", ""), second);
    EXPECT_EQ(reports.take(), "");
}

// A unit renamed after it was filed (an architecture whose entity name is
// set again) is unfiled under the name it was filed with, so no stale entry
// answers a unit that is no longer in the library.
TEST(LibIndex, RenamedUnitIsUnfiledWhole) {
    Reports reports;
    Lib lib("WORK");
    lib.set_path("/w");
    Design *arch = architecture("E", "A");
    ASSERT_EQ(lib.add_designs(arch), 1);
    arch->set_pname("F");
    EXPECT_EQ(lib.sub_designs(arch), 1);
    EXPECT_EQ(lib.search("E", "A"), nullptr);
    EXPECT_EQ(lib.search("F", "A"), nullptr);
    EXPECT_TRUE(units(lib).empty());

    // Filed again after a rename: only under the new name, and listed once.
    ASSERT_EQ(lib.add_designs(arch), 1);
    arch->set_pname("G");
    ASSERT_EQ(lib.add_designs(arch), 1);
    EXPECT_EQ(lib.search("F", "A"), nullptr);
    EXPECT_EQ(lib.search("G", "A"), arch);
    EXPECT_EQ(units(lib), (std::vector<Design *>{arch}));
    EXPECT_STREQ(arch->get_path(), "/w/G__A.if");
    EXPECT_EQ(reports.take(), "");
}

// A unit without a primary name, or one whose file name would leave the
// library directory, is refused by add_designs with "Illegal design unit."
// and changes nothing, not even its own path.
TEST(LibIndex, UnusableNamesAreRefused) {
    Reports reports;
    Lib lib("WORK");
    lib.set_path("/w");
    Design *keep = entity("Keep");
    ASSERT_EQ(lib.add_designs(keep), 1);

    Design noTop;  // no unit node: the empty primary name
    Design *slash = entity("../../etc/evil");
    Design *dot = entity(".");
    Design *dotdot = entity("..");
    Design *archSlash = architecture("E", "a/b");
    Design *archUp = architecture("E", "..");
    Design *bodyUp = new Design;
    bodyUp->create_pack_body(1, "x/y");
    for (Design *unit : {&noTop, slash, dot, dotdot, archSlash, archUp, bodyUp}) {
        unit->set_path("unchanged");
        EXPECT_EQ(lib.add_designs(unit), 0) << unit->get_pname();
        EXPECT_EQ(reports.take(), errorLine("Illegal design unit.")) << unit->get_pname();
        EXPECT_STREQ(unit->get_path(), "unchanged");
    }
    EXPECT_EQ(lib.add_designs(nullptr), 0);
    EXPECT_EQ(reports.take(), errorLine("Illegal design unit."));
    EXPECT_EQ(units(lib), (std::vector<Design *>{keep}));

    EXPECT_EQ(lib.sub_designs(&noTop), 0);
    EXPECT_EQ(reports.take(), errorLine("Illegal design unit."));
    EXPECT_EQ(lib.sub_designs(nullptr), 0);
    EXPECT_EQ(reports.take(), errorLine("Illegal design unit."));
    EXPECT_EQ(units(lib), (std::vector<Design *>{keep}));

    // Dots inside a name are harmless: the file stays in the directory.
    Design *dotted = entity("..x");
    EXPECT_EQ(lib.add_designs(dotted), 1);
    EXPECT_STREQ(dotted->get_path(), "/w/..x.if");
    EXPECT_EQ(reports.take(), "");
}

// gLib::open opens a library again while its listing showed no unit file and
// it holds no unit: a library whose directory disappears is fatal on the next
// open while it is still empty, and no longer looked at once a unit was filed
// in memory, nor while its listing waits to be read.
class LibOpenDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(LibOpenDeathTest, EmptyLibraryIsScannedAtEveryOpen) {
    EXPECT_EXIT(
        {
            const std::string dir = libtest::defineLibrary("gone1");
            gLib g;
            Lib *lib = g.open("gone1");
            if (lib->search("none", ""))  // reads the listing: no unit file
                std::exit(2);
            rmdir(dir.c_str());
            g.open("GONE1");
            std::exit(lib ? 0 : 2);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Directory `/tmp/hox_libs_.*' of library `GONE1' does not exist; create it first.\n$");

    EXPECT_EXIT(
        {
            const std::string dir = libtest::defineLibrary("gone2");
            gLib g;
            Lib *lib = g.open("gone2");
            lib->add_designs(entity("E"));
            rmdir(dir.c_str());
            std::exit(g.open("gone2") == lib ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");

    EXPECT_EXIT(
        {
            const std::string dir = libtest::defineLibrary("gone3");
            gLib g;
            Lib *lib = g.open("gone3");
            rmdir(dir.c_str());
            std::exit(g.open("gone3") == lib ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

// The three ways a library directory cannot be scanned, each fatal with its
// own message naming the directory. (A death test runs the test again from
// its start, in a new temporary directory, so paths are matched by pattern.)
TEST_F(LibOpenDeathTest, UnreadableDirectoriesAreFatal) {
    const std::string base = libtest::makeTempDir();
    const std::string missing = base + "/missing";
    const std::string file = base + "/plain";
    libtest::writeFile(file, "not a directory\n");
    EXPECT_EXIT(
        {
            Lib lib("L");
            lib.set_path(missing.c_str());
            lib.open();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: Directory `/tmp/hox_libs_.*/missing' of library `L' does not exist; create it first.\n$");
    EXPECT_EXIT(
        {
            Lib lib("L");
            lib.set_path(file.c_str());
            lib.open();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: `/tmp/hox_libs_.*/plain' path is not directory.\n$");
    // No descriptor left to list a directory with: the open of the listing fails.
    EXPECT_EXIT(
        {
            Lib lib("L");
            lib.set_path(base.c_str());
            const int lowestFree = dup(0);
            close(lowestFree);
            getrlimit(RLIMIT_NOFILE, &savedLimit);
            rlimit limit = savedLimit;
            limit.rlim_cur = static_cast<rlim_t>(lowestFree);
            setrlimit(RLIMIT_NOFILE, &limit);
            std::atexit([] { setrlimit(RLIMIT_NOFILE, &savedLimit); });  // the exit needs descriptors
            lib.open();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^[A-Za-z0-9_.+-]+: fatal error: `/tmp/hox_libs_[^/]*' directory can not be opened.\n$");
}
