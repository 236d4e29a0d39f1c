// The sample design of the unit-file tests, built through the factories as
// the front end would, and the dump that compares units across processes.
#include "vif_units.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <type_traits>

#include "ir/globals.h"
#include "ir/wendrel.h"
#include "nodes/search.h"

namespace vifsample {

// With a root the given directory is used; without one, a single temporary directory serves the
// whole process and is removed with its contents when the static object is destroyed at exit. Each
// call rewrites etc/.HOXRC with the libraries liba and libb under the tree, then the lines of
// `more`, and points HOX at the tree. A mkdir on an existing directory fails quietly, so repeated
// calls are harmless.
std::string makeHoxTree(const char *root, const std::vector<std::string> &more) {
    std::string dir;
    if (root) {
        dir = root;
        mkdir(dir.c_str(), 0755);
    } else {
        // The configuration is read once per process, so one process keeps
        // one tree.
        struct Tree {
            std::string dir;
            ~Tree() {
                std::error_code ignored;
                std::filesystem::remove_all(dir, ignored);
            }
        };
        // A function-local static is initialized once, so later calls without a root reuse the
        // first tree and only rewrite its configuration.
        static const Tree made{[] {
            char name[] = "/tmp/hox_vif_XXXXXX";
            return std::string(mkdtemp(name));
        }()};
        dir = made.dir;
    }
    mkdir((dir + "/etc").c_str(), 0755);
    mkdir((dir + "/liba").c_str(), 0755);
    mkdir((dir + "/libb").c_str(), 0755);
    // Each LIBRARY line names a library and its directory; the extra lines are appended one per
    // line after these two.
    std::string config = "LIBRARY liba " + dir + "/liba\nLIBRARY libb " + dir + "/libb\n";
    for (const std::string &line : more)
        config += line + "\n";
    writeFile(dir + "/etc/.HOXRC", config);
    setenv("HOX", dir.c_str(), 1);
    return dir;
}

// Binary mode keeps the bytes unchanged, so unit files can be compared exactly; a file that cannot
// be opened yields empty text.
std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Names come in the order readdir gives them, not sorted; a directory that cannot be opened gives
// an empty list.
std::vector<std::string> listDirectory(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

// ---------------------------------------------------------------------------
// Building.

namespace {

// Building the sample cannot go on with a missing node or a refused link, so the process stops
// with the failing expression and its line.
[[noreturn]] void fail(const char *what, int line) {
    std::fprintf(stderr, "sample construction failed at line %d: %s\n", line, what);
    std::abort();
}
Basic *must(Basic *node, const char *what, int line) {
    if (!node)
        fail(what, line);
    return node;
}
void must(int ok, const char *what, int line) {
    if (!ok)
        fail(what, line);
}
// Stringizes the expression and passes the current line, so the message shows the exact call that
// failed.
#define MUST(e) must((e), #e, __LINE__)

// Small helpers over one unit.
struct Maker {
    Design &d;
    Basic *lit(const char *text) { return MUST(d.create_literal(0, text)); }
    Basic *op(operator_kind k, attr_kind a = attr_invalid) {
        return MUST(d.create_operator(0, k, a));
    }
    // A range operator with two literal bounds, e.g. bounds(op_to, "0", "255") stands for 0 to
    // 255.
    Basic *bounds(operator_kind k, const char *left, const char *right) {
        Basic *r = op(k);
        MUST(r->set_left(lit(left)));
        MUST(r->set_right(lit(right)));
        return r;
    }
    Basic *stmt(stmt_kind k, const char *label = nullptr, assign_option o = opt_invalid) {
        return MUST(d.create_statement(0, k, label, o));
    }
    // Either side may be left null: arrow(nullptr, count) is a positional association with no
    // formal.
    Basic *arrow(Basic *formal, Basic *actual) {
        Basic *a = op(op_arrow);
        if (formal)
            MUST(a->set_formal(formal));
        if (actual)
            MUST(a->set_actual(actual));
        return a;
    }
    // The function link is set only when given, so most sample operators have none.
    Basic *binary(operator_kind k, Basic *left, Basic *right, Basic *function = nullptr) {
        Basic *b = op(k);
        if (function)
            MUST(b->set_function(function));
        MUST(b->set_left(left));
        MUST(b->set_right(right));
        return b;
    }
    Basic *physical(const char *value, Basic *unit) {
        Basic *p = op(op_physical);
        MUST(p->set_literal(lit(value)));
        MUST(p->set_base_unit(unit));
        return p;
    }
    // A waveform element whose value and time are both null keeps both links unset.
    Basic *waveform(Basic *value, Basic *time) {
        Basic *w = stmt(stmt_waveform);
        if (value)
            MUST(w->set_value_expr(value));
        if (time)
            MUST(w->set_time_expr(time));
        return w;
    }
    // The value is optional; a null value leaves the expression link unset, as for parameters and
    // loop constants.
    Basic *constant(const char *name, Basic *type, Basic *value, mode_kind mode = mode_null) {
        Basic *c = MUST(d.create_constant(0, name, mode));
        MUST(c->set_type(type));
        if (value)
            MUST(c->set_expression(value));
        return c;
    }
    Basic *signal(const char *name, mode_kind mode, Basic *type) {
        Basic *s = MUST(d.create_signal(0, name, mode, sig_null));
        MUST(s->set_type(type));
        return s;
    }
    // A context clause holding library clauses of the names, and the design
    // unit's scope: the first library clause.
    Basic *context(std::initializer_list<const char *> libraries, Basic **first) {
        // The caller's first library pointer is reset before the loop so that it ends up holding
        // the first clause added, or null if the list is empty.
        Basic *ctx = MUST(d.create_context(1));
        *first = nullptr;
        for (const char *name : libraries) {
            Basic *lib = MUST(d.create_library(1, name));
            MUST(ctx->add_libraries(lib));
            if (!*first)
                *first = lib;
        }
        return ctx;
    }
    // Every design unit's top needs its context clause and a scope; the sample uses the first
    // library clause of its own context as that scope.
    void unit(Basic *top, Basic *ctx, Basic *library) {
        MUST(top->set_context(ctx));
        MUST(top->set_scope(library));
    }
};

// Every name and text handed to the factories goes through intern.
const char *T(const char *text) { return intern(text); }

}  // namespace

// Builds seven units in a fixed order: package and body in LIBB, then entity, architecture,
// configuration and the two packages in LIBA. Later units link to nodes of earlier ones (the
// package, its types, the entity, the architecture and its instance), so the order of construction
// matters. Each unit is added to its library only after it is complete.
Sample buildSample() {
    Sample s;
    gLib libraries;
    Lib *liba = libraries.open("LIBA");
    Lib *libb = libraries.open("libb");
    // Both libraries must be defined by the tree's configuration; without them nothing can be
    // added.
    if (!liba || !libb)
        fail("libraries LIBA and LIBB", __LINE__);

    // ---- LIBB: package TYPES -------------------------------------------
    s.types = new Design;
    Maker t{*s.types};
    Basic *libB;
    // libB becomes the package's scope, so the package's scope is a node of its own unit.
    Basic *ctx = t.context({"libb"}, &libB);
    MUST(ctx->add_comments(MUST(s.types->create_comment(1, T("--HOX types of the sample")))));
    Basic *pkg = MUST(s.types->create_package(2, T("types")));
    t.unit(pkg, ctx, libB);
    s.types->set_spath(T("types.vhd"));
    s.types->set_spec(1);

    // An enumeration with two literals, '0' and '1'; later units use these literal nodes directly
    // as values.
    Basic *bit = MUST(s.types->create_type(3, type_enum, T("bit")));
    MUST(pkg->add_types(bit));
    Basic *zero = MUST(s.types->create_type(3, type_element, T("'0'")));
    Basic *one = MUST(s.types->create_type(3, type_element, T("'1'")));
    MUST(bit->add_elements(zero));
    MUST(bit->add_elements(one));
    Basic *intT = MUST(s.types->create_type(4, type_integer, T("int")));
    MUST(intT->set_range(t.bounds(op_to, "0", "255")));
    MUST(pkg->add_types(intT));
    Basic *realT = MUST(s.types->create_type(5, type_float, T("real")));
    MUST(realT->set_range(t.bounds(op_downto, "1.5E2", "1.0")));
    MUST(pkg->add_types(realT));
    Basic *timeT = MUST(s.types->create_type(6, type_physical, T("time")));
    // The upper bound is kept as the based-literal text, not as a number.
    MUST(timeT->set_range(t.bounds(op_to, "0", "16#7FFF_FFFF#")));
    MUST(pkg->add_types(timeT));
    Basic *fs = MUST(s.types->create_type(7, type_unit, T("fs")));
    MUST(fs->set_literal(t.lit("1")));
    // fs is its own base unit with value 1; ps below is 1000 of fs, so each unit points at fs.
    MUST(fs->set_base_unit(fs));
    Basic *ps = MUST(s.types->create_type(8, type_unit, T("ps")));
    MUST(ps->set_literal(t.lit("1000")));
    MUST(ps->set_base_unit(fs));
    MUST(timeT->add_units(fs));
    MUST(timeT->add_units(ps));
    // An array whose single index is a range node typed int from 0 to 7 and whose element type is
    // bit.
    Basic *word = MUST(s.types->create_type(9, type_array, T("word")));
    Basic *index = t.op(op_range);
    MUST(index->set_type(intT));
    MUST(index->set_range(t.bounds(op_to, "0", "7")));
    MUST(word->add_indexs(index));
    MUST(word->set_type(bit));
    MUST(pkg->add_types(word));
    Basic *pair = MUST(s.types->create_type(10, type_record, T("pair")));
    Basic *fa = MUST(s.types->create_type(10, type_field, T("a")));
    Basic *fb = MUST(s.types->create_type(10, type_field, T("b")));
    MUST(fa->set_type(bit));
    MUST(fb->set_type(intT));
    MUST(fb->add_ranges(t.bounds(op_to, "0", "3")));
    MUST(pair->add_fields(fa));
    MUST(pair->add_fields(fb));
    MUST(pkg->add_types(pair));
    Basic *ptr = MUST(s.types->create_type(11, type_access, T("ptr")));
    MUST(ptr->set_type(intT));
    MUST(pkg->add_types(ptr));
    Basic *ftext = MUST(s.types->create_type(12, type_file, T("ftext")));
    MUST(ftext->set_type(intT));
    MUST(pkg->add_types(ftext));
    // An incomplete type with nothing set beyond its name and line.
    MUST(pkg->add_types(MUST(s.types->create_type(13, type_incomplete, T("cell")))));

    // resolve returns bit and takes one in-mode constant v of type word; it is reused as the
    // resolution function of rbit and gsig.
    Basic *resolve = MUST(s.types->create_subprogram(14, sub_function, T("resolve")));
    MUST(resolve->set_type(bit));
    MUST(resolve->add_parameters(t.constant(T("v"), word, nullptr, mode_in)));
    MUST(pkg->add_subprograms(resolve));
    Basic *reset = MUST(s.types->create_subprogram(15, sub_procedure, T("reset")));
    MUST(reset->add_parameters(t.signal(T("s"), mode_out, bit)));
    MUST(pkg->add_subprograms(reset));
    Basic *rbit = MUST(s.types->create_type(16, type_subtype, T("rbit")));
    MUST(rbit->set_res_func(resolve));
    MUST(rbit->set_type(bit));
    MUST(pkg->add_types(rbit));
    Basic *small = MUST(s.types->create_type(17, type_subtype, T("small")));
    MUST(small->set_type(intT));
    MUST(small->add_ranges(t.bounds(op_to, "0", "15")));
    MUST(pkg->add_types(small));

    Basic *zeroC = t.constant(T("zero"), intT, t.lit("0"));
    MUST(pkg->add_constants(zeroC));
    // A constant of the access type whose value is the null literal (null text).
    MUST(pkg->add_constants(t.constant(T("nothing"), ptr, t.lit(nullptr))));
    Basic *gsig = MUST(s.types->create_signal(18, T("gsig"), mode_null, sig_bus));
    MUST(gsig->set_res_func(resolve));
    MUST(gsig->set_type(rbit));
    MUST(pkg->add_signals(gsig));
    Basic *note = MUST(s.types->create_attribute(19, T("note")));
    MUST(note->set_type(intT));
    MUST(pkg->add_attributes(note));
    // An attribute specification giving note the value 3 for the constant zero.
    Basic *aspec = MUST(s.types->create_attr_spec(20));
    MUST(aspec->set_attribute(note));
    MUST(aspec->set_expression(t.lit("3")));
    MUST(aspec->add_attr_objects(zeroC));
    MUST(pkg->add_attr_specs(aspec));
    Basic *leafComp = MUST(s.types->create_component(21, T("sub")));
    MUST(leafComp->add_generics(t.constant(T("g"), intT, t.lit("4"), mode_in)));
    MUST(leafComp->add_ports(t.signal(T("p"), mode_in, bit)));
    MUST(pkg->add_components(leafComp));
    Basic *al = MUST(s.types->create_alias(22, T("al")));
    MUST(al->set_type(intT));
    MUST(al->add_ranges(t.bounds(op_to, "0", "1")));
    MUST(al->set_aliased_object(zeroC));
    MUST(pkg->add_aliases(al));
    // The template's entity-class text is kept as written, "signal <>".
    Basic *gt = MUST(s.types->create_group_templ(23, T("gt"), T("signal <>")));
    MUST(pkg->add_group_templs(gt));
    Basic *grp = MUST(s.types->create_group(24, T("grp")));
    MUST(grp->set_group_templ(gt));
    MUST(grp->add_constituents(gsig));
    MUST(pkg->add_groups(grp));
    Basic *fobj = MUST(s.types->create_file(25, T("fobj"), mode_in));
    MUST(fobj->set_type(ftext));
    MUST(fobj->set_open_expr(t.lit("\"data.txt\"")));
    MUST(fobj->set_expression(t.lit("\"in\"")));
    MUST(pkg->add_files(fobj));
    Basic *shv = MUST(s.types->create_variable(26, T("shv"), mode_null));
    MUST(shv->set_type(intT));
    MUST(pkg->add_variables(shv));
    Basic *dspec = MUST(s.types->create_disc_spec(27));
    MUST(dspec->set_type(rbit));
    MUST(dspec->set_time_expr(t.physical("5", fs)));
    MUST(dspec->add_guarded_signals(gsig));
    MUST(pkg->add_disc_specs(dspec));
    MUST(pkg->add_comments(MUST(s.types->create_comment(28, T("--hox end of types")))));
    MUST(libb->add_designs(s.types));

    // ---- LIBB: package body TYPES --------------------------------------
    s.typesBody = new Design;
    Maker b{*s.typesBody};
    Basic *libB2;
    // The ctx variable is reused; the first unit's context has already been attached to its
    // package.
    ctx = b.context({"libb"}, &libB2);
    Basic *body = MUST(s.typesBody->create_pack_body(30, T("types")));
    b.unit(body, ctx, libB2);
    // The body links to the package node of the other unit, so its dump refers across units.
    MUST(body->set_package(pkg));
    Basic *rb = MUST(s.typesBody->create_subprogram(31, sub_func_body, T("resolve")));
    MUST(rb->set_type(bit));
    Basic *v2 = b.constant(T("v"), word, nullptr, mode_in);
    MUST(rb->add_parameters(v2));
    Basic *rv = MUST(s.typesBody->create_variable(32, T("r"), mode_null));
    MUST(rv->set_type(bit));
    MUST(rb->add_variables(rv));
    // The return statement's expression is v(0): an indexed operator whose prefix is the body's
    // own parameter.
    Basic *ret = b.stmt(stmt_return, T("ret"));
    Basic *first = b.op(op_indexed);
    MUST(first->set_prefix(v2));
    MUST(first->add_indexs(b.lit("0")));
    MUST(ret->set_expression(first));
    MUST(rb->add_sequ_stmts(ret));
    MUST(body->add_subprograms(rb));
    Basic *pb = MUST(s.typesBody->create_subprogram(33, sub_proc_body, T("reset")));
    Basic *ps2 = b.signal(T("s"), mode_out, bit);
    MUST(pb->add_parameters(ps2));
    Basic *assign = b.stmt(stmt_sig_assign, nullptr, opt_inertial);
    MUST(assign->set_target(ps2));
    // The waveform's value is the literal '0' of the package unit, not a copy.
    MUST(assign->add_waveforms(b.waveform(zero, nullptr)));
    MUST(pb->add_sequ_stmts(assign));
    MUST(body->add_subprograms(pb));
    MUST(body->add_constants(b.constant(T("half"), realT, b.lit("0.5"))));
    MUST(libb->add_designs(s.typesBody));

    // ---- LIBA: entity COUNTER ------------------------------------------
    s.counter = new Design;
    Maker e{*s.counter};
    Basic *libA;
    // With liba first, the entity's scope is the liba clause; libb is the second clause.
    ctx = e.context({"liba", "libb"}, &libA);
    Basic *use = MUST(s.counter->create_use(29));
    Basic *all = e.op(op_selected);
    // rear() is the last clause added, libb, so the use clause names libb.types.
    MUST(all->set_prefix(ctx->gen_libraries().rear()));
    MUST(all->set_suffix(pkg));
    MUST(use->set_ext_ref(all));
    MUST(ctx->add_uses(use));
    Basic *ent = MUST(s.counter->create_entity(30, T("counter")));
    e.unit(ent, ctx, libA);
    s.counter->set_spath(T("counter.vhd"));
    MUST(ent->add_generics(e.constant(T("width"), intT, e.lit("8"), mode_in)));
    Basic *clk = e.signal(T("clk"), mode_in, bit);
    Basic *q = e.signal(T("q"), mode_out, word);
    MUST(ent->add_ports(clk));
    MUST(ent->add_ports(q));
    Basic *chk = e.stmt(stmt_conc_assert, T("chk"));
    // The concurrent assertion tests clk /= '1' and takes the constant zero as its severity.
    MUST(chk->set_condition(e.binary(op_ne, clk, one)));
    MUST(chk->set_report(e.lit("\"clock stuck\"")));
    MUST(chk->set_severity(zeroC));
    MUST(ent->add_conc_stmts(chk));
    MUST(liba->add_designs(s.counter));

    // ---- LIBA: architecture RTL of COUNTER -----------------------------
    s.rtl = new Design;
    Maker a{*s.rtl};
    Basic *libA2;
    ctx = a.context({"liba", "libb"}, &libA2);
    Basic *arch = MUST(s.rtl->create_arch_body(40, T("rtl")));
    // The architecture takes the entity's primary name, and the entity records the architecture's
    // get_sname(0) as its own secondary name.
    s.rtl->set_pname(s.counter->get_pname());
    s.counter->set_sname(s.rtl->get_sname(0));
    a.unit(arch, ctx, libA2);
    MUST(arch->set_entity(ent));
    s.rtl->set_spath(T("counter.vhd"));
    // count is an int signal with initial value 0; most statements below read or drive it.
    Basic *count = a.signal(T("count"), mode_null, intT);
    MUST(count->set_expression(a.lit("0")));
    MUST(arch->add_signals(count));
    Basic *pr = MUST(s.rtl->create_subprogram(41, sub_procedure, T("pr")));
    Basic *px = MUST(s.rtl->create_variable(41, T("x"), mode_inout));
    MUST(px->set_type(intT));
    MUST(pr->add_parameters(px));
    MUST(pr->add_comments(MUST(s.rtl->create_comment(41, T("--HOX a procedure")))));
    MUST(arch->add_subprograms(pr));
    Basic *leaf = MUST(s.rtl->create_component(42, T("leaf")));
    Basic *lp = a.signal(T("lp"), mode_in, bit);
    MUST(leaf->add_ports(lp));
    MUST(arch->add_components(leaf));

    // tick: process (clk) variable nxt : int; begin ... end process;
    Basic *tick = a.stmt(stmt_process, T("tick"));
    // The flag is stored as a pointer whose integer value is 1; the dump prints it as flag=1.
    tick->set_flag(reinterpret_cast<void *>(1));  // postponed
    MUST(tick->add_sensitivities(clk));
    Basic *nxt = MUST(s.rtl->create_variable(43, T("nxt"), mode_null));
    MUST(nxt->set_type(intT));
    MUST(tick->add_variables(nxt));
    Basic *va = a.stmt(stmt_var_assign, T("va"));
    MUST(va->set_target(nxt));
    // The variable assignment computes count + 1 with its function link set to resolve of the
    // package unit.
    MUST(va->set_value_expr(a.binary(op_add, count, a.lit("1"), resolve)));
    Basic *ifs = a.stmt(stmt_if, T("ifs"));
    Basic *alt1 = a.stmt(stmt_if_alt);
    MUST(alt1->set_condition(a.binary(op_eq, clk, one)));
    Basic *sa = a.stmt(stmt_sig_assign, T("sa"), opt_transport);
    MUST(sa->set_target(count));
    MUST(sa->add_waveforms(a.waveform(nxt, a.physical("1", ps))));
    // A second waveform element with neither value nor time.
    MUST(sa->add_waveforms(a.waveform(nullptr, nullptr)));
    MUST(alt1->add_sequ_stmts(sa));
    // The second alternative has no condition and holds one null statement.
    Basic *alt2 = a.stmt(stmt_if_alt);
    MUST(alt2->add_sequ_stmts(a.stmt(stmt_null, T("nop"))));
    MUST(ifs->add_if_alts(alt1));
    MUST(ifs->add_if_alts(alt2));
    MUST(ifs->add_comments(MUST(s.rtl->create_comment(44, T("--HOX rising")))));
    Basic *cs = a.stmt(stmt_case, T("cs"));
    MUST(cs->set_expression(count));
    Basic *ca1 = a.stmt(stmt_case_alt);
    MUST(ca1->add_choices(a.lit("0")));
    MUST(ca1->add_sequ_stmts(a.stmt(stmt_null)));
    Basic *ca2 = a.stmt(stmt_case_alt);
    // The second case alternative's choice is a range node typed int from 1 to 9.
    Basic *span = a.op(op_range);
    MUST(span->set_type(intT));
    MUST(span->set_range(a.bounds(op_to, "1", "9")));
    MUST(ca2->add_choices(span));
    Basic *call = a.stmt(stmt_proc_call, T("call"));
    MUST(call->set_procedure(pr));
    MUST(call->add_parameter_maps(a.arrow(px, nxt)));
    MUST(ca2->add_sequ_stmts(call));
    MUST(cs->add_case_alts(ca1));
    MUST(cs->add_case_alts(ca2));
    Basic *loop = a.stmt(stmt_loop, T("l1"));
    // The loop scheme is a constant i of type int with no value; next and exit both link back to
    // the loop.
    MUST(loop->set_scheme(a.constant(T("i"), intT, nullptr)));
    Basic *next = a.stmt(stmt_next, T("nx"));
    MUST(next->set_loop(loop));
    MUST(next->set_condition(a.binary(op_gt, nxt, a.lit("3"))));
    Basic *exit = a.stmt(stmt_exit, T("ex"));
    MUST(exit->set_loop(loop));
    Basic *notClk = a.op(op_not);
    MUST(notClk->set_right(clk));
    MUST(exit->set_condition(notClk));
    MUST(loop->add_sequ_stmts(next));
    MUST(loop->add_sequ_stmts(exit));
    Basic *wt = a.stmt(stmt_wait, T("wt"));
    MUST(wt->add_sensitivities(clk));
    MUST(wt->set_condition(a.binary(op_eq, clk, zero)));
    MUST(wt->set_time_expr(a.physical("10", ps)));
    Basic *as = a.stmt(stmt_assert, T("as"));
    MUST(as->set_condition(a.binary(op_le, count, a.lit("16#FF#"))));
    MUST(as->set_report(a.lit("\"overflow\"")));
    // The process runs these six statements in this order.
    for (Basic *st : {va, ifs, cs, loop, wt, as})
        MUST(tick->add_sequ_stmts(st));
    MUST(arch->add_conc_stmts(tick));

    // Concurrent statements.
    Basic *cond = a.stmt(stmt_cond_sig_assign, T("drive"), opt_inertial);
    MUST(cond->set_target(q));
    MUST(cond->set_time_expr(a.physical("2", fs)));
    Basic *cw1 = a.stmt(stmt_cond_wave);
    // The aggregate has the type word and the elements '0' and 0 => '1'.
    Basic *agg = a.op(op_aggregate);
    MUST(agg->set_type(word));
    Basic *others = a.op(op_choice);
    MUST(others->add_choices(a.lit("0")));
    MUST(others->set_expression(one));
    MUST(agg->add_elements(zero));
    MUST(agg->add_elements(others));
    MUST(cw1->add_waveforms(a.waveform(agg, nullptr)));
    MUST(cw1->set_condition(a.binary(op_eq, clk, one)));
    Basic *cw2 = a.stmt(stmt_cond_wave);
    MUST(cw2->add_waveforms(a.waveform(q, nullptr)));
    MUST(cond->add_cond_waves(cw1));
    MUST(cond->add_cond_waves(cw2));
    MUST(arch->add_conc_stmts(cond));
    // The selected assignment chooses by count and drives q with a 3 ps delay on choice 1.
    Basic *sel = a.stmt(stmt_sel_sig_assign, T("pick"), opt_transport);
    MUST(sel->set_expression(count));
    MUST(sel->set_target(q));
    Basic *sw = a.stmt(stmt_sel_wave);
    MUST(sw->add_waveforms(a.waveform(q, a.physical("3", ps))));
    MUST(sw->add_choices(a.lit("1")));
    MUST(sel->add_sel_waves(sw));
    MUST(arch->add_conc_stmts(sel));
    Basic *blk = a.stmt(stmt_block, T("blk"));
    MUST(blk->set_condition(a.binary(op_and, clk, clk)));
    Basic *inner = a.signal(T("inner"), mode_null, bit);
    MUST(blk->add_signals(inner));
    Basic *cpc = a.stmt(stmt_conc_proc_call, T("cpc"));
    MUST(cpc->set_procedure(pr));
    MUST(cpc->add_parameter_maps(a.arrow(nullptr, count)));
    MUST(blk->add_conc_stmts(cpc));
    MUST(arch->add_conc_stmts(blk));
    Basic *inst = a.stmt(stmt_comp_inst, T("u1"));
    MUST(inst->set_component(leaf));
    MUST(inst->add_port_maps(a.arrow(lp, clk)));
    MUST(arch->add_conc_stmts(inst));
    // A generate statement whose scheme is the constant gi and which holds one concurrent
    // assertion.
    Basic *gen = a.stmt(stmt_generate, T("g1"));
    Basic *gi = a.constant(T("gi"), intT, nullptr);
    MUST(gi->set_scope(gen));  // the for parameter's scope is its statement
    MUST(gen->set_scheme(gi));
    Basic *gchk = a.stmt(stmt_conc_assert, T("gchk"));
    MUST(gchk->set_condition(clk));
    MUST(gen->add_conc_stmts(gchk));
    MUST(arch->add_conc_stmts(gen));
    // The configuration specification binds instance u1 of leaf to the entity counter with the
    // port map lp => clk.
    Basic *cspec = MUST(s.rtl->create_conf_spec(50));
    MUST(cspec->add_instances(inst));
    MUST(cspec->set_component(leaf));
    MUST(cspec->set_entity_aspect(ent));
    MUST(cspec->add_port_maps(a.arrow(lp, clk)));
    MUST(arch->add_conf_specs(cspec));

    // Expressions of every operator and literal kind, as constant values.
    Basic *fcall = a.op(op_func_call);
    MUST(fcall->set_function(resolve));
    MUST(fcall->add_parameter_maps(a.arrow(nullptr, q)));
    Basic *qual = a.op(op_qualified);
    MUST(qual->set_type(bit));
    MUST(qual->set_expression(one));
    Basic *conv = a.op(op_type_conv);
    MUST(conv->set_type(intT));
    MUST(conv->set_expression(count));
    Basic *alloc = a.op(op_allocator);
    MUST(alloc->set_type(intT));
    MUST(alloc->set_expression(a.lit("5")));
    Basic *allocIndex = a.op(op_range);
    MUST(allocIndex->set_type(intT));
    MUST(allocIndex->set_range(a.bounds(op_downto, "3", "0")));
    MUST(alloc->add_indexs(allocIndex));
    Basic *slice = a.op(op_slice);
    MUST(slice->set_prefix(q));
    MUST(slice->set_range(a.bounds(op_downto, "7", "4")));
    Basic *len = a.op(op_attribute, attr_length);
    MUST(len->set_prefix(q));
    Basic *user = a.op(op_attribute, attr_user);
    MUST(user->set_prefix(zeroC));
    MUST(user->set_attribute(note));
    MUST(user->set_expression(a.lit("1")));
    Basic *selected = a.op(op_selected);
    MUST(selected->set_prefix(pkg));
    MUST(selected->set_suffix(zeroC));
    Basic *neg = a.op(op_minus);
    MUST(neg->set_right(a.lit("4")));
    Basic *cat = a.binary(op_concat, a.lit("\"ab\""), a.lit("X\"0F\""));
    // Fourteen constants, c_call to c_phys; each is typed int whatever its expression is.
    const std::pair<const char *, Basic *> values[] = {
        {"c_call", fcall}, {"c_qual", qual},   {"c_conv", conv}, {"c_new", alloc},
        {"c_slice", slice}, {"c_len", len},   {"c_user", user}, {"c_sel", selected},
        {"c_neg", neg},     {"c_cat", cat},   {"c_real", a.lit("2.5E-3")},
        {"c_bits", a.lit("B\"1010\"")},       {"c_null", a.lit(nullptr)},
        {"c_phys", a.physical("7", ps)}};
    for (const auto &[name, value] : values)
        MUST(arch->add_constants(a.constant(T(name), intT, value)));
    MUST(liba->add_designs(s.rtl));

    // ---- LIBA: configuration CFG of COUNTER ----------------------------
    s.cfg = new Design;
    Maker c{*s.cfg};
    Basic *libA3;
    ctx = c.context({"liba"}, &libA3);
    Basic *conf = MUST(s.cfg->create_configuration(60, T("cfg")));
    // The configuration's secondary name is the entity's primary name.
    s.cfg->set_sname(s.counter->get_pname());
    c.unit(conf, ctx, libA3);
    MUST(conf->set_entity(ent));
    // The outer block configuration names the architecture and holds one component configuration
    // and one empty block configuration.
    Basic *bc = MUST(s.cfg->create_block_conf(61));
    MUST(bc->set_block_spec(arch));
    Basic *cc = MUST(s.cfg->create_comp_conf(62));
    MUST(cc->add_instances(inst));
    MUST(cc->set_component(leaf));
    MUST(cc->set_entity_aspect(ent));
    MUST(cc->add_port_maps(c.arrow(lp, clk)));
    // The inner block configuration names the block blk with the index specification 2.
    Basic *innerBc = MUST(s.cfg->create_block_conf(63));
    MUST(innerBc->set_block_spec(blk));
    MUST(innerBc->set_index_spec(c.lit("2")));
    MUST(cc->set_block_conf(innerBc));
    MUST(bc->add_comp_confs(cc));
    MUST(bc->add_block_confs(MUST(s.cfg->create_block_conf(64))));
    MUST(conf->set_block_conf(bc));
    MUST(conf->add_comments(MUST(s.cfg->create_comment(65, T("--HOX configured")))));
    MUST(liba->add_designs(s.cfg));

    // ---- LIBA: packages PING and PONG, which refer to each other --------
    s.ping = new Design;
    s.pong = new Design;
    Maker pi{*s.ping}, po{*s.pong};
    Basic *libP, *libQ;
    Basic *ctxP = pi.context({"liba"}, &libP);
    Basic *ctxQ = po.context({"liba"}, &libQ);
    // Each package's constant is typed with the other unit's enumeration type, so both units refer
    // to each other.
    Basic *ping = MUST(s.ping->create_package(70, T("ping")));
    Basic *pong = MUST(s.pong->create_package(80, T("pong")));
    pi.unit(ping, ctxP, libP);
    po.unit(pong, ctxQ, libQ);
    Basic *pingT = MUST(s.ping->create_type(71, type_enum, T("pingt")));
    Basic *pongT = MUST(s.pong->create_type(81, type_enum, T("pongt")));
    MUST(ping->add_types(pingT));
    MUST(pong->add_types(pongT));
    MUST(pingT->add_elements(MUST(s.ping->create_type(71, type_element, T("pa")))));
    MUST(pongT->add_elements(MUST(s.pong->create_type(81, type_element, T("pb")))));
    MUST(ping->add_constants(pi.constant(T("pc"), pongT, nullptr)));
    MUST(pong->add_constants(po.constant(T("qc"), pingT, nullptr)));
    MUST(liba->add_designs(s.ping));
    MUST(liba->add_designs(s.pong));
    return s;
}

// The seven units in buildSample's order; an empty secondary name marks a primary unit.
const UnitName kSampleUnits[7] = {
    {"LIBB", "types", ""}, {"LIBB", "types", "types"}, {"LIBA", "counter", ""},
    {"LIBA", "counter", "rtl"}, {"LIBA", "cfg", ""}, {"LIBA", "ping", ""}, {"LIBA", "pong", ""},
};

// Joins the library, upcase of the primary name and upcase of the secondary name with dots, so a
// primary unit's label ends with a dot, as in LIBB.TYPES.
std::string labelOf(const UnitName &name) {
    return std::string(name.library) + "." + upcase(name.primary) + "." + upcase(name.secondary);
}

// ---------------------------------------------------------------------------
// The dump.

namespace {

// Asks one operation with the reporter silenced: an operation the node's
// class does not have reports "Nonexisting member function", and is skipped.
class Asker {
public:
    // Sends the reporter's output to a scratch file and saves the caller's stream and error count;
    // the destructor puts both back, so asking leaves no trace.
    Asker() : sink(std::tmpfile()), saved(errCtl.stream), savedCount(errCtl.count) {
        errCtl.stream = sink;
    }
    ~Asker() {
        errCtl.stream = saved;
        errCtl.count = savedCount;
        std::fclose(sink);
    }
    // The count is cleared before each call, so the answer reflects only this call: true when it
    // printed nothing.
    template <class F>
    bool ask(F &&f) {
        errCtl.count = 0;
        f();
        return errCtl.count == 0;
    }

private:
    FILE *sink;
    FILE *saved;
    int savedCount;
};

// One show overload per kind of getter signature; the member pointer's type from the operation
// file picks the overload. The enum template is more specialized than the catch-all, so enum
// getters print as numbers, and any other signature falls to the catch-all and prints nothing.
struct NodeDump {
    const Dumper &dumper;
    Basic *node;
    Asker &asker;
    std::ostringstream &out;

    // A link is printed as a reference: "-" for null, "label#id" for a node of a known unit, "?"
    // for any other.
    void show(const char *name, Basic *(Basic::*get)() const) {
        Basic *v = nullptr;
        if (asker.ask([&] { v = (node->*get)(); }))
            out << " " << name << "=" << dumper.ref(v);
    }
    // List generators are non-const members, so they need their own overload.
    void show(const char *name, SLList<Basic *> (Basic::*gen)()) {
        if (std::string(name) == "gen_symbols")
            return;  // table order is not kept by unit files
        SLList<Basic *> list;
        if (!asker.ask([&] { list = (node->*gen)(); }))
            return;
        out << " " << name << "=[";
        const char *sep = "";
        for (Basic *item : list) {
            out << sep << dumper.ref(item);
            sep = ",";
        }
        out << "]";
    }
    // Text is quoted; a null pointer prints as null, so it stays distinct from empty text.
    void show(const char *name, const char *(Basic::*get)() const) {
        const char *v = nullptr;
        if (asker.ask([&] { v = (node->*get)(); }))
            out << " " << name << "=" << (v ? "\"" + std::string(v) + "\"" : std::string("null"));
    }
    // %.17g prints enough digits to round-trip a double, e.g. 0.1 prints as 0.10000000000000001,
    // so equal dumps mean equal values.
    void show(const char *name, double (Basic::*get)() const) {
        double v = 0;
        if (asker.ask([&] { v = (node->*get)(); })) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", v);
            out << " " << name << "=" << text;
        }
    }
    // A question prints only its name and only when it answers non-zero; zero answers and refused
    // questions print nothing.
    void show(const char *name, int (Basic::*get)() const) {
        int v = 0;
        if (asker.ask([&] { v = (node->*get)(); }) && v)
            out << " " << name;
    }
    template <class E>
    std::enable_if_t<std::is_enum_v<E>> show(const char *name, E (Basic::*get)() const) {
        E v{};
        if (asker.ask([&] { v = (node->*get)(); }))
            out << " " << name << "=" << int(v);
    }
    template <class M>
    void show(const char *, M) {}
};

}  // namespace

// Units are kept in the order added; a null unit is allowed and dumps as absent.
void Dumper::addUnit(const std::string &label, const Design *unit) {
    units_.emplace_back(label, unit);
}

// The first unit that owns the node names it; the id number is local to that unit, e.g.
// LIBA.COUNTER.#5.
std::string Dumper::ref(const Basic *node) const {
    if (!node)
        return "-";
    for (const auto &[label, unit] : units_)
        if (unit && unit->owns(const_cast<Basic *>(node)))
            return label + "#" + std::to_string(node->get_id_number());
    return "?";
}

// Searches the region one level deep; if the region's class refuses search, falls back to its
// symbol table and marks the text " (table)". A region with neither yields only that mark.
std::string Dumper::lookup(Basic *region, const char *name) const {
    std::string text;
    SLList<Basic *> found;
    {
        Asker asker;
        if (!asker.ask([&] { found = region->search(name, 1); })) {
            auto *table = dynamic_cast<_symbols *>(region);
            found = table ? table->lookup(name) : SLList<Basic *>();
            text = " (table)";
        }
    }
    for (Basic *node : found)
        text += " " + ref(node);
    return text;
}

// Prints the id, line and flag, then every answering getter and question in the operation file's
// order; BASIC_DO is left empty because those operations act instead of answering.
std::string Dumper::dumpNode(Basic *node) const {
    std::ostringstream out;
    Asker asker;
    NodeDump d{*this, node, asker, out};
    out << "#" << node->get_id_number() << " line=" << node->get_line_number()
        << " flag=" << reinterpret_cast<std::intptr_t>(node->get_flag());
#define BASIC_OP(result, name, params, qualifier) d.show(#name, &Basic::name);
#define BASIC_DO(name, params)
#define BASIC_ASK(name) d.show(#name, &Basic::name);
#include "ir/basic_ops.def"
#undef BASIC_OP
#undef BASIC_DO
#undef BASIC_ASK
    // Declarations registered in a region's symbol table, by name.
    if (auto *table = dynamic_cast<_symbols *>(node)) {
        // The map sorts symbols by key and the references under each key are sorted too, so the
        // output does not depend on table order.
        std::map<std::string, std::vector<std::string>> names;
        // Only items that have a non-null name are listed; others are skipped.
        for (Basic *item : table->gen_symbols())
            if (item && item->hasName() && item->get_name())
                names[symbolKey(item->get_name())].push_back(ref(item));
        out << " symbols={";
        for (auto &[key, refs] : names) {
            std::sort(refs.begin(), refs.end());
            out << key << ":";
            for (const std::string &r : refs)
                out << r << ";";
            out << " ";
        }
        out << "}";
    }
    return out.str();
}

// Each unit prints a header with its names, path, spec, count and top, then its nodes by id.
std::string Dumper::dump() const {
    std::ostringstream out;
    for (const auto &[label, unit] : units_) {
        if (!unit) {
            out << "unit " << label << " absent\n";
            continue;
        }
        out << "unit " << label << " pname=" << unit->get_pname() << " sname=" << unit->get_sname(0)
            << " spath=" << (unit->get_spath() ? unit->get_spath() : "null")
            << " spec=" << unit->get_spec() << " count=" << unit->get_count()
            << " top=" << ref(unit->get_top()) << "\n";
        // The walk starts at id 0 and stops at the first id with no node, so nodes after a gap are
        // not dumped.
        for (int id = 0; unit->data(id); ++id)
            out << "  " << dumpNode(unit->data(id)) << "\n";
    }
    return out.str();
}

}  // namespace vifsample
