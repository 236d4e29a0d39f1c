// Settling of extracted branches before the state table is built. The state
// bits of every branch are packed into bit planes, so that whether one branch
// can follow another is a few word operations; the removal of unreachable
// branches counts predecessors instead of searching for them again per pass.
// The state the machine starts in (every state bit 0) precedes every branch
// that may leave it.
#include "ir/sllist_iterator.h"
#include "shrink.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "branch.h"
#include "quillop.h"
#include "table.h"

namespace {
using Word = std::uint64_t;

// Current and next values of the state bits of each branch: a value is its
// two low bits spread over two planes, with a mask of the positions whose
// current value is not "-" and of those whose next value is not "?".
class StatePlanes {
public:
    explicit StatePlanes(const std::vector<int> &positions)
        : positions_(positions), words_((positions.size() + 63) / 64) {}

    int add(branchNode *b) {
        const int id = static_cast<int>(branches_.size());
        branches_.push_back(b);
        bits_.resize(bits_.size() + kPlanes * words_, 0);
        for (std::size_t k = 0; k < positions_.size(); ++k) {
            store(id, k, b->get_ovalue(positions_[k]), false);
            store(id, k, b->get_nvalue(positions_[k]), true);
        }
        return id;
    }

    branchNode *branch(int id) const { return branches_[id]; }

    // Sets the current and next value of the k-th state bit in both forms.
    void set(int id, std::size_t k, vbit value) {
        branches_[id]->set_ovalue(positions_[k], value);
        branches_[id]->set_nvalue(positions_[k], value);
        store(id, k, value, false);
        store(id, k, value, true);
    }

    // Branch a can be followed by branch b.
    bool transit(int a, int b) const {
        const Word *x = row(a), *y = row(b);
        for (std::size_t w = 0; w < words_; ++w) {
            const Word mask = y[w * kPlanes + kCurFixed] & x[w * kPlanes + kNextFixed];
            const Word diff = (x[w * kPlanes + kNextLo] ^ y[w * kPlanes + kCurLo]) |
                              (x[w * kPlanes + kNextHi] ^ y[w * kPlanes + kCurHi]);
            if (diff & mask)
                return false;
        }
        return true;
    }

    // Every current state bit that a fixes has the same value in b.
    bool covers(int a, int b) const {
        const Word *x = row(a), *y = row(b);
        for (std::size_t w = 0; w < words_; ++w) {
            const Word diff = (x[w * kPlanes + kCurLo] ^ y[w * kPlanes + kCurLo]) |
                              (x[w * kPlanes + kCurHi] ^ y[w * kPlanes + kCurHi]);
            if (diff & x[w * kPlanes + kCurFixed])
                return false;
        }
        return true;
    }

    vbit next(int id, std::size_t k) const { return branches_[id]->get_nvalue(positions_[k]); }

    // Every current state bit is 0 or "-": the branch may leave the state
    // the machine starts in, where every signal and variable holds its
    // leftmost value.
    bool initial(int id) const {
        const Word *x = row(id);
        for (std::size_t w = 0; w < words_; ++w)
            if (x[w * kPlanes + kCurFixed] & (x[w * kPlanes + kCurLo] | x[w * kPlanes + kCurHi]))
                return false;
        return true;
    }

private:
    enum Plane { kCurFixed, kCurLo, kCurHi, kNextFixed, kNextLo, kNextHi, kPlanes };

    // A machine without state bits has empty rows.
    const Word *row(int id) const {
        return bits_.data() + static_cast<std::size_t>(id) * kPlanes * words_;
    }

    void store(int id, std::size_t k, vbit value, bool next) {
        Word *r = &bits_[static_cast<std::size_t>(id) * kPlanes * words_ + (k / 64) * kPlanes];
        const Word bit = Word{1} << (k % 64);
        const bool fixed = next ? value != v_undef : value != v_dc;
        auto put = [bit](Word &w, bool on) { w = on ? (w | bit) : (w & ~bit); };
        put(r[next ? kNextFixed : kCurFixed], fixed);
        put(r[next ? kNextLo : kCurLo], value & 1);
        put(r[next ? kNextHi : kCurHi], value & 2);
    }

