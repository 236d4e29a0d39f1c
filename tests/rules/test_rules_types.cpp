// Type rules: which types declarations, type declarations and case
// statements may use; base-type equality with the string-literal spelling
// test; resolution functions. Misuse is silent and answers 1.
#include <gtest/gtest.h>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules_support.h"

using rulestest::RulesTest;

namespace {

// newType creates a type node of the given kind and name at b.line in b's unit, and sets its type
// link only when one is given. fileType passes the element as that link. Calling it with nullptr
// leaves the link unset, and the case's own type is then what isTypeAllowed judges.
class TypeRules : public RulesTest {
protected:
    Basic *newType(type_kind kind, const char *name, Basic *link = nullptr) {
        Basic *t = must(b.unit().create_type(b.line, kind, intern(name)), "type");
        if (link)
            must(t->set_type(link), "type link");
        return t;
    }
    Basic *fileType(const char *name, Basic *element) {
        return newType(type_file, name, element);
    }
};

// One isTypeAllowed question: decl is the object, type, field or statement being declared, type is
// the type it would use, and expected is 1 for allowed or 0 for refused.
struct TypeCase {
    const char *what;
    Basic *decl;
    Basic *type;
    int expected;
};

// Runs every case from begin up to end, and labels a failure with its description.
void expectAll(const TypeCase *begin, const TypeCase *end) {
    for (const TypeCase *c = begin; c != end; ++c)
        EXPECT_EQ(isTypeAllowed(c->decl, c->type), c->expected) << c->what;
}

// An unconstrained array is refused for signals and variables, but a port or a signal with its own
// index constraint makes it acceptable. Access types are accepted for variables and subprogram
// constants, but refused for signals, plain constants and attributes. File types are accepted for
// interface variables and file objects only. Aliases refuse two-dimensional arrays and incomplete
// types. A null type gives 1, and the package from b.top() gives 0.
TEST_F(TypeRules, ObjectDeclarations) {
    Basic *ptr = b.accessType("PTR", s.integer);
    Basic *ft = fileType("FT", s.integer);
    Basic *incomplete = newType(type_incomplete, "CELL");
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.to(1, 3))}, s.bit);
    Basic *openSig = b.signal("OPEN_SIG", s.bit_vector);
    // OWN carries its own range 0 to 7 over NATURAL, which is why the same BIT_VECTOR type is
    // accepted for it but not for OPEN_SIG.
    Basic *ownSig = b.signal("OWN", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 7))});
    Basic *inPort = port("P", s.bit_vector, mode_in);
    Basic *openVar = b.variable("V", s.bit_vector);
    Basic *ptrVar = b.variable("PV", ptr);
    Basic *ptrSig = b.signal("PS", ptr);
    Basic *ptrConst = b.constant("PC", ptr, nullptr);
    Basic *attr = must(b.unit().create_attribute(b.line, intern("ATTR")), "attribute");
    Basic *param = constParam("X", ptr);
    // This makes X a parameter of function F, so the access type is accepted for X but refused for
    // the plain constant PC.
    subprogram(sub_function, "F", {param}, s.integer);
    Basic *fileObj = must(b.unit().create_file(b.line, intern("FO"), mode_in), "file");
    Basic *outVar = varParam("OV", ft, mode_out);
    Basic *fileVar = b.variable("FV", ft);

    const TypeCase cases[] = {
        {"signal of an unconstrained array", openSig, s.bit_vector, 0},
        {"port of an unconstrained array", inPort, s.bit_vector, 1},
        {"signal with its own index constraint", ownSig, s.bit_vector, 1},
        {"signal of a constrained subtype", b.signal("C", bits(7, 0)), bits(7, 0), 1},
        {"variable of an unconstrained array", openVar, s.bit_vector, 0},
        {"variable of an access type", ptrVar, ptr, 1},
        {"variable of a file type", fileVar, ft, 0},
        {"interface variable of a file type", outVar, ft, 1},
        {"signal of an access type", ptrSig, ptr, 0},
        {"signal of an incomplete type", ptrSig, incomplete, 0},
        {"constant of an access type", ptrConst, ptr, 0},
        {"constant of a subprogram", param, ptr, 1},
        {"attribute of an access type", attr, ptr, 0},
        {"attribute of an integer type", attr, s.integer, 1},
        {"alias of a two-dimensional array", b.alias("AM", nullptr), matrix, 0},
        {"alias of a one-dimensional array", b.alias("AB", nullptr), s.bit_vector, 1},
        {"alias of an incomplete type", b.alias("AI", nullptr), incomplete, 0},
        {"file of a file type", fileObj, ft, 1},
        {"file of an integer type", fileObj, s.integer, 0},
        {"no type", openSig, nullptr, 1},
        {"an object kind that takes no type", b.top(), s.integer, 0},
    };
    expectAll(std::begin(cases), std::end(cases));
}

