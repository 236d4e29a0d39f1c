// The state machine: its signals laid end to end into one bit vector, its
// states with their incoming and outgoing branches, and the phases that
// build, convert and write its state table.
#ifndef QUILLOP_TABLE_H
#define QUILLOP_TABLE_H

#include <memory>
#include <string>
#include <vector>

#include "branch.h"
#include "cube.h"
#include "ir/maps.h"
#include "ir/sllist.h"

class Basic;

class stateNode {
public:
    stateNode() = default;
    stateNode(const stateNode &) = delete;
    stateNode &operator=(const stateNode &) = delete;

    int get_number() const { return number_; }
    void set_number(int n) { number_ = n; }
    int get_clone() const { return clone_; }
    void set_clone(int c) { clone_ = c; }
    SLList<branchNode *> gen_incomes() const;
    SLList<branchNode *> gen_outgoes() const;
    const std::vector<branchNode *> &incomes() const { return incomes_; }
    const std::vector<branchNode *> &outgoes() const { return outgoes_; }

    // Set the branch's next (current) state to this state and append it;
    // a branch that already had one is reported and re-assigned all the same.
    void add_incomes(branchNode *b);
    void add_outgoes(branchNode *b);
    // Remove every occurrence; the branch loses its state when it was found.
    void sub_incomes(branchNode *b);
    void sub_outgoes(branchNode *b);

    // Split on the current value of a state bit (mealy.cpp).
    SLList<stateNode *> outSplit(int position);
    // Split on the output value the state is entered with (mealy.cpp).
    SLList<stateNode *> inSplit(int position);

    // Bulk forms used by the phases: replace a whole list at once, the
    // branches' state links being kept right by the caller.
    std::vector<branchNode *> &incomeList() { return incomes_; }
    std::vector<branchNode *> &outgoList() { return outgoes_; }

private:
    int number_ = 0;
    int clone_ = 0;
    std::vector<branchNode *> incomes_;
    std::vector<branchNode *> outgoes_;
};

class processNode {
public:
    // Knows every signal registered so far, in registration order.
    processNode();
    processNode(const processNode &) = delete;
    processNode &operator=(const processNode &) = delete;
    ~processNode();

    // One table for the run from intermediate-form objects to their signals;
    // signals registered by name have a null key.
    static LinearMap<Basic *, signalNode *> sigtbl;

    // Makes a signal at the end of the bit vector and adds it to this machine.
    int regist(const char *name, skind kind, int lbound, int rbound);
    // Registers a signal or variable of the intermediate form (register.cpp);
    // a refused object is a fatal report.
    int regist(Basic *node);
    void add_snodes(signalNode *s);
    signalNode *lookup(Basic *node) const { return node ? sigtbl.lookup(node) : nullptr; }
    void add_states(stateNode *s);

    int get_scount() const { return scount_; }
    SLList<signalNode *> gen_snodes() const;
    SLList<stateNode *> gen_states() const;
    const std::vector<signalNode *> &signals() const { return snodes_; }
    const std::vector<stateNode *> &states() const { return states_; }
    // Positions of the state bits, and of the output bits, in signal order.
    const std::vector<int> &statePositions() const;
    std::vector<int> positionsOf(int kinds) const;

    // The machine owns every branch and state made for it; they are released
    // once, with the machine.
    branchNode *make_branch();
    stateNode *make_state();

    // Settles undetermined next state bits and prunes the list (shrink.cpp).
    int shrink(SLList<branchNode *> &branches);
    int mealy(SLList<branchNode *> &branches);
    int mealy2moore();
    int mealy2moore(int position);
    int delay(int position);
    void generate() const;

private:
    void groupClones();
    void enter(Basic *key, const char *name, skind kind, int lbound, int rbound);

    int scount_ = 0;
    std::vector<signalNode *> snodes_;
    std::vector<stateNode *> states_;
    mutable std::vector<int> statePositions_;
    mutable bool positionsValid_ = false;
    std::vector<std::unique_ptr<branchNode>> branchPool_;
    std::vector<std::unique_ptr<stateNode>> statePool_;
};

#endif
