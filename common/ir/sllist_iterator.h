// SLList's iterator as a standard forward iterator, for the files that hand a
// list to the standard algorithms or build a container from one.
#ifndef HOX_SLLIST_ITERATOR_H
#define HOX_SLLIST_ITERATOR_H

#include <cstddef>
#include <iterator>

#include "ir/sllist.h"

namespace std {
template <class T, class Ref>
struct iterator_traits<SLListIterator<T, Ref>> {
    using iterator_category = forward_iterator_tag;
    using value_type = T;
    using difference_type = ptrdiff_t;
    using pointer = void;
    using reference = Ref;
};
}  // namespace std

#endif
