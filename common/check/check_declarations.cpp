// Checks of the object, alias, attribute and component declarations, of the
// attribute, configuration and disconnection specifications and of the
// configuration items. Each marks its node's line and tests its rules in a
// fixed order, reporting every broken one.
#include "eval/glossary.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"
#include "rules/halvern.h"
#include "rules/quenby.h"
#include "rules/semantic.h"
#include "rules/zelmar.h"

void Constant::check() {
    errCtl.line = get_line_number();
    // The name feeds the `%s' of every message below, so it is fetched once.
    const char *n = get_name();
    // The links the rules below read, asked once: no rule changes them.
    Basic *type = get_type();
    Basic *value = get_expression();
    Basic *scope = get_scope();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.3.1.1_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, type))
        errCtl.error(st_semantic, "4.3.1.1_TypeAllowed",
                     "Constant `%s' cannot be of file type, access type, or incomplete type.", n);
    // Tests the type together with the constant's own range constraints, since the constraint is
    // judged against the type it narrows.
    if (!isRangeAllowed(type, ranges_view(), 1))
        errCtl.error(st_semantic, "4.3.1.1_RangeAllowed", "Constraint of constant `%s' is illegal.", n);
    // A default that reads a deferred constant is not judged any further.
    if (!isDeferConstLegal(scope, value)) {
        errCtl.error(st_semantic, "2.6.0.0_DeferConstLegal", "Deferred constant is used for constant '%s' declaration",
                     n);
    } else {
        if (!isBaseTypeSame(type, value))
            errCtl.error(st_semantic, "4.3.1.1_BaseTypeSame",
                         "Type mismatch between constant `%s' and its default expression.", n);
        if (!isLengthSame(this, value))
            errCtl.error(st_semantic, "4.3.1.1_LengthSame",
                         "Array index range length mismatch between constant `%s' and its default expression.", n);
        if (!isValueBelong(this, value))
            errCtl.error(st_semantic, "4.3.1.1_ValueBelong",
                         "Out of constraint of constant `%s' by value of default expression.", n);
        if (!isModeReadable(value))
            errCtl.error(st_semantic, "4.3.1.1_ModeReadable",
                         "Default expression of constant `%s' should be readable.", n);
    }
    // Runs whether or not the default was judged, since it concerns where the constant is
    // declared, not its value.
    if (!isFlowAllowed(this, scope))
        errCtl.error(st_semantic, "4.3.1.1_FlowAllowed",
                     "1) Deferred constant `%s' may only appear in package. 2) Default expression of interface "
                     "constant should be static. 3) Loop(generate) parameter is a constant whose type is the base "
                     "type of the discrete range.",
                     n);
    if (!isModeAllowed(this, scope))
        errCtl.error(st_semantic, "4.3.1.1_ModeAllowed", "Allowed mode of interface constant `%s' is In.", n);
}

