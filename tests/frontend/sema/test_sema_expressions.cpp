// Resolution of expressions and names built by hand: operators chosen by
// result type, record and array aggregates of one and more dimensions,
// qualified expressions and allocators, selected and attribute names, and
// the four readings of a parenthesized name; long operator chains and
// aggregates of ten thousand elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "sema_support.h"

using sematest::SemaTest;

namespace {

class Expressions : public SemaTest {
protected:
    // An operator node with its candidates, as the grammar action leaves it.
    castNode *oper(operator_kind kind, std::initializer_list<castNode *> operands,
                   std::initializer_list<Basic *> candidates) {
        // Each candidate is added as a symbol of the node; resolve chooses among exactly these and
        // does not look the operator up.
        Basic *node = b().unit().create_operator(10, kind, attr_invalid);
        castNode *n = object(node, operands);
        for (Basic *c : candidates)
            n->add_symbols(c);
        return n;
    }
    castNode *aggregate(std::initializer_list<castNode *> elements) {
        return op(op_aggregate, elements);
    }
    // choices => value; no choices: OTHERS.
    castNode *named(std::initializer_list<castNode *> choices, castNode *value) {
        // The value is argument 0 and the choices follow it. With no choices, a null argument
        // stands for OTHERS, so `named({}, v)` is `others => v`.
        castNode *n = op(op_choice, {value});
        if (choices.size() == 0)
            n->add_arguments(nullptr);
        for (castNode *c : choices)
            n->add_arguments(c);
        return n;
    }
    castNode *attribute(castNode *prefix, attr_kind kind, castNode *parameter = nullptr) {
        // The attribute kind lives on the operator node; the prefix is argument 0 and the optional
        // parameter argument 1.
        castNode *n = cnodHeap.allocate(nk_attribute, b().unit().create_operator(10, op_attribute, kind));
        n->add_arguments(prefix);
        if (parameter)
            n->add_arguments(parameter);
        return n;
    }
    // Copies the list into a vector so that elements can be indexed.
    std::vector<Basic *> all(const SLList<Basic *> &list) {
        return std::vector<Basic *>(list.begin(), list.end());
    }
    // A two-dimensional array indexed by INTEGER with no range constraint given, elements of BIT;
    // ArrayAggregatesOneLevelPerDimension uses it to check the dimension each aggregate level
    // gets.
    Basic *matrix() {
        return b().arrayType("MATRIX", {b().rangeNode(s().integer, nullptr), b().rangeNode(s().integer, nullptr)},
                             s().bit);
    }
};

}  // namespace

