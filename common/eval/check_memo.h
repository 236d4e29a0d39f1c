// What the check of one unit keeps about its nodes. While a CheckMemo is
// alive, evaluation and rules keep the answers they found in Kept tables, so
// a question asked of one node many times (the shape of a chain of operators,
// the interval of a type, the shape of an object) is searched once; every
// table is emptied when the last memo ends. The nodes must not change while
// one is alive. An answer whose search made a report is not kept, so the next
// search reports it again as before; nor is one whose search a recursion
// guard cut short, since it depends on where the question was asked.
#ifndef HOX_CHECK_MEMO_H
#define HOX_CHECK_MEMO_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class Basic;

class CheckMemo {
public:
    CheckMemo() { ++openCount(); }
    ~CheckMemo() {
        if (--openCount() == 0)
            for (auto &[forget, table] : tables())
                forget(table);
    }
    CheckMemo(const CheckMemo &) = delete;
    CheckMemo &operator=(const CheckMemo &) = delete;

    static bool isOpen() { return openCount() > 0; }
    // Each refusal of a guard against link cycles or deep recursion is
    // counted, so that a search can tell whether one cut it short.
    static void noteCut() { ++cutCount(); }
    static unsigned long cuts() { return cutCount(); }
    // Registers the emptying of one table (done once, by the table).
    static void onClose(void (*forget)(void *), void *table) { tables().emplace_back(forget, table); }

private:
    static int &openCount() {
        static int open = 0;
        return open;
    }
    static unsigned long &cutCount() {
        static unsigned long cut = 0;
        return cut;
    }
    static std::vector<std::pair<void (*)(void *), void *>> &tables() {
        static std::vector<std::pair<void (*)(void *), void *>> registered;
        return registered;
    }
};

// Taken before a search: what the search must leave unchanged for its answer
// to be kept (the count of reports and of guard refusals).
struct KeepMark {
    int reports;
    unsigned long cuts;
};

inline KeepMark keepMark(int reports) { return KeepMark{reports, CheckMemo::cuts()}; }

// One table of answers about nodes, kept while a CheckMemo is alive; it
// holds at most the nodes one unit's check asks about. The nodes sit in an
// open-addressed table of slots and the answers in a deque, so that a kept
// answer stays where it is while others are added, and emptying the table
// touches only the slots that were used.
template <class T>
class Kept {
public:
    Kept() {
        CheckMemo::onClose([](void *self) { static_cast<Kept *>(self)->forget(); }, this);
    }
    Kept(const Kept &) = delete;
    Kept &operator=(const Kept &) = delete;

    // The answer kept for the node, null when none is. A table holds
    // answers only while a memo is alive: the last memo's end empties it.
    const T *find(const Basic *node) const {
        if (answers_.empty())
            return nullptr;
        const Slot &slot = slots_[probe(node)];
        return slot.node ? &answers_[slot.answer] : nullptr;
    }
    // Keeps the answer when a memo is alive and the search since `mark`
    // made no report (`count` is errCtl.count after it) and no guard cut it.
    void keep(const Basic *node, const T &answer, const KeepMark &mark, int count) {
        if (!CheckMemo::isOpen() || mark.reports != count || mark.cuts != CheckMemo::cuts() || !node)
            return;
        if (2 * (answers_.size() + 1) > slots_.size())
            grow();
        const std::size_t at = probe(node);
        if (slots_[at].node) {
            answers_[slots_[at].answer] = answer;
            return;
        }
        slots_[at] = Slot{node, answers_.size()};
        used_.push_back(at);
        answers_.push_back(answer);
    }

private:
    struct Slot {
        const Basic *node;
        std::size_t answer;
    };

    std::size_t probe(const Basic *node) const {
        const std::size_t mask = slots_.size() - 1;
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
        std::size_t at = static_cast<std::size_t>((bits >> 3) * 0x9E3779B97F4A7C15ull >> 20) & mask;
        while (slots_[at].node && slots_[at].node != node)
            at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size(), Slot{nullptr, 0});
        old.swap(slots_);
        for (std::size_t &at : used_) {
            const Slot moved = old[at];
            at = probe(moved.node);
            slots_[at] = moved;
        }
    }
    void forget() {
        for (std::size_t at : used_)
            slots_[at] = Slot{nullptr, 0};
        used_.clear();
        answers_.clear();
    }

    std::vector<Slot> slots_;        // a power of two long, at most half full
    std::vector<std::size_t> used_;  // the slots that hold a node
    std::deque<T> answers_;
};

#endif