// Tests the same rules as Constant::check in the same order, then adds the guarded,
// interface-placement and resolution-function rules.
void Signal::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    // The links the rules below read, asked once: no rule changes them.
    Basic *type = get_type();
    Basic *value = get_expression();
    Basic *scope = get_scope();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.3.1.2_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, type))
        errCtl.error(st_semantic, "4.3.1.2_TypeAllowed",
                     "Signal `%s' cannot be of file type or access type, incomplete type, and unconstrained array "
                     "type.",
                     n);
    if (!isRangeAllowed(type, ranges_view(), 1))
        errCtl.error(st_semantic, "4.3.1.2_RangeAllowed", "Constraint of signal `%s' is illegal.", n);
    // A default that reads a deferred constant is not judged any further.
    if (!isDeferConstLegal(scope, value)) {
        errCtl.error(st_semantic, "2.6.0.0_DeferConstLegal", "Deferred constant is used for signal '%s' declaration",
                     n);
    } else {
        if (!isBaseTypeSame(type, value))
            errCtl.error(st_semantic, "4.3.1.2_BaseTypeSame",
                         "Type mismatch between signal `%s' and its default expression.", n);
        if (!isLengthSame(this, value))
            errCtl.error(st_semantic, "4.3.1.2_LengthSame",
                         "Array index range length mismatch between signal `%s' and its defalut expression.", n);
        if (!isValueBelong(this, value))
            errCtl.error(st_semantic, "4.3.1.2_ValueBelong",
                         "Out of constraint of signal `%s' by value of default expression.", n);
        if (!isModeReadable(value))
            errCtl.error(st_semantic, "4.3.1.2_ModeReadable", "Initial expression of signal `%s' should be readable.",
                         n);
    }
    // Signals of kind register or bus need a resolution function.
    if (isGuardedSignal(this) && !isResolvedSignal(this))
        errCtl.error(st_semantic, "4.3.1.2_GuardedSignal",
                     "Guarded signal `%s' of scalar type should be a resolved signal.", n);
    if (!isFlowAllowed(this, scope))
        errCtl.error(st_semantic, "2.1.1.0_FlowAllowed",
                     "1) Interface signal `%s' can only be used as a port, or a subprogram parameter. 2) If interface "
                     "signal is a formal signal parameter, or is of mode Linkage, then the default expression is not "
                     "allowed. Otherwise, the default expression should be static. 3) If interface signal is a formal "
                     "signal parameter, then the signal cannot be a guarded signal.",
                     n);
    // Uses the same scope as the flow rule. The message covers the function-parameter case.
    if (!isModeAllowed(this, scope))
        errCtl.error(st_semantic, "2.1.1.0_ModeAllowed",
                     "Allowed mode of interface signal `%s' that is used as a function parameter is In.", n);
    // The resolution function link and the declared type are judged as a pair; the link is read
    // only here.
    if (!isResolutionFunction(get_res_func(), type))
        errCtl.error(st_semantic, "2.1.1_0_ResolutionFunction",
                     "Resolution function must have a single input parameter that is one-dimensional unconstrained "
                     "array whose element type is that of a resolved signal, and the return type of resolution "
                     "function must also be that of the signal.");
}

// Unlike Constant and Signal, there is no deferred-constant gate here, so the four
// default-expression rules always run. There is no mode rule either.
void Variable::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    // The links the rules below read, asked once: no rule changes them.
    Basic *type = get_type();
    Basic *value = get_expression();
    Basic *scope = get_scope();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.3.1.3_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, type))
        errCtl.error(st_semantic, "4.3.1.3_TypeAllowed",
                     "Variable `%s' cannot be of file type, incomplete type, or unconstrained array type.", n);
    if (!isRangeAllowed(type, ranges_view(), 1))
        errCtl.error(st_semantic, "4.3.1.3_RangeAllowed", "Constraint of variable `%s' is illegal.", n);
    if (!isBaseTypeSame(type, value))
        errCtl.error(st_semantic, "4.3.1.3_BaseTypeSame",
                     "Type mismatch between variable `%s' and it is default expression.", n);
    if (!isLengthSame(this, value))
        errCtl.error(st_semantic, "4.3.1.3_LengthSame",
                     "Array index range length mismatch between variable `%s' and it is default expression.", n);
    if (!isValueBelong(this, value))
        errCtl.error(st_semantic, "4.3.1.3_ValueBelong",
                     "Out of constraint of variable `%s' by value of default expression.", n);
    if (!isModeReadable(value))
        errCtl.error(st_semantic, "4.3.1.3_ModeReadable", "Initial expression of variable `%s' should be readable.",
                     n);
    if (!isFlowAllowed(this, scope))
        errCtl.error(st_semantic, "2.1.1.0_FlowAllowed",
                     "1) Interface variable `%s' can only be used as a procedure parameter. 2) If interface variable "
                     "is of mode other then In, or is of file type, then the default expression is not allowed. "
                     "Otherwise, the default expression should be static.",
                     n);
}

