// Name lookup through context items and in the regions that search their
// lists: context clauses, use clauses (one item, all of a package, all of a
// library with units loaded from their files on first lookup), subprogram
// declarations, components and configuration items.
#include "test_lib_support.h"

#include "ir/fennick.h"
#include "nodes/search.h"

using libtest::errorLine;
using libtest::items;
using libtest::Reports;

namespace {

using Nodes = std::vector<Basic *>;

// A selected name prefix.suffix; a null suffix stands for "all".
Basic *selected(Design &d, Basic *prefix, Basic *suffix) {
    Basic *name = d.create_operator(1, op_selected, attr_invalid);
    EXPECT_EQ(name->set_prefix(prefix), 1);
    if (suffix) {
        EXPECT_EQ(name->set_suffix(suffix), 1);
    }
    return name;
}

Basic *useOf(Design &d, Basic *target) {
    Basic *use = d.create_use(1);
    EXPECT_EQ(use->set_ext_ref(target), 1);
    return use;
}

// Files a unit in the library of `dir` and saves it there.
void save(Design *unit, const std::string &dir) {
    Lib lib("SAVER");
    lib.set_path(intern(dir));
    ASSERT_EQ(lib.add_designs(unit), 1);
    ASSERT_NE(unit->save(0), nullptr);
}

}  // namespace

// A context clause answers its library clauses of the name, the last first,
// then what its use clauses make visible, the last clause's answers first; a
// use clause of all of a package answers the package's declarations.
TEST(ContextLookup, LibraryClausesThenUseClausesLastFirst) {
    libtest::defineLibrary("ieee");
    Reports reports;
    Design pUnit, qUnit, d;
    Basic *pkg = pUnit.create_package(1, "STD_LOGIC_1164");
    Basic *stdLogic = pUnit.create_type(2, type_enum, "std_logic");
    ASSERT_EQ(pkg->add_types(stdLogic), 1);
    Basic *other = qUnit.create_package(1, "Other");
    Basic *otherLogic = qUnit.create_constant(2, "STD_LOGIC", mode_null);
    Basic *k = qUnit.create_constant(3, "k", mode_null);
    ASSERT_EQ(other->add_constants(otherLogic), 1);
    ASSERT_EQ(other->add_constants(k), 1);

    d.create_entity(1, "E");
    Basic *context = d.create_context(1);
    Basic *ieee1 = d.create_library(1, "ieee");
    Basic *ieee2 = d.create_library(2, "IEEE");
    ASSERT_EQ(context->add_libraries(ieee1), 1);
    ASSERT_EQ(context->add_libraries(ieee2), 1);
    Basic *useAll = useOf(d, selected(d, selected(d, ieee1, pkg), nullptr));
    Basic *useItem = useOf(d, selected(d, selected(d, ieee1, other), otherLogic));
    ASSERT_EQ(context->add_uses(useAll), 1);
    ASSERT_EQ(context->add_uses(useItem), 1);

    EXPECT_EQ(items(context->search("Ieee", 0)), (Nodes{ieee2, ieee1}));
    EXPECT_EQ(items(context->search("std_logic", 1)), (Nodes{otherLogic, stdLogic}));
    EXPECT_EQ(items(useAll->search("STD_LOGIC", 0)), (Nodes{stdLogic}));
    EXPECT_EQ(items(useItem->search("std_logic", 0)), (Nodes{otherLogic}));
    EXPECT_TRUE(useItem->search("k", 0).empty());  // the clause names one item only
    EXPECT_TRUE(context->search("k", 0).empty());
    EXPECT_EQ(reports.take(), "");
}

// A design unit's deep search ends with its context clause, after its own
// name and its use clauses.
TEST(ContextLookup, UnitSearchEndsWithItsContext) {
    libtest::defineLibrary("ctxlib");
    Reports reports;
    Design pUnit, d;
    Basic *pkg = pUnit.create_package(1, "P");
    Basic *inPkg = pUnit.create_constant(2, "c", mode_null);
    ASSERT_EQ(pkg->add_constants(inPkg), 1);
    Basic *e = d.create_entity(1, "C");
    Basic *own = d.create_constant(2, "c", mode_null);
    ASSERT_EQ(e->add_constants(own), 1);
    Basic *lib = d.create_library(3, "ctxlib");
    Basic *context = d.create_context(3);
    ASSERT_EQ(context->add_libraries(lib), 1);
    ASSERT_EQ(context->add_uses(useOf(d, selected(d, pkg, nullptr))), 1);
    ASSERT_EQ(e->set_context(context), 1);
    Basic *regionUse = useOf(d, selected(d, pkg, inPkg));
    ASSERT_EQ(e->add_uses(regionUse), 1);

    EXPECT_EQ(items(e->search("c", 1)), (Nodes{own, e, inPkg, inPkg}));
    EXPECT_EQ(items(e->search("CtxLib", 1)), (Nodes{lib}));
    EXPECT_EQ(items(e->search("ctxlib", 0)), (Nodes{}));
    EXPECT_EQ(reports.take(), "");
}

