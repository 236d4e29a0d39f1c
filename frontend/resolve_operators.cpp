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

const char *symbolOf(Basic *op) {
    const operator_kind kind = op->get_operator_kind();
    return kind > 0 && kind < operatorKindSize ? operatorKind[kind] : "";
}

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

// The left operand of a binary operator node that continues the chain: an
// operator node not yet visited.
castNode *chainedLeft(castNode *node, bool binary) {
    if (!binary)
        return nullptr;
    castNode *left = node->argument(0);
    if (!left || left->get_name_kind() != nk_object || left->check_visit() ||
        !left->get_object() || !left->get_object()->isArithmeticalOperator())
        return nullptr;
    return left;
}

// One operator of a left spine, the function it chose and whether it has
// two operands.
struct Level {
    castNode *node;
    Basic *function;
    bool binary;
};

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
        const bool binary = op->isBinaryOperator();
        chain.push_back({node, function, binary});
        castNode *next = chainedLeft(node, binary);
        if (!next)
            break;
        want = parameterType(function, 0);
        node = next;
    }
    // Back up: the innermost left operand, then at each level the left link
    // and the right operand.
    Basic *below = nullptr;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        castNode *current = level->node;
        Basic *op = current->get_object();
        int position = 0;
        if (level->binary) {
            if (level == chain.rbegin()) {
                castNode *left = current->argument(0);
                below = left ? left->resolve(parameterType(level->function, 0)) : nullptr;
            }
            if (!below)
                return nullptr;
            op->set_left(below);
            position = 1;
        }
        castNode *right = current->argument(position);
        Basic *resolved = right ? right->resolve(parameterType(level->function, position)) : nullptr;
        if (!resolved)
            return nullptr;
        op->set_right(resolved);
        below = op;
    }
    return object;
}
