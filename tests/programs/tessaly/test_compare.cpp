// The comparison of a re-analysed unit with its stored version, on pairs of
// units built through the factories: which names come out added, deleted
// and changed, which interface changes mark a unit, which kinds stop the
// run, and that the comparison itself reports nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "compare.h"
#include "eval_standard.h"
#include "ir/fennick.h"
#include "ir/ostrel.h"
#include "ir/strings.h"
#include "smart.h"

using evaltest::Builder;

namespace {

// Checks the comparison of a stored unit against its re-analysed version, using pairs of units
// built through the test Builder or the Design factories. compareTops runs make_change_set and
// turns each of the three name sets into text with sorted, which sorts the names, joins them with
// spaces and writes an empty name as "<>". It also records the failure message and the value the
// comparison left in the global elabUpper. Most tests are tables of cases, each with an expected
// text per set. A few tests call differ, instance_names, node_table_moved and comparable directly.
std::string sorted(const NameSet &set) {
    std::vector<std::string> names(set.begin(), set.end());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : " ") + (name.empty() ? std::string("<>") : name);
    return text;
}

// Result of one comparison, in the form the tables expect: each set as sorted text, failure empty
// when the comparison returned no problem, elab copied from elabUpper.
struct Outcome {
    std::string added, deleted, changed, failure;
    int elab = 0;
};

// Reads all three sets even when a problem is returned, so a case can check what was collected
// before the stop.
Outcome compareTops(Basic *stored, Basic *current) {
    NameSet added, deleted, changed;
    // elabUpper is global, so it is cleared first to count only this comparison, and cleared again
    // after reading so later tests start from zero.
    elabUpper = 0;
    Outcome out;
    if (auto problem = make_change_set(added, deleted, changed, stored, current))
        out.failure = problem->message;
    out.added = sorted(added);
    out.deleted = sorted(deleted);
    out.changed = sorted(changed);
    out.elab = elabUpper;
    elabUpper = 0;
    return out;
}

// Interns the text, so that a name passed to the factories is an interned string.
const char *T(const char *text) { return intern(text); }

// A subtype made for a constrained subtype indication, as the analyzer
// names it: "DummyType" and a number that depends on the run.
Basic *dummy(Builder &b, int number, Basic *parent, Basic *constraint) {
    // The number goes into the name, so two runs can give one subtype different names. The
    // "numbered otherwise" case expects no change for 1 against 3, so the comparison must not pair
    // or judge these subtypes by this name.
    Basic *type = b.unit().create_type(b.line, type_subtype, T(("DummyType" + std::to_string(number)).c_str()));
    type->set_type(parent);
    type->add_ranges(constraint);
    b.top()->add_types(type);
    return type;
}

// use <library>.<unit>.<item>; a null item is ".all".
Basic *useClause(Builder &b, Basic *library, Basic *unit, Basic *item) {
    Basic *use = b.unit().create_use(b.line);
    // Builds library.unit first, then selects the item from that; with a null item the clause
    // stands for ".all".
    Basic *inner = b.selected(library, unit);
    use->set_ext_ref(b.selected(inner, item));
    b.top()->add_uses(use);
    return use;
}

// A physical type whose primary unit has neither a value literal nor a base unit.
Basic *physicalType(Builder &b, const char *name, const char *secondValue) {
    Basic *type = b.unit().create_type(b.line, type_physical, T(name));
    // Range 0 to 1000. FS gets no literal and no base unit. PS gets the given value and FS as its
    // base unit, so only PS's value can change between versions.
    type->set_range(b.to(0, 1000));
    Basic *primary = b.unit().create_type(b.line, type_unit, T("FS"));
    Basic *second = b.unit().create_type(b.line, type_unit, T("PS"));
    second->set_literal(b.lit(secondValue));
    second->set_base_unit(primary);
    type->add_units(primary);
    type->add_units(second);
    b.top()->add_types(type);
    return type;
}

// A procedure with one out parameter of the given type, which the analyzer
// makes a variable.
Basic *procedureWithOut(Builder &b, const char *name, Basic *type) {
    // Overloads are named by their resolved names, such as GET__void__bit. Changing the out
    // parameter's type therefore gives one added and one deleted name rather than a changed one.
    Basic *p = b.unit().create_subprogram(b.line, sub_procedure, T(name));
    Basic *x = b.unit().create_variable(b.line, T("X"), mode_out);
    x->set_type(type);
    p->add_parameters(x);
    b.top()->add_subprograms(p);
    return p;
}

