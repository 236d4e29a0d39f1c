// Case helpers and the name arena. Names handed to nodes are kept by pointer
// for the whole run, so they are interned once, in blocks that never move.
// Upper-cased texts (the keys of symbol tables) have an index of their own,
// probed with the letters folded on the fly, so that a name written in any
// case finds its key without building it; a kept text also finds its key by
// its address alone.
#include "ir/strings.h"

#include <cstdint>
#include <vector>

String upcase(std::string_view s) {
    String out(s);
    if (isExtendedName(s))
        return out;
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
    if (isExtendedName(a) || isExtendedName(b))
        return a == b;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    return true;
}

namespace {

// FNV-1a over the bytes as they are.
struct ExactHash {
    std::uint64_t h = 14695981039346656037ull;
    void add(char c) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
};

// Kept texts with their size and hash, by open addressing over a
// power-of-two table at most half full, so that a probe passes few texts
// of other hashes; never shrinks.
class TextIndex {
public:
    struct Entry {
        const char *text;
        std::uint32_t size;  // names are far shorter than 4 GB
        std::uint32_t hash;
    };

    // The kept text of this hash and size that `same` accepts, or null.
    template <class Same>
    const char *find(std::uint32_t hash, std::size_t size, Same same) const {
        if (entries_.empty())
            return nullptr;
        for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Entry &e = entries_[i];
            if (!e.text)
                return nullptr;
            if (e.hash == hash && e.size == size && same(e.text))
                return e.text;
        }
    }
    void add(const Entry &e) {
        if (2 * (used_ + 1) > entries_.size())
            grow();
        place(e);
        ++used_;
    }

private:
    std::size_t mask() const { return entries_.size() - 1; }
    void place(const Entry &e) {
        std::size_t i = e.hash & mask();
        while (entries_[i].text)
            i = (i + 1) & mask();
        entries_[i] = e;
    }
    void grow() {
        std::vector<Entry> old(entries_.empty() ? 64 : 2 * entries_.size(), Entry{nullptr, 0, 0});
        old.swap(entries_);
        for (const Entry &e : old)
            if (e.text)
                place(e);
    }

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

// The texts, each followed by a NUL, packed into blocks that never move or
// go away; the index finds a text already kept without building a string.
class NameArena {
public:
    const char *intern(std::string_view s) {
        ExactHash h;
        for (char c : s)
            h.add(c);
        return intern(s, static_cast<std::uint32_t>(h.h));
    }

    // A NUL-terminated text, measured and hashed in one pass.
    const char *intern(const char *s) {
        ExactHash h;
        std::size_t size = 0;
        for (; s[size]; ++size)
            h.add(s[size]);
        return intern(std::string_view(s, size), static_cast<std::uint32_t>(h.h));
    }

    // The upper-case key of a text this arena keeps, up to its first NUL,
    // found by its address (a kept text never moves or goes away, so its
    // address cannot stand for another text); null for any other address.
    const char *keptUpper(const char *text) {
        std::size_t at = slotOfKept(text);
        if (at == kNone)
            return nullptr;
        if (!keyOf_[at].upper) {
            const char *upper = internUpper(text);
            at = slotOfKept(text);  // internUpper may have kept a text and moved the entries
            keyOf_[at].upper = upper;
        }
        return keyOf_[at].upper;
    }

    const char *internUpper(std::string_view s) {
        const auto hash = static_cast<std::uint32_t>(foldedHash(s));
        const auto folds = [s](const char *upper) { return sameFolded(upper, s); };
        if (const char *kept = upper_.find(hash, s.size(), folds))
            return kept;
        const char *kept = intern(upcase(s));
        upper_.add(TextIndex::Entry{kept, static_cast<std::uint32_t>(s.size()), hash});
        return kept;
    }

private:
    static constexpr std::size_t kBlockBytes = 16 * 1024;

    const char *intern(std::string_view s, std::uint32_t hash) {
        const auto equals = [s](const char *text) { return same(text, s); };
        if (const char *kept = texts_.find(hash, s.size(), equals))
            return kept;
        const char *kept = store(s);
        texts_.add(TextIndex::Entry{kept, static_cast<std::uint32_t>(s.size()), hash});
        addKept(kept);
        return kept;
    }

    // Every kept text by its address, with the upper-case key of it as a
    // NUL-terminated text once that was asked for: open addressing over a
    // power-of-two table at most half full, as most addresses asked for
    // (names the nodes hold in buffers of their own) are not in it, and a
    // probe for an absent address walks to the end of its run.
    struct KeyOf {
        const char *text;
        const char *upper;
    };
    static constexpr std::size_t kNone = ~std::size_t(0);
    std::size_t homeOf(const char *text) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(bits >> 40) & (keyOf_.size() - 1);
    }
    std::size_t slotOfKept(const char *text) const {
        if (keyOf_.empty())
            return kNone;
        for (std::size_t i = homeOf(text);; i = (i + 1) & (keyOf_.size() - 1)) {
            if (keyOf_[i].text == text)
                return i;
            if (!keyOf_[i].text)
                return kNone;
        }
    }
    void addKept(const char *text) {
        if (2 * (keptCount_ + 1) > keyOf_.size()) {
            const std::size_t slots = keyOf_.empty() ? 256 : 2 * keyOf_.size();
            std::vector<KeyOf> old(slots, KeyOf{nullptr, nullptr});
            old.swap(keyOf_);
            for (const KeyOf &k : old)
                if (k.text)
                    placeKept(k);
        }
        placeKept(KeyOf{text, nullptr});
        ++keptCount_;
    }
    void placeKept(const KeyOf &k) {
        std::size_t i = homeOf(k.text);
        while (keyOf_[i].text)
            i = (i + 1) & (keyOf_.size() - 1);
        keyOf_[i] = k;
    }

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

    // Whether `kept` (s.size() bytes) is s.
    static bool same(const char *kept, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i)
            if (kept[i] != s[i])
                return false;
        return true;
    }
    // Whether `upper` (upper case, s.size() bytes) is s upper-cased.
    static bool sameFolded(const char *upper, std::string_view s) {
        if (isExtendedName(s))
            return same(upper, s);
        for (std::size_t i = 0; i < s.size(); ++i)
            if (upper[i] != asciiUpper(s[i]))
                return false;
        return true;
    }

    TextIndex texts_;
    std::vector<KeyOf> keyOf_;
    std::size_t keptCount_ = 0;
    // The upper-case texts under the folded hash of the texts that fold to them.
    TextIndex upper_;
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
    return s ? arena().intern(s) : nullptr;
}

const char *internUpper(std::string_view s) {
    return arena().internUpper(s);
}

const char *keptUpper(const char *s) {
    return s ? arena().keptUpper(s) : nullptr;
}