    const std::vector<int> &positions_;
    std::size_t words_;
    std::vector<branchNode *> branches_;
    std::vector<Word> bits_;
};

// Every current state bit is 0 or "-".
bool mayStart(const branchNode *b, const std::vector<int> &positions) {
    for (int p : positions) {
        const vbit v = b->get_ovalue(p);
        if (v != v_zero && v != v_dc)
            return false;
    }
    return true;
}

std::vector<branchNode *> toVector(const SLList<branchNode *> &list) {
    return std::vector<branchNode *>(list.begin(), list.end());
}

SLList<branchNode *> toList(const std::vector<branchNode *> &v) {
    SLList<branchNode *> list;
    for (branchNode *b : v)
        list.append(b);
    return list;
}

// Keeps the branches that some other kept branch can precede, or that may
// leave the initial state: sources are removed until none is left, which is
// the set the repeated passes keep.
std::vector<int> reachable(const StatePlanes &planes, int count) {
    std::vector<int> preds(count, 0);
    for (int b = 0; b < count; ++b)
        preds[b] = planes.initial(b) ? 1 : 0;
    for (int b = 0; b < count; ++b)
        for (int a = 0; a < count; ++a)
            if (a != b && planes.transit(a, b))
                ++preds[b];
    std::vector<bool> gone(count, false);
    std::vector<int> sources;
    for (int b = 0; b < count; ++b)
        if (preds[b] == 0)
            sources.push_back(b);
    while (!sources.empty()) {
        const int a = sources.back();
        sources.pop_back();
        gone[a] = true;
        for (int b = 0; b < count; ++b)
            if (b != a && !gone[b] && planes.transit(a, b) && --preds[b] == 0)
                sources.push_back(b);
    }
    std::vector<int> kept;
    for (int b = 0; b < count; ++b)
        if (!gone[b])
            kept.push_back(b);
    return kept;
}
}  // namespace

int processNode::shrink(SLList<branchNode *> &branches) {
    for (branchNode *b : branches)
        b->propagate(b, kStateKinds);
    if (verboseFlag) {
        std::fprintf(stderr, "\nBranch Tables...\n");
        for (const branchNode *b : branches)
            std::fprintf(stderr, "%s\n", b->generate().c_str());
    }
    if (optLevel == 3)
        stNextFlatten(branches, this);
    else
        stValueTrace(branches, this);
    // The state the machine starts in is kept by mealy even when no other
    // state enters it.
    for (branchNode *b : branches)
        b->set_reset(mayStart(b, statePositions()) ? 1 : 0);
    return 1;
}

int stNextFlatten(SLList<branchNode *> &branches, processNode *machine) {
    std::vector<branchNode *> list = toVector(branches);
    const std::vector<int> &positions = machine->statePositions();
    for (int j : positions) {
        std::vector<branchNode *> open;
        bool zero = false, one = false;
        for (branchNode *b : list) {
            const vbit v = b->get_nvalue(j);
            zero |= v == v_zero;
            one |= v == v_one;
            if (v == v_undef)
                open.push_back(b);
        }
        for (branchNode *u : open) {
            // A branch that may leave the starting state may also hold a 0.
            const bool uzero = zero || mayStart(u, positions);
            if (!uzero && !one)
                continue;
            if (uzero && one) {
                branchNode *copy = u->duplicate();
                copy->set_ovalue(j, v_one);
                copy->set_nvalue(j, v_one);
                list.push_back(copy);
            }
            const vbit v = uzero ? v_zero : v_one;
            u->set_ovalue(j, v);
            u->set_nvalue(j, v);
        }
    }
    branches = toList(list);
    return 1;
}

int stValueTrace(SLList<branchNode *> &branches, processNode *machine) {
    const std::vector<int> &positions = machine->statePositions();
    StatePlanes planes(positions);
    std::vector<int> list;
    for (branchNode *b : branches)
        list.push_back(planes.add(b));
    {
        std::vector<int> kept;
        for (int k : reachable(planes, static_cast<int>(list.size())))
            kept.push_back(list[k]);
        list = std::move(kept);
    }

    std::fprintf(stderr, "\nBegin resolving of branches ...\n");
    std::string dots;
    std::size_t next = 0;
    while (next < positions.size()) {
        const std::size_t k = next;
        int resolved = 0;
        // Every branch of the list, those looked at and those waiting, is a
        // possible predecessor; copies made on the way join the looked-at part.
        std::vector<int> done;
        done.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int b = list[i];
            done.push_back(b);
            if (planes.next(b, k) != v_undef)
                continue;
            bool any = false, one = false, zero = false, open = false;
            auto look = [&](int a) {
                if (!planes.transit(a, b))
                    return;
                any = true;
                switch (planes.next(a, k)) {
                case v_one: one = true; break;
                case v_zero: zero = true; break;
                case v_undef: open |= !planes.covers(b, a); break;
                default: break;
                }
            };
            for (int a : done)
                look(a);
            for (std::size_t w = i + 1; w < list.size(); ++w)
                look(list[w]);
            // Starting up is a predecessor too: every state bit is 0 then.
            if (planes.initial(b))
                any = zero = true;
            if (!any)
                continue;
            dots += '.';
            if (open)
                continue;
            ++resolved;
            if (one && zero) {
                const int copy = planes.add(planes.branch(b)->duplicate());
                planes.set(copy, k, v_one);
                done.push_back(copy);
                planes.set(b, k, v_zero);
            } else {
                planes.set(b, k, one ? v_one : v_zero);
            }
        }
        list = std::move(done);
        if (!resolved)
            ++next;
    }
    std::fputs(dots.c_str(), stderr);

    SLList<branchNode *> result;
    for (int b : list)
        result.append(planes.branch(b));
    branches = std::move(result);
    return 1;
}
