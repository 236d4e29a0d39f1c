// VHDL text of names and expressions: one table of expressions built by hand
// with their exact text (grouping of operators, associations, aggregates,
// qualified expressions, allocators, names, attributes, signatures), and the
// text functions of constraints, entity classes, entity aspects, delay
// mechanisms, attribute kinds and name-table codes out of range.
#include <gtest/gtest.h>

#include <iterator>

#include "print/generate.h"
#include "ir/sllist_iterator.h"
#include "ir/strings.h"
#include "print_support.h"
#include "test_reports.h"

namespace {

using namespace printtest;

// Builds free-standing nodes in the scratch unit.
struct Nodes {
    // Every Nodes shares the one scratch unit and the standard names, so nodes from all tests pile
    // up in one unit.
    Design &d = scratch();
    const Std &s = stdNames();
    // A null text makes a literal with no value; the table expects it printed as "null".
    Basic *lit(const char *text) { return d.create_literal(5, text ? intern(text) : nullptr); }
    Basic *op(operator_kind k, attr_kind a = attr_invalid) { return d.create_operator(5, k, a); }
    // The signal gets mode_null and sig_null. Its type is set only when one is given, so the table
    // can hold untyped names such as c and x.
    Basic *sig(const char *name, Basic *type = nullptr) {
        Basic *n = d.create_signal(5, intern(name), mode_null, sig_null);
        if (type)
            n->set_type(type);
        return n;
    }
    Basic *bin(operator_kind k, Basic *l, Basic *r) {
        Basic *n = op(k);
        n->set_left(l);
        n->set_right(r);
        return n;
    }
    Basic *un(operator_kind k, Basic *r) {
        Basic *n = op(k);
        n->set_right(r);
        return n;
    }
    // A missing formal or actual is simply left unset. The table shows the resulting texts: no
    // formal prints the actual alone, and no actual prints "Open".
    Basic *arrow(Basic *formal, Basic *actual) {
        Basic *n = op(op_arrow);
        if (formal)
            n->set_formal(formal);
        if (actual)
            n->set_actual(actual);
        return n;
    }
    // With no choices the element stands for others, as the aggregate case "others => b" shows.
    Basic *choice(std::initializer_list<Basic *> choices, Basic *value) {
        Basic *n = op(op_choice);
        for (Basic *c : choices)
            n->add_choices(c);
        n->set_expression(value);
        return n;
    }
    Basic *aggregate(std::initializer_list<Basic *> elements) {
        Basic *n = op(op_aggregate);
        for (Basic *e : elements)
            n->add_elements(e);
        return n;
    }
    // Parameters are named A, B, C, … by position, each a constant of mode in with the given type.
    // For example, {INTEGER, INTEGER} gives A and B.
    Basic *function(const char *name, Basic *result, std::initializer_list<Basic *> types) {
        Basic *f = d.create_subprogram(5, sub_function, intern(name));
        f->set_type(result);
        int i = 0;
        for (Basic *t : types) {
            Basic *p = d.create_constant(5, intern(std::string(1, char('A' + i++))), mode_in);
            p->set_type(t);
            f->add_parameters(p);
        }
        return f;
    }
    Basic *call(Basic *f, std::initializer_list<Basic *> associations) {
        Basic *n = op(op_func_call);
        n->set_function(f);
        for (Basic *a : associations)
            n->add_parameter_maps(a);
        return n;
    }
    // Picks op_downto when down is set. For example, to("7", "0", true) prints "7 downto 0".
    Basic *to(const char *l, const char *r, bool down = false) {
        return bin(down ? op_downto : op_to, lit(l), lit(r));
    }
    // With no mark the range prints as its bounds alone, as in "new T(0 to 7)". With no bounds it
    // prints as "T range <>".
    Basic *rangeOf(Basic *mark, Basic *bounds) {
        Basic *n = op(op_range);
        if (mark)
            n->set_type(mark);
        if (bounds)
            n->set_range(bounds);
        return n;
    }
};

TEST(GenerateExpressionsTest, ExpressionTextTable) {
    // Reports collects the diagnostics issued while the texts are made; the test expects none.
    Reports reports;
    Nodes n;
    Basic *a = n.sig("a", n.s.integer), *b = n.sig("b", n.s.integer), *c = n.sig("c");
    Basic *x = n.sig("x");
    Basic *f = n.function("F", n.s.bit, {n.s.integer, n.s.integer});
    Basic *arrayT = n.d.create_type(5, type_array, intern("T"));
    Basic *ptr = n.d.create_type(5, type_access, intern("PTR"));
    ptr->set_type(arrayT);
    Basic *ptrInt = n.d.create_type(5, type_access, intern("PI"));
    ptrInt->set_type(n.s.integer);
    Basic *lib = n.d.create_library(5, intern("liba"));
    Basic *pkg = n.sig("pkg");

    Basic *allocPlain = n.op(op_allocator);
    allocPlain->set_type(ptrInt);
    Basic *allocValue = n.op(op_allocator);
    allocValue->set_type(ptrInt);
    allocValue->set_expression(x);
    Basic *allocIndex = n.op(op_allocator);
    allocIndex->set_type(ptr);
    // The index constraint is a range without a type mark, so only its bounds appear in the
    // parentheses.
    allocIndex->add_indexs(n.rangeOf(nullptr, n.to("0", "7")));
    Basic *qualAgg = n.op(op_qualified);
    qualAgg->set_type(arrayT);
    qualAgg->set_expression(n.aggregate({n.lit("1"), n.lit("2")}));
    Basic *qualName = n.op(op_qualified);
    qualName->set_type(arrayT);
    qualName->set_expression(x);
    Basic *qualNone = n.op(op_qualified);
    qualNone->set_type(arrayT);
    Basic *conv = n.op(op_type_conv);
    conv->set_type(n.s.integer);
    conv->set_expression(n.bin(op_add, a, b));
    // A selected name with no suffix prints ".all" after its prefix; here the prefix is itself the
    // selected name liba.pkg.
    Basic *all = n.op(op_selected);
    Basic *libPkg = n.op(op_selected);
    libPkg->set_prefix(lib);
    libPkg->set_suffix(pkg);
    all->set_prefix(libPkg);
    Basic *rangeAttr = n.op(op_attribute, attr_range);
    rangeAttr->set_prefix(a);
    rangeAttr->set_expression(n.lit("2"));
    Basic *leftArray = n.op(op_attribute, attr_left_);
    leftArray->set_prefix(a);
    leftArray->set_expression(n.lit("1"));
    Basic *indexed = n.op(op_indexed);
    indexed->set_prefix(a);
    indexed->add_indexs(n.lit("1"));
    indexed->add_indexs(n.bin(op_sub, b, n.lit("1")));
    Basic *slice = n.op(op_slice);
    slice->set_prefix(a);
    slice->set_range(n.to("7", "0", true));
    Basic *phys = n.op(op_physical);
    phys->set_literal(n.lit("10"));
    phys->set_base_unit(n.s.ns);

    // The first cases show how grouping works. A binary operand that is itself a binary operation
    // is parenthesized whatever the precedence, so "a + (b * c)" and "(a + b) + c" both get
    // parentheses. A unary operand inside a binary operation is parenthesized as well. A function
    // call is not. A call with no associations prints the bare name, and a null node prints an
    // empty text.
    const struct {
        Basic *node;
        const char *text;
    } cases[] = {
        {n.bin(op_add, a, n.bin(op_mul, b, c)), "a + (b * c)"},
        {n.bin(op_add, n.bin(op_add, a, b), c), "(a + b) + c"},
        {n.un(op_not, n.bin(op_and, a, b)), "not (a and b)"},
        {n.un(op_minus, x), "- x"},
        {n.un(op_abs, x), "abs x"},
        {n.bin(op_pow, a, n.lit("2")), "a ** 2"},
        {n.bin(op_ne, a, n.un(op_minus, b)), "a /= (- b)"},
        {n.bin(op_mod, n.call(f, {n.arrow(nullptr, a)}), b), "F(a) mod b"},
        {n.call(f, {}), "F"},
        {n.call(f, {n.arrow(nullptr, a), n.arrow(nullptr, b)}), "F(a, b)"},
        {n.arrow(nullptr, a), "a"},
        {n.arrow(x, a), "x=>a"},
        {n.arrow(x, nullptr), "x=>Open"},
        {n.arrow(nullptr, nullptr), "Open"},
        {n.aggregate({n.choice({n.lit("1"), n.lit("2")}, a), n.choice({}, b)}),
         "(1 | 2 => a, others => b)"},
        {qualAgg, "T'(1, 2)"},
        {qualName, "T'(x)"},
        {qualNone, "T'(null)"},
        {conv, "INTEGER(a + b)"},
        {allocPlain, "new INTEGER"},
        {allocValue, "new INTEGER'(x)"},
        {allocIndex, "new T(0 to 7)"},
        {phys, "10 ns"},
        {all, "liba.pkg.all"},
        {rangeAttr, "a'range(2)"},
        {leftArray, "a'left(1)"},
        {indexed, "a(1, b - 1)"},
        {slice, "a(7 downto 0)"},
        {n.rangeOf(arrayT, nullptr), "T range <>"},
        {n.rangeOf(n.s.integer, n.to("0", "3")), "INTEGER range 0 to 3"},
        {n.lit("16#FF#"), "16#FF#"},
        {n.lit("\"a b\""), "\"a b\""},
        {n.lit(nullptr), "null"},
        {nullptr, ""},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(zvExpression(c.node), c.text);
    EXPECT_EQ(reports.take(), "");
}

// An expression printed as an item of its own starts with one space and ends its line.
TEST(GenerateExpressionsTest, ExpressionsPrintedAsItemsOfTheirOwn) {
    Nodes n;
    EXPECT_EQ(generatedNode(n.lit("5")), " 5\n");
    EXPECT_EQ(generatedNode(n.bin(op_add, n.sig("a"), n.lit("1"))), " a + 1\n");
}

// F is declared twice in the package SIGS, so both of its declarations are overloaded. A signature
// lists the parameter types and then the result type.
TEST(GenerateExpressionsTest, SignaturesOnlyForOverloadedSubprograms) {
    Reports reports;
    Design &d = scratch();
    Nodes n;
    Basic *pkg = d.create_package(5, intern("SIGS"));
    Basic *f1 = n.function("F", n.s.bit, {n.s.integer});
    Basic *f2 = n.function("F", n.s.bit, {n.s.integer, n.s.bit});
    Basic *g = n.function("G", n.s.bit, {n.s.integer});
    Basic *p1 = d.create_subprogram(5, sub_procedure, intern("P"));
    Basic *p2 = d.create_subprogram(5, sub_procedure, intern("P"));
    for (Basic *s : {f1, f2, g, p1, p2})
        pkg->add_subprograms(s);
    Basic *foo = d.create_attribute(5, intern("foo"));
    Basic *user = n.op(op_attribute, attr_user);
    user->set_prefix(f2);
    user->set_attribute(foo);

    // The signature text starts with a space, so it can follow a name directly.
    EXPECT_STREQ(zvSignature(f1), " [INTEGER return BIT]");
    // When the prefix of a user attribute is overloaded, the signature goes between the name and
    // the tick.
    EXPECT_STREQ(zvName(user), "F [INTEGER, BIT return BIT]'foo");
    EXPECT_STREQ(zvSignature(g), "");   // not overloaded
    // Procedures with no parameters and no result have no types to list.
    EXPECT_STREQ(zvSignature(p1), "");  // overloaded, but nothing to show
    EXPECT_STREQ(zvSignature(n.sig("free")), "");
    EXPECT_EQ(reports.take(), "");
}

// An enumeration literal is declared by its type; one that two types of a
// region declare gets the signature of its own type, the others none.
TEST(GenerateExpressionsTest, SignaturesOfOverloadedEnumerationLiterals) {
    Reports reports;
    // The unit is never freed, so the nodes stay valid for the rest of the process.
    Design &d = *new Design;  // a unit of its own: one package per unit
    Basic *pkg = d.create_package(5, intern("LITS"));
    auto enumeration = [&](const char *name, std::initializer_list<const char *> literals) {
        Basic *type = d.create_type(5, type_enum, intern(name));
        pkg->add_types(type);  // first, so that its literals register in the package
        for (const char *literal : literals)
            type->add_elements(d.create_type(5, type_element, intern(literal)));
        // The element list of the type is returned so the test can pick literals out by position.
        return type->gen_elements();
    };
    const SLList<Basic *> c1 = enumeration("C1", {"RED", "GREEN"});
    const SLList<Basic *> c2 = enumeration("C2", {"GREEN", "BLUE"});
    Basic *red = c1.front(), *green1 = *std::next(c1.begin());
    Basic *green2 = c2.front(), *blue = *std::next(c2.begin());
    Basic *loose = d.create_type(5, type_element, intern("LOOSE"));  // no type
    // GREEN is declared by both C1 and C2, so each of the two declarations names its own type.
    EXPECT_STREQ(zvSignature(green1), " [return C1]");
    EXPECT_STREQ(zvSignature(green2), " [return C2]");
    // RED and BLUE are each declared by only one type, so they get no signature.
    EXPECT_STREQ(zvSignature(red), "");
    EXPECT_STREQ(zvSignature(blue), "");
    EXPECT_STREQ(zvSignature(loose), "");
    Basic *foo = d.create_attribute(5, intern("foo"));
    Basic *user = d.create_operator(5, op_attribute, attr_user);
    user->set_prefix(green2);
    user->set_attribute(foo);
    EXPECT_STREQ(zvName(user), "GREEN [return C2]'foo");
    EXPECT_EQ(reports.take(), "");
}

TEST(GenerateExpressionsTest, ConstraintsChoicesAndAssociations) {
    Nodes n;
    Basic *arrayT = n.d.create_type(5, type_array, intern("ARR"));
    Basic *arraySub = n.d.create_type(5, type_subtype, intern("SUB"));
    arraySub->set_type(arrayT);
    SLList<Basic *> one, two;
    one.append(n.to("0", "7"));
    two.append(n.to("0", "7"));
    two.append(n.to("1", "3"));
    // A single range on a scalar type prints with the keyword range. On an array type or a subtype
    // of one it prints in parentheses. Two ranges print in parentheses even on INTEGER.
    EXPECT_STREQ(zvConstraint(one, n.s.integer), "range 0 to 7");
    EXPECT_STREQ(zvConstraint(one, arrayT), "(0 to 7)");
    EXPECT_STREQ(zvConstraint(one, arraySub), "(0 to 7)");
    EXPECT_STREQ(zvConstraint(two, n.s.integer), "(0 to 7, 1 to 3)");
    // An empty choice list prints "others", while empty association and name lists print nothing.
    EXPECT_STREQ(zvChoices(SLList<Basic *>()), "others");
    EXPECT_STREQ(zvAssociations(SLList<Basic *>()), "");
    EXPECT_STREQ(zvNames(SLList<Basic *>()), "");
}

TEST(GenerateExpressionsTest, EntityClassesAndAspects) {
    Reports reports;
    Design &d = scratch();
    Nodes n;
    // zvEntityClass takes a list, so each node is wrapped in a list of its own.
    auto classOf = [](Basic *node) {
        SLList<Basic *> list;
        list.append(node);
        return std::string(zvEntityClass(list));
    };
    Basic *s = n.sig("s");
    Basic *alias = d.create_alias(5, intern("al"));
    alias->set_aliased_object(s);
    Basic *physical = d.create_type(5, type_unit, intern("u"));
    EXPECT_EQ(classOf(d.create_subprogram(5, sub_proc_body, intern("p"))), "procedure");
    EXPECT_EQ(classOf(d.create_subprogram(5, sub_function, intern("f"))), "function");
    // An alias takes the class of the object it aliases, here a signal.
    EXPECT_EQ(classOf(alias), "signal");
    EXPECT_EQ(classOf(n.s.natural), "subtype");
    EXPECT_EQ(classOf(physical), "units");
    EXPECT_EQ(classOf(n.s.integer), "type");
    // Elements of enumeration types are literals, whether identifiers such as TRUE or characters
    // such as '0'.
    EXPECT_EQ(classOf(n.s.true_), "literal");
    EXPECT_EQ(classOf(n.s.bit0), "literal");
    EXPECT_EQ(classOf(d.create_statement(5, stmt_null, intern("l"), opt_invalid)), "label");
    EXPECT_EQ(classOf(d.create_constant(5, intern("k"), mode_null)), "constant");
    // An empty list prints the placeholder "...", as a null node does for zvEntityAspect.
    EXPECT_STREQ(zvEntityClass(SLList<Basic *>()), "...");

    // Units of a library, made in units of their own.
    Design *eu = new Design, *au = new Design, *cu = new Design;
    // The library node is made in eu but is also the scope of the architecture and the
    // configuration built in the other units.
    Basic *work = eu->create_library(1, intern("liba"));
    Basic *e = eu->create_entity(2, intern("E"));
    e->set_scope(work);
    Basic *arch = au->create_arch_body(3, intern("A"));
    arch->set_entity(e);
    arch->set_scope(work);
    Basic *conf = cu->create_configuration(4, intern("C"));
    conf->set_scope(work);
    EXPECT_EQ(classOf(arch), "architecture");
    // An architecture prints its entity's name with the architecture's name in parentheses, both
    // under the library.
    EXPECT_STREQ(zvEntityAspect(arch), "entity liba.E(A)");
    EXPECT_STREQ(zvEntityAspect(e), "entity liba.E");
    EXPECT_STREQ(zvEntityAspect(conf), "configuration liba.C");
    EXPECT_STREQ(zvEntityAspect(nullptr), "...");
    EXPECT_EQ(reports.take(), "");
}

TEST(GenerateExpressionsTest, KindWordsAndCodesOutOfRange) {
    const struct {
        assign_option option;
        const char *text;
    } options[] = {{opt_invalid, ""},
                   {opt_inertial, ""},
                   {opt_transport, "transport"},
                   {opt_guarded_inertial, "guarded"},
                   {opt_guarded_transport, "guarded transport"}};
    for (const auto &o : options)
        EXPECT_STREQ(zvAssignOption(o.option), o.text);
    EXPECT_STREQ(zvAttrKind(attr_ascending_), "ascending");
    EXPECT_STREQ(zvAttrKind(attr_reverse_range), "reverse_range");
    EXPECT_STREQ(zvAttrKind(attr_invalid), "invalid");
    // A code outside its table never reads past it, the "$" end mark included.
    EXPECT_STREQ(zvAttrKind(static_cast<attr_kind>(attrKindSize - 1)), "<invalid code 40>");
    EXPECT_STREQ(zvAttrKind(static_cast<attr_kind>(-3)), "<invalid code -3>");
    EXPECT_STREQ(kindName(modeKind, modeKindSize, 99), "<invalid code 99>");
    // kindName also works on codes that are in range.
    EXPECT_STREQ(kindName(modeKind, modeKindSize, mode_buffer), "buffer");
    // A mode code outside its table, as a damaged unit file could give it,
    // prints its placeholder in the interface element.
    Nodes n;
    Basic *odd = n.d.create_constant(5, intern("k"), static_cast<mode_kind>(99));
    ASSERT_NE(odd, nullptr);
    odd->set_type(n.s.integer);
    // An interface element printed as an item has no leading space, unlike the expressions above.
    EXPECT_EQ(generatedNode(odd), "constant k : <invalid code 99> INTEGER\n");
}

}  // namespace
