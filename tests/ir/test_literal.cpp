// Literal conversion: kind and value from the source text, and the exact
// report for each malformed literal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ir/globals.h"
#include "ir/literal.h"

namespace {
// The return value of one conversion, the value it produced, and everything it printed to stderr.
struct Outcome {
    int ok;
    LiteralValue value;
    std::string report;
};

Outcome convert(const char *text) {
    // Reset first, so a malformed literal is seen to add exactly one error.
    errCtl.count = 0;
    testing::internal::CaptureStderr();
    Outcome o;
    o.ok = convertLiteral(text, o.value);
    o.report = testing::internal::GetCapturedStderr();
    return o;
}
}  // namespace

TEST(Literal, AbstractValues) {
    struct Row {
        const char *text;
        literal_kind kind;
        double value;
    };
    // Exponents scale by powers of the base: 2#1010#E2 is 10 × 2² = 40, and 16#F.8#E1 is 15.5 × 16
    // = 248.
    const Row rows[] = {
        {"1_000", lit_integer, 1000.0},
        {"16#FF#", lit_integer, 255.0},
        {"2#1010#E2", lit_integer, 40.0},  // the exponent counts in the base
        {"16#F.8#E1", lit_float, 248.0},
        {"1.5E3", lit_float, 1500.0},
        {"1E3", lit_integer, 1000.0},
        {"1.0E-3", lit_float, 0.001},
        {"16#E#", lit_integer, 14.0},      // E before the closing sharp is a digit
        {"16#e#E1", lit_integer, 224.0},
        {"0.5e1", lit_float, 5.0},
        {"1E", lit_integer, 1.0},          // nothing after the letter: exponent 0
        {"2#.1#", lit_float, 0.5},         // empty integer digits read as 0
        {"0", lit_integer, 0.0},
        {"3.14159_26535_89793", lit_float, 3.14159265358979},
        {"2_147_483_647", lit_integer, 2147483647.0},
        {"4_294_967_296", lit_integer, 4294967296.0},  // beyond 32 bits, kept exact
        {"16#FFFF_FFFF_FFFF#", lit_integer, 281474976710655.0},
    };
    for (const Row &r : rows) {
        const Outcome o = convert(r.text);
        ASSERT_EQ(o.ok, 1) << r.text << ": " << o.report;
        EXPECT_EQ(o.value.kind, r.kind) << r.text;
        // The tolerance is relative, so the row for 0 must match exactly.
        EXPECT_NEAR(o.value.number, r.value, std::fabs(r.value) * 1e-15) << r.text;
        EXPECT_EQ(o.report, "") << r.text;
    }
}

// Plain digits and the same digits written with an underscore (read by the
// general conversion) give the very same double, at the 15/16-digit boundary
// too, where values pass 2**53 and must round to even.
TEST(Literal, PlainIntegersMatchTheGeneralConversion) {
    struct Row {
        const char *plain;
        const char *underscored;
        double value;
    };
    // 9007199254740993 is 2⁵³ + 1, exactly halfway between the doubles 2⁵³ and 2⁵³ + 2; rounding
    // to even gives 9007199254740992, and 9999999999999999 rounds likewise to 1e16.
    const Row rows[] = {
        {"7", "7_", 7.0},
        {"000000000000007", "0_00000000000007", 7.0},
        {"999999999999999", "9_99999999999999", 999999999999999.0},
        {"9007199254740993", "9_007199254740993", 9007199254740992.0},
        {"9999999999999999", "9_999999999999999", 1e16},
        {"12345678901234567890", "1_2345678901234567890", 12345678901234567890.0},
    };
    for (const Row &r : rows) {
        const Outcome plain = convert(r.plain);
        const Outcome general = convert(r.underscored);
        ASSERT_EQ(plain.ok, 1) << r.plain << ": " << plain.report;
        ASSERT_EQ(general.ok, 1) << r.underscored << ": " << general.report;
        EXPECT_EQ(plain.value.kind, lit_integer) << r.plain;
        EXPECT_EQ(plain.value.number, r.value) << r.plain;
        EXPECT_EQ(general.value.number, r.value) << r.underscored;
    }
    // A leading minus sign is accepted on plain digits.
    const Outcome negative = convert("-42");
    ASSERT_EQ(negative.ok, 1);
    EXPECT_EQ(negative.value.number, -42.0);
    const Outcome bare = convert("-");  // no digits: read as 0 by the general conversion
    ASSERT_EQ(bare.ok, 1);
    EXPECT_EQ(bare.value.number, 0.0);
}

TEST(Literal, LongMantissaKeepsPrecision) {
    // A 32-bit accumulator would wrap the fraction digits 14159265358979.
    const Outcome o = convert("3.14159_26535_89793");
    // M_PI is the POSIX constant from <cmath>; the bound of 1e-14 holds only if every fraction
    // digit is kept.
    EXPECT_NEAR(o.value.number, M_PI, 1e-14);
}

