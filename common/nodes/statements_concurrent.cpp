// Concurrent statement node classes. Block, process and generate statements
// are regions whose declaration lists register names in their own symbol
// table; the signal assignments hold their alternatives in lists of their own,
// and a component instantiation one link to the unit it instantiates.
#include "nodes/statements.h"

#include "nodes/own_lists.h"

// Constructors and destructors are out of line for the reason given in ambrel.h.

#define CONC_STMT(cls)                                                                  \
    cls::cls(int id, int line, const char *label)                                       \
        : Basic(id, line), _name(label) {}                                              \
    cls::~cls() = default;

CONC_STMT(block_stmt)
CONC_STMT(process_stmt)
CONC_STMT(conc_proc_call_stmt)
CONC_STMT(conc_assert_stmt)
CONC_STMT(comp_inst_stmt)
CONC_STMT(generate_stmt)

#undef CONC_STMT

cond_sig_assign_stmt::cond_sig_assign_stmt(int id, int line, const char *label,
                                           assign_option option)
    : Basic(id, line), _name(label), _assign_option(option) {}
cond_sig_assign_stmt::~cond_sig_assign_stmt() = default;

sel_sig_assign_stmt::sel_sig_assign_stmt(int id, int line, const char *label,
                                         assign_option option)
    : Basic(id, line), _name(label), _assign_option(option) {}
sel_sig_assign_stmt::~sel_sig_assign_stmt() = default;

int cond_sig_assign_stmt::add_cond_waves(Basic *alt) {
    return ownlist::add(cond_waves, alt, alt && alt->isRight(stmt_cond_wave), this,
                        "cond_sig_assign_stmt::add_cond_waves()",
                        "Illegal as conditional signal assignment statement.");
}

int cond_sig_assign_stmt::sub_cond_waves(Basic *alt) {
    cond_waves.remove_all(alt);
    return 1;
}

int sel_sig_assign_stmt::add_sel_waves(Basic *alt) {
    return ownlist::add(sel_waves, alt, alt && alt->isRight(stmt_sel_wave), this,
                        "sel_sig_assign_stmt::add_sel_waves()",
                        "Illegal as selected signal assignment statement.");
}

int sel_sig_assign_stmt::sub_sel_waves(Basic *alt) {
    sel_waves.remove_all(alt);
    return 1;
}

int comp_inst_stmt::set_component(Basic *unit) {
    if (!unit || !(unit->isRight(obj_component) || unit->isRight(obj_entity) ||
                   unit->isRight(obj_arch_body) || unit->isRight(obj_configuration)))
        return refuseNode("comp_inst_stmt::set_component()", "Illegal as an instantiated unit.");
    component = unit;
    return 1;
}

// The declarations of its own table and the parameter of a for-scheme, which
// is linked as the scheme only; a deep search goes on in the scope. Its use
// clauses are not consulted.
SLList<Basic *> generate_stmt::search(const char *name, int deep) {
    ownlist::SearchGuard guard(this, name, deep);
    if (guard.skip())
        return {};
    SLList<Basic *> found;
    found = lookup(name);
    Basic *scheme = get_scheme();
    if (scheme && scheme->isRight(obj_constant) && ownlist::nameMatches(scheme, symbolKey(name)))
        found.append(scheme);
    if (deep)
        if (Basic *scope = get_scope())
            for (Basic *node : scope->search(name, deep))
                found.append(node);
    return found;
}
