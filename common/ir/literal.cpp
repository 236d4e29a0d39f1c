// Literal conversion. The kind follows from the first character (quote: string,
// base letter: bit string, otherwise integer or float by the presence of a
// full stop). Abstract literals are read as base, integer digits, fraction
// digits and exponent, checked digit by digit, and converted with a single
// rounding so that long mantissas and huge exponents come out right.
#include "ir/literal.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ir/globals.h"

namespace {

const char *const kWhere = "Design::create_literal()";

// Value of a digit character in bases up to 16, or -1.
int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool allDigits(const std::string &digits, int base) {
    for (char c : digits) {
        const int d = digitValue(c);
        if (d < 0 || d >= base)
            return false;
    }
    return true;
}

// The value integer.fraction (digits of `base`) times base**exponent, rounded
// once: decimal literals through the C library's correctly rounded conversion,
// power-of-two bases exactly by binary scaling. No loop runs once per unit of
// the exponent, so huge exponents answer infinity or 0 at once.
double scaledValue(const std::string &integerDigits, const std::string &fractionDigits, int base, long exponent) {
    constexpr long kLimit = 100000;  // far beyond the range of a double in any base
    const long scale = std::max(-kLimit, std::min(kLimit, exponent)) - static_cast<long>(fractionDigits.size());
    if (base == 10) {
        const std::string decimal = (integerDigits.empty() ? "0" : integerDigits) + "." + fractionDigits + "e" +
                                    std::to_string(std::max(-kLimit, std::min(kLimit, exponent)));
        return std::strtod(decimal.c_str(), nullptr);
    }
    double m = 0.0;
    for (char c : integerDigits + fractionDigits)
        m = m * base + digitValue(c);
    if ((base & (base - 1)) == 0) {
        int bits = 0;
        while ((1 << bits) < base)
            ++bits;
        return std::ldexp(m, static_cast<int>(scale * bits));
    }
    for (long e = scale; e > 0 && m != 0.0 && m <= DBL_MAX; --e)
        m *= base;
    for (long e = scale; e < 0 && m != 0.0; ++e)
        m /= base;
    return m;
}

// Leading decimal integer with an optional sign, as a C program reads a count:
// 0 when there are no digits; saturates instead of overflowing.
long readSignedInt(const char *s) {
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    long v = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        v = v < (LONG_MAX - 9) / 10 ? v * 10 + (*s - '0') : LONG_MAX / 2;
    return negative ? -v : v;
}

int convertBitString(const char *text, LiteralValue &out) {
    std::string copy;
    for (const char *p = text; *p; ++p)
        if (*p != '_' && *p != '\\' && *p != '"')
            copy.push_back(*p);
    const char letter = copy[0];
    const int base = (letter == 'O' || letter == 'o') ? 8 : (letter == 'X' || letter == 'x') ? 16 : 2;
    const int bits = base == 8 ? 3 : base == 16 ? 4 : 1;
    std::string value;
    for (std::size_t i = 1; i < copy.size(); ++i) {
        const int d = digitValue(copy[i]);
        if (d < 0 || d >= base) {
            errCtl.error(st_error, kWhere, "Illegal bit string literal `%s'.", text);
            return 0;
        }
        for (int b = bits - 1; b >= 0; --b)
            value.push_back((d >> b) & 1 ? '1' : '0');
    }
    out.kind = lit_bit_string;
    out.text = value;
    return 1;
}

// A decimal integer of at most 15 plain digits, the common literal, is below
// 2**53: its value is exact as a double, as the general conversion rounds it.
bool convertPlainInteger(const char *text, LiteralValue &out) {
    double value = 0.0;
    int n = 0;
    for (; text[n]; ++n) {
        if (n == 15 || text[n] < '0' || text[n] > '9')
            return false;
        value = value * 10 + (text[n] - '0');
    }
    if (n == 0)
        return false;
    out.kind = lit_integer;
    out.number = value;
    return true;
}

int convertAbstract(const char *text, literal_kind kind, LiteralValue &out) {
    if (kind == lit_integer && convertPlainInteger(text, out))
        return 1;
    std::string mantissa;
    for (const char *p = text; *p; ++p)
        if (*p != '_')
            mantissa.push_back(*p);

    long base = 10;
    const std::size_t sharp = mantissa.find('#');
    if (sharp != std::string::npos) {
        base = 0;
        for (std::size_t i = 0; i < sharp && mantissa[i] >= '0' && mantissa[i] <= '9'; ++i)
            base = base < 1000 ? base * 10 + (mantissa[i] - '0') : base;
        mantissa.erase(0, sharp + 1);
    }
    if (base < 2 || base > 16) {
        errCtl.error(st_syntactic, kWhere, "Illegal base of abstract literal `%s'.", text);
        return 0;
    }

    // The exponent lies after the closing sharp of a based literal.
    const std::size_t lastSharp = mantissa.rfind('#');
    const std::size_t region = lastSharp == std::string::npos ? 0 : lastSharp;
    std::size_t letter = mantissa.rfind('E');
    if (letter == std::string::npos || letter < region)
        letter = mantissa.rfind('e');
    long exponent = 0;
    if (letter != std::string::npos && letter >= region) {
        exponent = readSignedInt(mantissa.c_str() + letter + 1);
        mantissa.erase(letter);
    }
    if (lastSharp != std::string::npos)
        mantissa.erase(lastSharp, 1);

    if (kind == lit_integer && exponent < 0) {
        errCtl.error(st_syntactic, kWhere, "Illegal exponent of integer literal `%s'.", text);
        return 0;
    }

    std::string integerDigits = mantissa, fractionDigits;
    const std::size_t dot = mantissa.find('.');
    if (dot != std::string::npos) {
        integerDigits = mantissa.substr(0, dot);
        fractionDigits = mantissa.substr(dot + 1);
        if (!allDigits(fractionDigits, static_cast<int>(base))) {
            errCtl.error(st_syntactic, kWhere, "Illegal mantissa of float literal `%s'.", text);
            return 0;
        }
    }
    if (!allDigits(integerDigits, static_cast<int>(base))) {
        errCtl.error(st_syntactic, kWhere, "Illegal mantissa of abstract literal `%s'.", text);
        return 0;
    }
    const double value = scaledValue(integerDigits, fractionDigits, static_cast<int>(base), exponent);

    out.kind = kind;
    out.number = value;
    return 1;
}

}  // namespace

int convertLiteral(const char *text, LiteralValue &out) {
    out = LiteralValue{};
    if (!text || !*text) {
        out.kind = lit_null;
        out.text = "null";
        return 1;
    }
    switch (text[0]) {
    case '"': {
        const std::size_t n = std::strlen(text);
        out.kind = lit_string;
        out.text = n >= 2 ? std::string(text + 1, n - 2) : std::string();
        return 1;
    }
    case 'B': case 'O': case 'X': case 'b': case 'o': case 'x':
        return convertBitString(text, out);
    case '-': case '+': {
        // A signed abstract literal: made only by sign folding in STANDARD.
        const literal_kind kind = std::strchr(text, '.') ? lit_float : lit_integer;
        if (!convertAbstract(text + 1, kind, out))
            return 0;
        if (text[0] == '-')
            out.number = -out.number;
        return 1;
    }
    default:
        return convertAbstract(text, std::strchr(text, '.') ? lit_float : lit_integer, out);
    }
}