TEST(Literal, HugeExponentsEndQuickly) {
    // An exponent far beyond the double range has to overflow to infinity and underflow to zero
    // rather than loop or fail.
    const Outcome big = convert("1.0E999999999");
    ASSERT_EQ(big.ok, 1);
    EXPECT_TRUE(std::isinf(big.value.number));
    const Outcome tiny = convert("1.0E-999999999");
    ASSERT_EQ(tiny.ok, 1);
    EXPECT_EQ(tiny.value.number, 0.0);
    // A zero mantissa stays zero even with the largest 32-bit exponent.
    const Outcome zero = convert("0.0E2147483647");
    EXPECT_EQ(zero.value.number, 0.0);
    // An exponent too long even for 64 bits is still read as an overflow to infinity.
    const Outcome huge = convert("1E99999999999999999999");
    ASSERT_EQ(huge.ok, 1);
    EXPECT_TRUE(std::isinf(huge.value.number));
}

TEST(Literal, StringsAndBitStrings) {
    struct Row {
        const char *text;
        literal_kind kind;
        std::string value;
    };
    // Bit strings expand each digit to its bits and skip underscores: X"F_0" gives 4 + 4 bits, and
    // the nine hex digits of X"123456789" give 36.
    const Row rows[] = {
        {"\"\"", lit_string, ""},
        {"\"ab\"\"c\"", lit_string, "ab\"\"c"},  // doubled quotes stay doubled
        {"\"", lit_string, ""},                  // a lone quote has nothing inside
        {"X\"F_0\"", lit_bit_string, "11110000"},
        {"O\"7\"", lit_bit_string, "111"},
        {"B\"\"", lit_bit_string, ""},
        {"x\"0a\"", lit_bit_string, "00001010"},
        {"X\"123456789\"", lit_bit_string,
         "000100100011010001010110011110001001"},
        {"b\"1_0\"", lit_bit_string, "10"},
    };
    for (const Row &r : rows) {
        const Outcome o = convert(r.text);
        ASSERT_EQ(o.ok, 1) << r.text;
        EXPECT_EQ(o.value.kind, r.kind) << r.text;
        EXPECT_EQ(o.value.text, r.value) << r.text;
    }
}

TEST(Literal, LongBitStringDoesNotOverflow) {
    // 1000 hex digits must expand to 4000 bits with no fixed-size limit.
    const std::string text = "X\"" + std::string(1000, 'F') + "\"";
    const Outcome o = convert(text.c_str());
    ASSERT_EQ(o.ok, 1);
    EXPECT_EQ(o.value.text, std::string(4000, '1'));
}

TEST(Literal, NullLiteral) {
    // A null pointer and empty text both give the null literal, whose text is "null".
    for (const char *text : {static_cast<const char *>(nullptr), ""}) {
        const Outcome o = convert(text);
        ASSERT_EQ(o.ok, 1);
        EXPECT_EQ(o.value.kind, lit_null);
        EXPECT_EQ(o.value.text, "null");
    }
}

TEST(Literal, MalformedLiteralsAreReported) {
    struct Row {
        const char *text;
        const char *report;
    };
    // Only the first problem found is reported: for 17#G# the base is checked before the digits,
    // and for 8#9.9# the report names the float mantissa.
    const Row rows[] = {
        {"B\"102\"", "line(0): error: Illegal bit string literal `B\"102\"'.\n"},
        {"O\"8\"", "line(0): error: Illegal bit string literal `O\"8\"'.\n"},
        {"17#1#", "line(0): syntactic error: Illegal base of abstract literal `17#1#'.\n"},
        {"1#0#", "line(0): syntactic error: Illegal base of abstract literal `1#0#'.\n"},
        {"17#G#", "line(0): syntactic error: Illegal base of abstract literal `17#G#'.\n"},  // base first
        {"1E-3", "line(0): syntactic error: Illegal exponent of integer literal `1E-3'.\n"},
        {"2#102#", "line(0): syntactic error: Illegal mantissa of abstract literal `2#102#'.\n"},
        {"8#1.9#", "line(0): syntactic error: Illegal mantissa of float literal `8#1.9#'.\n"},
        {"8#9.9#", "line(0): syntactic error: Illegal mantissa of float literal `8#9.9#'.\n"},  // fraction first
        {"16#-1#", "line(0): syntactic error: Illegal mantissa of abstract literal `16#-1#'.\n"},
        {"16#0x1#", "line(0): syntactic error: Illegal mantissa of abstract literal `16#0x1#'.\n"},
    };
    for (const Row &r : rows) {
        const Outcome o = convert(r.text);
        EXPECT_EQ(o.ok, 0) << r.text;
        EXPECT_EQ(o.report, r.report) << r.text;
        // Each malformed literal counts exactly one error, however many faults its text has.
        EXPECT_EQ(errCtl.count, 1) << r.text;
    }
}

TEST(Literal, DecimalLiteralsAreCorrectlyRounded) {
    // Each must equal the nearest double, as a C compiler reads the same text.
    const struct {
        const char *text;
        double value;
    } rows[] = {{"123.456e2", 123.456e2}, {"0.1", 0.1}, {"2.5E-5", 2.5E-5}, {"9.999_999_999_999_999_9", 9.9999999999999999999},
                {"1.7976931348623157E308", 1.7976931348623157E308}, {"4.9E-324", 4.9E-324}};
    for (const auto &r : rows) {
        const Outcome o = convert(r.text);
        ASSERT_EQ(o.ok, 1) << r.text;
        EXPECT_EQ(o.value.number, r.value) << r.text;
    }
}
