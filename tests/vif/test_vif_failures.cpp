// Loading and saving units: header-only loads, files cut short at every
// offset, damaged files of every kind, links into other units that cannot
// be resolved, units that refer to each other, and saves that fail without
// harming the unit file they would replace.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/wendrel.h"
#include "test_nodes_support.h"
#include "vif_units.h"

namespace {

using vifsample::listDirectory;
using vifsample::readFile;
using vifsample::writeFile;

std::string failure(const std::string &path) {
    return "line(0): error: Failure while loading VIF file `" + path +
           "'. It does not seem to be the version 2.8. That should be reanalyzed.\n";
}
std::string cannotSave(const std::string &path) {
    return "line(0): error: File `" + path + "' can not be opened to save.\n";
}
std::string badName(const std::string &path, const std::string &name) {
    return "line(0): error: File `" + path + "' is not saved: the unit name `" + name +
           "' can not be a file name.\n";
}
std::string notThisVersion(const std::string &path) {
    return "line(0): error: File `" + path +
           "' is not an intermediate-form file of this version.\n";
}
std::string error(const std::string &text) { return "line(0): error: " + text + "\n"; }

std::string word(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Position of a 4-byte marker that must occur exactly once.
std::size_t findOnce(const std::string &bytes, std::uint32_t marker) {
    const std::string w = word(marker);
    const std::size_t at = bytes.find(w);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(bytes.find(w, at + 1), std::string::npos);
    return at;
}

// The node of the unit with that name.
Basic *named(Design *unit, const char *name) {
    for (int id = 0; unit->data(id); ++id)
        if (unit->data(id)->hasName() && std::strcmp(unit->data(id)->get_name(), name) == 0)
            return unit->data(id);
    return nullptr;
}

Design *loadFresh(const std::string &path, int headerOnly = 0) {
    Design *unit = new Design;
    unit->set_path(intern(path));
    return unit->load(headerOnly);
}

// A HOX tree with the sample design built, filed and saved.
class Saved : public ::testing::Test {
protected:
    void SetUp() override {
        hox = vifsample::makeHoxTree();
        sample = vifsample::buildSample();
        for (Design *unit : sample.all())
            ASSERT_NE(unit->save(0), nullptr) << reports.take();
        ASSERT_EQ(reports.take(), "");
    }
    std::string liba(const std::string &file) const { return hox + "/liba/" + file; }

    Reports reports;
    std::string hox;
    vifsample::Sample sample;
};

}  // namespace

// ---------------------------------------------------------------------------
// Loading.

TEST_F(Saved, AUnitInMemoryAnswersLoadAtOnce) {
    Design built;
    built.create_package(1, "p");
    EXPECT_EQ(built.load(0), &built);  // no path: no file is touched
    EXPECT_EQ(sample.rtl->load(0), sample.rtl);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(Saved, UnreadableFilesAreReportedWithTheirPath) {
    Design noPath;
    noPath.set_path(nullptr);
    EXPECT_EQ(noPath.load(0), nullptr);
    EXPECT_EQ(reports.take(), error("File `' can not be opened to read."));
    EXPECT_EQ(loadFresh(liba("absent.if")), nullptr);
    EXPECT_EQ(reports.take(), error("File `" + liba("absent.if") + "' can not be opened to read."));
    // Not a failed load: the file may appear later.
    Design later;
    later.set_path(intern(liba("ping.if")));
    const std::string bytes = readFile(liba("ping.if"));
    std::remove(liba("ping.if").c_str());
    EXPECT_EQ(later.load(1), nullptr);
    reports.take();
    writeFile(liba("ping.if"), bytes);
    EXPECT_EQ(later.load(1), &later);
    EXPECT_EQ(reports.take(), "");
}

// A header read once is not read again: the body is read from byte 512.
TEST_F(Saved, HeaderOnlyKeepsTheHeaderFieldsAndTheBodyFollowsLater) {
    const std::string path = hox + "/libb/types.if";
    Design *unit = loadFresh(path, 1);
    ASSERT_NE(unit, nullptr) << reports.take();
    EXPECT_STREQ(unit->get_pname(), "types");
    EXPECT_STREQ(unit->get_sname(0), "");
    EXPECT_STREQ(unit->get_spath(), "types.vhd");
    EXPECT_STREQ(unit->get_path(), path.c_str());
    EXPECT_EQ(unit->get_spec(), 1);
    EXPECT_EQ(unit->get_count(), sample.types->get_count());
    EXPECT_EQ(unit->get_top(), nullptr);
    EXPECT_EQ(unit->data(0), nullptr);

    std::string bytes = readFile(path);
    bytes[0] = 0x7f;  // a magic word that a header read would refuse
    writeFile(path, bytes);
    EXPECT_EQ(unit->load(0), unit);
    ASSERT_NE(unit->get_top(), nullptr);
    EXPECT_STREQ(unit->get_top()->get_name(), "types");
    EXPECT_EQ(reports.take(), "");
}

// The file of the architecture cut short at every length: each load fails
// with the one failure message, never reads past the end, and leaves no
// unit in use; the header alone loads once its items are all there.
TEST_F(Saved, AFileCutShortAnywhereFailsWithOneMessage) {
    const std::string whole = readFile(liba("counter__rtl.if"));
    const std::string cut = hox + "/cut.if";
    std::size_t headerEnd = 72;
    for (int s = 0; s < 4; ++s)
        headerEnd = whole[headerEnd] == '"' ? whole.find('\0', headerEnd) + 1 : headerEnd + 1;
    headerEnd += 12;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        writeFile(cut, whole.substr(0, length));
        Design *unit = new Design;
        unit->set_path(intern(cut));
        const bool headerThere = length >= headerEnd;
        EXPECT_EQ(unit->load(1) != nullptr, headerThere) << length;
        EXPECT_EQ(reports.take(), headerThere ? "" : failure(cut)) << length;
        EXPECT_EQ(unit->load(0), nullptr) << length;
        EXPECT_EQ(reports.take(), failure(cut)) << length;
        EXPECT_EQ(unit->get_top(), nullptr) << length;
        EXPECT_EQ(unit->data(0), nullptr) << length;
        EXPECT_EQ(unit->load_failed(), 1) << length;
    }
    writeFile(cut, whole);
    EXPECT_NE(loadFresh(cut), nullptr);
    EXPECT_EQ(reports.take(), "");
}

namespace {

// A package of LIBA whose records carry markers (lines and flags that occur
// once in the file), so that a test can damage one chosen field.
struct Marked {
    std::string path;
    std::string bytes;
};

Marked saveMarked(const std::string &hox, Basic *externalType) {
    Design *unit = new Design;
    Basic *ctx = unit->create_context(1);
    Basic *lib = unit->create_library(1, "liba");
    ctx->add_libraries(lib);
    Basic *pkg = unit->create_package(2, "marked");
    pkg->set_context(ctx);
    pkg->set_scope(lib);
    unit->create_comment(0x11111111, "--HOX abc");
    unit->create_statement(0x22222222, stmt_null, "n", opt_invalid);
    unit->create_literal(0x33333333, "7");
    Basic *e = unit->create_constant(0x55555555, "e", mode_null);
    e->set_type(externalType);
    e->set_flag(reinterpret_cast<void *>(std::intptr_t(0x66666666)));
    Basic *k = unit->create_constant(0x44444444, "k", mode_in);
    k->set_type(externalType);
    k->set_flag(reinterpret_cast<void *>(std::intptr_t(0x77777777)));
    pkg->add_constants(e);
    pkg->add_constants(k);
    gLib().open("liba")->add_designs(unit);
    EXPECT_NE(unit->save(0), nullptr);
    return {hox + "/liba/marked.if", readFile(hox + "/liba/marked.if")};
}

struct Damage {
    const char *what;
    void (*apply)(std::string &bytes);
    const char *before;  // what is reported before the failure message
};

void put(std::string &bytes, std::size_t at, const std::string &with) {
    bytes.replace(at, with.size(), with);
}
// Reference words of the relation records of e and k: after the flag, the
// scope; then the type.
std::size_t typeOfK(const std::string &b) { return findOnce(b, 0x77777777) + 8; }
std::size_t linkOfE(const std::string &b) { return findOnce(b, 0x66666666) + 8; }  // the -2
std::size_t comment(const std::string &b) { return findOnce(b, 0x11111111) - 1; }

const Damage kDamages[] = {
    {"bad magic", [](std::string &b) { b[3] = 0x08; }, ""},
    {"version 2.7", [](std::string &b) { put(b, 5, "2.7"); }, ""},
    {"header kind of another unit", [](std::string &b) { b[71] = obj_entity; }, ""},
    {"first separator", [](std::string &b) { put(b, 512, word(0)); }, ""},
    {"object kind 99", [](std::string &b) { b[comment(b)] = 99; }, ""},
    {"object kind 0", [](std::string &b) { b[comment(b)] = 0; }, ""},
    {"a second design unit", [](std::string &b) { b[comment(b)] = obj_package; },
     "line(0): error: Illegal package.\n"},
    {"statement kind 99", [](std::string &b) { b[findOnce(b, 0x22222222) + 4] = 99; },
     "line(0): error: Unknown statement kind.\n"},
    {"literal kind 9", [](std::string &b) { b[findOnce(b, 0x33333333) + 4] = 9; }, ""},
    {"literal kind 0", [](std::string &b) { b[findOnce(b, 0x33333333) + 4] = 0; }, ""},
    {"mode 50", [](std::string &b) { b[findOnce(b, 0x44444444) + 4 + 3] = 50; }, ""},
    // A reference that names no node is handed to the setter as null, which
    // refuses it as it refuses a node of the wrong kind.
    {"id beyond the node table", [](std::string &b) { put(b, typeOfK(b), word(9999)); },
     "line(0): relation error: Illegal as a type or a subtype.\n"},
    {"link code never given", [](std::string &b) { put(b, typeOfK(b), word(-9)); },
     "line(0): relation error: Illegal as a type or a subtype.\n"},
    {"lowest link code", [](std::string &b) { put(b, typeOfK(b), word(0x80000000u)); },
     "line(0): relation error: Illegal as a type or a subtype.\n"},
    {"reference refused by its setter",
     [](std::string &b) { put(b, typeOfK(b), word(3)); },  // the comment
     "line(0): relation error: Illegal as a type or a subtype.\n"},
    {"undefined library in a link", [](std::string &b) { put(b, linkOfE(b) + 4 + 4, "x"); },
     "line(0): error: Design library `libx' is not defined in the configuration file `.hoxrc'.\n"},
    {"missing unit in a link", [](std::string &b) { put(b, linkOfE(b) + 4 + 6 + 5, "z"); },
     "line(0): error: Not exist design unit `typez__' in library `libb'.\n"},
    {"renamed node in a link", [](std::string &b) { put(b, linkOfE(b) + 4 + 6 + 7 + 2 + 3, "x"); },
     ""},
    {"id of another node in a link",
     [](std::string &b) { put(b, linkOfE(b) + 4 + 6 + 7 + 2 + 5, word(2)); }, ""},
    {"last separator", [](std::string &b) { put(b, b.size() - 4, word(7)); }, ""},
};

}  // namespace

TEST_F(Saved, EveryDamageFailsTheLoadWithOneClearMessage) {
    Basic *intT = named(sample.types, "int");
    ASSERT_NE(intT, nullptr);
    const Marked good = saveMarked(hox, intT);
    ASSERT_EQ(reports.take(), "");
    ASSERT_NE(loadFresh(good.path), nullptr);
    ASSERT_EQ(reports.take(), "");

    for (const Damage &damage : kDamages) {
        std::string bytes = good.bytes;
        damage.apply(bytes);
        ASSERT_NE(bytes, good.bytes) << damage.what;
        const std::string path = hox + "/damaged.if";
        writeFile(path, bytes);
        Design *unit = new Design;
        unit->set_path(intern(path));
        EXPECT_EQ(unit->load(0), nullptr) << damage.what;
        EXPECT_EQ(reports.take(), damage.before + failure(path)) << damage.what;
        // Remembered: never answered as loaded later, and nothing of it in use.
        EXPECT_EQ(unit->load(0), nullptr) << damage.what;
        EXPECT_EQ(reports.take(), failure(path)) << damage.what;
        EXPECT_EQ(unit->get_top(), nullptr) << damage.what;
        EXPECT_EQ(unit->data(0), nullptr) << damage.what;
    }
}

TEST_F(Saved, AnOtherVersionIsRefusedAlsoWhenOnlyTheHeaderIsRead) {
    std::string bytes = readFile(liba("ping.if"));
    put(bytes, 5, "2.7");
    writeFile(liba("old.if"), bytes);
    EXPECT_EQ(loadFresh(liba("old.if"), 1), nullptr);
    EXPECT_EQ(reports.take(), failure(liba("old.if")));
    EXPECT_EQ(loadFresh(liba("old.if"), 0), nullptr);
    EXPECT_EQ(reports.take(), failure(liba("old.if")));
}

// ---------------------------------------------------------------------------
// Units that refer to each other, read from their files.

namespace {

// Replaces PING and PONG in the library by units known only by their headers.
std::pair<Design *, Design *> unloadPingPong(const vifsample::Sample &sample) {
    Lib *liba = gLib().open("liba");
    liba->sub_designs(sample.ping);
    liba->sub_designs(sample.pong);
    Design *ping = new Design;
    Design *pong = new Design;
    ping->set_path(sample.ping->get_path());
    pong->set_path(sample.pong->get_path());
    EXPECT_EQ(ping->load(1), ping);
    EXPECT_EQ(pong->load(1), pong);
    liba->add_designs(ping);
    liba->add_designs(pong);
    return {ping, pong};
}

}  // namespace

TEST_F(Saved, UnitsThatReferToEachOtherLoadOnceInEitherOrder) {
    for (int pingFirst = 0; pingFirst < 2; ++pingFirst) {
        auto [ping, pong] = unloadPingPong(sample);
        ASSERT_NE((pingFirst ? ping : pong)->load(0), nullptr) << reports.take();
        // The other one was read on the way, and is not read again.
        const std::string pongBytes = readFile(pong->get_path());
        const std::string pingBytes = readFile(ping->get_path());
        std::remove(ping->get_path());
        std::remove(pong->get_path());
        EXPECT_EQ(ping->load(0), ping);
        EXPECT_EQ(pong->load(0), pong);
        EXPECT_EQ(reports.take(), "");
        ASSERT_NE(named(ping, "pc"), nullptr);
        EXPECT_EQ(named(ping, "pc")->get_type(), named(pong, "pongt"));
        EXPECT_EQ(named(pong, "qc")->get_type(), named(ping, "pingt"));
        writeFile(ping->get_path(), pingBytes);
        writeFile(pong->get_path(), pongBytes);
    }
}

// PING's last record links into PONG, which links back into PING while PING
// is still being read; when PING then fails, PONG holds links into a unit
// that never loaded, so it fails too, whichever of the two was asked first.
TEST_F(Saved, AUnitLinkedIntoAFailedLoadFailsWithIt) {
    const std::string pingPath = sample.ping->get_path();
    const std::string bytes = readFile(pingPath);
    writeFile(pingPath, bytes.substr(0, bytes.size() - 4));  // no last separator

    auto [ping, pong] = unloadPingPong(sample);
    EXPECT_EQ(ping->load(0), nullptr);
    EXPECT_EQ(reports.take(), failure(pingPath));
    EXPECT_EQ(pong->load_failed(), 1);
    EXPECT_EQ(pong->get_top(), nullptr);
    EXPECT_EQ(pong->load(0), nullptr);
    EXPECT_EQ(reports.take(), failure(pong->get_path()));

    auto [ping2, pong2] = unloadPingPong(sample);
    EXPECT_EQ(pong2->load(0), nullptr);
    EXPECT_EQ(reports.take(), failure(pingPath) + failure(pong2->get_path()));
    EXPECT_EQ(ping2->load_failed(), 1);
    EXPECT_EQ(ping2->get_top(), nullptr);
}

// ---------------------------------------------------------------------------
// Saving.

namespace {

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(Saved, ASaveLeavesOnlyTheUnitFileWithTheUsualMode) {
    const std::string path = liba("ping.if");
    std::remove(path.c_str());
    ASSERT_NE(sample.ping->save(0), nullptr);
    for (const std::string &name : listDirectory(hox + "/liba"))
        EXPECT_EQ(name.compare(name.size() - 3, 3, ".if"), 0) << name;  // no temporary file left
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    chmod(path.c_str(), 0640);  // a save keeps the mode the file has
    ASSERT_NE(sample.ping->save(0), nullptr);
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Files and links left in the library directory under the names a save may
// choose for its temporary file (as after a killed run of a process with the
// same id) are neither written through nor removed, and the save succeeds
// with the same bytes as a save into a clean directory.
TEST_F(Saved, LeftoverTemporaryNamesAreNeverWrittenThrough) {
    const std::string path = liba("ping.if");
    ASSERT_NE(sample.ping->save(0), nullptr);
    const std::string clean = readFile(path);
    const std::string victim = hox + "/victim";
    writeFile(victim, "untouched");
    std::vector<std::string> leftovers;
    for (int serial = 1; serial <= 300; ++serial) {
        const std::string name =
            liba(".hox-save-" + std::to_string(getpid()) + "-" + std::to_string(serial));
        if (serial % 2)
            writeFile(name, "left over");
        else
            ASSERT_EQ(symlink(victim.c_str(), name.c_str()), 0);
        leftovers.push_back(name);
    }
    const auto files = sorted(listDirectory(hox + "/liba"));
    for (int save = 0; save < 3; ++save) {
        ASSERT_NE(sample.ping->save(0), nullptr) << "save " << save;
        EXPECT_EQ(reports.take(), "");
        EXPECT_EQ(sorted(listDirectory(hox + "/liba")), files) << "save " << save;
    }
    EXPECT_EQ(readFile(victim), "untouched");
    for (std::size_t i = 0; i < leftovers.size(); i += 2)
        EXPECT_EQ(readFile(leftovers[i]), "left over") << leftovers[i];
    // Bytes equal but for the time stamp of the header.
    const std::string again = readFile(path);
    ASSERT_EQ(again.size(), clean.size());
    EXPECT_EQ(again.substr(512), clean.substr(512));
    for (const std::string &name : leftovers)
        std::remove(name.c_str());
}

// Each failed save reports, keeps the earlier unit file byte for byte and
// leaves no temporary file behind.
TEST_F(Saved, AFailedSaveKeepsTheOldUnitFile) {
    const std::string path = liba("ping.if");
    const std::string before = readFile(path);
    const auto files = sorted(listDirectory(hox + "/liba"));
    auto unchanged = [&](const char *what) {
        EXPECT_EQ(readFile(path), before) << what;
        EXPECT_EQ(sorted(listDirectory(hox + "/liba")), files) << what;
    };

    // A header that does not fit in its 512 bytes.
    sample.ping->set_spath(intern(std::string(450, 's')));
    EXPECT_EQ(sample.ping->save(0), nullptr);
    EXPECT_EQ(reports.take(), "line(0): error: File `" + path +
                                  "' is not saved: the unit's names do not fit in the file "
                                  "header.\n");
    unchanged("long header");
    // Header items of exactly 512 bytes still fit.
    const std::size_t fits = 512 - (4 + 5 + 62 + 1 + 6 + 2 + (path.size() + 2) + 2 + 12);
    sample.ping->set_spath(intern(std::string(fits, 's')));
    EXPECT_NE(sample.ping->save(0), nullptr);
    EXPECT_EQ(reports.take(), "");
    Design *reread = loadFresh(path, 1);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(std::strlen(reread->get_spath()), fits);
    writeFile(path, before);
    sample.ping->set_spath("");

    // Links into other units that no reader could find again.
    Design other;
    Basic *floating = other.create_type(1, type_enum, "floating");  // in no design unit
    Basic *t1 = other.create_type(2, type_enum, "t1");
    Basic *t2 = other.create_type(3, type_enum, "t2");
    ASSERT_EQ(t1->set_scope(t2), 1);
    ASSERT_EQ(t2->set_scope(t1), 1);  // a scope chain that turns in a circle
    Basic *nowhere = other.create_package(4, "nowhere");  // a unit in no library
    Basic *inNowhere = other.create_type(5, type_enum, "t3");
    ASSERT_EQ(nowhere->add_types(inNowhere), 1);
    Basic *unnamed = other.create_operator(6, op_add, attr_invalid);
    Basic *hostless = sample.types->create_operator(7, op_add, attr_invalid);  // in TYPES, no name
    Basic *pc = named(sample.ping, "pc");
    for (Basic *target : {floating, t1, inNowhere}) {
        ASSERT_EQ(pc->set_type(target), 1);
        EXPECT_EQ(sample.ping->save(0), nullptr);
        EXPECT_EQ(reports.take(), notThisVersion(path));
        unchanged(target->get_name());
    }
    for (Basic *target : {unnamed, hostless}) {
        ASSERT_EQ(pc->set_expression(target), 1);
        EXPECT_EQ(sample.ping->save(0), nullptr);
        EXPECT_EQ(reports.take(), notThisVersion(path));
        unchanged("unnamed");
    }
}

TEST_F(Saved, AFailedWriteKeepsTheOldUnitFile) {
    const std::string path = liba("counter__rtl.if");
    const std::string before = readFile(path);
    const auto files = sorted(listDirectory(hox + "/liba"));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = before.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Design *rtl = sample.rtl;
    Design *result = rtl->save(0);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(reports.take(), cannotSave(path));
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(sorted(listDirectory(hox + "/liba")), files);
}

TEST_F(Saved, ASaveIntoAReadOnlyDirectoryKeepsTheOldUnitFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only directories";
    const std::string path = liba("ping.if");
    const std::string before = readFile(path);
    chmod((hox + "/liba").c_str(), 0555);
    EXPECT_EQ(sample.ping->save(0), nullptr);
    chmod((hox + "/liba").c_str(), 0755);
    EXPECT_EQ(reports.take(), cannotSave(path));
    EXPECT_EQ(readFile(path), before);
}

// No temporary file can be made, or the rename cannot replace what is there.
TEST_F(Saved, ASaveThatCannotBeCompletedLeavesNothingBehind) {
    Design unit;
    unit.create_package(1, "p");
    unit.set_path(intern(hox + "/no/such/dir/p.if"));
    EXPECT_EQ(unit.save(0), nullptr);
    EXPECT_EQ(reports.take(), cannotSave(hox + "/no/such/dir/p.if"));

    const std::string occupied = hox + "/liba/q.if";
    mkdir(occupied.c_str(), 0755);
    writeFile(occupied + "/inside", "kept");
    const auto files = sorted(listDirectory(hox + "/liba"));
    unit.set_path(intern(occupied));
    EXPECT_EQ(unit.save(0), nullptr);
    EXPECT_EQ(reports.take(), cannotSave(occupied));
    EXPECT_EQ(readFile(occupied + "/inside"), "kept");
    EXPECT_EQ(sorted(listDirectory(hox + "/liba")), files);
}

// A unit name must stay one file name in the library directory.
TEST_F(Saved, UnitNamesThatWouldLeaveTheLibraryDirectoryAreRefused) {
    const auto files = sorted(listDirectory(hox + "/liba"));
    for (const char *name : {"..", ".", "a/b", "/etc/x", ""}) {
        Design unit;
        unit.create_package(1, name);
        unit.set_path(intern(hox + "/liba/x.if"));
        EXPECT_EQ(unit.save(0), nullptr) << name;
        EXPECT_EQ(reports.take(), badName(hox + "/liba/x.if", name)) << name;
    }
    Design arch;
    arch.create_arch_body(1, "../up");
    arch.set_pname("counter");
    arch.set_path(intern(hox + "/liba/y.if"));
    EXPECT_EQ(arch.save(0), nullptr);
    EXPECT_EQ(reports.take(), badName(hox + "/liba/y.if", "../up"));
    Design empty;  // no design unit at all
    empty.set_path(intern(hox + "/liba/z.if"));
    EXPECT_EQ(empty.save(0), nullptr);
    EXPECT_EQ(reports.take(),
              "line(0): error: File `" + hox + "/liba/z.if' is not saved: no design unit to save.\n");
    EXPECT_EQ(empty.save(1), nullptr);
    EXPECT_EQ(reports.take(),
              "line(0): error: File `" + hox + "/liba/z.if' is not saved: no design unit to save.\n");
    EXPECT_EQ(sorted(listDirectory(hox + "/liba")), files);
}

// Rewriting the header alone leaves the body as it was.
TEST_F(Saved, AHeaderOnlySaveRewritesTheHeaderInPlace) {
    const std::string path = liba("counter.if");
    const std::string before = readFile(path);
    sample.counter->set_spec(3);
    ASSERT_EQ(sample.counter->save(1), sample.counter);
    const std::string after = readFile(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(512), before.substr(512));
    Design *again = loadFresh(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_spec(), 3);
}

// A unit whose file is far larger than the first block a save gathers in,
// saved, read back and saved again, gives the same bytes; a small unit saved
// after it gets exactly its own bytes, with nothing of the large one after them.
TEST_F(Saved, ALargeUnitAndASmallOneAfterItSaveTheirOwnBytes) {
    const std::string small = readFile(liba("ping.if"));
    Design *big = new Design;
    Basic *package = big->create_package(1, "big");
    Basic *own = big->create_type(2, type_enum, "own");
    ASSERT_EQ(package->add_types(own), 1);
    ASSERT_EQ(own->add_elements(big->create_type(2, type_element, "e")), 1);
    Basic *foreign = named(sample.pong, "pongt");
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "constant_with_a_rather_long_name_" + std::to_string(i);
        Basic *constant = big->create_constant(3 + i, intern(name), mode_in);
        ASSERT_NE(constant, nullptr);
        ASSERT_EQ(constant->set_type(i % 2 ? own : foreign), 1);
        ASSERT_EQ(package->add_constants(constant), 1);
    }
    ASSERT_EQ(gLib().open("LIBA")->add_designs(big), 1);
    ASSERT_NE(big->save(0), nullptr);
    EXPECT_EQ(reports.take(), "");
    const std::string path = liba("big.if");
    const std::string first = readFile(path);
    ASSERT_GT(first.size(), 200000u);

    Design *again = loadFresh(path);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->save(0), nullptr);
    EXPECT_EQ(reports.take(), "");
    const std::string second = readFile(path);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(second.substr(512), first.substr(512));

