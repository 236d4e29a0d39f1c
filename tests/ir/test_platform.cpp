// The platform layer: list value semantics and cursor, case folding, arena.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ir/sllist.h"
#include "ir/strings.h"

namespace {
std::vector<int> items(const SLList<int> &l) {
    std::vector<int> out;
    for (SLList<int>::Pix p = l.first(); p; l.next(p))
        out.push_back(l(p));
    return out;
}
}  // namespace

TEST(SLList, AppendPrependRemoveFront) {
    SLList<int> l;
    EXPECT_TRUE(l.empty());
    l.append(2);
    l.append(3);
    l.prepend(1);
    EXPECT_EQ(items(l), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l.length(), 3);
    EXPECT_EQ(l.front(), 1);
    EXPECT_EQ(l.remove_front(), 1);
    EXPECT_EQ(l.remove_front(), 2);
    EXPECT_EQ(l.remove_front(), 3);
    EXPECT_TRUE(l.empty());
    l.append(7);  // the tail must have been reset with the last cell
    EXPECT_EQ(items(l), (std::vector<int>{7}));
}

TEST(SLList, CopiesAreIndependent) {
    SLList<int> a;
    a.append(1);
    a.append(2);
    SLList<int> b = a;
    b.append(3);
    b.front() = 9;
    EXPECT_EQ(items(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(items(b), (std::vector<int>{9, 2, 3}));
    a = b;
    a.remove_front();
    EXPECT_EQ(items(b), (std::vector<int>{9, 2, 3}));
    EXPECT_EQ(items(a), (std::vector<int>{2, 3}));
}

TEST(SLList, RemoveAllKeepsOrderAndTail) {
    SLList<int> l;
    for (int v : {4, 1, 4, 2, 4})
        l.append(v);
    EXPECT_EQ(l.remove_all(4), 3);
    EXPECT_EQ(items(l), (std::vector<int>{1, 2}));
    EXPECT_EQ(l.length(), 2);
    l.append(5);
    EXPECT_EQ(items(l), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(l.remove_all(8), 0);
    EXPECT_TRUE(l.contains(5));
    EXPECT_FALSE(l.contains(4));
}

// remove_all on every shape of match, each followed by appends and a prepend
// that show whether first and last cell were kept right.
TEST(SLList, RemoveAllKeepsBothEndsForEveryShape) {
    struct Row {
        std::vector<int> before;
        int removed;  // the value removed
        std::vector<int> after;
    };
    const Row rows[] = {
        {{}, 1, {}},
        {{1}, 1, {}},
        {{1}, 2, {1}},
        {{1, 1, 1}, 1, {}},
        {{1, 2, 3}, 1, {2, 3}},
        {{1, 2, 3}, 3, {1, 2}},
        {{1, 2, 3}, 2, {1, 3}},
        {{3, 1, 3, 2, 3}, 3, {1, 2}},
        {{2, 1, 1, 2}, 1, {2, 2}},
    };
    for (const Row &r : rows) {
        SLList<int> l;
        for (int v : r.before)
            l.append(v);
        EXPECT_EQ(l.remove_all(r.removed), int(r.before.size() - r.after.size()));
        EXPECT_EQ(items(l), r.after);
        EXPECT_EQ(l.length(), int(r.after.size()));
        l.append(8);
        l.prepend(0);
        l.append(9);
        std::vector<int> expected = {0};
        expected.insert(expected.end(), r.after.begin(), r.after.end());
        expected.push_back(8);
        expected.push_back(9);
        EXPECT_EQ(items(l), expected) << "after removing " << r.removed;
        EXPECT_EQ(l.front(), 0);
        EXPECT_EQ(l.rear(), 9);
    }
}

// Items appended during a traversal are visited, by range-for and by cursor;
// a cursor past the end stays there.
TEST(SLList, TraversalSeesItemsAppendedOnTheWay) {
    SLList<int> l;
    l.append(1);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        if (v < 4)
            l.append(v + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    SLList<int>::Pix p = l.first();
    for (int i = 0; i < 3; ++i)
        l.next(p);
    EXPECT_EQ(l(p), 4);
    l.next(p);
    EXPECT_EQ(p, nullptr);
    l.next(p);
    EXPECT_EQ(p, nullptr);
    SLList<int>::Pix last = l.first();
    for (int i = 0; i < 3; ++i)
        l.next(last);
    l.append(5);
    l.next(last);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(l(last), 5);
    // Moving leaves an empty list that can be filled again.
    SLList<int> moved = std::move(l);
    EXPECT_EQ(items(moved), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(l.first(), nullptr);  // NOLINT(bugprone-use-after-move)
    l.append(6);
    EXPECT_EQ(items(l), (std::vector<int>{6}));
}

TEST(Strings, CaseFoldingIsAsciiOnly) {
    EXPECT_EQ(upcase("abc_Z9"), "ABC_Z9");
    EXPECT_EQ(downcase("ABC_z9"), "abc_z9");
    // Latin-1 letters keep their case.
    EXPECT_EQ(upcase("\xe9t\xe9"), "\xe9T\xe9");
    EXPECT_TRUE(iequal("Std_Logic", "STD_LOGIC"));
    EXPECT_FALSE(iequal("\xe9", "\xc9"));
    EXPECT_FALSE(iequal("ab", "abc"));
}

// An extended identifier (between backslashes) is case-sensitive: folding
// leaves it as written, and names that differ in case only stay apart.
TEST(Strings, ExtendedNamesKeepTheirCase) {
    const struct {
        const char *a;
        const char *b;
        bool same;
    } rows[] = {
        {"\\a.B\\", "\\a.B\\", true},
        {"\\a.b\\", "\\A.B\\", false},
        {"\\Bus[1]\\", "\\bus[1]\\", false},
        {"\\x\\", "X", false},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(upcase(r.a), r.a) << r.a;
        EXPECT_EQ(iequal(r.a, r.b), r.same) << r.a << " " << r.b;
        EXPECT_EQ(iequal(r.b, r.a), r.same) << r.a << " " << r.b;
        EXPECT_EQ(internUpper(r.a) == internUpper(r.b), r.same) << r.a << " " << r.b;
        EXPECT_EQ(internUpper(r.a), intern(r.a)) << r.a;
        EXPECT_EQ(keptUpper(intern(r.a)), intern(r.a)) << r.a;
    }
}

TEST(Strings, InternedNamesAreSharedAndStable) {
    std::string a = "counter";
    const char *p = intern(a.c_str());
    a[0] = 'X';
    EXPECT_STREQ(p, "counter");
    EXPECT_EQ(intern(std::string_view("counter")), p);
    EXPECT_EQ(intern(static_cast<const char *>(nullptr)), nullptr);
    for (int i = 0; i < 10000; ++i)
        intern(std::to_string(i));
    EXPECT_STREQ(p, "counter");
}

// An upper-case key is the interned upper-case text, whichever way either
// was asked for first, and stays so while both indexes grow.
TEST(Strings, UpperKeysAreTheInternedUpperCaseTexts) {
    const struct {
        const char *first;  // interned as written before any key is asked for
        const char *other;  // the same name in another case
    } rows[] = {
        {"Counter_7", "cOUNTER_7"},
        {"STATE_T", "state_t"},
        {"\xe9t\xe9", "\xe9T\xe9"},  // Latin-1 letters keep their case
        {"x", "X"},
    };
    std::vector<const char *> keys;
    for (const auto &r : rows) {
        const char *written = intern(r.first);
        const char *key = internUpper(r.other);
        EXPECT_EQ(key, intern(upcase(r.first))) << r.first;
        EXPECT_EQ(internUpper(r.first), key) << r.first;
        EXPECT_EQ(intern(std::string_view(r.first)), written) << r.first;
        keys.push_back(key);
    }
    for (int i = 0; i < 5000; ++i) {
        intern("grow_" + std::to_string(i));
        internUpper("Key_" + std::to_string(i));
    }
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(internUpper(rows[i].first), keys[i]) << rows[i].first;
        EXPECT_EQ(intern(upcase(rows[i].other)), keys[i]) << rows[i].first;
    }
    EXPECT_STREQ(internUpper("Key_4999"), "KEY_4999");
    EXPECT_EQ(internUpper("key_4999"), intern("KEY_4999"));
}

// A kept text finds its key by its address; a copy of it, or any other
// pointer, is no kept text. A text kept with a NUL inside keys as the name
// before the NUL, as every name handed around as a C string does.
TEST(Strings, KeptTextsFindTheirKeyByAddress) {
    const std::string withNul("ab\0cd", 5);
    const struct {
        const char *kept;
        const char *key;
    } rows[] = {
        {intern("Clock_En"), "CLOCK_EN"},
        {intern("RESET"), "RESET"},
        {internUpper("data_Bus"), "DATA_BUS"},
        {intern("\xe9t\xe9"), "\xe9T\xe9"},
        {intern(std::string_view(withNul)), "AB"},
        {intern("'a'"), "'A'"},  // no symbol-table rule here: plain upper case
    };
    for (const auto &r : rows) {
        EXPECT_EQ(keptUpper(r.kept), intern(r.key)) << r.key;
        EXPECT_EQ(keptUpper(r.kept), internUpper(r.kept)) << r.key;
        const std::string copy(r.kept);
        EXPECT_EQ(keptUpper(copy.c_str()), nullptr) << r.key;
    }
    EXPECT_EQ(keptUpper(nullptr), nullptr);
    // Thousands of texts later, every kept text still finds its own key.
    std::vector<std::pair<const char *, std::string>> many;
    for (int i = 0; i < 4000; ++i) {
        const std::string name = "Sig_" + std::to_string(i) + (i % 2 ? "_q" : "_D");
        many.emplace_back(intern(name), upcase(name));
        if (i % 3 == 0) {
            EXPECT_STREQ(keptUpper(many.back().first), many.back().second.c_str()) << name;
        }
    }
    for (const auto &r : rows)
        EXPECT_EQ(keptUpper(r.kept), intern(r.key)) << r.key;
    for (const auto &[kept, key] : many)
        ASSERT_EQ(keptUpper(kept), intern(key)) << key;
}

// Every text comes back whole and NUL-terminated, whatever its length, and
// texts that differ only after a NUL or in length stay apart.
TEST(Strings, InternedTextsOfEveryLengthStayWhole) {
    std::vector<std::string> texts = {"", std::string(1, '\0'), std::string("a\0b", 3), "a",
                                      std::string(5000, 'L'), std::string(4095, 'm')};
    for (int i = 0; i < 3000; ++i)
        texts.push_back("name_" + std::to_string(i) + std::string(i % 37, 'x'));
    std::vector<const char *> kept;
    for (const std::string &t : texts)
        kept.push_back(intern(std::string_view(t)));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(std::string(kept[i], texts[i].size()), texts[i]) << i;
        ASSERT_EQ(kept[i][texts[i].size()], '\0') << i;
        ASSERT_EQ(intern(std::string_view(texts[i])), kept[i]) << i;
    }
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[2], kept[3]);
}
