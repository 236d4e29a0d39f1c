// Name lookup in regions with a symbol table, on units built by hand: the
// own table, the entity or package of a secondary unit, the unit's own name,
// use clauses in their order, the context clause, and the climb through the
// enclosing regions (a process, a loop inside an if statement).
#include <memory>
#include <string>
#include <vector>

#include "test_lib_support.h"

#include "ir/fennick.h"
#include "nodes/search.h"

using libtest::items;
using libtest::Reports;

namespace {

using Nodes = std::vector<Basic *>;

// Stands for a use clause or a context clause: answers itself and notes in
// the shared log that it was asked, and how deep.
struct Marker : Basic {
    Marker(object_type kind, const char *tag, std::vector<std::string> *log)
        : Basic(900, 0), kind(kind), tag(tag), log(log) {}
    object_type get_object_type() const override { return kind; }
    SLList<Basic *> search(const char *, int deep) override {
        log->push_back(std::string(tag) + (deep ? "+" : "-"));
        SLList<Basic *> self;
        self.append(this);
        return self;
    }
    object_type kind;
    const char *tag;
    std::vector<std::string> *log;
};

// Entity E (port clk, generic w, constant x) and its architecture A
// (signal x, a process P with variable x), each with use clauses and a
// context clause that note the order in which they are asked.
struct EntityAndArchitecture : ::testing::Test {
    Design eUnit, aUnit;
    Basic *e, *a, *clk, *w, *eX, *aX, *proc, *pX;
    std::vector<std::string> log;
    Marker u1{obj_use, "U1", &log}, u2{obj_use, "U2", &log}, u3{obj_use, "U3", &log};
    Marker aCtx{obj_context, "Ca", &log}, eCtx{obj_context, "Ce", &log};

    void SetUp() override {
        e = eUnit.create_entity(1, "E");
        clk = eUnit.create_signal(2, "clk", mode_in, sig_null);
        w = eUnit.create_constant(3, "w", mode_in);
        eX = eUnit.create_constant(4, "x", mode_null);
        ASSERT_EQ(e->add_ports(clk), 1);
        ASSERT_EQ(e->add_generics(w), 1);
        ASSERT_EQ(e->add_constants(eX), 1);
        ASSERT_EQ(e->add_uses(&u3), 1);
        ASSERT_EQ(e->set_context(&eCtx), 1);

        a = aUnit.create_arch_body(1, "A");
        aUnit.set_pname("E");
        ASSERT_EQ(a->set_entity(e), 1);
        aX = aUnit.create_signal(2, "X", mode_null, sig_null);
        ASSERT_EQ(a->add_signals(aX), 1);
        ASSERT_EQ(a->add_uses(&u1), 1);
        ASSERT_EQ(a->add_uses(&u2), 1);
        ASSERT_EQ(a->set_context(&aCtx), 1);

        proc = aUnit.create_statement(3, stmt_process, "P", opt_invalid);
        pX = aUnit.create_variable(4, "x", mode_null);
        ASSERT_EQ(a->add_conc_stmts(proc), 1);
        ASSERT_EQ(proc->add_variables(pX), 1);
    }
};

}  // namespace

// A shallow search stays in the unit and its entity; a deep one adds the
// unit's name, the entity's name (for an architecture), the use clauses (the
// architecture's from the last, then the entity's) and the context clause,
// asked as deep as the search.
TEST_F(EntityAndArchitecture, ArchitectureSearchOrder) {
    Reports reports;
    const struct {
        const char *name;
        int deep;
        Nodes found;
        std::vector<std::string> asked;
    } rows[] = {
        {"clk", 0, {clk}, {}},
        {"CLK", 0, {clk}, {}},
        {"w", 0, {w}, {}},
        {"x", 0, {aX, eX}, {}},
        {"x", 1, {aX, eX, &u2, &u1, &u3, &aCtx}, {"U2+", "U1+", "U3+", "Ca+"}},
        {"e", 1, {e, &u2, &u1, &u3, &aCtx}, {"U2+", "U1+", "U3+", "Ca+"}},
        {"a", 1, {a, &u2, &u1, &u3, &aCtx}, {"U2+", "U1+", "U3+", "Ca+"}},
        {"a", 0, {}, {}},
        {"p", 0, {proc}, {}},
        {"nothing", 0, {}, {}},
    };
    for (const auto &r : rows) {
        log.clear();
        EXPECT_EQ(items(a->search(r.name, r.deep)), r.found) << r.name << " deep " << r.deep;
        EXPECT_EQ(log, r.asked) << r.name << " deep " << r.deep;
    }
    EXPECT_EQ(reports.take(), "");
}

