// Library clause nodes and their factory. Constructing the node opens its
// library, so every library clause, built by the front end or read back from a
// unit file, makes its library known and scanned before a unit of it is sought.
#include "nodes/library.h"

#include "ir/fennick.h"

Library::Library(int id, int line, const char *name) : Basic(id, line), _name(name), gLib() {
    open(name);
}

Library::~Library() = default;

// The id is taken before the node is built: opening the library may read the
// headers of other units, never this one's node table.
Basic *Design::create_library(int line, const char *name) {
    const int id = nextId();
    return enter(obj_library, new Library(id, line, name));
}
