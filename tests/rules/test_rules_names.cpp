// Name, prefix and uniqueness rules: homographs in one region (overloading,
// completion, entity and package declarations seen from their secondary
// units), what aliases, slices and designators may name, and the prefixes of
// names and use clauses.
#include <gtest/gtest.h>

#include "ir/fennick.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::RulesTest;

namespace {

// One row for isNameUnique: a description, the declaration to test under its own name, and the
// expected answer.
struct NameCase {
    const char *what;
    Basic *decl;
    int expected;
};

// NameRules adds helpers for asking uniqueness over a table, picking enumeration literals, and
// declaring bit signals or ports directly in a unit.
class NameRules : public RulesTest {
protected:
    // Every row asks about decl->get_name(), so decl must not be null here; rows with a null
    // declaration call isNameUnique directly instead.
    void unique(std::initializer_list<NameCase> cases) {
        for (const NameCase &c : cases)
            EXPECT_EQ(isNameUnique(c.decl, c.decl->get_name()), c.expected) << c.what;
    }
    // Returns the literal at the zero-based position in gen_elements order, or nullptr when none
    // has that position.
    Basic *literal(Basic *enumType, int position) {
        int i = 0;
        for (Basic *l : enumType->gen_elements())
            if (i++ == position)
                return l;
        return nullptr;
    }
    // Creates a bit signal named name in unit; mode_null adds it to region as a signal, and any
    // other mode adds it as a port, so the entity's P becomes a port of mode in and Q an ordinary
    // signal.
    Basic *declareSignal(Design &unit, Basic *region, const char *name, mode_kind mode) {
        Basic *sig = must(unit.create_signal(b.line, intern(name), mode, sig_null), "signal");
        must(sig->set_type(s.bit), "type");
        must(mode == mode_null ? region->add_signals(sig) : region->add_ports(sig), "add");
        return sig;
    }
};

// Order matters here: the first of two clashing declarations gives 1 and the later one 0. Two
// functions that differ in parameter type overload each other and both give 1, while a function
// and a signal of one name clash in either order.
TEST_F(NameRules, HomographsInOneRegion) {
    Basic *s1 = b.signal("S", s.bit);
    Basic *s2 = b.signal("S", s.bit);
    Basic *f1 = b.function("F", {s.integer}, s.integer);
    Basic *f2 = b.function("F", {s.bit}, s.integer);
    Basic *g = b.function("G", {}, s.integer);
    Basic *gSig = b.signal("G", s.bit);
    Basic *hSig = b.signal("H", s.bit);
    Basic *h = b.function("H", {}, s.integer);
    // 'X' in E1 and in E2 lie in different types and both give 1; the second 'Z' in E3 repeats one
    // type's literal and gives 0.
    Basic *e1 = b.enumType("E1", {"'X'", "'Y'"});
    Basic *e2 = b.enumType("E2", {"'X'"});
    Basic *e3 = b.enumType("E3", {"'Z'", "'Z'"});
    Basic *lf = b.function("'X'", {}, s.integer);  // a function overloading a literal
    // CELL is first added as an incomplete type and then declared in full as a record; both give
    // 1, so a completion is not a clash. Two full types T, by contrast, give 0 for the second.
    Basic *cell = must(b.unit().create_type(b.line, type_incomplete, intern("CELL")), "incomplete");
    must(b.top()->add_types(cell), "add_types");
    Basic *full = b.recordType("CELL", {{"V", s.integer}});
    Basic *t1 = b.integerType("T", b.to(0, 3));
    Basic *t2 = b.integerType("T", b.to(0, 7));
    // Two deferred constants named D do not complete each other, so the second gives 0.
    Basic *d1 = b.constant("D", s.integer, nullptr);
    Basic *d2 = b.constant("D", s.integer, nullptr);
    unique({
        {"first of two signals", s1, 1},
        {"second of two signals", s2, 0},
        {"two functions", f1, 1},
        {"two functions, second", f2, 1},
        {"function before a signal", g, 1},
        {"signal after a function", gSig, 0},
        {"signal before a function", hSig, 1},
        {"function after a signal", h, 0},
        {"'X' of E1", literal(e1, 0), 1},
        {"'X' of E2", literal(e2, 0), 1},
        {"first 'Z' of E3", literal(e3, 0), 1},
        {"second 'Z' of E3", literal(e3, 1), 0},
        {"a function named like literals", lf, 1},
        {"full declaration of an incomplete type", full, 1},
        {"the incomplete type", cell, 1},
        {"first full type", t1, 1},
        {"second full type", t2, 0},
        {"first deferred constant", d1, 1},
        {"second deferred constant", d2, 0},
    });
    EXPECT_EQ(reports.take(), "");
}

TEST_F(NameRules, UnitDeclarationsSeenFromSecondaryUnits) {
    // A package with a deferred constant, and its body with the full one.
    Basic *deferred = b.constant("K", s.integer, nullptr);
    Basic *clash = b.signal("CLASH", s.bit);
    Design &body = *new Design;
    // The body takes the package's name and set_package ties it to b.top(), so searches from the
    // body can reach the package.
    Basic *packBody = must(body.create_pack_body(1, intern(b.top()->get_name())), "package body");
    must(packBody->set_context(must(body.create_context(1), "context")), "context");
    must(packBody->set_package(b.top()), "set_package");
    Basic *full = must(body.create_constant(b.line, intern("K"), mode_null), "constant");
    must(full->set_type(s.integer), "type");
    must(full->set_expression(b.intLit(1)), "value");
    must(packBody->add_constants(full), "add");
    Basic *bodyClash = must(body.create_constant(b.line, intern("CLASH"), mode_null), "constant");
    must(bodyClash->set_type(s.bit), "type");
    must(bodyClash->set_expression(s.bit0), "value");
    must(packBody->add_constants(bodyClash), "add");
    // The package cases only mean something if a search for K from the body finds both the
    // deferred and the full constant; otherwise the test records one failure instead of four
    // misleading ones.
    const bool bodySeesPackage = packBody->search("K", 0).length() == 2;

    // An entity with a port P and, declared late, a signal Q; an architecture
    // declaring P and Q early, so its ids lie below the entity's.
    Design &eUnit = *new Design;
    Basic *ent = must(eUnit.create_entity(1, intern("E")), "entity");
    // These five comments are made in eUnit before P and Q, which pushes the id numbers of the
    // entity's declarations above those made later in aUnit.
    for (int i = 0; i < 5; ++i)
        eUnit.create_comment(1, intern("-- padding\n"));
    declareSignal(eUnit, ent, "P", mode_in);
    declareSignal(eUnit, ent, "Q", mode_null);
    Design &aUnit = *new Design;
    Basic *arch = must(aUnit.create_arch_body(1, intern("A")), "architecture");
    must(arch->set_entity(ent), "set_entity");
    Basic *p = declareSignal(aUnit, arch, "P", mode_null);
    Basic *q = declareSignal(aUnit, arch, "Q", mode_null);
    Basic *own = declareSignal(aUnit, arch, "OWN", mode_null);
    // Confirms that premise: the architecture's Q has the lower id, so the clash with the entity's
    // Q has to be found whatever the id order.
    ASSERT_LT(q->get_id_number(), ent->search("Q", 0).front()->get_id_number());

    if (bodySeesPackage) {
        unique({
            {"full constant of a deferred one", full, 1},
            {"deferred constant in the package", deferred, 1},
            {"constant of the body named like a signal of the package", bodyClash, 0},
            {"the package's signal", clash, 1},
        });
    } else {
        ADD_FAILURE() << "the package body does not find the package's declarations";
    }
    // The architecture's P and Q repeat the entity's port P and signal Q and give 0; OWN repeats
    // nothing and gives 1.
    unique({
        {"signal named like a port of the entity", p, 0},
        {"signal named like a later entity signal", q, 0},
        {"signal of its own name", own, 1},
    });
    EXPECT_EQ(reports.take(), "");
}

// A null declaration, a signal never added to a region and a null name each give 1, with no report
// and no error counted.
TEST_F(NameRules, UniquenessMisuseIsSilent) {
    // LOOSE is created but added to no region, so it has no scope to search.
    Basic *loose = must(b.unit().create_signal(b.line, intern("LOOSE"), mode_null, sig_null), "signal");
    EXPECT_EQ(isNameUnique(nullptr, "X"), 1);
    EXPECT_EQ(isNameUnique(loose, "LOOSE"), 1);  // no scope
    EXPECT_EQ(isNameUnique(b.signal("S", s.bit), nullptr), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// isNameAllowed(node, name) asks whether name may fill node's role. A slice needs a
// one-dimensional array, directly or through an access type, or a name of unknown type. An alias
// may not name a literal or a call. A function designator may be an identifier or an operator
// symbol such as "+" or "AND", but not "foo" or an empty string, and a procedure may not use an
// operator symbol.
TEST_F(NameRules, NamesAllowedByRole) {
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.to(1, 3))}, s.bit);
    Basic *m = b.variable("M", matrix);
    Basic *v = b.variable("V", bits(7, 0));
    Basic *ptr = b.accessType("PTR", s.bit_vector);
    Basic *p = b.variable("P", ptr);
    Basic *sig = b.signal("S", bits(7, 0));
    Basic *slice = b.slice(v, b.rangeNode(s.natural, b.to(1, 2)));
    Basic *alias = b.alias("A", sig);
    // Creates a subprogram of the given kind and designator without adding it anywhere; in these
    // rows the name passed alongside is b.top().
    auto sub = [&](subprog_kind kind, const char *name) {
        return must(b.unit().create_subprogram(b.line, kind, intern(name)), "subprogram");
    };
    struct {
        const char *what;
        Basic *node, *name;
        int expected;
    } cases[] = {
        {"slice of a two-dimensional array", slice, m, 0},
        {"slice of a one-dimensional array", slice, v, 1},
        {"slice through an access value", slice, p, 1},
        {"slice of an integer", slice, b.variable("N", s.integer), 0},
        {"slice of a name of unknown type", slice, b.variable("U", nullptr), 1},
        {"selected name", b.selected(sig, nullptr), sig, 1},
        {"indexed name", b.indexed(v, {b.intLit(1)}), v, 0},
        {"alias of a literal", alias, b.intLit(1), 0},
        {"alias of a function call", alias, b.call(b.function("F", {}, s.bit), {}), 0},
        {"alias of an element of a signal", alias, b.indexed(sig, {b.intLit(1)}), 1},
        {"alias of an attribute of a signal", alias, b.attribute(sig, attr_delayed), 1},
        {"alias of a signal", alias, sig, 1},
        {"alias of an alias", alias, b.alias("AA", sig), 1},
        {"function \"+\"", sub(sub_function, "\"+\""), b.top(), 1},
        {"function \"AND\"", sub(sub_func_body, "\"AND\""), b.top(), 1},
        {"function \"foo\"", sub(sub_function, "\"foo\""), b.top(), 0},
        {"function \"\"", sub(sub_function, "\"\""), b.top(), 0},
        {"function F", sub(sub_function, "F"), b.top(), 1},
        {"procedure \"+\"", sub(sub_procedure, "\"+\""), b.top(), 0},
        {"procedure P", sub(sub_proc_body, "P"), b.top(), 1},
        {"a signal is no role", sig, v, 0},
        {"no name", alias, nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNameAllowed(c.node, c.name), c.expected) << c.what;
    // A null node, or a node that is neither named nor a name operator, has no role to check and
    // gives 1.
    EXPECT_EQ(isNameAllowed(nullptr, v), 1);
    EXPECT_EQ(isNameAllowed(b.intLit(1), v), 1);  // neither named nor a name operator
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// isPrefixAllowed gives 0 for an out-mode access parameter used as the prefix of an indexed name,
// while in mode, or an out integer prefixing 'IMAGE, gives 1. In a use clause, library.ALL,
// library.package.ALL and library.package.object give 1, and .ALL after an object gives 0.
TEST_F(NameRules, PrefixesOfNamesAndUseClauses) {
    Basic *ptr = b.accessType("PTR", bits(7, 0));
    Basic *outPtr = varParam("OP", ptr, mode_out);
    Basic *inPtr = varParam("IP", ptr, mode_in);
    Basic *outInt = varParam("OI", s.integer, mode_out);
    Basic *obj = b.signal("OBJ", s.bit);
    Basic *lib = must(b.unit().create_library(b.line, intern("WORK")), "library");
    // Builds a use clause whose external reference is name; each call makes a new clause.
    auto use = [&](Basic *name) {
        Basic *u = must(b.unit().create_use(b.line), "use clause");
        must(u->set_ext_ref(name), "ext ref");
        return u;
    };
    // A null suffix in selected forms the .ALL names the rows describe.
    Basic *libAll = b.selected(lib, nullptr);
    Basic *pkgAll = b.selected(b.selected(lib, b.top()), nullptr);
    Basic *objAll = b.selected(b.selected(b.selected(lib, b.top()), obj), nullptr);
    Basic *objItem = b.selected(b.selected(lib, b.top()), obj);
    // The indexed name is the one node for the first two rows; only the prefix changes between
    // them.
    Basic *indexed = b.indexed(outPtr, {b.intLit(1)});
    struct {
        const char *what;
        Basic *node, *prefix;
        int expected;
    } cases[] = {
        {"out access parameter as a prefix", indexed, outPtr, 0},
        {"in access parameter as a prefix", indexed, inPtr, 1},
        {"out integer parameter as a prefix", b.attribute(outInt, attr_image), outInt, 1},
        {"use library.ALL", use(libAll), libAll, 1},
        {"use library.package.ALL", use(pkgAll), pkgAll, 1},
        {"use library.package.object.ALL", use(objAll), objAll, 0},
        {"use library.package.object", use(objItem), objItem, 1},
        {"use clause of a plain name", use(libAll), lib, 1},
        {"neither a name nor a use clause", obj, outPtr, 0},
        {"no prefix", indexed, nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPrefixAllowed(c.node, c.prefix), c.expected) << c.what;
    EXPECT_EQ(reports.take(), "");
}

}  // namespace
