// Bit values of a transition cube and the signals that lay the machine's
// bits end to end.
#ifndef QUILLOP_CUBE_H
#define QUILLOP_CUBE_H

#include <string>

// Value of one bit: fixed 0 or 1, don't care, or not yet determined.
enum vbit : unsigned char { v_zero = 0, v_one = 1, v_dc = 2, v_undef = 3 };

// Kind of a signal; the values double as masks.
enum skind : int {
    sk_input = 1,
    sk_output = 2,
    sk_state = 4,
    sk_clock = 8,
    sk_variable = 16,
};

// Kinds whose bits form the state: state signals and state variables.
constexpr int kStateKinds = sk_state | sk_variable;

// Text of a bit value: "0", "1", "-", "?"; "" for any other value.
const char *vbitText(int value);

class signalNode {
public:
    signalNode(std::string name, skind kind, int lbound, int rbound, int number);

    const char *get_name() const { return name_.c_str(); }
    skind get_skind() const { return kind_; }
    void set_skind(skind kind) { kind_ = kind; }
    int get_lbound() const { return lbound_; }
    int get_rbound() const { return rbound_; }
    int get_width() const { return width_; }
    int get_number() const { return number_; }
    // Vector position of the bit `index`; -1 after a warning when the index
    // lies outside both bounds.
    int get_pos(int index) const;
    // Index of the signal's k-th bit counted from its left bound.
    int indexAt(int k) const { return lbound_ <= rbound_ ? lbound_ + k : lbound_ - k; }
    const char *generate(int value) const { return vbitText(value); }

private:
    std::string name_;
    skind kind_;
    int lbound_;
    int rbound_;
    int width_;
    int number_;
};

#endif
