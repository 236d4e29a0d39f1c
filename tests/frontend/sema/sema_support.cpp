// The resolver tests' fixture and parse-tree builders (compiled once).
#include "sema_support.h"

#include "internal.h"
#include "ir/fennick.h"
#include "ir/strings.h"

namespace sematest {

// SetUp's order matters: the STANDARD fixture comes before the builder that refers to it, the
// builder's unit becomes curDesign before any region is pushed, and the region depth is recorded
// before the push so that TearDown pops exactly what the test added.
void SemaTest::SetUp() {
    evaltest::standard();
    reports_.emplace();
    builder_.emplace();
    curDesign = &b().unit();
    regionDepth_ = regionStack.depth();
    push_region(b().top(), 1);
    // use STD.STANDARD.all in the package's context.
    Basic *use = b().unit().create_use(1);
    // An ASSERT failure here ends SetUp, and gtest then skips the test body.
    ASSERT_TRUE(use->set_ext_ref(b().selected(s().top, nullptr)));
    ASSERT_TRUE(b().top()->get_context()->add_uses(use));
    errCtl.line = 0;
}

// Undoes SetUp in reverse: regions are popped and deleted down to the recorded depth, the front
// end's globals and the node pool are cleared, and the builder is dropped before the reporter.
void SemaTest::TearDown() {
    while (regionStack.depth() > regionDepth_)
        delete regionStack.pop();
    curDesign = nullptr;
    curRegion = curScope = curPrefix = nullptr;
    scopeFlag = 0;
    typeConvFlag = 0;
    specFlag = 0;
    cnodHeap.clear();
    // A report the test never took with reports() fails the test here.
    EXPECT_EQ(reports(), "") << "unexpected reports at the end of the test";
    builder_.reset();
    reports_.reset();
}

std::string SemaTest::syntactic(const std::string &message) {
    return "line(0): syntactic error: " + message + "\n";
}

castNode *SemaTest::name(const char *text) { return cnodHeap.allocate(nk_simple, intern(text)); }

castNode *SemaTest::lit(const char *text) {
    // A null text gives a literal with no name, which the header calls the null literal.
    return cnodHeap.allocate(nk_literal, b().unit().create_literal(10, text ? intern(text) : nullptr));
}

castNode *SemaTest::object(Basic *op, std::initializer_list<castNode *> arguments) {
    castNode *node = cnodHeap.allocate(nk_object, op);
    for (castNode *argument : arguments)
        node->add_arguments(argument);
    return node;
}

castNode *SemaTest::op(operator_kind kind, std::initializer_list<castNode *> arguments) {
    return object(b().unit().create_operator(10, kind, attr_invalid), arguments);
}

castNode *SemaTest::parenth(castNode *prefix, std::initializer_list<castNode *> arguments) {
    // The prefix becomes argument 0 and the parenthesized operands follow it in order.
    castNode *node = cnodHeap.allocate(nk_parenth, static_cast<const char *>(nullptr));
    node->add_arguments(prefix);
    for (castNode *argument : arguments)
        node->add_arguments(argument);
    return node;
}

castNode *SemaTest::selected(castNode *prefix, const char *suffix) {
    // A null suffix is how the tests write `.all` (SelectedAndAttributeNames expects `All' in its
    // report for it).
    castNode *node = cnodHeap.allocate(nk_selected, suffix ? intern(suffix) : nullptr);
    node->add_arguments(prefix);
    return node;
}

castNode *SemaTest::physical(const char *number, const char *unit) {
    Basic *op = b().unit().create_operator(10, op_physical, attr_invalid);
    // The number is stored as the operator's literal, and the unit name is its only argument.
    EXPECT_TRUE(op->set_literal(b().unit().create_literal(10, intern(number))));
    return object(op, {name(unit)});
}

// Each parameter is an `in` constant of the given type. EXPECT rather than ASSERT is used so the
// function still returns the subprogram after a failed set. The subprogram is added to the
// package, so it is visible to the names the test builds.
Basic *SemaTest::subprogram(subprog_kind kind, const char *name, std::initializer_list<Param> params,
                            Basic *result) {
    Design &unit = b().unit();
    Basic *sub = unit.create_subprogram(b().line, kind, intern(name));
    for (const Param &p : params) {
        Basic *parameter = unit.create_constant(b().line, intern(p.name), mode_in);
        EXPECT_TRUE(parameter->set_type(p.type));
        if (p.value) {
            EXPECT_TRUE(parameter->set_expression(p.value));
        }
        EXPECT_TRUE(sub->add_parameters(parameter));
    }
    if (result) {
        EXPECT_TRUE(sub->set_type(result));
    }
    EXPECT_TRUE(b().top()->add_subprograms(sub));
    return sub;
}

}  // namespace sematest
