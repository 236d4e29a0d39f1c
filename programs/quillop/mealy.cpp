// From a flat list of branches to a Mealy state table, and from there output
// by output towards a Moore machine: states are split by partitioning their
// branch lists, branches find the state they enter through a code trie, and
// split-off states are told apart by clone numbers.
#include "mealy.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "quillop.h"
#include "table.h"

// Parses whitespace-separated decimal integers, each a bit position from 0 to scount-1. Duplicates
// are kept, and empty text succeeds with an empty list.
bool parsePositions(const char *text, int scount, std::vector<int> &positions,
                    std::string &error) {
    positions.clear();
    const char *p = text;
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
            ++p;
        if (!*p)
            return true;
        const char *start = p;
        while (*p && !(*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' ||
                       *p == '\v'))
            ++p;
        const std::string word(start, p);
        errno = 0;
        char *end = nullptr;
        const long v = std::strtol(word.c_str(), &end, 10);
        // No character may follow the number, so "3x" fails here. Worked range: with scount 4, "3"
        // passes while "4" and "-1" fail.
        if (end == word.c_str() || *end || errno == ERANGE) {
            error = "Error: `" + word + "' in the position list is not a decimal integer.";
            return false;
        }
        if (v < 0 || v >= scount) {
            error = "Error: position " + word + " is outside the bit vector (0 to " +
                    std::to_string(scount - 1) + ").";
            return false;
        }
        positions.push_back(static_cast<int>(v));
    }
}

// ---- State table ----

SLList<stateNode *> stateNode::outSplit(int position) {
    bool zero = false, one = false, free = false;
    for (const branchNode *b : outgoes_) {
        const vbit v = b->get_ovalue(position);
        zero |= v == v_zero;
        one |= v == v_one;
        free |= v == v_dc;
    }
    SLList<stateNode *> parts;
    parts.append(this);
    // A "-" branch goes to both halves: a copy with 1 to the new state, the
    // branch itself with 0 here. Alone it keeps the state whole.
    if (!((zero && one) || (free && (zero || one))))
        return parts;

    // Worked: with branches holding 0, 1 and "-", this state keeps the 0 branch and the "-" branch
    // now set to 0. The new state gets the 1 branch and a copy of the "-" branch set to 1. A flag
    // was set, so the front branch exists.
    stateNode *split = outgoes_.front()->get_table()->make_state();
    // Sharing the number makes groupClones treat both as clones of one state.
    split->set_number(number_);
    std::vector<branchNode *> kept;
    for (branchNode *b : outgoes_) {
        const vbit v = b->get_ovalue(position);
        if (v == v_one) {
            b->set_cstate(split);
            split->outgoes_.push_back(b);
        } else if (v == v_dc) {
            branchNode *copy = b->duplicate();
            copy->set_ovalue(position, v_one);
            split->add_outgoes(copy);
            b->set_ovalue(position, v_zero);
            kept.push_back(b);
        } else {
            kept.push_back(b);
        }
    }
    outgoes_ = std::move(kept);
    parts.append(split);
    return parts;
}

namespace {
// States indexed by the current state code of their first branch. A query
// with a next code visits the children a branch with those next values may
// transit to: its own value and "-", or every child for "?".
class CodeTrie {
public:
    // Each level is one position of the list; a node's four children are indexed by bit value.
    explicit CodeTrie(const std::vector<int> &positions) : positions_(positions), nodes_(1) {}

    void insert(const branchNode *first, int state) {
        int node = 0;
        for (int p : positions_) {
            const int v = first->get_ovalue(p);
            if (nodes_[node].child[v] < 0) {
                nodes_[node].child[v] = static_cast<int>(nodes_.size());
                nodes_.emplace_back();
            }
            node = nodes_[node].child[v];
        }
        nodes_[node].states.push_back(state);
    }

    // Number of states the branch transits to, counted up to `limit`; the
    // last one found in `found`.
    int match(const branchNode *b, int limit, int &found) const {
        int count = 0;
        walk(0, 0, b, limit, count, found);
        return count;
    }

private:
    struct Node {
        std::array<int, 4> child{{-1, -1, -1, -1}};
        std::vector<int> states;
    };