// A component declaration with one port of the given name and type.
Basic *component(Builder &b, const char *name, const char *port, Basic *type) {
    Basic *c = b.unit().create_component(b.line, T(name));
    Basic *s = b.unit().create_signal(b.line, T(port), mode_in, sig_null);
    s->set_type(type);
    c->add_ports(s);
    b.top()->add_components(c);
    return c;
}

// first + 1 + 1 + ... with `terms` terms, leaning left as the parser builds
// it; `last` is the value of the outermost term.
Basic *sum(Builder &b, int terms, int first, int last) {
    Basic *none = nullptr;
    // Example with terms 3, first 1 and last 5: chain starts as 1, becomes (1 + 1), then ((1 + 1)
    // + 5). So first is the deepest left leaf and last the right operand of the root.
    Basic *chain = b.intLit(first);
    for (int i = 1; i < terms; ++i)
        chain = b.binary(op_add, chain, b.intLit(i + 1 == terms ? last : 1), none);
    return chain;
}

// A constant whose index range ends at a sum of 100,000 terms, far longer
// than the comparison may recurse.
void longSum(Builder &b, int first, int last) {
    // The range is natural 0 to the 100,000-term sum. The cases change only first or only last, to
    // show that a change at either end of the deep chain is found without failing.
    b.constant("C1", b.std().bit_vector, nullptr,
               {b.rangeNode(b.std().natural, b.to(b.intLit(0), sum(b, 100000, first, last)))});
}

// Builds the stored (false) or the new (true) version into a package.
using Build = std::function<void(Builder &, bool)>;

// One table row: a label for SCOPED_TRACE, a build called once with false and once with true, and
// the expected sorted texts and elab count.
struct PairCase {
    const char *what;
    Build build;
    const char *added, *deleted, *changed;
    int elab;
};

class Comparison : public evaltest::SilentTest {};