// A deep search made while a DeferredContext of its name lives leaves out a
// context clause whose use clauses all name packages with .all, and hands it
// over; other clauses are searched as usual. Clauses naming the same packages
// in the same order share a shape, except for a name that one of their
// library clauses has. Freeing a package that a shape named changes
// sharedTablesGeneration; freeing one never named does not.
TEST(ContextLookup, DeferredContextClausesAndTheirShapes) {
    libtest::defineLibrary("shapelib");
    Reports reports;
    Design pUnit, qUnit, rUnit, d1, d2, d3, d4;
    Basic *p = pUnit.create_package(1, "P");
    Basic *inP = pUnit.create_constant(2, "c", mode_null);
    ASSERT_EQ(p->add_constants(inP), 1);
    Basic *q = qUnit.create_package(1, "Q");
    Basic *inQ = qUnit.create_constant(2, "c", mode_null);
    ASSERT_EQ(q->add_constants(inQ), 1);
    Basic *r = rUnit.create_package(1, "R");

    struct Unit {
        Basic *entity;
        Basic *context;
    };
    // An entity whose context clause has the library clauses and use clauses given.
    auto unit = [](Design &d, std::vector<Basic *> libraries, std::vector<Basic *> uses) {
        Basic *e = d.create_entity(1, "E");
        Basic *context = d.create_context(1);
        for (Basic *library : libraries)
            EXPECT_EQ(context->add_libraries(library), 1);
        for (Basic *target : uses)
            EXPECT_EQ(context->add_uses(useOf(d, target)), 1);
        EXPECT_EQ(e->set_context(context), 1);
        return Unit{e, context};
    };
    const Unit pAll = unit(d1, {d1.create_library(1, "shapelib")}, {selected(d1, p, nullptr)});
    const Unit pAllAgain = unit(d2, {}, {selected(d2, p, nullptr)});
    const Unit qThenP = unit(d3, {}, {selected(d3, q, nullptr), selected(d3, p, nullptr)});
    const Unit pAndItem = unit(d4, {}, {selected(d4, p, nullptr), selected(d4, q, inQ)});

    const char *name = "c";
    EXPECT_EQ(items(pAll.entity->search(name, 1)), (Nodes{inP}));
    {
        const DeferredContext deferred(name);
        EXPECT_EQ(items(pAll.entity->search(name, 1)), (Nodes{}));
        EXPECT_EQ(deferred.context(), pAll.context);
    }
    {
        const DeferredContext deferred(name);
        EXPECT_EQ(items(qThenP.entity->search(name, 1)), (Nodes{}));
        EXPECT_EQ(deferred.context(), qThenP.context);
        EXPECT_EQ(items(deferred.context()->search(name, 1)), (Nodes{inP, inQ}));
    }
    {
        const DeferredContext deferred(name);
        EXPECT_EQ(items(pAndItem.entity->search(name, 1)), (Nodes{inQ, inP}));
        EXPECT_EQ(deferred.context(), nullptr);
    }
    {
        const DeferredContext deferred("C");  // another text of the same key
        EXPECT_EQ(items(pAll.entity->search(name, 1)), (Nodes{inP}));
        EXPECT_EQ(deferred.context(), nullptr);
    }

    const long shape = sharedContextShape(pAll.context, name);
    EXPECT_GE(shape, 0);
    EXPECT_EQ(sharedContextShape(pAllAgain.context, name), shape);
    EXPECT_GE(sharedContextShape(qThenP.context, name), 0);
    EXPECT_NE(sharedContextShape(qThenP.context, name), shape);
    EXPECT_EQ(sharedContextShape(pAndItem.context, name), -1);
    EXPECT_EQ(sharedContextShape(pAll.context, "SHAPELIB"), -1);
    EXPECT_EQ(sharedContextShape(pAllAgain.context, "SHAPELIB"), shape);

    const unsigned long before = sharedTablesGeneration();
    delete r;
    EXPECT_EQ(sharedTablesGeneration(), before);
    delete p;
    EXPECT_GT(sharedTablesGeneration(), before);
    EXPECT_EQ(reports.take(), "");
}