// The declared type and expression are fetched at each use rather than held locally. Each rule
// reports independently.
void File::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.3.2.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "4.3.2.0_TypeAllowed", "Type of file `%s' can only be of file type.", n);
    if (!isModeAllowed(this, get_scope()))
        errCtl.error(st_semantic, "4.3.2.0_ModeAllowed", "Mode of file `%s' can only be of In/Out.", n);
    // The logical file name must have base type string, whatever its form.
    if (!isBaseTypeSame("string", get_expression()))
        errCtl.error(st_semantic, "4.3.2.0_BaseTypeSame",
                     "File logical name given in file `%s' should be of String type.", n);
    // The same expression as the string rule is tested for readability, under its own rule id.
    if (!isModeReadable(get_expression()))
        errCtl.error(st_semantic, "4.3.2.0_ModeReadable", "Initial expression of file `%s' should be readable.", n);
}

// The declared type and the aliased object are fetched again for each rule, and each rule reports
// on its own.
void Alias::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.3.4_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "4.3.4_TypeAllowed",
                     "Type of alias `%s' cannot be a multi-dimensional array type or an incomplete type.", n);
    // gen_ranges is used here, where the object declarations use ranges_view; both pass the
    // alias's own constraints.
    if (!isRangeAllowed(get_type(), gen_ranges(), 1))
        errCtl.error(st_semantic, "4.3.4_RangeAllowed", "Constraint of alias `%s' is illegal.", n);
    if (!isBaseTypeSame(get_type(), get_aliased_object()))
        errCtl.error(st_semantic, "4.3.4_BaseTypeSame", "Type mismatch between alias `%s' and its aliased object.",
                     n);
    if (!isLengthSame(this, get_aliased_object()))
        errCtl.error(st_semantic, "4.3.4_LengthSame",
                     "Array index range length mismatch between alias `%s' and its aliased object.", n);
    // The message has no `%s', so the alias name is not printed for this rule or for the
    // static-name rule.
    if (!isNameAllowed(this, get_aliased_object()))
        errCtl.error(st_semantic, "4.3.4_NameAllowed", "Aliased name must denote an constant, signal, or variable.");
    // The language asks a static name (an index of a generic is one), not
    // a locally static one; the stored message is kept as it stands.
    // Only an object's name is static or not; VHDL-93 also aliases other entities.
    const bool nonObject = errCtl.spec >= 1 && isAliasableNonObject(get_aliased_object());
    if (!nonObject && !isStaticName(get_aliased_object(), 1))
        errCtl.error(st_semantic, "4.3.4_StaticName", "Aliased name should be a locally static name.");
}

// An attribute declaration is judged on its name and the type of its values only.
void Attribute::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.4_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
    if (!isTypeAllowed(this, get_type()))
        errCtl.error(st_semantic, "4.4_TypeAllowed",
                     "Type of attribute `%s' cannot be of file type, access type, incomplete type, or access type.",
                     n);
}

// A component declaration is judged only for a unique name.
void Component::check() {
    errCtl.line = get_line_number();
    const char *n = get_name();
    if (!isNameUnique(this, n))
        errCtl.error(st_semantic, "4.5.0.0_NameUnique", "Illegal redeclaration of symbol `%s'.", n);
}

void Attr_spec::check() {
    errCtl.line = get_line_number();
    // The object list is passed along with the specification, because the Others/All placement
    // rule depends on that list.
    if (!isSpecificationFlow(this, gen_attr_objects()))
        errCtl.error(st_semantic, "5.1.0.0_SpecificationFlow",
                     "A attribute specification with entity-name list Others/All should be the last specification.");
    if (!isSpecificationUnique(this))
        errCtl.error(st_semantic, "5.1.0.0_SpecificationUnique",
                     "An attribute specification should be associated only once with a named entity.");
    if (!isAttrTypeSame(this))
        errCtl.error(st_semantic, "5.1.0.0_AttrTypeSame",
                     "The type of the expression in the attribute specification is not the same as (or implicitly "
                     "convertible to)the type mark in the corresponding attribute declaration.");
}

