// Dump line forms and records on units built in memory: list wrapping,
// symbol tables, the unit header, the forms chosen by the flag word, kind
// names outside their tables, library dumps, and a whole sample dumped
// without a single report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "print/dump_lines.h"
#include "test_reports.h"
#include "vif_units.h"

namespace {

// What the body prints on standard output.
template <class F>
std::string printed(F body) {
    // Flushing first keeps any text printed before the swap, and still buffered, out of the
    // captured output.
    std::fflush(stdout);
    FILE *file = std::tmpfile();
    // The real standard output descriptor is kept in `saved`; the dup2 then points descriptor 1 at
    // the temporary file, so everything printed to standard output during `body` lands in the
    // file.
    const int saved = dup(fileno(stdout));
    dup2(fileno(file), fileno(stdout));
    body();
    // The body's buffered output must reach the file before descriptor 1 is restored, or it would
    // appear on the terminal instead.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::string text;
    // The file was written from its start, so it is rewound before it is read back byte by byte.
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// Splits text at newlines, which getline drops; a final newline adds no empty last element, so
// "a\nb\n" gives {"a", "b"}.
std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The part of a record from the line that starts with `from` up to (not
// including) the line that starts with `to`.
std::string section(const std::string &record, const std::string &from, const std::string &to) {
    // The search for `to` starts at `begin`, so the end is always found after the start. Either
    // text missing yields a marker string that no expected value equals.
    const auto begin = record.find(from);
    const auto end = record.find(to, begin);
    if (begin == std::string::npos || end == std::string::npos)
        return "<missing " + from + ">";
    return record.substr(begin, end - begin);
}

// Each number is preceded by one blank, so numbers(1, 3) is " 1 2 3", the form the dump gives list
// items.
std::string numbers(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i)
        text += " " + std::to_string(i);
    return text;
}

// An entity whose ports are the signals with ids 1 to n.
Basic *entityWithPorts(Design &unit, int n) {
    // The entity is made first, so the n signals made after it are the nodes counted from 1 to n.
    Basic *entity = unit.create_entity(1, "e");
    for (int i = 1; i <= n; ++i)
        entity->add_ports(unit.create_signal(2, intern("p" + std::to_string(i)), mode_in, sig_null));
    return entity;
}

TEST(DumpLists, WrapAfterFiftyOneCharactersAndContinueAfterTwoTabs) {
    struct Case {
        int ports;
        std::string text;
    };
    const Case cases[] = {
        {0, "\t\t ports         :\n"},
        {1, "\t\t ports         : 1\n"},
        // 1 to 20 take exactly 51 characters and stay on the label line.
        {20, "\t\t ports         :" + numbers(1, 20) + "\n"},
        {21, "\t\t ports         :" + numbers(1, 20) + "\n\t\t 21\n"},
        // A continuation line holds 17 chunks of three characters (51), not an 18th.
        {38, "\t\t ports         :" + numbers(1, 20) + "\n\t\t" + numbers(21, 37) + "\n\t\t 38\n"},
    };
    for (const Case &c : cases) {
        Design unit;
        Basic *entity = entityWithPorts(unit, c.ports);
        const std::string record = printed([&] { entity->dump(); });
        // The ports list ends where the subprograms line starts, so the section holds exactly the
        // list and its continuation lines.
        EXPECT_EQ(section(record, "\t\t ports ", "\t\t subprograms "), c.text) << c.ports << " ports";
    }
}

// Even with no symbols the table prints all 512 bucket marks, numbered from 0. The line "\t
// Relationship" falls between the last bucket and the scope line, so it is part of the section.
TEST(DumpSymbols, EmptyTablePrintsEveryBucketMarker) {
    Design unit;
    Basic *package = unit.create_package(1, "p");
    const std::string record = printed([&] { package->dump(); });
    std::vector<std::string> expected = {"\t\t symbols       :"};
    for (int i = 0; i < 512; ++i)
        expected.push_back("\t\t ###" + std::to_string(i) + ":");
    expected.push_back("\t Relationship");
    const std::vector<std::string> got = lines(section(record, "\t\t symbols ", "\t\t scope "));
    EXPECT_EQ(got, expected);
}

namespace {

// What follows the bucket mark "\t\t ###<number>:" that opens a line of the
// symbol table's dump; "<no mark>" when the line does not open so.
std::string afterBucketMark(const std::string &line) {
    // A line counts only if it has the mark, at least one digit, then a colon. "\t\t ###17: (2,
    // SIG)" gives " (2, SIG)", and "\t\t ###:" gives "<no mark>".
    const std::string mark = "\t\t ###";
    std::size_t end = mark.size();
    if (line.compare(0, end, mark) != 0)
        return "<no mark>";
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    if (end == mark.size() || end == line.size() || line[end] != ':')
        return "<no mark>";
    return line.substr(end + 1);
}

}  // namespace

// "Sig" and "SIG" are expected to share one bucket line, with the later signal (id 2) first. Each
// very wide name must sit alone on a continuation line, right after its bucket mark is left empty.
TEST(DumpSymbols, EqualKeysShareALineNewestFirstAndLongChunksStandAlone) {
    Design unit;
    Basic *package = unit.create_package(1, "p");
    const std::string longName(300, 'q');  // longer than any fixed chunk buffer
    const std::string wide(60, 'w');      // one chunk alone passes 51 characters
    package->add_signals(unit.create_signal(2, "Sig", mode_null, sig_null));      // id 1
    package->add_signals(unit.create_signal(3, "SIG", mode_null, sig_null));      // id 2
    package->add_signals(unit.create_signal(4, intern(longName), mode_null, sig_null));  // id 3
    package->add_signals(unit.create_signal(5, intern(wide), mode_null, sig_null));      // id 4
    const std::vector<std::string> got = lines(printed([&] { package->dump(); }));
    // Three lines are expected to match: the one with both short names, and one line for each wide
    // name.
    int found = 0;
    // Starting at 1 keeps got[i - 1] valid, and the first line is the record heading anyway.
    for (std::size_t i = 1; i < got.size(); ++i) {
        const std::string &line = got[i];
        if (line.find("(1, Sig)") != std::string::npos) {
            EXPECT_EQ(afterBucketMark(line), " (2, SIG) (1, Sig)") << line;
            ++found;
        }
        for (const std::string *name : {&longName, &wide})
            if (line.find(*name) != std::string::npos) {
                // The pointer, not the text, tells which name matched, and so which id the line
                // must carry.
                const int id = name == &longName ? 3 : 4;
                EXPECT_EQ(line, "\t\t (" + std::to_string(id) + ", " + *name + ")");
                EXPECT_EQ(afterBucketMark(got[i - 1]), "") << got[i - 1];
                ++found;
            }
    }
    // A count other than 3 means a line was missing or a name was split or repeated.
    EXPECT_EQ(found, 3);
}

// With argument 0 only the header is printed, ended by one empty line, and 1 is returned. The
// sname line keeps its blank after the colon even when the value is empty.
TEST(DumpUnit, HeaderAloneWithArgumentZero) {
    Design unit;
    unit.create_package(7, "pk");
    unit.set_path("/lib/pk.if");
    unit.set_spath("pk.vhd");
    EXPECT_EQ(printed([&] { EXPECT_EQ(unit.dump(0), 1); }),
              "Design unit ...\n"
              "\t type            : package\n"
              "\t pname           : pk\n"
              "\t sname           : \n"
              "\t path            : /lib/pk.if\n"
              "\t spath           : pk.vhd\n"
              "\t count           : 0\n"  // never saved nor loaded
              "\t top             : 0\n"
              "\n");
}

// A default unit prints nine lines: the heading, seven fields and the empty line. Its top field
// prints nothing, not even the blank.
TEST(DumpUnit, UnitWithoutTopEndsTheTopLineAtTheColon) {
    Design unit;
    const std::vector<std::string> got = lines(printed([&] { unit.dump(0); }));
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[1], "\t type            : invalid");
    EXPECT_EQ(got[7], "\t top             :");
}

// The full dump must begin with exactly the header that dump(0) prints. After it come the records,
// with the package (id 0) first and the comment (id 1) last.
TEST(DumpUnit, FullDumpPrintsOneBlockPerNodeInIdOrder) {
    Design unit;
    Basic *package = unit.create_package(1, "pk");
    package->add_comments(unit.create_comment(2, "--HOX kept\n"));
    const std::string text = printed([&] { unit.dump(1); });
    const std::string header = printed([&] { unit.dump(0); });
    ASSERT_EQ(text.compare(0, header.size(), header), 0);
    const std::string body = text.substr(header.size());
    EXPECT_EQ(body.find("Object #0 ...\n\t Attribute\n\t\t object_type   : package\n"), 0u);
    // The comment's record ends after its text, which keeps its newline; the
    // unit's empty line follows.
    const std::string comment =
        "Object #1 ...\n\t Attribute\n\t\t object_type   : comment\n\t\t id_number     : 1\n"
        "\t\t line_number   : 2\n\t\t flag          : 0\n\t\t string        : --HOX kept\n\n\n";
    ASSERT_GE(body.size(), comment.size());
    EXPECT_EQ(body.substr(body.size() - comment.size()), comment);
}

// With no readable file, dump(1) still returns 1 and prints only the header. The loader's error is
// the single report collected.
TEST(DumpUnit, FailedLoadIsReportedByTheLoaderAndTheTableIsStillPrinted) {
    Design unit;
    unit.set_path("/nonexistent/x.if");
    Reports reports;
    const std::string header = printed([&] { unit.dump(0); });
    EXPECT_EQ(printed([&] { EXPECT_EQ(unit.dump(1), 1); }), header);  // an empty node table
    EXPECT_EQ(reports.take(), "line(0): error: File `/nonexistent/x.if' can not be opened to read.\n");
}

// The flag word chooses "impure " and "postponed " only where a class can be so.
TEST(DumpRecords, FlagWordFormsByClass) {
    // Each case gives a factory, the label of the kind line, the plain kind name and the mark a
    // set flag adds.
    struct Case {
        const char *what;
        Basic *(*make)(Design &);
        const char *label;
        const char *bare;
        const char *mark;  // put before the kind name when the flag is set
    };
    const Case cases[] = {
        {"function", [](Design &u) { return u.create_subprogram(1, sub_function, "f"); },
         "subprog_kind", "function", "impure "},
        {"function body", [](Design &u) { return u.create_subprogram(1, sub_func_body, "f"); },
         "subprog_kind", "func_body", "impure "},
        {"procedure", [](Design &u) { return u.create_subprogram(1, sub_procedure, "p"); },
         "subprog_kind", "procedure", ""},
        {"process", [](Design &u) { return u.create_statement(1, stmt_process, "s", opt_invalid); },
         "stmt_kind", "process", "postponed "},
        {"assertion", [](Design &u) { return u.create_statement(1, stmt_conc_assert, "s", opt_invalid); },
         "stmt_kind", "conc_assert", "postponed "},
        {"call", [](Design &u) { return u.create_statement(1, stmt_conc_proc_call, "s", opt_invalid); },
         "stmt_kind", "conc_proc_call", "postponed "},
        {"conditional", [](Design &u) { return u.create_statement(1, stmt_cond_sig_assign, "s", opt_inertial); },
         "stmt_kind", "cond_sig_assign", "postponed "},
        {"selected", [](Design &u) { return u.create_statement(1, stmt_sel_sig_assign, "s", opt_transport); },
         "stmt_kind", "sel_sig_assign", "postponed "},
        {"block", [](Design &u) { return u.create_statement(1, stmt_block, "s", opt_invalid); },
         "stmt_kind", "block", ""},
        {"instance", [](Design &u) { return u.create_statement(1, stmt_comp_inst, "s", opt_invalid); },
         "stmt_kind", "comp_inst", ""},
        {"generate", [](Design &u) { return u.create_statement(1, stmt_generate, "s", opt_invalid); },
         "stmt_kind", "generate", ""},
    };
    for (const Case &c : cases) {
        // Zero, one and 0x2f cover no flag, the lowest bit and a word with other bits set. Any
        // non-zero word is expected to add the mark.
        for (std::uintptr_t flag : {std::uintptr_t(0), std::uintptr_t(1), std::uintptr_t(0x2f)}) {
            Design unit;
            Basic *node = c.make(unit);
            ASSERT_NE(node, nullptr) << c.what;
            node->set_flag(reinterpret_cast<void *>(flag));
            const std::string record = printed([&] { node->dump(); });
            const std::string kind = (flag ? std::string(c.mark) : std::string()) + c.bare;
            char flagText[32];
            // The flag is printed in hex without a prefix, so 0x2f must appear as "2f".
            std::snprintf(flagText, sizeof flagText, "%lx", static_cast<unsigned long>(flag));
            EXPECT_NE(record.find("\t\t flag          : " + std::string(flagText) + "\n"), std::string::npos)
                << c.what << " " << flag;
            char kindLine[64];
            // The label is padded to 14 columns before ": ", matching the layout of every record
            // field.
            std::snprintf(kindLine, sizeof kindLine, "\t\t %-14s: ", c.label);
            EXPECT_NE(record.find(kindLine + kind + "\n"), std::string::npos)
                << c.what << " " << flag << "\n" << record.substr(0, 200);
            // Subprogram records have no attribute heading; the others do.
            EXPECT_EQ(record.rfind("\t Attribute\n", 0) == 0, std::string(c.label) == "stmt_kind") << c.what;
        }
    }
}

// Codes from 0 to size - 1 print their table entry; codes below 0 or at or above the size print
// "<unknown code N>" with the code in decimal.
TEST(DumpRecords, KindCodesOutsideTheirTablesPrintAPlaceholder) {
    struct Case {
        const char *const *table;
        int size;
        int code;
        std::string name;
    };
    const Case cases[] = {
        {objectType, objectTypeSize, 0, "invalid"},
        {objectType, objectTypeSize, 28, "group"},
        {objectType, objectTypeSize, 29, "<unknown code 29>"},
        {objectType, objectTypeSize, -1, "<unknown code -1>"},
        {operatorKind, operatorKindSize, 45, "attribute"},
        {operatorKind, operatorKindSize, 46, "<unknown code 46>"},  // the end mark is no name
        {attrKind, attrKindSize, 39, "structure"},
        {attrKind, attrKindSize, 40, "<unknown code 40>"},
        {typeKind, typeKindSize, 14, "<unknown code 14>"},
        {stmtKind, stmtKindSize, 25, "waveform"},
        {modeKind, modeKindSize, 7, "<unknown code 7>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dumpout::kindName(c.table, c.size, c.code), c.name) << c.code;
}

// An empty library ends at the bare designs label. With entries, the architecture appears as
// "alu__" plus its name, 47 characters with parentheses. " (alu)" (6) plus that 48-character chunk
// is 54, more than 51, so it wraps, and " (pk)" adds 5 more to make 53, so it wraps too.
TEST(DumpLibrary, NamesWrapLikeListsAndHeadersFollow) {
    Lib empty("EMPTY");
    empty.set_path("/libs/empty");
    EXPECT_EQ(printed([&] { EXPECT_EQ(empty.dump(1), 1); }),
              "Design library ...\n\t name            : EMPTY\n\t path            : /libs/empty\n"
              "\t designs         :\n");

    Lib lib("WORK");
    lib.set_path("/libs/work");
    Design e, a, p;
    e.create_entity(1, "alu");
    a.create_arch_body(2, "behavioural_model_of_the_arithmetic_unit");
    a.set_pname("alu");
    p.create_package(3, "pk");
    // The list is in insertion order, which the expected names follow.
    for (Design *unit : {&e, &a, &p})
        ASSERT_EQ(lib.add_designs(unit), 1);
    const std::string text = printed([&] { lib.dump(1); });
    const std::string names =
        "\t designs         : (alu)\n\t\t (alu__behavioural_model_of_the_arithmetic_unit)\n\t\t (pk)\n";
    EXPECT_EQ(section(text, "\t designs", "Design unit"), names);
    // After the names, each unit's header is expected, followed by one more empty line.
    const std::string headers = printed([&] {
        for (Design *unit : {&e, &a, &p}) {
            unit->dump(0);
            std::printf("\n");
        }
    });
    EXPECT_EQ(text.substr(text.find("Design unit")), headers);
}

// Each unit's full dump must hold one record per node. No report may be raised for the whole
// sample.
TEST(DumpSample, EveryUnitDumpsWithoutAReport) {
    vifsample::makeHoxTree();
    const vifsample::Sample sample = vifsample::buildSample();
    Reports reports;
    for (Design *unit : sample.all()) {
        const std::string text = printed([&] { unit->dump(1); });
        int records = 0;
        // Every "Object #" heading follows a newline, even the first one, since the header ends
        // with an empty line. Searching on from `at` + 1 counts each heading once.
        for (std::size_t at = 0; (at = text.find("\nObject #", at)) != std::string::npos; ++at)
            ++records;
        EXPECT_EQ(records, unit->get_count()) << unit->get_pname();
        // Units never saved show no header count.
        EXPECT_NE(text.find("\t count           : 0\n"), std::string::npos) << unit->get_pname();
    }
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
