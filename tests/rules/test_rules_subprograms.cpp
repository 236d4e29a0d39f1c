// Subprogram declaration matching: packages, package bodies, entities,
// architecture bodies and subprogram bodies with conforming and
// non-conforming declarations and bodies.
#include <string>
#include <vector>

#include "eval_standard.h"
#include "ir/strings.h"
#include "rules/tolvane.h"

using evaltest::Builder;

namespace {

// Each test gets a new builder: SetUp creates it and caches the standard INTEGER, BOOLEAN and BIT
// types, and TearDown destroys it before the base class tears down.
class MatchTest : public evaltest::SilentTest {
protected:
    void SetUp() override {
        SilentTest::SetUp();
        b.emplace();
        integer = b->std().integer;
        boolean = b->std().boolean;
        bit = b->std().bit;
    }
    void TearDown() override {
        b.reset();
        SilentTest::TearDown();
    }

    // A subprogram node with parameters of the given types; line 0 or less
    // marks it implicit.
    Basic *sub(subprog_kind kind, const char *name, std::vector<Basic *> types,
               Basic *result = nullptr, int line = 10) {
        // Parameters are in-mode constants named A, B, C, and so on, in the order of types. The
        // result type is set only when one is given, so procedures have no type.
        Basic *s = b->unit().create_subprogram(line, kind, intern(name));
        char parameter = 'A';
        for (Basic *t : types) {
            Basic *p = b->unit().create_constant(line, intern(std::string(1, parameter++)), mode_in);
            EXPECT_TRUE(p->set_type(t));
            EXPECT_TRUE(s->add_parameters(p));
        }
        if (result) {
            EXPECT_TRUE(s->set_type(result));
        }
        return s;
    }
    Basic *proc(const char *name, std::vector<Basic *> types, int line = 10) {
        return sub(sub_procedure, name, types, nullptr, line);
    }
    Basic *procBody(const char *name, std::vector<Basic *> types) {
        return sub(sub_proc_body, name, types);
    }
    Basic *func(const char *name, std::vector<Basic *> types, Basic *result) {
        return sub(sub_function, name, types, result);
    }
    Basic *funcBody(const char *name, std::vector<Basic *> types, Basic *result) {
        return sub(sub_func_body, name, types, result);
    }
    // A unit of its own for every top node (one top per unit); units live
    // until the process ends, like every unit of a run.
    Design &fresh() { return *new Design; }
    // Adds the subprograms to the region in order; a refused addition is a non-fatal failure.
    void add(Basic *region, std::vector<Basic *> subprograms) {
        for (Basic *s : subprograms)
            EXPECT_TRUE(region->add_subprograms(s));
    }
    Basic *package(std::vector<Basic *> subprograms) {
        Basic *p = fresh().create_package(10, intern("PK"));
        add(p, subprograms);
        return p;
    }
    // The package link is set only when a package is given; a body without a package is checked at
    // the end of PackageBodies.
    Basic *packageBody(Basic *package, std::vector<Basic *> subprograms) {
        Basic *body = fresh().create_pack_body(10, intern("PK"));
        if (package) {
            EXPECT_TRUE(body->set_package(package));
        }
        add(body, subprograms);
        return body;
    }
    Basic *entity(std::vector<Basic *> subprograms) {
        Basic *e = fresh().create_entity(10, intern("E"));
        add(e, subprograms);
        return e;
    }
    Basic *arch(Basic *entity, std::vector<Basic *> subprograms) {
        Basic *a = fresh().create_arch_body(10, intern("A"));
        if (entity) {
            EXPECT_TRUE(a->set_entity(entity));
        }
        add(a, subprograms);
        return a;
    }
    // An attribute specification of the region naming the subprogram.
    void attribute(Basic *region, Basic *named) {
        // The specification is made in the builder's unit, not in the unit of the region it is
        // added to.
        Basic *spec = b->unit().create_attr_spec(10);
        EXPECT_TRUE(spec->add_attr_objects(named));
        EXPECT_TRUE(region->add_attr_specs(spec));
    }

