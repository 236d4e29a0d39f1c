// Type and class predicates and the static-ness of expressions, names, ranges
// and types. Each predicate inspects node kinds and links only; it never
// computes a value. Misuse (a wrong argument) is reported silently and answers
// 1, so that a rule asking about an unusual node does not fail; every walk
// along links is guarded against cycles and then answers the same neutral 1
// (0 for the class questions, which answer 0 for every non-matching node).
#include "eval/glossary.h"
#include "eval/list_read.h"

#include <deque>
#include <initializer_list>
#include <vector>

#include "eval/check_memo.h"
#include "eval/node_set.h"
#include "ir/globals.h"

namespace {

const char kIllegal[] = "illegal appearance.";

// A silent misuse report; the predicate then answers 1.
int misuse(const char *where) {
    // Every misuse report carries the calling function's name as its where and the same fixed
    // text. Returning 1 lets a predicate end with `return misuse(...)`, so a bad argument answers
    // like a match.
    errCtl.error(st_silent, where, kIllegal);
    return 1;
}

// The nodes on the current path of one recursive predicate. A node met again
// while it is still being examined closes a cycle (a damaged unit file).
class Path {
public:
    // A scope guard for one visit: it puts the node on the path while the visit runs and takes it
    // off when the visit returns. Being neither copyable nor assignable, a step can never take the
    // same node off twice.
    class Step {
    public:
        Step(Path &path, const Basic *node)
            : path_(path), node_(node), fresh_(path.nodes_.insert(node)) {
            // Counting the refusal lets a Kept table see that a search passed through a cycle, so
            // keep() drops that search's answer instead of memoising a result that depends on
            // where the cycle was entered.
            if (!fresh_)
                CheckMemo::noteCut();
        }
        ~Step() {
            // Only the step that inserted the node removes it. An inner step that met a cycle
            // leaves the node in place for the outer visit that is still examining it.
            if (fresh_)
                path_.nodes_.erase(node_);
        }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;
        bool cycle() const { return !fresh_; }