void Conf_spec::check() {
    errCtl.line = get_line_number();
    // Tests four rules independently. Only the last one relies on its predicate to print details
    // of its own.
    if (!isAssociationAllowed(this))
        errCtl.error(st_semantic, "4.3.2.2_AssociationAllowed",
                     "Each local generic and port (or subelement thereof) should be associated fully and exactly once "
                     "in a configuration specification.");
    if (!isSpecificationFlow(this, gen_instances()))
        errCtl.error(st_semantic, "5.2.0.0_SpecificationFlow",
                     "A configuration specification with instantiation list Others/All should be the last "
                     "specification.");
    if (!isSpecificationUnique(this))
        errCtl.error(st_semantic, "5.2.0.0_SpecificationUnique",
                     "A configuration specification should be associated only once with a label of component "
                     "instantiation.");
    // The predicate prints one line of its own per port left unassociated.
    if (!isEveryActualAssociated(this))
        errCtl.error(st_semantic, "5.2.1.2_EveryActualAssociated",
                     "Local port of the component instance to which the enclosing configuration specification "
                     "applies is not associated as an actual with even one formal.");
}

void Comp_conf::check() {
    errCtl.line = get_line_number();
    if (!isAssociationAllowed(this))
        errCtl.error(st_semantic, "4.3.2.2_AssociationAllowed",
                     "Each local generic and port (or subelement thereof) should be associated fully and exactly once "
                     "in a component configuration.");
    if (!isSpecificationUnique(this))
        errCtl.error(st_semantic, "4.3.2.2_SpecificationUnique",
                     "A component configuration should be associated only once with a label of component "
                     "instantiation.");
}

void Disc_spec::check() {
    errCtl.line = get_line_number();
    // Five rules read the same guarded-signal list, which is fetched anew for each. The time
    // expression gets two more rules.
    if (!isSignalName(gen_guarded_signals()))
        errCtl.error(st_semantic, "5.3.0.0_SignalName", "The name should denote a signal.");
    if (!isStaticName(gen_guarded_signals(), 1))
        errCtl.error(st_semantic, "5.3.0.0_StaticName", "The name should denote a static name.");
    if (!isGuardedSignal(gen_guarded_signals()))
        errCtl.error(st_semantic, "5.3.0.0_GuardedSignal", "The signal should be a guarded signal.");
    if (!isSpecificationFlow(this, gen_guarded_signals()))
        errCtl.error(st_semantic, "5.3.0.0_SpecificationFlow",
                     "A disconnection specification with signal list Others/All should be the last specification.");
    if (!isSpecificationUnique(this))
        errCtl.error(st_semantic, "5.3.0.0_SpecificationUnique",
                     "More than one disconnection specification to drivers of the same signal.");
    // The static rule and the non-negative rule are separate tests, so a time expression can fail
    // both.
    if (!isStaticExpr(get_time_expr(), 1))
        errCtl.error(st_semantic, "5.3.0.0_StaticExpr",
                     "Time expression in disconnection specification should be static.");
    if (!isNonnegaExpr(get_time_expr()))
        errCtl.error(st_semantic, "5.3.0.0_NonnegaExpr",
                     "Time expression in disconnection specification should be an non-negative value.");
}

void Block_conf::check() {
    errCtl.line = get_line_number();
    Basic *index = get_index_spec();
    // With no index specification the configuration has nothing to judge.
    if (!index)
        return;
    // The expression form and the range form are tested independently. A node that is neither
    // passes both tests untouched.
    if (index->isExpression() && !isStaticExpr(index, 1))
        errCtl.error(st_semantic, "1.3.1.0_StaticExpr",
                     "Index specification should be a static expression, or a static discrete range.");
    if (index->isConstraint() && !isStaticRange(index, 1))
        errCtl.error(st_semantic, "1.3.1.0_StaticDiscreteRange",
                     "Index specification should be a static expression, or a static discrete range.");
}
