// The index interval `double_list`: a list of doubles with value semantics,
// ordered by its first value, which the driver coverage check sorts by low
// bound. An empty list answers 0.0 and is never ordered before another.
#include "rules/rules_shared.h"

int double_list::operator<(const double_list &other) const {
    if (values.empty() || other.values.empty())
        return 0;
    return values.front() < other.values.front() ? 1 : 0;
}

double double_list::front() const { return values.empty() ? 0.0 : values.front(); }

double double_list::remove_front() { return values.empty() ? 0.0 : values.remove_front(); }