    private:
        Path &path_;
        const Basic *node_;
        bool fresh_;
    };

private:
    NodeSet nodes_;
};

// One path per recursive predicate: mutual recursion meets a cycle again in
// the same predicate, since the level travels unchanged.
Path guardedTargetPath, classSignalPath, classVariablePath, unconstrainedPath, passivePath;
Path staticExprPath, staticRangePath, staticTypePath, staticNamePath;

// The type node a type argument stands for: itself, or for a 'BASE attribute
// name the base type of its prefix; null when that cannot be found.
Basic *typeNode(Basic *type) {
    // The caller has already checked that the argument is non-null and a type. Anything that is
    // not a type node is treated as an attribute name whose result type is asked for.
    if (type->isRight(obj_type))
        return type;
    Basic *base = getResultType(type);
    return base && base->isRight(obj_type) ? base : nullptr;
}

// The type node of a type argument, or null after a misuse report.
Basic *typeArgument(Basic *type, const char *where) {
    // A null argument, a non-type, and a 'BASE name whose result is not a type node all give the
    // same misuse report and a null answer.
    Basic *node = type && type->isType() ? typeNode(type) : nullptr;
    if (!node)
        misuse(where);
    return node;
}

// The kind compared is the node's own, without walking to a parent type. For example,
// isNumericType of an enumeration type sees type_enum, finds it missing from {integer, float,
// physical}, and answers 0. A misused argument answers 1.
int isTypeKindIn(Basic *type, const char *where, std::initializer_list<type_kind> kinds) {
    Basic *node = typeArgument(type, where);
    if (!node)
        return 1;
    const type_kind k = node->get_type_kind();
    for (type_kind want : kinds)
        if (k == want)
            return 1;
    return 0;
}

// A `range` node of an open index (range <>).
bool isOpenRange(Basic *node) { return node && node->isRight(op_range) && !node->get_range(); }

// An empty list answers true. isUnconstrainedType relies on this when a subtype declares no ranges
// of its own: that subtype then takes its parent's answer.
bool allOpen(const SLList<Basic *> &ranges) {
    for (Basic *r : ranges)
        if (!isOpenRange(r))
            return false;
    return true;
}

// 1 when the attribute name's kind passes the test; misuse answers 1 too.
template <class Test>
int attributeClass(Basic *attr, const char *where, Test test) {
    if (!attr || !attr->isRight(op_attribute))
        return misuse(where);
    return test(attr->get_attr_kind()) ? 1 : 0;
}

// The test relies on the signal attributes being declared consecutively from attr_delayed to
// attr_transaction in attr_kind. Reordering that enumeration changes this answer and
// isSignalKind's.
bool isSignalAttribute(attr_kind k) { return k >= attr_delayed && k <= attr_transaction; }

// These are the name forms whose meaning comes from their prefix, so the class predicates descend
// through them to the object that is named.
bool isNamePartKind(operator_kind k) {
    return k == op_selected || k == op_indexed || k == op_slice;
}

// A function line of 0 or more marks a declaration written in the source.
bool isUserDeclared(Basic *function) { return function && function->get_line_number() >= 0; }

// The loop parameter: a constant whose scope is a loop statement.
bool isLoopParameter(Basic *constant) {
    // This reads the constant's own scope, so only the loop's parameter itself is matched, never a
    // constant merely nested inside the loop.
    Basic *scope = constant->get_scope();
    return scope && scope->isRight(stmt_loop);
}

// The generate parameter: the constant a generate statement's scheme links.
// Constants of the generate's own declarative part share its scope but are
// ordinary constants.
bool isGenerateParameter(Basic *constant) {
    Basic *scope = constant->get_scope();
    // Comparing with the scheme separates the parameter from other constants in the same generate
    // scope, which stay eligible for local static-ness.
    return scope && scope->isRight(stmt_generate) && scope->get_scheme() == constant;
}

// Locally static (level 0) needs three things: mode_null, a value, and not being a generate
// parameter. At every level a loop parameter is not static. At a global level a constant with no
// value answers 1. For example, a mode_null constant with value 3 at level 0 gives isStaticExpr(3,
// 0) = 1.
int staticConstant(Basic *constant, int level) {
    Basic *value = constant->get_expression();
    if (level == 0) {
        if (constant->get_mode_kind() != mode_null)
            return 0;
        if (!value)
            return 0;
        if (isGenerateParameter(constant))
            return 0;
    }
    if (isLoopParameter(constant))
        return 0;
    return value ? isStaticExpr(value, level) : 1;
}

// An enumeration literal or a physical unit: TIME's units vary with the
// simulator's resolution limit, so they are only globally static.
int staticTypeLiteral(Basic *literal, int level) {
    if (level != 0)
        return 1;
    // When the standard TIME type cannot be found, every literal is taken as locally static.
    Basic *time = getStandardType("time");
    return time && literal->get_scope() == time ? 0 : 1;
}

// An aggregate is never locally static. At a global level, every choice and every element value
// must be static. Positional elements are checked directly.
int staticAggregate(Basic *aggregate, int level) {
    if (level == 0)
        return 0;
    for (Basic *element : aggregate->gen_elements()) {
        if (element && element->isRight(op_choice)) {
            if (!isStaticChoice(element->gen_choices(), level) ||
                !isStaticExpr(element->get_expression(), level))
                return 0;
        } else if (!isStaticExpr(element, level)) {
            return 0;
        }
    }
    return 1;
}

int staticCall(Basic *call, int level) {
    // A call to a user-declared function fails only at level 0. At a global level such a call is
    // judged by its actuals, the same way as a predefined function.
    if (level == 0 && isUserDeclared(call->get_function()))
        return 0;
    for (Basic *map : call->gen_parameter_maps()) {
        // A named association (=>) contributes its actual and a positional one contributes itself.
        // A missing actual passes, because isStaticExpr answers 1 for null.
        Basic *actual = map && map->isRight(op_arrow) ? map->get_actual() : map;
        if (!isStaticExpr(actual, level))
            return 0;
    }
    return 1;
}

int staticAllocator(Basic *allocator, int level) {
    if (level == 0)
        return 0;
    // When an initial value is present, it alone decides. Otherwise the allocated type and every
    // index constraint must be static.
    if (Basic *initial = allocator->get_expression())
        return isStaticExpr(initial, level);
    if (!isStaticType(allocator->get_type(), level))
        return 0;
    for (Basic *index : allocator->gen_indexs())
        if (!isStaticRange(index, level))
            return 0;
    return 1;
}

// An indexed name is never locally static here. At a global level, every index expression must be
// static.
int staticIndexed(Basic *name, int level) {
    if (level == 0)
        return 0;
    for (Basic *index : name->gen_indexs())
        if (!isStaticExpr(index, level))
            return 0;
    return 1;
}

int staticAttribute(Basic *attr, int level) {
    // A user-defined attribute always answers 1. Value attributes other than 'PATH_NAME depend on
    // the static-ness of the prefix's type. Function attributes from attr_event to
    // attr_driving_value answer 0. The others need a static result type and a static argument,
    // where an absent argument passes. Any other attribute kind answers 0.
    const attr_kind kind = attr->get_attr_kind();
    if (kind == attr_user)
        return 1;
    if (isValueKind(attr)) {
        if (kind == attr_path_name)
            return 0;
        Basic *prefix = attr->get_prefix();
        Basic *type = prefix ? getExprType(prefix) : nullptr;
        return type && type->isType() ? isStaticType(type, level) : 0;
    }
    if (isFunctionKind(attr)) {
        if (kind >= attr_event && kind <= attr_driving_value)
            return 0;
        Basic *result = getResultType(attr);
        if (!result || !isStaticType(result, level))
            return 0;
        return isStaticExpr(attr->get_expression(), level);
    }
    return 0;
}

// The predefined operators 1 to 30; a user-declared overload is a call. The
// binary operators in the left operand (a + b + c + ... as the parser builds
// it) are walked in a loop, so a chain of any length takes no stack; each
// stands on the path as it would in the recursion.
int staticOperator(Basic *op, int level) {
    std::vector<Basic *> chain;
    // The steps live in a deque so that adding one never moves those already made, since
    // Path::Step can be neither copied nor moved. They stay alive until the function returns, so
    // every left operator remains on staticExprPath while the right operands are checked.
    std::deque<Path::Step> steps;
    for (Basic *node = op;;) {
        if (isUserDeclared(node->get_function()))
            return 0;
        chain.push_back(node);
        if (!node->isBinaryOperator())
            break;
        Basic *left = node->get_left();
        // A null left operand passes through isStaticExpr(null) = 1. A left operand that is a
        // non-arithmetic operator, a literal or a name ends the chain and is checked by ordinary
        // recursion.
        if (!left || !left->isExpression() || !left->isRight(obj_operator) ||
            !left->isArithmeticalOperator()) {
            if (!isStaticExpr(left, level))
                return 0;
            break;
        }
        steps.emplace_back(staticExprPath, left);
        if (steps.back().cycle())
            break;  // met again: counts as static, as isStaticExpr answers
        node = left;
    }
    // The chain was collected from the outermost operator inward, so it is read in reverse to
    // check the right operands in source order. For ((a + b) + c), the chain holds [outer +, inner
    // +]: a is checked first, then b, then c. A unary operator contributes only its right operand.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!isStaticExpr((*it)->get_right(), level))
            return 0;
    return 1;
}

int staticOperatorExpr(Basic *x, int level) {
    // The operator node itself is already on staticExprPath, because isStaticExpr placed it there
    // before calling here. Qualified expressions, conversions, physical literals and selected
    // names pass the question on to one part. A slice is never locally static. Operator kinds not
    // listed answer 0 unless they are arithmetic.
    switch (x->get_operator_kind()) {
    case op_aggregate: return staticAggregate(x, level);
    case op_func_call: return staticCall(x, level);
    case op_qualified:
    case op_type_conv: return isStaticExpr(x->get_expression(), level);
    case op_allocator: return staticAllocator(x, level);
    case op_physical: return isStaticExpr(x->get_base_unit(), level);
    case op_selected: return isStaticExpr(x->get_prefix(), level);
    case op_indexed: return staticIndexed(x, level);
    case op_slice: return level == 0 ? 0 : isStaticRange(x->get_range(), level);
    case op_attribute: return staticAttribute(x, level);
    default: return x->isArithmeticalOperator() ? staticOperator(x, level) : 0;
    }
}

// An empty list answers 1, and the walk stops at the first item that fails.
template <class Item, class Test>
int every(const SLList<Item> &items, Test test) {
    for (const Item &item : items)
        if (!test(item))
            return 0;
    return 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Type and class predicates.

int isCharacterType(Basic *type) {
    // An enumeration type counts as a character type when any of its literals is a character
    // literal, such as 'A'. Subtypes and other kinds answer 0 without a misuse report.
    if (!type || !type->isRight(type_enum))
        return 0;
    for (Basic *literal : type->gen_elements())
        if (literal && literal->hasName() && literal->get_name()[0] == '\'')
            return 1;
    return 0;
}

int isStringType(Basic *type) {
    if (!type)
        return misuse("isStringType()");
    // A string type is a one-dimensional array whose element type has a character base type. Any
    // other array answers 0.
    if (!type->isRight(type_array) || type->gen_indexs().length() != 1)
        return 0;
    return isCharacterType(getBaseType(type->get_type()));
}

int isDiscreteType(Basic *type) {
    NodeSet seen;
    // The walk follows subtypes to their parents until it reaches a type that is not a subtype. A
    // node met twice, or a step that is not a type, answers 1, with the step also giving a misuse
    // report. For example, a subtype of an integer type gives type_integer and so 1.
    for (Basic *node = type;;) {
        node = typeArgument(node, "isDiscreteType()");
        if (!node || !seen.insert(node))
            return 1;
        const type_kind k = node->get_type_kind();
        if (k != type_subtype)
            return k == type_enum || k == type_integer;
        node = node->get_type();
    }
}

int isScalarType(Basic *type) {
    return isTypeKindIn(type, "isScalarType()", {type_enum, type_integer, type_float, type_physical});
}

int isNumericType(Basic *type) {
    return isTypeKindIn(type, "isNumericType()", {type_integer, type_float, type_physical});
}

int isIncompleteType(Basic *type) {
    return isTypeKindIn(type, "isIncompleteType()", {type_incomplete});
}

int isUnconstrainedType(Basic *type) {
    Basic *node = typeArgument(type, "isUnconstrainedType()");
    if (!node)
        return 1;
    Path::Step step(unconstrainedPath, node);
    if (step.cycle())
        return 1;
    // A subtype is unconstrained only when its parent is unconstrained and each of its own ranges
    // is open. An array type is unconstrained when all its indexes are open (range <>). Every
    // other kind answers 0.
    switch (node->get_type_kind()) {
    case type_subtype:
        return isUnconstrainedType(node->get_type()) &&
               allOpen(ListRead(node, node->view_ranges(), &Basic::gen_ranges).list());
    case type_array: return allOpen(ListRead(node, node->view_indexs(), &Basic::gen_indexs).list());
    default: return 0;
    }
}

int isDiscreteArray(Basic *node) {
    if (!node)
        return misuse("isDiscreteArray()");
    // The argument may be a type itself or an object whose type is read. An element type that is
    // discrete is then required of a one-dimensional array.
    Basic *type = node->isType() ? node : node->hasType() ? node->get_type() : nullptr;
    type = type && type->isType() ? typeNode(type) : nullptr;
    if (!type || !type->isRight(type_array) || type->gen_indexs().length() != 1)
        return 0;
    return isDiscreteType(type->get_type());
}

int isDiscreteRange(Basic *constraint) {
    if (!constraint || !constraint->isConstraint())
        return misuse("isDiscreteRange()");
    // A range node is judged by its type mark. A to or downto range is judged by the types of both
    // bounds. Any other constraint is taken as an attribute such as 'RANGE and judged by its
    // result type.
    switch (constraint->get_operator_kind()) {
    case op_range: return isDiscreteType(constraint->get_type());
    case op_to:
    case op_downto:
        return isDiscreteType(getExprType(constraint->get_left())) &&
               isDiscreteType(getExprType(constraint->get_right()));
    default: return isDiscreteType(getResultType(constraint));  // 'RANGE, 'REVERSE_RANGE
    }
}

int isDiscreteRange(const SLList<Basic *> &constraints) {
    return every(constraints, [](Basic *c) { return isDiscreteRange(c); });
}

int isGuardedSignal(Basic *signal) {
    if (!signal || !signal->isRight(obj_signal))
        return misuse("isGuardedSignal()");
    const signal_kind k = signal->get_signal_kind();
    return k == sig_register || k == sig_bus;
}

int isGuardedSignal(const SLList<Basic *> &signals) {
    return every(signals, [](Basic *s) { return isGuardedSignal(s); });
}

int isGuardedTarget(Basic *target) {
    if (!target || !target->isExpression())
        return misuse("isGuardedTarget()");
    // The walk goes through aliases and through selected, indexed and slice prefixes to the
    // signal. An aggregate target needs every element to be guarded, so an empty aggregate answers
    // 1. Any other object kind answers 0.
    Path::Step step(guardedTargetPath, target);
    if (step.cycle())
        return 1;
    switch (target->objectKind()) {
    case obj_alias: return isGuardedTarget(target->get_aliased_object());
    case obj_signal: return isGuardedSignal(target);
    case obj_operator: break;
    default: return 0;
    }
    const operator_kind k = target->get_operator_kind();
    if (isNamePartKind(k))
        return isGuardedTarget(target->get_prefix());
    if (k != op_aggregate)
        return 0;
    for (Basic *element : target->gen_elements()) {
        Basic *part = element && element->isRight(op_choice) ? element->get_expression() : element;
        if (!isGuardedTarget(part))
            return 0;
    }
    return 1;
}

int isResolvedSignal(Basic *signal) {
    if (!signal || !signal->isRight(obj_signal))
        return misuse("isResolvedSignal()");
    NodeSet seen;
    // The signal and each subtype on its type chain are checked for a resolution function. The
    // walk ends with 0 at the first type that is not a subtype.
    for (Basic *node = signal; seen.insert(node);) {
        if (node->get_res_func())
            return 1;
        node = node->get_type();
        if (!node || !node->isRight(type_subtype))
            return 0;
    }
    return 1;  // a cycle of subtypes
}

int isPassiveStatement(Basic *statement) {
    if (!statement || !statement->isRight(obj_statement))
        return 0;
    Basic *procedure = nullptr;
    // A signal assignment is not passive. A process is passive when each of its statements is. A
    // procedure call takes its answer from the body's statements. Any other statement kind answers
    // 1 without looking inside it.
    switch (statement->get_stmt_kind()) {
    case stmt_sig_assign: return 0;
    case stmt_process:
        return every(statement->gen_sequ_stmts(), [](Basic *s) { return isPassiveStatement(s); });
    case stmt_conc_proc_call:
    case stmt_proc_call: procedure = statement->get_procedure(); break;
    default: return 1;
    }
    if (!procedure || !procedure->isRight(sub_proc_body))
        return 1;
    // A recursive procedure: the visit already under way decides.
    Path::Step step(passivePath, procedure);
    if (step.cycle())
        return 1;
    return every(procedure->gen_sequ_stmts(), [](Basic *s) { return isPassiveStatement(s); });
}

int isClassSignal(Basic *name) {
    if (!name)
        return 0;
    Path::Step step(classSignalPath, name);
    if (step.cycle())
        return 0;
    // Examples: S(3).x reaches S through its prefixes and answers 1. S'DELAYED is a signal
    // attribute and answers 1. A function call answers 0.
    switch (name->objectKind()) {
    case obj_signal: return 1;
    case obj_alias: return isClassSignal(name->get_aliased_object());
    case obj_operator: break;
    default: return 0;
    }
    const operator_kind k = name->get_operator_kind();
    if (isNamePartKind(k))
        return isClassSignal(name->get_prefix());
    if (k == op_attribute)
        return isSignalAttribute(name->get_attr_kind());
    return 0;
}

int isClassVariable(Basic *name) {
    if (!name || !name->isExpression())
        return 0;
    Path::Step step(classVariablePath, name);
    if (step.cycle())
        return 0;
    switch (name->objectKind()) {
    case obj_variable: return 1;
    case obj_alias: return isClassVariable(name->get_aliased_object());
    case obj_operator: break;
    default: return 0;
    }
    const operator_kind k = name->get_operator_kind();
    // A function call counts as a variable when its type is an access type. Attributes, like name
    // parts, take their answer from the prefix.
    if (k == op_func_call) {
        Basic *type = getExprType(name);
        return type && type->isRight(type_access);
    }
    if (isNamePartKind(k) || k == op_attribute)
        return isClassVariable(name->get_prefix());
    return 0;
}

int isSignalName(const SLList<Basic *> &names) {
    return every(names, [](Basic *n) { return isClassSignal(n); });
}

// The node must be present and must not be a name operator. Unlike the other predicates, a null
// argument answers 0 here, with no report.
int isSimpleName(Basic *name) { return name && !name->isNameOperator(); }

int isValueKind(Basic *attr) {
    return attributeClass(attr, "isValueKind()", [](attr_kind k) {
        // These ranges rely on the order of the attr_kind enumeration. Adding a value-kind
        // attribute outside them changes what staticAttribute treats as a value.
        return (k >= attr_left && k <= attr_ascending) || k == attr_ascending_ ||
               k == attr_length || (k >= attr_simple_name && k <= attr_structure);
    });
}

int isTypeKind(Basic *attr) {
    return attributeClass(attr, "isTypeKind()", [](attr_kind k) { return k == attr_base; });
}

int isRangeKind(Basic *attr) {
    return attributeClass(attr, "isRangeKind()",
                          [](attr_kind k) { return k == attr_range || k == attr_reverse_range; });
}

int isSignalKind(Basic *attr) { return attributeClass(attr, "isSignalKind()", isSignalAttribute); }

int isFunctionKind(Basic *attr) {
    return attributeClass(attr, "isFunctionKind()", [](attr_kind k) {
        return (k >= attr_image && k <= attr_low_) || (k >= attr_event && k <= attr_driving_value);
    });
}

// ---------------------------------------------------------------------------
// Static expressions, names, ranges and types.

int isStaticExpr(Basic *expr, int level) {
    // A null expression answers 1, so callers may pass optional children, such as a missing
    // argument or initial value, without testing them first. A cycle answers 1 as well.
    if (!expr)
        return 1;
    if (!expr->isExpression())
        return misuse("isStaticExpr()");
    Path::Step step(staticExprPath, expr);
    if (step.cycle())
        return 1;
    switch (expr->objectKind()) {
    case obj_alias: return isStaticExpr(expr->get_aliased_object(), level);
    case obj_literal: return 1;
    case obj_constant: return staticConstant(expr, level);
    case obj_type: return staticTypeLiteral(expr, level);
    case obj_operator: return staticOperatorExpr(expr, level);
    default: return 0;  // signals, variables, files
    }
}

int isStaticRange(Basic *constraint, int level) {
    if (!constraint || !constraint->isConstraint())
        return misuse("isStaticRange()");
    Path::Step step(staticRangePath, constraint);
    if (step.cycle())
        return 1;
    switch (constraint->get_operator_kind()) {
    // A range node needs a static type mark, when it has one, and a static inner range. A range
    // with no inner range answers 1.
    case op_range: {
        Basic *mark = constraint->get_type();
        if (mark && !isStaticType(mark, level))
            return 0;
        Basic *range = constraint->get_range();
        return range ? isStaticRange(range, level) : 1;
    }
    case op_to:
    case op_downto:
        return isStaticExpr(constraint->get_left(), level) &&
               isStaticExpr(constraint->get_right(), level);
    case op_attribute: {  // 'RANGE, 'REVERSE_RANGE
        Basic *prefix = constraint->get_prefix();
        // The prefix is used directly when it names a type. Otherwise the type of the prefix
        // expression is asked for.
        Basic *type = prefix && prefix->isType() ? prefix : getExprType(prefix);
        return isStaticType(type, level);
    }
    default: return 0;
    }
}

int isStaticType(Basic *type, int level) {
    Basic *node = typeArgument(type, "isStaticType()");
    if (!node)
        return 1;
    Path::Step step(staticTypePath, node);
    if (step.cycle())
        return 1;
    auto staticRanges = [level](const SLList<Basic *> &ranges) {
        return every(ranges, [level](Basic *r) { return isStaticRange(r, level); });
    };
    switch (node->get_type_kind()) {
    // A subtype with its own constraints is judged by those constraints alone. A subtype without
    // them takes its parent's answer.
    case type_subtype: {
        SLList<Basic *> constraints = node->gen_ranges();
        return constraints.empty() ? isStaticType(node->get_type(), level) : staticRanges(constraints);
    }
    case type_enum:
    case type_access:
    case type_file: return 1;
    case type_integer:
    case type_float:
    case type_physical: return isStaticRange(node->get_range(), level);
    // An array needs static index ranges and a static element type. A record needs each of its
    // fields to be static. A field needs its type and its own ranges to be static.
    case type_array: return staticRanges(node->gen_indexs()) && isStaticType(node->get_type(), level);
    case type_record:
        return every(node->gen_fields(), [level](Basic *f) { return isStaticType(f, level); });
    case type_field: return isStaticType(node->get_type(), level) && staticRanges(node->gen_ranges());
    default: return 0;  // enumeration literals, units, incomplete types
    }
}

int isStaticName(Basic *name, int level) {
    if (!name || !name->isExpression())
        return misuse("isStaticName()");
    // A named object with a type is a static name unless its type is an access type. Only name
    // operators are looked into further.
    if (name->hasName() && name->hasType()) {
        Basic *type = name->get_type();
        return type && type->isRight(type_access) ? 0 : 1;
    }
    if (!name->isNameOperator())
        return 0;
    Path::Step step(staticNamePath, name);
    if (step.cycle())
        return 1;
    // A selected name takes its prefix's answer. An indexed name also needs static indexes, and a
    // slice also needs a static range. An attribute name counts only when it is a signal
    // attribute.
    switch (name->get_operator_kind()) {
    case op_selected: return isStaticName(name->get_prefix(), level);
    case op_indexed:
        return isStaticName(name->get_prefix(), level) &&
               every(name->gen_indexs(), [level](Basic *i) { return isStaticExpr(i, level); });
    case op_slice:
        return isStaticName(name->get_prefix(), level) && isStaticRange(name->get_range(), level);
    case op_attribute: return isSignalKind(name);
    default: return 0;
    }
}

int isStaticName(const SLList<Basic *> &names, int level) {
    return every(names, [level](Basic *n) { return isStaticName(n, level); });
}

int isStaticChoice(Basic *choice, int level) {
    if (!choice || !choice->isChoice())
        return misuse("isStaticChoice()");
    // An expression choice is judged as an expression. A record field choice always answers 1. Any
    // other choice is judged as a range.
    if (choice->isExpression())
        return isStaticExpr(choice, level);
    if (choice->isRight(type_field))
        return 1;
    return isStaticRange(choice, level);
}

int isStaticChoice(const SLList<Basic *> &choices, int level) {
    return every(choices, [level](Basic *c) { return isStaticChoice(c, level); });
}
