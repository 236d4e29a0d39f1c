// Helpers shared by the rule modules and the semantic checker: the unit-aware
// identity of declarations, the index entries of an expression, the alias
// walk, the index interval `double_list`, and the small safe accessors and
// recursion guard that every rule module uses to read the IF.
#ifndef HOX_RULES_SHARED_H
#define HOX_RULES_SHARED_H

#include "eval/check_memo.h"
#include "ir/kestrin.h"
#include "ir/ostrel.h"
#include "ir/sllist.h"

// ==== Declarations, expressions and aliases (rules_shared.cpp) ====

// The design unit of a node: starting at the node itself, the first node on
// its chain of scopes that answers hasContext; null when the chain ends first.
Basic *getDesignUnit(Basic *node);

// 1 when both nodes are the same declaration: the same design unit and the
// same id number. Two nodes whose units cannot be found are the same only
// when they are one node, so nodes of two units are never confused. 0 when
// either is null.
int isSameObject(Basic *a, Basic *b);

// The per-dimension index entries of an expression (a type conversion is
// unwrapped first): for an array base type the index ranges getExprIndex(e,
// 1), getExprIndex(e, 2), ... up to the first null; for an indexed name of
// an enumeration base type its index expressions; empty otherwise.
SLList<Basic *> genExprLengths(Basic *expr);

// The object an alias finally names (through aliases of aliases); a node that
// is no alias makes a silent report and answers null.
Basic *get_first_non_alias_object(Basic *node);
// The object a node stands for through aliases of aliases: any node that is
// no alias answers itself; a chain longer than kRuleChainLimit answers null.
Basic *throughAliases(Basic *node);

// The operator code an operator-symbol designator names: the text between
// its quotes, in lower case, equal to an entry of the operator names from
// the first to the end mark; the first equal entry wins, so "+" and "-" give
// the adding operators. 0 when none is equal or the designator is shorter
// than its two quotes.
int operatorSymbolCode(const char *designator);

// A port actual that is an expression (VHDL-93, level above 0): a port of
// mode in may take a globally static expression in place of a signal name.
// True for such an association; the formal and actual parts as written.
bool isStaticPortExpression(Basic *formalPart, Basic *actualPart);

// ==== Index intervals (semantic_intervals.cpp) ====

// A list of doubles with value semantics; the driver coverage check keeps
// one index interval [low, high] in each.
class double_list {
public:
    double_list() = default;
    double_list(const double_list &other) = default;
    double_list &operator=(const double_list &other) = default;
    ~double_list() = default;

    // 1 when this list's first value is below the other's first value; an
    // empty list is never below another and nothing is below it.
    int operator<(const double_list &other) const;
    // The first value; 0.0 for an empty list.
    double front() const;
    // Removes and answers the first value; 0.0 for an empty list.
    double remove_front();
    void append(double value) { values.append(value); }
    int length() const { return values.length(); }

private:
    SLList<double> values;
};

// ==== Reading the IF safely (rules_shared.cpp) ====

// The links below are asked of nearly every node a rule reads, so they are
// inline. The has-questions stand in for a cast: a failed cross cast through
// the virtual bases costs more than the whole rule that asks.

// The type link of a node that has one; null for nodes without the link
// (an incomplete type has no full-type link to follow).
inline Basic *typeLink(const Basic *node) { return node && node->hasType() ? node->get_type() : nullptr; }
// The scope of a node that has one, and the name of a named node; null for
// nodes without the link.
inline Basic *scopeLink(const Basic *node) { return node && node->hasScope() ? node->get_scope() : nullptr; }
inline const char *nameOf(const Basic *node) { return node && node->hasName() ? node->get_name() : nullptr; }
// The range link of a node that keeps one (range nodes, scalar types,
// slices); null for other nodes.
inline Basic *rangeLink(Basic *node) { return node && node->hasRange() ? node->get_range() : nullptr; }
// The constraint list of a node that keeps one, read in place (it lasts as
// long as the node's list is not changed); empty for other nodes.
const SLList<Basic *> &rangesOf(Basic *node);
// The first value of a static expression: true with `value` set when the node
// has a static value with at least one number, false otherwise.
bool firstStaticValue(Basic *node, double &value);
// A range (to or downto) whose two bounds are static: only then is the
// direction of a slice's range judged before the design runs, since a range
// with bounds known only then may be null, and a null slice may be written
// either way.
bool isStaticRange(Basic *bounds);
// The element at a zero-based position of a list, null when out of range.
Basic *elementAt(const SLList<Basic *> &list, int position);

// A misuse report of a rule function on errCtl: `text` (default "illegal
// appearance.") with `where` the function's name and "()".
void ruleMisuse(status s, const char *where, const char *text = "illegal appearance.");

// Bounds the recursion of rule predicates that follow links (aliases,
// prefixes, subtypes), so a damaged unit whose links form a cycle answers the
// neutral result instead of overflowing the stack. Construct one per
// recursive call and test it; a false guard means "stop here". It is inline,
// as every recursive step of a rule takes one.
class RuleGuard {
public:
    RuleGuard() : ok(++depth() <= kLimit) {
        if (!ok)
            CheckMemo::noteCut();
    }
    ~RuleGuard() { --depth(); }
    RuleGuard(const RuleGuard &) = delete;
    RuleGuard &operator=(const RuleGuard &) = delete;
    explicit operator bool() const { return ok; }

private:
    static constexpr int kLimit = 256;
    // The nesting depth of the guarded calls now running.
    static int &depth() {
        static int nesting = 0;
        return nesting;
    }

    bool ok;
};

// The bound on iterative walks along link chains (subtype, access, alias).
constexpr int kRuleChainLimit = 256;

#endif
