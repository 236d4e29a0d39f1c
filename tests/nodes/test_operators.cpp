// Operator node classes made by Design::create_operator (the class and
// operations of every operator kind, the attribute kind, the refused kinds),
// the own lists of aggregates and indexed names, association elements, and
// the literal classes as the unit reader constructs them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ir/fennick.h"
#include "nodes/literals.h"
#include "nodes/operators.h"
#include "test_exprs_support.h"

namespace {

// The operators written with one operand: the signs, abs and not.
bool oneOperand(operator_kind kind) {
    // Picks the unary rows in opRows and the expected isBinaryOperator answer in the factory test,
    // so a kind moved into or out of this set changes both checks at once.
    return kind == op_plus || kind == op_minus || kind == op_abs || kind == op_not;
}

// One expectation per operator kind: the kind handed to create_operator, the class predicate, the
// class name used in messages and to tell foreign classes apart, and the operation set given to
// expectFresh and expectComposition.
struct OpRow {
    operator_kind kind;
    ClassTest is;
    const char *cls;
    Ops ops;
};

const std::vector<OpRow> &opRows() {
    // Built once, on the first call, by an immediately run lambda; the size assertion and every
    // factory check then read the same vector.
    static const std::vector<OpRow> rows = [] {
        std::vector<OpRow> r;
        // Walks the enum as integers, so every value from op_and to op_not must be a kind;
        // oneOperand makes each a unary or a binary row, e.g. op_minus unary and op_sub binary.
        for (int k = op_and; k <= op_not; ++k) {
            const operator_kind kind = operator_kind(k);
            if (oneOperand(kind))
                r.push_back({kind, isA<unary>, "unary",
                             opsOf({"Operator", "arithmetical_operator", "_function", "_unary"})});
            else
                r.push_back({kind, isA<binary>, "binary",
                             opsOf({"Operator", "arithmetical_operator", "_function", "_binary"})});
        }
        // The kinds outside the op_and..op_not range, each with a class of its own; these are
        // fifteen rows, so the 45 asserted by the factory test leaves 30 for the loop, as many
        // kinds as operatorClass lists.
        const std::vector<OpRow> named = {
            {op_aggregate, isA<aggregate>, "aggregate",
             opsOf({"Operator", "operand", "_type", "+elements"})},
            {op_func_call, isA<func_call>, "func_call",
             opsOf({"Operator", "operand", "_function", "_parameter_maps"})},
            {op_qualified, isA<qualified>, "qualified",
             opsOf({"Operator", "operand", "_type", "_expression"})},
            {op_type_conv, isA<type_conv>, "type_conv",
             opsOf({"Operator", "operand", "_type", "_expression"})},
            {op_allocator, isA<allocator>, "allocator",
             opsOf({"Operator", "operand", "_type", "_expression", "_indexs"})},
            {op_physical, isA<physical>, "physical",
             opsOf({"Operator", "operand", "_literal", "_base_unit"})},
            {op_arrow, isA<arrow>, "arrow",
             opsOf({"Operator", "@get_formal", "@set_formal", "@get_actual", "@set_actual"})},
            {op_choice, isA<choice_>, "choice_", opsOf({"Operator", "_choices", "_expression"})},
            {op_range, isA<range>, "range", opsOf({"Operator", "_type", "_range"})},
            {op_to, isA<to>, "to", opsOf({"Operator", "_binary"})},
            {op_downto, isA<downto>, "downto", opsOf({"Operator", "_binary"})},
            {op_selected, isA<selected_name>, "selected_name",
             opsOf({"Operator", "name_operator", "_prefix", "_suffix"})},
            {op_indexed, isA<indexed_name>, "indexed_name",
             opsOf({"Operator", "name_operator", "_prefix", "+indexs"})},
            {op_slice, isA<slice_name>, "slice_name",
             opsOf({"Operator", "name_operator", "_prefix", "_range"})},
            {op_attribute, isA<attribute_name>, "attribute_name",
             opsOf({"Operator", "name_operator", "_prefix", "_attribute", "_expression",
                    "@get_attr_kind"})},
        };
        // Appended after the looped kinds, so the row order, and with it the id each node must
        // get, is the arithmetical kinds first and then these in the listed order.
        r.insert(r.end(), named.begin(), named.end());
        return r;
    }();
    return rows;
}

// The operator classes of the language, operator by operator; the kinds
// after not are no arithmetical operators.
enum class OpClass { none, logical, relational, shift, adding, sign, multiplying, miscellaneous };

// Gives each of the 30 listed kinds its class; any other kind, such as op_aggregate, gets none,
// which the factory test reads as not arithmetical and then skips the seven class checks.
OpClass operatorClass(operator_kind kind) {
    static const std::map<operator_kind, OpClass> classes = {
        {op_and, OpClass::logical},        {op_or, OpClass::logical},
        {op_nand, OpClass::logical},       {op_nor, OpClass::logical},
        {op_xnor, OpClass::logical},       {op_xor, OpClass::logical},
        {op_eq, OpClass::relational},      {op_ne, OpClass::relational},
        {op_lt, OpClass::relational},      {op_le, OpClass::relational},
        {op_gt, OpClass::relational},      {op_ge, OpClass::relational},
        {op_sll, OpClass::shift},          {op_srl, OpClass::shift},
        {op_sla, OpClass::shift},          {op_sra, OpClass::shift},
        {op_rol, OpClass::shift},          {op_ror, OpClass::shift},
        {op_add, OpClass::adding},         {op_sub, OpClass::adding},
        {op_concat, OpClass::adding},      {op_plus, OpClass::sign},
        {op_minus, OpClass::sign},         {op_mul, OpClass::multiplying},
        {op_div, OpClass::multiplying},    {op_mod, OpClass::multiplying},
        {op_rem, OpClass::multiplying},    {op_pow, OpClass::miscellaneous},
        {op_abs, OpClass::miscellaneous},  {op_not, OpClass::miscellaneous},
    };
    // find instead of operator[], since the map is const and an unlisted kind must answer none
    // without adding an entry.
    auto found = classes.find(kind);
    return found == classes.end() ? OpClass::none : found->second;
}

}  // namespace

