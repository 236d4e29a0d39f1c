// Checks of the type declarations: names, the types a type may be made of,
// constraints, resolution functions, the static bounds of scalar types and
// the values of physical units.
#include "eval/glossary.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"
#include "rules/dorvik.h"
#include "rules/semantic.h"

namespace {

// Shared by subtype, array_type and field_type through reportResolution.
constexpr const char *kResolutionMessage =
    "Resolution function must have a single input parameter that is one-dimensional unconstrained array whose "
    "element type is that of a resolved signal, and the return type of resolution function must also be that of "
    "the signal.";

void reportResolution() {
    // The text goes in as an argument to a "%s" format, not as the format itself. The rule id
    // exists only here.
    errCtl.error(st_semantic, "2.1.1_0_ResolutionFunction", "%s", kResolutionMessage);
}

}  // namespace

// The only test is placement, through isFlowAllowed. It reports under a NameUnique rule id
// although the failure it describes is about where the full declaration occurs.
void incomplete_type::check() {
    errCtl.line = get_line_number();
    if (!isFlowAllowed(this, get_scope()))
        errCtl.error(st_semantic, "3.3.1.0_NameUnique",
                     "Full type declaration must occur later and immediately within the same declarative part as the "
                     "incomplete type declaration.");
}

// Four independent tests, each able to report. The resolution function is judged against the
// subtype's type from get_type, and the constraint ranges come from gen_ranges.
void subtype::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.1.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "4.2.0.0_TypeAllowed",
                     "Subtype `%s' denoting an access type or a file type may not contain a resolution function.", n);
    if (!isRangeAllowed(get_type(), gen_ranges(), 1))
        errCtl.error(st_semantic, "4.2.0.0_RangeAllowed", "Constraint of subtype `%s' is illegal.", n);
    if (!isResolutionFunction(get_res_func(), get_type()))
        reportResolution();
}

// An enumeration type has only its name tested.
void enum_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.1.1.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
}

// Only uniqueness is tested. This message quotes the name as '%s', where the others use `%s'.
void element_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.1.1.0_NameUnique", "Illegal redeclaration of symbol '%s'.", n);
}

// First the bounds must be locally static. Then the range is tested against the standard type
// integer, found with getStandardType.
void integer_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.1.2.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isStaticRange(get_range(), 0))
        errCtl.error(st_semantic, "3.1.2.0_StaticRange",
                     "Each bound of range constraint of `%s' type should be of locally static expression.", n);
    if (!isRangeAllowed(getStandardType("integer"), get_range(), 0))
        errCtl.error(st_semantic, "3.1.2.0_RangeAllowed",
                     "Each bound of range constraint of `%s' type should be of any integer type.", n);
}

void float_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.1.4.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isStaticRange(get_range(), 0))
        errCtl.error(st_semantic, "3.1.3.0_StaticRange",
                     "Each bound of range constraint of `%s' type should be of locally static expression.", n);
    if (!isRangeAllowed(getStandardType("real"), get_range(), 0))
        errCtl.error(st_semantic, "3.1.3.0_RangeAllowed",
                     "Each bound of range constraint of `%s' type should be of some float type.", n);
}

// The range of a physical type is tested against the standard type integer, not against the
// physical type itself.
void physical_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.1.3.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isStaticRange(get_range(), 0))
        errCtl.error(st_semantic, "3.1.3.0_StaticRange",
                     "Each bound of range constraint of `%s' type should be of locally static expression.", n);
    if (!isRangeAllowed(getStandardType("integer"), get_range(), 0))
        errCtl.error(st_semantic, "3.1.3.0_RangeAllowed",
                     "Each bound of range constraint of `%s' type should be of same integer type.", n);
}

// The secondary unit's literal must be of base type integer. isUnitAllowed then tests, per its
// message, that the unit's position number stays within the physical type's range.
void unit_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.1.3.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isBaseTypeSame("integer", get_literal()))
        errCtl.error(st_semantic, "3.1.3.0_BaseTypeSame",
                     "Abstract literal in secondary unit `%s' should be an integer literal.", n);
    if (!isUnitAllowed(this))
        errCtl.error(st_semantic, "3.1.3.0_UnitAllowed", "Position number exceeds range of physical type.");
}

// Checks, in order, the element type, the index subtypes from gen_indexs, the index constraint
// ranges, and the resolution function against the element type.
void array_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.2.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "3.2.1.0_TypeAllowed",
                     "Element of array type cannot be a file type, incomplete type and unconstrained array type.");
    if (!isDiscreteRange(gen_indexs()))
        errCtl.error(st_semantic, "3.2.1.0_DiscreteRange", "Subtype indication of array type `%s' is illegal.", n);
    if (!isRangeAllowed(get_type(), gen_ranges(), 1))
        errCtl.error(st_semantic, "3.2.1.0_RangeAllowed", "Index constraint of array type `%s' is illegal.", n);
    if (!isResolutionFunction(get_res_func(), get_type()))
        reportResolution();
}

// Only the record's name is tested here; each element is checked as its own field_type node.
void record_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.2.2.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
}

// Each record element has its type, constraint and resolution function tested, like an array
// element.
void field_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.2.2.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "3.2.2.0_TypeAllowed",
                     "Record element cannot be a file type, incomplete type, and unconstrained array type. The use of "
                     "a record element is not allowed within the record type definition.");
    if (!isRangeAllowed(get_type(), gen_ranges(), 1))
        errCtl.error(st_semantic, "3.2.2.0_RangeAllowed", "Constraint of record element `%s' is illegal.", n);
    if (!isResolutionFunction(get_res_func(), get_type()))
        reportResolution();
}

// The type it designates must not be a file type, and any constraint from gen_ranges must be legal
// for that type.
void access_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.3.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "3.3.0.0_TypeAllowed", "Base type of access type `%s' cannot be a file type.", n);
    if (!isRangeAllowed(get_type(), gen_ranges(), 1))
        errCtl.error(st_semantic, "3.3.0.0_RangeAllowed", "Constraint of access type `%s' is illegal.", n);
}

// All the rules for the file's base type sit inside one isTypeAllowed test, reported under one
// rule id.
void file_type::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "3.4.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "3.4.0.0_TypeAllowed",
                     "Base type of file type `%s' cannot be a file or access type. if base type is a composite type, "
                     "cannot contain a subelement of an access type. if base type is an array type, must be a "
                     "one-dimensional array type.",
                     n);
}
