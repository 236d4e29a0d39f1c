// Subtype indications attached to declarations, discrete ranges made into
// index constraints, static initial values of unconstrained constants,
// access types completed through incomplete types, index-constrained
// subtypes and procedure calls resolved into lists.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "ir/sllist_iterator.h"
#include "sema_support.h"

using sematest::SemaTest;

namespace {

class Subtypes : public SemaTest {
protected:
    // An indication list as the grammar gives it: function (or null), mark,
    // constraint (left out when null).
    SLList<castNode *> *indication(castNode *function, castNode *mark, castNode *constraint) {
        lists_.emplace_back();
        SLList<castNode *> &items = lists_.back();
        items.append(function);
        items.append(mark);
        if (constraint)
            items.append(constraint);
        return &items;
    }
    std::vector<Basic *> all(const SLList<Basic *> &list) {
        return std::vector<Basic *>(list.begin(), list.end());
    }
    std::list<SLList<castNode *>> lists_;
};

}  // namespace

TEST_F(Subtypes, IndicationsAttachFunctionTypeAndConstraints) {
    Basic *resolver = b().function("RESOLVED_FN", {s().bit_vector}, s().bit);
    Basic *signal = b().signal("S1", nullptr);
    ASSERT_EQ(resolve_subtype_indication(signal, indication(name("resolved_fn"), name("bit"), nullptr)), 1);
    EXPECT_EQ(signal->get_res_func(), resolver);
    EXPECT_EQ(signal->get_type(), s().bit);
    Basic *plain = b().signal("S2", nullptr);
    ASSERT_EQ(resolve_subtype_indication(plain, indication(nullptr, name("bit"), nullptr)), 1);
    EXPECT_EQ(plain->get_res_func(), nullptr);
    EXPECT_EQ(plain->get_type(), s().bit);
    EXPECT_EQ(reports(), "");

    // A scalar mark resolves its range against itself.
    Basic *v = b().variable("V", nullptr);
    castNode *range = this->range(lit("0"), op_to, lit("7"));
    ASSERT_EQ(resolve_subtype_indication(v, indication(nullptr, name("integer"), range)), 1);
    EXPECT_EQ(v->get_type(), s().integer);
    const std::vector<Basic *> ranges = all(v->gen_ranges());
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_TRUE(ranges[0]->isRight(op_to));
    EXPECT_EQ(ranges[0]->get_left()->get_type(), s().integer);

    // T(...) is an index-constrained subtype: one range per index, typed by
    // the index subtype.
    Basic *word = b().subtype("WORD", nullptr);
    castNode *mark = parenth(name("bit_vector"), {this->range(lit("15"), op_downto, lit("0"))});
    ASSERT_EQ(resolve_subtype_indication(word, indication(nullptr, mark, nullptr)), 1);
    EXPECT_EQ(word->get_type(), s().bit_vector);
    const std::vector<Basic *> wordRanges = all(word->gen_ranges());
    ASSERT_EQ(wordRanges.size(), 1u);
    EXPECT_TRUE(wordRanges[0]->isRight(op_range));
    EXPECT_EQ(wordRanges[0]->get_type(), s().natural);
    EXPECT_TRUE(wordRanges[0]->get_range()->isRight(op_downto));
    EXPECT_EQ(reports(), "");
}

TEST_F(Subtypes, IndicationsThatFail) {
    b().signal("SIG", s().bit);
    // A mark that names no type: reported, nothing attached.
    Basic *x = b().signal("X", nullptr);
    EXPECT_EQ(resolve_subtype_indication(x, indication(nullptr, name("sig"), nullptr)), 0);
    EXPECT_EQ(reports(), syntactic("Symbol `sig' must denote a type or a subtype."));
    EXPECT_EQ(x->get_type(), nullptr);

    // An undeclared mark is reported by the name resolution alone.
    EXPECT_EQ(resolve_subtype_indication(x, indication(nullptr, name("nothing"), nullptr)), 0);
    EXPECT_EQ(reports(), syntactic("Use symbol `nothing' without declaration."));

    // No mark at all, and no declaration: 0 without a report.
    EXPECT_EQ(resolve_subtype_indication(x, indication(nullptr, nullptr, nullptr)), 0);
    EXPECT_EQ(resolve_subtype_indication(nullptr, indication(nullptr, name("bit"), nullptr)), 0);
    EXPECT_EQ(reports(), "");

    // An index constraint on a scalar type, or with too many ranges.
    Basic *y = b().signal("Y", nullptr);
    castNode *onInteger = parenth(name("integer"), {range(lit("0"), op_to, lit("1"))});
    EXPECT_EQ(resolve_subtype_indication(y, indication(nullptr, onInteger, nullptr)), 0);
    EXPECT_EQ(reports(), syntactic("Illegal index constraint for non-array type."));
    castNode *twice = parenth(name("bit_vector"), {range(lit("0"), op_to, lit("1")),
                                                   range(lit("0"), op_to, lit("1"))});
    EXPECT_EQ(resolve_subtype_indication(y, indication(nullptr, twice, nullptr)), 0);
    EXPECT_EQ(reports(), syntactic("Illegal index constraint for non-array type."));
    EXPECT_EQ(y->get_type(), nullptr);
}

