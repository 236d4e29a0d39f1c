// The library clause node: the logical name of a design library as written,
// and at the same time a handle on the design libraries. Making one reads the
// configuration if no library is known yet and opens (scans) its library.
#ifndef HOX_LIBRARY_H
#define HOX_LIBRARY_H

#include "ir/ambrel.h"
#include "ir/wendrel.h"

// Keeps no pointer to its Lib: lookups open the library again by name.
class Library : public virtual _name, public virtual gLib {
public:
    HOX_NODE_PASSES
    // An undefined library is reported by gLib::open; the node is made anyway.
    Library(int id, int line, const char *name);
    ~Library() override;
    object_type get_object_type() const override { return obj_library; }
};

#endif