TEST_F(Comparison, PairsOfPackages) {
    const PairCase cases[] = {
        {"an identical copy of every kind of declaration",
         [](Builder &b, bool) {
             // Every declaration kind is built the same way in both versions, so any name in the
             // outcome would show that the comparison sees two equal builds as different.
             const auto &s = b.std();
             Basic *state = b.enumType("STATE", {"IDLE", "RUN"});
             b.integerType("SMALL", b.to(0, 7));
             b.subtype("NIBBLE", s.integer, {b.to(0, 15)});
             b.arrayType("WORDS", {b.rangeNode(s.integer, nullptr)}, s.bit);
             b.arrayType("BYTE", {b.rangeNode(s.integer, b.downto(7, 0))}, s.bit);
             b.recordType("PAIR", {{"L", s.bit}, {"R", state}});
             b.accessType("LINK", s.integer);
             b.constant("C", s.integer, b.intLit(3));
             b.signal("S", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))});
             b.function("F", {s.integer}, s.bit);
             b.procedure("P", {s.bit});
             b.alias("A", b.constant("K", s.bit, nullptr), s.bit);
             physicalType(b, "DIST", "1000");
         },
         "", "", "", 0},
        {"a constant's value is not compared",
         [](Builder &b, bool n) { b.constant("C", b.std().integer, b.intLit(n ? 4 : 3)); }, "", "", "", 0},
        {"a constant's type is",
         [](Builder &b, bool n) { b.constant("C", n ? b.std().bit : b.std().integer, nullptr); }, "", "",
         "C", 0},
        {"a constant dropped and another added",
         [](Builder &b, bool n) { b.constant(n ? "D" : "C", b.std().integer, nullptr); }, "D", "C", "", 0},
        {"an enumeration type that gains a literal",
         [](Builder &b, bool n) {
             // An enumeration that gains a literal marks the type itself as changed; the literal
             // names are not reported on their own.
             if (n)
                 b.enumType("STATE", {"IDLE", "RUN", "STOP"});
             else
                 b.enumType("STATE", {"IDLE", "RUN"});
         },
         "", "", "STATE", 0},
        {"a record field renamed with its type kept",
         [](Builder &b, bool n) { b.recordType("PAIR", {{n ? "Y" : "X", b.std().bit}}); }, "", "", "", 0},
        {"a record field of another type",
         [](Builder &b, bool n) { b.recordType("PAIR", {{"X", n ? b.std().integer : b.std().bit}}); }, "", "",
         "PAIR", 0},
        {"overloads paired by their resolved names, whatever their order",
         [](Builder &b, bool n) {
             // The two overloads of F are declared in opposite orders. They must pair by resolved
             // name, not by position, for the expected empty outcome.
             const auto &s = b.std();
             if (n) {
                 b.function("F", {s.bit}, s.bit);
                 b.function("F", {s.integer}, s.bit);
             } else {
                 b.function("F", {s.integer}, s.bit);
                 b.function("F", {s.bit}, s.bit);
             }
         },
         "", "", "", 0},
        {"a function whose return type changes",
         [](Builder &b, bool n) { b.function("F", {b.std().integer}, n ? b.std().integer : b.std().bit); },
         "F__integer__integer", "F__bit__integer", "", 0},
        {"an integer type's bound",
         [](Builder &b, bool n) { b.integerType("SMALL", b.to(0, n ? 15 : 7)); }, "", "", "SMALL", 0},
        {"an integer type's direction",
         [](Builder &b, bool n) { b.integerType("SMALL", n ? b.downto(7, 0) : b.to(0, 7)); }, "", "", "SMALL",
         0},
        {"a physical type with an unchanged primary unit",
         [](Builder &b, bool) { physicalType(b, "DIST", "1000"); }, "", "", "", 0},
        {"a physical type whose secondary unit changes its value",
         [](Builder &b, bool n) { physicalType(b, "DIST", n ? "100" : "1000"); }, "", "", "DIST", 0},
        {"an unconstrained array type",
         [](Builder &b, bool) { b.arrayType("WORDS", {b.rangeNode(b.std().integer, nullptr)}, b.std().bit); },
         "", "", "", 0},
        {"an array type that becomes constrained",
         [](Builder &b, bool n) {
             // Only the index range differs: an unconstrained index (null) against 0 to 3, which
             // marks WORDS as changed.
             b.arrayType("WORDS", {b.rangeNode(b.std().integer, n ? b.to(0, 3) : nullptr)}, b.std().bit);
         },
         "", "", "WORDS", 0},
        {"an out parameter of a procedure, unchanged",
         [](Builder &b, bool) { procedureWithOut(b, "GET", b.std().bit); }, "", "", "", 0},
        {"an out parameter of a procedure of another type",
         [](Builder &b, bool n) { procedureWithOut(b, "GET", n ? b.std().integer : b.std().bit); },
         "GET__void__integer", "GET__void__bit", "", 0},
        {"a function call, an attribute name and a conversion in a range",
         [](Builder &b, bool n) {
             const auto &s = b.std();
             Basic *width = b.function("WIDTH", {s.integer}, s.integer);
             // Both versions pass 4 on purpose. A call, an attribute name, a type conversion and a
             // qualified expression in a range must compare equal when nothing changed.
             Basic *call = b.call(width, {b.intLit(n ? 4 : 4)});
             Basic *length = b.attribute(s.bit_vector, attr_length);
             b.constant("C1", s.bit_vector, nullptr, {b.rangeNode(s.natural, b.to(b.intLit(0), call))});
             b.constant("C2", s.bit_vector, nullptr, {b.rangeNode(s.natural, b.to(b.intLit(0), length))});
             b.constant("C3", s.bit_vector, nullptr,
                        {b.rangeNode(s.natural, b.to(b.conversion(s.integer, b.intLit(0)),
                                                     b.qualified(s.integer, b.intLit(3))))});
         },
         "", "", "", 0},
        {"a function call in a range with another argument",
         [](Builder &b, bool n) {
             const auto &s = b.std();
             Basic *width = b.function("WIDTH", {s.integer}, s.integer);
             b.constant("C1", s.bit_vector, nullptr,
                        {b.rangeNode(s.natural, b.to(b.intLit(0), b.call(width, {b.intLit(n ? 8 : 4)})))});
         },
         "", "", "C1", 0},
        {"xnor and a shift in a range",
         [](Builder &b, bool n) {
             const auto &s = b.std();
             Basic *none = nullptr;
             // The shift amount is the same in both versions. The case checks that xnor and sll
             // are operators the comparison handles without stopping.
             Basic *shift = b.binary(op_sll, b.intLit(1), b.intLit(n ? 2 : 2), none);
             Basic *bits = b.binary(op_xnor, b.intLit(1), shift, none);
             b.constant("C1", s.bit_vector, nullptr, {b.rangeNode(s.natural, b.to(b.intLit(0), bits))});
         },
         "", "", "", 0},
        {"a range ending at a sum of 100,000 terms, unchanged",
         [](Builder &b, bool) { longSum(b, 1, 1); }, "", "", "", 0},
        {"a range ending at a sum of 100,000 terms whose innermost term changes",
         [](Builder &b, bool n) { longSum(b, n ? 2 : 1, 1); }, "", "", "C1", 0},
        {"a range ending at a sum of 100,000 terms whose outermost term changes",
         [](Builder &b, bool n) { longSum(b, 1, n ? 2 : 1); }, "", "", "C1", 0},
        {"a signal of a constrained subtype numbered otherwise in another run",
         [](Builder &b, bool n) {
             // Same parent and constraint, only the generated number differs. Nothing may be
             // reported.
             Basic *type = dummy(b, n ? 1 : 3, b.std().bit_vector, b.rangeNode(b.std().natural, b.to(0, 3)));
             b.signal("S", type);
         },
         "", "", "", 0},
        {"a signal of a constrained subtype with another constraint",
         [](Builder &b, bool n) {
             // Same generated name, but the constraint ends at 7 instead of 3. The change is
             // reported on signal S, which uses the subtype, and not under the subtype's own name.
             Basic *type = dummy(b, 1, b.std().bit_vector, b.rangeNode(b.std().natural, b.to(0, n ? 7 : 3)));
             b.signal("S", type);
         },
         "", "", "S", 0},
        {"use work.q.all, unchanged",
         [](Builder &b, bool) { useClause(b, b.std().top, b.std().top, nullptr); }, "", "", "", 0},
        {"use work.q.all against use work.q.c",
         [](Builder &b, bool n) {
             // C is declared in both versions, so the only difference is the selected item of the
             // unnamed use clause. It comes out as a changed empty name, written "<>".
             Basic *c = b.constant("C", b.std().bit, nullptr);
             useClause(b, b.std().top, b.std().top, n ? c : nullptr);
         },
         "", "", "<>", 0},
        {"a component whose port changes its type",
         [](Builder &b, bool n) { component(b, "COMP", "A", n ? b.std().integer : b.std().bit); }, "", "",
         "COMP", 1},
        {"a component whose port is renamed",
         [](Builder &b, bool n) { component(b, "COMP", n ? "B" : "A", b.std().bit); }, "", "", "COMP", 1},
    };
    // Each case gets two fresh Builders, so the stored and new trees share no nodes except what
    // the Builder supplies from the standard package.
    for (const PairCase &c : cases) {
        SCOPED_TRACE(c.what);
        Builder before, after;
        c.build(before, false);
        c.build(after, true);
        const Outcome out = compareTops(before.top(), after.top());
        EXPECT_EQ(out.failure, "");
        EXPECT_EQ(out.added, c.added);
        EXPECT_EQ(out.deleted, c.deleted);
        EXPECT_EQ(out.changed, c.changed);
        EXPECT_EQ(out.elab, c.elab);
    }
}

