// Text helpers shared by the whole suite: the string type used for names and
// keys, ASCII-only case folding, and the arena that keeps names alive for the run.
#ifndef HOX_STRINGS_H
#define HOX_STRINGS_H

#include <cstdint>
#include <string>
#include <string_view>

using String = std::string;

// ASCII-only case conversion: bytes outside 'a'..'z' / 'A'..'Z' (Latin-1
// letters included) are left as they are, whatever the C locale says.
constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// FNV-1a over the upper-cased bytes: names equal without regard to case hash
// alike, and permutations of one name spread apart.
inline std::uint64_t foldedHash(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(asciiUpper(c));
        h *= 1099511628211ull;
    }
    return h;
}
constexpr char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// A VHDL-93 extended identifier, written between backslashes: its letter
// case matters, so case folding leaves it as written and comparisons that
// ignore case compare it exactly.
constexpr bool isExtendedName(std::string_view s) { return !s.empty() && s[0] == '\\'; }

String upcase(std::string_view s);
String downcase(std::string_view s);
// Equality without regard to ASCII letter case (exact for extended names).
bool iequal(std::string_view a, std::string_view b);

// Interns a text for the whole run: equal texts answer the same pointer, and
// the pointer stays valid until the process ends. A null text stays null.
const char *intern(const char *s);
const char *intern(std::string_view s);
// intern(upcase(s)), found without building the upper-cased text when it is
// kept already.
const char *internUpper(std::string_view s);
// internUpper(s) for a NUL-terminated text that intern or internUpper
// answered, found by its address; null for any other pointer (a copy of a
// kept text included).
const char *keptUpper(const char *s);

#endif
