// Classification predicates and operator-class questions, asked of small
// probe nodes. The probes report when asked for a code they do not have, so
// every row also shows that no predicate asks for a code the node lacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_nodes_support.h"

namespace {

// One value per classification predicate the probes are checked against. PredCount stays last, so
// it equals the number of predicates (14) and bounds the loop over them. predName is indexed by
// these values, so both lists must keep the same order.
enum Pred {
    Object, Procedure, Function, ConcStmt, SequStmt, Association, IndexConstraint,
    RangeConstraint, Constraint, Type, Expression, Choice, Prefix, BinaryOperator, PredCount
};

// Failure-message names, indexed by Pred; entry i must name the predicate that ask calls for value
// i.
const char *const predName[] = {
    "isObject", "isProcedure", "isFunction", "isConcStmt", "isSequStmt", "isAssociation",
    "isIndexConstraint", "isRangeConstraint", "isConstraint", "isType", "isExpression",
    "isChoice", "isPrefix", "isBinaryOperator",
};

// Turns an enum value into the matching virtual call through a Basic reference, so the probe's own
// class answers. PredCount or any value left out of the switch gives -1, which never equals the 0
// or 1 the test expects. A predicate added to the enum but not here therefore fails on every row.
int ask(const Basic &n, Pred p) {
    switch (p) {
    case Object: return n.isObject();
    case Procedure: return n.isProcedure();
    case Function: return n.isFunction();
    case ConcStmt: return n.isConcStmt();
    case SequStmt: return n.isSequStmt();
    case Association: return n.isAssociation();
    case IndexConstraint: return n.isIndexConstraint();
    case RangeConstraint: return n.isRangeConstraint();
    case Constraint: return n.isConstraint();
    case Type: return n.isType();
    case Expression: return n.isExpression();
    case Choice: return n.isChoice();
    case Prefix: return n.isPrefix();
    case BinaryOperator: return n.isBinaryOperator();
    default: return -1;
    }
}

// One probe and the predicates that must answer 1 for it; the order of holds does not matter. The
// node is owned by the test's Pool, not by the row.
struct Row {
    const char *what;
    Basic *node;
    std::vector<Pred> holds;  // every other predicate answers 0
};

}  // namespace

