// Shorthands for operator expressions over STANDARD's implicit operators,
// shared by the value tests and the GHDL probe.
#ifndef HOX_TESTS_EVAL_VALUES_SUPPORT_H
#define HOX_TESTS_EVAL_VALUES_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "eval/glossary.h"
#include "eval_standard.h"

namespace evaltest {

inline Basic *bit0(Builder &b) { return b.std().bit0; }
inline Basic *bit1(Builder &b) { return b.std().bit1; }
inline Basic *intOp(Builder &b, operator_kind k, long long l, long long r) {
    return b.binary(k, b.intLit(l), b.intLit(r), "integer");
}
inline Basic *realOp(Builder &b, operator_kind k, const char *l, const char *r) {
    return b.binary(k, b.realLit(l), b.realLit(r), "real");
}
inline Basic *unaryOn(Builder &b, operator_kind k, Basic *operand, Basic *type) {
    return b.unary(k, operand, b.std().op(k, nullptr, type));
}

// A case folds to `expected`, or is not static when `folds` is false.
struct FoldCase {
    const char *name;
    std::function<Basic *(Builder &)> make;
    bool folds;
    std::vector<double> expected;
};

inline void checkCases(const std::vector<FoldCase> &cases) {
    for (const FoldCase &c : cases) {
        SCOPED_TRACE(c.name);
        Builder b;
        Basic *node = c.make(b);
        ASSERT_NE(node, nullptr);
        Basic *answer = getExprValue(node);
        if (c.folds) {
            EXPECT_EQ(answer, node);
            EXPECT_EQ(values(node), c.expected);
        } else {
            EXPECT_EQ(answer, nullptr);
            EXPECT_TRUE(values(node).empty()) << "a failed fold appended values";
        }
    }
}

}  // namespace evaltest

#endif