// Each kind from 1 to 45 makes its class, numbered by its position; the
// attribute kind reaches only an attribute name.
TEST(OperatorFactory, EveryKindMakesItsClass) {
    // Guards the numbering below: if a row were dropped or doubled, the expected ids of all later
    // rows would shift.
    ASSERT_EQ(opRows().size(), 45u);
    Reports reports;
    Design unit;
    int id = 0;
    for (const OpRow &row : opRows()) {
        const std::string what = std::string(row.cls) + " " + operatorKind[row.kind];
        // The line number 300 plus the kind lets each node's line show its kind; attr_length goes
        // to every kind, and only the attribute name is checked to keep it.
        Basic *node = unit.create_operator(300 + row.kind, row.kind, attr_length);
        ASSERT_NE(node, nullptr) << what;
        // Compared by class name, not by kind, because many rows share a class: op_add and op_sub
        // both expect binary, so a binary node must not be required to fail the other binary rows'
        // predicate.
        for (const OpRow &other : opRows())
            if (std::string(other.cls) != row.cls) {
                EXPECT_FALSE(other.is(node)) << what << " is not " << other.cls;
            }
        EXPECT_TRUE(row.is(node)) << what;
        // Ids count from 0 in creation order, which is the row order, and data(id) must hand back
        // that same node.
        EXPECT_EQ(node->get_id_number(), id) << what;
        EXPECT_EQ(unit.data(id), node) << what;
        EXPECT_EQ(node->get_line_number(), 300 + row.kind) << what;
        EXPECT_EQ(node->get_object_type(), obj_operator) << what;
        EXPECT_EQ(node->get_operator_kind(), row.kind) << what;
        if (row.kind == op_attribute) {
            EXPECT_EQ(node->get_attr_kind(), attr_length);
        }
        const OpClass cls = operatorClass(row.kind);
        // Arithmetical exactly when operatorClass lists the kind; e.g. op_sub maps to adding, so
        // isAddingOperator must be true and the other six class predicates false.
        EXPECT_EQ(node->isArithmeticalOperator(), cls != OpClass::none) << what;
        if (cls != OpClass::none) {
            EXPECT_EQ(node->isLogicalOperator(), cls == OpClass::logical) << what;
            EXPECT_EQ(node->isRelationalOperator(), cls == OpClass::relational) << what;
            EXPECT_EQ(node->isShiftOperator(), cls == OpClass::shift) << what;
            EXPECT_EQ(node->isAddingOperator(), cls == OpClass::adding) << what;
            EXPECT_EQ(node->isSignOperator(), cls == OpClass::sign) << what;
            EXPECT_EQ(node->isMultiplyingOperator(), cls == OpClass::multiplying) << what;
            EXPECT_EQ(node->isMiscellaneousOperator(), cls == OpClass::miscellaneous) << what;
            // Expected true for the two-operand kinds and false for plus, minus, abs and not.
            EXPECT_EQ(node->isBinaryOperator(), !oneOperand(row.kind)) << what;
        }
        // The third argument of expectComposition is the set of operations left out, here only the
        // pending passes.
        expectFresh(*node, row.ops, reports, what);
        expectComposition(*node, row.ops, kPendingPasses, reports, what);
        // Advanced only after a full row; a null node ends the test at the ASSERT above, so ids
        // never drift from positions.
        ++id;
    }
}

