// Implicit operators per type class, candidate collection (hiding, direct
// and use visibility, the overloadable merge), argument matching and the
// classification of parenthesized names, and the small helpers of name
// resolution.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "ir/wendrel.h"
#include "sema_support.h"

using sematest::SemaTest;

namespace {

// Fixture that renders each implicitly declared subprogram as one text line, so that a whole list
// can be compared with an expected vector of strings in a single assertion; the order of the lines
// is the order of the list.
class ImplicitOps : public SemaTest {
protected:
    // One line per subprogram: kind, designator, parameters and result, the
    // types named through `names`.
    std::vector<std::string> describe(const SLList<Basic *> &list) {
        // For example, a binary "=" over a type mapped to "T" renders as: function "="(constant A
        // in T; constant B in T) return BOOLEAN. Any type missing from `names` renders as "?", so
        // an unexpected type shows up as a mismatch rather than a failure.
        std::vector<std::string> lines;
        for (Basic *sub : list) {
            std::string text = sub->isFunction() ? "function " : "procedure ";
            text += sub->get_name();
            text += "(";
            bool first = true;
            for (Basic *p : sub->gen_parameters()) {
                text += first ? "" : "; ";
                first = false;
                // A parameter counts as constant only when it has the obj_constant right; every
                // other one, such as the file parameters of READ or the DEALLOCATE pointer,
                // renders as "variable".
                text += p->isRight(obj_constant) ? "constant " : "variable ";
                // The mode text comes from modeKind, indexed by the parameter's mode kind, so the
                // expected strings must use the same spelling ("in", "out", "inout").
                text += std::string(p->get_name()) + " " + modeKind[p->get_mode_kind()] + " " +
                        typeName(p->get_type());
                // SetUp sets errCtl.line to 7, so each implicit parameter, and each subprogram
                // below, is expected to carry the line number -7; the streamed text tells which
                // line was wrong.
                EXPECT_EQ(p->get_line_number(), -7) << text;
            }
            text += ")";
            // Only functions get a return part; procedures end at the closing parenthesis.
            if (sub->isFunction())
                text += " return " + typeName(sub->get_type());
            EXPECT_EQ(sub->get_line_number(), -7) << text;
            lines.push_back(text);
        }
        return lines;
    }
    // Looks a type up by pointer identity; a subtype or a different type object with the same name
    // does not match.
    std::string typeName(Basic *type) {
        auto found = names.find(type);
        return found == names.end() ? "?" : found->second;
    }
    // The base SetUp must run first; the five standard types are then named so that expected
    // strings can spell them out. Tests add "T", "E" or "D" for the type under test and may
    // overwrite these entries.
    void SetUp() override {
        SemaTest::SetUp();
        // The implicit declarations made while this is 7 are the ones checked for line -7 in
        // describe.
        errCtl.line = 7;
        names = {{s().boolean, "BOOLEAN"}, {s().integer, "INTEGER"}, {s().real, "REAL"},
                 {s().natural, "NATURAL"}, {s().bit, "BIT"}};
    }
    // Resets the line before the base teardown, the reverse of the order in SetUp.
    void TearDown() override {
        errCtl.line = 0;
        SemaTest::TearDown();
    }
    // Keyed by type pointer. When one pointer is mapped twice, the later mapping wins, which the
    // tests use to print BOOLEAN as "T" or "E".
    std::map<Basic *, std::string> names;
};

// The six relational functions in the order the implicit lists produce them. The first two
// (equality and inequality) are reused alone for types without ordering.
const std::vector<std::string> kRelational = {
    "function \"=\"(constant A in T; constant B in T) return BOOLEAN",
    "function \"/=\"(constant A in T; constant B in T) return BOOLEAN",
    "function \"<\"(constant A in T; constant B in T) return BOOLEAN",
    "function \"<=\"(constant A in T; constant B in T) return BOOLEAN",
    "function \">\"(constant A in T; constant B in T) return BOOLEAN",
    "function \">=\"(constant A in T; constant B in T) return BOOLEAN",
};

// Concatenates the parts in order, keeping duplicates.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// For example, binaries({"*"}, "T", "INTEGER", "T") gives: function "*"(constant A in T; constant
// B in INTEGER) return T; one line per operator, in the order given.
std::vector<std::string> binaries(std::initializer_list<const char *> ops, const char *l,
                                  const char *r, const char *result) {
    std::vector<std::string> lines;
    for (const char *op : ops)
        lines.push_back(std::string("function \"") + op + "\"(constant A in " + l +
                        "; constant B in " + r + ") return " + result);
    return lines;
}

// The single operand is named B, as the implicit unary operators name it, and the result type is
// the operand type.
std::vector<std::string> unaries(std::initializer_list<const char *> ops, const char *t) {
    std::vector<std::string> lines;
    for (const char *op : ops)
        lines.push_back(std::string("function \"") + op + "\"(constant B in " + t + ") return " + t);
    return lines;
}

}  // namespace

// An enumeration type gets only the relational functions. BOOLEAN additionally gets the logical
// ones first, with xnor appended only when specFlag is set.
TEST_F(ImplicitOps, EnumerationTypes) {
    Basic *colour = b().enumType("colour", {"'0'", "'1'"});
    names[colour] = "T";
    // A plain enumeration gets the six relational functions returning BOOLEAN.
    EXPECT_EQ(describe(implicit_subprograms_for_enumeration_type(colour)), kRelational);

    // BOOLEAN is now the type under test, so it renders as "T" everywhere, including the result of
    // the relational functions.
    names[s().boolean] = "T";
    const auto logical = join({binaries({"and", "or", "nand", "nor", "xor"}, "T", "T", "T"),
                               unaries({"not"}, "T")});
    auto relational = kRelational;
    // Each relational line holds "BOOLEAN" once, as its result type; the 7 characters are replaced
    // so that the expectation matches the remapped name.
    for (auto &line : relational)
        line.replace(line.find("BOOLEAN"), 7, "T");
    // With specFlag 0 the list is the logical functions, then the relational ones; setting it to 1
    // only appends xnor after them.
    specFlag = 0;
    EXPECT_EQ(describe(implicit_subprograms_for_enumeration_type(s().boolean)),
              join({logical, relational}));
    specFlag = 1;
    EXPECT_EQ(describe(implicit_subprograms_for_enumeration_type(s().boolean)),
              join({logical, relational, binaries({"xnor"}, "T", "T", "T")}));
}

