// The check pass of a design unit and the checks of the design units and
// context items: every node of the unit is checked once, in creation order,
// each broken rule reported as a semantic error under its rule id.
#include <unordered_map>
#include <unordered_set>

#include "check/signed_literals.h"
#include "eval/check_memo.h"
#include "eval/glossary.h"
#include "eval/ranges.h"
#include "ir/fennick.h"
#include "ir/globals.h"
#include "nodes/all_nodes.h"
#include "rules/plumery.h"
#include "rules/rules_shared.h"
#include "rules/semantic.h"
#include "rules/tolvane.h"
#include "rules/zelmar.h"

namespace {

// The minus operators of the unit being checked, by the literal they hold.
std::unordered_map<const Basic *, Basic *> signedLiterals;

void noteSignedLiterals(LinearMap<object_type, Basic *> &nodes) {
    for (int i = 0; i < nodes.count(); ++i) {
        Basic *node = nodes.data(i);
        if (!node || !node->isRight(obj_operator) || !node->isRight(op_minus))
            continue;
        Basic *operand = node->get_right();
        if (operand && operand->isRight(obj_literal))
            signedLiterals[operand] = node;
    }
}

// The literals of the unit being checked that are operands of an operator.
std::unordered_set<const Basic *> operandLiterals;

// A sign over a literal: a minus or plus operator with one operand.
bool isSign(const Basic *node) {
    return node->isRight(obj_operator) && (node->isRight(op_minus) || node->isRight(op_plus)) &&
           !node->isBinaryOperator();
}

// The literal an operand is, or holds under its sign; null for other operands.
const Basic *literalOperand(Basic *operand) {
    if (operand && isSign(operand) && operand->get_right() && operand->get_right()->isRight(obj_literal))
        operand = operand->get_right();
    return operand && operand->isRight(obj_literal) ? operand : nullptr;
}

void noteOperandLiterals(LinearMap<object_type, Basic *> &nodes) {
    for (int i = 0; i < nodes.count(); ++i) {
        Basic *node = nodes.data(i);
        if (!node || !node->isRight(obj_operator) || !node->isArithmeticalOperator())
            continue;
        if (node->isBinaryOperator()) {
            if (const Basic *literal = literalOperand(node->get_left()))
                operandLiterals.insert(literal);
        } else if (isSign(node) && literalOperand(node->get_right())) {
            continue;
        }
        if (const Basic *literal = literalOperand(node->get_right()))
            operandLiterals.insert(literal);
    }
}

// The label of a unit that has no source path, so reports never print a
// null or empty file name.
constexpr const char *kNoSourcePath = "<no source file>";

}  // namespace

Basic *signOfLiteral(const Basic *literal) {
    const auto found = signedLiterals.find(literal);
    return found == signedLiterals.end() ? nullptr : found->second;
}

bool isOperandLiteral(const Basic *literal) { return operandLiterals.count(literal) != 0; }

int Design::check() {
    errCtl.label = (spath && *spath) ? spath : kNoSourcePath;
    errCtl.spec = spec;
    CheckMemo memo;
    signedLiterals.clear();
    operandLiterals.clear();
    noteSignedLiterals(nodes);
    noteOperandLiterals(nodes);
    // The count is read on every round: a check never adds nodes, but the
    // table is the unit's own and may be longer than its header says.
    for (int i = 0; i < nodes.count(); ++i) {
        Basic *node = nodes.data(i);
        if (!node)
            continue;
        // The synthesis-subset hook of the 1076.6 levels; nothing reads it.
        if (errCtl.spec == 2 || errCtl.spec == 3)
            checkPlumery(node);
        node->check();
    }
    signedLiterals.clear();
    operandLiterals.clear();
    return errCtl.count;
}

void Entity::check() {
    errCtl.line = get_line_number();
    if (!isDeclarationMatch(this))
        errCtl.error(st_semantic, "2.0.0_DeclarationMatch",
                     "Deferred constant or subprogram declaration does not have corresponding full declaration");
}

void Arch_body::check() {
    errCtl.line = get_line_number();
    if (!isDeclarationMatch(this))
        errCtl.error(st_semantic, "2.0.0_DeclarationMatch",
                     "Deferred constant or subprogram declaration does not have corresponding full declaration");
}

void Package::check() {
    errCtl.line = get_line_number();
    if (!isDeclarationMatch(this))
        errCtl.error(st_semantic, "2.3.0.0_DeclarationMatch", "Two subprogram declarations cannot be identical.");
}

void Pack_body::check() {
    errCtl.line = get_line_number();
    if (!isDeclarationMatch(this))
        errCtl.error(st_semantic, "2.0.0_DeclarationMatch",
                     "Subprogram declaration does not have corresponding full declaration");
    if (!checkDeferConstMatch(this))
        errCtl.error(st_semantic, "2.0.0_DeferConstMatch",
                     "Deferred constant does not have corresponding full declaration");
}

void Use::check() {
    errCtl.line = get_line_number();
    if (!isPrefixAllowed(this, get_ext_ref()))
        errCtl.error(st_semantic, "10.4.0.0_PrefixAllowed",
                     "In use clause, if the suffix is the reserved word ALL, then the prefix must denote a package "
                     "or a library.");
}

// Items that no rule concerns: they only mark the line.
void Configuration::check() { errCtl.line = get_line_number(); }
void Library::check() { errCtl.line = get_line_number(); }
void Context::check() { errCtl.line = get_line_number(); }
void Comment::check() { errCtl.line = get_line_number(); }
void Group::check() { errCtl.line = get_line_number(); }
void Group_templ::check() { errCtl.line = get_line_number(); }