// Integer and enumeration selectors are accepted. A string selector is accepted when its subtype,
// or a range it carries itself, is static, but refused when a bound is the generic G. A record
// selector is refused. A selected signal assignment is also judged, while an if statement answers
// 0.
TEST_F(TypeRules, CaseSelectors) {
    Basic *g = b.constant("G", s.integer, nullptr, {}, mode_in);  // a generic: not static
    Basic *s5 = b.subtype("S5", s.string, {b.rangeNode(s.positive, b.to(1, 5))});
    Basic *rec = b.recordType("REC", {{"A", s.bit}});
    Basic *plain = b.constant("K", s5, nullptr);
    Basic *ownStatic = b.constant("KS", s.string, nullptr, {b.rangeNode(s.positive, b.to(1, 3))});
    Basic *ownGeneric =
        b.constant("KG", s.string, nullptr, {b.rangeNode(s.positive, b.to(b.intLit(1), g))});
    // With a null selector the statement has no expression, so those cases judge only the type
    // given.
    auto caseOn = [&](Basic *selector) {
        Basic *st = stmt(stmt_case);
        if (selector)
            must(st->set_expression(selector), "selector");
        return st;
    };
    const TypeCase cases[] = {
        {"integer selector", caseOn(b.signal("N", s.integer)), s.integer, 1},
        {"enumeration selector", caseOn(nullptr), s.bit, 1},
        {"string constant of a static subtype", caseOn(plain), s5, 1},
        {"string constant with a static own range", caseOn(ownStatic), s.string, 1},
        {"string constant with a generic bound", caseOn(ownGeneric), s.string, 0},
        {"record selector", caseOn(nullptr), rec, 0},
        {"selected signal assignment", stmt(stmt_sel_sig_assign), s.integer, 1},
        {"if statement", stmt(stmt_if), s.integer, 0},
    };
    expectAll(std::begin(cases), std::end(cases));
}

