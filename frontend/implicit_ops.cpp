// The predefined operations that every type definition implicitly declares:
// one list of function (and procedure) nodes per type class, in declaration
// order, each node with the negated line of the type's declaration. The
// caller adds them to the type's region.
#include "internal.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "ir/strings.h"

namespace {

// The line of the declaration that implies the operations being built: the
// current line, or the type's own for operations declared after it.
int implicitAt = 0;
int implicitLine() { return -(implicitAt ? implicitAt : errCtl.line); }

// Builds the operations of a declaration made at an earlier line.
class ImplicitAt {
public:
    // The line holds only for this object's lifetime. Because the destructor resets it to 0 rather
    // than restoring the previous value, nesting two of these would lose the outer line.
    explicit ImplicitAt(int line) { implicitAt = line; }
    ~ImplicitAt() { implicitAt = 0; }
    ImplicitAt(const ImplicitAt &) = delete;
    ImplicitAt &operator=(const ImplicitAt &) = delete;
};

// This compares identity with the STANDARD declarations, so a subtype of BOOLEAN or BIT does not
// count.
bool isBooleanOrBit(Basic *type) {
    return type && (type == standardDeclaration("boolean") || type == standardDeclaration("bit"));
}

// make picks the object class of the parameter (constant, variable or file). The node gets the
// implicit line and the given type.
Basic *parameter(Basic *(Design::*make)(int, const char *, mode_kind), const char *name,
                 mode_kind mode, Basic *type) {
    Basic *node = (curDesign->*make)(implicitLine(), name, mode);
    if (node)
        node->set_type(type);
    return node;
}

// A failed creation is skipped without a report. Parameters are kept in the order of the calls.
void addParameter(Basic *subprogram, Basic *node) {
    if (subprogram && node)
        subprogram->add_parameters(node);
}

// Appends one function per operator kind, all of one profile.
void appendAll(SLList<Basic *> &list, std::initializer_list<operator_kind> kinds, Basic *left,
               Basic *right, Basic *result) {
    // Functions are appended in the order the kinds are listed.
    for (operator_kind kind : kinds)
        list.append(build_implicit_function(kind, left, right, result));
}

// =, /=, <, <=, >, >= (T, T) -> BOOLEAN
void appendRelational(SLList<Basic *> &list, Basic *type, bool ordering = true) {
    // With ordering false only = and /= are made. Record and access types, and arrays whose
    // elements are not discrete, get no ordering operators.
    appendAll(list, {op_eq, op_ne}, type, type, standardDeclaration("boolean"));
    if (ordering)
        appendAll(list, {op_lt, op_le, op_gt, op_ge}, type, type, standardDeclaration("boolean"));
}

// Relational, signs and abs, + and -: what numeric and physical types share.
void appendNumeric(SLList<Basic *> &list, Basic *type) {
    appendRelational(list, type);
    // A null left operand makes these one-parameter functions with only B.
    appendAll(list, {op_plus, op_minus, op_abs}, nullptr, type, type);
    appendAll(list, {op_add, op_sub}, type, type, type);
}

Basic *procedure(const char *name) {
    return curDesign->create_subprogram(implicitLine(), sub_procedure, name);
}

// FILE_OPEN's mode parameter, READ_MODE when a call leaves it out.
Basic *openKindParameter(Basic *openKind, Basic *readMode) {
    // The default expression READ_MODE lets a call leave OPEN_KIND out.
    Basic *node = parameter(&Design::create_constant, "OPEN_KIND", mode_in, openKind);
    if (node)
        node->set_expression(readMode);
    return node;
}

// A file type's implicit FILE_OPEN or FILE_CLOSE: the only implicit
// subprograms with a parameter of class file.
bool isFileOperation93(Basic *node) {
    // A line of zero or more means the subprogram was written in the source, not implied.
    if (!node || !node->isRight(obj_subprogram) || node->get_line_number() >= 0)
        return false;
    const char *name = node->get_name();
    if (!name || (!iequal(name, "FILE_OPEN") && !iequal(name, "FILE_CLOSE")))
        return false;
    // Only a FILE_OPEN or FILE_CLOSE with a parameter of class file counts.
    for (Basic *parameter : node->gen_parameters())
        if (parameter && parameter->isRight(obj_file))
            return true;
    return false;
}

}  // namespace

