// A small design built by hand through the factories, as the front end builds
// units, whose regenerated text is meant to be legal VHDL-93: every
// declaration, statement and expression form that GHDL can analyse without
// other libraries.
#include <cstdio>
#include <cstdlib>

#include "ir/strings.h"
#include "print_support.h"

namespace printtest {

namespace {

// Construction has no way to recover, so any failed factory or setter stops the run, naming the
// call and the line where it was made.
[[noreturn]] void fail(const char *what, int line) {
    std::fprintf(stderr, "legal design construction failed at line %d: %s\n", line, what);
    std::abort();
}
// This overload is for factories: a null node aborts, and otherwise the node is passed through so
// calls can nest.
Basic *must(Basic *node, const char *what, int line) {
    if (!node)
        fail(what, line);
    return node;
}
// This overload is for setters and adders, whose zero result means failure.
void must(int ok, const char *what, int line) {
    if (!ok)
        fail(what, line);
}
// The call's text and the line of its use site go into the message, so a failure names the exact
// call.
#define MUST(e) must((e), #e, __LINE__)

// Names are interned before they are handed to factories.
const char *T(const char *text) { return intern(text); }

// Node makers over one unit; `line` advances so items keep source order.
struct Maker {
    // The maker creates nodes only through the factories of this one unit.
    Design &d;
    // next() steps forward before it returns. Literals and operators use `line` without stepping,
    // so they share the line of the last item numbered; Maker{d, 40} numbers its first item 41.
    int line = 1;
    int next() { return ++line; }
    Basic *lit(const char *text) { return MUST(d.create_literal(line, T(text))); }
    // Operators take no attribute unless one is given.
    Basic *op(operator_kind k, attr_kind a = attr_invalid) {
        return MUST(d.create_operator(line, k, a));
    }
    // Builds a binary operator from two subtrees; both set calls must succeed.
    Basic *bin(operator_kind k, Basic *l, Basic *r) {
        Basic *n = op(k);
        MUST(n->set_left(l));
        MUST(n->set_right(r));
        return n;
    }
    // to("0", "15") gives the ascending range 0 to 15; downto builds the descending form.
    Basic *to(const char *l, const char *r) { return bin(op_to, lit(l), lit(r)); }
    Basic *downto(const char *l, const char *r) { return bin(op_downto, lit(l), lit(r)); }
    // Wraps a range in a range operator, the form the array type takes as an index.
    Basic *index(Basic *bounds) {
        Basic *n = op(op_range);
        MUST(n->set_range(bounds));
        return n;
    }
    // A physical literal as a value with its unit node, such as phys("2", s.ns) for 2 ns.
    Basic *phys(const char *value, Basic *unit) {
        Basic *n = op(op_physical);
        MUST(n->set_literal(lit(value)));
        MUST(n->set_base_unit(unit));
        return n;
    }
    // Without a formal, the association has only its actual.
    Basic *arrow(Basic *formal, Basic *actual) {
        Basic *n = op(op_arrow);
        if (formal)
            MUST(n->set_formal(formal));
        MUST(n->set_actual(actual));
        return n;
    }
    // Waveform elements are unlabelled statements; the time is optional, and when left out only a
    // value is set.
    Basic *wave(Basic *value, Basic *time) {
        Basic *w = MUST(d.create_statement(line, stmt_waveform, nullptr, opt_invalid));
        MUST(w->set_value_expr(value));
        if (time)
            MUST(w->set_time_expr(time));
        return w;
    }
    // Each statement advances the line. A null label leaves the statement unlabelled, rather than
    // interning an empty name.
    Basic *stmt(stmt_kind k, const char *label = nullptr, assign_option o = opt_invalid) {
        return MUST(d.create_statement(next(), k, label ? T(label) : nullptr, o));
    }
    // Signals are made with sig_null; the type is set after creation.
    Basic *signal(const char *name, mode_kind mode, Basic *type) {
        Basic *s = MUST(d.create_signal(next(), T(name), mode, sig_null));
        MUST(s->set_type(type));
        return s;
    }
    // A null value leaves the constant with no expression, as for parameters and loop indexes.
    Basic *constant(const char *name, mode_kind mode, Basic *type, Basic *value) {
        Basic *c = MUST(d.create_constant(next(), T(name), mode));
        MUST(c->set_type(type));
        if (value)
            MUST(c->set_expression(value));
        return c;
    }
    Basic *comment(const char *text) { return MUST(d.create_comment(next(), T(text))); }
    // The unit's context clause with the given use clauses, each a selected
    // name; the unit's scope is the library WORK.
    Basic *context(Basic *work, std::initializer_list<Basic *> uses) {
        Basic *ctx = MUST(d.create_context(1));
        for (Basic *name : uses) {
            Basic *use = MUST(d.create_use(1));
            MUST(use->set_ext_ref(name));
            MUST(ctx->add_uses(use));
        }
        (void)work;
        return ctx;
    }
    // A null suffix leaves only the prefix set.
    Basic *selected(Basic *prefix, Basic *suffix) {
        Basic *n = op(op_selected);
        MUST(n->set_prefix(prefix));
        if (suffix)
            MUST(n->set_suffix(suffix));
        return n;
    }
    // Every unit top needs both its context clause and its library as scope.
    void unit(Basic *top, Basic *ctx, Basic *work) {
        MUST(top->set_context(ctx));
        MUST(top->set_scope(work));
    }
};

}  // namespace

// The units are built once, on the first call, and kept in the static vector. Later calls return
// the same nodes, which are never freed.
std::vector<Design *> legalDesign() {
    static const std::vector<Design *> units = [] {
        // Standard names such as integer, bit, ns and the boolean and bit literals are shared
        // nodes from stdNames.
        const Std &s = stdNames();
        // ---- package P --------------------------------------------------
        Design *pu = new Design;
        Maker p{*pu};
        // Each unit makes its own library node named work as its scope.
        Basic *work = MUST(pu->create_library(1, T("work")));
        Basic *pkg = MUST(pu->create_package(2, T("P")));
        p.unit(pkg, p.context(work, {}), work);
        // The enumeration gets a new line; its literals share that line through p.line.
        Basic *state = MUST(pu->create_type(p.next(), type_enum, T("STATE")));
        MUST(state->add_elements(MUST(pu->create_type(p.line, type_element, T("IDLE")))));
        MUST(state->add_elements(MUST(pu->create_type(p.line, type_element, T("RUN")))));
        MUST(pkg->add_types(state));
        Basic *small = MUST(pu->create_type(p.next(), type_subtype, T("SMALL")));
        MUST(small->set_type(s.integer));
        MUST(small->add_ranges(p.to("0", "15")));
        MUST(pkg->add_types(small));
        MUST(pkg->add_constants(p.constant("LIMIT", mode_null, s.integer, p.lit("10"))));
        // MEM has index range 0 to 3, with bit_vector elements constrained 7 downto 0.
        Basic *mem = MUST(pu->create_type(p.next(), type_array, T("MEM")));
        MUST(mem->add_indexs(p.index(p.to("0", "3"))));
        MUST(mem->set_type(s.bit_vector));
        MUST(mem->add_ranges(p.downto("7", "0")));
        MUST(pkg->add_types(mem));
        // Both fields share the record's line; field B is an integer limited to 0 to 3.
        Basic *pair = MUST(pu->create_type(p.next(), type_record, T("PAIR")));
        Basic *fa = MUST(pu->create_type(p.line, type_field, T("A")));
        MUST(fa->set_type(s.bit));
        Basic *fb = MUST(pu->create_type(p.line, type_field, T("B")));
        MUST(fb->set_type(s.integer));
        MUST(fb->add_ranges(p.to("0", "3")));
        MUST(pair->add_fields(fa));
        MUST(pair->add_fields(fb));
        MUST(pkg->add_types(pair));
        Basic *ifile = MUST(pu->create_type(p.next(), type_file, T("IFILE")));
        MUST(ifile->set_type(s.integer));
        MUST(pkg->add_types(ifile));
        // The declarations of INC and CLEAR are written here. The package body below repeats their
        // profiles with bodies, and the architecture calls INC through this declaration node.
        Basic *inc = MUST(pu->create_subprogram(p.next(), sub_function, T("INC")));
        MUST(inc->set_type(s.integer));
        MUST(inc->add_parameters(p.constant("X", mode_in, s.integer, nullptr)));
        MUST(pkg->add_subprograms(inc));
        Basic *clear = MUST(pu->create_subprogram(p.next(), sub_procedure, T("CLEAR")));
        MUST(clear->add_parameters(p.signal("S", mode_out, s.bit)));
        MUST(pkg->add_subprograms(clear));
        Basic *comp = MUST(pu->create_component(p.next(), T("LEAFC")));
        Basic *compPort = p.signal("LP", mode_in, s.bit);
        MUST(comp->add_ports(compPort));
        MUST(pkg->add_components(comp));
        // The comment's text keeps its "--HOX" start and its newline.
        MUST(pkg->add_comments(p.comment("--HOX end of the package\n")));

        // ---- package body P ---------------------------------------------
        Design *bu = new Design;
        // Starting at 40 keeps the body's items numbered after those of the package.
        Maker b{*bu, 40};
        Basic *work2 = MUST(bu->create_library(1, T("work")));
        Basic *body = MUST(bu->create_pack_body(41, T("P")));
        b.unit(body, b.context(work2, {}), work2);
        // The body is tied to the package node of the other unit, not to a copy.
        MUST(body->set_package(pkg));
        Basic *incBody = MUST(bu->create_subprogram(b.next(), sub_func_body, T("INC")));
        MUST(incBody->set_type(s.integer));
        // The same node X is both the parameter and the left operand of the return expression.
        Basic *x = b.constant("X", mode_in, s.integer, nullptr);
        MUST(incBody->add_parameters(x));
        Basic *ret = b.stmt(stmt_return);
        MUST(ret->set_expression(b.bin(op_add, x, b.lit("1"))));
        MUST(incBody->add_sequ_stmts(ret));
        MUST(body->add_subprograms(incBody));
        Basic *clearBody = MUST(bu->create_subprogram(b.next(), sub_proc_body, T("CLEAR")));
        // The out signal parameter is also the target of the assignment in the body.
        Basic *cs = b.signal("S", mode_out, s.bit);
        MUST(clearBody->add_parameters(cs));
        Basic *drive0 = b.stmt(stmt_sig_assign, nullptr, opt_inertial);
        MUST(drive0->set_target(cs));
        MUST(drive0->add_waveforms(b.wave(s.bit0, nullptr)));
        MUST(clearBody->add_sequ_stmts(drive0));
        MUST(body->add_subprograms(clearBody));

        // ---- entity LEAF and architecture B -----------------------------
        Design *lu = new Design;
        // Entity LEAF and its architecture B are two separate units. The architecture links to the
        // entity node through set_entity.
        Maker l{*lu, 60};
        Basic *work3 = MUST(lu->create_library(1, T("work")));
        Basic *leaf = MUST(lu->create_entity(61, T("LEAF")));
        l.unit(leaf, l.context(work3, {}), work3);
        MUST(leaf->add_ports(l.signal("LP", mode_in, s.bit)));
        Design *lbu = new Design;
        Maker lb{*lbu, 70};
        Basic *work4 = MUST(lbu->create_library(1, T("work")));
        Basic *leafArch = MUST(lbu->create_arch_body(71, T("B")));
        lb.unit(leafArch, lb.context(work4, {}), work4);
        MUST(leafArch->set_entity(leaf));

        // ---- entity E ---------------------------------------------------
        Design *eu = new Design;
        Maker e{*eu, 80};
        Basic *work5 = MUST(eu->create_library(1, T("work")));
        Basic *ent = MUST(eu->create_entity(81, T("E")));
        // The use clause is a selected name nested in another selected name, with prefix work.P
        // and no suffix.
        e.unit(ent, e.context(work5, {e.selected(e.selected(work5, pkg), nullptr)}), work5);
        MUST(ent->add_generics(e.constant("N", mode_in, s.integer, e.lit("4"))));
        Basic *clk = e.signal("CLK", mode_in, s.bit);
        MUST(ent->add_ports(clk));
        MUST(ent->add_comments(e.comment("--HOX the output\n")));
        Basic *y = e.signal("Y", mode_out, s.bit);
        MUST(ent->add_ports(y));

        // ---- architecture A of E ----------------------------------------
        Design *au = new Design;
        Maker a{*au, 100};
        Basic *work6 = MUST(au->create_library(1, T("work")));
        Basic *arch = MUST(au->create_arch_body(101, T("A")));
        // The architecture has two use clauses: the nested name over P, and a name with work as
        // prefix and no suffix.
        a.unit(arch,
               a.context(work6, {a.selected(a.selected(work6, pkg), nullptr),
                                 a.selected(work6, nullptr)}),
               work6);
        MUST(arch->set_entity(ent));
        Basic *sig = a.signal("S", mode_null, s.bit);
        MUST(arch->add_signals(sig));
        Basic *t = a.signal("T", mode_null, s.bit);
        MUST(arch->add_signals(t));
        Basic *cnt = a.signal("CNT", mode_null, s.integer);
        MUST(cnt->set_expression(a.lit("0")));
        MUST(arch->add_signals(cnt));
        // A single comment longer than one printer line tests that the printer keeps comments
        // whole.
        MUST(arch->add_comments(a.comment(
            "--HOX a comment longer than one line of the printer, which must never be "
            "broken at its blanks, or its rest would become code\n")));
        Basic *sv = MUST(au->create_variable(a.next(), T("SV"), mode_null));
        MUST(sv->set_type(s.integer));
        MUST(arch->add_variables(sv));
        Basic *alias = MUST(au->create_alias(a.next(), T("AL")));
        MUST(alias->set_type(s.bit));
        // The alias names the signal S and is typed bit.
        MUST(alias->set_aliased_object(sig));
        MUST(arch->add_aliases(alias));
        Basic *keep = MUST(au->create_attribute(a.next(), T("KEEP")));
        MUST(keep->set_type(s.boolean));
        MUST(arch->add_attributes(keep));
        // The specification gives KEEP the value true on signal S.
        Basic *keepSpec = MUST(au->create_attr_spec(a.next()));
        MUST(keepSpec->set_attribute(keep));
        MUST(keepSpec->add_attr_objects(sig));
        MUST(keepSpec->set_expression(s.true_));
        MUST(arch->add_attr_specs(keepSpec));
        // The file name literal keeps its double quotes inside the text, so it prints as a string.
        Basic *fh = MUST(au->create_file(a.next(), T("FH"), mode_invalid));
        MUST(fh->set_type(ifile));
        MUST(fh->set_open_expr(s.read_mode));
        MUST(fh->set_expression(a.lit("\"data.txt\"")));
        MUST(arch->add_files(fh));
        // The template's entries are given as one interned text.
        Basic *gt = MUST(au->create_group_templ(a.next(), T("GT"), T("signal <>")));
        MUST(arch->add_group_templs(gt));
        Basic *grp = MUST(au->create_group(a.next(), T("G1")));
        MUST(grp->set_group_templ(gt));
        MUST(grp->add_constituents(sig));
        MUST(grp->add_constituents(t));
        MUST(arch->add_groups(grp));

        // main: process (CLK) with if, case, loop and a signal assignment.
        Basic *main = a.stmt(stmt_process, "main");
        MUST(main->add_sensitivities(clk));
        Basic *v = MUST(au->create_variable(a.next(), T("V"), mode_null));
        MUST(v->set_type(s.integer));
        MUST(main->add_variables(v));
        // Three alternatives: CLK = '1', CNT > 3, and one with no condition that holds a nested
        // if.
        Basic *ifs = a.stmt(stmt_if);
        Basic *alt1 = a.stmt(stmt_if_alt);
        MUST(alt1->set_condition(a.bin(op_eq, clk, s.bit1)));
        Basic *assignV = a.stmt(stmt_var_assign);
        MUST(assignV->set_target(v));
        // The call maps CNT to INC by position, since its association has no formal.
        Basic *call = a.op(op_func_call);
        MUST(call->set_function(inc));
        MUST(call->add_parameter_maps(a.arrow(nullptr, cnt)));
        MUST(assignV->set_value_expr(call));
        MUST(alt1->add_sequ_stmts(assignV));
        Basic *alt2 = a.stmt(stmt_if_alt);
        MUST(alt2->set_condition(a.bin(op_gt, cnt, a.lit("3"))));
        MUST(alt2->add_sequ_stmts(a.stmt(stmt_null)));
        Basic *alt3 = a.stmt(stmt_if_alt);
        Basic *inner = a.stmt(stmt_if);
        Basic *innerAlt = a.stmt(stmt_if_alt);
        MUST(innerAlt->set_condition(a.bin(op_lt, cnt, a.lit("0"))));
        MUST(innerAlt->add_sequ_stmts(a.stmt(stmt_null)));
        MUST(inner->add_if_alts(innerAlt));
        MUST(alt3->add_sequ_stmts(inner));
        for (Basic *alt : {alt1, alt2, alt3})
            MUST(ifs->add_if_alts(alt));
        MUST(main->add_sequ_stmts(ifs));
        // The first choice lists 0 and 1. The second alternative has no choices and sets V to 1.
        Basic *cases = a.stmt(stmt_case);
        MUST(cases->set_expression(v));
        Basic *when0 = a.stmt(stmt_case_alt);
        MUST(when0->add_choices(a.lit("0")));
        MUST(when0->add_choices(a.lit("1")));
        MUST(when0->add_sequ_stmts(a.stmt(stmt_null)));
        Basic *whenOthers = a.stmt(stmt_case_alt);
        Basic *setV = a.stmt(stmt_var_assign);
        MUST(setV->set_target(v));
        MUST(setV->set_value_expr(a.lit("1")));
        MUST(whenOthers->add_sequ_stmts(setV));
        MUST(cases->add_case_alts(when0));
        MUST(cases->add_case_alts(whenOthers));
        MUST(main->add_sequ_stmts(cases));
        Basic *loop = a.stmt(stmt_loop, "L");
        Basic *i = a.constant("I", mode_null, s.integer, nullptr);
        MUST(i->add_ranges(a.to("0", "3")));
        MUST(i->set_scope(loop));
        MUST(loop->set_scheme(i));
        Basic *next = a.stmt(stmt_next);
        MUST(next->set_loop(loop));
        MUST(next->set_condition(a.bin(op_eq, i, a.lit("2"))));
        MUST(loop->add_sequ_stmts(next));
        MUST(main->add_sequ_stmts(loop));
        // The statement carries a time of 2 ns, apart from the waveform's own 5 ns delay.
        Basic *late = a.stmt(stmt_sig_assign, nullptr, opt_inertial);
        MUST(late->set_target(y));
        MUST(late->set_time_expr(a.phys("2", s.ns)));
        MUST(late->add_waveforms(a.wave(sig, a.phys("5", s.ns))));
        MUST(main->add_sequ_stmts(late));
        MUST(arch->add_conc_stmts(main));

        // A process without sensitivity list that waits.
        Basic *waiter = a.stmt(stmt_process);
        Basic *wait = a.stmt(stmt_wait);
        MUST(wait->add_sensitivities(clk));
        MUST(wait->set_condition(a.bin(op_eq, clk, s.bit1)));
        MUST(wait->set_time_expr(a.phys("10", s.ns)));
        MUST(waiter->add_sequ_stmts(wait));
        MUST(arch->add_conc_stmts(waiter));

        // Concurrent assignments, with a reject limit.
        Basic *drive = a.stmt(stmt_cond_sig_assign, "drive", opt_inertial);
        MUST(drive->set_target(t));
        MUST(drive->set_time_expr(a.phys("1", s.ns)));
        Basic *cw1 = a.stmt(stmt_cond_wave);
        MUST(cw1->add_waveforms(a.wave(s.bit1, a.phys("2", s.ns))));
        MUST(cw1->set_condition(a.bin(op_eq, sig, s.bit1)));
        Basic *cw2 = a.stmt(stmt_cond_wave);
        MUST(cw2->add_waveforms(a.wave(s.bit0, nullptr)));
        MUST(drive->add_cond_waves(cw1));
        MUST(drive->add_cond_waves(cw2));
        MUST(arch->add_conc_stmts(drive));
        // The selected assignment switches on CNT into S; the second selected waveform has no
        // choices.
        Basic *pick = a.stmt(stmt_sel_sig_assign, nullptr, opt_inertial);
        MUST(pick->set_expression(cnt));
        MUST(pick->set_target(sig));
        Basic *sw1 = a.stmt(stmt_sel_wave);
        MUST(sw1->add_waveforms(a.wave(s.bit1, nullptr)));
        MUST(sw1->add_choices(a.lit("0")));
        Basic *sw2 = a.stmt(stmt_sel_wave);
        MUST(sw2->add_waveforms(a.wave(s.bit0, nullptr)));
        MUST(pick->add_sel_waves(sw1));
        MUST(pick->add_sel_waves(sw2));
        MUST(arch->add_conc_stmts(pick));

        // Instances of an architecture and of a component.
        Basic *u1 = a.stmt(stmt_comp_inst, "U1");
        MUST(u1->set_component(leafArch));
        MUST(u1->add_port_maps(a.arrow(leaf->gen_ports().front(), clk)));
        MUST(arch->add_conc_stmts(u1));
        Basic *u2 = a.stmt(stmt_comp_inst, "U2");
        MUST(u2->set_component(comp));
        MUST(u2->add_port_maps(a.arrow(compPort, clk)));
        MUST(arch->add_conc_stmts(u2));

        // The block holds only one local signal, and the generate only its scheme GI over 0 to 1,
        // with no statements.
        Basic *blk = a.stmt(stmt_block, "BLK");
        MUST(blk->add_signals(a.signal("INNER", mode_null, s.bit)));
        MUST(arch->add_conc_stmts(blk));
        Basic *gen = a.stmt(stmt_generate, "G");
        Basic *gi = a.constant("GI", mode_null, s.integer, nullptr);
        MUST(gi->add_ranges(a.to("0", "1")));
        MUST(gi->set_scope(gen));
        MUST(gen->set_scheme(gi));
        MUST(arch->add_conc_stmts(gen));
        // The assertion has a condition, a quoted report literal and the severity error.
        Basic *chk = a.stmt(stmt_conc_assert, "CHK");
        MUST(chk->set_condition(a.bin(op_lt, cnt, a.lit("100"))));
        MUST(chk->set_report(a.lit("\"too big\"")));
        MUST(chk->set_severity(s.error));
        MUST(arch->add_conc_stmts(chk));

        // ---- configuration C of E ---------------------------------------
        Design *cu = new Design;
        // The configuration of E binds instance U2 of LEAFC to architecture B, inside a block
        // configuration for architecture A.
        Maker c{*cu, 200};
        Basic *work7 = MUST(cu->create_library(1, T("work")));
        Basic *conf = MUST(cu->create_configuration(201, T("C")));
        c.unit(conf, c.context(work7, {}), work7);
        MUST(conf->set_entity(ent));
        Basic *forA = MUST(cu->create_block_conf(202));
        MUST(forA->set_block_spec(arch));
        Basic *forU2 = MUST(cu->create_comp_conf(203));
        MUST(forU2->add_instances(u2));
        MUST(forU2->set_component(comp));
        MUST(forU2->set_entity_aspect(leafArch));
        MUST(forA->add_comp_confs(forU2));
        MUST(conf->set_block_conf(forA));

        // The units come back in the order they were built: package, body, LEAF, B, E, A, C.
        return std::vector<Design *>{pu, bu, lu, lbu, eu, au, cu};
    }();
    return units;
}

}  // namespace printtest
