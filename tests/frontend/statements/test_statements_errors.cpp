// Statement errors of whole texts: each case a statement part placed in an
// architecture (and, for sequential statements, in a process), with the exact
// reports and the file's error count; the end of a file at its twelfth
// counted error; the statement actions called directly where the grammar
// cannot reach a case (null parts, queued specifications and the pool).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "action.h"
#include "cast_node.h"
#include "ir/fennick.h"
#include "parse_state.h"
#include "statements_support.h"
#include "units_support.h"

namespace {

const char *const entityText =
    "entity ER is\n"
    "  port (A, B : in BIT; C : in BOOLEAN; S : out BIT);\n"
    "end ER;\n";

// The architecture of ER around `concurrent` (from line 5 on), with a
// process PR holding `sequential` when it is given.
std::string architecture(const std::string &concurrent, const std::string &sequential) {
    std::string text = std::string(entityText) +
                       "architecture RTL of ER is\n"
                       "  signal N : INTEGER; signal SEL : BIT;\n" +
                       concurrent;
    if (!sequential.empty())
        text += "  PR : process\n    variable V : BIT;\n  begin\n" + sequential + "  end process PR;\n";
    // The architecture is closed whatever the case holds, so each text gives the two units that
    // ReportsAndCount expects.
    return text + "end RTL;\n";
}

// One row of the table, run by ReportsAndCount; the name also names the test and the analysed
// file.
struct ErrorCase {
    const char *name;
    // Language level passed to the analysis; the rows pair 0 with the VHDL-87 cases and 1 with the
    // VHDL-93 ones.
    int level;
    const char *concurrent;  // after "begin" needs its own "begin"
    const char *sequential;
    const char *reports;     // exact reporter output after the unit headers
    const char *syntax;      // exact syntax errors printed on standard error
    // Errors the analysis counts. These include syntax errors that reach only standard error:
    // null_label_at_87 has no reporter lines but still expects 1.
    int errors;
};

// Keeps the lines of the reporter's output that are not unit headers.
std::string reportsOnly(const std::string &all) {
    // `line` is reused on each pass; `kept` collects every line that is not a header, with its
    // newline.
    std::string kept, line;
    // Steps from one newline to the next; a last line without a newline is taken up to the end of
    // the string.
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\n', at);
        // Example: "a\n\tb" gives "a\n" (end 1, length 2), then "\tb" whole because find returns
        // npos.
        line = all.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
        at = end == std::string::npos ? all.size() : end + 1;
        // rfind with start 0 only tests whether the line begins with a tab; such lines are the
        // unit headers and are dropped.
        if (line.rfind("\t", 0) != 0)
            kept += line;
    }
    return kept;
}

// Runs ReportsAndCount once for each ErrorCase given to INSTANTIATE_TEST_SUITE_P.
class StatementErrors : public testing::TestWithParam<ErrorCase> {};

}  // namespace

TEST_P(StatementErrors, ReportsAndCount) {
    // The case is copied out of GetParam.
    const ErrorCase c = GetParam();
    // Parse errors are printed on standard error rather than through the reporter, so they are
    // captured apart and compared with `syntax`.
    testing::internal::CaptureStderr();
    // The case name becomes the file name, which is why each expected message starts with
    // "<name>.vhd(line)".
    const units::Analysis a = units::analyze(std::string(c.name) + ".vhd",
                                             architecture(c.concurrent, c.sequential), c.level);
    // Ends the capture begun above; it must come before any other output on standard error.
    const std::string syntax = testing::internal::GetCapturedStderr();
    // Unit header lines vary by unit, so only the report lines are compared exactly.
    EXPECT_EQ(reportsOnly(a.reports), c.reports);
    EXPECT_EQ(syntax, c.syntax);
    EXPECT_EQ(a.errors, c.errors) << a.reports;
    // Every case still completes both units: no error here abandons the file.
    EXPECT_EQ(a.units.size(), 2u) << a.reports;
}