TEST(OperatorFactory, AttributeKindGoesOnlyToAttributeNames) {
    Reports reports;
    Design unit;
    // Five attribute kinds, each of which must come back unchanged from get_attr_kind.
    for (attr_kind a : {attr_user, attr_base, attr_length, attr_reverse_range, attr_structure}) {
        Basic *name = unit.create_operator(1, op_attribute, a);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->get_attr_kind(), a);
    }
    // An indexed name given attr_length keeps none of it and answers attr_invalid.
    Basic *indexed = unit.create_operator(2, op_indexed, attr_length);
    ASSERT_TRUE(isA<indexed_name>(indexed));
    EXPECT_EQ(indexed->get_attr_kind(), attr_invalid);
    // One take covers the loop and the indexed name, so only a single kNonexisting report may be
    // left over all those calls.
    EXPECT_EQ(reports.take(), kNonexisting);
    // Only BASE makes an attribute name a type, only RANGE and REVERSE_RANGE a constraint.
    EXPECT_EQ(unit.create_operator(3, op_attribute, attr_base)->isType(), 1);
    EXPECT_EQ(unit.create_operator(3, op_attribute, attr_range)->isRangeConstraint(), 1);
    EXPECT_EQ(unit.create_operator(3, op_attribute, attr_event)->isExpression(), 1);
    // None of the three attribute-name predicates above writes a report.
    EXPECT_EQ(reports.take(), "");
}

TEST(OperatorFactory, UnknownKindIsRefused) {
    Reports reports;
    Design unit;
    // This accepted node makes the count 1 before the refusals, so a refused call that still
    // stored a node would show up as a larger count.
    unit.create_operator(1, op_to, attr_invalid);
    // 0 and 46 sit just outside the 45 kinds the rows cover, -1 and 200 farther off.
    for (int kind : {0, 46, -1, 200}) {
        EXPECT_EQ(unit.create_operator(2, operator_kind(kind), attr_length), nullptr) << kind;
        EXPECT_EQ(reports.take(), errorLine("Unknown operator kind.")) << kind;
        EXPECT_EQ(unit.get_count(), 1) << kind;
    }
    // Gets id 1 right after the first node, which shows that the four refusals took no id.
    Basic *next = unit.create_operator(3, op_not, attr_invalid);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->get_id_number(), 1);
}

