// The node base class: its fields, the value cache, and the default answer of
// every one of the 260 operations of the node interface.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "test_nodes_support.h"

TEST(Basic, FreshNodeAnswersItsFields) {
    Basic node(17, 42);
    EXPECT_EQ(node.get_id_number(), 17);
    EXPECT_EQ(node.get_line_number(), 42);
    EXPECT_EQ(node.get_flag(), nullptr);
    EXPECT_TRUE(node.gen_values().empty());
    EXPECT_EQ(node.count_values(), 0);
    double untouched = 3.0;
    EXPECT_FALSE(node.first_value(untouched));
    EXPECT_EQ(untouched, 3.0);

    int mark = 1;
    node.set_flag(&mark);
    EXPECT_EQ(node.get_flag(), &mark);
    node.set_flag(nullptr);
    EXPECT_EQ(node.get_flag(), nullptr);

    // Implicit items carry the negated line of their cause.
    Basic implicit(3, -42);
    EXPECT_EQ(implicit.get_line_number(), -42);
}

TEST(Basic, ValueListIsKeptInOrderAndAnsweredAsACopy) {
    Basic node(0, 1);
    node.add_values(1.5);
    node.add_values(-2.0);
    node.add_values(1.5);
    SLList<double> copy = node.gen_values();
    ASSERT_EQ(copy.length(), 3);
    EXPECT_EQ(copy.front(), 1.5);
    EXPECT_EQ(copy.rear(), 1.5);
    copy.append(9.0);
    copy.remove_front();
    EXPECT_EQ(node.gen_values().length(), 3);
    EXPECT_EQ(node.gen_values().front(), 1.5);
    EXPECT_EQ(node.count_values(), 3);
    double first = 0;
    EXPECT_TRUE(node.first_value(first));
    EXPECT_EQ(first, 1.5);
}

// The interface has the size and the grouping the node classes rely on.
TEST(Basic, InterfaceHas260OperationsInTheirGroups) {
    std::map<std::string, int> groups;
    int total = 0;
    auto group = [](const std::string &name) -> std::string {
        for (const char *prefix : {"add_", "gen_", "sub_", "get_", "set_", "has", "is"})
            if (name.rfind(prefix, 0) == 0)
                return prefix;
        return "other";
    };
#define BASIC_OP(result, name, params, qualifier) ++total, ++groups[group(#name)];
#define BASIC_DO(name, params) ++total, ++groups[group(#name)];
#define BASIC_ASK(name) ++total, ++groups[group(#name)];
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
    EXPECT_EQ(total, 260);
    EXPECT_EQ(groups["add_"], 43);
    // gen_symbols and the 43 list copies.
    EXPECT_EQ(groups["gen_"], 44);
    EXPECT_EQ(groups["sub_"], 43);
    // 38 link getters, 11 kind getters (get_name among them) and 3 texts.
    EXPECT_EQ(groups["get_"], 38 + 11 + 3);
    EXPECT_EQ(groups["set_"], 36);
    EXPECT_EQ(groups["has"], 25);
    EXPECT_EQ(groups["is"], 11);
    // regist, cancel, search, generate, dump, check.
    EXPECT_EQ(groups["other"], 6);
}

// Every operation of a bare node gives Basic's answer: the questions 0 without
// a report, everything else one relation error and its empty value.
TEST(Basic, EveryOperationAnswersTheDefault) {
    Reports reports;
    Basic node(1, 2);
    EXPECT_EQ(expectDefaults(node, {}, reports), 260);
}

TEST(Basic, UnsupportedOperationsReportWithTheCurrentLabelAndLine) {
    Reports reports;
    Basic node(1, 2);
    errCtl.label = "top.vhd";
    errCtl.line = 31;
    EXPECT_EQ(node.get_abstract_value(), 0.0);
    EXPECT_EQ(node.hasTypes(), 0);
    EXPECT_TRUE(node.gen_ports().empty());
    EXPECT_EQ(node.add_ports(&node), 0);
    EXPECT_TRUE(node.gen_ports().empty());
    node.generate();
    EXPECT_EQ(reports.take(),
              "top.vhd(31): relation error: Nonexisting member function\n"
              "top.vhd(31): relation error: Nonexisting member function\n"
              "top.vhd(31): relation error: Nonexisting member function\n"
              "top.vhd(31): relation error: Nonexisting member function\n"
              "top.vhd(31): relation error: Nonexisting member function\n");
}

// A node whose class has no object kind reports at every classification that
// asks for it, not only at the first.
TEST(Basic, ClassificationOfANodeWithoutKindReportsEachTime) {
    Reports reports;
    Basic node(1, 2);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(node.isRight(obj_signal));
        EXPECT_FALSE(node.isObject());
        EXPECT_FALSE(node.isType());
    }
    std::string expected;
    for (int i = 0; i < 6; ++i)
        expected += "line(0): relation error: Nonexisting member function\n";
    EXPECT_EQ(reports.take(), expected);
}

// Unsupported operations count like every relation error: the twelfth counted
// report after a reset ends the process.
TEST(BasicDeathTest, TwelfthUnsupportedCallEndsTheProcess) {
    auto calls = [](int n) {
        errCtl.count = 0;
        Basic node(1, 2);
        for (int i = 0; i < n; ++i)
            node.get_scope();
        std::exit(7);
    };
    EXPECT_EXIT(calls(11), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(calls(12), ::testing::ExitedWithCode(1),
                "(line\\(0\\): relation error: Nonexisting member function\n){12}");
}