// The entity alone: its table, then its own name, its use clause and its own
// context clause.
TEST_F(EntityAndArchitecture, EntitySearchOrder) {
    Reports reports;
    EXPECT_EQ(items(e->search("x", 0)), (Nodes{eX}));
    EXPECT_EQ(items(e->search("x", 1)), (Nodes{eX, &u3, &eCtx}));
    EXPECT_EQ(items(e->search("E", 1)), (Nodes{e, &u3, &eCtx}));
    EXPECT_EQ(log, (std::vector<std::string>{"U3+", "Ce+", "U3+", "Ce+"}));
    EXPECT_EQ(reports.take(), "");
}

// A region that is not a design unit climbs to its scope with the same depth
// and never answers its own name: the process's declaration comes before the
// architecture's homograph, and a process label is found only in the
// architecture's table.
TEST_F(EntityAndArchitecture, ProcessClimbsIntoItsArchitecture) {
    Reports reports;
    EXPECT_EQ(items(proc->search("X", 0)), (Nodes{pX}));
    EXPECT_EQ(items(proc->search("X", 1)), (Nodes{pX, aX, eX, &u2, &u1, &u3, &aCtx}));
    EXPECT_EQ(items(proc->search("P", 1)), (Nodes{proc, &u2, &u1, &u3, &aCtx}));
    EXPECT_EQ(reports.take(), "");
}

// A loop inside an if statement: its own labels, parameter and label first;
// a deep search skips the if alternative and the if statement, which are no
// regions, and goes on at the process.
TEST_F(EntityAndArchitecture, LoopInsideIfContinuesAtTheProcess) {
    Reports reports;
    Basic *ifStmt = aUnit.create_statement(5, stmt_if, "", opt_invalid);
    Basic *alt = aUnit.create_statement(5, stmt_if_alt, nullptr, opt_invalid);
    Basic *loop = aUnit.create_statement(6, stmt_loop, "L", opt_invalid);
    Basic *param = aUnit.create_constant(6, "i", mode_null);
    Basic *inner = aUnit.create_statement(7, stmt_null, "x", opt_invalid);
    ASSERT_EQ(proc->add_sequ_stmts(ifStmt), 1);
    ASSERT_EQ(ifStmt->add_if_alts(alt), 1);
    ASSERT_EQ(alt->add_sequ_stmts(loop), 1);
    ASSERT_EQ(loop->set_scheme(param), 1);
    ASSERT_EQ(loop->add_sequ_stmts(inner), 1);

    EXPECT_EQ(items(loop->search("I", 0)), (Nodes{param}));
    EXPECT_EQ(items(loop->search("l", 0)), (Nodes{loop}));
    EXPECT_EQ(items(loop->search("x", 0)), (Nodes{inner}));
    EXPECT_EQ(items(loop->search("x", 1)), (Nodes{inner, pX, aX, eX, &u2, &u1, &u3, &aCtx}));
    EXPECT_EQ(items(loop->search("i", 1)), (Nodes{param, &u2, &u1, &u3, &aCtx}));
    EXPECT_EQ(reports.take(), "");
}