    void walk(int node, std::size_t depth, const branchNode *b, int limit, int &count,
              int &found) const {
        if (count >= limit || node < 0)
            return;
        if (depth == positions_.size()) {
            for (int s : nodes_[node].states) {
                if (count >= limit)
                    return;
                ++count;
                found = s;
            }
            return;
        }
        const int next = b->get_nvalue(positions_[depth]);
        const std::array<int, 4> &child = nodes_[node].child;
        if (next == v_undef) {
            for (int c : child)
                walk(c, depth + 1, b, limit, count, found);
            return;
        }
        // Worked at one level: next value 1 visits children 1 and "-", so states coded 1 or "-"
        // there both match. Next value "-" visits only the "-" child.
        walk(child[next], depth + 1, b, limit, count, found);
        if (next != v_dc)
            walk(child[v_dc], depth + 1, b, limit, count, found);
    }

    const std::vector<int> &positions_;
    std::vector<Node> nodes_;
};
}  // namespace

int processNode::mealy(SLList<branchNode *> &branches) {
    // All branches start in one state, and each state position in turn splits every state, so k
    // positions give at most 2^k states.
    stateNode *initial = make_state();
    for (branchNode *b : branches)
        initial->add_outgoes(b);

    std::vector<stateNode *> split{initial};
    for (int p : statePositions()) {
        std::vector<stateNode *> next;
        next.reserve(split.size() * 2);
        for (stateNode *st : split)
            for (stateNode *part : st->outSplit(p))
                next.push_back(part);
        split = std::move(next);
    }

    CodeTrie trie(statePositions());
    for (std::size_t i = 0; i < split.size(); ++i)
        if (!split[i]->outgoes().empty())
            trie.insert(split[i]->outgoes().front(), static_cast<int>(i));
    // A branch's next state is the one state whose current code its next code matches. With none
    // or several matches it is reported and added to no state's entries.
    for (stateNode *st : split)
        for (branchNode *br : st->outgoes()) {
            int found = -1;
            if (trie.match(br, 2, found) == 1)
                split[found]->add_incomes(br);
            else
                std::fprintf(stderr, "Error (not unique transition): %s\n", br->generate().c_str());
        }

    // One pass in state order: a state that nothing else enters and that does
    // not hold the reset mark goes, with its branches.
    std::unordered_set<const branchNode *> dropped;
    // Worked: in order A then B, if only B enters A and nothing enters B, A stays because B is not
    // yet dropped; then B goes and A is left with no entries. Self-loops are not entries.
    for (stateNode *st : split) {
        bool entered = false;
        for (const branchNode *b : st->incomes())
            if (b->get_cstate() != st && !dropped.count(b)) {
                entered = true;
                break;
            }
        // The KISS reader marks every branch leaving the reset state, so the first branch
        // suffices.
        const bool reset = !st->outgoes().empty() && st->outgoes().front()->get_reset();
        if (entered || reset) {
            add_states(st);
            continue;
        }
        // The dropped state is emptied and its branches lose both links; it never reaches states_.
        for (branchNode *b : st->outgoes()) {
            dropped.insert(b);
            b->set_cstate(nullptr);
            b->set_nstate(nullptr);
        }
        st->outgoList().clear();
        st->incomeList().clear();
    }
    // Kept states may still list branches of dropped states as entries; these are removed here.
    if (!dropped.empty())
        for (stateNode *st : states_) {
            std::vector<branchNode *> &in = st->incomeList();
            std::vector<branchNode *> live;
            live.reserve(in.size());
            for (branchNode *b : in)
                if (!dropped.count(b))
                    live.push_back(b);
            in = std::move(live);
        }

    if (verboseFlag) {
        std::fprintf(stderr, "\nMealy state table...\n");
        for (const stateNode *st : states_)
            for (const branchNode *b : st->outgoes())
                std::fprintf(stderr, "%s\n", b->generate().c_str());
    }
    return 1;
}

// ---- Moore conversion ----

