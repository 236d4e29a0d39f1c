// State of the front end shared by the grammar actions and the resolvers,
// declared together so that a reader sees all of it at once. Everything is
// initialised statically and lives for the whole run; nothing is reset
// between source files.
#ifndef HOX_FRONTEND_PARSE_STATE_H
#define HOX_FRONTEND_PARSE_STATE_H

#include "containers.h"
#include "ir/globals.h"
#include "ir/pool.h"

class Basic;
class Design;
class castNode;
struct ActionVariant;

// One entry of the region stack: the region it opened, the scope in force
// inside it, and the name lists of the specifications resolved when the
// region closes. The entry owns the queued lists, with the label texts of
// configuration lists (not the parse nodes of the others): whoever dequeues
// one frees it, and the lists left when the entry is deleted are freed with
// it.
// A queue of name lists whose parse nodes live in the pool. Every such queue
// keeps one count of the lists queued in all of them, so the pool can ask
// whether any are pending without walking the region stack.
class ParseNodeQueue {
public:
    using List = SLList<castNode *>;
    ParseNodeQueue() = default;
    ~ParseNodeQueue() { pending_ -= items_.length(); }
    ParseNodeQueue(const ParseNodeQueue &) = delete;
    ParseNodeQueue &operator=(const ParseNodeQueue &) = delete;

    void enq(List *item) {
        items_.enq(item);
        ++pending_;
    }
    List *deq() {
        if (!items_.empty())
            --pending_;
        return items_.deq();
    }
    bool empty() const { return items_.empty(); }
    int length() const { return items_.length(); }
    // Lists queued in every open region.
    static int pending() { return pending_; }

private:
    SLQueue<List *> items_;
    static int pending_;
};

class RegionBox {
public:
    RegionBox() = default;
    ~RegionBox();
    RegionBox(const RegionBox &) = delete;
    RegionBox &operator=(const RegionBox &) = delete;
    // One entry per region opened: taken from the pools, not the heap.
    static void *operator new(std::size_t) { return pool::Storage<RegionBox>::allocate(); }
    static void operator delete(void *p) noexcept { pool::Storage<RegionBox>::release(p); }

    Basic *region = nullptr;
    Basic *scope = nullptr;
    SLQueue<SLList<char *> *> confSpecQueue;
    ParseNodeQueue discSpecQueue;
    // The first node of each list carries the entity-class word.
    ParseNodeQueue attrSpecQueue;

    // Frees a dequeued list: its cells, and the texts of a label list.
    static void release(SLList<char *> *labels);
    static void release(SLList<castNode *> *names) { delete names; }
};

// The design unit being built; every action creates its nodes through it.
extern Design *curDesign;
// The innermost open region (declarations and statements go there) and the
// innermost open scope (names are looked up from there).
extern Basic *curRegion;
extern Basic *curScope;
// The node whose declarations formals and record choices name.
extern Basic *curPrefix;
// Target of the signal or variable assignment being parsed (set by the
// grammar; defined with the parser).
extern castNode *curTarget;
// The open regions, innermost on top.
extern SLStack<RegionBox *> regionStack;
// The work library's clause in the current unit's context.
extern Basic *workLib;
// Pool of every parse node of the current design unit.
extern SLHeap<castNode *> cnodHeap;
// Line anchors of constructs whose node is made after their first token
// (defined with the parser): negative for POSTPONED and IMPURE.
extern SLStack<int> anchLines;
// Non-zero while a physical type's range is resolved: names then accept a
// type of the same type kind as the expected one.
extern int typeConvFlag;
// Source file of package STANDARD itself, compared exactly with the label.
extern const char *StdFile;

// Module state of name resolution. scopeFlag: 0 normally, 2 while a formal
// is looked up, 1 while a record choice is; names are then searched in
// curPrefix alone. prefixStack saves curPrefix around nested resolutions.
extern int scopeFlag;
extern SLStack<Basic *> prefixStack;

// What a program's name resolution does differently from the front end's
// (a program sets it before its first file; the defaults are the front end's).
struct ResolverVariant {
    // An enumeration literal and a subprogram of one name are never
    // candidates together; with no declaration directly visible, every
    // use-visible one of the first one's object kind is a candidate.
    bool separateOverloadKinds = false;
    // A formal written with parentheses: its prefix is examined before the
    // formal is resolved, whatever that prefix is, and its last element is
    // what gives the actual's expected type (unless it is a conversion).
    bool examineFormalPrefix = false;
    // An object, alias, field, access or array type definition whose subtype
    // indication has a resolution function or a constraint gets a new
    // subtype "DummyType<n>" of its own as its type.
    bool dummySubtypes = false;
    // Receives the declaration that a simple name resolved to.
    void (*nameResolved)(Basic *declaration) = nullptr;
};
extern ResolverVariant resolverVariant;

// What the program's analysis does differently from the front end's own
// actions (ActionVariant, action_support.h). Defined with the unit actions.
extern ActionVariant actionVariant;
// Receives each finished design unit from design_file. The default,
// reportUnitCount, prints the unit's node count and library; programs set
// their own (writing Verilog, or checking and saving). Defined with the unit
// actions.
using UnitHook = void (*)(Design *unit);
extern UnitHook unitCompleted;

// Non-zero: the scanner's set_id upper-cases every word in yytext itself
// before it is classified, so identifiers are delivered, and quoted in syntax
// errors, in upper case (literals are not touched). 0 at start; defined with
// the scanner.
extern int upperCaseWords;

// 1 while the source file being analysed (the reporter's label) is exactly
// StdFile: same case, same directory part.
int isStandardSource();

// Opens a region (and a scope too when `scope` is non-zero); answers the new
// curRegion.
Basic *push_region(Basic *node, int scope);
// Closes the innermost region; answers the new curRegion, null (after a
// report) when the stack is empty. The argument has no effect.
Basic *pop_region(int);
// Frees the entries above the lowest `depth` ones, leaving curRegion and
// curScope as they are: a design unit ends with this, so the stack holds
// the regions of one unit at most.
void cut_regions(int depth);

// Saves a global and puts it back on every way out of a scope: resolvers set
// their flags for the span of a nested resolution through it.
template <class T>
class Restore {
public:
    explicit Restore(T &var) : var_(var), saved_(var) {}
    Restore(T &var, const T &value) : var_(var), saved_(var) { var_ = value; }
    ~Restore() { var_ = saved_; }
    Restore(const Restore &) = delete;
    Restore &operator=(const Restore &) = delete;

private:
    T &var_;
    T saved_;
};

// The parser's entry points; the parser defines anchLines, curTarget and the
// language levels specFlag and synthesisFlag.

// Parses one design file from yyin: 0 when accepted, 1 when abandoned after a
// syntax error, 2 after a stack overflow. An abandoned parse, or one left by
// an action's exception, cuts anchLines back to its depth at the start.
int yyparse();

// Reports a syntax error at the current token on standard error, counts it in
// errCtl (never testing its limit) and discards the look-ahead token.
void yyerror(const char *message);

// Syntax errors reported by the automaton (nothing reads it).
extern int yynerrs;

#endif
