// The base of the range and bound tests: a builder on STANDARD, captured
// reports, and the front end's anonymous subtypes of BIT_VECTOR.
#ifndef HOX_TESTS_EVAL_RANGES_SUPPORT_H
#define HOX_TESTS_EVAL_RANGES_SUPPORT_H

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "eval/ranges.h"
#include "eval_standard.h"
#include "test_lib_support.h"

namespace evaltest {

// What a counted misuse report of the range functions prints.
inline const std::string kMisuse = "line(0): error: illegal appearance.\n";

// A range as plain numbers, so a list of ranges compares and prints as a whole.
using Record = std::array<double, 4>;  // left, right, direction, length
using Records = std::vector<Record>;

inline Records records(const SLList<range_t> &list) {
    Records out;
    for (const range_t &r : list)
        out.push_back({r.left, r.right, static_cast<double>(r.direction), r.length});
    return out;
}

class RangeTest : public ::testing::Test {
protected:
    Builder b;
    const Standard &s = b.std();
    libtest::Reports reports;
    Basic *bit0 = s.bit0;
    Basic *bit1 = s.bit1;

    // bit_vector(left to/downto right) as the front end's anonymous subtype
    // ("DummyType" and a number).
    Basic *bits(long long left, long long right, bool descending = true) {
        Basic *r = descending ? b.downto(left, right) : b.to(left, right);
        return b.subtype(("DummyType" + std::to_string(++dummies_)).c_str(), s.bit_vector,
                         {b.rangeNode(s.natural, r)});
    }

private:
    int dummies_ = 0;
};

}  // namespace evaltest

#endif
