// Checks of literals, operators, aggregates, calls, conversions, allocators,
// physical literals, names, associations, choices and ranges. Each marks its
// node's line and tests its rules in a fixed order, reporting every broken
// one; none descends into the expressions it holds.
#include "check/signed_literals.h"
#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/globals.h"
#include "ir/intrinsic.h"
#include "nodes/all_nodes.h"
#include "rules/dorvik.h"
#include "rules/halvern.h"
#include "rules/prenna.h"
#include "rules/quenby.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules/tolvane.h"
#include "rules/zelmar.h"

namespace {

// Same forwarding as in the other check files: every report is filed under st_semantic, and the
// three-argument form fills the message's `%s'.
void report(const char *rule, const char *message) { errCtl.error(st_semantic, rule, message); }
void report(const char *rule, const char *message, const char *text) {
    errCtl.error(st_semantic, rule, message, text);
}

// The kind code of a type's base type, or -1 when it has none.
int baseKind(Basic *type) {
    // Example: a null type yields -1 without calling getBaseType, and so does a type whose base
    // type lookup returns null. Callers compare the result against type_array, type_record and
    // similar codes, which the -1 never matches.
    Basic *base = type ? getBaseType(type) : nullptr;
    return base ? base->get_type_kind() : -1;
}

// Shared by the record and array branches of aggregate::check and by checkAggregateOperand.
constexpr const char *kFullAssociation =
    "Each element of the value defined by an aggregate must be represented once and only once in the aggregate.";

// The last rule of a qualified expression and a type conversion: an array
// aggregate operand must cover its type mark's index range exactly.
void checkAggregateOperand(Basic *type, Basic *operand) {
    // The null and kind tests come first, so a non-aggregate operand or a non-array type never
    // reaches the full-association test.
    if (operand && operand->isRight(op_aggregate) && type && baseKind(type) == type_array &&
        !checkStronglyArrayFullAssociation(operand))
        report("7.3.2.0_FullAssociation", kFullAssociation);
}

// The type whose range a literal must lie in: an operand of an operator on
// an integer or floating type is a value of the operation's base type, whose
// range is the implementation's, not the declared range constraint.
Basic *literalRangeType(Basic *literal) {
    // A literal that is not an operator operand is judged against its own type, constraint
    // included.
    Basic *type = literal->get_type();
    if (!isOperandLiteral(literal))
        return type;
    // Example: if the literal 300 is an operand of + on a subtype ranging 0 to 255 of an integer
    // type, the range used is standard integer, so 300 passes. The same literal assigned directly
    // is judged against the subtype.
    switch (baseKind(type)) {
    case type_integer: return getStandardType("integer");
    case type_float: return getStandardType("real");
    default: return type;
    }
}

}  // namespace

void Literal::check() {
    errCtl.line = get_line_number();
    // A literal after a minus sign is checked with its sign.
    Basic *sign = signOfLiteral(this);
    // The literal decides the range type, while the node judged is the sign operator when there is
    // one. A literal -5 is thus tested as a negative value.
    if (!isValueBelong(literalRangeType(this), sign ? sign : this))
        report("7.3.4.0_ValueBelong", "Out of constraint denoted at target type by literal.");
}
// The three literal kinds add nothing of their own and share the single range rule.
void abstract_literal::check() { Literal::check(); }
void string_literal::check() { Literal::check(); }
void null_literal::check() { Literal::check(); }