// A context clause answers the library and use clauses it has when asked,
// whatever it answered before they were added or removed.
TEST(ContextLookup, ClausesAddedAndRemovedBetweenSearches) {
    libtest::defineLibrary("laterlib");
    Reports reports;
    Design pUnit, d;
    Basic *p = pUnit.create_package(1, "P");
    Basic *inP = pUnit.create_constant(2, "LaterLib", mode_null);
    ASSERT_EQ(p->add_constants(inP), 1);
    d.create_entity(1, "E");
    Basic *context = d.create_context(1);
    Basic *library = d.create_library(1, "laterlib");
    Basic *use = useOf(d, selected(d, p, nullptr));

    EXPECT_EQ(items(context->search("LATERLIB", 0)), (Nodes{}));
    ASSERT_EQ(context->add_libraries(library), 1);
    EXPECT_EQ(items(context->search("LATERLIB", 0)), (Nodes{library}));
    ASSERT_EQ(context->add_uses(use), 1);
    EXPECT_EQ(items(context->search("LATERLIB", 0)), (Nodes{library, inP}));
    ASSERT_EQ(context->sub_libraries(library), 1);
    EXPECT_EQ(items(context->search("LATERLIB", 0)), (Nodes{inP}));
    ASSERT_EQ(context->sub_uses(use), 1);
    EXPECT_EQ(items(context->search("LATERLIB", 0)), (Nodes{}));
    EXPECT_EQ(reports.take(), "");
}

// "use L.all" makes every primary unit of library L visible by its name:
// the unit is read from its file on the first lookup of its name, and the
// same node is answered afterwards. Secondary units are not named so.
TEST(ContextLookup, UseAllOfALibraryLoadsUnitsOnFirstLookup) {
    Reports reports;
    const std::string dir = libtest::defineLibrary("stored");
    {
        Design *pkg = new Design;
        Basic *top = pkg->create_package(1, "Pkg");
        ASSERT_EQ(top->add_constants(pkg->create_constant(2, "k", mode_null)), 1);
        save(pkg, dir);
        Design *ent = new Design;
        ent->create_entity(1, "Ent");
        save(ent, dir);
        Design *arch = new Design;
        arch->create_arch_body(1, "Rtl");
        arch->set_pname("Ent");
        save(arch, dir);
    }
    Design d;
    d.create_entity(1, "User");
    Basic *clause = d.create_library(1, "Stored");
    Basic *use = useOf(d, selected(d, clause, nullptr));
    Lib *lib = gLib().open("stored");
    ASSERT_NE(lib, nullptr);
    Design *pkgUnit = lib->search("PKG", "");
    ASSERT_NE(pkgUnit, nullptr);
    EXPECT_EQ(pkgUnit->get_top(), nullptr);

    const Nodes first = items(use->search("pkg", 0));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], pkgUnit->get_top());
    EXPECT_STREQ(first[0]->get_name(), "Pkg");
    EXPECT_EQ(items(first[0]->search("K", 0)).size(), 1u);
    EXPECT_EQ(items(use->search("PKG", 1)), first);

    const Nodes ent = items(use->search("ent", 0));
    EXPECT_EQ(ent, (Nodes{lib->search("ent", "")->get_top()}));
    EXPECT_NE(ent[0], nullptr);
    EXPECT_TRUE(use->search("rtl", 0).empty());
    EXPECT_TRUE(use->search("Ent__Rtl", 0).empty());
    EXPECT_TRUE(use->search("nothing", 0).empty());
    EXPECT_EQ(lib->search("ent", "rtl")->get_top(), nullptr) << "never named, never loaded";
    EXPECT_EQ(reports.take(), "");
}