Basic *build_implicit_function(operator_kind kind, Basic *left, Basic *right, Basic *result) {
    // The quoted symbol of each kind, interned on first use.
    static std::vector<const char *> designators(operatorKindSize + 1, nullptr);
    const bool known = kind >= 0 && kind < operatorKindSize;
    const char *&designator = designators[known ? static_cast<size_t>(kind) : operatorKindSize];
    if (!designator)
        designator = intern("\"" + std::string(known ? operatorKind[kind] : "") + "\"");
    Basic *function = curDesign->create_subprogram(implicitLine(), sub_function, designator);
    if (!function)
        return nullptr;
    // With no left operand the function is unary and gets only B.
    if (left)
        addParameter(function, parameter(&Design::create_constant, "A", mode_in, left));
    addParameter(function, parameter(&Design::create_constant, "B", mode_in, right));
    function->set_type(result);
    return function;
}

SLList<Basic *> implicit_subprograms_for_enumeration_type(Basic *type) {
    SLList<Basic *> list;
    // The logical operators are made for BOOLEAN and BIT alone.
    const bool logical = isBooleanOrBit(type);
    if (logical) {
        appendAll(list, {op_and, op_or, op_nand, op_nor, op_xor}, type, type, type);
        list.append(build_implicit_function(op_not, nullptr, type, type));
    }
    appendRelational(list, type);
    // XNOR exists only when specFlag is nonzero, and it comes after the relational operators.
    if (logical && specFlag)
        list.append(build_implicit_function(op_xnor, type, type, type));
    return list;
}

SLList<Basic *> implicit_subprograms_for_integer_type(Basic *type) {
    SLList<Basic *> list;
    appendNumeric(list, type);
    appendAll(list, {op_mul, op_div, op_mod, op_rem}, type, type, type);
    // The right operand of ** is always INTEGER, whatever the type.
    list.append(build_implicit_function(op_pow, type, standardDeclaration("integer"), type));
    return list;
}

SLList<Basic *> implicit_subprograms_for_float_type(Basic *type) {
    SLList<Basic *> list;
    appendNumeric(list, type);
    appendAll(list, {op_mul, op_div}, type, type, type);
    list.append(build_implicit_function(op_pow, type, standardDeclaration("integer"), type));
    return list;
}

SLList<Basic *> implicit_subprograms_for_physical_type(Basic *type) {
    SLList<Basic *> list;
    Basic *integer = standardDeclaration("integer");
    Basic *real = standardDeclaration("real");
    appendNumeric(list, type);
    // Multiplication takes INTEGER or REAL on either side and division takes them on the right.
    // The last division, of two physical values, yields INTEGER.
    list.append(build_implicit_function(op_mul, type, integer, type));
    list.append(build_implicit_function(op_mul, type, real, type));
    list.append(build_implicit_function(op_mul, integer, type, type));
    list.append(build_implicit_function(op_mul, real, type, type));
    list.append(build_implicit_function(op_div, type, integer, type));
    list.append(build_implicit_function(op_div, type, real, type));
    list.append(build_implicit_function(op_div, type, type, integer));
    return list;
}

SLList<Basic *> implicit_subprograms_for_array_type(Basic *type) {
    SLList<Basic *> list;
    Basic *element = type ? type->get_type() : nullptr;
    // Arrays always get = and /=. Ordering is added below only for discrete elements, because it
    // compares element by element.
    appendRelational(list, type, false);
    list.append(build_implicit_function(op_concat, type, type, type));
    list.append(build_implicit_function(op_concat, type, element, type));
    list.append(build_implicit_function(op_concat, element, type, type));
    list.append(build_implicit_function(op_concat, element, element, type));
    // An element whose base type is not discrete ends the list after concatenation.
    if (!isDiscreteType(getBaseType(element)))
        return list;
    appendAll(list, {op_lt, op_le, op_gt, op_ge}, type, type, standardDeclaration("boolean"));
    if (!isBooleanOrBit(element))
        return list;
    appendAll(list, {op_and, op_or, op_nand, op_nor, op_xor}, type, type, type);
    list.append(build_implicit_function(op_not, nullptr, type, type));
    // XNOR and the six shifts need specFlag nonzero; shifts take an INTEGER count.
    if (!specFlag)
        return list;
    list.append(build_implicit_function(op_xnor, type, type, type));
    appendAll(list, {op_sll, op_srl, op_sla, op_sra, op_rol, op_ror}, type,
              standardDeclaration("integer"), type);
    return list;
}

