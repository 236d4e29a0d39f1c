// Statement builders shared by the rule tests (see rules_statements.h).
#include "rules_statements.h"

namespace rulestest {

namespace {

// Makes a statement of the given kind in the builder's unit at the builder's current line. If no
// statement is made, a non-fatal failure is recorded and the null result is still returned.
Basic *newStatement(evaltest::Builder &b, stmt_kind kind) {
    Basic *s = b.unit().create_statement(b.line, kind, nullptr, opt_invalid);
    if (!s)
        ADD_FAILURE() << "statement of kind " << kind << " not made";
    return s;
}

// Adds the choices in order; a refused choice is recorded as a non-fatal failure, and the
// remaining choices are still added.
void addChoices(Basic *alternative, const Choices &choices) {
    for (Basic *c : choices)
        if (!alternative->add_choices(c))
            ADD_FAILURE() << "add_choices refused a choice";
}

}  // namespace

// The expression is set only when one is given; each entry of alternatives becomes one
// stmt_case_alt, added in the order given.
Basic *caseStatement(evaltest::Builder &b, Basic *expression, const std::vector<Choices> &alternatives) {
    Basic *s = newStatement(b, stmt_case);
    if (expression) {
        EXPECT_TRUE(s->set_expression(expression));
    }
    for (const Choices &choices : alternatives) {
        Basic *alt = newStatement(b, stmt_case_alt);
        addChoices(alt, choices);
        EXPECT_TRUE(s->add_case_alts(alt));
    }
    return s;
}

// Same shape as caseStatement: each entry of waveforms becomes one stmt_sel_wave of the selected
// signal assignment.
Basic *selectedAssignment(evaltest::Builder &b, Basic *expression,
                          const std::vector<Choices> &waveforms) {
    Basic *s = newStatement(b, stmt_sel_sig_assign);
    if (expression) {
        EXPECT_TRUE(s->set_expression(expression));
    }
    for (const Choices &choices : waveforms) {
        Basic *wave = newStatement(b, stmt_sel_wave);
        addChoices(wave, choices);
        EXPECT_TRUE(s->add_sel_waves(wave));
    }
    return s;
}

// Only wraps the direction in a range node of the given type.
Basic *rangeChoice(evaltest::Builder &b, Basic *type, Basic *direction) {
    return b.rangeNode(type, direction);
}

}  // namespace rulestest