TEST_F(Expressions, OperatorsChosenByResultType) {
    b().variable("I", s().integer);
    b().variable("J", s().integer);
    // Looks up a predefined operator by kind and operand types; a null left type selects the unary
    // form.
    Basic *eqInt = s().op(op_eq, s().integer, s().integer);
    Basic *addInt = s().op(op_add, s().integer, s().integer);
    Basic *addReal = s().op(op_add, s().real, s().real);
    Basic *minusInt = s().op(op_minus, nullptr, s().integer);
    // Every case below refers to these four, so the test stops if one is missing.
    ASSERT_TRUE(eqInt && addInt && addReal && minusInt);

    // Each case pairs an expected type with the candidate resolve must pick. A NATURAL expectation
    // accepts integer "+", because a subtype is matched by its base. With no expected type, one
    // candidate is taken as it is, and two candidates are ambiguous. With INTEGER expected, the
    // pair reduces to the integer one.
    struct Case {
        castNode *node;
        Basic *expected;
        Basic *function;     // chosen, or null
        const char *report;  // "" when none
    } cases[] = {
        {oper(op_eq, {name("i"), name("j")}, {eqInt}), s().boolean, eqInt, ""},
        {oper(op_eq, {name("i"), name("j")}, {eqInt}), s().bit, nullptr,
         "Operator `=' is not of the required type."},
        {oper(op_add, {lit("1"), lit("2")}, {addInt}), s().natural, addInt, ""},  // subtype: base
        {oper(op_add, {lit("1"), lit("2")}, {addInt}), nullptr, addInt, ""},
        {oper(op_add, {name("i"), name("j")}, {addInt, addReal}), nullptr, nullptr,
         "Operators `+' are overloaded ambiguously."},
        {oper(op_add, {name("i"), name("j")}, {addInt, addReal}), s().integer, addInt, ""},
        {oper(op_add, {name("i"), name("nothing")}, {addInt}), s().integer, nullptr,
         "Use symbol `nothing' without declaration."},
    };
    for (const Case &c : cases) {
        Basic *op = c.node->resolve(c.expected);
        // The row's report text is printed on failure to tell the cases apart.
        EXPECT_EQ(op != nullptr, c.function != nullptr) << c.report;
        if (c.function) {
            EXPECT_EQ(op->get_function(), c.function);
            EXPECT_NE(op->get_left(), nullptr);
            EXPECT_NE(op->get_right(), nullptr);
        }
        // Each case takes its own report, so the next case starts with none pending.
        EXPECT_EQ(reports(), *c.report ? syntactic(c.report) : "");
    }
    // A literal operand takes the parameter's type; a unary operator has
    // only its right operand.
    castNode *negated = oper(op_minus, {lit("3")}, {minusInt});
    Basic *minus = negated->resolve(s().integer);
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->get_right()->get_type(), s().integer);
    EXPECT_TRUE(minus->isRight(op_minus));
    EXPECT_EQ(reports(), "");
}

// The chain is nested to the left, ((a & a) & a) & ..., so 10000 terms make 9999 operators.
// Walking get_left from the top passes each operator and stops at the innermost name, which is not
// an operator.
TEST_F(Expressions, TenThousandTermChainsAndAggregates) {
    b().variable("A", s().bit_vector);
    Basic *concat = s().op(op_concat, s().bit_vector, s().bit_vector);
    ASSERT_NE(concat, nullptr);
    const int terms = 10000;
    castNode *chain = name("a");
    for (int i = 1; i < terms; ++i)
        chain = oper(op_concat, {chain, name("a")}, {concat});
    Basic *top = chain->resolve(s().bit_vector);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(reports(), "");
    int depth = 0;
    for (Basic *n = top; n && n->isRight(obj_operator) && n->isRight(op_concat); n = n->get_left()) {
        EXPECT_EQ(n->get_function(), concat);
        ASSERT_NE(n->get_right(), nullptr);
        ++depth;
    }
    EXPECT_EQ(depth, terms - 1);
    // Asked again, the chain answers from its marks.
    EXPECT_EQ(chain->resolve(s().bit_vector), top);

    // Ten thousand character literals written as names, alternating '0' and '1' by the parity of
    // the index.
    castNode *positional = op(op_aggregate);
    for (int i = 0; i < terms; ++i)
        positional->add_arguments(name(i % 2 ? "'1'" : "'0'"));
    Basic *aggregate = positional->resolve(s().bit_vector);
    ASSERT_NE(aggregate, nullptr);
    EXPECT_EQ(aggregate->gen_elements().length(), terms);
    EXPECT_EQ(reports(), "");
}