SLList<Basic *> implicit_subprograms_for_record_type(Basic *type) {
    SLList<Basic *> list;
    appendRelational(list, type, false);
    return list;
}

SLList<Basic *> implicit_subprograms_for_access_type(Basic *type) {
    SLList<Basic *> list;
    appendRelational(list, type, false);
    // DEALLOCATE takes the access value as an inout variable P.
    Basic *deallocate = procedure("DEALLOCATE");
    addParameter(deallocate, parameter(&Design::create_variable, "P", mode_inout, type));
    list.append(deallocate);
    return list;
}

SLList<Basic *> implicit_subprograms_for_file_type(Basic *type) {
    SLList<Basic *> list;
    Basic *designated = type ? type->get_type() : nullptr;

    Basic *read = procedure("READ");
    addParameter(read, parameter(&Design::create_variable, "F", mode_in, type));
    addParameter(read, parameter(&Design::create_variable, "VALUE", mode_out, designated));
    // READ gets an extra LENGTH out parameter of NATURAL when the designated array's first index
    // is a range operator with no range attached.
    if (designated && designated->isRight(obj_type) && designated->isRight(type_array)) {
        const SLList<Basic *> indexes = designated->gen_indexs();
        Basic *first = indexes.empty() ? nullptr : indexes.front();
        if (first && first->isRight(obj_operator) && first->isRight(op_range) &&
            !first->get_range())
            addParameter(read, parameter(&Design::create_variable, "LENGTH", mode_out,
                                         standardDeclaration("NATURAL")));
    }
    list.append(read);

    Basic *write = procedure("WRITE");
    // WRITE takes F in mode out and VALUE as an in constant, where READ takes F in mode in.
    addParameter(write, parameter(&Design::create_variable, "F", mode_out, type));
    addParameter(write, parameter(&Design::create_constant, "VALUE", mode_in, designated));
    list.append(write);

    // ENDFILE is a BOOLEAN function of the file.
    Basic *endfile = curDesign->create_subprogram(implicitLine(), sub_function, "ENDFILE");
    if (endfile) {
        addParameter(endfile, parameter(&Design::create_variable, "F", mode_in, type));
        endfile->set_type(standardDeclaration("boolean"));
    }
    list.append(endfile);
    return list;
}

SLList<Basic *> implicit_file_operations93(Basic *type) {
    SLList<Basic *> list;
    Basic *openKind = standardDeclaration("FILE_OPEN_KIND");
    Basic *openStatus = standardDeclaration("FILE_OPEN_STATUS");
    Basic *readMode = standardDeclaration("READ_MODE");
    Basic *string = standardDeclaration("STRING");
    // If any needed STANDARD declaration is missing, the list comes back empty rather than with
    // partial profiles.
    if (!type || !openKind || !openStatus || !readMode || !string)
        return list;
    // This gives these nodes the type's own line instead of the current one, for as long as this
    // function runs.
    const ImplicitAt line(type->get_line_number());
    // There are two FILE_OPEN overloads: the first without STATUS, the second with STATUS as its
    // first parameter.
    for (bool status : {false, true}) {
        Basic *open = procedure("FILE_OPEN");
        if (status)
            addParameter(open, parameter(&Design::create_variable, "STATUS", mode_out, openStatus));
        // F is made with create_file and no mode. This file-class parameter is what
        // isFileOperation93 looks for.
        addParameter(open, parameter(&Design::create_file, "F", mode_invalid, type));
        addParameter(open,
                     parameter(&Design::create_constant, "EXTERNAL_NAME", mode_in, string));
        addParameter(open, openKindParameter(openKind, readMode));
        list.append(open);
    }
    Basic *close = procedure("FILE_CLOSE");
    addParameter(close, parameter(&Design::create_file, "F", mode_invalid, type));
    list.append(close);
    return list;
}

// When specFlag is zero, implicit FILE_OPEN and FILE_CLOSE are removed from search results. The
// first scan avoids rebuilding the list when none are present.
void hideFileOperations93(SLList<Basic *> &found) {
    if (specFlag)
        return;
    bool any = false;
    for (Basic *node : found)
        any = any || isFileOperation93(node);
    if (!any)
        return;
    SLList<Basic *> kept;
    for (Basic *node : found)
        if (!isFileOperation93(node))
            kept.append(node);
    found = std::move(kept);
}
