// The line printer and the list helpers: the wrap rule table (breaks around
// the width, quoted literals with blanks, long words, runs of blanks,
// indentation levels, newlines), enter/exit, unwrapped text, long texts; the
// merge by line, the comment blocks and the join of names.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "ir/strings.h"
#include "print_support.h"
#include "print/list_helpers.h"
#include "print/text.h"

namespace {

// One step of a printing run: set `indent`, then put the text ("%s").
struct Step {
    // Level of indentation for this step; one level is eight blanks in the expected texts.
    int indent;
    // Printed through a "%s" format, so any '%' in it is written literally.
    std::string text;
};

// Runs the steps on a printer of width 80 and answers everything written.
// A last empty put at level 0 drops a pending line of indentation only, so
// the destructor's flush writes nothing of its own.
std::string layout(const std::vector<Step> &steps) {
    // Everything the printer writes lands here and is read back with take().
    CapturedFile file;
    {
        // The inner scope ends Text's lifetime before take(), so its final flush is captured.
        Text text(file.stream(), 80);
        for (const Step &s : steps) {
            text.indent = s.indent;
            text.put("%s", s.text.c_str());
        }
        // Level 0 with an empty text ends the run without adding a line of its own.
        text.indent = 0;
        text.put("%s", "");
    }
    return file.take();
}

// Words are made of 'a', 'b' and so on, joined by single blanks: count * letters + count - 1
// characters, e.g. 9 * 9 + 8 = 89.
std::string words(int count, int letters) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (i)
            s += ' ';
        s += std::string(static_cast<std::size_t>(letters), char('a' + i));
    }
    return s;
}

struct WrapCase {
    const char *what;
    std::vector<Step> steps;
    std::string expected;
};

TEST(TextTest, WrapRuleTable) {
    const std::string w9 = words(9, 9);  // 89 characters
    // The first eight words are 8 * 9 + 7 = 79 characters, the most that fits in 80; the ninth
    // goes to the next line after a blank.
    const std::string first8 = w9.substr(0, 79);
    // Twenty-one characters with blanks inside: x70, a blank, this and ";" make 93, so the literal
    // moves to the next line whole.
    const std::string quoted = "\"a b c d e f g h i j\"";
    const std::string x70(70, 'x');
    const std::string long90(90, 'L');
    // Width examples: 76 'a's plus " bcd" is exactly 80 and stays, while " bcde" makes 81 and
    // breaks before the word; a wrapped line continues with a blank, and at level 2 the 16 blanks
    // plus 70 'z's make 86, so a line of blanks alone is written first.
    const WrapCase cases[] = {
        {"pieces join one line",
         {{0, "module"}, {0, " m"}, {0, " ("}, {0, "a, b"}, {0, ");\n"}},
         "module m (a, b);\n"},
        {"80 characters exactly stay on one line",
         {{0, std::string(76, 'a') + " bcd\n"}},
         std::string(76, 'a') + " bcd\n"},
        {"81 characters break before the last word",
         {{0, std::string(76, 'a') + " bcde\n"}},
         std::string(76, 'a') + "\n bcde\n"},
        {"nine words of nine letters: eight on the first line",
         {{0, w9 + "\n"}},
         first8 + "\n" + w9.substr(79) + "\n"},
        {"a quoted literal with blanks moves whole",
         {{0, x70 + " " + quoted + ";\n"}},
         x70 + "\n " + quoted + ";\n"},
        {"an unmatched quote does not reach the next put",
         {{0, "say \"open"}, {0, x70 + " tail\n"}},
         "say \"open" + x70 + "\n tail\n"},
        {"a long word after a flush passes the width",
         {{0, "ab " + long90 + " cd\n"}},
         "ab\n " + long90 + "\n cd\n"},
        {"three blanks: two end the line, one starts the next",
         {{0, std::string(76, 'a') + "   bcdefgh\n"}},
         std::string(76, 'a') + "  \n bcdefgh\n"},
        {"raising the indentation ends the pending line",
         {{0, "abc"}, {1, "def\n"}},
         "abc\n        def\n"},
        {"lowering it drops a line of indentation only",
         {{1, "x\n"}, {0, "y\n"}},
         "        x\ny\n"},
        {"a newline alone at level 0 writes nothing",
         {{0, "\n"}, {0, "\n\n"}},
         ""},
        {"two blanks and a newline write a line of two blanks",
         {{0, "  \n"}},
         "  \n"},
        {"a newline at level 1 writes the indentation",
         {{1, "a\n"}, {1, "\n"}},
         "        a\n        \n"},
        {"a chunk too long for an indented line: blanks line first",
         {{2, std::string(70, 'z') + "\n"}},
         std::string(16, ' ') + "\n" + std::string(16, ' ') + std::string(70, 'z') + "\n"},
        {"a wrapped indented line continues at the same level",
         {{1, std::string(60, 'p') + " " + std::string(15, 'q') + ";\n"}},
         std::string(8, ' ') + std::string(60, 'p') + "\n" + std::string(8, ' ') + " " +
             std::string(15, 'q') + ";\n"},
        {"text after the last newline stays pending across puts",
         {{0, "a\nb"}, {0, "c"}, {1, "d\n"}, {0, "e\n"}},
         "a\nbc\n        d\ne\n"},
        {"the character literal of a blank is never split",
         {{0, std::string(76, 'c') + " = ' ' then\n"}},
         std::string(76, 'c') + " =\n ' ' then\n"},
        {"a quote right after a newline toggles the literal",
         {{0, "x\n\"p q\" r\n"}},
         "x\n\"p q\" r\n"},
    };
    // Each case runs on its own printer, so nothing pending passes from one case to the next.
    for (const WrapCase &c : cases)
        EXPECT_EQ(layout(c.steps), c.expected) << c.what;
}

