// The machine's model: signals registered by name at the end of the bit
// vector, states with their branch lists kept consistent with the branches'
// state links, and the pools that own branches and states.
#include "table.h"

#include <algorithm>
#include <deque>

#include "ir/globals.h"

// Shared by every machine of the run, so a processNode built later starts with every signal
// entered so far, in entry order.
LinearMap<Basic *, signalNode *> processNode::sigtbl;

namespace {
// Signals live until the process ends.
std::deque<std::unique_ptr<signalNode>> &signalPool() {
    // Each signal is allocated on its own, so the pointers handed out stay valid as the pool
    // grows, until the process ends.
    static std::deque<std::unique_ptr<signalNode>> pool;
    return pool;
}

SLList<branchNode *> toList(const std::vector<branchNode *> &v) {
    SLList<branchNode *> l;
    for (branchNode *b : v)
        l.append(b);
    return l;
}
}  // namespace

// A fresh copy of the list; appending to or removing from it leaves the state's own list
// unchanged.
SLList<branchNode *> stateNode::gen_incomes() const { return toList(incomes_); }
SLList<branchNode *> stateNode::gen_outgoes() const { return toList(outgoes_); }

void stateNode::add_incomes(branchNode *b) {
    if (b->get_nstate())
        errCtl.error(st_error, "stateNode::add_incomes()", "Already assigned branch.");
    b->set_nstate(this);
    incomes_.push_back(b);
}

void stateNode::add_outgoes(branchNode *b) {
    if (b->get_cstate())
        errCtl.error(st_error, "stateNode::add_outgoes()", "Already assigned branch.");
    b->set_cstate(this);
    outgoes_.push_back(b);
}

// std::remove moves the kept entries forward and returns the new end, so [b1, b, b2, b] becomes
// [b1, b2] and the link is cleared once; when b is absent, its next state is left as it was.
void stateNode::sub_incomes(branchNode *b) {
    const auto end = std::remove(incomes_.begin(), incomes_.end(), b);
    if (end == incomes_.end())
        return;
    incomes_.erase(end, incomes_.end());
    b->set_nstate(nullptr);
}

void stateNode::sub_outgoes(branchNode *b) {
    const auto end = std::remove(outgoes_.begin(), outgoes_.end(), b);
    if (end == outgoes_.end())
        return;
    outgoes_.erase(end, outgoes_.end());
    b->set_cstate(nullptr);
}

// Adding each stored signal widens scount_ by that signal's width, which reproduces the bit
// numbers the signals were given when entered.
processNode::processNode() {
    for (int i = 0; i < sigtbl.count(); ++i)
        add_snodes(sigtbl.data(i));
}

processNode::~processNode() = default;

int processNode::regist(const char *name, skind kind, int lbound, int rbound) {
    enter(nullptr, name, kind, lbound, rbound);
    return 1;
}

void processNode::enter(Basic *key, const char *name, skind kind, int lbound, int rbound) {
    // The signal's number is scount_ before add_snodes widens it: widths 3 then 2 give numbers 0
    // and 3 and a count of 5.
    signalPool().push_back(std::make_unique<signalNode>(name, kind, lbound, rbound, scount_));
    signalNode *s = signalPool().back().get();
    sigtbl.append(key, s);
    add_snodes(s);
}

void processNode::add_snodes(signalNode *s) {
    scount_ += s->get_width();
    snodes_.push_back(s);
    // Any new signal can add state bits, so the cached positions are rebuilt on the next request.
    positionsValid_ = false;
}

void processNode::add_states(stateNode *s) {
    s->set_number(static_cast<int>(states_.size()));
    states_.push_back(s);
}

SLList<signalNode *> processNode::gen_snodes() const {
    SLList<signalNode *> l;
    for (signalNode *s : snodes_)
        l.append(s);
    return l;
}

SLList<stateNode *> processNode::gen_states() const {
    SLList<stateNode *> l;
    for (stateNode *s : states_)
        l.append(s);
    return l;
}

std::vector<int> processNode::positionsOf(int kinds) const {
    std::vector<int> positions;
    for (const signalNode *s : snodes_)
        if (s->get_skind() & kinds)
            for (int k = 0; k < s->get_width(); ++k)
                positions.push_back(s->get_number() + k);
    return positions;
}

// The returned reference is to the cached member, so a holder sees the new contents after a signal
// is added and this is called again.
const std::vector<int> &processNode::statePositions() const {
    if (!positionsValid_) {
        statePositions_ = positionsOf(kStateKinds);
        positionsValid_ = true;
    }
    return statePositions_;
}

branchNode *processNode::make_branch() {
    // Each branch is owned through its own unique_ptr, so the returned pointer survives the pool
    // vector's growth.
    branchPool_.push_back(std::make_unique<branchNode>(this));
    return branchPool_.back().get();
}

stateNode *processNode::make_state() {
    statePool_.push_back(std::make_unique<stateNode>());
    return statePool_.back().get();
}
