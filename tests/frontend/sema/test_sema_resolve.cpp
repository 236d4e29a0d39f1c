// Resolution of parse trees built by hand: literals and physical literals
// against every class of expected type, simple names and their filters,
// ranges, associations, choices, the dispatchers' refusals, the flags that
// sub-resolutions set, and robustness on deep trees and damaged links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eval/glossary.h"
#include "internal.h"
#include "ir/fennick.h"
#include "sema_support.h"

using sematest::SemaTest;

namespace {

class Resolve : public SemaTest {
protected:
    Basic *bitArray() {
        if (!bits_)
            bits_ = b().arrayType("bits", {b().rangeNode(s().natural, nullptr)}, s().bit);
        return bits_;
    }
    Basic *bits_ = nullptr;
};

struct LiteralCase {
    const char *text;   // null: the null literal
    int expected;       // index into the types of the test, -1: none
    int typedAs;        // index of the type the literal gets, -1: refused
    const char *report; // the message, or "" when none
};

}  // namespace

TEST_F(Resolve, LiteralsAgainstEveryClassOfExpectedType) {
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    Basic *myReal = b().unit().create_type(10, type_float, "MY_REAL");
    ASSERT_TRUE(b().top()->add_types(myReal));
    Basic *ptr = b().accessType("ptr", s().integer);
    Basic *rec = b().recordType("rec", {{"f", s().integer}});
    const std::vector<Basic *> types = {s().integer, s().natural, myInt,     s().real,
                                        myReal,      s().string,  s().bit_vector, bitArray(),
                                        ptr,         s().boolean, rec,        s().time};
    enum { INT, NAT, MYINT, REAL, MYREAL, STR, BV, BITS, PTR, BOOL, REC, TIME, NONE = -1 };
    const std::string notTyped = "Literal `%' is not of the requried type.";
    const std::string unknown = "Type of literal `%' can not be determinable by itself.";
    const LiteralCase cases[] = {
        {"5", NONE, INT, ""},
        {"2.5", NONE, REAL, ""},
        {"\"01\"", NONE, NONE, "unknown"},
        {"B\"0101\"", NONE, NONE, "unknown"},
        {nullptr, NONE, NONE, "unknown"},
        {"5", INT, INT, ""},
        {"5", NAT, NAT, ""},       // a subtype stays a subtype
        {"5", MYINT, MYINT, ""},   // any integer type
        {"5", REAL, NONE, "typed"},
        {"5", BOOL, NONE, "typed"},
        {"5", TIME, NONE, "typed"},
        {"2.5", REAL, REAL, ""},
        {"2.5", MYREAL, MYREAL, ""},
        {"2.5", INT, NONE, "typed"},
        {"\"01\"", STR, STR, ""},
        {"\"01\"", BV, BV, ""},      // BIT has character literals
        {"\"01\"", BITS, BITS, ""},
        {"\"01\"", INT, NONE, "typed"},
        {"\"01\"", REC, NONE, "typed"},
        {"B\"0101\"", BV, BV, ""},
        {"B\"0101\"", BITS, BITS, ""},
        {"B\"0101\"", STR, NONE, "typed"},
        {nullptr, PTR, PTR, ""},
        {nullptr, INT, NONE, "typed"},
        {nullptr, STR, NONE, "typed"},
    };
    for (const LiteralCase &c : cases) {
        castNode *node = lit(c.text);
        Basic *literal = node->get_object();
        const std::string shown = c.text && c.text[0] != '"' && c.text[0] != 'B'
                                      ? literal->get_string()
                                      : (c.text ? literal->get_string_value() : "null");
        SCOPED_TRACE(std::string(c.text ? c.text : "null") + " against " +
                     (c.expected < 0 ? "nothing" : types[c.expected]->get_name()));
        Basic *answer = node->resolve(c.expected < 0 ? nullptr : types[c.expected]);
        std::string expectedReport;
        if (std::string(c.report) != "") {
            std::string message = std::string(c.report) == "typed" ? notTyped : unknown;
            message.replace(message.find('%'), 1, shown);
            expectedReport = syntactic(message);
        }
        EXPECT_EQ(reports(), expectedReport);
        if (c.typedAs < 0) {
            EXPECT_EQ(answer, nullptr);
            EXPECT_EQ(literal->get_type(), nullptr);
        } else {
            EXPECT_EQ(answer, literal);
            EXPECT_EQ(literal->get_type(), types[c.typedAs]);
        }
        // Resolved once: a second request answers the node whatever is expected.
        EXPECT_EQ(node->resolve(s().boolean), literal);
        EXPECT_EQ(reports(), "");
    }
}

