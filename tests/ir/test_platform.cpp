// The platform layer: list value semantics and cursor, case folding, arena.
#include <gtest/gtest.h>

#include <string>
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

TEST(Strings, CaseFoldingIsAsciiOnly) {
    EXPECT_EQ(upcase("abc_Z9"), "ABC_Z9");
    EXPECT_EQ(downcase("ABC_z9"), "abc_z9");
    // Latin-1 letters keep their case.
    EXPECT_EQ(upcase("\xe9t\xe9"), "\xe9T\xe9");
    EXPECT_TRUE(iequal("Std_Logic", "STD_LOGIC"));
    EXPECT_FALSE(iequal("\xe9", "\xc9"));
    EXPECT_FALSE(iequal("ab", "abc"));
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