void Operator::check() {
    errCtl.line = get_line_number();
    const int k = get_operator_kind();
    // An operator kind outside the table gives empty text in the messages, not an out-of-range
    // read.
    const char *name = (k >= 0 && k < operatorKindSize) ? operatorKind[k] : "";
    const bool binaryForm = isBinaryOperator();
    // The operands, asked once: only a binary operator has a left one.
    Basic *const left = binaryForm ? get_left() : nullptr;
    Basic *const right = get_right();
    if (binaryForm && !isModeReadable(left))
        report("7.2.1.0_ModeReadable", "Left operand of \"%s\" operator should be permitted to read.", name);
    if (!isModeReadable(right))
        report("7.2.1.0_ModeReadable", "Right operand of \"%s\" operator should be permitted to read.", name);
    // Under spec 0, xnor and the shift operators are reported as not predefined. Later specs skip
    // this rule.
    if ((k == op_xnor || isShiftKind(static_cast<operator_kind>(k))) && errCtl.spec == 0)
        report("7.0.0.0_SpecVHDL'87", "Not a predefined operator(\"%s\").", name);
    if (k == op_pow) {
        double exponent = 0.0;
        // The exponent is judged only when it has a static value, and the rule applies only when
        // that value is negative. Example: 2 ** (-1) with an integer left operand is reported; 2.0
        // ** (-1) is not; a non-static exponent is never judged.
        if (getExprValue(right) && firstStaticValue(right, exponent) && exponent < 0.0) {
            Basic *base = getBaseType(getExprType(get_left()));
            if (base && base->get_type_kind() != type_float)
                report("7.2.7.0_a", "Left operand of `**' operator should be floating type.");
        }
    }
    // Only unary not is judged here for multi-dimensional arrays. The binary logical operators are
    // handled in the block below.
    if (!binaryForm && k == op_not && isMultiDimensionArray(right))
        report("7.2.1.0_PredifinedLogicalOperator", "Logical operators are not defined for multi-dimensional arrays.");
    if (binaryForm && isLogicalOperator()) {
        if (isMultiDimensionArray(left) || isMultiDimensionArray(right))
            report("7.2.1.0_PredifinedLogicalOperator",
                   "Logical operators are not defined for multi-dimensional arrays.");
        // The length rule runs even after the multi-dimension rule has reported.
        if (!isLengthSame(left, right))
            report("7.2.1.0_LengthSame", "Operands should be arrrays of the same length.");
    }
    // Only the right operand is tested, since it is the divisor for div, mod and rem.
    if ((k == op_div || k == op_mod || k == op_rem) && isDivideByZero(right))
        report("7.2.6.0_DivideByZero", "Can not divided by zero.");
}
void binary::check() { Operator::check(); }
void unary::check() { Operator::check(); }

void aggregate::check() {
    errCtl.line = get_line_number();
    Basic *type = get_type();
    // Without a type the aggregate cannot be classed as record or array, so nothing is judged.
    if (!type)
        return;
    const int kind = baseKind(type);
    // Unlike the other checks, each branch is an else-if chain: only the first failing rule is
    // reported. Example: an array aggregate whose others is not last and which also repeats an
    // element reports only OthersAllowed.
    if (kind == type_record) {
        if (!isCorrectOthers(this))
            report("7.3.2.0_OthersAllowed", "Others association must appears last and has this single choice.");
        else if (!isNamedAssociation(this))
            report("7.3.2.1_NamedAssociation", "The element associations of a record aggregate must be named.");
        else if (!isRecordFullAssociation(this))
            report("7.3.2.0_FullAssociation", kFullAssociation);
        else if (!isRecordElementTypeMatch(this))
            report("7.3.2.1_ElementTypeMatch", "The expression of each element association must be of the element type.");
    } else if (kind == type_array) {
        // An aggregate of any other base kind, or one whose kind is -1, is not judged at all.
        if (!isCorrectOthers(this))
            report("7.3.2.0_OthersAllowed", "Others association must appear last and has this single choice.");
        else if (!isCorrectNamedSingleElement(this))
            report("7.3.2.2_NamedPositional",
                   "Aggregates containing a single element association must always be specified using named "
                   "association.");
        else if (!isNamedAssociation(this) && !isPositionalAssociation(this))
            report("7.3.2.2_NamedPositional",
                   "The element associations of an array aggregate must be either all positional or all named.");
        else if (!isArrayCorrectNullRangeChoice(this))
            report("7.3.2.2_NullRangeChoice",
                   "Named association of an array aggregate can have a choice that is a null range only if the "
                   "aggregate includes a single element association.");
        else if (!isArrayChoiceBound(this))
            report("7.3.2.2_ChoiceBound", "Choice is out of bound of index.");
        else if (isArrayMultipleAssociation(this))
            report("7.3.2.2_MultipleAssociation",
                   "An element of the value defined by an aggregate must be represented only once in an aggregate.");
        else if (!checkLooselyArrayFullAssociation(this))
            report("7.3.2.0_FullAssociation", kFullAssociation);
        else if (!isArrayElementTypeMatch(this))
            report("7.3.2.2_ElementTypeMatch", "The expression of each element association must be of the element type.");
    }
}

void func_call::check() {
    errCtl.line = get_line_number();
    Basic *function = get_function();
    // The name is read only for the message. A null function still has its association rule
    // tested.
    const char *name = function ? function->get_name() : "XXX";
    if (!isAssociationAllowed(this))
        report("4.3.2.2_AssociationAllowed",
               "Each formal parameter of `%s' function should be associated fully and exactly once in function call.",
               name);
}

