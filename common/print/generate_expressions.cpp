// VHDL text of names and expressions: small functions that answer the text of
// one name, expression, constraint or list, built bottom-up in strings of
// their own and handed out through the module's result string `_buf`; and the
// generate() of literals and operators, which print one expression as a line.
#include <string>
#include <vector>

#include "print/generate.h"
#include "ir/strings.h"
#include "nodes/all_nodes.h"
#include "print/list_helpers.h"

std::string _buf;

namespace {

const char *answer(std::string text) {
    _buf = std::move(text);
    return _buf.c_str();
}

const char *orEmpty(const char *text) { return text ? text : ""; }

// The zvExpression texts of a list joined by `separator`.
std::string joinExpressions(const SLList<Basic *> &list, const char *separator) {
    std::string text;
    bool first = true;
    for (Basic *item : list) {
        if (!first)
            text += separator;
        first = false;
        text += zvExpression(item);
    }
    return text;
}

bool isPrintedOperatorKind(operator_kind kind) { return kind >= op_and && kind <= op_not; }

// The text of an operator 1-30 appended to `text`. An operand that is
// another such operator keeps its grouping in parentheses; names, literals
// and the other operand nodes stand alone. The operands are walked with a
// stack of pending steps instead of recursion, so a chain as long as the
// source (a + b + c + ..., built leaning left by the parser) takes no
// machine stack and is appended to one string.
void appendOperatorText(std::string &text, Basic *top) {
    struct Step {
        enum { visit, operand, put } what;
        Basic *node;
        const char *piece;
    };
    std::vector<Step> pending{{Step::visit, top, nullptr}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        switch (step.what) {
        case Step::put:
            text += step.piece;
            break;
        case Step::operand:
            if (step.node && step.node->isArithmeticalOperator()) {
                pending.push_back({Step::put, nullptr, ")"});
                pending.push_back({Step::visit, step.node, nullptr});
                pending.push_back({Step::put, nullptr, "("});
            } else {
                text += zvExpression(step.node);
            }
            break;
        case Step::visit: {
            const operator_kind kind = step.node->get_operator_kind();
            if (!isPrintedOperatorKind(kind)) {
                text += zvExpression(step.node);
                break;
            }
            // Pushed in reverse: [left " "] kind " " right.
            pending.push_back({Step::operand, step.node->get_right(), nullptr});
            pending.push_back({Step::put, nullptr, " "});
            pending.push_back({Step::put, nullptr, kindName(operatorKind, operatorKindSize - 1, kind)});
            if (step.node->isBinaryOperator()) {
                pending.push_back({Step::put, nullptr, " "});
                pending.push_back({Step::operand, step.node->get_left(), nullptr});
            }
            break;
        }
        }
    }
}

// An operand that brings its own parentheses when it is an aggregate.
std::string parenthesised(Basic *operand) {
    if (operand && operand->isRight(op_aggregate))
        return zvExpression(operand);
    return std::string("(") + zvExpression(operand) + ")";
}

// The type a node names, without a report when the node has none.
Basic *typeOf(Basic *node) { return node && node->hasType() ? node->get_type() : nullptr; }

// True while a formal part is printed: the names of a formal are looked up
// in the component's or subprogram's region alone, where the index type mark
// the analyser gave a slice's explicit range is not visible, so the range is
// written bare, as in the source.
bool printingFormal = false;

// The text of a slice's range: inside a formal an explicit range loses the
// type mark of its index subtype.
std::string sliceRangeText(Basic *range) {
    if (printingFormal && range && range->isRight(op_range) && range->get_range())
        return zvExpression(range->get_range());
    return zvExpression(range);
}

// Links followed in one walk (aliases of aliases, subtypes of subtypes) stop
// after this many steps, so a cycle in a damaged unit cannot hang the printer.
constexpr int kMaxLinkSteps = 256;

}  // namespace

const char *kindName(const char *const *table, int size, int code) {
    if (code >= 0 && code < size)
        return table[code];
    return intern("<invalid code " + std::to_string(code) + ">");
}