// Every probe is asked all 14 predicates, so each row fixes both the predicates that hold and the
// ones that do not.
TEST(Predicates, NamedPredicatesOverEveryFamily) {
    // Owns every probe made by make; the rows keep raw pointers into it, so it must outlive them.
    Pool p;
    const Row rows[] = {
        {"constant", p.make<NamedNode>(obj(obj_constant), "c"), {Object, Expression, Choice, Prefix}},
        {"signal", p.make<NamedNode>(obj(obj_signal), "s"), {Object, Expression, Choice, Prefix}},
        {"variable", p.make<NamedNode>(obj(obj_variable), "v"), {Object, Expression, Choice, Prefix}},
        {"file", p.make<NamedNode>(obj(obj_file), "f"), {Object, Expression, Choice, Prefix}},
        {"alias", p.make<NamedNode>(obj(obj_alias), "a"), {Expression, Choice, Prefix}},
        {"literal", p.make<PlainNode>(litNode(lit_integer)), {Expression, Choice}},
        {"entity", p.make<NamedNode>(obj(obj_entity), "e"), {Prefix}},
        {"use clause", p.make<PlainNode>(obj(obj_use)), {}},
        {"context clause", p.make<PlainNode>(obj(obj_context)), {}},
        {"comment", p.make<PlainNode>(obj(obj_comment)), {}},
        {"procedure", p.make<NamedNode>(subNode(sub_procedure), "p"), {Procedure, Prefix}},
        {"proc_body", p.make<NamedNode>(subNode(sub_proc_body), "p"), {Procedure, Prefix}},
        {"function", p.make<NamedNode>(subNode(sub_function), "f"), {Function, Prefix}},
        {"func_body", p.make<NamedNode>(subNode(sub_func_body), "f"), {Function, Prefix}},
        {"integer type", p.make<NamedNode>(typeNode(type_integer), "t"), {Type, Prefix}},
        {"enumeration literal", p.make<NamedNode>(typeNode(type_element), "'0'"),
         {Type, Expression, Choice, Prefix}},
        {"physical unit", p.make<NamedNode>(typeNode(type_unit), "ns"),
         {Type, Expression, Choice, Prefix}},
        {"record field", p.make<NamedNode>(typeNode(type_field), "f"), {Type, Choice, Prefix}},
        {"block", p.make<NamedNode>(stmtNode(stmt_block), "b"), {ConcStmt, Prefix}},
        {"generate", p.make<NamedNode>(stmtNode(stmt_generate), "g"), {ConcStmt, Prefix}},
        {"conditional waveform", p.make<ScopedNode>(stmtNode(stmt_cond_wave)), {ConcStmt}},
        {"selected waveform", p.make<ScopedNode>(stmtNode(stmt_sel_wave)), {ConcStmt}},
        {"wait", p.make<NamedNode>(stmtNode(stmt_wait), "w"), {SequStmt, Prefix}},
        {"null statement", p.make<NamedNode>(stmtNode(stmt_null), ""), {SequStmt, Prefix}},
        {"if alternative", p.make<ScopedNode>(stmtNode(stmt_if_alt)), {SequStmt}},
        {"case alternative", p.make<ScopedNode>(stmtNode(stmt_case_alt)), {SequStmt}},
        {"waveform element", p.make<ScopedNode>(stmtNode(stmt_waveform)), {}},
        {"and", p.make<ArithNode>(op_and), {Expression, Choice, BinaryOperator}},
        {"=", p.make<ArithNode>(op_eq), {Expression, Choice, BinaryOperator}},
        {"&", p.make<ArithNode>(op_concat), {Expression, Choice, BinaryOperator}},
        {"**", p.make<ArithNode>(op_pow), {Expression, Choice, BinaryOperator}},
        {"sign +", p.make<ArithNode>(op_plus), {Expression, Choice}},
        {"sign -", p.make<ArithNode>(op_minus), {Expression, Choice}},
        {"abs", p.make<ArithNode>(op_abs), {Expression, Choice}},
        {"not", p.make<ArithNode>(op_not), {Expression, Choice}},
        {"aggregate", p.make<OperandNode>(op_aggregate), {Expression, Choice}},
        {"function call", p.make<OperandNode>(op_func_call), {Expression, Choice, Prefix}},
        {"physical literal", p.make<OperandNode>(op_physical), {Expression, Choice}},
        {"arrow", p.make<PlainNode>(opNode(op_arrow)), {Association}},
        {"choice", p.make<PlainNode>(opNode(op_choice)), {Association}},
        {"range", p.make<PlainNode>(opNode(op_range)), {IndexConstraint, Constraint, Choice}},
        {"to", p.make<PlainNode>(opNode(op_to)), {RangeConstraint, Constraint}},
        {"downto", p.make<PlainNode>(opNode(op_downto)), {RangeConstraint, Constraint}},
        {"selected name", p.make<NameNode>(opNode(op_selected)), {Expression, Choice, Prefix}},
        {"indexed name", p.make<NameNode>(opNode(op_indexed)), {Expression, Choice, Prefix}},
        {"slice name", p.make<NameNode>(opNode(op_slice)), {Expression, Choice, Prefix}},
        {"'LENGTH", p.make<NameNode>(attrName(attr_length)), {Expression, Choice, Prefix}},
        {"'LEFT of an array", p.make<NameNode>(attrName(attr_left_)), {Expression, Choice, Prefix}},
        {"'BASE", p.make<NameNode>(attrName(attr_base)), {Type, Prefix}},
        {"'RANGE", p.make<NameNode>(attrName(attr_range)), {RangeConstraint, Constraint, Prefix}},
        {"'REVERSE_RANGE", p.make<NameNode>(attrName(attr_reverse_range)),
         {RangeConstraint, Constraint, Prefix}},
    };
    // The probes are all made before this point; take drains what has been collected, so each
    // row's check sees only reports raised while that probe was asked.
    Reports reports;
    for (const Row &r : rows) {
        for (int i = 0; i < PredCount; ++i) {
            const Pred pred = static_cast<Pred>(i);
            // Expected is true only when pred appears in holds. For the alias row, holds is
            // {Expression, Choice, Prefix}, so Object must answer 0, while the signal row expects
            // 1.
            bool expected = false;
            for (Pred h : r.holds)
                expected = expected || h == pred;
            // The answer must be exactly 1 or 0, so a predicate that answers some other nonzero
            // value also fails.
            EXPECT_EQ(ask(*r.node, pred), expected ? 1 : 0) << r.what << ": " << predName[i];
        }
        // An empty take per row names the probe that triggered a stray report, for example one
        // asked for an operator kind it does not have.
        EXPECT_EQ(reports.take(), "") << r.what;
    }
}