    // Held in an optional so that SetUp and TearDown control when the builder is created and
    // destroyed.
    std::optional<Builder> b;
    Basic *integer = nullptr, *boolean = nullptr, *bit = nullptr;
};

// isDeclarationMatch on a package answers 0 when a subprogram is declared twice, where "P" and "p"
// count as the same name. Overloads that differ in parameter type or count, in result type or in
// subprogram kind pass, and implicit declarations (line -3) are never counted.
TEST_F(MatchTest, Packages) {
    struct Row {
        const char *what;
        std::vector<Basic *> subprograms;
        int expected;
    };
    const std::vector<Row> rows = {
        {"no subprograms", {}, 1},
        {"same procedure twice, case differs", {proc("P", {integer}), proc("p", {integer})}, 0},
        {"overloaded by parameter type", {proc("P", {integer}), proc("P", {bit})}, 1},
        {"overloaded by parameter count", {proc("P", {integer}), proc("P", {integer, integer})}, 1},
        {"functions differing in result type", {func("F", {integer}, integer), func("F", {integer}, bit)}, 1},
        {"same function twice", {func("F", {integer}, bit), func("F", {integer}, bit)}, 0},
        {"procedure and function of one name", {proc("F", {integer}), func("F", {integer}, bit)}, 1},
        {"two bodies of one function", {funcBody("F", {}, bit), funcBody("F", {}, bit)}, 0},
        {"implicit declarations never count", {proc("P", {integer}, -3), proc("P", {integer}, -3)}, 1},
        {"declaration without body in the package", {func("F", {integer}, bit)}, 1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isDeclarationMatch(package(row.subprograms)), row.expected) << row.what;
}

// A package body answers 1 only when each declaration has exactly one body with the same
// designator text, parameter types, result type and kind. A body without a declaration passes.
TEST_F(MatchTest, PackageBodies) {
    struct Row {
        const char *what;
        std::vector<Basic *> declared, given;
        int expected;
    };
    // The same declaration node F is put into the package of every row that uses it.
    Basic *f = func("F", {integer}, bit);
    const std::vector<Row> rows = {
        {"body given", {f}, {funcBody("F", {integer}, bit)}, 1},
        {"no body anywhere", {f}, {}, 0},
        {"body of another parameter type", {f}, {funcBody("F", {boolean}, bit)}, 0},
        {"body of another result type", {f}, {funcBody("F", {integer}, integer)}, 0},
        {"body with another designator text", {f}, {funcBody("f", {integer}, bit)}, 0},
        {"two bodies", {f}, {funcBody("F", {integer}, bit), funcBody("F", {integer}, bit)}, 0},
        {"a procedure body does not answer a function", {f}, {procBody("F", {integer})}, 0},
        {"body without declaration", {}, {procBody("Q", {})}, 1},
        {"both empty", {}, {}, 1},
        {"overloads each with its body",
         {proc("P", {integer}), proc("P", {bit})},
         {procBody("P", {bit}), procBody("P", {integer})},
         1},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isDeclarationMatch(packageBody(package(row.declared), row.given)), row.expected)
            << row.what;
    EXPECT_EQ(isDeclarationMatch(packageBody(nullptr, {proc("P", {})})), 1) << "no package";
}

// P has no body, so the first check fails; once an attribute specification of the package names P,
// P no longer needs a body and the check passes.
TEST_F(MatchTest, AttributeSpecificationExcludesASubprogram) {
    Basic *p = proc("P", {integer});
    Basic *pkg = package({p});
    EXPECT_EQ(isDeclarationMatch(packageBody(pkg, {procBody("Q", {})})), 0);
    attribute(pkg, p);
    EXPECT_EQ(isDeclarationMatch(packageBody(pkg, {procBody("Q", {})})), 1);
    EXPECT_EQ(attrSpec(pkg->gen_subprograms(), pkg->gen_attr_specs()).length(), 0);
}

// An entity may hold a declaration without its body; an architecture then needs the body in either
// the entity or itself, and two bodies fail.
TEST_F(MatchTest, EntitiesAndArchitectures) {
    Basic *p = proc("P", {integer});
    Basic *e = entity({p});
    EXPECT_EQ(isDeclarationMatch(e), 1) << "a declaration without body passes in the entity";
    EXPECT_EQ(isDeclarationMatch(arch(e, {})), 0) << "no body in entity nor architecture";
    EXPECT_EQ(isDeclarationMatch(arch(e, {procBody("P", {integer})})), 1);
    EXPECT_EQ(isDeclarationMatch(arch(e, {procBody("P", {integer}), procBody("P", {integer})})), 0);
    EXPECT_EQ(isDeclarationMatch(arch(nullptr, {proc("X", {})})), 1) << "no entity";

    Basic *withBody = entity({proc("P", {integer}), procBody("P", {integer})});
    EXPECT_EQ(isDeclarationMatch(withBody), 1);
    EXPECT_EQ(isDeclarationMatch(arch(withBody, {})), 1) << "body found in the entity";
    EXPECT_EQ(isDeclarationMatch(entity({proc("P", {integer}), proc("P", {integer})})), 0);
    EXPECT_EQ(isDeclarationMatch(entity({proc("P", {}), procBody("P", {}), procBody("P", {})})), 0);
}

// A subprogram body is a region too, so a function declared inside it needs a body there. A plain
// declaration and other node kinds answer 1, and null answers 0.
TEST_F(MatchTest, SubprogramBodies) {
    Basic *outer = procBody("OUTER", {});
    EXPECT_EQ(isDeclarationMatch(outer), 1);
    add(outer, {func("G", {}, bit)});
    EXPECT_EQ(isDeclarationMatch(outer), 0) << "nested declaration without body";
    add(outer, {funcBody("G", {}, bit)});
    EXPECT_EQ(isDeclarationMatch(outer), 1);
    EXPECT_EQ(isDeclarationMatch(proc("DECL", {})), 1) << "a declaration is no region";
    EXPECT_EQ(isDeclarationMatch(nullptr), 0);
    EXPECT_EQ(isDeclarationMatch(b->std().integer), 1) << "other node kinds";
}

// The list holds p, q, the implicit R and p again. MakeDecList keeps the two entries of p, and
// MakeDefList keeps only q. attrSpec with p leaves 2 of the 4 entries, and with null leaves all 4.
TEST_F(MatchTest, ListHelpers) {
    Basic *p = proc("P", {});
    Basic *q = procBody("Q", {});
    Basic *implicit = proc("R", {}, -1);
    SLList<Basic *> all;
    for (Basic *s : {p, q, implicit, p})
        all.append(s);
    EXPECT_EQ(MakeDecList({}, all).length(), 2);
    EXPECT_EQ(MakeDefList({}, all).length(), 1);
    EXPECT_EQ(attrSpec(all, p).length(), 2);
    EXPECT_EQ(attrSpec(all, nullptr).length(), 4);
    EXPECT_EQ(isSubProgDups(all), 0) << "one node twice";
    EXPECT_EQ(isSubProgDups({}), 1);
    EXPECT_EQ(subprogMatchingCheckInEntity({}), 0);
}

}  // namespace
