// The base of the rule predicate tests: a builder on the STANDARD fixture,
// captured reports, and makers of the statements and units that the rules
// judge, each linked as the front end links them.
#ifndef HOX_TESTS_RULES_SUPPORT_H
#define HOX_TESTS_RULES_SUPPORT_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "eval_standard.h"
#include "test_reports.h"

namespace rulestest {

// What a counted misuse report prints at line 0.
std::string misuse(const char *text = "illegal appearance.");
// What a semantic error report prints at line 0.
std::string semantic(const char *message);
// A node list holding the given nodes in order.
SLList<Basic *> listOf(std::initializer_list<Basic *> nodes);

class RulesTest : public ::testing::Test {
protected:
    evaltest::Builder b;
    const evaltest::Standard &s = b.std();
    Reports reports;

    // BIT_VECTOR(left to/downto right) as the front end's anonymous subtype.
    Basic *bits(long long left, long long right, bool descending = true);
    // A statement of the builder's unit; `owner` (when given) takes it into
    // its statement list (or its alternative list) and becomes its scope.
    Basic *stmt(stmt_kind kind, Basic *owner = nullptr, const char *label = nullptr,
                assign_option option = opt_inertial);
    // A waveform element (value, optional AFTER time) added to its owner.
    Basic *wave(Basic *owner, Basic *value, Basic *time = nullptr);
    // A subprogram of the builder's unit added to the package region; its
    // parameters are the given objects, in order.
    Basic *subprogram(subprog_kind kind, const char *name,
                      std::initializer_list<Basic *> parameters = {}, Basic *result = nullptr);
    // Interface objects (not added to any region).
    Basic *port(const char *name, Basic *type, mode_kind mode,
                std::initializer_list<Basic *> ranges = {});
    Basic *varParam(const char *name, Basic *type, mode_kind mode);
    Basic *constParam(const char *name, Basic *type, mode_kind mode = mode_in);

    // Fails the test at once when a setter or an add refuses.
    void must(int ok, const char *what);
    Basic *must(Basic *node, const char *what);
};

}  // namespace rulestest

#endif
