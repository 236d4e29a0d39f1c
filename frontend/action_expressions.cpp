// Grammar actions of names, literals and expressions: each builds the parse
// node of its construct, gathering the candidates of operators, character
// literals, type marks and unit names; their meaning is fixed later when the
// finished tree is resolved. Signs of numeric literals are folded into the
// literal only in the source of package STANDARD.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "action.h"
#include "action_support.h"
#include "cast_node.h"
#include "eval/glossary.h"
#include "internal.h"
#include "nodes/search.h"
#include "ir/fennick.h"
#include "ir/strings.h"
#include "parse_state.h"
#include "scratch.h"

namespace {

castNode *objectNode(operator_kind kind, attr_kind attribute = attr_invalid) {
    Basic *node = curDesign->create_operator(errCtl.line, kind, attribute);
    return node ? cnodHeap.allocate(nk_object, node) : nullptr;
}

// The quoted operator symbol of a kind ("+" with its quotes), interned once.
const char *designatorOf(operator_kind kind) {
    static std::vector<const char *> designators(operatorKindSize, nullptr);
    const size_t at = kind > 0 && kind < operatorKindSize ? static_cast<size_t>(kind) : 0;
    if (!designators[at])
        designators[at] = intern((std::string("\"") + operatorName(kind) + "\"").c_str());
    return designators[at];
}

// Whether a short list holds the node: a plain scan, the lists being a
// candidate's few types.
bool contains(const std::vector<Basic *> &list, Basic *node) {
    for (Basic *item : list)
        if (item == node)
            return true;
    return false;
}

// The next position from `at` whose first formal is among the left operand's
// types, or `at` itself when the operand is not tested by its types; the end
// of the list when none is left.
size_t nextByLeftType(const OperatorCandidates &candidates, size_t at, bool byLeftType,
                      const std::vector<Basic *> &leftTypes) {
    const std::vector<Basic *> &formals = candidates.firstFormals;
    const size_t end = formals.size();
    if (!byLeftType)
        return at;
    if (leftTypes.size() == 1) {
        // The usual operand, of one type: a scan for one pointer.
        Basic *const only = leftTypes.front();
        while (at < end && formals[at] != only)
            ++at;
        return at;
    }
    while (at < end && !contains(leftTypes, formals[at]))
        ++at;
    return at;
}

// The operator functions that fit the operands: searched by the quoted
// operator symbol from curScope, with the right number of parameters, the
// operands fitting, and none hidden by one kept before. A literal operand fits
// any type of its class (-5 and A * 2 on a user integer type are legal), the
// operator on INTEGER or REAL being preferred when nothing else decides.
// When the left operand is tested by its candidates' types, only the
// operators whose first formal has one of those types are matched in full.
void gatherOperatorCandidates(castNode *node, operator_kind kind, int parameters) {
    if (!curScope)
        return;
    ScratchList<Basic *> leftList;
    std::vector<Basic *> &leftTypes = *leftList;
    // Held here: matching may examine operands, whose searches can drop kept answers.
    const auto candidates = operatorCandidates(curScope, designatorOf(kind), parameters);
    const std::vector<Basic *> &subprograms = candidates->subprograms;
    MatchTypesScope types;
    // The left operand is examined only where matching would examine it: when
    // some operator has a first formal to test it against.
    const bool byLeftType =
        std::any_of(candidates->firstFormals.begin(), candidates->firstFormals.end(),
                    [](Basic *formal) { return formal != nullptr; }) &&
        firstActualTypes(node, leftTypes);
    // The node is new: the kept functions become its list in one piece.
    const std::shared_ptr<CandidateList> list = newCandidateList();
    std::vector<Basic *> &kept = list->items;
    for (size_t i = nextByLeftType(*candidates, 0, byLeftType, leftTypes); i < subprograms.size();
         i = nextByLeftType(*candidates, i + 1, byLeftType, leftTypes)) {
        Basic *found = subprograms[i];
        if (!matchArguments(node, found, 1, byLeftType))
            continue;
        bool hidden = false;
        for (Basic *before : kept)
            if (isHiddenSubprogram(found, before)) {
                hidden = true;
                break;
            }
        if (!hidden)
            kept.push_back(found);
    }
    if (!kept.empty())
        node->share_symbols(list);
}

// In the source of STANDARD, -5 and -1 ns are literals: the sign joins the
// literal's text. Answers null when the operand is no numeric literal.
castNode *foldSign(operator_kind kind, castNode *operand) {
    const char *sign = kind == op_minus ? "-" : "+";
    Basic *object = operand->get_object();
    if (!object)
        return nullptr;
    const bool literal = operand->get_name_kind() == nk_literal && object->isRight(obj_literal) &&
                         (object->get_literal_kind() == lit_integer ||
                          object->get_literal_kind() == lit_float);
    const bool physical = object->isRight(op_physical);
    Basic *old = literal ? object : physical ? object->get_literal() : nullptr;
    if (!old || !old->get_string())
        return nullptr;
    const std::string text = std::string(sign) + old->get_string();
    Basic *folded = curDesign->create_literal(errCtl.line, intern(text.c_str()));
    if (!folded)
        return nullptr;
    curDesign->delete_object(old);
    if (literal)
        return cnodHeap.allocate(nk_literal, folded);
    object->set_literal(folded);
    return operand;
}

// The value of an operand built of abstract literals alone (2, 1.5, 7 / 2,
// -(2.0 * 3)): what the operators of the universal types give, integer or
// real. Unset for any other operand and for a value those operators refuse
// or that cannot be held exactly (a zero divisor, an integer past 2**53).
struct UniversalValue {
    bool known = false;
    bool real = false;
    double value = 0;
};

constexpr double kExactIntegers = 9007199254740992.0;  // 2**53

UniversalValue universalOf(bool real, double value) {
    UniversalValue result;
    result.known = std::isfinite(value) && (real || std::fabs(value) <= kExactIntegers);
    result.real = real;
    result.value = value;
    return result;
}

UniversalValue universalUnary(operator_kind kind, const UniversalValue &operand) {
    switch (kind) {
    case op_plus: return operand;
    case op_minus: return universalOf(operand.real, -operand.value);
    case op_abs: return universalOf(operand.real, std::fabs(operand.value));
    default: return {};
    }
}

// Integer division and remainders truncate toward zero; MOD takes the sign of
// the right operand.
UniversalValue universalIntegers(operator_kind kind, double left, double right) {
    switch (kind) {
    case op_add: return universalOf(false, left + right);
    case op_sub: return universalOf(false, left - right);
    case op_mul: return universalOf(false, left * right);
    case op_div: return right == 0 ? UniversalValue{} : universalOf(false, std::trunc(left / right));
    case op_rem: return right == 0 ? UniversalValue{} : universalOf(false, std::fmod(left, right));
    case op_mod: {
        if (right == 0)
            return {};
        const double rem = std::fmod(left, right);
        return universalOf(false, rem != 0 && (rem < 0) != (right < 0) ? rem + right : rem);
    }
    case op_pow: return right < 0 ? UniversalValue{} : universalOf(false, std::pow(left, right));
    default: return {};
    }
}

// Besides the operators of each universal type on itself: INTEGER * REAL,
// REAL * INTEGER, REAL / INTEGER and REAL ** INTEGER give a real.
UniversalValue universalBinary(operator_kind kind, const UniversalValue &left,
                               const UniversalValue &right) {
    if (!left.real && !right.real)
        return universalIntegers(kind, left.value, right.value);
    const bool mixed = left.real != right.real;
    switch (kind) {
    case op_add: return mixed ? UniversalValue{} : universalOf(true, left.value + right.value);
    case op_sub: return mixed ? UniversalValue{} : universalOf(true, left.value - right.value);
    case op_mul: return universalOf(true, left.value * right.value);
    case op_div:
        return (mixed && left.real == false) || right.value == 0
                   ? UniversalValue{}
                   : universalOf(true, left.value / right.value);
    case op_pow:
        return right.real ? UniversalValue{} : universalOf(true, std::pow(left.value, right.value));
    default: return {};
    }
}

UniversalValue universalValue(const castNode *node) {
    Basic *object = node ? node->get_object() : nullptr;
    if (!object)
        return {};
    if (node->get_name_kind() == nk_literal) {
        const literal_kind kind = object->isRight(obj_literal) ? object->get_literal_kind() : lit_null;
        if (kind != lit_integer && kind != lit_float)
            return {};
        return universalOf(kind == lit_float, object->get_abstract_value());
    }
    if (node->get_name_kind() != nk_object || !object->isArithmeticalOperator())
        return {};
    const operator_kind kind = object->get_operator_kind();
    const castNode *left = node->argument(0);
    const castNode *right = node->argument(1);
    if (!right)
        return universalUnary(kind, universalValue(left));
    const UniversalValue leftValue = universalValue(left);
    if (!leftValue.known)
        return {};
    const UniversalValue rightValue = universalValue(right);
    return rightValue.known ? universalBinary(kind, leftValue, rightValue) : UniversalValue{};
}

// The shortest text of a real that reads back as the same value, with the
// point a floating literal needs (2.0, 2.5E-07).
std::string realLiteralText(double value) {
    char text[40] = "";
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*G", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    std::string literal(text);
    if (literal.find('.') == std::string::npos) {
        const size_t exponent = literal.find('E');
        literal.insert(exponent == std::string::npos ? literal.size() : exponent, ".0");
    }
    return literal;
}

// An operator none of whose functions fits, on operands of abstract
// literals, that the universal types alone declare: the literal of its real
// value, marked with the operator, or null.
castNode *foldUniversal(castNode *node, operator_kind kind) {
    const UniversalValue value = universalValue(node);
    if (!value.known || !value.real)
        return nullptr;
    Basic *literal = curDesign->create_literal(errCtl.line, intern(realLiteralText(value.value).c_str()));
    castNode *folded = literal ? cnodHeap.allocate(nk_literal, literal) : nullptr;
    if (folded)
        folded->set_universal_operator(kind);
    return folded;
}

bool isRelational(operator_kind kind) { return kind >= op_eq && kind <= op_ge; }

bool isAbstractLiteral(const castNode *node) {
    return node && node->get_name_kind() == nk_literal && universalValue(node).known;
}

bool isUniversalFold(const castNode *node) { return node && node->universal_operator() != 0; }

bool isVhdl93Kind(attr_kind kind) {
    switch (kind) {
    case attr_ascending:
    case attr_image:
    case attr_value:
    case attr_ascending_:
    case attr_driving:
    case attr_driving_value:
    case attr_simple_name:
    case attr_instance_name:
    case attr_path_name:
        return true;
    default:
        return false;
    }
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        c = asciiLower(c);
    return lower;
}

// The predefined attribute a designator names, its letters in any case;
// attr_user for any other. The kind names are read once into a map by their
// lower-case text, the lowest code kept for a text.
attr_kind attributeKindOf(const char *designator) {
    static const std::unordered_map<std::string, attr_kind> kinds = [] {
        std::unordered_map<std::string, attr_kind> byText;
        for (int code = attr_base; code < attrKindSize - 1; ++code)
            byText.emplace(lowerCase(attrKind[code]), static_cast<attr_kind>(code));
        return byText;
    }();
    const auto found = kinds.find(lowerCase(designator));
    return found == kinds.end() ? attr_user : found->second;
}

// The array form of a bound attribute of an array prefix.
attr_kind arrayForm(attr_kind kind) {
    switch (kind) {
    case attr_left: return attr_left_;
    case attr_right: return attr_right_;
    case attr_high: return attr_high_;
    case attr_low: return attr_low_;
    case attr_ascending: return attr_ascending_;
    default: return kind;
    }
}

bool isArrayPrefix(Basic *prefix) {
    if (!prefix || !(prefix->isType() || prefix->isExpression()))
        return false;
    Basic *type = getExprType(prefix);
    for (int steps = 0; type && type->isRight(type_access); ++steps)
        type = steps < 100000 ? type->get_type() : nullptr;
    type = type ? getBaseType(type) : nullptr;
    return type && type->isRight(type_array);
}

}  // namespace

