// Verilog text of names and expressions: declared names, indexed names,
// literals, enumeration literals as one-bit constants, bit strings and
// aggregates as concatenations; anything else is reported and left empty.
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "eval/glossary.h"
#include "ir/globals.h"
#include "ir/strings.h"
#include "print/list_helpers.h"
#include "verilog/verilog.h"

namespace verilog {

namespace {

// Nesting of the text functions; a chain of links deeper than this is taken
// for a broken graph and reported like any unconvertible expression.
constexpr int kMaxNesting = 1000;
int nesting = 0;

class Nested {
public:
    Nested() { ++nesting; }
    ~Nested() { --nesting; }
    Nested(const Nested &) = delete;
    Nested &operator=(const Nested &) = delete;
    bool tooDeep() const { return nesting > kMaxNesting; }
};

const char *answer(const std::string &text) {
    _buf = text;
    return _buf.c_str();
}

// Both reports stand at the node's line; a second line names the construct.
const char *unconvertibleName(Basic *node) {
    atLineOf(node);
    errCtl.error(st_warning, "zvName()", "Unconvertable VHDL construct of name.\n\t%s",
                 constructOf(node).c_str());
    return "";
}

// An enumeration literal is declared in its type's unit: its report stays at
// the line of the construct being written.
const char *unconvertibleExpression(Basic *node) {
    if (!node->isRight(obj_type))
        atLineOf(node);
    errCtl.error(st_warning, "zvExpression()", "Unconvertable VHDL construct of expression.\n\t%s",
                 constructOf(node).c_str());
    return "";
}

const char *orEmpty(const char *text) { return text ? text : ""; }

// The zvExpression texts of the nodes joined by ", ", each appended before
// the next is built.
std::string joinExpressions(const SLList<Basic *> &nodes) {
    std::string text;
    bool first = true;
    for (Basic *node : nodes) {
        if (!first)
            text += ", ";
        first = false;
        text += zvExpression(node);
    }
    return text;
}

// The port that an association's formal names: the formal seen through a
// conversion or call, then through the prefixes of indexed, slice, selected
// and attribute names. Null when the association has no formal.
Basic *baseFormal(Basic *association) {
    Basic *formal = getFormalDesignator(association->get_formal());
    for (int steps = 0; formal && formal->isNameOperator() && steps < kMaxNesting; ++steps) {
        Basic *prefix = formal->get_prefix();
        if (!prefix)
            break;
        formal = prefix;
    }
    return formal;
}

// A VHDL character that Verilog writes as a bit value: 0, 1, X and Z.
bool isVerilogBit(char c) { return c && std::strchr("01XZxz", c); }

bool isCharacterLiteral(Basic *node) {
    if (!node || !node->isRight(obj_type) || !node->isRight(type_element))
        return false;
    const char *name = node->get_name();
    return name && name[0] == '\'' && name[1] && name[2] == '\'' && !name[3];
}

// An array type whose elements are bits: an enumeration holding '0' and '1'
// (BIT, STD_ULOGIC and their subtypes).
bool hasBitElements(Basic *type) {
    Basic *array = type ? getBaseType(type) : nullptr;
    if (!array || !array->isRight(type_array))
        return false;
    Basic *element = array->get_type() ? getBaseType(array->get_type()) : nullptr;
    if (!element || !element->isRight(type_enum))
        return false;
    bool zero = false, one = false;
    for (Basic *literal : element->gen_elements()) {
        const char *name = literal ? literal->get_name() : nullptr;
        zero = zero || (name && std::strcmp(name, "'0'") == 0);
        one = one || (name && std::strcmp(name, "'1'") == 0);
    }
    return zero && one;
}

bool isStringOfBits(Basic *node) {
    return node->isRight(lit_string) && hasBitElements(node->get_type());
}

bool isPositionalAggregate(Basic *node) {
    if (!node->isRight(obj_operator) || !node->isRight(op_aggregate))
        return false;
    for (Basic *element : node->gen_elements())
        if (!element || element->isRight(op_choice))
            return false;
    return true;
}

// A literal, or an aggregate of them, whose value Verilog lacks: an
// enumeration literal other than '0', '1', 'X' and 'Z', a string of bits
// holding another character (or none).
bool lacksVerilogValue(Basic *actual) {
    Nested guard;
    if (guard.tooDeep())
        return true;
    if (actual->isRight(obj_type) && actual->isRight(type_element))
        return !isCharacterLiteral(actual) || !isVerilogBit(actual->get_name()[1]);
    if (isStringOfBits(actual)) {
        const char *bits = orEmpty(actual->get_string_value());
        for (const char *c = bits; *c; ++c)
            if (!isVerilogBit(*c))
                return true;
        return !*bits;
    }
    if (isPositionalAggregate(actual))
        for (Basic *element : actual->gen_elements())
            if (lacksVerilogValue(element))
                return true;
    return false;
}

// The port actual as a constant connection where it is a literal: a
// character literal as one bit, a string literal of bits as a sized binary
// constant, a positional aggregate of them as a concatenation. A literal
// whose value Verilog lacks is reported; other actuals are written as
// expressions.
const char *zvActual(Basic *actual) {
    if (!actual)
        return "";
    if (lacksVerilogValue(actual))
        return unconvertibleExpression(actual);
    if (isStringOfBits(actual)) {
        const std::string bits = orEmpty(actual->get_string_value());
        return answer(std::to_string(bits.size()) + "'b" + bits);
    }
    if (isPositionalAggregate(actual)) {
        Nested guard;
        if (guard.tooDeep())
            return unconvertibleExpression(actual);
        std::string text;
        for (Basic *element : actual->gen_elements()) {
            if (!text.empty())
                text += ", ";
            text += zvActual(element);
        }
        return answer("{" + text + "}");
    }
    return zvExpression(actual);
}

}  // namespace

std::string verilogIdentifier(const char *name) {
    if (!name || !isExtendedName(name))
        return orEmpty(name);
    // Verilog's escaped identifier: a backslash, the characters as they are,
    // and a blank that ends it; VHDL's doubled backslash stands for one.
    std::string text = "\\";
    const std::string_view inner(name + 1, std::strlen(name) - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        text += inner[i];
        if (inner[i] == '\\' && i + 1 < inner.size() && inner[i + 1] == '\\')
            ++i;
    }
    return text + " ";
}

const char *zvName(Basic *node) {
    if (!node)
        return "";
    if (node->hasName()) {
        // Kept for the run, as a node's own name is, so the answer outlives
        // the next text function call.
        const char *name = node->get_name();
        if (!name || !isExtendedName(name))
            return orEmpty(name);
        // A blank ends a Verilog escaped identifier: no Verilog name holds one.
        if (std::strchr(name, ' '))
            return unconvertibleName(node);
        return intern(verilogIdentifier(name));
    }
    Nested guard;
    if (guard.tooDeep())
        return unconvertibleName(node);
    if (node->isRight(obj_operator) && node->isRight(op_indexed)) {
        std::string text = zvExpression(node->get_prefix());
        text += "[";
        text += joinExpressions(node->gen_indexs());
        text += "]";
        return answer(text);
    }
    return unconvertibleName(node);
}

const char *zvExpression(Basic *node) {
    if (!node)
        return "";
    Nested guard;
    if (guard.tooDeep())
        return unconvertibleExpression(node);
    if (node->isRight(obj_type) && node->isRight(type_element)) {
        // '0' and '1' give 1'b0 and 1'b1: the character after the first.
        const std::string name = orEmpty(node->get_name());
        return answer("1'b" + (name.size() > 1 ? name.substr(1, 1) : std::string()));
    }
    if (node->isRight(obj_literal)) {
        if (node->isRight(lit_bit_string)) {
            const std::string digits = orEmpty(node->get_string_value());
            return answer(std::to_string(digits.size()) + "'b" + digits);
        }
        return orEmpty(node->get_string());
    }
    if (node->hasName() || node->isNameOperator())
        return zvName(node);
    if (node->isRight(obj_operator) && node->isRight(op_aggregate))
        return answer("{" + joinExpressions(node->gen_elements()) + "}");
    return unconvertibleExpression(node);
}

const char *zvPortConnections(SLList<Basic *> associations) {
    // Groups in the order their ports first appear; an association without
    // a formal (more actuals than ports, already reported by the front end)
    // names no port and is left out.
    struct Group {
        Basic *port;
        std::vector<Basic *> actuals;
    };
    std::vector<Group> groups;
    std::unordered_map<Basic *, std::size_t> groupOf;
    for (Basic *association : associations) {
        Basic *port = baseFormal(association);
        if (!port)
            continue;
        auto found = groupOf.find(port);
        if (found == groupOf.end()) {
            groupOf.emplace(port, groups.size());
            groups.push_back({port, {}});
            found = groupOf.find(port);
        }
        groups[found->second].actuals.push_back(association->get_actual());
    }
    std::string text;
    for (const Group &group : groups) {
        std::string actuals;
        for (std::size_t i = 0; i < group.actuals.size(); ++i) {
            if (i > 0)
                actuals += ", ";
            actuals += zvActual(group.actuals[i]);
        }
        if (group.actuals.size() > 1)
            actuals = "{" + actuals + "}";
        if (!text.empty() || &group != &groups.front())
            text += ", ";
        text += ".";
        text += zvExpression(group.port);
        text += "(" + actuals + ")";
    }
    return answer(text);
}

const char *zvNames(SLList<Basic *> list) { return answer(joinNames(list, zvName)); }

}  // namespace verilog
