// The VHDL scanner and the reserved-word classification, driven through yylex
// on real streams: tokens and values, conditions, comments, line counting,
// silent error counting, keyword-case messages, restarts and long tokens.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ir/globals.h"
#include "lexVHDL.h"
#include "parseVHDL.hpp"
#include "scan_ahead.h"

// Heap copies asked for without an exception fail, while this is set, from
// this size on: exhausted memory for the scanner.
static std::size_t failNothrowFrom = 0;
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    if (failNothrowFrom && size >= failNothrowFrom)
        return nullptr;
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

// What the parser module defines, for a scanner linked without it.
YYSTYPE yylval;
int specFlag = 0;
int synthesisFlag = 0;

namespace {
struct Comment {
    std::string text;
    int line;  // errCtl.line when the action ran
    bool operator==(const Comment &o) const { return text == o.text && line == o.line; }
};
std::vector<Comment> comments;
}  // namespace

void comment(char *text) {
    comments.push_back({text, errCtl.line});
    delete[] text;
}

namespace {
bool carriesValue(int token) { return token >= IDENTIFIER && token <= STRING_LITERAL; }

// One token as the parser sees it: its number, yytext and yylval.text
// (none when the value cell was left null).
struct Tok {
    int token;
    std::string text;
    std::optional<std::string> value;