namespace {

using Add = int (Basic::*)(Basic *);
using Gen = SLList<Basic *> (Basic::*)();

// The nodes a test offers to the own lists and links of operators.
struct Nodes {
    // Makes ten nodes in the given unit in member order, so each test row can use the same kinds
    // of node in a fresh unit: index is a range operator, length a length attribute and rangeAttr
    // a range attribute.
    explicit Nodes(Design &u)
        : literal(u.create_literal(1, "7")), constant(u.create_constant(2, "c", mode_null)),
          sum(u.create_operator(3, op_add, attr_invalid)),
          choice(u.create_operator(4, op_choice, attr_invalid)),
          call(u.create_operator(5, op_func_call, attr_invalid)),
          assoc(u.create_operator(6, op_arrow, attr_invalid)),
          index(u.create_operator(7, op_range, attr_invalid)),
          type(u.create_type(8, type_integer, "int")),
          length(u.create_operator(9, op_attribute, attr_length)),
          rangeAttr(u.create_operator(10, op_attribute, attr_range)) {}
    Basic *literal, *constant, *sum, *choice, *call, *assoc, *index, *type, *length, *rangeAttr;
};

// accepted and refused are pointers to Nodes members, so one static row serves every Nodes built
// in a test; message is the report text expected for each refusal.
struct OperandListRow {
    const char *list;
    operator_kind owner;
    Add add;
    Gen gen;
    Add sub;
    std::vector<Basic *Nodes::*> accepted;
    std::vector<Basic *Nodes::*> refused;  // null is refused as well
    const char *message;
};

const std::vector<OperandListRow> &operandListRows() {
    // The two lists differ in three kinds: an aggregate takes a choice and a length attribute, an
    // indexed name takes a function call but refuses a choice; both refuse an association, a type
    // and a range.
    static const std::vector<OperandListRow> rows = {
        {"elements", op_aggregate, &Basic::add_elements, &Basic::gen_elements,
         &Basic::sub_elements,
         {&Nodes::literal, &Nodes::constant, &Nodes::sum, &Nodes::choice, &Nodes::length},
         {&Nodes::assoc, &Nodes::type, &Nodes::index, &Nodes::rangeAttr},
         "Illegal as element of aggregate."},
        {"indexs", op_indexed, &Basic::add_indexs, &Basic::gen_indexs, &Basic::sub_indexs,
         {&Nodes::literal, &Nodes::constant, &Nodes::sum, &Nodes::call},
         {&Nodes::choice, &Nodes::index, &Nodes::type, &Nodes::assoc},
         "Illegal as index of indexed name."},
    };
    return rows;
}

}  // namespace

// Aggregate elements are expressions or choice associations, indexes
// expressions; neither list sets a scope.
TEST(OperandLists, AddAcceptsAndRefuses) {
    for (const OperandListRow &row : operandListRows()) {
        // Each row gets its own Reports and Design, so ids and reports from one row never reach
        // the next.
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Nodes n(unit);
        Basic *owner = unit.create_operator(20, row.owner, attr_invalid);
        std::vector<Basic *> expected;
        for (Basic *Nodes::*member : row.accepted) {
            // The streamed id names the node when an add fails.
            EXPECT_EQ((owner->*row.add)(n.*member), 1) << (n.*member)->get_id_number();
            expected.push_back(n.*member);
        }
        EXPECT_EQ(reports.take(), "");
        // The constant was accepted above yet keeps a null scope, so adding to these lists leaves
        // an element's scope alone.
        EXPECT_EQ(n.constant->get_scope(), nullptr);

        // Null is refused with the same report as the listed refused nodes.
        EXPECT_EQ((owner->*row.add)(nullptr), 0);
        EXPECT_EQ(reports.take(), relation(row.message));
        for (Basic *Nodes::*member : row.refused) {
            EXPECT_EQ((owner->*row.add)(n.*member), 0) << (n.*member)->get_id_number();
            EXPECT_EQ(reports.take(), relation(row.message));
        }
        // The list holds the accepted nodes in add order, and no refused node entered it.
        EXPECT_EQ(items((owner->*row.gen)()), expected);
    }
}