TEST_F(Subtypes, IndexConstraintsFromTypeMarksAndRanges) {
    // A subtype mark becomes its own LOW to HIGH, typed by itself.
    Basic *fromMark = build_index_constraint(s().integer, s().natural);
    ASSERT_NE(fromMark, nullptr);
    EXPECT_TRUE(fromMark->isRight(op_range));
    EXPECT_EQ(fromMark->get_type(), s().natural);
    Basic *to = fromMark->get_range();
    ASSERT_TRUE(to && to->isRight(op_to));
    EXPECT_EQ(to->get_left()->get_attr_kind(), attr_low);
    EXPECT_EQ(to->get_left()->get_prefix(), s().natural);
    EXPECT_EQ(to->get_right()->get_attr_kind(), attr_high);
    EXPECT_EQ(to->get_right()->get_prefix(), s().natural);

    // A range becomes a range node typed by the index; an index constraint
    // comes back as it is.
    Basic *r = b().to(1, 4);
    Basic *typed = build_index_constraint(s().integer, r);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->get_type(), s().integer);
    EXPECT_EQ(typed->get_range(), r);
    EXPECT_EQ(build_index_constraint(s().integer, typed), typed);
    EXPECT_EQ(reports(), "");

    EXPECT_EQ(build_index_constraint(s().integer, b().intLit(3)), nullptr);
    EXPECT_EQ(reports(), syntactic("Index constraint must be discrete."));
    EXPECT_EQ(build_index_constraint(nullptr, r), nullptr);
    EXPECT_EQ(build_index_constraint(s().integer, nullptr), nullptr);
    EXPECT_EQ(reports(), "");
}

TEST_F(Subtypes, IndexConstraintsOfManyDimensionsAndThroughAccessTypes) {
    Basic *matrix = b().arrayType("MATRIX", {b().rangeNode(s().integer, nullptr),
                                             b().rangeNode(s().natural, nullptr)},
                                  s().bit);
    b().accessType("PTR", s().bit_vector);
    const std::vector<Basic *> two =
        all(parenth(name("matrix"), {range(lit("1"), op_to, lit("4")), name("natural")})
                ->resolve_index_constraint(nullptr));
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0], matrix);
    EXPECT_EQ(two[1]->get_type(), s().integer);
    EXPECT_EQ(two[2]->get_type(), s().natural);  // NATURAL'LOW to NATURAL'HIGH
    EXPECT_TRUE(two[2]->get_range()->get_left()->isRight(op_attribute));
    EXPECT_TRUE(
        parenth(name("matrix"), {range(lit("1"), op_to, lit("4"))})->resolve_index_constraint(nullptr).empty());
    EXPECT_EQ(reports(), syntactic("Illegal index constraint for non-array type."));

    const std::vector<Basic *> viaAccess =
        all(parenth(name("ptr"), {range(lit("1"), op_to, lit("4"))})->resolve_index_constraint(nullptr));
    ASSERT_EQ(viaAccess.size(), 2u);
    EXPECT_EQ(viaAccess[1]->get_type(), s().natural);

    // A constraint that is no discrete range.
    EXPECT_TRUE(parenth(name("ptr"), {lit("3")})->resolve_index_constraint(nullptr).empty());
    EXPECT_EQ(reports(), syntactic("Index constraint must be discrete."));
}

TEST_F(Subtypes, ConstantsOfUnconstrainedTypesAreEvaluated) {
    Basic *full = b().constant("C1", s().bit_vector, b().lit("\"0101\"", s().bit_vector));
    EXPECT_EQ(resolve_constant_constraint(full), 1);
    EXPECT_EQ(full->get_expression()->gen_values().length(), 4);
    Basic *deferred = b().constant("C2", s().bit_vector, nullptr);
    EXPECT_EQ(resolve_constant_constraint(deferred), 1);
    // A constrained type is not evaluated.
    Basic *scalar = b().constant("C3", s().integer, b().intLit(3));
    EXPECT_EQ(resolve_constant_constraint(scalar), 1);
    EXPECT_EQ(scalar->get_expression()->gen_values().length(), 0);
    // Not static: 0; no constant: 0.
    Basic *v = b().variable("V", s().bit_vector);
    Basic *notStatic = b().constant("C4", s().bit_vector, v);
    EXPECT_EQ(resolve_constant_constraint(notStatic), 0);
    EXPECT_EQ(resolve_constant_constraint(v), 0);
    EXPECT_EQ(resolve_constant_constraint(nullptr), 0);
    EXPECT_EQ(reports(), "");
}