// A unit of the library that cannot be loaded, or a library that is not
// defined, contributes nothing; the failure is reported where it happens.
TEST(ContextLookup, UseAllOfALibraryWithoutTheUnit) {
    Reports reports;
    const std::string dir = libtest::defineLibrary("halfbroken");
    Design *pkg = new Design;
    pkg->create_package(1, "Cut");
    save(pkg, dir);
    const std::string file = dir + "/Cut.if";
    const std::string bytes = libtest::readFile(file);
    libtest::writeFile(file, bytes.substr(0, 520));  // the header and a little more

    Design d;
    d.create_entity(1, "User");
    Basic *use = useOf(d, selected(d, d.create_library(1, "halfbroken"), nullptr));
    EXPECT_TRUE(use->search("cut", 0).empty());
    EXPECT_EQ(reports.take(), errorLine("Failure while loading VIF file `" + file +
                                        "'. It does not seem to be the version 2.8. That should be reanalyzed."));

    Basic *undefinedClause = d.create_library(2, "NoLib");
    EXPECT_EQ(reports.take(), errorLine("Design library `NoLib' is not defined in the configuration file `.hoxrc'."));
    Basic *useUndefined = useOf(d, selected(d, undefinedClause, nullptr));
    EXPECT_TRUE(useUndefined->search("cut", 0).empty());
    EXPECT_EQ(reports.take(), errorLine("Design library `NoLib' is not defined in the configuration file `.hoxrc'."));
}

// A use clause without its target, or one whose selected name leads back to
// itself, answers nothing and does not hang.
TEST(ContextLookup, DegenerateUseClauses) {
    Reports reports;
    Design d;
    Basic *bare = d.create_use(1);
    EXPECT_TRUE(bare->search("x", 0).empty());
    Basic *loop = d.create_operator(1, op_selected, attr_invalid);
    ASSERT_EQ(loop->set_prefix(loop), 1);
    Basic *use = useOf(d, loop);
    EXPECT_TRUE(use->search("x", 0).empty());
    EXPECT_EQ(reports.take(), "");
}

// Subprogram declarations and components search their interface lists in
// order (a component its generics before its ports); deep, they go on in
// their scope. A subprogram body is a region with a table instead.
TEST(ListLookup, SubprogramsAndComponents) {
    Reports reports;
    Design d;
    Basic *pkg = d.create_package(1, "P");
    Basic *pkgX = d.create_constant(1, "x", mode_null);
    ASSERT_EQ(pkg->add_constants(pkgX), 1);
    Basic *proc = d.create_subprogram(2, sub_procedure, "proc");
    Basic *func = d.create_subprogram(3, sub_function, "func");
    Basic *body = d.create_subprogram(4, sub_func_body, "func");
    Basic *comp = d.create_component(5, "comp");
    for (Basic *item : {proc, func, body})
        ASSERT_EQ(pkg->add_subprograms(item), 1);
    ASSERT_EQ(pkg->add_components(comp), 1);
    Basic *a1 = d.create_constant(2, "X", mode_in);
    Basic *a2 = d.create_variable(2, "y", mode_inout);
    Basic *a3 = d.create_signal(2, "x", mode_in, sig_null);
    ASSERT_EQ(proc->add_parameters(a1), 1);
    ASSERT_EQ(proc->add_parameters(a2), 1);
    ASSERT_EQ(proc->add_parameters(a3), 1);
    Basic *f1 = d.create_constant(3, "x", mode_in);
    ASSERT_EQ(func->add_parameters(f1), 1);
    Basic *b1 = d.create_constant(4, "x", mode_in);
    ASSERT_EQ(body->add_parameters(b1), 1);
    Basic *port = d.create_signal(5, "x", mode_out, sig_null);
    Basic *generic = d.create_constant(5, "X", mode_in);
    ASSERT_EQ(comp->add_ports(port), 1);
    ASSERT_EQ(comp->add_generics(generic), 1);

    const struct {
        Basic *region;
        const char *name;
        int deep;
        Nodes found;
    } rows[] = {
        {proc, "x", 0, {a1, a3}},
        {proc, "Y", 0, {a2}},
        {proc, "x", 1, {a1, a3, pkgX}},
        {proc, "func", 1, {body, func}},
        {func, "x", 0, {f1}},
        {func, "x", 1, {f1, pkgX}},
        {body, "x", 1, {b1, pkgX}},
        {comp, "x", 0, {generic, port}},
        {comp, "x", 1, {generic, port, pkgX}},
        {comp, "comp", 0, {}},
        {comp, "comp", 1, {comp}},
    };
    for (const auto &r : rows)
        EXPECT_EQ(items(r.region->search(r.name, r.deep)), r.found)
            << r.region->get_name() << " " << r.name << " deep " << r.deep;
    EXPECT_EQ(reports.take(), "");
}

