// Makers of the statements, subprograms and interface objects that the rule
// predicate tests judge, built through the unit factories as the front end
// builds them.
#include "rules_support.h"

#include "ir/fennick.h"
#include "ir/strings.h"

namespace rulestest {

std::string misuse(const char *text) { return std::string("line(0): error: ") + text + "\n"; }

std::string semantic(const char *message) { return std::string("line(0): semantic error: ") + message + "\n"; }

SLList<Basic *> listOf(std::initializer_list<Basic *> nodes) {
    SLList<Basic *> list;
    for (Basic *n : nodes)
        list.append(n);
    return list;
}

// ADD_FAILURE marks the test failed but lets it go on, so later steps still run after a refused
// setter or add.
void RulesTest::must(int ok, const char *what) {
    if (!ok)
        ADD_FAILURE() << "refused: " << what;
}

// Returns the node unchanged, so a factory call can be wrapped inline; a null node is reported and
// passed back as null.
Basic *RulesTest::must(Basic *node, const char *what) {
    if (!node)
        ADD_FAILURE() << "not made: " << what;
    return node;
}

Basic *RulesTest::bits(long long left, long long right, bool descending) {
    // The counter is shared by every call in the process, so each subtype gets a new name
    // (DummyType1, DummyType2, …) even across tests.
    static int dummies = 0;
    Basic *r = descending ? b.downto(left, right) : b.to(left, right);
    // The range is built over NATURAL around the to/downto node; bits(7, 0) gives BIT_VECTOR(7
    // downto 0) under the next DummyType name.
    return b.subtype(("DummyType" + std::to_string(++dummies)).c_str(), s.bit_vector,
                     {b.rangeNode(s.natural, r)});
}

Basic *RulesTest::stmt(stmt_kind kind, Basic *owner, const char *label, assign_option option) {
    Basic *st = must(b.unit().create_statement(b.line, kind, intern(label), option),
                     "statement");
    // With no owner, or if the statement was not made, it is returned unlinked.
    if (!st || !owner)
        return st;
    // Alternatives and waveforms go into their owner's own list; any other statement joins the
    // concurrent list only if it is concurrent and the owner is not sequential but has concurrent
    // statements, otherwise the sequential list.
    switch (kind) {
    case stmt_case_alt: must(owner->add_case_alts(st), "add_case_alts"); break;
    case stmt_sel_wave: must(owner->add_sel_waves(st), "add_sel_waves"); break;
    case stmt_if_alt: must(owner->add_if_alts(st), "add_if_alts"); break;
    case stmt_cond_wave: must(owner->add_cond_waves(st), "add_cond_waves"); break;
    default:
        if (st->isConcStmt() && !owner->isSequStmt() && owner->hasConcStmts())
            must(owner->add_conc_stmts(st), "add_conc_stmts");
        else
            must(owner->add_sequ_stmts(st), "add_sequ_stmts");
    }
    // The scope is set only when linking has not already made the owner its scope.
    if (st->get_scope() != owner)
        must(st->set_scope(owner), "set_scope");
    return st;
}

Basic *RulesTest::wave(Basic *owner, Basic *value, Basic *time) {
    // A waveform element has no label, and its option is opt_invalid.
    Basic *w = must(b.unit().create_statement(b.line, stmt_waveform, nullptr, opt_invalid),
                    "waveform");
    if (value)
        must(w->set_value_expr(value), "set_value_expr");
    if (time)
        must(w->set_time_expr(time), "set_time_expr");
    if (owner)
        must(owner->add_waveforms(w), "add_waveforms");
    return w;
}

Basic *RulesTest::subprogram(subprog_kind kind, const char *name,
                             std::initializer_list<Basic *> parameters, Basic *result) {
    Basic *sp = must(b.unit().create_subprogram(b.line, kind, intern(name)), "subprogram");
    for (Basic *p : parameters)
        must(sp->add_parameters(p), "add_parameters");
    if (result)
        must(sp->set_type(result), "result type");
    // The subprogram is added to the builder's top region after its parameters and result type are
    // set.
    must(b.top()->add_subprograms(sp), "add_subprograms");
    return sp;
}

Basic *RulesTest::port(const char *name, Basic *type, mode_kind mode,
                       std::initializer_list<Basic *> ranges) {
    // The port is made with sig_null as its signal kind and is not added to any region.
    Basic *p = must(b.unit().create_signal(b.line, intern(name), mode, sig_null), "port");
    if (type)
        must(p->set_type(type), "port type");
    for (Basic *r : ranges)
        must(p->add_ranges(r), "port ranges");
    return p;
}

Basic *RulesTest::varParam(const char *name, Basic *type, mode_kind mode) {
    Basic *v = must(b.unit().create_variable(b.line, intern(name), mode), "variable parameter");
    if (type)
        must(v->set_type(type), "variable type");
    return v;
}

Basic *RulesTest::constParam(const char *name, Basic *type, mode_kind mode) {
    Basic *c = must(b.unit().create_constant(b.line, intern(name), mode), "constant parameter");
    if (type)
        must(c->set_type(type), "constant type");
    return c;
}

}  // namespace rulestest
