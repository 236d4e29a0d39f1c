// The base of the semantic check tests: the rule-test fixture plus the run
// of one node's check and the text of the report it must print.
#ifndef HOX_TESTS_CHECK_SUPPORT_H
#define HOX_TESTS_CHECK_SUPPORT_H

#include <string>
#include <vector>

#include "rules_support.h"

namespace checktest {

// The line a semantic report prints with the reporter's test label "line".
std::string sem(int line, const std::string &message);

// One row of a check table: the node to check and everything its check must
// print (empty for a legal node).
struct Row {
    const char *what;
    Basic *node;
    std::string expected;
};

class CheckTest : public rulestest::RulesTest {
protected:
    // Runs the node's check and answers what the reporter printed.
    std::string check(Basic *node);
    // Checks every row and compares the printed text; also that each check
    // left the reporter's line at its node's line.
    void expectRows(const std::vector<Row> &rows);
    // A unit of its own for a top node of another kind than a package; it
    // lives until the process ends, like every unit of a run.
    Design &fresh() { return *new Design; }
};

}  // namespace checktest

#endif
