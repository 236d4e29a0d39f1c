// Bit values and signals of a state machine: a signal names a run of
// consecutive positions of the machine's bit vector, from its left bound on.
#include "cube.h"

#include <cstdlib>
#include <utility>

#include "ir/globals.h"

const char *vbitText(int value) {
    static const char *const texts[] = {"0", "1", "-", "?"};
    return value >= 0 && value <= 3 ? texts[value] : "";
}

signalNode::signalNode(std::string name, skind kind, int lbound, int rbound, int number)
    : name_(std::move(name)), kind_(kind), lbound_(lbound), rbound_(rbound),
      width_(std::abs(lbound - rbound) + 1), number_(number) {}

int signalNode::get_pos(int index) const {
    const bool below = index < lbound_ && index < rbound_;
    const bool above = index > lbound_ && index > rbound_;
    if (below || above) {
        errCtl.error(st_warning, "signalNode::get_pos()", "out of bit vector range.");
        return -1;
    }
    return number_ + std::abs(index - lbound_);
}
