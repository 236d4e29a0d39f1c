// Checks of the object and alias declarations: constants, signals,
// variables, files and aliases, each rule broken by one small declaration
// beside a legal neighbour.
#include <string>

#include "check_support.h"
#include "ir/strings.h"
#include "rules/rules_shared.h"

using checktest::CheckTest;
using checktest::sem;

namespace {

class ObjectChecks : public CheckTest {
protected:
    // A unit of its own holding an architecture body.
    Basic *arch() { return must(fresh().create_arch_body(1, intern("A")), "architecture"); }
    // A function of the package with the given interface objects.
    Basic *functionOf(const char *name, std::initializer_list<Basic *> parameters) {
        // Each function returns INTEGER; its parameters become the interface objects under test.
        return subprogram(sub_function, name, parameters, s.integer);
    }
    Basic *procedureOf(const char *name, std::initializer_list<Basic *> parameters) {
        // A procedure, unlike a function, takes no return type.
        return subprogram(sub_procedure, name, parameters);
    }
    // A file type of the package whose values are of the given type.
    Basic *fileType(const char *name, Basic *of) {
        // The file type is created first, then given its element type, and then added to the
        // package's top node so that file objects can refer to it.
        Basic *ft = must(b.unit().create_type(b.line, type_file, intern(name)), "file type");
        must(ft->set_type(of), "file type of");
        must(b.top()->add_types(ft), "add_types");
        return ft;
    }
    Basic *fileObject(const char *name, Basic *type, Basic *logicalName, mode_kind mode = mode_in,
                      Basic *region = nullptr) {
        // The file's type and logical name are set only when given; null leaves that part out of
        // the declaration.
        Basic *f = must(b.unit().create_file(b.line, intern(name), mode), "file");
        if (type)
            must(f->set_type(type), "file object type");
        if (logicalName)
            must(f->set_expression(logicalName), "logical name");
        // With a region, the file becomes an interface file of that subprogram; without one, it
        // becomes a file declared in the package.
        if (region)
            must(region->add_parameters(f), "add_parameters");
        else
            must(b.top()->add_files(f), "add_files");
        return f;
    }
    Basic *withDefault(Basic *object, Basic *value) {
        // withDefault returns the object, so a declaration and its default fit inside a single
        // row.
        must(object->set_expression(value), "default");
        return object;
    }
    // The text keeps its quotes, as in "\"a.dat\"", and is typed as STRING.
    Basic *str(const char *text) { return b.lit(text, s.string); }
    // An array type declared with an index constraint: a further constraint
    // of an object of it is illegal.
    Basic *word() {
        // The static counter names each type WORD1, WORD2 and so on across all tests. Repeated
        // calls therefore never declare the same name twice, which would bring a redeclaration
        // report.
        static int words = 0;
        return b.arrayType(("WORD" + std::to_string(++words)).c_str(), {b.rangeNode(s.natural, b.to(0, 7))}, s.bit);
    }
    // A range 0 to 3 given to an object as its own constraint.
    Basic *ownRange() { return b.rangeNode(s.natural, b.to(0, 3)); }
};

TEST_F(ObjectChecks, Constants) {
    Basic *first = b.constant("C1", s.integer, b.intLit(1));
    b.line = 12;
    Basic *second = b.constant("C1", s.integer, b.intLit(2));
    b.line = 10;
    // A constant without a value in the package is a deferred constant and is legal.
    Basic *deferred = b.constant("D", s.integer, nullptr);
    Basic *outPort = port("OP", s.integer, mode_out);
    // The same kind of valueless constant, declared inside an architecture, brings the combined
    // three-part report.
    Basic *inArch = must(b.unit().create_constant(b.line, intern("CA"), mode_null), "constant");
    must(inArch->set_type(s.integer), "type");
    must(arch()->add_constants(inArch), "add_constants");
    // An interface constant of mode out, made a parameter of FG, is reported for its mode.
    Basic *outGeneric = constParam("G", s.integer, mode_out);
    functionOf("FG", {outGeneric});
    // C3 gets a word type that is already constrained, so its own range is illegal, while C3B's
    // BIT_VECTOR accepts one. For C4 only the use of the deferred constant is expected, not a type
    // mismatch.
    expectRows({
        {"legal constant", b.constant("C0", s.integer, b.intLit(3)), ""},
        {"first of two declarations", first, ""},
        {"second of two declarations", second, sem(12, "Illegal redeclaration of symbol `C1'.")},
        {"deferred constant of a package", deferred, ""},
        {"of an access type",
         b.constant("C2", b.accessType("PT", s.integer), nullptr),
         sem(10, "Constant `C2' cannot be of file type, access type, or incomplete type.")},
        {"own constraint on a constrained subtype",
         b.constant("C3", word(), nullptr, {ownRange()}),
         sem(10, "Constraint of constant `C3' is illegal.")},
        {"own constraint on an unconstrained type",
         b.constant("C3B", s.bit_vector, nullptr, {b.rangeNode(s.natural, b.to(0, 3))}), ""},
        {"default reads a deferred constant (its wrong type not judged)",
         b.constant("C4", s.boolean, deferred), sem(10, "Deferred constant is used for constant 'C4' declaration")},
        {"default of another type",
         b.constant("C5", s.boolean, b.intLit(1)),
         sem(10, "Type mismatch between constant `C5' and its default expression.")},
        {"default of another length",
         b.constant("C6", bits(7, 0), b.signal("C6V", bits(3, 0))),
         sem(10, "Array index range length mismatch between constant `C6' and its default expression.")},
        {"default outside the subtype",
         b.constant("C7", s.natural, b.intLit(-1)),
         sem(10, "Out of constraint of constant `C7' by value of default expression.")},
        {"default reads an out port",
         b.constant("C8", s.integer, outPort),
         sem(10, "Default expression of constant `C8' should be readable.")},
        {"constant without value outside a package", inArch,
         sem(10, "1) Deferred constant `CA' may only appear in package. 2) Default expression of interface "
                 "constant should be static. 3) Loop(generate) parameter is a constant whose type is the base "
                 "type of the discrete range.")},
        {"interface constant of mode out", outGeneric, sem(10, "Allowed mode of interface constant `G' is In.")},
    });
}

TEST_F(ObjectChecks, Signals) {
    Basic *first = b.signal("S1", s.bit);
    b.line = 12;
    Basic *second = b.signal("S1", s.bit);
    b.line = 10;
    Basic *deferred = b.constant("D", s.integer, nullptr);
    Basic *outPort = port("OP", s.integer, mode_out);
    // A linkage port with a default is added to an entity in a fresh unit. Its report combines all
    // three rules of interface signals.
    Basic *linkage = withDefault(port("LP", s.integer, mode_linkage), b.intLit(0));
    must(must(fresh().create_entity(1, intern("E")), "entity")->add_ports(linkage), "add_ports");
    Basic *outParam = port("SP", s.integer, mode_out);
    functionOf("FS", {outParam});
    // RES takes and returns INTEGER, not a one-dimensional unconstrained array, so it does not fit
    // the resolution-function profile for S12.
    Basic *wrongResolution = b.function("RES", {s.integer}, s.integer);
    Basic *resolved = b.signal("S12", s.integer);
    must(resolved->set_res_func(wrongResolution), "set_res_func");
    // A signal of unconstrained BIT_VECTOR is reported. A bus signal of scalar type without a
    // resolution function is reported as an unresolved guarded signal.
    expectRows({
        {"legal signal", withDefault(b.signal("S0", s.bit), s.bit1), ""},
        {"first of two declarations", first, ""},
        {"second of two declarations", second, sem(12, "Illegal redeclaration of symbol `S1'.")},
        {"of an unconstrained array type", b.signal("S2", s.bit_vector),
         sem(10, "Signal `S2' cannot be of file type or access type, incomplete type, and unconstrained array "
                 "type.")},
        {"own constraint on a constrained subtype",
         b.signal("S3", word(), {ownRange()}),
         sem(10, "Constraint of signal `S3' is illegal.")},
        {"own constraint on an unconstrained type", b.signal("S3B", s.bit_vector, {b.rangeNode(s.natural, b.to(0, 3))}),
         ""},
        {"default reads a deferred constant", withDefault(b.signal("S4", s.boolean), deferred),
         sem(10, "Deferred constant is used for signal 'S4' declaration")},
        {"default of another type", withDefault(b.signal("S5", s.boolean), b.intLit(1)),
         sem(10, "Type mismatch between signal `S5' and its default expression.")},
        {"default of another length",
         withDefault(b.signal("S6", bits(7, 0)), b.signal("S6V", bits(3, 0))),
         sem(10, "Array index range length mismatch between signal `S6' and its defalut expression.")},
        {"default outside the subtype", withDefault(b.signal("S7", s.natural), b.intLit(-1)),
         sem(10, "Out of constraint of signal `S7' by value of default expression.")},
        {"default reads an out port", withDefault(b.signal("S8", s.integer), outPort),
         sem(10, "Initial expression of signal `S8' should be readable.")},
        {"bus signal without resolution", b.signal("S9", s.integer, {}, sig_bus),
         sem(10, "Guarded signal `S9' of scalar type should be a resolved signal.")},
        {"linkage port with a default", linkage,
         sem(10, "1) Interface signal `LP' can only be used as a port, or a subprogram parameter. 2) If interface "
                 "signal is a formal signal parameter, or is of mode Linkage, then the default expression is not "
                 "allowed. Otherwise, the default expression should be static. 3) If interface signal is a formal "
                 "signal parameter, then the signal cannot be a guarded signal.")},
        {"out signal parameter of a function", outParam,
         sem(10, "Allowed mode of interface signal `SP' that is used as a function parameter is In.")},
        {"resolution function of the wrong profile", resolved,
         sem(10, "Resolution function must have a single input parameter that is one-dimensional unconstrained "
                 "array whose element type is that of a resolved signal, and the return type of resolution "
                 "function must also be that of the signal.")},
    });
}

TEST_F(ObjectChecks, Variables) {
    Basic *first = b.variable("V1", s.integer);
    b.line = 12;
    Basic *second = b.variable("V1", s.integer);
    b.line = 10;
    Basic *outPort = port("OP", s.integer, mode_out);
    // FV is an interface variable of a function and is expected to be reported. PV, an out
    // parameter of a procedure, is legal.
    Basic *funcVar = varParam("FV", s.integer, mode_in);
    functionOf("FF", {funcVar});
    Basic *procVar = varParam("PV", s.integer, mode_out);
    procedureOf("PP", {procVar});
    // The variable rows follow those of signals. The lengths 8 and 4 clash in V5, and -1 falls
    // outside NATURAL in V6.
    expectRows({
        {"legal variable", withDefault(b.variable("V0", s.integer), b.intLit(4)), ""},
        {"legal procedure parameter", procVar, ""},
        {"first of two declarations", first, ""},
        {"second of two declarations", second, sem(12, "Illegal redeclaration of symbol `V1'.")},
        {"of an unconstrained array type", b.variable("V2", s.bit_vector),
         sem(10, "Variable `V2' cannot be of file type, incomplete type, or unconstrained array type.")},
        {"own constraint on a constrained subtype", b.variable("V3", word(), {ownRange()}),
         sem(10, "Constraint of variable `V3' is illegal.")},
        {"default of another type", withDefault(b.variable("V4", s.boolean), b.intLit(1)),
         sem(10, "Type mismatch between variable `V4' and it is default expression.")},
        {"default of another length",
         withDefault(b.variable("V5", bits(7, 0)), b.signal("V5V", bits(3, 0))),
         sem(10, "Array index range length mismatch between variable `V5' and it is default expression.")},
        {"default outside the subtype", withDefault(b.variable("V6", s.natural), b.intLit(-1)),
         sem(10, "Out of constraint of variable `V6' by value of default expression.")},
        {"default reads an out port", withDefault(b.variable("V7", s.integer), outPort),
         sem(10, "Initial expression of variable `V7' should be readable.")},
        {"variable parameter of a function", funcVar,
         sem(10, "1) Interface variable `FV' can only be used as a procedure parameter. 2) If interface variable "
                 "is of mode other then In, or is of file type, then the default expression is not allowed. "
                 "Otherwise, the default expression should be static.")},
    });
}

TEST_F(ObjectChecks, Files) {
    Basic *ft = fileType("FT", s.integer);
    // Both F1 declarations are reported as a redeclaration even though their logical names differ;
    // only the name counts.
    Basic *first = fileObject("F1", ft, str("\"a.dat\""));
    b.line = 12;
    Basic *second = fileObject("F1", ft, str("\"b.dat\""));
    b.line = 10;
    Basic *outName = port("ON", s.string, mode_out);
    // PF starts with no parameters; F3 is added to it as an inout interface file.
    Basic *proc = procedureOf("PF", {});
    // A file may leave out its logical name. A file of type INTEGER is reported because only file
    // types are allowed, and an INTEGER logical name is reported because it must be of STRING
    // type.
    expectRows({
        {"legal file", fileObject("F0", ft, str("\"c.dat\"")), ""},
        {"file without logical name", fileObject("FN", ft, nullptr), ""},
        {"first of two declarations", first, ""},
        {"second of two declarations", second, sem(12, "Illegal redeclaration of symbol `F1'.")},
        {"of an integer type", fileObject("F2", s.integer, nullptr),
         sem(10, "Type of file `F2' can only be of file type.")},
        {"inout file parameter", fileObject("F3", ft, nullptr, mode_inout, proc),
         sem(10, "Mode of file `F3' can only be of In/Out.")},
        {"logical name of another type", fileObject("F4", ft, b.intLit(3)),
         sem(10, "File logical name given in file `F4' should be of String type.")},
        {"logical name read from an out port", fileObject("F5", ft, outName),
         sem(10, "Initial expression of file `F5' should be readable.")},
    });
}

TEST_F(ObjectChecks, Aliases) {
    Basic *vec = b.signal("SV", bits(7, 0));
    Basic *num = b.signal("SN", s.integer);
    Basic *index = b.variable("IX", s.integer);
    Basic *first = b.alias("A1", num);
    b.line = 12;
    Basic *second = b.alias("A1", num);
    b.line = 10;
    // MATRIX has two index dimensions, which an alias subtype may not have.
    Basic *matrix = b.arrayType("MATRIX", {b.rangeNode(s.natural, nullptr), b.rangeNode(s.natural, nullptr)}, s.bit);
    Basic *wordSignal = b.signal("SW", word());
    // A3 has no subtype of its own; it takes the type of SW's word and then adds a range. Because
    // the word is already constrained, that range is reported as an illegal constraint.
    Basic *withRange = b.alias("A3", wordSignal, nullptr);
    must(withRange->set_type(typeLink(wordSignal)), "alias type");
    must(withRange->add_ranges(ownRange()), "alias ranges");
    // An element at a static index may be aliased. An element at the index variable IX is not
    // locally static, and a function is not an object, so both of these aliases are reported.
    expectRows({
        {"legal alias of an element", b.alias("A0", b.indexed(vec, {b.intLit(3)}), s.bit), ""},
        {"legal alias without subtype", b.alias("A0B", vec), ""},
        {"first of two declarations", first, ""},
        {"second of two declarations", second, sem(12, "Illegal redeclaration of symbol `A1'.")},
        {"of a two-dimensional array type", b.alias("A2", b.constant("MC", matrix, nullptr), matrix),
         sem(10, "Type of alias `A2' cannot be a multi-dimensional array type or an incomplete type.")},
        {"own constraint on a constrained subtype", withRange, sem(10, "Constraint of alias `A3' is illegal.")},
        {"subtype of another base type", b.alias("A4", num, s.boolean),
         sem(10, "Type mismatch between alias `A4' and its aliased object.")},
        {"of a function", b.alias("A6", b.function("FN", {}, s.integer)), sem(10, "Aliased name must denote an constant, signal, or variable.")},
        {"of an element at a variable index", b.alias("A7", b.indexed(vec, {index})),
         sem(10, "Aliased name should be a locally static name.")},
    });
}

}  // namespace
