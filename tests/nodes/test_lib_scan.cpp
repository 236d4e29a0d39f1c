// Directory scans: a library files the units of its directory by reading the
// header of each unit file, only for files named after the unit they hold;
// other files, unreadable headers and stale copies are passed over.
#include "test_lib_support.h"

#include <dirent.h>

#include <algorithm>
#include <random>

#include "ir/fennick.h"

using libtest::errorLine;
using libtest::readFile;
using libtest::Reports;
using libtest::writeFile;

namespace {

std::vector<std::string> listed(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *e = readdir(d))
            names.emplace_back(e->d_name);
        closedir(d);
    }
    return names;
}

// Saves a unit into `dir` as a library of that directory files it.
Design *saved(Design *unit, const std::string &dir) {
    Lib lib("SAVER");
    lib.set_path(intern(dir));
    EXPECT_EQ(lib.add_designs(unit), 1);
    EXPECT_NE(unit->save(0), nullptr) << unit->get_path();
    return unit;
}

// An entity filed in memory in `lib`.
Design *filedEntity(Lib &lib, const char *name) {
    Design *unit = new Design;
    unit->create_entity(1, name);
    EXPECT_EQ(lib.add_designs(unit), 1) << name;
    return unit;
}

Design *savedEntity(const char *name, const std::string &dir) {
    Design *unit = new Design;
    unit->create_entity(1, name);
    return saved(unit, dir);
}

// A directory with an entity, its architecture, a package and its body, and
// files that are not unit files.
struct ScannedDirectory : ::testing::Test {
    std::string dir = libtest::makeTempDir();
    void SetUp() override {
        savedEntity("Counter", dir);
        Design *arch = new Design;
        arch->create_arch_body(1, "Rtl");
        arch->set_pname("Counter");
        saved(arch, dir);
        Design *pkg = new Design;
        pkg->create_package(1, "Pkg");
        saved(pkg, dir);
        Design *body = new Design;
        body->create_pack_body(1, "Pkg");
        saved(body, dir);
        writeFile(dir + "/readme.txt", "not a unit\n");
        writeFile(dir + "/notes.iffy", "not a unit either\n");
    }
};

}  // namespace

// Each unit file gives a unit filed by the names its header holds, with only
// its header read; the path points at its own file.
TEST_F(ScannedDirectory, UnitsAreFiledByTheirHeaders) {
    Reports reports;
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    EXPECT_EQ(lib.open(), 1);
    EXPECT_EQ(lib.gen_designs().length(), 4);
    const struct {
        const char *primary, *secondary, *file;
        object_type kind;
    } rows[] = {
        {"counter", "", "Counter.if", obj_entity},
        {"COUNTER", "rtl", "Counter__Rtl.if", obj_arch_body},
        {"pkg", "", "Pkg.if", obj_package},
        {"Pkg", "PKG", "Pkg__Pkg.if", obj_pack_body},
    };
    for (const auto &r : rows) {
        Design *unit = lib.search(r.primary, r.secondary);
        ASSERT_NE(unit, nullptr) << r.file;
        EXPECT_EQ(unit->get_path(), dir + "/" + r.file);
        EXPECT_EQ(unit->get_top(), nullptr) << "only the header is read";
        ASSERT_NE(unit->load(0), nullptr) << r.file;
        EXPECT_EQ(unit->get_top()->get_object_type(), r.kind) << r.file;
    }
    EXPECT_EQ(reports.take(), "");
}

// A unit filed in memory before the listing was read: one the listing had a
// file for replaces the listed unit (whose damaged header is then never read
// nor reported). Before the listing is read no unit file is taken for new:
// the save looks. The listed units keep the order of the listing, before
// the units filed in memory, and a name filed after the listing was read
// that the listing lacked makes a new file.
TEST_F(ScannedDirectory, UnitsFiledInMemoryReplaceListedOnesUnread) {
    Reports reports;
    writeFile(dir + "/Pkg.if", "damaged");
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.open(), 1);
    Design *pkg = new Design;
    pkg->create_package(1, "PKG");
    ASSERT_EQ(lib.add_designs(pkg), 1);
    EXPECT_FALSE(pkg->is_new_file());
    Design *fresh = filedEntity(lib, "Fresh");
    EXPECT_FALSE(fresh->is_new_file());
    EXPECT_EQ(lib.search("pkg", ""), pkg);
    EXPECT_NE(lib.search("counter", ""), nullptr);
    Design *later = filedEntity(lib, "Later");
    EXPECT_TRUE(later->is_new_file());
    ASSERT_EQ(lib.sub_designs(later), 1);
    std::vector<std::string> order;
    for (Design *unit : lib.gen_designs())
        order.push_back(Lib::makeName(unit->get_pname(), unit->get_sname(1)));
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()),
              (std::vector<std::string>{"PKG", "Fresh"}));
    std::vector<std::string> listedOrder;
    for (const std::string &name : listed(dir))
        if (name != "Pkg.if" && name.size() > 3 && name.compare(name.size() - 3, 3, ".if") == 0)
            listedOrder.push_back(name.substr(0, name.size() - 3));
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.end() - 2), listedOrder);
    EXPECT_EQ(reports.take(), "");
}