TEST(OperandLists, SubRemovesEveryOccurrenceAndGenAnswersACopy) {
    for (const OperandListRow &row : operandListRows()) {
        SCOPED_TRACE(row.list);
        Reports reports;
        Design unit;
        Nodes n(unit);
        Basic *owner = unit.create_operator(20, row.owner, attr_invalid);
        // The literal goes in twice, so the removal below can show that every occurrence goes.
        for (Basic *node : {n.literal, n.sum, n.literal, n.constant})
            ASSERT_EQ((owner->*row.add)(node), 1);
        // One call removes both literals and answers 1.
        EXPECT_EQ((owner->*row.sub)(n.literal), 1);
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{n.sum, n.constant}));
        // Removing a node never added, or null, still answers 1 and changes nothing.
        EXPECT_EQ((owner->*row.sub)(n.call), 1);
        EXPECT_EQ((owner->*row.sub)(nullptr), 1);
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{n.sum, n.constant}));

        // Changing the returned list at both ends leaves the owner's list untouched, so gen hands
        // out a copy.
        SLList<Basic *> copy = (owner->*row.gen)();
        copy.append(n.literal);
        copy.remove_front();
        EXPECT_EQ(items((owner->*row.gen)()), (std::vector<Basic *>{n.sum, n.constant}));
        // No add, sub or gen in this row wrote a report.
        EXPECT_EQ(reports.take(), "");
    }
}

// Formal and actual take expressions; a refusal keeps the earlier part, a
// second accepted node replaces it.
TEST(Association, FormalAndActualTakeExpressions) {
    using Set = int (Basic::*)(Basic *);
    using Get = Basic *(Basic::*)() const;
    // part names the trace, set and get are the pair under test, and message is the report of a
    // refused set.
    struct Row {
        const char *part;
        Set set;
        Get get;
        const char *message;
    };
    const Row rows[] = {
        {"formal", &Basic::set_formal, &Basic::get_formal, "Illegal as formal part of association."},
        {"actual", &Basic::set_actual, &Basic::get_actual, "Illegal as actual part of association."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.part);
        Reports reports;
        Design unit;
        Nodes n(unit);
        Basic *assoc = unit.create_operator(20, op_arrow, attr_invalid);
        EXPECT_EQ((assoc->*row.set)(n.constant), 1);
        // The second accepted expression replaces the constant.
        EXPECT_EQ((assoc->*row.set)(n.sum), 1);
        EXPECT_EQ((assoc->*row.get)(), n.sum);
        EXPECT_EQ(reports.take(), "");
        // Null, a type, a range and a choice are refused, each with one report, and the earlier
        // part stays.
        for (Basic *bad : {static_cast<Basic *>(nullptr), n.type, n.index, n.choice}) {
            EXPECT_EQ((assoc->*row.set)(bad), 0);
            EXPECT_EQ(reports.take(), relation(row.message));
            EXPECT_EQ((assoc->*row.get)(), n.sum);
        }
    }
    // The two parts are separate links.
    Reports reports;
    Design unit;
    Nodes n(unit);
    Basic *assoc = unit.create_operator(1, op_arrow, attr_invalid);
    // Setting the formal leaves the actual null, and setting the actual afterwards keeps the
    // formal.
    assoc->set_formal(n.constant);
    EXPECT_EQ(assoc->get_actual(), nullptr);
    assoc->set_actual(n.literal);
    EXPECT_EQ(assoc->get_formal(), n.constant);
    EXPECT_EQ(reports.take(), "");
}

namespace {

// own holds the value getter of the literal class, empty for the null literal.
struct LiteralRow {
    const char *what;
    Basic *node;
    literal_kind kind;
    const char *text;
    Ops own;  // the value getter, if any
};

}  // namespace