// Tests the operand against the type mark in four independent rules, then adds the aggregate
// coverage rule last.
void qualified::check() {
    errCtl.line = get_line_number();
    Basic *type = get_type();
    Basic *operand = get_expression();
    if (!isBaseTypeSame(type, operand))
        report("7.3.4.0_BaseTypeSame",
               "Type mismatch between target type of qualified expression and type of its expression.");
    if (!isLengthSame(type, operand))
        report("7.3.4.0_LengthSame",
               "Array index range length mismatch between target type of qualified expression and its operand.");
    if (!isConstraintMatch(type, operand))
        report("7.3.4.0_ConstraintMatch",
               "Array constraint mismatch between target type of qualified expression and type of its expression.");
    if (!isValueBelong(type, operand))
        report("7.3.4.0_ValueBelong", "Out of constraint denoted at target type by operand of qualified expression.");
    checkAggregateOperand(type, operand);
}

// Like qualified::check, but the closely-related rule stands in for the base-type rule, and there
// is no constraint-match rule.
void type_conv::check() {
    errCtl.line = get_line_number();
    Basic *type = get_type();
    Basic *operand = get_expression();
    if (!isCloselyRelated(type, operand))
        report("7.3.5.0_CloselyRelated", "Operand and target type must be closely related type.");
    if (!isLengthSame(type, operand))
        report("7.3.5.0_LengthSame", "Operand and target type must have the same length.");
    if (!isValueBelong(type, operand))
        report("7.3.5.0_ValueBelong", "Out of constraint denoted at target type by operand of type conversion.");
    checkAggregateOperand(type, operand);
}

void allocator::check() {
    errCtl.line = get_line_number();
    // Finiteness is judged only once the access-type rule holds, so at most one of the two reports
    // appears.
    if (!isAllocatorAccessType(this))
        report("7.3.6.0_IsAccessType", "Not an access type.");
    else if (!isLengthFinite(this))
        report("7.3.6.0_LengthFinite", "Allocated size should be finite");
}

void physical::check() {
    errCtl.line = get_line_number();
    Basic *unit = get_base_unit();
    // The physical type is reached as the scope of the literal's base unit. A null unit passes a
    // null type to the range rule.
    Basic *physicalType = unit ? unit->get_scope() : nullptr;
    if (!isValueBelong(physicalType, this))
        report("4.3.1.3_ValueBelong", "Out of constraint of physical type by literal value.");
}

namespace {

// The rule that opens the check of every name with a prefix.
void checkNamePrefix(Basic *name, Basic *prefix) {
    // Because this helper sets the line, the name checks below do not set it themselves; they must
    // call it first.
    errCtl.line = name->get_line_number();
    if (!isPrefixAllowed(name, prefix))
        report("6.1.0.0_PrefixAllowed", "Prefix of access type cannot be a name of formal parameter of mode Out.");
}

}  // namespace

void selected_name::check() {
    Basic *prefix = get_prefix();
    checkNamePrefix(this, prefix);
    // The same prefix is judged by the access-type prefix rule in the helper and by the
    // selected-name rule here.
    if (!isNameAllowed(this, prefix))
        report("6.3.0.0_NameAllowed", "Illegal name as a prefix of selected name.");
    if (!isRightAccessType(this))
        report("6.3.0.0_RightAccessType",
               "Prefix of selected name used to denote an object designatedby an access value should be an access "
               "type");
}

void indexed_name::check() {
    Basic *prefix = get_prefix();
    checkNamePrefix(this, prefix);
    // Two index predicates share one report, and the second runs only when the first holds. Either
    // failure gives the same message.
    if (!isIndexBelong(prefix, gen_indexs()) || !isConstantIndexBelong(prefix, gen_indexs()))
        report("6.5.0.0_IndexBelong", "Out of constraint of indexed name by index value.");
}

void slice_name::check() {
    Basic *prefix = get_prefix();
    checkNamePrefix(this, prefix);
    Basic *r = get_range();
    if (!isNameAllowed(this, prefix))
        report("6.5.0.0_NameAllowed", "Prefix of slice name should be one-dimensional array object.");
    // The range rule takes a list, so the single slice range is wrapped. A null range leaves the
    // list empty, and the bound and direction rules still receive the null range.
    SLList<Basic *> ranges;
    if (r)
        ranges.append(r);
    if (!isRangeAllowed(getExprType(prefix), ranges, 0))
        report("6.5.0.0_RangeAllowed", "Discrete range of slice name is illegal.");
    if (!isSliceBoundAllowed(prefix, r))
        report("6.5.0.0_SliceBoundAllowed", "Bounds of the slice cannot exceed those defined by the discrete range.");
    // The null-slice rule is judged only when the directions agree. A reversed direction reports
    // only the direction rule.
    if (!isSliceRangeDirectionSame(prefix, r))
        report("6.5.0.0_RangeDirectionSame", "Slice discrete range direction is opposite that of prefix.");
    else if (!isSliceOperatorSame(prefix, r))
        report("6.5.0.0_NullSlice", "Null slice is not compatible with non-null slice.");
}