// A copy of a unit file under another name does not stand for that unit: a
// backup "Counter.if.bak" or a renamed "Old.if" is passed over even when the
// real file is gone, so no unit is ever read from a file other than the one
// its name gives.
TEST_F(ScannedDirectory, CopiesUnderOtherNamesAreNotFiled) {
    Reports reports;
    const std::string bytes = readFile(dir + "/Pkg.if");
    writeFile(dir + "/Counter.if.bak", readFile(dir + "/Counter.if"));
    writeFile(dir + "/Old.if", bytes);
    writeFile(dir + "/Pkg.if.bak", bytes);
    std::remove((dir + "/Pkg.if").c_str());
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    lib.open();
    EXPECT_EQ(lib.gen_designs().length(), 3);
    EXPECT_EQ(lib.search("Old", ""), nullptr);
    EXPECT_EQ(lib.search("Pkg", ""), nullptr);
    ASSERT_NE(lib.search("Counter", ""), nullptr);
    EXPECT_EQ(std::string(lib.search("Counter", "")->get_path()), dir + "/Counter.if");
    EXPECT_EQ(reports.take(), "");
}

// A unit file whose header cannot be read is reported and dropped; the scan
// goes on with the others.
TEST_F(ScannedDirectory, UnreadableHeadersAreReportedAndDropped) {
    Reports reports;
    writeFile(dir + "/Broken.if", "garbage");
    const std::string old = readFile(dir + "/Pkg.if");
    std::string v27 = old;
    v27.replace(v27.find("2.8"), 3, "2.7");
    writeFile(dir + "/Pkg.if", v27);
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    lib.open();
    EXPECT_EQ(lib.gen_designs().length(), 3);
    EXPECT_EQ(lib.search("Pkg", ""), nullptr);
    EXPECT_EQ(lib.search("Broken", ""), nullptr);
    const std::string text = reports.take();
    for (const char *file : {"Broken.if", "Pkg.if"})
        EXPECT_NE(text.find(errorLine("Failure while loading VIF file `" + dir + "/" + file +
                                      "'. It does not seem to be the version 2.8. That should be reanalyzed.")),
                  std::string::npos)
            << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

// Two files of one unit name in different letter case: the one the system
// lists later replaces the earlier in the index and the unit list.
TEST(LibScan, LaterFileOfOneNameReplacesTheEarlier) {
    Reports reports;
    const std::string dir = libtest::makeTempDir();
    savedEntity("Dup", dir);
    savedEntity("DUP", dir);
    std::string later;
    for (const std::string &name : listed(dir))
        if (name == "Dup.if" || name == "DUP.if")
            later = name;
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    lib.open();
    EXPECT_EQ(lib.gen_designs().length(), 1);
    ASSERT_NE(lib.search("dup", ""), nullptr);
    EXPECT_EQ(std::string(lib.search("dup", "")->get_pname()) + ".if", later);
    EXPECT_EQ(reports.take(), "");
}

// A library without unit files is scanned again at every open until it holds
// a unit; after that, files added to its directory are not looked at.
TEST(LibScan, EmptyLibraryIsScannedUntilItHoldsUnits) {
    Reports reports;
    const std::string dir = libtest::defineLibrary("growing");
    gLib g;
    Lib *lib = g.open("growing");
    ASSERT_NE(lib, nullptr);
    EXPECT_TRUE(lib->gen_designs().empty());
    savedEntity("First", dir);
    EXPECT_EQ(g.open("GROWING"), lib);
    EXPECT_NE(lib->search("first", ""), nullptr);
    savedEntity("Second", dir);
    g.open("growing");
    EXPECT_EQ(lib->search("second", ""), nullptr);
    EXPECT_EQ(lib->gen_designs().length(), 1);
    EXPECT_EQ(reports.take(), "");
}

namespace {

std::vector<std::string> unitNames(const Lib &lib) {
    std::vector<std::string> names;
    for (Design *unit : lib.gen_designs())
        names.push_back(Lib::makeName(unit->get_pname(), unit->get_sname(1)));
    return names;
}

std::string damagedFileReport(const std::string &path) {
    return errorLine("Failure while loading VIF file `" + path +
                     "'. It does not seem to be the version 2.8. That should be reanalyzed.");
}

}  // namespace

// Two files of one unit name in different letter case, one of them damaged:
// whichever the system lists first, the usable one stays filed and the
// damaged one is reported once, when the listing is read.
TEST(LibScan, CaseTwinWithADamagedFileKeepsTheUsableOne) {
    for (const bool damageLater : {false, true}) {
        SCOPED_TRACE(damageLater ? "later file damaged" : "earlier file damaged");
        Reports reports;
        const std::string dir = libtest::makeTempDir();
        savedEntity("Twin", dir);
        savedEntity("TWIN", dir);
        std::vector<std::string> twins;
        for (const std::string &name : listed(dir))
            if (name == "Twin.if" || name == "TWIN.if")
                twins.push_back(name);
        ASSERT_EQ(twins.size(), 2u);
        const std::string damaged = damageLater ? twins[1] : twins[0];
        const std::string usable = damageLater ? twins[0] : twins[1];
        writeFile(dir + "/" + damaged, "damaged");
        Lib lib("SCAN");
        lib.set_path(intern(dir));
        lib.open();
        EXPECT_EQ(reports.take(), "");
        ASSERT_NE(lib.search("twin", ""), nullptr);
        EXPECT_EQ(reports.take(), damagedFileReport(dir + "/" + damaged));
        EXPECT_EQ(std::string(lib.search("twin", "")->get_path()), dir + "/" + usable);
        EXPECT_EQ(unitNames(lib), std::vector<std::string>{usable.substr(0, 4)});
        EXPECT_EQ(reports.take(), "");
    }
}

// A damaged unit file is reported only when its unit is first named, once;
// the searches before and after, and the listings, pass it over silently. A
// unit of that name filed later keeps the file as an old one.
TEST_F(ScannedDirectory, DamagedFileIsReportedWhenFirstNamedOnly) {
    Reports reports;
    writeFile(dir + "/Late.if", "damaged");
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.open(), 1);
    EXPECT_NE(lib.search("counter", "rtl"), nullptr);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(lib.search("LATE", ""), nullptr);
    EXPECT_EQ(reports.take(), damagedFileReport(dir + "/Late.if"));
    EXPECT_EQ(lib.search("late", ""), nullptr);
    EXPECT_EQ(lib.gen_designs().length(), 4);
    EXPECT_EQ(reports.take(), "");
    Design *late = new Design;
    late->create_entity(1, "late");
    ASSERT_EQ(lib.add_designs(late), 1);
    EXPECT_FALSE(late->is_new_file());
    EXPECT_EQ(lib.search("Late", ""), late);
    EXPECT_EQ(unitNames(lib).back(), "late");
}