// The items without a name pair in order, the k-th stored one with the
// k-th new one; a pair of different kinds is changed.
TEST_F(Comparison, UnnamedItemsPairInOrder) {
    Builder before, after;
    Basic *attr1 = before.unit().create_attribute(1, T("MARK"));
    attr1->set_type(before.std().integer);
    before.top()->add_attributes(attr1);
    Basic *spec = before.unit().create_attr_spec(1);
    spec->set_attribute(attr1);
    before.top()->add_attr_specs(spec);
    // MARK is declared in both versions with the same type, so it compares equal; only the unnamed
    // items differ.
    useClause(before, before.std().top, before.std().top, nullptr);

    useClause(after, after.std().top, after.std().top, nullptr);
    useClause(after, after.std().top, after.std().top, nullptr);
    Basic *attr2 = after.unit().create_attribute(1, T("MARK"));
    attr2->set_type(after.std().integer);
    after.top()->add_attributes(attr2);

    // Stored: attribute spec, use; new: use, use. The spec pairs with the
    // first use (changed), the use with the second (equal).
    const Outcome out = compareTops(before.top(), after.top());
    EXPECT_EQ(out.failure, "");
    EXPECT_EQ(out.changed, "<>");
    EXPECT_EQ(out.added, "");
    EXPECT_EQ(out.deleted, "");
}