    Tok(int t, std::string s) : token(t), text(std::move(s)) {
        if (carriesValue(t))
            value = text;
    }
    Tok(int t, std::string s, std::string v) : token(t), text(std::move(s)), value(std::move(v)) {}
    bool operator==(const Tok &o) const {
        return token == o.token && text == o.text && value == o.value;
    }
};

void PrintTo(const Tok &t, std::ostream *os) {
    *os << t.token << " `" << t.text << "'";
    if (t.value)
        *os << " = `" << *t.value << "'";
}
void PrintTo(const Comment &c, std::ostream *os) { *os << "line " << c.line << " `" << c.text << "'"; }

enum Start { AfterName, General };

struct Scan {
    std::vector<Tok> tokens;
    std::vector<int> lines;  // errCtl.line at each token
    std::vector<Comment> comments;
    int errors = 0;
    int endLine = 0;
    std::string err;  // standard error
};

FILE *streamOf(const std::string &text) {
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Reads the stream to its end, releasing every value.
std::vector<Tok> drain(std::vector<int> *lines = nullptr) {
    std::vector<Tok> out;
    for (int t; (t = yylex()) != 0;) {
        if (yylval.text)
            out.emplace_back(t, yytext, yylval.text);
        else
            out.emplace_back(t, yytext);
        if (lines)
            lines->push_back(errCtl.line);
        delete[] yylval.text;
        yylval.text = nullptr;
        if (out.size() > 1000000)
            break;
    }
    return out;
}

// Puts the scanner in a known condition by scanning a token that leaves it there.
void enter(Start start) {
    FILE *f = streamOf(start == General ? ";" : "x");
    yyrestart(f);
    drain();
    std::fclose(f);
}

// Scans `text` from the condition `start` at the given levels: `read` takes
// the tokens of the stream into the Scan; standard error, comments, the error
// count and the last line are gathered around it.
template <class Read>
Scan scanWith(const std::string &text, Start start, int spec, int synth, Read read) {
    enter(start);
    specFlag = spec;
    synthesisFlag = synth;
    errCtl.label = "t.vhd";
    errCtl.line = 1;
    errCtl.count = 0;
    comments.clear();

    Scan s;
    FILE *f = streamOf(text);
    yyrestart(f);
    testing::internal::CaptureStderr();
    read(f, s);
    s.err = testing::internal::GetCapturedStderr();
    std::fclose(f);
    s.comments = comments;
    s.errors = errCtl.count;
    s.endLine = errCtl.line;
    specFlag = 0;
    synthesisFlag = 0;
    return s;
}

Scan scan(const std::string &text, Start start = General, int spec = 0, int synth = 0) {
    return scanWith(text, start, spec, synth,
                    [](FILE *, Scan &s) { s.tokens = drain(&s.lines); });
}

struct Row {
    std::string input;
    std::vector<Tok> expected;
    int errors;
    Start start = General;
    std::string err = "";  // the scanner's syntax errors, each on a line of its own
};

// The report of a character that begins no token, at line `line` of t.vhd.
std::string stray(const std::string &shown, int line = 1) {
    return "t.vhd(" + std::to_string(line) + "): syntatic error: illegal character `" + shown + "'.\n";
}

void checkRows(const std::vector<Row> &rows) {
    for (const Row &r : rows) {
        Scan s = scan(r.input, r.start);
        EXPECT_EQ(s.tokens, r.expected) << "input `" << r.input << "'";
        EXPECT_EQ(s.errors, r.errors) << "input `" << r.input << "'";
        EXPECT_EQ(s.err, r.err) << "input `" << r.input << "'";
        EXPECT_TRUE(s.comments.empty()) << "input `" << r.input << "'";
    }
}
}  // namespace

TEST(Scanner, IdentifiersAndMalformedWords) {
    checkRows({
        {"A_B1", {{IDENTIFIER, "A_B1"}}, 0},
        {"MixedCase x9", {{IDENTIFIER, "MixedCase"}, {IDENTIFIER, "x9"}}, 0},
        // Doubled or final underscores make one malformed word: counted, no token.
        {"A__B1 ;", {{SEMICOLON, ";"}}, 1},
        {"ABC_ ;", {{SEMICOLON, ";"}}, 1},
        {"a_b__c_d", {}, 1},
        // "__A": the first underscore is skipped alone, "_A" is malformed.
        {"__A ;", {{SEMICOLON, ";"}}, 1},
        {"__A1 ;", {{SEMICOLON, ";"}}, 1},
        {"_A", {}, 1},
        {"_ ;", {{SEMICOLON, ";"}}, 0},
        {"A__B1 C", {{IDENTIFIER, "C"}}, 1},
        // Latin-1 letters belong to words; 0xD7, 0xF7 and 0xA0 separate them,
        // the first two reported as characters that begin no token.
        {"Gr\xF6\xDF" "e", {{IDENTIFIER, "Gr\xF6\xDF" "e"}}, 0},
        {"\xC0\xD6\xD8\xF6\xF8\xFF", {{IDENTIFIER, "\xC0\xD6\xD8\xF6\xF8\xFF"}}, 0},
        {"a\xD7" "b c\xF7" "d", {{IDENTIFIER, "a"}, {IDENTIFIER, "b"}, {IDENTIFIER, "c"}, {IDENTIFIER, "d"}}, 2,
         General, stray("\\xD7") + stray("\\xF7")},
        {"x\xA0y", {{IDENTIFIER, "x"}, {IDENTIFIER, "y"}}, 0},
        {"ENTITY\xC4", {{IDENTIFIER, "ENTITY\xC4"}}, 0},
        {"\xE9_1", {{IDENTIFIER, "\xE9_1"}}, 0},
    });
}

TEST(Scanner, AbstractLiterals) {
    checkRows({
        {"1_000", {{ABSTRACT_LITERAL, "1_000"}}, 0},
        {"2#1010_1010#", {{ABSTRACT_LITERAL, "2#1010_1010#"}}, 0},
        {"16#FF#", {{ABSTRACT_LITERAL, "16#FF#"}}, 0},
        {"16#F.8#E1 1.5E-3 3.0e+2 7E2",
         {{ABSTRACT_LITERAL, "16#F.8#E1"}, {ABSTRACT_LITERAL, "1.5E-3"},
          {ABSTRACT_LITERAL, "3.0e+2"}, {ABSTRACT_LITERAL, "7E2"}},
         0},
        // Colons stand for sharps: rewritten in the value, yytext as written.
        {"16:FF:", {{ABSTRACT_LITERAL, "16:FF:", "16#FF#"}}, 0},
        {"16:FF:E2", {{ABSTRACT_LITERAL, "16:FF:E2", "16#FF#E2"}}, 0},
        {"2:1.1:e-1", {{ABSTRACT_LITERAL, "2:1.1:e-1", "2#1.1#e-1"}}, 0},
        // A number ends before a letter or a dot without digits after it.
        {"10ns", {{ABSTRACT_LITERAL, "10"}, {IDENTIFIER, "ns"}}, 0},
        {"1.;", {{ABSTRACT_LITERAL, "1"}, {DOT, "."}, {SEMICOLON, ";"}}, 0},
        {"1e", {{ABSTRACT_LITERAL, "1"}, {IDENTIFIER, "e"}}, 0},
        {"16#FF#e", {{ABSTRACT_LITERAL, "16#FF#"}, {IDENTIFIER, "e"}}, 0},
        {"16#FG#", {{ABSTRACT_LITERAL, "16"}, {IDENTIFIER, "FG"}}, 2, General, stray("#") + stray("#")},
        // Malformed numbers: one error each, no token, no message.
        {"1__0 ;", {{SEMICOLON, ";"}}, 1},
        {"1_ ;", {{SEMICOLON, ";"}}, 1},
        {"_5 ;", {{SEMICOLON, ";"}}, 1},
        {"16#_F# ;", {{SEMICOLON, ";"}}, 1},
        {"16#F__F#", {}, 1},
        {"1.5_", {}, 1},
        {"1E_5", {}, 1},
        {"1_ 2__3 _4", {}, 3},
        // A colon after a malformed integer ends the number.
        {"1__0:F: ;", {{COLON, ":"}, {IDENTIFIER, "F"}, {COLON, ":"}, {SEMICOLON, ";"}}, 1},
    });
}

TEST(Scanner, BitStringAndStringLiterals) {
    checkRows({
        {"X\"0F\"", {{BIT_STRING_LITERAL, "X\"0F\""}}, 0},
        {"b\"1010_1010\" o\"17\"", {{BIT_STRING_LITERAL, "b\"1010_1010\""}, {BIT_STRING_LITERAL, "o\"17\""}}, 0},
        {"X%0F%", {{BIT_STRING_LITERAL, "X%0F%", "X\"0F\""}}, 0},
        // Not a whole bit-string literal: the letter is an identifier.
        {"B\"\"", {{IDENTIFIER, "B"}, {STRING_LITERAL, "\"\""}}, 0},
        {"X\"0G\"", {{IDENTIFIER, "X"}, {STRING_LITERAL, "\"0G\""}}, 0},
        {"X%0G%", {{IDENTIFIER, "X"}, {STRING_LITERAL, "%0G%", "\"0G\""}}, 0},
        // Doubled quotation marks stay doubled in the value.
        {"\"ab\"\"c\" \"\"", {{STRING_LITERAL, "\"ab\"\"c\""}, {STRING_LITERAL, "\"\""}}, 0},
        {"\"x%\xE9!\"", {{STRING_LITERAL, "\"x%\xE9!\""}}, 0},
        // Percent strings reach to the last percent sign the line allows.
        {"%ab% & %cd%", {{STRING_LITERAL, "%ab% & %cd%", "\"ab% & %cd\""}}, 0},
        {"%%", {{STRING_LITERAL, "%%", "\"\""}}, 0},
        // A delimiter without a complete literal is skipped alone, and
        // reported.
        {"%a\"b%", {{IDENTIFIER, "a"}, {IDENTIFIER, "b"}}, 3, General, stray("%") + stray("\"") + stray("%")},
        {"\"abc\ndef\"", {{IDENTIFIER, "abc"}, {IDENTIFIER, "def"}}, 2, General, stray("\"") + stray("\"", 2)},
        {"\"a\tb\"", {{IDENTIFIER, "a"}, {IDENTIFIER, "b"}}, 2, General, stray("\"") + stray("\"")},
        {"\"a\xA0\"", {{IDENTIFIER, "a"}}, 2, General, stray("\"") + stray("\"")},
        // A string with doubled quotation marks, and an empty string before
        // a lone quotation mark.
        {"\"say \"\"hi\"\"\"", {{STRING_LITERAL, "\"say \"\"hi\"\"\""}}, 0},
        {"\"\"\"", {{STRING_LITERAL, "\"\""}}, 1, General, stray("\"")},
    });
}

TEST(Scanner, CharacterLiteralsDependOnTheCondition) {
    const Tok tick{APOSTROPHE, "'"};
    checkRows({
        {"'a'", {{CHARACTER_LITERAL, "'a'"}}, 0},
        {"'a'", {tick, {IDENTIFIER, "a"}, tick}, 0, AfterName},
        {"'ab", {tick, {IDENTIFIER, "ab"}}, 0},
        {"'ab", {tick, {IDENTIFIER, "ab"}}, 0, AfterName},
        {"' ' ''' '\xE9'", {{CHARACTER_LITERAL, "' '"}, {CHARACTER_LITERAL, "'''"}, {CHARACTER_LITERAL, "'\xE9'"}}, 0},
        {"'\xA0'", {tick, tick}, 0},
        {"'a", {tick, {IDENTIFIER, "a"}}, 0},
        // After a name the tick is an attribute or qualification tick.
        {"character'('a')",
         {{IDENTIFIER, "character"}, tick, {LEFT_PAREN, "("}, {CHARACTER_LITERAL, "'a'"}, {RIGHT_PAREN, ")"}},
         0},
        {"s'event", {{IDENTIFIER, "s"}, tick, {IDENTIFIER, "event"}}, 0},
        {"10'a'", {{ABSTRACT_LITERAL, "10"}, tick, {IDENTIFIER, "a"}, tick}, 0},
        {"16:F:'a'", {{ABSTRACT_LITERAL, "16:F:", "16#F#"}, tick, {IDENTIFIER, "a"}, tick}, 0},
        // Reserved words, literals and delimiters leave the general condition.
        {"entity'a'", {{ENTITY, "entity"}, {CHARACTER_LITERAL, "'a'"}}, 0, AfterName},
        {"\"s\"'a'", {{STRING_LITERAL, "\"s\""}, {CHARACTER_LITERAL, "'a'"}}, 0, AfterName},
        {"x\"1\"'a'", {{BIT_STRING_LITERAL, "x\"1\""}, {CHARACTER_LITERAL, "'a'"}}, 0, AfterName},
        {"('a'", {{LEFT_PAREN, "("}, {CHARACTER_LITERAL, "'a'"}}, 0, AfterName},
        // Blanks, line feeds and comments keep the condition.
        {"x \t\r\f\n'a'", {{IDENTIFIER, "x"}, tick, {IDENTIFIER, "a"}, tick}, 0},
        {"'a' 'b'", {tick, {IDENTIFIER, "a"}, tick, {CHARACTER_LITERAL, "'b'"}}, 0, AfterName},
        // A skipped character or a malformed word leaves the general condition.
        {"x\v'a'", {{IDENTIFIER, "x"}, {CHARACTER_LITERAL, "'a'"}}, 0},
        {"x$'a'", {{IDENTIFIER, "x"}, {CHARACTER_LITERAL, "'a'"}}, 1, General, stray("$")},
        {"x__y 'a'", {{CHARACTER_LITERAL, "'a'"}}, 1, AfterName},
        {"1__2 'a'", {{CHARACTER_LITERAL, "'a'"}}, 1, AfterName},
    });
    // A comment keeps the condition too (checked apart: it reaches `comment`).
    Scan s = scan("x -- c\n'a'");
    EXPECT_EQ(s.tokens, (std::vector<Tok>{{IDENTIFIER, "x"}, tick, {IDENTIFIER, "a"}, tick}));
}

TEST(Scanner, DelimitersAndSkippedCharacters) {
    checkRows({
        {"& ( ) * + ' , . - / : ; < = > | ** => := /= >= <= <> ! [ ]",
         {{AMPERSAND, "&"}, {LEFT_PAREN, "("}, {RIGHT_PAREN, ")"}, {STAR, "*"}, {PLUS, "+"},
          {APOSTROPHE, "'"}, {COMMA, ","}, {DOT, "."}, {MINUS, "-"}, {SLASH, "/"}, {COLON, ":"},
          {SEMICOLON, ";"}, {LESS_THAN, "<"}, {EQUAL, "="}, {GREATER_THAN, ">"},
          {VERTICAL_BAR, "|"}, {DOUBLE_STAR, "**"}, {ARROW, "=>"}, {VARIABLE_ASSMT, ":="},
          {INEQUALITY, "/="}, {GREATER_THAN_EQUAL, ">="}, {SIGNAL_ASSMT, "<="}, {BOX, "<>"},
          {VERTICAL_BAR, "!"}, {LS_BRACKET, "["}, {RS_BRACKET, "]"}},
         0},
        {"<=>***:==>/=/<>=",
         {{SIGNAL_ASSMT, "<="}, {GREATER_THAN, ">"}, {DOUBLE_STAR, "**"}, {STAR, "*"},
          {VARIABLE_ASSMT, ":="}, {ARROW, "=>"}, {INEQUALITY, "/="}, {SLASH, "/"}, {BOX, "<>"},
          {EQUAL, "="}},
         0},
        // Characters that no rule takes are skipped; the graphic ones begin no
        // token and are reported, the lone underscore, the control characters
        // and the no-break space are not.
        {std::string("# $ ? @ \\ ^ ` { } ~ _ \x01 \x0B \x7F \x80 \xA0 \xA1 \xBF \xD7 \xF7 ") + '\0' + "a#b",
         {{IDENTIFIER, "a"}, {IDENTIFIER, "b"}},
         15,
         General,
         stray("#") + stray("$") + stray("?") + stray("@") + stray("\\") + stray("^") + stray("`") +
             stray("{") + stray("}") + stray("~") + stray("\\xA1") + stray("\\xBF") + stray("\\xD7") +
             stray("\\xF7") + stray("#")},
    });
}

// At the VHDL-93 levels an extended identifier is one identifier kept as
// written, doubled backslashes and all, unless it holds a basic identifier
// that is no reserved word: then its backslashes are skipped and the text
// between them scanned as usual. A backslash without a partner on its line,
// or any backslash at level 0, begins no token.
TEST(Scanner, ExtendedIdentifierBackslashes) {
    struct BackslashRow {
        std::string input;
        int spec;
        std::vector<Tok> tokens;
        std::string err;
    };
    const std::vector<BackslashRow> rows = {
        {"\\id\\ x", 1, {{IDENTIFIER, "id"}, {IDENTIFIER, "x"}}, ""},
        {"\\a\\ \\b\\", 1, {{IDENTIFIER, "a"}, {IDENTIFIER, "b"}}, ""},
        {"\\a_b9\\ \\\xE9t\xE9\\", 1, {{IDENTIFIER, "a_b9"}, {IDENTIFIER, "\xE9t\xE9"}}, ""},
        {"\\a\\\\b\\ ;", 1, {{IDENTIFIER, "\\a\\\\b\\"}, {SEMICOLON, ";"}}, ""},
        {"\\a.b\\ <= \\Bus[1]\\;",
         1,
         {{IDENTIFIER, "\\a.b\\"}, {SIGNAL_ASSMT, "<="}, {IDENTIFIER, "\\Bus[1]\\"}, {SEMICOLON, ";"}},
         ""},
        // Not a basic identifier, or a reserved word: kept with its backslashes.
        {"\\a__b\\ \\1a\\ \\a_\\ \\in\\ \\Xnor\\ \\:\\ \\ \\",
         1,
         {{IDENTIFIER, "\\a__b\\"}, {IDENTIFIER, "\\1a\\"}, {IDENTIFIER, "\\a_\\"},
          {IDENTIFIER, "\\in\\"}, {IDENTIFIER, "\\Xnor\\"}, {IDENTIFIER, "\\:\\"},
          {IDENTIFIER, "\\ \\"}},
         ""},
        // An apostrophe after an extended identifier is a tick.
        {"\\a.b\\'length", 1, {{IDENTIFIER, "\\a.b\\"}, {APOSTROPHE, "'"}, {IDENTIFIER, "length"}}, ""},
        {"x \\ y", 1, {{IDENTIFIER, "x"}, {IDENTIFIER, "y"}}, stray("\\")},
        {"\\a\nb\\", 1, {{IDENTIFIER, "a"}, {IDENTIFIER, "b"}}, stray("\\") + stray("\\", 2)},
        // Neither a comment nor a string literal begins inside one.
        {"\\a -- c\\\n\\ b", 1, {{IDENTIFIER, "\\a -- c\\"}, {IDENTIFIER, "b"}}, stray("\\", 2)},
        {"\\a \"x\\\"  \n  \\ b",
         1,
         {{IDENTIFIER, "\\a \"x\\"}, {IDENTIFIER, "b"}},
         stray("\"") + stray("\\", 2)},
        {"\\id\\ x", 0, {{IDENTIFIER, "id"}, {IDENTIFIER, "x"}}, stray("\\") + stray("\\")},
        {"\\a.b\\ x",
         0,
         {{IDENTIFIER, "a"}, {DOT, "."}, {IDENTIFIER, "b"}, {IDENTIFIER, "x"}},
         stray("\\") + stray("\\")},
    };
    for (const BackslashRow &r : rows) {
        Scan s = scan(r.input, General, r.spec);
        EXPECT_EQ(s.tokens, r.tokens) << "input `" << r.input << "'";
        EXPECT_EQ(s.err, r.err) << "input `" << r.input << "'";
        EXPECT_EQ(s.errors, static_cast<int>(std::count(s.err.begin(), s.err.end(), '\n')))
            << "input `" << r.input << "'";
    }
}

TEST(Scanner, CommentsReachTheAction) {
    struct CommentRow {
        std::string input;
        std::vector<Comment> comments;
        std::vector<Tok> tokens;
        int endLine;
    };
    const Tok minus{MINUS, "-"};
    const std::vector<CommentRow> rows = {
        {"-- plain\n", {{"-- plain\n", 1}}, {}, 2},
        {"--HOX keep this\nx", {{"--HOX keep this\n", 1}}, {{IDENTIFIER, "x"}}, 2},
        {"--hOx mixed\n--\n", {{"--hOx mixed\n", 1}, {"--\n", 2}}, {}, 3},
        {"x-- tail\ny", {{"-- tail\n", 1}}, {{IDENTIFIER, "x"}, {IDENTIFIER, "y"}}, 2},
        {"--- a -- b\t\xE9\n", {{"--- a -- b\t\xE9\n", 1}}, {}, 2},
        {"\n\n-- third\nx", {{"-- third\n", 3}}, {{IDENTIFIER, "x"}}, 4},
        // A carriage return or a form feed ends a comment and counts a line;
        // a carriage return and line feed pair is one line end, and the text
        // passed on ends at the carriage return.
        {"-- cr\r\n", {{"-- cr\r", 1}}, {}, 2},
        {"-- cr\rx", {{"-- cr\r", 1}}, {{IDENTIFIER, "x"}}, 2},
        {"-- cr\r\r\nx", {{"-- cr\r", 1}}, {{IDENTIFIER, "x"}}, 3},
        {"-- ff\fx", {{"-- ff\f", 1}}, {{IDENTIFIER, "x"}}, 2},
        {"-- ff\f\nx", {{"-- ff\f", 1}}, {{IDENTIFIER, "x"}}, 3},
        // The end of the input ends a comment on a last line without a
        // terminator; no line is added.
        {"-- at eof", {{"-- at eof", 1}}, {}, 1},
        {"--", {{"--", 1}}, {}, 1},
        {"x -- tail", {{"-- tail", 1}}, {{IDENTIFIER, "x"}}, 1},
        {"-- a\n-- b", {{"-- a\n", 1}, {"-- b", 2}}, {}, 2},
        {"-- a\r\n-- b\r", {{"-- a\r", 1}, {"-- b\r", 2}}, {}, 3},
        // A comment holds whatever bytes its line holds: UTF-8 sequences
        // (em dash, copyright sign), the no-break space, control characters.
        {"-- \xE2\x80\x94 \xC2\xA9 2024\n", {{"-- \xE2\x80\x94 \xC2\xA9 2024\n", 1}}, {}, 2},
        {"-- nb\xA0sp\n", {{"-- nb\xA0sp\n", 1}}, {}, 2},
        {"-- c\x01x\n-- ok\n", {{"-- c\x01x\n", 1}, {"-- ok\n", 2}}, {}, 3},
        {"-- v\vt\n", {{"-- v\vt\n", 1}}, {}, 2},
        {"-- del\x7F\x80\x9F\xA0\n;", {{"-- del\x7F\x80\x9F\xA0\n", 1}}, {{SEMICOLON, ";"}}, 2},
        // A single hyphen stays a delimiter.
        {"a-b", {}, {{IDENTIFIER, "a"}, minus, {IDENTIFIER, "b"}}, 1},
    };
    for (const CommentRow &r : rows) {
        Scan s = scan(r.input);
        EXPECT_EQ(s.comments, r.comments) << "input `" << r.input << "'";
        EXPECT_EQ(s.tokens, r.tokens) << "input `" << r.input << "'";
        EXPECT_EQ(s.endLine, r.endLine) << "input `" << r.input << "'";
        EXPECT_EQ(s.errors, 0) << "input `" << r.input << "'";
    }
}

TEST(Scanner, LineCounting) {
    // Outside comments only line feeds count; a carriage return is a blank.
    Scan s = scan("a\r\nb\rc\nd\f\v\re\n\n\nf");
    EXPECT_EQ(s.lines, (std::vector<int>{1, 2, 2, 3, 3, 6}));
    EXPECT_EQ(s.endLine, 6);

    // Blanks before and after a line end, blank lines and blanks at the end
    // of the input leave one count per line feed.
    s = scan("a  \n\t  b \t\r\n  c\n \n d \f\n\n\t");
    EXPECT_EQ(s.lines, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(s.endLine, 7);

    // With carriage-return line-feed line ends every line counts once, with
    // or without a comment on it.
    struct LineRow {
        std::string input;
        std::vector<Comment> comments;
        std::vector<int> lines;
        int endLine;
    };
    const std::vector<LineRow> rows = {
        {"-- a\r\n-- b\r\nx -- c\ny", {{"-- a\r", 1}, {"-- b\r", 2}, {"-- c\n", 3}}, {3, 4}, 4},
        {"x\r\n-- c\r\ny\r\nz -- d\r\n\r\nw", {{"-- c\r", 2}, {"-- d\r", 4}}, {1, 3, 4, 6}, 6},
        {"x -- \xC2\xA9\r\ny", {{"-- \xC2\xA9\r", 1}}, {1, 2}, 2},
    };
    for (const LineRow &r : rows) {
        s = scan(r.input);
        EXPECT_EQ(s.comments, r.comments) << "input `" << r.input << "'";
        EXPECT_EQ(s.lines, r.lines) << "input `" << r.input << "'";
        EXPECT_EQ(s.endLine, r.endLine) << "input `" << r.input << "'";
    }
}

TEST(Scanner, KeywordCaseRule) {
    struct CaseRow {
        int synth;
        int spec;
        std::string input;
        std::string messages;
        int errors;
    };
    const std::vector<CaseRow> rows = {
        {2, 0, "Entity ENTITY entity",
         "t.vhd(1): syntatic error: no upper-case keyword `Entity'.\n"
         "t.vhd(1): syntatic error: no upper-case keyword `entity'.\n",
         2},
        {3, 0, "Entity ENTITY entity",
         "t.vhd(1): syntatic error: no lower-case keyword `Entity'.\n"
         "t.vhd(1): syntatic error: no lower-case keyword `ENTITY'.\n",
         2},
        {0, 0, "Entity ENTITY entity", "", 0},
        {1, 0, "Entity ENTITY entity", "", 0},
        {4, 0, "Entity ENTITY entity", "", 0},
        // Identifiers are never subject to the rule.
        {2, 0, "foo Foo xnor Xnor", "", 0},
        {3, 0, "FOO Foo", "", 0},
        {2, 1, "xnor\n\nInertial",
         "t.vhd(1): syntatic error: no upper-case keyword `xnor'.\n"
         "t.vhd(3): syntatic error: no upper-case keyword `Inertial'.\n",
         2},
        {3, 0, "-- Entity\nBEGIN", "t.vhd(2): syntatic error: no lower-case keyword `BEGIN'.\n", 1},
    };
    for (const CaseRow &r : rows) {
        Scan s = scan(r.input, General, r.spec, r.synth);
        EXPECT_EQ(s.err, r.messages) << "level " << r.synth << " input `" << r.input << "'";
        EXPECT_EQ(s.errors, r.errors) << "level " << r.synth << " input `" << r.input << "'";
    }

    // A wrongly cased keyword is still the keyword.
    Scan s = scan("Entity entity ENTITY", General, 0, 2);
    EXPECT_EQ(s.tokens, (std::vector<Tok>{{ENTITY, "Entity"}, {ENTITY, "entity"}, {ENTITY, "ENTITY"}}));

    // The messages bypass the reporter's limit: the run goes on past twelve.
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "begin ";
    s = scan(many, General, 0, 2);
    EXPECT_EQ(s.errors, 30);
    EXPECT_EQ(s.tokens.size(), 30u);
}

TEST(Scanner, ReservedWordsOfBothLevels) {
    struct Word {
        const char *word;
        int token;
    };
    const Word words[] = {
        {"abs", ABS}, {"access", ACCESS}, {"after", AFTERR}, {"alias", ALIAS}, {"all", ALL},
        {"and", AND}, {"architecture", ARCHITECTURE}, {"array", ARRAY}, {"assert", ASSERT},
        {"attribute", ATTRIBUTE}, {"begin", BEGINN}, {"block", BLOCK}, {"body", BODY},
        {"buffer", BUFFER}, {"bus", BUS}, {"case", CASE}, {"component", COMPONENT},
        {"configuration", CONFIGURATION}, {"constant", CONSTANT}, {"disconnect", DISCONNECT},
        {"downto", DOWNTO}, {"else", ELSE}, {"elsif", ELSIF}, {"end", END}, {"entity", ENTITY},
        {"exit", EXIT}, {"file", FFILE}, {"for", FOR}, {"function", FUNCTION},
        {"generate", GENERATE}, {"generic", GENERIC}, {"guarded", GUARDED}, {"if", IF},
        {"in", IN}, {"inout", INOUT}, {"is", IS}, {"label", LABEL}, {"library", LIBRARY},
        {"linkage", LINKAGE}, {"loop", LOOP}, {"map", MAP}, {"mod", MOD}, {"nand", NAND},
        {"new", NEW}, {"next", NEXTT}, {"nor", NOR}, {"not", NOT}, {"null", NULLL}, {"of", OF},
        {"on", ON}, {"open", OPEN}, {"or", OR}, {"others", OTHERS}, {"out", OUT},
        {"package", PACKAGE}, {"port", PORT}, {"procedure", PROCEDURE}, {"process", PROCESS},
        {"range", RANGE}, {"record", RECORD}, {"register", REGISTER}, {"rem", REM},
        {"report", REPORT}, {"return", RETURN}, {"select", SELECT}, {"severity", SEVERITY},
        {"signal", SIGNAL}, {"subtype", SUBTYPE}, {"then", THEN}, {"to", TO},
        {"transport", TRANSPORT}, {"type", TYPE}, {"units", UNITS}, {"until", UNTIL},
        {"use", USE}, {"variable", VARIABLE}, {"wait", WAIT}, {"when", WHEN}, {"while", WHILE},
        {"with", WITH}, {"xor", XOR},
        // VHDL-93 words.
        {"group", GROUP}, {"impure", IMPURE}, {"inertial", INERTIAL}, {"literal", LITERAL},
        {"postponed", POSTPONED}, {"pure", PURE}, {"reject", REJECTT}, {"rol", ROL},
        {"ror", ROR}, {"shared", SHARED}, {"sla", SLA}, {"sll", SLL}, {"sra", SRA},
        {"srl", SRL}, {"unaffected", UNAFFECTED}, {"xnor", XNOR},
    };
    ASSERT_EQ(std::size(words), 97u);
    for (const Word &w : words) {
        bool only93 = w.token >= 401 && w.token != INERTIAL;
        for (int spec : {0, 1, 4}) {
            int expected = (only93 && spec == 0) ? IDENTIFIER : w.token;
            Scan s = scan(w.word, General, spec);
            ASSERT_EQ(s.tokens.size(), 1u) << w.word;
            EXPECT_EQ(s.tokens[0], expected == IDENTIFIER ? Tok(IDENTIFIER, w.word) : Tok(expected, w.word))
                << w.word << " at level " << spec;
        }
    }

    // The tables, searched directly with upper-case words.
    specFlag = 0;
    EXPECT_EQ(key_search("XNOR"), IDENTIFIER);
    EXPECT_EQ(key_search("INERTIAL"), INERTIAL);
    EXPECT_EQ(key_search("ABS"), ABS);
    EXPECT_EQ(key_search("XOR"), XOR);
    EXPECT_EQ(key_search("A"), IDENTIFIER);
    EXPECT_EQ(key_search("ZZZ"), IDENTIFIER);
    EXPECT_EQ(key_search("entity"), IDENTIFIER);
    // Words of a reserved word's length and first letter, its prefixes and
    // extensions, stay identifiers.
    for (const char *word : {"ABT", "SLX", "NEXU", "ROM", "CONFIGURATIO", "CONFIGURATIONS",
                             "UNAFFECTEDX", "PROCEDURES", "", "1ABS", "X"})
        EXPECT_EQ(key_search(word), IDENTIFIER) << word;
    specFlag = 1;
    EXPECT_EQ(key_search("XNOR"), XNOR);
    EXPECT_EQ(key_search("GROUP"), GROUP);
    EXPECT_EQ(key_search("ZZZ"), IDENTIFIER);
    specFlag = 0;
    for (std::size_t i = 1; i < std::size(keyVHDL87); ++i)
        EXPECT_LT(std::strcmp(keyVHDL87[i - 1].word, keyVHDL87[i].word), 0) << keyVHDL87[i].word;
    for (std::size_t i = 1; i < std::size(keyVHDL93); ++i)
        EXPECT_LT(std::strcmp(keyVHDL93[i - 1].word, keyVHDL93[i].word), 0) << keyVHDL93[i].word;

    // Mixed case is the same word; an identifier keeps its letter case.
    Scan s = scan("GrOuP Group", General, 1);
    EXPECT_EQ(s.tokens, (std::vector<Tok>{{GROUP, "GrOuP"}, {GROUP, "Group"}}));
    s = scan("GrOuP", General, 0);
    EXPECT_EQ(s.tokens, (std::vector<Tok>{{IDENTIFIER, "GrOuP"}}));
}

TEST(Scanner, EndOfInputAnswersZeroAgain) {
    FILE *f = streamOf("x ;");
    yyrestart(f);
    std::vector<Tok> tokens = drain();
    EXPECT_EQ(tokens.size(), 2u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(yylex(), 0);
        EXPECT_STREQ(yytext, "");
        EXPECT_EQ(yylval.text, nullptr);
    }
    std::fclose(f);

    // An empty file and a file of blanks end at once.
    EXPECT_TRUE(scan("").tokens.empty());
    EXPECT_EQ(scan(" \t\n").endLine, 2);
}

// A terminal is read a line at a time: every token of a typed line reaches
// the parser before the next line is typed, and the line count and the
// comment that ended the line are in place for the next line's tokens. The
// reads block this thread, so a scanner that waited for more than a line
// would hang here: the alarm then ends the test.
TEST(Scanner, TypedLinesAreScannedAsTheyCome) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios mode;
    ASSERT_EQ(tcgetattr(slave, &mode), 0);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);  // nothing typed comes back
    ASSERT_EQ(tcsetattr(slave, TCSANOW, &mode), 0);
    FILE *typed = fdopen(slave, "r");
    ASSERT_NE(typed, nullptr);
    const auto type = [master](const std::string &line) {
        ASSERT_EQ(write(master, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    };
    const auto next = [](int token, const char *text, int line) {
        EXPECT_EQ(yylex(), token) << text;
        EXPECT_STREQ(yytext, text);
        EXPECT_EQ(errCtl.line, line) << text;
        delete[] yylval.text;
        yylval.text = nullptr;
    };

    enter(General);
    errCtl.line = 1;
    comments.clear();
    alarm(20);
    type("a b; -- one\n");
    yyrestart(typed);
    next(IDENTIFIER, "a", 1);
    next(IDENTIFIER, "b", 1);
    next(SEMICOLON, ";", 1);
    type("c 'x'\n");
    next(IDENTIFIER, "c", 2);
    next(APOSTROPHE, "'", 2);
    next(IDENTIFIER, "x", 2);
    next(APOSTROPHE, "'", 2);
    type("\x04");  // end of input, typed at the start of a line
    next(0, "", 3);
    alarm(0);
    EXPECT_EQ(comments, (std::vector<Comment>{{"-- one\n", 1}}));
    std::fclose(typed);
    close(master);
}

TEST(Scanner, RestartDropsBufferedTextAndKeepsTheCondition) {
    // Stop early in a file larger than the input buffer, then switch files.
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "aa; ";
    FILE *first = streamOf(big);
    yyrestart(first);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(yylex(), 0);
        delete[] yylval.text;
        yylval.text = nullptr;
    }
    std::fclose(first);

    FILE *second = streamOf("zz 'a' yy");
    yyrestart(second);
    std::vector<Tok> tokens = drain();
    std::fclose(second);
    EXPECT_EQ(tokens, (std::vector<Tok>{{IDENTIFIER, "zz"}, {APOSTROPHE, "'"}, {IDENTIFIER, "a"},
                                        {APOSTROPHE, "'"}, {IDENTIFIER, "yy"}}));

    // The condition left by one file holds at the start of the next.
    FILE *third = streamOf("'b'");
    yyrestart(third);
    tokens = drain();
    std::fclose(third);
    EXPECT_EQ(tokens, (std::vector<Tok>{{APOSTROPHE, "'"}, {IDENTIFIER, "b"}, {APOSTROPHE, "'"}}));
}

TEST(Scanner, TokensOfAnyLength) {
    const std::string word = "w" + std::string(30000, 'x');
    const std::string text = "\"" + std::string(25000, 's') + "\"";
    const std::string based = "16#" + std::string(20001, 'F') + "#";
    const std::string note = "--HOX " + std::string(40000, 'c') + "\n";
    Scan s = scan(word + " " + text + "\n" + note + based + " " + word + "__");
    EXPECT_EQ(s.tokens, (std::vector<Tok>{{IDENTIFIER, word}, {STRING_LITERAL, text}, {ABSTRACT_LITERAL, based}}));
    EXPECT_EQ(s.comments, (std::vector<Comment>{{note, 2}}));
    EXPECT_EQ(s.errors, 1);
    EXPECT_EQ(s.endLine, 3);
}

// Tokens of several megabytes, each behind a short prefix so that it spans
// many buffer refills: values and comment texts come out whole, and a string
// whose line ends first backs up to its opening quotation mark.
TEST(Scanner, MegabyteTokensAcrossRefills) {
    const std::size_t big = 3u << 20;
    const std::string word = "w" + std::string(big, 'x');
    const std::string text = "\"" + std::string(big, 's') + "\"\"" + std::string(100, 't') + "\"";
    const std::string percent = "%" + std::string(big, 'p') + "%" + std::string(10, 'q') + "%";
    const std::string note = "-- " + std::string(big, '\xA9');
    struct BigRow {
        std::string input;
        std::vector<Tok> tokens;
        std::vector<Comment> comments;
    };
    const std::vector<BigRow> rows = {
        {"a " + word + " b", {{IDENTIFIER, "a"}, {IDENTIFIER, word}, {IDENTIFIER, "b"}}, {}},
        {"; " + text + ";", {{SEMICOLON, ";"}, {STRING_LITERAL, text}, {SEMICOLON, ";"}}, {}},
        {";" + percent,
         {{SEMICOLON, ";"}, {STRING_LITERAL, percent, "\"" + percent.substr(1, percent.size() - 2) + "\""}},
         {}},
        {"x " + note + "\r\ny", {{IDENTIFIER, "x"}, {IDENTIFIER, "y"}}, {{note + "\r", 1}}},
        {"x " + note, {{IDENTIFIER, "x"}}, {{note, 1}}},
        // No closing quotation mark on the line: the quotation mark is
        // skipped alone (and reported) and the text after it scanned again.
        {"\"" + std::string(big, 'u') + "\nv", {{IDENTIFIER, std::string(big, 'u')}, {IDENTIFIER, "v"}}, {}},
    };
    for (const BigRow &r : rows) {
        Scan s = scan(r.input);
        EXPECT_TRUE(s.tokens == r.tokens) << "input of " << r.input.size() << " bytes";
        EXPECT_TRUE(s.comments == r.comments) << "input of " << r.input.size() << " bytes";
        EXPECT_EQ(s.errors, r.input[0] == '"' ? 1 : 0);
    }
}

TEST(ScannerDeathTest, FirstRunStartsAfterAName) {
    // A fresh process (re-executed for the check) begins in the after-name condition.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FILE *f = streamOf("'a'");
            yyrestart(f);
            int first = yylex();
            std::_Exit(first == APOSTROPHE ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ScannerDeathTest, ReadErrorIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            errCtl.label = "dir.vhd";
            errCtl.line = 1;
            FILE *f = std::fopen("/", "r");
            if (!f)
                std::_Exit(3);
            yyrestart(f);
            yylex();
        },
        testing::ExitedWithCode(2), "^dir.vhd\\(1\\): fatal error: cannot read the source \\(Is a directory\\)\\.\n$");
}

