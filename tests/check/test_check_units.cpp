// The check pass of a unit (label, language level, order, answer) and the
// checks of design units and context items.
#include <string>
#include <vector>

#include "check_support.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "ir/wendrel.h"

using checktest::CheckTest;
using checktest::Row;
using checktest::sem;

namespace {

// Fixture helpers that build declarations straight into a Design. Each creation and setter goes
// through must, with a label that names the step.
class UnitChecks : public CheckTest {
protected:
    // A subprogram of the unit with constant parameters of the given types,
    // added to the region when one is given.
    Basic *sub(Design &unit, Basic *region, subprog_kind kind, const char *name, std::vector<Basic *> types,
               Basic *result = nullptr, int line = 10) {
        // Parameters get successive one-letter names starting at A, so {s.bit, s.bit} gives A and
        // B. Each is an in-mode constant of the matching type, added in order. A null result
        // leaves the subprogram without a type, which is how procedures are built. A null region
        // creates the subprogram without attaching it anywhere.
        Basic *sp = must(unit.create_subprogram(line, kind, intern(name)), "subprogram");
        // The letter is advanced after each use, so the order of types fixes which name each type
        // gets.
        char parameter = 'A';
        for (Basic *t : types) {
            Basic *p = must(unit.create_constant(line, intern(std::string(1, parameter++)), mode_in), "parameter");
            must(p->set_type(t), "parameter type");
            must(sp->add_parameters(p), "add_parameters");
        }
        if (result)
            must(sp->set_type(result), "result type");
        if (region)
            must(region->add_subprograms(sp), "add_subprograms");
        return sp;
    }
    Basic *constantOf(Design &unit, Basic *region, const char *name, Basic *type, Basic *value) {
        Basic *c = must(unit.create_constant(10, intern(name), mode_null), "constant");
        must(c->set_type(type), "constant type");
        if (value)
            must(c->set_expression(value), "constant value");
        must(region->add_constants(c), "add_constants");
        return c;
    }
};

TEST_F(UnitChecks, PassReportsUnderTheSourcePathInCreationOrder) {
    Design &unit = fresh();
    Basic *top = must(unit.create_package(3, intern("PK")), "package");
    sub(unit, top, sub_function, "F", {s.integer}, s.bit, 5);
    sub(unit, top, sub_function, "F", {s.integer}, s.bit, 5);
    for (int line : {6, 7}) {
        Basic *sig = must(unit.create_signal(line, intern("S"), mode_null, sig_null), "signal");
        must(sig->set_type(s.bit), "signal type");
        must(top->add_signals(sig), "add_signals");
    }
    unit.set_spath("top.vhd");
    unit.set_spec(1);
    // check adds its own reports to this count and returns the total, so 3 earlier errors plus 2
    // new ones gives 5.
    errCtl.count = 3;  // errors the file had before the unit's check
    EXPECT_EQ(unit.check(), 5);
    EXPECT_EQ(reports.take(),
              "top.vhd(3): semantic error: Two subprogram declarations cannot be identical.\n"
              "top.vhd(7): semantic error: Illegal redeclaration of symbol `S'.\n");
    // After the pass, errCtl keeps the unit's source path as its label and the unit's language
    // level as its spec.
    EXPECT_STREQ(errCtl.label, "top.vhd");
    EXPECT_EQ(errCtl.line, 7);  // the last node's line
    EXPECT_EQ(errCtl.spec, 1);
}

// F on integer and F on bit differ in their parameter type, so they overload legally. P is a
// different name, so nothing is reported.
TEST_F(UnitChecks, LegalUnitPrintsNothingAndAnswersTheCountItFound) {
    Design &unit = fresh();
    Basic *top = must(unit.create_package(2, intern("PK")), "package");
    sub(unit, top, sub_function, "F", {s.integer}, s.bit);
    sub(unit, top, sub_function, "F", {s.bit}, s.bit);
    sub(unit, top, sub_procedure, "P", {s.integer});
    unit.set_spath("ok.vhd");
    EXPECT_EQ(unit.check(), 0);
    // With 4 preset, the second clean check returns 4. The answer is the running count, not the
    // number of new reports.
    errCtl.count = 4;
    EXPECT_EQ(unit.check(), 4);
    EXPECT_EQ(reports.take(), "");
}

// A unit without a source path reports under a placeholder, never a null or
// empty file name.
TEST_F(UnitChecks, UnitWithoutSourcePathReportsUnderPlaceholder) {
    // Both a null path and an empty path must give the same placeholder label.
    for (const char *path : {static_cast<const char *>(nullptr), ""}) {
        Design &unit = fresh();
        Basic *top = must(unit.create_package(4, intern("PK")), "package");
        sub(unit, top, sub_procedure, "P", {s.integer});
        // P and p differ only in case and are still reported as identical, so names are compared
        // without regard to case.
        sub(unit, top, sub_procedure, "p", {s.integer});
        unit.set_spath(path);
        EXPECT_EQ(unit.check(), 1);
        EXPECT_EQ(reports.take(),
                  "<no source file>(4): semantic error: Two subprogram declarations cannot be identical.\n");
    }
}

// The level comes from the unit: VHDL-87 knows no xnor and no shifts; the
// synthesis levels check as VHDL-93 does.
TEST_F(UnitChecks, LanguageLevelOfTheUnitDecidesOperatorReports) {
    struct {
        int level;
        std::string expected;
    } levels[] = {
        {0,
         "lvl.vhd(8): semantic error: Not a predefined operator(\"xnor\").\n"
         "lvl.vhd(8): semantic error: Not a predefined operator(\"sll\").\n"},
        {1, ""},
        {2, ""},
        {3, ""},
        {4, ""},
    };
    for (const auto &l : levels) {
        Design &unit = fresh();
        Basic *top = must(unit.create_package(2, intern("PK")), "package");
        // Operator names are interned with their quotes, as they are spelled in the source.
        sub(unit, top, sub_function, "\"xnor\"", {s.bit, s.bit}, s.bit, 8);
        sub(unit, top, sub_function, "\"sll\"", {s.bit_vector, s.integer}, s.bit_vector, 8);
        unit.set_spath("lvl.vhd");
        unit.set_spec(l.level);
        unit.check();
        EXPECT_EQ(reports.take(), l.expected) << "level " << l.level;
        // errCtl.spec follows the level of each unit checked, including level 0.
        EXPECT_EQ(errCtl.spec, l.level);
    }
}

// The body units link back to pkg through set_package. That package declares function F and the
// deferred constant K, so every body lambda is checked against those same two declarations.
TEST_F(UnitChecks, PackagesAndPackageBodies) {
    Design &pu = fresh();
    Basic *pkg = must(pu.create_package(10, intern("PK")), "package");
    sub(pu, pkg, sub_function, "F", {s.integer}, s.bit);
    constantOf(pu, pkg, "K", s.integer, nullptr);  // deferred

    Design &same = fresh();
    Basic *twice = must(same.create_package(10, intern("PK2")), "package");
    sub(same, twice, sub_function, "G", {s.integer}, s.bit);
    sub(same, twice, sub_function, "g", {s.integer}, s.bit);
    Design &over = fresh();
    Basic *overloaded = must(over.create_package(10, intern("PK3")), "package");
    sub(over, overloaded, sub_function, "G", {s.integer}, s.bit);
    sub(over, overloaded, sub_function, "G", {s.boolean}, s.bit);

    auto body = [&](bool giveF, bool giveK) {
        Design &bu = fresh();
        Basic *pb = must(bu.create_pack_body(12, intern("PK")), "package body");
        must(pb->set_package(pkg), "set_package");
        if (giveF)
            sub(bu, pb, sub_func_body, "F", {s.integer}, s.bit);
        if (giveK)
            constantOf(bu, pb, "K", s.integer, b.intLit(3));
        return pb;
    };
    const std::string noBody = sem(12, "Subprogram declaration does not have corresponding full declaration");
    const std::string noConst = sem(12, "Deferred constant does not have corresponding full declaration");
    // Each row pairs a label, a node and the reports expected when that node is checked. With
    // neither part given, the missing body is reported before the missing constant.
    expectRows({
        {"two identical functions", twice, sem(10, "Two subprogram declarations cannot be identical.")},
        {"overloaded functions", overloaded, ""},
        {"package with a deferred constant", pkg, ""},
        {"body complete", body(true, true), ""},
        {"body without the function body", body(false, true), noBody},
        {"body without the full constant", body(true, false), noConst},
        {"body with neither", body(false, false), noBody + noConst},
    });
}

TEST_F(UnitChecks, EntitiesAndArchitectureBodies) {
    const std::string unmatched =
        sem(10, "Deferred constant or subprogram declaration does not have corresponding full declaration");
    auto entity = [&](int declarations) {
        Design &eu = fresh();
        Basic *e = must(eu.create_entity(10, intern("E")), "entity");
        for (int i = 0; i < declarations; ++i)
            sub(eu, e, sub_procedure, "P", {s.integer});
        return e;
    };
    auto arch = [&](bool declare, bool give) {
        Design &au = fresh();
        Basic *a = must(au.create_arch_body(10, intern("A")), "architecture");
        // Every architecture is tied to a new entity that has no declarations of its own.
        must(a->set_entity(entity(0)), "set_entity");
        if (declare)
            sub(au, a, sub_function, "F", {s.integer}, s.bit);
        if (give)
            sub(au, a, sub_func_body, "F", {s.integer}, s.bit);
        return a;
    };
    expectRows({
        {"entity declaring one procedure", entity(1), ""},
        {"entity declaring one procedure twice", entity(2), unmatched},
        {"architecture with declaration and body", arch(true, true), ""},
        {"architecture with declaration only", arch(true, false), unmatched},
        {"architecture with body only", arch(false, true), ""},
    });
}

// A selected name whose suffix is nullptr stands for ALL. ALL is accepted after a library or after
// library.package, where b.top() serves as the package. It is reported after an object or a type.
// A plain object suffix without ALL is accepted.
TEST_F(UnitChecks, UseClauses) {
    Basic *lib = must(b.unit().create_library(b.line, intern("WORK")), "library");
    Basic *obj = b.signal("OBJ", s.bit);
    auto use = [&](Basic *name) {
        Basic *u = must(b.unit().create_use(b.line), "use clause");
        must(u->set_ext_ref(name), "ext ref");
        return u;
    };
    const std::string allOfNothing = sem(
        10, "In use clause, if the suffix is the reserved word ALL, then the prefix must denote a package or a "
            "library.");
    expectRows({
        {"library.ALL", use(b.selected(lib, nullptr)), ""},
        {"library.package.ALL", use(b.selected(b.selected(lib, b.top()), nullptr)), ""},
        {"library.package.object.ALL", use(b.selected(b.selected(b.selected(lib, b.top()), obj), nullptr)),
         allOfNothing},
        {"library.package.type.ALL", use(b.selected(b.selected(b.selected(lib, b.top()), s.bit), nullptr)),
         allOfNothing},
        {"library.package.object", use(b.selected(b.selected(lib, b.top()), obj)), ""},
    });
}

// A unit read back from its file, as the checking tool reads it: the source
// path and the language level come from the file's header.
TEST_F(UnitChecks, StoredUnitChecksUnderItsStoredPathAndLevel) {
    Design &unit = fresh();
    Basic *top = must(unit.create_package(3, intern("PKSTORED")), "package");
    sub(unit, top, sub_function, "F", {s.integer}, s.bit, 5);
    sub(unit, top, sub_function, "F", {s.integer}, s.bit, 6);
    sub(unit, top, sub_function, "\"xnor\"", {s.bit, s.bit}, s.bit, 7);
    sub(unit, top, sub_function, "\"abs\"", {s.bit, s.bit}, s.bit, 8);
    unit.set_spath("stored.vhd");
    unit.set_spec(0);
    // The unit is filed in the WORK library before save, and save returns null on failure. The
    // printed reports explain a failed assert.
    must(gLib().open("WORK")->add_designs(&unit), "filing the unit");
    ASSERT_NE(unit.save(0), nullptr) << reports.take();

    Design &loaded = fresh();
    // The fresh unit reads the file that unit was saved to. Its path and level must then come from
    // that file, since neither is set on loaded.
    loaded.set_path(unit.get_path());
    ASSERT_EQ(loaded.load(0), &loaded) << reports.take();
    // The loaded top must be a new node, so the reports cannot come from the original tree.
    ASSERT_NE(loaded.get_top(), top);
    EXPECT_EQ(loaded.check(), 3);
    EXPECT_EQ(reports.take(),
              "stored.vhd(3): semantic error: Two subprogram declarations cannot be identical.\n"
              "stored.vhd(7): semantic error: Not a predefined operator(\"xnor\").\n"
              "stored.vhd(8): semantic error: Unary operator(\"abs\") should has one operand.\n");
}

// The twelfth counted report of a run ends the process with status 1 right
// after it is printed; the rules after it are not tested.
TEST_F(UnitChecks, TwelfthReportEndsTheRun) {
    Design &unit = fresh();
    Basic *top = must(unit.create_package(2, intern("PKMANY")), "package");
    for (int line = 10; line < 25; ++line) {
        Basic *sig = must(unit.create_signal(line, intern("S"), mode_null, sig_null), "signal");
        must(sig->set_type(s.bit), "signal type");
        must(top->add_signals(sig), "add_signals");
    }
    unit.set_spath("many.vhd");
    EXPECT_EXIT(
        {
            errCtl.stream = stderr;
            errCtl.count = 0;
            unit.check();
        },
        ::testing::ExitedWithCode(1),
        "^(many\\.vhd\\((1[1-9]|2[0-2])\\): semantic error: Illegal redeclaration of symbol `S'\\.\n){12}$");
}

// Items no rule concerns: silent, but each marks its own line.
TEST_F(UnitChecks, ItemsWithoutRulesOnlyMarkTheirLine) {
    // Each item sits on its own line, 21 to 26, and every row expects no report.
    Design &cu = fresh();
    Basic *conf = must(cu.create_configuration(21, intern("CFG")), "configuration");
    Design &u = b.unit();
    expectRows({
        {"configuration", conf, ""},
        {"library clause", must(u.create_library(22, intern("WORK")), "library"), ""},
        {"context", must(u.create_context(23), "context"), ""},
        {"comment", must(u.create_comment(24, intern("-- note\n")), "comment"), ""},
        {"group template", must(u.create_group_templ(25, intern("GT"), intern("signal")), "group template"), ""},
        {"group", must(u.create_group(26, intern("GR")), "group"), ""},
    });
}

}  // namespace