TEST_F(Resolve, PhysicalLiteralsWithAndWithoutANumber) {
    castNode *tenNs = physical("10", "NS");
    Basic *op = tenNs->resolve(s().time);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->get_base_unit(), s().ns);
    EXPECT_EQ(op->get_literal()->get_type(), nullptr);  // the number is not typed here

    // The unit's type decides: NS is no INTEGER.
    EXPECT_EQ(physical("3", "NS")->resolve(s().integer), nullptr);
    EXPECT_EQ(reports(), syntactic("Name `NS' is not of the requried type."));
    EXPECT_EQ(physical("3", "XS")->resolve(s().time), nullptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `XS' without declaration."));

    // A unit name alone is one unit, made afresh on each request.
    castNode *unit = name("ps");
    Basic *one = unit->resolve(s().time);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isRight(op_physical));
    EXPECT_EQ(one->get_base_unit(), s().ps);
    EXPECT_STREQ(one->get_literal()->get_string(), "1");
    EXPECT_EQ(one->get_literal()->get_type(), s().integer);
    EXPECT_EQ(unit->get_object(), one);
    Basic *again = unit->resolve(s().time);
    EXPECT_NE(again, one);
    EXPECT_EQ(again->get_base_unit(), s().ps);
}

TEST_F(Resolve, SimpleNamesChooseExactlyOneCandidate) {
    Basic *e1 = b().enumType("e1", {"RED", "GREEN"});
    Basic *e2 = b().enumType("e2", {"RED", "BLUE"});
    Basic *c = b().constant("c", s().integer, b().intLit(1));
    struct Case {
        const char *text;
        Basic *expected;
        Basic *answer;
        std::string report;
    } cases[] = {
        {"red", e1, e1->gen_elements().front(), ""},
        {"red", e2, e2->gen_elements().front(), ""},
        {"red", nullptr, nullptr, syntactic("Ambiguous overloading of `red' symbol.")},
        {"red", s().boolean, nullptr, syntactic("Name `red' is not of the requried type.")},
        {"nothere", nullptr, nullptr, syntactic("Use symbol `nothere' without declaration.")},
        {"c", s().natural, c, ""},  // the base of the expected type decides
        {"c", s().boolean, nullptr, syntactic("Name `c' is not of the requried type.")},
        {"TRUE", nullptr, s().true_, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        castNode *node = name(k.text);
        EXPECT_EQ(node->resolve(k.expected), k.answer);
        EXPECT_EQ(reports(), k.report);
        if (k.answer) {
            EXPECT_EQ(node->get_object(), k.answer);
        }
    }
}

// A candidate list evaluates the types of its items once; a list that gains
// a candidate afterwards evaluates them again, past its inline room too.
TEST_F(Resolve, CandidateTypesFollowTheCandidatesAdded) {
    Basic *k = b().constant("k", s().natural, b().intLit(1));
    Basic *r = b().constant("r", s().real, nullptr);
    Basic *t = b().constant("t", s().time, nullptr);
    castNode *node = name("q");
    node->add_symbols(k);
    EXPECT_EQ(node->resolve_simple_name(s().real), nullptr);
    EXPECT_EQ(reports(), syntactic("Name `q' is not of the requried type."));
    EXPECT_EQ(node->resolve_simple_name(s().integer), k);
    node->add_symbols(r);
    EXPECT_EQ(node->resolve_simple_name(s().real), r);
    EXPECT_EQ(node->resolve_simple_name(s().integer), k);
    node->add_symbols(t);
    EXPECT_EQ(node->resolve_simple_name(s().time), t);
    EXPECT_EQ(node->resolve_simple_name(s().real), r);
    EXPECT_EQ(node->resolve_simple_name(s().integer), k);
    EXPECT_EQ(reports(), "");
    // Two names of one declaration share its search answer and its types.
    castNode *first = name("t");
    castNode *second = name("t");
    EXPECT_EQ(first->resolve(s().time), t);
    EXPECT_EQ(second->resolve(s().real), nullptr);
    EXPECT_EQ(reports(), syntactic("Name `t' is not of the requried type."));
    EXPECT_EQ(second->resolve(s().time), t);
}