// ---------------------------------------------------------------------------
// Reading ahead in a scanner thread: the parser must see the same tokens,
// texts, values, line numbers, comments, messages and error counts as when
// it drives the scanner itself.

namespace {
// Turns reading ahead on, for any regular file however short, while alive.
class ForcedScanAhead {
public:
    ForcedScanAhead() {
        setenv("HOX_TEST_SCAN_AHEAD", "1", 1);
        allowScanAhead(true);
    }
    ~ForcedScanAhead() {
        allowScanAhead(false);
        unsetenv("HOX_TEST_SCAN_AHEAD");
    }
    ForcedScanAhead(const ForcedScanAhead &) = delete;
    ForcedScanAhead &operator=(const ForcedScanAhead &) = delete;
};

// Reads the stream to its end as the parser would, with or without a
// scanner thread, and then asks once more past the end.
Scan scanThrough(const std::string &text, bool ahead, int spec = 0, int synth = 0) {
    return scanWith(text, General, spec, synth, [ahead](FILE *f, Scan &s) {
        std::optional<ForcedScanAhead> forced;
        if (ahead)
            forced.emplace();
        const ScanAhead reader(f);
        EXPECT_EQ(reader.running(), ahead);
        for (int t; (t = yylex()) != 0;) {
            s.tokens.push_back(yylval.text ? Tok(t, lexTokenText(), yylval.text)
                                           : Tok(t, lexTokenText()));
            s.lines.push_back(errCtl.line);
            delete[] yylval.text;
            yylval.text = nullptr;
        }
        EXPECT_STREQ(lexTokenText(), "");
        EXPECT_EQ(yylex(), 0);
        EXPECT_STREQ(lexTokenText(), "");
        EXPECT_EQ(yylval.text, nullptr);
    });
}

void expectSameScan(const Scan &a, const Scan &b, const std::string &what) {
    EXPECT_TRUE(a.tokens == b.tokens) << what;
    EXPECT_EQ(a.lines, b.lines) << what;
    EXPECT_EQ(a.comments, b.comments) << what;
    EXPECT_EQ(a.errors, b.errors) << what;
    EXPECT_EQ(a.endLine, b.endLine) << what;
    EXPECT_EQ(a.err, b.err) << what;
}

std::string repeated(const std::string &piece, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}
}  // namespace