// Access to an incomplete type is accepted, while an array of one is refused. A resolved subtype
// is refused for an access type but accepted for BIT. Array elements may be neither file types nor
// unconstrained, unless constrained in place. Access to a file type is refused. File types take
// one-dimensional arrays and records without access parts, but refuse two-dimensional arrays,
// access types and file types.
TEST_F(TypeRules, TypeDeclarations) {
    Basic *ptr = b.accessType("PTR", s.integer);
    Basic *ft = fileType("FT", s.integer);
    Basic *incomplete = newType(type_incomplete, "CELL");
    Basic *res = b.function("RES", {s.bit_vector}, s.bit);
    Basic *resolved = b.subtype("RBIT", s.bit, {}, res);
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, b.to(1, 3)),
                                           b.rangeNode(s.integer, b.to(1, 3))}, s.bit);
    Basic *ptrArray = b.arrayType("PTRS", {b.rangeNode(s.integer, b.to(1, 3))}, ptr);
    Basic *ptrRecord = b.recordType("PREC", {{"P", ptr}});
    Basic *plainRecord = b.recordType("REC", {{"A", s.integer}});
    // ROWS and ROWS2 have no element link. ROWS2 gets the range 0 to 7, so BIT_VECTOR elements
    // count as constrained in place for it but not for ROWS.
    Basic *openElements = newType(type_array, "ROWS");
    Basic *constrainedElements = newType(type_array, "ROWS2");
    must(constrainedElements->add_ranges(b.rangeNode(s.natural, b.to(0, 7))), "element constraint");

    const TypeCase cases[] = {
        {"access to an incomplete type", b.accessType("CELL_PTR", nullptr), incomplete, 1},
        {"array of an incomplete type", openElements, incomplete, 0},
        {"subtype without resolution of an access type", b.subtype("SP", ptr), ptr, 1},
        {"resolved subtype of an access type", resolved, ptr, 0},
        {"resolved subtype of a scalar type", resolved, s.bit, 1},
        {"array of a file type", openElements, ft, 0},
        {"array of unconstrained elements", openElements, s.bit_vector, 0},
        {"array of elements constrained in place", constrainedElements, s.bit_vector, 1},
        {"access to a file type", b.accessType("FP", nullptr), ft, 0},
        {"access to an integer type", b.accessType("IP", nullptr), s.integer, 1},
        {"file of a one-dimensional array", fileType("F1", nullptr), s.bit_vector, 1},
        {"file of a two-dimensional array", fileType("F2", nullptr), matrix, 0},
        {"file of an array of access values", fileType("F3", nullptr), ptrArray, 0},
        {"file of a record with an access field", fileType("F4", nullptr), ptrRecord, 0},
        {"file of a plain record", fileType("F5", nullptr), plainRecord, 1},
        {"file of an access type", fileType("F6", nullptr), ptr, 0},
        {"file of a file type", fileType("F7", nullptr), ft, 0},
        {"file of an integer type", fileType("F8", nullptr), s.integer, 1},
        {"enumeration type", s.bit, s.integer, 0},
    };
    expectAll(std::begin(cases), std::end(cases));
}

// A field whose subtype stands on a field of its own record is refused; the
// same id number in another unit is another declaration.
TEST_F(TypeRules, FieldsOfTheirOwnRecord) {
    // Field G's subtype ON_F links to field F of the same REC, and G is then added to REC.
    Basic *rec = b.recordType("REC", {{"F", s.integer}});
    Basic *f = rec->gen_fields().front();
    Basic *onField = newType(type_subtype, "ON_F", f);
    Basic *g = newType(type_field, "G", onField);
    must(rec->add_fields(g), "add_fields");

    // A second Builder gives another unit whose REC field F has the same id number. The ASSERT
    // stops the test if the numbers differ, since the next case would then test nothing.
    evaltest::Builder other;
    Basic *otherRec = other.recordType("REC", {{"F", s.integer}});
    Basic *otherF = otherRec->gen_fields().front();
    ASSERT_EQ(otherF->get_id_number(), f->get_id_number());
    Basic *onOtherField = newType(type_subtype, "ON_OTHER_F", otherF);

    // H is a field of REC with no type yet. The remaining cases judge candidate types for it:
    // another field, an unconstrained array, a file type and REC itself are refused.
    Basic *h = newType(type_field, "H");
    must(rec->add_fields(h), "add_fields");
    const TypeCase cases[] = {
        {"subtype of a field of the same record", g, onField, 0},
        {"same id in another unit", h, onOtherField, 1},
        {"field type itself a field", h, otherF, 0},
        {"integer field", h, s.integer, 1},
        {"unconstrained array field", h, s.bit_vector, 0},
        {"file field", h, fileType("FT", s.integer), 0},
        {"field of its own record type", h, rec, 0},
        {"field of another record type of one name", h, otherRec, 1},
    };
    expectAll(std::begin(cases), std::end(cases));
}