// The same Reports runs through every isRight call, so a single empty take at the end covers them
// all.
TEST(Predicates, IsRightComparesTheSecondCodeOnlyWithinItsFamily) {
    Pool p;
    Reports reports;
    Basic *typeN = p.make<NamedNode>(typeNode(type_integer), "t");
    Basic *stmtN = p.make<NamedNode>(stmtNode(stmt_loop), "l");
    Basic *opN = p.make<ArithNode>(op_add);
    Basic *litN = p.make<PlainNode>(litNode(lit_bit_string));
    Basic *subN = p.make<NamedNode>(subNode(sub_function), "f");

    // The integer type node is also an object of kind obj_type. The object-kind code therefore
    // matches, while obj_signal does not.
    EXPECT_EQ(typeN->isRight(obj_type), 1);
    EXPECT_EQ(typeN->isRight(obj_signal), 0);
    EXPECT_EQ(typeN->isRight(type_integer), 1);
    EXPECT_EQ(typeN->isRight(type_float), 0);
    // stmt_loop belongs to another family, so the type node answers 0 whatever its numeric value
    // is, and raises no report.
    EXPECT_EQ(typeN->isRight(stmt_loop), 0);
    EXPECT_EQ(stmtN->isRight(stmt_loop), 1);
    EXPECT_EQ(stmtN->isRight(stmt_block), 0);
    EXPECT_EQ(stmtN->isRight(type_integer), 0);
    // op_plus is the sign operator, a different operator kind from op_add, so it answers 0 on the
    // adding node.
    EXPECT_EQ(opN->isRight(op_add), 1);
    EXPECT_EQ(opN->isRight(op_plus), 0);
    EXPECT_EQ(opN->isRight(lit_integer), 0);
    EXPECT_EQ(litN->isRight(lit_bit_string), 1);
    EXPECT_EQ(litN->isRight(lit_string), 0);
    EXPECT_EQ(litN->isRight(op_add), 0);
    // The declaration and body kinds are distinct codes: a sub_function node does not answer for
    // sub_func_body.
    EXPECT_EQ(subN->isRight(sub_function), 1);
    EXPECT_EQ(subN->isRight(sub_func_body), 0);
    EXPECT_EQ(subN->isRight(stmt_loop), 0);
    // None of these asked a node for a code of another family.
    EXPECT_EQ(reports.take(), "");
}

// The operator-class questions of arithmetical operators, by operator kind.
TEST(Predicates, OperatorClassesOfEveryArithmeticalKind) {
    using Question = int (Basic::*)() const;
    // A class of arithmetical operators given as the inclusive code range first..last, with its
    // question as a member pointer.
    struct Class {
        const char *name;
        Question ask;
        int first, last;  // codes of the class
    };
    // The seven ranges tile codes 1 to 30 with no gap or overlap: 1–6, 7–12, 13–18, 19–21, 22–23,
    // 24–27 and 28–30. Each code therefore belongs to exactly one class, which classesHeld checks.
    const Class classes[] = {
        {"logical", &Basic::isLogicalOperator, 1, 6},
        {"relational", &Basic::isRelationalOperator, 7, 12},
        {"shift", &Basic::isShiftOperator, 13, 18},
        {"adding", &Basic::isAddingOperator, 19, 21},
        {"sign", &Basic::isSignOperator, 22, 23},
        {"multiplying", &Basic::isMultiplyingOperator, 24, 27},
        {"miscellaneous", &Basic::isMiscellaneousOperator, 28, 30},
    };
    Reports reports;
    // Each integer from 1 to 30 is cast to operator_kind, so the loop covers every code the class
    // table spans.
    for (int code = 1; code <= 30; ++code) {
        ArithNode node(static_cast<operator_kind>(code));
        // Asking through a Basic reference exercises the virtual interface rather than calls
        // resolved statically on ArithNode.
        const Basic &b = node;
        EXPECT_EQ(b.isArithmeticalOperator(), 1) << code;
        int classesHeld = 0;
        for (const Class &c : classes) {
            // Code 20, for example, lies in 19..21, so only the adding question expects 1 and the
            // other six expect 0.
            const int expected = code >= c.first && code <= c.last;
            EXPECT_EQ((b.*c.ask)(), expected) << code << " " << c.name;
            // The answers are summed, so a code that some question also claims for a second class
            // shows up as 2, not as 1.
            classesHeld += (b.*c.ask)();
        }
        EXPECT_EQ(classesHeld, 1) << code;
        // An arithmetical operator must answer 0 to the name-operator, operand and region
        // questions.
        EXPECT_EQ(b.isNameOperator() + b.isOperand() + b.isRegion(), 0) << code;
    }
    EXPECT_EQ(reports.take(), "");

    // Nodes that are not arithmetical operators answer 0 through Basic and
    // are never asked for an operator kind.
    NameNode name(opNode(op_selected));
    // An operator-family node that is not an ArithNode; together with the selected name it covers
    // two non-arithmetical operator nodes.
    PlainNode arrow(opNode(op_arrow));
    // The casts give the braced list a single element type, const Basic *, so both nodes are asked
    // through the base interface.
    for (const Basic *b : {static_cast<const Basic *>(&name), static_cast<const Basic *>(&arrow)}) {
        EXPECT_EQ(b->isArithmeticalOperator(), 0);
        for (const Class &c : classes)
            EXPECT_EQ((b->*c.ask)(), 0) << c.name;
    }
    // An empty take confirms that neither node was asked for an operator kind it lacks.
    EXPECT_EQ(reports.take(), "");
}