// Integer, floating and physical types share the relational functions, unary + - abs and binary +
// -, and differ only in the multiplying operators that follow.
TEST_F(ImplicitOps, NumericAndPhysicalTypes) {
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    Basic *myReal = b().unit().create_type(10, type_float, "MY_REAL");
    Basic *myPhys = b().unit().create_type(10, type_physical, "MY_PHYS");
    names[myInt] = names[myReal] = names[myPhys] = "T";
    // This is the prefix expected for all three classes, in this order.
    const auto common = join({kRelational, unaries({"+", "-", "abs"}, "T"),
                              binaries({"+", "-"}, "T", "T", "T")});
    // Integer types add *, /, mod and rem over T, and ** with an INTEGER right operand.
    EXPECT_EQ(describe(implicit_subprograms_for_integer_type(myInt)),
              join({common, binaries({"*", "/", "mod", "rem"}, "T", "T", "T"),
                    binaries({"**"}, "T", "INTEGER", "T")}));
    // Floating types get * and / but no mod or rem, and ** also takes an INTEGER exponent.
    EXPECT_EQ(describe(implicit_subprograms_for_float_type(myReal)),
              join({common, binaries({"*", "/"}, "T", "T", "T"),
                    binaries({"**"}, "T", "INTEGER", "T")}));
    // Physical types get no **. Instead there is scaling by INTEGER or REAL on either side,
    // division by INTEGER or REAL, and T / T returning INTEGER, in exactly this order.
    EXPECT_EQ(describe(implicit_subprograms_for_physical_type(myPhys)),
              join({common, binaries({"*"}, "T", "INTEGER", "T"), binaries({"*"}, "T", "REAL", "T"),
                    binaries({"*"}, "INTEGER", "T", "T"), binaries({"*"}, "REAL", "T", "T"),
                    binaries({"/"}, "T", "INTEGER", "T"), binaries({"/"}, "T", "REAL", "T"),
                    binaries({"/"}, "T", "T", "INTEGER")}));
}

// Array types always get equality and four forms of concatenation. Ordering, logical and (at level
// 1) xnor and shift operators depend on the element type and on specFlag.
TEST_F(ImplicitOps, ArrayTypesByElementClass) {
    Basic *index = b().rangeNode(s().natural, nullptr);
    Basic *bitSub = b().subtype("bit_sub", s().bit);
    // level is copied into specFlag. ordering says whether <, <=, > and >= are expected; logical
    // says whether and, or, nand, nor, xor and not are expected. The subtype-of-BIT row shows that
    // only BIT or BOOLEAN elements themselves give the logical operators, and the REAL row shows
    // that REAL elements give no ordering.
    struct Case {
        const char *what;
        Basic *element;
        int level;
        bool ordering, logical;
    } cases[] = {
        {"of BIT, VHDL-87", s().bit, 0, true, true},
        {"of BIT, VHDL-93", s().bit, 1, true, true},
        {"of BOOLEAN, VHDL-93", s().boolean, 1, true, true},
        {"of a subtype of BIT", bitSub, 1, true, false},
        {"of INTEGER", s().integer, 1, true, false},
        {"of REAL", s().real, 1, false, false},
    };
    // Numbers the arrays arr0, arr1, ..., so that every case declares a fresh name.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        specFlag = c.level;
        // Each case builds a new array type over the same unconstrained NATURAL index.
        Basic *array = b().arrayType(("arr" + std::to_string(n++)).c_str(), {index}, c.element);
        names[array] = "T";
        // The element renders as "E" in the concatenation lines; this may override BOOLEAN or BIT,
        // which are restored after the assertion.
        names[c.element] = "E";
        // The concatenation forms, in order: array & array, array & element, element & array and
        // element & element, each returning the array.
        std::vector<std::string> expected =
            join({std::vector<std::string>(kRelational.begin(), kRelational.begin() + 2),
                  binaries({"&"}, "T", "T", "T"), binaries({"&"}, "T", "E", "T"),
                  binaries({"&"}, "E", "T", "T"), binaries({"&"}, "E", "E", "T")});
        if (c.ordering)
            expected = join({expected, std::vector<std::string>(kRelational.begin() + 2,
                                                                kRelational.end())});
        if (c.logical) {
            expected = join({expected, binaries({"and", "or", "nand", "nor", "xor"}, "T", "T", "T"),
                             unaries({"not"}, "T")});
            // At a nonzero level, logical arrays also get xnor and six shift/rotate functions
            // whose count operand is INTEGER.
            if (c.level)
                expected = join({expected, binaries({"xnor"}, "T", "T", "T"),
                                 binaries({"sll", "srl", "sla", "sra", "rol", "ror"}, "T",
                                          "INTEGER", "T")});
        }
        // With BOOLEAN as the element, the relational results also render as "E", so every line
        // ending in BOOLEAN is rewritten; the size check keeps compare in range for short lines.
        if (c.element == s().boolean)  // BOOLEAN is also the element type here
            for (auto &line : expected)
                if (line.size() > 7 && line.compare(line.size() - 7, 7, "BOOLEAN") == 0)
                    line.replace(line.size() - 7, 7, "E");
        EXPECT_EQ(describe(implicit_subprograms_for_array_type(array)), expected);
        // Only BOOLEAN and BIT are put back. The INTEGER name erased by the INTEGER row stays
        // missing, so rows whose expected lines mention INTEGER must come before that row.
        names.erase(c.element);
        names[s().boolean] = "BOOLEAN";
        names[s().bit] = "BIT";
    }
}

