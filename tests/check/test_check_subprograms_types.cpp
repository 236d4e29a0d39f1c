// Checks of subprogram declarations and bodies (designators, parameter modes,
// operator symbols and their operand counts, the VHDL-87 operators, the match
// of nested declarations with bodies) and of every type declaration.
#include <string>

#include "check_support.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "rules/rules_shared.h"

using checktest::CheckTest;
using checktest::sem;

namespace {

// Shared by every row that pairs a type or field with a resolution function whose profile does not
// fit it.
const std::string kResolution =
    "Resolution function must have a single input parameter that is one-dimensional unconstrained array whose "
    "element type is that of a resolved signal, and the return type of resolution function must also be that of "
    "the signal.";

// Fixture for subprograms. op makes declarations and bodies with a chosen operand count, and
// checkAt runs one check at a chosen language level.
class SubprogramChecks : public CheckTest {
protected:
    // A subprogram of the package with `count` constant parameters of type T.
    Basic *op(subprog_kind kind, const char *designator, int count, Basic *type = nullptr) {
        // The parameters and the result default to bit.
        Basic *t = type ? type : s.bit;
        Basic *sp = must(b.unit().create_subprogram(b.line, kind, intern(designator)), "subprogram");
        // Parameter names run P0, P1 and so on, so a count of 3 gives P0, P1 and P2 and no two
        // clash.
        for (int i = 0; i < count; ++i)
            must(sp->add_parameters(constParam(("P" + std::to_string(i)).c_str(), t)), "add_parameters");
        // Only the two function kinds get a result type; procedures and procedure bodies are left
        // without one.
        if (kind == sub_function || kind == sub_func_body)
            must(sp->set_type(t), "result");
        must(b.top()->add_subprograms(sp), "add_subprograms");
        return sp;
    }
    // The check of a node at a language level.
    std::string checkAt(int level, Basic *node) {
        // The previous level is saved and put back after the check, so a test can alternate levels
        // on one node.
        const int saved = errCtl.spec;
        errCtl.spec = level;
        std::string printed = check(node);
        errCtl.spec = saved;
        return printed;
    }
};

TEST_F(SubprogramChecks, DesignatorsNamesAndProcedureParameters) {
    // TAKEN is declared first, so the function of that name in the rows is the repeat.
    b.signal("TAKEN", s.bit);
    // PB takes a buffer port and PL a linkage port, both modes that the procedure rule rejects.
    Basic *buffered = subprogram(sub_procedure, "PB", {port("Q", s.bit, mode_buffer)});
    Basic *linked = subprogram(sub_proc_body, "PL", {port("Q2", s.bit, mode_linkage)});
    // Every row below is checked at level 1, where the level-zero test expects no report for
    // operators such as xnor.
    errCtl.spec = 1;
    // The quoted-word row expects two reports in this order: the name rule, then the operand
    // count. A quoted designator that is no known operator is held to the two-operand rule, so a
    // single parameter also fails.
    expectRows({
        {"legal function", op(sub_function, "F", 1), ""},
        {"legal procedure with in, out and inout parameters",
         subprogram(sub_procedure, "PI",
                    {varParam("V1", s.bit, mode_in), varParam("V2", s.bit, mode_out), varParam("V3", s.bit, mode_inout)}),
         ""},
        {"procedure named by an operator symbol", op(sub_procedure, "\"+\"", 0),
         sem(10, "Designator `\"+\"' should be an identifier or operator symbol.")},
        {"function named by a quoted word", op(sub_function, "\"foo\"", 1),
         sem(10, "Designator `\"foo\"' should be an identifier or operator symbol.") +
             sem(10, "Binary operator(\"foo\") should has two operands.")},
        {"function with the name of a signal", op(sub_function, "TAKEN", 1),
         sem(10, "Illegal redeclaration of symbol `TAKEN'.")},
        {"procedure with a buffer parameter", buffered,
         sem(10, "Invalid formal parameter mode in procedure 'PB'.(the allowed modes are IN, OUT, and INOUT)")},
        {"procedure body with a linkage parameter", linked,
         sem(10, "Invalid formal parameter mode in procedure 'PL'.(the allowed modes are IN, OUT, and INOUT)")},
    });
}

TEST_F(SubprogramChecks, OperandCountsOfOperatorSymbols) {
    errCtl.spec = 1;
    auto unaryMsg = [](const char *d) { return sem(10, std::string("Unary operator(") + d + ") should has one operand."); };
    auto binaryMsg = [](const char *d) {
        return sem(10, std::string("Binary operator(") + d + ") should has two operands.");
    };
    // + and - accept one or two operands; abs and not take exactly one; and, **, & and = take
    // exactly two. Matching ignores letter case, so NOT and AnD follow the same counts. - with
    // three operands gets the binary message.
    expectRows({
        {"+ without operands", op(sub_function, "\"+\"", 0), unaryMsg("\"+\"")},
        {"+ with one operand", op(sub_function, "\"+\"", 1), ""},
        {"+ with two operands", op(sub_function, "\"+\"", 2), ""},
        {"- with three operands", op(sub_function, "\"-\"", 3), binaryMsg("\"-\"")},
        {"abs with two operands", op(sub_function, "\"abs\"", 2), unaryMsg("\"abs\"")},
        {"not with one operand", op(sub_function, "\"not\"", 1), ""},
        {"NOT without operands, any letter case", op(sub_function, "\"NOT\"", 0), unaryMsg("\"NOT\"")},
        {"and with one operand", op(sub_function, "\"and\"", 1), binaryMsg("\"and\"")},
        {"AnD with two operands", op(sub_function, "\"AnD\"", 2), ""},
        {"** with two operands", op(sub_function, "\"**\"", 2), ""},
        {"& with one operand", op(sub_function, "\"&\"", 1), binaryMsg("\"&\"")},
        {"= body with three operands", op(sub_func_body, "\"=\"", 3), binaryMsg("\"=\"")},
    });
}

// xnor and the shifts are operators VHDL-87 does not define.
TEST_F(SubprogramChecks, OperatorsOfVhdl93AtLevelZero) {
    // Pairs each designator with whether level 0 reports it. xnor, the shifts and the rotates are
    // reported; xor and nand are not.
    struct {
        const char *designator;
        bool vhdl93Only;
    } ops[] = {{"\"xnor\"", true}, {"\"sll\"", true}, {"\"SRL\"", true}, {"\"sla\"", true},
               {"\"sra\"", true},  {"\"rol\"", true}, {"\"ror\"", true}, {"\"xor\"", false},
               {"\"nand\"", false}};
    // Each operator is a function with two operands, a legal count. At level 0 only the flagged
    // ones get the predefined-operator report, and at level 1 none do. The designator is streamed
    // into each assertion to name the failing case.
    for (const auto &o : ops) {
        Basic *f = op(sub_function, o.designator, 2);
        const std::string report =
            o.vhdl93Only ? sem(10, std::string("Not a predefined operator(") + o.designator + ").") : "";
        EXPECT_EQ(checkAt(0, f), report) << o.designator;
        EXPECT_EQ(checkAt(1, f), "") << o.designator;
    }
    // A procedure body with an operator designator gets only the name rule.
    EXPECT_EQ(checkAt(0, op(sub_proc_body, "\"xnor\"", 2)),
              sem(10, "Designator `\"xnor\"' should be an identifier or operator symbol."));
}

// The declarations of an operator function body's own region must meet their
// bodies; other subprograms do not test this.
TEST_F(SubprogramChecks, NestedDeclarationsOfOperatorBodies) {
    errCtl.spec = 1;
    // Builds an outer subprogram with two operands that holds a nested function declaration G
    // returning bit. When giveBody is set, a matching body G follows the declaration.
    auto withNested = [&](subprog_kind kind, const char *designator, bool giveBody) {
        Basic *outer = op(kind, designator, 2);
        Basic *decl = must(b.unit().create_subprogram(b.line, sub_function, intern("G")), "nested");
        must(decl->set_type(s.bit), "result");
        must(outer->add_subprograms(decl), "add_subprograms");
        if (giveBody) {
            Basic *body = must(b.unit().create_subprogram(b.line, sub_func_body, intern("G")), "nested body");
            must(body->set_type(s.bit), "result");
            must(outer->add_subprograms(body), "add_subprograms");
        }
        return outer;
    };
    expectRows({
        {"operator body with declaration and body", withNested(sub_func_body, "\"and\"", true), ""},
        {"operator body with a declaration only", withNested(sub_func_body, "\"or\"", false),
         sem(10, "Deferred constant or subprogram declaration does not have corresponding full declaration")},
        {"named function body with a declaration only", withNested(sub_func_body, "FB", false), ""},
    });
}

class TypeChecks : public CheckTest {
protected:
    // Creates a type of kind at b.line in the top region. When of is given it is set through
    // set_type, as the file rows do with their element type; a null of skips that step.
    Basic *type(type_kind kind, const char *name, Basic *of = nullptr) {
        Basic *t = must(b.unit().create_type(b.line, kind, intern(name)), "type");
        if (of)
            must(t->set_type(of), "set_type");
        must(b.top()->add_types(t), "add_types");
        return t;
    }
    // Declares a scalar type of kind with range as its range constraint.
    Basic *ranged(type_kind kind, const char *name, Basic *range) {
        Basic *t = type(kind, name);
        must(t->set_range(range), "set_range");
        return t;
    }
    Basic *word() {
        // The counter is static, so it keeps counting across calls and tests. Each array thus gets
        // a new name, TW1, TW2 and so on, and never causes a redeclaration.
        static int words = 0;
        // Each word is an array of bit indexed natural 0 to 7 and is already constrained, so
        // adding a constraint to it is the illegal case.
        return b.arrayType(("TW" + std::to_string(++words)).c_str(), {b.rangeNode(s.natural, b.to(0, 7))}, s.bit);
    }
    // A natural range 0 to 3, used as the extra constraint in the constrained-again rows.
    Basic *ownRange() { return b.rangeNode(s.natural, b.to(0, 3)); }
    Basic *withRanges(Basic *node, std::initializer_list<Basic *> ranges) {
        for (Basic *r : ranges)
            must(node->add_ranges(r), "add_ranges");
        return node;
    }
    Basic *resolvedBy(Basic *node, Basic *function) {
        must(node->set_res_func(function), "set_res_func");
        return node;
    }
    // A second declaration of a name, on line 12.
    template <typename Make>
    Basic *at12(Make make) {
        // The line is 12 only while make runs, then returns to 10, the line every other row
        // expects.
        b.line = 12;
        Basic *node = make();
        b.line = 10;
        return node;
    }
    std::string dup(const char *name) { return sem(12, std::string("Illegal redeclaration of symbol `") + name + "'."); }
};

TEST_F(TypeChecks, IncompleteTypesAndSubtypes) {
    // CELL is declared incomplete and appears in no row. LOST is never completed, while NODE is
    // completed by the record type of the same name declared after it.
    type(type_incomplete, "CELL");
    Basic *missing = type(type_incomplete, "LOST");
    Basic *completed = must(b.unit().create_type(b.line, type_incomplete, intern("NODE")), "incomplete");
    must(b.top()->add_types(completed), "add_types");
    b.recordType("NODE", {{"V", s.integer}});
    b.signal("USED", s.bit);
    // PT and PTS, its unconstrained array, give RP, a resolution profile over an access type. BITS
    // and RB give a profile that fits bit.
    Basic *ptr = b.accessType("PT", s.integer);
    Basic *ptrs = b.arrayType("PTS", {b.rangeNode(s.natural, nullptr)}, ptr);
    Basic *resolvePtr = b.function("RP", {ptrs}, ptr);
    Basic *bits = b.arrayType("BITS", {b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *resolveBit = b.function("RB", {bits}, s.bit);
    // RINT uses RB, which takes BITS and returns bit, so the profile does not fit an integer
    // subtype.
    expectRows({
        {"incomplete type completed later", completed, ""},
        {"incomplete type never completed", missing,
         sem(10, "Full type declaration must occur later and immediately within the same declarative part as the "
                 "incomplete type declaration.")},
        {"legal resolved subtype", b.subtype("RBIT", s.bit, {}, resolveBit), ""},
        {"legal constrained subtype", b.subtype("SMALL", s.bit_vector, {ownRange()}), ""},
        {"subtype with the name of a signal", at12([&] { return b.subtype("USED", s.bit); }), dup("USED")},
        {"resolved subtype of an access type", b.subtype("RPT", ptr, {}, resolvePtr),
         sem(10, "Subtype `RPT' denoting an access type or a file type may not contain a resolution function.")},
        {"constraint on a constrained array type", b.subtype("SW", word(), {ownRange()}),
         sem(10, "Constraint of subtype `SW' is illegal.")},
        {"resolution function of another profile", b.subtype("RINT", s.integer, {}, resolveBit),
         sem(10, kResolution)},
    });
}

TEST_F(TypeChecks, EnumerationTypesAndLiterals) {
    Basic *first = b.enumType("COLOR", {"RED", "GREEN"});
    Basic *second = at12([&] { return b.enumType("COLOR", {"CYAN"}); });
    Basic *twice = b.enumType("STATE", {"IDLE", "RUN"});
    Basic *again = at12([&] { return must(b.unit().create_type(b.line, type_element, intern("IDLE")), "literal"); });
    must(twice->add_elements(again), "add_elements");
    // MODE repeats RUN from STATE; its element 1 is that RUN, and its row expects no report.
    Basic *other = b.enumType("MODE", {"IDLE2", "RUN"});
    expectRows({
        {"first enumeration type", first, ""},
        {"second of one name", second, dup("COLOR")},
        {"literal", elementAt(twice->gen_elements(), 0), ""},
        {"literal repeated in its type", again, sem(12, "Illegal redeclaration of symbol 'IDLE'.")},
        {"literal of one name in two types", elementAt(other->gen_elements(), 1), ""},
    });
}

TEST_F(TypeChecks, ScalarTypes) {
    // G is a signal, so a bound read from it is not locally static.
    Basic *generic = b.signal("G", s.integer);
    b.integerType("INT1", b.to(0, 9));
    Basic *real1 = ranged(type_float, "REAL1", b.to(b.realLit("0.0"), b.realLit("1.0")));
    Basic *dist1 = ranged(type_physical, "DIST1", b.to(0, 1000));
    // Report for a bound that is not locally static; n is the type's name.
    const auto staticMsg = [](const char *n) {
        return sem(10, std::string("Each bound of range constraint of `") + n +
                           "' type should be of locally static expression.");
    };
    expectRows({
        {"legal integer type", b.integerType("INT0", b.to(-5, 5)), ""},
        {"integer type of a taken name", at12([&] { return b.integerType("INT1", b.to(0, 3)); }), dup("INT1")},
        {"integer type bounded by a signal", b.integerType("INT2", b.to(b.intLit(0), generic)), staticMsg("INT2")},
        {"integer type with real bounds", b.integerType("INT3", b.to(b.realLit("0.0"), b.realLit("9.0"))),
         sem(10, "Each bound of range constraint of `INT3' type should be of any integer type.")},
        {"legal floating type", real1, ""},
        {"floating type of a taken name",
         at12([&] { return ranged(type_float, "REAL1", b.to(b.realLit("0.0"), b.realLit("2.0"))); }),
         sem(12, "Illegal redeclaration of symbol `REAL1'.")},
        {"floating type bounded by a signal",
         ranged(type_float, "REAL2", b.to(b.realLit("0.0"), b.signal("GR", s.real))), staticMsg("REAL2")},
        {"floating type with integer bounds", ranged(type_float, "REAL3", b.to(0, 1)),
         sem(10, "Each bound of range constraint of `REAL3' type should be of some float type.")},
        {"legal physical type", dist1, ""},
        {"physical type of a taken name", at12([&] { return ranged(type_physical, "DIST1", b.to(0, 10)); }),
         dup("DIST1")},
        {"physical type bounded by a signal", ranged(type_physical, "DIST2", b.to(b.intLit(0), generic)),
         staticMsg("DIST2")},
        {"physical type with real bounds",
         ranged(type_physical, "DIST3", b.to(b.realLit("0.0"), b.realLit("5.0"))),
         sem(10, "Each bound of range constraint of `DIST3' type should be of same integer type.")},
    });
}

TEST_F(TypeChecks, PhysicalUnits) {
    // DIST has the range 0 to 1000, and each unit the lambda creates is added to it.
    Basic *dist = ranged(type_physical, "DIST", b.to(0, 1000));
    auto unit = [&](const char *name, Basic *literal, Basic *base) {
        Basic *u = must(b.unit().create_type(b.line, type_unit, intern(name)), "unit");
        if (literal)
            must(u->set_literal(literal), "set_literal");
        if (base)
            must(u->set_base_unit(base), "set_base_unit");
        must(dist->add_units(u), "add_units");
        return u;
    };
    // MM has neither a literal nor a base unit and is the base unit; each secondary unit gives a
    // literal and MM as its base.
    Basic *mm = unit("MM", nullptr, nullptr);
    // KM, at 5000 MM, exceeds DIST's range of 0 to 1000 yet expects no report; only GM, at
    // 3000000000, gets the position-number report.
    expectRows({
        {"base unit", mm, ""},
        {"secondary unit", unit("CM", b.intLit(10), mm), ""},
        {"secondary unit of a taken name", at12([&] { return unit("CM", b.intLit(100), mm); }), dup("CM")},
        {"secondary unit of a real literal", unit("HALF", b.realLit("0.5"), mm),
         sem(10, "Abstract literal in secondary unit `HALF' should be an integer literal.")},
        {"secondary unit beyond the range constraint", unit("KM", b.intLit(5000), mm), ""},
        {"secondary unit beyond the integers", unit("GM", b.intLit(3000000000LL), mm),
         sem(10, "Position number exceeds range of physical type.")},
    });
}

TEST_F(TypeChecks, ArrayAndRecordTypes) {
    // FT, a file of integer, is the element type in the array-of-files row.
    Basic *ft = type(type_file, "FT", s.integer);
    Basic *bits = b.arrayType("BITS", {b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *resolveBit = b.function("RB", {bits}, s.bit);
    Basic *first = b.arrayType("ARR", {b.rangeNode(s.natural, nullptr)}, s.integer);
    Basic *rec = b.recordType("REC", {{"X", s.integer}, {"Y", s.bit}});
    Basic *recAgain = at12([&] { return b.recordType("REC", {{"Z", s.integer}}); });
    Basic *fields = b.recordType("FIELDS", {{"A", s.integer}});
    // Adds a field of type of to record at b.line.
    auto field = [&](Basic *record, const char *name, Basic *of) {
        Basic *f = must(b.unit().create_type(b.line, type_field, intern(name)), "field");
        must(f->set_type(of), "field type");
        must(record->add_fields(f), "add_fields");
        return f;
    };
    Basic *fieldAgain = at12([&] { return field(fields, "A", s.bit); });
    // SELF takes FIELDS, its own record, as its type. W and R are further fields of FIELDS: W is
    // constrained again and R is resolved by RB.
    expectRows({
        {"legal array type", first, ""},
        {"array type of a taken name", at12([&] { return b.arrayType("ARR", {b.rangeNode(s.natural, nullptr)}, s.bit); }),
         dup("ARR")},
        {"array of files", b.arrayType("AF", {b.rangeNode(s.natural, nullptr)}, ft),
         sem(10, "Element of array type cannot be a file type, incomplete type and unconstrained array type.")},
        {"array of an unconstrained array", b.arrayType("AU", {b.rangeNode(s.natural, nullptr)}, s.bit_vector),
         sem(10, "Element of array type cannot be a file type, incomplete type and unconstrained array type.")},
        {"array indexed by a real range",
         b.arrayType("AR", {b.rangeNode(s.real, b.to(b.realLit("0.0"), b.realLit("1.0")))}, s.bit),
         sem(10, "Subtype indication of array type `AR' is illegal.")},
        {"element constrained again",
         withRanges(b.arrayType("AC", {b.rangeNode(s.natural, nullptr)}, word()), {ownRange()}),
         sem(10, "Index constraint of array type `AC' is illegal.")},
        {"element constraint on an unconstrained element",
         withRanges(b.arrayType("AE", {b.rangeNode(s.natural, nullptr)}, s.bit_vector), {ownRange()}), ""},
        {"resolution function of another profile",
         resolvedBy(b.arrayType("AS", {b.rangeNode(s.natural, nullptr)}, s.integer), resolveBit), sem(10, kResolution)},
        {"legal record type", rec, ""},
        {"record type of a taken name", recAgain, dup("REC")},
        {"legal field", elementAt(rec->gen_fields(), 0), ""},
        {"field of a taken name", fieldAgain, dup("A")},
        {"field of the enclosing record type", field(fields, "SELF", fields),
         sem(10, "Record element cannot be a file type, incomplete type, and unconstrained array type. The use of "
                 "a record element is not allowed within the record type definition.")},
        {"field constrained again", withRanges(field(fields, "W", word()), {ownRange()}),
         sem(10, "Constraint of record element `W' is illegal.")},
        {"resolved field of another profile", resolvedBy(field(fields, "R", s.integer), resolveBit),
         sem(10, kResolution)},
    });
}

TEST_F(TypeChecks, AccessAndFileTypes) {
    Basic *ft = type(type_file, "FT", s.integer);
    // MATRIX has two index ranges and INTS has one. This separates the rejected file of a
    // two-dimensional array from the accepted file of INTS.
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.natural, nullptr), b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *ints = b.arrayType("INTS", {b.rangeNode(s.natural, nullptr)}, s.integer);
    Basic *ptr = b.accessType("PT", s.integer);
    expectRows({
        {"legal access type", ptr, ""},
        {"access type of a taken name", at12([&] { return b.accessType("PT", s.bit); }), dup("PT")},
        {"access to a file type", b.accessType("PF", ft),
         sem(10, "Base type of access type `PF' cannot be a file type.")},
        {"access to a constrained array constrained again", withRanges(b.accessType("PW", word()), {ownRange()}),
         sem(10, "Constraint of access type `PW' is illegal.")},
        {"legal file type", ft, ""},
        {"file of a one-dimensional array of integers", type(type_file, "FI", ints), ""},
        {"file type of a taken name", at12([&] { return type(type_file, "FT", s.bit); }), dup("FT")},
        {"file of a two-dimensional array", type(type_file, "FM", matrix),
         sem(10, "Base type of file type `FM' cannot be a file or access type. if base type is a composite type, "
                 "cannot contain a subelement of an access type. if base type is an array type, must be a "
                 "one-dimensional array type.")},
        {"file of an access type", type(type_file, "FP", ptr),
         sem(10, "Base type of file type `FP' cannot be a file or access type. if base type is a composite type, "
                 "cannot contain a subelement of an access type. if base type is an array type, must be a "
                 "one-dimensional array type.")},
    });
}

}  // namespace