TEST(ScanAhead, GivesWhatTheScannerGives) {
    struct AheadRow {
        std::string input;
        int spec = 0;
        int synth = 0;
    };
    const std::string design =
        "entity e is port (a : in bit; \\b c\\ : out bit_vector(7 downto 0)); end e;\n"
        "architecture r of e is --HOX note\r\n  signal s : bit := '1';\n"
        "begin s <= a'delayed(1 ns) when b\"1010\" = X\"A\" else 16#F#E2; end r;\n";
    const std::vector<AheadRow> rows = {
        {""},
        {"x"},
        {design, 1},
        // Many batches of tokens, lines and comments.
        {repeated(design, 400), 1},
        {repeated("a;\n-- c\n", 3000)},
        // Malformed words and numbers, stray characters alone and in runs
        // longer than a batch holds, inside one token's scan.
        {"a__b _x 1__2 2#1_#" + repeated(" @ ?", 3) + "\xA7\n\xFF;"},
        {"x " + repeated("@", 10000) + " y\n" + repeated("$\n", 5000) + "z"},
        // Keyword-case messages at the synthesis levels.
        {repeated("Entity ENTITY entity foo\n", 50), 1, 2},
        {repeated("Entity ENTITY entity foo\n", 50), 1, 3},
        // Extended identifiers at VHDL-93, and backslashes at VHDL-87.
        {"\\ab\\ \\a\\\\b\\ \\ x\\\ny\\", 1},
        {"\\ab\\ \\a\\\\b\\ \\ x\\\ny\\", 0},
        // Long literals whose values are rewritten from their texts.
        {"16:" + std::string(300, 'F') + ": %" + std::string(400, 'p') + "% x"},
        // Texts longer than a batch keeps, and comments without a last line end.
        {"w" + std::string(20000, 'x') + " \"" + std::string(30000, 's') + "\" -- " +
         std::string(10000, 'c')},
        {"a\r\nb\rc\nd\f\v\re\n\n\nf -- end"},
    };
    for (const AheadRow &r : rows) {
        const Scan own = scanThrough(r.input, false, r.spec, r.synth);
        const Scan ahead = scanThrough(r.input, true, r.spec, r.synth);
        expectSameScan(ahead, own,
                       "input of " + std::to_string(r.input.size()) + " bytes: `" +
                           r.input.substr(0, 40) + "'");
    }
}