// Entities: the entity item itself changes with its interface, and marks
// the unit; a port's default value is no change.
TEST_F(Comparison, EntityInterfaces) {
    // The stored entity is always port A of type bit with default "0". A changed type reports both
    // the port and the entity E and sets elab to 1. A renamed port reports B added, A deleted and
    // E changed.
    const auto &s = evaltest::standard();
    struct Case {
        const char *what;
        const char *port;
        Basic *type;
        const char *value;
        const char *added, *deleted, *changed;
        int elab;
    } cases[] = {
        {"unchanged", "A", s.bit, "0", "", "", "", 0},
        {"another default", "A", s.bit, "1", "", "", "", 0},
        {"another type", "A", s.integer, "0", "", "", "A E", 1},
        {"another name", "B", s.bit, "0", "B", "A", "E", 1},
    };
    auto entity = [](const char *port, Basic *type, const char *value) {
        Design *d = new Design;
        Basic *e = d->create_entity(1, T("E"));
        Basic *p = d->create_signal(2, T(port), mode_in, sig_null);
        p->set_type(type);
        // The default value is set as the port's expression; the "another default" case expects it
        // to be ignored.
        p->set_expression(d->create_literal(2, T(value)));
        e->add_ports(p);
        return e;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = compareTops(entity("A", s.bit, "0"), entity(c.port, c.type, c.value));
        EXPECT_EQ(out.failure, "");
        EXPECT_EQ(out.added, c.added);
        EXPECT_EQ(out.deleted, c.deleted);
        EXPECT_EQ(out.changed, c.changed);
        EXPECT_EQ(out.elab, c.elab);
    }
}

// Architecture bodies: a component instantiation whose port map has a
// function call as actual compares like any expression.
TEST_F(Comparison, InstantiationsWithCallsInPortMaps) {
    const auto &s = evaltest::standard();
    // The component COMP and the function G go into the Builder's package. The instantiation and
    // the block go into the architecture, so the architecture refers to nodes of another unit.
    auto arch = [&](Builder &b, int argument) {
        Design &d = *new Design;
        Basic *a = d.create_arch_body(1, T("RTL"));
        Basic *comp = component(b, "COMP", "A", s.bit);
        Basic *f = b.function("G", {s.integer}, s.bit);
        Basic *inst = d.create_statement(3, stmt_comp_inst, T("U1"), opt_invalid);
        inst->set_component(comp);
        Basic *map = d.create_operator(3, op_arrow, attr_invalid);
        map->set_formal(comp->gen_ports().front());
        // The call's argument is the only thing that varies. Argument 1 against 2 must report the
        // instance U1 as changed.
        map->set_actual(b.call(f, {b.intLit(argument)}));
        inst->add_port_maps(map);
        a->add_conc_stmts(inst);
        Basic *block = d.create_statement(4, stmt_block, T("B1"), opt_invalid);
        // The block B1 sits beside the instance, so the comparison also passes over a block
        // statement and instance_names has a statement that it must skip.
        a->add_conc_stmts(block);
        return a;
    };
    Builder b1, b2, b3;
    Basic *stored = arch(b1, 1), *same = arch(b2, 1), *other = arch(b3, 2);
    Outcome out = compareTops(stored, same);
    EXPECT_EQ(out.failure, "");
    EXPECT_EQ(out.changed, "");
    out = compareTops(stored, other);
    EXPECT_EQ(out.failure, "");
    EXPECT_EQ(out.changed, "U1");

    // Only the component instantiation counts, not the block, hence exactly one name, U1.
    SLList<Basic *> instances;
    instance_names(instances, stored);
    ASSERT_EQ(instances.length(), 1);
    EXPECT_STREQ(instances.front()->get_name(), "U1");
}

