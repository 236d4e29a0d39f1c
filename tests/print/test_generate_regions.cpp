// Order of a region's items and placement of comments: context items by line
// before the unit, implicit items left out, comments given to the declarative
// part, to interface lists and to statement parts by their lines, units that
// print nothing, and units printed one after the other.
#include <gtest/gtest.h>

#include "ir/strings.h"
#include "print_support.h"
#include "test_reports.h"

namespace {

using namespace printtest;

// Every name and comment text goes through intern before it reaches a node, so each string handed
// to the design comes from the intern table.
const char *T(const char *text) { return intern(text); }

// A unit of its own with an empty context clause.
struct Unit {
    // Each Unit has its own Design, so one test can build several units that share no nodes.
    Design *d = new Design;
    // The context node is not printed on its own: top() attaches it to the unit's top node, and
    // generated() prints its libraries, uses and comments around that unit.
    Basic *context = d->create_context(1);
    // Most comment texts carry their own trailing newline;
    // CommentsAreNeverWrappedAndAlwaysEndTheirLine passes one without it.
    Basic *comment(int line, const char *text) { return d->create_comment(line, T(text)); }
    Basic *signal(int line, const char *name) {
        Basic *s = d->create_signal(line, T(name), mode_null, sig_null);
        // Without a type the printed declaration would lack its ": BIT" part, as the last case of
        // the statements tests shows for a port.
        s->set_type(stdNames().bit);
        return s;
    }
    // A null label prints a bare "null;"; a label prints as "A: null;".
    Basic *null(int line, const char *label = nullptr) {
        return d->create_statement(line, stmt_null, label ? T(label) : nullptr, opt_invalid);
    }
    Basic *top(Basic *node) {
        // Only a node with the context attached prints as a unit; a package without one prints
        // nothing, as UnitsWithoutTopOrContextPrintNothing checks.
        node->set_context(context);
        return node;
    }
};

// Printing never reports: nothing may reach the reporter during a test.
class GenerateRegionsTest : public ::testing::Test {
protected:
    // stdNames() is called before each test body, so the standard types exist before any node
    // refers to them.
    void SetUp() override { stdNames(); }
    // Any report still pending at the end fails the test, so a test that expects a report must
    // take it itself.
    void TearDown() override { EXPECT_EQ(reports.take(), ""); }
    Reports reports;
};

TEST_F(GenerateRegionsTest, UnitsWithoutTopOrContextPrintNothing) {
    Design empty;
    // answer starts at 1 so that reading 0 afterwards proves generated() wrote it.
    int answer = 1;
    EXPECT_EQ(generated(&empty, &answer), "");
    EXPECT_EQ(answer, 0);
    // A unit with neither nodes nor file: the load reports it, not the printer.
    EXPECT_EQ(reports.take(), "line(0): error: File `' can not be opened to read.\n");
    Design bare;
    // A package with no context attached: it too prints nothing and sets answer to 0, and this
    // time nothing is reported.
    bare.create_package(1, T("NOCTX"));
    answer = 1;
    EXPECT_EQ(generated(&bare, &answer), "");
    EXPECT_EQ(answer, 0);
}

TEST_F(GenerateRegionsTest, ContextItemsByLineThenTheUnit) {
    Unit u;
    u.context->add_libraries(u.d->create_library(3, T("liba")));
    // A negative line marks the item as implicit; libb is absent from the expected text.
    u.context->add_libraries(u.d->create_library(-1, T("libb")));  // implicit
    Basic *use = u.d->create_use(6);
    use->set_ext_ref(stdNames().bit);
    u.context->add_uses(use);
    u.context->add_comments(u.comment(2, "--HOX first\n"));
    u.context->add_comments(u.comment(7, "--HOX between\n"));
    u.context->add_comments(u.comment(50, "--HOX after the unit\n"));
    u.top(u.d->create_package(8, T("P")));
    EXPECT_EQ(generated(u.d),
              "--HOX first\n"
              "library liba;\n"
              "use BIT;\n"
              "--HOX between\n"
              "package P is end P;\n"
              "--HOX after the unit\n"
              "  \n");

    // A unit whose line lies before its context items still comes last.
    Unit early;
    Basic *late = early.d->create_use(6);
    late->set_ext_ref(stdNames().bit);
    early.context->add_uses(late);
    early.top(early.d->create_package(1, T("Q")));
    EXPECT_EQ(generated(early.d), "use BIT;\npackage Q is end Q;\n  \n");
}

TEST_F(GenerateRegionsTest, TwoUnitsInARowAreTwoCompleteTexts) {
    Unit a, b;
    a.top(a.d->create_package(1, T("A")));
    b.top(b.d->create_package(1, T("B")));
    // Each text is complete and ends with its own line of two blanks; printing A leaves nothing
    // behind that shows up in B's text.
    const std::string both = generated(a.d) + generated(b.d);
    EXPECT_EQ(both, "package A is end A;\n  \npackage B is end B;\n  \n");
}

TEST_F(GenerateRegionsTest, ImplicitDeclarationsAreLeftOut) {
    Unit u;
    Basic *pkg = u.top(u.d->create_package(2, T("P")));
    // Line -4 makes the operator implicit, so the package shows only signal S, and the header line
    // keeps its trailing blank.
    Basic *op = u.d->create_subprogram(-4, sub_function, T("\"+\""));
    op->set_type(stdNames().integer);
    pkg->add_subprograms(op);
    pkg->add_signals(u.signal(5, "S"));
    EXPECT_EQ(generated(u.d), "package P is \n        signal S : BIT;\nend P;\n  \n");
}

TEST_F(GenerateRegionsTest, CommentsOfAnEntityByPosition) {
    Unit u;
    Basic *e = u.top(u.d->create_entity(10, T("E")));
    Basic *a = u.d->create_signal(12, T("A"), mode_in, sig_null);
    a->set_type(stdNames().bit);
    e->add_ports(a);
    e->add_signals(u.signal(20, "S"));
    Basic *check = u.d->create_statement(30, stmt_conc_assert, T("N1"), opt_invalid);
    check->set_condition(a);
    e->add_conc_stmts(check);
    // Lines are chosen against the entity at 10, port A at 12, S at 20 and N1 at 30: 11 goes into
    // the port list before A, 20 and 21 after S, 30 before N1 in the statement part, and 40 at its
    // end.
    for (const auto &[line, text] :
         {std::pair<int, const char *>{11, "--HOX before the port\n"},
          {20, "--HOX same line as S\n"},
          {21, "--HOX right after S\n"},
          {30, "--HOX same line as N1\n"},
          {40, "--HOX at the end\n"}})
        e->add_comments(u.comment(line, text));
    EXPECT_EQ(generated(u.d),
              "entity E is\n"
              "        port   (\n"
              "                \n"  // the comment ends the line of the opening text
              "                --HOX before the port\n"
              "                signal A : in BIT\n"
              "        );\n"
              "        signal S : BIT;\n"
              "        --HOX same line as S\n"
              "        --HOX right after S\n"
              "begin\n"
              "        --HOX same line as N1\n"
              "        N1: assert A;\n"
              "        --HOX at the end\n"
              "end E;\n"
              "  \n");
}

TEST_F(GenerateRegionsTest, ARegionWithoutDeclarationsTakesTheCommentsBeforeItsLine) {
    Unit u;
    // No entity is set, so the header prints an empty name between "of" and "is".
    Basic *arch = u.top(u.d->create_arch_body(10, T("A")));
    arch->add_comments(u.comment(8, "--HOX before\n"));
    arch->add_comments(u.comment(11, "--HOX just after the header\n"));
    arch->add_comments(u.comment(15, "--HOX in the statements\n"));
    EXPECT_EQ(generated(u.d),
              "architecture A of  is\n"
              "        --HOX before\n"
              "        --HOX just after the header\n"
              "begin\n"
              "        --HOX in the statements\n"
              "end A;\n"
              "  \n");
}

TEST_F(GenerateRegionsTest, CommentsInCompoundStatementsComeAfterTheirItems) {
    Unit u;
    Basic *loop = u.d->create_statement(5, stmt_loop, nullptr, opt_invalid);
    loop->add_sequ_stmts(u.null(6, "A"));
    loop->add_comments(u.comment(5, "--HOX on the loop line\n"));
    loop->add_comments(u.comment(6, "--HOX same line as A\n"));
    EXPECT_EQ(generatedNode(loop),
              "loop \n"
              "        --HOX on the loop line\n"
              "        A: null;\n"
              "        --HOX same line as A\n"
              "end loop;\n");
}

TEST_F(GenerateRegionsTest, CommentsAreNeverWrappedAndAlwaysEndTheirLine) {
    Unit u;
    Basic *pkg = u.top(u.d->create_package(1, T("P")));
    // The text is 6 + 40 + 1 + 40 = 87 characters, 95 with one level of indentation, well past the
    // width of 80, yet it is printed on one line.
    const std::string longText = "--HOX " + std::string(40, 'a') + " " + std::string(40, 'b');
    // The printer supplies the missing newline so that the signal still starts a line of its own.
    pkg->add_comments(u.comment(2, T(longText.c_str())));  // kept without its newline
    pkg->add_signals(u.signal(3, "S"));
    EXPECT_EQ(generated(u.d), "package P is \n        " + longText +
                                  "\n        signal S : BIT;\nend P;\n  \n");
}

TEST_F(GenerateRegionsTest, InterfaceListWhoseFirstItemIsAComment) {
    Unit u;
    Basic *proc = u.d->create_subprogram(5, sub_procedure, T("P"));
    proc->add_comments(u.comment(5, "--HOX no parameters\n"));
    EXPECT_EQ(generatedNode(proc),
              "procedure P (\n"
              "        \n"
              "        --HOX no parameters\n"
              ");\n");
}

}  // namespace
