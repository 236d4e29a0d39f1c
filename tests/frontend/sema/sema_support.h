// Support of the resolver tests: a fixture that opens a WORK package of the
// STANDARD fixture as the current unit, region and scope (STANDARD made
// visible by a use clause), and builders of parse trees by hand.
#ifndef HOX_TESTS_SEMA_SUPPORT_H
#define HOX_TESTS_SEMA_SUPPORT_H

#include <initializer_list>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "cast_node.h"
#include "eval_standard.h"
#include "test_reports.h"

namespace sematest {

// The package of `b` is curDesign's top, curRegion and curScope; every
// global of the front end is put back at the end and the pool emptied.
class SemaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The printed line of one status-5 report with this message.
    static std::string syntactic(const std::string &message);
    // What the reporter printed since the last call.
    std::string reports() { return reports_->take(); }

    // Parse trees.
    castNode *name(const char *text);
    castNode *lit(const char *text);  // null: the null literal
    castNode *object(Basic *op, std::initializer_list<castNode *> arguments = {});
    castNode *op(operator_kind kind, std::initializer_list<castNode *> arguments = {});
    castNode *parenth(castNode *prefix, std::initializer_list<castNode *> arguments);
    castNode *selected(castNode *prefix, const char *suffix);
    castNode *arrow(castNode *formal, castNode *actual) { return op(op_arrow, {formal, actual}); }
    castNode *range(castNode *left, operator_kind direction, castNode *right) {
        return op(direction, {left, right});
    }
    // A physical literal: the number and the unit name.
    castNode *physical(const char *number, const char *unit);

    // A function or procedure of the package with parameters (name, type,
    // default or null), declared at the builder's line.
    struct Param {
        const char *name;
        Basic *type;
        Basic *value;
    };
    Basic *subprogram(subprog_kind kind, const char *name, std::initializer_list<Param> params,
                      Basic *result = nullptr);

    std::optional<Reports> reports_;
    std::optional<evaltest::Builder> builder_;
    evaltest::Builder &b() { return *builder_; }
    const evaltest::Standard &s() { return builder_->std(); }

private:
    int regionDepth_ = 0;
};

}  // namespace sematest

#endif
