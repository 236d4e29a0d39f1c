// Symbol tables of declarative regions. Names are registered under a key that
// ignores letter case, except for character literals, whose case matters; the
// table keeps homographs side by side, the newest first.
#include "nodes/search.h"

#include "ir/globals.h"

String symbolKey(const char *name) {
    if (!name || !*name)
        return String();
    if (name[0] == '\'')
        return String(name);
    return upcase(name);
}

// Out of line for the reason given in ambrel.h.
_symbols::_symbols() : Basic(-1, 0), _name(nullptr) {}

_symbols::~_symbols() = default;

_context::_context() : Basic(-1, 0), _name(nullptr) {}
_context::~_context() = default;

SLList<Basic *> _symbols::gen_symbols() {
    SLList<Basic *> all;
    for (int bucket = 0; bucket < symbols.tupleNum(); ++bucket) {
        all.append(nullptr);
        for (void *pos = symbols.first(bucket); pos; symbols.next(pos))
            all.append(symbols(pos));
    }
    return all;
}

void _symbols::regist(const char *name, Basic *node) {
    if (name && *name)
        symbols.regist(symbolKey(name), node);
}

void _symbols::cancel(const char *name, Basic *node) {
    if (name && *name)
        symbols.cancel(symbolKey(name), node);
}

SLList<Basic *> _symbols::lookup(const char *name) const {
    if (!name || !*name)
        return SLList<Basic *>();
    return symbols.lookup(symbolKey(name));
}

int _context::set_context(Basic *node) {
    if (!node || !node->isRight(obj_context))
        return refuseNode("_context::set_context()", "Illegal as context clause.");
    context_link = node;
    return 1;
}