// The parse node names the interned text, which whatever the name resolves
// into may keep, and the scanner's copy goes: a long design repeats the same
// few names in every statement.
castNode *simple_name(char *text) {
    const std::unique_ptr<char[]> copy(text);
    return cnodHeap.allocate(nk_simple, text ? intern(text) : static_cast<const char *>(nullptr));
}

castNode *operator_symbol(char *text) { return cnodHeap.allocate(nk_simple, text); }

castNode *selected_name(castNode *prefix, char *suffix) {
    return cnodHeap.allocate(nk_selected, suffix)->add_arguments(prefix);
}

castNode *attribute_name(castNode *prefix, SLList<castNode *> *signature, char *designator) {
    const bool signed_ = signature && !signature->empty();
    delete signature;
    if (signed_ && !specFlag)
        yyerror("parse error");
    const char *where = "attribute_name()";
    const char *shown = designator ? designator : "";
    const attr_kind kind = attributeKindOf(shown);
    if (!specFlag && isVhdl93Kind(kind)) {
        errCtl.error(st_syntactic, where,
                     "Attribute kind `%s' is predefined only in VHDL'93 specification.", shown);
        return nullptr;
    }
    if (specFlag && (kind == attr_behavior || kind == attr_structure)) {
        errCtl.error(st_syntactic, where,
                     "Attribute kind `%s' is predefined only in VHDL'87 specification.", shown);
        return nullptr;
    }
    if (kind == attr_user) {
        Basic *attr = curDesign->create_operator(errCtl.line, op_attribute, attr_user);
        const SLList<Basic *> found =
            curScope && designator ? curScope->search(designator, 1) : SLList<Basic *>();
        if (!attr || found.length() != 1) {
            errCtl.error(st_syntactic, where, "Use symbol `%s' without declaration.", shown);
            return nullptr;
        }
        attr->set_attribute(found.front());
        castNode *node = cnodHeap.allocate(nk_attribute, attr);
        return node->add_arguments(prefix);
    }
    if (!prefix)
        return nullptr;
    Basic *resolved = prefix->resolve_prefix(nullptr);
    if (!resolved)
        return nullptr;
    const attr_kind final = isArrayPrefix(resolved) ? arrayForm(kind) : kind;
    Basic *attr = curDesign->create_operator(errCtl.line, op_attribute, final);
    if (!attr)
        return nullptr;
    castNode *node = cnodHeap.allocate(nk_attribute, attr);
    return node->add_arguments(prefix);
}