SLList<stateNode *> stateNode::inSplit(int position) {
    // Splits by one output's next value on the entering branches: entries from other states with 1
    // move to a new state, and those with 0 stay. Nothing splits without both values, or when an
    // entry from another state holds "?".
    SLList<stateNode *> parts;
    parts.append(this);
    bool zero = false, one = false;
    for (const branchNode *b : incomes_) {
        const vbit v = b->get_nvalue(position);
        if (v == v_undef && b->get_cstate() != this)
            return parts;
        zero |= v == v_zero;
        one |= v == v_one;
    }
    if (!zero || !one)
        return parts;

    processNode *machine = outgoes_.empty() ? incomes_.front()->get_table()
                                            : outgoes_.front()->get_table();
    stateNode *split = machine->make_state();
    split->set_number(number_);
    std::vector<branchNode *> kept;
    for (branchNode *b : incomes_) {
        // Self-loops stay in incomes_ here and are sorted with the outgoing branches below.
        if (b->get_nvalue(position) == v_one && b->get_cstate() != this) {
            b->set_nstate(split);
            split->incomes_.push_back(b);
        } else {
            kept.push_back(b);
        }
    }
    incomes_ = std::move(kept);

    std::unordered_set<const branchNode *> movedLoops;
    const std::vector<branchNode *> outs = outgoes_;
    // The new state gets a copy of every outgoing branch. A copy bound elsewhere enters that state
    // too, and one with no next state enters nothing.
    for (branchNode *b : outs) {
        stateNode *target = b->get_nstate();
        branchNode *copy = b->duplicate();
        split->add_outgoes(copy);
        if (target != this) {
            if (target)
                target->add_incomes(copy);
            continue;
        }
        // Self-loops follow their value. With 0 the copy returns here; with 1 the original moves
        // to enter the new state and the copy loops there; otherwise the copy loops on the new
        // state and the original stays.
        switch (b->get_nvalue(position)) {
        case v_zero:
            add_incomes(copy);
            break;
        case v_one:
            movedLoops.insert(b);
            b->set_nstate(split);
            split->incomes_.push_back(b);
            split->add_incomes(copy);
            break;
        default:
            split->add_incomes(copy);
            break;
        }
    }
    if (!movedLoops.empty()) {
        std::vector<branchNode *> rest;
        for (branchNode *b : incomes_)
            if (!movedLoops.count(b))
                rest.push_back(b);
        incomes_ = std::move(rest);
    }
    parts.append(split);
    return parts;
}

// One round for one output position. states_ is rebuilt from old, so parts made by inSplit are
// examined only in the next round; the caller repeats until a round answers 0.
int processNode::mealy2moore(int position) {
    std::vector<stateNode *> old;
    old.swap(states_);
    std::fprintf(stderr, "\nOutput(%d): States(%d): ", position, static_cast<int>(old.size()));
    int changes = 0;
    for (stateNode *st : old) {
        bool zero = false, one = false, open = false;
        for (const branchNode *b : st->incomes()) {
            const vbit v = b->get_nvalue(position);
            zero |= v == v_zero;
            one |= v == v_one;
            open |= v == v_undef && b->get_cstate() != st;
        }
        // An undefined entry from another state leaves the state untouched this round.
        if (open) {
            states_.push_back(st);
        } else if (zero && one) {
            // Mixed entries split only from level 2 up; below that they add nothing to the count.
            if (optLevel <= 1) {
                states_.push_back(st);
                continue;
            }
            for (stateNode *part : st->inSplit(position))
                states_.push_back(part);
            std::fprintf(stderr, " S%d", changes++);
        } else {
            states_.push_back(st);
            std::vector<branchNode *> held;
            for (branchNode *b : st->outgoes())
                if (b->get_nvalue(position) == v_undef)
                    held.push_back(b);
            // Worked: entries all 1 and two leaving branches with "?" make both 1 and print " H";
            // entries all 0 give 0 and " L". Without a defined entry value nothing changes.
            if (held.empty() || !(zero || one))
                continue;
            for (branchNode *b : held)
                b->set_nvalue(position, one ? v_one : v_zero);
            std::fprintf(stderr, one ? " H%d" : " L%d", changes++);
        }
    }
    return changes;
}

