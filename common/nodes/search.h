// Symbol tables of declarative regions: `_symbols` maps normalised names to
// the declarations registered by the region's list operations, and
// `_context`, the mix-in of the five design units, adds the context clause.
#ifndef HOX_SEARCH_H
#define HOX_SEARCH_H

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ir/ambrel.h"
#include "ir/maps.h"
#include "ir/strings.h"

// The key of a name in a symbol table: the name upper-cased (ASCII letters
// only), except that a name beginning with an apostrophe (a character
// literal) keeps its case. Null and empty names have the empty key.
String symbolKey(const char *name);
// symbolKey(name) interned: equal keys are one pointer. Null for a null or
// empty name.
const char *internedKey(const char *name);
// The change epoch of a key that internedKey answered (see touchName in
// ir/globals.h): 0 for a null key.
unsigned long keyEpoch(const char *key);

// A symbol table keyed by interned keys: keys are told apart by pointer, and
// a key's bucket is that of the suite's string hash over its text, so the
// buckets and their order are those of a table keyed by the texts.
class KeyMap : public HashMap<const char *, Basic *> {
    using Base = HashMap<const char *, Basic *>;

public:
    // stringHash of the key's text, read in place instead of copied into a String.
    int hashFnt(const char *const &key) const override {
        std::uint32_t h = 0;
        for (const char *c = key; *c; ++c)
            h = 2u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*c)));
        const std::int32_t r = static_cast<std::int32_t>(h) % kBuckets;
        return r < 0 ? -r : r;
    }

    // All nodes registered under exactly this key, newest first.
    SLList<Basic *> lookup(const char *key) const {
        SLList<Basic *> found;
        for (auto *e = Base::runOf(key); e && e->key == key; e = e->next)
            found.append(e->value);
        return found;
    }
};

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
    // The same for a key that internedKey answered.
    SLList<Basic *> lookupKey(const char *key) const { return symbols.lookup(key); }

    // What search(name, 0) answers, kept to the implicit subprograms (those
    // with a negative line): found without listing the explicit homographs,
    // however many there are.
    std::vector<Basic *> implicitSubprograms(const char *name);

    // Name lookup: the own table; for an architecture body or configuration
    // its entity, for a package body its package (searched shallow). With
    // `deep` also the unit's own name (and an architecture's entity name), the
    // use clauses (own ones from last to first, then the entity's or the
    // package's), and the context clause of a unit or else the enclosing scope.
    SLList<Basic *> search(const char *name, int deep) override;

    // Marks the table as read by answers kept across units: freeing it then
    // changes sharedTablesGeneration.
    void shareAnswers() { shared_ = true; }

protected:
    KeyMap symbols;

private:
    // The implicit subprograms registered under `key`, newest first; null
    // when there are none.
    const std::vector<Basic *> *implicitUnder(const char *key);

    bool shared_ = false;
    // The implicit subprograms registered, oldest first, with their keys.
    // Most tables are never asked for them: each key's list, in the order of
    // the table (newest first), is made on the first question and kept in
    // step from then on.
    std::vector<std::pair<const char *, Basic *>> implicit_;
    std::unordered_map<const char *, std::vector<Basic *>> implicitByKey_;
    bool implicitIndexed_ = false;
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

// Whether a use clause that names one subprogram or enumeration literal makes
// every overloaded declaration of that name in its package visible, as
// VHDL-93 reads it; else only the declaration the clause resolved to. Set by
// the front end for each unit it starts; 0 in the other programs.
extern int useClauseOverloads;

// Tells the searches made while it lives the key of `name` (internedKey of
// it), so that a caller that has the key spares them folding the name again.
// The caller holds `name` unchanged while it lives. Nests.
class KnownSearchKey {
public:
    KnownSearchKey(const char *name, const char *key);
    ~KnownSearchKey();
    KnownSearchKey(const KnownSearchKey &) = delete;
    KnownSearchKey &operator=(const KnownSearchKey &) = delete;

private:
    const char *outerName_;
    const char *outerKey_;
};

// While one lives, the first design unit that a deep search of exactly this
// name text reaches leaves out its context clause when that clause's use
// clauses all name packages with .all, and hands the clause to the caller:
// the clause's answer comes after everything else the search finds, and
// searching it later reads package tables only, so the caller may search it
// itself or take an answer kept for it. Nests: each restores the one before.
class DeferredContext {
public:
    explicit DeferredContext(const char *name);
    ~DeferredContext();
    DeferredContext(const DeferredContext &) = delete;
    DeferredContext &operator=(const DeferredContext &) = delete;

    // The context clause left out; null when the search searched its own.
    Basic *context() const;

private:
    const char *outerName_;
    Basic *outerContext_;
};

// For a context clause that a DeferredContext left out: a number that
// context clauses naming the same packages with .all in the same order share,
// so that their answers for a name are the same while the key's change number
// (keyEpoch) and sharedTablesGeneration hold; -1 when a library clause of the
// clause is named `name`, whose answer holds the clause's own library node.
long sharedContextShape(Basic *context, const char *name);
// Changes whenever a package table read by a shared answer is freed, so that
// a table made later at its address is never taken for it.
unsigned long sharedTablesGeneration();

// The node as an object of class T when its class is exactly T (not one
// derived from it), else null. The class is told by the address of its
// type_info: comparing two different type_info objects compares their names
// letter by letter, and most nodes asked are not of the class asked for.
// Should one class have two type_info objects, the node is taken for another
// class, and the callers' general path answers the same.
template <class T>
const T *asExactly(const Basic *node) {
    if (!node || &typeid(*node) != &typeid(T))
        return nullptr;
    return static_cast<const T *>(dynamic_cast<const void *>(node));
}

// The parameter list of a node without a copy; the empty list for a node
// that has none. The list is the node's own: it changes with the node.
const SLList<Basic *> &parameterList(const Basic *node);

// The searches of Context, Use, procedure, function, Component, Block_conf and
// Comp_conf, which hold no symbol table and search their lists, are defined in
// search.cpp too. Every search answers a new list, nearest candidates first,
// repetitions kept; a search re-entered for the same node, name and depth
// within itself (links that form a cycle) contributes nothing.

#endif