// Records get only equality; access types get equality plus DEALLOCATE. A file type gets READ,
// WRITE and ENDFILE, and READ has a LENGTH parameter only for an unconstrained array designated
// type.
TEST_F(ImplicitOps, RecordAccessAndFileTypes) {
    Basic *rec = b().recordType("rec", {{"f", s().integer}});
    Basic *ptr = b().accessType("ptr", s().integer);
    names[rec] = names[ptr] = "T";
    const std::vector<std::string> equality(kRelational.begin(), kRelational.begin() + 2);
    EXPECT_EQ(describe(implicit_subprograms_for_record_type(rec)), equality);
    // DEALLOCATE takes its pointer as an inout variable and follows the two equality functions.
    EXPECT_EQ(describe(implicit_subprograms_for_access_type(ptr)),
              join({equality, {"procedure DEALLOCATE(variable P inout T)"}}));

    // An index-constrained subtype of BIT_VECTOR (7 downto 0); like the fully constrained array
    // below, it gets no LENGTH parameter.
    Basic *constrained = b().subtype("word", s().bit_vector, {b().rangeNode(s().natural, b().downto(7, 0))});
    Basic *bits = b().arrayType("bits8", {b().rangeNode(s().natural, b().to(0, 7))}, s().bit);
    // length marks the case in which READ has the extra "LENGTH out NATURAL" parameter; only the
    // STRING row sets it.
    struct Case {
        const char *what;
        Basic *designated;
        bool length;
    } cases[] = {{"unconstrained array", s().string, true},
                 {"constrained array", bits, false},
                 {"subtype of an array", constrained, false},
                 {"scalar", s().integer, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh file type per case; set_type gives it the designated type, and the assertion
        // stops the case if that is refused.
        Basic *file = b().unit().create_type(10, type_file, "F_T");
        ASSERT_TRUE(file->set_type(c.designated));
        names[file] = "T";
        names[c.designated] = "D";
        std::string read = "procedure READ(variable F in T; variable VALUE out D";
        // Worked for STRING: procedure READ(variable F in T; variable VALUE out D; variable LENGTH
        // out NATURAL).
        read += c.length ? "; variable LENGTH out NATURAL)" : ")";
        EXPECT_EQ(describe(implicit_subprograms_for_file_type(file)),
                  (std::vector<std::string>{
                      read, "procedure WRITE(variable F out T; constant VALUE in D)",
                      "function ENDFILE(variable F in T) return BOOLEAN"}));
        // Only the scalar case designates a named standard type (INTEGER), so its name is put
        // back; the other designated types had no entry before.
        names.erase(c.designated);
        names[s().integer] = "INTEGER";
    }
}

// ---------------------------------------------------------------------------

namespace {

// Fixture for candidate lists of names: the symbols a name resolves to. It can add a second
// package in WORK that the unit under test uses with one or more use clauses.
class Candidates : public SemaTest {
protected:
    // A second WORK package whose declarations the first one uses (all).
    evaltest::Builder &other() {
        if (!other_) {
            other_.emplace();
            useAll(other_->top());
        }
        return *other_;
    }
    // The use clause references a selected name of the package with a null suffix; calling this
    // twice for one package gives two clauses for the same declarations.
    void useAll(Basic *package) {
        Basic *use = b().unit().create_use(1);
        ASSERT_TRUE(use->set_ext_ref(b().selected(package, nullptr)));
        ASSERT_TRUE(b().top()->add_uses(use));
    }
    // The candidates of a name, in the order the resolver returns them; tests compare whole
    // vectors, so order matters.
    std::vector<Basic *> candidates(const char *text) { return name(text)->examine_prefix(0)->symbols(); }
    // Empty until other() is first called.
    std::optional<evaltest::Builder> other_;
};

}  // namespace

// Within one region, an explicit homograph hides the implicit one and the earlier explicit ones;
// homographs from another package are kept beside the local ones.
TEST_F(Candidates, ExplicitHomographsHideImplicitOnesAndEachOtherWithinARegion) {
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    // Puts all implicit integer subprograms into the top region, so the implicit "+" competes with
    // the explicit one declared below.
    for (Basic *f : implicit_subprograms_for_integer_type(myInt))
        ASSERT_TRUE(b().top()->add_subprograms(f));
    Basic *implicitPlus = nullptr;
    // The implicit binary "+" is told from the unary one by its two parameters.
    for (Basic *f : b().top()->search("\"+\"", 0))
        if (f->gen_parameters().length() == 2)
            implicitPlus = f;
    ASSERT_NE(implicitPlus, nullptr);
    Basic *explicitPlus = subprogram(sub_function, "\"+\"",
                                     {{"l", myInt, nullptr}, {"r", myInt, nullptr}}, myInt);
    // The explicit "+" with the same profile comes first, and the implicit one is missing from the
    // list altogether.
    const std::vector<Basic *> plus = candidates("\"+\"");
    EXPECT_EQ(plus.front(), explicitPlus);
    EXPECT_EQ(std::count(plus.begin(), plus.end(), implicitPlus), 0);
    // Hiding is tested in both directions: both calls return true within the same region.
    EXPECT_TRUE(isHiddenSubprogram(implicitPlus, explicitPlus));
    // Within one region explicit homographs hide each other, whatever the
    // other one is.
    EXPECT_TRUE(isHiddenSubprogram(explicitPlus, implicitPlus));

    Basic *h1 = subprogram(sub_function, "h", {{"a", s().integer, nullptr}}, s().integer);
    Basic *h2 = subprogram(sub_function, "h", {{"b", s().integer, nullptr}}, s().integer);
    // Same profile (one INTEGER, returning INTEGER); the later declaration is returned first and
    // alone.
    EXPECT_EQ(candidates("h"), (std::vector<Basic *>{h2}));  // found first, hides h1
    EXPECT_TRUE(isHiddenSubprogram(h1, h2));

    // Homographs of two packages do not hide each other.
    other().line = 20;
    // h3 is declared in the used package; it is neither hidden by h2 nor hiding it, and it comes
    // after the local one.
    Basic *h3 = other().function("h", {s().integer}, s().integer);
    EXPECT_FALSE(isHiddenSubprogram(h3, h2));
    EXPECT_EQ(candidates("h"), (std::vector<Basic *>{h2, h3}));
    // A constant is not a subprogram homograph, so it hides nothing here.
    EXPECT_FALSE(isHiddenSubprogram(h2, b().constant("k", s().integer, nullptr)));
}

TEST_F(Candidates, DirectlyVisibleDeclarationsAndUseVisibleOnes) {
    // A signal of this unit shuts out a literal of the same name made visible
    // by a use clause; a first overloadable one shuts out later objects.
    Basic *sig = b().signal("red", s().bit);
    // The rear element is the second literal, PV; the first, RED, is the one the local signal must
    // shut out.
    Basic *pv = other().enumType("colour", {"RED", "PV"})->gen_elements().rear();
    // Matching ignores letter case here: "red" would also find the literal RED of the used
    // package, yet only the local signal is returned.
    EXPECT_EQ(candidates("red"), (std::vector<Basic *>{sig}));
    Basic *proc = subprogram(sub_procedure, "pv", {});
    other().variable("pv", s().integer);
    // Two overloadable ones (a procedure, a literal) stay; the variable not.
    EXPECT_EQ(candidates("pv"), (std::vector<Basic *>{proc, pv}));
    Basic *var = b().variable("vp", s().integer);
    other().procedure("vp", {});
    // A local variable shuts out the used procedure.
    EXPECT_EQ(candidates("vp"), (std::vector<Basic *>{var}));

    // The same declaration reached through two use clauses counts once.
    Basic *k = other().function("k2", {s().integer}, s().bit);
    // A second use clause of the same package; k2 must still appear only once.
    useAll(other().top());
    EXPECT_EQ(candidates("k2"), (std::vector<Basic *>{k}));

    // 1 for a declaration of this unit, 0 both for a use-visible one and for the standard INTEGER.
    EXPECT_EQ(isDirectlyVisible(sig), 1);
    EXPECT_EQ(isDirectlyVisible(k), 0);
    EXPECT_EQ(isDirectlyVisible(s().integer), 0);
}

// Homographs of a used package reached through two use clauses count once
// each and keep their order, however many there are.
TEST_F(Candidates, ManyHomographsThroughTwoUseClausesCountOnce) {
    // For 10 and then 20 homographs: each function takes a type of its own, so profiles differ and
    // nothing hides anything.
    for (int count : {10, 20}) {
        SCOPED_TRACE(count);
        const std::string name = "m" + std::to_string(count);
        std::vector<Basic *> declared;
        for (int n = 0; n < count; ++n) {
            const std::string type = name + "_t" + std::to_string(n);
            Basic *t = other().integerType(intern(type.c_str()), other().to(0, 9));
            // Inserted at the front, because later declarations come first in the answer.
            declared.insert(declared.begin(), other().function(intern(name.c_str()), {t}, s().integer));
        }
        // The second use clause is added in the first round only; it stays, so the 20-function
        // round also goes through two clauses.
        if (count == 10)
            useAll(other().top());  // the second clause
        EXPECT_EQ(candidates(intern(name.c_str())), declared);
    }
}

// An architecture paired with its entity sees the entity's generics as directly visible, but only
// while its design unit is the current one.
TEST_F(Candidates, AnArchitectureSeesItsEntityDirectly) {
    // The entity unit is registered in WORK with one generic, G, so the architecture can reach it.
    Design *entityUnit = new Design;
    Basic *entity = entityUnit->create_entity(1, "ENT_VIS");
    Basic *generic = entityUnit->create_constant(1, "G", mode_in);
    ASSERT_TRUE(entity->add_generics(generic));
    ASSERT_TRUE(gLib().open("WORK")->add_designs(entityUnit));
    Design *archUnit = new Design;
    Basic *arch = archUnit->create_arch_body(1, "RTL");
    ASSERT_TRUE(arch->set_entity(entity));
    // The architecture's unit names the entity it belongs to.
    archUnit->set_pname("ENT_VIS");

    // curDesign is swapped for the check and restored before the end, so later work sees the
    // previous design again.
    Design *saved = curDesign;
    curDesign = archUnit;
    EXPECT_EQ(isDirectlyVisible(generic), 1);
    // While the architecture is current, a signal of the unit under test is not directly visible.
    EXPECT_EQ(isDirectlyVisible(b().signal("s", s().bit)), 0);
    curDesign = saved;
    EXPECT_EQ(isDirectlyVisible(generic), 0);
}

// A second homograph with a different profile makes the answer renewed: it is returned first,
// followed by the first one.
TEST_F(Candidates, ACachedAnswerIsRenewedWhenADeclarationIsAdded) {
    Basic *first = subprogram(sub_function, "w", {{"a", s().integer, nullptr}}, s().bit);
    EXPECT_EQ(candidates("w"), (std::vector<Basic *>{first}));
    Basic *second = subprogram(sub_function, "w", {{"a", s().real, nullptr}}, s().bit);
    EXPECT_EQ(candidates("w"), (std::vector<Basic *>{second, first}));
}

// The answer kept for a name is reused while only other names change, and
// renewed by every change that concerns it: a homograph declared or removed
// here or in a used package, a parameter that changes a homograph's profile,
// a new use clause.
TEST_F(Candidates, ACachedAnswerFollowsTheChangesOfItsOwnName) {
    // Equal empty profiles, so p2 hides p1 at first.
    Basic *p1 = subprogram(sub_function, "p", {}, s().integer);
    Basic *p2 = subprogram(sub_function, "p", {}, s().integer);
    EXPECT_EQ(candidates("p"), (std::vector<Basic *>{p2}));  // same profile: p1 hidden
    // Yields the raw pointer of the shared answer, so identity tells whether the kept answer was
    // reused or rebuilt.
    auto list = [this] { return name("p")->examine_prefix(0)->shared_symbols().get(); };
    const CandidateList *kept = list();

    // change runs first; expected is evaluated afterwards because it reads extra and used, which
    // the change sets; reused is compared with pointer identity.
    struct Step {
        const char *what;
        std::function<void()> change;
        std::function<std::vector<Basic *>()> expected;
        bool reused;  // the kept answer serves again
    };
    Basic *extra = nullptr;
    Basic *used = nullptr;
    // The steps run in order and each builds on the state left by the previous ones; reordering
    // them changes the expected lists.
    const Step steps[] = {
        {"other names declared", [&] {
             b().constant("q", s().integer, nullptr);
             subprogram(sub_function, "pp", {}, s().integer);
         },
         [&] { return std::vector<Basic *>{p2}; }, true},
        {"a parameter gives p1 a profile of its own", [&] {
             // A BIT parameter gives p1 a profile of its own, so p2 no longer hides it and both
             // are listed, p2 first.
             Basic *x = b().unit().create_constant(10, "x", mode_in);
             ASSERT_TRUE(x->set_type(s().bit));
             ASSERT_TRUE(p1->add_parameters(x));
         },
         [&] { return std::vector<Basic *>{p2, p1}; }, false},
        {"a homograph declared in this package", [&] {
             // Spelled "P": a homograph despite the letter case, and it comes first as the latest
             // declaration here.
             extra = subprogram(sub_function, "P", {{"y", s().real, nullptr}}, s().integer);
         },
         [&] { return std::vector<Basic *>{extra, p2, p1}; }, false},
        {"a homograph declared in a package used later", [&] {
             // A homograph in the used package comes after every local one.
             used = other().function("p", {s().boolean}, s().integer);
         },
         [&] { return std::vector<Basic *>{extra, p2, p1, used}; }, false},
        {"the homograph removed again", [&] { ASSERT_TRUE(b().top()->sub_subprograms(extra)); },
         [&] { return std::vector<Basic *>{p2, p1, used}; }, false},
    };
    // Every step checks both the contents and whether the list object is the same one as after the
    // previous step.
    for (const Step &step : steps) {
        step.change();
        EXPECT_EQ(candidates("p"), step.expected()) << step.what;
        const CandidateList *now = list();
        EXPECT_EQ(now == kept, step.reused) << step.what;
        kept = now;
    }
}

// A process that declares nothing of a name and holds no use clause shares
// its scope's answer for it; once the process declares the name, written in
// any letter case, its own declaration hides the scope's, and the names it
// does not declare are still answered as in its scope.
TEST_F(Candidates, AProcessSharesItsScopesAnswerOnlyForNamesItDoesNotDeclare) {
    // Each row spells the same name in three letter cases, to show that both the shared answer and
    // the hiding ignore case.
    const struct {
        const char *outer;     // declared around the process
        const char *declared;  // declared later in the process
        const char *asked;
    } rows[] = {
        {"cnt", "CNT", "cnt"},
        {"Busy", "busy", "BUSY"},
        {"ACC", "aCc", "Acc"},
        {"state_t", "State_T", "STATE_t"},
    };
    int at = 0;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.asked);
        // Each row declares a new outer signal, a neighbour n_1, n_2, ... and a new process whose
        // scope is the top region.
        Basic *outer = b().signal(r.outer, s().integer);
        Basic *neighbour = b().signal(intern(("n_" + std::to_string(++at)).c_str()), s().bit);
        Basic *process = b().unit().create_statement(10, stmt_process, "P", opt_invalid);
        ASSERT_TRUE(process->set_scope(b().top()));
        // Queries from now on resolve from inside the process.
        curScope = process;
        // Before the process declares anything, it sees the outer signal.
        EXPECT_EQ(candidates(r.asked), (std::vector<Basic *>{outer}));
        Basic *local = b().unit().create_variable(11, r.declared, mode_null);
        ASSERT_TRUE(local->set_type(s().integer));
        ASSERT_TRUE(process->add_variables(local));
        // The local variable hides the outer signal even though it is spelled differently.
        EXPECT_EQ(candidates(r.asked), (std::vector<Basic *>{local}));
        // A name the process does not declare is still answered as in its scope.
        EXPECT_EQ(candidates(neighbour->get_name()), (std::vector<Basic *>{neighbour}));
        // Back in the top region, the local variable is out of reach and the outer signal is the
        // answer again.
        curScope = b().top();
        EXPECT_EQ(candidates(r.asked), (std::vector<Basic *>{outer}));
    }
    // None of this should report anything.
    EXPECT_EQ(reports(), "");
}