castNode *parenth_name(castNode *prefix, SLList<castNode *> *items) {
    bool complete = prefix != nullptr;
    if (items)
        for (castNode *item : *items)
            complete = complete && item;
    if (!complete) {
        delete items;
        return nullptr;
    }
    castNode *node = prefix;
    Basic *attr = prefix->get_object();
    // The first parentheses after a predefined attribute give its parameter;
    // further ones index or call its value (S'DELAYED(1 ns)(0)).
    const bool predefined = prefix->get_name_kind() == nk_attribute && attr &&
                            attr->get_attr_kind() != attr_user && !prefix->argument(1);
    if (!predefined)
        node = cnodHeap.allocate(nk_parenth, static_cast<const char *>(nullptr))->add_arguments(prefix);
    if (items)
        for (castNode *item : *items)
            node->add_arguments(item);
    delete items;
    return node;
}

castNode *name_signature(char *designator, SLList<castNode *> *typeMarks) {
    castNode *node = cnodHeap.allocate(nk_simple, designator);
    if (typeMarks && !typeMarks->empty()) {
        castNode *result = typeMarks->remove_front();
        if (result)
            node->set_object(result->resolve_name(nullptr));
        node->add_arguments(node);
        for (castNode *mark : *typeMarks)
            node->add_arguments(mark);
    }
    delete typeMarks;
    return node;
}

