// Name sets of tessaly's dependency records: sets of names whose membership
// ignores letter case, the record helpers that compare names exactly, and
// the records' name hash.
#ifndef HOX_TESSALY_NAMES_H
#define HOX_TESSALY_NAMES_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ir/strings.h"

// The records' hash of a name: the absolute value of the sum of the squares
// of its upper-cased characters taken as signed 8-bit codes, summed as a
// signed 32-bit integer that wraps (abc and ABC: 13070). The sum of squares
// is the same for every permutation of a name, so name sets do not bucket
// by it.
std::uint32_t hash(const String &name);

// A set of names; two names that differ only in ASCII letter case are one
// member. Adding keeps the spelling already present; deleting removes the
// member equal to the name without regard to case. Iteration yields each
// member once, in the set's own order.
class NameSet {
    struct FoldedHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const { return iequal(a, b); }
    };
    using Members = std::unordered_set<String, FoldedHash, FoldedEqual>;

public:
    NameSet() { members_.reserve(100); }

    // 1 when the name was added, 0 when the set already held it.
    int add(const String &name) { return members_.insert(name).second ? 1 : 0; }
    // 1 when a member was removed.
    int del(const String &name) { return members_.erase(name) ? 1 : 0; }
    bool contains(const String &name) const { return members_.count(name) != 0; }
    int count() const { return static_cast<int>(members_.size()); }
    bool empty() const { return members_.empty(); }
    void clear() { members_.clear(); }
    // The most members that share one bucket (a measure of the hashing).
    std::size_t max_bucket_size() const;

    Members::const_iterator begin() const { return members_.begin(); }
    Members::const_iterator end() const { return members_.end(); }

private:
    Members members_;
};

// A set of source paths: paths compare exactly (letter case counts, as on
// the file system); iteration yields them in the order they were added.
class PathSet {
public:
    // 1 when the path was added, 0 when the set already held it.
    int add(const String &path) {
        if (!members_.insert(path).second)
            return 0;
        order_.push_back(path);
        return 1;
    }
    // 1 when the path was removed.
    int del(const String &path);
    bool contains(const String &path) const { return members_.count(path) != 0; }
    int count() const { return static_cast<int>(order_.size()); }
    bool empty() const { return order_.empty(); }
    void clear() {
        members_.clear();
        order_.clear();
    }
    std::vector<String>::const_iterator begin() const { return order_.begin(); }
    std::vector<String>::const_iterator end() const { return order_.end(); }

private:
    std::unordered_set<String> members_;
    std::vector<String> order_;
};

// Each helper adds into `out`, comparing names exactly (letter case counts):
// add_set the names of `current` that are not in `previous` (names added),
// del_set the names of `previous` that are not in `current` (names dropped),
// union_set the names of `first` that are also in `second` (an intersection,
// whatever its name says).
void add_set(NameSet &out, const NameSet &previous, const NameSet &current);
void del_set(NameSet &out, const NameSet &previous, const NameSet &current);
void union_set(NameSet &out, const NameSet &first, const NameSet &second);

#endif