// Makes the position a function of the state, so all entries of each state must agree. Answers 0
// at the first state whose entries hold "?" or both 0 and 1.
int processNode::delay(int position) {
    const std::vector<stateNode *> states = states_;
    for (stateNode *st : states) {
        bool zero = false, one = false, open = false;
        for (const branchNode *b : st->incomes()) {
            const vbit v = b->get_nvalue(position);
            zero |= v == v_zero;
            one |= v == v_one;
            open |= v == v_undef;
        }
        if (open || (zero && one))
            return 0;
        // Entries with only "-" give "-". The agreed value is parked in the current value at the
        // position, where the second loop reads it from the first entry.
        const vbit v = one ? v_one : zero ? v_zero : v_dc;
        for (branchNode *b : st->incomes())
            b->set_ovalue(position, v);
    }
    std::fprintf(stderr, "Delay output(%d) ...\n", position);
    // The output taken on a transition becomes the value its state was entered with.
    for (stateNode *st : states) {
        if (st->incomes().empty())
            continue;
        const vbit v = st->incomes().front()->get_ovalue(position);
        for (branchNode *b : st->outgoes())
            b->set_nvalue(position, v);
    }
    return 1;
}

namespace {
// Counts active positions; positions are deactivated as their group is done.
class Fenwick {
public:
    // Builds the all-ones tree in linear time by adding each node's sum to its parent. For n = 4,
    // tree_[1..4] becomes 1, 2, 1, 4.
    explicit Fenwick(int n) : tree_(n + 1, 0) {
        for (int i = 1; i <= n; ++i) {
            tree_[i] += 1;
            const int up = i + (i & -i);
            if (up <= n)
                tree_[up] += tree_[i];
        }
    }
    void remove(int i) {
        for (++i; i < static_cast<int>(tree_.size()); i += i & -i)
            --tree_[i];
    }
    int prefix(int i) const {  // active positions 0..i
        int sum = 0;
        for (++i; i > 0; i -= i & -i)
            sum += tree_[i];
        return sum;
    }

private:
    std::vector<int> tree_;
};
}  // namespace

// States of one number stand together, in order of their numbers' first
// appearance. A member's clone number is the count of states still ungrouped
// from just after the group's first state up to it.
void processNode::groupClones() {
    const int n = static_cast<int>(states_.size());
    std::unordered_map<int, int> groupOf;
    std::vector<std::vector<int>> groups;
    for (int i = 0; i < n; ++i) {
        // The key is the state number, which split-off states share with the state they came from.
        auto [it, fresh] = groupOf.emplace(states_[i]->get_number(), static_cast<int>(groups.size()));
        if (fresh)
            groups.emplace_back();
        groups[it->second].push_back(i);
    }
    Fenwick active(n);
    std::vector<stateNode *> ordered;
    ordered.reserve(n);
    for (const std::vector<int> &group : groups) {
        const int first = group.front();
        ordered.push_back(states_[first]);
        for (std::size_t k = 1; k < group.size(); ++k) {
            const int i = group[k];
            // Worked: numbers 0, 1, 0, 0 form groups {0, 2, 3} and {1}. States 2 and 3 get clones
            // 3 - 1 = 2 and 4 - 1 = 3, counting the ungrouped state 1 between, and the order
            // becomes 0, 2, 3, 1. A group's first state keeps its clone.
            states_[i]->set_clone(active.prefix(i) - active.prefix(first));
            ordered.push_back(states_[i]);
        }
        for (int i : group)
            active.remove(i);
    }
    states_ = std::move(ordered);
}

int processNode::mealy2moore() {
    if (verboseFlag) {
        std::fprintf(stderr, "\nMoore state table...\n");
        for (const stateNode *st : states_)
            for (const branchNode *b : st->incomes())
                std::fprintf(stderr, "%s\n", b->generate().c_str());
    }
    // Positions come from -s when given, else all output positions. Each runs to a fixed point and
    // is then delayed from level 1 up, except at level 5, before the states are regrouped.
    std::vector<int> positions;
    std::string error;
    if (!seqList)
        positions = positionsOf(sk_output);
    else if (!parsePositions(seqList, scount_, positions, error))
        std::fprintf(stderr, "%s\n", error.c_str());  // the driver checks the list first
    for (int j : positions) {
        while (mealy2moore(j))
            ;
        if (optLevel > 0 && optLevel != 5)
            delay(j);
    }
    groupClones();
    return 1;
}