// The operator subprograms kept for a region, symbol and number of
// parameters are those a fresh search answers after every change, and the
// kept answer serves again only while nothing concerning the symbol changed.
TEST_F(Candidates, OperatorSubprogramsFollowTheChangesOfTheirSymbol) {
    // The operator lists kept per scope, symbol and parameter count must equal a fresh search at
    // every step, and must be the same object only when nothing about "+" changed.
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    const char *plus = intern("\"+\"");
    // The reference answer: every subprogram the search returns for the symbol with exactly the
    // given number of parameters, in search order.
    auto fresh = [&](int parameters) {
        std::vector<Basic *> found;
        for (Basic *f : curScope->search(plus, 1))
            if (f && f->isRight(obj_subprogram) && f->gen_parameters().length() == parameters)
                found.push_back(f);
        return found;
    };
    Basic *binary = subprogram(sub_function, "\"+\"", {{"l", myInt, nullptr}, {"r", myInt, nullptr}}, myInt);
    Basic *unary = subprogram(sub_function, "\"+\"", {{"l", myInt, nullptr}}, myInt);
    // Asking for two parameters lists the binary "+" once and leaves out the unary one, which is
    // listed only when one parameter is asked for.
    auto kept = operatorSubprograms(curScope, plus, 2);
    EXPECT_EQ(*kept, fresh(2));
    EXPECT_EQ(std::count(kept->begin(), kept->end(), binary), 1);
    EXPECT_EQ(std::count(kept->begin(), kept->end(), unary), 0);
    EXPECT_EQ(std::count(operatorSubprograms(curScope, plus, 1)->begin(),
                         operatorSubprograms(curScope, plus, 1)->end(), unary), 1);

    struct Step {
        const char *what;
        std::function<void()> change;
        bool reused;
    };
    Basic *extra = nullptr;
    // Only the first two steps leave the kept list in place; every later one concerns "+" and must
    // produce a new list.
    const Step steps[] = {
        {"nothing changed", [] {}, true},
        {"other names declared", [&] {
             b().constant("q", s().integer, nullptr);
             // A binary "-" over the same type does not concern "+", so the kept answer still
             // serves.
             subprogram(sub_function, "\"-\"", {{"l", myInt, nullptr}, {"r", myInt, nullptr}}, myInt);
         }, true},
        {"a second parameter for the unary one", [&] {
             // The unary "+" becomes binary, so it joins the two-parameter answer.
             Basic *x = b().unit().create_constant(10, "x", mode_in);
             ASSERT_TRUE(x->set_type(s().integer));
             ASSERT_TRUE(unary->add_parameters(x));
         }, false},
        {"a homograph declared here", [&] {
             extra = subprogram(sub_function, "\"+\"", {{"l", s().bit, nullptr}, {"r", s().bit, nullptr}},
                                s().bit);
         }, false},
        {"a homograph in a package used later", [&] {
             other().function("\"+\"", {s().boolean, s().boolean}, s().boolean);
         }, false},
        {"the homograph removed again", [&] { ASSERT_TRUE(b().top()->sub_subprograms(extra)); }, false},
        {"the first formal of the binary one replaced by one of another type", [&] {
             const SLList<Basic *> formals = binary->gen_parameters();
             Basic *first = formals.front();
             Basic *second = formals.rear();
             Basic *l = b().unit().create_constant(10, "l", mode_in);
             ASSERT_TRUE(l->set_type(s().natural));
             ASSERT_TRUE(binary->sub_parameters(first) && binary->sub_parameters(second));
             ASSERT_TRUE(binary->add_parameters(l) && binary->add_parameters(second));
         }, false},
        {"one more use clause", [&] { useAll(other().top()); }, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        auto now = operatorSubprograms(curScope, plus, 2);
        EXPECT_EQ(*now, fresh(2));
        EXPECT_EQ(now == kept, step.reused);
        kept = now;
        // The first formals kept beside them are those of the subprograms now.
        auto candidates = operatorCandidates(curScope, plus, 2);
        EXPECT_EQ(candidates->subprograms, *now);
        ASSERT_EQ(candidates->firstFormals.size(), now->size());
        for (size_t i = 0; i < now->size(); ++i)
            EXPECT_EQ(candidates->firstFormals[i], firstFormalType((*now)[i]->gen_parameters()));
    }
    // Forgotten answers are searched again; an empty answer is kept as well.
    forgetSearchCache();
    EXPECT_NE(operatorSubprograms(curScope, plus, 2), kept);
    // No "+" has three parameters; the answer is an empty list rather than none, since it is
    // dereferenced directly.
    EXPECT_TRUE(operatorSubprograms(curScope, plus, 3)->empty());
}

// Selected names resolve through the unit name, record fields, access values and ALL. Attribute
// names yield result types. An illegal prefix reports once for each level examined.
TEST_F(Candidates, ExpandedSelectedAndAttributeNames) {
    Basic *x = b().constant("x", s().integer, nullptr);
    Basic *rec = b().recordType("rec", {{"f", s().integer}, {"g", s().bit}});
    Basic *r = b().signal("r", rec);
    Basic *ptr = b().accessType("ptr", rec);
    Basic *p = b().variable("p", ptr);
    (void)r;
    (void)p;
    // A node's candidates after it is examined as a prefix.
    auto of = [](castNode *node) { return node->examine_prefix(0)->symbols(); };
    // The unit's own name as prefix: what it declares.
    EXPECT_EQ(of(selected(name(b().top()->get_name()), "x")), (std::vector<Basic *>{x}));
    // Record fields, through an access value too; ALL gives the designated type.
    EXPECT_EQ(of(selected(name("r"), "g")), (std::vector<Basic *>{rec->gen_fields().rear()}));
    EXPECT_EQ(of(selected(name("p"), "f")), (std::vector<Basic *>{rec->gen_fields().front()}));
    // A null suffix stands for ALL: on an access value it gives the designated record type, and on
    // a record signal it gives nothing.
    EXPECT_EQ(of(selected(name("p"), nullptr)), (std::vector<Basic *>{rec}));
    EXPECT_TRUE(of(selected(name("r"), nullptr)).empty());
    // An unknown field gives no candidates and no report.
    EXPECT_TRUE(of(selected(name("r"), "h")).empty());
    EXPECT_EQ(reports(), "");
    // An unknown prefix gives no candidates and one syntactic report.
    EXPECT_TRUE(of(selected(name("nobody"), "f")).empty());
    EXPECT_EQ(reports(), syntactic("Illegal name as a prefix of this selected name."));
    // Each examination of a prefix without candidates reports again.
    EXPECT_TRUE(of(selected(selected(name("nobody"), "a"), "b")).empty());
    EXPECT_EQ(reports(), syntactic("Illegal name as a prefix of this selected name.") +
                             syntactic("Illegal name as a prefix of this selected name."));
    // As an expanded name the same prefix reports a different message and leaves no symbols.
    EXPECT_FALSE(selected(name("nobody"), "a")->examine_expanded_name(0)->has_symbols());
    EXPECT_EQ(reports(), syntactic("Illegal name as prefix of expanded name."));

    // An attribute name: one result type per prefix candidate ('LENGTH gives
    // INTEGER, 'EVENT gives BOOLEAN).
    Basic *sig = b().signal("sv", s().bit_vector);
    (void)sig;
    // Builds an attribute node of the given kind whose single argument is the name sv.
    auto attribute = [&](attr_kind kind) {
        castNode *node = cnodHeap.allocate(nk_attribute, b().unit().create_operator(10, op_attribute, kind));
        node->add_arguments(name("sv"));
        return node;
    };
    EXPECT_EQ(of(attribute(attr_length)), (std::vector<Basic *>{s().integer}));
    EXPECT_EQ(of(attribute(attr_event)), (std::vector<Basic *>{s().boolean}));
}

// ---------------------------------------------------------------------------

namespace {

// Fixture for argument matching and parenthesized-name classification.
class Matching : public SemaTest {};

}  // namespace

// Each case asks whether one call fits one given subprogram; the call is always written with the
// name f, so only the passed subprogram decides.
TEST_F(Matching, ActualsAgainstFormals) {
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    Basic *fInt = subprogram(sub_function, "f", {{"x", s().integer, nullptr}}, s().bit);
    Basic *fReal = subprogram(sub_function, "f", {{"x", s().real, nullptr}}, s().bit);
    Basic *fMine = subprogram(sub_function, "fm", {{"x", myInt, nullptr}}, s().bit);
    Basic *twoOne = subprogram(sub_function, "t",
                               {{"a", s().integer, nullptr}, {"b", s().integer, b().intLit(0)}}, s().bit);
    Basic *defaultFirst = subprogram(sub_function, "d",
                                     {{"a", s().integer, b().intLit(0)}, {"b", s().integer, nullptr}},
                                     s().bit);
    Basic *twoRequired = subprogram(sub_function, "r",
                                    {{"a", s().integer, nullptr}, {"b", s().integer, nullptr}}, s().bit);
    Basic *arr = subprogram(sub_function, "arr", {{"v", s().bit_vector, nullptr}}, s().bit);
    Basic *str = subprogram(sub_function, "str", {{"v", s().string, nullptr}}, s().bit);
    // A NATURAL constant: it fits an INTEGER formal through its subtype, but not a REAL one.
    Basic *k = b().constant("k", s().natural, b().intLit(1));
    (void)k;
    auto call = [this](std::initializer_list<castNode *> actuals) {
        return parenth(name("f"), actuals);
    };
    // flag is passed to matchArguments; with 0 the literal 1 fits my_int no longer, while with 1
    // it does. fits is the expected result, 1 or 0.
    struct Case {
        const char *what;
        castNode *call;
        Basic *subprogram;
        int flag;
        int fits;
    } cases[] = {
        {"F(1) integer", call({lit("1")}), fInt, 1, 1},
        {"F(1) real", call({lit("1")}), fReal, 1, 0},
        {"F(1) own integer type, by class", call({lit("1")}), fMine, 1, 1},
        {"F(1) own integer type, by name", call({lit("1")}), fMine, 0, 0},
        {"F(2.5) real", call({lit("2.5")}), fReal, 0, 1},
        {"F(k) through a subtype", call({name("k")}), fInt, 1, 1},
        {"F(k) real", call({name("k")}), fReal, 1, 0},
        {"T(1): b defaulted", call({lit("1")}), twoOne, 1, 1},
        {"T(): a required", call({}), twoOne, 1, 0},
        {"T(1, 2, 3): no third formal", call({lit("1"), lit("2"), lit("3")}), twoOne, 1, 0},
        {"F(x => 1)", call({arrow(name("x"), lit("1"))}), fInt, 1, 1},
        {"F(y => 1): no such formal", call({arrow(name("y"), lit("1"))}), fInt, 1, 0},
        {"F(x => open)", call({arrow(name("x"), nullptr)}), fInt, 1, 1},
        {"F(open) positional", call({nullptr}), fInt, 1, 0},
        {"D(1): b, without a default, left out", call({lit("1")}), defaultFirst, 1, 0},
        {"D(1, 2)", call({lit("1"), lit("2")}), defaultFirst, 1, 1},
        {"R(1): fewer actuals than required formals", call({lit("1")}), twoRequired, 1, 0},
        {"R(1, 2)", call({lit("1"), lit("2")}), twoRequired, 1, 1},
        {"D(b => 2): paired by name", call({arrow(name("b"), lit("2"))}), defaultFirst, 1, 1},
        {"D(b => 2.5)", call({arrow(name("b"), lit("2.5"))}), defaultFirst, 1, 0},
        {"R(a => 1, a => 2): b never associated",
         call({arrow(name("a"), lit("1")), arrow(name("a"), lit("2"))}), twoRequired, 1, 0},
        {"R(b => 1, a => 2)", call({arrow(name("b"), lit("1")), arrow(name("a"), lit("2"))}),
         twoRequired, 1, 1},
        {"ARR((others => '0'))", call({op(op_aggregate)}), arr, 1, 1},
        {"F((others => 0)): aggregate for a scalar", call({op(op_aggregate)}), fInt, 1, 0},
        {"STR(\"abc\")", call({name("\"abc\"")}), str, 1, 1},
        {"a constant is no subprogram", call({lit("1")}), k, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Matching must leave scopeFlag at 0 and prefixStack empty, whatever the result.
        EXPECT_EQ(matchArguments(c.call, c.subprogram, c.flag), c.fits);
        EXPECT_EQ(scopeFlag, 0);
        EXPECT_TRUE(prefixStack.empty());
        // The same question inside a MatchTypesScope, where candidate types are kept, must give
        // the same answer.
        MatchTypesScope kept;
        EXPECT_EQ(matchArguments(c.call, c.subprogram, c.flag), c.fits) << "types kept";
    }
    // The formal named B in upper case is found as the second parameter, b.
    EXPECT_EQ(namedFormal(arrow(name("B"), nullptr)->argument(0), defaultFirst),
              defaultFirst->gen_parameters().rear());
}

// Kept candidate types serve every test of one group, and a list that
// changes meanwhile is evaluated anew.
TEST_F(Matching, KeptCandidateTypesFollowAChangedList) {
    // Inside one MatchTypesScope, the kept types of an actual are reused only while its symbol
    // list is unchanged.
    Basic *fInt = subprogram(sub_function, "f", {{"x", s().integer, nullptr}}, s().bit);
    Basic *fReal = subprogram(sub_function, "f", {{"x", s().real, nullptr}}, s().bit);
    b().constant("k", s().natural, b().intLit(1));
    Basic *r = b().constant("r", s().real, nullptr);
    castNode *actual = name("k");
    castNode *call = parenth(name("f"), {actual});
    // This scope stays active for the rest of the test.
    MatchTypesScope kept;
    EXPECT_EQ(matchArguments(call, fInt, 1), 1);
    EXPECT_EQ(matchArguments(call, fReal, 1), 0);
    // The actual now has both k and r as symbols, so both the REAL and the INTEGER function fit.
    actual->add_symbols(r);
    EXPECT_EQ(matchArguments(call, fReal, 1), 1);
    EXPECT_EQ(matchArguments(call, fInt, 1), 1);
    // With r alone, the INTEGER function no longer fits: the changed list was evaluated anew
    // rather than served from what was kept.
    actual->clear_symbols();
    actual->add_symbols(r);
    EXPECT_EQ(matchArguments(call, fInt, 1), 0);
    {
        // A nested scope works on its own; when it ends, the outer one is active again.
        MatchTypesScope inner;
        EXPECT_EQ(matchArguments(call, fReal, 1), 1);
    }
    EXPECT_NE(MatchTypesScope::active, nullptr);  // the outer scope is back
}

// Formals are paired correctly past 64, which the 70-formal list checks beyond the 64-formal one.
TEST_F(Matching, LongParameterListsPairEveryPosition) {
    // Only the last formal lacks a default; lists of 64 and 70 formals.
    for (int count : {64, 70}) {
        SCOPED_TRACE(count);
        Design &unit = b().unit();
        Basic *sub = unit.create_subprogram(b().line, sub_function, intern("long"));
        for (int n = 0; n < count; ++n) {
            Basic *parameter =
                unit.create_constant(b().line, intern(("p" + std::to_string(n)).c_str()), mode_in);
            ASSERT_TRUE(parameter->set_type(s().integer));
            // Every formal but the last gets the default 0, so only the last must be associated.
            if (n + 1 < count) {
                ASSERT_TRUE(parameter->set_expression(b().intLit(0)));
            }
            ASSERT_TRUE(sub->add_parameters(parameter));
        }
        ASSERT_TRUE(sub->set_type(s().bit));
        ASSERT_TRUE(b().top()->add_subprograms(sub));
        // The last formal is p63 or p69.
        const std::string last = "p" + std::to_string(count - 1);
        auto positional = [this](int n) {
            castNode *call = parenth(name("long"), {});
            for (int i = 0; i < n; ++i)
                call->add_arguments(lit("1"));
            return call;
        };
        struct Case {
            const char *what;
            castNode *call;
            int fits;
        } cases[] = {
            {"every formal by position", positional(count), 1},
            {"all but the last by position", positional(count - 1), 0},
            {"the last by name", parenth(name("long"), {arrow(name(intern(last.c_str())), lit("1"))}), 1},
            {"the first by name", parenth(name("long"), {arrow(name("p0"), lit("1"))}), 0},
            {"the first by position, the last by name",
             parenth(name("long"), {lit("1"), arrow(name(intern(last.c_str())), lit("2"))}), 1},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(matchArguments(c.call, sub, 1), c.fits);
        }
    }
}

// A parenthesized name is classified by its candidate: a type gives a conversion, a range or
// subtype gives a slice, expressions give an index, and a function gives a call or an indexed
// result.
TEST_F(Matching, ParenthesizedNamesByCandidate) {
    Basic *noParams = subprogram(sub_function, "fa", {}, s().bit_vector);
    Basic *allDefault = subprogram(sub_function, "fd", {{"a", s().integer, b().intLit(0)}}, s().bit_vector);
    Basic *required = subprogram(sub_function, "fr", {{"a", s().integer, nullptr}}, s().integer);
    Basic *vec = b().signal("vec", s().bit_vector);
    Basic *i = b().variable("i", s().integer);
    (void)vec;
    (void)i;
    // A null candidate means the first candidate of the node's argument 0 is used.
    struct Case {
        const char *what;
        castNode *node;
        Basic *candidate;
        int kind;
    } cases[] = {
        {"INTEGER(x): conversion", parenth(name("integer"), {name("i")}), s().integer, op_type_conv},
        {"VEC(1 to 3): slice", parenth(name("vec"), {range(lit("1"), op_to, lit("3"))}), nullptr, op_slice},
        {"VEC(NATURAL): slice by subtype", parenth(name("vec"), {name("natural")}), nullptr, op_slice},
        {"VEC(I): indexed", parenth(name("vec"), {name("i")}), nullptr, op_indexed},
        {"VEC(1, 2): indexed", parenth(name("vec"), {lit("1"), lit("2")}), nullptr, op_indexed},
        {"FA(2): indexed result", parenth(name("fa"), {lit("2")}), noParams, op_indexed},
        {"FD(2): defaulted call", parenth(name("fd"), {lit("2")}), allDefault, op_qualified},
        {"FR(2): call", parenth(name("fr"), {lit("2")}), required, op_func_call},
        {"FR(2.5): no fit", parenth(name("fr"), {lit("2.5")}), required, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The candidate is taken from the examined prefix when the row gives none, as for the vec
        // rows.
        Basic *candidate = c.candidate ? c.candidate : c.node->argument(0)->examine_prefix(0)->symbols().front();
        EXPECT_EQ(extractParenthKind(c.node, candidate), c.kind);
    }
    // The types a parenthesized name's value may have.
    EXPECT_EQ(parenth(name("fr"), {lit("1")})->examine_prefix(0)->symbols(),
              (std::vector<Basic *>{s().integer}));
    // fd(1) can be a call with a => 1 or an index into the result of fd(), so both its result type
    // and the element type BIT are listed.
    EXPECT_EQ(parenth(name("fd"), {lit("1")})->examine_prefix(0)->symbols(),
              (std::vector<Basic *>{s().bit_vector, s().bit}));
    EXPECT_EQ(parenth(name("vec"), {lit("1")})->examine_prefix(0)->symbols(),
              (std::vector<Basic *>{s().bit}));
    // 1.5 fits no INTEGER formal, so no value type is left.
    EXPECT_TRUE(parenth(name("fr"), {lit("1.5")})->examine_prefix(0)->symbols().empty());
}

// Fifty homographs over fifty distinct integer types; a typed actual narrows the candidates to
// one, and a literal leaves all fifty.
TEST_F(Matching, ManyHomographsAreNarrowedByTheFirstActual) {
    // Fifty overloads of one name over fifty types; the call's actual picks one.
    std::vector<Basic *> types, functions, constants;
    // Function n takes and returns type n, and constant cn has type n.
    for (int n = 0; n < 50; ++n) {
        const std::string suffix = std::to_string(n);
        types.push_back(b().integerType(("ti" + suffix).c_str(), b().to(0, 9)));
        functions.push_back(subprogram(sub_function, "over", {{"a", types.back(), nullptr}}, types.back()));
        constants.push_back(b().constant(("c" + suffix).c_str(), types.back(), nullptr));
    }
    for (int n : {0, 17, 49}) {
        // For n = 17, the actual c17 has type ti17, so the call's type is ti17 and the only
        // plausible candidate is function 17.
        castNode *call = parenth(name("over"), {name(("c" + std::to_string(n)).c_str())});
        call->examine_prefix(0);
        EXPECT_EQ(call->symbols(), (std::vector<Basic *>{types[n]}));
        EXPECT_EQ(plausibleCandidates(call, call->argument(0)), (std::vector<Basic *>{functions[n]}));
    }
    // A literal actual cannot be narrowed: every candidate is tested.
    castNode *literalCall = parenth(name("over"), {lit("1")});
    literalCall->examine_prefix(0);
    EXPECT_EQ(plausibleCandidates(literalCall, literalCall->argument(0)).size(), 50u);
    EXPECT_EQ(literalCall->symbols().size(), 50u);
}

// ---------------------------------------------------------------------------

namespace {

// Fixture for the small helpers of name resolution.
class Helpers : public SemaTest {};

}  // namespace

// With flag 0 a literal fits only its own type (1 fits INTEGER, not NATURAL); with flag 1 it fits
// any type of the matching class. A bit string needs a bit array and never fits STRING, and the
// row without text fits the access type but not INTEGER.
TEST_F(Helpers, LiteralClassTest) {
    Basic *bits = b().arrayType("bits", {b().rangeNode(s().natural, nullptr)}, s().bit);
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    Basic *ptr = b().accessType("ptr", s().integer);
    struct Case {
        const char *text;
        Basic *type;
        int flag, fits;
    } cases[] = {
        {"1", s().integer, 0, 1},      {"1", s().natural, 0, 0},   {"1", s().natural, 1, 1},
        {"1", myInt, 1, 1},            {"1", s().real, 1, 0},      {"1.0", s().real, 0, 1},
        {"\"ab\"", s().string, 0, 1},  {"\"ab\"", bits, 0, 0},     {"\"ab\"", s().string, 1, 1},
        {"B\"01\"", s().bit_vector, 0, 1}, {"B\"01\"", bits, 0, 0}, {"B\"01\"", bits, 1, 1},
        {"B\"01\"", s().string, 1, 0}, {nullptr, ptr, 0, 1},       {nullptr, s().integer, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "null") + " " + c.type->get_name());
        EXPECT_EQ(isSameLiteralType(b().lit(c.text), c.type, c.flag), c.fits);
    }
    EXPECT_EQ(isSameLiteralType(s().integer, s().integer, 1), 0);
    EXPECT_EQ(reports(), "line(0): error: illegal appearance.\n");
}

// build_default_parameter returns its argument and fills a missing parameter: 1 of INTEGER for
// 'LENGTH, 0 ns for 'STABLE, nothing for 'EVENT; a given parameter is kept, and null gives null.
TEST_F(Helpers, DefaultAttributeParameters) {
    Basic *sig = b().signal("sg", s().bit_vector);
    Basic *length = b().attribute(sig, attr_length);
    ASSERT_EQ(build_default_parameter(length), length);
    ASSERT_NE(length->get_expression(), nullptr);
    EXPECT_STREQ(length->get_expression()->get_string(), "1");
    EXPECT_EQ(length->get_expression()->get_type(), s().integer);

    // The 'STABLE default is a physical literal whose text is "0" and whose base unit is ns.
    Basic *stable = build_default_parameter(b().attribute(sig, attr_stable));
    Basic *zero = stable->get_expression();
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->isRight(op_physical));
    EXPECT_STREQ(zero->get_literal()->get_string(), "0");
    EXPECT_EQ(zero->get_base_unit(), s().ns);

    EXPECT_EQ(build_default_parameter(b().attribute(sig, attr_event))->get_expression(), nullptr);
    Basic *two = b().intLit(2);
    // An explicit parameter, here 2, is left as it is.
    EXPECT_EQ(build_default_parameter(b().attribute(sig, attr_length, two))->get_expression(), two);
    EXPECT_EQ(build_default_parameter(nullptr), nullptr);
}

// Anonymous subtypes are named DummyType followed by a number that grows by one per call, and are
// declared in the nearest region that can hold types.
TEST_F(Helpers, AnonymousSubtypesAreNumberedAndDeclaredInTheNearestTypeRegion) {
    Basic *process = b().unit().create_statement(10, stmt_process, "P", opt_invalid);
    // A region is pushed before curRegion is pointed at the process, and popped after the two
    // builds.
    push_region(nullptr, 0);
    curRegion = process;
    ASSERT_TRUE(process->set_scope(b().top()));
    Basic *first = build_dummy_type();
    Basic *second = build_dummy_type();
    pop_region(0);
    ASSERT_NE(first, nullptr);
    const std::string a = first->get_name(), c = second->get_name();
    ASSERT_EQ(a.compare(0, 9, "DummyType"), 0);
    // The names share the 9-character prefix, and the numbers are consecutive: for example
    // DummyType12, then DummyType13.
    EXPECT_EQ(std::stol(c.substr(9)), std::stol(a.substr(9)) + 1);
    EXPECT_TRUE(first->isRight(type_subtype));
    // The process holds the subtype only if it can hold types; otherwise it goes to the top
    // region.
    EXPECT_EQ(first->get_scope(), process->hasTypes() ? process : b().top());
}
