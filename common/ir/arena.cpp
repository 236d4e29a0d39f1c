// Case helpers and the name arena. Names handed to nodes are kept by pointer
// for the whole run, so they are interned once in a set whose nodes never move.
#include "ir/strings.h"

#include <unordered_set>

String upcase(std::string_view s) {
    String out(s);
    for (char &c : out)
        c = asciiUpper(c);
    return out;
}

String downcase(std::string_view s) {
    String out(s);
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    return true;
}

namespace {
// Never destroyed: names must outlive every static object that holds them.
std::unordered_set<String> &arena() {
    static auto *names = new std::unordered_set<String>;
    return *names;
}
}  // namespace

const char *intern(std::string_view s) {
    return arena().emplace(s).first->c_str();
}

const char *intern(const char *s) {
    return s ? intern(std::string_view(s)) : nullptr;
}