// A listed unit read, analysed again and saved: the new unit replaces it at
// the end of the order, filing it again after its save keeps one entry, and
// unfiling and refiling it moves nothing else. Its file stays an old one.
TEST_F(ScannedDirectory, ListedUnitRefiledAfterItsSave) {
    Reports reports;
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.open(), 1);
    const std::vector<std::string> before = unitNames(lib);
    Design *listed = lib.search("pkg", "");
    ASSERT_NE(listed, nullptr);
    Design *again = new Design;
    again->create_package(1, "Pkg");
    ASSERT_EQ(lib.add_designs(again), 1);
    EXPECT_FALSE(again->is_new_file());
    ASSERT_NE(again->save(0), nullptr);
    ASSERT_EQ(lib.add_designs(again), 1);
    EXPECT_EQ(lib.search("PKG", ""), again);
    std::vector<std::string> expected;
    for (const std::string &name : before)
        if (name != "Pkg")
            expected.push_back(name);
    expected.push_back("Pkg");
    EXPECT_EQ(unitNames(lib), expected);
    ASSERT_EQ(lib.sub_designs(again), 1);
    EXPECT_EQ(lib.search("pkg", ""), nullptr);
    ASSERT_EQ(lib.add_designs(again), 1);
    EXPECT_EQ(unitNames(lib), expected);
    EXPECT_FALSE(again->is_new_file());
    EXPECT_EQ(reports.take(), "");
}

