// Symbol tables of declarative regions: `_symbols` maps normalised names to
// the declarations registered by the region's list operations, and
// `_context`, the mix-in of the five design units, adds the context clause.
#ifndef HOX_SEARCH_H
#define HOX_SEARCH_H

#include "ir/ambrel.h"
#include "ir/maps.h"
#include "ir/strings.h"

// The key of a name in a symbol table: the name upper-cased (ASCII letters
// only), except that a name beginning with an apostrophe (a character
// literal) keeps its case. Null and empty names have the empty key.
String symbolKey(const char *name);

// A region with a symbol table; it also has a name, a scope, use clauses and
// comments. The table holds the nodes by pointer and owns none of them.
class _symbols : public virtual _name, public virtual _uses {
public:
    _symbols();
    ~_symbols() override;

    // One null per bucket, in bucket order, each followed by that bucket's
    // nodes: 512 nulls plus one entry per registration.
    SLList<Basic *> gen_symbols() override;
    // Null and empty names are never registered or cancelled.
    void regist(const char *name, Basic *node) override;
    // Removes the first entry holding exactly this key and node, if any.
    void cancel(const char *name, Basic *node) override;
    int hasSymbols() const override { return 1; }

    // The nodes registered under the key of `name`, newest first.
    SLList<Basic *> lookup(const char *name) const;

protected:
    StringMap<Basic *> symbols;
};

// The design-unit mix-in: a symbol table and the link to the unit's context
// clause. Only design units answer hasContext.
class _context : public virtual _symbols {
public:
    _context();
    ~_context() override;

    int hasContext() const override { return 1; }
    Basic *get_context() const override { return context_link; }
    // Accepts a context clause (object kind 12) only.
    int set_context(Basic *node) override;

protected:
    Basic *context_link = nullptr;
};

#endif
