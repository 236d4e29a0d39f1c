// Sequential statement node classes and the parts of statements (waveform
// elements, conditional and selected waveforms, if and case alternatives).
// Construction fixes the kind, the label and the delay option; the if and case
// statements hold their alternatives in lists of their own, and a loop
// statement answers its own name search over its body.
#include "nodes/statements.h"

#include <vector>

#include "nodes/own_lists.h"

// Constructors and destructors are out of line for the reason given in ambrel.h.

Statement::Statement() : Basic(-1, 0) {}
Statement::~Statement() = default;

#define LABELLED_STMT(cls)                                                              \
    cls::cls(int id, int line, const char *label)                                       \
        : Basic(id, line), _name(label) {}                                              \
    cls::~cls() = default;

#define STMT_PART(cls)                                                                  \
    cls::cls(int id, int line) : Basic(id, line) {}                                     \
    cls::~cls() = default;

LABELLED_STMT(wait_stmt)
LABELLED_STMT(assert_stmt)
LABELLED_STMT(var_assign_stmt)
LABELLED_STMT(proc_call_stmt)
LABELLED_STMT(next_stmt)
LABELLED_STMT(exit_stmt)
LABELLED_STMT(return_stmt)
LABELLED_STMT(null_stmt)
STMT_PART(cond_wave_stmt)
STMT_PART(sel_wave_stmt)
STMT_PART(if_alt_stmt)
STMT_PART(case_alt_stmt)
STMT_PART(waveform_stmt)

#undef LABELLED_STMT
#undef STMT_PART

sig_assign_stmt::sig_assign_stmt(int id, int line, const char *label, assign_option option)
    : Basic(id, line), _name(label), _assign_option(option) {}
sig_assign_stmt::~sig_assign_stmt() = default;

// The comments come before the scope in these three.
if_stmt::if_stmt(int id, int line, const char *label)
    : Basic(id, line), _name(label) {}
if_stmt::~if_stmt() = default;

case_stmt::case_stmt(int id, int line, const char *label)
    : Basic(id, line), _name(label) {}
case_stmt::~case_stmt() = default;

loop_stmt::loop_stmt(int id, int line, const char *label)
    : Basic(id, line), _name(label) {}
loop_stmt::~loop_stmt() = default;

// The alternatives lists take only their own alternative kind, register no
// name and make the statement the alternative's scope.

int if_stmt::add_if_alts(Basic *alt) {
    return ownlist::add(if_alts, alt, alt && alt->isRight(stmt_if_alt), this,
                        "if_stmt::add_if_alts()", "Illegal as if statement.");
}

int if_stmt::sub_if_alts(Basic *alt) {
    if_alts.remove_all(alt);
    return 1;
}

int case_stmt::add_case_alts(Basic *alt) {
    return ownlist::add(case_alts, alt, alt && alt->isRight(stmt_case_alt), this,
                        "case_stmt::add_case_alts()", "Illegal as case statement.");
}

int case_stmt::sub_case_alts(Basic *alt) {
    case_alts.remove_all(alt);
    return 1;
}

// The labels of the body, the loop parameter, the loop's own label; a deep
// search goes on at the nearest region up the chain of scopes, skipping the
// alternatives and statements that are not regions.
SLList<Basic *> loop_stmt::search(const char *name, int deep) {
    ownlist::SearchGuard guard(this, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    const String key = symbolKey(name);
    for (Basic *stmt : sequ_stmts_list)
        if (stmt->hasName() && ownlist::nameMatches(stmt, key))
            found.append(stmt);
    Basic *scheme = get_scheme();
    if (scheme && scheme->isRight(obj_constant) && ownlist::nameMatches(scheme, key))
        found.append(scheme);
    if (ownlist::nameMatches(this, key))
        found.append(this);
    if (!deep)
        return found;

    // A chain of scopes that comes back to a node already passed has no region.
    std::vector<Basic *> passed;
    Basic *outer = get_scope();
    while (outer && !outer->isRegion()) {
        for (Basic *seen : passed)
            if (seen == outer)
                return found;
        passed.push_back(outer);
        outer = outer->hasScope() ? outer->get_scope() : nullptr;
    }
    if (outer)
        for (Basic *node : outer->search(name, deep))
            found.append(node);
    return found;
}