// Many more units filed in memory than the listing had, some of them
// replacing listed units under names in another letter case: every name is
// found in any case, each unit is listed once, in the order of filing, and
// only the names the listing had keep their files as old ones.
TEST(LibScan, UnitsFiledInMemoryBeyondTheListing) {
    Reports reports;
    const std::string dir = libtest::makeTempDir();
    for (int i = 0; i < 60; ++i)
        savedEntity(intern("Listed" + std::to_string(i)), dir);
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.open(), 1);
    const std::vector<std::string> listedOrder = unitNames(lib);
    ASSERT_EQ(listedOrder.size(), 60u);
    // Every tenth of the first 400 replaces listed unit 0 to 39.
    std::vector<Design *> filed;
    for (int i = 0; i < 500; ++i) {
        const bool replacing = i < 400 && i % 10 == 0;
        const std::string name = replacing ? "LISTED" + std::to_string(i / 10) : "Memory" + std::to_string(i);
        Design *unit = new Design;
        unit->create_entity(1, intern(name));
        ASSERT_EQ(lib.add_designs(unit), 1);
        EXPECT_EQ(unit->is_new_file(), !replacing) << name;
        filed.push_back(unit);
    }
    for (Design *unit : filed) {
        EXPECT_EQ(lib.search(downcase(unit->get_pname()).c_str(), ""), unit);
        EXPECT_EQ(lib.search(upcase(unit->get_pname()).c_str(), ""), unit);
    }
    std::vector<std::string> expected;
    for (const std::string &name : listedOrder)
        if (std::stoi(name.substr(6)) >= 40)
            expected.push_back(name);
    for (Design *unit : filed)
        expected.push_back(unit->get_pname());
    EXPECT_EQ(unitNames(lib), expected);
    EXPECT_EQ(reports.take(), "");
}

// The listing is read only when a search misses the units filed in memory
// since the open, or all units are asked for: a run that names only its own
// units never lists the directory (the damaged case twins are then never
// read), and a listing read late stands for the directory as it was opened.
TEST(LibScan, ListingIsReadWhenASearchMissesTheUnitsInMemory) {
    Reports reports;
    const std::string dir = libtest::makeTempDir();
    savedEntity("Twin", dir);
    savedEntity("TWIN", dir);
    writeFile(dir + "/Twin.if", "damaged");
    savedEntity("Other", dir);
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.open(), 1);
    Design *own = filedEntity(lib, "Own");
    EXPECT_EQ(lib.search("OWN", ""), own);
    EXPECT_EQ(reports.take(), "") << "the listing was read for a unit in memory";
    // A unit saved meanwhile through another library of the directory is a
    // file the opened listing did not have.
    savedEntity("Meanwhile", dir);
    EXPECT_EQ(lib.search("meanwhile", ""), nullptr);
    EXPECT_EQ(reports.take(), damagedFileReport(dir + "/Twin.if"));
    EXPECT_NE(lib.search("other", ""), nullptr);
    std::vector<std::string> names = unitNames(lib);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names.back(), "Own");
    std::sort(names.begin(), names.end() - 1);
    EXPECT_EQ(names, (std::vector<std::string>{"Other", "TWIN", "Own"}));
    EXPECT_EQ(reports.take(), "");
}

// A library opened again before its listing was read reads that listing
// first: units filed in memory since the first open then give way to the
// files of the second listing, as when each open read its listing at once.
TEST(LibScan, OpenAgainBeforeTheListingWasRead) {
    Reports reports;
    const std::string dir = libtest::makeTempDir();
    Lib lib("SCAN");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.open(), 1);
    Design *unit = filedEntity(lib, "Unit");
    ASSERT_NE(unit->save(0), nullptr);
    ASSERT_EQ(lib.open(), 1);
    Design *read = lib.search("unit", "");
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read, unit);
    EXPECT_EQ(std::string(read->get_path()), dir + "/Unit.if");
    EXPECT_EQ(unitNames(lib), std::vector<std::string>{"Unit"});
    EXPECT_EQ(reports.take(), "");
}

