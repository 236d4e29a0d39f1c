// Checks of attribute and component declarations, of attribute,
// configuration and disconnection specifications and of block and component
// configurations.
#include <string>

#include "check_support.h"
#include "ir/globals.h"
#include "ir/strings.h"

using checktest::CheckTest;
using checktest::sem;

namespace {

// Fixture whose helpers each build one kind of node, attach it where the checks look for it and
// return it. A test can then create nodes in the order its rules need before checking them. Each
// creating or linking call passes through must with a label naming the step.
class SpecificationChecks : public CheckTest {
protected:
    // Declares an attribute named name in the top region at the current b.line. A null type leaves
    // the attribute untyped, because set_type is then skipped.
    Basic *attributeDecl(const char *name, Basic *type) {
        Basic *a = must(b.unit().create_attribute(b.line, intern(name)), "attribute");
        if (type)
            must(a->set_type(type), "attribute type");
        must(b.top()->add_attributes(a), "add_attributes");
        return a;
    }
    // Declares a component at b.line in the top region. The first test calls it twice with CP1 to
    // get the redeclaration case.
    Basic *component(const char *name) {
        Basic *c = must(b.unit().create_component(b.line, intern(name)), "component");
        must(b.top()->add_components(c), "add_components");
        return c;
    }
    // Builds an attribute specification at the given line that ties one item to attribute with
    // value, and adds it to the top region. The line is passed in rather than taken from b.line,
    // so a test can place a specification before or after the items it names.
    Basic *attrSpec(int line, Basic *attribute, Basic *item, Basic *value) {
        Basic *spec = must(b.unit().create_attr_spec(line), "attribute specification");
        must(spec->set_attribute(attribute), "set_attribute");
        must(spec->add_attr_objects(item), "add_attr_objects");
        must(spec->set_expression(value), "set_expression");
        must(b.top()->add_attr_specs(spec), "add_attr_specs");
        return spec;
    }
    // Creates a signal as declared at line without disturbing the fixture's line. b.line holds
    // line only for the call to b.signal and is then restored, so nodes built afterwards keep
    // their usual line. kind defaults to sig_null; the disconnection test passes sig_bus or
    // sig_register.
    Basic *signalAt(int line, const char *name, Basic *type, signal_kind kind = sig_null) {
        const int saved = b.line;
        b.line = line;
        Basic *sig = b.signal(name, type, {}, kind);
        b.line = saved;
        return sig;
    }
    // Builds a disconnection specification at line over the given signals or names. A null time
    // leaves the time expression unset. The type is set to s.integer in every case before the
    // specification joins the top region.
    Basic *discSpec(int line, std::initializer_list<Basic *> signals, Basic *time) {
        Basic *spec = must(b.unit().create_disc_spec(line), "disconnection specification");
        for (Basic *sig : signals)
            must(spec->add_guarded_signals(sig), "add_guarded_signals");
        if (time)
            must(spec->set_time_expr(time), "set_time_expr");
        must(spec->set_type(s.integer), "disconnection type");
        must(b.top()->add_disc_specs(spec), "add_disc_specs");
        return spec;
    }
    // Builds a time in nanoseconds from a non-negative literal. For ns(-1) the amount is 1 and the
    // physical literal is 1 ns; the result is unary minus applied to it, using the minus operator
    // that takes a time. ns(5) returns 5 ns unchanged.
    Basic *ns(long long value) {
        Basic *amount = b.intLit(value < 0 ? -value : value);
        Basic *time = b.physical(amount, s.ns);
        return value < 0 ? b.unary(op_minus, time, s.op(op_minus, nullptr, s.time)) : time;
    }
    // Makes an association formal => actual inside unit, which need not be the fixture's own unit,
    // at b.line.
    Basic *arrow(Design &unit, Basic *formal, Basic *actual) {
        Basic *a = must(unit.create_operator(b.line, op_arrow, attr_invalid), "association");
        must(a->set_formal(formal), "set_formal");
        must(a->set_actual(actual), "set_actual");
        return a;
    }
    // Adds a bit port with the given mode to owner. The port is created in unit, so entity and
    // component ports can live in different design units.
    Basic *portOf(Design &unit, Basic *owner, const char *name, mode_kind mode) {
        Basic *p = must(unit.create_signal(b.line, intern(name), mode, sig_null), "port");
        must(p->set_type(s.bit), "port type");
        must(owner->add_ports(p), "add_ports");
        return p;
    }
};

TEST_F(SpecificationChecks, AttributeAndComponentDeclarations) {
    Basic *first = attributeDecl("AT1", s.integer);
    Basic *component1 = component("CP1");
    b.line = 12;
    Basic *second = attributeDecl("AT1", s.integer);
    Basic *component2 = component("CP1");
    // Back to 10, the line every other row of this test reports at.
    b.line = 10;
    // A braced list evaluates its elements left to right, so AT0, AT2 and CP0 are declared here in
    // row order, after the duplicates above.
    expectRows({
        {"legal attribute", attributeDecl("AT0", s.string), ""},
        {"first of two attributes", first, ""},
        {"second of two attributes", second, sem(12, "Illegal redeclaration of symbol `AT1'.")},
        {"attribute of an access type", attributeDecl("AT2", b.accessType("PT", s.integer)),
         sem(10,
             "Type of attribute `AT2' cannot be of file type, access type, incomplete type, or access type.")},
        {"legal component", component("CP0"), ""},
        {"first of two components", component1, ""},
        {"second of two components", component2, sem(12, "Illegal redeclaration of symbol `CP1'.")},
    });
}

TEST_F(SpecificationChecks, AttributeSpecifications) {
    Basic *att = attributeDecl("ATT", s.integer);
    Basic *early = signalAt(5, "EARLY", s.bit);
    Basic *late = signalAt(30, "LATE", s.bit);
    Basic *other = signalAt(6, "OTHER", s.bit);
    Basic *proc = stmt(stmt_process, nullptr, "PR");
    Basic *procSpec = attrSpec(8, att, proc, b.intLit(1));
    must(proc->set_scope(b.top()), "process scope");
    Basic *firstSpec = attrSpec(20, att, early, b.intLit(1));
    Basic *secondSpec = attrSpec(21, att, early, b.intLit(2));
    // The last row declares a fresh attribute ATB, so that giving OTHER a boolean value meets only
    // the type rule and not the once-per-entity rule for ATT.
    expectRows({
        {"legal specification", attrSpec(22, att, other, b.intLit(3)), ""},
        {"item declared later", attrSpec(23, att, late, b.intLit(4)),
         sem(23, "A attribute specification with entity-name list Others/All should be the last specification.")},
        {"process label declared later", procSpec, ""},
        {"first of two for one signal", firstSpec, ""},
        {"second of two for one signal", secondSpec,
         sem(21, "An attribute specification should be associated only once with a named entity.")},
        {"value of another type", attrSpec(24, attributeDecl("ATB", s.integer), other, s.true_),
         sem(24, "The type of the expression in the attribute specification is not the same as (or implicitly "
                 "convertible to)the type mark in the corresponding attribute declaration.")},
    });
}

TEST_F(SpecificationChecks, ConfigurationSpecifications) {
    // Entity E, holding one input port X, lives in its own unit; X is the formal of every
    // association below.
    Design &entityUnit = fresh();
    Basic *entity = must(entityUnit.create_entity(1, intern("E")), "entity");
    Basic *x = portOf(entityUnit, entity, "X", mode_in);

    // Architecture A and component C, with input ports P1 and P2, live in a second unit. Each
    // instance below is a component instantiation statement in that unit.
    Design &archUnit = fresh();
    Basic *arch = must(archUnit.create_arch_body(1, intern("A")), "architecture");
    Basic *comp = must(archUnit.create_component(2, intern("C")), "component");
    Basic *p1 = portOf(archUnit, comp, "P1", mode_in);
    Basic *p2 = portOf(archUnit, comp, "P2", mode_in);
    auto instance = [&](const char *label, int line) {
        return must(archUnit.create_statement(line, stmt_comp_inst, intern(label), opt_invalid), "instance");
    };
    Basic *u1 = instance("U1", 40), *u2 = instance("U2", 41), *u3 = instance("U3", 42), *u4 = instance("U4", 43);
    Basic *early = instance("U0", 3);
    // Builds a specification at line that binds one instance of C to entity E with the given
    // associations, and adds it to A.
    auto confSpec = [&](int line, Basic *inst, std::initializer_list<Basic *> map) {
        Basic *c = must(archUnit.create_conf_spec(line), "configuration specification");
        must(c->set_component(comp), "set_component");
        must(c->add_instances(inst), "add_instances");
        must(c->set_entity_aspect(entity), "set_entity_aspect");
        for (Basic *m : map)
            must(c->add_port_maps(m), "add_port_maps");
        must(arch->add_conf_specs(c), "add_conf_specs");
        return c;
    };
    Basic *legal = confSpec(10, u1, {arrow(archUnit, x, p1), arrow(archUnit, x, p2)});
    (void)legal;
    expectRows({
        {"entity port twice, every component port an actual",
         confSpec(11, u2, {arrow(archUnit, x, p1), arrow(archUnit, x, p2)}),
         sem(11, "Each local generic and port (or subelement thereof) should be associated fully and exactly once "
                 "in a configuration specification.")},
        {"instance before the specification", confSpec(12, early, {}),
         sem(12, "A configuration specification with instantiation list Others/All should be the last "
                 "specification.")},
        {"second specification of one instance", confSpec(13, u3, {}), ""},
        {"second specification of one instance", confSpec(14, u3, {}),
         sem(14, "A configuration specification should be associated only once with a label of component "
                 "instantiation.")},
        {"no port map", confSpec(15, u4, {}), ""},
    });
    // A port of the component that is the actual of no association: the rule
    // prints the port's name on its own line first, then reports.
    ::testing::internal::CaptureStderr();
    Basic *partial = confSpec(16, instance("U5", 44), {arrow(archUnit, x, p1)});
    EXPECT_EQ(check(partial),
              sem(16, "Local port of the component instance to which the enclosing configuration specification "
                      "applies is not associated as an actual with even one formal."));
    // Reading the capture also ends it, so later output goes to stderr as usual.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "component element P2 is not associated..\n");
}

TEST_F(SpecificationChecks, ComponentConfigurations) {
    Design &entityUnit = fresh();
    Basic *entity = must(entityUnit.create_entity(1, intern("E")), "entity");
    Basic *x = portOf(entityUnit, entity, "X", mode_in);
    Design &archUnit = fresh();
    Basic *arch = must(archUnit.create_arch_body(1, intern("A")), "architecture");
    // A's entity is set to E, the entity whose port X is each formal in the component
    // configurations.
    must(arch->set_entity(entity), "set_entity");
    Basic *comp = must(archUnit.create_component(2, intern("C")), "component");
    Basic *p1 = portOf(archUnit, comp, "P1", mode_in);
    auto instance = [&](const char *label) {
        return must(archUnit.create_statement(3, stmt_comp_inst, intern(label), opt_invalid), "instance");
    };
    Basic *u1 = instance("U1"), *u2 = instance("U2"), *u3 = instance("U3");

    // A third unit holds configuration CFG, whose block configuration names architecture A; every
    // component configuration below is added to that block.
    Design &confUnit = fresh();
    Basic *top = must(confUnit.create_configuration(1, intern("CFG")), "configuration");
    Basic *block = must(confUnit.create_block_conf(2), "block configuration");
    must(block->set_block_spec(arch), "set_block_spec");
    must(top->set_block_conf(block), "set_block_conf");
    auto compConf = [&](int line, Basic *inst, std::initializer_list<Basic *> map) {
        Basic *c = must(confUnit.create_comp_conf(line), "component configuration");
        must(c->set_component(comp), "set_component");
        must(c->add_instances(inst), "add_instances");
        must(c->set_entity_aspect(entity), "set_entity_aspect");
        for (Basic *m : map)
            must(c->add_port_maps(m), "add_port_maps");
        must(block->add_comp_confs(c), "add_comp_confs");
        // The scope is set only when adding to the block has not already made the block its scope.
        if (c->get_scope() != block)
            must(c->set_scope(block), "set_scope");
        return c;
    };
    expectRows({
        {"legal component configuration", compConf(10, u1, {arrow(confUnit, x, p1)}), ""},
        {"entity port associated twice", compConf(11, u2, {arrow(confUnit, x, p1), arrow(confUnit, x, p1)}),
         sem(11, "Each local generic and port (or subelement thereof) should be associated fully and exactly once "
                 "in a component configuration.")},
        {"first of two for one instance", compConf(12, u3, {arrow(confUnit, x, p1)}), ""},
        {"second of two for one instance", compConf(13, u3, {arrow(confUnit, x, p1)}),
         sem(13, "A component configuration should be associated only once with a label of component "
                 "instantiation.")},
    });
}

TEST_F(SpecificationChecks, DisconnectionSpecifications) {
    Basic *guarded = signalAt(5, "G1", s.integer, sig_bus);
    Basic *guarded2 = signalAt(5, "G2", s.integer, sig_bus);
    Basic *guarded3 = signalAt(5, "G3", s.integer, sig_bus);
    Basic *guarded4 = signalAt(5, "G4", s.integer, sig_bus);
    Basic *guarded5 = signalAt(5, "G5", s.integer, sig_bus);
    Basic *late = signalAt(30, "GL", s.integer, sig_register);
    // PL has no signal kind and stands for the unguarded case.
    Basic *plain = signalAt(5, "PL", s.integer);
    // K is a constant, so an element of it is a name that denotes no signal.
    Basic *constant = b.constant("K", bits(3, 0), nullptr);
    // DELAY is a signal of type time, used as a time expression that is not static.
    Basic *delay = signalAt(5, "DELAY", s.time);
    Basic *first = discSpec(21, {guarded3}, ns(1));
    Basic *second = discSpec(22, {guarded3}, ns(2));
    expectRows({
        {"legal disconnection", discSpec(20, {guarded}, ns(5)), ""},
        {"an element of a constant", discSpec(23, {b.indexed(constant, {b.intLit(0)})}, ns(5)), sem(23, "The name should denote a signal.")},
        {"an element at a signal index", discSpec(24, {b.indexed(guarded2, {plain})}, ns(5)),
         sem(24, "The name should denote a static name.")},
        {"an unguarded signal", discSpec(25, {plain}, ns(5)), sem(25, "The signal should be a guarded signal.")},
        {"a signal declared later", discSpec(26, {late}, ns(5)),
         sem(26, "A disconnection specification with signal list Others/All should be the last specification.")},
        {"first of two for one signal", first, ""},
        {"second of two for one signal", second,
         sem(22, "More than one disconnection specification to drivers of the same signal.")},
        {"time from a signal", discSpec(27, {guarded4}, delay),
         sem(27, "Time expression in disconnection specification should be static.")},
        {"negative time", discSpec(28, {guarded5}, ns(-1)),
         sem(28, "Time expression in disconnection specification should be an non-negative value.")},
    });
}

TEST_F(SpecificationChecks, BlockConfigurations) {
    // IDX is a signal, so an index or bound read from it is not static.
    Basic *sig = b.signal("IDX", s.integer);
    // Builds a block configuration at b.line. A null index leaves the index specification unset,
    // which the first row expects to pass.
    auto blockConf = [&](Basic *index) {
        Basic *c = must(b.unit().create_block_conf(b.line), "block configuration");
        if (index)
            must(c->set_index_spec(index), "set_index_spec");
        return c;
    };
    // One message serves both failing rows, whether the signal is the whole index or one bound of
    // a range.
    const std::string message = "Index specification should be a static expression, or a static discrete range.";
    expectRows({
        {"no index specification", blockConf(nullptr), ""},
        {"static index", blockConf(b.intLit(3)), ""},
        {"static range", blockConf(b.rangeNode(s.integer, b.to(0, 3))), ""},
        {"index read from a signal", blockConf(sig), sem(10, message)},
        {"range bounded by a signal", blockConf(b.rangeNode(s.integer, b.to(b.intLit(0), sig))), sem(10, message)},
    });
}

}  // namespace
