// Operator expressions: among the functions that fit the operands (the
// grammar narrowed them), the one whose result has the expected base type
// is chosen and linked, and each operand is resolved against its parameter.
// A chain of left-nested operators (a & a & ... & a) is walked with a loop,
// so its length costs no stack.
#include "internal.h"

#include <vector>

#include "eval/glossary.h"
#include "ir/fennick.h"
#include "nodes/search.h"
#include "scratch.h"

const char *operatorName(int kind) { return kind > 0 && kind < operatorKindSize ? operatorKind[kind] : ""; }

namespace {

// An operator whose every parameter is of the base type INTEGER or REAL: the
// one that literal operands denote when the context admits several types.
bool isOnStandardNumbers(Basic *function) {
    Basic *integer = standardDeclaration("integer");
    Basic *real = standardDeclaration("real");
    for (Basic *parameter : parameterList(function)) {
        Basic *base = parameter ? getBaseType(parameter->get_type()) : nullptr;
        if (!base || (base != integer && base != real))
            return false;
    }
    return true;
}

// The type of the parameter at a position (0 first), null past the end.
// Read in place: the chosen function is always a subprogram.
Basic *parameterType(Basic *function, int position) {
    for (Basic *parameter : parameterList(function))
        if (position-- == 0)
            return parameter ? parameter->get_type() : nullptr;
    return nullptr;
}

// Whether every operand is a name that can itself have the type of the
// function's parameter at its position: such a function is meant by its
// operands, not reached through a literal's universal type, and gives no
// way to prefer the one on INTEGER or REAL.
bool operandsDenote(const castNode &node, Basic *function) {
    int position = 0;
    for (castNode *operand : node.args()) {
        if (!operand || operand->get_name_kind() < nk_simple)
            return false;
        Basic *wanted = getBaseType(parameterType(function, position++));
        bool found = false;
        for (Basic *candidate : operand->symbols()) {
            Basic *type = candidate ? evaluateType(candidate) : nullptr;
            if (type && wanted && getBaseType(type) == wanted) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return position > 0;
}

const char *symbolOf(Basic *op) { return operatorName(op->get_operator_kind()); }

// The operator's function chosen by the expected type: exactly one
// candidate must return its base, or, among several, exactly one must work
// on INTEGER or REAL alone while the others are reached only through
// literals. Reported and null otherwise.
Basic *chooseFunction(const castNode &node, Basic *op, Basic *expected) {
    Basic *base = expectedBase(expected);
    auto returnsBase = [base](Basic *candidate) {
        return candidate && (!base || getBaseType(candidate->get_type()) == base);
    };
    // Counted first: the usual single one needs no list.
    size_t count = 0;
    Basic *first = nullptr;
    for (Basic *candidate : node.symbols())
        if (returnsBase(candidate) && count++ == 0)
            first = candidate;
    if (count == 1)
        return first;
    if (count == 0) {
        errCtl.error(st_syntactic, "castNode::resolve_arithmetic()",
                     "Operator `%s' is not of the required type.", symbolOf(op));
        return nullptr;
    }
    std::vector<Basic *> standard;
    bool otherMeant = false;
    for (Basic *candidate : node.symbols()) {
        if (!returnsBase(candidate))
            continue;
        if (isOnStandardNumbers(candidate))
            standard.push_back(candidate);
        else if (operandsDenote(node, candidate))
            otherMeant = true;
    }
    if (standard.size() == 1 && !otherMeant)
        return standard.front();
    errCtl.error(st_syntactic, "castNode::resolve_arithmetic()",
                 "Operators `%s' are overloaded ambiguously.", symbolOf(op));
    return nullptr;
}

// One operator of a left spine: its node, the function it chose, whether it
// has two operands, its operands (the left one null for a unary operator)
// and the types of the function's first two parameters, each read once.
struct Level {
    castNode *node;
    Basic *function;
    bool binary;
    castNode *left;
    castNode *right;
    Basic *formals[2];
};

Level levelOf(castNode *node, Basic *function, bool binary) {
    Level level{node, function, binary, nullptr, nullptr, {nullptr, nullptr}};
    int at = 0;
    for (Basic *parameter : parameterList(function)) {
        if (at == 2)
            break;
        level.formals[at++] = parameter ? parameter->get_type() : nullptr;
    }
    auto operand = node->args().begin();
    if (binary && operand != node->args().end()) {
        level.left = *operand;
        ++operand;
    }
    if (operand != node->args().end())
        level.right = *operand;
    return level;
}

// The left operand of a binary operator that continues the chain: an
// operator node not yet visited.
castNode *chainedLeft(const Level &level) {
    castNode *left = level.binary ? level.left : nullptr;
    if (!left || left->get_name_kind() != nk_object || left->check_visit() ||
        !left->get_object() || !left->get_object()->isArithmeticalOperator())
        return nullptr;
    return left;
}

}  // namespace

Basic *castNode::resolve_arithmetic(Basic *expected) {
    if (check_visit())
        return object;
    // Down the left spine: each operator chooses its function and passes its
    // first parameter's type to its left operand.
    ScratchList<Level> chainList;
    std::vector<Level> &chain = *chainList;
    castNode *node = this;
    Basic *want = expected;
    for (;;) {
        node->mark_visit();
        Basic *op = node->get_object();
        Basic *function = chooseFunction(*node, op, want);
        if (!function)
            return nullptr;
        op->set_function(function);
        chain.push_back(levelOf(node, function, op->isBinaryOperator()));
        castNode *next = chainedLeft(chain.back());
        if (!next)
            break;
        want = chain.back().formals[0];
        node = next;
    }
    // Back up: the innermost left operand, then at each level the left link
    // and the right operand.
    Basic *below = nullptr;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        Basic *op = level->node->get_object();
        if (level->binary) {
            if (level == chain.rbegin())
                below = level->left ? level->left->resolve(level->formals[0]) : nullptr;
            if (!below)
                return nullptr;
            op->set_left(below);
        }
        Basic *wanted = level->formals[level->binary ? 1 : 0];
        Basic *resolved = level->right ? level->right->resolve(wanted) : nullptr;
        if (!resolved)
            return nullptr;
        op->set_right(resolved);
        below = op;
    }
    return object;
}