// Links that a class does not hold, or that are absent, answer without a
// report: a configuration specification has no type and no signals.
TEST_F(Comparison, AbsentLinks) {
    Builder b;
    Basic *c1 = b.unit().create_conf_spec(1), *c2 = b.unit().create_conf_spec(2);
    // Configuration specifications carry no type and no signals, so the absent links compare equal
    // and differ answers 0 without stopping.
    EXPECT_EQ(differ(c1, c2), 0);
    Basic *d1 = b.unit().create_disc_spec(1), *d2 = b.unit().create_disc_spec(1);
    // The type link is set on one side only, which counts as a difference. Once both point to bit
    // they are equal again.
    d1->set_type(b.std().bit);
    EXPECT_EQ(differ(d1, d2), 1);
    d2->set_type(b.std().bit);
    EXPECT_EQ(differ(d1, d2), 0);
}

// Kinds without a rule stop the comparison with their message; a top node
// that is no comparable unit is one of them.
TEST_F(Comparison, KindsWithoutARule) {
    Builder b;
    Design &d = *new Design;
    // A package body is not a unit the comparison can take as its top. It is used below to show
    // the failure coming back from make_change_set as a message.
    Basic *body = d.create_pack_body(1, T("Q"));
    Basic *process = d.create_statement(1, stmt_process, T("P1"), opt_invalid);
    Basic *literal = d.create_type(1, type_element, T("X"));
    Basic *unit = d.create_type(1, type_unit, T("U"));
    struct Case {
        Basic *a;
        const char *message;
    } cases[] = {
        {process, "unknown statement kind in differ()\n"},
        {literal, "unknown type kind in differ()\n"},
        {unit, "unknown type kind in differ()\n"},
        {b.top(), "unknown object type in differ()\n"},
        {b.intLit(1), "unknown object type in differ()\n"},
    };
    for (const Case &c : cases) {
        // Called directly, differ throws CompareFailure with the kind's message. Comparing a node
        // with itself shows that the failure depends on the kind, not on a difference.
        try {
            differ(c.a, c.a);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const CompareFailure &failure) {
            EXPECT_EQ(failure.message, c.message);
        }
    }
    const Outcome out = compareTops(body, body);
    EXPECT_EQ(out.failure, "unknown object type in gen_identifiers()\n");
    // op_to against op_downto with attr_invalid is a difference (1), not a stop.
    Basic *invalid = d.create_operator(1, op_to, attr_invalid);
    EXPECT_EQ(differ(invalid, d.create_operator(1, op_downto, attr_invalid)), 1);
}

// The node table: equal tables in count, kind and name at every id; any
// other table moves every link into the unit.
TEST_F(Comparison, NodeTables) {
    const auto &s = evaltest::standard();
    // Package Q with one integer constant named name, plus a second constant D when more is set.
    // This varies the node count or one node's name.
    auto build = [&](const char *name, bool more) {
        Design *d = new Design;
        Basic *p = d->create_package(1, T("Q"));
        Basic *c = d->create_constant(2, T(name), mode_null);
        c->set_type(s.integer);
        p->add_constants(c);
        if (more) {
            Basic *x = d->create_constant(3, T("D"), mode_null);
            x->set_type(s.integer);
            p->add_constants(x);
        }
        return d;
    };
    Design *base = build("C", false);
    // Equal counts, kinds and names at every id mean the table has not moved. An extra node or a
    // renamed constant counts as moved.
    EXPECT_FALSE(node_table_moved(base, build("C", false)));
    EXPECT_TRUE(node_table_moved(base, build("C", true)));
    EXPECT_TRUE(node_table_moved(base, build("X", false)));
    // A design with a package on top is comparable. Null, and a new Design with nothing in it, are
    // not.
    EXPECT_TRUE(comparable(base));
    EXPECT_FALSE(comparable(nullptr));
    EXPECT_FALSE(comparable(new Design));
}

}  // namespace