castNode *primary(char *literal, castNode *unit) {
    if (literal && literal[0] == '\'') {
        castNode *node = cnodHeap.allocate(nk_simple, literal);
        const auto found = characterLiteralCandidates(curScope, literal);
        if (found && !found->items.empty())
            node->share_symbols(found);
        return node;
    }
    Basic *value = curDesign->create_literal(errCtl.line, literal);
    if (!value)
        return nullptr;
    if (!unit)
        return cnodHeap.allocate(nk_literal, value);
    Basic *physical = curDesign->create_operator(errCtl.line, op_physical, attr_invalid);
    if (!physical)
        return nullptr;
    physical->set_literal(value);
    castNode *node = cnodHeap.allocate(nk_object, physical);
    node->add_arguments(unit);
    node->share_symbols(unit->examine_prefix(0)->shared_symbols());
    return node;
}

castNode *binary_operator(castNode *left, operator_kind kind, castNode *right) {
    if (!left || !right)
        return nullptr;
    castNode *node = objectNode(kind);
    if (!node)
        return nullptr;
    node->add_arguments(left)->add_arguments(right);
    // An operator on a universal value folded below stays universal; two
    // universal values compare as reals.
    const bool universalOperand = isUniversalFold(left) || isUniversalFold(right);
    if (universalOperand && isAbstractLiteral(left) && isAbstractLiteral(right)) {
        if (isRelational(kind)) {
            left->clear_universal();
            right->clear_universal();
        } else if (castNode *folded = foldUniversal(node, kind)) {
            return folded;
        }
    }
    gatherOperatorCandidates(node, kind, 2);
    if (!node->has_symbols())
        if (castNode *folded = foldUniversal(node, kind))
            return folded;
    if (!node->has_symbols()) {
        errCtl.error(st_syntactic, "binary_operator()", "Type mismatch on operands of `%s' operator.",
                     operatorName(kind));
        return nullptr;
    }
    return node;
}