// A null declaration, or a signal in the type slot, answers 1 with no report and no error count.
TEST_F(TypeRules, TypeAllowedMisuseIsSilent) {
    Basic *sig = b.signal("S", s.bit);
    EXPECT_EQ(isTypeAllowed(nullptr, s.integer), 1);
    EXPECT_EQ(isTypeAllowed(sig, sig), 1);  // not a type node
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// E has the literals 'a' and 'x'. "ax" typed EA therefore matches X of type EA. "ab" has 'b',
// which is not a literal of E, so it gives 0 on either side. The empty string gives 1. An unknown
// type, a null node or a package on either side answers 1.
TEST_F(TypeRules, BaseTypeSame) {
    Basic *e = b.enumType("E", {"'a'", "'x'"});
    Basic *ea = b.arrayType("EA", {b.rangeNode(s.integer, nullptr)}, e);
    Basic *x = b.signal("X", ea);
    Basic *untyped = b.signal("U", nullptr);
    struct {
        const char *what;
        Basic *a, *b;
        int expected;
    } cases[] = {
        {"integer literal against a natural signal", b.intLit(3), b.signal("N", s.natural), 1},
        {"subtype against its parent", s.natural, s.integer, 1},
        {"bit against integer", b.signal("B", s.bit), s.integer, 0},
        {"string literal of the element type", b.lit("\"ax\"", ea), x, 1},
        {"string literal with a foreign character", b.lit("\"ab\"", ea), x, 0},
        {"foreign character on the right", x, b.lit("\"ab\"", ea), 0},
        {"empty string literal", b.lit("\"\"", ea), x, 1},
        {"unknown type", untyped, s.integer, 1},
        {"null first", nullptr, s.integer, 1},
        {"null second", s.integer, nullptr, 1},
        {"a package is neither type nor expression", b.top(), s.integer, 1},
        {"neither, second", s.integer, b.top(), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isBaseTypeSame(c.a, c.b), c.expected) << c.what;

    // The type is named by spelling. "boolean" against a BOOLEAN signal gives 1 and "time" against
    // INTEGER gives 0, while a null node or an unknown name gives 1.
    EXPECT_EQ(isBaseTypeSame("boolean", b.signal("C", s.boolean)), 1);
    EXPECT_EQ(isBaseTypeSame("time", b.signal("D", s.integer)), 0);
    EXPECT_EQ(isBaseTypeSame("boolean", nullptr), 1);
    EXPECT_EQ(isBaseTypeSame("no_such_type", b.signal("F", s.integer)), 1);

    // Every list element must share the base type: ints, holding literal 1 and a NATURAL signal,
    // gives 1. mixed adds a BIT signal and gives 0, and an empty list gives 1.
    SLList<Basic *> ints, mixed;
    ints.append(b.intLit(1));
    ints.append(b.signal("I", s.natural));
    mixed = ints;
    mixed.append(b.signal("BB", s.bit));
    mixed.append(b.intLit(2));
    EXPECT_EQ(isBaseTypeSame(s.integer, ints), 1);
    EXPECT_EQ(isBaseTypeSame(s.integer, mixed), 0);
    EXPECT_EQ(isBaseTypeSame(s.integer, SLList<Basic *>()), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

// One matcher asked of several expressions in turn answers as isBaseTypeSame
// asked of each pair: string literals spelled in the element type or not,
// expressions without a type, misuse, and a type without a base type (a
// subtype that lost its parent).
TEST_F(TypeRules, BaseTypeMatchAgreesWithThePairQuestion) {
    Basic *e = b.enumType("E", {"'a'", "'x'"});
    Basic *ea = b.arrayType("EA", {b.rangeNode(s.integer, nullptr)}, e);
    Basic *orphan = b.subtype("ORPHAN", nullptr);
    Basic *types[] = {s.integer, s.natural, ea, orphan};
    Basic *exprs[] = {b.intLit(3),       b.signal("N", s.natural),   b.signal("B", s.bit),
                      b.lit("\"ax\"", ea), b.lit("\"ab\"", ea),       b.signal("U", nullptr),
                      b.top(),           b.signal("O", orphan),      nullptr,
                      b.intLit(4)};
    // A BaseTypeMatch is built once for each of the four types, then asked of all ten expressions.
    // nameOf can be null for unnamed expressions, which are labelled "(unnamed)".
    for (Basic *type : types) {
        const BaseTypeMatch match(type);
        for (Basic *expr : exprs) {
            const char *what = nameOf(expr) ? nameOf(expr) : "(unnamed)";
            EXPECT_EQ(match(expr), isBaseTypeSame(type, expr)) << nameOf(type) << " against " << what;
        }
    }
    EXPECT_EQ(reports.take(), "");
}

// The characters between the quotes must be literals of the element type. "10" fits BIT_VECTOR,
// while "12" does not, because '2' is not a BIT literal. A non-array type, a lone quote and a null
// spelling each answer 1.
TEST_F(TypeRules, ElementTypeSpelling) {
    Basic *x = b.signal("X", s.string);
    EXPECT_EQ(isElementTypeSame("\"hello\"", x), 1);
    EXPECT_EQ(isElementTypeSame("\"\"", x), 1);
    EXPECT_EQ(isElementTypeSame("\"10\"", b.signal("BV", s.bit_vector)), 1);
    EXPECT_EQ(isElementTypeSame("\"12\"", b.signal("BW", s.bit_vector)), 0);
    EXPECT_EQ(isElementTypeSame("\"12\"", b.signal("N", s.integer)), 1);  // not an array
    EXPECT_EQ(isElementTypeSame("\"", x), 1);  // no characters between quotes
    EXPECT_EQ(isElementTypeSame(nullptr, x), 1);
}

// The function must take exactly one parameter, of an unconstrained one-dimensional array whose
// element is BIT, and must return BIT. A constrained, scalar, two-dimensional or STRING parameter,
// a second parameter, another return type or a procedure each give 0. A null function gives 1.
TEST_F(TypeRules, ResolutionFunctions) {
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.integer, nullptr),
                                           b.rangeNode(s.integer, nullptr)}, s.bit);
    struct {
        const char *what;
        Basic *func;
        int expected;
    } cases[] = {
        {"one unconstrained array parameter", b.function("R1", {s.bit_vector}, s.bit), 1},
        {"two parameters", b.function("R2", {s.bit_vector, s.bit_vector}, s.bit), 0},
        {"constrained array parameter", b.function("R3", {bits(7, 0)}, s.bit), 0},
        {"other return type", b.function("R4", {s.bit_vector}, s.integer), 0},
        {"scalar parameter", b.function("R5", {s.bit}, s.bit), 0},
        {"two-dimensional parameter", b.function("R6", {matrix}, s.bit), 0},
        {"element type differs", b.function("R7", {s.string}, s.bit), 0},
        {"a procedure", b.procedure("R8", {s.bit_vector}), 0},
        {"no function", nullptr, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isResolutionFunction(c.func, s.bit), c.expected) << c.what;
    // A parameter declared with a subtype of the array type is refused (so
    // does ghdl): its type link is the parent array, not the element.
    Basic *open = b.subtype("OPEN_BITS", s.bit_vector);
    EXPECT_EQ(isResolutionFunction(b.function("R9", {open}, s.bit), s.bit), 0);
    // A null resolved type, or a package in its place, answers 1.
    EXPECT_EQ(isResolutionFunction(b.function("R10", {s.bit_vector}, s.bit), nullptr), 1);
    EXPECT_EQ(isResolutionFunction(b.function("R11", {s.bit_vector}, s.bit), b.top()), 1);
    EXPECT_EQ(reports.take(), "");
    EXPECT_EQ(errCtl.count, 0);
}

}  // namespace