// A block configuration searches the block it configures (shallow) and its
// use clauses, the last first; a component configuration its component.
// Deep, both go on in their scope.
TEST(ListLookup, ConfigurationItems) {
    Reports reports;
    Design eUnit, aUnit, pUnit, cUnit;
    Basic *e = eUnit.create_entity(1, "E");
    Basic *port = eUnit.create_signal(1, "s", mode_in, sig_null);
    ASSERT_EQ(e->add_ports(port), 1);
    Basic *a = aUnit.create_arch_body(1, "A");
    ASSERT_EQ(a->set_entity(e), 1);
    Basic *comp = aUnit.create_component(2, "Comp");
    Basic *compPort = aUnit.create_signal(2, "s", mode_out, sig_null);
    ASSERT_EQ(comp->add_ports(compPort), 1);
    ASSERT_EQ(a->add_components(comp), 1);
    Basic *pkg = pUnit.create_package(1, "P");
    Basic *pS = pUnit.create_constant(1, "s", mode_null);
    Basic *pT = pUnit.create_constant(1, "t", mode_null);
    ASSERT_EQ(pkg->add_constants(pS), 1);
    ASSERT_EQ(pkg->add_constants(pT), 1);

    Basic *conf = cUnit.create_configuration(1, "C");
    ASSERT_EQ(conf->set_entity(e), 1);
    Basic *confS = cUnit.create_group(1, "s");
    ASSERT_EQ(conf->add_groups(confS), 1);
    Basic *blockConf = cUnit.create_block_conf(2);
    ASSERT_EQ(conf->set_block_conf(blockConf), 1);
    ASSERT_EQ(blockConf->set_scope(conf), 1);
    ASSERT_EQ(blockConf->set_block_spec(a), 1);
    ASSERT_EQ(blockConf->add_uses(useOf(cUnit, selected(cUnit, pkg, pS))), 1);
    ASSERT_EQ(blockConf->add_uses(useOf(cUnit, selected(cUnit, pkg, nullptr))), 1);
    Basic *compConf = cUnit.create_comp_conf(3);
    ASSERT_EQ(blockConf->add_comp_confs(compConf), 1);
    ASSERT_EQ(compConf->set_component(comp), 1);
    ASSERT_EQ(compConf->get_scope(), blockConf);

    EXPECT_EQ(items(blockConf->search("s", 0)), (Nodes{port, pS, pS}));
    EXPECT_EQ(items(blockConf->search("S", 1)), (Nodes{port, pS, pS, confS, port}));
    EXPECT_EQ(items(blockConf->search("t", 0)), (Nodes{pT}));
    EXPECT_EQ(items(compConf->search("s", 0)), (Nodes{compPort}));
    EXPECT_EQ(items(compConf->search("s", 1)), (Nodes{compPort, port, pS, pS, confS, port}));
    EXPECT_EQ(reports.take(), "");
}

// A null or empty name answers nothing on every class that searches, at
// either depth, without a report.
TEST(ListLookup, EmptyNamesEverywhere) {
    Reports reports;
    Design d;
    std::vector<Basic *> regions = {
        d.create_entity(1, "e"),
        d.create_context(1),
        d.create_use(1),
        d.create_component(1, "c"),
        d.create_block_conf(1),
        d.create_comp_conf(1),
        d.create_subprogram(1, sub_procedure, "p"),
        d.create_subprogram(1, sub_function, "f"),
        d.create_subprogram(1, sub_proc_body, "pb"),
        d.create_subprogram(1, sub_func_body, "fb"),
        d.create_statement(1, stmt_block, "b", opt_invalid),
        d.create_statement(1, stmt_process, "pr", opt_invalid),
        d.create_statement(1, stmt_generate, "g", opt_invalid),
        d.create_statement(1, stmt_loop, "l", opt_invalid),
        d.create_type(1, type_record, "r"),
    };
    for (Basic *region : regions)
        for (int deep : {0, 1}) {
            EXPECT_TRUE(region->search("", deep).empty()) << region->get_object_type();
            EXPECT_TRUE(region->search(nullptr, deep).empty()) << region->get_object_type();
        }
    EXPECT_EQ(reports.take(), "");
}