const char *zvName(Basic *node) {
    if (!node)
        return "";
    if (node->hasName())
        return orEmpty(node->get_name());
    if (!node->isNameOperator())
        return "";
    Basic *prefix = node->get_prefix();
    std::string text = zvExpression(prefix);
    switch (node->get_operator_kind()) {
    case op_selected: {
        Basic *suffix = node->get_suffix();
        text += ".";
        text += suffix ? zvName(suffix) : "all";
        break;
    }
    case op_indexed:
        text += "(" + joinExpressions(node->gen_indexs(), ", ") + ")";
        break;
    case op_slice:
        text += "(";
        text += sliceRangeText(node->get_range());
        text += ")";
        break;
    case op_attribute: {
        text += zvSignature(prefix);
        text += "'";
        const attr_kind kind = node->get_attr_kind();
        text += kind == attr_user ? zvName(node->get_attribute()) : zvAttrKind(kind);
        if (Basic *argument = node->get_expression()) {
            text += "(";
            text += zvExpression(argument);
            text += ")";
        }
        break;
    }
    default:
        return "";
    }
    return answer(std::move(text));
}

// The one association of a call of one parameter with an actual, or null.
static Basic *onlyAssociation(Basic *call) {
    if (!call->isRight(obj_operator) || !call->isRight(op_func_call))
        return nullptr;
    const SLList<Basic *> associations = call->gen_parameter_maps();
    Basic *only = associations.length() == 1 ? associations.front() : nullptr;
    return only && only->get_actual() ? only : nullptr;
}

// A conversion function in an association, written with the designator
// alone inside, as the language asks, not as the named association the call
// holds.
static std::string zvConversion(Basic *call, Basic *only) {
    std::string text = zvName(call->get_function());
    text += "(";
    text += zvExpression(only->get_actual());
    return text + ")";
}

// A formal part: a conversion function applied to the formal (its
// association is flagged so) is written as a conversion.
static std::string zvFormalText(Basic *formal) {
    Basic *only = onlyAssociation(formal);
    if (only && only->get_flag())
        return zvConversion(formal, only);
    return zvExpression(formal);
}

// A formal part, its slices' explicit ranges written without type mark.
static std::string zvFormal(Basic *formal) {
    struct FormalScope {
        const bool outer = printingFormal;
        FormalScope() { printingFormal = true; }
        ~FormalScope() { printingFormal = outer; }
    } scope;
    return zvFormalText(formal);
}

// An actual part: facing a conversion in the formal part, a call of one
// parameter is the actual's conversion and is written as one.
static std::string zvActual(Basic *formal, Basic *actual) {
    Basic *formalOnly = formal ? onlyAssociation(formal) : nullptr;
    const bool formalConverted = (formalOnly && formalOnly->get_flag()) ||
                                 (formal && formal->isRight(obj_operator) && formal->isRight(op_type_conv));
    Basic *only = formalConverted ? onlyAssociation(actual) : nullptr;
    return only ? zvConversion(actual, only) : zvExpression(actual);
}