namespace {

// What a library holds when each open reads its listing at once: filed
// entries in the order of filing, each a listed file or a unit in memory.
class ListedAtOnce {
public:
    struct Entry {
        std::string name;  // unit name; the file name is name + ".if"
        Design *unit;      // null for a listed file
    };

    void open(const std::string &dir) {
        for (const std::string &file : listed(dir))
            if (file.size() > 3 && file.compare(file.size() - 3, 3, ".if") == 0)
                file_(Entry{file.substr(0, file.size() - 3), nullptr});
    }
    void add(Design *unit) {
        std::vector<Entry> kept;
        for (const Entry &e : filed_)
            if (e.unit != unit)
                kept.push_back(e);
        filed_ = kept;
        file_(Entry{unit->get_pname(), unit});
    }
    void sub(Design *unit) {
        filed_.erase(std::remove_if(filed_.begin(), filed_.end(),
                                    [unit](const Entry &e) { return e.unit == unit; }),
                     filed_.end());
    }
    const Entry *find(const std::string &name) const {
        for (const Entry &e : filed_)
            if (upcase(e.name) == upcase(name))
                return &e;
        return nullptr;
    }
    const std::vector<Entry> &filed() const { return filed_; }

private:
    // A name filed already gives way: the later filing of a name stands.
    void file_(const Entry &entry) {
        filed_.erase(std::remove_if(filed_.begin(), filed_.end(),
                                    [&](const Entry &e) { return upcase(e.name) == upcase(entry.name); }),
                     filed_.end());
        filed_.push_back(entry);
    }
    std::vector<Entry> filed_;
};

}  // namespace

// Random runs of opens, filings, unfilings, saves (through the library and
// through another library of the directory), searches and listings, with
// names that differ in letter case alone: a library that reads its listing
// when first needed answers every search and lists every unit as one that
// read it at each open.
TEST(LibScan, ListingReadWhenNeededAnswersAsListingReadAtOpen) {
    const char *const names[] = {"Alpha", "alpha", "ALPHA", "Beta", "BETA", "Gamma", "Delta", "delta", "Eps"};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Reports reports;
        std::mt19937 random(seed);
        const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
        const std::string dir = libtest::makeTempDir();
        for (int i = 0; i < 3; ++i)
            savedEntity(names[pick(9)], dir);
        Lib lib("SCAN");
        lib.set_path(intern(dir));
        ListedAtOnce model;
        ASSERT_EQ(lib.open(), 1);
        model.open(dir);
        std::vector<Design *> made;
        std::string trail;
        for (int step = 0; step < 60; ++step) {
            const std::size_t what = pick(20);
            trail += std::to_string(what) + " ";
            SCOPED_TRACE("steps " + trail);
            if (what < 5) {
                Design *unit = filedEntity(lib, names[pick(9)]);
                model.add(unit);
                made.push_back(unit);
            } else if (what < 7 && !made.empty()) {
                Design *unit = made[pick(made.size())];
                ASSERT_EQ(lib.add_designs(unit), 1);
                model.add(unit);
            } else if (what < 9 && !made.empty()) {
                Design *unit = made[pick(made.size())];
                ASSERT_EQ(lib.sub_designs(unit), 1);
                model.sub(unit);
            } else if (what < 11 && !made.empty()) {
                ASSERT_NE(made[pick(made.size())]->save(0), nullptr);
            } else if (what < 12) {
                savedEntity(names[pick(9)], dir);
            } else if (what < 13) {
                ASSERT_EQ(lib.open(), 1);
                model.open(dir);
            } else if (what < 14) {
                lib.gen_designs();
            } else {
                const char *name = names[pick(9)];
                const ListedAtOnce::Entry *expected = model.find(name);
                Design *found = lib.search(name, "");
                if (!expected) {
                    EXPECT_EQ(found, nullptr) << name;
                } else if (expected->unit) {
                    EXPECT_EQ(found, expected->unit) << name;
                } else {
                    ASSERT_NE(found, nullptr) << name;
                    EXPECT_EQ(std::string(found->get_path()), dir + "/" + expected->name + ".if");
                }
            }
        }
        std::vector<std::string> expected;
        for (const ListedAtOnce::Entry &e : model.filed())
            expected.push_back(e.name);
        EXPECT_EQ(unitNames(lib), expected);
        EXPECT_EQ(reports.take(), "");
    }
}