namespace {

std::vector<Basic *> noted;
void noteResolved(Basic *declaration) { noted.push_back(declaration); }

}  // namespace

// A name resolved without a type and then again against a type answers,
// reports and tells the resolution hook the same whether the second
// resolution is a full one or the retyped one.
TEST_F(Resolve, RetypedNamesAnswerAsAFreshResolution) {
    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    b().signal("sg", s().integer);
    b().signal("bv", s().bit_vector);
    b().signal("mi", myInt);
    b().variable("vn", s().natural);
    b().constant("k", s().integer, b().intLit(3));
    struct Case {
        const char *text;
        Basic *expected;
        int conversion;  // typeConvFlag during the typed resolution
    };
    const Case cases[] = {
        {"sg", s().integer, 0},   {"sg", s().natural, 0},     {"sg", s().real, 0},
        {"sg", s().bit, 0},       {"bv", s().bit_vector, 0},  {"bv", s().string, 0},
        {"vn", s().integer, 0},   {"vn", s().natural, 0},     {"vn", s().time, 0},
        {"mi", s().integer, 0},   {"mi", s().integer, 1},     {"mi", myInt, 0},
        {"k", s().integer, 0},    {"k", s().real, 0},         {"sg", nullptr, 0},
    };
    resolverVariant.nameResolved = noteResolved;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " conversion " + std::to_string(c.conversion));
        typeConvFlag = c.conversion;
        castNode *fresh = name(c.text);
        ASSERT_NE(fresh->resolve_prefix(nullptr), nullptr);
        noted.clear();
        typeConvFlag = c.conversion;
        Basic *answer = fresh->resolve(c.expected);
        typeConvFlag = 0;
        const std::string report = reports();
        const std::vector<Basic *> freshNoted = noted;

        castNode *target = name(c.text);
        ASSERT_NE(target->resolve_prefix(nullptr), nullptr);
        noted.clear();
        typeConvFlag = c.conversion;
        EXPECT_EQ(target->resolve_retyped(c.expected), answer);
        typeConvFlag = 0;
        EXPECT_EQ(reports(), report);
        EXPECT_EQ(noted, freshNoted);
        EXPECT_EQ(target->get_object(), fresh->get_object());
        noted.clear();
    }
    resolverVariant.nameResolved = nullptr;
}

TEST_F(Resolve, SignalsAndVariablesInsideFunctions) {
    Basic *sig = b().signal("sg", s().integer);
    Basic *f = subprogram(sub_func_body, "f", {{"p", s().integer, nullptr}}, s().integer);
    Basic *local = b().unit().create_variable(10, "LV", mode_null);
    ASSERT_TRUE(local->set_type(s().integer));
    ASSERT_TRUE(f->add_variables(local));
    Basic *proc = subprogram(sub_proc_body, "pr", {});

    curScope = f;
    EXPECT_EQ(name("sg")->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(),
              syntactic("A signal or variable `sg' was not declared within subprogram region."));
    EXPECT_EQ(name("lv")->resolve(nullptr), local);
    EXPECT_EQ(name("p")->resolve(nullptr), f->gen_parameters().front());
    curScope = proc;
    EXPECT_EQ(name("sg")->resolve(nullptr), sig);
    curScope = b().top();
    EXPECT_EQ(name("sg")->resolve(nullptr), sig);

    // A scope chain that ends without a design unit, or loops, ends the climb.
    Basic *loose = b().unit().create_statement(10, stmt_process, "LOOSE", opt_invalid);
    EXPECT_EQ(isWithinFunction(sig, loose), 1);
    Basic *p1 = b().unit().create_statement(10, stmt_block, "B1", opt_invalid);
    Basic *p2 = b().unit().create_statement(10, stmt_block, "B2", opt_invalid);
    ASSERT_TRUE(p1->set_scope(p2));
    ASSERT_TRUE(p2->set_scope(p1));
    EXPECT_EQ(isWithinFunction(sig, p1), 1);
    EXPECT_EQ(isWithinFunction(nullptr, f), 0);
    EXPECT_EQ(isWithinFunction(sig, nullptr), 1);
}