// The positional 1 binds to X and the named y to Y; both elements come back as choices that carry
// their field.
TEST_F(Expressions, RecordAggregates) {
    Basic *rec = b().recordType("REC", {{"X", s().integer}, {"Y", s().bit}});
    Basic *agg = aggregate({lit("1"), named({name("y")}, name("'1'"))})->resolve(rec);
    ASSERT_NE(agg, nullptr);
    EXPECT_EQ(agg->get_type(), rec);
    const std::vector<Basic *> elements = all(agg->gen_elements());
    ASSERT_EQ(elements.size(), 2u);
    for (Basic *e : elements)
        EXPECT_TRUE(e->isRight(op_choice));
    EXPECT_STREQ(all(elements[0]->gen_choices())[0]->get_name(), "X");
    EXPECT_EQ(elements[0]->get_expression()->get_type(), s().integer);
    EXPECT_STREQ(all(elements[1]->gen_choices())[0]->get_name(), "Y");
    EXPECT_EQ(reports(), "");

    // The failing rows cover a named element before a positional one, a third element for two
    // fields, no expected type, a scalar expected type, and '2'-free typing where the literal 2
    // lands on field Y of type BIT. Each row gives exactly one report.
    struct Case {
        castNode *node;
        Basic *expected;
        const char *report;
    } failures[] = {
        {aggregate({named({name("x")}, lit("1")), name("'1'")}), rec,
         "Positional association should appear before named association."},
        {aggregate({lit("1"), name("'1'"), lit("2")}), rec, "Illegal as record aggregate."},
        {aggregate({lit("1"), lit("2")}), nullptr, "Illegal as an aggregate."},
        {aggregate({lit("1"), lit("2")}), s().integer, "Illegal as an aggregate."},
        {aggregate({lit("1"), lit("2")}), rec, "Literal `2' is not of the requried type."},
    };
    for (const Case &c : failures) {
        EXPECT_EQ(c.node->resolve(c.expected), nullptr) << c.report;
        EXPECT_EQ(reports(), syntactic(c.report));
    }
}

// The outer aggregate resolves dimension 0 (a null flag), and each row is an aggregate of the same
// type at dimension 1. The flag holds the dimension as a pointer-sized integer.
TEST_F(Expressions, ArrayAggregatesOneLevelPerDimension) {
    Basic *m = matrix();
    castNode *outer = aggregate({aggregate({name("'0'"), name("'1'")}),
                                 aggregate({named({}, name("'1'"))})});
    Basic *agg = outer->resolve(m);
    ASSERT_NE(agg, nullptr);
    EXPECT_EQ(agg->get_flag(), nullptr);  // dimension 0
    EXPECT_EQ(agg->get_type(), m);
    const std::vector<Basic *> rows = all(agg->gen_elements());
    ASSERT_EQ(rows.size(), 2u);
    for (Basic *row : rows) {
        EXPECT_TRUE(row->isRight(op_aggregate));
        EXPECT_EQ(row->get_type(), m);
        EXPECT_EQ(reinterpret_cast<intptr_t>(row->get_flag()), 1);
    }
    // A positional element resolves to the enumeration literal itself, while an OTHERS element is
    // a choice whose expression is the literal.
    EXPECT_EQ(all(rows[0]->gen_elements())[0], s().bit0);
    EXPECT_EQ(all(rows[1]->gen_elements())[0]->get_expression(), s().bit1);
    EXPECT_EQ(reports(), "");

    // An array of arrays starts again at dimension 0 of the element type;
    // after a failure deep inside, the next aggregate starts at dimension 0.
    Basic *rows2 = b().arrayType("ROWS", {b().rangeNode(s().integer, nullptr)}, s().bit_vector);
    Basic *nested = aggregate({aggregate({name("'1'")})})->resolve(rows2);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(all(nested->gen_elements())[0]->get_flag(), nullptr);
    // The named element between two positional ones fails at the second level. The following
    // aggregate's null flag shows the dimension state was reset after that failure.
    EXPECT_EQ(aggregate({aggregate({name("'0'"), named({lit("1")}, name("'1'")), name("'1'")})})->resolve(m),
              nullptr);
    EXPECT_EQ(reports(), syntactic("Positional association should appear before named association."));
    Basic *next = aggregate({name("'1'")})->resolve(s().bit_vector);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->get_flag(), nullptr);
}

