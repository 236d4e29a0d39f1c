// Name sets of tessaly's records: a hash set of names that ignores ASCII
// letter case, its exact-comparison helpers, and the records' name hash.
// Set operations cost time about linear in the sizes of the sets.
#include "names.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

std::uint32_t hash(const String &name) {
    // Unsigned arithmetic wraps like the signed 32-bit sum, without overflow.
    std::uint32_t sum = 0;
    for (char c : name) {
        const std::int32_t code = static_cast<signed char>(asciiUpper(c));
        sum += static_cast<std::uint32_t>(code * code);
    }
    const std::int32_t value = static_cast<std::int32_t>(sum);
    return value < 0 ? 0u - sum : sum;
}

std::size_t NameSet::FoldedHash::operator()(std::string_view name) const {
    return static_cast<std::size_t>(foldedHash(name));
}

std::size_t NameSet::max_bucket_size() const {
    std::size_t most = 0;
    for (std::size_t b = 0; b < members_.bucket_count(); ++b)
        most = std::max(most, members_.bucket_size(b));
    return most;
}

namespace {
// Adds to `out` the names of `from` that `other` holds (keep true) or
// does not hold (keep false), names compared exactly.
void select(NameSet &out, const NameSet &from, const NameSet &other, bool keep) {
    std::unordered_set<std::string_view> exact;
    exact.reserve(static_cast<std::size_t>(other.count()));
    for (const String &name : other)
        exact.insert(name);
    for (const String &name : from)
        if ((exact.count(name) != 0) == keep)
            out.add(name);
}
}  // namespace

void add_set(NameSet &out, const NameSet &previous, const NameSet &current) {
    select(out, current, previous, false);
}

void del_set(NameSet &out, const NameSet &previous, const NameSet &current) {
    select(out, previous, current, false);
}

void union_set(NameSet &out, const NameSet &first, const NameSet &second) {
    select(out, first, second, true);
}

int PathSet::del(const String &path) {
    if (!members_.erase(path))
        return 0;
    for (auto at = order_.begin(); at != order_.end(); ++at)
        if (*at == path) {
            order_.erase(at);
            break;
        }
    return 1;
}