const char *zvExpression(Basic *node) {
    if (!node)
        return "";
    if (node->isRight(obj_literal))
        return node->get_literal_kind() == lit_null ? "null" : orEmpty(node->get_string());
    if (node->hasName() || node->isNameOperator())
        return zvName(node);
    if (!node->isRight(obj_operator))
        return "";
    std::string text;
    const operator_kind kind = node->get_operator_kind();
    switch (kind) {
    case op_aggregate:
        text = "(" + joinExpressions(node->gen_elements(), ", ") + ")";
        break;
    case op_func_call: {
        text = zvName(node->get_function());
        const SLList<Basic *> associations = node->gen_parameter_maps();
        if (!associations.empty()) {
            text += "(";
            text += zvAssociations(associations);
            text += ")";
        }
        break;
    }
    case op_qualified: {
        text = zvName(node->get_type());
        text += "'";
        Basic *operand = node->get_expression();
        text += operand ? parenthesised(operand) : std::string("(null)");
        break;
    }
    case op_type_conv:
        text = zvName(node->get_type());
        text += "(";
        text += zvExpression(node->get_expression());
        text += ")";
        break;
    case op_allocator: {
        Basic *designated = typeOf(node->get_type());
        text = "new ";
        text += zvName(designated);
        if (Basic *initial = node->get_expression()) {
            text += "'" + parenthesised(initial);
        } else {
            const SLList<Basic *> indexes = node->gen_indexs();
            if (!indexes.empty())
                text += zvConstraint(indexes, designated);
        }
        break;
    }
    case op_physical:
        text = zvExpression(node->get_literal());
        text += " ";
        text += zvExpression(node->get_base_unit());
        break;
    case op_arrow:
        if (Basic *formal = node->get_formal()) {
            text = zvFormal(formal);
            text += "=>";
        }
        if (Basic *actual = node->get_actual())
            text += zvActual(node->get_formal(), actual);
        else
            text += "Open";
        break;
    case op_choice:
        text = zvChoices(node->gen_choices());
        text += " => ";
        text += zvExpression(node->get_expression());
        break;
    case op_range:
        if (Basic *mark = node->get_type()) {
            text = zvName(mark);
            text += " range ";
        }
        if (Basic *bounds = node->get_range())
            text += zvExpression(bounds);
        else
            text += "<>";
        break;
    case op_to:
    case op_downto:
        text = zvExpression(node->get_left());
        text += kind == op_to ? " to " : " downto ";
        text += zvExpression(node->get_right());
        break;
    default:
        if (!isPrintedOperatorKind(kind))
            return "";
        appendOperatorText(text, node);
        break;
    }
    return answer(std::move(text));
}

const char *zvConstraint(SLList<Basic *> list, Basic *type) {
    const std::string items = joinExpressions(list, ", ");
    Basic *base = type;
    for (int steps = 0; base && base->isRight(type_subtype) && steps < kMaxLinkSteps; ++steps)
        base = base->get_type();
    if (list.length() > 1 || (base && base->isRight(type_array)))
        return answer("(" + items + ")");
    return answer("range " + items);
}

const char *zvAssociations(SLList<Basic *> list) { return answer(joinExpressions(list, ", ")); }

const char *zvChoices(SLList<Basic *> list) {
    if (list.empty())
        return "others";
    return answer(joinExpressions(list, " | "));
}

namespace {

// "LIB." of the library clause that holds a design unit (its scope), or
// nothing when the unit has none.
std::string libraryPrefix(Basic *unit) {
    if (!unit || !unit->hasScope())
        return "";
    Basic *library = unit->get_scope();
    return library ? std::string(zvName(library)) + "." : "";
}

}  // namespace

const char *zvUnitName(Basic *unit) {
    if (!unit)
        return "";
    return answer(libraryPrefix(unit) + zvName(unit));
}

const char *zvEntityAspect(Basic *unit) {
    if (!unit)
        return "...";
    std::string text = unit->isRight(obj_configuration) ? "configuration " : "entity ";
    text += libraryPrefix(unit);
    if (unit->isRight(obj_arch_body)) {
        text += zvName(unit->get_entity());
        text += "(";
        text += orEmpty(unit->get_name());
        text += ")";
    } else {
        text += zvName(unit);
    }
    return answer(std::move(text));
}

void zvInterfaces(SLList<Basic *> list) {
    ++_vp.indent;
    bool first = true;
    for (Basic *item : list) {
        if (item->isRight(obj_comment)) {
            _vp.put("\n");
        } else {
            if (!first)
                _vp.put(";\n");
            first = false;
        }
        item->generate();
    }
    --_vp.indent;
}

namespace {

// More than one declaration of the node's name is visible in `region`.
bool overloadedIn(Basic *region, Basic *node) {
    return region && region->isRegion() && region->search(node->get_name(), 1).length() > 1;
}

// An enumeration literal is declared by its type, whose scope is the region
// that holds both; an overloaded literal needs " [return T]" to be told apart
// (attribute a of green [return c1] : literal is ...).
const char *literalSignature(Basic *literal) {
    Basic *type = literal->get_scope();
    if (!type || !type->hasScope() || !overloadedIn(type->get_scope(), literal))
        return "";
    return answer(std::string(" [return ") + zvName(type) + "]");
}

}  // namespace