TEST_F(Resolve, QuotedNamesFallBackToStringLiterals) {
    // "and" names the logical operators of STANDARD, none of which is a STRING.
    castNode *node = name("\"and\"");
    Basic *answer = node->resolve(s().string);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->isRight(obj_literal));
    EXPECT_EQ(answer->get_literal_kind(), lit_string);
    EXPECT_STREQ(answer->get_string_value(), "and");
    EXPECT_EQ(answer->get_type(), s().string);
    EXPECT_EQ(node->resolve(s().string), answer);
    // Unknown and no expected type: the literal cannot type itself.
    EXPECT_EQ(name("\"xyz\"")->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Type of literal `xyz' can not be determinable by itself."));
}

TEST_F(Resolve, FunctionNamesWithoutActualsBecomeCalls) {
    Basic *defaulted = subprogram(sub_function, "fd", {{"a", s().integer, b().intLit(0)}}, s().bit);
    subprogram(sub_function, "fr", {{"a", s().integer, nullptr}}, s().real);

    Basic *now = name("now")->resolve(s().time);
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->isRight(op_func_call));
    EXPECT_EQ(now->get_function(), s().now);
    EXPECT_TRUE(now->gen_parameter_maps().empty());

    castNode *fd = name("fd");
    Basic *call = fd->resolve(s().bit);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(fd->get_object(), call);
    const SLList<Basic *> maps = call->gen_parameter_maps();
    ASSERT_EQ(maps.length(), 1);
    EXPECT_EQ(maps.front()->get_formal(), defaulted->gen_parameters().front());
    EXPECT_EQ(maps.front()->get_actual(), nullptr);

    // A parameter without default: no call, and silently so.
    EXPECT_EQ(name("fr")->resolve(s().real), nullptr);
    EXPECT_EQ(reports(), "");
}

TEST_F(Resolve, DispatchersRefuseWhatTheyDoNotResolve) {
    EXPECT_EQ(op(op_choice)->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("This is illegal as an expression."));
    EXPECT_EQ(op(op_func_call)->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("This is illegal as an expression."));
    EXPECT_EQ(lit("1")->resolve_prefix(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Illegal as a prefix."));
    EXPECT_EQ(parenth(name("x"), {lit("1")})->resolve_name(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Illegal as a name."));
    EXPECT_EQ(op(op_to)->examine_prefix(0)->has_symbols(), false);
    EXPECT_EQ(reports(), syntactic("Illegal as a prefix."));
    // A type name that STANDARD lacks answers null without a report.
    EXPECT_EQ(lit("1")->resolve("no_such_type"), nullptr);
    castNode *one = lit("1");
    EXPECT_EQ(one->resolve("integer"), one->get_object());
    EXPECT_EQ(reports(), "");
}

TEST_F(Resolve, IncompleteTypesAndTheTypeConversionFlag) {
    Basic *incomplete = b().unit().create_type(10, type_incomplete, "CELL");
    ASSERT_TRUE(b().top()->add_types(incomplete));
    Basic *cell = b().recordType("cell", {{"v", s().integer}});
    Basic *x = b().constant("x", cell, nullptr);
    EXPECT_EQ(name("x")->resolve(incomplete), x);

    Basic *myInt = b().integerType("my_int", b().to(0, 9));
    Basic *k = b().constant("k", s().integer, b().intLit(3));
    EXPECT_EQ(name("k")->resolve(myInt), nullptr);
    EXPECT_EQ(reports(), syntactic("Name `k' is not of the requried type."));
    typeConvFlag = 1;
    EXPECT_EQ(name("k")->resolve(myInt), k);
    typeConvFlag = 0;
}

