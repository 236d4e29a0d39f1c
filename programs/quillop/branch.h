// One transition of a state machine: a cube giving every bit of the machine a
// current and a next value, with the states it leaves and enters.
#ifndef QUILLOP_BRANCH_H
#define QUILLOP_BRANCH_H

#include <string>
#include <vector>

#include "cube.h"
#include "ir/sllist.h"

class Basic;
class processNode;
class stateNode;

class branchNode {
public:
    // Every current value "-", every next value "?", no states, no reset mark;
    // as wide as the machine's bit vector is now. Made through
    // processNode::make_branch, which owns it.
    explicit branchNode(processNode *table);
    branchNode(const branchNode &) = delete;
    branchNode &operator=(const branchNode &) = delete;

    // Out-of-range positions are reported; a get then answers "?", a set does nothing.
    vbit get_ovalue(int p) const;
    vbit get_nvalue(int p) const;
    void set_ovalue(int p, vbit v);
    void set_nvalue(int p, vbit v);

    stateNode *get_cstate() const { return cstate_; }
    void set_cstate(stateNode *s) { cstate_ = s; }
    stateNode *get_nstate() const { return nstate_; }
    void set_nstate(stateNode *s) { nstate_ = s; }
    processNode *get_table() const { return table_; }
    int get_reset() const { return reset_; }
    void set_reset(int r) { reset_ = r; }
    int get_width() const { return width_; }

    // 1 when this branch can be followed by b: on every state bit where b's
    // current value is not "-" and this next value is not "?", they agree.
    int transit(const branchNode *b) const;
    // Selected by flags: 1 inputs and clocks, 8 outputs, 2 or 4 the state bits;
    // current values compared with 1 or 2, next values with 4 or 8.
    int conflict(const branchNode *b, unsigned flags) const;
    int cover(const branchNode *b, unsigned flags) const;
    // One branch per fixed current value of a non-output bit, inverted.
    SLList<branchNode *> complement() const;
    // Same values, no states, no reset mark.
    branchNode *duplicate() const;
    branchNode *reduce(const branchNode *b);
    branchNode *propagate(const branchNode *b, unsigned mask);
    // Free current values of the selected signals take b's determined next values.
    branchNode *update(const branchNode *b, unsigned mask);

    // Writes the bits of `value` (least significant on the right-most element)
    // into the bits of the named signal, element or slice: current values with
    // flags 1 or 2, next values with 4 or 8 (extract_cubes.cpp).
    void set_value(Basic *name, long long value, unsigned flags);

    // The transition line of the writers (generate.cpp).
    std::string generate() const;

private:
    bool outof(int p) const;

    std::vector<unsigned char> values_;  // 2p current, 2p+1 next value
    int width_;
    stateNode *cstate_ = nullptr;
    stateNode *nstate_ = nullptr;
    processNode *table_;
    int reset_ = 0;
};

#endif