// Homographs of one region come newest first; a package body sees its
// package's declarations and, deep, its own use clauses before the package's.
TEST(Lookup, PackageBodyAndHomographs) {
    Reports reports;
    std::vector<std::string> log;
    Marker bodyUse{obj_use, "Ub", &log}, pkgUse{obj_use, "Up", &log}, ctx{obj_context, "C", &log};
    Design pUnit, bUnit;
    Basic *pkg = pUnit.create_package(1, "P");
    Basic *f1 = pUnit.create_subprogram(2, sub_function, "f");
    Basic *f2 = pUnit.create_subprogram(3, sub_function, "F");
    ASSERT_EQ(pkg->add_subprograms(f1), 1);
    ASSERT_EQ(pkg->add_subprograms(f2), 1);
    ASSERT_EQ(pkg->add_uses(&pkgUse), 1);
    Basic *body = bUnit.create_pack_body(1, "P");
    Basic *fb = bUnit.create_subprogram(2, sub_func_body, "f");
    ASSERT_EQ(body->set_package(pkg), 1);
    ASSERT_EQ(body->add_subprograms(fb), 1);
    ASSERT_EQ(body->add_uses(&bodyUse), 1);
    ASSERT_EQ(body->set_context(&ctx), 1);

    EXPECT_EQ(items(pkg->search("f", 0)), (Nodes{f2, f1}));
    EXPECT_EQ(items(body->search("f", 0)), (Nodes{fb, f2, f1}));
    EXPECT_EQ(items(body->search("f", 1)), (Nodes{fb, f2, f1, &bodyUse, &pkgUse, &ctx}));
    // A package body's name is its own: found as the unit itself, once.
    EXPECT_EQ(items(body->search("p", 1)), (Nodes{body, &bodyUse, &pkgUse, &ctx}));
    EXPECT_EQ(log, (std::vector<std::string>{"Ub+", "Up+", "C+", "Ub+", "Up+", "C+"}));
    EXPECT_EQ(reports.take(), "");
}

// A configuration sees its entity's declarations and use clauses, but the
// entity's name is not answered by the name step of architectures.
TEST(Lookup, ConfigurationSeesItsEntity) {
    Reports reports;
    std::vector<std::string> log;
    Marker entityUse{obj_use, "Ue", &log};
    Design eUnit, cUnit;
    Basic *e = eUnit.create_entity(1, "E");
    Basic *port = eUnit.create_signal(2, "s", mode_in, sig_null);
    ASSERT_EQ(e->add_ports(port), 1);
    ASSERT_EQ(e->add_uses(&entityUse), 1);
    Basic *conf = cUnit.create_configuration(1, "C");
    ASSERT_EQ(conf->set_entity(e), 1);

    EXPECT_EQ(items(conf->search("S", 0)), (Nodes{port}));
    EXPECT_EQ(items(conf->search("e", 1)), (Nodes{&entityUse}));
    EXPECT_EQ(items(conf->search("c", 1)), (Nodes{conf, &entityUse}));
    EXPECT_EQ(reports.take(), "");
}

// Character literals keep their case as keys; a null or empty name answers
// nothing, silently, whatever the depth.
TEST(Lookup, KeysAndEmptyNames) {
    Reports reports;
    Design d;
    Basic *e = d.create_entity(1, "E");
    Basic *lower = d.create_constant(2, "'a'", mode_null);
    Basic *upper = d.create_constant(3, "'A'", mode_null);
    ASSERT_EQ(e->add_constants(lower), 1);
    ASSERT_EQ(e->add_constants(upper), 1);
    EXPECT_EQ(items(e->search("'a'", 0)), (Nodes{lower}));
    EXPECT_EQ(items(e->search("'A'", 0)), (Nodes{upper}));
    for (int deep : {0, 1}) {
        EXPECT_TRUE(e->search("", deep).empty());
        EXPECT_TRUE(e->search(nullptr, deep).empty());
    }
    EXPECT_EQ(reports.take(), "");
}