    ASSERT_NE(sample.ping->save(0), nullptr);
    const std::string after = readFile(liba("ping.if"));
    ASSERT_EQ(after.size(), small.size());
    EXPECT_EQ(after.substr(512), small.substr(512));
}

// A unit saved again writes every link to another unit afresh, as a new
// link record numbered from the first code on: nothing of the link table of
// the save before may leak into it, whether the table was small or grew
// large. The bytes after the header are those of the first save, and the
// file loads into a unit whose links are the same nodes.
TEST_F(Saved, ASecondSaveOfAUnitWritesItsLinksAfresh) {
    // A package of many constants, and one whose constants each take one of
    // them as their value: several hundred links to one other unit.
    Design *source = new Design;
    Basic *sourcePackage = source->create_package(1, "source");
    Basic *foreignType = named(sample.pong, "pongt");
    std::vector<Basic *> values;
    for (int i = 0; i < 700; ++i) {
        Basic *constant =
            source->create_constant(2 + i, intern("value_" + std::to_string(i)), mode_in);
        ASSERT_NE(constant, nullptr);
        ASSERT_EQ(constant->set_type(foreignType), 1);
        ASSERT_EQ(sourcePackage->add_constants(constant), 1);
        values.push_back(constant);
    }
    Design *many = new Design;
    Basic *manyPackage = many->create_package(1, "many");
    for (int i = 0; i < 700; ++i) {
        Basic *constant =
            many->create_constant(2 + i, intern("copy_" + std::to_string(i)), mode_in);
        ASSERT_NE(constant, nullptr);
        ASSERT_EQ(constant->set_type(foreignType), 1);
        ASSERT_EQ(constant->set_expression(values[i]), 1);
        ASSERT_EQ(manyPackage->add_constants(constant), 1);
    }
    // Both are design units of LIBA, as a reader of a link needs.
    for (auto [unit, top] : {std::pair{source, sourcePackage}, std::pair{many, manyPackage}}) {
        Basic *context = unit->create_context(1);
        Basic *library = unit->create_library(1, intern("LIBA"));
        ASSERT_EQ(context->add_libraries(library), 1);
        ASSERT_EQ(top->set_context(context), 1);
        ASSERT_EQ(top->set_scope(library), 1);
        ASSERT_EQ(gLib().open("LIBA")->add_designs(unit), 1);
    }
    ASSERT_NE(source->save(0), nullptr);
    ASSERT_NE(many->save(0), nullptr);
    ASSERT_EQ(reports.take(), "");
    const std::string manyPath = many->get_path();
    const std::string manyFirst = readFile(manyPath);
    // One new link record per foreign constant, and the type's once.
    std::size_t newLinks = 0;
    for (std::size_t at = manyFirst.find(word(std::uint32_t(-2))); at != std::string::npos;
         at = manyFirst.find(word(std::uint32_t(-2)), at + 1))
        ++newLinks;
    EXPECT_GE(newLinks, 701u);

    // Each unit many times more, the small ones of the sample included: a
    // link index that kept what an earlier save put in it would fill up.
    std::vector<Design *> units = sample.all();
    units.push_back(source);
    units.push_back(many);
    for (Design *unit : units) {
        const std::string first = readFile(unit->get_path());
        for (int again = 0; again < 40; ++again) {
            ASSERT_NE(unit->save(0), nullptr) << unit->get_path();
            const std::string bytes = readFile(unit->get_path());
            ASSERT_EQ(bytes.size(), first.size()) << unit->get_path();
            EXPECT_EQ(bytes.substr(512), first.substr(512)) << unit->get_path();
        }
    }
    EXPECT_EQ(reports.take(), "");

    Design *read = loadFresh(manyPath);
    ASSERT_NE(read, nullptr) << reports.take();
    for (int i : {0, 1, 350, 699}) {
        Basic *constant = named(read, ("copy_" + std::to_string(i)).c_str());
        ASSERT_NE(constant, nullptr);
        EXPECT_EQ(constant->get_expression(), values[i]) << i;
        EXPECT_EQ(constant->get_type(), foreignType) << i;
    }
    EXPECT_EQ(reports.take(), "");
}

// A unit that gained nodes since its last save writes them at the next one,
// and a link to one of them is a reference to its own node, not a link to
// another unit; a larger unit saved in between leaves nothing of its nodes
// in the smaller one's file, which stays as it was.
TEST_F(Saved, AUnitThatGrewSinceItsSaveWritesItsNewNodes) {
    Design *grown = new Design;
    Basic *package = grown->create_package(1, "grown");
    Basic *context = grown->create_context(1);
    Basic *library = grown->create_library(1, intern("LIBA"));
    ASSERT_EQ(context->add_libraries(library), 1);
    ASSERT_EQ(package->set_context(context), 1);
    ASSERT_EQ(package->set_scope(library), 1);
    ASSERT_EQ(gLib().open("LIBA")->add_designs(grown), 1);
    ASSERT_NE(grown->save(0), nullptr);
    const std::string path = grown->get_path();
    const std::size_t before = readFile(path).size();

    Basic *type = grown->create_type(2, type_enum, "late_type");
    ASSERT_EQ(package->add_types(type), 1);
    ASSERT_EQ(type->set_scope(package), 1);
    Basic *constant = grown->create_constant(3, "late_constant", mode_in);
    ASSERT_EQ(constant->set_type(type), 1);
    ASSERT_EQ(constant->set_scope(package), 1);
    ASSERT_EQ(package->add_constants(constant), 1);
    ASSERT_NE(grown->save(0), nullptr);
    EXPECT_EQ(reports.take(), "");
    const std::string bytes = readFile(path);
    EXPECT_GT(bytes.size(), before);
    // No link record: every reference is to a node of the unit itself.
    EXPECT_EQ(bytes.find(word(std::uint32_t(-2)), 512), std::string::npos);
    ASSERT_NE(sample.rtl->save(0), nullptr);
    ASSERT_NE(grown->save(0), nullptr);
    EXPECT_EQ(readFile(path).substr(512), bytes.substr(512));

    Design *read = loadFresh(path);
    ASSERT_NE(read, nullptr) << reports.take();
    EXPECT_EQ(read->get_count(), grown->get_count());
    Basic *readConstant = named(read, "late_constant");
    ASSERT_NE(readConstant, nullptr);
    EXPECT_EQ(readConstant->get_type(), named(read, "late_type"));
    EXPECT_EQ(reports.take(), "");
}

// The header items must fit in the header block: names that fill it to the
// last byte are saved, in full and header only; one byte more is refused in
// its own words by either save, and the file stays as it was.
TEST_F(Saved, HeaderItemsFillTheHeaderBlockAndNoMore) {
    const std::string path = hox + "/liba/h.if";
    // Magic, version, notice, kind, count, stamp and level take 84 bytes;
    // each name string its characters and two more.
    const std::size_t fixed = 84 + (1 + 2) + 2 + (path.size() + 2) + 2;
    const std::string fits(512 - fixed, 's');
    struct Case {
        std::string source;
        int headerOnly;
        bool saved;
    };
    const Case cases[] = {
        {fits, 0, true},
        {fits + "s", 0, false},
        {fits, 1, true},
        {fits + "s", 1, false},
    };
    Design unit;
    unit.create_package(1, "h");
    unit.set_path(intern(path));
    for (const Case &c : cases) {
        const std::string before = c.headerOnly ? readFile(path) : "";
        unit.set_spath(intern(c.source));
        EXPECT_EQ(unit.save(c.headerOnly) != nullptr, c.saved) << c.source.size();
        if (c.saved) {
            EXPECT_EQ(reports.take(), "") << c.source.size();
            const std::string bytes = readFile(path);
            EXPECT_NE(bytes.find(c.source + '\0'), std::string::npos);
            EXPECT_EQ(bytes.find(c.source + '\0') + c.source.size() + 1 + 12, 512u);
            continue;
        }
        EXPECT_EQ(reports.take(), error("File `" + path +
                                        "' is not saved: the unit's names do not fit in the "
                                        "file header."))
            << c.source.size();
        if (c.headerOnly) {
            EXPECT_EQ(readFile(path), before);
        }
    }
}