namespace {

// A subprogram's signature, " [T1, T2 return R]", the brackets empty for a
// procedure without parameters.
std::string subprogramSignature(Basic *node) {
    std::string text;
    const SLList<Basic *> parameters = node->gen_parameters();
    bool first = true;
    for (Basic *parameter : parameters) {
        if (!first)
            text += ", ";
        first = false;
        text += zvName(typeOf(parameter));
    }
    if (node->isFunction()) {
        if (!parameters.empty())
            text += " ";
        text += "return ";
        text += zvName(node->get_type());
    }
    return " [" + text + "]";
}

}  // namespace

const char *zvSignature(Basic *node) {
    if (!node || !node->hasScope() || !node->hasName())
        return "";
    if (node->isRight(type_element))
        return literalSignature(node);
    Basic *scope = node->get_scope();
    if (!scope || !scope->isRegion())
        return "";
    if (!overloadedIn(scope, node))
        return "";
    if (!node->isRight(obj_subprogram))
        return "";
    std::string text = subprogramSignature(node);
    if (text == " []")
        return "";
    return answer(std::move(text));
}

const char *zvAliasSignature(Basic *node) {
    if (!node)
        return "";
    if (node->isRight(obj_type) && node->isRight(type_element) && node->hasScope() && node->get_scope())
        return answer(std::string(" [return ") + zvName(node->get_scope()) + "]");
    if (!node->isRight(obj_subprogram))
        return "";
    return answer(subprogramSignature(node));
}

const char *zvEntityClass(SLList<Basic *> list) {
    if (list.empty())
        return "...";
    Basic *node = list.front();
    for (int steps = 0; node && node->isRight(obj_alias) && steps < kMaxLinkSteps; ++steps)
        node = node->get_aliased_object();
    if (!node)
        return "...";
    const object_type kind = node->get_object_type();
    switch (kind) {
    case obj_arch_body:
        return "architecture";
    case obj_statement:
        return "label";
    case obj_subprogram:
        return node->isProcedure() ? "procedure" : "function";
    case obj_type:
        switch (node->get_type_kind()) {
        case type_subtype:
            return "subtype";
        case type_unit:
            return "units";
        case type_element:
            return "literal";  // an enumeration literal is no type
        default:
            return "type";
        }
    default:
        return kindName(objectType, objectTypeSize, kind);
    }
}

const char *zvAssignOption(assign_option option) {
    switch (option) {
    case opt_transport:
        return "transport";
    case opt_guarded_inertial:
        return "guarded";
    case opt_guarded_transport:
        return "guarded transport";
    default:
        return "";
    }
}

const char *zvAttrKind(attr_kind kind) {
    switch (kind) {
    case attr_left_:
        return "left";
    case attr_right_:
        return "right";
    case attr_high_:
        return "high";
    case attr_low_:
        return "low";
    case attr_ascending_:
        return "ascending";
    default:
        return kindName(attrKind, attrKindSize - 1, kind);
    }
}

const char *zvNames(SLList<Basic *> list) { return answer(joinNames(list, zvName)); }

// ---------------------------------------------------------------------------
// An expression printed as an item of its own: one line, after a blank.

void Literal::generate() {
    _vp.enter();
    _vp.put(" %s\n", zvExpression(this));
    _vp.exit();
}
void null_literal::generate() { Literal::generate(); }
void string_literal::generate() { Literal::generate(); }
void abstract_literal::generate() { Literal::generate(); }

void Operator::generate() {
    _vp.enter();
    _vp.put(" %s\n", zvExpression(this));
    _vp.exit();
}
void unary::generate() { Operator::generate(); }
void binary::generate() { Operator::generate(); }
void aggregate::generate() { Operator::generate(); }
void func_call::generate() { Operator::generate(); }
void qualified::generate() { Operator::generate(); }
void type_conv::generate() { Operator::generate(); }
void allocator::generate() { Operator::generate(); }
void physical::generate() { Operator::generate(); }
void arrow::generate() { Operator::generate(); }
void choice_::generate() { Operator::generate(); }
void range::generate() { Operator::generate(); }
void to::generate() { Operator::generate(); }
void downto::generate() { Operator::generate(); }
void selected_name::generate() { Operator::generate(); }
void indexed_name::generate() { Operator::generate(); }
void slice_name::generate() { Operator::generate(); }
void attribute_name::generate() { Operator::generate(); }