TEST(TextTest, OnlyTheOutermostExitFlushes) {
    CapturedFile file;
    Text text(file.stream(), 80);
    // Two enters make depth 2; the first exit only returns to depth 1 and writes nothing.
    text.enter();
    text.enter();
    text.put("pending");
    text.exit();
    EXPECT_EQ(file.take(), "");
    // Leaving the outermost level writes the pending text and ends it with a newline.
    text.exit();
    EXPECT_EQ(file.take(), "pending\n");
    EXPECT_EQ(text.get_depth(), 0);
}

TEST(TextTest, AnyLengthPrintsWhole) {
    // Longer than any fixed format or line buffer: nothing is cut.
    const std::string huge(20000, 'h');
    CapturedFile file;
    {
        Text text(file.stream(), 80);
        text.put("%s%s\n", huge.c_str(), huge.c_str());
        text.put("\"%s %s\"\n", huge.c_str(), huge.c_str());
    }
    EXPECT_EQ(file.take(), huge + huge + "\n\"" + huge + " " + huge + "\"\n");
}

TEST(TextTest, UnwrappedTextNeverBreaksAtBlanks) {
    // Twelve words of eight letters: 3 + 96 + 11 = 110 characters, beyond the width of 80.
    const std::string comment = "-- " + words(12, 8);  // 110 characters
    CapturedFile file;
    {
        Text text(file.stream(), 80);
        text.indent = 1;
        // Each line gets the level 1 indentation, but neither is broken at its blanks.
        text.putUnwrapped((comment + "\n" + comment + "\n").c_str());
        text.put("x;\n");
        text.indent = 0;
        // Back at level 0, the empty put ends the run so the destructor writes nothing of its own.
        text.put("%s", "");
    }
    const std::string pad(8, ' ');
    EXPECT_EQ(file.take(), pad + comment + "\n" + pad + comment + "\n" + pad + "x;\n");
}

// ---------------------------------------------------------------------------
// List helpers over nodes with chosen lines.

class HelpersTest : public ::testing::Test {
protected:
    Basic *node(int line, const char *name = "n") {
        // Nodes are constants at chosen lines; the name matters only to the tests that check order
        // of equal lines and to joinNames.
        return unit.create_constant(line, intern(name), mode_null);
    }
    SLList<Basic *> list(std::initializer_list<int> lines) {
        SLList<Basic *> l;
        for (int line : lines)
            l.append(node(line));
        return l;
    }
    // Reads the lines back so that order can be compared as plain numbers.
    static std::vector<int> lines(const SLList<Basic *> &l) {
        std::vector<int> out;
        for (Basic *n : l)
            out.push_back(n->get_line_number());
        return out;
    }
    Design unit;
};

TEST_F(HelpersTest, SortByLineMergesStablyAndDropsImplicitSecondItems) {
    struct Case {
        std::initializer_list<int> first, second;
        std::vector<int> merged;
    };
    // Negative lines mark implicit items: they are dropped from the second list but kept from the
    // first, so {-3, 4} with {1, -2, 5} gives {-3, 1, 4, 5}.
    const Case cases[] = {
        {{3, 7}, {5, 7}, {3, 5, 7, 7}},
        {{}, {-4, 2, -1, 9}, {2, 9}},
        {{-3, 4}, {1, -2, 5}, {-3, 1, 4, 5}},
        {{1, 2}, {}, {1, 2}},
    };
    for (const Case &c : cases) {
        const SLList<Basic *> a = list(c.first);
        const SLList<Basic *> b = list(c.second);
        const SLList<Basic *> merged = sortByLine(a, b);
        EXPECT_EQ(lines(merged), c.merged);
        // The merge builds a new list; both inputs keep their lengths.
        EXPECT_EQ(a.length(), int(c.first.size()));  // arguments unchanged
        EXPECT_EQ(b.length(), int(c.second.size()));
    }
    // On equal lines the node of the first list comes first.
    SLList<Basic *> a, b;
    a.append(node(7, "first"));
    b.append(node(7, "second"));
    EXPECT_STREQ(sortByLine(a, b).front()->get_name(), "first");
}

TEST_F(HelpersTest, ExtByLineTakesTheBlockOfANode) {
    SLList<Basic *> comments = list({2, 3, 10, 11, 14});
    const SLList<Basic *> taken = extByLine(comments, node(9));
    EXPECT_EQ(lines(taken), (std::vector<int>{2, 3, 10, 11}));
    EXPECT_EQ(lines(comments), (std::vector<int>{14}));

    SLList<Basic *> more = list({1, 5});
    // A null node takes nothing and leaves both comments in the list.
    EXPECT_TRUE(extByLine(more, nullptr).empty());
    EXPECT_EQ(more.length(), 2);

    SLList<Basic *> sameLine = list({9, 9, 12});
    EXPECT_EQ(lines(extByLine(sameLine, node(9))), (std::vector<int>{9, 9}));
}

TEST_F(HelpersTest, JoinNames) {
    const auto name = [](Basic *n) { return n->get_name(); };
    SLList<Basic *> three;
    for (const char *n : {"a", "b", "c"})
        three.append(node(1, n));
    // Names are joined with ", "; a single name has no separator and an empty list gives "".
    EXPECT_EQ(joinNames(three, name), "a, b, c");
    SLList<Basic *> one;
    one.append(node(1, "only"));
    EXPECT_EQ(joinNames(one, name), "only");
    EXPECT_EQ(joinNames(SLList<Basic *>(), name), "");
}

}  // namespace