castNode *unary_operator(operator_kind kind, castNode *operand) {
    if (!operand)
        return nullptr;
    if ((kind == op_plus || kind == op_minus) && isStandardSource())
        if (castNode *folded = foldSign(kind, operand))
            return folded;
    castNode *node = objectNode(kind);
    if (!node)
        return nullptr;
    node->add_arguments(operand);
    if (isUniversalFold(operand))
        if (castNode *folded = foldUniversal(node, kind))
            return folded;
    gatherOperatorCandidates(node, kind, 1);
    if (!node->has_symbols()) {
        errCtl.error(st_syntactic, "unary_operator()", "Type mismatch on operand of `%s' operator.",
                     operatorName(kind));
        return nullptr;
    }
    return node;
}

castNode *aggregate(SLList<castNode *> *elements) {
    if (!elements || elements->empty()) {
        delete elements;
        errCtl.error(st_syntactic, "aggregate()", "Invalid aggregate with null elements.");
        return nullptr;
    }
    if (elements->length() == 1) {
        castNode *only = elements->front();
        if (only && (!only->get_object() || only->get_object()->isExpression())) {
            delete elements;
            return only;
        }
    }
    castNode *node = objectNode(op_aggregate);
    if (node)
        for (castNode *element : *elements)
            node->add_arguments(element);
    delete elements;
    return node;
}

SLList<castNode *> *element_associations(SLList<castNode *> *list, SLList<castNode *> *choices,
                                         castNode *expression) {
    if (!list)
        list = new SLList<castNode *>;
    if (!choices || choices->empty()) {
        if (expression)
            list->append(expression);
        delete choices;
        return list;
    }
    castNode *node = objectNode(op_choice);
    if (node) {
        node->add_arguments(expression);
        const bool several = choices->length() > 1;
        for (castNode *choice : *choices) {
            if (!choice && several) {
                errCtl.error(st_syntactic, "element_associations()",
                             "Only one Others choice is allowed.");
                break;
            }
            node->add_arguments(choice);
        }
        list->append(node);
    }
    delete choices;
    return list;
}

castNode *allocator(castNode *indication, castNode *operand) {
    if (!indication)
        return nullptr;
    castNode *node = objectNode(op_allocator);
    if (!node)
        return nullptr;
    node->add_arguments(indication);
    castNode *mark = indication->get_name_kind() == nk_parenth ? indication->argument(0) : indication;
    if (mark)
        node->share_symbols(mark->examine_prefix(0)->shared_symbols());
    if (operand)
        node->add_arguments(operand);
    return node;
}

castNode *qualified_expression(castNode *mark, castNode *operand) {
    if (!mark)
        return nullptr;
    castNode *node = objectNode(op_qualified);
    if (!node)
        return nullptr;
    node->add_arguments(mark)->add_arguments(operand);
    node->share_symbols(mark->examine_prefix(0)->shared_symbols());
    return node;
}