TEST_F(Subtypes, AccessTypesCompletedAndCyclesEnd) {
    // type cell; type link is access cell; type cell is record ... end record;
    Basic *incomplete = b().unit().create_type(10, type_incomplete, "CELL");
    ASSERT_TRUE(b().top()->add_types(incomplete));
    Basic *link = b().accessType("LINK", incomplete);
    EXPECT_EQ(resolve_access_type(link), 1);
    EXPECT_EQ(link->get_type(), incomplete);  // nothing newer yet
    Basic *record = b().recordType("CELL", {{"NEXT", link}});
    EXPECT_EQ(resolve_access_type(link), 1);
    EXPECT_EQ(link->get_type(), record);
    // An access type of an access type completes the last one.
    Basic *incomplete2 = b().unit().create_type(10, type_incomplete, "ITEM");
    ASSERT_TRUE(b().top()->add_types(incomplete2));
    Basic *inner = b().accessType("INNER", incomplete2);
    Basic *outer = b().accessType("OUTER", inner);
    Basic *item = b().integerType("ITEM", b().to(0, 3));
    EXPECT_EQ(resolve_access_type(outer), 1);
    EXPECT_EQ(outer->get_type(), inner);
    EXPECT_EQ(inner->get_type(), item);

    // type c; type l is access c; type c is access l; ends.
    Basic *c0 = b().unit().create_type(10, type_incomplete, "C");
    ASSERT_TRUE(b().top()->add_types(c0));
    Basic *l = b().accessType("L", c0);
    Basic *c = b().accessType("C", l);
    EXPECT_EQ(resolve_access_type(l), 1);
    EXPECT_EQ(l->get_type(), c);
    EXPECT_EQ(resolve_access_type(l), 1);
    EXPECT_EQ(resolve_access_type(c), 1);
    EXPECT_EQ(reports(), "");
}

TEST_F(Subtypes, ProcedureCallsGiveOneAssociationPerParameter) {
    Basic *p = subprogram(sub_procedure, "P",
                          {{"A", s().integer, nullptr}, {"X", s().integer, nullptr},
                           {"Y", s().integer, b().intLit(0)}});
    Basic *pa = *p->gen_parameters().begin();
    // p(1, x => 2): [p, a => 1, x => 2, y => (none)].
    const std::vector<Basic *> call =
        all(parenth(name("p"), {lit("1"), arrow(name("x"), lit("2"))})->resolve_procedure_call());
    ASSERT_EQ(call.size(), 4u);
    EXPECT_EQ(call[0], p);
    EXPECT_EQ(call[1]->get_formal(), pa);
    EXPECT_STREQ(call[1]->get_actual()->get_string(), "1");
    EXPECT_STREQ(call[2]->get_formal()->get_name(), "X");
    EXPECT_STREQ(call[3]->get_formal()->get_name(), "Y");
    EXPECT_EQ(call[3]->get_actual(), nullptr);
    EXPECT_EQ(curPrefix, p);
    EXPECT_EQ(reports(), "");

    // A positional association after a named one: reported, still answered.
    const std::vector<Basic *> misplaced =
        all(parenth(name("p"), {arrow(name("a"), lit("1")), lit("2")})->resolve_procedure_call());
    EXPECT_EQ(misplaced.size(), 4u);
    EXPECT_EQ(reports(), syntactic("All posicaitonal association must occur before named association."));

    // A name alone answers what it denotes.
    const std::vector<Basic *> alone = all(name("p")->resolve_procedure_call());
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0], p);
}

TEST_F(Subtypes, ProcedureCallsThatDoNotResolve) {
    Basic *myInt = b().integerType("MY_INT", b().to(0, 9));
    subprogram(sub_procedure, "Q", {{"A", s().integer, nullptr}});
    subprogram(sub_procedure, "Q", {{"B", myInt, nullptr}});
    subprogram(sub_procedure, "R", {{"A", s().bit, nullptr}});
    subprogram(sub_function, "F", {{"A", s().integer, nullptr}}, s().integer);
    struct Case {
        castNode *call;
        const char *report;
    } cases[] = {
        {parenth(name("q"), {lit("1")}), "Ambiguous overloading(referencing) of `Q' procedure."},
        {parenth(name("r"), {lit("1")}), "Illegal as procedure-call or component-instance."},
        {parenth(name("f"), {lit("1")}), "Illegal as procedure-call or component-instance."},
        {parenth(name("nothing"), {lit("1")}), "Illegal as procedure-call or component-instance."},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(c.call->resolve_procedure_call().empty()) << c.report;
        EXPECT_EQ(reports(), syntactic(c.report));
    }
    // Named association selects one of the homographs.
    EXPECT_EQ(parenth(name("q"), {arrow(name("b"), lit("1"))})->resolve_procedure_call().length(), 2);
    EXPECT_EQ(reports(), "");
}
