// Transitions of a state machine and the comparisons the phases rest on:
// whether one branch may follow another, conflicts and covers of cubes, and
// the ways one branch takes values from another.
#include "branch.h"

#include "ir/globals.h"
#include "table.h"

// values_ holds two slots per position: the even slot is the current value and the odd slot the
// next value. Width 3 starts as dc,undef,dc,undef,dc,undef.
branchNode::branchNode(processNode *table)
    : width_(table->get_scount()), table_(table) {
    values_.resize(2 * static_cast<std::size_t>(width_));
    for (int p = 0; p < width_; ++p) {
        values_[2 * p] = v_dc;
        values_[2 * p + 1] = v_undef;
    }
}

// A branch is as wide as the machine was when it was made: later signals
// are outside it.
bool branchNode::outof(int p) const {
    // Every out-of-range access reports an error. The getters then give v_undef and the setters do
    // nothing.
    if (p >= 0 && p < width_)
        return false;
    errCtl.error(st_error, "branchNode::outof()", "out of vector range.");
    return true;
}

vbit branchNode::get_ovalue(int p) const {
    return outof(p) ? v_undef : static_cast<vbit>(values_[2 * p]);
}

vbit branchNode::get_nvalue(int p) const {
    return outof(p) ? v_undef : static_cast<vbit>(values_[2 * p + 1]);
}

void branchNode::set_ovalue(int p, vbit v) {
    if (!outof(p))
        values_[2 * p] = v;
}

void branchNode::set_nvalue(int p, vbit v) {
    if (!outof(p))
        values_[2 * p + 1] = v;
}

// Returns 0 at the first state position where b's current value is not v_dc, this branch's next
// value is not v_undef, and the two differ. For example, b current one and next zero gives 0.
int branchNode::transit(const branchNode *b) const {
    for (int p : table_->statePositions()) {
        const vbit cur = b->get_ovalue(p);
        const vbit next = get_nvalue(p);
        if (cur != v_dc && next != v_undef && next != cur)
            return 0;
    }
    return 1;
}

namespace {
// Flag 1 selects input and clock signals, flag 8 outputs, and flags 2 or 4 state kinds, tested in
// that order.
bool selected(int kind, unsigned flags) {
    if (kind & (sk_input | sk_clock))
        return flags & 1u;
    if (kind & sk_output)
        return flags & 8u;
    if (kind & kStateKinds)
        return flags & 6u;
    return false;
}

// free is v_dc for current values and v_undef for next values.
bool fixed(vbit v, vbit free) { return v != free; }
}  // namespace

// Current values are compared when flags has 1 or 2, next values when it has 4 or 8. It returns 1
// only where both values are fixed and differ: one against zero conflicts, dc against zero does
// not.
int branchNode::conflict(const branchNode *b, unsigned flags) const {
    const bool current = flags & 3u;
    const bool next = flags & 12u;
    for (const signalNode *s : table_->signals()) {
        if (!selected(s->get_skind(), flags))
            continue;
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p) {
            if (current) {
                const vbit x = get_ovalue(p), y = b->get_ovalue(p);
                if (fixed(y, v_dc) && y != x && fixed(x, v_dc))
                    return 1;
            }
            if (next) {
                const vbit x = get_nvalue(p), y = b->get_nvalue(p);
                if (fixed(y, v_undef) && y != x && fixed(x, v_undef))
                    return 1;
            }
        }
    }
    return 0;
}

// Returns 1 when every fixed value of this branch equals b's. A free value here matches anything,
// but b's dc where this branch has one gives 0.
int branchNode::cover(const branchNode *b, unsigned flags) const {
    const bool current = flags & 3u;
    const bool next = flags & 12u;
    for (const signalNode *s : table_->signals()) {
        if (!selected(s->get_skind(), flags))
            continue;
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p) {
            if (current && get_ovalue(p) != v_dc && get_ovalue(p) != b->get_ovalue(p))
                return 0;
            if (next && get_nvalue(p) != v_undef && get_nvalue(p) != b->get_nvalue(p))
                return 0;
        }
    }
    return 1;
}

// Each current 0/1 bit of a signal whose kind is not exactly sk_output yields one new branch with
// that bit inverted. Current 1,0,dc yields two branches.
SLList<branchNode *> branchNode::complement() const {
    SLList<branchNode *> result;
    for (const signalNode *s : table_->signals()) {
        if (s->get_skind() == sk_output)
            continue;
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p) {
            const vbit v = get_ovalue(p);
            if (v != v_zero && v != v_one)
                continue;
            branchNode *c = table_->make_branch();
            c->set_ovalue(p, v == v_zero ? v_one : v_zero);
            result.append(c);
        }
    }
    return result;
}

branchNode *branchNode::duplicate() const {
    branchNode *copy = table_->make_branch();
    // The copy is as wide as the machine now; it takes the values this branch has.
    for (int p = 0; p < width_ && p < copy->width_; ++p) {
        copy->values_[2 * p] = values_[2 * p];
        copy->values_[2 * p + 1] = values_[2 * p + 1];
    }
    return copy;
}

// Only free slots change: a dc current value takes b's current value and an undef next value takes
// b's next value.
branchNode *branchNode::reduce(const branchNode *b) {
    for (int p = 0; p < width_; ++p) {
        if (values_[2 * p] == v_dc)
            values_[2 * p] = b->get_ovalue(p);
        if (values_[2 * p + 1] == v_undef)
            values_[2 * p + 1] = b->get_nvalue(p);
    }
    return this;
}

// For signals whose kind shares a bit with mask, a next value still undefined takes b's 0 or 1
// current value.
branchNode *branchNode::propagate(const branchNode *b, unsigned mask) {
    for (const signalNode *s : table_->signals()) {
        if (!(static_cast<unsigned>(s->get_skind()) & mask))
            continue;
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p) {
            const vbit cur = b->get_ovalue(p);
            if ((cur == v_zero || cur == v_one) && get_nvalue(p) == v_undef)
                set_nvalue(p, cur);
        }
    }
    return this;
}

// For example, a current dc here and b's next value one makes this branch's current value one.
branchNode *branchNode::update(const branchNode *b, unsigned mask) {
    for (const signalNode *s : table_->signals()) {
        if (!(static_cast<unsigned>(s->get_skind()) & mask))
            continue;
        // An undetermined next value says nothing of the value read: the bit
        // stays free rather than "?", which no cube or predecessor could match.
        for (int p = s->get_number(); p < s->get_number() + s->get_width(); ++p)
            if (get_ovalue(p) == v_dc && b->get_nvalue(p) != v_undef)
                set_ovalue(p, b->get_nvalue(p));
    }
    return this;
}