// Scope links that come back to a region already being searched at the same
// depth end the search instead of recursing without end.
TEST(Lookup, CyclicScopesEnd) {
    Reports reports;
    Design d;
    Basic *e = d.create_entity(1, "E");
    Basic *b1 = d.create_statement(2, stmt_block, "b1", opt_invalid);
    Basic *b2 = d.create_statement(3, stmt_block, "b2", opt_invalid);
    Basic *s = d.create_signal(4, "s", mode_null, sig_null);
    ASSERT_EQ(e->add_conc_stmts(b1), 1);
    ASSERT_EQ(b1->add_conc_stmts(b2), 1);
    ASSERT_EQ(b1->add_signals(s), 1);
    ASSERT_EQ(b1->set_scope(b2), 1);  // b1 inside b2 inside b1
    EXPECT_EQ(items(b2->search("s", 1)), (Nodes{s}));
    EXPECT_EQ(items(b1->search("s", 1)), (Nodes{s}));
    EXPECT_EQ(reports.take(), "");
}

// The parameter list read in place is the one gen_parameters copies, for
// each subprogram class and for a node of another class that has the list;
// a node without one answers the empty list without a report.
TEST(Lookup, ParameterListsInPlace) {
    Reports reports;
    Design d;
    for (subprog_kind kind : {sub_procedure, sub_proc_body, sub_function, sub_func_body}) {
        SCOPED_TRACE(kind);
        Basic *sub = d.create_subprogram(1, kind, "f");
        Basic *a = d.create_constant(2, "a", mode_in);
        Basic *b = d.create_constant(3, "b", mode_in);
        EXPECT_TRUE(parameterList(sub).empty());
        ASSERT_EQ(sub->add_parameters(a), 1);
        ASSERT_EQ(sub->add_parameters(b), 1);
        EXPECT_EQ(items(parameterList(sub)), (Nodes{a, b}));
        EXPECT_EQ(items(parameterList(sub)), items(sub->gen_parameters()));
        ASSERT_EQ(sub->sub_parameters(a), 1);
        EXPECT_EQ(items(parameterList(sub)), (Nodes{b}));
    }
    struct Listed : _parameters {
        Listed() : Basic(900, 0) {}
    } listed;
    Basic *c = d.create_constant(4, "c", mode_in);
    ASSERT_EQ(listed.add_parameters(c), 1);
    reports.take();  // the bare owner cannot be the item's scope
    EXPECT_EQ(items(parameterList(&listed)), (Nodes{c}));
    EXPECT_TRUE(parameterList(d.create_entity(5, "E")).empty());
    EXPECT_TRUE(parameterList(nullptr).empty());
    EXPECT_EQ(reports.take(), "");
}

// Use clauses are asked from the last to the first however many there are,
// each answer kept whole after the ones before it.
TEST(Lookup, ManyUseClausesLastFirst) {
    Reports reports;
    for (int count : {1, 16, 17, 40}) {
        SCOPED_TRACE(count);
        Design d;
        Basic *e = d.create_entity(1, "E");
        Basic *x = d.create_constant(2, "x", mode_null);
        ASSERT_EQ(e->add_constants(x), 1);
        std::vector<std::string> log;
        std::vector<std::unique_ptr<Marker>> uses;
        for (int n = 0; n < count; ++n) {
            uses.push_back(std::make_unique<Marker>(obj_use, intern(("U" + std::to_string(n)).c_str()), &log));
            ASSERT_EQ(e->add_uses(uses.back().get()), 1);
        }
        Nodes expected{x};
        std::vector<std::string> asked;
        for (int n = count - 1; n >= 0; --n) {
            expected.push_back(uses[static_cast<size_t>(n)].get());
            asked.push_back("U" + std::to_string(n) + "+");
        }
        EXPECT_EQ(items(e->search("x", 1)), expected);
        EXPECT_EQ(log, asked);
    }
    EXPECT_EQ(reports.take(), "");
}