// The three literal classes as the unit reader builds them from a stored
// kind, text and value; every literal has a type link and starts without one.
TEST(LiteralClasses, HoldKindTextAndValue) {
    Reports reports;
    Pool pool;
    const char *intText = "1_000";
    const char *floatText = "16#F.8#E1";
    const char *strText = "\"a\"\"b\"";
    const char *strValue = "a\"\"b";
    const char *bitText = "X\"F_0\"";
    const char *bitValue = "11110000";
    const char *nullText = "null";
    // The first two arguments are the id and the line, as the checks below show; 248.0 is
    // hexadecimal F.8, that is 15.5, times 16 to the first power, and 1000.0 is 1_000 without the
    // underscore.
    auto *integer = pool.make<abstract_literal>(0, 5, lit_integer, intText, 1000.0);
    auto *real = pool.make<abstract_literal>(1, 6, lit_float, floatText, 248.0);
    auto *str = pool.make<string_literal>(2, 7, lit_string, strText, strValue);
    // A negative line number is kept as given, checked after the loop.
    auto *bits = pool.make<string_literal>(3, -8, lit_bit_string, bitText, bitValue);
    // The null literal takes no kind argument; its kind must still read lit_null, as its row
    // expects.
    auto *none = pool.make<null_literal>(4, 9, nullText);
    const LiteralRow rows[] = {
        {"integer", integer, lit_integer, intText, opsOf({"@get_abstract_value"})},
        {"float", real, lit_float, floatText, opsOf({"@get_abstract_value"})},
        {"string", str, lit_string, strText, opsOf({"@get_string_value"})},
        {"bit string", bits, lit_bit_string, bitText, opsOf({"@get_string_value"})},
        {"null", none, lit_null, nullText, {}},
    };
    int id = 0;
    for (const LiteralRow &row : rows) {
        SCOPED_TRACE(row.what);
        // Ids follow the first make argument, 0 to 4 in row order.
        EXPECT_EQ(row.node->get_id_number(), id++);
        EXPECT_EQ(row.node->get_object_type(), obj_literal);
        EXPECT_EQ(row.node->get_literal_kind(), row.kind);
        EXPECT_EQ(row.node->isRight(row.kind), 1);
        // With char pointers EXPECT_EQ compares addresses, so the node must hold the very pointer
        // it was given.
        EXPECT_EQ(row.node->get_string(), row.text) << "the text is not copied";
        EXPECT_EQ(row.node->isExpression(), 1);
        // Every literal class has the Literal operations plus its own value getter, if any.
        Ops ops = opsOf({"Literal"});
        ops.insert(row.own.begin(), row.own.end());
        expectFresh(*row.node, ops, reports, row.what);
        expectComposition(*row.node, ops, kPendingPasses, reports, row.what);
    }
    EXPECT_EQ(bits->get_line_number(), -8);
    EXPECT_EQ(integer->get_abstract_value(), 1000.0);
    EXPECT_EQ(real->get_abstract_value(), 248.0);
    EXPECT_EQ(str->get_string_value(), strValue);
    EXPECT_EQ(bits->get_string_value(), bitValue);
    // The null literal has no string value.
    EXPECT_EQ(none->get_string_value(), nullptr);
    EXPECT_EQ(reports.take(), kNonexisting);
}

TEST(LiteralClasses, TypeIsTheOnlyLink) {
    Reports reports;
    Design unit;
    Basic *type = unit.create_type(1, type_integer, "integer");
    Basic *lit = unit.create_literal(2, "42");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->hasType(), 1);
    // A literal has a type link but starts without a type.
    EXPECT_EQ(lit->get_type(), nullptr);
    EXPECT_EQ(lit->set_type(type), 1);
    // A literal is no type, so this set is refused with one report and the earlier type stays.
    EXPECT_EQ(lit->set_type(lit), 0);
    EXPECT_EQ(reports.take(), relation("Illegal as a type or a subtype."));
    EXPECT_EQ(lit->get_type(), type);
}