void attribute_name::check() {
    Basic *prefix = get_prefix();
    checkNamePrefix(this, prefix);
    Basic *parameter = get_expression();
    // Two else-if pairs: the unconstrained-prefix rule runs only for an allowed prefix, and the
    // parameter value rule only for an allowed parameter. The readability rule runs regardless.
    if (!isAttributePrefix(this, prefix))
        report("6.6.0.0_AttributePrefix", "Illegal name as the prefix of attribute name.");
    else if (!isAttributeUnconstrained(this))
        report("6.6.0.0_AttributeUnconstrained", "Prefix of Attribute cannot be an unconstrained array.");
    if (!isAttributeParameter(this, parameter))
        report("14.1.0.0_AttributeParameter", "Illegal expression for the parameter of an attribute name.");
    else if (!isAttributeValueBelong(this))
        report("14.1.0.0_AttributeValueBelong", "The parameter must belong to the range prefix'LOW to prefix'HIGH.");
    if (!isModeReadable(parameter))
        report("14.1.0.0_ModeReadable", "Expression in an attribute name should be readable.");
}

void arrow::check() {
    errCtl.line = get_line_number();
    Basic *formal = get_formal();
    Basic *actual = get_actual();
    // An association with neither a formal nor an actual has nothing to judge.
    if (!formal && !actual)
        return;
    Basic *formalDesignator = getFormalDesignator(formal);
    Basic *actualDesignator = getActualDesignator(actual);
    constexpr const char *kTypeMismatch = "Type mismatch between actual of association and its corresponding formal.";
    if (!isAssociationFormal(formal))
        report("4.3.2.2_AssociationFormal",
               "1) Formal can be one of function call, type conversion, or formal designator. 2) If formal "
               "designator is a signal parameter, then formal part cannot be a function call or type conversion.");
    // The readable test picks the direction of the type rule: the actual is judged against the
    // formal designator when the formal can be read. The writeable test judges the formal against
    // the actual designator. Both can fail, giving the same message twice.
    if (isModeReadable(formalDesignator) && !isBaseTypeSame(formalDesignator, actual))
        report("4.3.2.2_BaseTypeSame", kTypeMismatch);
    if (isModeWriteable(formalDesignator) && !isBaseTypeSame(formal, actualDesignator))
        report("4.3.2.2_BaseTypeSame", kTypeMismatch);
    if (!isValueBelong(formal, actual))
        report("4.3.2.2_ValueBelong", "Out of constraint of formal by value of actual expression.");
    // From VHDL-93 on a port of mode in also takes a globally static expression.
    const bool staticInPort = errCtl.spec != 0 && isStaticPortActual(formal, actual);
    // A static actual of a port of mode in skips only the class rule. The rules after it still
    // run.
    if (!staticInPort && !isAssociationClass(formal, actual))
        report("3.2.1.1_AssociationClass",
               "1) Association class mismatch between actual and its corresponding to formal. 2) If formal is "
               "variable parameter of file type, then its corresponding actual cannot be a type conversion "
               "function.");
    if (!isAssociationAllowed(formal, actual))
        report("2.1.1.2_AssociationAllowed",
               "For an actual signal associated with a signal parameter of any mode, this actual is illegal form.");
    // When get_flag() is set, the mode rule is skipped for this association.
    if (!get_flag() && !isAssociationMode(formal, actual))
        report("3.2.1.1_AssociationMode", "Mode mismatch between actual and its corresponding formal.");
}

void choice_::check() {
    errCtl.line = get_line_number();
    // The choice node and its list of choices are judged together by one compatibility rule.
    if (!isChoiceAllowed(this, gen_choices()))
        report("7.3.2.0_ChoiceAllowed",
               "Expression given in the element association of a record aggregate should be compatible to the "
               "record element type.");
}

void range::check() {
    errCtl.line = get_line_number();
    // The range node's own type and range list are tested together under the index-constraint
    // rule.
    if (!isRangeAllowed(get_type(), get_range(), 1))
        report("3.2.1.0_RangeAllowed", "Index constraint is illegal.");
}

// Direction nodes have no rules of their own and only set the current line.
void to::check() { errCtl.line = get_line_number(); }
void downto::check() { errCtl.line = get_line_number(); }
