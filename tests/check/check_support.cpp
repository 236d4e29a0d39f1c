// Runs of single node checks for the check tables: the printed reports and
// the line each check leaves in the reporter.
#include "check_support.h"

#include "ir/globals.h"

namespace checktest {

std::string sem(int line, const std::string &message) {
    return "line(" + std::to_string(line) + "): semantic error: " + message + "\n";
}

std::string CheckTest::check(Basic *node) {
    reports.take();
    node->check();
    return reports.take();
}

void CheckTest::expectRows(const std::vector<Row> &rows) {
    for (const Row &row : rows) {
        if (!row.node) {
            ADD_FAILURE() << row.what << ": no node";
            continue;
        }
        EXPECT_EQ(check(row.node), row.expected) << row.what;
        EXPECT_EQ(errCtl.line, row.node->get_line_number()) << row.what;
    }
}

}  // namespace checktest