// A parse that stops early (a syntax error given up, an abandoned file)
// leaves the rest unread: nothing of it is reported or counted, its values
// are released, and the next file starts in the condition after the last
// token taken, whatever the thread had read beyond it.
TEST(ScanAhead, StoppingEarlyLeavesTheScannerAsAfterTheLastTokenTaken) {
    struct StopRow {
        std::string first;
        int taken;
        std::string next;
        int spec;
    };
    const std::string after = repeated("@ q ; ", 5000);
    const std::vector<StopRow> rows = {
        {"aa " + after, 1, "'b' ", 0},       // after a name: ticks
        {"aa ; " + after, 2, "'b' ", 0},     // after a delimiter: a character literal
        {"; aa " + after, 0, "'b' ", 0},     // nothing taken: as before the file
        {"\\ab " + after, 1, "\\q x", 1},    // inside an extended identifier
        {"\\ab\\ " + after, 1, "\\q x", 1},  // after one
    };
    for (const StopRow &r : rows) {
        std::vector<Tok> seen[2];
        std::string err[2];
        int errors[2];
        for (int ahead = 0; ahead < 2; ++ahead) {
            enter(General);
            specFlag = r.spec;
            errCtl.line = 1;
            errCtl.count = 0;
            FILE *f = streamOf(r.first);
            yyrestart(f);
            testing::internal::CaptureStderr();
            {
                std::optional<ForcedScanAhead> forced;
                if (ahead)
                    forced.emplace();
                const ScanAhead reader(f);
                for (int i = 0; i < r.taken; ++i) {
                    EXPECT_NE(yylex(), 0);
                    delete[] yylval.text;
                    yylval.text = nullptr;
                }
            }
            std::fclose(f);
            FILE *second = streamOf(r.next);
            yyrestart(second);
            seen[ahead] = drain();
            std::fclose(second);
            err[ahead] = testing::internal::GetCapturedStderr();
            errors[ahead] = errCtl.count;
            specFlag = 0;
        }
        const std::string what = "first `" + r.first.substr(0, 12) + "', taken " +
                                 std::to_string(r.taken) + ", next `" + r.next + "'";
        EXPECT_TRUE(seen[1] == seen[0]) << what;
        EXPECT_EQ(err[1], err[0]) << what;
        EXPECT_EQ(errors[1], errors[0]) << what;
    }
}

