// Names of tessaly's dependency records: name sets and their helpers, the
// records' hash, design names and resolved names, and record files read and
// written on disk.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "eval_standard.h"
#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "smart.h"

namespace {

std::vector<std::string> sorted(const NameSet &set) {
    std::vector<std::string> names(set.begin(), set.end());
    std::sort(names.begin(), names.end());
    return names;
}

NameSet setOf(std::initializer_list<const char *> names) {
    NameSet set;
    for (const char *name : names)
        set.add(name);
    return set;
}

std::string tempDir() {
    char name[] = "/tmp/hox_records_XXXXXX";
    const char *dir = mkdtemp(name);
    return dir ? dir : "";
}

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void spill(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST(NameSets, MembershipIgnoresCaseAndKeepsTheFirstSpelling) {
    NameSet set;
    EXPECT_EQ(set.add("Alu"), 1);
    EXPECT_EQ(set.add("ALU"), 0);
    EXPECT_EQ(set.add("alu"), 0);
    EXPECT_EQ(set.add("CPU"), 1);
    EXPECT_EQ(sorted(set), (std::vector<std::string>{"Alu", "CPU"}));
    EXPECT_TRUE(set.contains("aLU"));
    EXPECT_EQ(set.del("cpu"), 1);
    EXPECT_EQ(set.del("cpu"), 0);
    EXPECT_EQ(sorted(set), (std::vector<std::string>{"Alu"}));
    // Letter case is ASCII only: Latin-1 letters are not folded.
    EXPECT_EQ(set.add("\xC4X"), 1);
    EXPECT_EQ(set.add("\xE4X"), 1);
    EXPECT_EQ(set.count(), 3);
}

// The helpers compare exactly, unlike membership; union_set intersects.
TEST(NameSets, HelpersCompareNamesExactly) {
    struct Row {
        const char *helper;
        void (*run)(NameSet &, const NameSet &, const NameSet &);
        std::vector<std::string> expected;
    };
    const NameSet first = setOf({"A", "b", "C", "D"});
    const NameSet second = setOf({"a", "B", "C", "E"});
    const Row rows[] = {
        {"add_set", add_set, {"B", "E", "a"}},  // second's names not in first
        {"del_set", del_set, {"A", "D", "b"}},  // first's names not in second
        {"union_set", union_set, {"C"}},        // in both
    };
    for (const Row &row : rows) {
        NameSet out;
        out.add("KEPT");
        row.run(out, first, second);
        std::vector<std::string> expected = row.expected;
        expected.push_back("KEPT");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted(out), expected) << row.helper;
    }
}

TEST(NameSets, HashAsSpecified) {
    struct Row {
        std::string name;
        std::uint32_t hash;
    };
    const Row rows[] = {
        {"abc", 13070},
        {"ABC", 13070},
        {"", 0},
        {"_1", 95 * 95 + 49 * 49},
        // Bytes above 0x7F count as negative codes; their squares are positive.
        {"\xFF", 1},
        {"\x80", 16384},
        // 200,000 squares of -128 wrap in 32 bits: 3,276,800,000 is
        // -1,018,167,296 as a signed sum, whose absolute value is the hash.
        {std::string(200000, '\x80'), 1018167296u},
    };
    for (const Row &row : rows)
        EXPECT_EQ(hash(row.name), row.hash) << row.name.size() << " characters";
}

// Names that are permutations of each other share the records' hash but
// must spread over the set's buckets.
TEST(NameSets, PermutationsSpreadOverBuckets) {
    std::string digits = "1234567";
    NameSet set;
    do {
        set.add("CELL_" + digits);
    } while (std::next_permutation(digits.begin(), digits.end()));
    ASSERT_EQ(set.count(), 5040);
    EXPECT_EQ(hash("CELL_1234567"), hash("CELL_7654321"));
    EXPECT_LE(set.max_bucket_size(), 8u);
}

TEST(DesignNames, ByUnitKind) {
    struct Row {
        const char *what;
        Design *unit;
        const char *expected;
    };
    auto make = [](const char *what) {
        Design *d = new Design;
        const std::string w = what;
        if (w == "entity")
            d->create_entity(1, intern("cpu"));
        else if (w == "package")
            d->create_package(1, intern("Pkg"));
        else if (w == "configuration")
            d->create_configuration(1, intern("conf"));
        else {
            d->create_arch_body(1, intern("Rtl"));
            d->set_pname(intern("top"));
        }
        return d;
    };
    const Row rows[] = {
        {"entity", make("entity"), "CPU"},
        {"package", make("package"), "PKG"},
        {"configuration", make("configuration"), "CONF"},
        // The architecture's own name stays as stored.
        {"architecture", make("architecture"), "TOP__Rtl"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(design_name(row.unit), row.expected) << row.what;
}

class ResolvedNames : public evaltest::SilentTest {};

// Names are taken as the units store them: the fixture's STANDARD keeps the
// letter case of its source, tessaly's own units are upper case.
TEST_F(ResolvedNames, ByDeclarationKind) {
    evaltest::Builder b;
    const evaltest::Standard &s = b.std();
    Basic *state = b.enumType("STATE", {"IDLE", "RUN"});
    Basic *t = b.enumType("T", {"T0"});
    Basic *dummy = b.subtype("DummyType7", s.bit_vector, {b.to(0, 3)});
    Basic *named = b.subtype("DUMMYTYPE8", s.bit_vector, {b.to(0, 3)});
    Basic *use = b.unit().create_use(10);
    Basic *spec = b.unit().create_attr_spec(10);
    struct Row {
        const char *what;
        Basic *node;
        const char *expected;
    };
    const Row rows[] = {
        {"overloaded function of INTEGER", b.function("F", {s.integer}, s.bit), "F__bit__integer"},
        {"overloaded function of BIT", b.function("F", {s.bit}, s.bit), "F__bit__bit"},
        {"function without parameters", b.function("G", {}, s.bit), "G__bit"},
        {"procedure", b.procedure("P", {t}), "P__void__T"},
        {"procedure without parameters", b.procedure("Q", {}), "Q__void"},
        // A parameter of an anonymous subtype names the type it is built on.
        {"dummy subtype parameter", b.function("H", {dummy, s.integer}, s.bit),
         "H__bit__bit_vector__integer"},
        {"subtype named like one", b.function("K", {named}, s.bit), "K__bit__DUMMYTYPE8"},
        {"enumeration literal", state->gen_elements().front(), "STATE__IDLE"},
        {"character literal", s.chr(' '), "character__' '"},
        {"type", state, "STATE"},
        {"constant", b.constant("C", s.integer, nullptr), "C"},
        {"use clause", use, ""},
        {"attribute specification", spec, ""},
        {"no node", nullptr, ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(resolved_name(row.node), row.expected) << row.what;
}

TEST(RecordFiles, ReadWholeLines) {
    const std::string dir = tempDir();
    struct Row {
        const char *text;  // null: no file
        bool fileNames;    // names that become file names
        bool present, damaged;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {nullptr, true, false, false, {}},
        {"0\n", true, true, false, {}},
        {"2\nCPU__ALU\nP\n", true, true, false, {"CPU__ALU", "P"}},
        {"2\nA\nB", true, true, false, {"A", "B"}},        // last line without its line feed
        {"1\nA\nextra\n", true, true, false, {"A"}},       // lines after the names are not read
        {"1\nCHARACTER__' '\n", false, true, false, {"CHARACTER__' '"}},
        {"2\n\n\"and\"__BIT__BIT__BIT\n", false, true, false, {"", "\"and\"__BIT__BIT__BIT"}},
        {"1\n" "G\xD6\xDF" "E\n", true, true, false, {"G\xD6\xDF" "E"}},
        // Damaged: no count, a negative or non-decimal count, too few names,
        // names that would not stay file names inside the library.
        {"", true, true, true, {}},
        {"x", true, true, true, {}},
        {"-1\n", true, true, true, {}},
        {" 1\nA\n", true, true, true, {}},
        {"3\nA\n", true, true, true, {}},
        {"1\n../../X\n", true, true, true, {}},
        {"1\nA B\n", true, true, true, {}},
        {"1\n\n", true, true, true, {}},
        {"1\nA\xD7" "B\n", true, true, true, {}},
        {"1\nCHARACTER__' '\n", true, true, true, {}},
    };
    // Names of any length.
    const std::string longName(100000, 'N');
    const std::string longRecord = "1\n" + longName + "\n";
    std::vector<Row> table(std::begin(rows), std::end(rows));
    table.push_back({longRecord.c_str(), true, true, false, {longName}});
    int n = 0;
    for (const Row &row : table) {
        const std::string path = dir + "/R" + std::to_string(++n) + ".dep";
        if (row.text)
            spill(path, row.text);
        RecordRead read = read_record(path, "R.dep", row.fileNames);
        SCOPED_TRACE(row.text ? std::string(row.text).substr(0, 40) : "(no file)");
        EXPECT_EQ(read.present, row.present);
        EXPECT_EQ(read.damage.has_value(), row.damaged);
        if (read.damage) {
            EXPECT_EQ(read.damage->message, "damaged record file R.dep\n");
        }
        EXPECT_EQ(read.names, row.names);
    }
}

// A record path that is not a file that can be read whole (a directory
// here) is a damaged record, never an exception out of the reader.
TEST(RecordFiles, DirectoryIsADamagedRecord) {
    const std::string dir = tempDir();
    ASSERT_EQ(mkdir((dir + "/P.dep").c_str(), 0777), 0);
    RecordRead read = read_record(dir + "/P.dep", "P.dep", true);
    EXPECT_TRUE(read.present);
    ASSERT_TRUE(read.damage.has_value());
    EXPECT_EQ(read.damage->message, "damaged record file P.dep\n");
    EXPECT_TRUE(read.names.empty());
}

TEST(RecordFiles, WrittenWholeThroughATemporaryFile) {
    const std::string dir = tempDir();
    ASSERT_TRUE(write_record(dir + "/U.dep", NameSet()));
    EXPECT_EQ(slurp(dir + "/U.dep"), "0\n");
    ASSERT_TRUE(write_record(dir + "/P.dep", setOf({"U"})));
    EXPECT_EQ(slurp(dir + "/P.dep"), "1\nU\n");
    // A longer record over a shorter one, and back: always whole.
    ASSERT_TRUE(write_record(dir + "/P.dep", setOf({"U", "V", "W"})));
    RecordRead read = read_record(dir + "/P.dep", "P.dep", true);
    std::sort(read.names.begin(), read.names.end());
    EXPECT_EQ(read.names, (std::vector<std::string>{"U", "V", "W"}));
    ASSERT_TRUE(write_record(dir + "/P.dep", setOf({"V"})));
    EXPECT_EQ(slurp(dir + "/P.dep"), "1\nV\n");
    // Nothing else is left in the directory; a new record gets the mode of
    // a newly created file.
    std::vector<std::string> entries;
    for (const char *name : {"U.dep", "P.dep"}) {
        struct stat st;
        ASSERT_EQ(stat((dir + "/" + name).c_str(), &st), 0);
        EXPECT_NE(st.st_mode & 0044, 0u) << name;
    }
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                entries.push_back(e->d_name);
        closedir(d);
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"P.dep", "U.dep"}));
    // A directory that does not exist: refused, nothing made.
    EXPECT_FALSE(write_record(dir + "/missing/U.dep", NameSet()));
}
