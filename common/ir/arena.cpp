// Case helpers and the name arena. Names handed to nodes are kept by pointer
// for the whole run, so they are interned once, in blocks that never move.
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

// The texts, each followed by a NUL, packed into blocks that never move or
// go away; the set finds a text already kept without building a string.
class NameArena {
public:
    const char *intern(std::string_view s) {
        const auto found = names_.find(s);
        if (found != names_.end())
            return found->data();
        const std::string_view kept(store(s), s.size());
        names_.insert(kept);
        return kept.data();
    }

private:
    static constexpr std::size_t kBlockBytes = 16 * 1024;

    const char *store(std::string_view s) {
        const std::size_t bytes = s.size() + 1;
        char *out;
        if (bytes > kBlockBytes / 4) {
            out = new char[bytes];  // a long text gets a block of its own
        } else {
            if (bytes > left_) {
                fresh_ = new char[kBlockBytes];
                left_ = kBlockBytes;
            }
            out = fresh_;
            fresh_ += bytes;
            left_ -= bytes;
        }
        s.copy(out, s.size());
        out[s.size()] = '\0';
        return out;
    }

    std::unordered_set<std::string_view> names_;
    char *fresh_ = nullptr;
    std::size_t left_ = 0;
};

// Never destroyed: names must outlive every static object that holds them.
NameArena &arena() {
    static auto *names = new NameArena;
    return *names;
}

}  // namespace

const char *intern(std::string_view s) {
    return arena().intern(s);
}

const char *intern(const char *s) {
    return s ? intern(std::string_view(s)) : nullptr;
}