TEST_F(Expressions, QualifiedExpressionsAndAllocators) {
    // SMALL is INTEGER range 0 to 7. `small'(3)` is typed SMALL even though INTEGER was asked for,
    // and its operand is typed SMALL as well.
    Basic *small = b().subtype("SMALL", s().integer, {b().to(0, 7)});
    Basic *q = op(op_qualified, {name("small"), lit("3")})->resolve(s().integer);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->get_type(), small);
    EXPECT_EQ(q->get_expression()->get_type(), small);
    // With no expected type, the mark alone gives the OTHERS aggregate its type.
    Basic *others = op(op_qualified, {name("bit_vector"), aggregate({named({}, name("'0'"))})})->resolve(nullptr);
    ASSERT_NE(others, nullptr);
    EXPECT_EQ(others->get_expression()->get_type(), s().bit_vector);
    EXPECT_EQ(op(op_qualified, {name("small"), lit("3")})->resolve(s().bit), nullptr);
    EXPECT_EQ(reports(), syntactic("Name `small' is not of the requried type."));

    // Three access types: to INTEGER, to BIT_VECTOR, and to WORD, a BIT_VECTOR subtype constrained
    // to NATURAL range 0 to 3.
    Basic *ptr = b().accessType("PTR", s().integer);
    Basic *vec = b().accessType("VEC", s().bit_vector);
    Basic *word = b().subtype("WORD", s().bit_vector, {b().rangeNode(s().natural, b().to(0, 3))});
    Basic *viaWord = b().accessType("VIA_WORD", word);
    // A mark followed by a value resolves as an allocator of a qualified value, and the allocator
    // takes the access type asked for.
    Basic *made = op(op_allocator, {name("integer"), lit("5")})->resolve(ptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get_type(), ptr);
    EXPECT_EQ(made->get_expression()->get_type(), s().integer);
    // `new bit_vector(1 to 4)` keeps its index constraint as one index.
    Basic *ranged = op(op_allocator, {parenth(name("bit_vector"), {range(lit("1"), op_to, lit("4"))})})->resolve(vec);
    ASSERT_NE(ranged, nullptr);
    EXPECT_EQ(ranged->get_type(), vec);
    EXPECT_EQ(ranged->gen_indexs().length(), 1);
    EXPECT_EQ(reports(), "");
    // The designated type is compared as declared: a subtype is no match.
    EXPECT_EQ(op(op_allocator, {parenth(name("bit_vector"), {range(lit("1"), op_to, lit("4"))})})->resolve(viaWord),
              nullptr);
    EXPECT_EQ(reports(), "");
    // new T with a failing mark is still typed.
    Basic *plain = op(op_allocator, {name("nothing")})->resolve(ptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get_type(), ptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `nothing' without declaration."));
}

// R is a record signal and P a variable of an access to the same record, so `p.f` selects through
// the access value and `p.all` has a null suffix.
TEST_F(Expressions, SelectedAndAttributeNames) {
    Basic *rec = b().recordType("REC", {{"F", s().integer}});
    Basic *r = b().signal("R", rec);
    Basic *cellPtr = b().accessType("CELL_PTR", rec);
    Basic *p = b().variable("P", cellPtr);
    // The field element itself is looked up, so the selected names can be compared with it by
    // pointer.
    Basic *field = rec->search("F", 0).front();

    Basic *rf = selected(name("r"), "f")->resolve(s().integer);
    ASSERT_NE(rf, nullptr);
    EXPECT_TRUE(rf->isRight(op_selected));
    EXPECT_EQ(rf->get_prefix(), r);
    EXPECT_EQ(rf->get_suffix(), field);
    Basic *pf = selected(name("p"), "f")->resolve(nullptr);
    ASSERT_NE(pf, nullptr);
    EXPECT_EQ(pf->get_prefix(), p);
    EXPECT_EQ(pf->get_suffix(), field);
    Basic *all = selected(name("p"), nullptr)->resolve(rec);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->get_prefix(), p);
    EXPECT_EQ(all->get_suffix(), nullptr);
    EXPECT_EQ(reports(), "");

    // The failing rows: a field that does not exist, a field of the wrong type, `.all` of a record
    // where an INTEGER is asked, and an undeclared prefix. The first three all report the suffix.
    struct Case {
        castNode *node;
        Basic *expected;
        const char *report;
    } failures[] = {
        {selected(name("r"), "g"), nullptr, "Illegal symbol `g' as a suffix of this selected name."},
        {selected(name("r"), "f"), s().bit, "Illegal symbol `f' as a suffix of this selected name."},
        {selected(name("p"), nullptr), s().integer, "Illegal symbol `All' as a suffix of this selected name."},
        {selected(name("nothing"), "f"), nullptr, "Illegal name as a prefix of this selected name."},
    };
    for (const Case &c : failures) {
        EXPECT_EQ(c.node->resolve(c.expected), nullptr) << c.report;
        EXPECT_EQ(reports(), syntactic(c.report));
    }

    // Attributes: the array form of LEFT gets the default dimension 1;
    // IMAGE resolves its parameter against the prefix type.
    b().signal("V", s().bit_vector);
    // LEFT of an array written without a dimension gets the literal "1" as its expression.
    Basic *left = attribute(name("v"), attr_left_)->resolve(nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(left->get_expression(), nullptr);
    EXPECT_STREQ(left->get_expression()->get_string(), "1");
    // IMAGE takes its prefix as the type and resolves its parameter against it.
    Basic *image = attribute(name("integer"), attr_image, lit("5"))->resolve(nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->get_prefix(), s().integer);
    EXPECT_EQ(image->get_expression()->get_type(), s().integer);
    EXPECT_EQ(attribute(name("nothing"), attr_image, lit("5"))->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `nothing' without declaration."));
}

// F is overloaded by parameter type; G only by result type. H's one parameter has a default and it
// returns an array. K's last parameter has a default, and PROC is a procedure.
TEST_F(Expressions, ParenthesizedNamesInFourReadings) {
    Basic *fInt = subprogram(sub_function, "F", {{"A", s().integer, nullptr}}, s().integer);
    subprogram(sub_function, "F", {{"A", s().real, nullptr}}, s().real);
    subprogram(sub_function, "G", {{"A", s().integer, nullptr}}, s().integer);
    subprogram(sub_function, "G", {{"A", s().integer, nullptr}}, s().bit);
    Basic *ints = b().arrayType("INTS", {b().rangeNode(s().integer, nullptr)}, s().integer);
    Basic *h = subprogram(sub_function, "H", {{"N", s().integer, b().intLit(1)}}, ints);
    Basic *k = subprogram(sub_function, "K",
                          {{"A", s().integer, nullptr}, {"B", s().integer, nullptr}, {"C", s().integer, b().intLit(0)}},
                          s().integer);
    subprogram(sub_procedure, "PROC", {{"A", s().integer, nullptr}});
    Basic *m = b().variable("M", matrix());
    Basic *v = b().variable("VEC", s().bit_vector);
    b().variable("X", s().real);

    Basic *call = parenth(name("f"), {lit("1")})->resolve(s().integer);
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->isRight(op_func_call));
    EXPECT_EQ(call->get_function(), fInt);
    const std::vector<Basic *> maps = all(call->gen_parameter_maps());
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_STREQ(maps[0]->get_formal()->get_name(), "A");
    EXPECT_EQ(maps[0]->get_actual()->get_type(), s().integer);

    // A type mark applied to one operand reads as a conversion, here from REAL to INTEGER.
    Basic *conv = parenth(name("integer"), {name("x")})->resolve(s().integer);
    ASSERT_NE(conv, nullptr);
    EXPECT_TRUE(conv->isRight(op_type_conv));
    EXPECT_EQ(conv->get_type(), s().integer);

    // Two operands on the two-dimensional M give an indexed name with two indexes.
    Basic *indexed = parenth(name("m"), {lit("1"), lit("2")})->resolve(s().bit);
    ASSERT_NE(indexed, nullptr);
    EXPECT_TRUE(indexed->isRight(op_indexed));
    EXPECT_EQ(indexed->get_prefix(), m);
    EXPECT_EQ(indexed->gen_indexs().length(), 2);

    // The slice's range is typed NATURAL, the index subtype of BIT_VECTOR.
    Basic *slice = parenth(name("vec"), {range(lit("1"), op_to, lit("4"))})->resolve(s().bit_vector);
    ASSERT_NE(slice, nullptr);
    EXPECT_TRUE(slice->isRight(op_slice));
    EXPECT_EQ(slice->get_prefix(), v);
    EXPECT_EQ(slice->get_range()->get_type(), s().natural);

    // A function whose parameters all have defaults: indexed by element
    // type, called by result type.
    Basic *intoCall = parenth(name("h"), {lit("2")})->resolve(s().integer);
    ASSERT_NE(intoCall, nullptr);
    EXPECT_TRUE(intoCall->isRight(op_indexed));
    EXPECT_TRUE(intoCall->get_prefix()->isRight(op_func_call));
    Basic *direct = parenth(name("h"), {lit("2")})->resolve(ints);
    ASSERT_NE(direct, nullptr);
    EXPECT_TRUE(direct->isRight(op_func_call));
    EXPECT_EQ(direct->get_function(), h);
    EXPECT_EQ(reports(), "");

    // Named associations keep their written order; parameters left over
    // follow without actual.
    Basic *kCall = parenth(name("k"), {arrow(name("a"), lit("1")), lit("2")})->resolve(s().integer);
    ASSERT_NE(kCall, nullptr);
    EXPECT_EQ(kCall->get_function(), k);
    const std::vector<Basic *> kMaps = all(kCall->gen_parameter_maps());
    ASSERT_EQ(kMaps.size(), 3u);
    EXPECT_STREQ(kMaps[0]->get_formal()->get_name(), "A");
    EXPECT_STREQ(kMaps[1]->get_formal()->get_name(), "B");
    EXPECT_STREQ(kMaps[2]->get_formal()->get_name(), "C");
    EXPECT_EQ(kMaps[2]->get_actual(), nullptr);
    EXPECT_EQ(reports(), syntactic("All posicaitonal association must occur before named association."));

    // The failing rows: G differs only by result and no type is asked, so it is ambiguous. A
    // conversion is given two operands, and M gets one index for two dimensions. F gets three
    // actuals when no F has more than one. K gets three positional actuals and then names B again.
    // PROC is a procedure, and no F returns BIT.
    struct Case {
        castNode *node;
        Basic *expected;
        const char *report;
    } failures[] = {
        {parenth(name("g"), {lit("1")}), nullptr, "Ambiguous overloading of `G' name."},
        {parenth(name("integer"), {name("x"), name("x")}), nullptr, "Illegal as operand of type conversion."},
        {parenth(name("m"), {lit("1")}), s().bit, "Illegal as operands of indexed name."},
        {parenth(name("f"), {lit("1"), lit("2"), lit("3")}), nullptr, "Illegal prefix as parenthsized name."},
        {parenth(name("k"), {lit("1"), lit("2"), lit("3"), arrow(name("b"), lit("3"))}), nullptr,
         "Illegal as operands of function call."},
        {parenth(name("proc"), {lit("1")}), nullptr, "Illegal prefix as parenthsized name."},
        {parenth(name("f"), {lit("1")}), s().bit, "Illegal prefix as parenthsized name."},
    };
    // Each failure gives null and exactly one report line.
    for (const Case &c : failures) {
        EXPECT_EQ(c.node->resolve(c.expected), nullptr) << c.report;
        EXPECT_EQ(reports(), syntactic(c.report));
    }
}
