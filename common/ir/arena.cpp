// Case helpers and the name arena. Names handed to nodes are kept by pointer
// for the whole run, so they are interned once, in blocks that never move.
// Upper-cased texts (the keys of symbol tables) have an index of their own,
// probed with the letters folded on the fly, so that a name written in any
// case finds its key without building it.
#include "ir/strings.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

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

    const char *internUpper(std::string_view s) {
        const auto hash = static_cast<std::uint32_t>(foldedHash(s));
        if (!upper_.empty())
            for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
                const Upper &u = upper_[i];
                if (!u.text)
                    break;
                if (u.hash == hash && u.size == s.size() && sameFolded(u.text, s))
                    return u.text;
            }
        const char *kept = intern(upcase(s));
        if (4 * (upperUsed_ + 1) > 3 * upper_.size())
            growUpper();
        place(Upper{kept, static_cast<std::uint32_t>(s.size()), hash});
        ++upperUsed_;
        return kept;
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

    // Whether `upper` (upper case, s.size() bytes) is s upper-cased.
    static bool sameFolded(const char *upper, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i)
            if (upper[i] != asciiUpper(s[i]))
                return false;
        return true;
    }

    struct Upper {
        const char *text;
        std::uint32_t size;  // names are far shorter than 4 GB
        std::uint32_t hash;
    };
    std::size_t mask() const { return upper_.size() - 1; }
    void place(const Upper &u) {
        std::size_t i = u.hash & mask();
        while (upper_[i].text)
            i = (i + 1) & mask();
        upper_[i] = u;
    }
    void growUpper() {
        std::vector<Upper> old(upper_.empty() ? 64 : 2 * upper_.size(), Upper{nullptr, 0, 0});
        old.swap(upper_);
        for (const Upper &u : old)
            if (u.text)
                place(u);
    }

    std::unordered_set<std::string_view> names_;
    // Open addressing over a power-of-two table at most 3/4 full; never shrinks.
    std::vector<Upper> upper_;
    std::size_t upperUsed_ = 0;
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

const char *internUpper(std::string_view s) {
    return arena().internUpper(s);
}
