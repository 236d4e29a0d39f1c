// Target, attribute and specification rules: writeable assignment targets,
// guarded targets, attribute prefixes and parameters, and the place and
// uniqueness of attribute, disconnection and configuration specifications.
#include <gtest/gtest.h>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::RulesTest;
using rulestest::listOf;

namespace {

// Each helper creates its node at the current b.line and adds declarations and specifications to
// b.top(). Tests set b.line before calling them, so the line numbers place items before or after
// the specifications that name them.
class TargetRules : public RulesTest {
protected:
    // Builds a statement of the given kind with only its assignment option set. The default is
    // opt_inertial, so a guarded assignment must pass an opt_guarded_* option explicitly.
    Basic *assign(stmt_kind kind, assign_option option = opt_inertial) {
        return stmt(kind, nullptr, nullptr, option);
    }
    // The magnitude becomes an integer literal in unit s.ns. A negative count wraps that literal
    // in a unary minus typed by s.op(op_minus, nullptr, s.time). For example, ns(-1) is minus
    // applied to 1 ns, which 'DELAYED refuses, while ns(5) is the plain literal 5 ns.
    Basic *ns(long long count) {
        Basic *value = b.physical(b.intLit(count < 0 ? -count : count), s.ns);
        return count < 0 ? b.unary(op_minus, value, s.op(op_minus, nullptr, s.time)) : value;
    }
    // Declares an attribute of type INTEGER at b.line and adds it to b.top(). The resulting node
    // is what attrSpec and attribute names refer to.
    Basic *attributeDecl(const char *name) {
        Basic *a = must(b.unit().create_attribute(b.line, intern(name)), "attribute");
        must(a->set_type(s.integer), "attribute type");
        must(b.top()->add_attributes(a), "add_attributes");
        return a;
    }
    // Builds an attribute specification at b.line that names the attribute and then each item in
    // order, and adds it to b.top(). An empty list gives a specification that names nothing.
    Basic *attrSpec(Basic *attribute, std::initializer_list<Basic *> items) {
        Basic *spec = must(b.unit().create_attr_spec(b.line), "attribute specification");
        must(spec->set_attribute(attribute), "set_attribute");
        for (Basic *item : items)
            must(spec->add_attr_objects(item), "add_attr_objects");
        must(b.top()->add_attr_specs(spec), "add_attr_specs");
        return spec;
    }
};

// A case expects 1 when the target may be assigned by that statement kind. Signal assignments
// accept out ports and signals but refuse in ports and variables. Variable assignments accept
// variables but refuse signals and in parameters. An aggregate fails as soon as one element is
// refused, including an element indexed by the variable V. A null target answers 0 here, while
// isTargetGuarded answers 1 for it.
TEST_F(TargetRules, AssignmentTargetsMustBeWriteable) {
    Basic *in = port("I", s.bit, mode_in);
    Basic *out = port("O", s.bit, mode_out);
    Basic *out2 = port("O2", s.bit, mode_out);
    Basic *outVec = port("OV", bits(7, 0), mode_out);
    Basic *v = b.variable("V", s.bit);
    Basic *inVar = varParam("IV", s.bit, mode_in);
    Basic *sig = b.signal("S", s.bit);
    Basic *seq = assign(stmt_sig_assign);
    Basic *var = assign(stmt_var_assign);
    struct {
        const char *what;
        Basic *stmt, *target;
        int expected;
    } cases[] = {
        {"signal assignment to an in port", seq, in, 0},
        {"signal assignment to an out port", seq, out, 1},
        {"signal assignment to a variable", seq, v, 0},
        {"variable assignment to a signal", var, sig, 0},
        {"variable assignment to a variable", var, v, 1},
        {"variable assignment to an in parameter", var, inVar, 0},
        {"aggregate of two out ports", seq, b.aggregate(nullptr, {out, out2}), 1},
        {"named aggregate of two out ports", seq,
         b.aggregate(nullptr, {b.choice({b.intLit(1)}, out), b.choice({b.intLit(2)}, out2)}), 1},
        {"aggregate with an in port", seq, b.aggregate(nullptr, {out, in}), 0},
        {"aggregate element with a variable index", seq,
         b.aggregate(nullptr, {out, b.indexed(outVec, {v})}), 0},
        {"concurrent assignment to a signal", assign(stmt_cond_sig_assign), sig, 1},
        {"selected assignment to an element", assign(stmt_sel_sig_assign), b.indexed(outVec, {b.intLit(1)}), 1},
        {"no target", seq, nullptr, 0},
        {"a wait statement", assign(stmt_wait), sig, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTargetAllowed(c.stmt, c.target), c.expected) << c.what;
    // A null statement, or a signal passed in the statement slot, answers 1. The report and error
    // count checks then show that such misuse stays silent.
    EXPECT_EQ(isTargetAllowed(nullptr, sig), 1);
    EXPECT_EQ(isTargetAllowed(sig, sig), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// BUS and REGISTER signals are guarded. A concurrent assignment to them is accepted only with a
// guarded option, either inertial or transport, while an unguarded signal accepts the plain
// option. With GUARDED, an aggregate mixing G1 and U is refused. A sequential assignment answers 0
// even for the unguarded U.
TEST_F(TargetRules, GuardedTargetsNeedGuardedAssignments) {
    Basic *g1 = b.signal("G1", s.bit, {}, sig_bus);
    Basic *g2 = b.signal("G2", s.bit, {}, sig_register);
    Basic *u = b.signal("U", s.bit);
    Basic *plain = assign(stmt_cond_sig_assign);
    Basic *guarded = assign(stmt_cond_sig_assign, opt_guarded_inertial);
    Basic *guardedTransport = assign(stmt_sel_sig_assign, opt_guarded_transport);
    struct {
        const char *what;
        Basic *stmt, *target;
        int expected;
    } cases[] = {
        {"guarded signal without GUARDED", plain, g1, 0},
        {"guarded signal with GUARDED", guarded, g1, 1},
        {"guarded signal, guarded transport", guardedTransport, g2, 1},
        {"unguarded signal", plain, u, 1},
        {"aggregate mixing guarded and unguarded", guarded, b.aggregate(nullptr, {g1, u}), 0},
        {"aggregate of guarded signals with GUARDED", guarded,
         b.aggregate(nullptr, {g1, b.choice({b.intLit(2)}, g2)}), 1},
        {"aggregate of guarded signals without", plain, b.aggregate(nullptr, {g1, g2}), 0},
        {"aggregate of unguarded signals", plain, b.aggregate(nullptr, {u, u}), 1},
        {"sequential assignment", assign(stmt_sig_assign), u, 0},
        {"no target", plain, nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTargetGuarded(c.stmt, c.target), c.expected) << c.what;
    // Misuse answers 1 and produces no report.
    EXPECT_EQ(isTargetGuarded(nullptr, u), 1);
    EXPECT_EQ(isTargetGuarded(u, u), 1);
    EXPECT_EQ(reports.take(), "");
}

// Each case builds its attribute on the prefix BIT and passes the prefix under test separately, so
// the answer depends on c.prefix and c.kind, not on the node's own prefix. Value attributes need
// scalar types, 'POS refuses REAL but takes TIME, and 'BASE needs a type. 'LENGTH takes arrays,
// also through an access value. Signal attributes need signals, also through aliases, with static
// names. 'STRUCTURE and 'BEHAVIOR take blocks and architectures but not processes.
TEST_F(TargetRules, AttributePrefixes) {
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *bitSig = b.signal("BS", s.bit);
    Basic *v = b.variable("V", s.integer);
    Basic *ptr = b.accessType("PTR", bits(3, 0));
    Basic *p = b.variable("P", ptr);
    Basic *block = stmt(stmt_block, nullptr, "BLK");
    Basic *proc = stmt(stmt_process, nullptr, "PROC");
    // The architecture body lives in a Design of its own rather than in b's unit, and 'STRUCTURE
    // still accepts it.
    Basic *arch = must((new Design)->create_arch_body(1, intern("A")), "architecture");
    Basic *a = attributeDecl("A");
    b.line = 20;
    attrSpec(a, {bitSig});
    b.line = 30;
    auto attr = [&](Basic *prefix, attr_kind kind) { return b.attribute(prefix, kind); };
    Basic *user = attr(bitSig, attr_user);
    must(user->set_attribute(a), "set_attribute");
    Basic *unnamed = attr(sig, attr_user);
    must(unnamed->set_attribute(a), "set_attribute");
    // NATURAL'BASE serves as a prefix, so 'HIGH is judged on a type reached through 'BASE.
    Basic *base = attr(s.natural, attr_base);
    struct {
        const char *what;
        Basic *prefix;
        attr_kind kind;
        int expected;
    } cases[] = {
        {"'LEFT of a record type", rec, attr_left, 0},
        {"'LEFT of an integer subtype", s.natural, attr_left, 1},
        {"'LEFT of a signal", bitSig, attr_left, 0},
        {"'HIGH of NATURAL'BASE", base, attr_high, 1},
        {"'POS of a floating type", s.real, attr_pos, 0},
        {"'POS of a physical type", s.time, attr_pos, 1},
        {"'SUCC of an enumeration type", s.bit, attr_succ, 1},
        {"'BASE of a type", s.natural, attr_base, 1},
        {"'BASE of a signal", bitSig, attr_base, 0},
        {"'LENGTH through an access value", p, attr_length, 1},
        {"'LENGTH of an unconstrained array type", s.bit_vector, attr_length, 1},
        {"'LENGTH of an integer", v, attr_length, 0},
        {"'EVENT of a variable", v, attr_event, 0},
        {"'EVENT of a signal", bitSig, attr_event, 1},
        {"'EVENT through an alias", b.alias("AS", bitSig), attr_event, 1},
        {"'STABLE of an element with a variable index", b.indexed(sig, {v}), attr_stable, 0},
        {"'STRUCTURE of a process", proc, attr_structure, 0},
        {"'BEHAVIOR of a block", block, attr_behavior, 1},
        {"'STRUCTURE of an architecture body", arch, attr_structure, 1},
        {"'SIMPLE_NAME of a signal", bitSig, attr_simple_name, 1},
        {"'PATH_NAME of a literal", b.intLit(1), attr_path_name, 0},
        {"no prefix", nullptr, attr_left, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isAttributePrefix(attr(s.bit, c.kind), c.prefix), c.expected) << c.what;
    // For user-defined attributes, the prefix must be named by a specification of that attribute.
    EXPECT_EQ(isAttributePrefix(user, bitSig), 1);
    EXPECT_EQ(isAttributePrefix(unnamed, sig), 0);  // no specification names S
    // A null attribute, or a signal in the attribute slot, answers 1 without a report.
    EXPECT_EQ(isAttributePrefix(nullptr, sig), 1);
    EXPECT_EQ(isAttributePrefix(sig, sig), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// 'IMAGE needs one parameter, while 'LEFT, 'EVENT and 'TRANSACTION need none. 'LENGTH(2) on a
// one-dimensional array is refused, 'LENGTH(1) is accepted and a signal N is refused as not
// static. 'DELAYED, 'STABLE and 'QUIET accept no parameter or a static non-negative time, and
// refuse -1 ns, a time signal and the integer 5.
TEST_F(TargetRules, AttributeParameters) {
    Basic *vec = b.signal("S", bits(7, 0));
    Basic *bitSig = b.signal("BS", s.bit);
    Basic *n = b.signal("N", s.integer);
    Basic *user = b.attribute(bitSig, attr_user);
    struct {
        const char *what;
        Basic *prefix;
        attr_kind kind;
        Basic *param;
        int expected;
    } cases[] = {
        {"'IMAGE without a parameter", s.integer, attr_image, nullptr, 0},
        {"'IMAGE with one", s.integer, attr_image, n, 1},
        {"'LEFT with a parameter", s.integer, attr_left, b.intLit(1), 0},
        {"'LEFT without", s.integer, attr_left, nullptr, 1},
        {"'LENGTH(2) of a one-dimensional array", vec, attr_length, b.intLit(2), 0},
        {"'LENGTH(1)", vec, attr_length, b.intLit(1), 1},
        {"'LENGTH(N), not static", vec, attr_length, n, 0},
        {"'LENGTH without", vec, attr_length, nullptr, 1},
        {"'RANGE(1) of a scalar", n, attr_range, b.intLit(1), 0},
        {"'DELAYED(-1 ns)", bitSig, attr_delayed, ns(-1), 0},
        {"'DELAYED(5 ns)", bitSig, attr_delayed, ns(5), 1},
        {"'STABLE of a non-static time", bitSig, attr_stable, b.signal("TS", s.time), 0},
        {"'QUIET(5), not a time", bitSig, attr_quiet, b.intLit(5), 0},
        {"'DELAYED without", bitSig, attr_delayed, nullptr, 1},
        {"'EVENT with a parameter", bitSig, attr_event, ns(5), 0},
        {"'TRANSACTION without", bitSig, attr_transaction, nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isAttributeParameter(b.attribute(c.prefix, c.kind), c.param), c.expected) << c.what;
    // A user attribute takes no parameter: none gives 1 and a literal gives 0. A null node or a
    // signal in the attribute slot answers 1.
    EXPECT_EQ(isAttributeParameter(user, nullptr), 1);
    EXPECT_EQ(isAttributeParameter(user, b.intLit(1)), 0);
    EXPECT_EQ(isAttributeParameter(nullptr, nullptr), 1);
    EXPECT_EQ(isAttributeParameter(bitSig, nullptr), 1);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(TargetRules, SpecificationsFollowWhatTheyName) {
    b.line = 10;
    Basic *early = b.signal("EARLY", s.bit, {}, sig_bus);
    Basic *earlyInst = stmt(stmt_comp_inst, nullptr, "U0");
    b.line = 20;
    Basic *a = attributeDecl("A");
    Basic *spec = attrSpec(a, {});
    Basic *disc = must(b.unit().create_disc_spec(b.line), "disconnection specification");
    Basic *conf = must(b.unit().create_conf_spec(b.line), "configuration specification");
    b.line = 30;
    Basic *late = b.signal("LATE", s.bit, {}, sig_bus);
    Basic *lateProc = stmt(stmt_process, nullptr, "P");
    Basic *lateInst = stmt(stmt_comp_inst, nullptr, "U1");
    struct {
        const char *what;
        Basic *spec;
        SLList<Basic *> items;
        int expected;
    } cases[] = {
        {"attribute of an earlier signal", spec, listOf({early}), 1},
        {"attribute of a later signal", spec, listOf({early, late}), 0},
        {"attribute of a later process label", spec, listOf({lateProc}), 1},
        {"disconnection of an earlier signal", disc, listOf({early}), 1},
        {"disconnection before its signal", disc, listOf({late}), 0},
        {"configuration of a later instance", conf, listOf({lateInst}), 1},
        {"configuration of an earlier instance", conf, listOf({earlyInst}), 0},
        {"nothing named", spec, listOf({}), 1},
        {"not a specification", early, listOf({}), 0},
    };
    // An empty list answers 1, and the signal EARLY passed as the specification answers 0.
    for (auto &c : cases)
        EXPECT_EQ(isSpecificationFlow(c.spec, c.items), c.expected) << c.what;
    // A null specification answers 1 and produces no report.
    EXPECT_EQ(isSpecificationFlow(nullptr, listOf({early})), 1);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(TargetRules, SpecificationsNameNothingTwice) {
    Basic *sig = b.signal("S", s.bit, {}, sig_bus);
    Basic *other = b.signal("T", s.bit, {}, sig_bus);
    Basic *alias = b.alias("AS", sig);
    Basic *a = attributeDecl("A");
    Basic *bAttr = attributeDecl("B");
    b.line = 20;
    Basic *first = attrSpec(a, {sig});
    b.line = 21;
    Basic *second = attrSpec(a, {sig});
    b.line = 22;
    Basic *throughAlias = attrSpec(a, {alias});
    Basic *otherAttr = attrSpec(bAttr, {sig});
    Basic *otherSig = attrSpec(bAttr, {other});

    auto discSpec = [&](Basic *signal) {
        Basic *d = must(b.unit().create_disc_spec(b.line), "disconnection specification");
        must(d->set_type(s.bit), "type mark");
        must(d->add_guarded_signals(signal), "add_guarded_signals");
        must(b.top()->add_disc_specs(d), "add_disc_specs");
        return d;
    };
    b.line = 30;
    Basic *disc1 = discSpec(sig);
    b.line = 31;
    Basic *disc2 = discSpec(sig);
    Basic *disc3 = discSpec(other);

    struct {
        const char *what;
        Basic *spec;
        int expected;
    } cases[] = {
        {"first attribute specification", first, 1},
        {"second one for the same signal", second, 0},
        {"a later one through an alias", throughAlias, 0},
        {"another attribute", otherAttr, 1},
        {"another signal", otherSig, 1},
        {"first disconnection", disc1, 1},
        {"second disconnection of the same signal", disc2, 0},
        {"disconnection of another signal", disc3, 1},
        {"a signal is no specification", sig, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSpecificationUnique(c.spec), c.expected) << c.what;
    // Both a null node and a signal passed as the specification answer 1, unlike
    // isSpecificationFlow, which answers 0 for a non-specification.
    EXPECT_EQ(isSpecificationUnique(nullptr), 1);
    EXPECT_EQ(reports.take(), "");
}

TEST_F(TargetRules, ConfigurationsNameAnInstanceOnce) {
    Design &archUnit = *new Design;
    Basic *arch = must(archUnit.create_arch_body(1, intern("A")), "architecture");
    Basic *comp = must(archUnit.create_component(1, intern("C")), "component");
    Basic *inst = must(archUnit.create_statement(2, stmt_comp_inst, intern("U1"), opt_invalid), "instance");
    Basic *inst2 = must(archUnit.create_statement(2, stmt_comp_inst, intern("U2"), opt_invalid), "instance");
    Basic *inst3 = must(archUnit.create_statement(2, stmt_comp_inst, intern("U3"), opt_invalid), "instance");
    // Makes a configuration specification of the given instance as C at the given line, and adds
    // it to architecture A.
    auto confSpec = [&](int line, Basic *instance) {
        Basic *c = must(archUnit.create_conf_spec(line), "configuration specification");
        must(c->set_component(comp), "set_component");
        must(c->add_instances(instance), "add_instances");
        must(arch->add_conf_specs(c), "add_conf_specs");
        return c;
    };
    Basic *c1 = confSpec(5, inst);
    Basic *c2 = confSpec(6, inst);
    Basic *c3 = confSpec(7, inst2);

    Design &confUnit = *new Design;
    Basic *top = must(confUnit.create_configuration(1, intern("CFG")), "configuration");
    Basic *block = must(confUnit.create_block_conf(2), "block configuration");
    must(block->set_block_spec(arch), "set_block_spec");
    must(top->set_block_conf(block), "set_block_conf");
    // Makes a component configuration of C for one instance, optionally with CFG as entity aspect,
    // and adds it to the block configuration of A. It then sets block as its scope if adding it
    // did not already.
    auto compConf = [&](int line, Basic *instance, bool aspect) {
        Basic *c = must(confUnit.create_comp_conf(line), "component configuration");
        must(c->set_component(comp), "set_component");
        must(c->add_instances(instance), "add_instances");
        if (aspect)
            must(c->set_entity_aspect(top), "set_entity_aspect");
        must(block->add_comp_confs(c), "add_comp_confs");
        if (c->get_scope() != block)
            must(c->set_scope(block), "set_scope");
        return c;
    };
    Basic *bound = compConf(10, inst, true);
    Basic *unbound = compConf(11, inst, false);
    Basic *fresh = compConf(12, inst2, true);
    Basic *only = compConf(13, inst3, true);
    struct {
        const char *what;
        Basic *spec;
        int expected;
    } cases[] = {
        {"first configuration specification", c1, 1},
        {"second for the same instance", c2, 0},
        {"another instance", c3, 1},
        {"component configuration of a configured instance", bound, 0},
        {"component configuration without entity aspect", unbound, 1},
        {"component configuration of an instance configured once", fresh, 0},
        {"component configuration of an unconfigured instance", only, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isSpecificationUnique(c.spec), c.expected) << c.what;
}

}  // namespace