// Only a regular file is read ahead: a pipe or a terminal may wait for the
// parser's answer before it gives more.
TEST(ScanAhead, OnlyRegularFilesAreReadAhead) {
    const ForcedScanAhead forced;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], "a b", 3), 3);
    close(ends[1]);
    FILE *piped = fdopen(ends[0], "r");
    yyrestart(piped);
    {
        const ScanAhead reader(piped);
        EXPECT_FALSE(reader.running());
        EXPECT_EQ(drain(), (std::vector<Tok>{{IDENTIFIER, "a"}, {IDENTIFIER, "b"}}));
    }
    std::fclose(piped);

    // Not allowed by the program: never.
    allowScanAhead(false);
    FILE *f = streamOf("a b");
    yyrestart(f);
    {
        const ScanAhead reader(f);
        EXPECT_FALSE(reader.running());
    }
    std::fclose(f);
}

// Exhausted memory while copying a token's value ends the run with the
// scanner's fatal message and status 2, read ahead or not.
TEST(ScannerDeathTest, ExhaustedMemoryIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool ahead : {false, true}) {
        EXPECT_EXIT(
            {
                std::optional<ForcedScanAhead> forced;
                if (ahead)
                    forced.emplace();
                errCtl.label = "t.vhd";
                errCtl.line = 1;
                FILE *f = streamOf("a;\n b " + std::string(5000, 'w') + " c");
                // Before a scanner thread starts: it may read the file at once.
                failNothrowFrom = 4000;
                yyrestart(f);
                const ScanAhead reader(f);
                while (yylex() != 0) {
                }
                std::_Exit(0);
            },
            testing::ExitedWithCode(2),
            "^t.vhd\\(2\\): fatal error: out of memory while reading the source\\.\n$")
            << (ahead ? "read ahead" : "read in turn");
    }
}