TEST_F(Resolve, RangesInBothDirections) {
    Basic *e1 = b().enumType("e1", {"RED", "GREEN"});
    Basic *e2 = b().enumType("e2", {"RED", "BLUE"});
    b().enumType("e3", {"YELLOW"});
    b().enumType("e4", {"YELLOW"});

    castNode *up = range(lit("0"), op_to, lit("7"));
    Basic *r = up->resolve(nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isRight(op_to));
    EXPECT_EQ(r->get_left()->get_type(), s().integer);
    EXPECT_EQ(r->get_right()->get_type(), s().integer);

    castNode *down = range(lit("7"), op_downto, lit("0"));
    Basic *d = down->resolve(s().natural);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isRight(op_downto));
    EXPECT_EQ(d->get_left()->get_type(), s().natural);
    EXPECT_STREQ(d->get_left()->get_string(), "7");

    // Bounds that are names agree on a type when exactly one is common.
    Basic *colours = range(name("red"), op_to, name("green"))->resolve(nullptr);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->get_left(), e1->gen_elements().front());
    Basic *other = range(name("red"), op_downto, name("blue"))->resolve(nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->get_left(), e2->gen_elements().front());
    // No common type and several left types: INTEGER is tried and fails.
    EXPECT_EQ(range(name("red"), op_to, name("yellow"))->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Name `red' is not of the requried type."));
    // No pair of one type kind: nothing expected, and RED stays ambiguous.
    EXPECT_EQ(range(name("red"), op_to, lit("3"))->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Ambiguous overloading of `red' symbol."));
    // A missing bound answers null without a report.
    EXPECT_EQ(op(op_to, {lit("1")})->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), "");

    // T range L to R: both bounds against T, the node typed T.
    castNode *discrete = op(op_range, {name("natural"), range(lit("1"), op_to, lit("5"))});
    Basic *dr = discrete->resolve(nullptr);
    ASSERT_NE(dr, nullptr);
    EXPECT_EQ(dr->get_type(), s().natural);
    EXPECT_EQ(dr->get_range()->get_right()->get_type(), s().natural);
    EXPECT_EQ(op(op_range, {name("nothing"), range(lit("1"), op_to, lit("5"))})->resolve(nullptr),
              nullptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `nothing' without declaration."));
}

TEST_F(Resolve, NamedAndPositionalAssociations) {
    b().signal("b", s().integer);  // a signal named like the formal
    Basic *g = subprogram(sub_function, "g",
                          {{"a", s().integer, nullptr}, {"b", s().boolean, nullptr}}, s().bit);
    const SLList<Basic *> formals = g->gen_parameters();
    curPrefix = g;

    Basic *named = arrow(name("b"), name("true"))->resolve(nullptr);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->get_formal(), formals.rear());
    EXPECT_EQ(named->get_actual(), s().true_);
    EXPECT_EQ(scopeFlag, 0);

    Basic *positional = arrow(nullptr, lit("5"))->resolve(s().natural);
    ASSERT_NE(positional, nullptr);
    EXPECT_EQ(positional->get_formal(), nullptr);
    EXPECT_EQ(positional->get_actual()->get_type(), s().integer);  // the base was passed

    Basic *open = arrow(name("a"), nullptr)->resolve(nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->get_formal(), formals.front());
    EXPECT_EQ(open->get_actual(), nullptr);

    // Failures leave the flags and the prefix as they were.
    const int depth = prefixStack.depth();
    EXPECT_EQ(arrow(name("zz"), lit("1"))->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `zz' without declaration."));
    EXPECT_EQ(arrow(name("a"), lit("2.5"))->resolve(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Literal `2.5' is not of the requried type."));
    EXPECT_EQ(scopeFlag, 0);
    EXPECT_EQ(curPrefix, g);
    EXPECT_EQ(prefixStack.depth(), depth);
}

TEST_F(Resolve, ChoicesOthersRangesSubtypesAndRecordFields) {
    curPrefix = s().integer;  // the index type of an array aggregate
    castNode *others = op(op_choice, {lit("5"), nullptr});
    Basic *o = others->resolve_choice(s().integer);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->gen_choices().empty());
    EXPECT_EQ(o->get_expression()->get_type(), s().integer);

    Basic *ranged =
        op(op_choice, {lit("0"), range(lit("1"), op_to, lit("3"))})->resolve_choice(s().integer);
    ASSERT_NE(ranged, nullptr);
    Basic *rangeChoice = ranged->gen_choices().front();
    EXPECT_TRUE(rangeChoice->isRight(op_range));
    EXPECT_EQ(rangeChoice->get_type(), s().integer);
    EXPECT_TRUE(rangeChoice->get_range()->isRight(op_to));

    Basic *sub = op(op_choice, {lit("0"), name("natural")})->resolve_choice(s().integer);
    ASSERT_NE(sub, nullptr);
    Basic *subChoice = sub->gen_choices().front();
    EXPECT_TRUE(subChoice->isRight(op_range));
    EXPECT_EQ(subChoice->get_type(), s().natural);
    EXPECT_EQ(subChoice->get_range()->get_left()->get_attr_kind(), attr_low);
    EXPECT_EQ(subChoice->get_range()->get_right()->get_attr_kind(), attr_high);

    Basic *rec = b().recordType("rec", {{"f", s().integer}, {"g", s().boolean}});
    curPrefix = rec;
    Basic *fields = op(op_choice, {name("true"), name("f"), name("g")})->resolve_choice(nullptr);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->gen_choices().length(), 2);
    EXPECT_EQ(fields->get_expression(), s().true_);  // against the last field's type
    EXPECT_EQ(scopeFlag, 0);
    EXPECT_EQ(op(op_choice, {lit("1"), name("g")})->resolve_choice(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Literal `1' is not of the requried type."));
    EXPECT_EQ(op(op_choice, {lit("1"), name("h")})->resolve_choice(nullptr), nullptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `h' without declaration."));
    EXPECT_EQ(scopeFlag, 0);
}

TEST_F(Resolve, DeepTreesEndWithOneReportInsteadOfACrash) {
    // A chain of associations, each the actual of the next: a tree far deeper
    // than any stack allows. It shares one operator node (never linked: the
    // innermost level fails first).
    Basic *shared = b().unit().create_operator(10, op_arrow, attr_invalid);
    castNode *node = lit("\"deep\"");
    for (int i = 0; i < 300000; ++i) {
        castNode *outer = cnodHeap.allocate(nk_object, shared);
        outer->add_arguments(nullptr);
        outer->add_arguments(node);
        node = outer;
    }
    Basic *answer = node->resolve(s().string);
    const std::string printed = reports();
    if (answer)
        EXPECT_EQ(printed, "");  // a stack large enough for all of it
    else
        EXPECT_EQ(printed, syntactic("Expression is nested too deeply."));
}

TEST_F(Resolve, CyclicSubtypeChainsDoNotHang) {
    Basic *a = b().subtype("sa", nullptr);
    Basic *c = b().subtype("sc", a);
    ASSERT_TRUE(a->set_type(c));
    castNode *node = lit("5");
    node->resolve(a);  // any answer, but an answer
    reports();
    EXPECT_EQ(name("nothing_here")->resolve(c), nullptr);
    EXPECT_EQ(reports(), syntactic("Use symbol `nothing_here' without declaration."));
}

TEST_F(Resolve, NestedLookupsPutTheFlagsBackAsTheyFoundThem) {
    Basic *g = subprogram(sub_function, "g2", {{"a", s().integer, nullptr}}, s().bit);
    Basic *rec = b().recordType("rec2", {{"f", s().integer}});
    // As inside a record choice: scopeFlag 1, curPrefix the record.
    scopeFlag = 1;
    curPrefix = rec;
    castNode *formal = name("a");
    EXPECT_EQ(evaluateActualType(formal, lit("1"), g), s().integer);
    EXPECT_EQ(scopeFlag, 1);
    EXPECT_EQ(curPrefix, rec);
    EXPECT_FALSE(formal->has_symbols());  // searched again for the next subprogram
    EXPECT_EQ(evaluateActualType(name("zz"), lit("1"), g), nullptr);
    EXPECT_EQ(scopeFlag, 1);
    EXPECT_EQ(curPrefix, rec);
    EXPECT_TRUE(prefixStack.empty());
    scopeFlag = 0;
}
