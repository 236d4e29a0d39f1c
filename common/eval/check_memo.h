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

#include <unordered_map>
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
// holds at most the nodes one unit's check asks about.
template <class T>
class Kept {
public:
    Kept() {
        CheckMemo::onClose([](void *self) { static_cast<Kept *>(self)->found.clear(); }, this);
    }
    // The answer kept for the node, null when none is.
    const T *find(const Basic *node) const {
        if (!CheckMemo::isOpen())
            return nullptr;
        auto it = found.find(node);
        return it == found.end() ? nullptr : &it->second;
    }
    // Keeps the answer when a memo is alive and the search since `mark`
    // made no report (`count` is errCtl.count after it) and no guard cut it.
    void keep(const Basic *node, const T &answer, const KeepMark &mark, int count) {
        if (CheckMemo::isOpen() && mark.reports == count && mark.cuts == CheckMemo::cuts())
            found.insert_or_assign(node, answer);
    }

private:
    std::unordered_map<const Basic *, T> found;
};

#endif
