// Association rules: every generic, port and parameter associated fully and
// once by instantiations, blocks, calls and configuration bindings; the
// class and mode of each actual against its formal (signal to port,
// expression to constant, OPEN, conversion functions); static actuals.
#include <gtest/gtest.h>

#include <string>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/halvern.h"
#include "rules/prenna.h"
#include "rules/semantic.h"
#include "rules/zelmar.h"
#include "rules_support.h"

using rulestest::RulesTest;
using rulestest::listOf;
using rulestest::semantic;

namespace {

// Fixture whose helpers build the IR nodes the association rules inspect: associations, entities,
// components, instances, calls and configuration specifications. Each builder step goes through
// must with a label naming the step. Helpers return the node they built, so calls can nest inside
// the case tables below.
class AssociationRules : public RulesTest {
protected:
    Basic *n(long long v) { return b.intLit(v); }
    // formal => actual; a null actual is OPEN, a null formal a positional one.
    Basic *arrow(Basic *formal, Basic *actual) {
        // The operator is built with op_arrow, and each side is set only when its argument is
        // non-null, so OPEN and positional associations are nodes that simply lack that side.
        Basic *a = must(b.unit().create_operator(b.line, op_arrow, attr_invalid), "association");
        if (formal)
            must(a->set_formal(formal), "set_formal");
        if (actual)
            must(a->set_actual(actual), "set_actual");
        return a;
    }
    // The value becomes the object's expression, which is what gives the ports and parameters
    // below their defaults; the same node is returned so a defaulted port can be declared in one
    // expression.
    Basic *withDefault(Basic *object, Basic *value) {
        must(object->set_expression(value), "default");
        return object;
    }
    Basic *entity(const char *name, std::initializer_list<Basic *> generics, std::initializer_list<Basic *> ports) {
        // Each entity is created in a new Design of its own, unlike components, which go into
        // b.unit(); generics are added before ports, each in list order.
        Basic *e = must((new Design)->create_entity(b.line, intern(name)), "entity");
        for (Basic *g : generics)
            must(e->add_generics(g), "add_generics");
        for (Basic *p : ports)
            must(e->add_ports(p), "add_ports");
        return e;
    }
    Basic *component(const char *name, std::initializer_list<Basic *> ports) {
        Basic *c = must(b.unit().create_component(b.line, intern(name)), "component");
        for (Basic *p : ports)
            must(c->add_ports(p), "add_ports");
        return c;
    }
    Basic *instance(Basic *unit, std::initializer_list<Basic *> portMap,
                    std::initializer_list<Basic *> genericMap = {}) {
        // Every instance is a component instantiation statement labelled U1. The unit may be a
        // component, an entity or an architecture; with a null unit nothing is set, which gives
        // the "instance of nothing" case. Generic maps are added before port maps.
        Basic *st = stmt(stmt_comp_inst, nullptr, "U1");
        if (unit)
            must(st->set_component(unit), "set_component");
        for (Basic *a : genericMap)
            must(st->add_generic_maps(a), "add_generic_maps");
        for (Basic *a : portMap)
            must(st->add_port_maps(a), "add_port_maps");
        return st;
    }
    Basic *call(stmt_kind kind, Basic *procedure, std::initializer_list<Basic *> map) {
        // The kind lets one helper build both sequential and concurrent procedure calls; a null
        // procedure leaves the call without one.
        Basic *st = stmt(kind);
        if (procedure)
            must(st->set_procedure(procedure), "set_procedure");
        for (Basic *a : map)
            must(st->add_parameter_maps(a), "add_parameter_maps");
        return st;
    }
    Basic *fcall(Basic *function, std::initializer_list<Basic *> map) {
        // Builds an op_func_call operator whose parameter maps are added like those of a procedure
        // call.
        Basic *c = must(b.unit().create_operator(b.line, op_func_call, attr_invalid), "call");
        if (function)
            must(c->set_function(function), "set_function");
        for (Basic *a : map)
            must(c->add_parameter_maps(a), "add_parameter_maps");
        return c;
    }
    Basic *confSpec(Basic *local, Basic *aspect, std::initializer_list<Basic *> portMap,
                    std::initializer_list<Basic *> genericMap = {}) {
        // local is the component being bound and aspect the entity; the tests pass a null aspect
        // for "use open".
        Basic *spec = must(b.unit().create_conf_spec(b.line), "configuration specification");
        if (local)
            must(spec->set_component(local), "set_component");
        if (aspect)
            must(spec->set_entity_aspect(aspect), "set_entity_aspect");
        for (Basic *a : genericMap)
            must(spec->add_generic_maps(a), "add_generic_maps");
        for (Basic *a : portMap)
            must(spec->add_port_maps(a), "add_port_maps");
        return spec;
    }
    Basic *field(Basic *record, int position) {
        // Walks the fields in declaration order and returns the one at the zero-based position; a
        // position past the last field gives nullptr, e.g. field(xy, 2) on the two-field XY.
        int i = 0;
        for (Basic *f : record->gen_fields())
            if (i++ == position)
                return f;
        return nullptr;
    }
};

// Each case expects 1 when the associations satisfy the rule and 0 when a formal is missing
// without a default, is associated twice, or is split into elements only partly. The vhdl text of
// a case is printed when its check fails.
TEST_F(AssociationRules, EveryFormalAssociatedOnce) {
    Basic *s1 = b.signal("S1", s.bit), *s2 = b.signal("S2", s.bit);
    // component C port (I : in bit := '0'; O : out bit);
    Basic *ci = withDefault(port("I", s.bit, mode_in), s.bit0), *co = port("O", s.bit, mode_out);
    Basic *comp = component("C", {ci, co});
    // entity E port (I : in bit := '0'; O : out bit);  entity E2 port (I : in bit);
    Basic *ei = withDefault(port("I", s.bit, mode_in), s.bit0), *eo = port("O", s.bit, mode_out);
    Basic *ent = entity("E", {}, {ei, eo});
    // E2's only port has no default, so its empty port map is refused.
    Basic *e2i = port("I", s.bit, mode_in);
    Basic *ent2 = entity("E2", {}, {e2i});
    // entity EG generic (N : integer; M : integer := 1) port (P : in XY);
    Basic *xy = b.recordType("XY", {{"X", s.bit}, {"Y", s.bit}});
    Basic *x = field(xy, 0), *y = field(xy, 1);
    // N has no default while M has one, so a generic map naming only M is refused even though the
    // port map is complete.
    Basic *gn = constParam("N", s.integer), *gm = withDefault(constParam("M", s.integer), n(1));
    Basic *pp = port("P", xy, mode_in);
    Basic *entG = entity("EG", {gn, gm}, {pp});
    // The architecture A is tied to E, and the cases expect an instance of E(A) to be judged by
    // E's ports: both the full map and the empty map are accepted.
    Basic *arch = must((new Design)->create_arch_body(b.line, intern("A")), "architecture");
    must(arch->set_entity(ent), "set_entity");
    // procedure Q (A : in bit; B : out bit; D : in bit := '1');
    Basic *qa = varParam("A", s.bit, mode_in), *qb = varParam("B", s.bit, mode_out);
    Basic *qd = withDefault(varParam("D", s.bit, mode_in), s.bit1);
    Basic *proc = subprogram(sub_procedure, "Q", {qa, qb, qd});
    Basic *v = b.variable("V", s.bit);
    // block with generic (K : integer) generic map (K => 3) port (R : in bit) port map (R => S1)
    Basic *blk = stmt(stmt_block, nullptr, "B1");
    must(blk->add_generics(constParam("K", s.integer)), "block generic");
    Basic *rk = blk->gen_generics().front();
    must(blk->add_ports(port("R", s.bit, mode_in)), "block port");
    Basic *rr = blk->gen_ports().front();
    must(blk->add_generic_maps(arrow(rk, n(3))), "block generic map");
    // B2 declares the same kind of port R and no maps at all, so it stays refused.
    Basic *emptyBlock = stmt(stmt_block, nullptr, "B2");
    must(emptyBlock->add_ports(port("R", s.bit, mode_in)), "block port");
    // The last cases pass inputs that are not association nodes, a signal and null, which the rule
    // accepts with 1.
    struct {
        const char *vhdl;
        Basic *node;
        int expected;
    } cases[] = {
        {"U1 : C port map ()", instance(comp, {}), 1},
        {"U1 : entity E port map (): an out port of an entity may stay open", instance(ent, {}), 1},
        {"U1 : entity E port map (I => S1, O => S2)", instance(ent, {arrow(ei, s1), arrow(eo, s2)}), 1},
        {"U1 : entity E port map (O => S2)", instance(ent, {arrow(eo, s2)}), 1},
        {"U1 : entity E port map (O => open)", instance(ent, {arrow(eo, nullptr)}), 1},
        {"U1 : C port map (O => open)", instance(comp, {arrow(co, nullptr)}), 1},
        {"U1 : entity E port map (I => S1, I => S2, O => S2)",
         instance(ent, {arrow(ei, s1), arrow(ei, s2), arrow(eo, s2)}), 0},
        {"U1 : entity E2 port map ()", instance(ent2, {}), 0},
        {"U1 : entity E(A) port map (I => S1, O => S2), an architecture",
         instance(arch, {arrow(ei, s1), arrow(eo, s2)}), 1},
        {"U1 : entity E(A) port map ()", instance(arch, {}), 1},
        {"U1 : entity EG generic map (N => 1) port map (P.X => S1, P.Y => S2)",
         instance(entG, {arrow(b.selected(pp, x), s1), arrow(b.selected(pp, y), s2)}, {arrow(gn, n(1))}), 1},
        {"U1 : entity EG generic map (N => 1) port map (P.X => S1)",
         instance(entG, {arrow(b.selected(pp, x), s1)}, {arrow(gn, n(1))}), 0},
        {"U1 : entity EG generic map (N => 1) port map (P => S1, P.X => S1)",
         instance(entG, {arrow(pp, s1), arrow(b.selected(pp, x), s1)}, {arrow(gn, n(1))}), 0},
        {"U1 : entity EG generic map (M => 1) port map (P => S1): N has no default",
         instance(entG, {arrow(pp, s1)}, {arrow(gm, n(1))}), 0},
        {"an instance of nothing", instance(nullptr, {}), 1},
        {"Q(A => S1, B => V)", call(stmt_proc_call, proc, {arrow(qa, s1), arrow(qb, v)}), 1},
        {"Q(A => S1) leaves the out parameter", call(stmt_proc_call, proc, {arrow(qa, s1)}), 0},
        {"Q(A => S1, A => S2, B => V)", call(stmt_proc_call, proc, {arrow(qa, s1), arrow(qa, s2), arrow(qb, v)}),
         0},
        {"Q(A => S1, B => open)", call(stmt_proc_call, proc, {arrow(qa, s1), arrow(qb, nullptr)}), 0},
        {"concurrent Q(A => S1, B => V, D => S2)",
         call(stmt_conc_proc_call, proc, {arrow(qa, s1), arrow(qb, v), arrow(qd, s2)}), 1},
        {"a call of no procedure", call(stmt_proc_call, nullptr, {}), 1},
        {"block B1 (generic map (K => 3), no port map)", blk, 0},
        {"block B2 (no generics, R unassociated)", emptyBlock, 0},
        {"a signal is no associating node", s1, 1},
        {"null", nullptr, 1},
    };
    for (auto &c : cases)
        EXPECT_EQ(isAssociationAllowed(c.node), c.expected) << c.vhdl;
    // B1 is completed only after the table was checked, so the table saw it without a port map;
    // associating R now makes it acceptable.
    must(blk->add_port_maps(arrow(rr, s1)), "block port map");
    EXPECT_EQ(isAssociationAllowed(blk), 1) << "block B1 with port map (R => S1)";
    // No case, including the malformed ones, is expected to leave a report or raise the error
    // count.
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// The two-list overload checks one association list against one list of formals instead of a whole
// node.
TEST_F(AssociationRules, ListsOfAssociationsAgainstFormals) {
    Basic *s1 = b.signal("S1", s.bit);
    Basic *in = port("I", s.bit, mode_in), *inout = port("IO", s.bit, mode_inout);
    // FREE is a mode out signal created directly in the unit and never added to a port list, so it
    // has no scope that would let an out formal stay open.
    Basic *unscoped = b.unit().create_signal(b.line, intern("FREE"), mode_out, sig_null);
    struct {
        const char *what;
        SLList<Basic *> associations, formals;
        int expected;
    } cases[] = {
        {"no formals", listOf({arrow(in, s1)}), listOf({}), 1},
        {"a positional association counts nothing", listOf({arrow(nullptr, s1)}), listOf({in}), 0},
        {"an association naming no formal of the list", listOf({arrow(inout, s1)}), listOf({in}), 0},
        {"an out formal whose scope is missing may not stay open", listOf({}), listOf({unscoped}), 0},
    };
    for (auto &c : cases)
        EXPECT_EQ(isAssociationAllowed(c.associations, c.formals), c.expected) << c.what;
}

// The verdict and the aggregate report are independent here: an aggregate of the wrong length for
// WORD still lets the call be allowed, and only the report tells it apart.
TEST_F(AssociationRules, FunctionCallsAndAggregateActuals) {
    // type WORD is array (1 to 4) of CHARACTER; function F (A : WORD; B : integer) return integer;
    Basic *word = b.arrayType("WORD", {b.rangeNode(s.integer, b.to(1, 4))}, s.character);
    Basic *fa = constParam("A", word), *fb = constParam("B", s.integer);
    Basic *f = subprogram(sub_function, "F", {fa, fb}, s.integer);
    // agg(count) builds a WORD aggregate of count positional characters from 'a' upward: agg(4)
    // gives 'a' to 'd', agg(5) one too many and agg(3) one too few.
    auto agg = [&](int count) {
        Basic *a = b.aggregate(word, {});
        for (int i = 0; i < count; ++i)
            must(a->add_elements(s.chr(static_cast<char>('a' + i))), "element");
        return a;
    };
    // Expected report for an aggregate whose element count differs from WORD's length, formatted
    // by semantic.
    const std::string fullAssociation = semantic(
        "Each element of the value defined by an aggregate must be represented once and only once in the "
        "aggregate.");
    struct {
        const char *vhdl;
        Basic *call;
        int expected;
        std::string report;
    } cases[] = {
        {"F(A => ('a', 'b', 'c', 'd'), B => 1)", fcall(f, {arrow(fa, agg(4)), arrow(fb, n(1))}), 1, ""},
        {"F(A => ('a', 'b', 'c', 'd', 'e'), B => 1)", fcall(f, {arrow(fa, agg(5)), arrow(fb, n(1))}), 1,
         fullAssociation},
        {"F(A => ('a', 'b', 'c'), B => 1)", fcall(f, {arrow(fa, agg(3)), arrow(fb, n(1))}), 1, fullAssociation},
        {"F(A => ('a', 'b', 'c', 'd')) B missing", fcall(f, {arrow(fa, agg(4))}), 0, ""},
        {"a call of no function", fcall(nullptr, {}), 1, ""},
    };
    // Reports are taken after every case, so a report from one call cannot be counted against the
    // next; leaving B out gives 0 with no report.
    for (auto &c : cases) {
        EXPECT_EQ(isAssociationAllowed(c.call), c.expected) << c.vhdl;
        EXPECT_EQ(reports.take(), c.report) << c.vhdl;
    }
}

// Each binding gets two checks: isAssociationAllowed judges the entity's formals, and
// isEveryActualAssociated checks that every port of the component C appears as an actual, printing
// a line to stderr for one that does not.
TEST_F(AssociationRules, ConfigurationBindings) {
    // component C port (A, B : in bit); entity E generic (N : integer) port (X : in bit; Y : out bit);
    Basic *ca = port("A", s.bit, mode_in), *cb = port("B", s.bit, mode_in);
    Basic *comp = component("C", {ca, cb});
    Basic *gn = constParam("N", s.integer);
    Basic *ex = port("X", s.bit, mode_in), *ey = port("Y", s.bit, mode_out);
    Basic *ent = entity("E", {gn}, {ex, ey});
    // Leaving Y open, or binding to open, is allowed, but then B is never used as an actual, so
    // everyActual is 0 with its message; "use entity E" without a port map passes both checks; N
    // => open is refused because N has no default.
    struct {
        const char *vhdl;
        Basic *spec;
        int allowed, everyActual;
        const char *printed;
    } cases[] = {
        {"for all : C use entity E port map (X => A, Y => B)",
         confSpec(comp, ent, {arrow(ex, ca), arrow(ey, cb)}), 1, 1, ""},
        {"for all : C use entity E port map (X => A): Y may stay open", confSpec(comp, ent, {arrow(ex, ca)}), 1, 0,
         "component element B is not associated..\n"},
        {"for all : C use entity E port map (X => A, Y => open)",
         confSpec(comp, ent, {arrow(ex, ca), arrow(ey, nullptr)}), 1, 0,
         "component element B is not associated..\n"},
        {"for all : C use entity E", confSpec(comp, ent, {}), 1, 1, ""},
        {"for all : C use open port map (X => A)", confSpec(comp, nullptr, {arrow(ex, ca)}), 1, 0,
         "component element B is not associated..\n"},
        {"for all : C use entity E generic map (N => open) port map (X => A, Y => B)",
         confSpec(comp, ent, {arrow(ex, ca), arrow(ey, cb)}, {arrow(gn, nullptr)}), 0, 1, ""},
    };
    for (auto &c : cases) {
        EXPECT_EQ(isAssociationAllowed(c.spec), c.allowed) << c.vhdl;
        // Only the second check runs inside the capture, so the printed text is compared for
        // isEveryActualAssociated alone.
        testing::internal::CaptureStderr();
        const int every = isEveryActualAssociated(c.spec);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed) << c.vhdl;
        EXPECT_EQ(every, c.everyActual) << c.vhdl;
    }
    EXPECT_EQ(reports.take(), "");
    // A null binding is accepted with no report.
    EXPECT_EQ(isEveryActualAssociated(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
    // An entity is not a configuration specification: the result is still 1, but a misuse report
    // is expected.
    EXPECT_EQ(isEveryActualAssociated(ent), 1);
    EXPECT_EQ(reports.take(), rulestest::misuse());
}

TEST_F(AssociationRules, ActualsOfAnotherUnitAreOtherDeclarations) {
    // The actual comes from another unit whose node has the id number of B.
    Basic *ca = port("A", s.bit, mode_in), *cb = port("B", s.bit, mode_in);
    Basic *comp = component("C", {ca, cb});
    evaltest::Builder other;
    Basic *foreign = nullptr;
    // Signals are made in the second builder until one has cb's id number; the search stops after
    // 10000 names or at the first id above cb's, and the assertion ends the test if none matched.
    for (int i = 0; i < 10000 && !foreign; ++i) {
        Basic *candidate = other.signal(("T" + std::to_string(i)).c_str(), s.bit);
        if (candidate->get_id_number() == cb->get_id_number())
            foreign = candidate;
        else if (candidate->get_id_number() > cb->get_id_number())
            break;
    }
    ASSERT_NE(foreign, nullptr);
    testing::internal::CaptureStderr();
    // Both associations are positional, with actuals A and the foreign signal; the foreign node
    // shares B's id number but is another declaration, so B is reported as not associated and the
    // result is 0.
    EXPECT_EQ(isEveryActualAssociated(confSpec(comp, nullptr, {arrow(nullptr, ca), arrow(nullptr, foreign)})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "component element B is not associated..\n");
}

// isAssociationClass pairs the class of a formal with that of its actual: a constant takes
// expressions and variables but not a range, a signal takes only signals and signal attributes
// such as 'DELAYED, a variable takes variables and file objects, and a file formal takes file
// objects.
TEST_F(AssociationRules, ClassesOfActuals) {
    Basic *cf = constParam("CF", s.integer);
    Basic *sf = port("SF", s.bit, mode_in);
    Basic *vf = varParam("VF", s.integer, mode_inout);
    // FT is a file type of INTEGER, so VFF is a variable parameter of file type; the cases refuse
    // the result of calling OPENER for it.
    Basic *ft = b.unit().create_type(b.line, type_file, intern("FT"));
    must(ft->set_type(s.integer), "file type");
    Basic *vff = varParam("VFF", ft, mode_in);
    // The file formal has mode in and the file object mode null; the cases accept the file object
    // both for the file formal and for a variable formal.
    Basic *fileFormal = b.unit().create_file(b.line, intern("FF"), mode_in);
    Basic *fileObject = b.unit().create_file(b.line, intern("FO"), mode_null);
    Basic *sig = b.signal("S", s.bit), *var = b.variable("V", s.integer);
    Basic *opener = b.function("OPENER", {}, ft);
    struct {
        const char *vhdl;
        Basic *formal, *actual;
        int expected;
    } cases[] = {
        {"constant <= 1 + 2", cf, b.binary(op_add, n(1), n(2), "INTEGER"), 1},
        {"constant <= V", cf, var, 1},
        {"constant <= a range", cf, b.to(1, 2), 0},
        {"signal <= S", sf, sig, 1},
        {"signal <= S'DELAYED", sf, b.attribute(sig, attr_delayed), 1},
        {"signal <= V", sf, var, 0},
        {"signal <= '1'", sf, s.bit1, 0},
        {"variable <= V", vf, var, 1},
        {"variable <= S", vf, sig, 0},
        {"variable <= a file object", vf, fileObject, 1},
        {"variable of a file type <= OPENER", vff, b.call(opener, {}), 0},
        {"a file formal <= a file object", fileFormal, fileObject, 1},
        {"a file formal <= V", fileFormal, var, 0},
        {"OPEN", sf, nullptr, 1},
        {"no formal", nullptr, sig, 1},
    };
    // OPEN and an absent formal are both accepted, so the class rule only judges pairs with both
    // sides present.
    for (auto &c : cases)
        EXPECT_EQ(isAssociationClass(c.formal, c.actual), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
}

// isStaticPortActual accepts, for an in port, literals, constants, a generic, a call and an index
// built on constants, and INTEGER'(3); the table refuses any actual that reads a signal,
// BIT_VECTOR'("01") for an INTEGER port, every actual of an out, inout or signal-parameter formal,
// and OPEN.
TEST_F(AssociationRules, StaticExpressionsOnInPorts) {
    Basic *in = port("PIN", s.integer, mode_in), *out = port("POUT", s.integer, mode_out);
    Basic *inout = port("PIO", s.integer, mode_inout), *inBit = port("PB", s.bit, mode_in);
    Basic *sp = port("SP", s.integer, mode_in);
    // Declaring SIGPROC with SP makes SP a subprogram parameter, for which even the literal 3 is
    // refused; the returned node is not kept.
    subprogram(sub_procedure, "SIGPROC", {sp});
    Basic *k = b.constant("K", s.integer, n(2));
    // G is a constant with no value and mode in, which the cases use as a generic.
    Basic *generic = b.constant("G", s.integer, nullptr, {}, mode_in);
    Basic *sig = b.signal("S", s.integer);
    Basic *vec = b.signal("SV", bits(3, 0));
    Basic *table = b.arrayType("TABLE", {b.rangeNode(s.integer, b.to(0, 3))}, s.integer);
    // KT is a constant table, so KT(K) indexes a constant with a constant and reads no signal; it
    // is accepted.
    Basic *kt = b.constant("KT", table, b.aggregate(table, {n(1), n(2), n(3), n(4)}));
    Basic *twice = b.function("TWICE", {s.integer}, s.integer);
    Basic *weight = b.function("WEIGHT", {s.bit_vector}, s.integer);
    struct {
        const char *vhdl;
        Basic *formal, *actual;
        int expected;
    } cases[] = {
        {"in port => 3", in, n(3), 1},
        {"in port => K + G", in, b.binary(op_add, k, generic, "INTEGER"), 1},
        {"in port => TWICE(K)", in, b.call(twice, {k}), 1},
        {"in port => KT(K)", in, b.indexed(kt, {k}), 1},
        {"in port => INTEGER'(3)", in, b.qualified(s.integer, n(3)), 1},
        {"in port => S", in, sig, 0},
        {"in port => S + 1", in, b.binary(op_add, sig, n(1), "INTEGER"), 0},
        {"in port => not SV(0)", inBit, b.unary(op_not, b.indexed(vec, {n(0)}), nullptr), 0},
        {"in port => not '1'", inBit, b.unary(op_not, s.bit1, nullptr), 1},
        {"in port => WEIGHT(SV(1 downto 0))", in, b.call(weight, {b.slice(vec, b.downto(1, 0))}), 0},
        {"in port => BIT_VECTOR'(\"01\")", in, b.qualified(s.bit_vector, b.lit("\"01\"", s.bit_vector)),
         0},
        {"out port => 3", out, n(3), 0},
        {"inout port => K", inout, k, 0},
        {"signal parameter => 3", sp, n(3), 0},
        {"OPEN", in, nullptr, 0},
    };
    // Unlike the class rule, OPEN gives 0 here.
    for (auto &c : cases)
        EXPECT_EQ(isStaticPortActual(c.formal, c.actual), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
}

// isAssociationMode compares a port actual's mode with the formal's: an in formal takes
// expressions, signals and in, inout or buffer ports; an out formal takes signals and out or inout
// ports; each refuses the other ports the table lists. An element such as AVEC(1) keeps its port's
// mode.
TEST_F(AssociationRules, ModesOfActuals) {
    Basic *fin = port("FIN", s.bit, mode_in), *fout = port("FOUT", s.bit, mode_out);
    Basic *finout = port("FIO", s.bit, mode_inout), *fbuf = port("FBUF", s.bit, mode_buffer);
    Basic *flink = port("FLINK", s.bit, mode_linkage);
    Basic *ain = port("AIN", s.bit, mode_in), *aout = port("AOUT", s.bit, mode_out);
    Basic *ainout = port("AIO", s.bit, mode_inout), *abuf = port("ABUF", s.bit, mode_buffer);
    Basic *alink = port("ALINK", s.bit, mode_linkage);
    Basic *avec = port("AVEC", bits(3, 0), mode_in);
    Basic *sig = b.signal("S", s.bit), *con = b.constant("K", s.bit, s.bit0);
    // A BOOLEAN signal named guard, accepted for an in formal and refused for an out formal.
    Basic *guard = b.signal("guard", s.boolean);
    // AL aliases the out port AOUT, and the table expects the alias to be refused for an in formal
    // just like AOUT.
    Basic *outAlias = b.alias("AL", aout);
    // With a conversion function the port inside the call decides: CONV(AIN) on an out formal is
    // refused, CONV(AOUT) accepted, and a conversion written around the formal FOUT is accepted
    // with AOUT.
    Basic *conv = b.function("CONV", {s.bit}, s.bit);
    struct {
        const char *vhdl;
        Basic *formal, *actual;
        int expected;
    } cases[] = {
        {"in => an expression", fin, b.unary(op_not, sig, s.op(op_not, nullptr, s.bit)), 1},
        {"in => a signal", fin, sig, 1},
        {"in => an in port", fin, ain, 1},
        {"in => an inout port", fin, ainout, 1},
        {"in => a buffer port", fin, abuf, 1},
        {"in => an out port", fin, aout, 0},
        {"in => a linkage port", fin, alink, 0},
        {"in => an alias of an out port", fin, outAlias, 0},
        {"in => AVEC(1) of an in port", fin, b.indexed(avec, {n(1)}), 1},
        {"out => a signal", fout, sig, 1},
        {"out => an out port", fout, aout, 1},
        {"out => an inout port", fout, ainout, 1},
        {"out => an in port", fout, ain, 0},
        {"out => AVEC(1) of an in port", fout, b.indexed(avec, {n(1)}), 0},
        {"out => a constant", fout, con, 0},
        {"out => an expression", fout, b.unary(op_not, sig, s.op(op_not, nullptr, s.bit)), 0},
        {"inout => an inout port", finout, ainout, 1},
        {"inout => an out port", finout, aout, 0},
        {"buffer => a buffer port", fbuf, abuf, 1},
        {"buffer => an out port", fbuf, aout, 0},
        {"linkage => a signal", flink, sig, 1},
        {"linkage => a constant", flink, con, 0},
        {"in => guard", fin, guard, 1},
        {"out => GUARD written in any case", fout, guard, 0},
        {"out => CONV(AIN), a conversion function", fout, b.call(conv, {ain}), 0},
        {"out => CONV(AOUT)", fout, b.call(conv, {aout}), 1},
        {"CONV(FOUT) => AOUT, the conversion on the formal", b.call(conv, {fout}), aout, 1},
        {"out => OPEN", fout, nullptr, 1},
        {"out => a file with an open kind", fout, b.unit().create_file(b.line, intern("F93"), mode_invalid), 1},
        {"out => a file of mode in", fout, b.unit().create_file(b.line, intern("F87"), mode_in), 0},
    };
    // OPEN and a file whose kind is mode_invalid are accepted for an out formal, while a file of
    // mode in is refused.
    for (auto &c : cases)
        EXPECT_EQ(isAssociationMode(c.formal, c.actual), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
}

// The two-argument isAssociationAllowed expects a signal parameter of a subprogram to refuse an
// indexed actual whose index is a variable, while the same actual is accepted for an entity port.
TEST_F(AssociationRules, FormalsAndSignalParameters) {
    Basic *xy = b.recordType("XY", {{"X", s.bit}, {"Y", s.bit}});
    Basic *p = port("P", xy, mode_in);
    Basic *sig = b.signal("S", bits(3, 0));
    Basic *i = b.variable("I", s.integer);
    Basic *sp = port("SP", s.bit, mode_in);
    // SIGPROC is declared only to make SP a subprogram parameter; the returned node is not kept.
    subprogram(sub_procedure, "SIGPROC", {sp});
    Basic *entityPort = port("EP", s.bit, mode_in);
    // Giving EP an entity as its scope makes it an entity port, which accepts S(I).
    entityPort->set_scope(must((new Design)->create_entity(b.line, intern("E")), "entity"));
    struct {
        const char *vhdl;
        Basic *formal, *actual;
        int expected;
    } signalParameters[] = {
        {"signal parameter => S(I)", sp, b.indexed(sig, {i}), 0},
        {"signal parameter => S(3)", sp, b.indexed(sig, {n(3)}), 1},
        {"port => S(I)", entityPort, b.indexed(sig, {i}), 1},
        {"signal parameter => OPEN", sp, nullptr, 1},
    };
    for (auto &c : signalParameters)
        EXPECT_EQ(isAssociationAllowed(c.formal, c.actual), c.expected) << c.vhdl;
    // isAssociationFormal accepts a port and a selected element of a record port, and refuses a
    // declared signal and a literal.
    struct {
        const char *vhdl;
        Basic *formal;
        int expected;
    } formals[] = {
        {"P", p, 1},
        {"P.X", b.selected(p, field(xy, 0)), 1},
        {"a declared signal", b.signal("D", s.bit), 0},
        {"a literal", s.bit0, 0},
    };
    for (auto &c : formals)
        EXPECT_EQ(isAssociationFormal(c.formal), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
    // Null and a type are misused inputs: both return 1, raise no error count and leave no report.
    EXPECT_EQ(isAssociationFormal(nullptr), 1);
    EXPECT_EQ(isAssociationFormal(s.bit), 1);
    EXPECT_EQ(errCtl.count, 0);
    EXPECT_EQ(reports.take(), "");  // misuse is silent
}

// isAssociationRange compares the lengths of constrained array formals and actuals: four elements
// against eight is refused for in and out alike, while an unconstrained formal, a scalar formal or
// OPEN is accepted.
TEST_F(AssociationRules, LengthsAndStaticActuals) {
    Basic *in4 = port("IN4", bits(3, 0), mode_in), *out4 = port("OUT4", bits(3, 0), mode_out);
    Basic *inOpen = port("INU", s.bit_vector, mode_in);
    // S4 is bit_vector(0 to 3), the same length as IN4 in the other direction, and is accepted.
    Basic *s8 = b.signal("S8", bits(7, 0)), *s4 = b.signal("S4", bits(0, 3, false));
    struct {
        const char *vhdl;
        Basic *formal, *actual;
        int expected;
    } ranges[] = {
        {"in bit_vector(3 downto 0) => bit_vector(7 downto 0)", in4, s8, 0},
        {"in bit_vector(3 downto 0) => bit_vector(0 to 3)", in4, s4, 1},
        {"out bit_vector(3 downto 0) => bit_vector(7 downto 0)", out4, s8, 0},
        {"in bit_vector => bit_vector(7 downto 0)", inOpen, s8, 1},
        {"a scalar formal", port("B", s.bit, mode_in), s8, 1},
        {"OPEN", in4, nullptr, 1},
    };
    for (auto &c : ranges)
        EXPECT_EQ(isAssociationRange(c.formal, c.actual), c.expected) << c.vhdl;

    Basic *i = b.variable("I", s.integer);
    Basic *g = b.constant("G", s.integer, nullptr, {}, mode_in);
    Basic *conv = b.function("CONV", {s.bit_vector}, s.bit_vector);
    // Each actual gets two rules: isAssociationActual refuses S8(I), which has a variable index,
    // and the conversion call CONV(S8), while isActualDesignator accepts the call and refuses only
    // S8(I).
    struct {
        const char *vhdl;
        Basic *actual;
        int actualRule, designator;
    } actuals[] = {
        {"S8", s8, 1, 1},
        {"S8(3)", b.indexed(s8, {b.intLit(3)}), 1, 1},
        {"S8(I)", b.indexed(s8, {i}), 0, 0},
        {"an in port", in4, 1, 1},
        {"a generic", g, 1, 1},
        {"CONV(S8)", b.call(conv, {s8}), 0, 1},
    };
    for (auto &c : actuals) {
        EXPECT_EQ(isAssociationActual(c.actual), c.actualRule) << c.vhdl;
        EXPECT_EQ(isActualDesignator(c.actual), c.designator) << c.vhdl;
    }
    // Null and a type are both accepted without a report.
    EXPECT_EQ(isAssociationActual(nullptr), 1);
    EXPECT_EQ(isAssociationActual(s.bit), 1);  // misuse, silent

    Basic *sig = b.signal("SG", s.integer);
    // isGenericAllowed checks generic map actuals: a literal and a sum of literals pass, a signal
    // is refused, and OPEN or an empty map are accepted.
    struct {
        const char *vhdl;
        SLList<Basic *> map;
        int expected;
    } generics[] = {
        {"generic map (N => 3)", listOf({arrow(nullptr, b.intLit(3))}), 1},
        {"generic map (N => 3 + 4)", listOf({arrow(nullptr, b.binary(op_add, b.intLit(3), b.intLit(4), "INTEGER"))}),
         1},
        {"generic map (N => SG)", listOf({arrow(nullptr, sig)}), 0},
        {"generic map (N => open)", listOf({arrow(nullptr, nullptr)}), 1},
        {"no generic map", listOf({}), 1},
    };
    for (auto &c : generics)
        EXPECT_EQ(isGenericAllowed(c.map), c.expected) << c.vhdl;
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

}  // namespace