// Each test is named after its case, so every name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StatementErrors,
    testing::Values(
        ErrorCase{"block_end_label", 1, "begin\n  BL : block\n  begin\n  end block XX;\n", "", "block_end_label.vhd(9): syntactic error: The label `XX' appeared at the end of block statement should repeat the block label.\n", "", 1},
        ErrorCase{"block_end_label_case", 1, "begin\n  BL : block\n  begin\n  end block bl;\n", "", "", "", 0},
        ErrorCase{"process_end_label", 1, "begin\n  P2 : process\n  begin\n    wait;\n  end process P3;\n", "", "process_end_label.vhd(10): syntactic error: The label `P3' appeared at the end of process statement should repeat the process label.\n", "", 1},
        ErrorCase{"unlabelled_process_end_label", 1, "begin\n  process\n  begin\n    wait;\n  end process P3;\n", "", "unlabelled_process_end_label.vhd(10): syntactic error: The label `P3' appeared at the end of process statement should repeat the process label.\n", "", 1},
        ErrorCase{"generate_end_label", 1, "begin\n  G : for I in 1 to 2 generate\n  end generate H;\n", "", "generate_end_label.vhd(8): syntactic error: The label `H' appeared at the end of generate statement should repeat the generate label.\n", "", 1},
        ErrorCase{"if_end_label", 1, "begin\n", "    L : if C then\n    end if M;\n", "if_end_label.vhd(11): syntactic error: The label `M' appeared at the end of if statement should repeat the if label.\n", "", 1},
        ErrorCase{"case_end_label", 1, "begin\n", "    L : case N is\n      when others => null;\n    end case M;\n", "case_end_label.vhd(12): syntactic error: The label `M' appeared at the end of case statement should repeat the case label.\n", "", 1},
        ErrorCase{"loop_end_label", 0, "begin\n", "    L1 : loop\n    end loop L2;\n", "loop_end_label.vhd(11): syntactic error: The label `L2' appeared at the end of loop statement should repeat the loop label.\n", "", 1},
        ErrorCase{"exit_outside_loop", 1, "begin\n", "    exit;\n", "exit_outside_loop.vhd(10): syntactic error: Exit statement can be related to a loop statement.\n", "", 1},
        ErrorCase{"next_outside_loop", 1, "begin\n", "    if C then\n      next;\n    end if;\n", "next_outside_loop.vhd(11): syntactic error: Next statement can be related to a loop statement.\n", "", 1},
        ErrorCase{"exit_inside_if_inside_loop", 1, "begin\n", "    loop\n      if C then\n        exit;\n      end if;\n    end loop;\n", "", "", 0},
        ErrorCase{"next_undeclared_label", 1, "begin\n", "    loop\n      next L;\n    end loop;\n", "next_undeclared_label.vhd(11): syntactic error: Use symbol `L' without declaration.\n", "", 1},
        ErrorCase{"exit_label_of_no_loop", 1, "begin\n", "    loop\n      exit PR;\n    end loop;\n", "exit_label_of_no_loop.vhd(11): syntactic error: Exit statement can be related to a loop statement.\n", "", 1},
        ErrorCase{"case_others_with_choice", 1, "begin\n", "    case N is\n      when 1 | others => null;\n    end case;\n", "case_others_with_choice.vhd(11): syntactic error: Only one Others choice is allowed.\n", "", 1},
        ErrorCase{"selected_others_with_choice", 1, "begin\n  with SEL select\n    S <= A when '0' | others;\n", "", "selected_others_with_choice.vhd(8): syntactic error: Only one Others choice is allowed.\n", "", 1},
        ErrorCase{"null_label_at_87", 0, "begin\n", "    L1 : null;\n", "", "null_label_at_87.vhd(10): syntatic error: parse error before `;'.\n", 1},
        ErrorCase{"report_at_87", 0, "begin\n", "    report \"x\";\n", "", "report_at_87.vhd(10): syntatic error: parse error before `;'.\n", 1},
        ErrorCase{"report_at_93", 1, "begin\n", "    report \"x\";\n", "", "", 0},
        ErrorCase{"signal_label_at_87", 0, "begin\n", "    L : S <= A;\n", "", "signal_label_at_87.vhd(10): syntatic error: parse error before `;'.\n", 1},
        ErrorCase{"variable_label_at_87", 0, "begin\n", "    L : V := A;\n", "", "variable_label_at_87.vhd(10): syntatic error: parse error before `;'.\n", 1},
        ErrorCase{"instance_of_a_signal", 1, "begin\n  U1 : N;\n", "", "instance_of_a_signal.vhd(7): syntactic error: Name must be an entity of specified class.\n", "", 1},
        ErrorCase{"undeclared_target", 1, "begin\n", "    Q <= A;\n", "undeclared_target.vhd(10): syntactic error: Use symbol `Q' without declaration.\n", "", 1},
        ErrorCase{"target_a_statement", 1, "begin\n", "    PR <= A;\n", "target_a_statement.vhd(10): syntactic error: Can not determine type of left/right hand side.\n", "", 1},
        ErrorCase{"variable_target_a_type", 1, "begin\n", "    BIT := A;\n", "variable_target_a_type.vhd(10): syntactic error: Can not determine type of left/right hand side.\n", "", 1},
        ErrorCase{"undeclared_sensitivity", 1, "begin\n  P2 : process (Z)\n  begin\n  end process;\n", "", "undeclared_sensitivity.vhd(8): syntactic error: Use symbol `Z' without declaration.\n", "", 1}),
    [](const testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });
